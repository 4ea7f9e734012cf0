// What the NVIDIA plug-in tests share: a test host that also answers for the OpenGL module the
// plug-in depends on, and the stub runtimes that stand in for the driver's, found through the
// library path (the test program re-runs itself with the stubs' directory on it).
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "nvidia_stubs/nvenc_stub_control.h"
#include "plugin_host_support.h"
#include "zor_system/system_module.h"

namespace zor_plugins_test {

// The stub encoding runtime's script and record, as the plug-in's instance of it holds them: the
// test keeps the library open, so the plug-in opens the same instance.
inline nvidia_stub::NvEncStubControl* nvEncStub() {
  static void* s_library = dlopen("libnvidia-encode.so.1", RTLD_NOW | RTLD_LOCAL);
  if (s_library == nullptr) {
    return nullptr;
  }
  auto control =
      reinterpret_cast<nvidia_stub::NvEncStubControlFunction>(dlsym(s_library, nvidia_stub::NVENC_STUB_CONTROL_NAME));
  return control != nullptr ? control() : nullptr;
}

inline zor::bool_t startOpenGLModule(zor::ApplicationData*) { return TRUE; }

// The host with the NVIDIA plug-in and the system module, whose capture base the plug-in's
// captures extend: the OpenGL module the plug-in names as a dependency is not part of this host, so
// the host registers a start function of its own in that module's slot.
class NvidiaPluginHostTest : public PluginHostTest {
 protected:
  NvidiaPluginHostTest() : PluginHostTest(ZOR_NVIDIA_PLUGIN_PATH, "zor_nvidia") {}

  void SetUp() override {
    PluginHostTest::SetUp();
    m_appData->m_libOpenGLInitializeFunction = &startOpenGLModule;
    m_appData->m_systemInitializeFunction = &zor::systemInitialize;
    ASSERT_TRUE(m_appData->systemInitialize());
  }
};

}  // namespace zor_plugins_test
