#include "apps/vyxviewer/startup/startup_placeholders.h"

#include "zor_common/gui/i_gui_page.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace vyx {

using namespace zor;

void selectFirstGuiPage(Viewer& p_viewer, uint32_t p_index) {
  LockGuard<RecursiveMutex> lock(p_viewer.m_guiMutex);
  p_viewer.m_currentGuiPage = p_index < 4 ? p_viewer.m_guiPages[p_index] : nullptr;
}

}  // namespace vyx
