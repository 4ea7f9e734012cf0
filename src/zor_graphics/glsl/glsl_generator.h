// GLSLGenerator writes the GLSL 4.50 vertex and fragment shaders of one device material for the
// GPU devices. The text is the contract with them: the bindings, locations, push-constant offsets
// and attribute flags it writes are those the devices feed. It keeps nothing between calls, and
// refuses a material whose stored names would not stay single identifiers in the text, or whose
// uniform block would declare a name GLSL or the text keeps for itself.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/graphics/device/i_glsl_generator.h"
#include "zor_common/graphics/values/graphics_enum_names.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_graphics/device/graphics_shader_generator.h"

namespace zor {

struct GLSLGeneratorLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("GLSLGenerator", ZOR_GLSL_GENERATOR_CLASS_GUID)
};

class GLSLGenerator final
    : public ObjectLevelT<GLSLGenerator, GraphicsShaderGeneratorT<IGLSLGenerator>, GLSLGeneratorLevel> {
 public:
  // "Position" to "BoneTotal"; "unknown" for CUSTOM and any other value.
  String getVertexAttributeName(VertexAttributeFormatEnum p_format) const override;
  // The GLSL type of a value type, or "unknown" for the types GLSL has none for.
  String getVariableTypeName(VariableTypeEnum p_type) const override;
  // Appends the vertex shader to p_vertexShader and the fragment shader to p_fragmentShader. A
  // device material without a material, or a material that breaks a rule of the text (a stored
  // name that is not an identifier, a uniform block name or member GLSL or the text reserves, a
  // member declared twice, a graph too deep or too large to write), answers FALSE with a
  // WARN and leaves both strings as they were.
  bool_t convertDeviceMaterialToShaders(IDeviceMaterial* p_deviceMaterial, String& p_vertexShader,
                                        String& p_fragmentShader) override;
  GLSLGeneratorReserved* getGLSLGeneratorReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
