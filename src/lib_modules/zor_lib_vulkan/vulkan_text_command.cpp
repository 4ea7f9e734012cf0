/*
 * Looks after the Vulkan objects that a recorded text draw owns: its descriptor pool and sets, and
 * the vertex and index buffers built from its glyph quads. The destructor frees the sets before
 * their pool, while setGeometry swaps in the buffers of a newer build.
 */
#include "lib_modules/zor_lib_vulkan/vulkan_text_command.h"

#include "lib_modules/zor_lib_vulkan/vulkan_buffer.h"
#include "lib_modules/zor_lib_vulkan/vulkan_graphics_device.h"

namespace zor {

namespace {

void releaseBuffer(VulkanBuffer*& p_buffer) {
  if (p_buffer != nullptr) {
    p_buffer->release();
    p_buffer = nullptr;
  }
}

}  // namespace

VulkanDraw2DTextCommand::~VulkanDraw2DTextCommand() {
  setFillAttribute(nullptr);
  setStrokeAttribute(nullptr);
  setCursorAttribute(nullptr);
  setSelectionAttribute(nullptr);
  m_glyphQuads.clearIndices();
  VulkanGraphicsDevice* device = dynamic_cast<VulkanGraphicsDevice*>(m_device.get(FALSE));
  if (device != nullptr && device->getVkDevice() != VK_NULL_HANDLE && m_descriptorPool != VK_NULL_HANDLE) {
    VulkanDispatchTable& vk = device->getDispatchTable();
    for (size_t i = 0; i < m_descriptorSets.getSize(); ++i) {
      if (m_descriptorSets[i] != VK_NULL_HANDLE) {
        // Vulkan allows sets to be freed one by one only from a pool created with
        // VK_DESCRIPTOR_POOL_CREATE_FREE_DESCRIPTOR_SET_BIT.
        vk.vkFreeDescriptorSets(device->getVkDevice(), m_descriptorPool, 1, &m_descriptorSets[i]);
      }
    }
    vk.vkDestroyDescriptorPool(device->getVkDevice(), m_descriptorPool, nullptr);
  }
  m_descriptorSets.clear();
  m_descriptorPool = VK_NULL_HANDLE;
  setFontFace(nullptr);
  releaseBuffer(m_vertexBuffer);
  releaseBuffer(m_indexBuffer);
  // Last, so that everything above still found its device.
  m_device.set(nullptr);
}

const String& VulkanDraw2DTextCommand::getClassName() const {
  static const String s_name("VulkanDraw2DTextCommand");
  return s_name;
}

const GUID_t& VulkanDraw2DTextCommand::getClassGUID() const { return ZOR_VULKAN_DRAW_2D_TEXT_COMMAND_CLASS_GUID; }

// Answers for this class first and then asks the base class, so the identifiers of the bases match
// too.
bool_t VulkanDraw2DTextCommand::findClassGUID(const GUID_t& p_classGUID) const {
  return p_classGUID == ZOR_VULKAN_DRAW_2D_TEXT_COMMAND_CLASS_GUID
             ? TRUE
             : DeviceDraw2DTextCommand::findClassGUID(p_classGUID);
}

VkDescriptorSet VulkanDraw2DTextCommand::findGlyphSet(uint32_t p_codePoint) const {
  HashMap<uint32_t, VkDescriptorSet>::const_iterator it = m_glyphSets.findConst(p_codePoint);
  return it != m_glyphSets.endConst() ? it->m_second : VK_NULL_HANDLE;
}

// Takes over the caller's references: no addRef is made here. The new buffers must not be the ones
// already stored, because those are released first.
void VulkanDraw2DTextCommand::setGeometry(VulkanBuffer* p_vertices, VulkanBuffer* p_indices) {
  releaseBuffer(m_vertexBuffer);
  releaseBuffer(m_indexBuffer);
  m_vertexBuffer = p_vertices;
  m_indexBuffer = p_indices;
}

}  // namespace zor
