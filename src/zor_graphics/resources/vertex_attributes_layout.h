// The vertices a material expects: its attributes by key (a standard attribute's format value, a
// custom attribute's location plus 15, so custom ones come last), each placed in one interleaved
// vertex, and the bytes of that vertex. Device vertex buffers are made from its map.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/sorted_map.h"
#include "zor_common/graphics/materials/i_vertex_attributes_layout.h"
#include "zor_common/graphics/values/vertex_attribute_info.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

struct VertexAttributesLayoutLevel {
  ZOR_CLASS_IDENTITY("VertexAttributesLayout", ZOR_VERTEX_ATTRIBUTES_LAYOUT_CLASS_GUID)

  VertexAttributesLayoutLevel() = default;
  VertexAttributesLayoutLevel(const VertexAttributesLayoutLevel&) = delete;
  VertexAttributesLayoutLevel& operator=(const VertexAttributesLayoutLevel&) = delete;

  void init_This() { m_stride = 0; }
  void release_This() { m_attributes.clear(); }
  void copy_This(const VertexAttributesLayoutLevel& p_src) {
    if (&p_src != this) {
      m_attributes = p_src.m_attributes;
    }
    m_stride = p_src.m_stride;
  }
  // Only the four stored fields of each record travel; reading inserts them again, so keys,
  // offsets, sizes and the stride are rebuilt rather than taken from the document.
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag);

  void insert(VertexAttributeFormatEnum p_format, VariableTypeEnum p_type, uint32_t p_location, uint32_t p_items);
  void place();

  SortedMap<uint32_t, VertexAttributeInfo> m_attributes;
  uint32_t m_stride = 0;
};

class VertexAttributesLayout final
    : public ObjectLevelT<VertexAttributesLayout, ObjectT<IVertexAttributesLayout>, VertexAttributesLayoutLevel> {
 public:
  // The layout is cleared on its own: the object root's state is left as it is.
  void clear() override {
    getLevel().release_This();
    getLevel().init_This();
  }
  void insertVertexAttribute(VertexAttributeFormatEnum p_format, VariableTypeEnum p_type, uint32_t p_location,
                             uint32_t p_items) override {
    getLevel().insert(p_format, p_type, p_location, p_items);
  }
  const SortedMap<uint32_t, VertexAttributeInfo>& getVertexAttributesDescriptors() const override {
    return getLevel().m_attributes;
  }
  SortedMap<uint32_t, VertexAttributeInfo>& getMutableVertexAttributesDescriptors() override {
    return getLevel().m_attributes;
  }
  void setVertexAttributesDescriptors(const SortedMap<uint32_t, VertexAttributeInfo>& p_descriptors) override {
    if (&p_descriptors != &getLevel().m_attributes) {
      getLevel().m_attributes = p_descriptors;
    }
  }
  uint32_t getStride() const override { return getLevel().m_stride; }
  void setStride(uint32_t p_stride) override { getLevel().m_stride = p_stride; }
  VertexAttributesLayoutReserved* getVertexAttributesLayoutReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
