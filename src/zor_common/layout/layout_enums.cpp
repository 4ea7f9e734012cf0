#include "zor_common/layout/layout_enums.h"

namespace {

using zor::EnumTextConverter;
using zor::String;

const char* const UNKNOWN_NAME = "Unknown";

constexpr const char* POSITION_X_NAMES[] = {"LEFT",
                                            "RIGHT",
                                            "CENTER",
                                            "PARENT_WIDTH_PERCENT",
                                            "ABSOLUTE",
                                            "PREV_LEFT",
                                            "PREV_RIGHT",
                                            "PREV_CENTER",
                                            "PREV_LEFT_PLUS_WIDTH_PERCENT",
                                            "NEXT_LEFT",
                                            "NEXT_RIGHT",
                                            "NEXT_CENTER",
                                            "NEXT_LEFT_PLUS_WIDTH_PERCENT",
                                            "RIGHT_MINUS_WIDTH",
                                            "PARENT_WIDTH_PERCENT_MINUS_WIDTH",
                                            "PARENT_WIDTH_PERCENT_WITHOUT_WIDTH"};

// Data files store the x anchor 13 under the name it had before it was renamed; the converter
// takes the name list with that one name changed.
struct PositionXConverterNames {
  const char* m_names[16];
};
constexpr PositionXConverterNames makePositionXConverterNames() {
  PositionXConverterNames table{};
  for (unsigned int i = 0; i < 16; ++i) {
    table.m_names[i] = POSITION_X_NAMES[i];
  }
  table.m_names[13] = "RIGHT_MINUS_SIZE";
  return table;
}
constexpr PositionXConverterNames POSITION_X_CONVERTER_NAMES = makePositionXConverterNames();

const char* const POSITION_Y_NAMES[] = {"TOP",
                                        "BOTTOM",
                                        "CENTER",
                                        "PARENT_HEIGHT_PERCENT",
                                        "ABSOLUTE",
                                        "PREV_TOP",
                                        "PREV_BOTTOM",
                                        "PREV_CENTER",
                                        "PREV_TOP_PLUS_HEIGHT_PERCENT",
                                        "NEXT_TOP",
                                        "NEXT_BOTTOM",
                                        "NEXT_CENTER",
                                        "NEXT_TOP_PLUS_HEIGHT_PERCENT",
                                        "BOTTOM_MINUS_HEIGHT",
                                        "PARENT_HEIGHT_PERCENT_MINUS_HEIGHT",
                                        "PARENT_HEIGHT_PERCENT_WITHOUT_HEIGHT"};

const char* const POSITION_Z_NAMES[] = {"NEAR",
                                        "FAR",
                                        "CENTER",
                                        "PARENT_DEPTH_PERCENT",
                                        "ABSOLUTE",
                                        "PREV_NEAR",
                                        "PREV_FAR",
                                        "PREV_CENTER",
                                        "PREV_NEAR_PLUS_DEPTH_PERCENT",
                                        "NEXT_NEAR",
                                        "NEXT_FAR",
                                        "NEXT_CENTER",
                                        "NEXT_NEAR_PLUS_DEPTH_PERCENT",
                                        "FAR_MINUS_DEPTH",
                                        "PARENT_DEPTH_PERCENT_MINUS_DEPTH",
                                        "PARENT_DEPTH_PERCENT_WITHOUT_DEPTH"};

const char* const SIZE_WIDTH_NAMES[] = {"WIDTH",
                                        "PARENT_WIDTH",
                                        "PARENT_WIDTH_PERCENT",
                                        "RATIO",
                                        "RATIO_ASPECT",
                                        "RATIO_ASPECT_UPPER_LIMIT",
                                        "RATIO_ASPECT_LOWER_LIMIT",
                                        "LEFT",
                                        "RIGHT",
                                        "CENTER",
                                        "PREV_LEFT",
                                        "PREV_RIGHT",
                                        "PREV_CENTER",
                                        "PREV_WIDTH",
                                        "PREV_WIDTH_PERCENT",
                                        "NEXT_LEFT",
                                        "NEXT_RIGHT",
                                        "NEXT_CENTER",
                                        "NEXT_WIDTH",
                                        "NEXT_WIDTH_PERCENT",
                                        "WIDTH_NEWLINE",
                                        "CONTENT_WIDTH",
                                        "CONTENT_WIDTH_NO_DS"};

const char* const SIZE_HEIGHT_NAMES[] = {"HEIGHT",
                                         "PARENT_HEIGHT",
                                         "PARENT_HEIGHT_PERCENT",
                                         "RATIO",
                                         "RATIO_ASPECT",
                                         "RATIO_ASPECT_UPPER_LIMIT",
                                         "RATIO_ASPECT_LOWER_LIMIT",
                                         "TOP",
                                         "BOTTOM",
                                         "CENTER",
                                         "PREV_TOP",
                                         "PREV_BOTTOM",
                                         "PREV_CENTER",
                                         "PREV_HEIGHT",
                                         "PREV_HEIGHT_PERCENT",
                                         "NEXT_TOP",
                                         "NEXT_BOTTOM",
                                         "NEXT_CENTER",
                                         "NEXT_HEIGHT",
                                         "NEXT_HEIGHT_PERCENT",
                                         "HEIGHT_NEWLINE",
                                         "CONTENT_HEIGHT",
                                         "CONTENT_HEIGHT_NO_DS"};

const char* const SIZE_DEPTH_NAMES[] = {"DEPTH",
                                        "PARENT_DEPTH",
                                        "PARENT_DEPTH_PERCENT",
                                        "RATIO",
                                        "RATIO_ASPECT",
                                        "RATIO_ASPECT_UPPER_LIMIT",
                                        "RATIO_ASPECT_LOWER_LIMIT",
                                        "NEAR",
                                        "FAR",
                                        "CENTER",
                                        "PREV_NEAR",
                                        "PREV_FAR",
                                        "PREV_CENTER",
                                        "PREV_DEPTH",
                                        "PREV_DEPTH_PERCENT",
                                        "NEXT_NEAR",
                                        "NEXT_FAR",
                                        "NEXT_CENTER",
                                        "NEXT_DEPTH",
                                        "NEXT_DEPTH_PERCENT",
                                        "DEPTH_NEWLINE",
                                        "CONTENT_DEPTH"};

#define SEPARATOR_NAME(p_prefix, p_number) #p_prefix "_SEPARATOR_" #p_number,
const char* const V_SEPARATOR_NAMES[] = {ZOR_LAYOUT_SEPARATORS(SEPARATOR_NAME, V)};
const char* const H_SEPARATOR_NAMES[] = {ZOR_LAYOUT_SEPARATORS(SEPARATOR_NAME, H)};
const char* const D_SEPARATOR_NAMES[] = {ZOR_LAYOUT_SEPARATORS(SEPARATOR_NAME, D)};
#undef SEPARATOR_NAME

const char* const HORIZONTAL_PLACEMENT_NAMES[] = {"LEFT", "RIGHT", "CENTER"};
const char* const VERTICAL_PLACEMENT_NAMES[] = {"TOP", "BOTTOM", "CENTER"};
const char* const AXIS_NAMES[] = {"X", "Y", "Z"};

const char* const FILLET_TYPE_NAMES[] = {"LINEAR",  "CONVEX",   "CONCAVE", "HALFCIRCLE",
                                         "ONESTEP", "TWOSTEPS", "ENGRAVED"};
const char* const SPLINE_TYPE_NAMES[] = {"LINEAR",       "QUADRATIC",       "CUBIC",      "BEZIER_QUADRATIC",
                                         "BEZIER_CUBIC", "NURBS_QUADRATIC", "NURBS_CUBIC"};
const char* const INTERPOLATION_NAMES[] = {"NEAREST",          "LINEAR",       "QUADRATIC", "CUBIC",
                                           "BEZIER_QUADRATIC", "BEZIER_CUBIC", "ROUND"};

template <unsigned int N>
constexpr unsigned int countOf(const char* const (&)[N]) {
  return N;
}

static_assert(countOf(POSITION_X_NAMES) == 16 && countOf(POSITION_X_CONVERTER_NAMES.m_names) == 16 &&
                  countOf(POSITION_Y_NAMES) == 16 && countOf(POSITION_Z_NAMES) == 16,
              "position anchors are 0 to 15");
static_assert(countOf(SIZE_WIDTH_NAMES) == 23 && countOf(SIZE_HEIGHT_NAMES) == 23 && countOf(SIZE_DEPTH_NAMES) == 22,
              "size anchors are 0 to 22, depth 0 to 21");
static_assert(countOf(V_SEPARATOR_NAMES) == EnumTextConverter::SEPARATOR_COUNT &&
                  countOf(H_SEPARATOR_NAMES) == EnumTextConverter::SEPARATOR_COUNT &&
                  countOf(D_SEPARATOR_NAMES) == EnumTextConverter::SEPARATOR_COUNT,
              "sixteen separators");

// A name from the low members 0 to p_count - 1 and, when there are separators, 128 to 143.
const char* getAnchorName(uint8_t p_value, const char* const* p_names, unsigned int p_count,
                          const char* const* p_separatorNames) {
  if (p_value < p_count) {
    return p_names[p_value];
  }
  if (p_value >= EnumTextConverter::FIRST_SEPARATOR_VALUE &&
      p_value < EnumTextConverter::FIRST_SEPARATOR_VALUE + EnumTextConverter::SEPARATOR_COUNT) {
    return p_separatorNames[p_value - EnumTextConverter::FIRST_SEPARATOR_VALUE];
  }
  return UNKNOWN_NAME;
}

void appendAnchorNames(zor::List<String>& p_list, const char* const* p_names, unsigned int p_count,
                       const char* const* p_separatorNames) {
  for (unsigned int i = 0; i < p_count; ++i) {
    p_list.pushBack(String(p_names[i]));
  }
  for (unsigned int i = 0; i < EnumTextConverter::SEPARATOR_COUNT; ++i) {
    p_list.pushBack(String(p_separatorNames[i]));
  }
}

// The placements and the axis: the argument is compared at its full width, so a negative number
// has no name either.
const char* getSmallEnumName(int32_t p_value, const char* const* p_names) {
  if (p_value == 1) {
    return p_names[1];
  }
  if (p_value == 2) {
    return p_names[2];
  }
  if (p_value == 0) {
    return p_names[0];
  }
  return UNKNOWN_NAME;
}

void appendSmallEnumNames(zor::List<String>& p_names, const char* const* p_enumNames) {
  for (int32_t i = 0; i < 3; ++i) {
    p_names.pushBack(String(getSmallEnumName(i, p_enumNames)));
  }
}

}  // namespace

// Each converter's table is made by the first call and never destroyed: the serializers may use
// it until the very end of the process, after static destructors have begun.
#define ZOR_DEFINE_ENUM_TEXT_CONVERTER(p_function, p_names, p_separators)                                         \
  zor::bool_t p_function(zor::String& p_text, uint8_t& p_value, zor::bool_t p_textToValue) {                      \
    static EnumTextConverter* const s_converter = new EnumTextConverter(p_names, countOf(p_names), p_separators); \
    return s_converter->convert(p_text, p_value, p_textToValue);                                                  \
  }

ZOR_DEFINE_ENUM_TEXT_CONVERTER(zor_convertPositionXAnchorEnum, POSITION_X_CONVERTER_NAMES.m_names, V_SEPARATOR_NAMES)
ZOR_DEFINE_ENUM_TEXT_CONVERTER(zor_convertPositionYAnchorEnum, POSITION_Y_NAMES, H_SEPARATOR_NAMES)
ZOR_DEFINE_ENUM_TEXT_CONVERTER(zor_convertPositionZAnchorEnum, POSITION_Z_NAMES, D_SEPARATOR_NAMES)
ZOR_DEFINE_ENUM_TEXT_CONVERTER(zor_convertSizeWidthAnchorEnum, SIZE_WIDTH_NAMES, V_SEPARATOR_NAMES)
ZOR_DEFINE_ENUM_TEXT_CONVERTER(zor_convertSizeHeightAnchorEnum, SIZE_HEIGHT_NAMES, H_SEPARATOR_NAMES)
ZOR_DEFINE_ENUM_TEXT_CONVERTER(zor_convertSizeDepthAnchorEnum, SIZE_DEPTH_NAMES, D_SEPARATOR_NAMES)
ZOR_DEFINE_ENUM_TEXT_CONVERTER(zor_convertFilletTypeEnum, FILLET_TYPE_NAMES, nullptr)
ZOR_DEFINE_ENUM_TEXT_CONVERTER(zor_convertSplineTypeEnum, SPLINE_TYPE_NAMES, nullptr)
ZOR_DEFINE_ENUM_TEXT_CONVERTER(zor_convertInterpolationEnum, INTERPOLATION_NAMES, nullptr)

#undef ZOR_DEFINE_ENUM_TEXT_CONVERTER

const char* zor_getPositionXAnchorString(zor::PositionXAnchorEnum p_value) {
  return getAnchorName(static_cast<uint8_t>(p_value), POSITION_X_NAMES, countOf(POSITION_X_NAMES), V_SEPARATOR_NAMES);
}
const char* zor_getPositionYAnchorString(zor::PositionYAnchorEnum p_value) {
  return getAnchorName(static_cast<uint8_t>(p_value), POSITION_Y_NAMES, countOf(POSITION_Y_NAMES), H_SEPARATOR_NAMES);
}
const char* zor_getPositionZAnchorString(zor::PositionZAnchorEnum p_value) {
  return getAnchorName(static_cast<uint8_t>(p_value), POSITION_Z_NAMES, countOf(POSITION_Z_NAMES), D_SEPARATOR_NAMES);
}
const char* zor_getSizeWidthAnchorString(zor::SizeWidthAnchorEnum p_value) {
  return getAnchorName(static_cast<uint8_t>(p_value), SIZE_WIDTH_NAMES, countOf(SIZE_WIDTH_NAMES), V_SEPARATOR_NAMES);
}
const char* zor_getSizeHeightAnchorString(zor::SizeHeightAnchorEnum p_value) {
  return getAnchorName(static_cast<uint8_t>(p_value), SIZE_HEIGHT_NAMES, countOf(SIZE_HEIGHT_NAMES), H_SEPARATOR_NAMES);
}
const char* zor_getSizeDepthAnchorString(zor::SizeDepthAnchorEnum p_value) {
  return getAnchorName(static_cast<uint8_t>(p_value), SIZE_DEPTH_NAMES, countOf(SIZE_DEPTH_NAMES), D_SEPARATOR_NAMES);
}
const char* zor_getHorizontalPlacementString(zor::HorizontalPlacementEnum p_value) {
  return getSmallEnumName(static_cast<int32_t>(p_value), HORIZONTAL_PLACEMENT_NAMES);
}
const char* zor_getVerticalPlacementString(zor::VerticalPlacementEnum p_value) {
  return getSmallEnumName(static_cast<int32_t>(p_value), VERTICAL_PLACEMENT_NAMES);
}
const char* zor_getAxisString(zor::AxisEnum p_value) {
  return getSmallEnumName(static_cast<int32_t>(p_value), AXIS_NAMES);
}

void zor_getPositionXAnchorStrings(zor::List<String>& p_names) {
  appendAnchorNames(p_names, POSITION_X_NAMES, countOf(POSITION_X_NAMES), V_SEPARATOR_NAMES);
}
void zor_getPositionYAnchorStrings(zor::List<String>& p_names) {
  appendAnchorNames(p_names, POSITION_Y_NAMES, countOf(POSITION_Y_NAMES), H_SEPARATOR_NAMES);
}
void zor_getPositionZAnchorStrings(zor::List<String>& p_names) {
  appendAnchorNames(p_names, POSITION_Z_NAMES, countOf(POSITION_Z_NAMES), D_SEPARATOR_NAMES);
}
void zor_getSizeWidthAnchorStrings(zor::List<String>& p_names) {
  appendAnchorNames(p_names, SIZE_WIDTH_NAMES, countOf(SIZE_WIDTH_NAMES), V_SEPARATOR_NAMES);
}
void zor_getSizeHeightAnchorStrings(zor::List<String>& p_names) {
  appendAnchorNames(p_names, SIZE_HEIGHT_NAMES, countOf(SIZE_HEIGHT_NAMES), H_SEPARATOR_NAMES);
}
void zor_getSizeDepthAnchorStrings(zor::List<String>& p_names) {
  appendAnchorNames(p_names, SIZE_DEPTH_NAMES, countOf(SIZE_DEPTH_NAMES), D_SEPARATOR_NAMES);
}
void zor_getHorizontalPlacementStrings(zor::List<String>& p_names) {
  appendSmallEnumNames(p_names, HORIZONTAL_PLACEMENT_NAMES);
}
void zor_getVerticalPlacementStrings(zor::List<String>& p_names) {
  appendSmallEnumNames(p_names, VERTICAL_PLACEMENT_NAMES);
}
void zor_getAxisStrings(zor::List<String>& p_names) { appendSmallEnumNames(p_names, AXIS_NAMES); }
