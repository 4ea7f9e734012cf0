// A login session opened for a user through PAM before that user's programs are started for a
// virtual desktop; its environment is what those programs are given. With an empty service name
// the session is opened without PAM.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/text/string.h"

struct pam_handle;

class UserLoginSession {
 public:
  UserLoginSession();
  ~UserLoginSession();
  UserLoginSession(const UserLoginSession&) = delete;
  UserLoginSession& operator=(const UserLoginSession&) = delete;

  // Only root, or the user itself, may open a user's session. p_serviceDirectory, when given,
  // is the only place PAM reads the service from (tests bring their own configuration).
  [[nodiscard]] zor::bool_t open(const zor::String& p_userName, const zor::String& p_service, zor::String& p_error,
                                 const char* p_serviceDirectory = nullptr);
  // The PAM environment, then HOME, USER, LOGNAME, SHELL, PATH and LANG, each once and in that
  // order at the end; empty when the session is not open.
  void getEnvironment(zor::List<zor::String>& p_environment) const;
  void close();

  zor::bool_t isOpened() const { return m_opened; }
  const zor::String& getUserName() const { return m_userName; }

 private:
  pam_handle* m_handle;
  zor::bool_t m_opened;
  zor::String m_userName;
  zor::String m_homeDirectory;
  zor::String m_shell;
};
