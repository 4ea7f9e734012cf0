// One attribute of a vertex layout: its semantic, the value type and number of its elements, its
// shader location, and where it sits in a vertex. The layout sets the offset and element size when
// it places the attribute, so only the first four are stored.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/graphics_enum_names.h"
#include "zor_common/graphics/graphics_type_names.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

namespace zor {

class VertexAttributeInfo {
 public:
  VertexAttributeInfo() { init_This(); }
  VertexAttributeInfo(uint32_t p_location, VertexAttributeFormatEnum p_format, VariableTypeEnum p_type,
                      uint32_t p_items, uint32_t p_offset, uint32_t p_size)
      : location(p_location), format(p_format), type(p_type), items(p_items), offset(p_offset), size(p_size) {}
  VertexAttributeInfo(const VertexAttributeInfo& p_other) { copy_This(p_other); }
  VertexAttributeInfo& operator=(const VertexAttributeInfo& p_other) {
    if (this != &p_other) {
      clear();
      copy_This(p_other);
    }
    return *this;
  }

  void init_This();
  void release_This() {}
  void clear() {
    release_This();
    init_This();
  }
  void copy_This(const VertexAttributeInfo& p_other);

  const String& getClassName() const { return zor_getNameAssociatedToType<VertexAttributeInfo>(); }

  // "format" and "type" give their 32-bit field whatever follows them; the other four keys give
  // theirs only alone.
  VariableReference* getVariableReferenceByPath(const String& p_path);

  // An absent "format" or "type" reads as 0 (POSITION, no type); an absent "location" or "items"
  // keeps the field. The first failed read ends the read.
  bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  // The four stored fields are attributes: the text formats write them all in the first pass.
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const;
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header, bool_t& p_flag) const;

  uint32_t location;
  VertexAttributeFormatEnum format;
  VariableTypeEnum type;
  uint32_t items;
  uint32_t offset;
  uint32_t size;
};

}  // namespace zor
