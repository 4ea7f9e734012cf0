// MeshVertexAttributes: one typed block of per-vertex values, an element type, two counts and the
// raw bytes. The object keeps no relation between them: each is stored, copied and serialized as
// it was set ("size" and "items" have no reader that gives them a meaning). Text formats write the
// element type by its name where it has one, else as its number.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/project/i_mesh_vertex_attributes.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

struct MeshVertexAttributesLevel {
  ZOR_CLASS_IDENTITY("MeshVertexAttributes", ZOR_MESH_VERTEX_ATTRIBUTES_CLASS_GUID)

  // The names of the element types, exact and case-sensitive; FALSE on a miss, nothing changed.
  static bool_t convertTypeName(String& p_name, int16_t& p_type, bool_t p_toType);

#define ZOR_MESH_VERTEX_ATTRIBUTES_FIELDS(p_row)                                                                 \
  p_row(Enum16<VariableTypeEnum>, m_type, "type", ATTRIBUTE, VariableTypeEnum::ZOR_VARIABLE_NONE,                 \
        GET_SET(getType, setType), &MeshVertexAttributesLevel::convertTypeName)                                   \
  p_row(UInt32, m_size, "size", ATTRIBUTE, 0, GET_SET(getSize, setSize))                                          \
  p_row(UInt32, m_items, "items", ATTRIBUTE, 0, GET_SET(getItems, setItems))                                      \
  p_row(Bytes, m_data, "data", ELEMENT, Array<unsigned char>(), GET(getData))
  ZOR_RECORD_FIELDS(MeshVertexAttributesLevel, ZOR_MESH_VERTEX_ATTRIBUTES_FIELDS)
#undef ZOR_MESH_VERTEX_ATTRIBUTES_FIELDS

  MeshVertexAttributesLevel() = default;
  MeshVertexAttributesLevel(const MeshVertexAttributesLevel&) = delete;
  MeshVertexAttributesLevel& operator=(const MeshVertexAttributesLevel&) = delete;

  // The bytes' storage is given back.
  void release_This() { m_data.clear(); }
};

class MeshVertexAttributes final
    : public WrapperLevelT<MeshVertexAttributes, WObjectT<IMeshVertexAttributes, IObject>, MeshVertexAttributesLevel> {
 public:
  static bool_t convertTypeName(String& p_name, int16_t& p_type, bool_t p_toType) {
    return MeshVertexAttributesLevel::convertTypeName(p_name, p_type, p_toType);
  }

  Array<uint8_t>& getMutableData() override { return this->getLevel().m_data; }
  void setData(const Array<uint8_t>& p_data) override {
    Array<uint8_t>& data = this->getLevel().m_data;
    data.clear();
    data.copy(&p_data);
  }
  MeshVertexAttributesReserved* getMeshVertexAttributesReserved() const override { return this->getLevelReserved(); }
};

}  // namespace zor
