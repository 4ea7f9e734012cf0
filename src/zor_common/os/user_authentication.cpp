#include "zor_common/os/user_authentication.h"

#include <security/pam_appl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "zor_common/base/log.h"
#include "zor_common/text/string.h"

namespace {

// What the conversation answers with: copies made for this call, wiped when it ends.
struct AuthenticationConversationData {
  zor::String m_userName;
  zor::String m_password;

  ~AuthenticationConversationData() {
    wipe(m_userName);
    wipe(m_password);
  }

  static void wipe(zor::String& p_text) {
    if (p_text.getLength() != 0) {
      explicit_bzero(p_text.getMutableData(), p_text.getLength());
    }
    p_text.clear();
  }
};

// PAM frees the answers and their texts with free(), so they come from malloc, not the framework
// allocator. PAM wipes answer texts before freeing them; ours are wiped here on a failed call.
void freeAnswers(pam_response* p_answers, int p_count) {
  for (int i = 0; i < p_count; ++i) {
    if (p_answers[i].resp != nullptr) {
      explicit_bzero(p_answers[i].resp, strlen(p_answers[i].resp));
      free(p_answers[i].resp);
    }
  }
  free(p_answers);
}

int converseForAuthentication(int p_count, const pam_message** p_messages, pam_response** p_answers,
                              void* p_data) {
  const auto* data = static_cast<const AuthenticationConversationData*>(p_data);
  if (p_count <= 0 || p_messages == nullptr || p_answers == nullptr || data == nullptr) {
    return PAM_CONV_ERR;
  }
  auto* answers = static_cast<pam_response*>(calloc(static_cast<size_t>(p_count), sizeof(pam_response)));
  if (answers == nullptr) {
    return PAM_BUF_ERR;
  }
  for (int i = 0; i < p_count; ++i) {
    const char* text = nullptr;
    switch (p_messages[i]->msg_style) {
      case PAM_PROMPT_ECHO_OFF:
        text = data->m_password.getData();
        break;
      case PAM_PROMPT_ECHO_ON:
        text = data->m_userName.getData();
        break;
      default:
        continue;
    }
    answers[i].resp = strdup(text);
    if (answers[i].resp == nullptr) {
      freeAnswers(answers, p_count);
      return PAM_BUF_ERR;
    }
  }
  *p_answers = answers;
  return PAM_SUCCESS;
}

const char* chooseService(const std::string& p_directory) {
  struct stat status;
  return stat((p_directory + "system").c_str(), &status) == 0 ? "system" : "login";
}

}  // namespace

zor::bool_t zor_userAuthentication(const zor::String& p_userName, const zor::String& p_password,
                                   const char* p_serviceDirectory) {
  std::string directory = p_serviceDirectory != nullptr ? p_serviceDirectory : ZOR_PAM_SERVICE_DIRECTORY;
  if (directory.empty() || directory.back() != '/') {
    directory += '/';
  }
  AuthenticationConversationData data;
  data.m_userName = p_userName;
  data.m_password = p_password;
  const pam_conv conversation = {converseForAuthentication, &data};
  pam_handle_t* handle = nullptr;
  // The system's directory goes through pam_start, which also reads the distribution's vendor
  // directory; any other is the only place looked in.
  const char* service = chooseService(directory);
  int result = directory == ZOR_PAM_SERVICE_DIRECTORY
                   ? pam_start(service, p_userName.getData(), &conversation, &handle)
                   : pam_start_confdir(service, p_userName.getData(), &conversation, directory.c_str(), &handle);
  if (result == PAM_SUCCESS) {
    result = pam_authenticate(handle, 0);
  }
  if (result == PAM_SUCCESS) {
    result = pam_acct_mgmt(handle, 0);
  }
  if (result != PAM_SUCCESS) {
    // pam_strerror accepts no handle when pam_start itself failed.
    ZOR_LOG_DEBUG("Authentication failed with error:%s", pam_strerror(handle, result));
    if (handle != nullptr) {
      pam_end(handle, result);
    }
    return FALSE;
  }
  pam_end(handle, PAM_SUCCESS);
  return TRUE;
}
