#include "zor_gui/widgets/separator_widget.h"

namespace zor {

template class SeparatorWidget<float>;
template class SeparatorWidget<double>;

}  // namespace zor
