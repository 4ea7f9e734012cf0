// The Vulkan device's 3D command buffers: begin fills the buffer's environment block and chooses
// its light volume, the two record operations append indexed draws and depth clears, end builds
// one descriptor set per draw and the secondary command buffer, and exec runs it in the frame.
#include <cstring>

#include "lib_modules/zor_lib_vulkan/vulkan_buffer.h"
#include "lib_modules/zor_lib_vulkan/vulkan_command_buffer_3d.h"
#include "lib_modules/zor_lib_vulkan/vulkan_graphics_device.h"
#include "lib_modules/zor_lib_vulkan/vulkan_image_texture_2d.h"
#include "lib_modules/zor_lib_vulkan/vulkan_material.h"
#include "lib_modules/zor_lib_vulkan/vulkan_uniform_buffer.h"
#include "zor_common/base/log.h"
#include "zor_common/containers/list.h"
#include "zor_common/graphics/device/i_device_image_texture_2d.h"
#include "zor_common/math/color.h"
#include "zor_common/variant/variable_value.h"

namespace zor {

namespace {

// Set in the word pushed at offset 100 when a draw carries its own matrix; that matrix is then
// pushed at offset 0.
constexpr uint32_t BIT_APPLY_TRANSFORM = 0x01;
// Vulkan wants a push to name each stage whose declared range covers the bytes, so offsets shared
// by both stages are pushed with both flags.
constexpr VkShaderStageFlags BOTH_STAGES = VK_SHADER_STAGE_VERTEX_BIT | VK_SHADER_STAGE_FRAGMENT_BIT;

uint32_t kindOf(DeviceDraw3DCommandKindEnum p_kind) { return static_cast<uint32_t>(p_kind); }

// A record of this device of the kind, else null.
template <typename C>
C* recordOf(DeviceDraw3DCommand* p_command, DeviceDraw3DCommandKindEnum p_kind) {
  // The class is checked before the kind, and the static_cast below is right only when both match:
  // the GUID alone cannot tell a draw from a depth clear.
  if (!p_command->findClassGUID(ZOR_VULKAN_DRAW_3D_COMMAND_CLASS_GUID) || p_command->getCommandKind() != kindOf(p_kind)) {
    return nullptr;
  }
  return static_cast<C*>(p_command);
}

void warnUnsupported(DeviceDraw3DCommand* p_command) {
  ZOR_LOG_WARN("Vulkan draw 3D command:0x%p has class name:%s that is not supported", static_cast<void*>(p_command),
               p_command->getClassName().getData());
}

// Gives null for a missing buffer as well as for one of another class, so the caller passes on
// either a Vulkan storage buffer or none.
VulkanStorageBuffer* storageBufferOf(IDeviceStorageBuffer* p_buffer) {
  if (p_buffer == nullptr || !p_buffer->findClassGUID(ZOR_VULKAN_STORAGE_BUFFER_CLASS_GUID)) {
    return nullptr;
  }
  return dynamic_cast<VulkanStorageBuffer*>(p_buffer);
}

}  // namespace

// Starts a new buffer, or hands back p_update for more recording. In the second case p_environment
// is not read at all. Null comes back when the device is not initialized or p_update is of another
// class.
IDeviceCommandBuffer3D* VulkanGraphicsDevice::beginCommandBuffer3D(IDeviceCommandBuffer3D* p_update,
                                                                   const Draw3DEnvironment& p_environment) {
  if (!m_conventions.checkInitialized(ZOR_FUNCTION)) {
    return nullptr;
  }
  if (p_update != nullptr) {
    if (p_update->getClassGUID() != ZOR_VULKAN_COMMAND_BUFFER_3D_CLASS_GUID) {
      ZOR_LOG_WARN("update:0x%p is not a Vulkan draw 3D rendering layer", static_cast<void*>(p_update));
      return nullptr;
    }
    // Its environment, commands and build stay: new commands follow the old ones.
    return p_update;
  }
  VulkanCommandBuffer3D* buffer = new VulkanCommandBuffer3D();
  buffer->setTransform(p_environment.m_worldViewMatrix);
  buffer->m_environmentUniformBuffer = createEnvironmentUniformBuffer(ZOR_FUNCTION);
  IUniformBuffer* environment = buffer->m_environmentUniformBuffer;
  // Uniforms are addressed by position, 0 to 7, so this order has to match the block that
  // createEnvironmentUniformBuffer lays out. Moving one there without moving it here would put a
  // value in the wrong slot.
  environment->getUniform(0)->setValueMatrix4x4Float(p_environment.m_projectionMatrix);
  environment->getUniform(1)->setValueMatrix4x4Float(p_environment.m_worldViewMatrix);
  environment->getUniform(2)->setValueFloat(p_environment.m_time);
  environment->getUniform(3)->setValueFloat(p_environment.m_fogStart);
  environment->getUniform(4)->setValueFloat(p_environment.m_fogEnd);
  environment->getUniform(5)->setValueColorRGBFloat(p_environment.m_fogMaxDecay);
  // The first light volume of this device's own 2D image textures is lit; empty entries are
  // passed over, textures of another class said and passed over.
  Matrix4x4<float> volumeTransform;
  // Stays the identity when no volume is chosen, so uniform 6 gets a defined matrix in either
  // case.
  volumeTransform.setIdentity();
  for (List<LightVolume>::const_iterator entry = p_environment.m_lightVolumes.beginConst();
       entry != p_environment.m_lightVolumes.endConst(); ++entry) {
    IDeviceImageTexture2D* volume = entry->m_texture;
    if (volume == nullptr) {
      continue;
    }
    IObject* texture = volume->findClassGUID(ZOR_VULKAN_IMAGE_TEXTURE_2D_CLASS_GUID)
                           ? volume->findInterfaceObjectByClassGUID(ZOR_VULKAN_IMAGE_TEXTURE_2D_CLASS_GUID)
                           : nullptr;
    VulkanImageTexture2D* chosen = dynamic_cast<VulkanImageTexture2D*>(texture);
    // Reached both when the class check failed and when the cast did; the loop goes on to the next
    // entry instead of failing the begin.
    if (chosen == nullptr) {
      ZOR_LOG_WARN("Light volume texture:0x%p is not a Vulkan image texture 2D. Skipping light volume",
                   static_cast<void*>(volume));
      continue;
    }
    // This reference is given back in the buffer's destructor, so the texture stays alive for
    // later builds even if the caller drops the environment.
    chosen->addRef();
    buffer->m_lightVolumeTexture = chosen;
    // The transform is taken from the same entry as the texture. With entries null, foreign, A, B
    // the result is A with A's transform, and B is not looked at.
    volumeTransform = entry->m_transform;
    break;
  }
  environment->getUniform(6)->setValueMatrix4x4Float(volumeTransform);
  // Tells a chosen volume from none, as the identity matrix in uniform 6 could belong to either.
  environment->getUniform(7)->setValueUInt32(buffer->m_lightVolumeTexture != nullptr ? 1u : 0u);
  buffer->m_environmentDeviceUniformBuffer =
      zor_getVulkanUniformBuffer(createDeviceUniformBuffer(environment, m_environmentUniformBufferDescriptor));
  buffer->setGraphicsDevice(m_conventions.getOwner());
  // The build allocates its secondary command buffer from this pool and releaseBuild hands the
  // same pool back for freeing, so the two must not differ.
  buffer->m_commandPool = m_graphicsCommandPool;
  return buffer;
}

// Appends one indexed draw to the list. Nothing reaches Vulkan here: sets and commands are made in
// endCommandBuffer3D. If the buffer, the vertex buffer or the index buffer is refused, nothing is
// recorded and the count stays as it was.
void VulkanGraphicsDevice::cmdDraw3DVertexBuffer(IDeviceCommandBuffer3D* p_buffer, IDeviceVertexBuffer* p_vertexBuffer,
                                                 IDeviceIndexBuffer* p_indexBuffer, uint32_t p_firstIndex,
                                                 uint32_t p_indexCount, const Matrix4x4<float>* p_transform,
                                                 IMaterialGraphicsAttribute* p_material,
                                                 IDeviceUniformBuffer* p_uniformBuffer,
                                                 IDeviceStorageBuffer* p_storageBuffer) {
  // The buffers' devices are asked for only when the pointers are not null; a null pointer still
  // goes to checkOwned, which has a message for it.
  if (!m_conventions.checkRecording(ZOR_FUNCTION, p_buffer, ZOR_VULKAN_COMMAND_BUFFER_3D_CLASS_GUID, TRUE) ||
      !m_conventions.checkOwned(ZOR_FUNCTION, p_vertexBuffer,
                                p_vertexBuffer != nullptr ? p_vertexBuffer->getGraphicsDevice(FALSE) : nullptr,
                                "Device vertex buffer is NULL",
                                "Device vertex buffer has been created by a different graphics device",
                                "p_vertexBuffer", DeviceResourceKindEnum::VERTEX_BUFFER,
                                ZOR_VULKAN_VERTEX_BUFFER_CLASS_GUID) ||
      !m_conventions.checkOwned(ZOR_FUNCTION, p_indexBuffer,
                                p_indexBuffer != nullptr ? p_indexBuffer->getGraphicsDevice(FALSE) : nullptr,
                                "Index buffer is NULL",
                                "Device index buffer has been created by a different graphics device",
                                "p_indexBuffer", DeviceResourceKindEnum::INDEX_BUFFER,
                                ZOR_VULKAN_INDEX_BUFFER_CLASS_GUID)) {
    return;
  }
  (void)zor_recordDraw3DVertexBuffer<VulkanDraw3DVertexBufferCommand>(
      p_buffer, p_vertexBuffer, p_indexBuffer, p_firstIndex, p_indexCount, p_transform, p_material, p_uniformBuffer,
      p_storageBuffer);
  // The build sizes its descriptor sets by this count, so it has to keep step with the indexed
  // draws in the list. It carries on when a buffer is begun again as an update: three draws, then
  // two more, give five.
  ++static_cast<VulkanCommandBuffer3D*>(p_buffer)->m_vertexBufferDrawCount;
}

void VulkanGraphicsDevice::cmdDraw3DClearDepthBuffer(IDeviceCommandBuffer3D* p_buffer, const Rect<float>& p_rect,
                                                     float p_depth) {
  if (!m_conventions.checkRecording(ZOR_FUNCTION, p_buffer, ZOR_VULKAN_COMMAND_BUFFER_3D_CLASS_GUID, TRUE)) {
    return;
  }
  // The viewport and scissor are read now, at recording, so changing them later does not move this
  // clear.
  const DeviceState& state = m_conventions.getState();
  Rect<int> clear;
  // When no rectangle comes out, no record is made.
  if (!zor_computeDepthClearRect(p_rect, state.m_viewport, state.m_scissor, clear)) {
    return;
  }
  VulkanDraw3DClearDepthBufferCommand* command = new VulkanDraw3DClearDepthBufferCommand();
  command->m_clearRect = clear;
  command->m_depth = p_depth;
  // The indexed draw count is left alone, because a clear uses no descriptor set.
  p_buffer->getMutableDrawCommands().pushBack(command);
}

// Turns the recorded list into something that can be executed. The list itself stays, so more
// commands can be appended and the buffer ended again, which builds all of them anew.
void VulkanGraphicsDevice::endCommandBuffer3D(IDeviceCommandBuffer3D* p_buffer) {
  if (!m_conventions.checkInitialized(ZOR_FUNCTION)) {
    return;
  }
  if (p_buffer == nullptr) {
    m_conventions.warn(ZOR_FUNCTION, "The argument commandBuffer is NULL");
    return;
  }
  // The class first, as for 2D buffers: a foreign buffer's list is not read.
  if (!m_conventions.checkBufferClass(ZOR_FUNCTION, p_buffer, ZOR_VULKAN_COMMAND_BUFFER_3D_CLASS_GUID, TRUE)) {
    return;
  }
  if (p_buffer->getDrawCommands().beginConst() == p_buffer->getDrawCommands().endConst()) {
    ZOR_LOG_DEBUG("The argument commandBuffer is empty. Nothing to do");
    return;
  }
  VulkanCommandBuffer3D* buffer = static_cast<VulkanCommandBuffer3D*>(p_buffer);
  // Ending again replaces the previous build.
  buffer->releaseBuild();
  // A failed build must not leave a partly recorded command buffer for execCommandBuffer3D. Only
  // that command buffer is dropped here; the descriptor pool and sets stay with the buffer until
  // the next releaseBuild.
  if (!buildCommandBuffer3D(buffer)) {
    dropHalfRecorded(buffer->m_commandPool, buffer->m_secondaryCommandBuffer);
  }
}

// Works in two passes over the same list: the first fills the descriptor sets, the second records
// the commands. A set that cannot be filled therefore ends the build before recording has begun.
// Both passes must count indexed draws alike, or a draw would be bound to another draw's set.
bool_t VulkanGraphicsDevice::buildCommandBuffer3D(VulkanCommandBuffer3D* p_buffer) {
  if (!allocateRecordedBuild(p_buffer->m_commandPool, p_buffer->m_vertexBufferDrawCount,
                             p_buffer->m_secondaryCommandBuffer, p_buffer->m_descriptorPool,
                             p_buffer->m_descriptorSets)) {
    return FALSE;
  }
  const List<DeviceDraw3DCommand*>& commands = p_buffer->getDrawCommands();
  Array<VkDescriptorSet>& sets = p_buffer->m_descriptorSets;
  // First pass: one set per indexed draw, in list order.
  uint32_t setIndex = 0;
  for (List<DeviceDraw3DCommand*>::const_iterator it = commands.beginConst(); it != commands.endConst(); ++it) {
    VulkanDraw3DVertexBufferCommand* draw =
        recordOf<VulkanDraw3DVertexBufferCommand>(*it, DeviceDraw3DCommandKindEnum::VERTEX_BUFFER);
    if (draw == nullptr) {
      // A depth clear is expected here and passed over quietly; a record of neither kind is warned
      // about. Neither moves setIndex.
      if (recordOf<VulkanDraw3DClearDepthBufferCommand>(*it, DeviceDraw3DCommandKindEnum::CLEAR_DEPTH_BUFFER) ==
          nullptr) {
        warnUnsupported(*it);
      }
      continue;
    }
    IMaterialGraphicsAttribute* attribute = draw->getMaterialAttribute(FALSE);
    VulkanUniformBuffer* transform = zor_getVulkanUniformBuffer(draw->getUniformBuffer(FALSE));
    // A draw without a Vulkan uniform buffer of its own falls back to the transform block the
    // device shares.
    if (transform == nullptr) {
      transform = m_transformDeviceUniformBuffer.m_resource;
    }
    VulkanUniformBuffer* materialBlock =
        attribute != nullptr ? zor_getVulkanUniformBuffer(attribute->getDeviceUniformBuffer(FALSE)) : nullptr;
    uint32_t textureWidth = 0;
    uint32_t textureHeight = 0;
    // The bound is tested before sets[setIndex] is touched. With two sets and a third indexed
    // draw, setIndex is 2 and the build fails instead of reading past the array.
    if (setIndex >= sets.getSize() ||
        !initDescriptorSetForMaterial(p_buffer->m_environmentDeviceUniformBuffer, transform, materialBlock,
                                      textureWidth, textureHeight, attribute, p_buffer->m_descriptorPool,
                                      sets[setIndex], nullptr, nullptr, storageBufferOf(draw->getStorageBuffer()),
                                      p_buffer->m_lightVolumeTexture)) {
      return FALSE;
    }
    ++setIndex;
  }

  const VkCommandBuffer secondary = p_buffer->m_secondaryCommandBuffer;
  if (!beginSecondaryCommandBuffer(secondary)) {
    return FALSE;
  }
  // Second pass: the draws and clears in list order.
  setIndex = 0;
  const VkDeviceSize noOffset = 0;
  for (List<DeviceDraw3DCommand*>::const_iterator it = commands.beginConst(); it != commands.endConst(); ++it) {
    if (VulkanDraw3DClearDepthBufferCommand* clear =
            recordOf<VulkanDraw3DClearDepthBufferCommand>(*it, DeviceDraw3DCommandKindEnum::CLEAR_DEPTH_BUFFER)) {
      // Only the depth aspect is named, so stencil values are kept. This clear ignores the scissor
      // state, which is why the rectangle was worked out against viewport and scissor when
      // recorded.
      VkClearAttachment attachment = {};
      attachment.aspectMask = VK_IMAGE_ASPECT_DEPTH_BIT;
      attachment.clearValue.depthStencil.depth = clear->m_depth;
      VkClearRect rect = {};
      rect.rect.offset = {clear->m_clearRect.x, clear->m_clearRect.y};
      // The extent is unsigned, so the recorded width and height must not be negative: -1 would
      // turn into 4294967295.
      rect.rect.extent = {static_cast<uint32_t>(clear->m_clearRect.width),
                          static_cast<uint32_t>(clear->m_clearRect.height)};
      rect.baseArrayLayer = 0;
      rect.layerCount = 1;
      m_vk.vkCmdClearAttachments(secondary, 1, &attachment, 1, &rect);
      continue;
    }
    VulkanDraw3DVertexBufferCommand* draw =
        recordOf<VulkanDraw3DVertexBufferCommand>(*it, DeviceDraw3DCommandKindEnum::VERTEX_BUFFER);
    if (draw == nullptr) {
      warnUnsupported(*it);
      continue;
    }
    // Every indexed draw has its set, drawn or not.
    const VkDescriptorSet set = sets[setIndex++];
    VulkanMaterial* material = zor_getVulkanMaterial(draw->getMaterialAttribute(FALSE));
    // A draw without a fill pipeline is left out silently and does not fail the build. Its set was
    // already counted above, so later draws keep theirs.
    if (material == nullptr || material->m_fillPipeline == VK_NULL_HANDLE) {
      continue;
    }
    const VulkanVertexBuffer* vertices = dynamic_cast<const VulkanVertexBuffer*>(draw->getVertexBuffer());
    const VulkanIndexBuffer* indices = dynamic_cast<const VulkanIndexBuffer*>(draw->getIndexBuffer());
    // Casting a null pointer gives null, so this one test covers a missing buffer, one of another
    // class and one without a Vulkan buffer behind it.
    if (vertices == nullptr || indices == nullptr || vertices->getVkBuffer() == VK_NULL_HANDLE ||
        indices->getVkBuffer() == VK_NULL_HANDLE) {
      ZOR_LOG_WARN("Vulkan draw command has invalid vertex or index buffers. Skipping draw command");
      continue;
    }
    // The buffer's own index type is bound.
    const VariableTypeEnum indexType = indices->getIndexType();
    if (indexType != VariableTypeEnum::ZOR_VARIABLE_UINT16 && indexType != VariableTypeEnum::ZOR_VARIABLE_UINT32) {
      ZOR_LOG_WARN("Unsupported Vulkan index buffer type. Skipping draw command");
      continue;
    }
    const uint32_t available = indices->getIndexCount();
    const uint32_t first = draw->m_firstIndex;
    // Has to come before the subtraction below, which would wrap around if first were greater than
    // available.
    if (first >= available) {
      ZOR_LOG_WARN("Vulkan draw command first index is out of range. Skipping draw command");
      continue;
    }
    uint32_t count = draw->m_indexCount;
    // A count of 0 means all indices from first on, and a count that runs past the end is cut.
    // With 36 indices and first 30, counts 0 and 12 both become 6, while 4 stays 4. The sum is
    // taken in 64 bits because 10 + 4294967295 would wrap to 9 in 32 bits and pass as in range.
    if (count == 0 || static_cast<uint64_t>(first) + count > available) {
      count = available - first;
    }
    const uint32_t bits = draw->m_hasTransform ? BIT_APPLY_TRANSFORM : 0u;
    // A secondary command buffer inherits no push constants from the primary one, so each draw
    // writes offsets 100 to 119 itself.
    m_vk.vkCmdPushConstants(secondary, m_pipelineLayout, BOTH_STAGES, 100, 4, &bits);
    // 104 and 108 lie in the vertex range too (its viewport): pushed for both stages.
    const uint32_t noSegments = 0;
    const float strokeRadius = 0.5f;
    const uint32_t noCapOrJoin = 0;
    m_vk.vkCmdPushConstants(secondary, m_pipelineLayout, BOTH_STAGES, 104, 4, &noSegments);
    m_vk.vkCmdPushConstants(secondary, m_pipelineLayout, BOTH_STAGES, 108, 4, &strokeRadius);
    m_vk.vkCmdPushConstants(secondary, m_pipelineLayout, VK_SHADER_STAGE_FRAGMENT_BIT, 112, 4, &noCapOrJoin);
    m_vk.vkCmdPushConstants(secondary, m_pipelineLayout, VK_SHADER_STAGE_FRAGMENT_BIT, 116, 4, &noCapOrJoin);
    // Sixteen floats, 64 bytes. Without a transform these bytes are left as they are and may still
    // hold an earlier draw's matrix; the bit pushed at offset 100 tells the two cases apart.
    if (draw->m_hasTransform) {
      m_vk.vkCmdPushConstants(secondary, m_pipelineLayout, VK_SHADER_STAGE_VERTEX_BIT, 0, 64,
                              draw->getTransform().v);
    }
    m_vk.vkCmdBindDescriptorSets(secondary, VK_PIPELINE_BIND_POINT_GRAPHICS, m_pipelineLayout, 0, 1, &set, 0,
                                 nullptr);
    m_vk.vkCmdBindPipeline(secondary, VK_PIPELINE_BIND_POINT_GRAPHICS, material->m_fillPipeline);
    const VkBuffer vertexBuffer = vertices->getVkBuffer();
    m_vk.vkCmdBindVertexBuffers(secondary, 0, 1, &vertexBuffer, &noOffset);
    // Bound from the start of the buffer; first is given to the draw in indices, so Vulkan scales
    // it by 2 or 4 bytes according to this type.
    m_vk.vkCmdBindIndexBuffer(secondary, indices->getVkBuffer(), 0,
                              indexType == VariableTypeEnum::ZOR_VARIABLE_UINT16 ? VK_INDEX_TYPE_UINT16
                                                                                 : VK_INDEX_TYPE_UINT32);
    m_vk.vkCmdSetStencilReference(secondary, VK_STENCIL_FACE_FRONT_AND_BACK, 0);
    // One instance and a vertex offset of 0: the index values address the vertex buffer directly.
    m_vk.vkCmdDrawIndexed(secondary, count, 1, first, 0, 0);
  }
  return endSecondaryCommandBuffer(secondary);
}

void VulkanGraphicsDevice::execCommandBuffer3D(IDeviceCommandBuffer3D* p_buffer) {
  if (!m_conventions.checkExecution(ZOR_FUNCTION, p_buffer) ||
      !m_conventions.checkBufferClass(ZOR_FUNCTION, p_buffer, ZOR_VULKAN_COMMAND_BUFFER_3D_CLASS_GUID, TRUE)) {
    return;
  }
  // Runs the last build without looking at the command list. Commands appended since the last
  // endCommandBuffer3D are not drawn until the buffer is ended again.
  executeSecondaryCommandBuffer(static_cast<VulkanCommandBuffer3D*>(p_buffer)->m_secondaryCommandBuffer);
}

}  // namespace zor
