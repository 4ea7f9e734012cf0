// A viewer as the monitor choice and the window fitting find it: a window whose size, scalings
// and maximized state a case sets and whose resizes are kept; a running page holding the scroll
// area "ScrollClientArea" (a real one whose look keeps what it is told) with "DesktopScreenRect1"
// in its client page, both placed where a case says as the compositor would have laid them out;
// and a recording connection in the viewer's slot.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/vyxviewer/display/monitor_selection.h"
#include "apps/vyxviewer/display/page_scaling.h"
#include "apps/vyxviewer/display/window_fitting.h"
#include "apps/vyxviewer/process/viewer.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/application/object_factory_slots_gui.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/remote/i_display_remote_messages.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_window.h"
#include "zor_common/wrappers/w_scroll_client_area_widget.h"
#include "zor_core/core_test_support.h"
#include "zor_core/recording_fakes.h"
#include "zor_engine/engine_module.h"
#include "zor_gui/gui_module.h"
#include "zor_gui/support/recording_look.h"
#include "zor_remote/fake_client_connection.h"
#include "zor_remote/remote_module.h"

namespace vyx_display_test {

// The window as the fitting sees it; each setRect is kept.
class FakeWindow : public zor_core_test::RecordingFake<zor::IWindow> {
 public:
  const zor::Rect<double>& getSurfaceRect() const override { return m_surface; }
  // No decoration: the client area is the surface.
  const zor::Rect<double>& getClientRect() const override { return m_surface; }
  double getLogicalToPixelScaling() const override { return m_logicalToPixel; }
  double getDisplayScaling() const override { return m_displayScaling; }
  double getPixelToOversizedScaling() const override { return m_oversized; }
  zor::bool_t isMaximized() const override { return m_maximized; }
  zor::bool_t isMinimized() const override { return m_minimized; }
  zor::bool_t isRunning() const override { return TRUE; }
  void setRect(const zor::Rect<double>& p_rect, zor::bool_t p_client) override {
    m_rects.push_back(p_rect);
    m_clientFlags.push_back(p_client);
    m_surface = p_rect;
  }

  zor::Rect<double> m_surface = zor::Rect<double>(30, 40, 1000, 700);
  double m_logicalToPixel = 1.0;
  double m_displayScaling = 1.0;
  double m_oversized = 1.0;
  zor::bool_t m_maximized = FALSE;
  zor::bool_t m_minimized = FALSE;
  std::vector<zor::Rect<double>> m_rects;
  std::vector<zor::bool_t> m_clientFlags;
};

typedef zor_gui_test::RecordingLook<zor::WScrollClientAreaWidget<float>> RecordingScrollArea;

// One display of a layout.
struct Screen {
  const char* m_name;
  bool m_active;
  int m_x;
  int m_y;
  int m_width;
  int m_height;
};

inline zor::DisplayLayout layoutOf(const std::vector<Screen>& p_screens, const char* p_primary) {
  zor::DisplayLayout layout;
  for (const Screen& screen : p_screens) {
    zor::MonitorDisplay display;
    display.m_name = zor::String(screen.m_name);
    display.m_active = screen.m_active ? TRUE : FALSE;
    display.m_rect = zor::Rect<int32_t>(screen.m_x, screen.m_y, screen.m_width, screen.m_height);
    layout.m_monitorDisplays.pushBack(display.m_name, display, nullptr);
  }
  layout.m_primaryDisplay = zor::String(p_primary);
  return layout;
}

class DisplayTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(zor::guiInitialize(m_appData));
    ASSERT_TRUE(zor::engineInitialize(m_appData));
    ASSERT_TRUE(zor::remoteInitialize(m_appData));
    m_viewer = std::make_unique<vyx::Viewer>();
    vyx::Viewer::setCurrent(m_viewer.get());
    m_viewer->m_resizeSettleMicroseconds = 0;
    m_window = new FakeWindow();
    m_viewer->m_window = m_window;
    m_connection = new zor_remote_test::FakeClientConnection();
    m_connection->addRef();
    m_viewer->setConnection(m_connection);
    buildPage();
  }
  void TearDown() override {
    m_viewer->m_currentGuiPage = nullptr;
    m_viewer->m_window = nullptr;
    m_viewer->m_compositionImageTexture = nullptr;
    m_viewer.reset();
    vyx::Viewer::setCurrent(nullptr);
    m_window->release();
    m_connection->release();
    if (m_texture != nullptr) {
      m_texture->release();
    }
    InstalledApplicationData::TearDown();
  }

  // The scroll area laid out at p_area and the desktop rectangle at p_screen, both in logical
  // units, the rectangle's matrix moving its origin to (p_screen.x, p_screen.y) in pixels.
  void place(const zor::Rect<float>& p_area, const zor::Rect<float>& p_screen) {
    m_area->getElement2DReserved()->setSolvedRect(p_area);
    zor::Element2DReserved<float>* reserved = m_screen->getElement2DReserved();
    reserved->setSolvedRect(zor::Rect<float>(0, 0, p_screen.width, p_screen.height));
    zor::Matrix3x3<float> matrix;
    matrix.setIdentity();
    matrix.setTranslation(zor::Vector2<float>(p_screen.x, p_screen.y));
    reserved->setElementMatrix(matrix);
  }
  // A composition image of p_width x p_height in the viewer's slot.
  void compose(uint32_t p_width, uint32_t p_height) {
    if (m_texture != nullptr) {
      m_texture->release();
    }
    m_texture = zor_createObject<zor::IImageTexture2D>();
    ASSERT_NE(m_texture, nullptr);
    m_texture->initImageData(p_width, p_height, zor::PixelFormatEnum::RGBA_32, zor::PixelFormatEnum::NONE, 0);
    m_viewer->m_compositionImageTexture = m_texture;
  }
  // Runs the queued tasks, and those they queue, until none is left.
  void runTasks() {
    for (int i = 0; i < 8; ++i) {
      ASSERT_TRUE(m_viewer->m_taskQueue.flushAll(0));
    }
  }
  // The screen requests sent so far, in order: "start NAME BWxBH" or "end", each "@INDEX".
  std::vector<std::string> screenRequests() {
    std::vector<std::string> out;
    for (zor::IDisplayRequestRemoteMessage* message : m_connection->sentOf<zor::IDisplayRequestRemoteMessage>()) {
      if (auto* start = dynamic_cast<zor::IScreenStartDisplayRequestRemoteMessage*>(message)) {
        out.push_back("start " + std::string(start->getMonitorName().getData()) + " " +
                      std::to_string(start->getDiffmapBlockWidth()) + "x" +
                      std::to_string(start->getDiffmapBlockHeight()) + " @" + std::to_string(start->getScreenIndex()));
      } else if (auto* end = dynamic_cast<zor::IScreenEndDisplayRequestRemoteMessage*>(message)) {
        out.push_back("end @" + std::to_string(end->getScreenIndex()));
      }
    }
    return out;
  }
  std::string shownMonitor() {
    zor::LockGuard<zor::RecursiveMutex> lock(m_viewer->m_connectedMonitorMutex);
    return m_viewer->m_connectedMonitor != nullptr ? m_viewer->m_connectedMonitor->m_name.getData() : "(none)";
  }
  // The viewer's WARN and INFO lines written while p_call ran, message texts only.
  template <typename F>
  std::vector<std::string> viewerLog(F p_call) {
    m_appData->m_logLastLine = "";
    m_appData->m_logRepeatCount = 0;
    const std::string log = zor_core_test::captureStdout(p_call);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < log.size()) {
      size_t end = log.find('\n', start);
      end = end == std::string::npos ? log.size() : end;
      const std::string line = log.substr(start, end - start);
      for (const char* text : {"Monitor:", "Unable to select", "Connect to monitor"}) {
        const size_t at = line.find(text);
        if (at != std::string::npos) {
          lines.push_back(line.substr(at));
        }
      }
      start = end + 1;
    }
    return lines;
  }
  // The layout as the connection hands it over, and the choice the main thread runs.
  void receive(const zor::DisplayLayout& p_layout) {
    EXPECT_TRUE(vyx::connectionEventReceiveDisplayLayout(m_connection, p_layout, zor::Rect<int>()));
    runTasks();
  }

  std::unique_ptr<vyx::Viewer> m_viewer;
  FakeWindow* m_window = nullptr;
  zor_remote_test::FakeClientConnection* m_connection = nullptr;
  RecordingScrollArea* m_area = nullptr;
  zor::IRectElement2D<float>* m_screen = nullptr;
  zor::IImageTexture2D* m_texture = nullptr;

 private:
  void buildPage() {
    zor::IGuiPage<float>* page = zor_createObject<zor::IGuiPage<float>>();
    ASSERT_NE(page, nullptr);
    m_area = new RecordingScrollArea();
    m_area->setName(zor::String("ScrollClientArea"));
    ASSERT_TRUE(page->getMutableRoot(FALSE)->pushBack(m_area));
    m_area->release();
    m_screen = zor_createObject<zor::IRectElement2D<float>>();
    m_screen->setName(zor::String("DesktopScreenRect1"));
    ASSERT_TRUE(m_area->pushBackToClientPage(m_screen));
    m_screen->release();
    m_viewer->m_guiPages[3] = page;
    m_viewer->m_currentGuiPage = page;
    place(zor::Rect<float>(20, 60, 960, 620), zor::Rect<float>(20, 60, 960, 620));
  }
};

}  // namespace vyx_display_test
