// Shared by the Vulkan device's tests: lavapipe pinned by VK_ICD_FILENAMES under the validation
// layer, whose log goes to a file of the test's own (a test fails on any "Validation Error" in
// it), a private XDG_RUNTIME_DIR, an X server of the test's own with a window of the X11 back end,
// and a child process of this program that runs one test with another environment.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lib_modules/zor_lib_vulkan/vulkan_graphics_device.h"
#include "lib_modules/zor_lib_vulkan/vulkan_module.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/i_window.h"
#include "zor_common/support/temporary_directory.h"
#include "zor_core/core_test_support.h"
#include "zor_system/system_module.h"
#include "zor_system/xvfb_server.h"

namespace zor_vulkan_test {

using zor_core_test::captureStdout;
using zor_core_test::contains;

const char* const kLavapipeManifest = "/usr/share/vulkan/icd.d/lvp_icd.x86_64.json";

// Mesa is not built for ThreadSanitizer: what it reports from inside itself is not ours.
#if defined(__SANITIZE_THREAD__)
#define ZOR_SKIP_ON_GPU_UNDER_TSAN() GTEST_SKIP() << "Mesa is not instrumented for ThreadSanitizer"
#else
#define ZOR_SKIP_ON_GPU_UNDER_TSAN() (void)0
#endif

inline std::string readFile(const std::string& p_path) {
  std::ifstream in(p_path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The mapped files of this process that name p_part.
inline bool mapsName(const std::string& p_part) { return contains(readFile("/proc/self/maps"), p_part); }

using zor_test::TemporaryDirectory;

// The environment every Vulkan test runs in, set before the loader reads it.
class VulkanEnvironment {
 public:
  VulkanEnvironment() {
    m_validationLog = m_directory.path() + "/validation.log";
    std::ofstream settings(m_directory.path() + "/vk_layer_settings.txt");
    settings << "khronos_validation.debug_action = VK_DBG_LAYER_ACTION_LOG_MSG\n"
             << "khronos_validation.report_flags = error\n"
             << "khronos_validation.log_filename = " << m_validationLog << "\n";
    settings.close();
    setenv("VK_ICD_FILENAMES", kLavapipeManifest, 1);
    setenv("VK_INSTANCE_LAYERS", "VK_LAYER_KHRONOS_validation", 1);
    setenv("VK_LAYER_SETTINGS_PATH", m_directory.path().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", m_directory.path().c_str(), 1);
  }
  ~VulkanEnvironment() {
    unsetenv("VK_INSTANCE_LAYERS");
    unsetenv("VK_LAYER_SETTINGS_PATH");
  }
  // What the validation layer reported so far.
  std::string validationLog() const { return readFile(m_validationLog); }
  const std::string& directory() const { return m_directory.path(); }

 private:
  TemporaryDirectory m_directory;
  std::string m_validationLog;
};

// Runs the test p_filter of this program in a child whose environment adds p_environment; the
// child's exit status and its standard output.
struct ChildResult {
  int m_status = -1;
  std::string m_output;
};

inline ChildResult runChildTest(const std::string& p_filter, const std::vector<std::string>& p_environment) {
  ChildResult result;
  TemporaryDirectory directory;
  const std::string outputPath = directory.path() + "/output";
  // Everything the child needs is built before the fork.
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    entries.emplace_back(*entry);
  }
  entries.insert(entries.end(), p_environment.begin(), p_environment.end());
  entries.emplace_back("ZOR_VULKAN_CHILD_TEST=1");
  std::vector<char*> envp;
  for (std::string& entry : entries) {
    envp.push_back(entry.data());
  }
  envp.push_back(nullptr);
  std::string filter = "--gtest_filter=" + p_filter;
  char self[] = "/proc/self/exe";
  char* argv[] = {self, filter.data(), nullptr};
  const pid_t pid = fork();
  if (pid == 0) {
    FILE* output = fopen(outputPath.c_str(), "w");
    if (output != nullptr) {
      dup2(fileno(output), STDOUT_FILENO);
      dup2(fileno(output), STDERR_FILENO);
    }
    execve(self, argv, envp.data());
    _exit(127);
  }
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
    result.m_status = WEXITSTATUS(status);
  }
  result.m_output = readFile(outputPath);
  return result;
}

// True in the child that runChildTest started.
inline bool isChildTest() { return getenv("ZOR_VULKAN_CHILD_TEST") != nullptr; }

// The modules up to the Vulkan module, with the loader open.
class VulkanModuleTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    m_appData->m_systemInitializeFunction = &zor::systemInitialize;
    ASSERT_TRUE(m_appData->systemInitialize());
  }
  void TearDown() override {
    if (zor::g_vulkanLoader.m_library != nullptr) {
      zor::vulkanDeinitialize();
    }
    InstalledApplicationData::TearDown();
  }
  void startModule() { ASSERT_TRUE(zor::libVulkanInitialize(m_appData)); }
};

// A window of the X11 back end on a server of the test's own, and a device made by the module.
class VulkanWindowTest : public VulkanModuleTest {
 protected:
  void SetUp() override {
    ZOR_SKIP_ON_GPU_UNDER_TSAN();
    m_environment = new VulkanEnvironment();
    VulkanModuleTest::SetUp();
    zor_system_test::XvfbServer::Options options;
    options.screen = "1280x1024x24";
    options.dpi = 96;
    m_server = new zor_system_test::XvfbServer(options);
    ASSERT_FALSE(m_server->getDisplay().empty()) << "Xvfb did not start";
    m_display = zor_createObjectAs<zor::ISystemDisplay>(zor::String("X11SystemDisplay"));
    ASSERT_NE(nullptr, m_display);
    ASSERT_TRUE(m_display->start(zor::String(m_server->getDisplay().c_str()), FALSE));
    m_window = m_display->createWindow();
    ASSERT_NE(nullptr, m_window);
    m_window->setDecoration(FALSE);
    m_window->setRect(zor::Rect<double>(0, 0, 320, 240), FALSE);
    ASSERT_TRUE(m_window->start());
    startModule();
  }
  void TearDown() override {
    if (m_device != nullptr) {
      m_device->release();
    }
    if (m_window != nullptr) {
      m_window->release();
    }
    if (m_display != nullptr) {
      m_display->release();
    }
    delete m_server;
    VulkanModuleTest::TearDown();
    if (m_environment != nullptr) {
      EXPECT_FALSE(contains(m_environment->validationLog(), "Validation Error")) << m_environment->validationLog();
      delete m_environment;
    }
  }

  zor::VulkanGraphicsDevice* newDevice() {
    zor::IObject* created = zor_createObjectFromName(zor::String("VulkanGraphicsDevice"));
    m_device = dynamic_cast<zor::VulkanGraphicsDevice*>(created);
    return m_device;
  }

  VulkanEnvironment* m_environment = nullptr;
  zor_system_test::XvfbServer* m_server = nullptr;
  zor::ISystemDisplay* m_display = nullptr;
  zor::IWindow* m_window = nullptr;
  zor::VulkanGraphicsDevice* m_device = nullptr;
};

}  // namespace zor_vulkan_test
