// X errors reach the log and the trap of the thread whose request drew them, so an operation can
// report the failure that the server sent back asynchronously.
#include <gtest/gtest.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <string>

#include "zor_system/system_test_support.h"
#include "zor_system/x11/x11_error_trap.h"

namespace zor_x11_error_trap_test {

using namespace zor;
using zor_system_test::captureStdout;
using zor_system_test::contains;

class X11Errors : public zor_system_test::InitializedSystem {};

TEST_F(X11Errors, AnErrorIsLoggedAndCaughtByTheTrapOfItsThread) {
  zor_system_test::XvfbServer server;
  ASSERT_FALSE(server.getDisplay().empty()) << "Xvfb did not start";
  Display* display = XOpenDisplay(server.getDisplay().c_str());
  ASSERT_NE(display, nullptr);
  const ::Window missing = 0x3fffff;
  std::string log = captureStdout([&] {
    X11ErrorTrap trap;
    XMapWindow(display, missing);
    EXPECT_TRUE(trap.check(display));
    EXPECT_EQ(trap.getErrorCode(), BadWindow);
    EXPECT_EQ(trap.getRequestCode(), X_MapWindow);
  });
  EXPECT_TRUE(contains(log, "X error: request code 8, error code 3, resource id 0x3fffff")) << log;

  // A conversation that draws no error passes its check; an error outside every trap is still
  // logged, and the process goes on.
  log = captureStdout([&] {
    {
      X11ErrorTrap trap;
      XWindowAttributes attributes;
      EXPECT_NE(XGetWindowAttributes(display, DefaultRootWindow(display), &attributes), 0);
      EXPECT_FALSE(trap.check(display));
    }
    // Another window than before: the logger folds a repeated line.
    XMapWindow(display, missing + 1);
    XSync(display, False);
  });
  EXPECT_TRUE(contains(log, "X error: request code 8, error code 3, resource id 0x400000")) << log;
  XCloseDisplay(display);
}

}  // namespace zor_x11_error_trap_test
