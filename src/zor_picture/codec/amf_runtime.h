// The calls the AMD plug-in and the broker capture's GPU device make into the AMF runtime
// ("libamfrt64.so.1"), declared by this project: only the interfaces, operations, property names
// and values they use, with the runtime version they ask for (1.5.2.0). The layout follows the
// runtime's object model (reference counted objects with virtual operations, wide-string property
// names, variants) as far as its users rely on it; whether it matches a given vendor runtime can
// only be checked on AMD hardware, so both are tested against the project's stub runtime alone.
// Header only: each user opens the runtime itself at run time.
#pragma once

#include <cstddef>
#include <cstdint>

namespace amf {

typedef int32_t AMF_RESULT;
inline constexpr AMF_RESULT AMF_OK = 0;
inline constexpr AMF_RESULT AMF_FAIL = 1;
inline constexpr AMF_RESULT AMF_NO_INTERFACE = 14;
inline constexpr AMF_RESULT AMF_NOT_FOUND = 16;
inline constexpr AMF_RESULT AMF_EOF = 23;
inline constexpr AMF_RESULT AMF_REPEAT = 24;
inline constexpr AMF_RESULT AMF_INPUT_FULL = 25;

// major << 48 | minor << 32 | release << 16 | build.
inline constexpr uint64_t AMF_REQUESTED_VERSION = 0x1000500020000ULL;

inline constexpr const char* AMF_RUNTIME_LIBRARY = "libamfrt64.so.1";
inline constexpr const char* AMF_INIT_NAME = "AMFInit";

enum AMF_MEMORY_TYPE : int32_t { AMF_MEMORY_UNKNOWN = 0, AMF_MEMORY_HOST = 1, AMF_MEMORY_VULKAN = 10 };
enum AMF_SURFACE_FORMAT : int32_t {
  AMF_SURFACE_UNKNOWN = 0,
  AMF_SURFACE_NV12 = 1,
  AMF_SURFACE_BGRA = 3,
  AMF_SURFACE_RGBA = 5,
};
enum AMF_VARIANT_TYPE : int32_t {
  AMF_VARIANT_EMPTY = 0,
  AMF_VARIANT_BOOL = 1,
  AMF_VARIANT_INT64 = 2,
  AMF_VARIANT_SIZE = 5,
  AMF_VARIANT_RATE = 7,
  AMF_VARIANT_INTERFACE = 12,
};
inline constexpr int32_t AMF_TRACE_DEBUG = 3;

struct AMFSize {
  int32_t width;
  int32_t height;
};
struct AMFRate {
  uint32_t num;
  uint32_t den;
};

class AMFInterface;

struct AMFVariant {
  AMF_VARIANT_TYPE type;
  union {
    bool boolValue;
    int64_t int64Value;
    AMFSize sizeValue;
    AMFRate rateValue;
    AMFInterface* interfaceValue;
  };
};

inline AMFVariant amfBool(bool p_value) {
  AMFVariant v{};
  v.type = AMF_VARIANT_BOOL;
  v.boolValue = p_value;
  return v;
}
inline AMFVariant amfInt64(int64_t p_value) {
  AMFVariant v{};
  v.type = AMF_VARIANT_INT64;
  v.int64Value = p_value;
  return v;
}
inline AMFVariant amfRate(uint32_t p_num, uint32_t p_den) {
  AMFVariant v{};
  v.type = AMF_VARIANT_RATE;
  v.rateValue = {p_num, p_den};
  return v;
}

// What QueryInterface is asked for.
enum class AMFInterfaceID : uint32_t { CONTEXT1 = 1, SURFACE = 2, BUFFER = 3 };

class AMFInterface {
 public:
  virtual long Acquire() = 0;
  virtual long Release() = 0;
  virtual AMF_RESULT QueryInterface(AMFInterfaceID p_id, void** p_out) = 0;

 protected:
  virtual ~AMFInterface() = default;
};

class AMFPropertyStorage : public AMFInterface {
 public:
  virtual AMF_RESULT SetProperty(const wchar_t* p_name, const AMFVariant& p_value) = 0;
  virtual AMF_RESULT GetProperty(const wchar_t* p_name, AMFVariant* p_value) = 0;
};

class AMFData : public AMFPropertyStorage {
 public:
  virtual AMF_MEMORY_TYPE GetMemoryType() = 0;
};

class AMFPlane : public AMFInterface {
 public:
  // For Vulkan memory: an AMFVulkanSurface.
  virtual void* GetNative() = 0;
  virtual int32_t GetWidth() = 0;
  virtual int32_t GetHeight() = 0;
  virtual int32_t GetHPitch() = 0;
};

class AMFSurface;

class AMFSurfaceObserver {
 public:
  virtual void OnSurfaceDataRelease(AMFSurface* p_surface) = 0;

 protected:
  virtual ~AMFSurfaceObserver() = default;
};

class AMFSurface : public AMFData {
 public:
  virtual AMF_SURFACE_FORMAT GetFormat() = 0;
  // Lent, not acquired.
  virtual AMFPlane* GetPlaneAt(size_t p_index) = 0;
  virtual void AddObserver(AMFSurfaceObserver* p_observer) = 0;
};

class AMFBuffer : public AMFData {
 public:
  virtual size_t GetSize() = 0;
  virtual void* GetNative() = 0;
};

class AMFContext : public AMFPropertyStorage {
 public:
  virtual AMF_RESULT Terminate() = 0;
  virtual AMF_RESULT AllocSurface(AMF_MEMORY_TYPE p_memory, AMF_SURFACE_FORMAT p_format, int32_t p_width,
                                  int32_t p_height, AMFSurface** p_surface) = 0;
};

class AMFContext1 : public AMFContext {
 public:
  // An AMFVulkanDevice, or null for a device the runtime opens itself.
  virtual AMF_RESULT InitVulkan(void* p_vulkanDevice) = 0;
  virtual void* GetVulkanDevice() = 0;
  virtual AMF_RESULT CreateSurfaceFromVulkanNative(void* p_vulkanSurface, AMFSurface** p_surface,
                                                   AMFSurfaceObserver* p_observer) = 0;
  // The device extensions a Vulkan device must enable for the runtime to work on it. With
  // p_names null *p_count is set to their number; otherwise at most *p_count names are written
  // and *p_count is set to how many were. The names stay valid while the context lives.
  virtual AMF_RESULT GetVulkanDeviceExtensions(size_t* p_count, const char** p_names) = 0;
};

class AMFComponent : public AMFPropertyStorage {
 public:
  virtual AMF_RESULT Init(AMF_SURFACE_FORMAT p_format, int32_t p_width, int32_t p_height) = 0;
  virtual AMF_RESULT Terminate() = 0;
  virtual AMF_RESULT SubmitInput(AMFData* p_data) = 0;
  virtual AMF_RESULT QueryOutput(AMFData** p_data) = 0;
};

class AMFTraceWriter {
 public:
  virtual void Write(const wchar_t* p_scope, const wchar_t* p_message) = 0;
  virtual void Flush() = 0;
  virtual ~AMFTraceWriter() = default;
};

class AMFTrace {
 public:
  virtual bool EnableWriter(const wchar_t* p_writerID, bool p_enable) = 0;
  virtual int32_t SetWriterLevel(const wchar_t* p_writerID, int32_t p_level) = 0;
  virtual int32_t SetGlobalLevel(int32_t p_level) = 0;
  virtual void RegisterWriter(const wchar_t* p_writerID, AMFTraceWriter* p_writer, bool p_enable) = 0;

 protected:
  virtual ~AMFTrace() = default;
};

class AMFDebug {
 protected:
  virtual ~AMFDebug() = default;
};

class AMFFactory {
 public:
  virtual AMF_RESULT CreateContext(AMFContext** p_context) = 0;
  virtual AMF_RESULT CreateComponent(AMFContext* p_context, const wchar_t* p_id, AMFComponent** p_component) = 0;
  virtual AMF_RESULT GetTrace(AMFTrace** p_trace) = 0;
  virtual AMF_RESULT GetDebug(AMFDebug** p_debug) = 0;

 protected:
  virtual ~AMFFactory() = default;
};

typedef AMF_RESULT (*AMFInit_Fn)(uint64_t p_version, AMFFactory** p_factory);

// A Vulkan device as the runtime and its users describe it to each other.
struct AMFVulkanDevice {
  size_t cbSizeof;
  void* pNext;
  void* hInstance;
  void* hPhysicalDevice;
  void* hDevice;
};

// A Vulkan image as the runtime and its users describe it to each other; the handles are Vulkan's.
struct AMFVulkanSurface {
  size_t cbSizeof;
  void* pNext;
  uint64_t hImage;
  uint64_t hMemory;
  int64_t iSize;
  uint32_t eFormat;
  int32_t iWidth;
  int32_t iHeight;
  uint32_t eCurrentLayout;
  uint32_t eUsage;
  uint32_t eAccess;
};

}  // namespace amf
