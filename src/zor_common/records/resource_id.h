// A reference to a resource, or to one item of its data: the resource's GUID and a sub-data id,
// the attributes "guidRef" and "subDataID". The id has two names, "NONE" (0xFFFFFFFE, no item:
// the whole resource) and "MAX" (0xFFFFFFFF), which text formats store in place of the numbers.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/records/virtual_value_record.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/value_record.h"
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
#define ZOR_RESOURCE_ID_FIELDS(p_row)                                                                   \
  p_row(GUID, m_guid, "guidRef", ATTRIBUTE, GUID_t())                                                   \
  p_row(UInt32, m_subDataID, "subDataID", ATTRIBUTE, SUB_DATA_ID_NONE, NONE, &zor_convertSubDataIdText)
  ZOR_VALUE_RECORD_LEVEL(ResourceID, ZOR_RESOURCE_ID_FIELDS)
#undef ZOR_RESOURCE_ID_FIELDS

  ResourceID() = default;
  ResourceID(const GUID_t& p_guid, uint32_t p_subDataID) : m_guid(p_guid), m_subDataID(p_subDataID) {}
  ResourceID(const ResourceID&) = default;
  ResourceID& operator=(const ResourceID&) = default;
  virtual ~ResourceID() {}

  ZOR_VIRTUAL_VALUE_RECORD_MEMBERS(ResourceID)
  // "guidRef" and "subDataID" with nothing after them; the caller owns the reference. Null for
  // any other path.
  virtual VariableReference* getVariableReferenceByPath(const String& p_path) {
    bool_t isRow = FALSE;
    return RecordFieldTable::refer(*this, p_path, isRow);
  }
};

}  // namespace zor

ZOR_DEFINE_VALUE_RECORD_TYPE_NAME(ResourceID)
