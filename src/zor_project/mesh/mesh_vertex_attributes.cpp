#include "zor_project/mesh/mesh_vertex_attributes.h"

#include "zor_common/graphics/values/graphics_enum_names.h"

namespace zor {

// The vertex attributes of the graphics layer carry the same element types under the same names:
// one table, made once by whichever thread converts first.
bool_t MeshVertexAttributesLevel::convertTypeName(String& p_name, int16_t& p_type, bool_t p_toType) {
  return zor_convertVertexAttributeTypeName(p_name, p_type, p_toType);
}

}  // namespace zor
