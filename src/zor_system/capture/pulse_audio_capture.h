// PulseAudioCapture under its name, recording nothing yet: the capture of the PulseAudio monitor
// source comes with the audio channels it feeds.
#pragma once

#include "zor_common/reflection/class_guids_system.h"
#include "zor_core/object/object_level.h"
#include "zor_system/capture/audio_capture.h"
#include "zor_system/capture/stand_in_level.h"

namespace zor {

ZOR_STAND_IN_LEVEL(PulseAudioCaptureLevel, "PulseAudioCapture", ZOR_PULSE_AUDIO_CAPTURE_CLASS_GUID)

class PulseAudioCapture : public ObjectLevelT<PulseAudioCapture, AudioCapture, PulseAudioCaptureLevel> {};

}  // namespace zor
