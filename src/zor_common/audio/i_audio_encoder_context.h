// The interface of an audio encoder context: the per-stream state that turns audio tracks into
// packed audio with the agreed parameters of the encoder it was made by, at a quality of 0 to 100.
//
// The operations follow IObject's and their order is frozen.
#pragma once

#include <cstdint>

#include "zor_common/audio/audio_codec_types.h"
#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

#define ZOR_AUDIO_ENCODER_CONTEXT_OPERATIONS(X)                                                                        \
  X(CHECKED, bool_t, initialize, (IAudioEncoder * p_encoder), (p_encoder), )                                           \
  X(CHECKED, bool_t, deinitialize, (), (), )                                                                           \
  /* A new packet that the caller releases, or null; the track is not changed. */                                      \
  X(PLAIN, IPackedAudioData*, encode, (IAudioTrack * p_track), (p_track), )                                            \
  X(PLAIN, IAudioEncoder*, getEncoder, (), (), )                                                                       \
  X(PLAIN, uint8_t, getQuality, (), (), )                                                                              \
  X(CHECKED, bool_t, setQuality, (uint8_t p_quality), (p_quality), )                                                   \
  X(PLAIN, AudioEncoderContextReserved*, getAudioEncoderContextReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IAudioEncoderContext, IObject, ZOR_AUDIO_ENCODER_CONTEXT_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IAudioEncoderContext, "AudioEncoderContext", Sample, AUDIO_ENCODER_CONTEXT)
