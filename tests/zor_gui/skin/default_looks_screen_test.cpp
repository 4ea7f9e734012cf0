// The default looks as a person meets them: the test page (a widget of each common kind, each
// showing its default look over the placeholder textures) run by the screen GUI engine bound to a
// window of the viewer's on an X server of the test's own, drawn every turn by the software device
// and read back with XGetImage against the reference picture. Each button face shows, exactly, the
// texture cell its state names; a button checked in code and a tab strip switched in code show
// what they were switched to; the pointer and the keyboard, driven through xdotool, change what
// the page shows as they would for a person.
//
// ZOR_WRITE_REFERENCE_PICTURES=1 writes the reference from the window instead of comparing.
#include <X11/Xlib.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "zor_common/graphics/device/i_draw_2d_rendering_layer.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/gui/i_list_item.h"
#include "zor_common/system/i_window.h"
#include "zor_gui/engine/gui_engine_fixture.h"
#include "zor_gui/skin/default_looks_page.h"
#include "zor_graphics/support/window_picture.h"
#include "zor_system/system_test_support.h"

namespace zor_default_looks_screen_test {

using namespace zor;
using zor_graphics_test::Picture;
using zor_gui_test::DefaultLooksPage;

constexpr int kWidth = DefaultLooksPage::kWidth;
constexpr int kHeight = DefaultLooksPage::kHeight;

// The share of pixels of p_area (the whole page by default) with a channel more than p_tolerance
// apart; font rasterising may move a few edge pixels between machines.
double shareOff(const Picture& p_a, const Picture& p_b, int p_tolerance,
                const Rect<float>& p_area = Rect<float>(0, 0, kWidth, kHeight)) {
  if (p_a.size() != p_b.size() || p_a.size() != static_cast<size_t>(kWidth) * kHeight * 3) {
    return 1.0;
  }
  size_t differing = 0;
  size_t counted = 0;
  for (int y = static_cast<int>(p_area.y); y < static_cast<int>(p_area.y + p_area.height); ++y) {
    for (int x = static_cast<int>(p_area.x); x < static_cast<int>(p_area.x + p_area.width); ++x) {
      const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 3;
      ++counted;
      for (size_t c = 0; c < 3; ++c) {
        if (std::abs(int(p_a[i + c]) - int(p_b[i + c])) > p_tolerance) {
          ++differing;
          break;
        }
      }
    }
  }
  return counted == 0 ? 0.0 : double(differing) / double(counted);
}

class DefaultLooksScreenTest : public zor_gui_test::GuiEngineTest, protected zor_graphics_test::WindowPicture {
 protected:
  void SetUp() override {
    GuiEngineTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(startWindowPicture(m_appData, kWidth, kHeight, "1024x768x24"));
    configure();
    m_looks = new DefaultLooksPage();
    ASSERT_TRUE(m_looks->build());
    m_compositor->setResourcesHandler(m_looks->m_resources);
    m_compositor->setGraphicsContext(m_cairoContext);
    m_compositor->setIllustratorEngine(m_illustrator);
    m_compositor->setSceneRect(Rect<double>(0, 0, kWidth, kHeight));
    m_illustrator->setResourcesHandler(m_looks->m_resources);
    m_illustrator->setGraphicsContext(m_cairoContext);
    m_tester->setResourcesHandler(m_looks->m_resources);
    ASSERT_TRUE(m_engine->setScreenWindow(m_window));
    m_engine->setCurrentGuiPage(m_looks->m_page);
  }
  void TearDown() override {
    if (m_engine != nullptr) {
      m_engine->setCurrentGuiPage(nullptr);
      m_engine->release();
      m_engine = nullptr;
    }
    delete m_looks;
    stopWindowPicture();
    GuiEngineTest::TearDown();
  }

  // One main-loop turn as the viewer runs it, the frame on white, and the window read back.
  Picture turn() {
    EXPECT_TRUE(m_engine->beginIteration());
    IDraw2DRenderingLayer* layer = m_cairoContext->beginDraw2DRenderingLayer(nullptr, Draw2DEnvironment());
    EXPECT_NE(layer, nullptr);
    EXPECT_TRUE(m_engine->drawPage());
    m_cairoContext->endDraw2DRenderingLayer();
    m_engine->endIteration();
    EXPECT_TRUE(m_cairoContext->beginFrameRendering(ColorRGBA<float>(1, 1, 1, 1), 1.0f));
    if (layer != nullptr) {
      m_cairoContext->draw2DRenderingLayer(layer);
      layer->release();
    }
    m_cairoContext->endFrameRendering(TRUE);
    syncWindow();
    EXPECT_TRUE(m_engine->solvePhysics(0, 0));
    return readWindow();
  }
  // Two turns: the first binds the templates and lays the page out, the second draws it settled.
  Picture settle() {
    (void)turn();
    (void)turn();
    (void)turn();
    return turn();
  }

  // Turns, the window's input taken in before each, until p_done holds for the picture drawn, at
  // most fifteen seconds; the last picture in p_last.
  bool turnUntil(const std::function<bool(const Picture&)>& p_done, Picture& p_last) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline) {
      (void)m_display->handleEvents();
      p_last = turn();
      if (p_done(p_last)) {
        return true;
      }
    }
    return false;
  }
  // Moves the pointer to (p_x, p_y) of the page and keeps it there, a pixel to and fro as a hand
  // holds it, a turn after each move, until p_done holds for the picture drawn and the turn's
  // number, at most fifteen seconds. The engine finds what is under the pointer in its turn, so
  // the first move over a widget only reaches the widget under the one before.
  bool hover(float p_x, float p_y, Picture& p_last, const std::function<bool(const Picture&, int)>& p_done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    for (int i = 0; std::chrono::steady_clock::now() < deadline; ++i) {
      if (!xdotool({"mousemove", unit(p_x + static_cast<float>(i % 2)), unit(p_y)})) {
        return false;
      }
      (void)m_display->handleEvents();
      p_last = turn();
      if (i % 2 == 0 && p_done(p_last, i)) {
        return true;
      }
    }
    return false;
  }
  // Runs xdotool with p_arguments on the test's server; p_x and p_y of a "mousemove" are page
  // units, made screen coordinates here. True when it ran through.
  bool xdotool(std::vector<std::string> p_arguments) {
    int originX = 0;
    int originY = 0;
    ::Window child = 0;
    XTranslateCoordinates(m_other, static_cast<::Window>(m_window->getOSWindow()), DefaultRootWindow(m_other), 0, 0,
                          &originX, &originY, &child);
    for (size_t i = 0; i + 2 < p_arguments.size(); ++i) {
      if (p_arguments[i] == "mousemove") {
        p_arguments[i + 1] = std::to_string(originX + std::stoi(p_arguments[i + 1]));
        p_arguments[i + 2] = std::to_string(originY + std::stoi(p_arguments[i + 2]));
      }
    }
    p_arguments.insert(p_arguments.begin(), "xdotool");
    return zor_system_test::runXClient(p_arguments, m_server->getDisplay()) == 0;
  }
  static std::string unit(float p_value) { return std::to_string(static_cast<int>(p_value)); }

  static std::string rgbAt(const Picture& p_picture, float p_x, float p_y) {
    const uint8_t* at = &p_picture[(static_cast<size_t>(p_y) * kWidth + static_cast<size_t>(p_x)) * 3];
    return std::to_string(at[0]) + "," + std::to_string(at[1]) + "," + std::to_string(at[2]);
  }
  static std::string rgbOf(const zor_gui_test::AtlasCell* p_cell) {
    return p_cell == nullptr ? std::string("no cell")
                             : std::to_string(p_cell->m_rgb[0]) + "," + std::to_string(p_cell->m_rgb[1]) + "," +
                                   std::to_string(p_cell->m_rgb[2]);
  }
  static std::string rgbOf(const ColorRGBA<float>& p_color) {
    return std::to_string(std::lround(p_color.r * 255)) + "," + std::to_string(std::lround(p_color.g * 255)) + "," +
           std::to_string(std::lround(p_color.b * 255));
  }
  static float centreX(const Rect<float>& p_rect) { return p_rect.x + p_rect.width / 2; }
  static float centreY(const Rect<float>& p_rect) { return p_rect.y + p_rect.height / 2; }

  DefaultLooksPage* m_looks = nullptr;
};

TEST_F(DefaultLooksScreenTest, TheTestPageIsDrawnAsItsReferenceAndEachButtonFaceIsTheCellOfItsState) {
  const Picture drawn = settle();
  // The regular button at rest shows the "Normal" cell; the check box's picture, at its place
  // (0, 2, 16, 16) of the button, the unchecked one.
  const Rect<float>& regular = DefaultLooksPage::kRegularButton;
  const Rect<float>& check = DefaultLooksPage::kCheckButton;
  EXPECT_EQ(rgbAt(drawn, centreX(regular), centreY(regular)), rgbOf(m_looks->buttonCell("Normal-Normal")));
  EXPECT_EQ(rgbAt(drawn, check.x + 8, check.y + 10), rgbOf(m_looks->checkCell("Normal-Normal")));

  const std::string path = std::string(ZOR_TEST_DATA_DIR) + "/gui/default_looks.png";
  Picture reference;
  if (!takeReference(path, drawn, reference)) {
    GTEST_SKIP() << "reference written to " << path;
  }
  ASSERT_FALSE(reference.empty());
  EXPECT_LE(shareOff(drawn, reference, 16), 0.005);

  // The comparison is not vacuous: the page without its tree view fails it.
  IElement* tree = m_looks->m_page->getMutableRoot(FALSE)->findByNameAndIndex(String("TreeViewGeneric"),
                                                                              IElement::ANY_INDEX, FALSE);
  ASSERT_NE(tree, nullptr);
  tree->setHidden(TRUE);
  EXPECT_GT(shareOff(settle(), reference, 16), 0.005);
}

// The tool bar button's frame, drawn only under the pointer, pressed or checked, is a frame alone:
// its look gives the frame material to the frame's edges and corners and none to its middle.
TEST_F(DefaultLooksScreenTest, ButtonsCheckedInCodeShowTheCellsOfTheCheckedState) {
  const Rect<float>& check = DefaultLooksPage::kCheckButton;
  const Rect<float>& tool = DefaultLooksPage::kToolBarButton;
  Picture drawn = settle();
  EXPECT_EQ(rgbAt(drawn, tool.x + 1, centreY(tool)), "255,255,255");
  EXPECT_EQ(rgbAt(drawn, check.x + 8, check.y + 10), rgbOf(m_looks->checkCell("Normal-Normal")));
  m_looks->m_checkButton->setChecked(TRUE, SelectionModeEnum::NONE);
  m_looks->m_toolBarButton->setChecked(TRUE, SelectionModeEnum::NONE);
  drawn = settle();
  EXPECT_EQ(rgbAt(drawn, check.x + 8, check.y + 10), rgbOf(m_looks->checkCell("Normal-Check")));
  EXPECT_EQ(rgbAt(drawn, tool.x + 1, centreY(tool)), rgbOf(m_looks->buttonCell("Normal-Normal")));
  EXPECT_EQ(rgbAt(drawn, centreX(tool), centreY(tool)), "255,255,255");
}

// Disabled: the tab strip keeps drawing its first client page after its current page is switched
// to the second and the second tab checked; it waits for the tab strip's own look.
TEST_F(DefaultLooksScreenTest, ATabStripSwitchedInCodeShowsTheOtherPage) {
  const Rect<float>& strip = DefaultLooksPage::kTabStrip;
  // Below the tabs' row, inside the strip's client view.
  const float x = centreX(strip);
  const float y = strip.y + strip.height - 15;
  EXPECT_EQ(rgbAt(settle(), x, y), rgbOf(m_looks->m_tabPageColours[0]));

  m_looks->m_tabStrip->setCurrentClientPage(1);
  IListOfObjects* tabs = m_looks->m_tabStrip->getMutableListItems(FALSE);
  ASSERT_EQ(tabs->getSize(), 2u);
  dynamic_cast<IListItem<float>*>(tabs->front())->setStatus(ListItemStatusEnum::NORMAL);
  dynamic_cast<IListItem<float>*>(tabs->back())->setStatus(ListItemStatusEnum::CHECK);
  EXPECT_EQ(rgbAt(settle(), x, y), rgbOf(m_looks->m_tabPageColours[1]));
}

// The page driven as a person drives it, through the X server's input.
TEST_F(DefaultLooksScreenTest, ThePointerOverTheRegularButtonShowsItsMouseOnCell) {
  const Rect<float>& regular = DefaultLooksPage::kRegularButton;
  EXPECT_EQ(rgbAt(settle(), centreX(regular), centreY(regular)), rgbOf(m_looks->buttonCell("Normal-Normal")));
  const std::string mouseOn = rgbOf(m_looks->buttonCell("MouseOn-Normal"));
  Picture drawn;
  EXPECT_TRUE(hover(centreX(regular), centreY(regular), drawn, [&](const Picture& p_drawn, int) {
    return rgbAt(p_drawn, centreX(regular), centreY(regular)) == mouseOn;
  })) << rgbAt(drawn, centreX(regular), centreY(regular));
}

TEST_F(DefaultLooksScreenTest, AClickOnTheCheckButtonShowsTheCheckedCell) {
  const Rect<float>& check = DefaultLooksPage::kCheckButton;
  const float x = check.x + 8;
  const float y = check.y + 10;
  (void)settle();
  const std::string mouseOn = rgbOf(m_looks->checkCell("MouseOn-Normal"));
  Picture drawn;
  ASSERT_TRUE(hover(x, y, drawn, [&](const Picture& p_drawn, int) { return rgbAt(p_drawn, x, y) == mouseOn; }))
      << rgbAt(drawn, x, y);
  ASSERT_TRUE(xdotool({"click", "1"}));
  const std::string checked = rgbOf(m_looks->checkCell("Normal-Check"));
  EXPECT_TRUE(turnUntil([&](const Picture& p_drawn) { return rgbAt(p_drawn, x, y) == checked; }, drawn))
      << rgbAt(drawn, x, y);
  EXPECT_EQ(m_looks->m_checkButton->getStatus(), ButtonWidgetStatusEnum::CHECK);
}

TEST_F(DefaultLooksScreenTest, TextTypedIntoTheTextBoxIsShown) {
  const Rect<float>& box = DefaultLooksPage::kTextBox;
  (void)settle();
  // A click into the box past the end of its nine characters puts the caret after the last one
  // and takes the selection away.
  Picture drawn;
  ASSERT_TRUE(hover(box.x + box.width - 6, centreY(box), drawn, [](const Picture&, int p_turn) { return p_turn >= 2; }));
  ASSERT_TRUE(xdotool({"click", "1"}));
  EXPECT_TRUE(turnUntil(
      [&](const Picture&) {
        return m_looks->m_textBox->getCursorPositionInBytes() == 9 &&
               m_looks->m_textBox->getTextSelectionStartPositionInBytes() == 9 &&
               m_looks->m_textBox->getTextSelectionEndPositionInBytes() == 9;
      },
      drawn))
      << m_looks->m_textBox->getCursorPositionInBytes();
  ASSERT_TRUE(xdotool({"type", "--delay", "30", "abc"}));
  const std::string typed = "host:5900abc";
  EXPECT_TRUE(turnUntil([&](const Picture&) { return std::string(m_looks->m_textBox->getText()->getData()) == typed; },
                        drawn))
      << m_looks->m_textBox->getText()->getData();
  // Drawn, not only stored: the page's picture with the text.
  drawn = settle();
  const std::string path = std::string(ZOR_TEST_DATA_DIR) + "/gui/default_looks_typed.png";
  Picture reference;
  if (!takeReference(path, drawn, reference)) {
    GTEST_SKIP() << "reference written to " << path;
  }
  ASSERT_FALSE(reference.empty());
  EXPECT_LE(shareOff(drawn, reference, 16), 0.005);
  // Within the box, where the three letters are some hundred of its pixels and the cursor a few.
  EXPECT_LE(shareOff(drawn, reference, 16, box), 0.005);
}

// Run under the leak checker, this also holds the press of a bar entry through the window's handler
// to the references it takes: the bar, its items and their looks are all freed at the end.
TEST_F(DefaultLooksScreenTest, AClickOnAMenuOfTheBarDropsItDownBelowIt) {
  const Rect<float>& bar = DefaultLooksPage::kMenuBar;
  const Picture before = settle();
  const float x = bar.x + 12;
  // Just below the bar, where the page is bare until the menu drops down.
  const float below = bar.y + bar.height + 4;
  ASSERT_EQ(rgbAt(before, x, below), "255,255,255");
  Picture drawn;
  ASSERT_TRUE(hover(x, centreY(bar), drawn, [](const Picture&, int p_turn) { return p_turn >= 2; }));
  ASSERT_TRUE(xdotool({"click", "1"}));
  EXPECT_TRUE(turnUntil([&](const Picture& p_drawn) { return rgbAt(p_drawn, x, below) != "255,255,255"; }, drawn));
  // Nothing of it over the bar: the bar's look shows along its bottom edge as before.
  EXPECT_EQ(rgbAt(drawn, x, bar.y + bar.height - 2), rgbAt(before, x, bar.y + bar.height - 2));
  // A click on the bare page closes it again.
  ASSERT_TRUE(hover(2, 2, drawn, [](const Picture&, int p_turn) { return p_turn >= 2; }));
  ASSERT_TRUE(xdotool({"click", "1"}));
  EXPECT_TRUE(turnUntil([&](const Picture& p_drawn) { return rgbAt(p_drawn, x, below) == "255,255,255"; }, drawn));
}

}  // namespace zor_default_looks_screen_test
