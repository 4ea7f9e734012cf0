#include "zor_common/os/login_manager.h"

#include <poll.h>
#include <systemd/sd-login.h>
#include <time.h>

#include <cstdint>
#include <cstdlib>

#include "zor_common/text/string.h"

namespace {

// sd-login hands out texts from malloc; this copies one and releases it.
zor::bool_t takeText(int p_result, char* p_text, zor::String& p_out) {
  if (p_result < 0 || p_text == nullptr) {
    free(p_text);
    return FALSE;
  }
  p_out = p_text;
  free(p_text);
  return TRUE;
}

// Milliseconds to wait for a monitor time-out given in microseconds on the monotonic clock: -1
// for none, 0 when it has passed, any part of a millisecond counting as a whole one.
int waitMilliseconds(uint64_t p_timeout) {
  if (p_timeout == UINT64_MAX) {
    return -1;
  }
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  const uint64_t current = static_cast<uint64_t>(now.tv_sec) * 1000000u + static_cast<uint64_t>(now.tv_nsec) / 1000u;
  if (p_timeout <= current) {
    return 0;
  }
  const uint64_t milliseconds = (p_timeout - current + 999) / 1000;
  return milliseconds > INT32_MAX ? -1 : static_cast<int>(milliseconds);
}

class SystemLoginManager : public LoginManager {
 public:
  zor::bool_t getActiveSession(const char* p_seat, zor::String& p_session) override {
    char* session = nullptr;
    return takeText(sd_seat_get_active(p_seat, &session, nullptr), session, p_session);
  }
  zor::bool_t getSessionClass(const zor::String& p_session, zor::String& p_class) override {
    char* text = nullptr;
    return takeText(sd_session_get_class(p_session.getData(), &text), text, p_class);
  }
  zor::bool_t getSessionUser(const zor::String& p_session, uid_t& p_uid) override {
    return sd_session_get_uid(p_session.getData(), &p_uid) >= 0 ? TRUE : FALSE;
  }
  zor::bool_t getSessionState(const zor::String& p_session, zor::String& p_state) override {
    char* text = nullptr;
    return takeText(sd_session_get_state(p_session.getData(), &text), text, p_state);
  }
  zor::bool_t getSessionSeat(const zor::String& p_session, zor::String& p_seat) override {
    char* text = nullptr;
    return takeText(sd_session_get_seat(p_session.getData(), &text), text, p_seat);
  }
  zor::bool_t openMonitor(int& p_error) override {
    p_error = sd_login_monitor_new(nullptr, &m_monitor);
    return p_error >= 0 ? TRUE : FALSE;
  }
  void waitForMonitorEvent() override {
    pollfd descriptor = {sd_login_monitor_get_fd(m_monitor), 0, 0};
    const int events = sd_login_monitor_get_events(m_monitor);
    descriptor.events = static_cast<short>(events < 0 ? POLLIN : events);
    uint64_t timeout = UINT64_MAX;
    if (sd_login_monitor_get_timeout(m_monitor, &timeout) < 0) {
      timeout = UINT64_MAX;
    }
    poll(&descriptor, 1, waitMilliseconds(timeout));
    sd_login_monitor_flush(m_monitor);
  }
  void closeMonitor() override { m_monitor = sd_login_monitor_unref(m_monitor); }

 private:
  sd_login_monitor* m_monitor = nullptr;
};

SystemLoginManager g_systemLoginManager;
LoginManager* g_loginManager = nullptr;

}  // namespace

LoginManager& zor_getLoginManager() { return g_loginManager != nullptr ? *g_loginManager : g_systemLoginManager; }

void zor_setLoginManager(LoginManager* p_manager) { g_loginManager = p_manager; }
