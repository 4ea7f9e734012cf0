// Shared by the Vulkan drawing tests: a device prepared on a window under Xvfb, a spy in the
// dispatch table that records what pixels cannot tell (samplers created, descriptor writes, push
// constants, stencil references, pipelines and sets bound, indexed draws), and a drawing attribute over a device material.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "lib_modules/zor_lib_vulkan/vulkan_image_texture_2d.h"
#include "lib_modules/zor_lib_vulkan/vulkan_material.h"
#include "lib_modules/zor_lib_vulkan/vulkan_uniform_buffer.h"
#include "zor_common/graphics/device/i_device_material.h"
#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/graphics/materials/i_base_color_material_stage.h"
#include "zor_common/graphics/materials/i_color_rgba_material_node.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/records/object_input_guid_reference.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/graphics/device/i_device_drawable.h"
#include "zor_core/core_test_support.h"
#include "zor_core/recording_fakes.h"
#include "zor_lib_vulkan/vulkan_test_support.h"

namespace zor_vulkan_test {

struct DescriptorWrite {
  uint32_t m_binding;
  VkDescriptorType m_type;
  VkSampler m_sampler;
  VkImageView m_view;
  VkBuffer m_buffer;
};

struct PushConstants {
  VkShaderStageFlags m_stages;
  uint32_t m_offset;
  std::vector<uint8_t> m_bytes;
};

struct IndexedDraw {
  uint32_t m_count;
  uint32_t m_first;
  uint32_t m_stencilReference;
  VkPipeline m_pipeline;
};

struct DrawSpy {
  PFN_vkCreateSampler m_createSampler = nullptr;
  PFN_vkUpdateDescriptorSets m_updateSets = nullptr;
  PFN_vkCmdPushConstants m_pushConstants = nullptr;
  PFN_vkCmdSetStencilReference m_stencilReference = nullptr;
  PFN_vkCmdDrawIndexed m_drawIndexed = nullptr;
  PFN_vkCmdBindPipeline m_bindPipeline = nullptr;
  PFN_vkCmdBindDescriptorSets m_bindSets = nullptr;
  // The next so many vkCreateSampler calls fail.
  int m_failSamplers = 0;
  // Added to every push of the attribute bits (offset 100): the modes no 2D command sets yet.
  uint32_t m_addedAttributeBits = 0;
  std::vector<VkSamplerCreateInfo> m_samplers;
  std::vector<DescriptorWrite> m_writes;
  std::vector<PushConstants> m_pushes;
  std::vector<IndexedDraw> m_draws;
  uint32_t m_reference = 0;
  VkPipeline m_pipeline = VK_NULL_HANDLE;
  uint32_t m_pipelineBinds = 0;
  uint32_t m_setBinds = 0;
};
inline DrawSpy s_spy;

inline VkResult VKAPI_PTR spyCreateSampler(VkDevice p_device, const VkSamplerCreateInfo* p_info,
                                           const VkAllocationCallbacks* p_callbacks, VkSampler* p_sampler) {
  s_spy.m_samplers.push_back(*p_info);
  if (s_spy.m_failSamplers > 0) {
    --s_spy.m_failSamplers;
    return VK_ERROR_OUT_OF_DEVICE_MEMORY;
  }
  return s_spy.m_createSampler(p_device, p_info, p_callbacks, p_sampler);
}

inline void VKAPI_PTR spyUpdateSets(VkDevice p_device, uint32_t p_count, const VkWriteDescriptorSet* p_writes,
                                    uint32_t p_copyCount, const VkCopyDescriptorSet* p_copies) {
  for (uint32_t i = 0; i < p_count; ++i) {
    const VkDescriptorImageInfo* image = p_writes[i].pImageInfo;
    const VkDescriptorBufferInfo* buffer = p_writes[i].pBufferInfo;
    s_spy.m_writes.push_back(DescriptorWrite{p_writes[i].dstBinding, p_writes[i].descriptorType,
                                             image != nullptr ? image->sampler : VK_NULL_HANDLE,
                                             image != nullptr ? image->imageView : VK_NULL_HANDLE,
                                             buffer != nullptr ? buffer->buffer : VK_NULL_HANDLE});
  }
  s_spy.m_updateSets(p_device, p_count, p_writes, p_copyCount, p_copies);
}

inline void VKAPI_PTR spyPushConstants(VkCommandBuffer p_commands, VkPipelineLayout p_layout,
                                       VkShaderStageFlags p_stages, uint32_t p_offset, uint32_t p_size,
                                       const void* p_values) {
  const uint8_t* bytes = static_cast<const uint8_t*>(p_values);
  uint32_t bits = 0;
  if (p_offset == 100 && p_size == 4 && s_spy.m_addedAttributeBits != 0) {
    std::memcpy(&bits, bytes, 4);
    bits |= s_spy.m_addedAttributeBits;
    bytes = reinterpret_cast<const uint8_t*>(&bits);
  }
  s_spy.m_pushes.push_back(PushConstants{p_stages, p_offset, std::vector<uint8_t>(bytes, bytes + p_size)});
  s_spy.m_pushConstants(p_commands, p_layout, p_stages, p_offset, p_size, bytes);
}

inline void VKAPI_PTR spyStencilReference(VkCommandBuffer p_commands, VkStencilFaceFlags p_faces,
                                          uint32_t p_reference) {
  s_spy.m_reference = p_reference;
  s_spy.m_stencilReference(p_commands, p_faces, p_reference);
}

inline void VKAPI_PTR spyDrawIndexed(VkCommandBuffer p_commands, uint32_t p_count, uint32_t p_instances,
                                     uint32_t p_first, int32_t p_vertexOffset, uint32_t p_firstInstance) {
  s_spy.m_draws.push_back(IndexedDraw{p_count, p_first, s_spy.m_reference, s_spy.m_pipeline});
  s_spy.m_drawIndexed(p_commands, p_count, p_instances, p_first, p_vertexOffset, p_firstInstance);
}

inline void VKAPI_PTR spyBindPipeline(VkCommandBuffer p_commands, VkPipelineBindPoint p_point, VkPipeline p_pipeline) {
  s_spy.m_pipeline = p_pipeline;
  ++s_spy.m_pipelineBinds;
  s_spy.m_bindPipeline(p_commands, p_point, p_pipeline);
}

inline void VKAPI_PTR spyBindSets(VkCommandBuffer p_commands, VkPipelineBindPoint p_point, VkPipelineLayout p_layout,
                                  uint32_t p_first, uint32_t p_count, const VkDescriptorSet* p_sets,
                                  uint32_t p_offsetCount, const uint32_t* p_offsets) {
  ++s_spy.m_setBinds;
  s_spy.m_bindSets(p_commands, p_point, p_layout, p_first, p_count, p_sets, p_offsetCount, p_offsets);
}

inline void installDrawSpy(zor::VulkanDispatchTable& p_table, zor::VulkanDispatchLevelEnum p_level, void*) {
  if (p_level != zor::VulkanDispatchLevelEnum::DEVICE) {
    return;
  }
  s_spy.m_createSampler = p_table.vkCreateSampler;
  p_table.vkCreateSampler = &spyCreateSampler;
  s_spy.m_updateSets = p_table.vkUpdateDescriptorSets;
  p_table.vkUpdateDescriptorSets = &spyUpdateSets;
  s_spy.m_pushConstants = p_table.vkCmdPushConstants;
  p_table.vkCmdPushConstants = &spyPushConstants;
  s_spy.m_stencilReference = p_table.vkCmdSetStencilReference;
  p_table.vkCmdSetStencilReference = &spyStencilReference;
  s_spy.m_drawIndexed = p_table.vkCmdDrawIndexed;
  p_table.vkCmdDrawIndexed = &spyDrawIndexed;
  s_spy.m_bindPipeline = p_table.vkCmdBindPipeline;
  p_table.vkCmdBindPipeline = &spyBindPipeline;
  s_spy.m_bindSets = p_table.vkCmdBindDescriptorSets;
  p_table.vkCmdBindDescriptorSets = &spyBindSets;
}

// A drawing attribute over a device material, with the slot arrays a test sets.
class Attribute : public zor_core_test::RecordingFake<zor::IDrawingAttribute> {
 public:
  explicit Attribute(zor::IDeviceMaterial* p_deviceMaterial) : m_deviceMaterial(p_deviceMaterial) {}
  // A material whose base colour is one colour node.
  static zor::IMaterial* colourMaterial(const zor::ColorRGBA<float>& p_colour) {
    using namespace zor;
    IColorRGBAMaterialNode* node = zor_createObject<IColorRGBAMaterialNode>();
    node->getMutableValue().staticValue = p_colour;
    IMaterial* material = zor_createObject<IMaterial>();
    EXPECT_TRUE(material->getMutableNodes(FALSE)->pushBack(node->getGUID(), node, nullptr));
    IBaseColorMaterialStage* stage = material->getMutableBaseColorStage(FALSE);
    stage->setInput(ObjectInputGUIDReference(nullptr, node->getGUID(), 0));
    stage->setEnabled(TRUE);
    material->relocateMaterialNodes();
    node->release();
    return material;
  }
  ~Attribute() override {
    if (m_deviceMaterial != nullptr) {
      m_deviceMaterial->release();
    }
  }
  bool_t findClassGUID(const zor::GUID_t& p_classGUID) const override {
    return p_classGUID == ZOR_MATERIAL_GRAPHICS_ATTRIBUTE_CLASS_GUID ||
           RecordingFake<zor::IDrawingAttribute>::findClassGUID(p_classGUID);
  }
  bool_t isEnabled() const override { return TRUE; }
  zor::IDeviceMaterial* getDeviceMaterial(bool_t) const override { return m_deviceMaterial; }
  zor::IDeviceUniformBuffer* getDeviceUniformBuffer(bool_t) const override { return nullptr; }
  zor::IUniformBuffer* getMaterialUniforms(bool_t) const override { return nullptr; }
  const zor::Array<zor::IDeviceTexture*>& getDeviceTextures() const override { return m_textures; }
  const zor::UVMapping2D& getUVMapping() const override { return m_mapping; }
  const zor::Array<int16_t>& getExtendSlots() const override { return m_extendSlots; }
  const zor::Array<int16_t>& getFilteringSlots() const override { return m_filteringSlots; }
  const zor::Array<uint32_t>& getSubImageIDSlots() const override { return m_subImageSlots; }
  float getThickness() const override { return m_thickness; }
  bool_t getThicknessDS() const override { return FALSE; }
  int32_t getLineCap() const override { return 0; }
  int32_t getLineJoin() const override { return m_lineJoin; }

  float m_thickness = 1;
  int32_t m_lineJoin = 0;
  zor::UVMapping2D m_mapping;
  zor::Array<zor::IDeviceTexture*> m_textures;
  zor::Array<int16_t> m_extendSlots;
  zor::Array<int16_t> m_filteringSlots;
  zor::Array<uint32_t> m_subImageSlots;
  zor::IDeviceMaterial* m_deviceMaterial = nullptr;
};

struct Pixel {
  int r, g, b, a;
};

// The pixel at (p_x, p_y) of a frame captured as RGBA.
inline Pixel pixelAt(const zor::IImage* p_image, uint32_t p_x, uint32_t p_y) {
  const uint8_t* p = p_image->getData() + p_y * p_image->getPitch() + p_x * 4;
  return Pixel{p[0], p[1], p[2], p[3]};
}

// The colour of a captured pixel, each channel within 2 of the one expected.
inline void expectPixelRGB(const zor::IImage* p_image, uint32_t p_x, uint32_t p_y, int p_r, int p_g, int p_b) {
  const Pixel pixel = pixelAt(p_image, p_x, p_y);
  EXPECT_TRUE(std::abs(pixel.r - p_r) <= 2 && std::abs(pixel.g - p_g) <= 2 && std::abs(pixel.b - p_b) <= 2)
      << "(" << p_x << ", " << p_y << ") is " << pixel.r << " " << pixel.g << " " << pixel.b;
}

// A device initialised with the spy on a window, prepared for rendering at the window's size.
class VulkanDrawTest : public VulkanWindowTest {
 protected:
  void SetUp() override {
    VulkanWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    s_spy = DrawSpy();
    ASSERT_NE(newDevice(), nullptr);
    m_device->setDispatchHook(&installDrawSpy, nullptr);
    ASSERT_TRUE(m_device->initialize(m_window, zor::GraphicsDeviceSettings()));
  }
  void prepare() {
    m_drawable = m_device->createWindowDrawable(m_window);
    ASSERT_NE(m_drawable, nullptr);
    ASSERT_TRUE(m_device->setDrawableForRendering(m_drawable));
    ASSERT_TRUE(m_device->prepareForRendering());
    const zor::Rect<int> whole(0, 0, static_cast<int>(m_device->getSurfaceWidth()),
                               static_cast<int>(m_device->getSurfaceHeight()));
    m_device->setViewport(whole);
    m_device->setScissor(whole);
    // What the surface made (its own samplers) is not what a test looks at.
    s_spy.m_samplers.clear();
    s_spy.m_writes.clear();
  }
  void TearDown() override {
    for (zor::IObject* object : m_held) {
      object->release();
    }
    m_held.clear();
    if (m_drawable != nullptr) {
      m_drawable->release();
    }
    VulkanWindowTest::TearDown();
  }
  // p_image, released, replaced by the capture of the frame just drawn.
  void captureFrame(zor::IImage*& p_image) {
    if (p_image != nullptr) {
      p_image->release();
    }
    p_image = m_device->captureFramebufferToImage(nullptr);
    ASSERT_NE(p_image, nullptr);
  }
  template <typename T>
  T* hold(T* p_object) {
    m_held.push_back(p_object);
    return p_object;
  }
  // An attribute over a device material of the colour, made by the device under test.
  Attribute* colour(float p_r, float p_g, float p_b, float p_a = 1.0f) {
    zor::IMaterial* material = Attribute::colourMaterial(zor::ColorRGBA<float>(p_r, p_g, p_b, p_a));
    zor::IDeviceMaterial* deviceMaterial = m_device->createDeviceMaterial(material, nullptr);
    material->release();
    EXPECT_NE(deviceMaterial, nullptr);
    return hold(new Attribute(deviceMaterial));
  }
  // A device texture of p_width x p_height filled with one RGBA colour.
  zor::VulkanImageTexture2D* texture(uint32_t p_width, uint32_t p_height, uint8_t p_r = 0, uint8_t p_g = 0,
                                     uint8_t p_b = 0) {
    using namespace zor;
    std::vector<uint8_t> pixels(p_width * p_height * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
      pixels[i] = p_r;
      pixels[i + 1] = p_g;
      pixels[i + 2] = p_b;
      pixels[i + 3] = 255;
    }
    IImage* image = zor_createObjectAs<IImage>(ZOR_IMAGE_CLASS_GUID, String(""));
    image->bindFixedSizeData(pixels.data(), p_width, p_height, p_width * 4, PixelFormatEnum::RGBA_32,
                             ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
    IDeviceImageTexture2D* created = m_device->createDeviceImageTexture2DFromImage(
        static_cast<int32_t>(p_width), static_cast<int32_t>(p_height), PixelFormatEnum::RGBA_32, image);
    image->release();
    EXPECT_NE(created, nullptr);
    return hold(dynamic_cast<VulkanImageTexture2D*>(created));
  }

  zor::IDeviceDrawable* m_drawable = nullptr;
  std::vector<zor::IObject*> m_held;
};

}  // namespace zor_vulkan_test
