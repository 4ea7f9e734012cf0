// The gradient nodes: the pattern level holds the texture coordinates it reads, the transform
// that places the pattern in texture space (the generated shaders and the software device map a
// texture position into the pattern by its inverse), how the gradient parameter extends past
// 0..1, and the colour stops; the linear level adds two points, the radial level two circles.
// The colour stops belong to the running program only: they are neither copied, cloned, cleared
// nor stored, and only the node's destruction frees them.
#pragma once

#include <cstdint>

#include "zor_common/containers/array.h"
#include "zor_common/graphics/materials/i_linear_pattern_texture_2d_material_node.h"
#include "zor_common/graphics/materials/i_pattern_texture_2d_material_node.h"
#include "zor_common/graphics/materials/i_radial_pattern_texture_2d_material_node.h"
#include "zor_common/graphics/values/graphics_attribute_enum_names.h"
#include "zor_common/graphics/values/material_enums.h"
#include "zor_common/graphics/values/material_input.h"
#include "zor_common/graphics/values/sampler_control.h"
#include "zor_common/math/color.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/vector2.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/shape2d/circle.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_graphics/materials/material_node.h"

namespace zor {

// The state shared by the plain, linear and radial pattern nodes. Releasing it clears the
// transform only; the texture coordinate index and the extend mode keep their values.
struct PatternTexture2DMaterialNodeLevel {
  // A new node has NO_SLOT as its texture coordinate index and NONE as its extend mode. The extend
  // row carries a further argument, the converter between the enumeration and its stored form.
  ZOR_CLASS_IDENTITY("PatternTexture2DMaterialNode", ZOR_PATTERN_TEXTURE_2D_MATERIAL_NODE_CLASS_GUID)
#define ZOR_PATTERN_TEXTURE_2D_FIELDS(p_row)                                                                   \
  p_row(UInt32, m_texCoordIndex, "texCoordIndex", ELEMENT, SamplerControlLevel::NO_SLOT,                      \
        GET_SET(getTexCoordIndex, setTexCoordIndex))                                                          \
  p_row(NestedRecord<MaterialInput<Matrix3x3<float>>>, m_transform, "transform", ELEMENT,                    \
        MaterialInput<Matrix3x3<float>>(), GET_SET(getTransform, setTransform))                               \
  p_row(Enum16<TextureExtendEnum>, m_extend, "extend", ELEMENT, TextureExtendEnum::NONE,                      \
        GET_SET(getExtend, setExtend), &zor_convertTextureExtendEnum)
  ZOR_RECORD_FIELDS(PatternTexture2DMaterialNodeLevel, ZOR_PATTERN_TEXTURE_2D_FIELDS)
#undef ZOR_PATTERN_TEXTURE_2D_FIELDS
  void release_This() { m_transform.clear(); }

  // Has no row in the table above and is not touched by release_This, which is why the stops
  // survive when the other fields are read, copied or released.
  Array<ColorRGBAStop<float>> m_colorStops;
};

// The pattern level under the interface I, so the linear and radial nodes inherit the same fields
// and accessors while each is handed out as its own interface. The base depends on I, so getLevel
// has to be reached through this->.
template <typename I>
class PatternTexture2DMaterialNodeT
    : public ObjectLevelT<PatternTexture2DMaterialNodeT<I>, MaterialNodeT<I>, PatternTexture2DMaterialNodeLevel> {
 public:
  MaterialInput<Matrix3x3<float>>& getMutableTransform() override { return this->getLevel().m_transform; }
  // The node's own array, not a copy: a later setColorStops changes what the caller sees through
  // it, and pointers to single stops may then no longer hold.
  const Array<ColorRGBAStop<float>>& getColorStops() const override { return this->getLevel().m_colorStops; }
  Array<ColorRGBAStop<float>>& getMutableColorStops() override { return this->getLevel().m_colorStops; }
  // Replaces the whole list and keeps the stops in the order given; nothing is sorted or merged
  // here.
  void setColorStops(const Array<ColorRGBAStop<float>>& p_stops) override { this->getLevel().m_colorStops = p_stops; }
  PatternTexture2DMaterialNodeReserved* getPatternTexture2DMaterialNodeReserved() const override {
    return this->getLevelReserved();
  }
};

// The pattern without geometry. A linear or radial node can be copied into it and gives its
// pattern fields, but copying it into either of them is refused, as it lacks their level.
class PatternTexture2DMaterialNode final
    : public MaterialNodeClassT<PatternTexture2DMaterialNode,
                                PatternTexture2DMaterialNodeT<IPatternTexture2DMaterialNode>> {};

// The two points that the linear kind adds to the pattern level.
struct LinearPatternTexture2DMaterialNodeLevel {
  // Both points have the same default, so in a new node the start and the end coincide until one
  // of them is set.
  ZOR_CLASS_IDENTITY("LinearPatternTexture2DMaterialNode", ZOR_LINEAR_PATTERN_TEXTURE_2D_MATERIAL_NODE_CLASS_GUID)
#define ZOR_LINEAR_PATTERN_FIELDS(p_row)                                                                        \
  p_row(NestedRecord<Vector2<float>>, m_startPoint, "startPoint", ELEMENT, Vector2<float>(),                   \
        GET_SET(getStartPoint, setStartPoint))                                                                 \
  p_row(NestedRecord<Vector2<float>>, m_endPoint, "endPoint", ELEMENT, Vector2<float>(), GET_SET(getEndPoint, setEndPoint))
  ZOR_RECORD_FIELDS(LinearPatternTexture2DMaterialNodeLevel, ZOR_LINEAR_PATTERN_FIELDS)
#undef ZOR_LINEAR_PATTERN_FIELDS
  void release_This() {
    // Puts both points back to the defaults of the table; a changed default there has to be
    // repeated here.
    m_startPoint = Vector2<float>();
    m_endPoint = Vector2<float>();
  }
};

// ILinearPatternTexture2DMaterialNode is passed down through the pattern level to the node root,
// so a single object answers for all three levels.
class LinearPatternTexture2DMaterialNode final
    : public MaterialNodeClassT<
          LinearPatternTexture2DMaterialNode,
          ObjectLevelT<LinearPatternTexture2DMaterialNode,
                       PatternTexture2DMaterialNodeT<ILinearPatternTexture2DMaterialNode>,
                       LinearPatternTexture2DMaterialNodeLevel>> {
 public:
  // Lets a caller change the point in place, without building a new one for the setter.
  Vector2<float>& getMutableStartPoint() override { return getLevel().m_startPoint; }
  Vector2<float>& getMutableEndPoint() override { return getLevel().m_endPoint; }
  LinearPatternTexture2DMaterialNodeReserved* getLinearPatternTexture2DMaterialNodeReserved() const override {
    return getLevelReserved();
  }
};

struct RadialPatternTexture2DMaterialNodeLevel {
  ZOR_CLASS_IDENTITY("RadialPatternTexture2DMaterialNode", ZOR_RADIAL_PATTERN_TEXTURE_2D_MATERIAL_NODE_CLASS_GUID)
  static Circle<float> circleOf(float p_radius) { return Circle<float>(ExtVector2<float>(), p_radius); }
// The default circles share a centre and differ in radius alone, 0 for the start and 50 for the
// end. circleOf supplies that common centre here and in release_This.
#define ZOR_RADIAL_PATTERN_FIELDS(p_row)                                                                        \
  p_row(NestedRecord<Circle<float>>, m_startCircle, "startCircle", ELEMENT, circleOf(0.0f),                    \
        GET_SET(getStartCircle, setStartCircle))                                                               \
  p_row(NestedRecord<Circle<float>>, m_endCircle, "endCircle", ELEMENT, circleOf(50.0f),                       \
        GET_SET(getEndCircle, setEndCircle))
  ZOR_RECORD_FIELDS(RadialPatternTexture2DMaterialNodeLevel, ZOR_RADIAL_PATTERN_FIELDS)
#undef ZOR_RADIAL_PATTERN_FIELDS
  void release_This() {
    m_startCircle = circleOf(0.0f);
    // A released level has radius 0 for both circles, unlike a new one, whose end circle has 50.
    // Code that reuses a released node cannot count on the default end circle.
    m_endCircle = circleOf(0.0f);
  }
};

// Copying a linear node into this one is refused with a warning: both belong to the node family,
// but the source lacks the radial class GUID. A clone takes both circles and the pattern fields,
// and starts without colour stops.
class RadialPatternTexture2DMaterialNode final
    : public MaterialNodeClassT<
          RadialPatternTexture2DMaterialNode,
          ObjectLevelT<RadialPatternTexture2DMaterialNode,
                       PatternTexture2DMaterialNodeT<IRadialPatternTexture2DMaterialNode>,
                       RadialPatternTexture2DMaterialNodeLevel>> {
 public:
  // As with the points of the linear node, the circle is changed in place, so centre and radius
  // can be set apart from each other.
  Circle<float>& getMutableStartCircle() override { return getLevel().m_startCircle; }
  Circle<float>& getMutableEndCircle() override { return getLevel().m_endCircle; }
  RadialPatternTexture2DMaterialNodeReserved* getRadialPatternTexture2DMaterialNodeReserved() const override {
    return getLevelReserved();
  }
};

}  // namespace zor
