// The wrapper level of ISystemDisplay, for classes of other modules and plug-ins that extend the
// system module's SystemDisplay: each operation forwards to the inner object with the same
// arguments and returns its result unchanged. WSystemDisplayT<I, B> is that level for a class
// handed out as I that wraps a B; the typedef wraps and is handed out as ISystemDisplay itself. The
// inner object is the class registered under the class GUID of SystemDisplay.
#pragma once

#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/wrappers/system_wrapper.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

ZOR_SYSTEM_WRAPPER_LEVEL(WSystemDisplayT, ZOR_SYSTEM_DISPLAY_OPERATIONS,
                         ZOR_SYSTEM_DISPLAY_CLASS_GUID, "interfaceSystemDisplay != NULL",
                         getSystemDisplayReserved)

typedef WSystemDisplayT<ISystemDisplay> WSystemDisplay;

}  // namespace zor
