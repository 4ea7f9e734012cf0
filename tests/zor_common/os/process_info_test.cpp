#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <string>

#include "child_process.h"
#include "zor_common/os/process_info.h"
#include "zor_common/text/string.h"

namespace {

using zor::String;

std::string text(const String& p_string) { return std::string(p_string.getData(), p_string.getLength()); }

TEST(ProcessInfo, IdAndShortName) {
  EXPECT_EQ(zor_getCurrentProcessId(), static_cast<uint32_t>(getpid()));
  String name("old");
  ASSERT_EQ(zor_getCurrentProcessName(name), TRUE);
  // The kernel keeps 15 bytes of the program name, without the line feed of the pseudo-file.
  EXPECT_EQ(text(name), std::string("zor_common_tests").substr(0, 15));
}

TEST(ProcessInfo, ExecutableDirectoryEndsWithSlash) {
  char executable[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", executable, sizeof(executable) - 1);
  ASSERT_GT(length, 0);
  std::string expected(executable, static_cast<size_t>(length));
  expected.erase(expected.rfind('/') + 1);
  String directory;
  ASSERT_EQ(zor_getCurrentProcessDirectory(directory), TRUE);
  EXPECT_EQ(text(directory), expected);
}

TEST(ProcessInfo, WorkingDirectoryRoundTrip) {
  char original[PATH_MAX];
  ASSERT_NE(getcwd(original, sizeof(original)), nullptr);
  char pattern[] = "/tmp/zor-cwd-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);

  testing::internal::CaptureStdout();
  EXPECT_EQ(zor_setCurrentWorkingDirectory(String(pattern)), TRUE);
  String directory;
  EXPECT_EQ(zor_getCurrentWorkingDirectory(directory), TRUE);
  EXPECT_EQ(text(directory), std::string(pattern) + "/");
  EXPECT_EQ(zor_setCurrentWorkingDirectory(String("/nonexistent/zor-missing")), FALSE);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "WARN : Unable to set current working directory\n");
  String unchanged;
  EXPECT_EQ(zor_getCurrentWorkingDirectory(unchanged), TRUE);
  EXPECT_EQ(text(unchanged), std::string(pattern) + "/");

  ASSERT_EQ(chdir(original), 0);
  rmdir(pattern);
}

TEST(ProcessInfo, SuperuserConfigDirectory) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "needs the superuser";
  }
  const char* saved = getenv("XDG_CONFIG_HOME");
  const std::string original = saved != nullptr ? saved : "";
  setenv("XDG_CONFIG_HOME", "/x", 1);
  String directory;
  EXPECT_EQ(zor_getUserConfigDirectory(directory), TRUE);
  EXPECT_EQ(text(directory), "/usr/share/");
  EXPECT_EQ(zor_isCurrentProcessRunningAsSystem(), TRUE);
  saved != nullptr ? setenv("XDG_CONFIG_HOME", original.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
}

// Each case runs in a child of its own as user 65534, with the environment the case sets.
TEST(ProcessInfo, OrdinaryUserConfigDirectory) {
  struct Case {
    const char* m_configHome;  // null: unset
    const char* m_home;        // null: unset
    const char* m_expected;    // null: the account's home directory + "/.config/"
  };
  const Case cases[] = {
      {"/x", "/home/u", "/x/"},
      {"/x/", "/home/u", "/x//"},
      {nullptr, "/home/u", "/home/u/.config/"},
      {"", "/home/u", "/home/u/.config/"},
      {"relative/dir", "/home/u", "/home/u/.config/"},
      {nullptr, nullptr, nullptr},
      {nullptr, "", nullptr},
  };
  for (const Case& c : cases) {
    const int status = zor_test::runAsUnprivilegedChild([&c]() {
      if (geteuid() == 0 || zor_isCurrentProcessRunningAsSystem()) {
        return 1;
      }
      c.m_configHome != nullptr ? setenv("XDG_CONFIG_HOME", c.m_configHome, 1) : unsetenv("XDG_CONFIG_HOME");
      c.m_home != nullptr ? setenv("HOME", c.m_home, 1) : unsetenv("HOME");
      std::string expected;
      if (c.m_expected != nullptr) {
        expected = c.m_expected;
      } else {
        const passwd* account = getpwuid(geteuid());
        if (account == nullptr) {
          return 2;
        }
        expected = std::string(account->pw_dir) + "/.config/";
      }
      String directory("untouched");
      if (zor_getUserConfigDirectory(directory) != TRUE) {
        return 3;
      }
      return text(directory) == expected ? 0 : 4;
    });
    EXPECT_EQ(status, 0) << (c.m_configHome != nullptr ? c.m_configHome : "(unset)") << " / "
                         << (c.m_home != nullptr ? c.m_home : "(unset)");
  }
}

}  // namespace
