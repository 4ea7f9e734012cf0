// Shared by the system module's tests: an installed application data with the system module
// initialised (its log lines on standard output, where the tests capture them), and an X server of
// the tests' own, started on a free display and ended by its process id.
#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "zor_common/application/application_data.h"
#include "zor_core/core_test_support.h"
#include "zor_system/system_module.h"
#include "zor_system/xvfb_server.h"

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

// The environment of a child with DISPLAY set to p_display (when not empty), built before the fork:
// a test that runs threads of its own (a connection, a clipboard manager) must run nothing between
// fork and exec that could take a lock another thread held at the fork, as setenv's allocation does.
class ChildEnvironment {
 public:
  explicit ChildEnvironment(const std::string& p_display) {
    for (char** entry = environ; *entry != nullptr; ++entry) {
      if (p_display.empty() || std::strncmp(*entry, "DISPLAY=", 8) != 0) {
        m_entries.emplace_back(*entry);
      }
    }
    if (!p_display.empty()) {
      m_entries.push_back("DISPLAY=" + p_display);
    }
    for (std::string& entry : m_entries) {
      m_pointers.push_back(entry.data());
    }
    m_pointers.push_back(nullptr);
  }
  char* const* get() const { return m_pointers.data(); }

 private:
  std::vector<std::string> m_entries;
  std::vector<char*> m_pointers;
};

// The argument vector of p_argv for exec, valid while p_argv lives.
inline std::vector<char*> execArguments(const std::vector<std::string>& p_argv) {
  std::vector<char*> argv;
  for (const std::string& arg : p_argv) {
    argv.push_back(const_cast<char*>(arg.c_str()));
  }
  argv.push_back(nullptr);
  return argv;
}

// A process of the test's own (a window manager, a command-line X client), ended by its process id.
class TestProcess {
 public:
  TestProcess() = default;
  // Starts p_argv[0] from PATH with DISPLAY set to p_display (when not empty).
  TestProcess(const std::vector<std::string>& p_argv, const std::string& p_display) { start(p_argv, p_display); }
  ~TestProcess() { stop(); }
  TestProcess(const TestProcess&) = delete;
  TestProcess& operator=(const TestProcess&) = delete;

  bool start(const std::vector<std::string>& p_argv, const std::string& p_display) {
    stop();
    if (p_argv.empty()) {
      return false;
    }
    const ChildEnvironment environment(p_display);
    std::vector<char*> argv = execArguments(p_argv);
    m_pid = fork();
    if (m_pid == 0) {
      // A test that dies leaves no window manager behind.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      execvpe(argv[0], argv.data(), environment.get());
      _exit(127);
    }
    return m_pid > 0;
  }

  // Waits at most p_timeout for the process to end by itself; -1 when it did not (it is then killed),
  // else its exit status.
  int wait(std::chrono::milliseconds p_timeout = std::chrono::seconds(10)) {
    if (m_pid <= 0) {
      return -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + p_timeout;
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      const pid_t done = waitpid(m_pid, &status, WNOHANG);
      if (done == m_pid) {
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      usleep(5000);
    }
    stop();
    return -1;
  }

  void stop() {
    stopChildServer(m_pid);
    m_pid = -1;
  }

  pid_t getPid() const { return m_pid; }

 private:
  pid_t m_pid = -1;
};

// Runs a command-line X client (xdotool, xprop, ...) to its end, at most ten seconds; its exit status.
inline int runXClient(const std::vector<std::string>& p_argv, const std::string& p_display) {
  TestProcess process(p_argv, p_display);
  return process.wait();
}

// Runs a command-line X client to its end, at most ten seconds, and gives what it wrote to its
// standard output (empty when it could not run).
inline std::string readXClientOutput(const std::vector<std::string>& p_argv, const std::string& p_display) {
  int fds[2];
  if (p_argv.empty() || pipe(fds) != 0) {
    return std::string();
  }
  const ChildEnvironment environment(p_display);
  std::vector<char*> argv = execArguments(p_argv);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    dup2(fds[1], STDOUT_FILENO);
    close(fds[1]);
    execvpe(argv[0], argv.data(), environment.get());
    _exit(127);
  }
  close(fds[1]);
  std::string output;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  char buffer[256];
  while (pid > 0 && std::chrono::steady_clock::now() < deadline) {
    pollfd ready = {fds[0], POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) {
      continue;
    }
    const ssize_t got = read(fds[0], buffer, sizeof(buffer));
    if (got <= 0) {
      break;
    }
    output.append(buffer, static_cast<size_t>(got));
  }
  close(fds[0]);
  if (pid > 0) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
  return output;
}

}  // namespace zor_system_test
