// Looks accounts up in the system's user database: a user's numeric identity, whether a user owns
// a session, and the name the process runs under. Session ids on this platform are user ids.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"

namespace zor {
class String;
}  // namespace zor

// The session id that stands for "no session".
constexpr uint32_t ZOR_NO_SESSION_ID = 4294967295u;

// False, p_identity empty and p_uid -1, for an empty name or an unknown account; otherwise the
// account's user id, also as decimal text.
[[nodiscard]] zor::bool_t zor_getUserAccountIdentity(const zor::String& p_userName, zor::String& p_identity,
                                                     long& p_uid);

// True when the named account's user id is p_sessionUid; never for ZOR_NO_SESSION_ID.
[[nodiscard]] zor::bool_t zor_userOwnsSession(const zor::String& p_userName, uint32_t p_sessionUid);

// The name of the account of the effective user id; false, p_name empty, when it has none.
[[nodiscard]] zor::bool_t zor_getCurrentProcessUserName(zor::String& p_name);
