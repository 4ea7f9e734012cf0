// The run-time records of the session manager: what a running session is bound to (its user and
// the processes serving it) and a registry row with its state, generation and activation.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/text/string.h"
#include "zor_remote/sessions/remote_session_definition.h"

namespace zor {

enum RemoteSessionStateEnum : int32_t {
  REMOTE_SESSION_IDLE = 0,      // a console session, defined and not bound
  REMOTE_SESSION_RESERVED = 1,  // bound, waiting for its agent
  REMOTE_SESSION_ACTIVE = 2,
  REMOTE_SESSION_STOPPED = 3,   // a virtual session without a running desktop
  REMOTE_SESSION_EXPIRED = 4,
};

struct RemoteSessionBinding {
  // The user id in decimal, as zor_getUserAccountIdentity writes it.
  String m_identity;
  int32_t m_uid = -1;
  uint32_t m_agentPid = 0;
  uint32_t m_displayServerPid = 0;
  uint32_t m_desktopPid = 0;
  // ":n" for an X display, or the path of a private Wayland socket.
  String m_display;
  // Bind as active at once instead of reserving.
  bool_t m_active = FALSE;
  // What the agent must present when it activates the session.
  String m_peerIdentity;
};

struct RemoteSessionRuntime {
  RemoteSessionDefinition m_definition;
  uint64_t m_generation = 0;
  // Monotonic nanoseconds of the last binding; 0 while not bound.
  int64_t m_stateTime = 0;
  int32_t m_state = REMOTE_SESSION_IDLE;
  RemoteSessionBinding m_binding;
  // All zero while no agent connection activated the session.
  GUID_t m_agentConnection = {};
  bool_t m_activationFlag = FALSE;
};

}  // namespace zor
