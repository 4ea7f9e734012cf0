// The type names of the graphics values that data files and material nodes name: the vertex
// attribute description, the UV mapping, and the material input and sampler control of every
// value type a material node takes. The serializers write these texts as class names, so they are
// fixed. The interfaces' names come with their traits lines, the GPU path records' and the draw
// command records' with their own headers.
#pragma once

#include <cstdint>

#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/layout/box.h"
#include "zor_common/layout/box_size.h"
#include "zor_common/layout/ext_box.h"
#include "zor_common/layout/ext_dimension.h"
#include "zor_common/layout/ext_position.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/layout/ext_vector2.h"
#include "zor_common/layout/ext_vector3.h"
#include "zor_common/layout/rect.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/math/color.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/math/vector2.h"
#include "zor_common/math/vector3.h"
#include "zor_common/math/vector4.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

// A declaration is enough, because the class appears below just as the template argument of
// SamplerControl, in a specialization that takes a pointer and looks at no member. This spares the
// files that include this header the full definition of the reference.
class ObjectGUIDReference;

}  // namespace zor

// The value types that material inputs and sampler controls take, in their published order, each
// handed to p_do with its name: p_do(type, "name"). Material inputs take all of them; sampler
// controls take them less String, and ObjectGUIDReference after them.
#define ZOR_GRAPHICS_VALUE_ARGUMENTS_BEFORE_STRING(p_do)                                                          \
  p_do(int8_t, "int8") p_do(uint8_t, "uint8") p_do(int16_t, "int16") p_do(uint16_t, "uint16")                     \
      p_do(int32_t, "int32") p_do(uint32_t, "uint32") p_do(int64_t, "int64") p_do(uint64_t, "uint64")             \
          p_do(float, "float") p_do(double, "double")
// The list is split where String stands, since one of the two users needs it in between and the
// other leaves it out. Entries follow one another without a separator, so p_do must expand to
// something that can stand beside its own copies, such as a whole function definition. No type
// here contains a comma, which the preprocessor would take for the start of another argument. Each
// text is written by hand next to its type, int32_t as "int32", so the two must be kept in step.
#define ZOR_GRAPHICS_VALUE_ARGUMENTS_AFTER_STRING(p_do)                                                           \
  p_do(zor::Vector2<int32_t>, "Vector2{int32}") p_do(zor::Vector2<int64_t>, "Vector2{int64}")                     \
  p_do(zor::Vector2<float>, "Vector2{float}") p_do(zor::Vector3<float>, "Vector3{float}")                         \
  p_do(zor::Vector4<float>, "Vector4{float}") p_do(zor::Vector2<double>, "Vector2{double}")                       \
  p_do(zor::Vector3<double>, "Vector3{double}") p_do(zor::Vector4<double>, "Vector4{double}")                     \
  p_do(zor::Matrix3x3<float>, "Matrix3x3{float}") p_do(zor::Matrix3x3<double>, "Matrix3x3{double}")               \
  p_do(zor::Matrix4x4<float>, "Matrix4x4{float}") p_do(zor::Matrix4x4<double>, "Matrix4x4{double}")               \
  p_do(zor::RectSize<int32_t>, "RectSize{int32}") p_do(zor::RectSize<int64_t>, "RectSize{int64}")                 \
  p_do(zor::RectSize<float>, "RectSize{float}") p_do(zor::RectSize<double>, "RectSize{double}")                   \
  p_do(zor::Rect<int32_t>, "Rect{int32}") p_do(zor::Rect<int64_t>, "Rect{int64}")                                 \
  p_do(zor::Rect<float>, "Rect{float}") p_do(zor::Rect<double>, "Rect{double}")                                   \
  p_do(zor::BoxSize<float>, "BoxSize{float}") p_do(zor::BoxSize<double>, "BoxSize{double}")                       \
  p_do(zor::Box<float>, "Box{float}") p_do(zor::Box<double>, "Box{double}")                                       \
  p_do(zor::ExtPositionX<float>, "ExtPositionX{float}") p_do(zor::ExtPositionX<double>, "ExtPositionX{double}")   \
  p_do(zor::ExtPositionY<float>, "ExtPositionY{float}") p_do(zor::ExtPositionY<double>, "ExtPositionY{double}")   \
  p_do(zor::ExtPositionZ<float>, "ExtPositionZ{float}") p_do(zor::ExtPositionZ<double>, "ExtPositionZ{double}")   \
  p_do(zor::ExtDimensionWidth<float>, "ExtDimensionWidth{float}")                                                 \
  p_do(zor::ExtDimensionWidth<double>, "ExtDimensionWidth{double}")                                               \
  p_do(zor::ExtDimensionHeight<float>, "ExtDimensionHeight{float}")                                               \
  p_do(zor::ExtDimensionHeight<double>, "ExtDimensionHeight{double}")                                             \
  p_do(zor::ExtDimensionDepth<float>, "ExtDimensionDepth{float}")                                                 \
  p_do(zor::ExtDimensionDepth<double>, "ExtDimensionDepth{double}")                                               \
  p_do(zor::ExtVector2<int32_t>, "ExtVector2{int32}") p_do(zor::ExtVector2<int64_t>, "ExtVector2{int64}")         \
  p_do(zor::ExtVector2<float>, "ExtVector2{float}") p_do(zor::ExtVector3<float>, "ExtVector3{float}")             \
  p_do(zor::ExtVector2<double>, "ExtVector2{double}") p_do(zor::ExtVector3<double>, "ExtVector3{double}")         \
  p_do(zor::ExtRect<int32_t>, "ExtRect{int32}") p_do(zor::ExtRect<int64_t>, "ExtRect{int64}")                     \
  p_do(zor::ExtRect<float>, "ExtRect{float}") p_do(zor::ExtRect<double>, "ExtRect{double}")                       \
  p_do(zor::ExtBox<float>, "ExtBox{float}") p_do(zor::ExtBox<double>, "ExtBox{double}")                           \
  p_do(zor::ColorRGB<float>, "ColorRGB{float}") p_do(zor::ColorRGB<double>, "ColorRGB{double}")                   \
  p_do(zor::ColorRGBA<float>, "ColorRGBA{float}") p_do(zor::ColorRGBA<double>, "ColorRGBA{double}")
// String falls between double and Vector2{int32}. The list macros are not undefined with the
// helpers below, so an including file can run a p_do of its own over the same types in the same
// order.
#define ZOR_MATERIAL_INPUT_ARGUMENTS(p_do)                                               \
  ZOR_GRAPHICS_VALUE_ARGUMENTS_BEFORE_STRING(p_do) p_do(zor::String, "String") \
      ZOR_GRAPHICS_VALUE_ARGUMENTS_AFTER_STRING(p_do)
// Consequently SamplerControl of String gets no name here, and neither does MaterialInput of
// ObjectGUIDReference. A type added to either shared part reaches both lists and so gains two
// names.
#define ZOR_SAMPLER_CONTROL_ARGUMENTS(p_do)                                                \
  ZOR_GRAPHICS_VALUE_ARGUMENTS_BEFORE_STRING(p_do) ZOR_GRAPHICS_VALUE_ARGUMENTS_AFTER_STRING(p_do) \
      p_do(zor::ObjectGUIDReference, "ObjectGUIDReference")

// One function-local String per type, built on first use (thread-safe) and kept until exit.
#define ZOR_DEFINE_GRAPHICS_TYPE_NAME(p_type, p_name)                             \
  template <>                                                                    \
  inline const zor::String& zor_getNameAssociatedToType<p_type>(p_type const*) { \
    static const zor::String s_name(p_name, 0);                                  \
    return s_name;                                                               \
  }
// Adjacent string literals are joined at compile time: for Vector2<float> the three pieces give
// "MaterialInput{Vector2{float}}". That works with literals alone, so p_name cannot be a variable
// or a constant pointer.
#define ZOR_DEFINE_MATERIAL_INPUT_TYPE_NAME(p_type, p_name) \
  ZOR_DEFINE_GRAPHICS_TYPE_NAME(zor::MaterialInput<p_type>, "MaterialInput{" p_name "}")
// The prefix keeps the two templates apart for the same value type: float gives
// "SamplerControl{float}" here and "MaterialInput{float}" above.
#define ZOR_DEFINE_SAMPLER_CONTROL_TYPE_NAME(p_type, p_name) \
  ZOR_DEFINE_GRAPHICS_TYPE_NAME(zor::SamplerControl<p_type>, "SamplerControl{" p_name "}")

// These lines stand outside the namespace because they specialize a global function template,
// which is also why the types are spelled with zor::. The two plain classes are named directly,
// while the two lists below expand to one specialization per value type; a type listed twice would
// be defined twice and fail to compile. Being inline, the definitions may appear in every file
// that includes this header and still share one String per type. A specialization must be declared
// before the first use that would instantiate the general template, so code asking for these names
// needs this header first.
ZOR_DEFINE_GRAPHICS_TYPE_NAME(zor::VertexAttributeInfo, "VertexAttributeInfo")
ZOR_DEFINE_GRAPHICS_TYPE_NAME(zor::UVMapping2D, "UVMapping2D")
ZOR_MATERIAL_INPUT_ARGUMENTS(ZOR_DEFINE_MATERIAL_INPUT_TYPE_NAME)
ZOR_SAMPLER_CONTROL_ARGUMENTS(ZOR_DEFINE_SAMPLER_CONTROL_TYPE_NAME)

#undef ZOR_DEFINE_MATERIAL_INPUT_TYPE_NAME
#undef ZOR_DEFINE_SAMPLER_CONTROL_TYPE_NAME
