// Shared by the system module's tests: an installed application data with the system module
// initialised (its log lines on standard output, where the tests capture them), and an X server of
// the tests' own, started on a free display and ended by its process id.
#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "zor_common/application/application_data.h"
#include "zor_core/core_test_support.h"
#include "zor_system/system_module.h"

namespace zor_system_test {

using zor_core_test::captureStdout;
using zor_core_test::contains;

class InitializedSystem : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    m_initialized = zor::systemInitialize(m_appData);
    ASSERT_TRUE(m_initialized);
  }

  zor::bool_t m_initialized = FALSE;
};

// Xvfb on the first display it finds free (-displayfd), waited for at most ten seconds.
class XvfbServer {
 public:
  XvfbServer() {
    int fds[2];
    if (pipe(fds) != 0) {
      return;
    }
    m_pid = fork();
    if (m_pid == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp", "-noreset",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    char c = 0;
    while (std::chrono::steady_clock::now() < deadline) {
      pollfd ready = {fds[0], POLLIN, 0};
      if (poll(&ready, 1, 100) <= 0) {
        continue;
      }
      if (read(fds[0], &c, 1) != 1 || c == '\n') {
        break;
      }
      number += c;
    }
    close(fds[0]);
    if (!number.empty()) {
      m_display = ":" + number;
    }
  }
  ~XvfbServer() {
    if (m_pid > 0) {
      kill(m_pid, SIGTERM);
      waitpid(m_pid, nullptr, 0);
    }
  }
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  // Empty when the server did not start.
  const std::string& getDisplay() const { return m_display; }

 private:
  pid_t m_pid = -1;
  std::string m_display;
};

}  // namespace zor_system_test
