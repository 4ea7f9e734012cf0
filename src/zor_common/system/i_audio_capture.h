// A recording of the sound the machine plays, handed out as audio tracks of a requested
// duration; the server's audio grabber drives it.
//
// The operations follow IObject's and their order is frozen: objects cross between the program
// and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/audio/audio_types.h"
#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

class IAudioTrack;
// The channel order of a track; its members are the audio vocabulary's. Declared here as the
// audio types declare their neighbours, a 32-bit value passed without being looked into.
enum class AudioOrderEnum : uint32_t;

// Frozen order.
class AudioCaptureReserved {
 public:
  virtual ~AudioCaptureReserved() = 0;

  virtual void init_This() = 0;
  virtual void release_This() = 0;
  virtual void destroy() = 0;
};

inline AudioCaptureReserved::~AudioCaptureReserved() {}

#define ZOR_AUDIO_CAPTURE_OPERATIONS(X)                                                                                \
  /* The buffering time in microseconds, 0 for the library's default. */                                               \
  X(CHECKED, bool_t, initialize, (uint32_t p_bufferingTime), (p_bufferingTime), )                                      \
  X(CHECKED, bool_t, deinitialize, (), (), )                                                                           \
  X(CHECKED, bool_t, start, (), (), )                                                                                  \
  X(CHECKED, bool_t, stop, (), (), )                                                                                   \
  X(PLAIN, uint8_t, getNumOfChannels, (), (), const)                                                                   \
  X(PLAIN, uint32_t, getSamplesPerSec, (), (), const)                                                                  \
  X(PLAIN, AudioFormatEnum, getFormat, (), (), const)                                                                  \
  X(PLAIN, AudioModelEnum, getModel, (), (), const)                                                                    \
  X(PLAIN, AudioOrderEnum, getOrder, (), (), const)                                                                    \
  /* Whether captureAudioTrack waits for the data. */                                                                  \
  X(PLAIN, bool_t, isBlocking, (), (), const)                                                                          \
  /* The next p_duration microseconds of sound (one reference for the caller) or null; the flag, */                    \
  /* when given, is cleared first and set by the implementation. */                                                    \
  X(PLAIN, IAudioTrack*, captureAudioTrack, (uint32_t p_duration, bool_t * p_flag), (p_duration, p_flag), )            \
  X(PLAIN, AudioCaptureReserved*, getAudioCaptureReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IAudioCapture, IObject, ZOR_AUDIO_CAPTURE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IAudioCapture, "AudioCapture", Sample, AUDIO_CAPTURE)
