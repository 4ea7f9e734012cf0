// Samples a 2D image texture. Each sampling parameter is a control: its static value, or, with an
// attribute slot, the drawing attribute's slot of that kind.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/graphics/materials/i_material_node.h"
#include "zor_common/graphics/values/material_input.h"
#include "zor_common/graphics/values/sampler_control.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

#define ZOR_IMAGE_TEXTURE_2D_MATERIAL_NODE_OPERATIONS(X)                                              \
  /* The texture resource by GUID, or the drawing attribute's texture slot. */                        \
  X(PLAIN, const SamplerControl<ObjectGUIDReference>&, getTexture, (), (), const)                     \
  X(PLAIN, SamplerControl<ObjectGUIDReference>&, getMutableTexture, (), (), )                         \
  X(PLAIN, void, setTexture, (const SamplerControl<ObjectGUIDReference>& p_control), (p_control), )   \
  X(PLAIN, uint32_t, getTexCoordIndex, (), (), const)                                                 \
  X(PLAIN, void, setTexCoordIndex, (uint32_t p_index), (p_index), )                                   \
  /* The rectangle of the texture's atlas that is sampled. */                                         \
  X(PLAIN, const SamplerControl<uint32_t>&, getSubImageID, (), (), const)                             \
  X(PLAIN, SamplerControl<uint32_t>&, getMutableSubImageID, (), (), )                                 \
  X(PLAIN, void, setSubImageID, (const SamplerControl<uint32_t>& p_control), (p_control), )           \
  X(PLAIN, const MaterialInput<Matrix3x3<float>>&, getTransform, (), (), const)                       \
  X(PLAIN, MaterialInput<Matrix3x3<float>>&, getMutableTransform, (), (), )                           \
  X(PLAIN, void, setTransform, (const MaterialInput<Matrix3x3<float>>& p_transform), (p_transform), ) \
  X(PLAIN, const SamplerControl<int16_t>&, getHExtend, (), (), const)                                 \
  X(PLAIN, SamplerControl<int16_t>&, getMutableHExtend, (), (), )                                     \
  X(PLAIN, void, setHExtend, (const SamplerControl<int16_t>& p_control), (p_control), )               \
  X(PLAIN, const SamplerControl<int16_t>&, getVExtend, (), (), const)                                 \
  X(PLAIN, SamplerControl<int16_t>&, getMutableVExtend, (), (), )                                     \
  X(PLAIN, void, setVExtend, (const SamplerControl<int16_t>& p_control), (p_control), )               \
  X(PLAIN, const SamplerControl<int16_t>&, getFiltering, (), (), const)                               \
  X(PLAIN, SamplerControl<int16_t>&, getMutableFiltering, (), (), )                                   \
  X(PLAIN, void, setFiltering, (const SamplerControl<int16_t>& p_control), (p_control), )             \
  X(PLAIN, const SamplerControl<int16_t>&, getSubsampling, (), (), const)                             \
  X(PLAIN, SamplerControl<int16_t>&, getMutableSubsampling, (), (), )                                 \
  X(PLAIN, void, setSubsampling, (const SamplerControl<int16_t>& p_control), (p_control), )           \
  X(PLAIN, ImageTexture2DMaterialNodeReserved*, getImageTexture2DMaterialNodeReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IImageTexture2DMaterialNode, IMaterialNode, ZOR_IMAGE_TEXTURE_2D_MATERIAL_NODE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IImageTexture2DMaterialNode, "ImageTexture2DMaterialNode", Graphics, IMAGE_TEXTURE_2D_MATERIAL_NODE)
