// Where the remote screen lies in the window and how large a remote pixel is there, and the
// fitting of the window to a remote size: the scroll bars hidden, the window resized so that the
// area shows that size (a maximized one keeps its size), the bars back; the display-scaling
// handler, and the picture's layout by the stretch setting.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "apps/vyxviewer/display/desktop_area.h"
#include "display_fixture.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/layout/ext_rect.h"
#include "zor_common/layout/ext_vector2.h"
#include "zor_common/layout/layout_enums.h"

namespace vyx_display_test {

using namespace zor;

typedef DisplayTest WindowFittingTest;

std::string text(const Rect<double>& p_rect) {
  return std::to_string(int(p_rect.x)) + "," + std::to_string(int(p_rect.y)) + " " + std::to_string(p_rect.width) +
         "x" + std::to_string(p_rect.height);
}

TEST_F(WindowFittingTest, TheDesktopRectangleAndScaleFollowTheLaidOutElementAndTheImage) {
  struct Case {
    const char* m_label;
    Rect<float> m_screen;
    double m_displayScaling;
    uint32_t m_imageWidth;  // 0: no composition image
    uint32_t m_imageHeight;
    Rect<double> m_rect;
    double m_scaleX;
    double m_scaleY;
    bool m_mapped;
  };
  const Case cases[] = {
      {"no image yet", Rect<float>(10, 20, 960, 540), 1, 0, 0, Rect<double>(10, 20, 960, 540), 1, 1, false},
      {"half size", Rect<float>(10, 20, 960, 540), 1, 1920, 1080, Rect<double>(10, 20, 960, 540), 0.5, 0.5, true},
      // The size is scaled, the position (already in pixels) is not.
      {"display scaling 2", Rect<float>(10, 20, 480, 270), 2, 1920, 1080, Rect<double>(10, 20, 960, 540), 0.5, 0.5,
       true},
      {"image with no height", Rect<float>(10, 20, 960, 540), 1, 1920, 0, Rect<double>(10, 20, 960, 540), 1, 1,
       false},
      {"empty rectangle", Rect<float>(10, 20, 0, 540), 1, 1920, 1080, Rect<double>(10, 20, 0, 540), 0, 0.5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_label);
    m_window->m_displayScaling = c.m_displayScaling;
    place(Rect<float>(0, 0, 1000, 700), c.m_screen);
    if (c.m_imageWidth == 0) {
      m_viewer->m_compositionImageTexture = nullptr;
    } else {
      compose(c.m_imageWidth, c.m_imageHeight);
    }
    EXPECT_EQ(text(vyx::getDesktopScreenRect(*m_viewer)), text(c.m_rect));
    const Vector2<double> scale = vyx::getDesktopScreenScale(*m_viewer);
    EXPECT_DOUBLE_EQ(scale.x, c.m_scaleX);
    EXPECT_DOUBLE_EQ(scale.y, c.m_scaleY);
    Rect<double> rect(-1, -1, -1, -1);
    Vector2<double> mapped(-1, -1);
    EXPECT_EQ(vyx::getDesktopScreenMapping(*m_viewer, rect, mapped) == TRUE, c.m_mapped);
    if (c.m_mapped) {
      EXPECT_EQ(text(rect), text(c.m_rect));
      EXPECT_DOUBLE_EQ(mapped.x, c.m_scaleX);
    } else {
      EXPECT_EQ(rect.width, -1) << "left alone";
    }
  }
}

TEST_F(WindowFittingTest, WithoutTheDesktopRectangleElementTheRectangleIsEmpty) {
  compose(1920, 1080);
  // Another class under the name is not the desktop rectangle.
  IElement2D<float>* impostor = zor_createObject<IElement2D<float>>();
  impostor->setName(String("DesktopScreenRect1"));
  m_screen->setName(String("Renamed"));
  ASSERT_TRUE(m_area->pushBackToClientPage(impostor));
  impostor->release();
  EXPECT_EQ(text(vyx::getDesktopScreenRect(*m_viewer)), text(Rect<double>(0, 0, 0, 0)));
  Rect<double> rect;
  Vector2<double> scale;
  EXPECT_FALSE(vyx::getDesktopScreenMapping(*m_viewer, rect, scale));
  const Vector2<double> ratio = vyx::getDesktopScreenScale(*m_viewer);
  EXPECT_EQ(ratio.x, 0.0);
  impostor->setName(String("Gone"));
  IGuiPage<float>* page = m_viewer->m_guiPages[3];
  m_viewer->m_guiPages[3] = nullptr;
  EXPECT_EQ(text(vyx::getDesktopScreenRect(*m_viewer)), text(Rect<double>(0, 0, 0, 0)));
  m_viewer->m_guiPages[3] = page;
}

TEST_F(WindowFittingTest, TheWindowIsResizedSoThatTheAreaShowsTheRemoteSize) {
  struct Case {
    const char* m_label;
    Rect<double> m_surface;
    double m_logicalToPixel;
    double m_displayScaling;
    Rect<float> m_area;
    bool m_maximized;
    Rect<int> m_wanted;
    std::vector<Rect<double>> m_rects;
    double m_oversized = 1;
  };
  const Case cases[] = {
      {"a page frame of 40 x 80", Rect<double>(30, 40, 1000, 700), 1, 1, Rect<float>(20, 60, 960, 620), false,
       Rect<int>(0, 0, 1920, 1080), {Rect<double>(30, 40, 1960, 1160)}},
      {"smaller than the window", Rect<double>(30, 40, 1000, 700), 1, 1, Rect<float>(20, 60, 960, 620), false,
       Rect<int>(1920, 0, 640, 480), {Rect<double>(30, 40, 680, 560)}},
      // Pixels of the window are twice its logical units; the area's units are display-scaled.
      {"logical to pixel 2", Rect<double>(30, 40, 500, 350), 2, 2, Rect<float>(10, 30, 480, 310), false,
       Rect<int>(0, 0, 1920, 1080), {Rect<double>(30, 40, 980, 580)}},
      {"maximized", Rect<double>(0, 0, 1920, 1200), 1, 1, Rect<float>(20, 60, 1880, 1120), true,
       Rect<int>(0, 0, 1280, 720), {}},
      // An oversized surface: its pixels are twice its logical units as well.
      {"pixel to oversized 2", Rect<double>(30, 40, 500, 350), 1, 1, Rect<float>(20, 60, 960, 620), false,
       Rect<int>(0, 0, 1920, 1080), {Rect<double>(30, 40, 980, 580)}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_label);
    m_window->m_rects.clear();
    m_window->m_surface = c.m_surface;
    m_window->m_logicalToPixel = c.m_logicalToPixel;
    m_window->m_displayScaling = c.m_displayScaling;
    m_window->m_oversized = c.m_oversized;
    m_window->m_maximized = c.m_maximized ? TRUE : FALSE;
    place(c.m_area, Rect<float>(c.m_area.x, c.m_area.y, 100, 100));
    m_area->forget();

    vyx::queueResizeScreen(*m_viewer, c.m_wanted);
    // The bars go before the window is measured and come back after it was resized.
    ASSERT_TRUE(m_viewer->m_taskQueue.flushAll(0));
    EXPECT_EQ(m_area->value<bool_t>("HScrollBar_Hidden"), TRUE);
    EXPECT_EQ(m_area->value<bool_t>("VScrollBar_Hidden"), TRUE);
    EXPECT_TRUE(m_window->m_rects.empty());
    ASSERT_TRUE(m_viewer->m_taskQueue.flushAll(0));
    ASSERT_EQ(m_window->m_rects.size(), c.m_rects.size());
    for (size_t i = 0; i < c.m_rects.size(); ++i) {
      EXPECT_EQ(text(m_window->m_rects[i]), text(c.m_rects[i]));
    }
    EXPECT_EQ(m_area->value<bool_t>("HScrollBar_Hidden"), TRUE);
    runTasks();
    // Given back, the bars are the area's own again: its refresh follows and decides (here, with
    // nothing measured to fit, it shows both).
    const std::vector<std::string> writes = m_area->writes();
    ASSERT_GT(writes.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(writes.begin(), writes.begin() + 4),
              (std::vector<std::string>{"Bool HScrollBar_Hidden=TRUE", "Bool VScrollBar_Hidden=TRUE",
                                        "Bool HScrollBar_Hidden=FALSE", "Bool VScrollBar_Hidden=FALSE"}));
    EXPECT_EQ(std::vector<std::string>(writes.end() - 2, writes.end()),
              (std::vector<std::string>{"Bool HScrollBar_Hidden=FALSE", "Bool VScrollBar_Hidden=FALSE"}));
  }
}

// A page not laid out yet is waited for; a hidden window is never drawn, so waking the main loop
// for its layout would only turn the loop for nothing (a minimized viewer turned half again as
// often as its idle wait allows). Hidden, the fitting neither wakes the loop nor gives up, and it
// fits the window once it shows and the page is laid out.
TEST_F(WindowFittingTest, AHiddenWindowWaitsForThePageLayoutWithoutWakingTheLoop) {
  struct Case {
    const char* m_label;
    bool m_minimized;
    Rect<double> m_hiddenSurface;
  };
  const Case cases[] = {
      {"minimized", true, Rect<double>(30, 40, 1000, 700)},
      {"without a surface", false, Rect<double>(30, 40, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_label);
    m_window->m_rects.clear();
    m_window->m_minimized = c.m_minimized ? TRUE : FALSE;
    m_window->m_surface = c.m_hiddenSurface;
    place(Rect<float>(20, 60, 0, 0), Rect<float>(20, 60, 100, 100));
    (void)m_viewer->m_mainLoopEvent.tryWait(0);

    // The last of its waits is spent already: a visible window would give up now.
    RefPtr<vyx::ResizeScreenAsyncData> data = RefPtr<vyx::ResizeScreenAsyncData>::adopt(new vyx::ResizeScreenAsyncData());
    data->m_rect = Rect<int>(0, 0, 1920, 1080);
    data->m_layoutWaits = 250;
    vyx::asyncResizeScreen(data.get(), &m_viewer->m_taskQueue);
    EXPECT_FALSE(m_viewer->m_mainLoopEvent.tryWait(0)) << "the loop is not woken";
    // Its next looks, once their delay has passed, neither wake the loop nor resize the window.
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(m_viewer->m_taskQueue.flushAll(1000));
      EXPECT_FALSE(m_viewer->m_mainLoopEvent.tryWait(0)) << "look " << i;
    }
    EXPECT_TRUE(m_window->m_rects.empty());

    // Shown and laid out, the window is fitted at the next look.
    m_window->m_minimized = FALSE;
    m_window->m_surface = Rect<double>(30, 40, 1000, 700);
    place(Rect<float>(20, 60, 960, 620), Rect<float>(20, 60, 100, 100));
    for (int i = 0; i < 20 && m_window->m_rects.empty(); ++i) {
      ASSERT_TRUE(m_viewer->m_taskQueue.flushAll(100));
    }
    ASSERT_EQ(m_window->m_rects.size(), 1u);
    EXPECT_EQ(text(m_window->m_rects[0]), text(Rect<double>(30, 40, 1960, 1160)));
    runTasks();
  }
}

TEST_F(WindowFittingTest, AScalingChangeOnTheRunningPageRefitsTheWindowToTheImage) {
  m_viewer->m_compositorEngine = zor_createObject<ICompositorEngine>();
  ASSERT_NE(m_viewer->m_compositorEngine, nullptr);
  compose(1920, 1080);
  m_window->m_displayScaling = 1.5;
  m_window->m_logicalToPixel = 1.25;
  m_window->m_oversized = 2;
  vyx::clientEventDisplayScalingChange(m_window);
  EXPECT_EQ(m_viewer->m_compositorEngine->getDisplayScaling(), 1.5);
  EXPECT_EQ(m_viewer->m_compositorEngine->getLogicalToPixelScaling(), 1.25);
  EXPECT_EQ(m_viewer->m_compositorEngine->getPixelToOversizedScaling(), 2);
  m_window->m_displayScaling = 1;
  m_window->m_logicalToPixel = 1;
  m_window->m_oversized = 1;
  runTasks();
  ASSERT_EQ(m_window->m_rects.size(), 1u);
  EXPECT_EQ(text(m_window->m_rects[0]), text(Rect<double>(30, 40, 1960, 1160)));

  // On another page, or without a connection, only the compositor follows.
  struct Off {
    const char* m_label;
    bool m_hostPage;
  };
  for (const Off& off : {Off{"host page", true}, Off{"no connection", false}}) {
    SCOPED_TRACE(off.m_label);
    m_window->m_rects.clear();
    IGuiPage<float>* host = zor_createObject<IGuiPage<float>>();
    if (off.m_hostPage) {
      m_viewer->m_guiPages[0] = host;
      m_viewer->m_currentGuiPage = host;
    } else {
      host->release();
      m_viewer->setConnection(nullptr);
    }
    m_window->m_displayScaling = 3;
    vyx::clientEventDisplayScalingChange(m_window);
    // The host page's scale is held where a form would not fit the window.
    EXPECT_EQ(m_viewer->m_compositorEngine->getDisplayScaling(), off.m_hostPage ? vyx::pageDisplayScaling(*m_viewer) : 3);
    m_window->m_displayScaling = 1;
    runTasks();
    EXPECT_TRUE(m_window->m_rects.empty());
    m_viewer->m_currentGuiPage = m_viewer->m_guiPages[3];
  }
}

TEST_F(WindowFittingTest, TheStretchSettingChoosesHowThePictureFillsTheArea) {
  struct Case {
    bool m_stretch;
    SizeWidthAnchorEnum m_width;
    SizeHeightAnchorEnum m_height;
  };
  const Case cases[] = {{true, SizeWidthAnchorEnum::RATIO_ASPECT, SizeHeightAnchorEnum::RATIO_ASPECT},
                        {false, SizeWidthAnchorEnum::CONTENT_WIDTH_NO_DS, SizeHeightAnchorEnum::CONTENT_HEIGHT_NO_DS}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_stretch);
    m_viewer->m_stretchScreen = c.m_stretch ? TRUE : FALSE;
    m_screen->getMutableBoundary() = ExtRect<float>();
    m_area->forget();
    m_viewer->m_taskQueue.pushBackNewTask(&vyx::asyncUpdateScreenRect, nullptr, FALSE, 0);
    runTasks();
    const ExtRect<float>& boundary = m_screen->getBoundary();
    EXPECT_EQ(boundary.widthAnchor, static_cast<unsigned char>(c.m_width));
    EXPECT_EQ(boundary.heightAnchor, static_cast<unsigned char>(c.m_height));
    EXPECT_EQ(boundary.xAnchor, static_cast<unsigned char>(PositionXAnchorEnum::CENTER));
    EXPECT_EQ(boundary.yAnchor, static_cast<unsigned char>(PositionYAnchorEnum::CENTER));
    EXPECT_EQ(boundary.minWidth, 16.0f);
    EXPECT_EQ(boundary.maxHeight, 65536.0f);
    EXPECT_EQ(m_area->value<bool_t>("HScrollBar_Hidden"), FALSE) << "the bars are shown afterwards";
  }
}

// The connection pages are drawn at the window's display scaling while their fixed widgets (here
// the host page's column, 590 to 1010 across and 300 to 448 down) and a 512 x 600 form fit the
// window's client area with room to spare; otherwise at the largest scale that fits: for the
// widgets below 1 too (a window of few logical units on an output its compositor scales), for the
// form never below 1. The running page fills the window and keeps the display scaling.
TEST_F(WindowFittingTest, TheConnectionPagesAreScaledDownToFitTheWindow) {
  IGuiPage<float>* host = zor_createObject<IGuiPage<float>>();
  ASSERT_NE(host, nullptr);
  IRectElement2D<float>* column = zor_createObject<IRectElement2D<float>>();
  ASSERT_NE(column, nullptr);
  column->setBoundary(ExtRect<float>(Rect<float>(590, 300, 420, 148), 0, 0, 0, 0, 0, 65536, 0, 65536,
                                     ExtVector2<float>()));
  ASSERT_TRUE(host->getMutableRoot(FALSE)->pushBack(column));
  column->release();
  m_viewer->m_guiPages[0] = host;
  const struct {
    const char* m_label;
    bool m_running;
    double m_displayScaling;
    double m_width;
    double m_height;
    double m_expected;
    double m_form;
  } cases[] = {
      {"96 dpi", false, 1, 1344, 840, 1, 1},
      {"scaled by 2, the column's width bounds it", false, 2, 1344, 840, 1344.0 / 1026.0, 1344.0 / 1026.0},
      {"scaled by 2 in a window that has room", false, 2, 2688, 1680, 2, 2},
      {"scaled by 2 in a small window, the column's width bounds it", false, 2, 800, 500, 800.0 / 1026.0, 1},
      {"unscaled in a window smaller than the design, the column's width bounds it", false, 1, 672, 378,
       672.0 / 1026.0, 1},
      {"scaled by 2 on 1920 x 1080, the form's height bounds it", false, 2, 1344, 756, 756.0 / 600.0, 756.0 / 600.0},
      {"the running page, a form over it bound by its height", true, 2, 1344, 840, 2, 840.0 / 600.0},
      {"the running page in a window that has room for the form", true, 2, 2688, 1680, 2, 2},
      {"the running page in a small window", true, 2, 800, 500, 2, 1},
      {"the running page unscaled in a window smaller than the form", true, 1, 672, 378, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_label);
    m_viewer->m_currentGuiPage = c.m_running ? m_viewer->m_guiPages[3] : host;
    m_window->m_displayScaling = c.m_displayScaling;
    m_window->m_surface = Rect<double>(0, 0, c.m_width, c.m_height);
    const double page = vyx::pageDisplayScaling(*m_viewer);
    EXPECT_NEAR(page, c.m_expected, 1e-9);
    EXPECT_NEAR(vyx::formDisplayScaling(*m_viewer, page), c.m_form, 1e-9);
  }
  m_viewer->m_currentGuiPage = m_viewer->m_guiPages[3];
  m_viewer->m_guiPages[0] = nullptr;
  host->release();
}

}  // namespace vyx_display_test
