// A reference by GUID to one input of an object: the GUID reference with the index of the input
// it names, serialized after the GUID as the attribute "inputIndex".
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/type_names.h"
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

  void init_This();
  void release_This();
  void copy_Backwards(const ObjectInputGUIDReference& p_other);
  bool_t readSerialized_Backwards(IDeserializer* p_deserializer);
  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                   bool_t& p_flag) const;

 private:
  uint32_t m_inputIndex;
};

}  // namespace zor

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::ObjectInputGUIDReference>(
    const zor::ObjectInputGUIDReference*) {
  static const zor::String s_name("ObjectInputGUIDReference");
  return s_name;
}
