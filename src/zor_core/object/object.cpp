#include "zor_core/object/object.h"

#include <cstddef>

#include "zor_common/crypto/guid_generator.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/object/i_compression_info.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/variant/variable_value.h"

namespace zor {

const GUID_t& getObjectClassGUID() { return ZOR_OBJECT_CLASS_GUID; }

template class ObjectT<IObject>;

IObject* Object::clone() const {
  Object* copy = new Object();
  copy->copyUnsafe(this);
  return copy;
}

namespace {

// A clone of compression settings is of the same class, so it is compression settings too; a
// clone that is not breaks the class's clone.
ICompressionInfo* cloneCompressionInfo(const ICompressionInfo* p_compressionInfo) {
  IObject* clone = p_compressionInfo->clone();
  ICompressionInfo* settings = dynamic_cast<ICompressionInfo*>(clone);
  ZOR_ASSERT(settings != NULL);
  return settings;
}

const String& getGUIDFieldName() {
  static const String s_name("guid");
  return s_name;
}

}  // namespace

// ---- ObjectRootReserved ----

ObjectRootReserved::ObjectRootReserved(ObjectRootLevel* p_object) : m_object(p_object) { ZOR_ASSERT(m_object != NULL); }

ObjectRootReserved::~ObjectRootReserved() {}

void ObjectRootReserved::init_This() {
  ZOR_ASSERT(m_object != NULL);
  m_object->init_This();
}

void ObjectRootReserved::release_This() {
  ZOR_ASSERT(m_object != NULL);
  m_object->release_This();
}

void ObjectRootReserved::copy_This(const IObject* p_src) {
  ZOR_ASSERT(m_object != NULL);
  m_object->copy_This(p_src);
}

bool_t ObjectRootReserved::readSerialized_This(IDeserializer* p_deserializer) {
  ZOR_ASSERT(m_object != NULL);
  return m_object->readSerialized_This(p_deserializer);
}

bool_t ObjectRootReserved::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                bool_t p_structurePass, bool_t& p_flag) {
  ZOR_ASSERT(m_object != NULL);
  return m_object->writeSerialized_This(p_serializer, p_attributePass, p_structurePass, p_flag);
}

void ObjectRootReserved::destroy() { delete this; }

// ---- ObjectRootLevel ----

ObjectRootLevel::ObjectRootLevel(IObject* p_owner)
    : m_compressionInfo(nullptr),
      m_objectReserved(new ObjectRootReserved(this)),
      m_guid(),
      m_deferredFile(nullptr),
      m_deferredFileReadOnly(FALSE),
      m_refCount(0),
      m_dirty(TRUE),
      m_deletePending(FALSE),
      m_tli(p_owner) {
  init_This();
}

ObjectRootLevel::~ObjectRootLevel() {
  release_This();
  m_objectReserved->destroy();
}

const ObjectRootLevel* ObjectRootLevel::getRootLevel(const IObject* p_object) {
  const ObjectRootReserved* reserved = dynamic_cast<const ObjectRootReserved*>(p_object->getObjectReserved());
  ZOR_ASSERT(reserved != NULL);
  return reserved->getObject();
}

void ObjectRootLevel::init_This() {
  m_deferredFile = nullptr;
  m_deferredFileReadOnly = FALSE;
  m_compressionInfo = nullptr;
  m_dirty = TRUE;
}

// The fields are emptied as they are given back: a wrapper may run this level's release_This
// before the object's own destructor runs it again.
void ObjectRootLevel::release_This() {
  if (m_deferredFile != nullptr) {
    m_deferredFile->release();
    m_deferredFile = nullptr;
  }
  if (m_compressionInfo != nullptr) {
    m_compressionInfo->release();
    m_compressionInfo = nullptr;
  }
}

void ObjectRootLevel::copy_This(const IObject* p_src) {
  ZOR_ASSERT(p_src != NULL);
  copy_This(*getRootLevel(p_src));
}

void ObjectRootLevel::copy_This(const ObjectRootLevel& p_src) {
  const ObjectRootLevel* source = &p_src;
  if (m_guid.isNull() && !source->m_guid.isNull()) {
    m_guid = source->m_guid;
  }
  // Each copy is made before the value it replaces is given back, so copying an object onto
  // itself keeps what it has.
  String* path = source->m_deferredFile != nullptr ? new String(*source->m_deferredFile) : nullptr;
  if (m_deferredFile != nullptr) {
    m_deferredFile->release();
  }
  m_deferredFile = path;
  m_deferredFileReadOnly = source->m_deferredFileReadOnly;
  if (source->m_compressionInfo != nullptr) {
    ICompressionInfo* settings = cloneCompressionInfo(source->m_compressionInfo);
    if (m_compressionInfo != nullptr) {
      m_compressionInfo->release();
    }
    m_compressionInfo = settings;
  }
  m_dirty = TRUE;
}

bool_t ObjectRootLevel::readSerialized_This(IDeserializer* p_deserializer) {
  String text;
  bool_t found = FALSE;
  if (!p_deserializer->readSingleStringVariable(getGUIDFieldName(), found, text, nullptr)) {
    return FALSE;
  }
  // A missing or empty field leaves the GUID as it is; a text that is not a whole GUID fails the
  // read and leaves it too, rather than a partly parsed GUID.
  if (text.getLength() != 0 && !RecordFields::parseText(text, m_guid)) {
    ZOR_LOG_WARN("Field guid is not a whole GUID: %s", zor_escapeLogText(text).getData());
    return FALSE;
  }
  return TRUE;
}

bool_t ObjectRootLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                             bool_t& p_flag) {
  if (!p_structurePass && !p_attributePass && !p_serializer->isBinary()) {
    return TRUE;
  }
  // Writing never assigns a GUID. Most objects have none, and every object of a document comes
  // here once a pass: the empty text is one for all of them, not a String made each time.
  static const String s_noGUID;
  const auto write = [&](const String& p_text) {
    if (p_structurePass) {
      return p_serializer->writeHeaderSingleStringVariable(getGUIDFieldName(), p_text, p_flag);
    }
    return p_serializer->writeSingleStringVariable(getGUIDFieldName(), p_text, TRUE, nullptr);
  };
  return m_guid.isNull() ? write(s_noGUID) : write(String::newFromGUID(m_guid));
}

void ObjectRootLevel::copy(const IObject* p_src) const {
  const IObject* srcTLIObject = p_src != nullptr ? p_src->getTLIObject() : nullptr;
  ZOR_ASSERT(srcTLIObject != NULL);
  // The part of this object that implements the source's class, seen from this object's TLI
  // object; an object of another class is not copied.
  IObject* part = queryInterfaceObject(srcTLIObject->getClassGUID(), nullptr);
  if (part != nullptr) {
    part->copyUnsafe(srcTLIObject);
  }
}

void ObjectRootLevel::collectGUIDsWhereAvailable(List<GUID_t>& p_out) const {
  if (!m_guid.isNull()) {
    p_out.pushBack(m_guid);
  }
}

void ObjectRootLevel::replaceGUIDsWhereAvailable(const HashMap<GUID_t, GUID_t>& p_map) {
  if (m_guid.isNull()) {
    return;
  }
  HashMap<GUID_t, GUID_t>::const_iterator position = p_map.findConst(m_guid);
  if (position != p_map.endConst()) {
    m_guid = position->m_second;
  }
}

bool_t ObjectRootLevel::setVariableValue(const String& p_name, VariableValue* p_value) const {
  if (m_tli->setVariableValueByPath(p_name, p_value)) {
    return TRUE;
  }
  VariableReference* reference = m_tli->getVariableReference(p_name);
  if (reference == nullptr) {
    return FALSE;
  }
  const bool_t copied = p_value != nullptr && p_value->copyValueToVariableReference(reference);
  reference->release();
  return copied;
}

void ObjectRootLevel::regenerateGUIDsWhereAvailable(bool_t p_recursive, bool_t p_fakeCounter) const {
  List<GUID_t> collected;
  m_tli->collectGUIDsWhereAvailable(p_recursive, collected);
  HashMap<GUID_t, GUID_t> replacements;
  uint64_t number = 0;
  for (List<GUID_t>::const_iterator position = collected.beginConst(); position != collected.endConst(); ++position) {
    // Repeated GUIDs are numbered too, so the counter values depend only on the collection order.
    ++number;
    if (replacements.count(*position) != 0) {
      continue;
    }
    GUID_t replacement = GUID_t();
    if (p_fakeCounter) {
      for (size_t i = 0; i < 8; ++i) {
        replacement.m_bytes[i] = static_cast<uint8_t>(number >> (8 * i));
      }
    } else {
      zor_generateGUID(replacement);
    }
    replacements.pushBack(*position, replacement, nullptr);
  }
  m_tli->replaceGUIDsWhereAvailable(p_recursive, replacements);
}

const GUID_t& ObjectRootLevel::getGUID() const {
  if (m_guid.isNull()) {
    zor_generateGUID(m_guid);
  }
  return m_guid;
}

void ObjectRootLevel::setDeferredFile(const String& p_path) {
  String* path = p_path.getLength() != 0 ? new String(p_path) : nullptr;
  if (m_deferredFile != nullptr) {
    m_deferredFile->release();
  }
  m_deferredFile = path;
}

ICompressionInfo* ObjectRootLevel::getCompressionInfo(bool_t p_addRef) const {
  if (p_addRef && m_compressionInfo != nullptr) {
    m_compressionInfo->addRef();
  }
  return m_compressionInfo;
}

void ObjectRootLevel::setCompressionInfo(ICompressionInfo* p_compressionInfo) {
  if (p_compressionInfo != nullptr) {
    p_compressionInfo->addRef();
  }
  if (m_compressionInfo != nullptr) {
    m_compressionInfo->release();
  }
  m_compressionInfo = p_compressionInfo;
}

IObject* ObjectRootLevel::queryInterfaceObject(const GUID_t& p_classGUID, IObject** p_tliObject) const {
  ZOR_ASSERT(m_tli != NULL);
  if (p_tliObject != nullptr) {
    *p_tliObject = m_tli;
  }
  return m_tli->findInterfaceObjectByClassGUID(p_classGUID);
}

}  // namespace zor
