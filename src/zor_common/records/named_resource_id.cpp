#include "zor_common/records/named_resource_id.h"

#include "zor_common/math/value_services.h"
#include "zor_common/serialization/record_fields.h"

namespace zor {

namespace {

const char* s_fieldNames[] = {"name"};

const ValueFieldNames<1>& getFieldNames() {
  static const ValueFieldNames<1> s_names(s_fieldNames);
  return s_names;
}

}  // namespace

NamedResourceID::NamedResourceID() { init_This(); }

NamedResourceID::NamedResourceID(const String& p_name, const GUID_t& p_guid, uint32_t p_subDataID)
    : ResourceID(p_guid, p_subDataID), m_name(p_name) {}

NamedResourceID::NamedResourceID(const NamedResourceID& p_other) : NamedResourceID() { copy_Backwards(p_other); }

NamedResourceID& NamedResourceID::operator=(const NamedResourceID& p_other) {
  if (this != &p_other) {
    clear();
    copy_Backwards(p_other);
  }
  return *this;
}

NamedResourceID::~NamedResourceID() { release_This(); }

void NamedResourceID::init_This() {}

void NamedResourceID::release_This() { m_name = ""; }

void NamedResourceID::copy_Backwards(const NamedResourceID& p_other) {
  ResourceID::copy_This(p_other);
  m_name = p_other.m_name;
}

void NamedResourceID::clear() {
  release_This();
  ResourceID::clear();
  init_This();
}

VariableReference* NamedResourceID::getVariableReferenceByPath(const String& p_path) {
  String rest;
  if (getFieldNames().findCase(p_path, rest) == 0) {
    return ValueServices::referField(m_name, rest);
  }
  return ResourceID::getVariableReferenceByPath(p_path);
}

bool_t NamedResourceID::readSerialized(IDeserializer* p_deserializer) {
  clear();
  return readSerialized_Backwards(p_deserializer);
}

bool_t NamedResourceID::writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const {
  return RecordFields::writeInPasses(p_serializer, [&](bool_t p_attributePass) {
    return writeSerialized_Backwards(p_serializer, p_attributePass, p_structurePass, p_flag);
  });
}

bool_t NamedResourceID::readSerialized_Backwards(IDeserializer* p_deserializer) {
  return ResourceID::readSerialized_This(p_deserializer) &&
         RecordFields::readString(p_deserializer, getFieldNames().getKey(0), m_name);
}

bool_t NamedResourceID::writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_attributePass,
                                                  bool_t p_structurePass, bool_t& p_flag) const {
  return ResourceID::writeSerialized_This(p_serializer, p_attributePass, p_structurePass, p_flag) &&
         RecordFields::writeString(p_serializer, getFieldNames().getKey(0), m_name, RecordFieldRoleEnum::ATTRIBUTE,
                                   p_attributePass, p_structurePass, p_flag);
}

}  // namespace zor
