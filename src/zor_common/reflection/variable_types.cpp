#include "zor_common/reflection/variable_types.h"

#include <cstddef>

namespace {

struct VariableTypeInfo {
  const char* m_typeName;
  const char* m_serializedName;
  uint32_t m_size;
};

// Indexed by tag, every tag from 0 to the last one listed.
const VariableTypeInfo s_variableTypes[] = {
    {"Unknown", "NONE", 0},                                            // 0 ZOR_VARIABLE_NONE
    {"bool_t", "BOOL", 1},                                             // 1 ZOR_VARIABLE_BOOL
    {"int8_t", "INT8", 1},                                             // 2 ZOR_VARIABLE_INT8
    {"uint8_t", "UINT8", 1},                                           // 3 ZOR_VARIABLE_UINT8
    {"int16_t", "INT16", 2},                                           // 4 ZOR_VARIABLE_INT16
    {"uint16_t", "UINT16", 2},                                         // 5 ZOR_VARIABLE_UINT16
    {"int32_t", "INT32", 4},                                           // 6 ZOR_VARIABLE_INT32
    {"uint32_t", "UINT32", 4},                                         // 7 ZOR_VARIABLE_UINT32
    {"int64_t", "INT64", 8},                                           // 8 ZOR_VARIABLE_INT64
    {"uint64_t", "UINT64", 8},                                         // 9 ZOR_VARIABLE_UINT64
    {"float", "FLOAT", 4},                                             // 10 ZOR_VARIABLE_FLOAT
    {"double", "DOUBLE", 8},                                           // 11 ZOR_VARIABLE_DOUBLE
    {"String", "STRING", 0},                                           // 12 ZOR_VARIABLE_STRING
    {"Unknown", "VECTOR2_UINT32", 0},                                  // 13 ZOR_VARIABLE_VECTOR2_UINT32
    {"Vector2<int32_t>", "VECTOR2_INT32", 8},                          // 14 ZOR_VARIABLE_VECTOR2_INT32
    {"Unknown", "VECTOR2_UINT64", 0},                                  // 15 ZOR_VARIABLE_VECTOR2_UINT64
    {"Vector2<int64_t>", "VECTOR2_INT64", 16},                         // 16 ZOR_VARIABLE_VECTOR2_INT64
    {"Vector2<float>", "VECTOR2_FLOAT", 8},                            // 17 ZOR_VARIABLE_VECTOR2_FLOAT
    {"Vector2<double>", "VECTOR2_DOUBLE", 16},                         // 18 ZOR_VARIABLE_VECTOR2_DOUBLE
    {"Unknown", "VECTOR3_UINT32", 0},                                  // 19 ZOR_VARIABLE_VECTOR3_UINT32
    {"Unknown", "VECTOR3_INT32", 0},                                   // 20 ZOR_VARIABLE_VECTOR3_INT32
    {"Unknown", "VECTOR3_UINT64", 0},                                  // 21 ZOR_VARIABLE_VECTOR3_UINT64
    {"Unknown", "VECTOR3_INT64", 0},                                   // 22 ZOR_VARIABLE_VECTOR3_INT64
    {"Vector3<float>", "VECTOR3_FLOAT", 12},                           // 23 ZOR_VARIABLE_VECTOR3_FLOAT
    {"Vector3<double>", "VECTOR3_DOUBLE", 24},                         // 24 ZOR_VARIABLE_VECTOR3_DOUBLE
    {"Unknown", "VECTOR4_UINT32", 0},                                  // 25 ZOR_VARIABLE_VECTOR4_UINT32
    {"Unknown", "VECTOR4_INT32", 0},                                   // 26 ZOR_VARIABLE_VECTOR4_INT32
    {"Unknown", "VECTOR4_UINT64", 0},                                  // 27 ZOR_VARIABLE_VECTOR4_UINT64
    {"Unknown", "VECTOR4_INT64", 0},                                   // 28 ZOR_VARIABLE_VECTOR4_INT64
    {"Vector4<float>", "VECTOR4_FLOAT", 16},                           // 29 ZOR_VARIABLE_VECTOR4_FLOAT
    {"Vector4<double>", "VECTOR4_DOUBLE", 32},                         // 30 ZOR_VARIABLE_VECTOR4_DOUBLE
    {"Matrix3x3<float>", "MATRIX3x3_FLOAT", 36},                       // 31 ZOR_VARIABLE_MATRIX3x3_FLOAT
    {"Matrix3x3<double>", "MATRIX3x3_DOUBLE", 72},                     // 32 ZOR_VARIABLE_MATRIX3x3_DOUBLE
    {"Matrix4x4<float>", "MATRIX4x4_FLOAT", 64},                       // 33 ZOR_VARIABLE_MATRIX4x4_FLOAT
    {"Matrix4x4<double>", "MATRIX4x4_DOUBLE", 128},                    // 34 ZOR_VARIABLE_MATRIX4x4_DOUBLE
    {"ExtPositionX<float>", "EXT_POSITION_X_FLOAT", 5},                // 35 ZOR_VARIABLE_EXT_POSITION_X_FLOAT
    {"ExtPositionX<double>", "EXT_POSITION_X_DOUBLE", 9},              // 36 ZOR_VARIABLE_EXT_POSITION_X_DOUBLE
    {"ExtPositionY<float>", "EXT_POSITION_Y_FLOAT", 5},                // 37 ZOR_VARIABLE_EXT_POSITION_Y_FLOAT
    {"ExtPositionY<double>", "EXT_POSITION_Y_DOUBLE", 9},              // 38 ZOR_VARIABLE_EXT_POSITION_Y_DOUBLE
    {"ExtPositionZ<float>", "EXT_POSITION_Z_FLOAT", 5},                // 39 ZOR_VARIABLE_EXT_POSITION_Z_FLOAT
    {"ExtPositionZ<double>", "EXT_POSITION_Z_DOUBLE", 9},              // 40 ZOR_VARIABLE_EXT_POSITION_Z_DOUBLE
    {"ExtDimensionWidth<float>", "EXT_DIMENSION_WIDTH_FLOAT", 5},      // 41 ZOR_VARIABLE_EXT_DIMENSION_WIDTH_FLOAT
    {"ExtDimensionWidth<double>", "EXT_DIMENSION_WIDTH_DOUBLE", 9},    // 42 ZOR_VARIABLE_EXT_DIMENSION_WIDTH_DOUBLE
    {"ExtDimensionHeight<float>", "EXT_DIMENSION_HEIGHT_FLOAT", 5},    // 43 ZOR_VARIABLE_EXT_DIMENSION_HEIGHT_FLOAT
    {"ExtDimensionHeight<double>", "EXT_DIMENSION_HEIGHT_DOUBLE", 9},  // 44 ZOR_VARIABLE_EXT_DIMENSION_HEIGHT_DOUBLE
    {"ExtDimensionDepth<float>", "EXT_DIMENSION_DEPTH_FLOAT", 5},      // 45 ZOR_VARIABLE_EXT_DIMENSION_DEPTH_FLOAT
    {"ExtDimensionDepth<double>", "EXT_DIMENSION_DEPTH_DOUBLE", 9},    // 46 ZOR_VARIABLE_EXT_DIMENSION_DEPTH_DOUBLE
    {"ExtVector2<int32_t>", "EXT_VECTOR2_INT32", 10},                  // 47 ZOR_VARIABLE_EXT_VECTOR2_INT32
    {"ExtVector2<int64_t>", "EXT_VECTOR2_INT64", 18},                  // 48 ZOR_VARIABLE_EXT_VECTOR2_INT64
    {"ExtVector2<float>", "EXT_VECTOR2_FLOAT", 10},                    // 49 ZOR_VARIABLE_EXT_VECTOR2_FLOAT
    {"ExtVector2<double>", "EXT_VECTOR2_DOUBLE", 18},                  // 50 ZOR_VARIABLE_EXT_VECTOR2_DOUBLE
    {"ExtVector3<float>", "EXT_VECTOR3_FLOAT", 15},                    // 51 ZOR_VARIABLE_EXT_VECTOR3_FLOAT
    {"ExtVector3<double>", "EXT_VECTOR3_DOUBLE", 27},                  // 52 ZOR_VARIABLE_EXT_VECTOR3_DOUBLE
    {"RectSize<int32_t>", "RECT_SIZE_INT32", 8},                       // 53 ZOR_VARIABLE_RECT_SIZE_INT32
    {"RectSize<int64_t>", "RECT_SIZE_INT64", 16},                      // 54 ZOR_VARIABLE_RECT_SIZE_INT64
    {"RectSize<float>", "RECT_SIZE_FLOAT", 8},                         // 55 ZOR_VARIABLE_RECT_SIZE_FLOAT
    {"RectSize<double>", "RECT_SIZE_DOUBLE", 16},                      // 56 ZOR_VARIABLE_RECT_SIZE_DOUBLE
    {"Rect<int32_t>", "RECT_INT32", 16},                               // 57 ZOR_VARIABLE_RECT_INT32
    {"Rect<int64_t>", "RECT_INT64", 32},                               // 58 ZOR_VARIABLE_RECT_INT64
    {"Rect<float>", "RECT_FLOAT", 16},                                 // 59 ZOR_VARIABLE_RECT_FLOAT
    {"Rect<double>", "RECT_DOUBLE", 32},                               // 60 ZOR_VARIABLE_RECT_DOUBLE
    {"BoxSize<float>", "BOX_SIZE_FLOAT", 12},                          // 61 ZOR_VARIABLE_BOX_SIZE_FLOAT
    {"BoxSize<double>", "BOX_SIZE_DOUBLE", 24},                        // 62 ZOR_VARIABLE_BOX_SIZE_DOUBLE
    {"Box<float>", "BOX_FLOAT", 24},                                   // 63 ZOR_VARIABLE_BOX_FLOAT
    {"Box<double>", "BOX_DOUBLE", 48},                                 // 64 ZOR_VARIABLE_BOX_DOUBLE
    {"ExtRect<int32_t>", "EXT_RECT_INT32", 46},                        // 65 ZOR_VARIABLE_EXT_RECT_INT32
    {"ExtRect<int64_t>", "EXT_RECT_INT64", 86},                        // 66 ZOR_VARIABLE_EXT_RECT_INT64
    {"ExtRect<float>", "EXT_RECT_FLOAT", 46},                          // 67 ZOR_VARIABLE_EXT_RECT_FLOAT
    {"ExtRect<double>", "EXT_RECT_DOUBLE", 86},                        // 68 ZOR_VARIABLE_EXT_RECT_DOUBLE
    {"ExtBox<float>", "EXT_BOX_FLOAT", 69},                            // 69 ZOR_VARIABLE_EXT_BOX_FLOAT
    {"ExtBox<double>", "EXT_BOX_DOUBLE", 129},                         // 70 ZOR_VARIABLE_EXT_BOX_DOUBLE
    {"ColorRGB<float>", "COLOR_RGB_FLOAT", 12},                        // 71 ZOR_VARIABLE_COLOR_RGB_FLOAT
    {"ColorRGB<double>", "COLOR_RGB_DOUBLE", 24},                      // 72 ZOR_VARIABLE_COLOR_RGB_DOUBLE
    {"ColorRGBA<float>", "COLOR_RGBA_FLOAT", 16},                      // 73 ZOR_VARIABLE_COLOR_RGBA_FLOAT
    {"ColorRGBA<double>", "COLOR_RGBA_DOUBLE", 32},                    // 74 ZOR_VARIABLE_COLOR_RGBA_DOUBLE
    {"GUID_t", "GUID", 16},                                            // 75 ZOR_VARIABLE_GUID
    {"ObjectGUIDReference", "GUID_OBJECT_REFERENCE", 33},              // 76 ZOR_VARIABLE_GUID_OBJECT_REFERENCE
    {"Unknown", "STRING_REFERENCE", 0},                                // 77 ZOR_VARIABLE_STRING_REFERENCE
    {"Unknown", "OBJECT_REFERENCE", 0},                                // 78 ZOR_VARIABLE_OBJECT_REFERENCE
    {"Unknown", nullptr, 0},                                           // 79 ZOR_VARIABLE_WRAPPED_STRING
    {"Unknown", nullptr, 0},                                           // 80 ZOR_VARIABLE_BYTE_POINTER
    {"Unknown", nullptr, 4},                                           // 81 ZOR_VARIABLE_ENUM
};

const char* const s_variableCategoryNames[] = {
    "UNKNOWN",  "BOOL",    "SCALAR", "VECTOR", "MATRIX",      "RECT",         "BOX",
    "EXT_RECT", "EXT_BOX", "STRING", "COLOR",  "OBJECT_GUID", "TEXTURE_GUID", "SUB_IMAGE_ID",
};

template <typename E, typename T, size_t N>
const T* findEntry(E p_value, const T (&p_table)[N]) {
  const int32_t index = static_cast<int32_t>(p_value);
  if (index < 0 || static_cast<size_t>(index) >= N) {
    return nullptr;
  }
  return &p_table[index];
}

}  // namespace

const char* zor_getVariableTypeName(zor::VariableTypeEnum p_type) {
  const VariableTypeInfo* info = findEntry(p_type, s_variableTypes);
  return info != nullptr ? info->m_typeName : "Unknown";
}

uint32_t zor_getVariableTypeSize(zor::VariableTypeEnum p_type) {
  const VariableTypeInfo* info = findEntry(p_type, s_variableTypes);
  return info != nullptr ? info->m_size : 0;
}

const char* zor_getVariableTypeSerializedName(zor::VariableTypeEnum p_type) {
  const VariableTypeInfo* info = findEntry(p_type, s_variableTypes);
  return info != nullptr ? info->m_serializedName : nullptr;
}

const char* zor_getVariableCategorySerializedName(zor::VariableCategoryEnum p_category) {
  const char* const* name = findEntry(p_category, s_variableCategoryNames);
  return name != nullptr ? *name : nullptr;
}
