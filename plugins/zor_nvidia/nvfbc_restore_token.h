// The restore token of the Wayland desktop capture: a capture-permission secret that lets the next
// session skip the user's consent. It lives in the user data directory's "private/" folder (mode
// 0700) as a file of mode 0600, is read without following links, deleted as soon as it is read
// (so a token that no longer works is tried once) and written anew through a temporary name. Its
// text never reaches the log.
#pragma once

#include <cstddef>

#include "zor_common/base/types.h"
#include "zor_common/text/string.h"

namespace zor {

inline constexpr size_t NVFBC_RESTORE_TOKEN_CAPACITY = 64;

// "<user data>/private/nvfbc-wayland.restore-token"; empty without a user data directory or when
// the private folder cannot be made, or is not a directory of this user's.
String zor_getNvFBCRestoreTokenPath();
// The token the file holds, NUL-terminated, when the file holds 1 to 63 bytes; its length (0 when
// there is none). Whatever stands at the path (a file, a link, a pipe) is removed afterwards.
size_t zor_takeNvFBCRestoreToken(const String& p_path, char (&p_token)[NVFBC_RESTORE_TOKEN_CAPACITY]);
// Stores a token of 1 to 63 characters at the path, mode 0600, replacing what was there at once.
bool_t zor_storeNvFBCRestoreToken(const String& p_path, const char* p_token);

}  // namespace zor
