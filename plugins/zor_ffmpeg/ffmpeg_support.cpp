#include "ffmpeg_support.h"

#include <cstring>

extern "C" {
#include <libavutil/error.h>
}

namespace zor {

const char* zor_ffmpegErrorText(int p_error, char (&p_buffer)[64]) {
  av_strerror(p_error, p_buffer, sizeof(p_buffer));
  return p_buffer;
}

int zor_parseFFmpegOptions(const String& p_options, AVDictionary** p_dictionary) {
  *p_dictionary = nullptr;
  if (p_options.getLength() == 0) {
    return 0;
  }
  return av_dict_parse_string(p_dictionary, p_options.getData(), "=", ",", 0);
}

bool zor_isVAAPIDevice(const String& p_hardwareDeviceName) {
  return p_hardwareDeviceName.getLength() != 0 && strcmp(p_hardwareDeviceName.getData(), "vaapi") == 0;
}

const AVCodecHWConfig* zor_findVAAPIConfig(const AVCodec* p_codec) {
  for (int index = 0;; ++index) {
    const AVCodecHWConfig* config = avcodec_get_hw_config(p_codec, index);
    if (config == nullptr) {
      return nullptr;
    }
    if ((config->methods & AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX) != 0 &&
        config->device_type == AV_HWDEVICE_TYPE_VAAPI && config->pix_fmt == AV_PIX_FMT_VAAPI) {
      return config;
    }
  }
}

}  // namespace zor
