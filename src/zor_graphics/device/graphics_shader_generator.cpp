/*
 * Resets and copies the six settings of a shader generator. init_This writes the same defaults as
 * the field initialisers, so a reset level equals a new one, and a setting added to the level has
 * to be added to both functions.
 */
#include "zor_graphics/device/graphics_shader_generator.h"

namespace zor {

void GraphicsShaderGeneratorLevel::init_This() {
  m_storageBindingBase = DEFAULT_STORAGE_BINDING_BASE;
  m_storageBindingCount = DEFAULT_STORAGE_BINDING_COUNT;
  m_storageInTextures = DEFAULT_STORAGE_IN_TEXTURES;
  m_imageTextureMaskCount = DEFAULT_IMAGE_TEXTURE_MASK_COUNT;
  m_lightVolumeTextureCount = DEFAULT_LIGHT_VOLUME_TEXTURE_COUNT;
  m_maxImageTextures = DEFAULT_MAX_IMAGE_TEXTURES;
}

void GraphicsShaderGeneratorLevel::copy_This(const GraphicsShaderGeneratorLevel& p_src) {
  m_storageBindingBase = p_src.m_storageBindingBase;
  m_storageBindingCount = p_src.m_storageBindingCount;
  m_storageInTextures = p_src.m_storageInTextures;
  m_imageTextureMaskCount = p_src.m_imageTextureMaskCount;
  m_lightVolumeTextureCount = p_src.m_lightVolumeTextureCount;
  m_maxImageTextures = p_src.m_maxImageTextures;
}

}  // namespace zor
