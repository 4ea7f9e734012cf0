// A graphics attribute that shows a material: its uniforms and per-slot texture settings (slot i
// of each slot array describes the material's texture input i), and the device material, device
// uniform buffer and device textures an engine made for it. It declares the slot operations of
// its base again, in their places, and gives them their behaviour.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/layout/rect.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/i_graphics_attribute.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/variant/object_guid_reference.h"

namespace zor {

#define ZOR_MATERIAL_GRAPHICS_ATTRIBUTE_REDECLARED_OPERATIONS(X)                                                          \
  X(REDECLARED, VariableValue*, getMaterialUniform, (uint32_t p_index), (p_index), const)                                 \
  X(REDECLARED, bool_t, insertMaterialUniform, (uint32_t p_index, VariableValue* p_value), (p_index, p_value), )          \
  X(REDECLARED, void, deleteMaterialUniforms, (), (), )                                                                   \
  X(REDECLARED, const Array<ObjectGUIDReference>&, getTextureSlots, (), (), const)                                        \
  X(REDECLARED, bool_t, setTextureSlot, (uint32_t p_index, const ObjectGUIDReference& p_texture), (p_index, p_texture), ) \
  X(REDECLARED, void, clearTextureSlots, (), (), )                                                                        \
  X(REDECLARED, const Array<uint32_t>&, getSubImageIDSlots, (), (), const)                                                \
  X(REDECLARED, bool_t, setSubImageIDSlot, (uint32_t p_index, uint32_t p_subImageID), (p_index, p_subImageID), )          \
  X(REDECLARED, void, clearSubImageIDSlots, (), (), )                                                                     \
  X(REDECLARED, const Array<Rect<float>>&, getSrcRectSlots, (), (), const)                                                \
  X(REDECLARED, bool_t, setSrcRectSlot, (uint32_t p_index, const Rect<float>& p_rect), (p_index, p_rect), )               \
  X(REDECLARED, void, clearSrcRectSlots, (), (), )

#define ZOR_MATERIAL_GRAPHICS_ATTRIBUTE_OPERATIONS(X)                                                              \
  X(PLAIN, const ObjectGUIDReference&, getMaterial, (), (), const)                                                 \
  X(PLAIN, ObjectGUIDReference&, getMutableMaterial, (), (), )                                                     \
  X(PLAIN, void, setMaterial, (const ObjectGUIDReference& p_material), (p_material), )                             \
  X(PLAIN, IUniformBuffer*, getMaterialUniforms, (bool_t p_addRef), (p_addRef), const)                             \
  X(PLAIN, const Array<int16_t>&, getExtendSlots, (), (), const)                                                   \
  X(CHECKED, bool_t, setExtendSlot, (uint32_t p_index, int16_t p_extend), (p_index, p_extend), )                   \
  X(PLAIN, void, clearExtendSlots, (), (), )                                                                       \
  X(PLAIN, const Array<int16_t>&, getFilteringSlots, (), (), const)                                                \
  X(CHECKED, bool_t, setFilteringSlot, (uint32_t p_index, int16_t p_filtering), (p_index, p_filtering), )          \
  X(PLAIN, void, clearFilteringSlots, (), (), )                                                                    \
  X(PLAIN, const Array<int16_t>&, getSubsamplingSlots, (), (), const)                                              \
  X(CHECKED, bool_t, setSubsamplingSlot, (uint32_t p_index, int16_t p_subsampling), (p_index, p_subsampling), )    \
  X(PLAIN, void, clearSubsamplingSlots, (), (), )                                                                  \
  X(PLAIN, IDeviceMaterial*, getDeviceMaterial, (bool_t p_addRef), (p_addRef), const)                              \
  /* Null when the engine cannot find the material. */                                                             \
  X(PLAIN, void, setDeviceMaterial, (IDeviceMaterial* p_deviceMaterial), (p_deviceMaterial), )                     \
  X(PLAIN, IDeviceUniformBuffer*, getDeviceUniformBuffer, (bool_t p_addRef), (p_addRef), const)                    \
  X(PLAIN, void, setDeviceUniformBuffer, (IDeviceUniformBuffer* p_deviceUniformBuffer), (p_deviceUniformBuffer), ) \
  X(PLAIN, const Array<IDeviceTexture*>&, getDeviceTextures, (), (), const)                                        \
  X(PLAIN, Array<IDeviceTexture*>&, getMutableDeviceTextures, (), (), )                                            \
  /* Copies the pointers as they are. */                                                                           \
  X(PLAIN, void, setDeviceTextures, (const Array<IDeviceTexture*>& p_deviceTextures), (p_deviceTextures), )        \
  X(PLAIN, MaterialGraphicsAttributeReserved*, getMaterialGraphicsAttributeReserved, (), (), const)

// Both lists in their slot order, as the interface declares them.
#define ZOR_MATERIAL_GRAPHICS_ATTRIBUTE_ALL_OPERATIONS(X)  \
  ZOR_MATERIAL_GRAPHICS_ATTRIBUTE_REDECLARED_OPERATIONS(X) \
  ZOR_MATERIAL_GRAPHICS_ATTRIBUTE_OPERATIONS(X)

ZOR_DECLARE_INTERFACE(IMaterialGraphicsAttribute, IGraphicsAttribute, ZOR_MATERIAL_GRAPHICS_ATTRIBUTE_ALL_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IMaterialGraphicsAttribute, "MaterialGraphicsAttribute", Graphics, MATERIAL_GRAPHICS_ATTRIBUTE)
