// RemoteSessionManager is the server's in-memory table of sessions, one run-time record per
// registry row. It keeps any process from serving two sessions and any agent connection from
// activating two, and a record's generation, renewed at every reset, keeps a caller that acts on
// an old view from changing a newer state. Operations answer by their result and log nothing.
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
#include "zor_remote/sessions/remote_session_runtime.h"

namespace zor {

struct RemoteSessionManagerLevel : StatelessLevelSteps {
  ZOR_REMOTE_CLASS_IDENTITY(IRemoteSessionManager)

  RemoteSessionManagerLevel() = default;
  RemoteSessionManagerLevel(const RemoteSessionManagerLevel&) = delete;
  RemoteSessionManagerLevel& operator=(const RemoteSessionManagerLevel&) = delete;

  // Empties the table; the generation counter goes on.
  void release_This();
  // The source's sessions in their initial states, with new generations.
  void copy_This(const RemoteSessionManagerLevel& p_source);

  void applyDefinitions(const List<RemoteSessionDefinition>& p_definitions, List<RemoteSessionRuntime>& p_removed);
  void listSessions(List<RemoteSessionRuntime>& p_sessions);
  bool_t getSession(const String& p_id, RemoteSessionRuntime& p_session);
  bool_t findSessionByAgentProcess(uint32_t p_agentPid, RemoteSessionRuntime& p_session);
  bool_t reserveSession(const String& p_id, uint64_t p_generation, const RemoteSessionBinding& p_binding);
  bool_t activateSession(const String& p_id, uint64_t p_generation, uint32_t p_agentPid, const String& p_peerIdentity,
                         int32_t p_uid, const GUID_t& p_agentConnection, bool_t p_activationFlag);
  void expireReservations(int64_t p_now, int64_t p_timeout, List<RemoteSessionRuntime>& p_expired);
  bool_t releaseSession(const String& p_id, uint64_t p_generation, int32_t p_newState,
                        RemoteSessionRuntime& p_previous);

  // Few sessions exist, so a list in insertion order serves as the table.
  List<RemoteSessionRuntime> m_sessions;
  uint64_t m_generation = 0;
  Mutex m_mutex;

 private:
  RemoteSessionRuntime* find(const String& p_id);
  void reset(RemoteSessionRuntime& p_record, int32_t p_state);
};

class RemoteSessionManager
    : public WrapperLevelT<RemoteSessionManager, WObjectT<IRemoteSessionManager, IObject>, RemoteSessionManagerLevel> {
 public:
  void updateSessions(const List<RemoteSessionDefinition>& p_definitions, List<RemoteSessionRuntime>& p_removed) override {
    getLevel().applyDefinitions(p_definitions, p_removed);
  }
  void getSessions(List<RemoteSessionRuntime>& p_sessions) override { getLevel().listSessions(p_sessions); }
  bool_t findSession(const String& p_id, RemoteSessionRuntime& p_session) override {
    return getLevel().getSession(p_id, p_session);
  }
  bool_t findSessionByAgentProcess(uint32_t p_agentPid, RemoteSessionRuntime& p_session) override {
    return getLevel().findSessionByAgentProcess(p_agentPid, p_session);
  }
  bool_t updateSessionRuntime(const String& p_id, uint64_t p_generation, const RemoteSessionBinding& p_binding) override {
    return getLevel().reserveSession(p_id, p_generation, p_binding);
  }
  bool_t confirmSession(const String& p_id, uint64_t p_generation, uint32_t p_agentPid, const String& p_peerIdentity,
                        int32_t p_uid, const GUID_t& p_agentConnection, bool_t p_activationFlag) override {
    return getLevel().activateSession(p_id, p_generation, p_agentPid, p_peerIdentity, p_uid, p_agentConnection,
                                      p_activationFlag);
  }
  void collectPendingSessions(int64_t p_now, int64_t p_timeout, List<RemoteSessionRuntime>& p_sessions) override {
    getLevel().expireReservations(p_now, p_timeout, p_sessions);
  }
  bool_t setSessionState(const String& p_id, uint64_t p_generation, int32_t p_state,
                         RemoteSessionRuntime& p_previous) override {
    return getLevel().releaseSession(p_id, p_generation, p_state, p_previous);
  }
};

}  // namespace zor
