#include "zor_common/os/seats.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "zor_common/os/child_process.h"
#include "zor_common/os/login_manager.h"
#include "zor_common/os/processes.h"
#include "zor_common/support/log_test_support.h"
#include "zor_common/text/string.h"

namespace seats_test {
namespace {

using zor::List;
using zor::String;

// Scripted answers of a login manager: seats name their active session, and after a number of
// monitor events the active session of seat0 may change.
class ScriptedLoginManager : public LoginManager {
 public:
  zor::bool_t getActiveSession(const char* p_seat, String& p_session) override {
    const auto found = m_active.find(p_seat);
    if (found == m_active.end()) {
      return FALSE;
    }
    p_session = String(found->second);
    return TRUE;
  }
  zor::bool_t getSessionClass(const String&, String& p_class) override {
    p_class = String(m_class);
    return TRUE;
  }
  zor::bool_t getSessionUser(const String&, uid_t& p_uid) override {
    p_uid = m_uid;
    return TRUE;
  }
  zor::bool_t getSessionState(const String&, String& p_state) override {
    if (m_states.empty()) {
      return FALSE;
    }
    p_state = String(m_states.front());
    if (m_states.size() > 1) {
      m_states.erase(m_states.begin());
    }
    return TRUE;
  }
  zor::bool_t getSessionSeat(const String&, String& p_seat) override {
    p_seat = "seat0";
    return TRUE;
  }
  zor::bool_t openMonitor(int& p_error) override {
    p_error = m_monitorError;
    return m_monitorError >= 0 ? TRUE : FALSE;
  }
  void waitForMonitorEvent() override {
    if (++m_events == m_eventsUntilSwitch) {
      m_active["seat0"] = "other";
    }
  }
  void closeMonitor() override {}

  std::map<std::string, std::string> m_active;
  std::string m_class = "user";
  uid_t m_uid = 0;
  std::vector<std::string> m_states = {"active"};
  int m_monitorError = 0;
  int m_events = 0;
  int m_eventsUntilSwitch = -1;
};

// Runs the watcher in a child, its log in a file: (exit status, log).
std::pair<int, std::string> watchInChild(ScriptedLoginManager& p_manager) {
  zor_test::TemporaryDirectory directory;
  const std::string log = directory.path() + "/log";
  const int status = zor_test::runInChild(false, [&] {
    const int file = open(log.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
    fflush(stdout);
    dup2(file, STDOUT_FILENO);
    const uint32_t result = zor_watchLoginSession(p_manager);
    fflush(stdout);
    return 10 + static_cast<int>(result);
  });
  return {status, zor_test::readFile(log)};
}

bool contains(const std::string& p_text, const std::string& p_part) { return p_text.find(p_part) != std::string::npos; }

TEST(SessionWatcher, EndsTheProcessWhenTheSessionGoes) {
  const uid_t self = geteuid();
  const std::string otherUser = "Unable to get active console session for UID " + std::to_string(self + 1);
  struct Case {
    const char* name;
    bool activeSeat;
    uid_t uid;
    std::vector<std::string> states;
    int monitorError;
    int eventsUntilSwitch;
    int status;  // 10 + the watcher's result when it returned, 1 when it ended the process
    std::string line;
  };
  const Case cases[] = {
      {"no active session", false, self, {"active"}, 0, -1, 10, "Unable to get active console session for UID"},
      {"another user's session", true, self + 1, {"active"}, 0, -1, 10, otherUser},
      {"no monitor", true, self, {"active"}, -5, -1, 11, "sd_login_monitor_new() failed with error:-5"},
      {"closing", true, self, {"active", "active", "closing"}, 0, -1, 1, "Session s1 is closing. Exiting"},
      {"switched away", true, self, {"active"}, 0, 3, 1, "Session s1 is no longer active. Exiting"},
      {"state unreadable", true, self, {}, 0, -1, 1, ""},
  };
  for (const Case& c : cases) {
    ScriptedLoginManager manager;
    if (c.activeSeat) {
      manager.m_active["seat0"] = "s1";
    }
    manager.m_uid = c.uid;
    manager.m_states = c.states;
    manager.m_monitorError = c.monitorError;
    manager.m_eventsUntilSwitch = c.eventsUntilSwitch;
    const auto [status, log] = watchInChild(manager);
    EXPECT_EQ(status, c.status) << c.name;
    EXPECT_TRUE(contains(log, c.line)) << c.name << ": " << log;
    if (c.line.empty()) {
      EXPECT_EQ(log, "") << c.name;
    }
  }
}

TEST(SeatQueries, ActiveUserComesFromAUserClassSession) {
  ScriptedLoginManager manager;
  manager.m_active["seat0"] = "c2";
  manager.m_uid = 1234;
  zor_setLoginManager(&manager);
  EXPECT_EQ(zor_getActiveUserSessionID(), 1234u);
  // A greeter's session, or none, falls back to the display manager; none runs here.
  manager.m_class = "greeter";
  const bool displayManagerRuns = [] {
    uid_t uid = 0;
    return detectDisplayManagerUserUid(uid) == TRUE;
  }();
  if (!displayManagerRuns) {
    EXPECT_EQ(zor_getActiveUserSessionID(), 4294967295u);
    manager.m_active.clear();
    EXPECT_EQ(zor_getActiveUserSessionID(), 4294967295u);
  }
  zor_setLoginManager(nullptr);
}

TEST(SeatQueries, WithoutLogindTheSystemAnswersNoSession) {
  struct stat status;
  if (stat("/run/systemd/seats/seat0", &status) == 0) {
    GTEST_SKIP() << "a login manager tracks seat0 here";
  }
  uid_t uid = 0;
  if (detectDisplayManagerUserUid(uid)) {
    GTEST_SKIP() << "a display manager runs here";
  }
  EXPECT_EQ(zor_getActiveUserSessionID(), 4294967295u);
  testing::internal::CaptureStdout();
  EXPECT_EQ(monitorThreadFunc(nullptr), 0u);
  EXPECT_TRUE(contains(testing::internal::GetCapturedStdout(), "Unable to get active console session for UID"));
}

TEST(SeatQueries, DisplayManagersAreFoundInOrderWithTheirAccounts) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "needs root for a private mount namespace";
  }
  zor_test::TemporaryDirectory directory;
  const std::string passwd = directory.path() + "/passwd";
  zor_test::writeFile(passwd, zor_test::readFile("/etc/passwd") +
                                  "gdm:x:4242:4242::/nonexistent:/usr/sbin/nologin\n"
                                  "lightdm:x:4243:4243::/nonexistent:/usr/sbin/nologin\n");
  struct Case {
    std::vector<std::string> running;
    int uid;  // -1: none found
  };
  const Case cases[] = {
      {{"lightdm"}, 4243}, {{"gdm3"}, 4242},  {{"lightdm", "gdm3"}, 4242}, {{"gdm", "lightdm"}, 4242},
      {{"bash"}, -1},      {{"wdm"}, -1},     {{}, -1},
  };
  int index = 0;
  for (const Case& c : cases) {
    const std::string proc = directory.path() + "/proc" + std::to_string(index++);
    mkdir(proc.c_str(), 0700);
    int pid = 100;
    for (const std::string& name : c.running) {
      const std::string entry = proc + "/" + std::to_string(pid++);
      mkdir(entry.c_str(), 0700);
      zor_test::writeFile(entry + "/comm", name + "\n");
    }
    mkdir((proc + "/self").c_str(), 0700);
    zor_test::writeFile(proc + "/self/comm", "gdm\n");
    const int status = zor_test::runInChild(false, [&] {
      if (unshare(CLONE_NEWNS) != 0) {
        return 50;
      }
      if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
          mount(passwd.c_str(), "/etc/passwd", nullptr, MS_BIND, nullptr) != 0) {
        return 51;
      }
      uid_t uid = 0;
      if (!detectDisplayManagerUserUidIn(proc.c_str(), uid)) {
        return c.uid == -1 ? 0 : 1;
      }
      return static_cast<int>(uid) == c.uid ? 0 : 2;
    });
    if (status == 50) {
      GTEST_SKIP() << "unshare(CLONE_NEWNS) is refused here";
    }
    EXPECT_EQ(status, 0) << proc;
  }
}

TEST(SeatQueries, EnvironmentValuesNeedTheNameAndEqualsSign) {
  UserProcessOptions options;
  options.m_executable = "/bin/sleep";
  options.m_arguments.pushBack("100");
  options.m_environment.pushBack("DISPLAY_X=1");
  options.m_environment.pushBack("DISPLAY=:7");
  // Other tests may run programs as that user at the same time, with a DISPLAY of their own: the
  // look-up by user asks for a name only this process carries.
  options.m_environment.pushBack("ZOR_SEATS_TEST_MARK=:7");
  options.m_environment.pushBack("EMPTY=");
  options.m_environment.pushBack(String("PAD=" + std::string(8200, 'x')));
  options.m_environment.pushBack("LATE=1");
  if (geteuid() == 0) {
    options.m_userName = "nobody";
  }
  String error;
  const uint32_t pid = launchUserProcess(options, error);
  ASSERT_NE(pid, 0u) << error.getData();
  struct Case {
    const char* name;
    const char* value;
  };
  const Case cases[] = {{"DISPLAY", ":7"}, {"DISPLAY_X", "1"}, {"DISP", nullptr}, {"EMPTY", ""}, {"LATE", nullptr}};
  for (const Case& c : cases) {
    char* value = getEnvVarFromPid(static_cast<int>(pid), c.name);
    if (c.value == nullptr) {
      EXPECT_EQ(value, nullptr) << c.name;
    } else {
      EXPECT_STREQ(value, c.value) << c.name;
    }
    free(value);
  }
  if (geteuid() == 0) {
    testing::internal::CaptureStdout();
    char* value = getEnvVarFromUid(65534, "ZOR_SEATS_TEST_MARK");
    testing::internal::GetCapturedStdout();
    EXPECT_STREQ(value, ":7");
    free(value);
  }
  EXPECT_EQ(getEnvVarFromPid(0, "DISPLAY"), nullptr);
  stopUserProcessGroup(pid);
}

TEST(SeatQueries, SingleActiveOutputMustBeOneEnabledAmdConnector) {
  struct Connector {
    std::string name;
    const char* status;
    const char* enabled;
  };
  struct Case {
    const char* label;
    std::vector<Connector> connectors;
    const char* vendor;
    const char* name;  // nullptr: false
  };
  const Case cases[] = {
      {"one AMD output", {{"card0-DP-1", "connected\n", "enabled\n"}, {"card0-HDMI-A-1", "disconnected\n", "disabled\n"}},
       "0x1002\n", "card0-DP-1"},
      {"two connected", {{"card0-DP-1", "connected\n", "enabled\n"}, {"card0-DP-2", "connected\n", "enabled\n"}},
       "0x1002\n", nullptr},
      {"another vendor", {{"card0-DP-1", "connected\n", "enabled\n"}}, "0x8086\n", nullptr},
      {"disabled", {{"card0-DP-1", "connected\n", "disabled\n"}}, "0x1002\n", nullptr},
      {"nothing connected", {{"card0-DP-1", "disconnected\n", "enabled\n"}}, "0x1002\n", nullptr},
  };
  for (const Case& c : cases) {
    zor_test::TemporaryDirectory drm;
    mkdir((drm.path() + "/card0").c_str(), 0700);
    mkdir((drm.path() + "/card0/device").c_str(), 0700);
    zor_test::writeFile(drm.path() + "/card0/device/vendor", c.vendor);
    zor_test::writeFile(drm.path() + "/card0/status", "connected\n");  // the card itself is no connector
    for (const Connector& connector : c.connectors) {
      const std::string entry = drm.path() + "/" + connector.name;
      mkdir(entry.c_str(), 0700);
      zor_test::writeFile(entry + "/status", connector.status);
      zor_test::writeFile(entry + "/enabled", connector.enabled);
    }
    String name = "stale";
    EXPECT_EQ(zor_getSingleActiveAMDOutput(name, drm.path().c_str()) == TRUE, c.name != nullptr) << c.label;
    EXPECT_STREQ(name.getData(), c.name != nullptr ? c.name : "") << c.label;
  }
  String name = "stale";
  EXPECT_FALSE(zor_getSingleActiveAMDOutput(name, "/nonexistent/drm"));
  EXPECT_STREQ(name.getData(), "");
}

}  // namespace
}  // namespace seats_test
