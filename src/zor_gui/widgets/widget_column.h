// WidgetColumn2D<T>: the base of the columns of the item-holding widgets, a view column with the
// widget state of the item base (widget_item.h: the same six fields and keys). While dirty, its
// update copies that state into the widget showing the column and gives it the column's focus:
// a column in focus gives the focus to the widget and its enclosing widgets. It stands on the
// project module's view column through its wrapper.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/gui/i_widget_column_2d.h"
#include "zor_common/wrappers/w_view_column.h"
#include "zor_gui/widgets/widget_item.h"

namespace zor {

template <typename T>
struct WidgetColumn2DLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("WidgetColumn2D", ZOR_WIDGET_COLUMN_2D_CLASS_GUID, T)

  ZOR_RECORD_FIELDS(WidgetColumn2DLevel, ZOR_WIDGET_ITEM_FIELDS)

  void release_This() {
    m_toolTipText = String();
    m_mouseOnText = String();
  }
};

template <typename T>
class WidgetColumn2D;

template <typename T>
using WidgetColumn2DBase =
    WrapperLevelT<WidgetColumn2D<T>, WViewColumnT<T, IWidgetColumn2D<T>, IViewColumn<T>>, WidgetColumn2DLevel<T>>;

template <typename T>
class WidgetColumn2D : public WidgetColumn2DBase<T> {
  typedef WidgetColumn2DBase<T> Helper;

 public:
  IElement2D<T>* createInstanceElementToMatchItem() override {
    return zor_createItemWidget<T>(ZOR_WIDGET_CLASS_GUID);
  }
  bool_t updateInstanceElementToMatchItem(IElement2D<T>* p_element) override;
  // Null for the empty path, without asking the view column.
  VariableReference* getVariableReferenceByPath(const String& p_path) override {
    return p_path.getLength() == 0 ? nullptr : Helper::getVariableReferenceByPath(p_path);
  }
  WidgetColumn2DReserved<T>* getWidgetColumn2DReserved() const override { return this->getLevelReserved(); }

 private:
  IWidgetColumn2D<T>* top() const { return zor_getOuterInterface<IWidgetColumn2D<T>>(this); }
};

extern template class WidgetColumn2D<float>;
extern template class WidgetColumn2D<double>;

}  // namespace zor
