// The run-time binding of the Wayland and xkbcommon libraries: all or nothing per library, a
// missing function logs its name and the library's error line and leaves the library closed, a
// library still open is not opened again, and initialisation succeeds either way.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "zor_system/libraries/runtime_libraries.h"
#include "zor_system/system_test_support.h"

extern char** environ;

namespace zor_runtime_libraries_test {

using namespace zor;
using zor_system_test::captureStdout;
using zor_system_test::contains;

class RuntimeLibraries : public zor_core_test::InstalledApplicationData {};

TEST_F(RuntimeLibraries, ALibraryIsBoundWholeOrNotAtAllAndNotReopenedWhileOpen) {
  ASSERT_TRUE(systemInitialize(m_appData));
  const RuntimeLibraryEnum libraries[] = {RuntimeLibraryEnum::WAYLAND_CLIENT, RuntimeLibraryEnum::WAYLAND_CURSOR,
                                          RuntimeLibraryEnum::XKB_COMMON};
  void* handles[3] = {};
  for (uint32_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(zor_getRuntimeLibraryFileName(libraries[i]));
    handles[i] = zor_getRuntimeLibraryHandle(libraries[i]);
    for (uint32_t f = 0; f < zor_getRuntimeLibraryFunctionCount(libraries[i]); ++f) {
      EXPECT_EQ(zor_getRuntimeLibraryFunction(libraries[i], f) != nullptr, handles[i] != nullptr)
          << zor_getRuntimeLibraryFunctionName(libraries[i], f);
    }
  }
  EXPECT_EQ(zor_getRuntimeLibraryFunctionCount(libraries[0]), 41u);
  EXPECT_EQ(zor_getRuntimeLibraryFunctionCount(libraries[1]), 6u);
  EXPECT_EQ(zor_getRuntimeLibraryFunctionCount(libraries[2]), 31u);

  const std::string log = captureStdout([&] { EXPECT_TRUE(systemInitialize(m_appData)); });
  for (uint32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(zor_getRuntimeLibraryHandle(libraries[i]), handles[i]);
    // An open library logs nothing the second time.
    if (handles[i] != nullptr) {
      EXPECT_FALSE(contains(log, zor_getRuntimeLibraryFileName(libraries[i]))) << log;
    }
  }
  systemDeinitialize();
  for (RuntimeLibraryEnum library : libraries) {
    EXPECT_EQ(zor_getRuntimeLibraryHandle(library), nullptr);
    EXPECT_EQ(zor_getRuntimeLibraryFunction(library, 0), nullptr);
  }
}

// Run by the next test in a child process whose library path finds the stub client library
// first; skipped in an ordinary run.
TEST_F(RuntimeLibraries, ChildBindsTheStubClientLibrary) {
  if (getenv("ZOR_TEST_STUB_CHILD") == nullptr) {
    GTEST_SKIP() << "run by StubWithoutItsLastFunctionLeavesTheClientUnbound";
  }
  EXPECT_TRUE(systemInitialize(m_appData));
  EXPECT_EQ(zor_getRuntimeLibraryHandle(RuntimeLibraryEnum::WAYLAND_CLIENT), nullptr);
  for (uint32_t f = 0; f < 41; ++f) {
    EXPECT_EQ(zor_getRuntimeLibraryFunction(RuntimeLibraryEnum::WAYLAND_CLIENT, f), nullptr);
  }
  // The Wayland display cannot start; the X11 fall-back is the display start's.
}

TEST_F(RuntimeLibraries, StubWithoutItsLastFunctionLeavesTheClientUnbound) {
  int output[2];
  ASSERT_EQ(pipe(output), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  std::vector<std::string> environment = {std::string("LD_LIBRARY_PATH=") + ZOR_STUB_LIBRARY_DIR,
                                          "ZOR_TEST_STUB_CHILD=1"};
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (std::string(*variable).rfind("LD_LIBRARY_PATH=", 0) != 0) {
      environment.push_back(*variable);
    }
  }
  std::vector<char*> envp;
  for (std::string& variable : environment) {
    envp.push_back(variable.data());
  }
  envp.push_back(nullptr);
  std::string self = "/proc/self/exe";
  std::string filter = "--gtest_filter=RuntimeLibraries.ChildBindsTheStubClientLibrary";
  char* argv[] = {self.data(), filter.data(), nullptr};
  pid_t child = -1;
  ASSERT_EQ(posix_spawn(&child, self.c_str(), &actions, nullptr, argv, envp.data()), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(output[1]);
  std::string log;
  char buffer[4096];
  ssize_t count = 0;
  while ((count = read(output[0], buffer, sizeof(buffer))) > 0) {
    log.append(buffer, static_cast<size_t>(count));
  }
  close(output[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
  const size_t missing = log.find("Unable to get function address:wl_log_set_handler_client. Skip");
  const size_t handler = log.find("WARN  system void errorLibWaylandClient() - Unable to load library:libwayland-client.so.0");
  EXPECT_NE(missing, std::string::npos) << log;
  EXPECT_NE(handler, std::string::npos) << log;
  EXPECT_LT(missing, handler) << log;
  // The functions before the last were found.
  EXPECT_FALSE(contains(log, "Unable to get function address:wl_display_read_events")) << log;
  EXPECT_TRUE(contains(log, "[  PASSED  ] 1 test")) << log;
}

}  // namespace zor_runtime_libraries_test
