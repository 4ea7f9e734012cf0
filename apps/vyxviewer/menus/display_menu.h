// The running page's "Display" menu, rebuilt from the viewer's copy of the server's display
// layout: one entry per remote display with the display's actions (its devices, the primary role,
// how it is shown, its resolution, refresh rate and position), the server's graphics adapters with
// their virtual monitors, and the display-mode entries. Each item's name is the action key the
// menu handler dispatches on (menu_actions.h), with its argument after a colon; the item's index
// is the key of its display's name in m_monitorMenuNames.
#pragma once

#include "apps/vyxviewer/process/viewer.h"
#include "zor_common/gui/i_menu_item.h"
#include "zor_common/zor_threading/task_queue.h"

namespace vyx {

// A new menu item with one reference, the caller's, or null.
zor::IMenuItem<float>* createMenuItem();

// The task that rebuilds the menu; its payload is ignored. Queued whenever the layout or the shown
// monitor changes. Main thread.
void asyncUpdateDisplayMenu(zor::AsyncData* p_data, zor::TaskQueue* p_taskQueue);

// The rebuild itself, for a caller already on the main thread: nothing while the running page or
// the resources handler is missing; a missing resource, menu bar or "Display" item ends it with a
// WARN. m_monitorMenuNames is emptied first, so it always holds exactly the displays listed.
void rebuildDisplayMenu(Viewer& p_viewer);

}  // namespace vyx
