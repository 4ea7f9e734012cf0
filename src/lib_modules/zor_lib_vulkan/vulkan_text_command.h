// The Vulkan device's text command: the text, font and attributes the graphics module recorded,
// the face it was prepared with, a descriptor pool of its own with one set per glyph texture (a
// repeated glyph shares its set) and one each for the caret and the selection, the glyph quads
// listed under their code points, the caret and the selection rectangles, and the vertex and
// index buffers the end of the command buffer makes from those quads.
#pragma once

#include <cstdint>

#include "lib_modules/zor_lib_vulkan/vulkan_api.h"
#include "lib_modules/zor_lib_vulkan/vulkan_font_face.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/graphics/device/device_draw_commands.h"
#include "zor_common/graphics/device/i_graphics_device.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/reflection/class_guids_lib_vulkan.h"
#include "zor_graphics/backend/device_text_glyph_quads.h"
#include "zor_graphics/backend/device_text_layout.h"
#include "zor_graphics/backend/draw_2d_command_model.h"

namespace zor {

class VulkanBuffer;

class VulkanDraw2DTextCommand : public DeviceDraw2DTextCommandT<VulkanFontFace> {
 public:
  VulkanDraw2DTextCommand() = default;
  VulkanDraw2DTextCommand(const VulkanDraw2DTextCommand&) = delete;
  VulkanDraw2DTextCommand& operator=(const VulkanDraw2DTextCommand&) = delete;
  // Frees the descriptor sets and the pool while the device is there, then drops the buffers.
  ~VulkanDraw2DTextCommand() override;

  const String& getClassName() const override;
  const GUID_t& getClassGUID() const override;
  bool_t findClassGUID(const GUID_t& p_classGUID) const override;

  void setCommandTransform(const Matrix3x3<float>& p_transform) {
    m_hasTransform = TRUE;
    m_transform4 = Matrix4x4<float>(p_transform);
  }
  IGraphicsDevice* getDevice() const { return m_device.get(FALSE); }
  void setDevice(IGraphicsDevice* p_device) { m_device.set(p_device); }
  // The descriptor set of a glyph's texture; null for a code point that has none.
  VkDescriptorSet findGlyphSet(uint32_t p_codePoint) const;
  // The geometry of the last build, replaced.
  void setGeometry(VulkanBuffer* p_vertices, VulkanBuffer* p_indices);

  VkDescriptorPool m_descriptorPool = VK_NULL_HANDLE;
  // One entry per set planned at preparation: the glyphs in the used-glyph order, then the caret
  // and the selection; null where a glyph has no texture.
  Array<VkDescriptorSet> m_descriptorSets;
  HashMap<uint32_t, VkDescriptorSet> m_glyphSets;
  DeviceTextGlyphQuads m_glyphQuads;
  // The caret's set, and what the build adds to the caret quad's index: -2 while there is no
  // caret rectangle, 0 once there is one.
  VkDescriptorSet m_caretSet = VK_NULL_HANDLE;
  int32_t m_caretQuadOffset = -2;
  DeviceTextCaret m_caret;
  // Written by the build: the caret's quad follows the glyph quads.
  uint32_t m_caretQuadIndex = 0;
  VkDescriptorSet m_selectionSet = VK_NULL_HANDLE;
  // As stored: one pixel taller than inserted; the index list numbers them in order.
  Array<Rect<float>> m_selections;
  Array<uint32_t> m_selectionIndices;
  VulkanBuffer* m_vertexBuffer = nullptr;
  VulkanBuffer* m_indexBuffer = nullptr;
  bool_t m_hasTransform = FALSE;
  Matrix4x4<float> m_transform4;

 private:
  DeviceHeld<IGraphicsDevice> m_device;
};

// The shared record steps keep a Vulkan text record's transform in its 4 x 4 form.
inline void zor_setRecordTransform(VulkanDraw2DTextCommand& p_command, const Matrix3x3<float>& p_transform) {
  p_command.setCommandTransform(p_transform);
}

}  // namespace zor
