// What start-up hands to the parts that connect and read the keyboard. Until those parts are
// built these are their simplest working forms: the first page is made current directly and the
// keyboard thread only waits to be told to end.
#pragma once

#include <cstdint>

#include "apps/vyxviewer/process/viewer.h"
#include "zor_common/zor_threading/task_queue.h"

namespace vyx {

// Makes page p_index (0 host entry, 2 wait) the current GUI page, under the GUI mutex.
void selectFirstGuiPage(Viewer& p_viewer, uint32_t p_index);

// The keyboard thread's function; its argument is the Viewer. Waits on the keyboard thread's
// event until the keyboard quit flag is set.
uint32_t keyboardFunc(void* p_viewer);

}  // namespace vyx
