// A plain value record (no object: no class GUID, no reference-counted interface, never created
// by name) declared by rows: its fields are the rows of a field table (record_field_table.h), in
// the kinds the object levels use, and its defaults, copy, comparison, read and write follow from
// them in every format. Behaviour beyond the rows (a clear that keeps some fields, a comparison
// of a few fields, a read that clamps or warns) is written beside the rows as the record's own.
//
//   struct WindowPlacement {
//   #define ZOR_WINDOW_PLACEMENT_FIELDS(p_row)
//     p_row(String, m_title, "title", ATTRIBUTE, String())
//     p_row(NestedRecord<Rect<int32_t>>, m_rect, "rect", ELEMENT, Rect<int32_t>())
//     ZOR_VALUE_RECORD(WindowPlacement, ZOR_WINDOW_PLACEMENT_FIELDS)
//   #undef ZOR_WINDOW_PLACEMENT_FIELDS
//   };
//   ZOR_DEFINE_VALUE_RECORD_TYPE_NAME(WindowPlacement)
//
// The type name, the record's own, is the structure name under which the formats declare it. The copy
// constructor and assignment are the compiler's: member by member, in the rows' order.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"

// The level's own read and write over the table of the record it is expanded in: the first
// failed row ends either; a key that is absent keeps its field. The write is one pass of
// writeSerialized (the attribute pass or not, the structure pass or not).
#define ZOR_VALUE_RECORD_STEPS()                                                                        \
  zor::bool_t readSerialized_This(zor::IDeserializer* p_deserializer) {                                 \
    return zor::RecordFieldTable::read(*this, p_deserializer);                                          \
  }                                                                                                     \
  zor::bool_t writeSerialized_This(zor::ISerializer* p_serializer, zor::bool_t p_attributePass,         \
                                   zor::bool_t p_structurePass, zor::bool_t& p_flag) const {            \
    return zor::RecordFieldTable::write(*this, p_serializer, p_attributePass, p_structurePass, p_flag); \
  }

// One level of a value record: the members of p_list's rows with their initial values, the table
// and the level's steps.
#define ZOR_VALUE_RECORD_LEVEL(p_record, p_list) \
  ZOR_RECORD_FIELDS(p_record, p_list)            \
  ZOR_VALUE_RECORD_STEPS()

// A whole value record: its level, clear back to the initial values, readSerialized and
// writeSerialized (one pass for a binary format, the attribute rows then the element rows for a
// text one), and == over every row but the local ones.
#define ZOR_VALUE_RECORD(p_record, p_list)                                                                         \
  ZOR_VALUE_RECORD_LEVEL(p_record, p_list)                                                                         \
  void clear() { zor::RecordFieldTable::init(*this); }                                                             \
  zor::bool_t readSerialized(zor::IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }   \
  zor::bool_t writeSerialized(zor::ISerializer* p_serializer, zor::bool_t p_structurePass, zor::bool_t& p_flag)    \
      const {                                                                                                      \
    return zor::RecordFieldTable::writeInPasses(*this, p_serializer, p_structurePass, p_flag);                     \
  }                                                                                                                \
  zor::bool_t operator==(const p_record& p_other) const { return zor::RecordFieldTable::compare(*this, p_other); } \
  zor::bool_t operator!=(const p_record& p_other) const {                                                          \
    return zor::RecordFieldTable::compare(*this, p_other) ? FALSE : TRUE;                                          \
  }

// The type name of zor::p_record, its own name, one function-local String built on first use.
#define ZOR_DEFINE_VALUE_RECORD_TYPE_NAME(p_record)                                            \
  template <>                                                                                  \
  inline const zor::String& zor_getNameAssociatedToType<zor::p_record>(zor::p_record const*) { \
    static const zor::String s_name(#p_record);                                                \
    return s_name;                                                                             \
  }
