// A resource reference that carries the resource's name: the fields of ResourceID, then the
// attribute "name".
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/records/resource_id.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/serialization/value_record.h"
#include "zor_common/text/string.h"

namespace zor {

class NamedResourceID : public ResourceID {
 public:
  // Empty name, all-zero GUID, sub-data id NONE.
#define ZOR_NAMED_RESOURCE_ID_FIELDS(p_row) p_row(String, m_name, "name", ATTRIBUTE, String())
  ZOR_VALUE_RECORD_LEVEL(NamedResourceID, ZOR_NAMED_RESOURCE_ID_FIELDS)
#undef ZOR_NAMED_RESOURCE_ID_FIELDS

  NamedResourceID() = default;
  NamedResourceID(const String& p_name, const GUID_t& p_guid, uint32_t p_subDataID)
      : ResourceID(p_guid, p_subDataID), m_name(p_name) {}
  NamedResourceID(const NamedResourceID&) = default;
  NamedResourceID& operator=(const NamedResourceID&) = default;
  ~NamedResourceID() override {}

  void clear() override {
    ResourceID::clear();
    init_This();
  }
  // "name" with nothing after it, otherwise the paths of ResourceID.
  VariableReference* getVariableReferenceByPath(const String& p_path) override {
    bool_t isRow = FALSE;
    VariableReference* reference = RecordFieldTable::refer(*this, p_path, isRow);
    return isRow ? reference : ResourceID::getVariableReferenceByPath(p_path);
  }
  bool_t readSerialized(IDeserializer* p_deserializer) override {
    clear();
    return readSerialized_Backwards(p_deserializer);
  }
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const override {
    return RecordFields::writeInPasses(p_serializer, [&](bool_t p_attributePass) -> bool_t {
      return writeSerialized_Backwards(p_serializer, p_attributePass, p_structurePass, p_flag);
    });
  }

  void init_This() { RecordFieldTable::init(*this); }
  void release_This() {}
  // The fields of ResourceID, then the name.
  void copy_Backwards(const NamedResourceID& p_other) {
    ResourceID::copy_This(p_other);
    RecordFieldTable::copy(*this, p_other);
  }
  bool_t readSerialized_Backwards(IDeserializer* p_deserializer) {
    return ResourceID::readSerialized_This(p_deserializer) && readSerialized_This(p_deserializer);
  }
  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                   bool_t& p_flag) const {
    return ResourceID::writeSerialized_This(p_serializer, p_attributePass, p_structurePass, p_flag) &&
           writeSerialized_This(p_serializer, p_attributePass, p_structurePass, p_flag);
  }
};

}  // namespace zor

ZOR_DEFINE_VALUE_RECORD_TYPE_NAME(NamedResourceID)
