/*
 * Reads, writes and copies the two texts of an XML declaration. Both directions go through the
 * same pair of keys and handle the version before the encoding, and each stops at the first field
 * that fails.
 */
#include "zor_common/records/xml_format_header.h"

#include "zor_common/serialization/record_fields.h"

namespace zor {

namespace {

// The keys are String objects made once, so that a read or write does not build them again.
struct Keys {
  String m_version{"version"};
  String m_encoding{"encoding"};
};

const Keys& getKeys() {
  static const Keys s_keys;
  return s_keys;
}

}  // namespace

XmlFormatHeader::XmlFormatHeader() : m_version("1.0"), m_encoding("utf-8") {}

// The default constructor runs first, then both texts are replaced by the other header's.
XmlFormatHeader::XmlFormatHeader(const XmlFormatHeader& p_other) : XmlFormatHeader() { copy_Backwards(p_other); }

XmlFormatHeader& XmlFormatHeader::operator=(const XmlFormatHeader& p_other) {
  if (this != &p_other) {
    copy_Backwards(p_other);
  }
  return *this;
}

XmlFormatHeader::~XmlFormatHeader() {}

void XmlFormatHeader::copy_Backwards(const XmlFormatHeader& p_other) {
  m_version = p_other.m_version;
  m_encoding = p_other.m_encoding;
}

bool_t XmlFormatHeader::readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }

// The helper decides which passes are made and calls the lambda for each, telling it through
// p_attributePass which one is running.
bool_t XmlFormatHeader::writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const {
  return RecordFields::writeInPasses(p_serializer, [&](bool_t p_attributePass) {
    return writeSerialized_This(p_serializer, p_attributePass, p_structurePass, p_flag);
  });
}

// If the version fails, the encoding is not read and keeps its value; a version already read stays
// when the encoding fails.
bool_t XmlFormatHeader::readSerialized_This(IDeserializer* p_deserializer) {
  const Keys& keys = getKeys();
  return RecordFields::readString(p_deserializer, keys.m_version, m_version) &&
         RecordFields::readString(p_deserializer, keys.m_encoding, m_encoding);
}

// Keep the order equal to that of readSerialized_This: a format that stores values without keys
// can only match them by position.
bool_t XmlFormatHeader::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                             bool_t& p_flag) const {
  const Keys& keys = getKeys();
  return RecordFields::writeString(p_serializer, keys.m_version, m_version, RecordFieldRoleEnum::ATTRIBUTE,
                                   p_attributePass, p_structurePass, p_flag) &&
         RecordFields::writeString(p_serializer, keys.m_encoding, m_encoding, RecordFieldRoleEnum::ATTRIBUTE,
                                   p_attributePass, p_structurePass, p_flag);
}

}  // namespace zor
