#include "zor_common/negotiation/frame_codec_fields.h"

namespace zor {

bool_t FrameCodecFields::writeAdapter(ISerializer* p_serializer, const String& p_key, const uint64_t& p_value,
                                      RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass,
                                      bool_t& p_flag) {
  if (p_structurePass) {
    return p_serializer->writeHeaderSingleUInt64Variable(p_key, p_value, p_flag);
  }
  if (!RecordFields::isWrittenInPass(p_serializer, p_role, p_attributePass)) {
    return TRUE;
  }
  return p_serializer->writeSingleUInt64Variable(p_key, p_value, FALSE,
                                                 p_role == RecordFieldRoleEnum::ATTRIBUTE ? TRUE : FALSE, nullptr);
}

bool_t FrameCodecFields::writeBytes(ISerializer* p_serializer, const String& p_key, const Array<uint8_t>& p_bytes,
                                    SerializationConverter_FUNC<uint8_t> p_converter, RecordFieldRoleEnum p_role,
                                    bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
  const uint32_t count = static_cast<uint32_t>(p_bytes.getSize());
  if (p_structurePass) {
    return p_serializer->writeHeaderMultipleUInt8Variables(p_key, count, p_bytes.getData(), p_flag);
  }
  if (!RecordFields::isWrittenInPass(p_serializer, p_role, p_attributePass)) {
    return TRUE;
  }
  return p_serializer->writeMultipleUInt8Variables(p_key, count, p_bytes.getData(), 1, FALSE, p_converter);
}

bool_t FrameCodecFields::readAdapter(IDeserializer* p_deserializer, const String& p_key, uint64_t& p_value) {
  bool_t found = FALSE;
  return p_deserializer->readSingleUInt64Variable(p_key, found, p_value, nullptr);
}

bool_t FrameCodecFields::readBytes(IDeserializer* p_deserializer, const String& p_key, Array<uint8_t>& p_bytes,
                                   SerializationConverter_FUNC<uint8_t> p_converter) {
  bool_t found = FALSE;
  return p_deserializer->readMultipleUInt8Variables(p_key, found, p_bytes, p_converter);
}

}  // namespace zor
