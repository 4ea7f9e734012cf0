// What the AMD plug-in tests share: a test host that also answers for the Vulkan module the plug-in
// depends on and registers a "VulkanSharedTexture" of its own, and the stub AMF runtime that
// stands in for the vendor's, found through the library path (the test program re-runs itself with
// the stub's directory on it).
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "amd_stubs/amf_stub_control.h"
#include "amf_support.h"
#include "plugin_host_support.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_shared_texture.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_system/system_module.h"

namespace zor_plugins_test {

// The stub runtime's script and record, as the plug-in's instance of it holds them: the test keeps
// the library open, so the plug-in opens the same instance.
inline amf_stub::AmfStubControl* amfStub() {
  static void* s_library = dlopen("libamfrt64.so.1", RTLD_NOW | RTLD_LOCAL);
  if (s_library == nullptr) {
    return nullptr;
  }
  auto control = reinterpret_cast<amf_stub::AmfStubControlFunction>(dlsym(s_library, amf_stub::AMF_STUB_CONTROL_NAME));
  return control != nullptr ? control() : nullptr;
}

inline constexpr zor::GUID_t TEST_VULKAN_SHARED_TEXTURE_GUID = zor_makeGUID("3c0d7a52-6b1e-4f0a-9d8e-2a4b6c8e0f11");

struct TestVulkanSharedTextureLevel : zor::StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("VulkanSharedTexture", TEST_VULKAN_SHARED_TEXTURE_GUID)

  void release_This() {
    if (m_handle.owner != nullptr && m_handle.release != nullptr) {
      m_handle.release(m_handle.owner);
    }
    memset(&m_handle, 0, sizeof(m_handle));
  }

  void* m_originalTexture = nullptr;
  zor::AMFVulkanSharedHandle m_handle = {};
};

// The host's Vulkan texture as the plug-in relies on it: it copies the first 48 bytes of a handle,
// takes a reference on the new owner and gives back the one it held, and hands out its own copy
// while that names an image.
class TestVulkanSharedTexture
    : public zor::WrapperLevelT<TestVulkanSharedTexture, zor::WSharedTexture, TestVulkanSharedTextureLevel> {
 public:
  zor::IReadbackContext* getReadbackContext(uint8_t) const override { return nullptr; }
  void setReadbackContext(zor::IReadbackContext*) override {}
  void* getOriginalTexture() const override { return getLevel().m_originalTexture; }
  void setOriginalTexture(void* p_texture) override { getLevel().m_originalTexture = p_texture; }
  void* getSharedHandle() const override {
    const TestVulkanSharedTextureLevel& level = getLevel();
    return level.m_handle.surface != nullptr ? const_cast<zor::AMFVulkanSharedHandle*>(&level.m_handle) : nullptr;
  }
  void setSharedHandle(void* p_handle) override {
    TestVulkanSharedTextureLevel& level = getLevel();
    zor::AMFVulkanSharedHandle previous = level.m_handle;
    memset(&level.m_handle, 0, sizeof(level.m_handle));
    if (p_handle != nullptr) {
      memcpy(&level.m_handle, p_handle, zor::ZOR_AMF_SHARED_HANDLE_BASIC_SIZE);
      level.m_handle.size = zor::ZOR_AMF_SHARED_HANDLE_BASIC_SIZE;
      if (level.m_handle.owner != nullptr && level.m_handle.acquire != nullptr) {
        level.m_handle.acquire(level.m_handle.owner);
      }
    }
    if (previous.owner != nullptr && previous.release != nullptr) {
      previous.release(previous.owner);
    }
  }
  zor::IImage* copyToSystemMemory(zor::IImage*) const override { return nullptr; }
  zor::bool_t getDeviceInfo(uint32_t& p_first, uint32_t& p_second) const override {
    p_first = zor::ZOR_VULKAN_DEVICE_INFO;
    p_second = 0;
    return TRUE;
  }
};

// A texture that hands out a whole copy of the handle it was given, mutex included, so that the
// plug-in sees each record as its producer made it.
class PassThroughTexture : public TestVulkanSharedTexture {
 public:
  void* getSharedHandle() const override { return m_raw; }
  void setSharedHandle(void* p_handle) override {
    m_copy = *static_cast<zor::AMFVulkanSharedHandle*>(p_handle);
    m_raw = &m_copy;
  }

 private:
  zor::AMFVulkanSharedHandle m_copy = {};
  void* m_raw = nullptr;
};

inline zor::bool_t startVulkanModule(zor::ApplicationData*) { return TRUE; }

// The host with the AMD plug-in and the system module, whose capture base the plug-in's capture
// extends: the Vulkan module the plug-in names as a dependency is not part of this host, so the
// host registers a start function of its own in that module's slot.
class AmdPluginHostTest : public PluginHostTest {
 protected:
  AmdPluginHostTest() : PluginHostTest(ZOR_AMD_PLUGIN_PATH, "zor_amd") {}

  void SetUp() override {
    PluginHostTest::SetUp();
    ASSERT_NE(amfStub(), nullptr) << "the stub runtime is not on the library path";
    amfStub()->reset();
    m_appData->m_libVulkanInitializeFunction = &startVulkanModule;
    m_appData->m_systemInitializeFunction = &zor::systemInitialize;
    ASSERT_TRUE(m_appData->systemInitialize());
  }
  void TearDown() override {
    auto deinitialize = entry<void (*)()>("zor_plugin_deinitialize");
    if (deinitialize != nullptr) {
      deinitialize();
    }
    PluginHostTest::TearDown();
  }

  // The plug-in's copy of one of its exported data symbols.
  template <typename T>
  T dataSymbol(const char* p_name) const {
    T* address = reinterpret_cast<T*>(dlsym(m_library, p_name));
    return address != nullptr ? *address : T();
  }
};

}  // namespace zor_plugins_test
