// The AMD plug-in's entry points: it checks the host's framework version, adopts its application
// data, opens the AMF runtime and asks it for its factory, routes the runtime's trace lines into
// the framework log when the host logs at TRACE, and registers its decoder, encoder and display
// capture classes.
#include "amf_frame_decoder.h"
#include "amf_frame_encoder.h"
#include "amf_screen_capture.h"
#include "amf_support.h"
#include "zor_common/base/log.h"
#include "zor_common/os/dynamic_library.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/runtime/plugin_entry_points.h"
#include "zor_common/text/string.h"

namespace zor {

namespace {

const PluginModuleConstants s_constants = {
    "AMD",
    "AMD Plugin Module v1.6.0 (Orvantis Framework)",
    zor_encodeVersion64(1, 6, 0),
    "5745d0d6-b58d-4b6d-8dd1-d5ea141c10f4",
    "Plugin Module for supporting AMD graphics cards",
    "common, core, picture, libVulkan",
    "amd",
};

const PluginModuleDependency s_dependencies[] = {
    {"common", &ApplicationData::commonInitialize},
    {"core", &ApplicationData::coreInitialize},
    {"picture", &ApplicationData::pictureInitialize},
    {"libVulkan", &ApplicationData::libVulkanInitialize},
};

void* s_amfLibrary = nullptr;

void closeRuntime() {
  lib_zor_amfFactory = nullptr;
  zor_freeLibrary(s_amfLibrary);
  s_amfLibrary = nullptr;
  zor_lib_AMFInit = nullptr;
}

// The runtime's own trace lines go to the framework log; only asked for at TRACE, so that at any
// other level the runtime's tracing is left as it is.
bool routeTrace() {
  amf::AMFTrace* trace = nullptr;
  amf::AMF_RESULT result = lib_zor_amfFactory->GetTrace(&trace);
  if (result != amf::AMF_OK || trace == nullptr) {
    ZOR_LOG_WARN("Unable to get AMF trace with error:0x%X", static_cast<unsigned>(result));
    return false;
  }
  amf::AMFDebug* debug = nullptr;
  result = lib_zor_amfFactory->GetDebug(&debug);
  if (result != amf::AMF_OK || debug == nullptr) {
    ZOR_LOG_WARN("Unable to get AMF debug with error:0x%X", static_cast<unsigned>(result));
    return false;
  }
  trace->EnableWriter(L"DebugOutput", true);
  trace->SetWriterLevel(L"DebugOutput", amf::AMF_TRACE_DEBUG);
  trace->SetGlobalLevel(amf::AMF_TRACE_DEBUG);
  trace->EnableWriter(L"Console", false);
  trace->RegisterWriter(L"zor_amf_encoder_tracer_id", ZORAMFTraceWriter::instance(), true);
  trace->SetWriterLevel(L"zor_amf_encoder_tracer_id", amf::AMF_TRACE_DEBUG);
  return true;
}

}  // namespace

ZOR_DEFINE_PLUGIN_QUERY_ENTRY_POINTS(s_constants)

ZOR_PLUGIN_EXPORT uint8_t zor_plugin_initialize(void* p_applicationData) {
  if (!ZOR_START_PLUGIN_MODULE(p_applicationData, s_constants, s_dependencies) ||
      !ZOR_OPEN_PLUGIN_RUNTIME(s_amfLibrary, amf::AMF_RUNTIME_LIBRARY, s_constants)) {
    return 0;
  }
  zor_lib_AMFInit = reinterpret_cast<amf::AMFInit_Fn>(zor_getProcAddress(s_amfLibrary, String(amf::AMF_INIT_NAME)));
  if (zor_lib_AMFInit == nullptr) {
    ZOR_LOG_WARN("Unable to get function address:%s", amf::AMF_INIT_NAME);
    closeRuntime();
    return 0;
  }
  const amf::AMF_RESULT result = zor_lib_AMFInit(amf::AMF_REQUESTED_VERSION, &lib_zor_amfFactory);
  if (result != amf::AMF_OK || lib_zor_amfFactory == nullptr) {
    ZOR_LOG_WARN("Unable to initialize AMF library with error:0x%X", static_cast<unsigned>(result));
    closeRuntime();
    return 0;
  }
  if (zor_getApplicationData()->getLogLevel() == LogLevelEnum::TRACE && !routeTrace()) {
    closeRuntime();
    return 0;
  }
  zor_addObjectAllocator<AMFFrameDecoder>();
  zor_addObjectAllocator<AMFFrameDecoderContext>();
  zor_addObjectAllocator<AMFFrameEncoder>();
  zor_addObjectAllocator<AMFFrameEncoderContext>();
  zor_addObjectAllocator<AMFScreenCapture>();
  return 1;
}

ZOR_DEFINE_PLUGIN_RUNTIME_DEINITIALIZE(s_constants, s_amfLibrary, closeRuntime)

}  // namespace zor
