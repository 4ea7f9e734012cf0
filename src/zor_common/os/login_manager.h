// The questions the seat queries and the session watcher ask the login manager, behind a seam so
// that tests can script the answers of a machine they do not run on. The system's answers come
// from sd-login; zor_getLoginManager hands out that back end unless a test set another.
#pragma once

#include <sys/types.h>

#include "zor_common/base/types.h"

namespace zor {
class String;
}  // namespace zor

class LoginManager {
 public:
  virtual ~LoginManager() = default;

  // The active session of the seat; false when the seat or its active session is missing.
  virtual zor::bool_t getActiveSession(const char* p_seat, zor::String& p_session) = 0;
  virtual zor::bool_t getSessionClass(const zor::String& p_session, zor::String& p_class) = 0;
  virtual zor::bool_t getSessionUser(const zor::String& p_session, uid_t& p_uid) = 0;
  virtual zor::bool_t getSessionState(const zor::String& p_session, zor::String& p_state) = 0;
  virtual zor::bool_t getSessionSeat(const zor::String& p_session, zor::String& p_seat) = 0;

  // A monitor of every category of login events; false with the back end's error code.
  virtual zor::bool_t openMonitor(int& p_error) = 0;
  // Blocks until the monitor reports an event or its time-out passes, then flushes it.
  virtual void waitForMonitorEvent() = 0;
  virtual void closeMonitor() = 0;
};

// The login manager of the process: sd-login unless replaced.
LoginManager& zor_getLoginManager();
// Replaces it (null restores sd-login); for tests, set before any query runs.
void zor_setLoginManager(LoginManager* p_manager);
