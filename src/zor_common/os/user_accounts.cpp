#include "zor_common/os/user_accounts.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "zor_common/memory/heap.h"
#include "zor_common/text/string.h"

namespace {

constexpr size_t FIRST_BUFFER_SIZE = 16384;
// Doubling stops once the buffer holds more than this, so the largest one tried is 1 MiB.
constexpr size_t LAST_DOUBLED_SIZE = 1048575;

// Runs p_lookup (a getpw*_r call) with a buffer that grows while the database reports it too
// small; p_use sees the entry while the buffer still holds its texts.
template <typename Lookup, typename Use>
zor::bool_t lookUpAccount(Lookup p_lookup, Use p_use) {
  size_t size = FIRST_BUFFER_SIZE;
  for (;;) {
    char* buffer = static_cast<char*>(zor_malloc(size));
    passwd entry;
    passwd* found = nullptr;
    const int result = p_lookup(&entry, buffer, size, &found);
    if (result == ERANGE && size <= LAST_DOUBLED_SIZE) {
      zor_free(buffer);
      size *= 2;
      continue;
    }
    const zor::bool_t ok = (result == 0 && found != nullptr) ? p_use(*found) : FALSE;
    zor_free(buffer);
    return ok;
  }
}

}  // namespace

zor::bool_t zor_getUserAccountIdentity(const zor::String& p_userName, zor::String& p_identity, long& p_uid) {
  p_identity.clear();
  p_uid = -1;
  if (p_userName.getLength() == 0) {
    return FALSE;
  }
  return lookUpAccount(
      [&](passwd* p_entry, char* p_buffer, size_t p_size, passwd** p_found) {
        return getpwnam_r(p_userName.getData(), p_entry, p_buffer, p_size, p_found);
      },
      [&](const passwd& p_account) {
        p_uid = static_cast<long>(p_account.pw_uid);
        zor::String::newFormatted(p_identity, "%llu", static_cast<unsigned long long>(p_account.pw_uid));
        return TRUE;
      });
}

zor::bool_t zor_userOwnsSession(const zor::String& p_userName, uint32_t p_sessionUid) {
  if (p_sessionUid == ZOR_NO_SESSION_ID) {
    return FALSE;
  }
  zor::String identity;
  long uid = -1;
  return (zor_getUserAccountIdentity(p_userName, identity, uid) && uid == static_cast<long>(p_sessionUid)) ? TRUE
                                                                                                           : FALSE;
}

zor::bool_t zor_getCurrentProcessUserName(zor::String& p_name) {
  p_name.clear();
  const uid_t uid = geteuid();
  return lookUpAccount(
      [&](passwd* p_entry, char* p_buffer, size_t p_size, passwd** p_found) {
        return getpwuid_r(uid, p_entry, p_buffer, p_size, p_found);
      },
      [&](const passwd& p_account) {
        if (p_account.pw_name == nullptr || p_account.pw_name[0] == 0) {
          return FALSE;
        }
        p_name = p_account.pw_name;
        return TRUE;
      });
}
