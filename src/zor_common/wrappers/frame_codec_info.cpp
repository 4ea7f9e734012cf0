#include "zor_common/wrappers/frame_codec_info.h"

#include "zor_common/records/negotiation_enum_names.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/wrappers/frame_codec_fields.h"

namespace zor {

FrameCodecInfo::FrameCodecInfo()
    : m_rating(FrameCodecRatingEnum::NONE),
      m_adapterID(0),
      m_variableQuality(FALSE),
      m_video(FALSE),
      m_lossless(FALSE),
      m_packedBlocks(FALSE),
      m_multiSlice(FALSE) {}

FrameCodecInfo::~FrameCodecInfo() {}

bool_t FrameCodecInfo::readSerialized(IDeserializer* p_deserializer) {
  const FrameCodecKeys& keys = FrameCodecKeys::get();
  typedef FrameCodecFields F;
  return F::readString(p_deserializer, keys.m_codecName, m_codecName) &&
         F::readString(p_deserializer, keys.m_codecImplementation, m_codecImplementation) &&
         F::readString(p_deserializer, keys.m_codecOptions, m_codecOptions) &&
         F::readString(p_deserializer, keys.m_hardwareDeviceName, m_hardwareDeviceName) &&
         F::readEnum(p_deserializer, keys.m_rating, m_rating, &zor_convertFrameCodecRatingEnumName) &&
         F::readAdapter(p_deserializer, keys.m_adapterID, m_adapterID) &&
         F::readSet(p_deserializer, keys.m_planesModels, m_planesModels, &zor_convertPixelPlanesModelEnumName) &&
         F::readSet(p_deserializer, keys.m_colorSpaces, m_colorSpaces, &zor_convertColorSpaceEnumName) &&
         F::readSet(p_deserializer, keys.m_codecProfiles, m_codecProfiles, &zor_convertFrameCodecProfileEnumName) &&
         F::readFlag(p_deserializer, keys.m_variableQuality, m_variableQuality) &&
         F::readFlag(p_deserializer, keys.m_video, m_video) &&
         F::readFlag(p_deserializer, keys.m_lossless, m_lossless) &&
         F::readFlag(p_deserializer, keys.m_packedBlocks, m_packedBlocks) &&
         F::readFlag(p_deserializer, keys.m_multiSlice, m_multiSlice) &&
         F::readSet(p_deserializer, keys.m_compressions, m_compressions, &zor_convertCompressionTypeEnumName);
}

bool_t FrameCodecInfo::writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const {
  const FrameCodecKeys& keys = FrameCodecKeys::get();
  typedef FrameCodecFields F;
  ISerializer* s = p_serializer;
  const bool_t structure = p_structurePass;
  return RecordFields::writeInPasses(p_serializer, [&](bool_t p_attributePass) {
    const bool_t a = p_attributePass;
    return F::writeString(s, keys.m_codecName, m_codecName, a, structure, p_flag) &&
           F::writeString(s, keys.m_codecImplementation, m_codecImplementation, a, structure, p_flag) &&
           F::writeString(s, keys.m_codecOptions, m_codecOptions, a, structure, p_flag) &&
           F::writeString(s, keys.m_hardwareDeviceName, m_hardwareDeviceName, a, structure, p_flag) &&
           F::writeEnum(s, keys.m_rating, static_cast<uint8_t>(m_rating), &zor_convertFrameCodecRatingEnumName, a,
                        structure, p_flag) &&
           F::writeAdapter(s, keys.m_adapterID, m_adapterID, a, structure, p_flag) &&
           F::writeSet(s, keys.m_planesModels, m_planesModels, &zor_convertPixelPlanesModelEnumName, a, structure,
                       p_flag) &&
           F::writeSet(s, keys.m_colorSpaces, m_colorSpaces, &zor_convertColorSpaceEnumName, a, structure, p_flag) &&
           F::writeSet(s, keys.m_codecProfiles, m_codecProfiles, &zor_convertFrameCodecProfileEnumName, a, structure,
                       p_flag) &&
           F::writeFlag(s, keys.m_variableQuality, m_variableQuality, a, structure, p_flag) &&
           F::writeFlag(s, keys.m_video, m_video, a, structure, p_flag) &&
           F::writeFlag(s, keys.m_lossless, m_lossless, a, structure, p_flag) &&
           F::writeFlag(s, keys.m_packedBlocks, m_packedBlocks, a, structure, p_flag) &&
           F::writeFlag(s, keys.m_multiSlice, m_multiSlice, a, structure, p_flag) &&
           F::writeSet(s, keys.m_compressions, m_compressions, &zor_convertCompressionTypeEnumName, a, structure,
                       p_flag);
  });
}

}  // namespace zor
