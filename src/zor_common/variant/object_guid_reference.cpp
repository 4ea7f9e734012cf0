#include "zor_common/variant/object_guid_reference.h"

#include <cstring>

#include "zor_common/object/i_object.h"

namespace zor {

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

void ObjectGUIDReference::setGUID(const GUID_t& p_guid) {
  m_guid = p_guid;
  m_dirty = TRUE;
}

}  // namespace zor
