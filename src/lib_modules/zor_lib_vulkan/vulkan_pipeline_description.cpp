/*
 * Fills the Vulkan create-info structures of a graphics pipeline with two shader stages. The
 * constructor sets the defaults, blendOver and addDynamicState adjust them, and getCreateInfo
 * links the structures by pointer and returns the top one. Since that result points at members of
 * the same object, the object has to outlive the pipeline creation call that reads it.
 */
#include "lib_modules/zor_lib_vulkan/vulkan_pipeline_description.h"

namespace zor {

VulkanPipelineDescription::VulkanPipelineDescription(VkShaderModule p_vertex, VkShaderModule p_fragment,
                                                     VkSampleCountFlagBits p_samples) {
  // Both shader modules have to export an entry point named main.
  for (VkPipelineShaderStageCreateInfo& stage : m_stages) {
    stage.sType = VK_STRUCTURE_TYPE_PIPELINE_SHADER_STAGE_CREATE_INFO;
    stage.pName = "main";
  }
  m_stages[0].stage = VK_SHADER_STAGE_VERTEX_BIT;
  m_stages[0].module = p_vertex;
  m_stages[1].stage = VK_SHADER_STAGE_FRAGMENT_BIT;
  m_stages[1].module = p_fragment;
  m_vertexInput.sType = VK_STRUCTURE_TYPE_PIPELINE_VERTEX_INPUT_STATE_CREATE_INFO;
  m_assembly.sType = VK_STRUCTURE_TYPE_PIPELINE_INPUT_ASSEMBLY_STATE_CREATE_INFO;
  m_assembly.topology = VK_PRIMITIVE_TOPOLOGY_TRIANGLE_LIST;
  m_viewport.sType = VK_STRUCTURE_TYPE_PIPELINE_VIEWPORT_STATE_CREATE_INFO;
  // Only the counts are given. The rectangles themselves are dynamic state, so they have to be set
  // on the command buffer before a draw.
  m_viewport.viewportCount = 1;
  m_viewport.scissorCount = 1;
  m_raster.sType = VK_STRUCTURE_TYPE_PIPELINE_RASTERIZATION_STATE_CREATE_INFO;
  m_raster.polygonMode = VK_POLYGON_MODE_FILL;
  m_raster.cullMode = VK_CULL_MODE_NONE;
  m_raster.frontFace = VK_FRONT_FACE_COUNTER_CLOCKWISE;
  m_raster.lineWidth = 1.0f;
  m_multisample.sType = VK_STRUCTURE_TYPE_PIPELINE_MULTISAMPLE_STATE_CREATE_INFO;
  m_multisample.rasterizationSamples = p_samples;
  m_depth.sType = VK_STRUCTURE_TYPE_PIPELINE_DEPTH_STENCIL_STATE_CREATE_INFO;
  m_attachment.colorWriteMask =
      VK_COLOR_COMPONENT_R_BIT | VK_COLOR_COMPONENT_G_BIT | VK_COLOR_COMPONENT_B_BIT | VK_COLOR_COMPONENT_A_BIT;
  m_blend.sType = VK_STRUCTURE_TYPE_PIPELINE_COLOR_BLEND_STATE_CREATE_INFO;
  m_dynamics[0] = VK_DYNAMIC_STATE_VIEWPORT;
  m_dynamics[1] = VK_DYNAMIC_STATE_SCISSOR;
  m_dynamic.sType = VK_STRUCTURE_TYPE_PIPELINE_DYNAMIC_STATE_CREATE_INFO;
  m_dynamic.dynamicStateCount = 2;
  m_info.sType = VK_STRUCTURE_TYPE_GRAPHICS_PIPELINE_CREATE_INFO;
}

void VulkanPipelineDescription::blendOver(VkBlendFactor p_srcAlpha) {
  m_attachment.blendEnable = VK_TRUE;
  m_attachment.srcColorBlendFactor = VK_BLEND_FACTOR_SRC_ALPHA;
  m_attachment.dstColorBlendFactor = VK_BLEND_FACTOR_ONE_MINUS_SRC_ALPHA;
  m_attachment.colorBlendOp = VK_BLEND_OP_ADD;
  m_attachment.srcAlphaBlendFactor = p_srcAlpha;
  m_attachment.dstAlphaBlendFactor = VK_BLEND_FACTOR_ONE_MINUS_SRC_ALPHA;
  m_attachment.alphaBlendOp = VK_BLEND_OP_ADD;
}

void VulkanPipelineDescription::addDynamicState(VkDynamicState p_state) {
  // The constructor has used two of the three slots, so one more state fits; a state beyond that
  // is ignored.
  if (m_dynamic.dynamicStateCount < sizeof(m_dynamics) / sizeof(m_dynamics[0])) {
    m_dynamics[m_dynamic.dynamicStateCount++] = p_state;
  }
}

const VkGraphicsPipelineCreateInfo& VulkanPipelineDescription::getCreateInfo(VkPipelineLayout p_layout,
                                                                             VkRenderPass p_renderPass) {
  m_blend.attachmentCount = 1;
  m_blend.pAttachments = &m_attachment;
  m_dynamic.pDynamicStates = m_dynamics;
  m_info.stageCount = 2;
  m_info.pStages = m_stages;
  m_info.pVertexInputState = &m_vertexInput;
  m_info.pInputAssemblyState = &m_assembly;
  m_info.pViewportState = &m_viewport;
  m_info.pRasterizationState = &m_raster;
  m_info.pMultisampleState = &m_multisample;
  m_info.pDepthStencilState = &m_depth;
  m_info.pColorBlendState = &m_blend;
  m_info.pDynamicState = &m_dynamic;
  m_info.layout = p_layout;
  m_info.renderPass = p_renderPass;
  m_info.subpass = 0;
  // No base pipeline: the index is -1 and the base handle stays null from the zero initialisation.
  m_info.basePipelineIndex = -1;
  return m_info;
}

}  // namespace zor
