// The script and the record of the stub desktop capture runtime the NVIDIA plug-in tests load in
// place of the driver's ("libnvidia-fbc.so.1", opened by the test as the plug-in opens it). Its
// two textures are real OpenGL textures of the capture's context: each grab fills the scripted one
// with the scripted pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/nvfbc_api.h"

namespace nvidia_stub {

namespace nvfbc = zor::nvfbc;

struct NvFBCStubControl {
  // Script.
  nvfbc::Status createInstanceStatus = nvfbc::SUCCESS;
  nvfbc::Status createHandleStatus = nvfbc::SUCCESS;
  nvfbc::Status getStatusStatus = nvfbc::SUCCESS;
  uint32_t capturePossible = 1;
  uint32_t canCreateNow = 1;
  uint32_t screenWidth = 64;
  uint32_t screenHeight = 32;
  std::vector<nvfbc::Output> outputs;
  std::string statusToken;
  nvfbc::Status captureSessionStatus = nvfbc::SUCCESS;
  nvfbc::Status setupStatus = nvfbc::SUCCESS;
  uint32_t diffMapWidth = 2;
  uint32_t diffMapHeight = 1;
  std::vector<uint8_t> diffMap = {0, 1};
  nvfbc::Status grabStatus = nvfbc::SUCCESS;
  // UINT32_MAX reports the screen's size.
  uint32_t grabWidth = UINT32_MAX;
  uint32_t grabHeight = UINT32_MAX;
  uint32_t textureIndex = 0;
  uint32_t newFrame = 1;
  // BGRA, width × height × 4 bytes; empty leaves the texture as it is.
  std::vector<uint8_t> pixels;

  // Record.
  std::vector<std::string> calls;
  nvfbc::CreateHandleParams createHandleParams = {};
  nvfbc::CreateCaptureSessionParams captureSessionParams = {};
  nvfbc::ToGLSetupParams setupParams = {};
  uint32_t textures[2] = {0, 0};
  int handles = 0;
  int sessions = 0;

  void reset() { *this = NvFBCStubControl(); }
  uint32_t count(const std::string& p_call) const {
    uint32_t n = 0;
    for (const std::string& call : calls) {
      n += call == p_call ? 1 : 0;
    }
    return n;
  }
};

typedef NvFBCStubControl* (*NvFBCStubControlFunction)();
inline constexpr const char* NVFBC_STUB_CONTROL_NAME = "nvFBCStubControl";

}  // namespace nvidia_stub
