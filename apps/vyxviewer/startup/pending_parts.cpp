// Stand-ins for the entry points of the pages and frames folders, so that the program links and
// runs its start-up and main loop before those folders are filled in. Each is weak: the folder's
// own definition replaces it. This file goes once they are all in.
#include "apps/vyxviewer/frames/main_loop.h"
#include "apps/vyxviewer/pages/viewer_pages.h"
#include "zor_common/base/log.h"
#include "zor_common/gui/i_screen_gui_engine.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_window.h"

#define VIEWER_PENDING __attribute__((weak))

namespace vyx {

using namespace zor;

VIEWER_PENDING bool_t loadViewerPages(Viewer& p_viewer) {
  p_viewer.m_window->setEventExit(&clientEventExit);
  p_viewer.m_guiEngine2D = zor_createObject<IScreenGuiEngine>();
  return p_viewer.m_guiEngine2D != nullptr ? TRUE : FALSE;
}
VIEWER_PENDING void attachViewerGui(Viewer&) {}

VIEWER_PENDING void startMainLoopTiming(Viewer&) {}

VIEWER_PENDING bool_t iterateMainLoop(Viewer& p_viewer) {
  if (!p_viewer.m_window->isRunning()) {
    ZOR_LOG_INFO("Application window has been closed");
    return FALSE;
  }
  (void)p_viewer.m_taskQueue.flushAll(0);
  (void)p_viewer.m_mainLoopEvent.tryWait(33);
  return TRUE;
}

VIEWER_PENDING void clientEventEarlyResize(IWindow*) {
  Viewer* viewer = Viewer::current();
  if (viewer != nullptr && viewer->m_mainLoopRunning) {
    viewer->m_mainLoopEvent.signal();
    viewer->m_redrawFlag.exchange(1);
  }
}
VIEWER_PENDING void clientEventPaint(IWindow* p_window) { clientEventEarlyResize(p_window); }
VIEWER_PENDING void clientEventMainLoop(IWindow*) {
  Viewer* viewer = Viewer::current();
  if (viewer != nullptr && viewer->m_mainLoopRunning) {
    (void)iterateMainLoop(*viewer);
  }
}
VIEWER_PENDING void clientEventExit(IWindow*) {
  Viewer* viewer = Viewer::current();
  if (viewer != nullptr) {
    viewer->m_quitFlag.exchange(1);
  }
}
VIEWER_PENDING void widgetEventRedraw() {
  Viewer* viewer = Viewer::current();
  if (viewer != nullptr) {
    viewer->m_mainLoopEvent.signal();
    viewer->m_redrawFlag.exchange(1);
  }
}

}  // namespace vyx
