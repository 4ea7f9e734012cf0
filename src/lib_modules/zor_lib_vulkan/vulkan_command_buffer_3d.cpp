/*
 * Frees what a 3D command buffer holds and names the classes of its draw records. The build goes
 * before the uniform buffers and light volume texture, because its descriptor sets refer to them.
 * The records answer with one shared GUID but have class names of their own, which warnings print.
 */
#include "lib_modules/zor_lib_vulkan/vulkan_command_buffer_3d.h"

#include "lib_modules/zor_lib_vulkan/vulkan_graphics_device.h"
#include "lib_modules/zor_lib_vulkan/vulkan_image_texture_2d.h"
#include "lib_modules/zor_lib_vulkan/vulkan_uniform_buffer.h"

namespace zor {

VulkanCommandBuffer3D::~VulkanCommandBuffer3D() {
  releaseBuild();
  zor_releaseVulkanHeld(m_environmentUniformBuffer);
  zor_releaseVulkanHeld(m_environmentDeviceUniformBuffer);
  zor_releaseVulkanHeld(m_lightVolumeTexture);
}

void VulkanCommandBuffer3D::releaseBuild() {
  VulkanGraphicsDevice::freeRecordedBuild(getGraphicsDevice(FALSE), m_commandPool, m_secondaryCommandBuffer,
                                          m_descriptorPool);
  // The handles mean nothing without their pool, so the array is emptied along with it.
  m_descriptorSets.clear();
}

const String& VulkanDraw3DCommand::getClassName() const {
  static const String s_name("VulkanDraw3DCommand");
  return s_name;
}

const GUID_t& VulkanDraw3DCommand::getClassGUID() const { return ZOR_VULKAN_DRAW_3D_COMMAND_CLASS_GUID; }

// Accepts the shared GUID first, then whatever the base class accepts.
bool_t VulkanDraw3DCommand::findClassGUID(const GUID_t& p_classGUID) const {
  return p_classGUID == ZOR_VULKAN_DRAW_3D_COMMAND_CLASS_GUID ? TRUE : DeviceDraw3DCommand::findClassGUID(p_classGUID);
}

const String& VulkanDraw3DVertexBufferCommand::getClassName() const {
  static const String s_name("VulkanDraw3DVertexBufferCommand");
  return s_name;
}

const String& VulkanDraw3DClearDepthBufferCommand::getClassName() const {
  static const String s_name("VulkanDraw3DClearDepthBufferCommand");
  return s_name;
}

}  // namespace zor
