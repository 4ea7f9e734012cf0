// Shared by the server connection tests: a system display that writes down the input played into
// it and has no clipboard, the record of the server status callback, and a PAM configuration
// directory whose "login" service checks passwords against a pam_matrix file.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/support/log_test_support.h"
#include "zor_common/system/i_system_display.h"
#include "zor_core/object/object.h"
#include "zor_core/recording_fakes.h"
#include "zor_core/recording_operations.h"

namespace zor_server_connection_test {

// The recording level spells the interface's types as the interface does.
using namespace zor;


// Records pointer moves as "move X,Y"; the input channel plays them on the connection's task
// thread while the test reads them.
class FakeSystemDisplay : public zor_core_test::RecordingFake<zor::ISystemDisplay> {
 public:
  zor::IClipboardManager* createClipboardManager() const override { return nullptr; }
  zor::bool_t simulateMouseMovement(const zor::Vector2<double>& p_position, zor::bool_t) override {
    char text[64];
    snprintf(text, sizeof(text), "move %g,%g", p_position.x, p_position.y);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(text);
    m_changed.notify_all();
    return TRUE;
  }
  zor::bool_t simulateMouseButtons(zor::InputPressStateEnum, zor::InputPressStateEnum,
                                   zor::InputPressStateEnum) override {
    return TRUE;
  }
  zor::bool_t simulateMouseWheel(int32_t) override { return TRUE; }
  zor::bool_t simulateKeyState(const zor::String&, zor::bool_t, zor::KeyboardSectionEnum, zor::bool_t) override {
    return TRUE;
  }
  // Waits up to p_seconds for p_count calls.
  std::vector<std::string> waitForCalls(size_t p_count, int p_seconds = 10) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait_for(lock, std::chrono::seconds(p_seconds), [&] { return m_calls.size() >= p_count; });
    return m_calls;
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<std::string> m_calls;
};

// The codes the server connection's status callback was told.
struct ServerStatusLog {
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<uint32_t> m_codes;

  void clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_codes.clear();
  }
  // Waits up to p_seconds for p_code.
  bool waitFor(uint32_t p_code, int p_seconds = 15) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::seconds(p_seconds), [&] {
      for (uint32_t code : m_codes) {
        if (code == p_code) {
          return true;
        }
      }
      return false;
    });
  }
  std::vector<uint32_t> codes() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_codes;
  }
};

inline ServerStatusLog& serverStatusLog() {
  static ServerStatusLog s_log;
  return s_log;
}

inline void recordServerStatus(zor::IServerToClientRemoteConnection*, uint32_t p_status) {
  ServerStatusLog& log = serverStatusLog();
  std::lock_guard<std::mutex> lock(log.m_mutex);
  log.m_codes.push_back(p_status);
  log.m_changed.notify_all();
}

// A PAM configuration directory with a "login" service over pam_matrix, which knows the users
// and passwords of p_passwords ("user:password:login" lines).
class PamServices {
 public:
  explicit PamServices(const std::string& p_passwords) {
    const std::string matrix = std::string(ZOR_PAM_WRAPPER_MODULES) + "/pam_matrix.so";
    const std::string passdb = m_directory.path() + "/login.passdb";
    zor_test::writeFile(passdb, p_passwords);
    zor_test::writeFile(m_directory.path() + "/login", "auth required " + matrix + " passdb=" + passdb + "\n" +
                                                           "account required " + matrix + " passdb=" + passdb + "\n");
  }
  // With the trailing "/".
  std::string directory() const { return m_directory.path() + "/"; }

 private:
  zor_test::TemporaryDirectory m_directory;
};

}  // namespace zor_server_connection_test
