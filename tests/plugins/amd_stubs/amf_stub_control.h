// The script and the record of the stub AMF runtime the AMD plug-in tests load in place of the
// vendor's: a test opens "libamfrt64.so.1" itself (the same instance the plug-in opens), sets what
// the next calls answer and reads back every call with its parameters.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "zor_picture/codec/amf_runtime.h"

namespace amf_stub {

struct PropertySet {
  std::wstring component;
  std::wstring name;
  amf::AMFVariant value;
};

struct AmfStubControl {
  // Script.
  amf::AMF_RESULT initResult = amf::AMF_OK;
  amf::AMF_RESULT getTraceResult = amf::AMF_OK;
  amf::AMF_RESULT getDebugResult = amf::AMF_OK;
  amf::AMF_RESULT createContextResult = amf::AMF_OK;
  amf::AMF_RESULT initVulkanResult = amf::AMF_OK;
  amf::AMF_RESULT contextQueryResult = amf::AMF_OK;
  // What the extended context names as the Vulkan device extensions the runtime needs.
  amf::AMF_RESULT vulkanExtensionsResult = amf::AMF_OK;
  std::vector<std::string> vulkanExtensions;
  // By component id; a missing id answers AMF_OK.
  std::map<std::wstring, amf::AMF_RESULT> createComponentResults;
  std::map<std::wstring, amf::AMF_RESULT> componentInitResults;
  // By property name: what SetProperty answers.
  std::map<std::wstring, amf::AMF_RESULT> propertyFailures;
  // SubmitInput and QueryOutput answer these in turn, then the default.
  std::vector<amf::AMF_RESULT> submitResults;
  amf::AMF_RESULT submitDefault = amf::AMF_OK;
  std::vector<amf::AMF_RESULT> queryResults;
  amf::AMF_RESULT queryDefault = amf::AMF_OK;
  std::vector<uint8_t> bitstream = {0, 0, 0, 1, 0x67, 0x4d, 0x00, 0x28, 0, 0, 0, 1, 0x65, 0x88};
  // The display the capture component sees.
  int32_t displayWidth = 64;
  int32_t displayHeight = 48;
  bool resolutionPresent = true;
  int32_t planeWidth = 64;
  int32_t planeHeight = 48;
  amf::AMF_SURFACE_FORMAT captureFormat = amf::AMF_SURFACE_BGRA;
  amf::AMF_MEMORY_TYPE captureMemory = amf::AMF_MEMORY_VULKAN;
  bool dcc = false;
  // left, top, right, bottom per rectangle; extraDirtyBytes trailing bytes that make no whole one.
  bool dirtyRectsPresent = false;
  std::vector<int32_t> dirtyRects;
  uint32_t extraDirtyBytes = 0;

  // Record.
  uint64_t requestedVersion = 0;
  std::vector<std::string> calls;
  std::vector<std::string> traceCalls;
  std::vector<PropertySet> properties;
  std::vector<void*> initVulkanDevices;
  amf::AMF_SURFACE_FORMAT lastInitFormat = amf::AMF_SURFACE_UNKNOWN;
  int32_t lastInitWidth = 0;
  int32_t lastInitHeight = 0;
  amf::AMFTraceWriter* registeredWriter = nullptr;
  // Luma and chroma of the last host surface submitted (rows without padding).
  std::vector<uint8_t> submittedY;
  std::vector<uint8_t> submittedUV;
  amf::AMF_MEMORY_TYPE submittedMemory = amf::AMF_MEMORY_UNKNOWN;
  void* importedImage = nullptr;
  int submits = 0;
  int queries = 0;
  int liveObjects = 0;
  int observersCalled = 0;

  void reset() { *this = AmfStubControl(); }
  uint32_t count(const std::string& p_call) const {
    uint32_t n = 0;
    for (const std::string& call : calls) {
      n += call == p_call ? 1 : 0;
    }
    return n;
  }
  // The last value set under p_name, or an empty variant.
  amf::AMFVariant property(const std::wstring& p_name) const {
    for (auto it = properties.rbegin(); it != properties.rend(); ++it) {
      if (it->name == p_name) {
        return it->value;
      }
    }
    return amf::AMFVariant{};
  }
};

typedef AmfStubControl* (*AmfStubControlFunction)();
inline constexpr const char* AMF_STUB_CONTROL_NAME = "amfStubControl";

}  // namespace amf_stub
