#include "zor_gui/page/gui_page.h"

namespace zor {

template class GuiPage<float>;
template class GuiPage<double>;

}  // namespace zor
