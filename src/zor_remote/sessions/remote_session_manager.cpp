#include "zor_remote/sessions/remote_session_manager.h"

#include <cstring>

#include "zor_common/os/time.h"
#include "zor_common/os/user_accounts.h"
#include "zor_common/zor_threading/mutex_guard.h"

namespace zor {

namespace {

bool sameDefinition(const RemoteSessionDefinition& p_a, const RemoteSessionDefinition& p_b) {
  return p_a.m_id == p_b.m_id && p_a.m_owner == p_b.m_owner && p_a.m_ownerUid == p_b.m_ownerUid &&
         p_a.m_type == p_b.m_type && p_a.m_createdAt == p_b.m_createdAt;
}

bool isConsole(const RemoteSessionRuntime& p_record) { return strcmp(p_record.m_definition.m_type.getData(), "console") == 0; }

bool isBound(const RemoteSessionRuntime& p_record) {
  return p_record.m_state == REMOTE_SESSION_RESERVED || p_record.m_state == REMOTE_SESSION_ACTIVE;
}

bool isZero(const GUID_t& p_guid) {
  for (uint8_t byte : p_guid.m_bytes) {
    if (byte != 0) {
      return false;
    }
  }
  return true;
}

bool sameGuid(const GUID_t& p_a, const GUID_t& p_b) { return memcmp(p_a.m_bytes, p_b.m_bytes, sizeof(p_a.m_bytes)) == 0; }

bool holdsProcess(const RemoteSessionBinding& p_binding, uint32_t p_pid) {
  return p_pid != 0 &&
         (p_binding.m_agentPid == p_pid || p_binding.m_displayServerPid == p_pid || p_binding.m_desktopPid == p_pid);
}

}  // namespace

RemoteSessionRuntime* RemoteSessionManagerLevel::find(const String& p_id) {
  for (auto it = m_sessions.begin(); it != m_sessions.end(); ++it) {
    if ((*it).m_definition.m_id == p_id) {
      return &*it;
    }
  }
  return nullptr;
}

void RemoteSessionManagerLevel::reset(RemoteSessionRuntime& p_record, int32_t p_state) {
  const RemoteSessionDefinition definition = p_record.m_definition;
  p_record = RemoteSessionRuntime();
  p_record.m_definition = definition;
  p_record.m_generation = ++m_generation;
  p_record.m_state = p_state;
}

void RemoteSessionManagerLevel::release_This() {
  MutexGuard guard(m_mutex);
  m_sessions.clear();
}

void RemoteSessionManagerLevel::copy_This(const RemoteSessionManagerLevel& p_source) {
  if (&p_source == this) {
    return;
  }
  List<RemoteSessionDefinition> definitions;
  {
    MutexGuard guard(const_cast<Mutex&>(p_source.m_mutex));
    for (auto it = p_source.m_sessions.beginConst(); it != p_source.m_sessions.endConst(); ++it) {
      definitions.pushBack((*it).m_definition);
    }
  }
  release_This();
  List<RemoteSessionRuntime> removed;
  applyDefinitions(definitions, removed);
}

void RemoteSessionManagerLevel::applyDefinitions(const List<RemoteSessionDefinition>& p_definitions,
                                                 List<RemoteSessionRuntime>& p_removed) {
  MutexGuard guard(m_mutex);
  p_removed.clear();
  // The first definition of an ID counts.
  auto definitionOf = [&](const String& p_id) -> const RemoteSessionDefinition* {
    for (auto it = p_definitions.beginConst(); it != p_definitions.endConst(); ++it) {
      if ((*it).m_id == p_id) {
        return &*it;
      }
    }
    return nullptr;
  };
  List<RemoteSessionRuntime> kept;
  for (auto it = m_sessions.beginConst(); it != m_sessions.endConst(); ++it) {
    const RemoteSessionDefinition* definition = definitionOf((*it).m_definition.m_id);
    if (definition != nullptr && sameDefinition(*definition, (*it).m_definition)) {
      kept.pushBack(*it);
    } else {
      p_removed.pushBack(*it);
    }
  }
  m_sessions = kept;
  for (auto it = p_definitions.beginConst(); it != p_definitions.endConst(); ++it) {
    if (RemoteSessionRuntime* record = find((*it).m_id)) {
      if (definitionOf((*it).m_id) == &*it) {
        record->m_definition.m_autostart = (*it).m_autostart;
      }
      continue;
    }
    RemoteSessionRuntime record;
    record.m_definition = *it;
    record.m_generation = ++m_generation;
    record.m_state = strcmp((*it).m_type.getData(), "console") == 0 ? REMOTE_SESSION_IDLE : REMOTE_SESSION_STOPPED;
    m_sessions.pushBack(record);
  }
}

void RemoteSessionManagerLevel::listSessions(List<RemoteSessionRuntime>& p_sessions) {
  MutexGuard guard(m_mutex);
  p_sessions = m_sessions;
}

bool_t RemoteSessionManagerLevel::getSession(const String& p_id, RemoteSessionRuntime& p_session) {
  MutexGuard guard(m_mutex);
  p_session = RemoteSessionRuntime();
  const RemoteSessionRuntime* record = find(p_id);
  if (record == nullptr) {
    return FALSE;
  }
  p_session = *record;
  return TRUE;
}

bool_t RemoteSessionManagerLevel::findSessionByAgentProcess(uint32_t p_agentPid, RemoteSessionRuntime& p_session) {
  MutexGuard guard(m_mutex);
  p_session = RemoteSessionRuntime();
  if (p_agentPid == 0) {
    return FALSE;
  }
  for (auto it = m_sessions.beginConst(); it != m_sessions.endConst(); ++it) {
    if ((*it).m_binding.m_agentPid == p_agentPid) {
      p_session = *it;
      return TRUE;
    }
  }
  return FALSE;
}

bool_t RemoteSessionManagerLevel::reserveSession(const String& p_id, uint64_t p_generation,
                                                 const RemoteSessionBinding& p_binding) {
  MutexGuard guard(m_mutex);
  RemoteSessionRuntime* record = find(p_id);
  if (record == nullptr || record->m_generation != p_generation || isBound(*record) ||
      p_binding.m_identity.getLength() == 0) {
    return FALSE;
  }
  String identity;
  long uid = -1;
  if (!zor_getUserAccountIdentity(record->m_definition.m_owner, identity, uid) || !(identity == p_binding.m_identity) ||
      static_cast<int64_t>(uid) != record->m_definition.m_ownerUid) {
    return FALSE;
  }
  const bool console = isConsole(*record);
  if (console && p_binding.m_uid == -1) {
    return FALSE;
  }
  for (auto it = m_sessions.beginConst(); it != m_sessions.endConst(); ++it) {
    const RemoteSessionBinding& other = (*it).m_binding;
    if (holdsProcess(other, p_binding.m_agentPid) || holdsProcess(other, p_binding.m_displayServerPid) ||
        holdsProcess(other, p_binding.m_desktopPid)) {
      return FALSE;
    }
  }
  if (p_binding.m_agentPid == 0 ? (!p_binding.m_active || !console) : p_binding.m_active) {
    return FALSE;
  }
  record->m_binding = p_binding;
  if (record->m_binding.m_peerIdentity.getLength() == 0) {
    record->m_binding.m_peerIdentity = identity;
  }
  record->m_stateTime = zor_getCurrentTime();
  record->m_state = p_binding.m_active ? REMOTE_SESSION_ACTIVE : REMOTE_SESSION_RESERVED;
  return TRUE;
}

bool_t RemoteSessionManagerLevel::activateSession(const String& p_id, uint64_t p_generation, uint32_t p_agentPid,
                                                  const String& p_peerIdentity, int32_t p_uid,
                                                  const GUID_t& p_agentConnection, bool_t p_activationFlag) {
  MutexGuard guard(m_mutex);
  RemoteSessionRuntime* record = find(p_id);
  if (record == nullptr || record->m_generation != p_generation || record->m_state != REMOTE_SESSION_RESERVED ||
      p_agentPid == 0 || p_agentPid != record->m_binding.m_agentPid ||
      !(p_peerIdentity == record->m_binding.m_peerIdentity) || p_uid != record->m_binding.m_uid ||
      isZero(p_agentConnection)) {
    return FALSE;
  }
  for (auto it = m_sessions.beginConst(); it != m_sessions.endConst(); ++it) {
    if ((*it).m_state == REMOTE_SESSION_ACTIVE && sameGuid((*it).m_agentConnection, p_agentConnection)) {
      return FALSE;
    }
  }
  record->m_state = REMOTE_SESSION_ACTIVE;
  record->m_agentConnection = p_agentConnection;
  record->m_activationFlag = p_activationFlag;
  return TRUE;
}

void RemoteSessionManagerLevel::expireReservations(int64_t p_now, int64_t p_timeout,
                                                   List<RemoteSessionRuntime>& p_expired) {
  MutexGuard guard(m_mutex);
  p_expired.clear();
  if (p_timeout < 1) {
    return;
  }
  for (auto it = m_sessions.begin(); it != m_sessions.end(); ++it) {
    RemoteSessionRuntime& record = *it;
    if (record.m_state == REMOTE_SESSION_RESERVED && record.m_stateTime <= p_now &&
        p_now - record.m_stateTime >= p_timeout) {
      p_expired.pushBack(record);
      reset(record, REMOTE_SESSION_EXPIRED);
    }
  }
}

bool_t RemoteSessionManagerLevel::releaseSession(const String& p_id, uint64_t p_generation, int32_t p_newState,
                                                 RemoteSessionRuntime& p_previous) {
  MutexGuard guard(m_mutex);
  p_previous = RemoteSessionRuntime();
  if (p_newState != REMOTE_SESSION_IDLE && p_newState != REMOTE_SESSION_STOPPED && p_newState != REMOTE_SESSION_EXPIRED) {
    return FALSE;
  }
  RemoteSessionRuntime* record = find(p_id);
  if (record == nullptr || record->m_generation != p_generation) {
    return FALSE;
  }
  p_previous = *record;
  reset(*record, p_newState);
  return TRUE;
}

}  // namespace zor
