// RemoteVirtualSessionBackend starts and tracks virtual sessions: private headless desktops that
// run for the owner of a virtual session definition. Each session has a worker process, the server
// program started with "--virtual-session-worker", whose supervisor (runSupervisor) builds the
// desktop as the owner and reports what it started over a socket pair that lives as long as the
// session; closing the server's end asks the supervisor to tear the desktop down.
//
// Three slot names of the interface are older than what the slots do: isSessionRunning answers
// whether a session's worker is still alive, updateSession takes in the worker's newer reports, and
// findSession asks the worker to restart the session agent named by the binding. Nothing here logs
// but the supervisor.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/remote/i_remote_sessions.h"
#include "zor_common/wrappers/w_object.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_remote/messages/remote_class_level.h"
#include "zor_remote/sessions/remote_session_definition.h"
#include "zor_remote/sessions/remote_session_runtime.h"
#include "zor_remote/sessions/virtual_session_records.h"

namespace zor {

// One running session: the binding its first report gave and the server's end of the pair.
struct VirtualSessionWorker {
  RemoteSessionBinding m_binding;
  int32_t m_socket = -1;
  // The worker process, collected once its end of the pair is closed.
  uint32_t m_workerPid = 0;
};

// Shuts the sending direction of p_socket, drains it until the peer closes or 10 s have passed,
// then closes it.
void zor_closeVirtualSessionSocket(int32_t p_socket);

struct RemoteVirtualSessionBackendLevel : StatelessLevelSteps {
  ZOR_REMOTE_CLASS_IDENTITY(IRemoteVirtualSessionBackend)

  RemoteVirtualSessionBackendLevel() = default;
  RemoteVirtualSessionBackendLevel(const RemoteVirtualSessionBackendLevel&) = delete;
  RemoteVirtualSessionBackendLevel& operator=(const RemoteVirtualSessionBackendLevel&) = delete;
  ~RemoteVirtualSessionBackendLevel() { release_This(); }

  void init_This() {}
  // Closes every worker's socket gracefully; the configuration stays.
  void release_This();
  // The source's configuration; workers are never copied.
  void copy_This(const RemoteVirtualSessionBackendLevel& p_source);

  void setConfiguration(const VirtualSessionConfiguration& p_configuration);
  void getConfiguration(VirtualSessionConfiguration& p_configuration);
  bool_t validateConfiguration(String& p_error);
  bool_t startSession(const RemoteSessionDefinition& p_definition, RemoteSessionBinding& p_binding, String& p_error);
  void stopSession(const RemoteSessionBinding& p_binding);
  bool_t isSessionAlive(const RemoteSessionBinding& p_binding);
  bool_t refreshSession(RemoteSessionBinding& p_binding);
  bool_t restartAgent(const RemoteSessionBinding& p_binding);
  // Runs in the worker process, without the mutex (see virtual_session_supervisor.cpp).
  int32_t runSupervisor(int32_t p_socket, const String& p_owner);

  VirtualSessionConfiguration m_configuration;
  // Few sessions run at once, so a list keyed by the display server's process ID serves.
  List<VirtualSessionWorker> m_workers;
  // The server's ends of the pairs whose first report is awaited. A start waits without the mutex;
  // clear shuts these down so that the wait ends, and a start whose entry is gone binds nothing.
  List<int32_t> m_starting;
  Mutex m_mutex;

 private:
  static bool_t validate(const VirtualSessionConfiguration& p_configuration, String& p_error);
  VirtualSessionWorker* findWorker(const RemoteSessionBinding& p_binding);
};

class RemoteVirtualSessionBackend
    : public WrapperLevelT<RemoteVirtualSessionBackend, WObjectT<IRemoteVirtualSessionBackend, IObject>,
                           RemoteVirtualSessionBackendLevel> {
 public:
  void setConfiguration(const VirtualSessionConfiguration& p_configuration) override {
    getLevel().setConfiguration(p_configuration);
  }
  void getConfiguration(VirtualSessionConfiguration& p_configuration) override {
    getLevel().getConfiguration(p_configuration);
  }
  bool_t validateConfiguration(String& p_error) override { return getLevel().validateConfiguration(p_error); }
  bool_t startSession(const RemoteSessionDefinition& p_definition, RemoteSessionBinding& p_binding,
                      String& p_error) override {
    return getLevel().startSession(p_definition, p_binding, p_error);
  }
  void stopSession(const RemoteSessionBinding& p_binding) override { getLevel().stopSession(p_binding); }
  bool_t isSessionRunning(const RemoteSessionBinding& p_binding) override {
    return getLevel().isSessionAlive(p_binding);
  }
  int32_t runSupervisor(int32_t p_socket, const String& p_owner) override {
    return getLevel().runSupervisor(p_socket, p_owner);
  }
  bool_t updateSession(RemoteSessionBinding& p_binding) override { return getLevel().refreshSession(p_binding); }
  bool_t findSession(const RemoteSessionBinding& p_binding) override { return getLevel().restartAgent(p_binding); }
};

}  // namespace zor
