// Checks a user's password against the system through PAM. The service is "system" when the PAM
// configuration directory holds a file of that name, else "login"; the directory is a parameter
// so that tests can hand PAM a configuration of their own.
#pragma once

#include "zor_common/base/types.h"

namespace zor {
class String;
}  // namespace zor

// The system's PAM configuration directory, with its trailing "/".
constexpr const char* ZOR_PAM_SERVICE_DIRECTORY = "/etc/pam.d/";

// Authenticates, then checks that the account may be used now (not expired, not locked). A
// refusal logs one DEBUG line with PAM's text for the reason, never the user name or password.
// The copies of the credentials made for PAM's conversation are wiped before the call returns.
[[nodiscard]] zor::bool_t zor_userAuthentication(const zor::String& p_userName, const zor::String& p_password,
                                                 const char* p_serviceDirectory = ZOR_PAM_SERVICE_DIRECTORY);
