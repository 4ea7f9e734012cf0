#include "zor_gui/widgets/table_widget.h"

namespace zor {

template class TableWidget<float>;
template class TableWidget<double>;

}  // namespace zor
