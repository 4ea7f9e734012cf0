// The about form over the current page: opened by the Help menu, closed by its exit button.
#pragma once

#include "zor_common/zor_threading/task_queue.h"

namespace vyx {

// The name the about form goes by on a page.
extern const char* const kAboutFormWindowName;

// Shows the about form in the middle of the window (held at 0 in a small one, always 512 × 600),
// with only its exit button; a form already on the page is moved there instead. Main thread.
void asyncOpenAboutFormWindow(zor::AsyncData* p_data, zor::TaskQueue* p_taskQueue);
// Takes the about form off the current page. Main thread.
void asyncCloseAboutFormWindow(zor::AsyncData* p_data, zor::TaskQueue* p_taskQueue);

}  // namespace vyx
