// The display start: Wayland first, X11 as the fall-back (against an X server of the test's own),
// no fall-back for a private display of a virtual Wayland session, and null when neither starts.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "zor_common/system/i_system_display.h"
#include "zor_common/system/system_functions.h"
#include "zor_system/system_test_support.h"

namespace zor_display_start_test {

using namespace zor;
using zor_system_test::captureStdout;
using zor_system_test::contains;

class DisplayStart : public zor_system_test::InitializedSystem {
 protected:
  void SetUp() override {
    InitializedSystem::SetUp();
    unsetenv("VYX_VIRTUAL_WAYLAND");
  }
};

TEST_F(DisplayStart, WithoutACompositorTheX11DisplayIsStarted) {
  zor_system_test::XvfbServer server;
  ASSERT_FALSE(server.getDisplay().empty()) << "Xvfb did not start";
  ISystemDisplay* display = nullptr;
  std::string log =
      captureStdout([&] { display = zor_system_startSystemDisplay(String(server.getDisplay().c_str()), FALSE); });
  ASSERT_NE(display, nullptr) << log;
  EXPECT_EQ(display->getSystemDisplayType(), SystemDisplayTypeEnum::X11);
  EXPECT_NE(display->getOSDisplay(), 0u);
  EXPECT_TRUE(contains(log, "WARN  system zor::ISystemDisplay* zor::extern_startSystemDisplay(const String&, bool_t) - "
                            "Unable to start " + server.getDisplay() + " display with Wayland. Fallback to X11"))
      << log;
  display->release();

  // The default display is DISPLAY's; a private display outside a virtual session falls back too.
  setenv("DISPLAY", server.getDisplay().c_str(), 1);
  log = captureStdout([&] { display = zor_system_startSystemDisplay(String(), TRUE); });
  ASSERT_NE(display, nullptr) << log;
  EXPECT_TRUE(contains(log, "Unable to start default display with Wayland. Fallback to X11")) << log;
  display->release();
}

TEST_F(DisplayStart, APrivateDisplayOfAVirtualSessionDoesNotTryX11) {
  setenv("VYX_VIRTUAL_WAYLAND", "1", 1);
  ISystemDisplay* display = nullptr;
  const std::string log = captureStdout([&] { display = zor_system_startSystemDisplay(String("unix:99999"), TRUE); });
  EXPECT_EQ(display, nullptr);
  EXPECT_TRUE(contains(log, "Unable to start the private Wayland display")) << log;
  EXPECT_FALSE(contains(log, "X11")) << log;
}

TEST_F(DisplayStart, NeitherDisplayStartingGivesNull) {
  ISystemDisplay* display = nullptr;
  const std::string log = captureStdout([&] { display = zor_system_startSystemDisplay(String("unix:99999"), FALSE); });
  EXPECT_EQ(display, nullptr);
  EXPECT_TRUE(contains(log, "Unable to start unix:99999 display with Wayland. Fallback to X11")) << log;
  EXPECT_TRUE(contains(log, "Unable to start unix:99999 display with X11")) << log;
}

}  // namespace zor_display_start_test
