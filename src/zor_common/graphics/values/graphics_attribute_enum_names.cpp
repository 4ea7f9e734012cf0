/*
 * Converts seven drawing and material enumerations between a number and its text name. Constant
 * arrays pair each name with its number, and one macro turns an array into a global converter,
 * which builds its table on the first call and answers from it afterwards. p_toValue picks the
 * direction, and the table's answer is returned unchanged. The rows state the numbers by hand, so
 * a new enumerator needs a row here too.
 */
#include "zor_common/graphics/values/graphics_attribute_enum_names.h"

#include "zor_common/layout/enum_name_table.h"

namespace {

using zor::EnumNameRow;
using zor::EnumNameTable;

// Mirrors CompositingOperatorEnum from 0 to 28 without a gap: SOFT_LIGHT and 22 convert into each
// other, while 29 has no row.
const EnumNameRow<uint32_t> COMPOSITING_OPERATOR_ROWS[] = {
    {"OVER", 0},          {"CLEAR", 1},           {"SOURCE", 2},      {"IN", 3},          {"OUT", 4},
    {"ATOP", 5},          {"DEST", 6},            {"DEST_OVER", 7},   {"DEST_IN", 8},     {"DEST_OUT", 9},
    {"DEST_ATOP", 10},    {"XOR", 11},            {"ADD", 12},        {"SATURATE", 13},   {"MULTIPLY", 14},
    {"SCREEN", 15},       {"OVERLAY", 16},        {"DARKEN", 17},     {"LIGHTEN", 18},    {"COLOR_DODGE", 19},
    {"COLOR_BURN", 20},   {"HARD_LIGHT", 21},     {"SOFT_LIGHT", 22}, {"DIFFERENCE", 23}, {"EXCLUSION", 24},
    {"HSL_HUE", 25},      {"HSL_SATURATION", 26}, {"HSL_COLOR", 27},  {"HSL_LUMINOSITY", 28},
};
const EnumNameRow<uint32_t> LINE_CAP_ROWS[] = {{"BUTT", 0}, {"ROUND", 1}, {"SQUARE", 2}};
// ROUND is also a line cap, and NONE stands in two texture lists below; a separate table per
// enumeration keeps such shared names apart.
const EnumNameRow<uint32_t> LINE_JOIN_ROWS[] = {{"MITER", 0}, {"ROUND", 1}, {"BEVEL", 2}};
const EnumNameRow<int16_t> TEXTURE_EXTEND_ROWS[] = {{"NONE", 0}, {"REPEAT", 1}, {"MIRROR", 2}};
const EnumNameRow<int16_t> TEXTURE_FILTERING_ROWS[] = {{"NEAREST", 0}, {"LINEAR", 1}, {"GAUSSIAN", 2},
                                                               {"FAST", 3},    {"GOOD", 4},   {"BEST", 5}};
const EnumNameRow<int16_t> TEXTURE_SUBSAMPLING_ROWS[] = {{"NONE", 0}, {"AREA", 1}};
// A row's place is not its value: ADDITION comes first but carries 2.
const EnumNameRow<int16_t> MATERIAL_OPERATOR_ROWS[] = {
    {"ADDITION", 2}, {"SUBTRACTION", 3}, {"PRODUCT", 4}, {"DIVISION", 5}};

}  // namespace

// One table per enumeration, made by its first call and never destroyed: the serializers may
// convert until the very end of the process, after static destructors have begun.
#define ZOR_GRAPHICS_ATTRIBUTE_CONVERTER(p_function, p_type, p_rows)                                          \
  zor::bool_t p_function(zor::String& p_name, p_type& p_value, zor::bool_t p_toValue) {                       \
    static EnumNameTable<p_type>* const s_table =                                                     \
        new EnumNameTable<p_type>(p_rows, static_cast<unsigned int>(sizeof(p_rows) / sizeof(p_rows[0]))); \
    return s_table->convert(p_name, p_value, p_toValue);                                                      \
  }

// The macro counts the rows with sizeof, 29 for this array, so p_rows must name the array itself
// and not a pointer to it.
ZOR_GRAPHICS_ATTRIBUTE_CONVERTER(zor_convertCompositingOperatorEnum, uint32_t, COMPOSITING_OPERATOR_ROWS)
ZOR_GRAPHICS_ATTRIBUTE_CONVERTER(zor_convertLineCapEnum, uint32_t, LINE_CAP_ROWS)
ZOR_GRAPHICS_ATTRIBUTE_CONVERTER(zor_convertLineJoinEnum, uint32_t, LINE_JOIN_ROWS)
ZOR_GRAPHICS_ATTRIBUTE_CONVERTER(zor_convertTextureExtendEnum, int16_t, TEXTURE_EXTEND_ROWS)
ZOR_GRAPHICS_ATTRIBUTE_CONVERTER(zor_convertTextureFilteringEnum, int16_t, TEXTURE_FILTERING_ROWS)
ZOR_GRAPHICS_ATTRIBUTE_CONVERTER(zor_convertTextureSubsamplingEnum, int16_t, TEXTURE_SUBSAMPLING_ROWS)
ZOR_GRAPHICS_ATTRIBUTE_CONVERTER(zor_convertMaterialOperatorEnum, int16_t, MATERIAL_OPERATOR_ROWS)
#undef ZOR_GRAPHICS_ATTRIBUTE_CONVERTER
