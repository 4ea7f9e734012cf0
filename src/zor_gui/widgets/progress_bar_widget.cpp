/*
 * Instantiates the float and double progress bars that the header declares extern.
 */
#include "zor_gui/widgets/progress_bar_widget.h"

namespace zor {

template class ProgressBarWidget<float>;
template class ProgressBarWidget<double>;

}  // namespace zor
