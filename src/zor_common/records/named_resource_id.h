// A resource reference that carries the resource's name: the fields of ResourceID, then the
// attribute "name".
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/records/resource_id.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

class NamedResourceID : public ResourceID {
 public:
  // Empty name, all-zero GUID, sub-data id NONE.
  NamedResourceID();
  NamedResourceID(const String& p_name, const GUID_t& p_guid, uint32_t p_subDataID);
  NamedResourceID(const NamedResourceID& p_other);
  NamedResourceID& operator=(const NamedResourceID& p_other);
  ~NamedResourceID() override;

  void clear() override;
  // "name" with nothing after it, otherwise the paths of ResourceID.
  VariableReference* getVariableReferenceByPath(const String& p_path) override;
  bool_t readSerialized(IDeserializer* p_deserializer) override;
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const override;

  void init_This();
  void release_This();
  void copy_Backwards(const NamedResourceID& p_other);
  bool_t readSerialized_Backwards(IDeserializer* p_deserializer);
  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                   bool_t& p_flag) const;

  String m_name;
};

}  // namespace zor

template <>
inline const zor::String& zor_getNameAssociatedToType<zor::NamedResourceID>(const zor::NamedResourceID*) {
  static const zor::String s_name("NamedResourceID");
  return s_name;
}
