// The TurboJPEG plug-in's entry points: it checks the host's framework version, adopts its
// application data and registers its "jpeg" decoder and encoder with their contexts.
#include "turbojpeg_frame_decoder.h"
#include "turbojpeg_frame_encoder.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/runtime/plugin_entry_points.h"

namespace zor {

namespace {

const PluginModuleConstants s_constants = {
    "TurboJpeg",
    "TurboJpeg Plugin Module v1.5.0 (Orvantis Framework)",
    zor_encodeVersion64(1, 5, 0),
    "60c5562f-5434-45a1-a686-c9e00a534885",
    "Plugin Module which makes use of turbojpeg library for decoding and encoding frames",
    "common, core, picture",
    "turbojpeg",
};

const PluginModuleDependency s_dependencies[] = {
    {"common", &ApplicationData::commonInitialize},
    {"core", &ApplicationData::coreInitialize},
    {"picture", &ApplicationData::pictureInitialize},
};

uint8_t registerClasses() {
  zor_addObjectAllocator<TurboJpegFrameDecoder>();
  zor_addObjectAllocator<TurboJpegFrameDecoderContext>();
  zor_addObjectAllocator<TurboJpegFrameEncoder>();
  zor_addObjectAllocator<TurboJpegFrameEncoderContext>();
  return 1;
}

}  // namespace

ZOR_DEFINE_PLUGIN_ENTRY_POINTS(s_constants, s_dependencies, registerClasses)

}  // namespace zor
