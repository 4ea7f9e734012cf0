#include "zor_common/records/guid_digest_pair.h"

#include "zor_common/serialization/record_fields.h"

namespace zor {

namespace {

struct Keys {
  String m_name{"name"};
  String m_guid{"guidRef"};
  String m_digest{"digestRef"};
};

const Keys& getKeys() {
  static const Keys s_keys;
  return s_keys;
}

}  // namespace

GUIDDigestPair::GUIDDigestPair() { init_This(); }

GUIDDigestPair::GUIDDigestPair(const String& p_name, const GUID_t& p_guid, const GUID_t& p_digest)
    : m_name(p_name), m_guid(p_guid), m_digest(p_digest) {}

GUIDDigestPair::GUIDDigestPair(const GUIDDigestPair& p_other) : GUIDDigestPair() { copy_This(p_other); }

GUIDDigestPair& GUIDDigestPair::operator=(const GUIDDigestPair& p_other) {
  if (this != &p_other) {
    clear();
    copy_This(p_other);
  }
  return *this;
}

GUIDDigestPair::~GUIDDigestPair() { release_This(); }

void GUIDDigestPair::init_This() {
  m_guid = GUID_t();
  m_digest = GUID_t();
}

void GUIDDigestPair::release_This() { m_name = ""; }

void GUIDDigestPair::copy_This(const GUIDDigestPair& p_other) {
  m_name = p_other.m_name;
  m_guid = p_other.m_guid;
  m_digest = p_other.m_digest;
}

void GUIDDigestPair::clear() {
  release_This();
  init_This();
}

bool_t GUIDDigestPair::readSerialized(IDeserializer* p_deserializer) {
  clear();
  return readSerialized_This(p_deserializer);
}

bool_t GUIDDigestPair::writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const {
  return RecordFields::writeInPasses(p_serializer, [&](bool_t p_attributePass) {
    return writeSerialized_This(p_serializer, p_attributePass, p_structurePass, p_flag);
  });
}

bool_t GUIDDigestPair::readSerialized_This(IDeserializer* p_deserializer) {
  const Keys& keys = getKeys();
  return RecordFields::readString(p_deserializer, keys.m_name, m_name) &&
         RecordFields::readGUID(p_deserializer, keys.m_guid, m_guid) &&
         RecordFields::readGUID(p_deserializer, keys.m_digest, m_digest);
}

bool_t GUIDDigestPair::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                            bool_t& p_flag) const {
  const Keys& keys = getKeys();
  return RecordFields::writeString(p_serializer, keys.m_name, m_name, RecordFieldRoleEnum::ATTRIBUTE, p_attributePass,
                                   p_structurePass, p_flag) &&
         RecordFields::writeGUID(p_serializer, keys.m_guid, m_guid, RecordFieldRoleEnum::ATTRIBUTE, p_attributePass,
                                 p_structurePass, p_flag) &&
         RecordFields::writeGUID(p_serializer, keys.m_digest, m_digest, RecordFieldRoleEnum::ATTRIBUTE, p_attributePass,
                                 p_structurePass, p_flag);
}

}  // namespace zor
