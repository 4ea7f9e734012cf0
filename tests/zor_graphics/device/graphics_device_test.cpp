/*
 * Pins down what the object factory's default graphics device and default shader generator do when
 * no real backend stands behind them. The device answers with fixed names and neutral values, and
 * refuses to initialise, create resources or begin a frame. The generator does keep its settings
 * and carries them into a clone, but converts no material. Both are created through the factory
 * and released by the test, the clone separately from its source.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/graphics/values/graphics_enum_names.h"
#include "zor_common/graphics/device/i_graphics_device.h"
#include "zor_common/graphics/device/i_graphics_shader_generator.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_graphics/graphics_test_support.h"

namespace zor_graphics_device_test {

using zor::String;

class DefaultDevice : public zor_graphics_test::GraphicsTest {};

TEST_F(DefaultDevice, NamesItselfNoneReportsNothingAndNeverInitialises) {
  zor::IGraphicsDevice* device = zor_createObject<zor::IGraphicsDevice>();
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->getName(), String("none"));
  EXPECT_EQ(device->getLongName(), String("None"));
  EXPECT_EQ(device->getDescription(), String("None"));
  EXPECT_EQ(device->getGraphicsDeviceType(), zor::GraphicsDeviceTypeEnum::NONE);
  zor::HashMap<uint32_t, uint32_t> capabilities;
  // The map is filled beforehand so that the check proves the device empties it; a device that
  // merely added nothing would leave two entries.
  capabilities.pushBack(9, 1, nullptr);
  capabilities.pushBack(7, 1, nullptr);
  device->getCapabilities(capabilities);
  EXPECT_TRUE(capabilities.isEmpty());
  EXPECT_FALSE(device->initialize(nullptr, zor::GraphicsDeviceSettings()));
  EXPECT_EQ(device->getPreferredBlockWidth(), 1u);
  EXPECT_EQ(device->getPreferredBlockHeight(), 1u);
  EXPECT_EQ(device->createOffscreenDrawable(4, 4, zor::PixelFormatEnum::RGBA_32), nullptr);
  EXPECT_EQ(device->createDeviceStorageBuffer(16, nullptr), nullptr);
  EXPECT_FALSE(device->beginFrameRendering(zor::ColorRGBA<float>(), 1.0f));
  device->release();
}

TEST_F(DefaultDevice, ANewShaderGeneratorStartsFromTheDevicesDefaultsAndWritesNoShader) {
  zor::IGraphicsShaderGenerator* generator = zor_createObject<zor::IGraphicsShaderGenerator>();
  ASSERT_NE(generator, nullptr);
  // Paired by position with the defaults below, so the two arrays must stay in the same order.
  const uint32_t settings[] = {generator->getStorageBindingBase(),     generator->getStorageBindingCount(),
                               generator->getStorageInTextures(),      generator->getImageTextureMaskCount(),
                               generator->getLightVolumeTextureCount(), generator->getMaxImageTextures()};
  const uint32_t defaults[] = {3, 1, 0, 1, 1, 8};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(settings[i], defaults[i]) << "setting " << i;
  }
  // 5 and 1 differ from the defaults 8 and 0, so a clone that merely started afresh would be
  // caught.
  generator->setMaxImageTextures(5);
  generator->setStorageInTextures(1);
  zor::IObject* clone = generator->clone();
  auto* cloned = dynamic_cast<zor::IGraphicsShaderGenerator*>(clone);
  ASSERT_NE(cloned, nullptr);
  EXPECT_EQ(cloned->getMaxImageTextures(), 5u);
  EXPECT_EQ(cloned->getStorageInTextures(), 1u);
  // Both strings start with content, which shows that a failed conversion leaves its output
  // arguments untouched.
  String vertex("v");
  String fragment("f");
  EXPECT_FALSE(generator->convertDeviceMaterialToShaders(nullptr, vertex, fragment));
  EXPECT_EQ(vertex, String("v"));
  EXPECT_EQ(fragment, String("f"));
  EXPECT_EQ(generator->getVertexAttributeName(zor::VertexAttributeFormatEnum::POSITION), String());
  clone->release();
  generator->release();
}

}  // namespace zor_graphics_device_test
