// The interface of an audio encoder: the library and codec it stands for, how it answers a
// decoder's request with a proposal, the parameter strings it is handed, the agreed parameters it
// is set up with, and the contexts that do the encoding. Codec modules derive their encoders from
// its wrapper.
//
// The operations follow IObject's and their order is frozen.
#pragma once

#include <cstdint>

#include "zor_common/audio/audio_codec_types.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

#define ZOR_AUDIO_ENCODER_OPERATIONS(X)                                                                                \
  X(PLAIN, const String&, getLibName, (), (), const)                                                                   \
  X(PLAIN, const String&, getCodecName, (), (), const)                                                                 \
  X(PLAIN, int32_t, getCodecPriority, (const String& p_codecName, const String& p_codecImplementation),                \
    (p_codecName, p_codecImplementation), const)                                                                       \
  /* On a match p_proposal holds what the encoder offers and p_info what both agree on. */                             \
  X(PLAIN, bool_t, matchCodec,                                                                                         \
    (const AudioCodecRequest& p_request, AudioCodecProposal& p_proposal, AudioCodecInfo& p_info),                      \
    (p_request, p_proposal, p_info), )                                                                                 \
  X(PLAIN, const List<String>&, getCodecParameters, (), (), const)                                                     \
  X(PLAIN, List<String>&, getMutableCodecParameters, (), (), )                                                         \
  /* Replaces the stored strings with copies of p_parameters, in order. */                                             \
  X(PLAIN, void, setCodecParameters, (const List<String>& p_parameters), (p_parameters), )                             \
  X(CHECKED, bool_t, initialize, (const AudioCodecInfo& p_info), (p_info), )                                           \
  X(CHECKED, bool_t, deinitialize, (), (), )                                                                           \
  X(PLAIN, const AudioCodecInfo*, getCodecInfo, (), (), )                                                              \
  X(PLAIN, IAudioEncoderContext*, createAudioEncoderContext, (), (), )                                                 \
  X(PLAIN, AudioEncoderReserved*, getAudioEncoderReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IAudioEncoder, IObject, ZOR_AUDIO_ENCODER_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IAudioEncoder, "AudioEncoder", Sample, AUDIO_ENCODER)
