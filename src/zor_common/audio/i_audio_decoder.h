// The interface of an audio decoder: the library and codec it stands for, the requests it makes
// in the codec negotiation, how it matches an encoder's proposal, the agreed parameters it is set
// up with, and the contexts that do the decoding. Codec modules derive their decoders from its
// wrapper.
//
// The operations follow IObject's and their order is frozen.
#pragma once

#include <cstdint>

#include "zor_common/audio/audio_codec_types.h"
#include "zor_common/audio/audio_types.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

#define ZOR_AUDIO_DECODER_OPERATIONS(X)                                                                                \
  X(PLAIN, const String&, getLibName, (), (), const)                                                                   \
  X(PLAIN, const String&, getCodecName, (), (), const)                                                                 \
  /* The strictly highest answer wins among the decoders that match; INT32_MIN never wins. */                          \
  X(PLAIN, int32_t, getCodecPriority, (const String& p_codecName, const String& p_codecImplementation),                \
    (p_codecName, p_codecImplementation), const)                                                                       \
  /* Appends new requests, which the list's holder deletes. */                                                         \
  X(PLAIN, void, getCodecRequests, (List<AudioCodecRequest*>& p_requests), (p_requests), )                             \
  X(PLAIN, bool_t, matchCodec, (const AudioCodecProposal& p_proposal, AudioCodecInfo& p_info), (p_proposal, p_info),  \
    )                                                                                                                  \
  /* Keeps a copy of p_info. */                                                                                        \
  X(CHECKED, bool_t, initialize, (const AudioCodecInfo& p_info), (p_info), )                                           \
  X(CHECKED, bool_t, deinitialize, (), (), )                                                                           \
  X(PLAIN, const AudioCodecInfo*, getCodecInfo, (), (), )                                                              \
  /* A new context that the caller releases, or null. */                                                               \
  X(PLAIN, IAudioDecoderContext*, createAudioDecoderContext, (), (), )                                                 \
  X(PLAIN, AudioDecoderReserved*, getAudioDecoderReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IAudioDecoder, IObject, ZOR_AUDIO_DECODER_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IAudioDecoder, "AudioDecoder", Sample, AUDIO_DECODER)
