// ExpressionNodeViewWidget<T>: the view that shows the nodes of an expression as icons of
// irregular size, without scroll bars. It is a list view of its own kind: it keeps nothing of its
// own and adds nothing to the list view's look or document, so pages and the object factory tell
// it from a plain list view by its class name and class GUID only. Its items are expression-node
// items, or any other of the list item family.
//
// Its starting look is the icon list views' (IconListViewCompanion): a new view shows icons of
// irregular size without bars, while a cleared one, and one read from a document or copied, starts
// from the list view's values and keeps the icon look only where the document or the source gives
// it. It stands on the list view through its wrapper.
#pragma once

#include "zor_common/gui/i_expression_node_view_widget.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/wrappers/w_list_view_widget.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_gui/lists/list_view_widget.h"

namespace zor {

template <typename T>
struct ExpressionNodeViewWidgetLevel : StatelessLevelSteps {
  ZOR_CLASS_TEMPLATE_IDENTITY("ExpressionNodeViewWidget", ZOR_EXPRESSION_NODE_VIEW_WIDGET_CLASS_GUID, T)
  typedef T ValueType;
};

template <typename T>
class ExpressionNodeViewWidget;

template <typename T>
using ExpressionNodeViewWidgetBase =
    WrapperLevelT<ExpressionNodeViewWidget<T>, WListViewWidgetT<T, IExpressionNodeViewWidget<T>, IListViewWidget<T>>,
                  ExpressionNodeViewWidgetLevel<T>, IconListViewCompanion>;

template <typename T>
class ExpressionNodeViewWidget final : public ExpressionNodeViewWidgetBase<T> {
 public:
  // The list view's defaults, then the icon look.
  ExpressionNodeViewWidget() { this->getLevelReserved()->init_This(); }

  ExpressionNodeViewWidgetReserved<T>* getExpressionNodeViewWidgetReserved() const override {
    return this->getLevelReserved();
  }
};

extern template class ExpressionNodeViewWidget<float>;
extern template class ExpressionNodeViewWidget<double>;

}  // namespace zor
