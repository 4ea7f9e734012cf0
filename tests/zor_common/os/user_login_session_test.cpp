#include "zor_common/os/user_login_session.h"

#include <gtest/gtest.h>
#include <pwd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "zor_common/os/child_process.h"
#include "zor_common/support/log_test_support.h"

namespace user_login_session_test {
namespace {

using zor::List;
using zor::String;

const std::string GET_ITEMS = std::string(ZOR_PAM_WRAPPER_MODULES) + "/pam_get_items.so";

std::vector<std::string> environmentOf(const UserLoginSession& p_session) {
  List<String> environment;
  environment.pushBack("stale=1");
  p_session.getEnvironment(environment);
  std::vector<std::string> items;
  for (auto it = environment.beginConst(); it != environment.endConst(); ++it) {
    items.emplace_back((*it).getData());
  }
  return items;
}

std::vector<std::string> accountTail(const char* p_user) {
  const passwd* account = getpwnam(p_user);
  EXPECT_NE(account, nullptr);
  if (account == nullptr) {
    return {};
  }
  return {std::string("HOME=") + account->pw_dir,
          std::string("USER=") + p_user,
          std::string("LOGNAME=") + p_user,
          std::string("SHELL=") + account->pw_shell,
          "PATH=/usr/local/bin:/usr/bin:/bin",
          "LANG=C.UTF-8"};
}

// A private PAM service directory: "vyx-virtual" permits and records the items in the PAM
// environment, "prompting" asks a question in its session step.
class UserLoginSessions : public testing::Test {
 protected:
  void SetUp() override {
    zor_test::writeFile(m_directory.path() + "/vyx-virtual",
                        "account required pam_permit.so\n"
                        "auth required pam_permit.so\n"
                        "session required " + GET_ITEMS + "\n");
    zor_test::writeFile(m_directory.path() + "/prompting",
                        "account required pam_permit.so\n"
                        "auth required pam_permit.so\n"
                        "session required " ZOR_PROMPTING_PAM_MODULE "\n");
  }
  const char* directory() const { return m_directory.path().c_str(); }
  zor_test::TemporaryDirectory m_directory;
};

TEST_F(UserLoginSessions, WithoutPamTheEnvironmentIsTheAccountsInOrder) {
  UserLoginSession session;
  EXPECT_TRUE(environmentOf(session).empty());
  String error = "stale";
  ASSERT_TRUE(session.open("root", "", error)) << error.getData();
  EXPECT_STREQ(error.getData(), "");
  EXPECT_EQ(environmentOf(session), accountTail("root"));
  session.close();
  EXPECT_FALSE(session.isOpened());
  EXPECT_TRUE(environmentOf(session).empty());
}

TEST_F(UserLoginSessions, PamSessionCarriesItsItemsAndEnvironment) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "needs root to open another user's session";
  }
  UserLoginSession session;
  String error;
  ASSERT_TRUE(session.open("nobody", "vyx-virtual", error, directory())) << error.getData();
  const std::vector<std::string> environment = environmentOf(session);
  std::vector<std::string> expected = accountTail("nobody");
  ASSERT_GE(environment.size(), expected.size());
  // The account's six close the list, after what PAM holds.
  EXPECT_EQ(std::vector<std::string>(environment.end() - 6, environment.end()), expected);
  const std::vector<std::string> pam(environment.begin(), environment.end() - 6);
  for (const char* item : {"XDG_SESSION_TYPE=unspecified", "XDG_SESSION_CLASS=background", "XDG_SEAT=", "XDG_VTNR=",
                           "PAM_TTY=vyx-virtual", "PAM_SERVICE=vyx-virtual", "PAM_USER=nobody"}) {
    EXPECT_NE(std::find(pam.begin(), pam.end(), item), pam.end()) << item;
  }
}

TEST_F(UserLoginSessions, FailuresLeaveTheSessionEmpty) {
  UserLoginSession session;
  String error;
  if (geteuid() == 0) {
    EXPECT_FALSE(session.open("nobody", "prompting", error, directory()));
    EXPECT_EQ(std::string(error.getData()).rfind("PAM session failed: ", 0), 0u) << error.getData();
    EXPECT_FALSE(session.isOpened());
    EXPECT_STREQ(session.getUserName().getData(), "");
    EXPECT_TRUE(environmentOf(session).empty());
  }
  EXPECT_FALSE(session.open("no-such-account-here", "", error));
  EXPECT_STREQ(error.getData(), "User account is unavailable or access is denied");

  // An ordinary user opens only its own.
  const int status = zor_test::runAsUnprivilegedChild([] {
    UserLoginSession own;
    String text;
    if (own.open("root", "", text) || std::string(text.getData()) != "User account is unavailable or access is denied") {
      return 1;
    }
    return own.open("nobody", "", text) ? 0 : 2;
  });
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace user_login_session_test
