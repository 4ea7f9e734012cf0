// What start-up hands to the parts that connect and exchange the clipboard. Until those parts
// are built these are their simplest working forms: the clipboard-update handler does nothing and
// the first page is made current directly.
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

// Makes page p_index (0 host entry, 2 wait) the current GUI page, under the GUI mutex.
void selectFirstGuiPage(Viewer& p_viewer, uint32_t p_index);

}  // namespace vyx
