#include "zor_graphics/glsl/glsl_shader_text.h"

#include <cmath>

#include "zor_common/base/log.h"

namespace zor {

String zor_writeGLSLFloat(float p_value) {
  String text = String::newFormatted("%.9g", static_cast<double>(p_value));
  const char* data = text.getData();
  for (size_t i = 0; i < text.getLength(); ++i) {
    if (data[i] == '.' || data[i] == 'e' || data[i] == 'E') {
      return text;
    }
  }
  text += ".0";
  return text;
}

namespace {

String vectorOf(const char* p_type, const float* p_components, unsigned int p_count) {
  String text(p_type);
  text += "(";
  for (unsigned int i = 0; i < p_count; ++i) {
    if (i != 0) {
      text += ", ";
    }
    text += zor_writeGLSLFloat(p_components[i]);
  }
  text += ")";
  return text;
}

}  // namespace

String zor_writeGLSLVector(const Vector2<float>& p_value) {
  const float components[] = {p_value.x, p_value.y};
  return vectorOf("vec2", components, 2);
}

String zor_writeGLSLVector(const Vector3<float>& p_value) {
  const float components[] = {p_value.x, p_value.y, p_value.z};
  return vectorOf("vec3", components, 3);
}

String zor_writeGLSLVector(const Vector4<float>& p_value) {
  const float components[] = {p_value.x, p_value.y, p_value.z, p_value.w};
  return vectorOf("vec4", components, 4);
}

String zor_writeGLSLVector(const ColorRGB<float>& p_value) {
  const float components[] = {p_value.r, p_value.g, p_value.b};
  return vectorOf("vec3", components, 3);
}

String zor_writeGLSLVector(const ColorRGBA<float>& p_value) {
  const float components[] = {p_value.r, p_value.g, p_value.b, p_value.a};
  return vectorOf("vec4", components, 4);
}

String zor_writeGLSLMatrix(const Matrix3x3<float>& p_value) {
  return vectorOf("mat3", p_value.v, Matrix3x3<float>::ELEMENT_COUNT);
}

const char* zor_getGLSLTypeName(VariableTypeEnum p_type) {
  switch (p_type) {
    case VariableTypeEnum::ZOR_VARIABLE_BOOL:
      return "bool";
    case VariableTypeEnum::ZOR_VARIABLE_INT32:
      return "int";
    case VariableTypeEnum::ZOR_VARIABLE_UINT32:
      return "uint";
    case VariableTypeEnum::ZOR_VARIABLE_FLOAT:
      return "float";
    case VariableTypeEnum::ZOR_VARIABLE_DOUBLE:
      return "double";
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR2_UINT32:
      return "uvec2";
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR2_INT32:
      return "ivec2";
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR2_FLOAT:
      return "vec2";
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR2_DOUBLE:
      return "dvec2";
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR3_UINT32:
      return "uvec3";
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR3_INT32:
      return "ivec3";
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT:
    case VariableTypeEnum::ZOR_VARIABLE_COLOR_RGB_FLOAT:
      return "vec3";
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR3_DOUBLE:
    case VariableTypeEnum::ZOR_VARIABLE_COLOR_RGB_DOUBLE:
      return "dvec3";
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR4_UINT32:
      return "uvec4";
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR4_INT32:
      return "ivec4";
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR4_FLOAT:
    case VariableTypeEnum::ZOR_VARIABLE_COLOR_RGBA_FLOAT:
      return "vec4";
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR4_DOUBLE:
    case VariableTypeEnum::ZOR_VARIABLE_COLOR_RGBA_DOUBLE:
      return "dvec4";
    case VariableTypeEnum::ZOR_VARIABLE_MATRIX3x3_FLOAT:
      return "mat3";
    case VariableTypeEnum::ZOR_VARIABLE_MATRIX4x4_FLOAT:
      return "mat4";
    default:
      return "unknown";
  }
}

const char* zor_getGLSLVertexAttributeName(VertexAttributeFormatEnum p_format) {
  static const char* const NAMES[] = {"Position",  "Normal",    "Tangent",   "Bitangent",  "Color1",
                                      "Color2",    "TexCoord1", "TexCoord2", "TexCoord3",  "TexCoord4",
                                      "BoneWeight", "BoneIndex", "BoneTotal"};
  const int32_t value = static_cast<int32_t>(p_format);
  if (value < 0 || value >= static_cast<int32_t>(sizeof(NAMES) / sizeof(NAMES[0]))) {
    return "unknown";
  }
  return NAMES[value];
}

bool_t zor_isGLSLIdentifier(const String& p_name) {
  const char* data = p_name.getData();
  const size_t length = p_name.getLength();
  if (length == 0) {
    return FALSE;
  }
  for (size_t i = 0; i < length; ++i) {
    const char c = data[i];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !(digit && i != 0)) {
      return FALSE;
    }
  }
  return TRUE;
}

GLSLConversion::GLSLConversion(const IDeviceMaterial* p_deviceMaterial, const IMaterial* p_material)
    : m_deviceMaterial(p_deviceMaterial),
      m_material(p_material),
      m_layout(p_material != nullptr ? p_material->getVertexAttributesLayout() : nullptr) {}

bool_t GLSLConversion::acceptName(const String& p_name, const char* p_field) {
  if (zor_isGLSLIdentifier(p_name)) {
    return TRUE;
  }
  ZOR_LOG_WARN("Material field %s is not an identifier and cannot be written into a shader: \"%s\"", p_field,
               p_name.getLength() == 0 ? "" : p_name.getData());
  m_refused = TRUE;
  return FALSE;
}

void GLSLConversion::refuse(const char* p_reason) {
  if (!m_refused) {
    ZOR_LOG_WARN("%s", p_reason);
  }
  m_refused = TRUE;
}

bool_t GLSLConversion::acceptFiniteComponents(const float* p_components, unsigned int p_count, const char* p_place) {
  for (unsigned int i = 0; i < p_count; ++i) {
    if (!std::isfinite(p_components[i])) {
      ZOR_LOG_WARN("Material value %s is not a finite number and cannot be written into a shader: %g", p_place,
                   static_cast<double>(p_components[i]));
      m_refused = TRUE;
      return FALSE;
    }
  }
  return TRUE;
}

bool_t GLSLConversion::acceptFinite(float p_value, const char* p_place) {
  return acceptFiniteComponents(&p_value, 1, p_place);
}

bool_t GLSLConversion::acceptFinite(const Vector2<float>& p_value, const char* p_place) {
  const float components[] = {p_value.x, p_value.y};
  return acceptFiniteComponents(components, 2, p_place);
}

bool_t GLSLConversion::acceptFinite(const Vector3<float>& p_value, const char* p_place) {
  const float components[] = {p_value.x, p_value.y, p_value.z};
  return acceptFiniteComponents(components, 3, p_place);
}

bool_t GLSLConversion::acceptFinite(const Vector4<float>& p_value, const char* p_place) {
  const float components[] = {p_value.x, p_value.y, p_value.z, p_value.w};
  return acceptFiniteComponents(components, 4, p_place);
}

bool_t GLSLConversion::acceptFinite(const ColorRGB<float>& p_value, const char* p_place) {
  const float components[] = {p_value.r, p_value.g, p_value.b};
  return acceptFiniteComponents(components, 3, p_place);
}

bool_t GLSLConversion::acceptFinite(const ColorRGBA<float>& p_value, const char* p_place) {
  const float components[] = {p_value.r, p_value.g, p_value.b, p_value.a};
  return acceptFiniteComponents(components, 4, p_place);
}

bool_t GLSLConversion::acceptFinite(const Matrix3x3<float>& p_value, const char* p_place) {
  return acceptFiniteComponents(p_value.v, Matrix3x3<float>::ELEMENT_COUNT, p_place);
}

}  // namespace zor
