#include "zor_common/records/object_input_guid_reference.h"

#include "zor_common/serialization/record_fields.h"

namespace zor {

namespace {

const String& getInputIndexKey() {
  static const String s_key("inputIndex");
  return s_key;
}

}  // namespace

ObjectInputGUIDReference::ObjectInputGUIDReference() : m_inputIndex(0) { init_This(); }

ObjectInputGUIDReference::ObjectInputGUIDReference(IObject* p_object, const GUID_t& p_guid, uint32_t p_inputIndex)
    : ObjectInputGUIDReference() {
  ObjectGUIDReference::refObject(p_object, p_guid);
  m_inputIndex = p_inputIndex;
}

ObjectInputGUIDReference::ObjectInputGUIDReference(const ObjectInputGUIDReference& p_other)
    : ObjectInputGUIDReference() {
  copy_Backwards(p_other);
}

ObjectInputGUIDReference& ObjectInputGUIDReference::operator=(const ObjectInputGUIDReference& p_other) {
  if (this != &p_other) {
    clear();
    copy_Backwards(p_other);
  }
  return *this;
}

ObjectInputGUIDReference::~ObjectInputGUIDReference() { release_This(); }

void ObjectInputGUIDReference::init_This() { m_inputIndex = 0; }

void ObjectInputGUIDReference::release_This() {}

void ObjectInputGUIDReference::copy_Backwards(const ObjectInputGUIDReference& p_other) {
  ObjectGUIDReference::copy_This(p_other);
  m_inputIndex = p_other.m_inputIndex;
}

void ObjectInputGUIDReference::clear() {
  release_This();
  ObjectGUIDReference::clear();
  init_This();
}

bool_t ObjectInputGUIDReference::readSerialized(IDeserializer* p_deserializer) {
  clear();
  return readSerialized_Backwards(p_deserializer);
}

bool_t ObjectInputGUIDReference::writeSerialized(ISerializer* p_serializer, bool_t p_structurePass,
                                                 bool_t& p_flag) const {
  return RecordFields::writeInPasses(p_serializer, [&](bool_t p_attributePass) {
    return writeSerialized_Backwards(p_serializer, p_attributePass, p_structurePass, p_flag);
  });
}

bool_t ObjectInputGUIDReference::readSerialized_Backwards(IDeserializer* p_deserializer) {
  return ObjectGUIDReference::readSerialized_This(p_deserializer) &&
         RecordFields::readUInt32(p_deserializer, getInputIndexKey(), m_inputIndex, nullptr);
}

bool_t ObjectInputGUIDReference::writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_attributePass,
                                                           bool_t p_structurePass, bool_t& p_flag) const {
  return ObjectGUIDReference::writeSerialized_This(p_serializer, p_attributePass, p_structurePass, p_flag) &&
         RecordFields::writeUInt32(p_serializer, getInputIndexKey(), m_inputIndex, nullptr,
                                   RecordFieldRoleEnum::ATTRIBUTE, p_attributePass, p_structurePass, p_flag);
}

void ObjectInputGUIDReference::refObjectInputIndex(IObject* p_object, const GUID_t& p_guid, uint32_t p_inputIndex) {
  refObject(p_object, p_guid);
  m_inputIndex = p_inputIndex;
}

}  // namespace zor
