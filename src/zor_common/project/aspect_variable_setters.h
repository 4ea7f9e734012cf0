// The typed setters of look variables, one entry each: name suffix, parameter type, stored type
// and how the value is made. PLAIN and BOOLEAN values are made by the matching
// zor_create*VariableValue; an OWNED value copies its object. RectSize and BoxSize have no setter
// because no look variable has those types.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/object_guid_reference.h"
#include "zor_common/variant/variable_value_kinds.h"

#define ZOR_ASPECT_VARIABLE_SETTER_KINDS(K, p_argument)                                                      \
  K(p_argument, Bool, bool_t, bool_t, BOOLEAN)                                                               \
  K(p_argument, UInt8, uint8_t, uint8_t, PLAIN)                                                              \
  K(p_argument, Int8, int8_t, int8_t, PLAIN)                                                                 \
  K(p_argument, UInt16, uint16_t, uint16_t, PLAIN)                                                           \
  K(p_argument, Int16, int16_t, int16_t, PLAIN)                                                              \
  K(p_argument, UInt32, uint32_t, uint32_t, PLAIN)                                                           \
  K(p_argument, Int32, int32_t, int32_t, PLAIN)                                                              \
  K(p_argument, UInt64, uint64_t, uint64_t, PLAIN)                                                           \
  K(p_argument, Int64, int64_t, int64_t, PLAIN)                                                              \
  K(p_argument, Float, float, float, PLAIN)                                                                  \
  K(p_argument, Double, double, double, PLAIN)                                                               \
  K(p_argument, String, const String&, String, PLAIN)                                                        \
  K(p_argument, Vector2Int32, const Vector2<int32_t>&, Vector2<int32_t>, PLAIN)                              \
  K(p_argument, Vector2Int64, const Vector2<int64_t>&, Vector2<int64_t>, PLAIN)                              \
  K(p_argument, Vector2Float, const Vector2<float>&, Vector2<float>, PLAIN)                                  \
  K(p_argument, Vector3Float, const Vector3<float>&, Vector3<float>, PLAIN)                                  \
  K(p_argument, Vector4Float, const Vector4<float>&, Vector4<float>, PLAIN)                                  \
  K(p_argument, Vector2Double, const Vector2<double>&, Vector2<double>, PLAIN)                               \
  K(p_argument, Vector3Double, const Vector3<double>&, Vector3<double>, PLAIN)                               \
  K(p_argument, Vector4Double, const Vector4<double>&, Vector4<double>, PLAIN)                               \
  K(p_argument, Matrix3x3Float, const Matrix3x3<float>&, Matrix3x3<float>, PLAIN)                            \
  K(p_argument, Matrix4x4Float, const Matrix4x4<float>&, Matrix4x4<float>, PLAIN)                            \
  K(p_argument, Matrix3x3Double, const Matrix3x3<double>&, Matrix3x3<double>, PLAIN)                         \
  K(p_argument, Matrix4x4Double, const Matrix4x4<double>&, Matrix4x4<double>, PLAIN)                         \
  K(p_argument, ExtPositionXFloat, const ExtPositionX<float>&, ExtPositionX<float>, PLAIN)                   \
  K(p_argument, ExtPositionXDouble, const ExtPositionX<double>&, ExtPositionX<double>, PLAIN)                \
  K(p_argument, ExtPositionYFloat, const ExtPositionY<float>&, ExtPositionY<float>, PLAIN)                   \
  K(p_argument, ExtPositionYDouble, const ExtPositionY<double>&, ExtPositionY<double>, PLAIN)                \
  K(p_argument, ExtPositionZFloat, const ExtPositionZ<float>&, ExtPositionZ<float>, PLAIN)                   \
  K(p_argument, ExtPositionZDouble, const ExtPositionZ<double>&, ExtPositionZ<double>, PLAIN)                \
  K(p_argument, ExtDimensionWidthFloat, const ExtDimensionWidth<float>&, ExtDimensionWidth<float>, PLAIN)    \
  K(p_argument, ExtDimensionWidthDouble, const ExtDimensionWidth<double>&, ExtDimensionWidth<double>, PLAIN) \
  K(p_argument, ExtDimensionHeightFloat, const ExtDimensionHeight<float>&, ExtDimensionHeight<float>, PLAIN) \
  K(p_argument, ExtDimensionHeightDouble, const ExtDimensionHeight<double>&, ExtDimensionHeight<double>,     \
    PLAIN)                                                                                                   \
  K(p_argument, ExtDimensionDepthFloat, const ExtDimensionDepth<float>&, ExtDimensionDepth<float>, PLAIN)    \
  K(p_argument, ExtDimensionDepthDouble, const ExtDimensionDepth<double>&, ExtDimensionDepth<double>, PLAIN) \
  K(p_argument, ExtVector2Int32, const ExtVector2<int32_t>&, ExtVector2<int32_t>, PLAIN)                     \
  K(p_argument, ExtVector2Int64, const ExtVector2<int64_t>&, ExtVector2<int64_t>, PLAIN)                     \
  K(p_argument, ExtVector2Float, const ExtVector2<float>&, ExtVector2<float>, PLAIN)                         \
  K(p_argument, ExtVector3Float, const ExtVector3<float>&, ExtVector3<float>, PLAIN)                         \
  K(p_argument, ExtVector2Double, const ExtVector2<double>&, ExtVector2<double>, PLAIN)                      \
  K(p_argument, ExtVector3Double, const ExtVector3<double>&, ExtVector3<double>, PLAIN)                      \
  K(p_argument, RectInt32, const Rect<int32_t>&, Rect<int32_t>, PLAIN)                                       \
  K(p_argument, RectInt64, const Rect<int64_t>&, Rect<int64_t>, PLAIN)                                       \
  K(p_argument, RectFloat, const Rect<float>&, Rect<float>, PLAIN)                                           \
  K(p_argument, RectDouble, const Rect<double>&, Rect<double>, PLAIN)                                        \
  K(p_argument, BoxFloat, const Box<float>&, Box<float>, PLAIN)                                              \
  K(p_argument, BoxDouble, const Box<double>&, Box<double>, PLAIN)                                           \
  K(p_argument, ExtRectInt32, const ExtRect<int32_t>&, ExtRect<int32_t>, PLAIN)                              \
  K(p_argument, ExtRectInt64, const ExtRect<int64_t>&, ExtRect<int64_t>, PLAIN)                              \
  K(p_argument, ExtRectFloat, const ExtRect<float>&, ExtRect<float>, PLAIN)                                  \
  K(p_argument, ExtRectDouble, const ExtRect<double>&, ExtRect<double>, PLAIN)                               \
  K(p_argument, ExtBoxFloat, const ExtBox<float>&, ExtBox<float>, PLAIN)                                     \
  K(p_argument, ExtBoxDouble, const ExtBox<double>&, ExtBox<double>, PLAIN)                                  \
  K(p_argument, ColorRGBFloat, const ColorRGB<float>&, ColorRGB<float>, PLAIN)                               \
  K(p_argument, ColorRGBDouble, const ColorRGB<double>&, ColorRGB<double>, PLAIN)                            \
  K(p_argument, ColorRGBAFloat, const ColorRGBA<float>&, ColorRGBA<float>, PLAIN)                            \
  K(p_argument, ColorRGBADouble, const ColorRGBA<double>&, ColorRGBA<double>, PLAIN)                         \
  K(p_argument, GUID, const GUID_t&, GUID_t, PLAIN)                                                          \
  K(p_argument, StringRef, String*, String*, PLAIN)                                                          \
  K(p_argument, OwnedObjectRef, IObject*, IObject*, OWNED)                                                   \
  K(p_argument, ObjectRef, IObject*, IObject*, PLAIN)                                                        \
  K(p_argument, ObjectGUIDReference, const ObjectGUIDReference&, ObjectGUIDReference, PLAIN)

// Makes one entry of the list above into an interface operation; p_argument carries the X of the
// operation list.
#define ZOR_ASPECT_VARIABLE_SETTER_OPERATION(X, p_suffix, p_parameter, p_type, p_form) \
  X(CHECKED, bool_t, setAspectVariableValue##p_suffix, (const String& p_name, p_parameter p_value), (p_name, p_value), )
