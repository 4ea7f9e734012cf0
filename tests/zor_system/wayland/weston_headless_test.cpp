// The Wayland display against a real compositor: Weston's headless back end, which offers no seat,
// so the start fails with the seat's warning. The compositor runs in a private runtime directory
// and is ended by its process id.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "zor_common/runtime/object_factory.h"
#include "zor_common/support/required_tool.h"
#include "zor_system/system_test_support.h"
#include "zor_system/wayland/runtime_directory_fixture.h"
#include "zor_system/wayland/wayland_system_display.h"
#include "zor_system/wayland/weston_headless_server.h"

namespace zor_weston_headless_test {

using namespace zor;
using zor_system_test::captureStdout;
using zor_system_test::contains;

class WestonHeadless : public zor_wayland_test::OwnRuntimeDirectoryTest {
 protected:
  void SetUp() override {
    OwnRuntimeDirectoryTest::SetUp();
    unsetenv("DISPLAY");
    unsetenv("VYX_VIRTUAL_WAYLAND");
    m_server = std::make_unique<zor_wayland_test::WestonHeadlessServer>("zor-weston");
    if (m_server->getState() == zor_wayland_test::WestonHeadlessServer::StateEnum::NOT_SPAWNED) {
      ZOR_MISSING_TEST_TOOL("weston", "it could not be started");
    }
    if (m_server->getState() == zor_wayland_test::WestonHeadlessServer::StateEnum::NO_SOCKET) {
      ZOR_MISSING_TEST_TOOL("weston", "it did not open its socket within 10 s");
    }
  }
  void TearDown() override {
    m_server.reset();
    OwnRuntimeDirectoryTest::TearDown();
  }

  std::unique_ptr<zor_wayland_test::WestonHeadlessServer> m_server;
};

TEST_F(WestonHeadless, ACompositorWithoutASeatIsRefused) {
  WaylandSystemDisplay* display = zor_createObjectAs<WaylandSystemDisplay>(String("WaylandSystemDisplay"), FALSE);
  ASSERT_NE(display, nullptr);
  bool_t started = TRUE;
  const std::string log = captureStdout([&] { started = display->start(String("zor-weston"), FALSE); });
  EXPECT_FALSE(started);
  EXPECT_TRUE(contains(log, "Wayland: wl_seat is missing. Unable to initialize")) << log;
  EXPECT_EQ(display->getOSDisplay(), 0u);
  display->release();
}

}  // namespace zor_weston_headless_test
