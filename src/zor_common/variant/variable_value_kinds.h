// The framework value types that a variant value holds on the heap and that a typed reference
// writes by the type's own assignment, with their tags. Expanding a list with an X(suffix, type,
// tag) macro gives every such type the same treatment in one place; the order is the order of the
// variant value's accessors.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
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
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/object_guid_reference.h"

// The vector, matrix and layout values: no conversion reaches them from another type.
#define ZOR_VARIANT_VALUE_TYPE_KINDS(X)                                                             \
  X(Vector2Int32, Vector2<int32_t>, ZOR_VARIABLE_VECTOR2_INT32)                                     \
  X(Vector2Int64, Vector2<int64_t>, ZOR_VARIABLE_VECTOR2_INT64)                                     \
  X(Vector2Float, Vector2<float>, ZOR_VARIABLE_VECTOR2_FLOAT)                                       \
  X(Vector3Float, Vector3<float>, ZOR_VARIABLE_VECTOR3_FLOAT)                                       \
  X(Vector4Float, Vector4<float>, ZOR_VARIABLE_VECTOR4_FLOAT)                                       \
  X(Vector2Double, Vector2<double>, ZOR_VARIABLE_VECTOR2_DOUBLE)                                    \
  X(Vector3Double, Vector3<double>, ZOR_VARIABLE_VECTOR3_DOUBLE)                                    \
  X(Vector4Double, Vector4<double>, ZOR_VARIABLE_VECTOR4_DOUBLE)                                    \
  X(Matrix3x3Float, Matrix3x3<float>, ZOR_VARIABLE_MATRIX3x3_FLOAT)                                 \
  X(Matrix3x3Double, Matrix3x3<double>, ZOR_VARIABLE_MATRIX3x3_DOUBLE)                              \
  X(Matrix4x4Float, Matrix4x4<float>, ZOR_VARIABLE_MATRIX4x4_FLOAT)                                 \
  X(Matrix4x4Double, Matrix4x4<double>, ZOR_VARIABLE_MATRIX4x4_DOUBLE)                              \
  X(RectSizeInt32, RectSize<int32_t>, ZOR_VARIABLE_RECT_SIZE_INT32)                                 \
  X(RectSizeInt64, RectSize<int64_t>, ZOR_VARIABLE_RECT_SIZE_INT64)                                 \
  X(RectSizeFloat, RectSize<float>, ZOR_VARIABLE_RECT_SIZE_FLOAT)                                   \
  X(RectSizeDouble, RectSize<double>, ZOR_VARIABLE_RECT_SIZE_DOUBLE)                                \
  X(RectInt32, Rect<int32_t>, ZOR_VARIABLE_RECT_INT32)                                              \
  X(RectInt64, Rect<int64_t>, ZOR_VARIABLE_RECT_INT64)                                              \
  X(RectFloat, Rect<float>, ZOR_VARIABLE_RECT_FLOAT)                                                \
  X(RectDouble, Rect<double>, ZOR_VARIABLE_RECT_DOUBLE)                                             \
  X(BoxSizeFloat, BoxSize<float>, ZOR_VARIABLE_BOX_SIZE_FLOAT)                                      \
  X(BoxSizeDouble, BoxSize<double>, ZOR_VARIABLE_BOX_SIZE_DOUBLE)                                   \
  X(BoxFloat, Box<float>, ZOR_VARIABLE_BOX_FLOAT)                                                   \
  X(BoxDouble, Box<double>, ZOR_VARIABLE_BOX_DOUBLE)                                                \
  X(ExtPositionXFloat, ExtPositionX<float>, ZOR_VARIABLE_EXT_POSITION_X_FLOAT)                      \
  X(ExtPositionXDouble, ExtPositionX<double>, ZOR_VARIABLE_EXT_POSITION_X_DOUBLE)                   \
  X(ExtPositionYFloat, ExtPositionY<float>, ZOR_VARIABLE_EXT_POSITION_Y_FLOAT)                      \
  X(ExtPositionYDouble, ExtPositionY<double>, ZOR_VARIABLE_EXT_POSITION_Y_DOUBLE)                   \
  X(ExtPositionZFloat, ExtPositionZ<float>, ZOR_VARIABLE_EXT_POSITION_Z_FLOAT)                      \
  X(ExtPositionZDouble, ExtPositionZ<double>, ZOR_VARIABLE_EXT_POSITION_Z_DOUBLE)                   \
  X(ExtDimensionWidthFloat, ExtDimensionWidth<float>, ZOR_VARIABLE_EXT_DIMENSION_WIDTH_FLOAT)       \
  X(ExtDimensionWidthDouble, ExtDimensionWidth<double>, ZOR_VARIABLE_EXT_DIMENSION_WIDTH_DOUBLE)    \
  X(ExtDimensionHeightFloat, ExtDimensionHeight<float>, ZOR_VARIABLE_EXT_DIMENSION_HEIGHT_FLOAT)    \
  X(ExtDimensionHeightDouble, ExtDimensionHeight<double>, ZOR_VARIABLE_EXT_DIMENSION_HEIGHT_DOUBLE) \
  X(ExtDimensionDepthFloat, ExtDimensionDepth<float>, ZOR_VARIABLE_EXT_DIMENSION_DEPTH_FLOAT)       \
  X(ExtDimensionDepthDouble, ExtDimensionDepth<double>, ZOR_VARIABLE_EXT_DIMENSION_DEPTH_DOUBLE)    \
  X(ExtVector2Int32, ExtVector2<int32_t>, ZOR_VARIABLE_EXT_VECTOR2_INT32)                           \
  X(ExtVector2Int64, ExtVector2<int64_t>, ZOR_VARIABLE_EXT_VECTOR2_INT64)                           \
  X(ExtVector2Float, ExtVector2<float>, ZOR_VARIABLE_EXT_VECTOR2_FLOAT)                             \
  X(ExtVector3Float, ExtVector3<float>, ZOR_VARIABLE_EXT_VECTOR3_FLOAT)                             \
  X(ExtVector2Double, ExtVector2<double>, ZOR_VARIABLE_EXT_VECTOR2_DOUBLE)                          \
  X(ExtVector3Double, ExtVector3<double>, ZOR_VARIABLE_EXT_VECTOR3_DOUBLE)                          \
  X(ExtRectInt32, ExtRect<int32_t>, ZOR_VARIABLE_EXT_RECT_INT32)                                    \
  X(ExtRectInt64, ExtRect<int64_t>, ZOR_VARIABLE_EXT_RECT_INT64)                                    \
  X(ExtRectFloat, ExtRect<float>, ZOR_VARIABLE_EXT_RECT_FLOAT)                                      \
  X(ExtRectDouble, ExtRect<double>, ZOR_VARIABLE_EXT_RECT_DOUBLE)                                   \
  X(ExtBoxFloat, ExtBox<float>, ZOR_VARIABLE_EXT_BOX_FLOAT)                                         \
  X(ExtBoxDouble, ExtBox<double>, ZOR_VARIABLE_EXT_BOX_DOUBLE)

// The colours, which convert into one another.
#define ZOR_VARIANT_COLOR_KINDS(X)                                   \
  X(ColorRGBFloat, ColorRGB<float>, ZOR_VARIABLE_COLOR_RGB_FLOAT)    \
  X(ColorRGBDouble, ColorRGB<double>, ZOR_VARIABLE_COLOR_RGB_DOUBLE) \
  X(ColorRGBAFloat, ColorRGBA<float>, ZOR_VARIABLE_COLOR_RGBA_FLOAT) \
  X(ColorRGBADouble, ColorRGBA<double>, ZOR_VARIABLE_COLOR_RGBA_DOUBLE)
