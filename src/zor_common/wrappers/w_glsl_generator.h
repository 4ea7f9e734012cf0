// The wrapper level of IGLSLGenerator, the GLSL shader generator: each operation of its list
// forwards to the inner object with the same arguments and returns its result unchanged, checking
// nothing. WGLSLGeneratorT<I, B> is that level for a class handed out as I that wraps a B;
// WGLSLGenerator wraps and is handed out as IGLSLGenerator itself. The inner object is the graphics
// module's GLSLGenerator, created from its slot in the graphics table.
//
// Its level services run on the inner object's companion for GLSLGenerator: init_This and
// release_This act on that level only; the class is neither copied nor serialized at this level.
#pragma once

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/device/i_glsl_generator.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_graphics_shader_generator.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WGLSLGeneratorT : public WGraphicsShaderGeneratorT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_GLSL_GENERATOR_OPERATIONS)

  ZOR_WRAPPER_LEVEL_LIFETIME_SERVICES(getGLSLGeneratorReserved)
};

typedef WGLSLGeneratorT<IGLSLGenerator> WGLSLGenerator;

}  // namespace zor
