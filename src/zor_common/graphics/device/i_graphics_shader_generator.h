// Turns a device material into shader source. It carries six unsigned settings that the device
// sets once after creating it and that the generator reads while it writes shader text.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/text/string.h"

namespace zor {

#define ZOR_GRAPHICS_SHADER_GENERATOR_OPERATIONS(X) \
  /* The path contour block is bound at the base + 1, the path segment block at the base + 2. */ \
  X(PLAIN, uint32_t, getStorageBindingBase, (), (), const) \
  X(PLAIN, void, setStorageBindingBase, (uint32_t p_value), (p_value), ) \
  /* The path storage is declared only for a count above 2; textures are bound from base + count. */ \
  X(PLAIN, uint32_t, getStorageBindingCount, (), (), const) \
  X(PLAIN, void, setStorageBindingCount, (uint32_t p_value), (p_value), ) \
  /* Non-zero: storage data is read from unsigned integer textures instead of storage buffers. */ \
  X(PLAIN, uint32_t, getStorageInTextures, (), (), const) \
  X(PLAIN, void, setStorageInTextures, (uint32_t p_value), (p_value), ) \
  X(PLAIN, uint32_t, getImageTextureMaskCount, (), (), const) \
  X(PLAIN, void, setImageTextureMaskCount, (uint32_t p_value), (p_value), ) \
  X(PLAIN, uint32_t, getLightVolumeTextureCount, (), (), const) \
  X(PLAIN, void, setLightVolumeTextureCount, (uint32_t p_value), (p_value), ) \
  X(PLAIN, uint32_t, getMaxImageTextures, (), (), const) \
  X(PLAIN, void, setMaxImageTextures, (uint32_t p_value), (p_value), ) \
  X(PLAIN, String, getVertexAttributeName, (VertexAttributeFormatEnum p_format), (p_format), const) \
  X(PLAIN, String, getVariableTypeName, (VariableTypeEnum p_type), (p_type), const) \
  X(CHECKED, bool_t, convertDeviceMaterialToShaders, (IDeviceMaterial* p_material, String& p_vertexShader, String& p_fragmentShader), (p_material, p_vertexShader, p_fragmentShader), ) \
  X(PLAIN, GraphicsShaderGeneratorReserved*, getGraphicsShaderGeneratorReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IGraphicsShaderGenerator, IObject, ZOR_GRAPHICS_SHADER_GENERATOR_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IGraphicsShaderGenerator, "GraphicsShaderGenerator", Graphics, GRAPHICS_SHADER_GENERATOR)
