// The device material and the fill every device shares: its empty maps and held objects, the
// numbering of a material's image texture nodes by texture key, and the fake device making one
// for the viewer's image material.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/graphics/device/device_material_fill.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_graphics/materials/device_material.h"
#include "zor_graphics/materials/image_material.h"
#include "zor_graphics/materials/material.h"
#include "zor_graphics/materials/material_test_support.h"
#include "zor_graphics/materials/texture_material_nodes.h"
#include "zor_graphics/support/fake_graphics_device.h"

namespace zor_device_material_test {

using zor::GUID_t;
using zor::IObject;
using zor::ITexture;
using zor::SamplerControlLevel;
using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_material_test::textOf;

class DeviceMaterialTest : public zor_graphics_test::GraphicsTest {};

typedef zor::Pair<ITexture*, uint32_t> Key;

TEST_F(DeviceMaterialTest, ANewDeviceMaterialIsEmptyAndHoldsWhatItIsGiven) {
  zor::IDeviceMaterial* deviceMaterial = zor_createObject<zor::IDeviceMaterial>();
  ASSERT_NE(deviceMaterial, nullptr);
  EXPECT_EQ(std::string(deviceMaterial->getClassName().getData()), "DeviceMaterial");
  EXPECT_EQ(textOf(deviceMaterial->getClassGUID()), "d0584148-7f5f-4f02-a54d-438ad8e13983");
  EXPECT_TRUE(deviceMaterial->getTextureBindings().isEmpty());
  EXPECT_TRUE(deviceMaterial->getSubImageIDControls().isEmpty());
  EXPECT_TRUE(deviceMaterial->getSubsamplingControls().isEmpty());
  EXPECT_EQ(deviceMaterial->getImageTextures(), nullptr);
  EXPECT_EQ(deviceMaterial->getGraphicsDevice(FALSE), nullptr);
  EXPECT_EQ(deviceMaterial->getMaterial(FALSE), nullptr);

  zor::IHashMapOfObjects<uint32_t>* textures = deviceMaterial->getMutableImageTextures(FALSE);
  EXPECT_EQ(deviceMaterial->getMutableImageTextures(FALSE), textures);
  EXPECT_TRUE(textures->isEmpty());
  deviceMaterial->setImageTextures(nullptr);
  EXPECT_EQ(deviceMaterial->getImageTextures(), nullptr);

  // Setting a map leaves exactly its entries.
  zor::HashMap<Key, uint32_t>& bindings = deviceMaterial->getMutableTextureBindings();
  for (uint32_t slot = 0; slot < 3; ++slot) {
    bindings.pushBack(Key(nullptr, slot), slot, nullptr);
  }
  zor::HashMap<Key, uint32_t> two;
  two.pushBack(Key(nullptr, 7), 0, nullptr);
  two.pushBack(Key(nullptr, 8), 1, nullptr);
  deviceMaterial->setTextureBindings(two);
  EXPECT_EQ(deviceMaterial->getTextureBindings().getSize(), 2u);
  EXPECT_EQ(deviceMaterial->getTextureBindings().findConst(Key(nullptr, 0)), deviceMaterial->getTextureBindings().endConst());
  EXPECT_EQ(deviceMaterial->getTextureBindings().findConst(Key(nullptr, 8))->m_second, 1u);

  // The held material is kept alive and given back on release; setting it again changes no count.
  zor::IMaterial* material = zor_createObject<zor::IMaterial>();
  deviceMaterial->setMaterial(material);
  const uint32_t held = material->getRefCount();
  deviceMaterial->setMaterial(material);
  EXPECT_EQ(material->getRefCount(), held);
  EXPECT_EQ(deviceMaterial->getMaterial(FALSE), material);
  deviceMaterial->release();
  EXPECT_EQ(material->getRefCount(), held - 1);
  material->release();
}

// The material, its textures and the device textures that the fill tests number: one node per
// case, in list order.
struct Fill {
  zor::Material* m_material = new zor::Material();
  zor::IHashMapOfObjects<IObject*>* m_deviceTextures = zor_createObject<zor::IHashMapOfObjects<IObject*>>();
  zor::IDeviceMaterial* m_deviceMaterial = zor_createObject<zor::IDeviceMaterial>();
  std::vector<IObject*> m_owned;

  ~Fill() {
    m_deviceMaterial->release();
    m_deviceTextures->release();
    m_material->release();
    for (IObject* object : m_owned) {
      object->release();
    }
  }
  Fill() = default;
  Fill(const Fill&) = delete;
  Fill& operator=(const Fill&) = delete;

  zor::IImageTexture2D* texture(bool p_withDeviceTexture) {
    zor::IImageTexture2D* resource = zor_createObject<zor::IImageTexture2D>();
    m_owned.push_back(resource);
    if (p_withDeviceTexture) {
      IObject* deviceTexture = zor_createObject<zor::IImageTexture2D>();
      EXPECT_TRUE(m_deviceTextures->pushBack(resource, deviceTexture, nullptr));
      deviceTexture->release();
    }
    return resource;
  }
  // A node over p_texture, bound or by GUID only, or over attribute slot p_slot.
  zor::ImageTexture2DMaterialNode* node(ITexture* p_texture, bool p_bound, uint32_t p_slot, int16_t p_hExtend) {
    zor::ImageTexture2DMaterialNode* image = new zor::ImageTexture2DMaterialNode();
    if (p_texture != nullptr) {
      image->getMutableTexture().staticValue.refObject(p_bound ? p_texture : nullptr, p_texture->getGUID());
    }
    image->getMutableTexture().attributeSlot = p_slot;
    image->getMutableHExtend().staticValue = p_hExtend;
    image->getMutableSubImageID().attributeSlot = 40 + p_hExtend;
    EXPECT_TRUE(m_material->getMutableNodes(FALSE)->pushBack(image->getGUID(), image, nullptr));
    image->release();
    return image;
  }
  void fill() {
    m_material->relocateMaterialNodes();
    zor_fillDeviceMaterial(m_deviceMaterial, m_material, m_deviceTextures);
  }
};

// Indices are dense from 0 in list order; a static texture is keyed by its resource and brings
// its device texture, a slot by (null, slot) with none; a static reference that is unbound, or
// whose resource has no device texture, is not numbered; each index carries its node's controls.
TEST_F(DeviceMaterialTest, TheFillNumbersTheImageNodesByTextureKeyInListOrder) {
  Fill fill;
  zor::IImageTexture2D* shown = fill.texture(true);
  zor::IImageTexture2D* withoutDevice = fill.texture(false);
  fill.node(shown, false, SamplerControlLevel::NO_SLOT, 1);
  fill.node(nullptr, false, 3, 2);
  fill.node(withoutDevice, true, SamplerControlLevel::NO_SLOT, 3);
  fill.node(shown, true, SamplerControlLevel::NO_SLOT, 4);
  fill.node(shown, true, SamplerControlLevel::NO_SLOT, 5);
  // What an earlier update left is emptied first.
  fill.m_deviceMaterial->getMutableTextureBindings().pushBack(Key(nullptr, 99), 7, nullptr);
  fill.m_deviceMaterial->getMutableFilteringControls().pushBack(7, zor::SamplerControl<int16_t>(), nullptr);
  fill.fill();

  const zor::HashMap<Key, uint32_t>& bindings = fill.m_deviceMaterial->getTextureBindings();
  ASSERT_EQ(bindings.getSize(), 2u);
  ASSERT_NE(bindings.findConst(Key(nullptr, 3)), bindings.endConst());
  EXPECT_EQ(bindings.findConst(Key(nullptr, 3))->m_second, 0u);
  ASSERT_NE(bindings.findConst(Key(shown, SamplerControlLevel::NO_SLOT)), bindings.endConst());
  EXPECT_EQ(bindings.findConst(Key(shown, SamplerControlLevel::NO_SLOT))->m_second, 1u);
  const zor::IHashMapOfObjects<uint32_t>* textures = fill.m_deviceMaterial->getImageTextures();
  ASSERT_NE(textures, nullptr);
  ASSERT_EQ(textures->getSize(), 1u);
  EXPECT_EQ(textures->findConst(1)->m_second, fill.m_deviceTextures->findConst(shown)->m_second);
  EXPECT_EQ(fill.m_deviceMaterial->getHExtendControls().getSize(), 2u);
  EXPECT_EQ(fill.m_deviceMaterial->getHExtendControls().findConst(0)->m_second.staticValue, 2);
  EXPECT_EQ(fill.m_deviceMaterial->getHExtendControls().findConst(1)->m_second.staticValue, 4);
  EXPECT_EQ(fill.m_deviceMaterial->getSubImageIDControls().findConst(1)->m_second.attributeSlot, 44u);
  EXPECT_EQ(fill.m_deviceMaterial->getFilteringControls().findConst(0)->m_second.staticValue, 1);
  EXPECT_EQ(fill.m_deviceMaterial->getFilteringControls().findConst(7), fill.m_deviceMaterial->getFilteringControls().endConst());
  EXPECT_EQ(fill.m_deviceMaterial->getSubsamplingControls().getSize(), 2u);
}

TEST_F(DeviceMaterialTest, ALoneNodeOnSlotThreeTakesIndexZeroWithoutAnImageTexture) {
  Fill fill;
  fill.node(nullptr, false, 3, 0);
  fill.fill();
  const zor::HashMap<Key, uint32_t>& bindings = fill.m_deviceMaterial->getTextureBindings();
  ASSERT_EQ(bindings.getSize(), 1u);
  EXPECT_EQ(bindings.findConst(Key(nullptr, 3))->m_second, 0u);
  EXPECT_EQ(fill.m_deviceMaterial->getImageTextures(), nullptr);
  EXPECT_EQ(fill.m_deviceMaterial->getVExtendControls().getSize(), 1u);
  EXPECT_NE(fill.m_deviceMaterial->getVExtendControls().findConst(0), fill.m_deviceMaterial->getVExtendControls().endConst());
}

// The fake device makes the device material as the back ends do, from the viewer's image
// material once its texture is bound; another device may not update it.
TEST_F(DeviceMaterialTest, TheFakeDeviceMakesTheImageMaterialsDeviceMaterialWithOneTextureIndex) {
  zor_graphics_test::FakeVulkanDevice* device = new zor_graphics_test::FakeVulkanDevice();
  zor::IImageTexture2D* texture = zor_createObject<zor::IImageTexture2D>();
  zor::IMaterial* material = zor_createImageMaterial(String("PointerImageMaterial"), texture);
  zor::IHashMapOfObjects<IObject*>* deviceTextures = zor_createObject<zor::IHashMapOfObjects<IObject*>>();
  IObject* deviceTexture = device->createDeviceImageTexture2D(texture);
  EXPECT_TRUE(deviceTextures->pushBack(texture, deviceTexture, nullptr));
  deviceTexture->release();
  material->relocateMaterialNodes();
  // Binding the textures is the engine's: the material names its texture by GUID.
  IObject* node = material->getNodes()->frontConst();
  dynamic_cast<zor::IImageTexture2DMaterialNode*>(node)->getMutableTexture().staticValue.refObject(texture,
                                                                                                  GUID_t());

  zor::IDeviceMaterial* deviceMaterial = device->createDeviceMaterial(material, deviceTextures);
  ASSERT_NE(deviceMaterial, nullptr);
  EXPECT_EQ(deviceMaterial->getGraphicsDevice(FALSE), static_cast<zor::IGraphicsDevice*>(device));
  EXPECT_EQ(deviceMaterial->getMaterial(FALSE), material);
  ASSERT_EQ(deviceMaterial->getTextureBindings().getSize(), 1u);
  EXPECT_EQ(deviceMaterial->getTextureBindings().findConst(Key(texture, SamplerControlLevel::NO_SLOT))->m_second, 0u);
  ASSERT_NE(deviceMaterial->getImageTextures(), nullptr);
  EXPECT_EQ(deviceMaterial->getImageTextures()->findConst(0)->m_second, deviceTexture);

  zor_graphics_test::FakeOpenGLDevice* other = new zor_graphics_test::FakeOpenGLDevice();
  const std::string log = captureStdout([&] { EXPECT_FALSE(other->updateDeviceMaterial(deviceMaterial, material, deviceTextures)); });
  EXPECT_TRUE(contains(log, "Device material has been created by a different graphics device. Unable to update")) << log;
  EXPECT_EQ(deviceMaterial->getTextureBindings().getSize(), 1u);
  other->release();
  deviceMaterial->release();
  deviceTextures->release();
  material->release();
  texture->release();
  device->release();
}

}  // namespace zor_device_material_test
