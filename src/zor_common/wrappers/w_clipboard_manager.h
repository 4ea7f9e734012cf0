// The wrapper level of IClipboardManager, for classes of other modules and plug-ins that extend the
// system module's ClipboardManager: each operation forwards to the inner object with the same
// arguments and returns its result unchanged. WClipboardManagerT<I, B> is that level for a class
// handed out as I that wraps a B; the typedef wraps and is handed out as IClipboardManager itself.
// The inner object is the class registered under the class GUID of ClipboardManager.
#pragma once

#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/system/i_clipboard_manager.h"
#include "zor_common/wrappers/system_wrapper.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

ZOR_SYSTEM_WRAPPER_LEVEL(WClipboardManagerT, ZOR_CLIPBOARD_MANAGER_OPERATIONS,
                         ZOR_CLIPBOARD_MANAGER_CLASS_GUID, "interfaceClipboardManager != NULL",
                         getClipboardManagerReserved)

typedef WClipboardManagerT<IClipboardManager> WClipboardManager;

}  // namespace zor
