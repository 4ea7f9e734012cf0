// RemoteSessionStore is the server's session registry: a small SQLite database in a directory
// private to the effective user ("/var/lib/vyx" for the system registry, root only) listing the
// console session and the virtual sessions the server offers, each with its owner. Every check
// and statement failure is reported through the caller's error text; nothing is logged.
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

struct sqlite3;

namespace zor {

// The directory of the system registry.
constexpr const char* ZOR_SYSTEM_SESSION_REGISTRY = "/var/lib/vyx";

class DomainSocket;

// One framed request out and one framed answer in over a connected socket: true only for an
// answer that starts with "OK\n" (p_response then holds the rest), false with the reason.
bool_t zor_exchangeSessionControlFrames(DomainSocket& p_socket, const String& p_request, String& p_response,
                                        String& p_error);

// The name of the session-control pipe of a registry directory: the FNV-1a hash of its bytes.
String zor_getSessionControlPipeName(const String& p_directory);

struct RemoteSessionStoreLevel : StatelessLevelSteps {
  ZOR_REMOTE_CLASS_IDENTITY(IRemoteSessionStore)

  RemoteSessionStoreLevel() = default;
  RemoteSessionStoreLevel(const RemoteSessionStoreLevel&) = delete;
  RemoteSessionStoreLevel& operator=(const RemoteSessionStoreLevel&) = delete;
  ~RemoteSessionStoreLevel() { closeConnection(); }

  void init_This() {}
  void release_This();
  // A copy opens the source's registry here; a failure of that open leaves this store closed.
  void copy_This(const RemoteSessionStoreLevel& p_source);

  bool_t open(const String& p_directory, String& p_error);
  bool_t insertSession(const String& p_id, const String& p_owner, const String& p_type, String& p_error);
  bool_t removeSession(const String& p_id, String& p_error);
  bool_t listSessions(List<RemoteSessionDefinition>& p_sessions, String& p_error);
  bool_t setAutostart(const String& p_id, bool_t p_enabled, String& p_error);
  bool_t sendControlRequest(const String& p_pipeName, const String& p_request, String& p_response,
                            String& p_error) const;
  void closeConnection();

  sqlite3* m_database = nullptr;
  // Resolved, absolute; empty while closed.
  String m_directory;
  Mutex m_mutex;
};

class RemoteSessionStore
    : public WrapperLevelT<RemoteSessionStore, WObjectT<IRemoteSessionStore, IObject>, RemoteSessionStoreLevel> {
 public:
  bool_t open(const String& p_directory, String& p_error) override { return getLevel().open(p_directory, p_error); }
  bool_t insertSession(const String& p_id, const String& p_owner, const String& p_type, String& p_error) override {
    return getLevel().insertSession(p_id, p_owner, p_type, p_error);
  }
  bool_t deleteSession(const String& p_id, String& p_error) override { return getLevel().removeSession(p_id, p_error); }
  bool_t listSessions(List<RemoteSessionDefinition>& p_sessions, String& p_error) override {
    return getLevel().listSessions(p_sessions, p_error);
  }
  const String& getDirectory() const override { return getLevel().m_directory; }
  String getControlPipeName() const override { return zor_getSessionControlPipeName(getLevel().m_directory); }
  bool_t sendControlRequest(const String& p_request, String& p_response, String& p_error) override;
  bool_t setAutostart(const String& p_id, bool_t p_enabled, String& p_error) override {
    return getLevel().setAutostart(p_id, p_enabled, p_error);
  }
};

}  // namespace zor
