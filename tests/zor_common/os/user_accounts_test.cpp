#include "zor_common/os/user_accounts.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <string>

#include "zor_common/os/child_process.h"
#include "zor_common/text/string.h"

namespace user_accounts_test {
namespace {

using zor::String;

TEST(UserAccounts, IdentityIsTheUserIdAsText) {
  struct Case {
    const char* name;
    bool found;
    long uid;
    const char* identity;
  };
  const Case cases[] = {
      {"root", true, 0, "0"},
      {"nobody", true, 65534, "65534"},
      {"", false, -1, ""},
      {"no-such-account-here", false, -1, ""},
  };
  for (const Case& c : cases) {
    String identity = "stale";
    long uid = 42;
    EXPECT_EQ(zor_getUserAccountIdentity(c.name, identity, uid) == TRUE, c.found) << c.name;
    EXPECT_EQ(uid, c.uid) << c.name;
    EXPECT_STREQ(identity.getData(), c.identity) << c.name;
  }
}

TEST(UserAccounts, OwnershipNeedsTheAccountsOwnId) {
  struct Case {
    const char* name;
    uint32_t session;
    bool owns;
  };
  const Case cases[] = {
      {"nobody", 65534, true},  {"nobody", 0, false},      {"root", 0, true},
      {"root", ZOR_NO_SESSION_ID, false}, {"", 0, false}, {"no-such-account-here", 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zor_userOwnsSession(c.name, c.session) == TRUE, c.owns) << c.name << " " << c.session;
  }
}

TEST(UserAccounts, CurrentUserNameFollowsTheEffectiveUser) {
  String name = "stale";
  ASSERT_TRUE(zor_getCurrentProcessUserName(name));
  const passwd* account = getpwuid(geteuid());
  ASSERT_NE(account, nullptr);
  EXPECT_STREQ(name.getData(), account->pw_name);
  if (geteuid() == 0) {
    const int status = zor_test::runAsUnprivilegedChild([] {
      String own;
      return zor_getCurrentProcessUserName(own) && std::string(own.getData()) == "nobody" ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
  }
}

}  // namespace
}  // namespace user_accounts_test
