// AudioCapture, the capture of the machine's sound that records nothing: every operation answers
// false, 0 or null and touches nothing. The PulseAudio capture extends it.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids_sample.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/system/i_audio_capture.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_system/capture/system_reserved.h"

namespace zor {

struct AudioCaptureLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("AudioCapture", ZOR_AUDIO_CAPTURE_CLASS_GUID)

};

template <typename Owner>
using AudioCaptureReservedT = SystemLevelReservedT<Owner, AudioCaptureReserved>;

class AudioCapture
    : public ObjectLevelT<AudioCapture, ObjectT<IAudioCapture>, AudioCaptureLevel, AudioCaptureReservedT> {

 public:
  bool_t initialize(uint32_t) override { return FALSE; }
  bool_t deinitialize() override { return FALSE; }
  bool_t start() override { return FALSE; }
  bool_t stop() override { return FALSE; }
  uint8_t getNumOfChannels() const override { return 0; }
  uint32_t getSamplesPerSec() const override { return 0; }
  AudioFormatEnum getFormat() const override { return static_cast<AudioFormatEnum>(0); }
  AudioModelEnum getModel() const override { return static_cast<AudioModelEnum>(0); }
  AudioOrderEnum getOrder() const override { return static_cast<AudioOrderEnum>(0); }
  bool_t isBlocking() const override { return FALSE; }
  // The flag is left as it is.
  IAudioTrack* captureAudioTrack(uint32_t, bool_t*) override { return nullptr; }
  AudioCaptureReserved* getAudioCaptureReserved() const override { return getLevelReserved(); }

};

}  // namespace zor
