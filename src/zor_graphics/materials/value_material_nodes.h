// The eight value nodes, the leaves of a material graph: each gives one material input of its
// type under "value", a constant, a vertex attribute or a uniform entry. They differ only in the
// type, their names and their class GUIDs.
#pragma once

#include "zor_common/graphics/materials/i_color_rgb_material_node.h"
#include "zor_common/graphics/materials/i_color_rgba_material_node.h"
#include "zor_common/graphics/materials/i_matrix3x3_material_node.h"
#include "zor_common/graphics/materials/i_matrix4x4_material_node.h"
#include "zor_common/graphics/materials/i_scalar_material_node.h"
#include "zor_common/graphics/materials/i_vector2_material_node.h"
#include "zor_common/graphics/materials/i_vector3_material_node.h"
#include "zor_common/graphics/materials/i_vector4_material_node.h"
#include "zor_common/graphics/values/material_input.h"
#include "zor_common/math/color.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/math/vector2.h"
#include "zor_common/math/vector3.h"
#include "zor_common/math/vector4.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_graphics/materials/material_node.h"

namespace zor {

// Identity gives the class's name and GUID; the value starts as T's default (the identity for
// the matrices), a constant.
template <typename T, typename Identity>
struct ValueMaterialNodeLevel : Identity {
// The only row of the table. T appears in the type and in the starting value, so the macro must be
// expanded inside the template, where T is known.
#define ZOR_VALUE_MATERIAL_NODE_FIELDS(p_row) \
  p_row(NestedRecord<MaterialInput<T>>, m_value, "value", ELEMENT, MaterialInput<T>(), GET_SET(getValue, setValue))
  // Identity is a base of this struct, so the class name and GUID are found through the level
  // together with the value field.
  ZOR_RECORD_FIELDS(ValueMaterialNodeLevel, ZOR_VALUE_MATERIAL_NODE_FIELDS)
#undef ZOR_VALUE_MATERIAL_NODE_FIELDS
  void release_This() { m_value.clear(); }
};

template <typename I, typename T, typename Identity>
class ValueMaterialNodeT
    : public ObjectLevelT<ValueMaterialNodeT<I, T, Identity>, MaterialNodeT<I>, ValueMaterialNodeLevel<T, Identity>> {
 public:
  // The base class depends on the template parameters, so getLevel() must be reached through
  // this->; the bare name would not be looked up there.
  MaterialInput<T>& getMutableValue() override { return this->getLevel().m_value; }
};

// Makes an identity struct and a final node class from one name. ScalarMaterialNode yields
// ScalarMaterialNodeIdentity, the interface name IScalarMaterialNode and the accessor
// getScalarMaterialNodeReserved(). The constant is passed separately, as the preprocessor cannot
// turn the class name into SCALAR_MATERIAL_NODE; it becomes ZOR_SCALAR_MATERIAL_NODE_CLASS_GUID.
#define ZOR_VALUE_MATERIAL_NODE(p_class, p_type, p_constant)                                           \
  struct p_class##Identity {                                                                           \
    ZOR_CLASS_IDENTITY(#p_class, ZOR_##p_constant##_CLASS_GUID)                                        \
  };                                                                                                   \
  class p_class final                                                                                  \
      : public MaterialNodeClassT<p_class, ValueMaterialNodeT<I##p_class, p_type, p_class##Identity>> { \
   public:                                                                                             \
    p_class##Reserved* get##p_class##Reserved() const override {                                       \
      return ValueMaterialNodeT<I##p_class, p_type, p_class##Identity>::getLevelReserved();            \
    }                                                                                                  \
  };

// A further node type needs its interface header, its Reserved type and its class GUID constant to
// exist before a line is added here.
ZOR_VALUE_MATERIAL_NODE(ScalarMaterialNode, float, SCALAR_MATERIAL_NODE)
ZOR_VALUE_MATERIAL_NODE(Vector2MaterialNode, Vector2<float>, VECTOR_2_MATERIAL_NODE)
ZOR_VALUE_MATERIAL_NODE(Vector3MaterialNode, Vector3<float>, VECTOR_3_MATERIAL_NODE)
ZOR_VALUE_MATERIAL_NODE(Vector4MaterialNode, Vector4<float>, VECTOR_4_MATERIAL_NODE)
ZOR_VALUE_MATERIAL_NODE(Matrix3x3MaterialNode, Matrix3x3<float>, MATRIX_3X3_MATERIAL_NODE)
ZOR_VALUE_MATERIAL_NODE(Matrix4x4MaterialNode, Matrix4x4<float>, MATRIX_4X4_MATERIAL_NODE)
ZOR_VALUE_MATERIAL_NODE(ColorRGBMaterialNode, ColorRGB<float>, COLOR_RGB_MATERIAL_NODE)
ZOR_VALUE_MATERIAL_NODE(ColorRGBAMaterialNode, ColorRGBA<float>, COLOR_RGBA_MATERIAL_NODE)
#undef ZOR_VALUE_MATERIAL_NODE

}  // namespace zor
