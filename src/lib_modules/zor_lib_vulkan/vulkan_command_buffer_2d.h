// The Vulkan device's 2D command buffer and its command records. Ending a recorded buffer builds
// it once: descriptor sets from a pool of its own, the geometry of every command in at most five
// shared device-local buffers, and one secondary command buffer holding every draw with its
// pipeline, push constants and stencil reference; each execution only runs that secondary buffer
// inside the frame's render pass. Clip rectangles nest through the stencil buffer. The records of
// every kind but text share one class GUID; their kind is told by getCommandKind.
#pragma once

#include <cstdint>

#include "lib_modules/zor_lib_vulkan/vulkan_api.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/device/device_draw_commands.h"
#include "zor_common/graphics/materials/i_uniform_buffer.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/reflection/class_guids_lib_vulkan.h"
#include "zor_common/wrappers/w_device_command_buffer_2d.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_graphics/backend/draw_2d_command_model.h"

namespace zor {

class VulkanBuffer;
class VulkanMaterial;
class VulkanUniformBuffer;

struct VulkanCommandBuffer2DLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("VulkanCommandBuffer2D", ZOR_VULKAN_COMMAND_BUFFER_2D_CLASS_GUID)
};

class VulkanCommandBuffer2D
    : public WrapperLevelT<VulkanCommandBuffer2D, WDeviceCommandBuffer2D, VulkanCommandBuffer2DLevel> {
 public:
  VulkanCommandBuffer2D() = default;
  VulkanCommandBuffer2D(const VulkanCommandBuffer2D&) = delete;
  VulkanCommandBuffer2D& operator=(const VulkanCommandBuffer2D&) = delete;
  ~VulkanCommandBuffer2D() override;

  // What the last build made: the secondary command buffer, the descriptor pool with its sets and
  // the geometry buffers. The environment buffers and the set counter stay.
  void releaseBuild();

  IUniformBuffer* m_environmentUniformBuffer = nullptr;
  VulkanUniformBuffer* m_environmentDeviceUniformBuffer = nullptr;
  VkDescriptorPool m_descriptorPool = VK_NULL_HANDLE;
  Array<VkDescriptorSet> m_descriptorSets;
  // The next descriptor set index the recording hands out.
  uint32_t m_descriptorSetCounter = 0;
  VkCommandPool m_commandPool = VK_NULL_HANDLE;
  VkCommandBuffer m_secondaryCommandBuffer = VK_NULL_HANDLE;
  VulkanBuffer* m_rectVertexBuffer = nullptr;
  VulkanBuffer* m_rectTriangleIndexBuffer = nullptr;
  VulkanBuffer* m_rectEdgeIndexBuffer = nullptr;
  VulkanBuffer* m_lineVertexBuffer = nullptr;
  VulkanBuffer* m_lineIndexBuffer = nullptr;
};

// The base record: the command's transform, when it has one, as a 4 x 4 matrix the vertex
// shader applies first. The 3 x 3 transform of the shared record stays identity here.
class VulkanDraw2DCommand : public DeviceDraw2DCommand {
 public:
  const String& getClassName() const override;
  const GUID_t& getClassGUID() const override;
  bool_t findClassGUID(const GUID_t& p_classGUID) const override;
  void setCommandTransform(const Matrix3x3<float>& p_transform) {
    m_hasTransform = TRUE;
    m_transform4 = Matrix4x4<float>(p_transform);
  }

  bool_t m_hasTransform = FALSE;
  Matrix4x4<float> m_transform4;
};

// The shared record steps keep a Vulkan record's transform in its 4 x 4 form.
inline void zor_setRecordTransform(VulkanDraw2DCommand& p_command, const Matrix3x3<float>& p_transform) {
  p_command.setCommandTransform(p_transform);
}

// Set (kind 1) or restore (kind 2) a clip rectangle.
class VulkanDraw2DClipRectCommand : public DeviceDraw2DClipRectCommandT<VulkanDraw2DCommand> {
 public:
  explicit VulkanDraw2DClipRectCommand(bool_t p_restore) : DeviceDraw2DClipRectCommandT(p_restore) {}
  const String& getClassName() const override;

  uint32_t m_setIndex = 0;
};

// A straight segment of the line pipeline's fixed width from start to end.
class VulkanDraw2DLineCommand : public DeviceDraw2DLineCommandT<VulkanDraw2DCommand> {
 public:
  const String& getClassName() const override;

  uint32_t m_textureWidth = 0;
  uint32_t m_textureHeight = 0;
  uint32_t m_setIndex = 0;
};

// What a command drawn with a fill and a stroke keeps of each: the size of its texture and the
// descriptor set it draws with.
struct VulkanFillStrokeSets {
  uint32_t m_fillTextureWidth = 0;
  uint32_t m_fillTextureHeight = 0;
  uint32_t m_strokeTextureWidth = 0;
  uint32_t m_strokeTextureHeight = 0;
  uint32_t m_fillSetIndex = 0;
  uint32_t m_strokeSetIndex = 0;
};

class VulkanDraw2DRectCommand : public DeviceDraw2DRectCommandT<VulkanDraw2DCommand>, public VulkanFillStrokeSets {
 public:
  const String& getClassName() const override;
};

// A path filled and stroked by the path shaders inside one rectangle: the path's bounds, grown
// by the build for the stroke when there is one.
class VulkanDraw2DPathBufferCommand : public DeviceDraw2DPathBufferCommandT<VulkanDraw2DCommand>,
                                      public VulkanFillStrokeSets {
 public:
  const String& getClassName() const override;

  Rect<float> m_drawnRect = Rect<float>(0, 0, 0, 0);
};

}  // namespace zor
