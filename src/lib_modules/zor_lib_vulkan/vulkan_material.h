// VulkanMaterial, the Vulkan device's form of a material: a fill pipeline (triangles) and a line
// pipeline (line list) over the shaders the generator writes for the material, and the samplers
// its textures were drawn with, cached by their description. Its texture tables are the shared
// device material's; the pipelines exist only while the device has a render pass.
#pragma once

#include <cstdint>

#include "lib_modules/zor_lib_vulkan/vulkan_api.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/graphics/device/i_device_material.h"
#include "zor_common/graphics/device/i_material_graphics_attribute.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/reflection/class_guids_lib_vulkan.h"
#include "zor_common/wrappers/w_device_material.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

struct VulkanMaterialLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("VulkanMaterial", ZOR_VULKAN_MATERIAL_CLASS_GUID)
};

class VulkanMaterial : public WrapperLevelT<VulkanMaterial, WDeviceMaterial, VulkanMaterialLevel> {
 public:
  VulkanMaterial() = default;
  VulkanMaterial(const VulkanMaterial&) = delete;
  VulkanMaterial& operator=(const VulkanMaterial&) = delete;
  ~VulkanMaterial() override;

  // Destroys both pipelines and every cached sampler.
  virtual void releaseMaterialResources();

  VkPipeline m_fillPipeline = VK_NULL_HANDLE;
  VkPipeline m_linePipeline = VK_NULL_HANDLE;
  // Keyed by the hash of the sampler's whole description.
  HashMap<uint32_t, VkSampler> m_samplerCache;
};

// The attribute's device material when it is one of this device's, else null.
inline VulkanMaterial* zor_getVulkanMaterial(const IMaterialGraphicsAttribute* p_attribute) {
  IDeviceMaterial* material = p_attribute != nullptr ? p_attribute->getDeviceMaterial(FALSE) : nullptr;
  if (material == nullptr || !material->findClassGUID(ZOR_VULKAN_MATERIAL_CLASS_GUID)) {
    return nullptr;
  }
  return dynamic_cast<VulkanMaterial*>(material);
}

// The vertex input of a material's pipelines: its layout's stride and one attribute per entry in
// location order (a CUSTOM attribute at 15 plus its index), or the 28-byte 2D vertex when the
// material has no layout or an empty one.
void zor_getVulkanMaterialVertexInput(const IMaterial* p_material, VkVertexInputBindingDescription& p_binding,
                                      Array<VkVertexInputAttributeDescription>& p_attributes);

}  // namespace zor
