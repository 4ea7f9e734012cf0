// The decoration layer of a window with a custom decoration, against the recording fake device
// and a window on the system's window wrapper whose sizes, colours, button states, scaling,
// caption and maximised state a test sets: what is drawn where, at each display scaling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_window.h"
#include "zor_graphics/context/context_test_device.h"
#include "zor_graphics/graphics_test_support.h"

namespace {

using namespace zor;
using zor_graphics_test::ContextTestDevice;
using zor_graphics_test::FakeDeviceRecord;

// The button looks a window's companion reports.
class FakeWindowReserved final : public WindowReserved {
 public:
  void init_This() override {}
  void release_This() override {}
  void setSystemDisplay(ISystemDisplay*) override {}
  uint32_t getMinimizeButtonState() const override { return m_states[0]; }
  uint32_t getMaximizeButtonState() const override { return m_states[1]; }
  uint32_t getCloseButtonState() const override { return m_states[2]; }
  void destroy() override {}
  // Indexed minimise, maximise, close. At 0 a button gets no background shape of its own; 1 and 2
  // are the states the colour test sets.
  uint32_t m_states[3] = {0, 0, 0};
};

// The getters hand back the fields below, so a test changes a field and calls decorate() again to
// see the effect. The defaults, a 400 x 300 surface with a frame of 1 and a title bar of 30, are
// what the expected rectangles are worked out from.
class FakeDecoratedWindow final : public WWindow {
 public:
  FakeDecoratedWindow() { initObjectInterface(); }
  bool_t hasDecoration() const override { return m_decoration; }
  bool_t hasCustomDecoration() const override { return m_custom; }
  const Rect<double>& getSurfaceRect() const override { return m_surface; }
  double getDisplayScaling() const override { return m_scaling; }
  // This factor and the next stay at 1, so getDisplayScaling() is the one scaling that varies
  // between cases.
  double getLogicalToPixelScaling() const override { return 1.0; }
  double getPixelToOversizedScaling() const override { return 1.0; }
  uint32_t getFrameBorderSize() const override { return m_frame; }
  const ColorRGB<float>& getFrameBorderColor() const override { return m_frameColor; }
  uint32_t getTitleBarSize() const override { return m_title; }
  const ColorRGB<float>& getTitleBarColor() const override { return m_titleColor; }
  uint32_t getBasketBorderSize() const override { return 0; }
  uint32_t getInnerBorderSize() const override { return 0; }
  const String& getCaption() const override { return m_caption; }
  bool_t isMaximized() const override { return m_maximized; }
  // The companion is a member and lives exactly as long as the window. The cast is needed because
  // the getter is const while the pointer it returns is not.
  WindowReserved* getWindowReserved() const override { return const_cast<FakeWindowReserved*>(&m_reserved); }

  bool_t m_decoration = TRUE;
  bool_t m_custom = TRUE;
  Rect<double> m_surface = Rect<double>(0, 0, 400, 300);
  double m_scaling = 1.0;
  uint32_t m_frame = 1;
  ColorRGB<float> m_frameColor = ColorRGB<float>(0.5f, 0.5f, 0.5f);
  uint32_t m_title = 30;
  ColorRGB<float> m_titleColor = ColorRGB<float>(1, 1, 1);
  String m_caption = String("Caption");
  bool_t m_maximized = FALSE;
  FakeWindowReserved m_reserved;
};

class WindowDecorationTest : public zor_graphics_test::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    // A fatal failure inside the helper returns only from the helper; the macro makes SetUp() stop
    // as well, before a test can use a context that was not opened.
    ASSERT_NO_FATAL_FAILURE(zor_graphics_test::openContextOnTestDevice(m_device, m_context));
    m_window = new FakeDecoratedWindow();
  }
  void TearDown() override {
    m_context->release();
    m_window->release();
    m_device->release();
    FakeDeviceRecord::reset();
    GraphicsTest::TearDown();
  }
  // Makes the window's drawable the rendering target and asks the context for the decoration
  // layer, which may be null and otherwise must be released by the caller. The shape list is
  // cleared just before, so it holds only what building this layer recorded.
  IDraw2DRenderingLayer* decorate() {
    IDeviceDrawable* drawable = m_context->createWindowDrawable(m_window);
    EXPECT_TRUE(m_context->setDrawableForRendering(drawable));
    drawable->release();
    m_device->m_shapes.clear();
    return m_context->createWindowDecorationLayer();
  }

  ContextTestDevice* m_device = nullptr;
  IGraphicsContext* m_context = nullptr;
  FakeDecoratedWindow* m_window = nullptr;
};

TEST_F(WindowDecorationTest, TheTitleBarItsCaptionAndItsButtonsFollowTheDisplayScaling) {
  struct Case {
    double m_scaling;
    float m_button;
    float m_icon;
  };
  // The expected sizes are whole numbers: at 1.25 a button of 46 gives 57.5 and is expected as 57,
  // and an icon of 10 gives 12.5 and is expected as 12.
  for (const Case& c : {Case{1.0, 46, 10}, Case{1.25, 57, 12}, Case{2.0, 92, 20}}) {
    m_window->m_scaling = c.m_scaling;
    // The device serves all three cases, and the checks below read entry 0 and expect one text
    // box, so entries of the previous case must go first.
    m_device->m_textBoxes.clear();
    m_device->m_textPages.clear();
    m_device->m_textFonts.clear();
    IDraw2DRenderingLayer* layer = decorate();
    ASSERT_NE(layer, nullptr) << c.m_scaling;
    const std::vector<ContextTestDevice::ShapeSeen>& shapes = m_device->m_shapes;
    // Four frame borders, the title bar, then the minimise line, the maximise square and the
    // two lines of the close cross.
    ASSERT_EQ(shapes.size(), 9u) << c.m_scaling;
    EXPECT_EQ(shapes[0].m_rect, Rect<float>(0, 0, 400, 1));
    EXPECT_EQ(shapes[1].m_rect, Rect<float>(0, 299, 400, 1));
    EXPECT_EQ(shapes[3].m_rect, Rect<float>(399, 0, 1, 300));
    EXPECT_EQ(shapes[0].m_fill.m_color, ColorRGBA<float>(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(shapes[4].m_rect, Rect<float>(1, 1, 398, 30));
    // Left edge of the three buttons, which end at the right frame border. At scaling 1 it is 400
    // - 1 - 138 = 261, so the minimise icon is centred on 261 + 23 = 284; at 1.25 it is 228 and
    // the centre is 228 + 28 = 256, as halves are cut to whole numbers.
    const float x0 = 400 - 1 - 3 * c.m_button;
    const float cy = 1 + 15;
    const float half = static_cast<float>(static_cast<int>(c.m_icon) / 2);
    const float minimiseX = x0 + static_cast<float>(static_cast<int>(c.m_button) / 2);
    // A line is recorded with its two end points in the four rectangle values, here (279, 16) to
    // (289, 16) at scaling 1, whereas the maximise square below has a real width and height.
    EXPECT_EQ(shapes[5].m_rect, Rect<float>(minimiseX - half, cy, minimiseX + half, cy)) << c.m_scaling;
    const float maximiseX = minimiseX + c.m_button;
    EXPECT_EQ(shapes[6].m_rect, Rect<float>(maximiseX - half, cy - half, c.m_icon, c.m_icon)) << c.m_scaling;
    EXPECT_FALSE(shapes[6].m_fill.m_given);
    ASSERT_EQ(m_device->m_textBoxes.size(), 1u);
    EXPECT_EQ(m_device->m_recordedTexts.back(), "Caption");
    // The caption starts 16 inside the frame and stops at the buttons: 244 wide at scaling 1 and
    // 106 at scaling 2. The inset and the bar's height do not scale.
    EXPECT_EQ(m_device->m_textBoxes[0], Rect<float>(17, 1, 400 - 2 - 3 * c.m_button - 16, 30)) << c.m_scaling;
    EXPECT_EQ(m_device->m_textPages[0].m_pageType, TextPageTypeEnum::ELLIPSIS);
    EXPECT_EQ(m_device->m_textPages[0].m_vPlacement, VerticalPlacementEnum::CENTER);
    EXPECT_EQ(m_device->m_textFonts[0].m_family, String("Liberation Sans"));
    // Unlike the button sizes, the font size keeps its fraction: 12.5 at scaling 1.25.
    EXPECT_EQ(m_device->m_textFonts[0].m_size, static_cast<float>(10 * c.m_scaling));
    layer->release();
  }
}

TEST_F(WindowDecorationTest, HoveredAndPressedButtonsArePaintedInTheirColours) {
  struct Case {
    uint32_t m_state;
    ColorRGBA<float> m_close;
  };
  for (const Case& c : {Case{1, ColorRGBA<float>(0.9098039f, 0.06666667f, 0.13725491f, 1)},
                        Case{2, ColorRGBA<float>(0.94509804f, 0.4392157f, 0.47843137f, 1)}}) {
    m_window->m_reserved.m_states[2] = c.m_state;
    IDraw2DRenderingLayer* layer = decorate();
    ASSERT_NE(layer, nullptr);
    bool found = false;
    for (const ContextTestDevice::ShapeSeen& shape : m_device->m_shapes) {
      // The background is found by its place, (353, 1, 46, 30), because painting it adds a shape
      // and shifts the indexes after it. The found flag makes a missing background fail instead of
      // passing unnoticed.
      if (shape.m_rect == Rect<float>(400 - 1 - 46, 1, 46, 30)) {
        EXPECT_EQ(shape.m_fill.m_color, c.m_close) << c.m_state;
        found = true;
      }
    }
    EXPECT_TRUE(found) << c.m_state;
    layer->release();
  }
  // A maximised window shows two squares filled with the button's background.
  m_window->m_reserved.m_states[2] = 0;
  m_window->m_reserved.m_states[1] = 1;
  m_window->m_maximized = TRUE;
  IDraw2DRenderingLayer* layer = decorate();
  ASSERT_NE(layer, nullptr);
  size_t squares = 0;
  for (const ContextTestDevice::ShapeSeen& shape : m_device->m_shapes) {
    // At scaling 1 the width of 8 singles out the two overlapping squares: the button background
    // is 46 wide and the plain maximise square 10. Requiring both fill and stroke also leaves out
    // shapes that are only filled or only outlined.
    if (shape.m_rect.width == 8 && shape.m_fill.m_given && shape.m_stroke.m_given) {
      EXPECT_EQ(shape.m_fill.m_color, ColorRGBA<float>(0.8980392f, 0.8980392f, 0.8980392f, 1));
      ++squares;
    }
  }
  EXPECT_EQ(squares, 2u);
  layer->release();
}

TEST_F(WindowDecorationTest, NoLayerWithoutACustomDecorationOrAWindowDrawable) {
  m_window->m_custom = FALSE;
  EXPECT_EQ(decorate(), nullptr);
  EXPECT_TRUE(m_device->m_shapes.empty());
  m_window->m_custom = TRUE;
  // The custom decoration is on again, so the offscreen target is the only reason left for a null
  // layer.
  IDeviceDrawable* offscreen = m_context->createOffscreenDrawable(10, 10, PixelFormatEnum::BGRA_32);
  ASSERT_TRUE(m_context->setDrawableForRendering(offscreen));
  offscreen->release();
  EXPECT_EQ(m_context->createWindowDecorationLayer(), nullptr);
  // A title bar of 0 draws neither caption nor buttons.
  m_window->m_title = 0;
  m_device->m_recordedTexts.clear();
  // decorate() also puts a window drawable back in place of the offscreen one. The four shapes
  // that remain are the frame borders.
  IDraw2DRenderingLayer* layer = decorate();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(m_device->m_shapes.size(), 4u);
  EXPECT_TRUE(m_device->m_recordedTexts.empty());
  layer->release();
}

}  // namespace
