// Stand-ins for the main loop's window and GUI engine handlers, which the pages step installs,
// until frames/ defines them; weak, so that those definitions take their place. The integrator
// removes this file once they have landed.
#include "apps/vyxviewer/frames/main_loop.h"
#include "zor_common/system/i_window.h"

namespace vyx {

__attribute__((weak)) void clientEventEarlyResize(zor::IWindow* p_window) {
  (void)p_window;
  Viewer* viewer = Viewer::current();
  if (viewer != nullptr && viewer->m_mainLoopRunning) {
    viewer->m_mainLoopEvent.signal();
    viewer->m_redrawFlag.exchange(1);
  }
}

__attribute__((weak)) void clientEventExit(zor::IWindow* p_window) {
  (void)p_window;
  if (Viewer* viewer = Viewer::current()) {
    viewer->m_quitFlag.exchange(1);
  }
}

__attribute__((weak)) void widgetEventRedraw() {
  if (Viewer* viewer = Viewer::current()) {
    viewer->m_mainLoopEvent.signal();
    viewer->m_redrawFlag.exchange(1);
  }
}

__attribute__((weak)) void widgetEventResize(zor::IWidget<float>* p_widget) { (void)p_widget; }

}  // namespace vyx
