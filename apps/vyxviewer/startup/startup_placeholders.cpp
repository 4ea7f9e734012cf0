#include "apps/vyxviewer/startup/startup_placeholders.h"

#include "zor_common/gui/i_gui_page.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace vyx {

using namespace zor;

void selectFirstGuiPage(Viewer& p_viewer, uint32_t p_index) {
  LockGuard<RecursiveMutex> lock(p_viewer.m_guiMutex);
  p_viewer.m_currentGuiPage = p_index < 4 ? p_viewer.m_guiPages[p_index] : nullptr;
}

uint32_t keyboardFunc(void* p_viewer) {
  Viewer* viewer = static_cast<Viewer*>(p_viewer);
  while (viewer->m_keyboardQuitFlag.get() == 0) {
    viewer->m_keyboardThreadEvent.wait();
  }
  return 0;
}

}  // namespace vyx
