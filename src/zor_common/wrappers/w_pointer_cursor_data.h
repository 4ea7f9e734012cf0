// The wrapper level of IPointerCursorData, for classes of other modules and plug-ins that extend
// the system module's PointerCursorData: each operation forwards to the inner object with the same
// arguments and returns its result unchanged. WPointerCursorDataT<I, B> is that level for a class
// handed out as I that wraps a B; the typedef wraps and is handed out as IPointerCursorData itself.
// The inner object is the class registered under the class GUID of PointerCursorData.
#pragma once

#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/system/i_pointer_cursor_data.h"
#include "zor_common/wrappers/system_wrapper.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

ZOR_SYSTEM_WRAPPER_LEVEL(WPointerCursorDataT, ZOR_POINTER_CURSOR_DATA_OPERATIONS,
                         ZOR_POINTER_CURSOR_DATA_CLASS_GUID, "interfacePointerCursorData != NULL",
                         getPointerCursorDataReserved)

typedef WPointerCursorDataT<IPointerCursorData> WPointerCursorData;

}  // namespace zor
