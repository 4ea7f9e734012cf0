// How the remote screen is laid out on the running page and how the window is fitted to it. The
// picture is the fill of "DesktopScreenRect1" inside the scroll client area "ScrollClientArea":
// stretched to the area keeping its proportions, or one remote pixel per pixel. Fitting the window to a
// remote size is a chain of main-thread tasks: the scroll bars are hidden, the window is resized
// so that the area shows exactly that many pixels (a maximized window keeps its size), and the
// bars come back. The window's resize and display-scaling handlers live here too.
#pragma once

#include "apps/vyxviewer/process/viewer.h"
#include "zor_common/layout/rect.h"
#include "zor_common/zor_threading/task_queue.h"

namespace zor {
class IWindow;
}

namespace vyx {

// The size, in remote pixels, that the scroll client area must show.
struct ResizeScreenAsyncData : public zor::AsyncData {
  zor::Rect<int> m_rect;
  // How often the fitting has waited for the running page's first layout.
  uint32_t m_layoutWaits = 0;
};

// Gives "DesktopScreenRect1" the anchored rectangle of the stretch setting, then queues
// asyncUpdateContainerRect.
void asyncUpdateScreenRect(zor::AsyncData* p_asyncData, zor::TaskQueue* p_taskQueue);
// Shows both scroll bars of "ScrollClientArea" again.
void asyncUpdateContainerRect(zor::AsyncData* p_asyncData, zor::TaskQueue* p_taskQueue);
// The chain's first step (a ResizeScreenAsyncData): hides both scroll bars and queues
// asyncResizeScreen with a copy of the size.
void asyncPreResizeScreen(zor::AsyncData* p_asyncData, zor::TaskQueue* p_taskQueue);
// Resizes a window that is not maximized so that the area shows the size asked for, waits for the
// window system to apply it, and queues the scroll bars back and a pointer-cursor update.
void asyncResizeScreen(zor::AsyncData* p_asyncData, zor::TaskQueue* p_taskQueue);

// Queues the fitting chain for p_rect's size.
void queueResizeScreen(Viewer& p_viewer, const zor::Rect<int>& p_rect);

// The window's display-scaling handler: the compositor takes the new scalings, a trust form shown
// is placed again (Viewer::m_trustFormFit) and, while the running page is shown, the window is
// fitted again to the composition image.
void clientEventDisplayScalingChange(zor::IWindow* p_window);
// The window's resize handler: wakes the loop for a redraw, has a trust form shown placed again
// and, while the running page is shown and the GUI holds no input, queues a pointer-cursor update.
void clientEventResize(zor::IWindow* p_window);

}  // namespace vyx
