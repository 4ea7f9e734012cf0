/*
 * Compiles the expression-node view's members for float and double.
 */
#include "zor_gui/lists/expression_node_view_widget.h"

namespace zor {

template class ExpressionNodeViewWidget<float>;
template class ExpressionNodeViewWidget<double>;

}  // namespace zor
