// The Vulkan device's materials and what their draws bind: shader modules compiled from the
// generated GLSL, the fill and line pipelines of each material and the two scissor-level
// pipelines of clipping, the std140 uniform buffers, the descriptor sets of the one shared layout,
// the samplers of material textures, and the defaults a draw binds where it has nothing of its own.
#include <bit>
#include <cstdint>

#include "lib_modules/zor_lib_vulkan/vulkan_buffer.h"
#include "lib_modules/zor_lib_vulkan/vulkan_graphics_device.h"
#include "lib_modules/zor_lib_vulkan/vulkan_image_texture_2d.h"
#include "lib_modules/zor_lib_vulkan/vulkan_material.h"
#include "lib_modules/zor_lib_vulkan/vulkan_pipeline_description.h"
#include "lib_modules/zor_lib_vulkan/vulkan_uniform_buffer.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/base/log.h"
#include "zor_common/graphics/device/device_material_fill.h"
#include "zor_common/graphics/device/gpu_path_data.h"
#include "zor_common/graphics/device/i_device_material.h"
#include "zor_common/graphics/device/i_material_graphics_attribute.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/graphics/materials/i_uniform_buffer.h"
#include "zor_common/graphics/materials/i_vertex_attributes_layout.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_graphics/backend/texture_resolution.h"
#include "zor_graphics/backend/uniform_block_layout.h"

namespace zor {

namespace {

// What a pipeline of createPipeline is for.
constexpr int32_t MATERIAL_PIPELINE = -1;
// Both scissor values differ from the material's -1, so createPipeline reads the kind of pipeline
// and the stencil operation from one argument: 0 counts the stencil up where a shape passes, 1
// counts it down.
constexpr int32_t SCISSOR_INCREMENT = 0;
constexpr int32_t SCISSOR_DECREMENT = 1;

// Places a clip shape with the same matrix chain whichever way the level moves: a vertex goes
// through the pushed matrix first, if bit 0x1 of attributeBits is set, then through the model,
// world-view and projection matrices. The other attribute bits and the two texture coordinates are
// declared but not read. The pushed matrix takes bytes 0 to 63 and attributeBits sits at byte 100,
// so a draw must push its constants at exactly these offsets.
const char* const kScissorVertexShader =
    "#version 450\n"
    "#define ATTRIBUTE_BIT_APPLY_TRANSFORM 0x00000001\n"
    "#define ATTRIBUTE_BIT_TEX_COORDS_IN_PIXELS 0x00000002\n"
    "#define ATTRIBUTE_BIT_USE_TEXTURE_MASK 0x00000004\n"
    "#define ATTRIBUTE_BIT_UV_MAPPING_TEXTURE_1 0x00000008\n"
    "#define ATTRIBUTE_BIT_USE_TEXTURE_MATRIX 0x00000010\n"
    "#define ATTRIBUTE_BIT_PATH_RENDERING 0x00000040\n"
    "#define ATTRIBUTE_BIT_PATH_STROKE 0x00000080\n"
    "layout(location = 0) in vec3 inPos;\n"
    "layout(location = 6) in vec3 inTexCoord1;\n"
    "layout(location = 7) in vec3 inTexCoord2;\n"
    "layout(std140, binding = 0) uniform EnvironmentUBO {\n"
    "  mat4 projectionMatrix;\n"
    "  mat4 worldViewMatrix;\n"
    "  float time;\n"
    "  float fogStartDistance;\n"
    "  float fogEndDistance;\n"
    "  vec3 fogMaxDecay;\n"
    "  mat4 lightVolumeTransformMatrix;\n"
    "  uint lightVolumeEnabled;\n"
    "} environment;\n"
    "layout(std140, binding = 1) uniform TransformUBO {\n"
    "  mat4 modelMatrix;\n"
    "} transform;\n"
    "layout(push_constant) uniform PushConsts {\n"
    "  layout(offset = 0) mat4 transformMatrix;\n"
    "  layout(offset = 100) uint attributeBits;\n"
    "} pushConsts;\n"
    "out gl_PerVertex {\n"
    "  vec4 gl_Position;\n"
    "};\n"
    "void main() {\n"
    "  mat4 model = transform.modelMatrix;\n"
    "  if ((pushConsts.attributeBits & ATTRIBUTE_BIT_APPLY_TRANSFORM) != 0u) {\n"
    "    model = model * pushConsts.transformMatrix;\n"
    "  }\n"
    "  gl_Position = environment.projectionMatrix * environment.worldViewMatrix * model * vec4(inPos, 1.0);\n"
    "}\n";

// Its white output reaches no colour attachment, since createPipeline sets the colour write mask
// of the scissor pipelines to 0. What counts is that a fragment exists, so that the stencil
// operation runs for its pixel. The shader neither discards fragments nor samples the texture it
// declares at binding 7.
const char* const kScissorFragmentShader =
    "#version 450\n"
    "layout(std140, binding = 0) uniform EnvironmentUBO {\n"
    "  mat4 projectionMatrix;\n"
    "  mat4 worldViewMatrix;\n"
    "  float time;\n"
    "  float fogStartDistance;\n"
    "  float fogEndDistance;\n"
    "  vec3 fogMaxDecay;\n"
    "  mat4 lightVolumeTransformMatrix;\n"
    "  uint lightVolumeEnabled;\n"
    "} environment;\n"
    "layout(binding = 7) uniform sampler2D lightVolumeTexture1;\n"
    "layout(location = 0) out vec4 outFragColor;\n"
    "void main() {\n"
    "  outFragColor = vec4(1.0, 1.0, 1.0, 1.0);\n"
    "}\n";

// Maps a layout's variable type to a format with 32 bits per component; colours share the float
// formats of vectors of the same length. Integer types keep integer formats, so the shader input
// must be declared as int or uint, because Vulkan does not convert these to float. A type outside
// the list is logged and gives VK_FORMAT_UNDEFINED.
VkFormat vertexFormatOf(VariableTypeEnum p_type) {
  switch (p_type) {
    case VariableTypeEnum::ZOR_VARIABLE_INT32:
      return VK_FORMAT_R32_SINT;
    case VariableTypeEnum::ZOR_VARIABLE_UINT32:
      return VK_FORMAT_R32_UINT;
    case VariableTypeEnum::ZOR_VARIABLE_FLOAT:
      return VK_FORMAT_R32_SFLOAT;
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR2_UINT32:
      return VK_FORMAT_R32G32_UINT;
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR2_INT32:
      return VK_FORMAT_R32G32_SINT;
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR2_FLOAT:
      return VK_FORMAT_R32G32_SFLOAT;
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR3_UINT32:
      return VK_FORMAT_R32G32B32_UINT;
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR3_INT32:
      return VK_FORMAT_R32G32B32_SINT;
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT:
    case VariableTypeEnum::ZOR_VARIABLE_COLOR_RGB_FLOAT:
      return VK_FORMAT_R32G32B32_SFLOAT;
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR4_UINT32:
      return VK_FORMAT_R32G32B32A32_UINT;
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR4_INT32:
      return VK_FORMAT_R32G32B32A32_SINT;
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR4_FLOAT:
    case VariableTypeEnum::ZOR_VARIABLE_COLOR_RGBA_FLOAT:
      return VK_FORMAT_R32G32B32A32_SFLOAT;
    default:
      ZOR_LOG_WARN("Unsupported variable type:%d", static_cast<int>(p_type));
      return VK_FORMAT_UNDEFINED;
  }
}

// Reduces an extend value to a Vulkan mode through zor_chooseSamplerAddress. Whatever is neither
// repeat nor mirrored repeat ends as clamp to edge, so a sampler of a material texture never reads
// the border colour.
VkSamplerAddressMode addressModeOf(int32_t p_extend) {
  switch (zor_chooseSamplerAddress(p_extend)) {
    case SamplerAddressEnum::REPEAT:
      return VK_SAMPLER_ADDRESS_MODE_REPEAT;
    case SamplerAddressEnum::MIRRORED_REPEAT:
      return VK_SAMPLER_ADDRESS_MODE_MIRRORED_REPEAT;
    default:
      return VK_SAMPLER_ADDRESS_MODE_CLAMP_TO_EDGE;
  }
}

// The device enables no cubic-filter extension, so the cubic values sample linearly.
VkFilter filterOf(int32_t p_filtering) {
  return zor_chooseSamplerFilter(p_filtering) == SamplerFilterEnum::NEAREST ? VK_FILTER_NEAREST : VK_FILTER_LINEAR;
}

// h = h * 101 + v over the description's fields in declaration order, the floats by their bit
// patterns. Never over the object's bytes: nothing writes the padding after sType, so two equal
// descriptions could get two keys. The chain pointer is always null here and takes no part.
uint32_t samplerKeyOf(const VkSamplerCreateInfo& p_info) {
  // The floats go in by bit pattern because a numeric conversion would drop the fraction: 0.25 and
  // 0.5 would both count as 0. A field that is added to the sampler description later must join
  // this list, or two samplers that differ in it would share a cache entry.
  const uint32_t fields[] = {static_cast<uint32_t>(p_info.sType),
                             p_info.flags,
                             static_cast<uint32_t>(p_info.magFilter),
                             static_cast<uint32_t>(p_info.minFilter),
                             static_cast<uint32_t>(p_info.mipmapMode),
                             static_cast<uint32_t>(p_info.addressModeU),
                             static_cast<uint32_t>(p_info.addressModeV),
                             static_cast<uint32_t>(p_info.addressModeW),
                             std::bit_cast<uint32_t>(p_info.mipLodBias),
                             p_info.anisotropyEnable,
                             std::bit_cast<uint32_t>(p_info.maxAnisotropy),
                             p_info.compareEnable,
                             static_cast<uint32_t>(p_info.compareOp),
                             std::bit_cast<uint32_t>(p_info.minLod),
                             std::bit_cast<uint32_t>(p_info.maxLod),
                             static_cast<uint32_t>(p_info.borderColor),
                             p_info.unnormalizedCoordinates};
  // For a linear sampler the first steps are 0 * 101 + 31 = 31 for sType, 31 * 101 + 0 = 3131 for
  // the flags and 3131 * 101 + 1 = 316232 for magFilter. The sum wraps at 32 bits, which unsigned
  // arithmetic defines. As 101 is odd, two descriptions that differ in a single field still get
  // different keys after wrapping.
  uint32_t h = 0;
  for (const uint32_t field : fields) {
    h = h * 101u + field;
  }
  return h;
}

// Fills one buffer write, for uniform and storage buffers alike, as p_type says. The write keeps a
// pointer to p_info, so the info must stay in place until vkUpdateDescriptorSets has run. The
// remaining members of the write are left alone, so the caller has to pass a zeroed structure.
void uniformBufferWrite(VkWriteDescriptorSet& p_write, VkDescriptorBufferInfo& p_info, VkDescriptorSet p_set,
                        uint32_t p_binding, VkDescriptorType p_type, VkBuffer p_buffer, VkDeviceSize p_size) {
  p_info.buffer = p_buffer;
  p_info.offset = 0;
  // The range covers the whole buffer from offset 0, so a set must be written anew when its buffer
  // is replaced or resized.
  p_info.range = p_size;
  p_write.sType = VK_STRUCTURE_TYPE_WRITE_DESCRIPTOR_SET;
  p_write.dstSet = p_set;
  p_write.dstBinding = p_binding;
  p_write.descriptorCount = 1;
  p_write.descriptorType = p_type;
  p_write.pBufferInfo = &p_info;
}

}  // namespace

// Releases the Vulkan buffer through the owning device, whose deleteDeviceUniformBuffer calls
// releaseDeviceBuffer on this object. Without a device that step is left out, and the device's
// answer has no effect on the destruction.
VulkanUniformBuffer::~VulkanUniformBuffer() {
  IGraphicsDevice* owner = getGraphicsDevice(FALSE);
  if (owner != nullptr) {
    static_cast<void>(owner->deleteDeviceUniformBuffer(this));
  }
}

// Leaves the device first and frees its Vulkan objects second. deleteDeviceMaterial takes the
// material out of m_materials, so that refreshMaterialsForSurface does not meet a dead pointer
// there. This has to happen in this destructor and not in a base class's, because the device finds
// the object by dynamic_cast, which no longer sees a VulkanMaterial once this destructor is done.
VulkanMaterial::~VulkanMaterial() {
  IGraphicsDevice* owner = getGraphicsDevice(FALSE);
  if (owner != nullptr) {
    // The pipelines go below whatever the device answers.
    static_cast<void>(owner->deleteDeviceMaterial(this));
  }
  // A second pass after a successful deleteDeviceMaterial finds null handles and an empty cache
  // and so does nothing; it matters when the device refused the call.
  releaseMaterialResources();
}

// Returns the material to the state without pipelines and samplers. It may run repeatedly:
// refreshMaterial calls it before each rebuild, deletion and the destructor both call it, and
// releaseDrawingObjects calls it before the device goes. Vulkan demands that submitted work using
// these objects has finished by then; the method itself does not wait for it.
void VulkanMaterial::releaseMaterialResources() {
  VulkanGraphicsDevice* device = dynamic_cast<VulkanGraphicsDevice*>(getGraphicsDevice(FALSE));
  // Pipelines and samplers are children of the VkDevice and can be destroyed only while it exists.
  // Without it the handles are merely forgotten below.
  if (device != nullptr && device->getVkDevice() != VK_NULL_HANDLE) {
    VulkanDispatchTable& vk = device->getDispatchTable();
    for (VkPipeline pipeline : {m_fillPipeline, m_linePipeline}) {
      if (pipeline != VK_NULL_HANDLE) {
        vk.vkDestroyPipeline(device->getVkDevice(), pipeline, nullptr);
      }
    }
    // The cache holds just the samplers created for this material. The device's font sampler may
    // stand in for a failed one during a draw, but it is not put in the cache, so it is not
    // destroyed here.
    for (HashMap<uint32_t, VkSampler>::iterator it = m_samplerCache.begin(); it != m_samplerCache.end(); ++it) {
      vk.vkDestroySampler(device->getVkDevice(), it->m_second, nullptr);
    }
  }
  // Clearing happens with or without a device, so that no later draw or release picks up a handle
  // of a device that is gone.
  m_samplerCache.clear();
  m_fillPipeline = VK_NULL_HANDLE;
  m_linePipeline = VK_NULL_HANDLE;
}

// Turns GLSL into a shader module that the caller owns and must destroy. The compiler is created
// by name at the first call and kept in m_shaderProgramCompiler for the next ones, until
// releaseDrawingObjects lets it go. A failed compilation and a failed module creation are both
// logged and give VK_NULL_HANDLE.
VkShaderModule VulkanGraphicsDevice::compileShaderToSPIRV(ShaderStageEnum p_stage, const String& p_source) {
  if (m_shaderProgramCompiler == nullptr) {
    IObject* created = zor_createObjectFromName(String("ShadercCompiler"));
    m_shaderProgramCompiler = dynamic_cast<IShaderProgramCompiler*>(created);
    if (m_shaderProgramCompiler == nullptr) {
      // The factory may return an object that lacks the compiler interface. The cast then gives
      // null while created still holds the object, so it is released here before the assertion
      // fails.
      if (created != nullptr) {
        created->release();
      }
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_shaderProgramCompiler != NULL");
    }
  }
  if (!m_shaderProgramCompiler->compile(String("shader"), String("main"), p_source, p_stage, ShaderStageEnum::NONE)) {
    ZOR_LOG_WARN("Unable to compile");
    return VK_NULL_HANDLE;
  }
  size_t size = 0;
  const uint8_t* code = m_shaderProgramCompiler->getCompiledCode(&size);
  VkShaderModuleCreateInfo info = {};
  info.sType = VK_STRUCTURE_TYPE_SHADER_MODULE_CREATE_INFO;
  // codeSize counts bytes although pCode points to 32-bit words: a program of 100 words has a size
  // of 400. The code belongs to the compiler and has to stay valid only during
  // vkCreateShaderModule.
  info.codeSize = size;
  info.pCode = reinterpret_cast<const uint32_t*>(code);
  VkShaderModule module = VK_NULL_HANDLE;
  const VkResult result = m_vk.vkCreateShaderModule(m_device, &info, nullptr, &module);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkCreateShaderModule returned error: 0x%X", static_cast<unsigned int>(result));
    return VK_NULL_HANDLE;
  }
  return module;
}

// Builds the pipelines of materials and of clipping from one description, so that both agree on
// depth test, stencil test and sample count and can share a render pass. p_scissorLevel picks the
// kind: a material blends colour and keeps the stencil, a scissor pipeline changes the stencil and
// masks colour out. The arrays behind p_vertexInput are used by pointer and must live until the
// call returns. m_renderPass and m_pipelineLayout must exist already.
VkPipeline VulkanGraphicsDevice::createPipeline(VkShaderModule p_vertex, VkShaderModule p_fragment,
                                                const VkPipelineVertexInputStateCreateInfo& p_vertexInput,
                                                VkPrimitiveTopology p_topology, VkPolygonMode p_polygonMode,
                                                int32_t p_scissorLevel) {
  const bool_t material = p_scissorLevel == MATERIAL_PIPELINE ? TRUE : FALSE;
  VulkanPipelineDescription description(p_vertex, p_fragment, m_sampleCount);
  description.m_vertexInput = p_vertexInput;
  description.m_assembly.topology = p_topology;
  description.m_raster.polygonMode = p_polygonMode;
  // Clip shapes are not culled, so they mark their pixels whichever way their triangles wind, for
  // instance after a mirroring transform. Material triangles that count as front-facing are
  // dropped.
  description.m_raster.cullMode = material ? VK_CULL_MODE_FRONT_BIT : VK_CULL_MODE_NONE;
  description.m_multisample.sampleShadingEnable = material ? VK_TRUE : VK_FALSE;
  // A quarter of the samples, rounded up, is shaded separately for each pixel: 1 of 4, or 2 of 8.
  // Sample shading needs the device's sampleRateShading feature.
  description.m_multisample.minSampleShading = material ? 0.25f : 0.0f;
  VkStencilOpState stencil = {};
  stencil.failOp = VK_STENCIL_OP_KEEP;
  // Nested clipping counts levels in the stencil. A shape drawn with reference 0 raises its pixels
  // from 0 to 1, and one inside it drawn with reference 1 raises to 2 only where the value is 1,
  // which is the intersection of both. Drawing that inner shape with the decrement pipeline and
  // reference 2 takes its pixels back to 1. Clamping holds the value at 255 or 0, where wrapping
  // would jump to the other end.
  stencil.passOp = p_scissorLevel == SCISSOR_INCREMENT   ? VK_STENCIL_OP_INCREMENT_AND_CLAMP
                   : p_scissorLevel == SCISSOR_DECREMENT ? VK_STENCIL_OP_DECREMENT_AND_CLAMP
                                                         : VK_STENCIL_OP_KEEP;
  stencil.depthFailOp = VK_STENCIL_OP_KEEP;
  // Content passes just where the stencil equals the current level, so pixels outside the
  // innermost clip shape, which have a lower value, are left out. A material pipeline tests in the
  // same way but keeps the value.
  stencil.compareOp = VK_COMPARE_OP_EQUAL;
  stencil.compareMask = 0xFF;
  stencil.writeMask = 0xFF;
  stencil.reference = 0;
  VkPipelineDepthStencilStateCreateInfo& depth = description.m_depth;
  depth.depthTestEnable = VK_TRUE;
  depth.depthWriteEnable = VK_TRUE;
  // A fragment at equal depth passes, so of two flat shapes at the same z the one drawn later
  // covers the earlier one.
  depth.depthCompareOp = VK_COMPARE_OP_LESS_OR_EQUAL;
  depth.stencilTestEnable = VK_TRUE;
  // Both faces get the same stencil state, because the scissor pipelines draw front and back faces
  // and must count them alike.
  depth.front = stencil;
  depth.back = stencil;
  if (material) {
    // Alpha adds like colour: the frame's alpha is the cover of what was drawn over it.
    description.blendOver(VK_BLEND_FACTOR_SRC_ALPHA);
  } else {
    // The scissor pipelines write the stencil only.
    description.m_attachment.colorWriteMask = 0;
  }
  // The reference set above is ignored because of this state. One pipeline thus serves every clip
  // level, but the command buffer has to set the reference with vkCmdSetStencilReference before it
  // draws.
  description.addDynamicState(VK_DYNAMIC_STATE_STENCIL_REFERENCE);
  return createGraphicsPipeline(description, m_pipelineLayout);
}

// Creates the pipeline for the current render pass through the shared pipeline cache. The
// description is turned into a create info here, so its fields must be final before the call. A
// failure is logged and gives VK_NULL_HANDLE, which callers test for.
VkPipeline VulkanGraphicsDevice::createGraphicsPipeline(VulkanPipelineDescription& p_description,
                                                        VkPipelineLayout p_layout) {
  VkPipeline pipeline = VK_NULL_HANDLE;
  const VkResult result = m_vk.vkCreateGraphicsPipelines(
      m_device, m_pipelineCache, 1, &p_description.getCreateInfo(p_layout, m_renderPass), nullptr, &pipeline);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkCreateGraphicsPipelines returned error: 0x%X", static_cast<unsigned int>(result));
    return VK_NULL_HANDLE;
  }
  return pipeline;
}

namespace {

// The 28-byte 2D vertex: position at location 0, the two texture coordinates at 6 and 7.
struct DefaultVertexInput {
  // The stride is 12 bytes for three position floats plus 8 for each pair of texture coordinates:
  // 12 + 8 + 8 = 28, with the fields at 0, 12 and 20. info points at the binding and attributes of
  // this same object, so the object must stay where it is while info is in use; a copy's info
  // would still point into the original.
  DefaultVertexInput() {
    binding = VkVertexInputBindingDescription{0, 28, VK_VERTEX_INPUT_RATE_VERTEX};
    attributes[0] = VkVertexInputAttributeDescription{0, 0, VK_FORMAT_R32G32B32_SFLOAT, 0};
    attributes[1] = VkVertexInputAttributeDescription{6, 0, VK_FORMAT_R32G32_SFLOAT, 12};
    attributes[2] = VkVertexInputAttributeDescription{7, 0, VK_FORMAT_R32G32_SFLOAT, 20};
    info.sType = VK_STRUCTURE_TYPE_PIPELINE_VERTEX_INPUT_STATE_CREATE_INFO;
    info.vertexBindingDescriptionCount = 1;
    info.pVertexBindingDescriptions = &binding;
    info.vertexAttributeDescriptionCount = 3;
    info.pVertexAttributeDescriptions = attributes;
  }
  VkVertexInputBindingDescription binding;
  VkVertexInputAttributeDescription attributes[3];
  VkPipelineVertexInputStateCreateInfo info = {};
};

}  // namespace

// Describes the vertices of a material for the pipeline: from its own attributes layout when that
// has entries, else from the default 2D vertex. A null material also gets the default. Both
// outputs are overwritten, and the caller must keep them alive for as long as a create info points
// at them.
void zor_getVulkanMaterialVertexInput(const IMaterial* p_material, VkVertexInputBindingDescription& p_binding,
                                      Array<VkVertexInputAttributeDescription>& p_attributes) {
  const DefaultVertexInput fallback;
  p_binding = fallback.binding;
  p_attributes.clear();
  const IVertexAttributesLayout* layout = p_material != nullptr ? p_material->getVertexAttributesLayout() : nullptr;
  // A layout without attributes counts as no layout, so its stride is ignored too and the default
  // of 28 stays.
  if (layout == nullptr || layout->getVertexAttributesDescriptors().isEmpty()) {
    for (const VkVertexInputAttributeDescription& attribute : fallback.attributes) {
      p_attributes.pushBack(attribute);
    }
    return;
  }
  // Only the stride changes. Binding number 0 and the per-vertex rate come from the default, which
  // is why every attribute below names binding 0.
  p_binding.stride = layout->getStride();
  const SortedMap<uint32_t, VertexAttributeInfo>& descriptors = layout->getVertexAttributesDescriptors();
  // Keyed in location order: the standard formats first, the custom attributes at 15 on.
  for (SortedMap<uint32_t, VertexAttributeInfo>::const_iterator it = descriptors.beginConst();
       it != descriptors.endConst(); ++it) {
    const VertexAttributeInfo& info = it->m_value;
    VkVertexInputAttributeDescription attribute = {};
    // A standard format uses its enum number as the location, while a custom attribute is shifted:
    // location 2 becomes 15 + 2 = 17. The vertex shader of the material has to declare its inputs
    // at the same numbers.
    attribute.location = info.format == VertexAttributeFormatEnum::CUSTOM
                             ? 15u + info.location
                             : static_cast<uint32_t>(static_cast<int32_t>(info.format));
    attribute.binding = 0;
    attribute.format = vertexFormatOf(info.type);
    attribute.offset = info.offset;
    p_attributes.pushBack(attribute);
  }
}

// Rebuilds all that a material draws with: vertex input, generated GLSL, two shader modules, then
// the fill and line pipelines. The old objects go first, so after a failure to compile the
// material has no pipelines instead of outdated ones. The samplers go as well and are created
// again by the next draws. m_renderPass must be set; updateDeviceMaterial checks this before it
// calls.
bool_t VulkanGraphicsDevice::refreshMaterial(VulkanMaterial* p_material) {
  p_material->releaseMaterialResources();
  VkVertexInputBindingDescription binding = {};
  Array<VkVertexInputAttributeDescription> attributes;
  zor_getVulkanMaterialVertexInput(p_material->getMaterial(FALSE), binding, attributes);
  VkPipelineVertexInputStateCreateInfo input = {};
  input.sType = VK_STRUCTURE_TYPE_PIPELINE_VERTEX_INPUT_STATE_CREATE_INFO;
  input.vertexBindingDescriptionCount = 1;
  // The create info points at the two locals above, which therefore have to outlive both
  // createPipeline calls.
  input.pVertexBindingDescriptions = &binding;
  input.vertexAttributeDescriptionCount = static_cast<uint32_t>(attributes.getSize());
  input.pVertexAttributeDescriptions = attributes.getData();
  String vertexSource;
  String fragmentSource;
  static_cast<void>(m_glslGenerator->convertDeviceMaterialToShaders(p_material, vertexSource, fragmentSource));
  const VkShaderModule vertex = compileShaderToSPIRV(ShaderStageEnum::VERTEX, vertexSource);
  if (vertex == VK_NULL_HANDLE) {
    ZOR_LOG_WARN("Unable to compile vertex shader:\n%s", vertexSource.getData());
    return FALSE;
  }
  ZOR_LOG_TRACE("Vertex shader: %s", vertexSource.getData());
  const VkShaderModule fragment = compileShaderToSPIRV(ShaderStageEnum::FRAGMENT, fragmentSource);
  if (fragment == VK_NULL_HANDLE) {
    ZOR_LOG_WARN("Unable to compile fragment shader:\n%s", fragmentSource.getData());
    // The vertex module is already created at this point and nothing else refers to it, so it must
    // be destroyed on this way out too.
    m_vk.vkDestroyShaderModule(m_device, vertex, nullptr);
    return FALSE;
  }
  ZOR_LOG_TRACE("Fragment shader: %s", fragmentSource.getData());
  p_material->m_fillPipeline = createPipeline(vertex, fragment, input, VK_PRIMITIVE_TOPOLOGY_TRIANGLE_LIST,
                                              VK_POLYGON_MODE_FILL, MATERIAL_PIPELINE);
  // The line pipeline is tried only after the fill pipeline succeeded, since the material already
  // counts as failed without the latter.
  if (p_material->m_fillPipeline != VK_NULL_HANDLE) {
    p_material->m_linePipeline = createPipeline(vertex, fragment, input, VK_PRIMITIVE_TOPOLOGY_LINE_LIST,
                                                VK_POLYGON_MODE_LINE, MATERIAL_PIPELINE);
  }
  // Vulkan needs the modules only while pipelines are being created, so they can go now, whether
  // or not the creation succeeded.
  m_vk.vkDestroyShaderModule(m_device, fragment, nullptr);
  m_vk.vkDestroyShaderModule(m_device, vertex, nullptr);
  // Success takes both pipelines. If just the line pipeline failed, the result is FALSE while the
  // fill pipeline stays in the material until its next release.
  return p_material->m_fillPipeline != VK_NULL_HANDLE && p_material->m_linePipeline != VK_NULL_HANDLE ? TRUE : FALSE;
}

// Builds one of the two clip pipelines from the fixed shaders and the default 28-byte vertex, so
// clip geometry has to come in that vertex format. FALSE gives the pipeline that raises the level,
// TRUE the one that lowers it. The modules are destroyed on each way out; the caller owns the
// returned pipeline and gets VK_NULL_HANDLE on failure.
VkPipeline VulkanGraphicsDevice::createScissorLevelPipeline(bool_t p_decrement) {
  const VkShaderModule vertex = compileShaderToSPIRV(ShaderStageEnum::VERTEX, String(kScissorVertexShader));
  if (vertex == VK_NULL_HANDLE) {
    return VK_NULL_HANDLE;
  }
  const VkShaderModule fragment = compileShaderToSPIRV(ShaderStageEnum::FRAGMENT, String(kScissorFragmentShader));
  if (fragment == VK_NULL_HANDLE) {
    m_vk.vkDestroyShaderModule(m_device, vertex, nullptr);
    return VK_NULL_HANDLE;
  }
  const DefaultVertexInput input;
  const VkPipeline pipeline =
      createPipeline(vertex, fragment, input.info, VK_PRIMITIVE_TOPOLOGY_TRIANGLE_LIST, VK_POLYGON_MODE_FILL,
                     p_decrement ? SCISSOR_DECREMENT : SCISSOR_INCREMENT);
  m_vk.vkDestroyShaderModule(m_device, fragment, nullptr);
  m_vk.vkDestroyShaderModule(m_device, vertex, nullptr);
  return pipeline;
}

// Catches up once a render pass exists. Materials created earlier were filled without pipelines
// and get them here; those that had some are rebuilt. The walk over m_materials is not disturbed,
// as refreshMaterial changes the materials but not the map.
void VulkanGraphicsDevice::refreshMaterialsForSurface() {
  for (HashMap<VulkanMaterial*, VulkanMaterial*>::iterator it = m_materials.begin(); it != m_materials.end(); ++it) {
    // A material whose refresh fails stays without pipelines until its next update.
    static_cast<void>(refreshMaterial(it->m_first));
  }
  // Each scissor pipeline is created when it is missing and otherwise kept, so one that failed is
  // tried again at the next call.
  if (m_scissorIncrementPipeline == VK_NULL_HANDLE) {
    m_scissorIncrementPipeline = createScissorLevelPipeline(FALSE);
  }
  if (m_scissorDecrementPipeline == VK_NULL_HANDLE) {
    m_scissorDecrementPipeline = createScissorLevelPipeline(TRUE);
  }
}

// Refills the device material from p_material and the device textures, then rebuilds its
// pipelines. An uninitialized device, a null material and a resource that fails the check are
// turned away before anything in the device material changes.
bool_t VulkanGraphicsDevice::updateDeviceMaterial(IDeviceMaterial* p_deviceMaterial, IMaterial* p_material,
                                                  const IHashMapOfObjects<IObject*>* p_deviceTextures) {
  if (!m_conventions.checkInitialized(ZOR_FUNCTION,
                                      "This graphics device has not been initialized yet. Unable to update device material")) {
    return FALSE;
  }
  if (p_material == nullptr) {
    ZOR_LOG_WARN("System resource is NULL. Unable to update device material");
    return FALSE;
  }
  if (!m_conventions.checkResource(ZOR_FUNCTION, DeviceResourceOperationEnum::UPDATE_MATERIAL, p_deviceMaterial,
                                   ZOR_VULKAN_MATERIAL_CLASS_GUID)) {
    return FALSE;
  }
  VulkanMaterial* material = dynamic_cast<VulkanMaterial*>(p_deviceMaterial);
  if (material == nullptr) {
    return FALSE;
  }
  // The fill must come before refreshMaterial, because the GLSL is generated from the device
  // material's own contents.
  zor_fillDeviceMaterial(p_deviceMaterial, p_material, p_deviceTextures);
  // Before the first rendering surface the pipelines wait for its render pass.
  if (m_renderPass == VK_NULL_HANDLE) {
    // TRUE here means filled but not yet drawable. refreshMaterialsForSurface builds the pipelines
    // later, for the materials that createDeviceMaterial has registered.
    return TRUE;
  }
  return refreshMaterial(material);
}

// Creates the material through the shared helper, with one callback that ties it to p_material and
// one that fills it through updateDeviceMaterial. The tie matters to the fill, since
// refreshMaterial asks the device material for its system material to find the vertex layout.
IDeviceMaterial* VulkanGraphicsDevice::createDeviceMaterial(IMaterial* p_material,
                                                            const IHashMapOfObjects<IObject*>* p_deviceTextures) {
  VulkanMaterial* material = zor_createDeviceResource<VulkanMaterial>(
      m_conventions, ZOR_FUNCTION, p_material, "System resource is NULL. Unable to create device material",
      [p_material](VulkanMaterial* p_resource) { p_resource->setMaterial(p_material); },
      [p_material, p_deviceTextures](IGraphicsDevice* p_owner, VulkanMaterial* p_resource) {
        return p_owner->updateDeviceMaterial(p_resource, p_material, p_deviceTextures);
      });
  if (material != nullptr) {
    // Registration lets refreshMaterialsForSurface and releaseDrawingObjects reach the material.
    // The map stores plain pointers, so an entry has to be removed before its object dies, which
    // deleteDeviceMaterial does.
    m_materials.pushBack(material, material, nullptr);
  }
  return material;
}

// Detaches the material from the device: the callback, run by the shared helper, drops it from
// m_materials and frees its pipelines and samplers. The callback does not destroy the object
// itself, and the material's destructor takes this same path.
bool_t VulkanGraphicsDevice::deleteDeviceMaterial(IDeviceMaterial* p_deviceMaterial) {
  return zor_deleteDeviceResource(m_conventions, ZOR_FUNCTION, DeviceResourceOperationEnum::DELETE_MATERIAL,
                                  p_deviceMaterial, ZOR_VULKAN_MATERIAL_CLASS_GUID,
                                  [this](IDeviceMaterial* p_resource) {
                                    VulkanMaterial* material = dynamic_cast<VulkanMaterial*>(p_resource);
                                    if (material != nullptr) {
                                      m_materials.remove(material);
                                      material->releaseMaterialResources();
                                    }
                                  });
}

// Lays the values out by std140 rules, grows or creates the Vulkan buffer to fit, packs the values
// into a byte block and uploads it. The arguments are checked first, and the layout is computed
// before the buffer is touched, so a layout error leaves the old buffer as it was.
bool_t VulkanGraphicsDevice::updateDeviceUniformBuffer(IDeviceUniformBuffer* p_buffer, IUniformBuffer* p_values,
                                                       const IUniformBufferDescriptor* p_descriptor) {
  if (!m_conventions.checkInitialized(
          ZOR_FUNCTION, "This graphics device has not been initialized yet. Unable to update device uniform buffer")) {
    return FALSE;
  }
  if (p_values == nullptr) {
    ZOR_LOG_WARN("Uniform buffer is NULL. Unable to update device uniform buffer");
    return FALSE;
  }
  if (p_descriptor == nullptr) {
    ZOR_LOG_WARN("Uniform buffer descriptor is NULL. Unable to update device uniform buffer");
    return FALSE;
  }
  if (!m_conventions.checkResource(ZOR_FUNCTION, DeviceResourceOperationEnum::UPDATE_UNIFORM_BUFFER, p_buffer,
                                   ZOR_VULKAN_UNIFORM_BUFFER_CLASS_GUID)) {
    return FALSE;
  }
  VulkanUniformBuffer* buffer = dynamic_cast<VulkanUniformBuffer*>(p_buffer);
  if (buffer == nullptr) {
    return FALSE;
  }
  UniformBlockLayout layout;
  if (!zor_layoutUniformValues(m_conventions, ZOR_FUNCTION, p_descriptor, p_values, layout)) {
    return FALSE;
  }
  // This pass only reports the values that got no place in the block. They do not fail the update;
  // the rest is still packed and uploaded.
  for (size_t i = 0; i < layout.m_placements.getSize(); ++i) {
    // The log format expects unsigned long long, and size_t is a different type on some platforms.
    const unsigned long long index = i;
    switch (layout.m_placements[i]) {
      case UniformPlacementEnum::NULL_DECLARATION:
        ZOR_LOG_TRACE("step 1: Skip null uniform descriptor[%llu]", index);
        break;
      case UniformPlacementEnum::NO_GLSL_TYPE:
        ZOR_LOG_TRACE("step 1: No valid shader compatible variable type for value[%llu]", index);
        break;
      case UniformPlacementEnum::NO_STD140_ROW:
        ZOR_LOG_TRACE("step 1: No valid std140 layout for value[%llu]", index);
        break;
      default:
        break;
    }
  }
  // Nothing with a shader form: no buffer and nothing uploaded.
  if (layout.m_length == 0) {
    return TRUE;
  }
  if (buffer->m_buffer == nullptr) {
    // The buffer is created at the first update that has something to store and is reused
    // afterwards. Device-local memory need not be visible to the CPU, so the values go in through
    // uploadData and not by a plain write.
    buffer->m_buffer = createVulkanBuffer(VK_BUFFER_USAGE_UNIFORM_BUFFER_BIT, VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT);
    if (buffer->m_buffer == nullptr) {
      ZOR_LOG_WARN("Unable to create buffer for uniform buffer");
      return FALSE;
    }
  }
  // The size must be right before the upload below writes m_length bytes from offset 0. It is also
  // the range that later descriptor writes take from getSize.
  if (!buffer->m_buffer->resize(layout.m_length)) {
    ZOR_LOG_WARN("Unable to resize the uniform buffer");
    return FALSE;
  }
  // Kept for users of the buffer; the descriptor set methods below do not read it and place their
  // blocks at the fixed bindings 0, 1 and 2.
  buffer->m_bindingPoint = p_descriptor->getBindingPoint();
  Array<uint8_t> block;
  UniformFillResultEnum filled = UniformFillResultEnum::COMPLETE;
  if (!zor_packUniformBlock(layout, p_values->getUniforms(), block, filled)) {
    return FALSE;
  }
  static_cast<void>(buffer->uploadData(0, layout.m_length, block.getData()));
  return TRUE;
}

// Creates the buffer object and fills it in one go through updateDeviceUniformBuffer. A null
// p_descriptor is not tested here but rejected by that update.
IDeviceUniformBuffer* VulkanGraphicsDevice::createDeviceUniformBuffer(IUniformBuffer* p_values,
                                                                      const IUniformBufferDescriptor* p_descriptor) {
  return zor_createDeviceResource<VulkanUniformBuffer>(
      m_conventions, ZOR_FUNCTION, p_values, "Uniform buffer is NULL. Unable to create uniform buffer data",
      [p_values](VulkanUniformBuffer* p_resource) { p_resource->setUniformBuffer(p_values); },
      [p_values, p_descriptor](IGraphicsDevice* p_owner, VulkanUniformBuffer* p_resource) {
        return p_owner->updateDeviceUniformBuffer(p_resource, p_values, p_descriptor);
      });
}

// Frees the Vulkan buffer behind the object. The callback needs nothing from the device, because
// uniform buffers are not kept in a device map as materials are.
bool_t VulkanGraphicsDevice::deleteDeviceUniformBuffer(IDeviceUniformBuffer* p_buffer) {
  return zor_deleteDeviceResource(m_conventions, ZOR_FUNCTION, DeviceResourceOperationEnum::DELETE_UNIFORM_BUFFER,
                                  p_buffer, ZOR_VULKAN_UNIFORM_BUFFER_CLASS_GUID, [](IDeviceUniformBuffer* p_resource) {
                                    VulkanUniformBuffer* buffer = dynamic_cast<VulkanUniformBuffer*>(p_resource);
                                    if (buffer != nullptr) {
                                      buffer->releaseDeviceBuffer();
                                    }
                                  });
}

// Gives each of the 16 bindings still free a default, since the shared layout declares them all
// and a shader may refer to one that the draw does not supply. Bindings 0 to 2 get the transform
// uniform buffer, 3 and 4 the empty contours, 5 the empty segments, and 6 to 15 the empty image.
// p_writes needs room for 16 entries, p_buffers for 6 and p_images for 10, with unused writes
// zeroed. p_writeCount comes back raised by what was added.
void VulkanGraphicsDevice::completeDescriptorSet(VkDescriptorSet p_set, VkWriteDescriptorSet* p_writes,
                                                 uint32_t& p_writeCount, VkDescriptorBufferInfo* p_buffers,
                                                 VkDescriptorImageInfo* p_images, uint32_t p_imageCount) {
  uint32_t imageCount = p_imageCount;
  bool_t written[16] = {};
  // Marks the bindings that the caller has written, so that the defaults fill gaps and do not
  // replace real resources.
  for (uint32_t i = 0; i < p_writeCount; ++i) {
    if (p_writes[i].dstBinding < 16) {
      written[p_writes[i].dstBinding] = TRUE;
    }
  }
  // The buffer writes come first, each with the next buffer info: the infos in use are as many.
  uint32_t bufferCount = 0;
  for (uint32_t i = 0; i < p_writeCount; ++i) {
    if (p_writes[i].pBufferInfo != nullptr) {
      ++bufferCount;
    }
  }
  for (uint32_t binding = 0; binding < 16; ++binding) {
    if (written[binding]) {
      continue;
    }
    // The slot is taken for good only by the increment at the end of the loop. A binding whose
    // default is unavailable continues before anything is written to it, and the next binding uses
    // the same slot.
    VkWriteDescriptorSet& write = p_writes[p_writeCount];
    if (binding < 6) {
      VulkanBufferHolder* buffer = nullptr;
      VkDescriptorType type = VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER;
      if (binding < 3) {
        buffer = m_transformDeviceUniformBuffer.m_resource;
      } else {
        buffer = binding == 5 ? m_emptyPathSegmentsStorageBuffer.m_resource : m_emptyPathContoursStorageBuffer.m_resource;
        // The type has to match the shared layout, where bindings 3 to 5 hold storage buffers and
        // 0 to 2 uniform buffers.
        type = VK_DESCRIPTOR_TYPE_STORAGE_BUFFER;
      }
      // The limit of 6 is the length of the callers' buffer info array, one entry for each of
      // bindings 0 to 5.
      if (buffer == nullptr || buffer->getVkBuffer() == VK_NULL_HANDLE || bufferCount >= 6) {
        continue;
      }
      uniformBufferWrite(write, p_buffers[bufferCount++], p_set, binding, type, buffer->getVkBuffer(),
                         buffer->getSize());
    } else {
      if (m_emptyImageTexture2D.m_resource == nullptr || m_emptyImageTexture2D.m_resource->getVkImageView() == VK_NULL_HANDLE ||
          m_fontSampler == VK_NULL_HANDLE || imageCount >= 10) {
        continue;
      }
      // Images start after those the caller reserved: with p_imageCount 2 the first default takes
      // entry 2. Entries are not moved afterwards, because the writes point at them.
      VkDescriptorImageInfo& image = p_images[imageCount++];
      image.sampler = binding == 7 ? m_lightVolumeSampler : m_fontSampler;
      image.imageView = m_emptyImageTexture2D.m_resource->getVkImageView();
      image.imageLayout = m_emptyImageTexture2D.m_resource->getSamplingLayout();
      write.sType = VK_STRUCTURE_TYPE_WRITE_DESCRIPTOR_SET;
      write.dstSet = p_set;
      write.dstBinding = binding;
      write.descriptorCount = 1;
      write.descriptorType = VK_DESCRIPTOR_TYPE_COMBINED_IMAGE_SAMPLER;
      write.pImageInfo = &image;
    }
    ++p_writeCount;
  }
}

// Takes one set of the shared layout from the pool. When this fails, for instance because the pool
// is used up, p_set is reset to null so that the caller does not bind a leftover handle.
bool_t VulkanGraphicsDevice::allocateDescriptorSet(VkDescriptorPool p_pool, VkDescriptorSet& p_set) {
  VkDescriptorSetAllocateInfo allocate = {};
  allocate.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_SET_ALLOCATE_INFO;
  allocate.descriptorPool = p_pool;
  allocate.descriptorSetCount = 1;
  allocate.pSetLayouts = &m_descriptorSetLayout;
  const VkResult result = m_vk.vkAllocateDescriptorSets(m_device, &allocate, &p_set);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkAllocateDescriptorSets returned error: 0x%X", static_cast<unsigned int>(result));
    p_set = VK_NULL_HANDLE;
    return FALSE;
  }
  return TRUE;
}

// Writes bindings 6 and 7 with the empty image, using the font sampler for the first and the light
// volume sampler for the second. It writes both or neither and returns 2 or 0. Callers rely on the
// order: p_images[0] belongs to binding 6 and p_images[1] to binding 7.
uint32_t VulkanGraphicsDevice::writeDefaultSamplers(VkDescriptorSet p_set, VkWriteDescriptorSet* p_writes,
                                                   VkDescriptorImageInfo* p_images) {
  if (m_emptyImageTexture2D.m_resource == nullptr || m_emptyImageTexture2D.m_resource->getVkImageView() == VK_NULL_HANDLE ||
      m_fontSampler == VK_NULL_HANDLE || m_lightVolumeSampler == VK_NULL_HANDLE) {
    return 0;
  }
  const VkSampler samplers[2] = {m_fontSampler, m_lightVolumeSampler};
  for (uint32_t i = 0; i < 2; ++i) {
    p_images[i].sampler = samplers[i];
    p_images[i].imageView = m_emptyImageTexture2D.m_resource->getVkImageView();
    p_images[i].imageLayout = m_emptyImageTexture2D.m_resource->getSamplingLayout();
    VkWriteDescriptorSet& write = p_writes[i];
    write.sType = VK_STRUCTURE_TYPE_WRITE_DESCRIPTOR_SET;
    write.dstSet = p_set;
    write.dstBinding = 6 + i;
    write.descriptorCount = 1;
    write.descriptorType = VK_DESCRIPTOR_TYPE_COMBINED_IMAGE_SAMPLER;
    write.pImageInfo = &p_images[i];
  }
  return 2;
}

// Makes the set for a draw that has no material. With both blocks present it writes bindings 0, 1,
// 6 and 7; completeDescriptorSet then adds 2 to 5, which fills the 6 buffer infos, and 8 to 15,
// which fills the 10 image infos, for 16 writes in all. FALSE means that no set could be
// allocated.
bool_t VulkanGraphicsDevice::initDescriptorSetForTransform(VulkanUniformBuffer* p_environment,
                                                           VulkanUniformBuffer* p_transform, VkDescriptorPool p_pool,
                                                           VkDescriptorSet& p_set) {
  if (!allocateDescriptorSet(p_pool, p_set)) {
    return FALSE;
  }
  VkWriteDescriptorSet writes[16] = {};
  VkDescriptorBufferInfo infos[6] = {};
  VkDescriptorImageInfo images[10] = {};
  uint32_t count = 0;
  const struct {
    VulkanUniformBuffer* m_buffer;
    uint32_t m_binding;
  } blocks[2] = {{p_environment, 0}, {p_transform, 1}};
  for (const auto& block : blocks) {
    // A missing block is no error: its binding stays unwritten, and completeDescriptorSet puts the
    // default transform buffer there.
    if (block.m_buffer != nullptr && block.m_buffer->getVkBuffer() != VK_NULL_HANDLE) {
      uniformBufferWrite(writes[count], infos[count], p_set, block.m_binding, VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER,
                         block.m_buffer->getVkBuffer(), block.m_buffer->getSize());
      ++count;
    }
  }
  // Passing writes + count places the two sampler writes right behind the buffer writes, so the
  // array has no gaps.
  count += writeDefaultSamplers(p_set, writes + count, images);
  completeDescriptorSet(p_set, writes, count, infos, images, 2);
  // One call hands over all writes, and count already includes those that completeDescriptorSet
  // added. Vulkan has taken what it needs when the call returns, so the local arrays may then go
  // out of scope.
  m_vk.vkUpdateDescriptorSets(m_device, count, writes, 0, nullptr);
  return TRUE;
}

// Makes the set for a draw with a material: blocks at 0 to 2, storage buffers at 3 to 5, glyph and
// light volume at 6 and 7, material textures from 8 on, defaults elsewhere. With all buffers and
// two material textures that is 6 + 2 + 2 = 10 writes, and completeDescriptorSet adds the 6 for
// bindings 10 to 15. p_textureWidth and p_textureHeight keep the caller's values when no material
// texture is bound.
bool_t VulkanGraphicsDevice::initDescriptorSetForMaterial(
    VulkanUniformBuffer* p_environment, VulkanUniformBuffer* p_transform, VulkanUniformBuffer* p_materialBlock,
    uint32_t& p_textureWidth, uint32_t& p_textureHeight, IMaterialGraphicsAttribute* p_attribute,
    VkDescriptorPool p_pool, VkDescriptorSet& p_set, VulkanStorageBuffer* p_contours, VulkanStorageBuffer* p_segments,
    VulkanStorageBuffer* p_bones, VulkanImageTexture2D* p_lightVolume, VulkanImageTexture2D* p_glyphTexture) {
  if (!allocateDescriptorSet(p_pool, p_set)) {
    return FALSE;
  }
  VkWriteDescriptorSet writes[16] = {};
  VkDescriptorBufferInfo buffers[6] = {};
  VkDescriptorImageInfo images[10] = {};
  uint32_t writeCount = 0;
  const struct {
    VulkanUniformBuffer* m_buffer;
    uint32_t m_binding;
  } blocks[3] = {{p_environment, 0}, {p_transform, 1}, {p_materialBlock, 2}};
  for (const auto& block : blocks) {
    if (block.m_buffer != nullptr && block.m_buffer->getVkBuffer() != VK_NULL_HANDLE) {
      // writeCount indexes both arrays, which works because the buffer writes come first and each
      // uses one info. A sampler write placed before them would shift the two apart.
      uniformBufferWrite(writes[writeCount], buffers[writeCount], p_set, block.m_binding,
                         VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER, block.m_buffer->getVkBuffer(), block.m_buffer->getSize());
      ++writeCount;
    }
  }
  // A buffer object that exists but has no Vulkan buffer yet is treated like a missing one, and
  // the empty records take its place.
  VulkanStorageBuffer* contours =
      p_contours != nullptr && p_contours->getVkBuffer() != VK_NULL_HANDLE ? p_contours : m_emptyPathContoursStorageBuffer.m_resource;
  VulkanStorageBuffer* segments =
      p_segments != nullptr && p_segments->getVkBuffer() != VK_NULL_HANDLE ? p_segments : m_emptyPathSegmentsStorageBuffer.m_resource;
  // Binding 3: a 3D draw's bone matrices, else the empty records.
  VulkanStorageBuffer* bones =
      p_bones != nullptr && p_bones->getVkBuffer() != VK_NULL_HANDLE ? p_bones : m_emptyPathContoursStorageBuffer.m_resource;
  const struct {
    VulkanStorageBuffer* m_buffer;
    uint32_t m_binding;
  } storages[3] = {{bones, 3}, {contours, 4}, {segments, 5}};
  for (const auto& storage : storages) {
    if (storage.m_buffer != nullptr && storage.m_buffer->getVkBuffer() != VK_NULL_HANDLE) {
      uniformBufferWrite(writes[writeCount], buffers[writeCount], p_set, storage.m_binding,
                         VK_DESCRIPTOR_TYPE_STORAGE_BUFFER, storage.m_buffer->getVkBuffer(),
                         storage.m_buffer->getSize());
      ++writeCount;
    }
  }
  const uint32_t samplers = writeDefaultSamplers(p_set, writes + writeCount, images);
  writeCount += samplers;
  // Binding 6 samples the glyph, with the font sampler already in place.
  if (samplers != 0 && p_glyphTexture != nullptr && p_glyphTexture->getVkImageView() != VK_NULL_HANDLE) {
    // Changing the image info after its write was filled is enough, since the write only points at
    // it and nothing is read before vkUpdateDescriptorSets.
    images[0].imageView = p_glyphTexture->getVkImageView();
    images[0].imageLayout = p_glyphTexture->getSamplingLayout();
  }
  // Binding 7 samples the light volume, when there is one, with the default's sampler.
  if (samplers == 2 && p_lightVolume != nullptr && p_lightVolume->getVkImageView() != VK_NULL_HANDLE) {
    images[1].imageView = p_lightVolume->getVkImageView();
    images[1].imageLayout = p_lightVolume->getSamplingLayout();
  }
  // Entries 0 and 1 belong to bindings 6 and 7 even if no default samplers were written. The first
  // material texture therefore lands on binding 6 + 2 = 8 in either case.
  uint32_t imageCount = 2;
  if (p_attribute != nullptr) {
    bindTextureToDescriptorSet(p_set, writes, writeCount, 6, images, imageCount, p_textureWidth, p_textureHeight,
                               p_attribute);
  }
  completeDescriptorSet(p_set, writes, writeCount, buffers, images, imageCount);
  m_vk.vkUpdateDescriptorSets(m_device, writeCount, writes, 0, nullptr);
  return TRUE;
}

// Finds the texture that an attribute supplies for one slot and index by the shared lookup, which
// is told the Vulkan texture class. A result of another type becomes null through the cast, and
// bindTextureToDescriptorSet then falls back to the empty image.
VulkanImageTexture2D* VulkanGraphicsDevice::resolveMaterialTexture(IMaterialGraphicsAttribute* p_attribute,
                                                                   int32_t p_slot, uint32_t p_textureIndex) {
  IDeviceImageTexture2D* texture = zor_resolveMaterialTexture(
      p_attribute, static_cast<uint32_t>(p_slot), p_textureIndex, ZOR_VULKAN_IMAGE_TEXTURE_2D_CLASS_GUID,
      m_emptyImageTexture2D.m_resource);
  return dynamic_cast<VulkanImageTexture2D*>(texture);
}

// Adds one write with its own sampler for each texture binding of the material. The binding number
// is p_baseBinding + p_imageInfoCount and follows the walk through the map, not the index stored
// there: with base 6 and two images reserved, the first texture gets 8. Both counters advance
// together, so a texture that is passed over leaves no gap.
void VulkanGraphicsDevice::bindTextureToDescriptorSet(VkDescriptorSet p_set, VkWriteDescriptorSet* p_writes,
                                                      uint32_t& p_writeCount, uint32_t p_baseBinding,
                                                      VkDescriptorImageInfo* p_imageInfos, uint32_t& p_imageInfoCount,
                                                      uint32_t& p_textureWidth, uint32_t& p_textureHeight,
                                                      IMaterialGraphicsAttribute* p_attribute) {
  ZOR_ASSERT(p_attribute != NULL);
  IDeviceMaterial* deviceMaterial = p_attribute->getDeviceMaterial(FALSE);
  if (deviceMaterial == nullptr || !deviceMaterial->findClassGUID(ZOR_VULKAN_MATERIAL_CLASS_GUID)) {
    // An attribute without a Vulkan material adds nothing; completeDescriptorSet later gives
    // bindings 8 to 15 the empty image.
    return;
  }
  VulkanMaterial* material = dynamic_cast<VulkanMaterial*>(deviceMaterial);
  // The material textures take the bindings up to 15, the last of the layout.
  const uint32_t lastBinding = 8 + MAX_MATERIAL_TEXTURES - 1;
  uint32_t skipped = 0;
  const Array<int16_t>& extendSlots = p_attribute->getExtendSlots();
  const Array<int16_t>& filteringSlots = p_attribute->getFilteringSlots();
  const HashMap<Pair<ITexture*, uint32_t>, uint32_t>& bindings = material->getTextureBindings();
  for (HashMap<Pair<ITexture*, uint32_t>, uint32_t>::const_iterator it = bindings.beginConst();
       it != bindings.endConst(); ++it) {
    const uint32_t index = it->m_second;
    VulkanImageTexture2D* texture = resolveMaterialTexture(p_attribute, static_cast<int32_t>(it->m_first.m_second), index);
    // A texture that is missing or has no image view is replaced by the empty image, so it still
    // takes its binding and the textures after it keep theirs.
    if (texture == nullptr || texture->getVkImageView() == VK_NULL_HANDLE) {
      texture = m_emptyImageTexture2D.m_resource;
    }
    if (texture == nullptr || texture->getVkImageView() == VK_NULL_HANDLE) {
      continue;
    }
    // Checked before the sampler is made, so a texture that will not be bound costs no sampler.
    // After 8 textures p_imageInfoCount is 10, and 6 + 10 = 16 lies past the last binding.
    if (p_baseBinding + p_imageInfoCount > lastBinding) {
      ++skipped;
      continue;
    }
    VkSamplerCreateInfo description = {};
    description.sType = VK_STRUCTURE_TYPE_SAMPLER_CREATE_INFO;
    const int16_t filtering = zor_getSamplerControlValue(material->getFilteringControls(), index, filteringSlots);
    description.magFilter = filterOf(filtering);
    description.minFilter = description.magFilter;
    // minLod and maxLod stay 0 from the zeroed structure, so just the base level is sampled,
    // whatever the mipmap mode says.
    description.mipmapMode = VK_SAMPLER_MIPMAP_MODE_LINEAR;
    description.addressModeU = addressModeOf(zor_getSamplerControlValue(material->getHExtendControls(), index, extendSlots));
    description.addressModeV = addressModeOf(zor_getSamplerControlValue(material->getVExtendControls(), index, extendSlots));
    description.addressModeW = VK_SAMPLER_ADDRESS_MODE_CLAMP_TO_EDGE;
    description.maxAnisotropy = 1.0f;
    description.compareOp = VK_COMPARE_OP_NEVER;
    description.borderColor = VK_BORDER_COLOR_FLOAT_OPAQUE_WHITE;
    // Textures with the same filter and address modes share one sampler, which later draws find
    // again. This keeps the number of samplers small, as Vulkan devices limit how many may exist.
    // The cache lives until releaseMaterialResources empties it.
    const uint32_t key = samplerKeyOf(description);
    VkSampler sampler = VK_NULL_HANDLE;
    HashMap<uint32_t, VkSampler>::const_iterator cached = material->m_samplerCache.findConst(key);
    if (cached != material->m_samplerCache.endConst()) {
      sampler = cached->m_second;
    } else {
      const VkResult result = m_vk.vkCreateSampler(m_device, &description, nullptr, &sampler);
      if (result == VK_SUCCESS) {
        material->m_samplerCache.pushBack(key, sampler, nullptr);
      } else {
        // Not cached: the next draw tries again; this one samples through the default sampler.
        ZOR_LOG_WARN("vkCreateSampler returned error: 0x%X", static_cast<unsigned int>(result));
        sampler = m_fontSampler;
      }
    }
    if (sampler == VK_NULL_HANDLE) {
      continue;
    }
    VkDescriptorImageInfo& image = p_imageInfos[p_imageInfoCount];
    image.sampler = sampler;
    image.imageView = texture->getVkImageView();
    image.imageLayout = texture->getSamplingLayout();
    // Each texture overwrites the size, so the caller receives that of the last one bound, which
    // may be the empty image standing in.
    p_textureWidth = texture->getWidth();
    p_textureHeight = texture->getHeight();
    VkWriteDescriptorSet& write = p_writes[p_writeCount];
    write.sType = VK_STRUCTURE_TYPE_WRITE_DESCRIPTOR_SET;
    write.dstSet = p_set;
    write.dstBinding = p_baseBinding + p_imageInfoCount;
    write.descriptorCount = 1;
    write.descriptorType = VK_DESCRIPTOR_TYPE_COMBINED_IMAGE_SAMPLER;
    write.pImageInfo = &image;
    ++p_imageInfoCount;
    ++p_writeCount;
  }
  // One warning with the total replaces a line for each texture, since this runs whenever a
  // material's set is written.
  if (skipped != 0) {
    ZOR_LOG_WARN("Material has %u textures past the %u bindings of a draw. Skipping them", skipped,
                 MAX_MATERIAL_TEXTURES);
  }
}

// Frees the clip pipelines, the Vulkan objects of the registered materials and the shader
// compiler. It must run while the VkDevice still exists, because releaseMaterialResources destroys
// nothing without one. The handles are cleared in any case, so a second call finds nothing left to
// destroy.
void VulkanGraphicsDevice::releaseDrawingObjects() {
  // The destroy calls go through the m_vk function table, so the device-level functions must have
  // been resolved as well. A scissor pipeline that was never created is no problem:
  // vkDestroyPipeline ignores a null handle.
  if (m_device != VK_NULL_HANDLE && m_deviceLevelResolved) {
    m_vk.vkDestroyPipeline(m_device, m_scissorDecrementPipeline, nullptr);
    m_vk.vkDestroyPipeline(m_device, m_scissorIncrementPipeline, nullptr);
    // A material still alive keeps its object, but its pipelines and samplers go with the device.
    for (HashMap<VulkanMaterial*, VulkanMaterial*>::iterator it = m_materials.begin(); it != m_materials.end(); ++it) {
      it->m_first->releaseMaterialResources();
    }
  }
  m_scissorDecrementPipeline = VK_NULL_HANDLE;
  m_scissorIncrementPipeline = VK_NULL_HANDLE;
  if (m_shaderProgramCompiler != nullptr) {
    m_shaderProgramCompiler->release();
    // With the pointer null, the next compileShaderToSPIRV creates a new compiler, so the device
    // can build pipelines again after this.
    m_shaderProgramCompiler = nullptr;
  }
}

}  // namespace zor
