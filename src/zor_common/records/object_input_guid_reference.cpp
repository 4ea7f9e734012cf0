#include "zor_common/records/object_input_guid_reference.h"

#include "zor_common/serialization/record_fields.h"

namespace zor {

ObjectInputGUIDReference::ObjectInputGUIDReference() { init_This(); }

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

void ObjectInputGUIDReference::refObjectInputIndex(IObject* p_object, const GUID_t& p_guid, uint32_t p_inputIndex) {
  refObject(p_object, p_guid);
  m_inputIndex = p_inputIndex;
}

}  // namespace zor
