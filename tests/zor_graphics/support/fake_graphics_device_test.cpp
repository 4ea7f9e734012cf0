// The recording fake device's passed-on operations: each is noted with its arguments, in call
// order beside the ones the fake answers itself, and answered by the graphics module's device.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/graphics/values/graphics_records.h"
#include "zor_common/text/string.h"
#include "zor_graphics/graphics_test_support.h"
#include "zor_graphics/support/fake_graphics_device.h"

namespace {

using namespace zor;
using zor_graphics_test::FakeCallArguments;
using zor_graphics_test::FakeVulkanDevice;

class FakeGraphicsDeviceTest : public zor_graphics_test::GraphicsTest {};

TEST_F(FakeGraphicsDeviceTest, NotesEveryPassedOnCallWithItsArgumentsAndAnswersAsTheDefaultDevice) {
  // Held by a raw pointer, so the release at the end of the test gives up the creating reference.
  FakeVulkanDevice* device = new FakeVulkanDevice();
  // These locals are compared by address later, so they must stay alive until the checks are done.
  const GraphicsDeviceSettings settings;
  const Rect<int> viewport(1, 2, 30, 40);
  const ColorRGBA<float> colour(0.25f, 0.5f, 0.75f, 1);
  char text[] = "ab";
  uint32_t index = 7;

  EXPECT_EQ(device->getName(), String("none"));
  EXPECT_EQ(device->getLongName(), String("None"));
  EXPECT_FALSE(device->initialize(nullptr, settings));
  EXPECT_EQ(device->getPreferredBlockWidth(), 1u);
  // The fake answers this one itself. It sits among the passed-on calls to show that both kinds
  // land in one ordered list.
  EXPECT_EQ(device->getGraphicsDeviceType(), static_cast<GraphicsDeviceTypeEnum>(3));
  device->setViewport(viewport);
  device->setDisplayScaling(1.5);
  (void)device->beginFrameRendering(colour, 0.5f);
  (void)device->pointInTextToRender(nullptr, Vector2<float>(), text, 2, nullptr, Vector2<float>(), 2, index);

  EXPECT_EQ(device->m_calls,
            (std::vector<std::string>{"getName", "getLongName", "initialize", "getPreferredBlockWidth",
                                      "getGraphicsDeviceType", "setViewport", "setDisplayScaling",
                                      "beginFrameRendering", "pointInTextToRender"}));
  // Stops the test on a mismatch, because the checks below index m_arguments by call number.
  ASSERT_EQ(device->m_arguments.size(), device->m_calls.size());
  struct Case {
    // The position in the call list above: 2 is initialize, 7 is beginFrameRendering.
    size_t m_call;
    std::vector<const void*> m_objects;
    std::vector<double> m_values;
  };
  // The fractions used, 1.5 and 0.5, are exact in binary, so comparing doubles for equality works.
  const Case cases[] = {
      {0, {}, {}},
      {2, {nullptr, &settings}, {}},
      {5, {&viewport}, {}},
      {6, {}, {1.5}},
      {7, {&colour}, {0.5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(device->m_calls[c.m_call]);
    EXPECT_EQ(device->m_arguments[c.m_call].m_objects, c.m_objects);
    EXPECT_EQ(device->m_arguments[c.m_call].m_values, c.m_values);
  }
  // Pointers and the objects behind references by address, numbers by value, in parameter order.
  const FakeCallArguments& point = device->m_arguments[8];
  // Eight parameters split into six objects and two numbers. The two temporary vectors count among
  // the objects, but they are gone by now, so their addresses are not checked.
  ASSERT_EQ(point.m_objects.size(), 6u);
  EXPECT_EQ(point.m_objects[2], static_cast<const void*>(text));
  // A number, but passed by reference, so its address is noted and its value 7 does not appear
  // among the numbers.
  EXPECT_EQ(point.m_objects[5], static_cast<const void*>(&index));
  EXPECT_EQ(point.m_values, (std::vector<double>{2, 2}));
  device->release();
}

}  // namespace
