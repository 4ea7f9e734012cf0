// The demo desktop runs in a process of its own until the demo closes its stop pipe or its X server
// goes, as it does when Ctrl+C reaches the X server too; either way it ends with status 0, so that
// the demo's ending does not hang on which of them went first.
#include "apps/vyxdemo/desktop/demo_desktop.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "apps/vyxdemo/desktop/desktop_picture.h"
#include "zor_system/xvfb_server.h"

namespace {

using Clock = std::chrono::steady_clock;

struct DesktopEnding {
  const char* name;
  // The X server ends under the desktop; its stop pipe is closed otherwise.
  bool serverGoes;
};

void PrintTo(const DesktopEnding& p_ending, std::ostream* p_out) { *p_out << p_ending.name; }

class DemoDesktopEnding : public testing::TestWithParam<DesktopEnding> {};

TEST_P(DemoDesktopEnding, EndsWithStatusZero) {
  auto xvfb = std::make_unique<zor_system_test::XvfbServer>();
  const std::string name = xvfb->getDisplay();
  ASSERT_FALSE(name.empty());
  int stop[2];
  ASSERT_EQ(pipe(stop), 0);
  const pid_t desktop = fork();
  if (desktop == 0) {
    close(stop[1]);
    _exit(vyx::runDemoDesktop(name, stop[0]));
  }
  close(stop[0]);
  ASSERT_GT(desktop, 0);

  Display* display = XOpenDisplay(name.c_str());
  ASSERT_NE(display, nullptr);
  Window window = 0;
  const auto shown = Clock::now() + std::chrono::seconds(20);
  while (window == 0 && Clock::now() < shown) {
    window = vyx::findDemoWindow(display, "VYX demo desktop");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  XCloseDisplay(display);
  EXPECT_NE(window, 0u);

  if (GetParam().serverGoes) {
    xvfb.reset();
  } else {
    close(stop[1]);
  }
  int status = -1;
  const auto deadline = Clock::now() + std::chrono::seconds(20);
  pid_t ended = 0;
  while ((ended = waitpid(desktop, &status, WNOHANG)) == 0 && Clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (ended == 0) {
    kill(desktop, SIGKILL);
    waitpid(desktop, &status, 0);
  }
  if (GetParam().serverGoes) {
    close(stop[1]);
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
}

INSTANTIATE_TEST_SUITE_P(Endings, DemoDesktopEnding,
                         testing::Values(DesktopEnding{"StopPipeClosed", false}, DesktopEnding{"XServerGone", true}),
                         [](const testing::TestParamInfo<DesktopEnding>& p_info) {
                           return std::string(p_info.param.name);
                         });

}  // namespace
