// The interfaces of the server's session components: the session store, the registry of the
// defined sessions; the session manager, the in-memory table of their run-time records, where a
// generation that changes at every reset keeps a caller acting on an old view from changing a newer
// state; and the virtual-session back end, which starts and tracks the private desktops of virtual
// sessions in worker processes.
//
// Each interface derives from IObject and has no companion; its operations follow IObject's and
// their order is frozen. An operation that takes an error text empties it first and, on failure,
// writes the reason into it and answers false.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/containers_fwd.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"

namespace zor {

// The session records, declared with the components that fill them: a registry row, what a running
// session is bound to, a row with its run-time state, and the virtual desktops' configuration.
struct RemoteSessionDefinition;
struct RemoteSessionBinding;
struct RemoteSessionRuntime;
struct VirtualSessionConfiguration;

// An empty p_directory opens the system registry, which requires root. p_type is "console" or
// "virtual"; listSessions orders the sessions by identifier.
#define ZOR_REMOTE_SESSION_STORE_OPERATIONS(X)                                                                      \
  X(CHECKED, bool_t, open, (const String& p_directory, String& p_error), (p_directory, p_error), )                  \
  X(CHECKED, bool_t, insertSession,                                                                                 \
    (const String& p_id, const String& p_owner, const String& p_type, String& p_error),                             \
    (p_id, p_owner, p_type, p_error), )                                                                             \
  X(CHECKED, bool_t, deleteSession, (const String& p_id, String& p_error), (p_id, p_error), )                       \
  X(CHECKED, bool_t, listSessions, (List<RemoteSessionDefinition> & p_sessions, String & p_error),                  \
    (p_sessions, p_error), )                                                                                        \
  X(PLAIN, const String&, getDirectory, (), (), const)                                                              \
  X(PLAIN, String, getControlPipeName, (), (), const)                                                               \
  X(CHECKED, bool_t, sendControlRequest, (const String& p_request, String& p_response, String& p_error),            \
    (p_request, p_response, p_error), )                                                                             \
  X(CHECKED, bool_t, setAutostart, (const String& p_id, bool_t p_autostart, String& p_error),                       \
    (p_id, p_autostart, p_error), )

ZOR_DECLARE_INTERFACE(IRemoteSessionStore, IObject, ZOR_REMOTE_SESSION_STORE_OPERATIONS)

// updateSessions applies the registry's definitions and lists the run-time records it removed.
// A caller names the record it acts on by its generation: updateSessionRuntime binds a session,
// confirmSession activates a bound one for the agent connection p_agentConnection, and
// setSessionState moves it to p_state, handing back the record as it was. collectPendingSessions
// lists the bindings pending for at least p_timeout nanoseconds at p_now.
#define ZOR_REMOTE_SESSION_MANAGER_OPERATIONS(X)                                                                    \
  X(PLAIN, void, updateSessions,                                                                                    \
    (const List<RemoteSessionDefinition>& p_definitions, List<RemoteSessionRuntime>& p_removed),                    \
    (p_definitions, p_removed), )                                                                                   \
  X(PLAIN, void, getSessions, (List<RemoteSessionRuntime> & p_sessions), (p_sessions), )                            \
  X(PLAIN, bool_t, findSession, (const String& p_id, RemoteSessionRuntime& p_session), (p_id, p_session), )         \
  X(PLAIN, bool_t, findSessionByAgentProcess, (uint32_t p_agentPid, RemoteSessionRuntime & p_session),             \
    (p_agentPid, p_session), )                                                                                      \
  X(CHECKED, bool_t, updateSessionRuntime,                                                                          \
    (const String& p_id, uint64_t p_generation, const RemoteSessionBinding& p_binding),                             \
    (p_id, p_generation, p_binding), )                                                                              \
  X(CHECKED, bool_t, confirmSession,                                                                                \
    (const String& p_id, uint64_t p_generation, uint32_t p_agentPid, const String& p_peerIdentity, int32_t p_uid,   \
     const GUID_t& p_agentConnection, bool_t p_activationFlag),                                                     \
    (p_id, p_generation, p_agentPid, p_peerIdentity, p_uid, p_agentConnection, p_activationFlag), )                 \
  X(PLAIN, void, collectPendingSessions, (int64_t p_now, int64_t p_timeout, List<RemoteSessionRuntime>& p_sessions), \
    (p_now, p_timeout, p_sessions), )                                                                               \
  X(CHECKED, bool_t, setSessionState,                                                                               \
    (const String& p_id, uint64_t p_generation, int32_t p_state, RemoteSessionRuntime& p_previous),                 \
    (p_id, p_generation, p_state, p_previous), )

ZOR_DECLARE_INTERFACE(IRemoteSessionManager, IObject, ZOR_REMOTE_SESSION_MANAGER_OPERATIONS)

// startSession fills p_binding when the session's worker process is up; runSupervisor is the
// entry of that worker process, on its end of the socket pair p_socket, for the user p_owner.
#define ZOR_REMOTE_VIRTUAL_SESSION_BACKEND_OPERATIONS(X)                                                          \
  X(PLAIN, void, setConfiguration, (const VirtualSessionConfiguration& p_configuration), (p_configuration), )     \
  X(PLAIN, void, getConfiguration, (VirtualSessionConfiguration & p_configuration), (p_configuration), )          \
  X(CHECKED, bool_t, validateConfiguration, (String & p_error), (p_error), )                                      \
  X(CHECKED, bool_t, startSession,                                                                                \
    (const RemoteSessionDefinition& p_definition, RemoteSessionBinding& p_binding, String& p_error),              \
    (p_definition, p_binding, p_error), )                                                                         \
  X(PLAIN, void, stopSession, (const RemoteSessionBinding& p_binding), (p_binding), )                             \
  X(PLAIN, bool_t, isSessionRunning, (const RemoteSessionBinding& p_binding), (p_binding), )                      \
  X(PLAIN, int32_t, runSupervisor, (int32_t p_socket, const String& p_owner), (p_socket, p_owner), )              \
  X(CHECKED, bool_t, updateSession, (RemoteSessionBinding & p_binding), (p_binding), )                            \
  X(CHECKED, bool_t, findSession, (const RemoteSessionBinding& p_binding), (p_binding), )

ZOR_DECLARE_INTERFACE(IRemoteVirtualSessionBackend, IObject, ZOR_REMOTE_VIRTUAL_SESSION_BACKEND_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IRemoteSessionStore, "RemoteSessionStore", Remote, REMOTE_SESSION_STORE)
ZOR_INTERFACE_TRAITS_BY_GUID(IRemoteSessionManager, "RemoteSessionManager", Remote, REMOTE_SESSION_MANAGER)
ZOR_INTERFACE_TRAITS_BY_GUID(IRemoteVirtualSessionBackend, "RemoteVirtualSessionBackend",
                             Remote, REMOTE_VIRTUAL_SESSION_BACKEND)
