// The Wayland display against a real compositor: Weston's headless back end, which offers no seat,
// so the start fails with the seat's warning. The compositor runs in a private runtime directory
// and is ended by its process id.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/runtime/object_factory.h"
#include "zor_system/system_test_support.h"
#include "zor_system/wayland/runtime_directory_fixture.h"
#include "zor_system/wayland/wayland_system_display.h"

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
    char pattern[] = "/tmp/zor_weston_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_runtimeDir = pattern;
    chmod(pattern, 0700);
    setenv("XDG_RUNTIME_DIR", pattern, 1);
    const std::string runtime = "XDG_RUNTIME_DIR=" + m_runtimeDir;
    std::vector<std::string> arguments = {"weston", "--backend=headless-backend.so", "--socket=zor-weston",
                                          "--no-config", "--log=" + m_runtimeDir + "/weston.log"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
      argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    std::string path = "PATH=/usr/bin:/bin";
    std::vector<char*> envp = {const_cast<char*>(runtime.c_str()), path.data(), nullptr};
    // Its helper clients complain on stderr as it ends; its own log goes to the file.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&m_pid, "weston", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
      m_pid = -1;
      GTEST_SKIP() << "weston could not be started";
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(m_runtimeDir + "/zor-weston") && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!std::filesystem::exists(m_runtimeDir + "/zor-weston")) {
      GTEST_SKIP() << "weston did not open its socket within 10 s";
    }
  }
  void TearDown() override {
    if (m_pid > 0) {
      kill(m_pid, SIGTERM);
      int status = 0;
      waitpid(m_pid, &status, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(m_runtimeDir, ignored);
    OwnRuntimeDirectoryTest::TearDown();
  }

  std::string m_runtimeDir;
  pid_t m_pid = -1;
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
