// What start-up hands to the part that connects. Until that part is built this is its simplest
// working form: the first page is made current directly.
#pragma once

#include <cstdint>

#include "apps/vyxviewer/process/viewer.h"
#include "zor_common/zor_threading/task_queue.h"

namespace vyx {

// Makes page p_index (0 host entry, 2 wait) the current GUI page, under the GUI mutex.
void selectFirstGuiPage(Viewer& p_viewer, uint32_t p_index);

}  // namespace vyx
