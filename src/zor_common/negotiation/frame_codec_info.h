// The codec parameters that a frame encoder's proposal and a frame decoder's request agreed: the
// codec's strings, speed class and adapter, the agreed planes models, colour spaces, profiles and
// compressions in order of preference, and the five single features. Encoders and decoders are
// initialised with one and keep a copy; the display channel carries it between the two sides.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/hash_set.h"
#include "zor_common/negotiation/frame_codec_fields.h"
#include "zor_common/negotiation/negotiation_record.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/records/negotiation_enum_names.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

namespace zor {

// The rows in their order; a read adds the stored values of a set to what it holds. Until then
// the strings and sets are empty, the rating NONE, the adapter 0 and every flag false; a copy
// keeps the source's set order.
class FrameCodecInfo : public NegotiationRecordT<FrameCodecInfo> {
 public:
  // The sets are each in order of preference, the preferred value first.
#define ZOR_FRAME_CODEC_INFO_FIELDS(p_row)                                                                           \
  ZOR_FRAME_CODEC_NAME_ROWS(p_row)                                                                                   \
  p_row(Adapter, m_adapterID, "adapterID", ATTRIBUTE, 0)                                                             \
  p_row(PlanesModelSet, m_planesModels, "planesModels", ELEMENT, {}, NONE, &zor_convertPixelPlanesModelEnumName)     \
  p_row(ColorSpaceSet, m_colorSpaces, "colorSpaces", ELEMENT, {}, NONE, &zor_convertColorSpaceEnumName)              \
  p_row(CodecProfileSet, m_codecProfiles, "codecProfiles", ELEMENT, {}, NONE, &zor_convertFrameCodecProfileEnumName) \
  p_row(Boolean, m_variableQuality, "variableQuality", ELEMENT, FALSE)                                               \
  p_row(Boolean, m_video, "video", ELEMENT, FALSE)                                                                   \
  p_row(Boolean, m_lossless, "lossless", ELEMENT, FALSE)                                                             \
  p_row(Boolean, m_packedBlocks, "packedBlocks", ELEMENT, FALSE)                                                     \
  p_row(Boolean, m_multiSlice, "multiSlice", ELEMENT, FALSE)                                                         \
  p_row(CompressionSet, m_compressions, "compressions", ELEMENT, {}, NONE, &zor_convertCompressionTypeEnumName)
  ZOR_RECORD_FIELDS(FrameCodecInfo, ZOR_FRAME_CODEC_INFO_FIELDS)
#undef ZOR_FRAME_CODEC_INFO_FIELDS
};

}  // namespace zor

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::FrameCodecInfo>(const zor::FrameCodecInfo*) {
  static const zor::String s_name("FrameCodecInfo");
  return s_name;
}
