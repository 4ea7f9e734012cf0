// The wrapper level of IScreenCapture, for classes of other modules and plug-ins that extend the
// system module's ScreenCapture: each operation forwards to the inner object with the same
// arguments and returns its result unchanged. WScreenCaptureT<I, B> is that level for a class
// handed out as I that wraps a B; the typedef wraps and is handed out as IScreenCapture itself. The
// inner object is the class registered under the class GUID of ScreenCapture.
#pragma once

#include "zor_common/reflection/class_guids_system.h"
#include "zor_common/system/i_screen_capture.h"
#include "zor_common/wrappers/system_wrapper.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

ZOR_SYSTEM_WRAPPER_LEVEL(WScreenCaptureT, ZOR_SCREEN_CAPTURE_OPERATIONS,
                         ZOR_SCREEN_CAPTURE_CLASS_GUID, "interfaceScreenCapture != NULL",
                         getScreenCaptureReserved)

typedef WScreenCaptureT<IScreenCapture> WScreenCapture;

}  // namespace zor
