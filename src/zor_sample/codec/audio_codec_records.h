// The three records of the audio codec negotiation. A decoder states what it accepts as an
// AudioCodecRequest, an encoder what it offers as an AudioCodecProposal (the same features, its
// levels only NONE, OPTIONAL or MANDATORY), and both sides keep the AudioCodecInfo they agreed:
// the codec's strings, the sample types, channel models and packings both accept, each in order
// of preference, and the three single features.
#pragma once

#include "zor_common/audio/audio_enums.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/hash_set.h"
#include "zor_common/negotiation/frame_codec_fields.h"
#include "zor_common/negotiation/negotiation_record.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/records/negotiation_enum_names.h"
#include "zor_common/records/request_type_enum.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_sample/names/audio_enum_names.h"

// The rows that name the codec, first in every record; matching compares the name only.
#define ZOR_AUDIO_CODEC_NAME_ROWS(p_row)                                           \
  p_row(String, m_codecName, "codecName", ATTRIBUTE, String())                     \
  p_row(String, m_codecImplementation, "codecImplementation", ATTRIBUTE, String()) \
  p_row(String, m_codecOptions, "codecOptions", ATTRIBUTE, String())

// The feature rows of a request and a proposal in stored order, each level named by p_converter.
// HALF_FLOAT_16 and ATMOS have no row and cannot be negotiated.
#define ZOR_AUDIO_CODEC_FEATURE_ROWS(p_row, p_converter)                                                              \
  p_row(RequestCodecLevel, m_formatUInt8, "formatUInt8", ELEMENT, RequestTypeEnum::NONE, NONE, p_converter)           \
  p_row(RequestCodecLevel, m_formatInt16, "formatInt16", ELEMENT, RequestTypeEnum::NONE, NONE, p_converter)           \
  p_row(RequestCodecLevel, m_formatInt32, "formatInt32", ELEMENT, RequestTypeEnum::NONE, NONE, p_converter)           \
  p_row(RequestCodecLevel, m_formatFloat32, "formatFloat32", ELEMENT, RequestTypeEnum::NONE, NONE, p_converter)       \
  p_row(RequestCodecLevel, m_formatDouble64, "formatDouble64", ELEMENT, RequestTypeEnum::NONE, NONE, p_converter)     \
  p_row(Boolean, m_format, "format", ELEMENT, FALSE)                                                                  \
  p_row(RequestCodecLevel, m_modelMono, "modelMono", ELEMENT, RequestTypeEnum::NONE, NONE, p_converter)               \
  p_row(RequestCodecLevel, m_modelStereo, "modelStereo", ELEMENT, RequestTypeEnum::NONE, NONE, p_converter)           \
  p_row(RequestCodecLevel, m_modelQuadraphonic, "modelQuadraphonic", ELEMENT, RequestTypeEnum::NONE, NONE,            \
        p_converter)                                                                                                  \
  p_row(RequestCodecLevel, m_modelSurround51, "modelSurround51", ELEMENT, RequestTypeEnum::NONE, NONE, p_converter)   \
  p_row(RequestCodecLevel, m_modelSurround61, "modelSurround61", ELEMENT, RequestTypeEnum::NONE, NONE, p_converter)   \
  p_row(RequestCodecLevel, m_modelSurround71, "modelSurround71", ELEMENT, RequestTypeEnum::NONE, NONE, p_converter)   \
  p_row(Boolean, m_model, "model", ELEMENT, FALSE)                                                                    \
  p_row(RequestCodecLevel, m_variableQuality, "variableQuality", ELEMENT, RequestTypeEnum::NONE, NONE, p_converter)   \
  p_row(RequestCodecLevel, m_lossless, "lossless", ELEMENT, RequestTypeEnum::NONE, NONE, p_converter)                 \
  p_row(RequestCodecLevel, m_splittedChannels, "splittedChannels", ELEMENT, RequestTypeEnum::NONE, NONE, p_converter) \
  p_row(RequestCodecLevel, m_compressionRle, "compressionRle", ELEMENT, RequestTypeEnum::NONE, NONE, p_converter)     \
  p_row(RequestCodecLevel, m_compressionLz4, "compressionLz4", ELEMENT, RequestTypeEnum::NONE, NONE, p_converter)     \
  p_row(RequestCodecLevel, m_compressionZip, "compressionZip", ELEMENT, RequestTypeEnum::NONE, NONE, p_converter)     \
  p_row(Boolean, m_compression, "compression", ELEMENT, FALSE)

namespace zor {

typedef FieldCodecSet<AudioTypeBitsEnum> FieldAudioTypeBitsSet;
typedef FieldCodecSet<AudioModelEnum> FieldAudioModelSet;

// The agreed parameters. Each set holds a value once, in the order it was added, which is the
// order of preference; a read adds the stored values to what a set holds.
class AudioCodecInfo : public NegotiationRecordT<AudioCodecInfo> {
 public:
#define ZOR_AUDIO_CODEC_INFO_FIELDS(p_row)                                                                      \
  ZOR_AUDIO_CODEC_NAME_ROWS(p_row)                                                                              \
  p_row(AudioTypeBitsSet, m_formats, "formats", ELEMENT, {}, NONE, &zor_convertAudioTypeBitsEnum)               \
  p_row(AudioModelSet, m_models, "models", ELEMENT, {}, NONE, &zor_convertAudioModelEnum)                       \
  p_row(Boolean, m_variableQuality, "variableQuality", ELEMENT, FALSE)                                          \
  p_row(Boolean, m_lossless, "lossless", ELEMENT, FALSE)                                                        \
  p_row(Boolean, m_splittedChannels, "splittedChannels", ELEMENT, FALSE)                                        \
  p_row(CompressionSet, m_compressions, "compressions", ELEMENT, {}, NONE, &zor_convertCompressionTypeEnumName)
  ZOR_RECORD_FIELDS(AudioCodecInfo, ZOR_AUDIO_CODEC_INFO_FIELDS)
#undef ZOR_AUDIO_CODEC_INFO_FIELDS
};

// What a decoder accepts: for every feature, NONE (not accepted), an optional level (accepted)
// or a mandatory one (required); the number of a numbered level is the feature's priority, lower
// first. A group flag asks that the group agrees on at least one value.
class AudioCodecRequest : public NegotiationRecordT<AudioCodecRequest> {
 public:
  // p_filtered asks only for what p_info agreed: the levels of the values p_info holds, NONE for
  // the others. FALSE when a group flag set here finds none of its values kept; p_filtered is
  // then written only up to that group. Its other strings are not touched.
  virtual bool_t filterWithCodecInfo(const AudioCodecInfo& p_info, AudioCodecRequest& p_filtered) const;

#define ZOR_AUDIO_CODEC_REQUEST_FIELDS(p_row) \
  ZOR_AUDIO_CODEC_NAME_ROWS(p_row)            \
  ZOR_AUDIO_CODEC_FEATURE_ROWS(p_row, &zor_convertRequestTypeEnumName)
  ZOR_RECORD_FIELDS(AudioCodecRequest, ZOR_AUDIO_CODEC_REQUEST_FIELDS)
#undef ZOR_AUDIO_CODEC_REQUEST_FIELDS
};

// What an encoder offers: NONE (not offered), OPTIONAL (offered) or MANDATORY (offered, and the
// request must take it). A numbered level has no name in the text formats and is written as its
// number.
class AudioCodecProposal : public NegotiationRecordT<AudioCodecProposal> {
 public:
  // TRUE when the proposal serves p_request; p_info then holds the codec name, the agreed values
  // of each group by the request's priorities and the single features. A failure after the name
  // leaves p_info partly filled; a different name leaves it untouched.
  virtual bool_t matchWithCodecRequest(const AudioCodecRequest& p_request, AudioCodecInfo& p_info) const;

#define ZOR_AUDIO_CODEC_PROPOSAL_FIELDS(p_row) \
  ZOR_AUDIO_CODEC_NAME_ROWS(p_row)             \
  ZOR_AUDIO_CODEC_FEATURE_ROWS(p_row, &zor_convertProposalTypeEnumName)
  ZOR_RECORD_FIELDS(AudioCodecProposal, ZOR_AUDIO_CODEC_PROPOSAL_FIELDS)
#undef ZOR_AUDIO_CODEC_PROPOSAL_FIELDS
};

}  // namespace zor

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::AudioCodecRequest>(const zor::AudioCodecRequest*) {
  static const zor::String s_name("AudioCodecRequest");
  return s_name;
}

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::AudioCodecProposal>(const zor::AudioCodecProposal*) {
  static const zor::String s_name("AudioCodecProposal");
  return s_name;
}

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::AudioCodecInfo>(const zor::AudioCodecInfo*) {
  static const zor::String s_name("AudioCodecInfo");
  return s_name;
}
