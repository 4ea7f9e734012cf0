// One attribute of a vertex layout: its semantic, the value type and number of its elements, its
// shader location, and where it sits in a vertex. The layout sets the offset and element size when
// it places the attribute, so only the first four are stored.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_enum_names.h"
#include "zor_common/graphics/values/graphics_type_names.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/value_record.h"
#include "zor_common/text/string.h"

namespace zor {

class VertexAttributeInfo {
 public:
  VertexAttributeInfo() = default;
  VertexAttributeInfo(uint32_t p_location, VertexAttributeFormatEnum p_format, VariableTypeEnum p_type,
                      uint32_t p_items, uint32_t p_offset, uint32_t p_size)
      : location(p_location), format(p_format), type(p_type), items(p_items), offset(p_offset), size(p_size) {}
  VertexAttributeInfo(const VertexAttributeInfo& p_other) = default;
  VertexAttributeInfo& operator=(const VertexAttributeInfo& p_other) {
    if (this != &p_other) {
      clear();
      copy_This(p_other);
    }
    return *this;
  }

  void init_This() {
    RecordFieldTable::init(*this);
    offset = 0;
    size = 12;
  }
  void release_This() {}
  void clear() {
    release_This();
    init_This();
  }
  void copy_This(const VertexAttributeInfo& p_other) {
    RecordFieldTable::copy(*this, p_other);
    offset = p_other.offset;
    size = p_other.size;
  }

  const String& getClassName() const { return zor_getNameAssociatedToType<VertexAttributeInfo>(); }

  // "format" and "type" give their 32-bit field whatever follows them; the other four keys give
  // theirs only alone.
  VariableReference* getVariableReferenceByPath(const String& p_path);

  // The stored rows, in their stored order (not the members'): all four attributes, which the text
  // formats write in the first pass. "format" and "type" travel as 16 bits named by their
  // converters; an absent one reads as 0 (POSITION, no type), while an absent "location" or
  // "items" keeps the field. The first failed read ends the read.
#define ZOR_VERTEX_ATTRIBUTE_INFO_FIELDS(p_row)                                                                    \
  p_row(Enum16<VertexAttributeFormatEnum>, format, "format", ATTRIBUTE, VertexAttributeFormatEnum::POSITION, NONE, \
        &zor_convertVertexAttributeFormatName)                                                                     \
  p_row(Enum16<VariableTypeEnum>, type, "type", ATTRIBUTE, VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT, NONE,     \
        &zor_convertVertexAttributeTypeName)                                                                       \
  p_row(UInt32, location, "location", ATTRIBUTE, 0)                                                                \
  p_row(UInt32, items, "items", ATTRIBUTE, 1)
  ZOR_RECORD_FIELD_ROWS(VertexAttributeInfo, ZOR_VERTEX_ATTRIBUTE_INFO_FIELDS)
  ZOR_VALUE_RECORD_STEPS()
#undef ZOR_VERTEX_ATTRIBUTE_INFO_FIELDS

  bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {
    return RecordFieldTable::writeInPasses(*this, p_serializer, p_header, p_flag);
  }

  // Offset and size are the layout's, set when it places the attribute, and never stored.
  uint32_t location = 0;
  VertexAttributeFormatEnum format = VertexAttributeFormatEnum::POSITION;
  VariableTypeEnum type = VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT;
  uint32_t items = 1;
  uint32_t offset = 0;
  uint32_t size = 12;
};

}  // namespace zor
