#include "zor_remote/sessions/remote_virtual_session_backend.h"

#include <gtest/gtest.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/runtime/object_factory.h"
#include "zor_common/support/log_test_support.h"
#include "zor_core/core_test_support.h"
#include "zor_remote/remote_module.h"

namespace remote_virtual_session_backend_test {
namespace {

using zor::IRemoteVirtualSessionBackend;
using zor::RemoteSessionBinding;
using zor::RemoteSessionDefinition;
using zor::String;
using zor::VirtualSessionConfiguration;
using zor::VirtualSessionReport;

int openDescriptors() {
  int count = 0;
  DIR* directory = opendir("/proc/self/fd");
  while (directory != nullptr && readdir(directory) != nullptr) {
    ++count;
  }
  if (directory != nullptr) {
    closedir(directory);
  }
  return count;
}

std::string makeScript(const std::string& p_path, const std::string& p_body) {
  zor_test::writeFile(p_path, "#!/bin/sh\n" + p_body + "\n");
  chmod(p_path.c_str(), 0755);
  return p_path;
}

// A report as a shell's printf writes it: one message of 400 bytes, integers in this host's order.
std::string reportFormat(uint32_t p_agent, uint32_t p_displayServer, uint32_t p_desktop, const std::string& p_display) {
  uint8_t bytes[400] = {};
  const uint32_t pids[3] = {p_agent, p_displayServer, p_desktop};
  memcpy(bytes, pids, sizeof(pids));
  memcpy(bytes + 16, p_display.data(), p_display.size());
  std::string format;
  char octal[8];
  for (uint8_t byte : bytes) {
    snprintf(octal, sizeof(octal), "\\%03o", byte);
    format += octal;
  }
  return "printf '" + format + "' >&$2";
}

RemoteSessionDefinition virtualDefinition(const char* p_type = "virtual", int64_t p_uid = 0) {
  RemoteSessionDefinition definition;
  definition.m_id = "desk";
  definition.m_owner = "root";
  definition.m_ownerUid = p_uid;
  definition.m_type = p_type;
  return definition;
}

class VirtualSessionBackend : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    m_appData->m_remoteInitializeFunction = &zor::remoteInitialize;
    ASSERT_TRUE(m_appData->coreInitialize());
    zor_core_test::captureStdout([&] { ASSERT_TRUE(m_appData->remoteInitialize()); });
    m_backend = zor_createObjectAs<IRemoteVirtualSessionBackend>(String("RemoteVirtualSessionBackend"));
    ASSERT_NE(m_backend, nullptr);
    // Every executable is one that exists; the worker is replaced where a case needs one.
    m_configuration.m_workerExecutable = "/bin/true";
    m_configuration.m_agentExecutable = "/bin/true";
    m_configuration.m_xServer = "/bin/true";
    m_configuration.m_pamService = "login";
  }
  void TearDown() override {
    if (m_backend != nullptr) {
      m_backend->release();
    }
    InstalledApplicationData::TearDown();
  }
  std::string validate(const VirtualSessionConfiguration& p_configuration) {
    m_backend->setConfiguration(p_configuration);
    String error = "stale";
    const bool valid = m_backend->validateConfiguration(error);
    EXPECT_EQ(valid, error.getLength() == 0) << error.getData();
    return error.getData();
  }

  IRemoteVirtualSessionBackend* m_backend = nullptr;
  VirtualSessionConfiguration m_configuration;
  zor_test::TemporaryDirectory m_directory;
};

TEST_F(VirtualSessionBackend, ValidatesTheConfigurationInItsOrder) {
  struct Case {
    const char* m_name;
    void (*m_change)(VirtualSessionConfiguration&);
    const char* m_error;
  };
  const Case cases[] = {
      {"defaults", [](VirtualSessionConfiguration&) {}, ""},
      {"capital W", [](VirtualSessionConfiguration& p) { p.m_backend = "Wayland"; },
       "Unknown virtual session backend (expected x11 or wayland)"},
      {"wayland", [](VirtualSessionConfiguration& p) { p.m_backend = "wayland"; },
       "Wayland virtual sessions require a build with sd-bus support"},
      {"no worker", [](VirtualSessionConfiguration& p) { p.m_workerExecutable = ""; },
       "Virtual desktop executable is unavailable: "},
      {"relative agent", [](VirtualSessionConfiguration& p) { p.m_agentExecutable = "bin/true"; },
       "Virtual desktop executable is unavailable: bin/true"},
      {"missing X server", [](VirtualSessionConfiguration& p) { p.m_xServer = "/no/such/Xvfb"; },
       "Virtual desktop executable is unavailable: /no/such/Xvfb"},
      {"worker before agent",
       [](VirtualSessionConfiguration& p) {
         p.m_workerExecutable = "/no/worker";
         p.m_agentExecutable = "/no/agent";
       },
       "Virtual desktop executable is unavailable: /no/worker"},
      {"no script", [](VirtualSessionConfiguration& p) { p.m_script = ""; }, "Invalid virtual desktop configuration"},
      {"width 319", [](VirtualSessionConfiguration& p) { p.m_width = 319; }, "Invalid virtual desktop configuration"},
      {"width 7681", [](VirtualSessionConfiguration& p) { p.m_width = 7681; }, "Invalid virtual desktop configuration"},
      {"height 199", [](VirtualSessionConfiguration& p) { p.m_height = 199; }, "Invalid virtual desktop configuration"},
      {"height 4321", [](VirtualSessionConfiguration& p) { p.m_height = 4321; },
       "Invalid virtual desktop configuration"},
      {"smallest",
       [](VirtualSessionConfiguration& p) {
         p.m_width = 320;
         p.m_height = 200;
       },
       ""},
      {"largest",
       [](VirtualSessionConfiguration& p) {
         p.m_width = 7680;
         p.m_height = 4320;
       },
       ""},
      {"size before service",
       [](VirtualSessionConfiguration& p) {
         p.m_width = 100;
         p.m_pamService = "../x";
       },
       "Invalid virtual desktop configuration"},
      {"service with a slash", [](VirtualSessionConfiguration& p) { p.m_pamService = "../pam.d/login"; },
       "Virtual desktop PAM service is unavailable: ../pam.d/login"},
      {"unknown service", [](VirtualSessionConfiguration& p) { p.m_pamService = "no-such-service-here"; },
       "Virtual desktop PAM service is unavailable: no-such-service-here"},
      // A desktop without the site's session policy is never started.
      {"no service", [](VirtualSessionConfiguration& p) { p.m_pamService = ""; },
       "Virtual desktop PAM service is unavailable: "},
  };
  for (const Case& item : cases) {
    VirtualSessionConfiguration configuration = m_configuration;
    item.m_change(configuration);
    EXPECT_EQ(validate(configuration), item.m_error) << item.m_name;
  }
  VirtualSessionConfiguration copy;
  m_backend->getConfiguration(copy);
  EXPECT_STREQ(copy.m_pamService.getData(), "");
}

TEST(VirtualSessionReports, AreTakenOnlyWhole) {
  struct Case {
    const char* m_name;
    size_t m_size;
    size_t m_displayLength;
    size_t m_errorLength;
    bool m_taken;
  };
  const Case cases[] = {
      {"whole", 400, 2, 0, true},
      {"longest texts", 400, 127, 255, true},
      {"short", 399, 2, 0, false},
      {"long", 401, 2, 0, false},
      {"empty", 0, 0, 0, false},
      {"display without its end", 400, 128, 0, false},
      {"error without its end", 400, 2, 256, false},
  };
  for (const Case& item : cases) {
    std::vector<uint8_t> bytes(std::max<size_t>(item.m_size, 400), 0);
    const uint32_t pids[4] = {7, 8, 9, 0};
    memcpy(bytes.data(), pids, sizeof(pids));
    memset(bytes.data() + 16, 'd', item.m_displayLength);
    memset(bytes.data() + 144, 'e', item.m_errorLength);
    VirtualSessionReport report;
    memset(&report, 0x5A, sizeof(report));
    const bool taken = zor::zor_readVirtualSessionReport(bytes.data(), item.m_size, report);
    EXPECT_EQ(taken, item.m_taken) << item.m_name;
    if (taken) {
      EXPECT_EQ(report.m_agentPid, 7u);
      EXPECT_EQ(report.m_desktopPid, 9u);
      EXPECT_EQ(strlen(report.m_display), item.m_displayLength) << item.m_name;
      EXPECT_EQ(strlen(report.m_error), item.m_errorLength) << item.m_name;
    } else {
      // Nothing of a refused record is kept.
      EXPECT_EQ(report.m_agentPid, 0u) << item.m_name;
      EXPECT_EQ(report.m_display[0], 0) << item.m_name;
    }
  }
}

TEST_F(VirtualSessionBackend, RefusesDefinitionsAndWorkersThatNeverReport) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "the owner is root";
  }
  m_backend->setConfiguration(m_configuration);
  RemoteSessionBinding binding;
  String error;
  EXPECT_FALSE(m_backend->startSession(virtualDefinition("console"), binding, error));
  EXPECT_STREQ(error.getData(), "A virtual definition is required");
  EXPECT_FALSE(m_backend->startSession(virtualDefinition("virtual", 1), binding, error));
  EXPECT_STREQ(error.getData(), "Virtual session owner identity changed");
  EXPECT_STREQ(binding.m_identity.getData(), "");

  // A worker that ends without a report, and one that writes a record of the wrong size.
  const std::vector<std::string> workers = {
      makeScript(m_directory.path() + "/quits", "exit 0"),
      makeScript(m_directory.path() + "/short", "printf 'xxxx' >&$2"),
  };
  const int before = openDescriptors();
  for (const std::string& worker : workers) {
    m_configuration.m_workerExecutable = worker.c_str();
    m_backend->setConfiguration(m_configuration);
    binding.m_agentPid = 5;
    EXPECT_FALSE(m_backend->startSession(virtualDefinition(), binding, error)) << worker;
    EXPECT_STREQ(error.getData(), "Virtual desktop supervisor did not become ready") << worker;
    EXPECT_EQ(binding.m_agentPid, 0u);
    EXPECT_EQ(binding.m_uid, -1);
  }
  EXPECT_EQ(openDescriptors(), before);
  // No zombie of a worker is left behind.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);

  m_configuration.m_workerExecutable = (m_directory.path() + "/none").c_str();
  m_backend->setConfiguration(m_configuration);
  EXPECT_FALSE(m_backend->startSession(virtualDefinition(), binding, error));
  EXPECT_EQ(std::string(error.getData()), "Virtual desktop executable is unavailable: " + m_directory.path() + "/none");
}

// The worker's start waits without the back end's lock: other sessions are asked meanwhile.
TEST_F(VirtualSessionBackend, OtherSessionsAreAnsweredWhileAStartWaits) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "the owner is root";
  }
  const std::string fifo = m_directory.path() + "/gate";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  m_configuration.m_workerExecutable = makeScript(m_directory.path() + "/waits", "read line < " + fifo).c_str();
  m_backend->setConfiguration(m_configuration);
  std::atomic<bool> returned{false};
  String error;
  std::thread start([&] {
    RemoteSessionBinding binding;
    EXPECT_FALSE(m_backend->startSession(virtualDefinition(), binding, error));
    returned = true;
  });
  // Opening the gate for writing blocks until the worker reads it, so the start is waiting.
  const int gate = open(fifo.c_str(), O_WRONLY);
  ASSERT_GE(gate, 0);
  RemoteSessionBinding other;
  other.m_displayServerPid = 4242;
  EXPECT_FALSE(m_backend->isSessionRunning(other));
  m_backend->stopSession(other);
  EXPECT_FALSE(m_backend->findSession(other));
  VirtualSessionConfiguration configuration;
  m_backend->getConfiguration(configuration);
  EXPECT_FALSE(returned.load());
  ASSERT_EQ(write(gate, "go\n", 3), 3);
  close(gate);
  start.join();
  EXPECT_STREQ(error.getData(), "Virtual desktop supervisor did not become ready");
}

// A worker of a few shell lines: it reports, queues a newer report and a forged one, and then
// keeps what the server sends until the server lets go.
TEST_F(VirtualSessionBackend, BindsTheFirstReportAndFollowsItsWorker) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "the owner is root";
  }
  const std::string requests = m_directory.path() + "/requests";
  m_configuration.m_workerExecutable =
      makeScript(m_directory.path() + "/reports",
                 reportFormat(41, 42, 43, ":9") + "\n" + reportFormat(47, 42, 43, ":9") + "\n" +
                     reportFormat(48, 42, 49, ":9") + "\ncat <&$2 > " + requests)
          .c_str();
  m_backend->setConfiguration(m_configuration);
  RemoteSessionBinding binding;
  String error = "stale";
  ASSERT_TRUE(m_backend->startSession(virtualDefinition(), binding, error)) << error.getData();
  EXPECT_STREQ(error.getData(), "");
  EXPECT_EQ(binding.m_uid, 0);
  EXPECT_STREQ(binding.m_identity.getData(), "0");
  EXPECT_STREQ(binding.m_peerIdentity.getData(), "0");
  EXPECT_EQ(binding.m_agentPid, 41u);
  EXPECT_EQ(binding.m_displayServerPid, 42u);
  EXPECT_EQ(binding.m_desktopPid, 43u);
  EXPECT_STREQ(binding.m_display.getData(), ":9");
  EXPECT_FALSE(binding.m_active);
  EXPECT_TRUE(m_backend->isSessionRunning(binding));

  // The newer report counts; the forged one that follows it is refused, and leaves the queue.
  bool refused = false;
  for (int pass = 0; pass < 500 && !refused; ++pass) {
    RemoteSessionBinding current = binding;
    refused = !m_backend->updateSession(current);
    usleep(10000);
  }
  EXPECT_TRUE(refused);
  ASSERT_TRUE(m_backend->updateSession(binding));
  EXPECT_EQ(binding.m_agentPid, 47u);

  // Another desktop's binding reaches nothing.
  RemoteSessionBinding stranger = binding;
  stranger.m_desktopPid = 44;
  EXPECT_FALSE(m_backend->isSessionRunning(stranger));
  EXPECT_FALSE(m_backend->findSession(stranger));
  EXPECT_FALSE(m_backend->updateSession(stranger));
  m_backend->stopSession(stranger);
  EXPECT_TRUE(m_backend->isSessionRunning(binding));

  EXPECT_TRUE(m_backend->findSession(binding));
  m_backend->stopSession(binding);
  EXPECT_FALSE(m_backend->isSessionRunning(binding));
  const uint32_t asked = 47;
  EXPECT_EQ(zor_test::readFile(requests), std::string(reinterpret_cast<const char*>(&asked), sizeof(asked)));
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

// A start whose worker reports only after the back end was cleared binds nothing.
TEST_F(VirtualSessionBackend, ClearingDuringAStartBindsNothing) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "the owner is root";
  }
  const std::string fifo = m_directory.path() + "/gate";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  m_configuration.m_workerExecutable =
      makeScript(m_directory.path() + "/late", "read line < " + fifo + "\n" + reportFormat(41, 42, 43, ":9") +
                                                   "\ncat <&$2 > /dev/null")
          .c_str();
  m_backend->setConfiguration(m_configuration);
  bool started = true;
  String error;
  std::thread start([&] {
    RemoteSessionBinding binding;
    started = m_backend->startSession(virtualDefinition(), binding, error);
  });
  const int gate = open(fifo.c_str(), O_WRONLY);
  ASSERT_GE(gate, 0);
  m_backend->clear();
  ASSERT_EQ(write(gate, "go\n", 3), 3);
  close(gate);
  start.join();
  EXPECT_FALSE(started);
  EXPECT_STREQ(error.getData(), "Virtual desktop supervisor did not become ready");
  RemoteSessionBinding reported;
  reported.m_displayServerPid = 42;
  reported.m_desktopPid = 43;
  EXPECT_FALSE(m_backend->isSessionRunning(reported));
  VirtualSessionConfiguration kept;
  m_backend->getConfiguration(kept);
  EXPECT_STREQ(kept.m_workerExecutable.getData(), m_configuration.m_workerExecutable.getData());
}

// The supervisor obeys only the server that started it, as the server's user.
TEST_F(VirtualSessionBackend, SupervisorRefusesAForeignControlSocket) {
  struct Case {
    const char* m_name;
    bool m_inChild;
    bool m_otherUser;
    bool m_lowDescriptor;
  };
  const Case cases[] = {
      {"standard error", false, false, true},
      {"peer is this process, not its parent", false, false, false},
      {"peer runs as another user", true, true, false},
  };
  for (const Case& item : cases) {
    if (item.m_otherUser && geteuid() != 0) {
      continue;
    }
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends), 0);
    const int descriptor = item.m_lowDescriptor ? 2 : ends[1];
    int result = -1;
    if (item.m_inChild) {
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        _exit(seteuid(65534) == 0 ? m_backend->runSupervisor(descriptor, "root") : 99);
      }
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      result = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    } else {
      result = m_backend->runSupervisor(descriptor, "root");
    }
    EXPECT_EQ(result, 1) << item.m_name;
    char report[400];
    EXPECT_EQ(recv(ends[0], report, sizeof(report), MSG_DONTWAIT), -1) << item.m_name;
    EXPECT_EQ(errno, EAGAIN) << item.m_name;
    close(ends[0]);
    close(ends[1]);
  }
}

}  // namespace
}  // namespace remote_virtual_session_backend_test
