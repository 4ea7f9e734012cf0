// The interface of an audio decoder context: the per-stream state that turns packed audio into
// audio tracks with the agreed parameters of the decoder it was made by.
//
// The operations follow IObject's and their order is frozen.
#pragma once

#include "zor_common/audio/audio_codec_types.h"
#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

#define ZOR_AUDIO_DECODER_CONTEXT_OPERATIONS(X)                                                                        \
  /* Holds a reference on p_decoder until deinitialize. */                                                             \
  X(CHECKED, bool_t, initialize, (IAudioDecoder * p_decoder), (p_decoder), )                                           \
  X(CHECKED, bool_t, deinitialize, (), (), )                                                                           \
  /* A new track that the caller releases, or null. */                                                                 \
  X(PLAIN, IAudioTrack*, decode, (IPackedAudioData * p_packedAudio), (p_packedAudio), )                                \
  /* Lent. */                                                                                                          \
  X(PLAIN, IAudioDecoder*, getDecoder, (), (), )                                                                       \
  X(PLAIN, AudioDecoderContextReserved*, getAudioDecoderContextReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IAudioDecoderContext, IObject, ZOR_AUDIO_DECODER_CONTEXT_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IAudioDecoderContext, "AudioDecoderContext", Sample, AUDIO_DECODER_CONTEXT)
