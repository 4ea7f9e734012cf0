#include "zor_common/records/object_name_reference.h"

#include "zor_common/object/i_object.h"

namespace zor {

ObjectNameReference::ObjectNameReference() { init_This(); }

ObjectNameReference::ObjectNameReference(const ObjectNameReference& p_other) : ObjectNameReference() {
  copy_This(p_other);
}

ObjectNameReference& ObjectNameReference::operator=(const ObjectNameReference& p_other) {
  if (this != &p_other) {
    clear();
    copy_This(p_other);
  }
  return *this;
}

ObjectNameReference::~ObjectNameReference() { release_This(); }

void ObjectNameReference::init_This() {
  m_object = nullptr;
  m_dirty = TRUE;
}

void ObjectNameReference::release_This() {
  if (m_object != nullptr) {
    m_object->release();
    m_object = nullptr;
  }
  m_name = "";
}

void ObjectNameReference::copy_This(const ObjectNameReference& p_other) {
  m_name = p_other.m_name;
  m_dirty = TRUE;
}

void ObjectNameReference::clear() {
  release_This();
  init_This();
}

bool_t ObjectNameReference::readSerialized(IDeserializer* p_deserializer) {
  clear();
  return readSerialized_This(p_deserializer);
}

bool_t ObjectNameReference::writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const {
  return RecordFieldTable::writeInPasses(*this, p_serializer, p_structurePass, p_flag);
}

void ObjectNameReference::refObject(IObject* p_object, const String& p_name) {
  IObject* bound = p_object != nullptr ? p_object->addRef() : nullptr;
  if (m_object != nullptr) {
    m_object->release();
  }
  m_object = bound;
  if (bound == nullptr || p_name.getLength() != 0) {
    m_name = p_name;
  }
  setDirty(TRUE);
}

}  // namespace zor
