// What start-up hands to the parts that exchange the clipboard and read the keyboard. Until those
// parts are built these are their simplest working forms: the clipboard-update handler does
// nothing and the keyboard thread only waits to be told to end.
#pragma once

#include <cstdint>

#include "apps/vyxviewer/process/viewer.h"
#include "zor_common/zor_threading/task_queue.h"

namespace zor {
class IClipboardManager;
}

namespace vyx {

// The clipboard manager's update handler: nothing is sent yet.
void clientEventClipboardUpdate(zor::IClipboardManager* p_manager);

// The keyboard thread's function; its argument is the Viewer. Waits on the keyboard thread's
// event until the keyboard quit flag is set.
uint32_t keyboardFunc(void* p_viewer);

}  // namespace vyx
