// Materials, uniform buffers, descriptor sets and samplers of the Vulkan device on lavapipe: the
// pipelines of the viewer's composition material before and after the first surface, the vertex
// input of a material, the std140 block sizes, and, through the dispatch-table spy, the samplers
// and image writes of material textures and where a texture binding resolves to.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/graphics/materials/i_uniform_buffer.h"
#include "zor_common/graphics/materials/i_uniform_buffer_descriptor.h"
#include "zor_common/graphics/materials/i_vertex_attributes_layout.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/variant/variable_descriptor.h"
#include "zor_common/variant/variable_value.h"
#include "zor_graphics/materials/image_material.h"
#include "zor_lib_vulkan/vulkan_draw_support.h"

namespace zor_vulkan_materials_test {

using namespace zor;
using zor_vulkan_test::Attribute;
using zor_vulkan_test::captureStdout;
using zor_vulkan_test::contains;
using zor_vulkan_test::s_spy;

class VulkanMaterials : public zor_vulkan_test::VulkanDrawTest {
 protected:
  void TearDown() override {
    if (m_pool != VK_NULL_HANDLE) {
      m_device->getDispatchTable().vkDestroyDescriptorPool(m_device->getVkDevice(), m_pool, nullptr);
    }
    VulkanDrawTest::TearDown();
  }
  IMaterial* compositionMaterial() {
    IImageTexture2D* texture = hold(zor_createObject<IImageTexture2D>());
    return hold(zor_createImageMaterial(String("CompositionImageMaterial"), texture));
  }
  // A colour material whose device material samples one texture per row, each binding taking
  // its texture from the attribute's slot of the same number.
  struct Sampling {
    int16_t m_hExtend;
    int16_t m_vExtend;
    int16_t m_filtering;
  };
  Attribute* sampledAttribute(const std::vector<Sampling>& p_rows) {
    Attribute* attribute = colour(1, 1, 1);
    IDeviceMaterial* material = attribute->m_deviceMaterial;
    for (uint32_t i = 0; i < p_rows.size(); ++i) {
      material->getMutableTextureBindings().pushBack(Pair<ITexture*, uint32_t>(nullptr, i), i, nullptr);
      material->getMutableHExtendControls().pushBack(
          i, SamplerControl<int16_t>(p_rows[i].m_hExtend, SamplerControlLevel::NO_SLOT), nullptr);
      material->getMutableVExtendControls().pushBack(
          i, SamplerControl<int16_t>(p_rows[i].m_vExtend, SamplerControlLevel::NO_SLOT), nullptr);
      material->getMutableFilteringControls().pushBack(
          i, SamplerControl<int16_t>(p_rows[i].m_filtering, SamplerControlLevel::NO_SLOT), nullptr);
      attribute->m_textures.pushBack(texture(4, 4));
    }
    return attribute;
  }
  VkDescriptorPool pool() {
    if (m_pool == VK_NULL_HANDLE) {
      const VkDescriptorPoolSize sizes[3] = {{VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER, 30},
                                             {VK_DESCRIPTOR_TYPE_STORAGE_BUFFER, 30},
                                             {VK_DESCRIPTOR_TYPE_COMBINED_IMAGE_SAMPLER, 100}};
      VkDescriptorPoolCreateInfo info = {};
      info.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_POOL_CREATE_INFO;
      info.maxSets = 10;
      info.poolSizeCount = 3;
      info.pPoolSizes = sizes;
      EXPECT_EQ(m_device->getDispatchTable().vkCreateDescriptorPool(m_device->getVkDevice(), &info, nullptr, &m_pool),
                VK_SUCCESS);
    }
    return m_pool;
  }
  // The image writes of one material set, binding by binding.
  std::vector<zor_vulkan_test::DescriptorWrite> materialSet(Attribute* p_attribute) {
    s_spy.m_writes.clear();
    VkDescriptorSet set = VK_NULL_HANDLE;
    uint32_t width = 0;
    uint32_t height = 0;
    VulkanUniformBuffer* transform = m_device->getTransformDeviceUniformBuffer();
    EXPECT_TRUE(m_device->initDescriptorSetForMaterial(transform, transform, nullptr, width, height, p_attribute,
                                                       pool(), set, nullptr, nullptr));
    std::vector<zor_vulkan_test::DescriptorWrite> images;
    for (const zor_vulkan_test::DescriptorWrite& write : s_spy.m_writes) {
      if (write.m_type == VK_DESCRIPTOR_TYPE_COMBINED_IMAGE_SAMPLER) {
        images.push_back(write);
      }
    }
    return images;
  }

  VkDescriptorPool m_pool = VK_NULL_HANDLE;
};

TEST_F(VulkanMaterials, TheCompositionMaterialGetsItsPipelinesOnceTheDeviceHasASurface) {
  IMaterial* material = compositionMaterial();
  IDeviceMaterial* early = hold(m_device->createDeviceMaterial(material, nullptr));
  ASSERT_NE(early, nullptr);
  VulkanMaterial* earlyMaterial = dynamic_cast<VulkanMaterial*>(early);
  EXPECT_EQ(earlyMaterial->m_fillPipeline, VK_NULL_HANDLE);
  EXPECT_EQ(m_device->getScissorLevelPipeline(FALSE), VK_NULL_HANDLE);
  prepare();
  EXPECT_NE(earlyMaterial->m_fillPipeline, VK_NULL_HANDLE);
  EXPECT_NE(earlyMaterial->m_linePipeline, VK_NULL_HANDLE);
  EXPECT_NE(m_device->getScissorLevelPipeline(FALSE), VK_NULL_HANDLE);
  EXPECT_NE(m_device->getScissorLevelPipeline(TRUE), VK_NULL_HANDLE);
  VulkanMaterial* late = dynamic_cast<VulkanMaterial*>(hold(m_device->createDeviceMaterial(material, nullptr)));
  ASSERT_NE(late, nullptr);
  EXPECT_NE(late->m_fillPipeline, VK_NULL_HANDLE);
  EXPECT_NE(late->m_linePipeline, VK_NULL_HANDLE);
  EXPECT_TRUE(m_device->deleteDeviceMaterial(late));
  EXPECT_EQ(late->m_fillPipeline, VK_NULL_HANDLE);
  EXPECT_EQ(late->m_linePipeline, VK_NULL_HANDLE);
  EXPECT_EQ(m_device->createDeviceMaterial(nullptr, nullptr), nullptr);
}

TEST_F(VulkanMaterials, AMaterialWhoseShadersDoNotCompileIsNotMade) {
  prepare();
  IMaterial* material = compositionMaterial();
  IUniformBufferDescriptor* descriptor = material->getMutableUniformBufferDescriptor(FALSE);
  descriptor->setName(String("materialBlock"));
  // Not a GLSL identifier: no shader can be made of the material.
  descriptor->setTypeName(String("2 bad"));
  descriptor->pushBackDescriptor(
      new VariableDescriptor(VariableTypeEnum::ZOR_VARIABLE_FLOAT, VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_SCALAR, TRUE));
  IDeviceMaterial* deviceMaterial = nullptr;
  const std::string log = captureStdout([&] { deviceMaterial = m_device->createDeviceMaterial(material, nullptr); });
  EXPECT_EQ(deviceMaterial, nullptr);
  EXPECT_TRUE(contains(log, "Unable to compile")) << log;
}

// A layout the generator refuses gives no shader texts: the material is not made, as for any
// shader that does not compile.
TEST_F(VulkanMaterials, AMaterialWhoseLayoutTheGeneratorRefusesIsNotMade) {
  prepare();
  IMaterial* material = compositionMaterial();
  IVertexAttributesLayout* layout = material->getMutableVertexAttributesLayout(FALSE);
  layout->insertVertexAttribute(VertexAttributeFormatEnum::POSITION, VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT, 0, 1);
  layout->insertVertexAttribute(VertexAttributeFormatEnum::TANGENT, VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT, 2, 1);
  layout->insertVertexAttribute(VertexAttributeFormatEnum::TEXCOORD1, VariableTypeEnum::ZOR_VARIABLE_VECTOR2_FLOAT, 6, 1);
  IDeviceMaterial* deviceMaterial = nullptr;
  const std::string log = captureStdout([&] { deviceMaterial = m_device->createDeviceMaterial(material, nullptr); });
  EXPECT_EQ(deviceMaterial, nullptr);
  EXPECT_TRUE(contains(log, "Vertex attributes layout has TANGENT without BITANGENT")) << log;
  EXPECT_TRUE(contains(log, "Unable to compile vertex shader")) << log;
}

TEST_F(VulkanMaterials, VertexInputIsTheMaterialLayoutOrTheTwentyEightByte2DVertex) {
  IMaterial* plain = compositionMaterial();
  IMaterial* empty = compositionMaterial();
  ASSERT_NE(empty->getMutableVertexAttributesLayout(FALSE), nullptr);
  for (IMaterial* material : {plain, empty}) {
    VkVertexInputBindingDescription binding = {};
    Array<VkVertexInputAttributeDescription> attributes;
    zor_getVulkanMaterialVertexInput(material, binding, attributes);
    EXPECT_EQ(binding.stride, 28u);
    ASSERT_EQ(attributes.getSize(), 3u);
    const uint32_t expected[3][2] = {{0, 0}, {6, 12}, {7, 20}};
    for (uint32_t i = 0; i < 3; ++i) {
      EXPECT_EQ(attributes[i].location, expected[i][0]);
      EXPECT_EQ(attributes[i].offset, expected[i][1]);
    }
  }
  IMaterial* custom = compositionMaterial();
  IVertexAttributesLayout* layout = custom->getMutableVertexAttributesLayout(FALSE);
  layout->insertVertexAttribute(VertexAttributeFormatEnum::POSITION, VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT, 0, 1);
  layout->insertVertexAttribute(VertexAttributeFormatEnum::CUSTOM, VariableTypeEnum::ZOR_VARIABLE_VECTOR2_FLOAT, 2, 1);
  VkVertexInputBindingDescription binding = {};
  Array<VkVertexInputAttributeDescription> attributes;
  zor_getVulkanMaterialVertexInput(custom, binding, attributes);
  EXPECT_EQ(binding.stride, 20u);
  ASSERT_EQ(attributes.getSize(), 2u);
  EXPECT_EQ(attributes[0].location, 0u);
  EXPECT_EQ(attributes[1].location, 17u);
  EXPECT_EQ(attributes[1].offset, 12u);
  EXPECT_EQ(attributes[1].format, VK_FORMAT_R32G32_SFLOAT);
}

TEST_F(VulkanMaterials, UniformBlocksTakeTheirStd140LengthAndStringsTakeNoBuffer) {
  const struct {
    std::vector<VariableTypeEnum> m_types;
    VkDeviceSize m_length;
  } rows[] = {
      {{VariableTypeEnum::ZOR_VARIABLE_FLOAT, VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT}, 32},
      {{VariableTypeEnum::ZOR_VARIABLE_MATRIX4x4_FLOAT}, 64},
      {{VariableTypeEnum::ZOR_VARIABLE_MATRIX3x3_FLOAT}, 48},
      {{VariableTypeEnum::ZOR_VARIABLE_STRING}, 0},
  };
  for (const auto& row : rows) {
    IUniformBufferDescriptor* descriptor = hold(zor_createObject<IUniformBufferDescriptor>());
    IUniformBuffer* values = hold(zor_createObject<IUniformBuffer>());
    for (uint32_t i = 0; i < row.m_types.size(); ++i) {
      VariableDescriptor* declaration =
          new VariableDescriptor(row.m_types[i], VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_SCALAR, TRUE);
      declaration->setName(String::newFormatted("value%u", i));
      descriptor->pushBackDescriptor(declaration);
      ASSERT_TRUE(values->setUniform(i, new VariableValue(row.m_types[i])));
    }
    IDeviceUniformBuffer* created = hold(m_device->createDeviceUniformBuffer(values, descriptor));
    ASSERT_NE(created, nullptr);
    VulkanUniformBuffer* buffer = dynamic_cast<VulkanUniformBuffer*>(created);
    EXPECT_EQ(buffer->getSize(), row.m_length);
    EXPECT_EQ(buffer->getVkBuffer() != VK_NULL_HANDLE, row.m_length != 0);
  }
  IUniformBufferDescriptor* descriptor = hold(zor_createObject<IUniformBufferDescriptor>());
  descriptor->pushBackDescriptor(
      new VariableDescriptor(VariableTypeEnum::ZOR_VARIABLE_FLOAT, VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_SCALAR, TRUE));
  IUniformBuffer* values = hold(zor_createObject<IUniformBuffer>());
  IDeviceUniformBuffer* created = nullptr;
  const std::string log = captureStdout([&] { created = m_device->createDeviceUniformBuffer(values, descriptor); });
  EXPECT_EQ(created, nullptr);
  EXPECT_TRUE(contains(log, "mismatches uniform buffer:0x")) << log;
  EXPECT_TRUE(contains(log, "Unable to update uniform buffer data")) << log;
}

TEST_F(VulkanMaterials, SamplersFollowExtendAndFilteringAndEqualSettingsShareOne) {
  prepare();
  Attribute* attribute = sampledAttribute({{1, 2, 1}, {0, 9, 3}, {2, 1, 2}, {0, 0, 4}, {0, 0, 5}, {0, 0, 0}, {0, 0, 7}});
  const std::vector<zor_vulkan_test::DescriptorWrite> images = materialSet(attribute);
  const struct {
    VkSamplerAddressMode m_u;
    VkSamplerAddressMode m_v;
    VkFilter m_filter;
  } expected[4] = {
      {VK_SAMPLER_ADDRESS_MODE_REPEAT, VK_SAMPLER_ADDRESS_MODE_MIRRORED_REPEAT, VK_FILTER_LINEAR},
      {VK_SAMPLER_ADDRESS_MODE_CLAMP_TO_EDGE, VK_SAMPLER_ADDRESS_MODE_CLAMP_TO_EDGE, VK_FILTER_LINEAR},
      {VK_SAMPLER_ADDRESS_MODE_MIRRORED_REPEAT, VK_SAMPLER_ADDRESS_MODE_REPEAT, VK_FILTER_LINEAR},
      {VK_SAMPLER_ADDRESS_MODE_CLAMP_TO_EDGE, VK_SAMPLER_ADDRESS_MODE_CLAMP_TO_EDGE, VK_FILTER_NEAREST},
  };
  // Without a cubic-filter extension 2, 4 and 5 sample linearly: 3, 4 and 5 describe the second
  // sampler again, 0 and 7 share the fourth.
  ASSERT_EQ(s_spy.m_samplers.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(s_spy.m_samplers[i].addressModeU, expected[i].m_u) << i;
    EXPECT_EQ(s_spy.m_samplers[i].addressModeV, expected[i].m_v) << i;
    EXPECT_EQ(s_spy.m_samplers[i].magFilter, expected[i].m_filter) << i;
    EXPECT_EQ(s_spy.m_samplers[i].minFilter, expected[i].m_filter) << i;
  }
  // Bindings 6 to 14 as bound, 15 with the default texture: every binding of the set is written.
  ASSERT_EQ(images.size(), 10u);
  for (uint32_t i = 0; i < images.size(); ++i) {
    EXPECT_EQ(images[i].m_binding, 6 + i);
  }
  const size_t texture0 = 2;
  EXPECT_EQ(images[texture0 + 1].m_sampler, images[texture0 + 3].m_sampler);
  EXPECT_EQ(images[texture0 + 1].m_sampler, images[texture0 + 4].m_sampler);
  EXPECT_EQ(images[texture0 + 5].m_sampler, images[texture0 + 6].m_sampler);
  EXPECT_NE(images[texture0 + 0].m_sampler, images[texture0 + 1].m_sampler);
  EXPECT_NE(images[texture0 + 1].m_sampler, images[texture0 + 5].m_sampler);
  // A second draw of the material finds every sampler in its cache.
  materialSet(attribute);
  EXPECT_EQ(s_spy.m_samplers.size(), 4u);
}

TEST_F(VulkanMaterials, AFailedSamplerIsNotCachedAndTheDrawSamplesThroughTheDefaultOne) {
  prepare();
  Attribute* attribute = sampledAttribute({{1, 1, 1}});
  s_spy.m_failSamplers = 1;
  std::vector<zor_vulkan_test::DescriptorWrite> images;
  const std::string log = captureStdout([&] { images = materialSet(attribute); });
  EXPECT_TRUE(contains(log, "vkCreateSampler returned error: 0x")) << log;
  ASSERT_EQ(images.size(), 10u);
  EXPECT_NE(images[2].m_sampler, VK_NULL_HANDLE);
  EXPECT_EQ(images[2].m_sampler, images[0].m_sampler);
  images = materialSet(attribute);
  EXPECT_EQ(s_spy.m_samplers.size(), 2u);
  ASSERT_EQ(images.size(), 10u);
  EXPECT_NE(images[2].m_sampler, images[0].m_sampler);
}

TEST_F(VulkanMaterials, ANinthTextureIsLeftOutWithOneWarning) {
  prepare();
  Attribute* attribute = sampledAttribute(std::vector<Sampling>(9, Sampling{0, 0, 1}));
  std::vector<zor_vulkan_test::DescriptorWrite> images;
  const std::string log = captureStdout([&] { images = materialSet(attribute); });
  ASSERT_EQ(images.size(), 10u);
  EXPECT_EQ(images.back().m_binding, 15u);
  EXPECT_TRUE(contains(log, "Skipping them")) << log;
  EXPECT_EQ(log.find("Skipping them"), log.rfind("Skipping them")) << log;
}

TEST_F(VulkanMaterials, ATextureBindingResolvesToItsSlotItsAtlasElementOrTheDefaultTexture) {
  Attribute* attribute = colour(1, 1, 1);
  VulkanImageTexture2D* first = texture(4, 4);
  VulkanImageTexture2D* second = texture(8, 8);
  VulkanImageTexture2D* element = texture(2, 2);
  attribute->m_textures.pushBack(first);
  attribute->m_textures.pushBack(second);
  VulkanImageTexture2D* empty = m_device->getEmptyImageTexture2D();
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(m_device->resolveMaterialTexture(attribute, 1, 0), second);
  // Slot 3 of an attribute with two textures.
  EXPECT_EQ(m_device->resolveMaterialTexture(attribute, 3, 0), empty);
  // A static binding whose texture the material does not hold.
  EXPECT_EQ(m_device->resolveMaterialTexture(attribute, -2, 0), empty);
  second->getMutableTextureAtlas(FALSE)->pushBack(element);
  IDeviceMaterial* material = attribute->m_deviceMaterial;
  const struct {
    uint32_t m_subImage;
    VulkanImageTexture2D* m_expected;
  } rows[] = {{0, element}, {SamplerControlLevel::NO_SLOT, second}, {5, second}};
  for (const auto& row : rows) {
    material->getMutableSubImageIDControls().clear();
    material->getMutableSubImageIDControls().pushBack(
        0, SamplerControl<uint32_t>(row.m_subImage, SamplerControlLevel::NO_SLOT), nullptr);
    EXPECT_EQ(m_device->resolveMaterialTexture(attribute, 1, 0), row.m_expected) << row.m_subImage;
  }
}

}  // namespace zor_vulkan_materials_test
