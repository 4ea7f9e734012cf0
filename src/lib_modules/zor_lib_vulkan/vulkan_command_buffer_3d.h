// The Vulkan device's 3D command buffer and its command records. Ending a recorded buffer builds
// it once: one descriptor set per indexed draw from a pool of its own and one secondary command
// buffer holding every draw and depth clear; each execution only runs that secondary buffer inside
// the frame's render pass. The environment block of the begin, and the light volume it chose, stay
// with the buffer. The three record classes share one class GUID; their kind is told by
// getCommandKind.
#pragma once

#include <cstdint>

#include "lib_modules/zor_lib_vulkan/vulkan_api.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/device/device_draw_commands.h"
#include "zor_common/graphics/materials/i_uniform_buffer.h"
#include "zor_common/reflection/class_guids_lib_vulkan.h"
#include "zor_common/wrappers/w_device_command_buffer_3d.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_graphics/backend/draw_3d_command_model.h"

namespace zor {

class VulkanImageTexture2D;
class VulkanUniformBuffer;

struct VulkanCommandBuffer3DLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("VulkanCommandBuffer3D", ZOR_VULKAN_COMMAND_BUFFER_3D_CLASS_GUID)
};

class VulkanCommandBuffer3D
    : public WrapperLevelT<VulkanCommandBuffer3D, WDeviceCommandBuffer3D, VulkanCommandBuffer3DLevel> {
 public:
  VulkanCommandBuffer3D() = default;
  VulkanCommandBuffer3D(const VulkanCommandBuffer3D&) = delete;
  VulkanCommandBuffer3D& operator=(const VulkanCommandBuffer3D&) = delete;
  ~VulkanCommandBuffer3D() override;

  // What the last build made: the secondary command buffer, the descriptor pool and its sets.
  void releaseBuild();

  IUniformBuffer* m_environmentUniformBuffer = nullptr;
  VulkanUniformBuffer* m_environmentDeviceUniformBuffer = nullptr;
  // Held with one reference while the environment names a light volume of this device.
  VulkanImageTexture2D* m_lightVolumeTexture = nullptr;
  VkDescriptorPool m_descriptorPool = VK_NULL_HANDLE;
  Array<VkDescriptorSet> m_descriptorSets;
  // One per recorded indexed draw: the sets the build makes.
  uint32_t m_vertexBufferDrawCount = 0;
  VkCommandPool m_commandPool = VK_NULL_HANDLE;
  VkCommandBuffer m_secondaryCommandBuffer = VK_NULL_HANDLE;
};

class VulkanDraw3DCommand : public DeviceDraw3DCommand {
 public:
  const String& getClassName() const override;
  const GUID_t& getClassGUID() const override;
  bool_t findClassGUID(const GUID_t& p_classGUID) const override;
};

class VulkanDraw3DVertexBufferCommand : public DeviceDraw3DVertexBufferCommandT<VulkanDraw3DCommand> {
 public:
  const String& getClassName() const override;
};

class VulkanDraw3DClearDepthBufferCommand : public DeviceDraw3DClearDepthBufferCommandT<VulkanDraw3DCommand> {
 public:
  const String& getClassName() const override;
};

}  // namespace zor
