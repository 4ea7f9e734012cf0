#include "apps/vyxdemo/demo_processes.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// What went wrong in the process standing for the demo, as its exit status.
enum Outcome { PASSED = 0, NOT_ADOPTING = 1, NO_GRANDCHILD = 2, NOT_HANDED_OVER = 3, STILL_THERE = 4, NOT_REAPED = 5 };

// The demo's part, in a process of its own: a child of it starts a grandchild, which ignores
// SIGTERM where p_stubborn, and ends first; the demo then reaps what was left to it.
int actAsDemo(bool p_stubborn) {
  if (!vyx::adoptOrphans()) {
    return NOT_ADOPTING;
  }
  int report[2];
  if (pipe(report) != 0) {
    return NO_GRANDCHILD;
  }
  const pid_t child = fork();
  if (child == 0) {
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      if (p_stubborn) {
        signal(SIGTERM, SIG_IGN);
      }
      for (;;) {
        pause();
      }
    }
    (void)!write(report[1], &grandchild, sizeof grandchild);
    _exit(0);
  }
  pid_t grandchild = 0;
  if (child < 0 || read(report[0], &grandchild, sizeof grandchild) != sizeof grandchild || grandchild <= 0) {
    return NO_GRANDCHILD;
  }
  waitpid(child, nullptr, 0);
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  const auto handedOver = [&] {
    const std::vector<pid_t> children = vyx::childrenOf(getpid());
    return std::find(children.begin(), children.end(), grandchild) != children.end();
  };
  while (!handedOver()) {
    if (Clock::now() >= deadline) {
      kill(grandchild, SIGKILL);
      return NOT_HANDED_OVER;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  vyx::reapOrphans(0.3);
  if (kill(grandchild, 0) == 0) {
    kill(grandchild, SIGKILL);
    return STILL_THERE;
  }
  return waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD ? PASSED : NOT_REAPED;
}

// A process that one of the demo's children started and left behind is the demo's to end: asked
// to end, or killed when it does not, and reaped, so that nothing the demo started outlives it
// and no zombie of it is left to whoever started the demo.
TEST(DemoOrphans, AProcessAChildLeftBehindIsEndedAndReapedByTheDemo) {
  for (const bool stubborn : {false, true}) {
    SCOPED_TRACE(stubborn ? "ignoring SIGTERM" : "ending on SIGTERM");
    std::fflush(nullptr);
    const pid_t demo = fork();
    ASSERT_GE(demo, 0);
    if (demo == 0) {
      _exit(actAsDemo(stubborn));
    }
    int status = 0;
    ASSERT_EQ(waitpid(demo, &status, 0), demo);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), PASSED);
  }
}

}  // namespace
