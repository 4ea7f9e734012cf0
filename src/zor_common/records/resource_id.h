// A reference to a resource, or to one item of its data: the resource's GUID and a sub-data id,
// the attributes "guidRef" and "subDataID". The id has two names, "NONE" (0xFFFFFFFE, no item:
// the whole resource) and "MAX" (0xFFFFFFFF), which text formats store in place of the numbers.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

namespace zor {

// The converter of the sub-data id for the serializers: with p_toValue the name in p_text gives
// p_value, otherwise p_value gives its name; FALSE for any other name or value, which the formats
// then write and read as a number.
bool_t zor_convertSubDataIdText(String& p_text, uint32_t& p_value, bool_t p_toValue);

class ResourceID {
 public:
  static constexpr uint32_t SUB_DATA_ID_NONE = 0xFFFFFFFEu;
  static constexpr uint32_t SUB_DATA_ID_MAX = 0xFFFFFFFFu;

  // All-zero GUID, sub-data id NONE.
  ResourceID();
  ResourceID(const GUID_t& p_guid, uint32_t p_subDataID);
  ResourceID(const ResourceID& p_other);
  ResourceID& operator=(const ResourceID& p_other);
  virtual ~ResourceID();

  virtual void clear();
  // "guidRef" and "subDataID" with nothing after them; the caller owns the reference. Null for
  // any other path.
  virtual VariableReference* getVariableReferenceByPath(const String& p_path);
  virtual bool_t readSerialized(IDeserializer* p_deserializer);
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const;

  void init_This();
  void release_This();
  void copy_This(const ResourceID& p_other);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const;

  GUID_t m_guid;
  uint32_t m_subDataID;
};

}  // namespace zor

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::ResourceID>(const zor::ResourceID*) {
  static const zor::String s_name("ResourceID");
  return s_name;
}
