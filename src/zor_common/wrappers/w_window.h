// The wrapper level of IWindow, for classes of other modules and plug-ins that extend the system
// module's Window: each operation forwards to the inner object with the same arguments and returns
// its result unchanged. WWindowT<I, B> is that level for a class handed out as I that wraps a B;
// the typedef wraps and is handed out as IWindow itself. The inner object is the class registered
// under the class GUID of Window.
#pragma once

#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/system/i_window.h"
#include "zor_common/wrappers/system_wrapper.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

ZOR_SYSTEM_WRAPPER_LEVEL(WWindowT, ZOR_WINDOW_OPERATIONS,
                         ZOR_WINDOW_CLASS_GUID, "interfaceWindow != NULL",
                         getWindowReserved)

typedef WWindowT<IWindow> WWindow;

}  // namespace zor
