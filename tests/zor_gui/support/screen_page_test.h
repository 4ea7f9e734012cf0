// A GUI page as a person sees it: the screen GUI engine bound to a borderless window on an X
// server of the test's own, each turn composed, drawn by the software device and read back with
// XGetImage. A fixture derives from it, builds its page over a resources handler and calls
// startScreenPage in its set-up.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/graphics/device/i_draw_2d_rendering_layer.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/system/i_window.h"
#include "zor_gui/engine/gui_engine_fixture.h"
#include "zor_graphics/support/window_picture.h"

namespace zor_gui_test {

using zor_graphics_test::Picture;

class ScreenPageTest : public GuiEngineTest, protected zor_graphics_test::WindowPicture {
 protected:
  // Starts the server (its screen p_screen), the window and the engines, and shows p_page (held by
  // the caller) drawn from p_resources; a fatal failure when any of them does not start.
  void startScreenPage(int p_width, int p_height, zor::IResourcesHandler* p_resources, zor::IGuiPage<float>* p_page,
                       const char* p_screen = "1024x768x24") {
    ASSERT_NO_FATAL_FAILURE(startWindowPicture(m_appData, p_width, p_height, p_screen));
    configure();
    m_compositor->setResourcesHandler(p_resources);
    m_compositor->setGraphicsContext(m_cairoContext);
    m_compositor->setIllustratorEngine(m_illustrator);
    m_compositor->setSceneRect(zor::Rect<double>(0, 0, p_width, p_height));
    m_illustrator->setResourcesHandler(p_resources);
    m_illustrator->setGraphicsContext(m_cairoContext);
    m_tester->setResourcesHandler(p_resources);
    ASSERT_TRUE(m_engine->setScreenWindow(m_window));
    m_engine->setCurrentGuiPage(p_page);
  }
  // A colour channel as the window's 8 bits hold it.
  static uint8_t channelOf(float p_value) { return static_cast<uint8_t>(std::lround(p_value * 255.0f)); }

  // What a turn clears the window with before the page is drawn: white unless a test shows the
  // page over a program's own background.
  zor::ColorRGBA<float> m_clearColor = zor::ColorRGBA<float>(1, 1, 1, 1);

  // Releases the engine before the window it is bound to; the fixture's tear-down calls it
  // before releasing its page.
  void stopScreenPage() {
    if (m_engine != nullptr) {
      m_engine->setCurrentGuiPage(nullptr);
      m_engine->release();
      m_engine = nullptr;
    }
    stopWindowPicture();
  }

  // One main-loop turn as the viewer runs it, the frame on m_clearColor, and the window read back.
  Picture turn() {
    EXPECT_TRUE(m_engine->beginIteration());
    zor::IDraw2DRenderingLayer* layer =
        m_cairoContext->beginDraw2DRenderingLayer(nullptr, zor::Draw2DEnvironment());
    EXPECT_NE(layer, nullptr);
    EXPECT_TRUE(m_engine->drawPage());
    m_cairoContext->endDraw2DRenderingLayer();
    m_engine->endIteration();
    EXPECT_TRUE(m_cairoContext->beginFrameRendering(m_clearColor, 1.0f));
    if (layer != nullptr) {
      m_cairoContext->draw2DRenderingLayer(layer);
      layer->release();
    }
    m_cairoContext->endFrameRendering(TRUE);
    syncWindow();
    EXPECT_TRUE(m_engine->solvePhysics(0, 0));
    return readWindow(channelOf(m_clearColor.r), channelOf(m_clearColor.g), channelOf(m_clearColor.b));
  }
  // The page settled: the first turns bind the templates, lay the page out and propagate the
  // widgets' variables; the last one is drawn from what they left.
  Picture settle() {
    for (int i = 0; i < 3; ++i) {
      (void)turn();
    }
    return turn();
  }

  // The pixel at (p_x, p_y) of p_picture as "r,g,b".
  std::string rgbAt(const Picture& p_picture, float p_x, float p_y) const {
    const uint8_t* at = &p_picture[(static_cast<size_t>(p_y) * m_width + static_cast<size_t>(p_x)) * 3];
    return std::to_string(at[0]) + "," + std::to_string(at[1]) + "," + std::to_string(at[2]);
  }
  static std::string rgbOf(const zor::ColorRGBA<float>& p_color) {
    return std::to_string(std::lround(p_color.r * 255)) + "," + std::to_string(std::lround(p_color.g * 255)) + "," +
           std::to_string(std::lround(p_color.b * 255));
  }
  static float centreX(const zor::Rect<float>& p_rect) { return p_rect.x + p_rect.width / 2; }
  static float centreY(const zor::Rect<float>& p_rect) { return p_rect.y + p_rect.height / 2; }
};

}  // namespace zor_gui_test
