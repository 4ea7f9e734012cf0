/* A PAM module whose account and session steps ask the user a question: a login session opened
 * with nobody to answer must fail on it. */
#include <security/pam_modules.h>
#include <stddef.h>

static int ask(pam_handle_t* p_handle) {
  const struct pam_conv* conversation = NULL;
  if (pam_get_item(p_handle, PAM_CONV, (const void**)&conversation) != PAM_SUCCESS || conversation == NULL) {
    return PAM_SYSTEM_ERR;
  }
  const struct pam_message message = {PAM_PROMPT_ECHO_ON, "Favourite colour? "};
  const struct pam_message* messages[] = {&message};
  struct pam_response* answers = NULL;
  const int result = conversation->conv(1, messages, &answers, conversation->appdata_ptr);
  return result == PAM_SUCCESS ? PAM_SUCCESS : result;
}

PAM_EXTERN int pam_sm_acct_mgmt(pam_handle_t* p_handle, int p_flags, int p_count, const char** p_arguments) {
  (void)p_flags;
  (void)p_count;
  (void)p_arguments;
  return ask(p_handle);
}

PAM_EXTERN int pam_sm_open_session(pam_handle_t* p_handle, int p_flags, int p_count, const char** p_arguments) {
  (void)p_flags;
  (void)p_count;
  (void)p_arguments;
  return ask(p_handle);
}

PAM_EXTERN int pam_sm_close_session(pam_handle_t* p_handle, int p_flags, int p_count, const char** p_arguments) {
  (void)p_handle;
  (void)p_flags;
  (void)p_count;
  (void)p_arguments;
  return PAM_SUCCESS;
}
