#include "zor_common/records/file_format_header.h"

#include "zor_common/serialization/record_fields.h"

namespace zor {

namespace {

struct Keys {
  String m_format{"format"};
  String m_version{"version"};
  String m_info{"info"};
};

const Keys& getKeys() {
  static const Keys s_keys;
  return s_keys;
}

}  // namespace

FileFormatHeader::FileFormatHeader() : m_version(DEFAULT_VERSION) {}

FileFormatHeader::FileFormatHeader(const FileFormatHeader& p_other) : FileFormatHeader() { copy_Backwards(p_other); }

FileFormatHeader& FileFormatHeader::operator=(const FileFormatHeader& p_other) {
  if (this != &p_other) {
    copy_Backwards(p_other);
  }
  return *this;
}

FileFormatHeader::~FileFormatHeader() {}

void FileFormatHeader::copy_Backwards(const FileFormatHeader& p_other) {
  m_format = p_other.m_format;
  m_version = p_other.m_version;
  m_info = p_other.m_info;
}

bool_t FileFormatHeader::readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }

bool_t FileFormatHeader::writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const {
  return RecordFields::writeInPasses(p_serializer, [&](bool_t p_attributePass) {
    return writeSerialized_This(p_serializer, p_attributePass, p_structurePass, p_flag);
  });
}

bool_t FileFormatHeader::readSerialized_This(IDeserializer* p_deserializer) {
  const Keys& keys = getKeys();
  return RecordFields::readString(p_deserializer, keys.m_format, m_format) &&
         RecordFields::readUInt32(p_deserializer, keys.m_version, m_version, nullptr) &&
         RecordFields::readString(p_deserializer, keys.m_info, m_info);
}

bool_t FileFormatHeader::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                              bool_t& p_flag) const {
  const Keys& keys = getKeys();
  return RecordFields::writeString(p_serializer, keys.m_format, m_format, RecordFieldRoleEnum::ATTRIBUTE,
                                   p_attributePass, p_structurePass, p_flag) &&
         RecordFields::writeUInt32(p_serializer, keys.m_version, m_version, nullptr, RecordFieldRoleEnum::ATTRIBUTE,
                                   p_attributePass, p_structurePass, p_flag) &&
         RecordFields::writeString(p_serializer, keys.m_info, m_info, RecordFieldRoleEnum::ELEMENT, p_attributePass,
                                   p_structurePass, p_flag);
}

}  // namespace zor
