// The shader generator that writes GLSL 4.50.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/graphics/device/i_graphics_shader_generator.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

#define ZOR_GLSL_GENERATOR_OPERATIONS(X) \
  X(PLAIN, GLSLGeneratorReserved*, getGLSLGeneratorReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IGLSLGenerator, IGraphicsShaderGenerator, ZOR_GLSL_GENERATOR_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IGLSLGenerator, "GLSLGenerator", Graphics, GLSL_GENERATOR)
