// OpenGLMaterial, the OpenGL device's form of a material: one GL program built from the GLSL the
// generator writes for the material, adapted to the OpenGL profile, with its uniform blocks bound
// to the fixed points the executions fill (environment 0, transform 1, the material's block 2,
// push-constant blocks 12 and 13). Its texture tables are the shared device material's.
#pragma once

#include "lib_modules/zor_lib_opengl/opengl_functions.h"
#include "zor_common/reflection/class_guids_lib_opengl.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_device_material.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

struct OpenGLMaterialLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("OpenGLMaterial", ZOR_OPENGL_MATERIAL_CLASS_GUID)
};

class OpenGLMaterial : public WrapperLevelT<OpenGLMaterial, WDeviceMaterial, OpenGLMaterialLevel> {
 public:
  OpenGLMaterial() = default;
  OpenGLMaterial(const OpenGLMaterial&) = delete;
  OpenGLMaterial& operator=(const OpenGLMaterial&) = delete;
  ~OpenGLMaterial() override;

  virtual void releaseMaterialResources();

  GLuint m_program = 0;
  String m_vertexSource;
  String m_fragmentSource;
};

}  // namespace zor
