// What the OpenGL 2D execution and its material draws share: the sizes of the per-execution
// uniform blocks and the solid colour a drawing attribute stands for.
#pragma once

#include <cstddef>

#include "zor_common/base/types.h"
#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/math/color.h"

namespace zor {

// EnvironmentUBO (binding 0) and TransformUBO (binding 1) in std140.
constexpr size_t ZOR_OPENGL_ENVIRONMENT_BLOCK_SIZE = 240;
constexpr size_t ZOR_OPENGL_TRANSFORM_BLOCK_SIZE = 128;
// The push-constant blocks of a material draw, VertexPushConsts (12) and FragmentPushConsts (13).
constexpr size_t ZOR_OPENGL_VERTEX_PUSH_BLOCK_SIZE = 80;
constexpr size_t ZOR_OPENGL_FRAGMENT_PUSH_BLOCK_SIZE = 64;

// The colour of an enabled attribute whose material's base colour is one colour node (its
// uniform's value when bound to one); FALSE, and white, for anything else.
bool_t zor_openGLGetSolidColor(IDrawingAttribute* p_attribute, ColorRGBA<float>& p_colour);

}  // namespace zor
