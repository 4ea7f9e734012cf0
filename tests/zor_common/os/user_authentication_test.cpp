#include <gtest/gtest.h>

#include <string>

#include "zor_common/support/log_test_support.h"
#include "zor_common/os/user_authentication.h"
#include "zor_common/text/string.h"

namespace {

using zor::String;

const std::string MATRIX = std::string(ZOR_PAM_WRAPPER_MODULES) + "/pam_matrix.so";

// A PAM configuration directory whose services check against pam_matrix password files; the
// verbose option makes the module send information and error messages through the conversation.
class UserAuthentication : public testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(m_directory.path().empty()); }

  // p_options go on the auth line ("echo" prompts for the password with echo on).
  void writeService(const std::string& p_service, const std::string& p_passwords, const std::string& p_options = "") {
    const std::string passdb = m_directory.path() + "/" + p_service + ".passdb";
    zor_test::writeFile(passdb, p_passwords);
    zor_test::writeFile(m_directory.path() + "/" + p_service,
                        "auth required " + MATRIX + " passdb=" + passdb + " verbose " + p_options + "\n" +
                            "account required " + MATRIX + " passdb=" + passdb + " verbose\n");
  }

  // The result, and what was logged.
  std::pair<zor::bool_t, std::string> authenticate(const char* p_user, const char* p_password) {
    testing::internal::CaptureStdout();
    const zor::bool_t result =
        zor_userAuthentication(String(p_user), String(p_password), (m_directory.path() + "/").c_str());
    return {result, testing::internal::GetCapturedStdout()};
  }

  zor_test::TemporaryDirectory m_directory;
};

TEST_F(UserAuthentication, ChecksThePasswordThenTheAccountAndLogsOneLineWithoutTheCredentials) {
  writeService("login", "alice:s3cret-pw:login\nbob:b0b-pw:sshd\n");
  struct Case {
    const char* name;
    const char* user;
    const char* password;
    bool accepted;
    const char* line;
  };
  const Case cases[] = {
      {"right password", "alice", "s3cret-pw", true, ""},
      {"wrong password", "alice", "wrong-pw", false, "DEBUG: Authentication failed with error:Authentication failure\n"},
      {"unknown user", "mallory", "s3cret-pw", false,
       "DEBUG: Authentication failed with error:Authentication failure\n"},
      // The password is right, but the account may not use this service: only the account check
      // refuses it.
      {"account refused", "bob", "b0b-pw", false, "DEBUG: Authentication failed with error:Permission denied\n"},
  };
  for (const Case& testCase : cases) {
    const auto [result, output] = authenticate(testCase.user, testCase.password);
    EXPECT_EQ(result, testCase.accepted ? TRUE : FALSE) << testCase.name;
    EXPECT_EQ(output, testCase.line) << testCase.name;
    EXPECT_EQ(output.find(testCase.password), std::string::npos) << testCase.name;
  }
}

TEST_F(UserAuthentication, UsesTheSystemServiceOnlyWhenItsFileExists) {
  writeService("login", "alice:login-pw:login\n");
  EXPECT_EQ(authenticate("alice", "login-pw").first, TRUE);

  writeService("system", "alice:system-pw:system\n");
  EXPECT_EQ(authenticate("alice", "system-pw").first, TRUE);
  EXPECT_EQ(authenticate("alice", "login-pw").first, FALSE);
}

TEST_F(UserAuthentication, AnswersAPromptThatShowsTheInputWithTheUserName) {
  writeService("login", "carol:carol:login\n", "echo");
  EXPECT_EQ(authenticate("carol", "anything").first, TRUE);
}

}  // namespace
