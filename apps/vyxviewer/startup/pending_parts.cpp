// Stand-ins for the entry points of the pages folder, so that the program links and runs its
// start-up and main loop before that folder is filled in. Each is weak: the folder's own
// definition replaces it. This file goes once the pages are in.
#include "apps/vyxviewer/frames/main_loop.h"
#include "apps/vyxviewer/pages/viewer_pages.h"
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

}  // namespace vyx
