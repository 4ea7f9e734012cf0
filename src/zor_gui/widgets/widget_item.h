// WidgetItem<T>: the base of the items of the item-holding widgets (list, tree, menu, property
// views), a view item with the state that the widget showing it should have: an alpha value, an
// event-parent count, out-of-focus and forced focus, a tool-tip and a mouse-on text. It makes the
// widget that shows it and, while it is dirty, copies that state into it. Unlike a widget, an
// item starts in focus. It stands on the project module's view item through its wrapper.
//
// The column base (widget_column.h) keeps the same six fields under the same keys.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/gui/i_widget_item.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_view_item.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_gui/widgets/outer_interface.h"

// The six fields of the item and column bases in key order; the setters only store.
#define ZOR_WIDGET_ITEM_FIELDS(p_row)                                                              \
  p_row(Float, m_alphaValue, "alphaValue", ELEMENT, 1.0f, GET_SET(getAlphaValue, setAlphaValue)) \
  p_row(UInt32, m_eventParentCount, "eventParentCount", ELEMENT, 0u,                              \
        GET_SET(getEventParentCount, setEventParentCount))                                        \
  p_row(Boolean, m_outOfFocus, "outOfFocus", ELEMENT, FALSE, GET_SET(isOutOfFocus, setOutOfFocus)) \
  p_row(Boolean, m_forcedFocus, "forcedFocus", ELEMENT, FALSE, GET_SET(isForcedFocus, setForcedFocus)) \
  p_row(String, m_toolTipText, "toolTipText", ELEMENT, zor::String(), GET_SET(getToolTipText, setToolTipText)) \
  p_row(String, m_mouseOnText, "mouseOnText", ELEMENT, zor::String(), GET_SET(getMouseOnText, setMouseOnText))

namespace zor {

// A new widget of T and of the widget class p_classGUID to show an item or a column: the GUI
// engine raises no Load event for it and its first aspect-update request is dropped. The process
// ends when the class is missing.
template <typename T>
IWidget<T>* zor_createItemWidget(const GUID_t& p_classGUID);

// The alpha value, the event-parent count and the forced focus of an item or a column, copied
// into the widget p_element when it is one; the widget, or null.
template <typename T, typename Item>
IWidget<T>* zor_copyItemStateToWidget(const Item& p_item, IElement2D<T>* p_element) {
  IWidget<T>* widget = p_element != nullptr && p_element->findClassGUID(ZOR_WIDGET_CLASS_GUID)
                           ? dynamic_cast<IWidget<T>*>(p_element)
                           : nullptr;
  if (widget != nullptr) {
    widget->setAlphaValue(p_item.getAlphaValue());
    widget->setEventParentCount(p_item.getEventParentCount());
    widget->setForcedFocus(p_item.isForcedFocus());
  }
  return widget;
}

template <typename T>
struct WidgetItemLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("WidgetItem", ZOR_WIDGET_ITEM_CLASS_GUID, T)
  typedef WidgetItemReserved<T> ReservedInterface;

  ZOR_RECORD_FIELDS(WidgetItemLevel, ZOR_WIDGET_ITEM_FIELDS)

  void release_This() {
    m_toolTipText = String();
    m_mouseOnText = String();
  }
};

template <typename T>
class WidgetItem;

template <typename T>
using WidgetItemBase = WrapperLevelT<WidgetItem<T>, WViewItemT<T, IWidgetItem<T>, IViewItem<T>>, WidgetItemLevel<T>>;

template <typename T>
class WidgetItem : public WidgetItemBase<T> {
  typedef WidgetItemBase<T> Helper;

 public:
  IElement2D<T>* createInstanceElementToMatchItem() override {
    return zor_createItemWidget<T>(ZOR_WIDGET_CLASS_GUID);
  }
  // Only while the item is dirty: the widget state, then, while the item's selected action is
  // "Normal" or "OutOfFocus", "OutOfFocus" when the widget or the item is out of focus, else
  // "Normal" (falling back to "Normal"); then the view item's update.
  bool_t updateInstanceElementToMatchItem(IElement2D<T>* p_element) override;
  WidgetItemReserved<T>* getWidgetItemReserved() const override { return this->getLevelReserved(); }

 private:
  IWidgetItem<T>* top() const { return zor_getOuterInterface<IWidgetItem<T>>(this); }
};

extern template class WidgetItem<float>;
extern template class WidgetItem<double>;

}  // namespace zor
