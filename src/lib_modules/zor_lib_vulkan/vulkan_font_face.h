// VulkanFontFace, the Vulkan device's font: the description it was made for, the device's shared
// system face and its glyphs, each glyph with pixels in a Vulkan image texture of its own (this
// device packs no atlas). The textures store the glyph bitmaps as RGBA pixels.
#pragma once

#include <cstdint>

#include "zor_common/reflection/class_guids_lib_vulkan.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_graphics/backend/device_font_face.h"

namespace zor {

struct VulkanFontFaceLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("VulkanFontFace", ZOR_VULKAN_FONT_FACE_CLASS_GUID)
};

class VulkanFontFace : public DeviceFontFaceT<VulkanFontFace, VulkanFontFaceLevel> {
 public:
  VulkanFontFace() = default;
  ~VulkanFontFace() override { resetFontFace(); }

  // Drops the glyphs with their textures, the description and the system handle; the system face
  // stays in the device's cache.
  virtual void resetFontFace() { resetFaceRecord(); }
};

}  // namespace zor
