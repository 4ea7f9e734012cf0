// An X server of the caller's own for tests and benchmarks: Xvfb started on the first display it
// finds free and ended by its process id. It needs no test framework, so a benchmark uses it too.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "zor_system/child_server.h"

namespace zor_system_test {

// Xvfb on the first display it finds free (-displayfd), waited for at most ten seconds.
class XvfbServer {
 public:
  struct Options {
    std::string screen = "640x480x24";
    int dpi = 0;  // 0 leaves the server's default
    bool sharedMemory = true;  // false starts the server without its shared-memory images (MIT-SHM)
    bool tcp = false;  // true: the server listens on TCP, and its display name reaches it that way
  };

  XvfbServer() : XvfbServer(Options()) {}
  explicit XvfbServer(const Options& p_options) {
    int fds[2];
    if (pipe(fds) != 0) {
      return;
    }
    m_pid = fork();
    if (m_pid == 0) {
      // A test that dies without its destructors takes its server with it.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      const std::string dpi = std::to_string(p_options.dpi);
      std::vector<const char*> argv = {"Xvfb",
                                       "-displayfd",
                                       fd.c_str(),
                                       "-screen",
                                       "0",
                                       p_options.screen.c_str(),
                                       p_options.tcp ? "-listen" : "-nolisten",
                                       "tcp",
                                       "-noreset"};
      if (p_options.dpi > 0) {
        argv.push_back("-dpi");
        argv.push_back(dpi.c_str());
      }
      if (!p_options.sharedMemory) {
        argv.push_back("-extension");
        argv.push_back("MIT-SHM");
      }
      argv.push_back(nullptr);
      execvp(argv[0], const_cast<char* const*>(argv.data()));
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
      m_display = (p_options.tcp ? "127.0.0.1:" : ":") + number;
    }
  }
  ~XvfbServer() { stopChildServer(m_pid); }
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  // Empty when the server did not start.
  const std::string& getDisplay() const { return m_display; }

 private:
  pid_t m_pid = -1;
  std::string m_display;
};

}  // namespace zor_system_test
