// The Vulkan device's text: font faces over the system faces, one image texture made from each
// glyph bitmap, the measurement and hit testing of bitmap text. Path text is neither measured nor
// drawn on this device.
#include "lib_modules/zor_lib_vulkan/vulkan_font_face.h"
#include "lib_modules/zor_lib_vulkan/vulkan_graphics_device.h"
#include "lib_modules/zor_lib_vulkan/vulkan_image_texture_2d.h"

namespace zor {

namespace {

// A glyph's own texture, filled from its bitmap at the bitmap's size.
IDeviceImageTexture2D* makeGlyphTexture(void* p_device, GlyphBitmapInfo* p_bitmap, Rect<float>&) {
  IImage* bitmap = p_bitmap->m_image;
  if (bitmap == nullptr) {
    return nullptr;
  }
  VulkanImageTexture2D* texture = new VulkanImageTexture2D();
  texture->setGraphicsDevice(static_cast<VulkanGraphicsDevice*>(p_device));
  const Rect<int> whole(0, 0, static_cast<int>(bitmap->getWidth()), static_cast<int>(bitmap->getHeight()));
  if (!texture->update(0, 0, PixelFormatEnum::NONE, whole, nullptr, bitmap, 0, 0)) {
    texture->release();
    return nullptr;
  }
  return texture;
}

}  // namespace

IDeviceFontFace* VulkanGraphicsDevice::createDeviceFontFace(const FontDescription& p_description) {
  return zor_createDeviceFontFace<VulkanFontFace>(m_conventions, ZOR_FUNCTION, m_fonts, p_description);
}

bool_t VulkanGraphicsDevice::deleteDeviceFontFace(IDeviceFontFace* p_face) {
  return zor_deleteDeviceFontFace<VulkanFontFace>(m_conventions, ZOR_FUNCTION, p_face, ZOR_VULKAN_FONT_FACE_CLASS_GUID);
}

bool_t VulkanGraphicsDevice::updateDeviceFontFaceUsedGlyphs(IDeviceFontFace* p_face,
                                                            const HashMap<uint32_t, uint32_t>& p_usedGlyphs) {
  return zor_updateDeviceFaceUsedGlyphs<VulkanFontFace>(m_conventions, ZOR_FUNCTION, m_fonts, p_face,
                                                        ZOR_VULKAN_FONT_FACE_CLASS_GUID, p_usedGlyphs,
                                                        &makeGlyphTexture, this);
}

const char* VulkanGraphicsDevice::calculateTextExtentsBitmapRendering(IDeviceFontFace* p_face, const char* p_text,
                                                                      size_t p_length, const char* p_glyphText,
                                                                      float p_maxWidth, TextExtents& p_extents) {
  return zor_measureDeviceFaceText<VulkanFontFace>(m_conventions, ZOR_FUNCTION, p_face,
      ZOR_VULKAN_FONT_FACE_CLASS_GUID, p_text, p_length, p_glyphText, p_maxWidth, FALSE, p_extents);
}

const char* VulkanGraphicsDevice::calculateTextExtentsPathRendering(IDeviceFontFace* p_face, const char* p_text,
                                                                    size_t, const char*, float, TextExtents&) {
  return zor_refuseDevicePathTextMeasurement(m_conventions, ZOR_FUNCTION, p_face, p_text);
}

bool_t VulkanGraphicsDevice::pointInTextToRender(IDeviceFontFace* p_face, const Vector2<float>& p_position,
                                                 const char* p_text, size_t p_length, const char* p_glyphText,
                                                 const Vector2<float>& p_point, float p_lineHeight,
                                                 uint32_t& p_offset) {
  return zor_pointInDeviceFaceText<VulkanFontFace>(m_conventions, ZOR_FUNCTION, p_face,
      ZOR_VULKAN_FONT_FACE_CLASS_GUID, p_position, p_text, p_length, p_glyphText, p_point, p_lineHeight, p_offset);
}

}  // namespace zor
