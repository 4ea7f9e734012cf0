// A scripted stand-in for the AMF runtime, built as "libamfrt64.so.1" for the AMD plug-in tests: it
// answers what the control block says, records every call with its parameters, hands out canned
// bitstreams and captured surfaces, and counts its live objects so that a test sees what the
// plug-in failed to give back.
#include <cstring>
#include <string>
#include <vector>

#include "amf_stub_control.h"

namespace {

using namespace amf;
using amf_stub::AmfStubControl;

// The one block that test and stub share. The test writes scripted answers into it, and the
// objects below read them and add their calls, arguments and live counts. Control passes from
// AMFInit to the factory, on to contexts and components, and from those to surfaces and buffers,
// so everything the plug-in obtains leads back here.
AmfStubControl s_control;

// Cuts each wide character to one byte, which keeps ASCII names such as the component ids intact.
// A null pointer gives an empty string.
std::string narrow(const wchar_t* p_text) {
  std::string out;
  for (; p_text != nullptr && *p_text != 0; ++p_text) {
    out += static_cast<char>(*p_text);
  }
  return out;
}

// Scripted results are used up one per call, front first, and then the default answers for good.
// With a queue of {A, B} and default D, four calls give A, B, D, D.
AMF_RESULT nextResult(std::vector<AMF_RESULT>& p_queue, AMF_RESULT p_default) {
  if (p_queue.empty()) {
    return p_default;
  }
  const AMF_RESULT result = p_queue.front();
  p_queue.erase(p_queue.begin());
  return result;
}

// Reference counting shared by the stub's heap objects. A new object starts with one reference,
// owned by whoever asked for it, and the last Release deletes it. The constructor and destructor
// keep liveObjects in step, so a count that stays up points to a reference not given back.
template <typename Base>
class Counted : public Base {
 public:
  Counted() { ++s_control.liveObjects; }
  long Acquire() override { return ++m_references; }
  long Release() override {
    // The new count is kept in a local because the member no longer exists once the object has
    // deleted itself.
    const long left = --m_references;
    if (left == 0) {
      delete this;
    }
    return left;
  }
  // The default is a refusal that also clears the output. Classes that can be queried override it
  // for their own id.
  AMF_RESULT QueryInterface(AMFInterfaceID, void** p_out) override {
    *p_out = nullptr;
    return AMF_NO_INTERFACE;
  }

 protected:
  // Protected, so that outside code can neither delete an object directly nor put one on the
  // stack; Release is the way to end it.
  ~Counted() override { --s_control.liveObjects; }

 private:
  long m_references = 1;
};

// Adds a property store that owns the interface values in it. SetProperty stores a variant without
// acquiring, so the store takes over the setter's reference.
template <typename Base>
class WithProperties : public Counted<Base> {
 public:
  AMF_RESULT SetProperty(const wchar_t* p_name, const AMFVariant& p_value) override {
    m_values[p_name] = p_value;
    return AMF_OK;
  }
  AMF_RESULT GetProperty(const wchar_t* p_name, AMFVariant* p_value) override {
    auto it = m_values.find(p_name);
    // An unknown name leaves the caller's variant untouched.
    if (it == m_values.end()) {
      return AMF_NOT_FOUND;
    }
    *p_value = it->second;
    // The reader gets a reference of its own and must release it; the store keeps its one.
    if (p_value->type == AMF_VARIANT_INTERFACE && p_value->interfaceValue != nullptr) {
      p_value->interfaceValue->Acquire();
    }
    return AMF_OK;
  }

 protected:
  // Gives back the stored references, so that a buffer attached to a surface leaves the live count
  // along with that surface, unless someone else still holds it.
  ~WithProperties() override {
    for (auto& entry : m_values) {
      if (entry.second.type == AMF_VARIANT_INTERFACE && entry.second.interfaceValue != nullptr) {
        entry.second.interfaceValue->Release();
      }
    }
  }
  std::map<std::wstring, AMFVariant> m_values;
};

// A piece of host memory that owns its bytes. The pointer from GetNative stays good only while the
// buffer is alive.
class StubBuffer : public WithProperties<AMFBuffer> {
 public:
  explicit StubBuffer(std::vector<uint8_t> p_bytes) : m_bytes(std::move(p_bytes)) {}
  AMF_MEMORY_TYPE GetMemoryType() override { return AMF_MEMORY_HOST; }
  size_t GetSize() override { return m_bytes.size(); }
  void* GetNative() override { return m_bytes.data(); }
  AMF_RESULT QueryInterface(AMFInterfaceID p_id, void** p_out) override {
    if (p_id != AMFInterfaceID::BUFFER) {
      *p_out = nullptr;
      return AMF_NO_INTERFACE;
    }
    // A successful query adds a reference, which the caller has to release.
    Acquire();
    *p_out = static_cast<AMFBuffer*>(this);
    return AMF_OK;
  }

 private:
  std::vector<uint8_t> m_bytes;
};

// Planes are members of their surface and live exactly as long as it does. Acquire and Release
// therefore count nothing, and a plane pointer must not be used after its surface is gone.
class StubPlane : public AMFPlane {
 public:
  long Acquire() override { return 1; }
  long Release() override { return 1; }
  AMF_RESULT QueryInterface(AMFInterfaceID, void** p_out) override {
    *p_out = nullptr;
    return AMF_NO_INTERFACE;
  }
  void* GetNative() override { return m_native; }
  int32_t GetWidth() override { return m_width; }
  int32_t GetHeight() override { return m_height; }
  int32_t GetHPitch() override { return m_pitch; }

  void* m_native = nullptr;
  int32_t m_width = 0;
  int32_t m_height = 0;
  int32_t m_pitch = 0;
};

class StubSurface : public WithProperties<AMFSurface> {
 public:
  StubSurface(AMF_MEMORY_TYPE p_memory, AMF_SURFACE_FORMAT p_format, int32_t p_width, int32_t p_height)
      : m_memory(p_memory), m_format(p_format) {
    memset(&m_vulkan, 0, sizeof(m_vulkan));
    m_vulkan.cbSizeof = sizeof(m_vulkan);
    // A non-zero number that serves as the image's name. The base constructor has already counted
    // this surface, so with three other objects alive it becomes 0x1004.
    m_vulkan.hImage = 0x1000 + static_cast<uint64_t>(s_control.liveObjects);
    m_vulkan.iWidth = p_width;
    m_vulkan.iHeight = p_height;
    // NV12 has a luma plane and a plane of interleaved chroma; other formats are given a single
    // plane.
    const int planes = p_format == AMF_SURFACE_NV12 ? 2 : 1;
    for (int i = 0; i < planes; ++i) {
      StubPlane& plane = m_planes[i];
      // Chroma is halved in both directions and rounded up, so that odd sizes keep their last
      // column and row: 1921x1081 gives 961x541.
      plane.m_width = i == 0 ? p_width : (p_width + 1) / 2;
      plane.m_height = i == 0 ? p_height : (p_height + 1) / 2;
      // Pitches wider than a row, so that a writer that ignores them is caught; NV12 chroma rows
      // share the luma pitch.
      plane.m_pitch = ((p_width + 1) / 2) * 2 + 16;
      if (p_memory == AMF_MEMORY_HOST) {
        // The 0xEE fill makes bytes that nobody wrote show up in the recorded planes, where zeros
        // could pass for black or for missing data.
        m_bytes[i].assign(static_cast<size_t>(plane.m_pitch) * static_cast<size_t>(plane.m_height), 0xEE);
        plane.m_native = m_bytes[i].data();
      } else {
        // Outside host memory there are no bytes to map, so each plane answers with the surface's
        // Vulkan description instead.
        plane.m_native = &m_vulkan;
      }
    }
    m_planeCount = planes;
  }
  AMF_MEMORY_TYPE GetMemoryType() override { return m_memory; }
  AMF_SURFACE_FORMAT GetFormat() override { return m_format; }
  AMFPlane* GetPlaneAt(size_t p_index) override {
    // The array always has two entries, but only those the format uses are handed out; a higher
    // index gives null.
    return p_index < static_cast<size_t>(m_planeCount) ? &m_planes[p_index] : nullptr;
  }
  // Observers are kept as plain pointers and called from the destructor, so each must stay alive
  // until the surface is gone.
  void AddObserver(AMFSurfaceObserver* p_observer) override { m_observers.push_back(p_observer); }
  AMF_RESULT QueryInterface(AMFInterfaceID p_id, void** p_out) override {
    if (p_id != AMFInterfaceID::SURFACE) {
      *p_out = nullptr;
      return AMF_NO_INTERFACE;
    }
    Acquire();
    *p_out = static_cast<AMFSurface*>(this);
    return AMF_OK;
  }

  // Copies a submitted frame into the control block with the row padding removed, so a test can
  // compare plain pixels. Earlier bytes are cleared first, and a surface that is not NV12 in host
  // memory leaves both planes empty, with only its memory type recorded.
  void recordPlanes() {
    s_control.submittedMemory = m_memory;
    s_control.submittedY.clear();
    s_control.submittedUV.clear();
    if (m_memory != AMF_MEMORY_HOST || m_format != AMF_SURFACE_NV12) {
      return;
    }
    for (int i = 0; i < 2; ++i) {
      std::vector<uint8_t>& out = i == 0 ? s_control.submittedY : s_control.submittedUV;
      // The chroma width counts U and V pairs, hence two bytes for each: 961 pairs make a row of
      // 1922 bytes.
      const size_t rowBytes = i == 0 ? static_cast<size_t>(m_planes[0].m_width) : static_cast<size_t>(m_planes[1].m_width) * 2;
      for (int32_t row = 0; row < m_planes[i].m_height; ++row) {
        const uint8_t* start = m_bytes[i].data() + static_cast<size_t>(row) * static_cast<size_t>(m_planes[i].m_pitch);
        out.insert(out.end(), start, start + rowBytes);
      }
    }
  }

 protected:
  // Runs when the last reference goes, so observers learn the moment at which nobody uses the
  // surface any more. The surface's own members still exist while they are called.
  ~StubSurface() override {
    for (AMFSurfaceObserver* observer : m_observers) {
      ++s_control.observersCalled;
      observer->OnSurfaceDataRelease(this);
    }
  }

 private:
  AMF_MEMORY_TYPE m_memory;
  AMF_SURFACE_FORMAT m_format;
  AMFVulkanSurface m_vulkan;
  StubPlane m_planes[2];
  std::vector<uint8_t> m_bytes[2];
  int m_planeCount = 0;
  std::vector<AMFSurfaceObserver*> m_observers;
};

// The device that GetVulkanDevice answers after InitVulkan was called with null, when the runtime
// is left to bring its own.
AMFVulkanDevice s_ownDevice = {sizeof(AMFVulkanDevice), nullptr, reinterpret_cast<void*>(0x11),
                               reinterpret_cast<void*>(0x12), reinterpret_cast<void*>(0x13)};

class StubContext : public WithProperties<AMFContext1> {
 public:
  AMF_RESULT Terminate() override {
    s_control.calls.push_back("Context.Terminate");
    return AMF_OK;
  }
  AMF_RESULT AllocSurface(AMF_MEMORY_TYPE p_memory, AMF_SURFACE_FORMAT p_format, int32_t p_width, int32_t p_height,
                          AMFSurface** p_surface) override {
    s_control.calls.push_back("Context.AllocSurface");
    *p_surface = new StubSurface(p_memory, p_format, p_width, p_height);
    return AMF_OK;
  }
  AMF_RESULT InitVulkan(void* p_device) override {
    s_control.calls.push_back("Context.InitVulkan");
    // The device is recorded before the scripted answer is looked at, so refused attempts are seen
    // as well. m_device changes only on success.
    s_control.initVulkanDevices.push_back(p_device);
    if (s_control.initVulkanResult == AMF_OK) {
      m_device = p_device != nullptr ? p_device : &s_ownDevice;
    }
    return s_control.initVulkanResult;
  }
  void* GetVulkanDevice() override { return m_device; }
  AMF_RESULT CreateSurfaceFromVulkanNative(void* p_surface, AMFSurface** p_out, AMFSurfaceObserver*) override {
    s_control.calls.push_back("Context.CreateSurfaceFromVulkanNative");
    const AMFVulkanSurface* native = static_cast<const AMFVulkanSurface*>(p_surface);
    // Records which image was imported. The new surface takes over only the size and gets an image
    // number of its own, so a test must look here to check the import.
    s_control.importedImage = reinterpret_cast<void*>(native->hImage);
    *p_out = new StubSurface(AMF_MEMORY_VULKAN, AMF_SURFACE_BGRA, native->iWidth, native->iHeight);
    return AMF_OK;
  }
  AMF_RESULT GetVulkanDeviceExtensions(size_t* p_count, const char** p_names) override {
    s_control.calls.push_back("Context.GetVulkanDeviceExtensions");
    if (s_control.vulkanExtensionsResult != AMF_OK) {
      return s_control.vulkanExtensionsResult;
    }
    const size_t available = s_control.vulkanExtensions.size();
    // Works in two steps: a call without an array reports how many names there are, and a second
    // call fills the array. With three names and room for two, two are written and the count
    // becomes 2. The pointers lead into the control block's strings and hold until that list
    // changes.
    if (p_names != nullptr) {
      for (size_t i = 0; i < available && i < *p_count; ++i) {
        p_names[i] = s_control.vulkanExtensions[i].c_str();
      }
      *p_count = available < *p_count ? available : *p_count;
    } else {
      *p_count = available;
    }
    return AMF_OK;
  }
  AMF_RESULT QueryInterface(AMFInterfaceID p_id, void** p_out) override {
    // Any scripted failure comes out as AMF_NO_INTERFACE, whatever code the test chose.
    if (p_id != AMFInterfaceID::CONTEXT1 || s_control.contextQueryResult != AMF_OK) {
      *p_out = nullptr;
      return AMF_NO_INTERFACE;
    }
    Acquire();
    *p_out = static_cast<AMFContext1*>(this);
    return AMF_OK;
  }

 private:
  void* m_device = nullptr;
};

// One class plays every component, and the id it was created with decides its behaviour: the
// display capture makes surfaces, the converter answers with a converted surface, and any other id
// answers with the scripted bitstream.
class StubComponent : public WithProperties<AMFComponent> {
 public:
  explicit StubComponent(const wchar_t* p_id) : m_id(p_id) {}
  AMF_RESULT SetProperty(const wchar_t* p_name, const AMFVariant& p_value) override {
    // Recorded before the failure lookup, so a refused property still shows in the list. It is not
    // stored, however, and GetProperty will not find it.
    s_control.properties.push_back({m_id, p_name, p_value});
    auto failure = s_control.propertyFailures.find(p_name);
    if (failure != s_control.propertyFailures.end()) {
      return failure->second;
    }
    return WithProperties<AMFComponent>::SetProperty(p_name, p_value);
  }
  AMF_RESULT GetProperty(const wchar_t* p_name, AMFVariant* p_value) override {
    // The display size comes from the script rather than the property store, so a test can change
    // it or make it disappear while the component is running.
    if (m_id == L"AMFDisplayCapture" && std::wstring(p_name) == L"Resolution") {
      if (!s_control.resolutionPresent) {
        return AMF_NOT_FOUND;
      }
      p_value->type = AMF_VARIANT_SIZE;
      p_value->sizeValue = {s_control.displayWidth, s_control.displayHeight};
      return AMF_OK;
    }
    return WithProperties<AMFComponent>::GetProperty(p_name, p_value);
  }
  AMF_RESULT Init(AMF_SURFACE_FORMAT p_format, int32_t p_width, int32_t p_height) override {
    s_control.calls.push_back("Component.Init " + narrow(m_id.c_str()));
    s_control.lastInitFormat = p_format;
    s_control.lastInitWidth = p_width;
    s_control.lastInitHeight = p_height;
    auto it = s_control.componentInitResults.find(m_id);
    // An id without a scripted result initializes successfully.
    return it != s_control.componentInitResults.end() ? it->second : AMF_OK;
  }
  AMF_RESULT Terminate() override {
    s_control.calls.push_back("Component.Terminate " + narrow(m_id.c_str()));
    // Drops the input still held, which lets that surface's observers run if this was its last
    // reference.
    releasePending();
    return AMF_OK;
  }
  AMF_RESULT SubmitInput(AMFData* p_data) override {
    // Read by a test's second thread while the encoder submits.
    __atomic_fetch_add(&s_control.submits, 1, __ATOMIC_SEQ_CST);
    const AMF_RESULT result = nextResult(s_control.submitResults, s_control.submitDefault);
    // A refused or empty submit leaves the pending surface as it was, so the caller can submit the
    // same frame again.
    if (result == AMF_OK && p_data != nullptr) {
      AMFSurface* surface = nullptr;
      // The query returns a reference of its own, which becomes m_pending. The surface therefore
      // outlives the caller's Release until output is fetched, a new input arrives or the
      // component ends.
      if (p_data->QueryInterface(AMFInterfaceID::SURFACE, reinterpret_cast<void**>(&surface)) == AMF_OK) {
        // The cast holds because the surfaces in these tests come from this stub's own contexts
        // and components.
        static_cast<StubSurface*>(surface)->recordPlanes();
        // The older input goes only after the new reference was taken, so submitting the same
        // surface twice cannot destroy it in between.
        releasePending();
        m_pending = surface;
      }
    }
    return result;
  }
  AMF_RESULT QueryOutput(AMFData** p_data) override {
    // Every query is counted, whichever component is asked and whatever the answer. The output is
    // cleared next, so all failing paths hand back null.
    ++s_control.queries;
    *p_data = nullptr;
    if (m_id == L"AMFDisplayCapture") {
      // All components draw from the same result queue, so in a test that runs several, the order
      // of their queries decides who gets which entry.
      const AMF_RESULT result = nextResult(s_control.queryResults, s_control.queryDefault);
      if (result != AMF_OK) {
        return result;
      }
      *p_data = makeCapturedSurface();
      return AMF_OK;
    }
    const AMF_RESULT result = nextResult(s_control.queryResults, s_control.queryDefault);
    if (result != AMF_OK) {
      return result;
    }
    if (m_id == L"AMFVideoConverter") {
      // Handing out a result ends the use of the input, as it does for the bitstream below.
      // Whether an input was pending is not checked; the script alone decides if there is output.
      releasePending();
      *p_data = new StubSurface(AMF_MEMORY_VULKAN, AMF_SURFACE_BGRA, s_control.planeWidth, s_control.planeHeight);
      return AMF_OK;
    }
    releasePending();
    *p_data = new StubBuffer(s_control.bitstream);
    return AMF_OK;
  }

 protected:
  ~StubComponent() override { releasePending(); }

 private:
  void releasePending() {
    if (m_pending != nullptr) {
      m_pending->Release();
      m_pending = nullptr;
    }
  }
  StubSurface* makeCapturedSurface() {
    StubSurface* surface =
        new StubSurface(s_control.captureMemory, s_control.captureFormat, s_control.planeWidth, s_control.planeHeight);
    // The property is set only when wanted. Otherwise it is absent, and a reader gets
    // AMF_NOT_FOUND rather than false.
    if (s_control.dcc) {
      surface->SetProperty(L"DisplayCaptureDCC", amfBool(true));
    }
    if (s_control.dirtyRectsPresent) {
      // The extra bytes let a test build a list whose length does not come out even: four values
      // and 3 extra bytes make 19. A list that is present but empty still attaches a buffer, which
      // differs from having no property at all.
      std::vector<uint8_t> bytes(s_control.dirtyRects.size() * 4 + s_control.extraDirtyBytes, 0);
      if (!s_control.dirtyRects.empty()) {
        memcpy(bytes.data(), s_control.dirtyRects.data(), s_control.dirtyRects.size() * 4);
      }
      AMFVariant value{};
      value.type = AMF_VARIANT_INTERFACE;
      value.interfaceValue = new StubBuffer(bytes);
      // The surface takes over the buffer's first reference.
      surface->SetProperty(L"DirtyRects", value);
    }
    return surface;
  }

  std::wstring m_id;
  AMFSurface* m_pending = nullptr;
};

// Writes each call down as one line of text in a shared list, so a test can check the order across
// different methods.
class StubTrace : public AMFTrace {
 public:
  bool EnableWriter(const wchar_t* p_id, bool p_enable) override {
    s_control.traceCalls.push_back("EnableWriter " + narrow(p_id) + (p_enable ? " true" : " false"));
    return true;
  }
  int32_t SetWriterLevel(const wchar_t* p_id, int32_t p_level) override {
    s_control.traceCalls.push_back("SetWriterLevel " + narrow(p_id) + " " + std::to_string(p_level));
    return 0;
  }
  int32_t SetGlobalLevel(int32_t p_level) override {
    s_control.traceCalls.push_back("SetGlobalLevel " + std::to_string(p_level));
    return 0;
  }
  void RegisterWriter(const wchar_t* p_id, AMFTraceWriter* p_writer, bool p_enable) override {
    s_control.traceCalls.push_back("RegisterWriter " + narrow(p_id) + (p_enable ? " true" : " false"));
    // Kept so that a test can write through it in the runtime's place. The pointer is not owned
    // and is good only while the plug-in keeps its writer.
    s_control.registeredWriter = p_writer;
  }
};

class StubDebug : public AMFDebug {};

// Trace, debug and factory are single static objects. They are not counted in liveObjects, and
// callers have nothing to release.
StubTrace s_trace;
StubDebug s_debug;

class StubFactory : public AMFFactory {
 public:
  AMF_RESULT CreateContext(AMFContext** p_context) override {
    s_control.calls.push_back("Factory.CreateContext");
    if (s_control.createContextResult != AMF_OK) {
      *p_context = nullptr;
      return s_control.createContextResult;
    }
    *p_context = new StubContext();
    return AMF_OK;
  }
  AMF_RESULT CreateComponent(AMFContext*, const wchar_t* p_id, AMFComponent** p_component) override {
    s_control.calls.push_back("Factory.CreateComponent " + narrow(p_id));
    // Only an id with a scripted failure is refused; an id that is absent or scripted as AMF_OK
    // gets a new component with one reference for the caller.
    auto it = s_control.createComponentResults.find(p_id);
    if (it != s_control.createComponentResults.end() && it->second != AMF_OK) {
      *p_component = nullptr;
      return it->second;
    }
    *p_component = new StubComponent(p_id);
    return AMF_OK;
  }
  AMF_RESULT GetTrace(AMFTrace** p_trace) override {
    s_control.calls.push_back("Factory.GetTrace");
    *p_trace = s_control.getTraceResult == AMF_OK ? &s_trace : nullptr;
    return s_control.getTraceResult;
  }
  AMF_RESULT GetDebug(AMFDebug** p_debug) override {
    s_control.calls.push_back("Factory.GetDebug");
    *p_debug = s_control.getDebugResult == AMF_OK ? &s_debug : nullptr;
    return s_control.getDebugResult;
  }
};

StubFactory s_factory;

}  // namespace

// C linkage and default visibility keep the plain name findable through dlsym. The call and the
// version are recorded before the scripted answer, so a test sees them even when the runtime
// refuses.
extern "C" __attribute__((visibility("default"))) amf::AMF_RESULT AMFInit(uint64_t p_version,
                                                                          amf::AMFFactory** p_factory) {
  s_control.calls.push_back("AMFInit");
  s_control.requestedVersion = p_version;
  if (s_control.initResult != amf::AMF_OK) {
    *p_factory = nullptr;
    return s_control.initResult;
  }
  *p_factory = &s_factory;
  return amf::AMF_OK;
}

// The test's way in to the block. Test and plug-in open the same instance of the library, so both
// work on this one object.
extern "C" __attribute__((visibility("default"))) amf_stub::AmfStubControl* amfStubControl() { return &s_control; }
