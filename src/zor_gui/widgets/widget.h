// Widget<T>: the base of every widget, an instance element of a page that adds the state a widget
// has beyond its look: an opacity, the focus among its siblings and the look that follows from it
// and from being enabled ("Normal", "OutOfFocus", "Gray"), numbered client pages holding its child
// elements, a tool-tip and a mouse-on text, the menu box template of its popup, and how many widget
// levels up its events belong. It stands on the project module's instance element through its
// wrapper, whose levels are written first.
//
// Every element call is made on the widget's top-level object, so that a widget class built on
// this one has its own operations used. The companion keeps what the GUI engine keeps on a widget
// without copying or saving it.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/collections/i_tree_node_list_of_objects.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/layout/rect.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/layout/transform2d.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/object_guid_reference.h"
#include "zor_common/wrappers/w_instance_element_2d.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_gui/widgets/outer_interface.h"

namespace zor {

// The fields are written in the rows' order, each as a value of its own; the pending event flag
// is copied but never saved. A file without a key leaves its field as clear left it, so a widget
// read without "outOfFocus" is out of focus.
template <typename T>
struct WidgetLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("Widget", ZOR_WIDGET_CLASS_GUID, T)

#define ZOR_WIDGET_FIELDS(p_row)                                                                                     \
  p_row(Float, m_alphaValue, "alphaValue", ELEMENT, 1.0f, GET_SET(getAlphaValue, setAlphaValue))                     \
  p_row(UInt32, m_currentClientPage, "currentClientPage", ELEMENT, 0u, GET(getCurrentClientPage))                    \
  p_row(UInt32, m_eventParentCount, "eventParentCount", ELEMENT, 0u,                                                 \
        GET_SET(getEventParentCount, setEventParentCount))                                                           \
  p_row(Boolean, m_outOfFocus, "outOfFocus", ELEMENT, TRUE)                                                          \
  p_row(Boolean, m_forcedFocus, "forcedFocus", ELEMENT, FALSE, GET(isForcedFocus))                                   \
  p_row(Boolean, m_changeDrawOrder, "changeDrawOrder", ELEMENT, TRUE, GET_SET(isChangeDrawOrder, setChangeDrawOrder)) \
  p_row(String, m_toolTipText, "toolTipText", ELEMENT, String(), GET_SET(getToolTipText, setToolTipText))            \
  p_row(String, m_mouseOnText, "mouseOnText", ELEMENT, String(), GET_SET(getMouseOnText, setMouseOnText))            \
  p_row(NestedRecord<ObjectGUIDReference>, m_popupMenuBoxTemplateReference, "popupMenuBoxTemplateReference",         \
        ELEMENT, ObjectGUIDReference(),                                                                              \
        GET_SET(getPopupMenuBoxTemplateReference, setPopupMenuBoxTemplateReference))                                 \
  p_row(Local<bool_t>, m_eventPending, "eventPending", ELEMENT, FALSE,                                               \
        GET_SET(isEventFeedbackPending, setEventFeedbackPending))
  ZOR_RECORD_FIELDS(WidgetLevel, ZOR_WIDGET_FIELDS)
#undef ZOR_WIDGET_FIELDS

  void init_This() {
    RecordFieldTable::init(*this);
    m_loadEventRaised = FALSE;
    m_aspectUpdatePending = TRUE;
    m_resizeRequested = FALSE;
  }
  // The popup's references are dropped without closing it: the tree that held it goes with it.
  void release_This() {
    m_toolTipText = String();
    m_mouseOnText = String();
    releaseHeld(m_popupMenuBox);
    releaseHeld(m_popupMenuItem);
    releaseHeld(m_popupAnchorElement);
    m_popupMenuBoxTemplateReference.clear();
  }

  template <typename O>
  static void releaseHeld(O*& p_held) {
    if (p_held != nullptr) {
      p_held->release();
      p_held = nullptr;
    }
  }

  // Where the GUI engine keeps the widget's geometry while a frame window is minimised or
  // maximised; neither copied nor saved, and kept by clear.
  Transform2D<T> m_savedTransform;
  ExtRect<T> m_savedExtRect;
  // The open popup, the menu item that opened it and the element it is placed against; one
  // reference held to each, the last two set only while the first is.
  IWidget<T>* m_popupMenuBox = nullptr;
  ITreeNodeListOfObjects* m_popupMenuItem = nullptr;
  IElement2D<T>* m_popupAnchorElement = nullptr;
  bool_t m_loadEventRaised = FALSE;
  bool_t m_aspectUpdatePending = TRUE;
  bool_t m_resizeRequested = FALSE;
};

// The widget's companion: what the GUI engine keeps on a widget, and the level services.
template <typename Owner>
class WidgetCompanion final : public ObjectLevelReservedT<Owner> {
  typedef typename Owner::LevelState Level;
  typedef decltype(Level::m_savedTransform) Transform;
  typedef decltype(Level::m_savedExtRect) Boundary;

 public:
  using ObjectLevelReservedT<Owner>::ObjectLevelReservedT;

  const Transform& getSavedTransform() const { return level().m_savedTransform; }
  Transform& getMutableSavedTransform() { return level().m_savedTransform; }
  void setSavedTransform(const Transform& p_transform) { level().m_savedTransform = p_transform; }
  const Boundary& getSavedExtRect() const { return level().m_savedExtRect; }
  Boundary& getMutableSavedExtRect() { return level().m_savedExtRect; }
  void setSavedExtRect(const Boundary& p_boundary) { level().m_savedExtRect = p_boundary; }
  // The popup the widget has open, and the menu item it was opened for (null for a popup opened
  // for the widget itself); with p_addRef the caller receives a reference of its own.
  auto* getPopupMenuBox(bool_t p_addRef) const { return handOut(level().m_popupMenuBox, p_addRef); }
  auto* getPopupMenuItem(bool_t p_addRef) const { return handOut(level().m_popupMenuItem, p_addRef); }
  // The GUI engine raises a widget's Load event only while this is FALSE.
  bool_t isLoadEventRaised() const { return level().m_loadEventRaised; }
  void setLoadEventRaised(bool_t p_value) { level().m_loadEventRaised = p_value; }
  // Raised by every change of the client pages; the GUI engine takes it once and refreshes the
  // widget's look after the next frame.
  void requestAspectUpdate() { level().m_aspectUpdatePending = TRUE; }
  bool_t consumeAspectUpdate() {
    const bool_t pending = level().m_aspectUpdatePending;
    level().m_aspectUpdatePending = FALSE;
    return pending;
  }
  // Raised by widget code when the widget's size or content changed; the GUI engine takes it once
  // in its next physics step and runs the widget's resize handling.
  void requestResize() { level().m_resizeRequested = TRUE; }
  bool_t consumeResizeRequest() {
    const bool_t requested = level().m_resizeRequested;
    level().m_resizeRequested = FALSE;
    return requested;
  }

 private:
  Level& level() const { return this->m_object->getOwnLevel(); }
  template <typename O>
  static O* handOut(O* p_held, bool_t p_addRef) {
    if (p_addRef && p_held != nullptr) {
      p_held->addRef();
    }
    return p_held;
  }
};

template <typename T>
class Widget;

// Where a popup menu box goes on a screen of p_screen units: beside p_anchor (to its right, or
// below it with p_below), on the side that has the room, at its measured size p_size, squeezed to
// the screen when neither side has it. p_popup is where it stands now. A popup cut shorter than
// p_size shows its vertical bar, p_barWidth wide: it is widened by the bar, so that its rows keep
// their whole width beside it, and moved left where it would then pass the screen's right edge.
template <typename T>
Rect<T> zor_placePopupMenuBox(const Rect<T>& p_anchor, const Rect<T>& p_popup, const RectSize<T>& p_size,
                              const RectSize<T>& p_screen, bool_t p_below, T p_barWidth = T(0));

template <typename T>
using WidgetWrapper = WInstanceElement2DT<T, IWidget<T>, IInstanceElement2D<T>>;
template <typename T>
using WidgetBase = WrapperLevelT<Widget<T>, WidgetWrapper<T>, WidgetLevel<T>, WidgetCompanion>;

template <typename T>
class Widget : public WidgetBase<T> {
  typedef WidgetBase<T> Helper;

 public:
  typedef WidgetCompanion<ObjectLevelCoreT<Widget<T>, WrapperLevelBaseT<WidgetWrapper<T>>, WidgetLevel<T>,
                                           WidgetCompanion>>
      Companion;

  // The Widget<T> level of p_object (a widget, or a wrapper of a widget class), or null for an
  // object that is no widget.
  static Widget* find(const IObject* p_object);

  // The base's, then the popup template's GUID under "Templates" when there is one.
  void collectResourceGUIDReferences(bool_t p_recursive, HashMultiSet<String, GUID_t>& p_out) const override;
  // The base's, then the popup template's GUID when p_map holds it (the reference becomes dirty).
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override;

  // "PageIndex" is the widget's own: pushed into the look, never stored with the instance.
  bool_t setFeedbackValue(const String& p_name) override;
  // The instance's update, then "PageIndex" and the look of the widget's focus and state.
  void updateUnfoldedAspect() override;
  // The element's flag; the look follows when isEnabledWithParents changes.
  void setEnabled(bool_t p_value) override;

  bool_t isDescendantOfWidget(IWidget<T>* p_widget) const override;
  IWidget<T>* getParentWidget(uint32_t p_level) const override;
  IWidget<T>* getRootWidget() const override;
  bool_t isOutOfFocus() const override;
  void setOutOfFocus(bool_t p_outOfFocus, bool_t p_recursive) override;
  void setForcedFocus(bool_t p_value) override;
  bool_t isEnabledWithParents() const override;
  ObjectGUIDReference& getMutablePopupMenuBoxTemplateReference() override {
    return this->getLevel().m_popupMenuBoxTemplateReference;
  }

  IListOfObjects* getClientPages() const override;
  IElement* getCurrentClientPageElement(bool_t p_addRef) const override;
  void setCurrentClientPage(uint32_t p_page) override;
  bool_t removeClientPage(uint32_t p_index) override;
  void clearClientPages() override;
  bool_t pushBackToClientPage(IElement2D<T>* p_element) override;
  bool_t removeFromClientPage(IElement2D<T>* p_element) override;
  void clearCurrentClientPage() override;

  void showPopupMenuBox(ITreeNodeListOfObjects* p_item, IElement2D<T>* p_anchor, bool_t p_below,
                        IListOfObjects* p_items) override;
  void updatePopupMenuBoxPosition(const Rect<int>& p_area) override;
  void hidePopupMenuBox() override;

  WidgetReserved<T>* getWidgetReserved() const override { return this->getLevelReserved(); }
  Companion* getWidgetCompanion() const { return this->getLevelReserved(); }

  // Selects the action of the widget's look and hands the focus state down to the widgets inside
  // it, through plain 2D elements and the look's elements: "Gray" when p_gray or disabled, else
  // "OutOfFocus" when p_outOfFocus or the widget is, else "Normal"; a widget whose focus is
  // ignored is never "OutOfFocus" and hands in-focus down.
  void setFunctionalAspect(bool_t p_outOfFocus, bool_t p_gray);
  // Brings the focused widgets inside this one to the front of their draw order, skipping those
  // that keep their place (changeDrawOrder FALSE) with everything inside them.
  void propagateOutOfFocusDrawOrder(bool_t p_outOfFocus);
  // The element's focus lock or that of an element above it: such a widget keeps its look and
  // takes input without the focus rules.
  bool_t isFocusIgnored() const;
  // isEnabledWithParents into p_enabled and isFocusIgnored into p_focusIgnored, either left out
  // when null, from one walk up the tree: the page scan asks both of every widget each turn.
  void askAncestors(bool_t* p_enabled, bool_t* p_focusIgnored) const;

 private:
  // The element as its outermost object sees it.
  IWidget<T>* top() const;
  // The nearest enclosing widget, with a reference added, or null.
  IWidget<T>* nearestWidget() const;
  // p_ask's answer for the nearest enclosing widget, p_withoutParent without one.
  template <typename F>
  bool_t askParentWidget(F p_ask, bool_t p_withoutParent) const;
  // setFunctionalAspect on every widget among p_children, walking into plain 2D elements.
  static void handDown(IListOfObjects* p_children, bool_t p_outOfFocus, bool_t p_gray);
  static void propagateDrawOrder(IListOfObjects* p_children, bool_t p_outOfFocus);
  IElement2D<T>* createClientPage() const;
};

extern template class Widget<float>;
extern template class Widget<double>;

}  // namespace zor
