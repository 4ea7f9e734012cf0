// The wrapper level of IDisplayLayoutManager, for classes of other modules and plug-ins that extend
// the system module's DisplayLayoutManager: each operation forwards to the inner object with the
// same arguments and returns its result unchanged. WDisplayLayoutManagerT<I, B> is that level for a
// class handed out as I that wraps a B; the typedef wraps and is handed out as
// IDisplayLayoutManager itself. The inner object is the class registered under the class GUID of
// DisplayLayoutManager.
#pragma once

#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/system/i_display_layout_manager.h"
#include "zor_common/wrappers/system_wrapper.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

ZOR_SYSTEM_WRAPPER_LEVEL(WDisplayLayoutManagerT, ZOR_DISPLAY_LAYOUT_MANAGER_OPERATIONS,
                         ZOR_DISPLAY_LAYOUT_MANAGER_CLASS_GUID, "interfaceDisplayLayoutManager != NULL",
                         getDisplayLayoutManagerReserved)

typedef WDisplayLayoutManagerT<IDisplayLayoutManager> WDisplayLayoutManager;

}  // namespace zor
