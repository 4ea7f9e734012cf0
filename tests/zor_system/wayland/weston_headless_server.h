// A Weston compositor on its headless back end for one test: it runs in a runtime directory of its
// own, which becomes XDG_RUNTIME_DIR while the server lives (the previous value, or its absence,
// is given back after), listens on the socket name given, and is ended by its process id.
#pragma once

#include <fcntl.h>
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

#include "zor_system/child_server.h"

namespace zor_wayland_test {

class WestonHeadlessServer {
 public:
  enum class StateEnum { NOT_SPAWNED, NO_SOCKET, LISTENING };

  // p_extraArguments go after the back end's (for example "--use-pixman").
  explicit WestonHeadlessServer(const std::string& p_socket, const std::vector<std::string>& p_extraArguments = {})
      : m_socket(p_socket) {
    const char* runtime = getenv("XDG_RUNTIME_DIR");
    m_hadRuntimeDir = runtime != nullptr;
    m_savedRuntimeDir = runtime != nullptr ? runtime : "";
    char pattern[] = "/tmp/zor_weston_XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
      return;
    }
    m_runtimeDir = pattern;
    chmod(pattern, 0700);
    setenv("XDG_RUNTIME_DIR", pattern, 1);
    std::vector<std::string> arguments = {"weston", "--backend=headless-backend.so"};
    arguments.insert(arguments.end(), p_extraArguments.begin(), p_extraArguments.end());
    arguments.push_back("--socket=" + p_socket);
    arguments.push_back("--no-config");
    arguments.push_back("--log=" + m_runtimeDir + "/weston.log");
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
      argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    std::string environment = "XDG_RUNTIME_DIR=" + m_runtimeDir;
    std::string path = "PATH=/usr/bin:/bin";
    std::vector<char*> envp = {environment.data(), path.data(), nullptr};
    // Its helper clients complain on stderr as it ends; its own log goes to the file.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&m_pid, "weston", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
      m_pid = -1;
      return;
    }
    m_state = StateEnum::NO_SOCKET;
    const std::string socketPath = m_runtimeDir + "/" + p_socket;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(socketPath) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (std::filesystem::exists(socketPath)) {
      m_state = StateEnum::LISTENING;
    }
  }
  ~WestonHeadlessServer() {
    zor_system_test::stopChildServer(m_pid);
    if (!m_runtimeDir.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(m_runtimeDir, ignored);
    }
    if (m_hadRuntimeDir) {
      setenv("XDG_RUNTIME_DIR", m_savedRuntimeDir.c_str(), 1);
    } else {
      unsetenv("XDG_RUNTIME_DIR");
    }
  }
  WestonHeadlessServer(const WestonHeadlessServer&) = delete;
  WestonHeadlessServer& operator=(const WestonHeadlessServer&) = delete;

  StateEnum getState() const { return m_state; }
  const std::string& getSocket() const { return m_socket; }
  const std::string& getRuntimeDir() const { return m_runtimeDir; }

 private:
  std::string m_socket;
  std::string m_runtimeDir;
  bool m_hadRuntimeDir = false;
  std::string m_savedRuntimeDir;
  pid_t m_pid = -1;
  StateEnum m_state = StateEnum::NOT_SPAWNED;
};

}  // namespace zor_wayland_test
