// What the AMD plug-in's classes share: the process-wide runtime entry point and factory, the
// shared-handle record through which Vulkan images cross between the runtime and the host's
// Vulkan module, the guard that keeps a shared texture (and its device) held while the runtime
// uses its image, the observer that keeps a host texture alive as long as a runtime surface wraps
// it, the creation of a context bound to a Vulkan device, and the writer that routes the runtime's
// trace lines into the framework log.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_picture/codec/amf_runtime.h"
#include "zor_common/base/types.h"
#include "zor_common/picture/i_shared_texture.h"
#include "zor_common/zor_threading/recursive_mutex.h"

// Set by the plug-in's initialisation, cleared by its de-initialisation or a failed initialisation.
extern "C" {
extern __attribute__((visibility("default"))) amf::AMFInit_Fn zor_lib_AMFInit;
extern __attribute__((visibility("default"))) amf::AMFFactory* lib_zor_amfFactory;
}

// Forwards each runtime trace line to the framework log at DEBUG; one static instance a process.
class ZORAMFTraceWriter : public amf::AMFTraceWriter {
 public:
  void Write(const wchar_t* p_scope, const wchar_t* p_message) override;
  void Flush() override;
  ~ZORAMFTraceWriter() override = default;

  static ZORAMFTraceWriter* instance();
};

namespace zor {

// The bounded waits on the runtime: a runtime that keeps its input queue full, or never has
// output, fails the frame after this many tries, a millisecond apart, instead of holding the
// caller (and a shared device) forever.
inline constexpr uint32_t ZOR_AMF_MAX_TRIES = 1000;
inline constexpr unsigned int ZOR_AMF_RETRY_SLEEP_MICROSECONDS = 1000;

// The device type a Vulkan shared texture reports in the first word of getDeviceInfo.
inline constexpr uint32_t ZOR_VULKAN_DEVICE_INFO = 3;

// Its layout is fixed: the record crosses between the host's Vulkan module, the plug-in and the
// server's capture broker, each built on its own.
struct AMFVulkanSharedHandle {
  uint32_t size;
  uint32_t reserved;
  amf::AMFVulkanDevice* device;
  amf::AMFVulkanSurface* surface;
  void* owner;
  void (*acquire)(void* p_owner);
  void (*release)(void* p_owner);
  // Present only when size is greater than 55.
  RecursiveMutex* mutex;
};
static_assert(offsetof(AMFVulkanSharedHandle, device) == 8 && offsetof(AMFVulkanSharedHandle, surface) == 16 &&
              offsetof(AMFVulkanSharedHandle, owner) == 24 && offsetof(AMFVulkanSharedHandle, acquire) == 32 &&
              offsetof(AMFVulkanSharedHandle, release) == 40 && offsetof(AMFVulkanSharedHandle, mutex) == 48 &&
              sizeof(AMFVulkanSharedHandle) == 56);
inline constexpr uint32_t ZOR_AMF_SHARED_HANDLE_BASIC_SIZE = 48;

// The handle when it names a device and an image, else null.
const AMFVulkanSharedHandle* zor_getUsableAMFVulkanHandle(const void* p_handle);
// The handle's device mutex, null when the record is too short to carry one.
RecursiveMutex* zor_getAMFVulkanHandleMutex(const void* p_handle);

// Holds a reference on the texture and, when its handle carries one, its device mutex, for the
// guard's scope.
class AMFVulkanTextureLock {
 public:
  explicit AMFVulkanTextureLock(ISharedTexture* p_texture);
  ~AMFVulkanTextureLock();
  AMFVulkanTextureLock(const AMFVulkanTextureLock&) = delete;
  AMFVulkanTextureLock& operator=(const AMFVulkanTextureLock&) = delete;

  RecursiveMutex* getMutex() const { return m_mutex; }

 private:
  ISharedTexture* m_texture;
  RecursiveMutex* m_mutex;
};

// Keeps one reference on a host texture until the runtime says the surface wrapping its image no
// longer needs the data; then gives it back and deletes itself.
class AMFImportedTextureObserver : public amf::AMFSurfaceObserver {
 public:
  explicit AMFImportedTextureObserver(ISharedTexture* p_texture);
  void OnSurfaceDataRelease(amf::AMFSurface* p_surface) override;

 private:
  ~AMFImportedTextureObserver() override = default;
  ISharedTexture* m_texture;
};

// Which step of binding a new context to a Vulkan device failed.
enum class AMFContextFailureEnum : uint32_t { NONE = 0, CREATE = 1, VULKAN = 2 };

// A context from the process factory bound to p_vulkanDevice (null: the runtime opens a device of
// its own). On failure p_context is null, p_failure names the step and the result is the runtime's;
// a context whose binding failed has been terminated and released.
amf::AMF_RESULT zor_createAMFVulkanContext(amf::AMFVulkanDevice* p_vulkanDevice, amf::AMFContext*& p_context,
                                           AMFContextFailureEnum& p_failure);
// The context's Vulkan device, null when it has none.
amf::AMFVulkanDevice* zor_getAMFContextVulkanDevice(amf::AMFContext* p_context);
// Terminates and releases whichever of the two is set, the component first, and clears both.
void zor_releaseAMFObjects(amf::AMFComponent*& p_component, amf::AMFContext*& p_context);

}  // namespace zor
