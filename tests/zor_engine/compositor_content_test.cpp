// The compositor's content sizes measured through a graphics context over the recording fake
// device: a text sized to its text in logical units whatever the display scaling, a rect sized to
// its own rectangle, and no content size without a context.
#include <gtest/gtest.h>

#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_engine/compositor_test_fixture.h"
#include "zor_graphics/context/context_test_device.h"

namespace zor_compositor_test {

using zor_graphics_test::ContextTestDevice;
using zor_graphics_test::FakeDeviceRecord;

class CompositorContentTest : public CompositorTest {
 public:
  void SetUp() override {
    CompositorTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(zor_graphics_test::openContextOnTestDevice(m_device, m_context));
  }
  void TearDown() override {
    m_engine->setGraphicsContext(nullptr);
    m_context->release();
    m_device->release();
    FakeDeviceRecord::reset();
    CompositorTest::TearDown();
  }
  static void sizeToContent(IElement2D<float>* p_element) {
    p_element->getMutableBoundary().widthAnchor = static_cast<uint8_t>(SizeWidthAnchorEnum::CONTENT_WIDTH);
    p_element->getMutableBoundary().heightAnchor = static_cast<uint8_t>(SizeHeightAnchorEnum::CONTENT_HEIGHT);
  }

  ContextTestDevice* m_device = nullptr;
  IGraphicsContext* m_context = nullptr;
};

TEST_F(CompositorContentTest, ContentSizedElementsTakeTheSizeOfWhatTheyShow) {
  ITextElement2D<float>* text = add<ITextElement2D<float>>(root(), "text");
  IRectElement2D<float>* rect = add<IRectElement2D<float>>(root(), "rect");
  text->setText(String("abcd"));
  rect->setCropRect(Rect<float>(3, 4, 30, 40));
  sizeToContent(text);
  sizeToContent(rect);
  // Without a context nothing is measured.
  EXPECT_EQ(logOfFrame(), "");
  EXPECT_FLOAT_EQ(text->getElement2DReserved()->getSolvedRect().width, 0);
  EXPECT_FLOAT_EQ(rect->getElement2DReserved()->getSolvedRect().width, 0);
  m_engine->setGraphicsContext(m_context);
  for (double scaling : {1.0, 2.0}) {
    SCOPED_TRACE(scaling);
    // Measured in pixels with the font scaled, given back in logical units.
    FontDescription font = text->getFont();
    font.m_size *= static_cast<float>(scaling);
    Rect<float> measured;
    Vector2<float> advance;
    ASSERT_TRUE(m_context->calculateTextExtents(String("abcd"), font, measured, advance));
    ASSERT_GT(measured.width, 0);
    m_engine->setDisplayScaling(scaling);
    EXPECT_EQ(logOfFrame(), "");
    EXPECT_FLOAT_EQ(text->getElement2DReserved()->getSolvedRect().width, measured.width / static_cast<float>(scaling));
    EXPECT_FLOAT_EQ(text->getElement2DReserved()->getSolvedRect().height,
                    measured.height / static_cast<float>(scaling));
    EXPECT_FLOAT_EQ(rect->getElement2DReserved()->getSolvedRect().width, 30);
    EXPECT_FLOAT_EQ(rect->getElement2DReserved()->getSolvedRect().height, 40);
  }
}

}  // namespace zor_compositor_test
