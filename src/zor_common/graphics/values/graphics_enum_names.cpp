/*
 * Translates a material input's type and a vertex attribute's format and value type between stored
 * number and name. Three converters follow one pattern: the first call builds a table from a
 * constant row array, and that call and later ones return what the table's convert answers. The
 * converters share no table, so a name is looked up just among the rows of its own enumeration.
 */
#include "zor_common/graphics/values/graphics_enum_names.h"

#include "zor_common/layout/enum_name_table.h"

namespace {

using zor::EnumNameRow;
using zor::EnumNameTable;

// N is deduced from the array's type, so a pointer passed by mistake does not compile.
template <typename T, unsigned int N>
constexpr unsigned int countOf(const EnumNameRow<T> (&)[N]) {
  return N;
}

// Rows are 8 bits wide as stored, though the enumeration is held in 32: a held value must fit
// before it is narrowed, as 258 would arrive as 2.
const EnumNameRow<uint8_t> MATERIAL_INPUT_TYPE_ROWS[] = {
    {"STATIC_VALUE", 0},
    {"VERTEX_ATTRIBUTE", 1},
    {"UNIFORM_BUFFER", 2},
};

// CUSTOM is -1, so the stored type has to be signed.
const EnumNameRow<int16_t> VERTEX_ATTRIBUTE_FORMAT_ROWS[] = {
    {"CUSTOM", -1},      {"POSITION", 0},   {"NORMAL", 1},       {"TANGENT", 2},      {"BITANGENT", 3},
    {"COLOR1", 4},       {"COLOR2", 5},     {"TEXCOORD1", 6},    {"TEXCOORD2", 7},    {"TEXCOORD3", 8},
    {"TEXCOORD4", 9},    {"BONE_WEIGHT", 10}, {"BONE_INDEX", 11}, {"BONE_TOTAL", 12},
};

// The numbering has gaps at 12, 35 to 52 and 65 to 70. Signed comes before unsigned for the
// scalars (INT32 is 6) but after it for the vectors (VECTOR2_INT32 is 14).
const EnumNameRow<int16_t> VERTEX_ATTRIBUTE_TYPE_ROWS[] = {
    {"INT32", 6},
    {"UINT32", 7},
    {"INT64", 8},
    {"UINT64", 9},
    {"FLOAT", 10},
    {"DOUBLE", 11},
    {"VECTOR2_UINT32", 13},
    {"VECTOR2_INT32", 14},
    {"VECTOR2_UINT64", 15},
    {"VECTOR2_INT64", 16},
    {"VECTOR2_FLOAT", 17},
    {"VECTOR2_DOUBLE", 18},
    {"VECTOR3_UINT32", 19},
    {"VECTOR3_INT32", 20},
    {"VECTOR3_UINT64", 21},
    {"VECTOR3_INT64", 22},
    {"VECTOR3_FLOAT", 23},
    {"VECTOR3_DOUBLE", 24},
    {"VECTOR4_UINT32", 25},
    {"VECTOR4_INT32", 26},
    {"VECTOR4_UINT64", 27},
    {"VECTOR4_INT64", 28},
    {"VECTOR4_FLOAT", 29},
    {"VECTOR4_DOUBLE", 30},
    {"MATRIX3x3_FLOAT", 31},
    {"MATRIX3x3_DOUBLE", 32},
    {"MATRIX4x4_FLOAT", 33},
    {"MATRIX4x4_DOUBLE", 34},
    {"RECT_SIZE_INT32", 53},
    {"RECT_SIZE_INT64", 54},
    {"RECT_SIZE_FLOAT", 55},
    {"RECT_SIZE_DOUBLE", 56},
    {"RECT_INT32", 57},
    {"RECT_INT64", 58},
    {"RECT_FLOAT", 59},
    {"RECT_DOUBLE", 60},
    {"BOX_SIZE_FLOAT", 61},
    {"BOX_SIZE_DOUBLE", 62},
    {"BOX_FLOAT", 63},
    {"BOX_DOUBLE", 64},
    {"COLOR_RGB_FLOAT", 71},
    {"COLOR_RGB_DOUBLE", 72},
    {"COLOR_RGBA_FLOAT", 73},
    {"COLOR_RGBA_DOUBLE", 74},
};

}  // namespace

// Each table is made by its first call and never destroyed: the serializers may convert until the
// very end of the process, after static destructors have begun.
zor::bool_t zor_convertMaterialInputTypeName(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue) {
  static EnumNameTable<uint8_t>* const s_table =
      new EnumNameTable<uint8_t>(MATERIAL_INPUT_TYPE_ROWS, countOf(MATERIAL_INPUT_TYPE_ROWS));
  return s_table->convert(p_name, p_value, p_toValue);
}

zor::bool_t zor_convertVertexAttributeFormatName(zor::String& p_name, int16_t& p_value, zor::bool_t p_toValue) {
  static EnumNameTable<int16_t>* const s_table =
      new EnumNameTable<int16_t>(VERTEX_ATTRIBUTE_FORMAT_ROWS, countOf(VERTEX_ATTRIBUTE_FORMAT_ROWS));
  // One argument is input and the other output: "TEXCOORD1" gives 6 with p_toValue, and 6 gives
  // "TEXCOORD1" without it.
  return s_table->convert(p_name, p_value, p_toValue);
}

zor::bool_t zor_convertVertexAttributeTypeName(zor::String& p_name, int16_t& p_value, zor::bool_t p_toValue) {
  static EnumNameTable<int16_t>* const s_table =
      new EnumNameTable<int16_t>(VERTEX_ATTRIBUTE_TYPE_ROWS, countOf(VERTEX_ATTRIBUTE_TYPE_ROWS));
  return s_table->convert(p_name, p_value, p_toValue);
}
