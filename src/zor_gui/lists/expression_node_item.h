// ExpressionNodeItem<T>: an item of an expression-node view. It is a list item of its own kind:
// it keeps nothing of its own, its document is the list item's, and its button and that button's
// refresh are the list item's. Pages and the object factory tell it from a plain list item by its
// class name and class GUID only. It stands on the list item through its wrapper.
#pragma once

#include "zor_common/gui/i_expression_node_item.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/wrappers/w_list_item.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

template <typename T>
struct ExpressionNodeItemLevel : StatelessLevelSteps {
  ZOR_CLASS_TEMPLATE_IDENTITY("ExpressionNodeItem", ZOR_EXPRESSION_NODE_ITEM_CLASS_GUID, T)
  typedef ExpressionNodeItemReserved<T> ReservedInterface;
};

template <typename T>
class ExpressionNodeItem;

template <typename T>
using ExpressionNodeItemBase = WrapperLevelT<ExpressionNodeItem<T>, WListItemT<T, IExpressionNodeItem<T>, IListItem<T>>,
                                             ExpressionNodeItemLevel<T>>;

template <typename T>
class ExpressionNodeItem final : public ExpressionNodeItemBase<T> {
 public:
  ExpressionNodeItemReserved<T>* getExpressionNodeItemReserved() const override { return this->getLevelReserved(); }
};

extern template class ExpressionNodeItem<float>;
extern template class ExpressionNodeItem<double>;

}  // namespace zor
