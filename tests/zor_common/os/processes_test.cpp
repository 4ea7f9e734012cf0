#include "zor_common/os/processes.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <vector>

#include "zor_common/os/child_process.h"
#include "zor_common/support/log_test_support.h"

namespace processes_test {
namespace {

using zor::List;
using zor::String;

List<String> listOf(const std::vector<std::string>& p_items) {
  List<String> list;
  for (const std::string& item : p_items) {
    list.pushBack(String(item));
  }
  return list;
}

std::vector<std::string> itemsOf(const List<String>& p_list) {
  std::vector<std::string> items;
  for (auto it = p_list.beginConst(); it != p_list.endConst(); ++it) {
    items.emplace_back((*it).getData());
  }
  return items;
}

// Exit status of a child this test started, -1 when it did not exit.
int waitForExit(uint32_t p_pid) {
  int status = 0;
  if (waitpid(static_cast<pid_t>(p_pid), &status, 0) != static_cast<pid_t>(p_pid) || !WIFEXITED(status)) {
    return -1;
  }
  return WEXITSTATUS(status);
}

// True when no child of this process is left unreaped.
bool noChildLeft() {
  errno = 0;
  return waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD;
}

std::string nulsToLines(std::string p_text) {
  for (char& c : p_text) {
    if (c == 0) {
      c = '\n';
    }
  }
  return p_text;
}

class Processes : public testing::Test {
 protected:
  std::string path(const char* p_name) const { return m_directory.path() + "/" + p_name; }
  zor_test::TemporaryDirectory m_directory;
};

TEST_F(Processes, PlainLaunchPassesEachEntryAsOneArgument) {
  // The file name is the program's name for itself; each entry is one argument, spaces and all.
  const std::string out = path("out");
  const std::string script = "cat /proc/$$/cmdline > " + out;
  const List<String> arguments = listOf({"-c", script, "a b", "c"});
  const uint32_t pid = zor_launchProcess("/bin/", "sh", &arguments);
  ASSERT_NE(pid, 0u);
  EXPECT_EQ(waitForExit(pid), 0);
  EXPECT_EQ(nulsToLines(zor_test::readFile(out)), "sh\n-c\n" + script + "\na b\nc\n");
}

TEST_F(Processes, PlainLaunchRefusesMoreThanThirtyOneWords) {
  // The file name and 30 entries fit; one more entry is refused, never cut.
  const std::string out = path("count");
  std::vector<std::string> items = {"-c", "echo $# > " + out};
  while (items.size() < 30) {
    items.push_back("x");
  }
  List<String> arguments = listOf(items);
  const uint32_t pid = zor_launchProcess("/bin/", "sh", &arguments);
  ASSERT_NE(pid, 0u);
  EXPECT_EQ(waitForExit(pid), 0);
  EXPECT_EQ(zor_test::readFile(out), "27\n");  // 31 words less sh, -c, the script and $0

  arguments.pushBack("y");
  testing::internal::CaptureStdout();
  EXPECT_EQ(zor_launchProcess("/bin/", "sh", &arguments), 0u);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Too many arguments for sh"), std::string::npos);
}

TEST_F(Processes, PlainLaunchExecFailureEndsTheChildWithStatusOne) {
  const uint32_t pid = zor_launchProcess("/nonexistent/", "program", nullptr);
  ASSERT_NE(pid, 0u);
  EXPECT_EQ(waitForExit(pid), 1);
}

TEST_F(Processes, DescriptorLaunchGivesFdThreeAndACleanEnvironment) {
  int channel[2];
  ASSERT_EQ(pipe(channel), 0);
  // A descriptor above 3 that stays open on exec here must be closed in the child.
  const std::string marker = path("marker");
  const int open_marker = open(marker.c_str(), O_CREAT | O_RDWR, 0600);
  ASSERT_GE(open_marker, 4);
  const List<String> arguments =
      listOf({"-c", "cat /proc/$$/environ >&3; ls -l /proc/$$/fd | grep -c marker >&3", "one arg"});
  const uint32_t pid = zor_launchProcessWithDescriptor("/bin/sh", arguments, channel[1]);
  close(channel[1]);
  close(open_marker);
  ASSERT_NE(pid, 0u);
  std::string received;
  char buffer[512];
  for (ssize_t got; (got = read(channel[0], buffer, sizeof(buffer))) > 0;) {
    received.append(buffer, static_cast<size_t>(got));
  }
  close(channel[0]);
  EXPECT_EQ(waitForExit(pid), 1);  // grep -c found nothing
  EXPECT_EQ(nulsToLines(received), "PATH=/usr/sbin:/usr/bin:/sbin:/bin\nHOME=/\nLANG=C.UTF-8\n0\n");
}

TEST_F(Processes, DescriptorLaunchRefusesBadDescriptorsAndLongLists) {
  std::vector<std::string> items(33, "x");
  EXPECT_EQ(zor_launchProcessWithDescriptor("/bin/true", listOf(items), STDERR_FILENO), 0u);
  items.pop_back();
  const uint32_t pid = zor_launchProcessWithDescriptor("/bin/true", listOf(items), STDERR_FILENO);
  EXPECT_NE(pid, 0u);
  EXPECT_EQ(waitForExit(pid), 0);
  EXPECT_EQ(zor_launchProcessWithDescriptor("/bin/true", List<String>(), -1), 0u);
  EXPECT_TRUE(noChildLeft());
}

TEST_F(Processes, UserProcessRunsInItsOwnSessionWithTheGivenEnvironment) {
  int inherited[2];
  ASSERT_EQ(pipe2(inherited, O_CLOEXEC), 0);
  UserProcessOptions options;
  options.m_executable = "/bin/sh";
  options.m_workingDirectory = String(m_directory.path());
  options.m_arguments = listOf({"-c", "echo \"$(pwd) $A $B\" >&" + std::to_string(inherited[1]) +
                                          "; cat /proc/$$/environ >&" + std::to_string(inherited[1])});
  options.m_environment = listOf({"A=1", "B=two words"});
  options.m_inheritedDescriptor = inherited[1];
  String error = "unchanged";
  const uint32_t pid = launchUserProcess(options, error);
  close(inherited[1]);
  ASSERT_NE(pid, 0u) << error.getData();
  EXPECT_STREQ(error.getData(), "");
  EXPECT_EQ(getsid(static_cast<pid_t>(pid)), static_cast<pid_t>(pid));
  std::string received;
  char buffer[256];
  for (ssize_t got; (got = read(inherited[0], buffer, sizeof(buffer))) > 0;) {
    received.append(buffer, static_cast<size_t>(got));
  }
  close(inherited[0]);
  EXPECT_EQ(waitForExit(pid), 0);
  EXPECT_EQ(nulsToLines(received), m_directory.path() + " 1 two words\nA=1\nB=two words\n");
}

TEST_F(Processes, UserProcessFailuresNameTheirCause) {
  const std::string garbage = path("garbage");
  zor_test::writeFile(garbage, "not a program\n");
  ASSERT_EQ(chmod(garbage.c_str(), 0755), 0);
  struct Case {
    std::string executable;
    std::string workingDirectory;
    std::string error;
  };
  const Case cases[] = {
      {"bin/x", "", "Executable is unavailable: bin/x"},
      {"", "", "Executable is unavailable: "},
      {path("missing"), "", "Executable is unavailable: " + path("missing")},
      {garbage, "", "Unable to launch " + garbage + ": Exec format error"},
      {"/bin/true", path("missing"), "Unable to launch /bin/true: No such file or directory"},
  };
  for (const Case& c : cases) {
    UserProcessOptions options;
    options.m_executable = String(c.executable);
    options.m_workingDirectory = String(c.workingDirectory);
    String error;
    EXPECT_EQ(launchUserProcess(options, error), 0u) << c.executable;
    EXPECT_EQ(std::string(error.getData()), c.error);
  }
  EXPECT_TRUE(noChildLeft());

  UserProcessOptions unknown;
  unknown.m_executable = "/bin/true";
  unknown.m_userName = "no-such-account-here";
  String error;
  EXPECT_EQ(launchUserProcess(unknown, error), 0u);
  EXPECT_STREQ(error.getData(), "User account is unavailable");
}

TEST_F(Processes, OnlyRootLaunchesAsAnotherUser) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "needs root to switch to another account";
  }
  ASSERT_EQ(chmod(m_directory.path().c_str(), 0777), 0);
  const std::string out = path("id");
  UserProcessOptions options;
  options.m_executable = "/bin/sh";
  options.m_userName = "nobody";
  options.m_arguments = listOf({"-c", "id -u > " + out + "; id -G >> " + out});
  String error;
  const uint32_t pid = launchUserProcess(options, error);
  ASSERT_NE(pid, 0u) << error.getData();
  EXPECT_EQ(waitForExit(pid), 0);
  EXPECT_EQ(zor_test::readFile(out).substr(0, 6), "65534\n");

  // An ordinary user may start its own programs but nobody else's.
  const int status = zor_test::runAsUnprivilegedChild([&] {
    UserProcessOptions other;
    other.m_executable = "/bin/true";
    other.m_userName = "root";
    String text;
    if (launchUserProcess(other, text) != 0 || std::string(text.getData()) != "Only root can launch another user's desktop") {
      return 1;
    }
    other.m_userName = "nobody";
    const uint32_t own = launchUserProcess(other, text);
    if (own == 0 || waitForExit(own) != 0) {
      return 2;
    }
    return 0;
  });
  EXPECT_EQ(status, 0);
}

TEST_F(Processes, UserSessionLaunchTakesTheSessionAccount) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "needs root to switch to another account";
  }
  ASSERT_EQ(chmod(m_directory.path().c_str(), 0777), 0);
  const std::string out = path("session");
  const List<String> arguments =
      listOf({"-c", "echo \"$(id -u) $USER $XDG_RUNTIME_DIR $DBUS_SESSION_BUS_ADDRESS\" > " + out});
  const uint32_t pid = zor_launchProcessInUserSession(65534, 0, "/bin/", "sh", &arguments, FALSE, FALSE);
  ASSERT_NE(pid, 0u);
  EXPECT_EQ(waitForExit(pid), 0);
  EXPECT_EQ(zor_test::readFile(out), "65534 nobody /run/user/65534 unix:path=/run/user/65534/bus\n");

  testing::internal::CaptureStdout();
  EXPECT_EQ(zor_launchProcessInUserSession(4000000000u, 0, "/bin/", "true", nullptr, FALSE, FALSE), 0u);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("User with UID -294967296 not found"), std::string::npos);
}

TEST(ProcessEnvironment, SetValueDefinesTheNameOnceAtTheEnd) {
  struct Case {
    std::vector<std::string> before;
    const char* name;
    const char* value;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {{"A=1", "B=2", "AB=3", "A=4"}, "A", "5", {"B=2", "AB=3", "A=5"}},
      {{}, "HOME", "/", {"HOME=/"}},
      {{"=x", "A=1"}, "", "y", {"A=1", "=y"}},
      {{"A", "A=1"}, "A", "", {"A", "A="}},
  };
  for (const Case& c : cases) {
    List<String> environment = listOf(c.before);
    setProcessEnvironmentValue(environment, c.name, c.value);
    EXPECT_EQ(itemsOf(environment), c.after) << c.name;
  }
}

TEST(ProcessControl, TerminateAndExistenceFollowTheSignal) {
  const List<String> arguments = listOf({"100"});
  const uint32_t pid = zor_launchProcess("/bin/", "sleep", &arguments);
  ASSERT_NE(pid, 0u);
  EXPECT_TRUE(zor_checkIfProcessExists(pid));
  testing::internal::CaptureStdout();
  EXPECT_TRUE(zor_terminateProcess(pid));
  int status = 0;
  ASSERT_EQ(waitpid(static_cast<pid_t>(pid), &status, 0), static_cast<pid_t>(pid));
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
  EXPECT_FALSE(zor_checkIfProcessExists(pid));
  EXPECT_FALSE(zor_terminateProcess(pid));
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("Process " + std::to_string(pid) + " terminated successfully"), std::string::npos);
  EXPECT_NE(log.find("Unable to close process " + std::to_string(pid) + " because it doesn't exist"),
            std::string::npos);
}

TEST(ProcessControl, GroupStopKillsAGroupThatIgnoresTerm) {
  // The ignored SIGTERM survives the exec, so only the SIGKILL ends the leader.
  UserProcessOptions options;
  options.m_executable = "/bin/sh";
  options.m_arguments = listOf({"-c", "trap '' TERM; sleep 100 & exec sleep 100"});
  String error;
  const uint32_t pid = launchUserProcess(options, error);
  ASSERT_NE(pid, 0u) << error.getData();
  // Wait for the shell to become the sleeping leader.
  for (int i = 0; i < 500 && zor_test::readFile("/proc/" + std::to_string(pid) + "/comm") != "sleep\n"; ++i) {
    usleep(10000);
  }
  // A process that leads no group is left alone.
  const List<String> seconds = listOf({"100"});
  const uint32_t member = zor_launchProcess("/bin/", "sleep", &seconds);
  ASSERT_NE(member, 0u);
  stopUserProcessGroup(0);
  stopUserProcessGroup(member);
  EXPECT_EQ(waitpid(static_cast<pid_t>(member), nullptr, WNOHANG), 0);
  kill(static_cast<pid_t>(member), SIGKILL);
  EXPECT_EQ(waitForExit(member), -1);

  stopUserProcessGroup(pid);
  errno = 0;
  EXPECT_EQ(waitpid(static_cast<pid_t>(pid), nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
  // What is left of the group, if anything, are zombies waiting for init.
  EXPECT_TRUE(kill(-static_cast<pid_t>(pid), SIGKILL) != 0 || errno == ESRCH ||
              zor_test::readFile("/proc/" + std::to_string(pid) + "/stat").empty());
}

TEST(ProcessControl, SessionChildrenAreKilledAndCollected) {
  const int status = zor_test::runInChild(false, [] {
    const List<String> arguments = listOf({"100"});
    if (zor_launchProcess("/bin/", "sleep", &arguments) == 0 || zor_launchProcess("/bin/", "sleep", &arguments) == 0) {
      return 1;
    }
    stopUserSessionChildren();
    return noChildLeft() ? 0 : 2;
  });
  EXPECT_EQ(status, 0);
}

TEST(ProcessControl, ReaperCollectsFinishedChildren) {
  const int status = zor_test::runInChild(false, [] {
    zor_reapChildrenProcesses();
    if (zor_launchProcess("/bin/", "true", nullptr) == 0) {
      return 1;
    }
    for (int i = 0; i < 500 && !noChildLeft(); ++i) {
      usleep(10000);
    }
    return noChildLeft() ? 0 : 2;
  });
  EXPECT_EQ(status, 0);
}

TEST(SessionDirectory, RemovalAcceptsOnlyTheVirtualSessionNames) {
  const char* refused[] = {"/tmp/vyx-vsession-abc", "/tmp/vyx-vsession-ab/def", "/tmp/vyx-vsession-abc.ef",
                           "/tmp/vyx-vsession-abcdefg", "/tmp/vyx-session-abcdef", "/var/vyx-vsession-abcdef", ""};
  for (const char* path : refused) {
    EXPECT_FALSE(removeUserSessionDirectory(path)) << path;
  }
  EXPECT_TRUE(removeUserSessionDirectory("/tmp/vyx-vsession-Zz0000"));
}

TEST(SessionDirectory, RemovalTakesTheContentButFollowsNoLink) {
  zor_test::TemporaryDirectory outside;
  const std::string kept = outside.path() + "/kept";
  zor_test::writeFile(kept, "stays");
  char pattern[] = "/tmp/vyx-vsession-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string base = pattern;
  ASSERT_EQ(mkdir((base + "/nested").c_str(), 0700), 0);
  ASSERT_EQ(mkdir((base + "/nested/deeper").c_str(), 0700), 0);
  zor_test::writeFile(base + "/nested/deeper/file", "x");
  ASSERT_EQ(symlink(outside.path().c_str(), (base + "/nested/link").c_str()), 0);
  ASSERT_EQ(symlink(kept.c_str(), (base + "/file-link").c_str()), 0);
  EXPECT_TRUE(removeUserSessionDirectory(String(base)));
  EXPECT_FALSE(zor_test::exists(base));
  EXPECT_EQ(zor_test::readFile(kept), "stays");

  // A link in the directory's own place is not followed, and not removed.
  char linkPattern[] = "/tmp/vyx-vsession-XXXXXX";
  ASSERT_NE(mkdtemp(linkPattern), nullptr);
  ASSERT_EQ(rmdir(linkPattern), 0);
  ASSERT_EQ(symlink(outside.path().c_str(), linkPattern), 0);
  EXPECT_FALSE(removeUserSessionDirectory(String(linkPattern)));
  EXPECT_EQ(zor_test::readFile(kept), "stays");
  EXPECT_EQ(unlink(linkPattern), 0);
}

TEST(ProtectedExecutable, OnlyCanonicalRootOwnedClosedFilesPass) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "needs root to make root-owned fixtures";
  }
  // A root-owned, closed directory chain: /run is one, /tmp is not.
  char pattern[] = "/run/zor-protected-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string base = pattern;
  ASSERT_EQ(chmod(base.c_str(), 0755), 0);
  auto makeFile = [&](const std::string& p_name, mode_t p_mode, uid_t p_owner) {
    const std::string file = base + "/" + p_name;
    zor_test::writeFile(file, "#!/bin/sh\n");
    EXPECT_EQ(chmod(file.c_str(), p_mode), 0);
    EXPECT_EQ(chown(file.c_str(), p_owner, 0), 0);
    return file;
  };
  const std::string good = makeFile("good", 0755, 0);
  ASSERT_EQ(mkdir((base + "/open").c_str(), 0755), 0);
  ASSERT_EQ(chmod((base + "/open").c_str(), 0775), 0);
  ASSERT_EQ(mkdir((base + "/sub").c_str(), 0755), 0);
  makeFile("open/good", 0755, 0);
  ASSERT_EQ(symlink(good.c_str(), (base + "/link").c_str()), 0);
  struct Case {
    std::string path;
    bool expected;
  };
  const Case cases[] = {
      {good, true},
      {makeFile("readonly-exec", 0500, 0), true},
      {makeFile("group-writable", 0775, 0), false},
      {makeFile("other-writable", 0757, 0), false},
      {makeFile("not-executable", 0644, 0), false},
      {makeFile("not-root", 0755, 65534), false},
      {base + "/link", false},
      {base + "/sub/../good", false},
      {base + "/./good", false},
      {base + "/open/good", false},
      {base, false},
      {base + "/missing", false},
      {"good", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zor_isProtectedRootExecutable(String(c.path)) == TRUE, c.expected) << c.path;
  }
  zor_test::removeTree(base);
}

}  // namespace
}  // namespace processes_test
