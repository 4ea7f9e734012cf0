#include "zor_common/records/resource_id.h"

#include "zor_common/math/value_services.h"
#include "zor_common/serialization/record_fields.h"

namespace zor {

namespace {

const char* s_fieldNames[] = {"guidRef", "subDataID"};

const ValueFieldNames<2>& getFieldNames() {
  static const ValueFieldNames<2> s_names(s_fieldNames);
  return s_names;
}

}  // namespace

bool_t zor_convertSubDataIdText(String& p_text, uint32_t& p_value, bool_t p_toValue) {
  static const String s_none("NONE");
  static const String s_max("MAX");
  if (p_toValue) {
    if (p_text == s_none) {
      p_value = ResourceID::SUB_DATA_ID_NONE;
      return TRUE;
    }
    if (p_text == s_max) {
      p_value = ResourceID::SUB_DATA_ID_MAX;
      return TRUE;
    }
    return FALSE;
  }
  if (p_value == ResourceID::SUB_DATA_ID_NONE) {
    p_text = s_none;
    return TRUE;
  }
  if (p_value == ResourceID::SUB_DATA_ID_MAX) {
    p_text = s_max;
    return TRUE;
  }
  return FALSE;
}

ResourceID::ResourceID() { init_This(); }

ResourceID::ResourceID(const GUID_t& p_guid, uint32_t p_subDataID) : m_guid(p_guid), m_subDataID(p_subDataID) {}

ResourceID::ResourceID(const ResourceID& p_other) : ResourceID() { copy_This(p_other); }

ResourceID& ResourceID::operator=(const ResourceID& p_other) {
  if (this != &p_other) {
    clear();
    copy_This(p_other);
  }
  return *this;
}

ResourceID::~ResourceID() { release_This(); }

void ResourceID::init_This() {
  m_guid = GUID_t();
  m_subDataID = SUB_DATA_ID_NONE;
}

void ResourceID::release_This() {}

void ResourceID::copy_This(const ResourceID& p_other) {
  m_guid = p_other.m_guid;
  m_subDataID = p_other.m_subDataID;
}

void ResourceID::clear() {
  release_This();
  init_This();
}

VariableReference* ResourceID::getVariableReferenceByPath(const String& p_path) {
  String rest;
  switch (getFieldNames().findCase(p_path, rest)) {
    case 0:
      return ValueServices::referField(m_guid, rest);
    case 1:
      return ValueServices::referField(m_subDataID, rest);
    default:
      return nullptr;
  }
}

bool_t ResourceID::readSerialized(IDeserializer* p_deserializer) {
  clear();
  return readSerialized_This(p_deserializer);
}

bool_t ResourceID::writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const {
  return RecordFields::writeInPasses(p_serializer, [&](bool_t p_attributePass) {
    return writeSerialized_This(p_serializer, p_attributePass, p_structurePass, p_flag);
  });
}

bool_t ResourceID::readSerialized_This(IDeserializer* p_deserializer) {
  const ValueFieldNames<2>& keys = getFieldNames();
  return RecordFields::readGUID(p_deserializer, keys.getKey(0), m_guid) &&
         RecordFields::readUInt32(p_deserializer, keys.getKey(1), m_subDataID, &zor_convertSubDataIdText);
}

bool_t ResourceID::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                        bool_t& p_flag) const {
  const ValueFieldNames<2>& keys = getFieldNames();
  return RecordFields::writeGUID(p_serializer, keys.getKey(0), m_guid, RecordFieldRoleEnum::ATTRIBUTE, p_attributePass,
                                 p_structurePass, p_flag) &&
         RecordFields::writeUInt32(p_serializer, keys.getKey(1), m_subDataID, &zor_convertSubDataIdText,
                                   RecordFieldRoleEnum::ATTRIBUTE, p_attributePass, p_structurePass, p_flag);
}

}  // namespace zor
