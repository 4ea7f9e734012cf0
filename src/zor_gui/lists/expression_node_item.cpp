/*
 * Compiles the expression-node item's members for float and double.
 */
#include "zor_gui/lists/expression_node_item.h"

namespace zor {

template class ExpressionNodeItem<float>;
template class ExpressionNodeItem<double>;

}  // namespace zor
