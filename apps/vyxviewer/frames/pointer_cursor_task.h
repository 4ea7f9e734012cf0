// The task that refits the remote pointer cursor to the composition, queued whenever the remote
// screen changes size. It does nothing yet: the pointer's own code, which draws the cursor over
// the composition, takes it over.
#pragma once

#include "zor_common/zor_threading/task_queue.h"

namespace vyx {

void asyncUpdatePointerCursor(zor::AsyncData* p_asyncData, zor::TaskQueue* p_taskQueue);

}  // namespace vyx
