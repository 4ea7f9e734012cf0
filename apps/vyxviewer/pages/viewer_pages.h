// The viewer's four GUI pages and two form windows, read from its data files, their resources
// merged into the viewer's pack, the running page's remote-screen rectangles, the window handlers
// and the screen GUI engine.
#pragma once

#include "apps/vyxviewer/process/viewer.h"

namespace vyx {

// Phase A, before the state is loaded: loads and checks the six files, merges their resources,
// adds the two rectangles to the running page, releases the start-up references to the rendering
// resources, installs the window handlers and creates the screen GUI engine. FALSE after a fatal
// condition was logged.
zor::bool_t loadViewerPages(Viewer& p_viewer);
// Phase B, once the state is loaded: attaches the GUI engine to the window and installs its
// handlers.
void attachViewerGui(Viewer& p_viewer);

}  // namespace vyx
