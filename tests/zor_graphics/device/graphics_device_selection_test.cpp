/*
 * Checks how a graphics device is chosen from a preference list, both by the GPU chooser and by
 * the software chooser. The fixture registers fake Vulkan, OpenGL and Cairo devices with the
 * object factory, and the choosers create their candidates from there. FakeDeviceRecord is shared
 * state: it supplies each fake's capabilities and counts destroyed devices, so it has to be reset
 * before each run. Registration must come before the chooser is called, and a device that is
 * returned has to be released by the test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/graphics/device/i_graphics_device.h"
#include "zor_common/graphics/values/graphics_functions.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_graphics/device/graphics_device_selection.h"
#include "zor_graphics/graphics_test_support.h"
#include "zor_graphics/support/fake_graphics_device.h"

namespace zor_graphics_device_selection_test {

using zor::GraphicsDeviceTypeEnum;
using zor_graphics_test::FakeDeviceRecord;

class DeviceSelection : public zor_graphics_test::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    FakeDeviceRecord::reset();
  }
  // Capabilities are keyed by device type: 1 is OpenGL, 3 Vulkan and 10 Cairo. Only Cairo has 0
  // for capability 9, which is what makes it fail the capability check. Leaving out the shader
  // compiler makes Vulkan unusable while its device stays registered.
  void registerFakes(bool p_withCompiler) {
    zor_addObjectAllocator<zor_graphics_test::FakeVulkanDevice>();
    zor_addObjectAllocator<zor_graphics_test::FakeOpenGLDevice>();
    zor_addObjectAllocator<zor_graphics_test::FakeCairoDevice>();
    if (p_withCompiler) {
      zor_addObjectAllocator<zor_graphics_test::FakeShaderCompiler>();
    }
    FakeDeviceRecord::capabilities(1) = {{9, 1}};
    FakeDeviceRecord::capabilities(3) = {{9, 1}};
    FakeDeviceRecord::capabilities(10) = {{9, 0}};
    FakeDeviceRecord::destroyed() = 0;
  }
};

// The search resumes one character after each hit, so overlapping occurrences count too: "aa" is
// found twice in "aaa".
size_t countOccurrences(const std::string& p_text, const std::string& p_part) {
  size_t count = 0;
  for (size_t at = p_text.find(p_part); at != std::string::npos; at = p_text.find(p_part, at + 1)) {
    ++count;
  }
  return count;
}

// Passed with a count of 1 it asks for the default device; passed with a count of 0 it is an empty
// list, which differs from a null list, since null selects the built-in preferences.
const GraphicsDeviceTypeEnum ONLY_DEFAULT[] = {GraphicsDeviceTypeEnum::NONE};
const GraphicsDeviceTypeEnum OPENGL_THEN_CAIRO[] = {GraphicsDeviceTypeEnum::OPENGL, GraphicsDeviceTypeEnum::CAIRO};

// One case of the GPU chooser: its arguments, then the device type it answers (-1: null), what
// it stores as used-software (-1: left alone) and whether the Vulkan probe's line is logged.
struct GPUCase {
  const char* m_name;
  bool m_withCompiler;
  bool m_check;
  const GraphicsDeviceTypeEnum* m_types;
  size_t m_count;
  bool m_fallback;
  bool m_softwareCheck;
  int m_expectedType;
  int m_expectedUsedSoftware;
  bool m_probeWarns;
};

TEST_F(DeviceSelection, TheGPUChooserFollowsThePreferenceListAndItsChecks) {
  const GPUCase cases[] = {
      {"default list picks Vulkan", true, false, nullptr, 0, false, false, 3, 0, false},
      {"no compiler falls to OpenGL", false, false, nullptr, 0, false, false, 1, 0, true},
      {"capability check keeps Vulkan", true, true, nullptr, 0, false, false, 3, 0, false},
      {"type 0 gives the default device", true, false, ONLY_DEFAULT, 1, false, false, 0, 0, false},
      {"type 0 fails the capability check", true, true, ONLY_DEFAULT, 1, false, false, -1, 0, false},
      {"empty list falls back to software", true, false, ONLY_DEFAULT, 0, true, false, 10, 1, false},
      {"empty list, checked software: null", true, false, ONLY_DEFAULT, 0, true, true, -1, 1, false},
      {"empty list without fall-back", true, false, ONLY_DEFAULT, 0, false, false, -1, 0, false},
      {"OpenGL before Cairo", true, false, OPENGL_THEN_CAIRO, 2, false, false, 1, 0, false},
  };
  for (const GPUCase& c : cases) {
    // Each case needs a factory without the previous case's registrations, or a shader compiler
    // registered earlier would still be there for the case that runs without one. The pair keeps
    // the calls balanced with the SetUp() and TearDown() the framework makes around the test.
    TearDown();
    SetUp();
    registerFakes(c.m_withCompiler);
    // 7 is neither TRUE nor FALSE, so a chooser that stores nothing is told apart from one that
    // stores either.
    zor::bool_t usedSoftware = 7;
    zor::IGraphicsDevice* device = nullptr;
    const std::string log = zor_core_test::captureStdout([&] {
      device = zor_graphics_createGPUGraphicsDevice(c.m_check, c.m_types, c.m_count, c.m_fallback, c.m_softwareCheck,
                                                    nullptr, 0, &usedSoftware);
    });
    if (c.m_expectedType < 0) {
      EXPECT_EQ(device, nullptr) << c.m_name;
    } else {
      ASSERT_NE(device, nullptr) << c.m_name;
      EXPECT_EQ(static_cast<int>(device->getGraphicsDeviceType()), c.m_expectedType) << c.m_name;
    }
    EXPECT_EQ(usedSoftware, c.m_expectedUsedSoftware) << c.m_name;
    // Counting the line, instead of just looking for it, also catches a probe that warns more than
    // once in a single choice.
    const size_t warnings = countOccurrences(
        log, "Unable to create shaderc compiler for Vulkan graphics device. Unable to use this device");
    EXPECT_EQ(warnings, c.m_probeWarns ? 1u : 0u) << c.m_name << log;
    if (device != nullptr) {
      device->release();
    }
  }
}

TEST_F(DeviceSelection, EveryRejectedCandidateIsReleasedAndTheChosenOneBelongsToTheCaller) {
  registerFakes(false);
  zor::IGraphicsDevice* device = nullptr;
  (void)zor_core_test::captureStdout(
      [&] { device = zor::extern_createGPUGraphicsDevice(TRUE, nullptr, 0, FALSE, FALSE, nullptr, 0, nullptr); });
  ASSERT_NE(device, nullptr);
  // Asked once in the walk for Vulkan, once in the walk for OpenGL, where it was checked. The
  // Vulkan and Cairo candidates are gone; the OpenGL one lives on with the caller.
  EXPECT_EQ(FakeDeviceRecord::destroyed(), 2);
  // The class is checked by a cast because asking the device for its type would add another entry
  // to the call list compared next.
  auto* fake = dynamic_cast<zor_graphics_test::FakeOpenGLDevice*>(device);
  ASSERT_NE(fake, nullptr) << "the OpenGL candidate is chosen";
  EXPECT_EQ(fake->m_calls, (std::vector<std::string>{"getGraphicsDeviceType", "getGraphicsDeviceType", "getCapabilities"}));
  device->release();
  // The count goes from 2 to 3 on this one release, so the caller held the last reference.
  EXPECT_EQ(FakeDeviceRecord::destroyed(), 3);
}

TEST_F(DeviceSelection, TheSoftwareChooserRefusesCairoUnderTheCapabilityCheck) {
  registerFakes(true);
  zor::IGraphicsDevice* plain = zor_graphics_createSoftwareGraphicsDevice(FALSE, nullptr, 0);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->getGraphicsDeviceType(), GraphicsDeviceTypeEnum::CAIRO);
  plain->release();
  // Cairo is the device the unchecked call above returns, and its 0 for capability 9 rules it out
  // here. The next call fails for another reason: its list is empty.
  EXPECT_EQ(zor_graphics_createSoftwareGraphicsDevice(TRUE, nullptr, 0), nullptr);
  EXPECT_EQ(zor_graphics_createSoftwareGraphicsDevice(FALSE, ONLY_DEFAULT, 0), nullptr);
}

TEST_F(DeviceSelection, WithoutApplicationDataNothingIsChosenAndUsedSoftwareIsLeftAlone) {
  // With the application data gone there is no factory to create candidates from. Software
  // fall-back is requested below, yet the flag keeps its 7, whereas an empty list with fall-back
  // in the table above stores 1.
  zor_setApplicationData(nullptr);
  zor::bool_t usedSoftware = 7;
  const std::string log = zor_core_test::captureStdout([&] {
    EXPECT_EQ(zor::extern_createGPUGraphicsDevice(FALSE, nullptr, 0, TRUE, FALSE, nullptr, 0, &usedSoftware), nullptr);
    EXPECT_EQ(zor::extern_createSoftwareGraphicsDevice(FALSE, nullptr, 0), nullptr);
  });
  EXPECT_EQ(usedSoftware, 7);
  EXPECT_TRUE(zor_core_test::contains(log, "Cannot create GPU graphics device. No graphics devices available")) << log;
  EXPECT_TRUE(zor_core_test::contains(log, "Cannot create software graphics device. No graphics devices available"))
      << log;
}

}  // namespace zor_graphics_device_selection_test
