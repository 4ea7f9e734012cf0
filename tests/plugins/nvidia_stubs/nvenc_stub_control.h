// The script and the record of the stub encoding runtime the NVIDIA plug-in tests load in place of
// the driver's: a test opens "libnvidia-encode.so.1" itself (the same instance the plug-in opens),
// sets what the next calls answer and reads back every call with its parameters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/nvenc_api.h"

namespace nvidia_stub {

namespace nvenc = zor::nvenc;

struct NvEncStubControl {
  // Script.
  uint32_t maxVersion = 0xC2;
  nvenc::Status maxVersionStatus = nvenc::SUCCESS;
  nvenc::Status createInstanceStatus = nvenc::SUCCESS;
  std::vector<nvenc::Guid> presets = std::vector<nvenc::Guid>(nvenc::PRESET_GUIDS, nvenc::PRESET_GUIDS + 7);
  // The call named here (its function-list name) answers failStatus, from its failAfter+1-th call on.
  std::string failCall;
  nvenc::Status failStatus = nvenc::ERR_GENERIC;
  uint32_t failAfter = 0;
  std::vector<uint8_t> bitstream;
  const char* lastError = "stub says no";

  // Record.
  std::vector<std::string> calls;
  nvenc::OpenEncodeSessionExParams openParams = {};
  nvenc::InitializeParams initParams = {};
  nvenc::Config initConfig = {};
  nvenc::ReconfigureParams reconfigureParams = {};
  nvenc::Config reconfigureConfig = {};
  nvenc::RegisterResource registerParams = {};
  std::vector<uint32_t> pictureFlags;
  nvenc::PicParams picParams = {};
  // The registered texture's bytes (one byte a texel for NV12, BGRA for ARGB), read at each picture.
  std::vector<uint8_t> pictureTexels;
  int sessions = 0;
  int registered = 0;
  int mapped = 0;
  int bitstreams = 0;
  int locked = 0;

  void reset() { *this = NvEncStubControl(); }
  uint32_t count(const std::string& p_call) const {
    uint32_t n = 0;
    for (const std::string& call : calls) {
      n += call == p_call ? 1 : 0;
    }
    return n;
  }
};

typedef NvEncStubControl* (*NvEncStubControlFunction)();
inline constexpr const char* NVENC_STUB_CONTROL_NAME = "nvEncStubControl";

}  // namespace nvidia_stub
