#include "zor_common/os/user_login_session.h"

#include <pwd.h>
#include <security/pam_appl.h>
#include <unistd.h>

#include <cstdlib>

#include "zor_common/memory/heap.h"
#include "zor_common/os/processes.h"

namespace {

constexpr size_t ACCOUNT_BUFFER_SIZE = 65536;

// Nobody is there to answer: information and errors get empty answers, a prompt fails the call.
// The answers come from calloc because PAM releases them with free().
int converseForSession(int p_count, const pam_message** p_messages, pam_response** p_answers, void*) {
  if (p_count <= 0 || p_messages == nullptr || p_answers == nullptr) {
    return PAM_CONV_ERR;
  }
  for (int i = 0; i < p_count; ++i) {
    if (p_messages[i]->msg_style != PAM_TEXT_INFO && p_messages[i]->msg_style != PAM_ERROR_MSG) {
      return PAM_CONV_ERR;
    }
  }
  auto* answers = static_cast<pam_response*>(calloc(static_cast<size_t>(p_count), sizeof(pam_response)));
  if (answers == nullptr) {
    return PAM_BUF_ERR;
  }
  *p_answers = answers;
  return PAM_SUCCESS;
}

const pam_conv SESSION_CONVERSATION = {converseForSession, nullptr};

}  // namespace

UserLoginSession::UserLoginSession() : m_handle(nullptr), m_opened(FALSE) {}

UserLoginSession::~UserLoginSession() { close(); }

zor::bool_t UserLoginSession::open(const zor::String& p_userName, const zor::String& p_service, zor::String& p_error,
                                   const char* p_serviceDirectory) {
  close();
  p_error = "User login sessions are unsupported on this platform";
  char* buffer = static_cast<char*>(zor_malloc(ACCOUNT_BUFFER_SIZE));
  passwd entry;
  passwd* found = nullptr;
  const bool known = getpwnam_r(p_userName.getData(), &entry, buffer, ACCOUNT_BUFFER_SIZE, &found) == 0 &&
                     found != nullptr && (geteuid() == 0 || geteuid() == found->pw_uid);
  if (known) {
    m_userName = found->pw_name;
    m_homeDirectory = found->pw_dir != nullptr ? found->pw_dir : "";
    m_shell = found->pw_shell != nullptr ? found->pw_shell : "";
  }
  zor_free(buffer);
  if (!known) {
    p_error = "User account is unavailable or access is denied";
    return FALSE;
  }
  if (p_service.getLength() == 0) {
    m_opened = TRUE;
    p_error.clear();
    return TRUE;
  }
  int result = p_serviceDirectory != nullptr
                   ? pam_start_confdir(p_service.getData(), m_userName.getData(), &SESSION_CONVERSATION,
                                       p_serviceDirectory, &m_handle)
                   : pam_start(p_service.getData(), m_userName.getData(), &SESSION_CONVERSATION, &m_handle);
  if (result == PAM_SUCCESS) {
    result = pam_set_item(m_handle, PAM_TTY, "vyx-virtual");
  }
  for (const char* variable : {"XDG_SESSION_TYPE=unspecified", "XDG_SESSION_CLASS=background", "XDG_SEAT=",
                               "XDG_VTNR="}) {
    if (result == PAM_SUCCESS) {
      result = pam_putenv(m_handle, variable);
    }
  }
  if (result == PAM_SUCCESS) {
    result = pam_acct_mgmt(m_handle, PAM_SILENT);
  }
  if (result == PAM_SUCCESS) {
    result = pam_setcred(m_handle, PAM_ESTABLISH_CRED | PAM_SILENT);
  }
  if (result == PAM_SUCCESS) {
    result = pam_open_session(m_handle, PAM_SILENT);
  }
  if (result != PAM_SUCCESS) {
    p_error = zor::String("PAM session failed: ") + pam_strerror(m_handle, result);
    close();
    return FALSE;
  }
  m_opened = TRUE;
  p_error.clear();
  return TRUE;
}

void UserLoginSession::getEnvironment(zor::List<zor::String>& p_environment) const {
  p_environment.clear();
  if (!m_opened) {
    return;
  }
  if (m_handle != nullptr) {
    char** list = pam_getenvlist(m_handle);
    if (list != nullptr) {
      // The list and its texts are PAM's copies from malloc, released here with free().
      for (char** entry = list; *entry != nullptr; ++entry) {
        p_environment.pushBack(zor::String(*entry));
        free(*entry);
      }
      free(list);
    }
  }
  setProcessEnvironmentValue(p_environment, "HOME", m_homeDirectory);
  setProcessEnvironmentValue(p_environment, "USER", m_userName);
  setProcessEnvironmentValue(p_environment, "LOGNAME", m_userName);
  setProcessEnvironmentValue(p_environment, "SHELL", m_shell);
  setProcessEnvironmentValue(p_environment, "PATH", "/usr/local/bin:/usr/bin:/bin");
  setProcessEnvironmentValue(p_environment, "LANG", "C.UTF-8");
}

void UserLoginSession::close() {
  if (m_handle != nullptr) {
    if (m_opened) {
      pam_close_session(m_handle, PAM_SILENT);
    }
    pam_setcred(m_handle, PAM_DELETE_CRED | PAM_SILENT);
    pam_end(m_handle, PAM_SUCCESS);
  }
  m_handle = nullptr;
  m_opened = FALSE;
  m_userName.clear();
  m_homeDirectory.clear();
  m_shell.clear();
}
