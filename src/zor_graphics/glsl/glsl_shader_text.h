// What the parts of the GLSL generator share while they write one pair of shaders: the literals
// of stored numbers, the GLSL names of value types and vertex attributes, and the state of one
// conversion (the material's layout and what it says, the vertex attributes that material inputs
// read, and whether a stored name was refused).
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/sorted_map.h"
#include "zor_common/graphics/device/i_device_material.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/graphics/materials/i_vertex_attributes_layout.h"
#include "zor_common/graphics/values/graphics_enum_names.h"
#include "zor_common/graphics/values/vertex_attribute_info.h"
#include "zor_common/math/color.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/vector2.h"
#include "zor_common/math/vector3.h"
#include "zor_common/math/vector4.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/text/string.h"

namespace zor {

// "%.9g", with ".0" appended when that shows no '.', 'e' or 'E' (1 gives "1.0").
String zor_writeGLSLFloat(float p_value);
String zor_writeGLSLVector(const Vector2<float>& p_value);
String zor_writeGLSLVector(const Vector3<float>& p_value);
String zor_writeGLSLVector(const Vector4<float>& p_value);
String zor_writeGLSLVector(const ColorRGB<float>& p_value);
String zor_writeGLSLVector(const ColorRGBA<float>& p_value);
// The nine elements in storage order, column by column, as GLSL fills a mat3.
String zor_writeGLSLMatrix(const Matrix3x3<float>& p_value);

// "unknown" where GLSL has no type, or the attribute no name.
const char* zor_getGLSLTypeName(VariableTypeEnum p_type);
const char* zor_getGLSLVertexAttributeName(VertexAttributeFormatEnum p_format);

// The longest name the compilers take ("name too long" past it).
constexpr size_t GLSL_MAX_NAME_LENGTH = 1024;

// [A-Za-z_][A-Za-z0-9_]* of at most GLSL_MAX_NAME_LENGTH characters: a name that cannot end a
// statement or open a block of its own, and that the compilers read as one.
bool_t zor_isGLSLIdentifier(const String& p_name);

// Where the texts declare a name a material gives: at their top level (the uniform block's type
// and instance names), or as a member inside a block, which only code naming the block reaches.
enum class GLSLDeclarationEnum { TOP_LEVEL, BLOCK_MEMBER };

// Whether a name that a material would have the texts declare at p_declaration is taken already.
// Anywhere: a keyword or reserved word of GLSL or of its Vulkan form, a name the compilers keep
// (beginning "gl_" or "GL_", holding "__") or a macro (VULKAN, the attribute flags). At the top
// level also a built-in function, or a name the texts themselves write: the generator's blocks,
// functions and variables, its numbered names (imageTexture1, inMaterialInput4, ...) and the
// blocks the OpenGL device renames.
bool_t zor_isGLSLReservedName(const String& p_name, GLSLDeclarationEnum p_declaration);

// What the layout holds, read while the vertex inputs are declared; all false without a layout.
struct GLSLLayoutFlags {
  bool_t m_hasNormal = FALSE;
  bool_t m_hasTangentSpace = FALSE;
  bool_t m_hasTexCoords = FALSE;
  bool_t m_hasTexCoord2 = FALSE;
  bool_t m_hasBones = FALSE;
};

typedef SortedMap<uint32_t, VertexAttributeInfo> GLSLCollectedAttributes;

// One call of the generator. Every name pasted from the material goes through acceptName, which
// marks the whole conversion refused when the name is no identifier, and every name it declares
// through acceptDeclaredName, which refuses a reserved one as well.
struct GLSLConversion {
  GLSLConversion(const IDeviceMaterial* p_deviceMaterial, const IMaterial* p_material);

  // TRUE for an identifier; otherwise a WARN naming p_field (and the length of a name too long),
  // and the conversion is refused.
  bool_t acceptName(const String& p_name, const char* p_field);
  // acceptName for a name the text declares at p_declaration, which must not be one GLSL or the
  // texts reserve there (zor_isGLSLReservedName); otherwise a WARN naming p_field and the name,
  // and the conversion is refused.
  bool_t acceptDeclaredName(const String& p_name, const char* p_field, GLSLDeclarationEnum p_declaration);
  // The conversion is refused for p_reason, a WARN line; only the first reason is logged.
  void refuse(const char* p_reason);
  // TRUE when the stored value is finite in every component: NaN and infinity have no GLSL
  // literal. Otherwise a WARN naming p_place, and the conversion is refused.
  bool_t acceptFinite(float p_value, const char* p_place);
  bool_t acceptFinite(const Vector2<float>& p_value, const char* p_place);
  bool_t acceptFinite(const Vector3<float>& p_value, const char* p_place);
  bool_t acceptFinite(const Vector4<float>& p_value, const char* p_place);
  bool_t acceptFinite(const ColorRGB<float>& p_value, const char* p_place);
  bool_t acceptFinite(const ColorRGBA<float>& p_value, const char* p_place);
  bool_t acceptFinite(const Matrix3x3<float>& p_value, const char* p_place);

  const IDeviceMaterial* m_deviceMaterial;
  const IMaterial* m_material;
  const IVertexAttributesLayout* m_layout;
  GLSLLayoutFlags m_flags;
  GLSLCollectedAttributes m_collected;
  bool_t m_refused = FALSE;

 private:
  bool_t acceptFiniteComponents(const float* p_components, unsigned int p_count, const char* p_place);
};

}  // namespace zor
