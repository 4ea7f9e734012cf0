// The one-byte enums of the layout values: the position anchors and size anchors that tell an
// anchored value how its numbers are measured, and the placement, axis, fillet and spline enums
// of text and shapes, with the names of the interpolation enum, which the images define. Each
// comes with a name function ("Unknown" for a number without a name), a name list, or an enum
// text converter through which the text formats store the member by name (raw and binary
// formats store the byte).
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/layout/enum_text_converter.h"
#include "zor_common/math/interpolation_enum.h"
#include "zor_common/text/string.h"

// Every axis's anchors end in sixteen separator members, 128 to 143: "V_SEPARATOR_1" to
// "V_SEPARATOR_16" for x and width, "H_" for y and height, "D_" for z and depth. p_item(p_prefix,
// n) is given each separator number n in turn.
// clang-format off
#define ZOR_LAYOUT_SEPARATORS(p_item, p_prefix)                                           \
  p_item(p_prefix, 1)  p_item(p_prefix, 2)  p_item(p_prefix, 3)  p_item(p_prefix, 4)      \
  p_item(p_prefix, 5)  p_item(p_prefix, 6)  p_item(p_prefix, 7)  p_item(p_prefix, 8)      \
  p_item(p_prefix, 9)  p_item(p_prefix, 10) p_item(p_prefix, 11) p_item(p_prefix, 12)     \
  p_item(p_prefix, 13) p_item(p_prefix, 14) p_item(p_prefix, 15) p_item(p_prefix, 16)
// clang-format on
#define ZOR_LAYOUT_SEPARATOR_MEMBER(p_prefix, p_number) p_prefix##_SEPARATOR_##p_number = 127 + p_number,

namespace zor {

enum class PositionXAnchorEnum : uint8_t {
  LEFT = 0,
  RIGHT = 1,
  CENTER = 2,
  PARENT_WIDTH_PERCENT = 3,
  ABSOLUTE = 4,
  PREV_LEFT = 5,
  PREV_RIGHT = 6,
  PREV_CENTER = 7,
  PREV_LEFT_PLUS_WIDTH_PERCENT = 8,
  NEXT_LEFT = 9,
  NEXT_RIGHT = 10,
  NEXT_CENTER = 11,
  NEXT_LEFT_PLUS_WIDTH_PERCENT = 12,
  RIGHT_MINUS_WIDTH = 13,
  PARENT_WIDTH_PERCENT_MINUS_WIDTH = 14,
  PARENT_WIDTH_PERCENT_WITHOUT_WIDTH = 15,
  ZOR_LAYOUT_SEPARATORS(ZOR_LAYOUT_SEPARATOR_MEMBER, V)
};

enum class PositionYAnchorEnum : uint8_t {
  TOP = 0,
  BOTTOM = 1,
  CENTER = 2,
  PARENT_HEIGHT_PERCENT = 3,
  ABSOLUTE = 4,
  PREV_TOP = 5,
  PREV_BOTTOM = 6,
  PREV_CENTER = 7,
  PREV_TOP_PLUS_HEIGHT_PERCENT = 8,
  NEXT_TOP = 9,
  NEXT_BOTTOM = 10,
  NEXT_CENTER = 11,
  NEXT_TOP_PLUS_HEIGHT_PERCENT = 12,
  BOTTOM_MINUS_HEIGHT = 13,
  PARENT_HEIGHT_PERCENT_MINUS_HEIGHT = 14,
  PARENT_HEIGHT_PERCENT_WITHOUT_HEIGHT = 15,
  ZOR_LAYOUT_SEPARATORS(ZOR_LAYOUT_SEPARATOR_MEMBER, H)
};

enum class PositionZAnchorEnum : uint8_t {
  NEAR = 0,
  FAR = 1,
  CENTER = 2,
  PARENT_DEPTH_PERCENT = 3,
  ABSOLUTE = 4,
  PREV_NEAR = 5,
  PREV_FAR = 6,
  PREV_CENTER = 7,
  PREV_NEAR_PLUS_DEPTH_PERCENT = 8,
  NEXT_NEAR = 9,
  NEXT_FAR = 10,
  NEXT_CENTER = 11,
  NEXT_NEAR_PLUS_DEPTH_PERCENT = 12,
  FAR_MINUS_DEPTH = 13,
  PARENT_DEPTH_PERCENT_MINUS_DEPTH = 14,
  PARENT_DEPTH_PERCENT_WITHOUT_DEPTH = 15,
  ZOR_LAYOUT_SEPARATORS(ZOR_LAYOUT_SEPARATOR_MEMBER, D)
};

enum class SizeWidthAnchorEnum : uint8_t {
  WIDTH = 0,
  PARENT_WIDTH = 1,
  PARENT_WIDTH_PERCENT = 2,
  RATIO = 3,
  RATIO_ASPECT = 4,
  RATIO_ASPECT_UPPER_LIMIT = 5,
  RATIO_ASPECT_LOWER_LIMIT = 6,
  LEFT = 7,
  RIGHT = 8,
  CENTER = 9,
  PREV_LEFT = 10,
  PREV_RIGHT = 11,
  PREV_CENTER = 12,
  PREV_WIDTH = 13,
  PREV_WIDTH_PERCENT = 14,
  NEXT_LEFT = 15,
  NEXT_RIGHT = 16,
  NEXT_CENTER = 17,
  NEXT_WIDTH = 18,
  NEXT_WIDTH_PERCENT = 19,
  WIDTH_NEWLINE = 20,
  CONTENT_WIDTH = 21,
  CONTENT_WIDTH_NO_DS = 22,
  ZOR_LAYOUT_SEPARATORS(ZOR_LAYOUT_SEPARATOR_MEMBER, V)
};

enum class SizeHeightAnchorEnum : uint8_t {
  HEIGHT = 0,
  PARENT_HEIGHT = 1,
  PARENT_HEIGHT_PERCENT = 2,
  RATIO = 3,
  RATIO_ASPECT = 4,
  RATIO_ASPECT_UPPER_LIMIT = 5,
  RATIO_ASPECT_LOWER_LIMIT = 6,
  TOP = 7,
  BOTTOM = 8,
  CENTER = 9,
  PREV_TOP = 10,
  PREV_BOTTOM = 11,
  PREV_CENTER = 12,
  PREV_HEIGHT = 13,
  PREV_HEIGHT_PERCENT = 14,
  NEXT_TOP = 15,
  NEXT_BOTTOM = 16,
  NEXT_CENTER = 17,
  NEXT_HEIGHT = 18,
  NEXT_HEIGHT_PERCENT = 19,
  HEIGHT_NEWLINE = 20,
  CONTENT_HEIGHT = 21,
  CONTENT_HEIGHT_NO_DS = 22,
  ZOR_LAYOUT_SEPARATORS(ZOR_LAYOUT_SEPARATOR_MEMBER, H)
};

// Depth has no second content form: 22 is not a member.
enum class SizeDepthAnchorEnum : uint8_t {
  DEPTH = 0,
  PARENT_DEPTH = 1,
  PARENT_DEPTH_PERCENT = 2,
  RATIO = 3,
  RATIO_ASPECT = 4,
  RATIO_ASPECT_UPPER_LIMIT = 5,
  RATIO_ASPECT_LOWER_LIMIT = 6,
  NEAR = 7,
  FAR = 8,
  CENTER = 9,
  PREV_NEAR = 10,
  PREV_FAR = 11,
  PREV_CENTER = 12,
  PREV_DEPTH = 13,
  PREV_DEPTH_PERCENT = 14,
  NEXT_NEAR = 15,
  NEXT_FAR = 16,
  NEXT_CENTER = 17,
  NEXT_DEPTH = 18,
  NEXT_DEPTH_PERCENT = 19,
  DEPTH_NEWLINE = 20,
  CONTENT_DEPTH = 21,
  ZOR_LAYOUT_SEPARATORS(ZOR_LAYOUT_SEPARATOR_MEMBER, D)
};

// The placements and the axis are held as full 32-bit numbers by their owners; they travel as one
// byte when serialized.
enum class HorizontalPlacementEnum : int32_t { LEFT = 0, RIGHT = 1, CENTER = 2 };
enum class VerticalPlacementEnum : int32_t { TOP = 0, BOTTOM = 1, CENTER = 2 };
enum class AxisEnum : int32_t { X = 0, Y = 1, Z = 2 };

// Held in 32 bits by the extrusions, lathes and solids; it travels as one byte.
enum class FilletTypeEnum : int32_t {
  LINEAR = 0,
  CONVEX = 1,
  CONCAVE = 2,
  HALFCIRCLE = 3,
  ONESTEP = 4,
  TWOSTEPS = 5,
  ENGRAVED = 6,
};

// Held in 32 bits by the splines, like the placements; it travels as one byte.
enum class SplineTypeEnum : int32_t {
  LINEAR = 0,
  QUADRATIC = 1,
  CUBIC = 2,
  BEZIER_QUADRATIC = 3,
  BEZIER_CUBIC = 4,
  NURBS_QUADRATIC = 5,
  NURBS_CUBIC = 6,
};

}  // namespace zor

// Name functions: constant texts that live as long as the program, never null, no lock taken.
const char* zor_getPositionXAnchorString(zor::PositionXAnchorEnum p_value);
const char* zor_getPositionYAnchorString(zor::PositionYAnchorEnum p_value);
const char* zor_getPositionZAnchorString(zor::PositionZAnchorEnum p_value);
const char* zor_getSizeWidthAnchorString(zor::SizeWidthAnchorEnum p_value);
const char* zor_getSizeHeightAnchorString(zor::SizeHeightAnchorEnum p_value);
const char* zor_getSizeDepthAnchorString(zor::SizeDepthAnchorEnum p_value);
const char* zor_getHorizontalPlacementString(zor::HorizontalPlacementEnum p_value);
const char* zor_getVerticalPlacementString(zor::VerticalPlacementEnum p_value);
const char* zor_getAxisString(zor::AxisEnum p_value);

// Name lists: append every member's name in value order; the list is not cleared.
void zor_getPositionXAnchorStrings(zor::List<zor::String>& p_names);
void zor_getPositionYAnchorStrings(zor::List<zor::String>& p_names);
void zor_getPositionZAnchorStrings(zor::List<zor::String>& p_names);
void zor_getSizeWidthAnchorStrings(zor::List<zor::String>& p_names);
void zor_getSizeHeightAnchorStrings(zor::List<zor::String>& p_names);
void zor_getSizeDepthAnchorStrings(zor::List<zor::String>& p_names);
void zor_getHorizontalPlacementStrings(zor::List<zor::String>& p_names);
void zor_getVerticalPlacementStrings(zor::List<zor::String>& p_names);
void zor_getAxisStrings(zor::List<zor::String>& p_names);

// Enum text converters (zor::EnumTextConverterFunction). The x converter names 13
// "RIGHT_MINUS_SIZE", the text data files hold, unlike its name function.
zor::bool_t zor_convertPositionXAnchorEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue);
zor::bool_t zor_convertPositionYAnchorEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue);
zor::bool_t zor_convertPositionZAnchorEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue);
zor::bool_t zor_convertSizeWidthAnchorEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue);
zor::bool_t zor_convertSizeHeightAnchorEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue);
zor::bool_t zor_convertSizeDepthAnchorEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue);
zor::bool_t zor_convertFilletTypeEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue);
zor::bool_t zor_convertSplineTypeEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue);
zor::bool_t zor_convertInterpolationEnum(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue);
