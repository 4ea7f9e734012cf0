/*
 * Defines the pointer cursor task as a no-op that reads neither argument.
 */
#include "apps/vyxviewer/frames/pointer_cursor_task.h"

namespace vyx {

void asyncUpdatePointerCursor(zor::AsyncData*, zor::TaskQueue*) {}

}  // namespace vyx
