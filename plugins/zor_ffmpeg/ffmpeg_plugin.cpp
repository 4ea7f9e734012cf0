// The FFmpeg plug-in's entry points: it checks the host's framework version, adopts its
// application data, registers its video decoder and encoder with their contexts and routes the
// libraries' warnings and errors into the framework log.
#include <cstdarg>
#include <cstdio>

extern "C" {
#include <libavutil/log.h>
}

#include "ffmpeg_frame_decoder.h"
#include "ffmpeg_frame_encoder.h"
#include "zor_common/base/log.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/runtime/plugin_entry_points.h"

// FFmpeg calls it from its own threads too: it keeps nothing but a local buffer. The message keeps
// FFmpeg's trailing newline.
void customFFmpegLogCallback(void*, int p_level, const char* p_format, va_list p_arguments)
    __attribute__((format(printf, 3, 0)));
void customFFmpegLogCallback(void*, int p_level, const char* p_format, va_list p_arguments) {
  if (p_level > AV_LOG_WARNING) {
    return;
  }
  char message[1024];
  vsnprintf(message, sizeof(message), p_format, p_arguments);
  ZOR_LOG_DEBUG("level:%u message:%s", static_cast<unsigned>(p_level), message);
}

namespace zor {

namespace {

const PluginModuleConstants s_constants = {
    "FFmpeg",
    "FFmpeg Plugin Module v1.5.0 (Orvantis Framework)",
    zor_encodeVersion64(1, 5, 0),
    "aee7f2a9-1016-4390-8600-25cc9bd9cd34",
    "Plugin Module which makes use of ffmpeg library for decoding and encoding videos",
    "common, core, picture",
    "ffmpeg",
};

const PluginModuleDependency s_dependencies[] = {
    {"common", &ApplicationData::commonInitialize},
    {"core", &ApplicationData::coreInitialize},
    {"picture", &ApplicationData::pictureInitialize},
};

uint8_t registerClasses() {
  zor_addObjectAllocator<FFmpegFrameDecoder>();
  zor_addObjectAllocator<FFmpegFrameDecoderContext>();
  zor_addObjectAllocator<FFmpegFrameEncoder>();
  zor_addObjectAllocator<FFmpegFrameEncoderContext>();
  av_log_set_level(AV_LOG_INFO);
  av_log_set_callback(&customFFmpegLogCallback);
  return 1;
}

}  // namespace

ZOR_DEFINE_PLUGIN_ENTRY_POINTS(s_constants, s_dependencies, registerClasses)

}  // namespace zor
