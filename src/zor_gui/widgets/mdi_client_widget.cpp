#include "zor_gui/widgets/mdi_client_widget.h"

namespace zor {

template class MdiClientWidget<float>;
template class MdiClientWidget<double>;

}  // namespace zor
