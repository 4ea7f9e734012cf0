// GraphicsShaderGenerator, the base of the shader generators: the six settings a device sets
// before it asks for shader text, and answers that produce nothing, which a real generator
// overrides. A copy carries the six settings; nothing of it is serialized.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/device/i_graphics_shader_generator.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

struct GraphicsShaderGeneratorLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("GraphicsShaderGenerator", ZOR_GRAPHICS_SHADER_GENERATOR_CLASS_GUID)

  // The defaults the GPU devices start from, in the interface's slot order.
  static constexpr uint32_t DEFAULT_STORAGE_BINDING_BASE = 3;
  static constexpr uint32_t DEFAULT_STORAGE_BINDING_COUNT = 1;
  static constexpr uint32_t DEFAULT_STORAGE_IN_TEXTURES = 0;
  static constexpr uint32_t DEFAULT_IMAGE_TEXTURE_MASK_COUNT = 1;
  static constexpr uint32_t DEFAULT_LIGHT_VOLUME_TEXTURE_COUNT = 1;
  static constexpr uint32_t DEFAULT_MAX_IMAGE_TEXTURES = 8;

  void init_This();
  void copy_This(const GraphicsShaderGeneratorLevel& p_src);

  uint32_t m_storageBindingBase = DEFAULT_STORAGE_BINDING_BASE;
  uint32_t m_storageBindingCount = DEFAULT_STORAGE_BINDING_COUNT;
  uint32_t m_storageInTextures = DEFAULT_STORAGE_IN_TEXTURES;
  uint32_t m_imageTextureMaskCount = DEFAULT_IMAGE_TEXTURE_MASK_COUNT;
  uint32_t m_lightVolumeTextureCount = DEFAULT_LIGHT_VOLUME_TEXTURE_COUNT;
  uint32_t m_maxImageTextures = DEFAULT_MAX_IMAGE_TEXTURES;
};

// The level over any interface derived from IGraphicsShaderGenerator, so that a generator of a
// shader language builds on it.
template <typename I>
class GraphicsShaderGeneratorT
    : public ObjectLevelT<GraphicsShaderGeneratorT<I>, ObjectT<I>, GraphicsShaderGeneratorLevel> {
 public:
  uint32_t getStorageBindingBase() const override { return this->getLevel().m_storageBindingBase; }
  void setStorageBindingBase(uint32_t p_value) override { this->getLevel().m_storageBindingBase = p_value; }
  uint32_t getStorageBindingCount() const override { return this->getLevel().m_storageBindingCount; }
  void setStorageBindingCount(uint32_t p_value) override { this->getLevel().m_storageBindingCount = p_value; }
  uint32_t getStorageInTextures() const override { return this->getLevel().m_storageInTextures; }
  void setStorageInTextures(uint32_t p_value) override { this->getLevel().m_storageInTextures = p_value; }
  uint32_t getImageTextureMaskCount() const override { return this->getLevel().m_imageTextureMaskCount; }
  void setImageTextureMaskCount(uint32_t p_value) override { this->getLevel().m_imageTextureMaskCount = p_value; }
  uint32_t getLightVolumeTextureCount() const override { return this->getLevel().m_lightVolumeTextureCount; }
  void setLightVolumeTextureCount(uint32_t p_value) override { this->getLevel().m_lightVolumeTextureCount = p_value; }
  uint32_t getMaxImageTextures() const override { return this->getLevel().m_maxImageTextures; }
  void setMaxImageTextures(uint32_t p_value) override { this->getLevel().m_maxImageTextures = p_value; }
  String getVertexAttributeName(VertexAttributeFormatEnum) const override { return String(); }
  String getVariableTypeName(VariableTypeEnum) const override { return String(); }
  // Leaves both texts as they are.
  bool_t convertDeviceMaterialToShaders(IDeviceMaterial*, String&, String&) override { return FALSE; }
  GraphicsShaderGeneratorReserved* getGraphicsShaderGeneratorReserved() const override { return this->getLevelReserved(); }
};

class GraphicsShaderGenerator final : public GraphicsShaderGeneratorT<IGraphicsShaderGenerator> {
 public:
  IObject* clone() const override {
    GraphicsShaderGenerator* copy = new GraphicsShaderGenerator();
    copy->copyUnsafe(this);
    return copy;
  }
};

}  // namespace zor
