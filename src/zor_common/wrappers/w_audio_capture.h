// The wrapper level of IAudioCapture, for classes of other modules and plug-ins that extend the
// system module's AudioCapture: each operation forwards to the inner object with the same arguments
// and returns its result unchanged. WAudioCaptureT<I, B> is that level for a class handed out as I
// that wraps a B; the typedef wraps and is handed out as IAudioCapture itself. The inner object is
// the class registered under the class GUID of AudioCapture.
#pragma once

#include "zor_common/reflection/class_guids_sample.h"
#include "zor_common/system/i_audio_capture.h"
#include "zor_common/wrappers/system_wrapper.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

ZOR_SYSTEM_WRAPPER_LEVEL(WAudioCaptureT, ZOR_AUDIO_CAPTURE_OPERATIONS,
                         ZOR_AUDIO_CAPTURE_CLASS_GUID, "interfaceAudioCapture != NULL",
                         getAudioCaptureReserved)

typedef WAudioCaptureT<IAudioCapture> WAudioCapture;

}  // namespace zor
