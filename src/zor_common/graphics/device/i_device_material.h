// The compiled form of one material on one device: its texture bindings (key (texture, NO_SLOT)
// for a static texture, (null, attribute slot) for one from the drawing attribute; value the
// binding index), the device textures of the static bindings, and the sampler controls of each
// binding.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/pair.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/graphics/values/sampler_control.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename K>
class IHashMapOfObjects;

#define ZOR_DEVICE_MATERIAL_OPERATIONS(X)                                                                          \
  X(PLAIN, (const HashMap<Pair<ITexture*, uint32_t>, uint32_t>&), getTextureBindings, (), (), const)               \
  X(PLAIN, (HashMap<Pair<ITexture*, uint32_t>, uint32_t>&), getMutableTextureBindings, (), (), )                   \
  X(PLAIN, void, setTextureBindings, (const HashMap<Pair<ITexture*, uint32_t>, uint32_t>& p_value), (p_value), )   \
  X(PLAIN, const IHashMapOfObjects<uint32_t>*, getImageTextures, (), (), const)                                    \
  X(PLAIN, IHashMapOfObjects<uint32_t>*, getMutableImageTextures, (bool_t p_addRef), (p_addRef), )                 \
  X(PLAIN, void, setImageTextures, (IHashMapOfObjects<uint32_t>* p_textures), (p_textures), )                      \
  X(PLAIN, (const HashMap<uint32_t, SamplerControl<uint32_t>>&), getSubImageIDControls, (), (), const)             \
  X(PLAIN, (HashMap<uint32_t, SamplerControl<uint32_t>>&), getMutableSubImageIDControls, (), (), )                 \
  X(PLAIN, void, setSubImageIDControls, (const HashMap<uint32_t, SamplerControl<uint32_t>>& p_value), (p_value), ) \
  X(PLAIN, (const HashMap<uint32_t, SamplerControl<int16_t>>&), getHExtendControls, (), (), const)                 \
  X(PLAIN, (HashMap<uint32_t, SamplerControl<int16_t>>&), getMutableHExtendControls, (), (), )                     \
  X(PLAIN, void, setHExtendControls, (const HashMap<uint32_t, SamplerControl<int16_t>>& p_value), (p_value), )     \
  X(PLAIN, (const HashMap<uint32_t, SamplerControl<int16_t>>&), getVExtendControls, (), (), const)                 \
  X(PLAIN, (HashMap<uint32_t, SamplerControl<int16_t>>&), getMutableVExtendControls, (), (), )                     \
  X(PLAIN, void, setVExtendControls, (const HashMap<uint32_t, SamplerControl<int16_t>>& p_value), (p_value), )     \
  X(PLAIN, (const HashMap<uint32_t, SamplerControl<int16_t>>&), getFilteringControls, (), (), const)               \
  X(PLAIN, (HashMap<uint32_t, SamplerControl<int16_t>>&), getMutableFilteringControls, (), (), )                   \
  X(PLAIN, void, setFilteringControls, (const HashMap<uint32_t, SamplerControl<int16_t>>& p_value), (p_value), )   \
  X(PLAIN, (const HashMap<uint32_t, SamplerControl<int16_t>>&), getSubsamplingControls, (), (), const)             \
  X(PLAIN, (HashMap<uint32_t, SamplerControl<int16_t>>&), getMutableSubsamplingControls, (), (), )                 \
  X(PLAIN, void, setSubsamplingControls, (const HashMap<uint32_t, SamplerControl<int16_t>>& p_value), (p_value), ) \
  X(PLAIN, IGraphicsDevice*, getGraphicsDevice, (bool_t p_addRef), (p_addRef), const)                              \
  X(PLAIN, void, setGraphicsDevice, (IGraphicsDevice* p_device), (p_device), )                                     \
  X(PLAIN, IMaterial*, getMaterial, (bool_t p_addRef), (p_addRef), const)                                          \
  X(PLAIN, void, setMaterial, (IMaterial* p_material), (p_material), )                                             \
  X(PLAIN, DeviceMaterialReserved*, getDeviceMaterialReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDeviceMaterial, IObject, ZOR_DEVICE_MATERIAL_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IDeviceMaterial, "DeviceMaterial", Graphics, DEVICE_MATERIAL)
