#pragma once

#include "lib_modules/zor_lib_vulkan/vulkan_api.h"

namespace zor {

// What a graphics pipeline of one vertex and one fragment shader is made of, drawn into subpass 0
// of a render pass. It starts as a triangle list without vertex input, one dynamic viewport and
// scissor, filled polygons without culling, no depth or stencil test and every colour channel
// written without blending; a pipeline changes the states it draws with before getCreateInfo().
// The create info points into the description, which is therefore neither copied nor moved.
struct VulkanPipelineDescription {
  VulkanPipelineDescription(VkShaderModule p_vertex, VkShaderModule p_fragment, VkSampleCountFlagBits p_samples);
  VulkanPipelineDescription(const VulkanPipelineDescription&) = delete;
  VulkanPipelineDescription& operator=(const VulkanPipelineDescription&) = delete;

  // The source drawn over the frame by its alpha; p_srcAlpha weighs the source's own alpha.
  void blendOver(VkBlendFactor p_srcAlpha);
  void addDynamicState(VkDynamicState p_state);
  const VkGraphicsPipelineCreateInfo& getCreateInfo(VkPipelineLayout p_layout, VkRenderPass p_renderPass);

  VkPipelineShaderStageCreateInfo m_stages[2] = {};
  VkPipelineVertexInputStateCreateInfo m_vertexInput = {};
  VkPipelineInputAssemblyStateCreateInfo m_assembly = {};
  VkPipelineViewportStateCreateInfo m_viewport = {};
  VkPipelineRasterizationStateCreateInfo m_raster = {};
  VkPipelineMultisampleStateCreateInfo m_multisample = {};
  VkPipelineDepthStencilStateCreateInfo m_depth = {};
  VkPipelineColorBlendAttachmentState m_attachment = {};
  VkPipelineColorBlendStateCreateInfo m_blend = {};
  VkDynamicState m_dynamics[3] = {};
  VkPipelineDynamicStateCreateInfo m_dynamic = {};
  VkGraphicsPipelineCreateInfo m_info = {};
};

}  // namespace zor
