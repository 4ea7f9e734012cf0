#include "zor_common/serialization/record_fields.h"

#include <cmath>

namespace zor {

namespace {

int hexValue(char p_c) {
  if (p_c >= '0' && p_c <= '9') return p_c - '0';
  if (p_c >= 'a' && p_c <= 'f') return p_c - 'a' + 10;
  if (p_c >= 'A' && p_c <= 'F') return p_c - 'A' + 10;
  return -1;
}

bool_t isAttribute(RecordFieldRoleEnum p_role) { return p_role == RecordFieldRoleEnum::ATTRIBUTE ? TRUE : FALSE; }

}  // namespace

bool_t RecordFields::isWrittenInPass(ISerializer* p_serializer, RecordFieldRoleEnum p_role, bool_t p_attributePass) {
  if (p_serializer->isBinary()) {
    return TRUE;
  }
  return (p_role == RecordFieldRoleEnum::ATTRIBUTE) == (p_attributePass != FALSE) ? TRUE : FALSE;
}

bool_t RecordFields::writeString(ISerializer* p_serializer, const String& p_key, const String& p_value,
                                 RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass,
                                 bool_t& p_flag) {
  if (p_structurePass) {
    return p_serializer->writeHeaderSingleStringVariable(p_key, p_value, p_flag);
  }
  if (!isWrittenInPass(p_serializer, p_role, p_attributePass)) {
    return TRUE;
  }
  return p_serializer->writeSingleStringVariable(p_key, p_value,
                                                 p_role == RecordFieldRoleEnum::ATTRIBUTE ? TRUE : FALSE, nullptr);
}

bool_t RecordFields::writeGUID(ISerializer* p_serializer, const String& p_key, const GUID_t& p_value,
                               RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass,
                               bool_t& p_flag) {
  return writeString(p_serializer, p_key, toText(p_value), p_role, p_attributePass, p_structurePass, p_flag);
}

bool_t RecordFields::writeUInt32(ISerializer* p_serializer, const String& p_key, const uint32_t& p_value,
                                 SerializationConverter_FUNC<uint32_t> p_converter, RecordFieldRoleEnum p_role,
                                 bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
  if (p_structurePass) {
    return p_serializer->writeHeaderSingleUInt32Variable(p_key, p_value, p_flag);
  }
  if (!isWrittenInPass(p_serializer, p_role, p_attributePass)) {
    return TRUE;
  }
  return p_serializer->writeSingleUInt32Variable(p_key, p_value, FALSE, isAttribute(p_role), p_converter);
}

bool_t RecordFields::writeInt32(ISerializer* p_serializer, const String& p_key, const int32_t& p_value,
                                RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass,
                                bool_t& p_flag) {
  if (p_structurePass) {
    return p_serializer->writeHeaderSingleInt32Variable(p_key, p_value, p_flag);
  }
  if (!isWrittenInPass(p_serializer, p_role, p_attributePass)) {
    return TRUE;
  }
  return p_serializer->writeSingleInt32Variable(p_key, p_value, FALSE, isAttribute(p_role), nullptr);
}

bool_t RecordFields::writeNamedInt32(ISerializer* p_serializer, const String& p_key, const int32_t& p_value,
                                     SerializationConverter_FUNC<int32_t> p_converter, RecordFieldRoleEnum p_role,
                                     bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
  if (p_structurePass) {
    return p_serializer->writeHeaderSingleInt32Variable(p_key, p_value, p_flag);
  }
  if (!isWrittenInPass(p_serializer, p_role, p_attributePass)) {
    return TRUE;
  }
  return p_serializer->writeSingleInt32Variable(p_key, p_value, FALSE, isAttribute(p_role), p_converter);
}

bool_t RecordFields::writeBoolean(ISerializer* p_serializer, const String& p_key, const bool_t& p_value,
                                  RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass,
                                  bool_t& p_flag) {
  if (p_structurePass) {
    return p_serializer->writeHeaderSingleBooleanVariable(p_key, p_value, p_flag);
  }
  if (!isWrittenInPass(p_serializer, p_role, p_attributePass)) {
    return TRUE;
  }
  return p_serializer->writeSingleBooleanVariable(p_key, p_value, isAttribute(p_role), nullptr);
}

bool_t RecordFields::writeUInt8(ISerializer* p_serializer, const String& p_key, const uint8_t& p_value,
                                SerializationConverter_FUNC<uint8_t> p_converter, RecordFieldRoleEnum p_role,
                                bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag) {
  if (p_structurePass) {
    return p_serializer->writeHeaderSingleUInt8Variable(p_key, p_value, p_flag);
  }
  if (!isWrittenInPass(p_serializer, p_role, p_attributePass)) {
    return TRUE;
  }
  return p_serializer->writeSingleUInt8Variable(p_key, p_value, FALSE, isAttribute(p_role), p_converter);
}

bool_t RecordFields::writeFloat(ISerializer* p_serializer, const String& p_key, const float& p_value,
                                RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass,
                                bool_t& p_flag) {
  if (p_structurePass) {
    return p_serializer->writeHeaderSingleFloatVariable(p_key, p_value, p_flag);
  }
  if (!isWrittenInPass(p_serializer, p_role, p_attributePass)) {
    return TRUE;
  }
  return p_serializer->writeSingleFloatVariable(p_key, p_value, isAttribute(p_role), nullptr);
}

bool_t RecordFields::writeDouble(ISerializer* p_serializer, const String& p_key, const double& p_value,
                                 RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass,
                                 bool_t& p_flag) {
  if (p_structurePass) {
    return p_serializer->writeHeaderSingleDoubleVariable(p_key, p_value, p_flag);
  }
  if (!isWrittenInPass(p_serializer, p_role, p_attributePass)) {
    return TRUE;
  }
  return p_serializer->writeSingleDoubleVariable(p_key, p_value, isAttribute(p_role), nullptr);
}

bool_t RecordFields::writeUInt64(ISerializer* p_serializer, const String& p_key, const uint64_t& p_value,
                                 RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass,
                                 bool_t& p_flag) {
  if (p_structurePass) {
    return p_serializer->writeHeaderSingleUInt64Variable(p_key, p_value, p_flag);
  }
  if (!isWrittenInPass(p_serializer, p_role, p_attributePass)) {
    return TRUE;
  }
  return p_serializer->writeSingleUInt64Variable(p_key, p_value, FALSE, isAttribute(p_role), nullptr);
}

bool_t RecordFields::writeBytes(ISerializer* p_serializer, const String& p_key, const Array<unsigned char>& p_value,
                                RecordFieldRoleEnum p_role, bool_t p_attributePass, bool_t p_structurePass,
                                bool_t& p_flag) {
  const uint32_t count = static_cast<uint32_t>(p_value.getSize());
  if (p_structurePass) {
    return p_serializer->writeHeaderMultipleUInt8Variables(p_key, count, p_value.getData(), p_flag);
  }
  if (!isWrittenInPass(p_serializer, p_role, p_attributePass)) {
    return TRUE;
  }
  return p_serializer->writeMultipleUInt8Variables(p_key, count, p_value.getData(), zor_getBytesPerTextLine(count),
                                                   FALSE, nullptr);
}

bool_t RecordFields::readString(IDeserializer* p_deserializer, const String& p_key, String& p_value) {
  bool_t found = FALSE;
  return p_deserializer->readSingleStringVariable(p_key, found, p_value, nullptr);
}

bool_t RecordFields::readGUID(IDeserializer* p_deserializer, const String& p_key, GUID_t& p_value) {
  String text;
  if (!readString(p_deserializer, p_key, text)) {
    return FALSE;
  }
  if (text.getLength() == 0) {
    return TRUE;
  }
  return parseText(text, p_value);
}

bool_t RecordFields::readUInt32(IDeserializer* p_deserializer, const String& p_key, uint32_t& p_value,
                                SerializationConverter_FUNC<uint32_t> p_converter) {
  bool_t found = FALSE;
  return p_deserializer->readSingleUInt32Variable(p_key, found, p_value, p_converter);
}

bool_t RecordFields::readInt32(IDeserializer* p_deserializer, const String& p_key, int32_t& p_value) {
  bool_t found = FALSE;
  return p_deserializer->readSingleInt32Variable(p_key, found, p_value, nullptr);
}

bool_t RecordFields::readNamedInt32(IDeserializer* p_deserializer, const String& p_key, int32_t& p_value,
                                    SerializationConverter_FUNC<int32_t> p_converter) {
  bool_t found = FALSE;
  return p_deserializer->readSingleInt32Variable(p_key, found, p_value, p_converter);
}

bool_t RecordFields::readBoolean(IDeserializer* p_deserializer, const String& p_key, bool_t& p_value) {
  bool_t found = FALSE;
  return p_deserializer->readSingleBooleanVariable(p_key, found, p_value, nullptr);
}

bool_t RecordFields::readUInt8(IDeserializer* p_deserializer, const String& p_key, uint8_t& p_value,
                               SerializationConverter_FUNC<uint8_t> p_converter) {
  bool_t found = FALSE;
  return p_deserializer->readSingleUInt8Variable(p_key, found, p_value, p_converter);
}

bool_t RecordFields::readFloat(IDeserializer* p_deserializer, const String& p_key, float& p_value) {
  bool_t found = FALSE;
  return p_deserializer->readSingleFloatVariable(p_key, found, p_value, nullptr);
}

bool_t RecordFields::readDouble(IDeserializer* p_deserializer, const String& p_key, double& p_value) {
  bool_t found = FALSE;
  return p_deserializer->readSingleDoubleVariable(p_key, found, p_value, nullptr);
}

bool_t RecordFields::readUInt64(IDeserializer* p_deserializer, const String& p_key, uint64_t& p_value) {
  bool_t found = FALSE;
  return p_deserializer->readSingleUInt64Variable(p_key, found, p_value, nullptr);
}

bool_t RecordFields::readBytes(IDeserializer* p_deserializer, const String& p_key, Array<unsigned char>& p_value) {
  bool_t found = FALSE;
  return p_deserializer->readMultipleUInt8Variables(p_key, found, p_value, nullptr);
}

String RecordFields::toText(const GUID_t& p_value) {
  return p_value.isNull() ? String() : String::newFromGUID(p_value);
}

bool_t RecordFields::parseText(const String& p_text, GUID_t& p_value) {
  // Hyphens stand at these offsets of the 36 characters; every other one is a hexadecimal digit.
  static const size_t TEXT_LENGTH = 36;
  if (p_text.getLength() != TEXT_LENGTH) {
    return FALSE;
  }
  const char* text = p_text.getData();
  GUID_t parsed;
  size_t byte = 0;
  for (size_t i = 0; i < TEXT_LENGTH;) {
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (text[i] != '-') {
        return FALSE;
      }
      ++i;
      continue;
    }
    const int high = hexValue(text[i]);
    const int low = hexValue(text[i + 1]);
    if (high < 0 || low < 0) {
      return FALSE;
    }
    parsed.m_bytes[byte++] = static_cast<uint8_t>(high * 16 + low);
    i += 2;
  }
  p_value = parsed;
  return TRUE;
}

uint32_t zor_getBytesPerTextLine(size_t p_count) {
  uint32_t root = static_cast<uint32_t>(std::sqrt(static_cast<double>(p_count)));
  // The floating root of a large count may land one off either way.
  while (static_cast<uint64_t>(root) * root > p_count) {
    --root;
  }
  while (static_cast<uint64_t>(root + 1) * (root + 1) <= p_count) {
    ++root;
  }
  return root;
}

}  // namespace zor
