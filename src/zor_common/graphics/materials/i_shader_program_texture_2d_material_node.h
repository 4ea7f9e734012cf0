// A texture computed by a shader function of its own: the function named mainFunction in
// shaderCode gets the outputs of the input nodes and gives the texel.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/graphics/materials/i_material_node.h"
#include "zor_common/graphics/values/material_enums.h"
#include "zor_common/graphics/values/material_input.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/records/object_input_guid_reference.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"

namespace zor {

// Parameters and arguments sit in parentheses so that a list with several entries still counts as
// one macro argument. For setExtend the row carries (TextureExtendEnum p_extend) to declare the
// operation and (p_extend) to pass the value on. A return type such as
// MaterialInput<Matrix3x3<float>> has no comma and needs no parentheses; one with a comma between
// template arguments would. Size, transform and inputs can be edited in place through their
// getMutable rows, while shaderCode and mainFunction have only a const getter and a setter, so a
// change to either text goes through its setter.
#define ZOR_SHADER_PROGRAM_TEXTURE_2D_MATERIAL_NODE_OPERATIONS(X)                                                     \
  X(PLAIN, const RectSize<float>&, getTextureSize, (), (), const)                                                     \
  X(PLAIN, RectSize<float>&, getMutableTextureSize, (), (), )                                                         \
  X(PLAIN, void, setTextureSize, (const RectSize<float>& p_size), (p_size), )                                         \
  X(PLAIN, uint32_t, getTexCoordIndex, (), (), const)                                                                 \
  X(PLAIN, void, setTexCoordIndex, (uint32_t p_index), (p_index), )                                                   \
  X(PLAIN, const MaterialInput<Matrix3x3<float>>&, getTransform, (), (), const)                                       \
  X(PLAIN, MaterialInput<Matrix3x3<float>>&, getMutableTransform, (), (), )                                           \
  X(PLAIN, void, setTransform, (const MaterialInput<Matrix3x3<float>>& p_transform), (p_transform), )                 \
  X(PLAIN, TextureExtendEnum, getExtend, (), (), const)                                                               \
  X(PLAIN, void, setExtend, (TextureExtendEnum p_extend), (p_extend), )                                               \
  X(PLAIN, const String&, getShaderCode, (), (), const)                                                               \
  X(PLAIN, void, setShaderCode, (const String& p_code), (p_code), )                                                   \
  X(PLAIN, const String&, getMainFunction, (), (), const)                                                             \
  X(PLAIN, void, setMainFunction, (const String& p_name), (p_name), )                                                 \
  X(PLAIN, const Array<ObjectInputGUIDReference>&, getInputs, (), (), const)                                          \
  X(PLAIN, Array<ObjectInputGUIDReference>&, getMutableInputs, (), (), )                                              \
  X(PLAIN, void, setInputs, (const Array<ObjectInputGUIDReference>& p_inputs), (p_inputs), )                          \
  X(PLAIN, ShaderProgramTexture2DMaterialNodeReserved*, getShaderProgramTexture2DMaterialNodeReserved, (), (), const)

// Derives straight from IMaterialNode, not from the gradient pattern interface, so the
// texture-coordinate index, transform and extend mode are declared again in the rows above. The
// two sets are separate operations despite their equal names: a pointer to the pattern interface
// cannot refer to this node, and a change to one set does not reach the other.
ZOR_DECLARE_INTERFACE(IShaderProgramTexture2DMaterialNode, IMaterialNode,
                      ZOR_SHADER_PROGRAM_TEXTURE_2D_MATERIAL_NODE_OPERATIONS)

}  // namespace zor

// Used after the namespace closes, with the interface named without its zor qualifier, as the
// other interfaces do.
ZOR_INTERFACE_TRAITS(IShaderProgramTexture2DMaterialNode, "ShaderProgramTexture2DMaterialNode", Graphics, SHADER_PROGRAM_TEXTURE_2D_MATERIAL_NODE)
