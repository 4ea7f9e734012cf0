// The FFmpeg plug-in's entry points: it checks the host's framework version, adopts its
// application data, registers its video decoder and encoder with their contexts and routes the
// libraries' warnings and errors into the framework log.
#include <algorithm>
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
#include "zor_common/text/string.h"
#include "zor_common/text/text_escaping.h"

// FFmpeg calls it from its own threads too: it keeps nothing but a local buffer. FFmpeg ends its
// messages with a newline, which the log line's own end replaces; what else a message holds may
// come from the stream and is shown escaped, so that it stays one log line.
void customFFmpegLogCallback(void*, int p_level, const char* p_format, va_list p_arguments)
    __attribute__((format(printf, 3, 0)));
void customFFmpegLogCallback(void*, int p_level, const char* p_format, va_list p_arguments) {
  if (p_level > AV_LOG_WARNING) {
    return;
  }
  char message[1024];
  const int written = vsnprintf(message, sizeof(message), p_format, p_arguments);
  size_t length = written < 0 ? 0 : std::min(static_cast<size_t>(written), sizeof(message) - 1);
  if (length != 0 && message[length - 1] == '\n') {
    --length;
  }
  ZOR_LOG_DEBUG("level:%u message:%s", static_cast<unsigned>(p_level),
                zor_escapeLogText(zor::String::newFromBytes(message, length)).getData());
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
