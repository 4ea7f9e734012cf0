// The NVIDIA plug-in's entry points: it checks the host's framework version, adopts its
// application data, opens the encoding runtime and registers the encoder classes when the driver
// speaks interface 12.2 or later, and the desktop capture classes whatever it speaks. The capture
// classes open their own runtime when they refresh.
#include "nvenc_frame_encoder.h"
#include "nvenc_runtime.h"
#include "nvfbc_screen_capture.h"
#include "nvfbc_shared_texture.h"
#include "zor_common/base/log.h"
#include "zor_common/os/dynamic_library.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/runtime/plugin_entry_points.h"
#include "zor_common/text/string.h"

namespace zor {

namespace {

const PluginModuleConstants s_constants = {
    "NVIDIA",
    "NVIDIA Plugin Module v1.5.0 (Orvantis Framework)",
    zor_encodeVersion64(1, 5, 0),
    "5745d0d6-b58d-4b6d-8dd1-d5ea141c10f4",
    "Plugin Module for supporting NVIDIA graphics cards",
    "common, core, picture, libOpenGL",
    "nvidia",
};

const PluginModuleDependency s_dependencies[] = {
    {"common", &ApplicationData::commonInitialize},
    {"core", &ApplicationData::coreInitialize},
    {"picture", &ApplicationData::pictureInitialize},
    {"libOpenGL", &ApplicationData::libOpenGLInitialize},
};

// The opened encoding runtime; it stays open until the plug-in is de-initialised, also when it is
// too old for the encoder.
void* s_nvEncLibrary = nullptr;

void closeRuntime() {
  zor_freeLibrary(s_nvEncLibrary);
  s_nvEncLibrary = nullptr;
}

}  // namespace

ZOR_DEFINE_PLUGIN_QUERY_ENTRY_POINTS(s_constants)

ZOR_PLUGIN_EXPORT uint8_t zor_plugin_initialize(void* p_applicationData) {
  if (!ZOR_START_PLUGIN_MODULE(p_applicationData, s_constants, s_dependencies) ||
      !ZOR_OPEN_PLUGIN_RUNTIME(s_nvEncLibrary, nvenc::LIBRARY_NAME, s_constants)) {
    return 0;
  }
  auto getMaxSupportedVersion = reinterpret_cast<nvenc::GetMaxSupportedVersionFunction>(
      zor_getProcAddress(s_nvEncLibrary, String(nvenc::GET_MAX_SUPPORTED_VERSION_NAME)));
  if (getMaxSupportedVersion == nullptr) {
    ZOR_LOG_WARN("Unable to get NvEncodeAPIGetMaxSupportedVersion function");
    closeRuntime();
    return 0;
  }
  uint32_t version = 0;
  const nvenc::Status status = getMaxSupportedVersion(&version);
  if (status != nvenc::SUCCESS) {
    ZOR_LOG_WARN("Unable to get max supported version with error:%s", nvEncStatusName(status));
    closeRuntime();
    return 0;
  }
  const uint32_t major = version >> 4;
  const uint32_t minor = version & 0xf;
  ZOR_LOG_INFO("NvEncodeAPI with max supported version %u.%u", major, minor);
  const bool encoder = zor_encodeVersion64(major, minor, 0) >= zor_encodeVersion64(12, 2, 0);
  if (encoder) {
    ZOR_LOG_INFO("Initialize NvEnc v12.2");
    if (!initializeNvEnc12_2(s_nvEncLibrary)) {
      ZOR_LOG_WARN("Unable to initialize NvEnc v12.2");
      closeRuntime();
      return 0;
    }
    zor_addObjectAllocator<NvEncFrameEncoder12_2>();
    zor_addObjectAllocator<NvEncFrameEncoderContext12_2>();
  }
  zor_addObjectAllocator<NvFBCScreenCapture>();
  zor_addObjectAllocator<NvFBCWaylandScreenCapture>();
  zor_addObjectAllocator<NvFBCSharedTexture>();
  return 1;
}

ZOR_DEFINE_PLUGIN_RUNTIME_DEINITIALIZE(s_constants, s_nvEncLibrary, closeRuntime)

}  // namespace zor
