#include "zor_common/negotiation/frame_codec_fields.h"

#include "zor_common/serialization/record_fields.h"

namespace zor {

const FrameCodecKeys& FrameCodecKeys::get() {
  static const FrameCodecKeys s_keys;
  return s_keys;
}

bool_t FrameCodecFields::writeString(ISerializer* p_serializer, const String& p_key, const String& p_value,
                                     bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
  return RecordFields::writeString(p_serializer, p_key, p_value, RecordFieldRoleEnum::ATTRIBUTE, p_attributePass,
                                   p_structurePass, p_flag);
}

bool_t FrameCodecFields::writeAdapter(ISerializer* p_serializer, const String& p_key, const uint64_t& p_value,
                                      bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
  if (p_structurePass) {
    return p_serializer->writeHeaderSingleUInt64Variable(p_key, p_value, p_flag);
  }
  if (!RecordFields::isWrittenInPass(p_serializer, RecordFieldRoleEnum::ATTRIBUTE, p_attributePass)) {
    return TRUE;
  }
  return p_serializer->writeSingleUInt64Variable(p_key, p_value, FALSE, TRUE, nullptr);
}

bool_t FrameCodecFields::writeEnum(ISerializer* p_serializer, const String& p_key, uint8_t p_value,
                                   SerializationConverter_FUNC<uint8_t> p_converter, bool_t p_attributePass,
                                   bool_t p_structurePass, bool_t& p_flag) {
  return RecordFields::writeUInt8(p_serializer, p_key, p_value, p_converter, RecordFieldRoleEnum::ELEMENT,
                                  p_attributePass, p_structurePass, p_flag);
}

bool_t FrameCodecFields::writeFlag(ISerializer* p_serializer, const String& p_key, const bool_t& p_value,
                                   bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
  return RecordFields::writeBoolean(p_serializer, p_key, p_value, RecordFieldRoleEnum::ELEMENT, p_attributePass,
                                    p_structurePass, p_flag);
}

bool_t FrameCodecFields::writeBytes(ISerializer* p_serializer, const String& p_key, const Array<uint8_t>& p_bytes,
                                    SerializationConverter_FUNC<uint8_t> p_converter, bool_t p_attributePass,
                                    bool_t p_structurePass, bool_t& p_flag) {
  const uint32_t count = static_cast<uint32_t>(p_bytes.getSize());
  if (p_structurePass) {
    return p_serializer->writeHeaderMultipleUInt8Variables(p_key, count, p_bytes.getData(), p_flag);
  }
  if (!RecordFields::isWrittenInPass(p_serializer, RecordFieldRoleEnum::ELEMENT, p_attributePass)) {
    return TRUE;
  }
  return p_serializer->writeMultipleUInt8Variables(p_key, count, p_bytes.getData(), 1, FALSE, p_converter);
}

bool_t FrameCodecFields::readString(IDeserializer* p_deserializer, const String& p_key, String& p_value) {
  return RecordFields::readString(p_deserializer, p_key, p_value);
}

bool_t FrameCodecFields::readAdapter(IDeserializer* p_deserializer, const String& p_key, uint64_t& p_value) {
  bool_t found = FALSE;
  return p_deserializer->readSingleUInt64Variable(p_key, found, p_value, nullptr);
}

bool_t FrameCodecFields::readFlag(IDeserializer* p_deserializer, const String& p_key, bool_t& p_value) {
  return RecordFields::readBoolean(p_deserializer, p_key, p_value);
}

bool_t FrameCodecFields::readByte(IDeserializer* p_deserializer, const String& p_key, uint8_t& p_value,
                                  SerializationConverter_FUNC<uint8_t> p_converter) {
  return RecordFields::readUInt8(p_deserializer, p_key, p_value, p_converter);
}

bool_t FrameCodecFields::readBytes(IDeserializer* p_deserializer, const String& p_key, Array<uint8_t>& p_bytes,
                                   SerializationConverter_FUNC<uint8_t> p_converter) {
  bool_t found = FALSE;
  return p_deserializer->readMultipleUInt8Variables(p_key, found, p_bytes, p_converter);
}

}  // namespace zor
