#include "zor_common/variant/object_guid_reference.h"

#include <cstring>

#include "zor_common/object/i_object.h"
#include "zor_common/serialization/record_fields.h"

namespace zor {

namespace {

const String& getGUIDKey() {
  static const String s_key("guidRef");
  return s_key;
}

}  // namespace

ObjectGUIDReference::ObjectGUIDReference() : m_object(nullptr) {
  memset(m_guid.m_bytes, 0, sizeof(m_guid.m_bytes));
  init_This();
}

ObjectGUIDReference::ObjectGUIDReference(IObject* p_object, const GUID_t& p_guid) : ObjectGUIDReference() {
  refObject(p_object, p_guid);
}

ObjectGUIDReference::ObjectGUIDReference(const ObjectGUIDReference& p_other) : ObjectGUIDReference() {
  copy_This(p_other);
}

ObjectGUIDReference& ObjectGUIDReference::operator=(const ObjectGUIDReference& p_other) {
  if (this != &p_other) {
    clear();
    copy_This(p_other);
  }
  return *this;
}

ObjectGUIDReference::~ObjectGUIDReference() { release_This(); }

void ObjectGUIDReference::init_This() {
  m_object = nullptr;
  memset(m_guid.m_bytes, 0, sizeof(m_guid.m_bytes));
  m_dirty = TRUE;
}

void ObjectGUIDReference::release_This() {
  if (m_object != nullptr) {
    m_object->release();
    m_object = nullptr;
  }
}

void ObjectGUIDReference::clear() {
  release_This();
  init_This();
}

void ObjectGUIDReference::copy_This(const ObjectGUIDReference& p_other) {
  m_guid = p_other.m_guid;
  m_dirty = TRUE;
}

void ObjectGUIDReference::refObject(IObject* p_object, const GUID_t& p_guid) {
  IObject* bound = p_object != nullptr ? p_object->addRef() : nullptr;
  if (m_object != nullptr) {
    m_object->release();
  }
  m_object = bound;
  if (bound == nullptr || !p_guid.isNull()) {
    m_guid = p_guid;
  }
  setDirty(TRUE);
}

bool_t ObjectGUIDReference::readSerialized(IDeserializer* p_deserializer) {
  clear();
  return readSerialized_This(p_deserializer);
}

bool_t ObjectGUIDReference::writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const {
  return RecordFields::writeInPasses(p_serializer, [&](bool_t p_attributePass) {
    return writeSerialized_This(p_serializer, p_attributePass, p_structurePass, p_flag);
  });
}

bool_t ObjectGUIDReference::readSerialized_This(IDeserializer* p_deserializer) {
  return RecordFields::readGUID(p_deserializer, getGUIDKey(), m_guid);
}

bool_t ObjectGUIDReference::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                 bool_t p_structurePass, bool_t& p_flag) const {
  return RecordFields::writeGUID(p_serializer, getGUIDKey(), m_guid, RecordFieldRoleEnum::ATTRIBUTE, p_attributePass,
                                 p_structurePass, p_flag);
}

void ObjectGUIDReference::setGUID(const GUID_t& p_guid) {
  m_guid = p_guid;
  m_dirty = TRUE;
}

}  // namespace zor
