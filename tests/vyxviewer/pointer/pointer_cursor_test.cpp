// The server's cursors on the running page: each acknowledged with its stream and cursor number,
// drawn into the pointer image (a colour cursor as it came, a monochrome one in black with a white
// outline, nothing for one too small to outline) and seen in the window, and the window's own
// pointer given the remote shape only while it is over the remote screen.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "pointer_fixture.h"

namespace vyx_pointer_test {

using namespace zor;

using Pixels = std::vector<std::string>;

TEST_F(PointerTest, EachCursorIsAcknowledgedAndDrawnIntoThePointerImage) {
  // The image before each cursor: an opaque black square of 7, which a cursor that changes
  // nothing leaves.
  const Pixels untouched = Pixels(7, std::string(7, 'B'));
  const Pixels invisible = Pixels(32, std::string(32, '.'));
  const struct {
    const char* m_name;
    IPointerCursorData* (*m_make)();
    zor::bool_t m_given;
    bool m_changed;
    Pixels m_pixels;
  } cases[] = {
      {"a monochrome square of 5 x 5 is black inside a white outline",
       [] { return monochrome({".....", ".###.", ".###.", ".###.", "....."}); }, TRUE, true,
       {".WWW.", "WBBBW", "WBBBW", "WBBBW", ".WWW."}},
      {"the outline follows the shape",
       [] { return monochrome({".....", ".....", "..#..", ".....", "....."}); }, TRUE, true,
       {".....", "..W..", ".WBW.", "..W..", "....."}},
      {"an L of 6 x 4", [] { return monochrome({"......", ".#....", ".###..", "......"}); }, TRUE, true,
       {".W....", "WBWW..", "WBBBW.", ".WWW.."}},
      {"a monochrome cursor of 2 x 2 changes nothing", [] { return monochrome({"##", "##"}); }, TRUE, false, untouched},
      {"a monochrome cursor of 3 x 2 changes nothing", [] { return monochrome({"###", "###"}); }, TRUE, false, untouched},
      {"a monochrome cursor without its XOR mask changes nothing",
       [] {
         return cursor(PointerCursorTypeEnum::MONOCHROME, nullptr, maskImage({"....", "....", "...."}), nullptr);
       },
       TRUE, false, untouched},
      {"an invisible cursor leaves a transparent square of 32",
       [] { return cursor(PointerCursorTypeEnum::INVISIBLE, nullptr, nullptr, nullptr); }, TRUE, true, invisible},
      {"a colour cursor without its image changes nothing",
       [] { return cursor(PointerCursorTypeEnum::TYPE_COLOR, nullptr, nullptr, nullptr); }, TRUE, false, untouched},
      {"a cursor of no type changes nothing",
       [] {
         return cursor(PointerCursorTypeEnum::NONE, colorImage(4, 4, ColorRGBA<float>(1, 1, 1, 1)), nullptr, nullptr);
       },
       TRUE, false, untouched},
      {"a cursor that did not decode", [] { return static_cast<IPointerCursorData*>(nullptr); }, FALSE, false, untouched},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    m_pointerTexture->initImageData(7, 7, PixelFormatEnum::BGRA_32, PixelFormatEnum::NONE, 0);
    m_pointerTexture->clearColor(ColorRGBA<float>(0, 0, 0, 1));
    m_pointerTexture->setDirty(FALSE);
    m_viewer->m_redrawFlag.exchange(0);
    m_connection->clearSent();
    IPointerCursorData* given = c.m_make();
    EXPECT_EQ(receiveCursor(given, 3, 77), c.m_given);
    EXPECT_EQ(pointerAcks(), std::vector<std::string>{"@304 3/77"});
    EXPECT_EQ(pointerPixels(), c.m_pixels);
    EXPECT_EQ(m_pointerTexture->isDirty() != 0, c.m_changed);
    EXPECT_EQ(m_viewer->m_redrawFlag.get(), c.m_changed ? 1u : 0u);
    if (given != nullptr) {
      EXPECT_EQ(m_viewer->m_lastPointerCursor, given);
      given->release();
    }
    runTasks();
  }
}

TEST_F(PointerTest, ACursorThatDidNotDecodeKeepsTheLastOne) {
  IPointerCursorData* kept = monochrome({".....", ".###.", ".###.", ".###.", "....."});
  EXPECT_TRUE(receiveCursor(kept, 1, 1));
  kept->release();
  EXPECT_FALSE(receiveCursor(nullptr, 1, 2));
  EXPECT_EQ(m_viewer->m_lastPointerCursor, kept);
  EXPECT_EQ(pointerPixels(), (Pixels{".WWW.", "WBBBW", "WBBBW", "WBBBW", ".WWW."}));
  EXPECT_EQ(pointerAcks(), (std::vector<std::string>{"@304 1/1", "@304 1/2"}));
}

// As a person sees it: the pointer image sits at the remote screen's top-left corner, in the
// cursor's colours, once the main loop has drawn the page again.
TEST_F(PointerTest, AColourCursorShowsInTheWindow) {
  // The pointer image starts shown, at the remote screen's corner.
  IPointerCursorData* red = cursor(PointerCursorTypeEnum::TYPE_COLOR, colorImage(6, 5, ColorRGBA<float>(1, 0, 0, 1)),
                                   nullptr, nullptr);
  EXPECT_TRUE(receiveCursor(red));
  red->release();
  const IImage* image = m_pointerTexture->getImage();
  ASSERT_EQ(image->getWidth(), 6u);
  ASSERT_EQ(image->getHeight(), 5u);
  // BGRA_32: blue, green, red, alpha.
  EXPECT_EQ(std::vector<uint8_t>(image->getData(), image->getData() + 4), (std::vector<uint8_t>{0, 0, 255, 255}));
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(turn());
  }
  const vyx_test::Picture picture = drawn();
  const Vector2<float> corner = screenCorner();
  EXPECT_EQ(rgbAt(picture, corner.x + 1, corner.y + 1), "255,0,0");
  EXPECT_EQ(rgbAt(picture, corner.x + 5, corner.y + 4), "255,0,0");
  // The composition around it is still the black screen.
  EXPECT_EQ(rgbAt(picture, corner.x + 7, corner.y + 1), "0,0,0");
  EXPECT_EQ(rgbAt(picture, corner.x + 1, corner.y + 6), "0,0,0");
}

TEST_F(PointerTest, TheWindowsPointerTakesTheRemoteShapeOnlyOverTheRemoteScreen) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* m_name;
    bool m_overScreen;
    zor::bool_t m_onClient;
    zor::bool_t m_onWindow;
    zor::bool_t m_relativeMouse;
    zor::bool_t m_inputLocked;
    Vector2<double> m_scale;
    double m_logicalToPixel;
    // The scale given to the window; negative for no shape given.
    double m_given;
  } cases[] = {
      {"over the remote screen", true, TRUE, TRUE, FALSE, FALSE, Vector2<double>(1, 1), 1, 1},
      {"a remote pixel of 2 x 1.5 window pixels", true, TRUE, TRUE, FALSE, FALSE, Vector2<double>(2, 1.5), 1, 2},
      {"on a display of two pixels a point", true, TRUE, TRUE, FALSE, FALSE, Vector2<double>(1, 3), 2, 1.5},
      // The 5 x 5 shape at most 1024 window pixels a side.
      {"a remote pixel of 200 window pixels", true, TRUE, TRUE, FALSE, FALSE, Vector2<double>(200, 1), 1, 200},
      {"a remote pixel of 1000 window pixels", true, TRUE, TRUE, FALSE, FALSE, Vector2<double>(1, 1000), 1, 204.8},
      {"over the menu bar", false, TRUE, TRUE, FALSE, FALSE, Vector2<double>(1, 1), 1, -1},
      {"outside the client area", true, FALSE, TRUE, FALSE, FALSE, Vector2<double>(1, 1), 1, -1},
      {"outside the window", true, TRUE, FALSE, FALSE, FALSE, Vector2<double>(1, 1), 1, -1},
      {"in relative mouse mode", true, TRUE, TRUE, TRUE, FALSE, Vector2<double>(1, 1), 1, -1},
      {"while a widget holds the input", true, TRUE, TRUE, FALSE, TRUE, Vector2<double>(1, 1), 1, -1},
      {"before the picture is measured", true, TRUE, TRUE, FALSE, FALSE, Vector2<double>(nan, nan), 1, -1},
      {"with a picture of no size", true, TRUE, TRUE, FALSE, FALSE, Vector2<double>(0, 0), 1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    if (c.m_overScreen) {
      ASSERT_NO_FATAL_FAILURE(pointAtScreen());
    } else {
      ASSERT_NO_FATAL_FAILURE(pointAtMenuBar());
    }
    m_cursorWindow->m_onClient = c.m_onClient;
    m_cursorWindow->m_onWindow = c.m_onWindow;
    m_cursorWindow->m_logicalToPixel = c.m_logicalToPixel;
    m_cursorWindow->m_shapes.clear();
    m_viewer->m_relativeMouse = c.m_relativeMouse;
    m_engine->setInputLocked(c.m_inputLocked);
    measuredScale() = c.m_scale;
    IPointerCursorData* given = monochrome({".....", ".###.", ".###.", ".###.", "....."}, Vector2<int>(2, 3));
    EXPECT_TRUE(receiveCursor(given));
    runTasks();
    if (c.m_given < 0) {
      EXPECT_TRUE(m_cursorWindow->m_shapes.empty());
    } else if (m_cursorWindow->m_shapes.size() == 1) {
      const CursorWindow::Shape& shape = m_cursorWindow->m_shapes[0];
      EXPECT_EQ(shape.m_color, nullptr);
      EXPECT_EQ(shape.m_andMask, given->getANDMaskImage(FALSE));
      EXPECT_EQ(shape.m_xorMask, given->getXORMaskImage(FALSE));
      EXPECT_EQ(shape.m_hotSpot, Vector2<int>(2, 3));
      EXPECT_EQ(shape.m_type, PointerCursorTypeEnum::MONOCHROME);
      EXPECT_DOUBLE_EQ(shape.m_scale, c.m_given);
    } else {
      ADD_FAILURE() << m_cursorWindow->m_shapes.size() << " shapes given";
    }
    given->release();
  }
  m_engine->setInputLocked(FALSE);
}

// The other ways the shape is given again: the window's set-cursor event on the running page, and
// the main loop's frame of a new size.
TEST_F(PointerTest, TheShapeIsGivenAgainWhenTheWindowOrTheScreenAsks) {
  IPointerCursorData* given =
      cursor(PointerCursorTypeEnum::TYPE_COLOR, colorImage(4, 4, ColorRGBA<float>(0, 1, 0, 1)), nullptr, nullptr);
  EXPECT_TRUE(receiveCursor(given));
  given->release();
  ASSERT_NO_FATAL_FAILURE(pointAtScreen());
  runTasks();
  ASSERT_EQ(m_cursorWindow->m_shapes.size(), 1u);
  EXPECT_EQ(m_cursorWindow->m_shapes[0].m_color, m_viewer->m_lastPointerCursor->getColorImage(FALSE));

  vyx::clientEventSetCursor(m_cursorWindow);
  runTasks();
  EXPECT_EQ(m_cursorWindow->m_shapes.size(), 2u);
  // Not on another page.
  m_viewer->m_currentGuiPage = nullptr;
  vyx::clientEventSetCursor(m_cursorWindow);
  runTasks();
  EXPECT_EQ(m_cursorWindow->m_shapes.size(), 2u);
  m_viewer->m_currentGuiPage = m_page;

  receiveNew(40, 30, ColorRGBA<float>(0, 0, 1, 1), 1);
  ASSERT_TRUE(turn());
  EXPECT_EQ(m_cursorWindow->m_shapes.size(), 3u);
}

// The cursor arrives on the connection's cursor thread, while the GUI engine belongs to the main
// thread (which it asserts): whether a widget holds the input is asked when the task runs.
TEST_F(PointerTest, ACursorFromTheConnectionsThreadLeavesTheEngineToTheMainThread) {
  ASSERT_NO_FATAL_FAILURE(pointAtScreen());
  IPointerCursorData* given = monochrome({".....", ".###.", ".###.", ".###.", "....."});
  std::thread cursorThread([&] { EXPECT_TRUE(receiveCursor(given, 2, 9)); });
  cursorThread.join();
  EXPECT_TRUE(m_cursorWindow->m_shapes.empty());
  runTasks();
  ASSERT_EQ(m_cursorWindow->m_shapes.size(), 1u);
  EXPECT_EQ(m_cursorWindow->m_shapes[0].m_xorMask, given->getXORMaskImage(FALSE));
  given->release();
  EXPECT_EQ(pointerAcks(), std::vector<std::string>{"@304 2/9"});
}

}  // namespace vyx_pointer_test
