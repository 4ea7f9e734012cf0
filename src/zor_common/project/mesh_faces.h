// One triangle or quad of a mesh slice: its corners as vertex numbers of the slice, and the
// polygon-hull face it was made from. T is not used by any field: both instances are the same
// record under two names.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/math/value_type_names.h"
#include "zor_common/project/project_value_fields.h"
#include "zor_common/project/project_value_paths.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/value_record.h"
#include "zor_common/text/string.h"

namespace zor {

template <unsigned int N>
struct MeshFaceT {
#define ZOR_MESH_FACE_FIELDS(p_row)                                        \
  p_row(FixedUInt32s<N>, m_indices, "indices", ELEMENT, FixedUInt32s<N>()) \
  p_row(UInt32, m_polygonIndex, "polygonIndex", ATTRIBUTE, 0u)
  ZOR_VALUE_RECORD(MeshFaceT, ZOR_MESH_FACE_FIELDS)
#undef ZOR_MESH_FACE_FIELDS

  // "indices" alone names the first corner whatever follows; "indices[i]" alone corner i (i below
  // N); "polygonIndex" alone. Anything else is null.
  VariableReference* getVariableReferenceByPath(const String& p_path) {
    static const String s_indices("indices");
    String root;
    String rest;
    String::getStringPathRoot(p_path, root, rest);
    if (root == s_indices) {
      return new VariableReference(VariableTypeEnum::ZOR_VARIABLE_UINT32, &m_indices.m_items[0]);
    }
    unsigned int index = 0;
    if (ProjectValuePaths::findIndex(root, s_indices, N, index)) {
      return rest.getLength() == 0 ? new VariableReference(VariableTypeEnum::ZOR_VARIABLE_UINT32, &m_indices.m_items[index])
                                   : nullptr;
    }
    bool_t isRow = FALSE;
    return RecordFieldTable::refer(*this, p_path, isRow);
  }
};

template <typename T>
struct MeshTriangle3D : MeshFaceT<3> {};
template <typename T>
struct MeshQuad3D : MeshFaceT<4> {};

}  // namespace zor

ZOR_DEFINE_MATH_TYPE_NAME(zor::MeshTriangle3D<float>, "MeshTriangle3D{float}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::MeshTriangle3D<double>, "MeshTriangle3D{double}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::MeshQuad3D<float>, "MeshQuad3D{float}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::MeshQuad3D<double>, "MeshQuad3D{double}")
