// A reference by GUID to one input of an object: the GUID reference with the index of the input
// it names, serialized after the GUID as the attribute "inputIndex".
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/serialization/value_record.h"
#include "zor_common/variant/object_guid_reference.h"

namespace zor {

class ObjectInputGUIDReference : public ObjectGUIDReference {
 public:
  // Unbound, all-zero GUID, input 0, dirty.
  ObjectInputGUIDReference();
  ObjectInputGUIDReference(IObject* p_object, const GUID_t& p_guid, uint32_t p_inputIndex);
  ObjectInputGUIDReference(const ObjectInputGUIDReference& p_other);
  ObjectInputGUIDReference& operator=(const ObjectInputGUIDReference& p_other);
  ~ObjectInputGUIDReference() override;

  void clear() override;
  bool_t readSerialized(IDeserializer* p_deserializer) override;
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const override;
  // Binds as refObject does, then stores the input index.
  virtual void refObjectInputIndex(IObject* p_object, const GUID_t& p_guid, uint32_t p_inputIndex);
  virtual uint32_t getInputIndex() const { return m_inputIndex; }

  void init_This() { RecordFieldTable::init(*this); }
  void release_This() {}
  // The GUID of the base (unbound and dirty, as its copies are), then the input index.
  void copy_Backwards(const ObjectInputGUIDReference& p_other) {
    ObjectGUIDReference::copy_This(p_other);
    RecordFieldTable::copy(*this, p_other);
  }
  bool_t readSerialized_Backwards(IDeserializer* p_deserializer) {
    return ObjectGUIDReference::readSerialized_This(p_deserializer) && readSerialized_This(p_deserializer);
  }
  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                   bool_t& p_flag) const {
    return ObjectGUIDReference::writeSerialized_This(p_serializer, p_attributePass, p_structurePass, p_flag) &&
           writeSerialized_This(p_serializer, p_attributePass, p_structurePass, p_flag);
  }

#define ZOR_OBJECT_INPUT_GUID_REFERENCE_FIELDS(p_row) p_row(UInt32, m_inputIndex, "inputIndex", ATTRIBUTE, 0)
  ZOR_RECORD_FIELD_ROWS(ObjectInputGUIDReference, ZOR_OBJECT_INPUT_GUID_REFERENCE_FIELDS)
  ZOR_VALUE_RECORD_STEPS()
#undef ZOR_OBJECT_INPUT_GUID_REFERENCE_FIELDS

 private:
  uint32_t m_inputIndex = 0;
};

}  // namespace zor

ZOR_DEFINE_VALUE_RECORD_TYPE_NAME(ObjectInputGUIDReference)
