// The Vulkan device's whole-frame filters: a colour mask, an image mask and a Gaussian blur of the
// frame, each one full-screen triangle recorded into a secondary command buffer of its own and
// executed in the frame's render pass. Their layouts, pool, sampler and pipelines are made on
// first use; the sets, command buffers and texture references of a frame live until its commands
// have run.
#include "lib_modules/zor_lib_vulkan/vulkan_graphics_device.h"
#include "lib_modules/zor_lib_vulkan/vulkan_image_texture_2d.h"
#include "lib_modules/zor_lib_vulkan/vulkan_pipeline_description.h"
#include "zor_common/base/log.h"
#include "zor_graphics/backend/device_filters.h"

namespace zor {

namespace {

// Needs no vertex buffer: the corners come from gl_VertexIndex. The triangle reaches from -1 to 3
// on both axes, so it covers the whole -1 to 1 square and the rest is clipped. The corner at x = 3
// gets u = 3 * 0.5 + 0.5 = 2, which leaves exactly 0 to 1 across the visible part.
const char* const FULL_SCREEN_VERTEX_SHADER =
    "#version 450\n"
    "layout(location = 0) out vec2 outUV;\n"
    "void main()\n"
    "{\n"
    "    vec2 positions[3] = vec2[3](vec2(-1.0, -1.0), vec2(3.0, -1.0), vec2(-1.0, 3.0));\n"
    "    vec2 position = positions[gl_VertexIndex];\n"
    "    outUV = position * 0.5 + 0.5;\n"
    "    gl_Position = vec4(position, 0.0, 1.0);\n"
    "}\n";

const char* const COLOR_MASK_FRAGMENT_SHADER =
    "#version 450\n"
    "layout(push_constant) uniform PushConsts {\n"
    "    vec4 color;\n"
    "} pushConsts;\n"
    "layout(location = 0) in vec2 inUV;\n"
    "layout(location = 0) out vec4 outColor;\n"
    "void main()\n"
    "{\n"
    "    outColor = pushConsts.color;\n"
    "}\n";

// Only alpha is multiplied by the opacity; the colour goes out unscaled and the blending of the
// pipeline does the fading.
const char* const IMAGE_MASK_FRAGMENT_SHADER =
    "#version 450\n"
    "layout(binding = 0) uniform sampler2D imageTexture;\n"
    "layout(push_constant) uniform PushConsts {\n"
    "    float opacity;\n"
    "} pushConsts;\n"
    "layout(location = 0) in vec2 inUV;\n"
    "layout(location = 0) out vec4 outColor;\n"
    "void main()\n"
    "{\n"
    "    vec4 texel = texture(imageTexture, inUV);\n"
    "    outColor = vec4(texel.rgb, texel.a * pushConsts.opacity);\n"
    "}\n";

// One two-dimensional pass over the disc of the radius.
const char* const BLUR_FRAGMENT_SHADER =
    "#version 450\n"
    "layout(binding = 0) uniform sampler2D imageTexture;\n"
    "layout(push_constant) uniform PushConsts {\n"
    "    vec2 texelSize;\n"
    "    float radius;\n"
    "    float padding;\n"
    "} pushConsts;\n"
    "layout(location = 0) in vec2 inUV;\n"
    "layout(location = 0) out vec4 outColor;\n"
    "void main()\n"
    "{\n"
    "    float radius = clamp(pushConsts.radius, 1.0, 8.0);\n"
    "    float sigma = max(radius * 0.5, 0.5);\n"
    "    vec4 sum = vec4(0.0);\n"
    "    float weights = 0.0;\n"
    "    for (int y = -8; y <= 8; ++y) {\n"
    "        for (int x = -8; x <= 8; ++x) {\n"
    "            if (length(vec2(float(x), float(y))) > radius) {\n"
    "                continue;\n"
    "            }\n"
    "            float weight = exp(-float(x * x + y * y) / (2.0 * sigma * sigma));\n"
    "            sum += texture(imageTexture, inUV + vec2(float(x), float(y)) * pushConsts.texelSize) * weight;\n"
    "            weights += weight;\n"
    "        }\n"
    "    }\n"
    "    outColor = sum / weights;\n"
    "}\n";

// Size of the one push constant range the three filter pipelines share. The largest block pushed
// now is four floats, 16 bytes; a bigger one has to stay within this size.
constexpr uint32_t FILTER_PUSH_SIZE = 32;

}  // namespace

// Called at the start of each filter and cheap once all is made, since it then only compares
// handles. The order matters: the pipeline layout needs the set layout, and the pipelines need the
// pipeline layout. TRUE means that all three pipelines exist, so one that could not be made holds
// back the other filters too.
bool_t VulkanGraphicsDevice::initFilterResources() {
  // A graphics pipeline is made for a render pass, so nothing is started before there is one.
  if (m_renderPass == VK_NULL_HANDLE) {
    return FALSE;
  }
  // Each object on its own: one that failed before is made again, the others kept.
  if (m_filterSetLayout == VK_NULL_HANDLE) {
    VkDescriptorSetLayoutBinding binding = {};
    // Must agree with binding 0 of the image mask and blur shaders, which sample it in the
    // fragment stage.
    binding.binding = 0;
    binding.descriptorType = VK_DESCRIPTOR_TYPE_COMBINED_IMAGE_SAMPLER;
    binding.descriptorCount = 1;
    binding.stageFlags = VK_SHADER_STAGE_FRAGMENT_BIT;
    VkDescriptorSetLayoutCreateInfo info = {};
    info.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_SET_LAYOUT_CREATE_INFO;
    info.bindingCount = 1;
    info.pBindings = &binding;
    if (m_vk.vkCreateDescriptorSetLayout(m_device, &info, nullptr, &m_filterSetLayout) != VK_SUCCESS) {
      // After a failure the handle is set to null explicitly, as the tests in this method take
      // anything else for a finished object.
      m_filterSetLayout = VK_NULL_HANDLE;
      return FALSE;
    }
  }
  if (m_filterPipelineLayout == VK_NULL_HANDLE) {
    const VkPushConstantRange range = {VK_SHADER_STAGE_FRAGMENT_BIT, 0, FILTER_PUSH_SIZE};
    VkPipelineLayoutCreateInfo info = {};
    info.sType = VK_STRUCTURE_TYPE_PIPELINE_LAYOUT_CREATE_INFO;
    // The colour mask shares this layout although its shader reads no texture, so it can be drawn
    // with no set bound.
    info.setLayoutCount = 1;
    info.pSetLayouts = &m_filterSetLayout;
    info.pushConstantRangeCount = 1;
    info.pPushConstantRanges = &range;
    if (m_vk.vkCreatePipelineLayout(m_device, &info, nullptr, &m_filterPipelineLayout) != VK_SUCCESS) {
      m_filterPipelineLayout = VK_NULL_HANDLE;
      return FALSE;
    }
  }
  if (m_filterPool == VK_NULL_HANDLE) {
    // One sampler descriptor for each set. The pool is made without the flag for freeing single
    // sets, so they come back only together, when releaseFrameFilters resets it.
    const VkDescriptorPoolSize size = {VK_DESCRIPTOR_TYPE_COMBINED_IMAGE_SAMPLER, FILTER_SETS_PER_FRAME};
    VkDescriptorPoolCreateInfo info = {};
    info.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_POOL_CREATE_INFO;
    info.maxSets = FILTER_SETS_PER_FRAME;
    info.poolSizeCount = 1;
    info.pPoolSizes = &size;
    if (m_vk.vkCreateDescriptorPool(m_device, &info, nullptr, &m_filterPool) != VK_SUCCESS) {
      m_filterPool = VK_NULL_HANDLE;
      return FALSE;
    }
  }
  if (m_filterSampler == VK_NULL_HANDLE) {
    VkSamplerCreateInfo info = {};
    info.sType = VK_STRUCTURE_TYPE_SAMPLER_CREATE_INFO;
    info.magFilter = VK_FILTER_LINEAR;
    info.minFilter = VK_FILTER_LINEAR;
    info.mipmapMode = VK_SAMPLER_MIPMAP_MODE_LINEAR;
    // The blur samples up to 8 texels beyond the frame's border. Clamping repeats the edge texel
    // there; wrapping would bleed in colour from the opposite side.
    info.addressModeU = VK_SAMPLER_ADDRESS_MODE_CLAMP_TO_EDGE;
    info.addressModeV = VK_SAMPLER_ADDRESS_MODE_CLAMP_TO_EDGE;
    info.addressModeW = VK_SAMPLER_ADDRESS_MODE_CLAMP_TO_EDGE;
    info.maxAnisotropy = 1.0f;
    info.compareOp = VK_COMPARE_OP_NEVER;
    if (m_vk.vkCreateSampler(m_device, &info, nullptr, &m_filterSampler) != VK_SUCCESS) {
      m_filterSampler = VK_NULL_HANDLE;
      return FALSE;
    }
  }
  if (m_colorMaskPipeline == VK_NULL_HANDLE) {
    // TRUE lays the mask over the frame by blending. The blur pipeline below is made with FALSE
    // because it replaces the frame.
    m_colorMaskPipeline = createFilterPipeline(COLOR_MASK_FRAGMENT_SHADER, TRUE);
  }
  if (m_imageMaskPipeline == VK_NULL_HANDLE) {
    m_imageMaskPipeline = createFilterPipeline(IMAGE_MASK_FRAGMENT_SHADER, TRUE);
  }
  if (m_blurPipeline == VK_NULL_HANDLE) {
    m_blurPipeline = createFilterPipeline(BLUR_FRAGMENT_SHADER, FALSE);
  }
  return m_colorMaskPipeline != VK_NULL_HANDLE && m_imageMaskPipeline != VK_NULL_HANDLE &&
         m_blurPipeline != VK_NULL_HANDLE;
}

// Builds one filter pipeline from the shared full-screen vertex shader and the given fragment
// source. Returns null on failure, which initFilterResources stores and takes as a reason to try
// again at the next call.
VkPipeline VulkanGraphicsDevice::createFilterPipeline(const char* p_fragmentSource, bool_t p_blend) {
  const VkShaderModule vertex = compileShaderToSPIRV(ShaderStageEnum::VERTEX, String(FULL_SCREEN_VERTEX_SHADER));
  const VkShaderModule fragment =
      vertex != VK_NULL_HANDLE ? compileShaderToSPIRV(ShaderStageEnum::FRAGMENT, String(p_fragmentSource))
                               : VK_NULL_HANDLE;
  // The fragment shader is compiled only if the vertex shader was, so this test covers both
  // failures. Vulkan ignores the destruction of a null module, so vertex needs no test of its own.
  if (fragment == VK_NULL_HANDLE) {
    m_vk.vkDestroyShaderModule(m_device, vertex, nullptr);
    return VK_NULL_HANDLE;
  }
  // The sample count of the pipeline has to equal that of the render pass attachments.
  VulkanPipelineDescription description(vertex, fragment, m_sampleCount);
  if (p_blend) {
    description.blendOver(VK_BLEND_FACTOR_ONE);
  }
  const VkPipeline pipeline = createGraphicsPipeline(description, m_filterPipelineLayout);
  // Vulkan needs the modules only while the pipeline is being created, so they go whether that
  // worked or not.
  m_vk.vkDestroyShaderModule(m_device, fragment, nullptr);
  m_vk.vkDestroyShaderModule(m_device, vertex, nullptr);
  return pipeline;
}

// Makes a set for one frame that points binding 0 at p_view. p_layout must be the layout the image
// is in when the pass samples it, not the one it has now. p_texture is the object to keep alive
// for the frame, or null when the device itself owns the image.
VkDescriptorSet VulkanGraphicsDevice::allocateFilterDescriptorSet(VkImageView p_view, VkImageLayout p_layout,
                                                                  IObject* p_texture) {
  // Allocating past the pool's size is not allowed in Vulkan 1.0 (some drivers would allow it): the
  // sets of the frame are counted.
  if (m_frameFilterSets >= FILTER_SETS_PER_FRAME) {
    ZOR_LOG_WARN("Vulkan transition filter descriptor pool is exhausted for this frame");
    return VK_NULL_HANDLE;
  }
  VkDescriptorSetAllocateInfo allocate = {};
  allocate.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_SET_ALLOCATE_INFO;
  allocate.descriptorPool = m_filterPool;
  allocate.descriptorSetCount = 1;
  allocate.pSetLayouts = &m_filterSetLayout;
  VkDescriptorSet set = VK_NULL_HANDLE;
  if (m_vk.vkAllocateDescriptorSets(m_device, &allocate, &set) != VK_SUCCESS) {
    ZOR_LOG_WARN("Vulkan transition filter descriptor pool is exhausted for this frame");
    return VK_NULL_HANDLE;
  }
  // Counted only after success, so a failed allocation does not use up a place.
  ++m_frameFilterSets;
  const VkDescriptorImageInfo image = {m_filterSampler, p_view, p_layout};
  VkWriteDescriptorSet write = {};
  write.sType = VK_STRUCTURE_TYPE_WRITE_DESCRIPTOR_SET;
  write.dstSet = set;
  write.dstBinding = 0;
  write.descriptorCount = 1;
  write.descriptorType = VK_DESCRIPTOR_TYPE_COMBINED_IMAGE_SAMPLER;
  write.pImageInfo = &image;
  m_vk.vkUpdateDescriptorSets(m_device, 1, &write, 0, nullptr);
  if (p_texture != nullptr) {
    // The recorded commands use the texture's view after the caller may have let go of it. The
    // reference is given back in releaseFrameFilters.
    p_texture->addRef();
    m_frameFilterTextures.pushBack(p_texture);
  }
  return set;
}

// Records one full-screen triangle and runs it in the frame's open render pass. A null p_set suits
// a shader that samples nothing. If the command buffer cannot be allocated, begun or ended, the
// frame simply goes on without the filter.
void VulkanGraphicsDevice::drawFilterPass(VkPipeline p_pipeline, VkDescriptorSet p_set, const void* p_push,
                                          uint32_t p_pushSize, bool_t p_wholeDrawable) {
  VkCommandBufferAllocateInfo allocate = {};
  allocate.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO;
  allocate.commandPool = m_graphicsCommandPool;
  allocate.level = VK_COMMAND_BUFFER_LEVEL_SECONDARY;
  allocate.commandBufferCount = 1;
  VkCommandBuffer commands = VK_NULL_HANDLE;
  if (m_vk.vkAllocateCommandBuffers(m_device, &allocate, &commands) != VK_SUCCESS) {
    return;
  }
  if (!beginSecondaryCommandBuffer(commands, VK_COMMAND_BUFFER_USAGE_ONE_TIME_SUBMIT_BIT)) {
    // Freed here because it is not yet in m_frameFilterCommands, the list that releaseFrameFilters
    // frees from.
    m_vk.vkFreeCommandBuffers(m_device, m_graphicsCommandPool, 1, &commands);
    return;
  }
  // Begun with the device's viewport and scissor; a pass over the whole drawable sets its own.
  if (p_wholeDrawable) {
    const VkViewport viewport = {0.0f, 0.0f, static_cast<float>(m_surfaceWidth), static_cast<float>(m_surfaceHeight),
                                 0.0f, 1.0f};
    m_vk.vkCmdSetViewport(commands, 0, 1, &viewport);
    const VkRect2D scissor = {{0, 0}, {m_surfaceWidth, m_surfaceHeight}};
    m_vk.vkCmdSetScissor(commands, 0, 1, &scissor);
  }
  m_vk.vkCmdBindPipeline(commands, VK_PIPELINE_BIND_POINT_GRAPHICS, p_pipeline);
  if (p_set != VK_NULL_HANDLE) {
    m_vk.vkCmdBindDescriptorSets(commands, VK_PIPELINE_BIND_POINT_GRAPHICS, m_filterPipelineLayout, 0, 1, &p_set, 0,
                                 nullptr);
  }
  if (p_push != nullptr && p_pushSize != 0) {
    // Vulkan wants the size to be a multiple of 4, and with offset 0 it must not exceed
    // FILTER_PUSH_SIZE.
    m_vk.vkCmdPushConstants(commands, m_filterPipelineLayout, VK_SHADER_STAGE_FRAGMENT_BIT, 0, p_pushSize, p_push);
  }
  // Three vertices and no vertex buffer; the vertex shader makes the positions.
  m_vk.vkCmdDraw(commands, 3, 1, 0, 0);
  if (m_vk.vkEndCommandBuffer(commands) != VK_SUCCESS) {
    m_vk.vkFreeCommandBuffers(m_device, m_graphicsCommandPool, 1, &commands);
    return;
  }
  m_vk.vkCmdExecuteCommands(m_frameCommandBuffer, 1, &commands);
  // Executing only records a reference to the buffer, so it has to outlive the submission and is
  // kept until releaseFrameFilters.
  m_frameFilterCommands.pushBack(commands);
}

void VulkanGraphicsDevice::drawFilterColorMask(const ColorRGBA<float>& p_color) {
  ColorRGBA<float> color;
  // The second call fills color and also decides whether there is anything to draw; on FALSE no
  // resources are made.
  if (!m_conventions.checkFrameDrawing(ZOR_FUNCTION) || !zor_getFilterMaskColor(p_color, color)) {
    return;
  }
  if (!initFilterResources()) {
    ZOR_LOG_WARN("Unable to initialize Vulkan transition filter resources");
    return;
  }
  // Laid out as the vec4 of the colour mask shader, 16 bytes.
  const float push[4] = {color.r, color.g, color.b, color.a};
  drawFilterPass(m_colorMaskPipeline, VK_NULL_HANDLE, push, sizeof(push), FALSE);
}

void VulkanGraphicsDevice::drawFilterImageMask(IDeviceImageTexture2D* p_texture, float p_opacity) {
  float opacity = 0;
  if (!m_conventions.checkFrameDrawing(ZOR_FUNCTION) || p_texture == nullptr ||
      !zor_getFilterMaskOpacity(p_opacity, opacity)) {
    return;
  }
  // Compares the exact class, not findClassGUID, so the static_cast below always meets a
  // VulkanImageTexture2D.
  if (p_texture->getClassGUID() != ZOR_VULKAN_IMAGE_TEXTURE_2D_CLASS_GUID) {
    ZOR_LOG_WARN("The filter image texture is not a Vulkan image texture");
    return;
  }
  if (!initFilterResources()) {
    ZOR_LOG_WARN("Unable to initialize Vulkan transition filter resources");
    return;
  }
  VulkanImageTexture2D* texture = static_cast<VulkanImageTexture2D*>(p_texture);
  // Without a view there is nothing to sample, so this leaves before a set of the frame is used
  // up.
  if (texture->getVkImageView() == VK_NULL_HANDLE) {
    return;
  }
  const VkDescriptorSet set =
      allocateFilterDescriptorSet(texture->getVkImageView(), texture->getSamplingLayout(), texture);
  if (set == VK_NULL_HANDLE) {
    return;
  }
  drawFilterPass(m_imageMaskPipeline, set, &opacity, sizeof(opacity), FALSE);
}

// Makes sure there is a texture that can take a whole-image copy of the frame: same size and same
// format. It is kept from frame to frame and made again only when the surface size or the render
// pass format has changed.
bool_t VulkanGraphicsDevice::ensureBlurTexture() {
  if (m_surfaceWidth == 0 || m_surfaceHeight == 0 || m_renderPassFormat == VK_FORMAT_UNDEFINED) {
    return FALSE;
  }
  if (m_blurImage != VK_NULL_HANDLE && m_blurWidth == m_surfaceWidth && m_blurHeight == m_surfaceHeight &&
      m_blurFormat == m_renderPassFormat) {
    return TRUE;
  }
  destroyImageObjects(m_blurView, m_blurImage, m_blurMemory);
  // A new image has no defined contents, so the next blur has to begin its barrier from the
  // undefined layout.
  m_blurLayout = VK_IMAGE_LAYOUT_UNDEFINED;
  // One sample, because the copy is taken from the resolved frame. The two usages are the two
  // things done with it: being copied into and being sampled.
  if (!createImageWithView(m_renderPassFormat, m_surfaceWidth, m_surfaceHeight, VK_SAMPLE_COUNT_1_BIT,
                           VK_IMAGE_USAGE_TRANSFER_DST_BIT | VK_IMAGE_USAGE_SAMPLED_BIT, VK_IMAGE_ASPECT_COLOR_BIT,
                           m_blurImage, m_blurMemory, m_blurView)) {
    destroyImageObjects(m_blurView, m_blurImage, m_blurMemory);
    return FALSE;
  }
  // Noted only after success; these are the values the next call compares with.
  m_blurWidth = m_surfaceWidth;
  m_blurHeight = m_surfaceHeight;
  m_blurFormat = m_renderPassFormat;
  return TRUE;
}

// A pass cannot sample the image it is drawing to, so the frame is copied first. The order is: end
// the render pass, copy the frame into the blur texture, open the pass again, draw the blurred
// copy over the frame. Whatever can fail early is done before the pass is ended, so that an early
// return leaves it open for further drawing.
void VulkanGraphicsDevice::drawFilterGaussianBlur(float p_radius) {
  float radius = 0;
  if (!m_conventions.checkFrameDrawing(ZOR_FUNCTION) || !zor_getFilterBlurRadius(p_radius, radius)) {
    return;
  }
  // The frame images are made as transfer sources (the swapchain is refused without), so the
  // blur is always available.
  if (!initFilterResources() || !ensureBlurTexture()) {
    ZOR_LOG_WARN("Unable to initialize Vulkan Gaussian blur resources");
    return;
  }
  if (m_frameImages.isEmpty() || m_currentImage >= m_frameImages.getSize()) {
    return;
  }
  const VkImage frame = m_frameImages[m_currentImage].m_image;
  // The set must name the layout the texture will have when sampled, so m_blurLayout is moved
  // ahead of the barriers. The old value is kept for the first barrier, and put back if no set is
  // to be had, since the image has not changed by then.
  const VkImageLayout previous = m_blurLayout;
  m_blurLayout = VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL;
  const VkDescriptorSet set = allocateFilterDescriptorSet(m_blurView, m_blurLayout, nullptr);
  if (set == VK_NULL_HANDLE) {
    m_blurLayout = previous;
    return;
  }
  // The frame so far, resolved by the end of the pass, copied into the blur texture.
  m_vk.vkCmdEndRenderPass(m_frameCommandBuffer);
  // On first use there is nothing to wait for, so the barrier starts at the top of the pipe with
  // no access. Later the texture may still be read by an earlier blur, even one in the same frame,
  // and the copy has to wait for that fragment shader.
  const bool_t defined = previous != VK_IMAGE_LAYOUT_UNDEFINED ? TRUE : FALSE;
  zor_recordVulkanColourBarrier(m_vk, m_frameCommandBuffer, m_blurImage, previous, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL,
                                defined ? VK_ACCESS_SHADER_READ_BIT : 0, VK_ACCESS_TRANSFER_WRITE_BIT,
                                defined ? VK_PIPELINE_STAGE_FRAGMENT_SHADER_BIT : VK_PIPELINE_STAGE_TOP_OF_PIPE_BIT,
                                VK_PIPELINE_STAGE_TRANSFER_BIT);
  // Waits for the colour writes of the pass just ended. The old layout given here has to be the
  // one in which that pass leaves the image.
  zor_recordVulkanColourBarrier(m_vk, m_frameCommandBuffer, frame, VK_IMAGE_LAYOUT_PRESENT_SRC_KHR,
                                VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, VK_ACCESS_COLOR_ATTACHMENT_WRITE_BIT,
                                VK_ACCESS_TRANSFER_READ_BIT, VK_PIPELINE_STAGE_COLOR_ATTACHMENT_OUTPUT_BIT,
                                VK_PIPELINE_STAGE_TRANSFER_BIT);
  const VkImageCopy region = zor_getVulkanWholeImageCopy(m_surfaceWidth, m_surfaceHeight);
  m_vk.vkCmdCopyImage(m_frameCommandBuffer, frame, VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, m_blurImage,
                      VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, 1, &region);
  // The blur's fragment shader must see the finished copy, and this brings the texture into the
  // layout written to its descriptor set.
  zor_recordVulkanColourBarrier(m_vk, m_frameCommandBuffer, m_blurImage, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL,
                                VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL, VK_ACCESS_TRANSFER_WRITE_BIT,
                                VK_ACCESS_SHADER_READ_BIT, VK_PIPELINE_STAGE_TRANSFER_BIT,
                                VK_PIPELINE_STAGE_FRAGMENT_SHADER_BIT);
  // Returns the frame image to the layout it had before the copy.
  zor_recordVulkanColourBarrier(m_vk, m_frameCommandBuffer, frame, VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL,
                                VK_IMAGE_LAYOUT_PRESENT_SRC_KHR, VK_ACCESS_TRANSFER_READ_BIT, VK_ACCESS_MEMORY_READ_BIT,
                                VK_PIPELINE_STAGE_TRANSFER_BIT, VK_PIPELINE_STAGE_BOTTOM_OF_PIPE_BIT);
  // drawFilterPass executes its commands inside a render pass, and later drawing in this frame
  // also expects one to be open.
  beginFramePass();
  // The first two values are one texel in texture coordinates: on a 1920 by 1080 surface, 1/1920
  // and 1/1080. The shader clamps the radius to 1 to 8 and uses half of it as sigma, so radius 4
  // gives sigma 2, and a texel two steps away weighs exp(-4/8), about 0.61, against 1 at the
  // centre. The last float only pads the block.
  const float push[4] = {1.0f / static_cast<float>(m_surfaceWidth), 1.0f / static_cast<float>(m_surfaceHeight),
                         radius, 0.0f};
  // Blending off: the blurred copy replaces the frame.
  drawFilterPass(m_blurPipeline, set, push, sizeof(push), TRUE);
}

// Lets go of what the filters of a frame used. It must not run before the GPU has finished those
// commands, because Vulkan forbids freeing command buffers or resetting a pool still in use.
void VulkanGraphicsDevice::releaseFrameFilters() {
  // Only the Vulkan calls depend on the device. The lists and the count below are reset
  // regardless, so texture references are given back even without one.
  if (m_device != VK_NULL_HANDLE && m_deviceLevelResolved) {
    if (!m_frameFilterCommands.isEmpty()) {
      m_vk.vkFreeCommandBuffers(m_device, m_graphicsCommandPool, static_cast<uint32_t>(m_frameFilterCommands.getSize()),
                                m_frameFilterCommands.getData());
    }
    if (m_filterPool != VK_NULL_HANDLE) {
      // Takes back all sets at once, which is why the count can return to 0 below.
      m_vk.vkResetDescriptorPool(m_device, m_filterPool, 0);
    }
  }
  m_frameFilterCommands.clear();
  m_frameFilterSets = 0;
  for (size_t i = 0; i < m_frameFilterTextures.getSize(); ++i) {
    // Matches the addRef in allocateFilterDescriptorSet; a texture used by two masks is listed
    // twice and released twice.
    m_frameFilterTextures[i]->release();
  }
  m_frameFilterTextures.clear();
}

// Drops the pipelines alone and keeps the layouts, pool and sampler. The next initFilterResources
// then makes them again for the render pass and sample count of that time.
void VulkanGraphicsDevice::releaseFilterPipelines() {
  if (m_device != VK_NULL_HANDLE && m_deviceLevelResolved) {
    m_vk.vkDestroyPipeline(m_device, m_blurPipeline, nullptr);
    m_vk.vkDestroyPipeline(m_device, m_imageMaskPipeline, nullptr);
    m_vk.vkDestroyPipeline(m_device, m_colorMaskPipeline, nullptr);
  }
  // Null is what makes initFilterResources build a pipeline again, so a destroyed handle must not
  // remain.
  m_blurPipeline = VK_NULL_HANDLE;
  m_imageMaskPipeline = VK_NULL_HANDLE;
  m_colorMaskPipeline = VK_NULL_HANDLE;
}

void VulkanGraphicsDevice::releaseFilterResources() {
  // Comes first because it resets m_filterPool, which is destroyed further down.
  releaseFrameFilters();
  releaseFilterPipelines();
  if (m_device != VK_NULL_HANDLE && m_deviceLevelResolved) {
    destroyImageObjects(m_blurView, m_blurImage, m_blurMemory);
    m_vk.vkDestroySampler(m_device, m_filterSampler, nullptr);
    m_vk.vkDestroyDescriptorPool(m_device, m_filterPool, nullptr);
    m_vk.vkDestroyPipelineLayout(m_device, m_filterPipelineLayout, nullptr);
    m_vk.vkDestroyDescriptorSetLayout(m_device, m_filterSetLayout, nullptr);
  }
  // Without this, the first blur after a new start would name a layout that the new image was
  // never in.
  m_blurLayout = VK_IMAGE_LAYOUT_UNDEFINED;
  m_filterSampler = VK_NULL_HANDLE;
  m_filterPool = VK_NULL_HANDLE;
  m_filterPipelineLayout = VK_NULL_HANDLE;
  m_filterSetLayout = VK_NULL_HANDLE;
}

}  // namespace zor
