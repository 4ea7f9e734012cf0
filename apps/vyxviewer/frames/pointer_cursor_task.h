// The task that gives the window's pointer the remote cursor's shape, scaled to the size a remote
// pixel has on screen, while the local pointer is over the remote screen. The main loop queues it
// whenever the remote screen changes size; the pointer's own code (pointer/pointer_cursor.cpp)
// defines it and queues it too.
#pragma once

#include "zor_common/zor_threading/task_queue.h"

namespace vyx {

// Main thread; without data.
void asyncUpdatePointerCursor(zor::AsyncData* p_asyncData, zor::TaskQueue* p_taskQueue);

}  // namespace vyx
