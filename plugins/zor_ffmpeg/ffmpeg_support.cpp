/*
 * Looks up, sets up and frees the FFmpeg objects that decoding and encoding share; the side
 * chooses the lookup and the word in the log lines. A caller finds a codec by name, then gets an
 * unopened context and its options from zor_newFFmpegCodecContext. Opening is left to the caller,
 * who reports a failure through zor_logFFmpegOpenFailure at a level of its choice.
 */
#include "ffmpeg_support.h"

#include <cstring>

extern "C" {
#include <libavutil/error.h>
#include <libavutil/pixdesc.h>
}

#include "zor_common/application/version.h"

namespace zor {

const char* zor_ffmpegSideName(FFmpegCodecSide p_side) {
  return p_side == FFmpegCodecSide::DECODER ? "decoder" : "encoder";
}

const String& zor_ffmpegLibName() {
  static const String s_name("ffmpeg");
  return s_name;
}

uint64_t zor_ffmpegLibVersion() { return zor_encodeVersion64(7, 1, 0); }

const char* zor_ffmpegErrorText(int p_error, char (&p_buffer)[64]) {
  // The result can be ignored: for an unknown code av_strerror still writes a generic text. The
  // array reference keeps sizeof at 64, not a pointer's size.
  av_strerror(p_error, p_buffer, sizeof(p_buffer));
  return p_buffer;
}

const char* zor_ffmpegPixelFormatName(AVPixelFormat p_format) {
  const char* name = av_get_pix_fmt_name(p_format);
  return name != nullptr ? name : "none";
}

int zor_parseFFmpegOptions(const String& p_options, AVDictionary** p_dictionary) {
  *p_dictionary = nullptr;
  if (p_options.getLength() == 0) {
    return 0;
  }
  // On failure the pairs before the bad one stay in the dictionary: "a=1,b" fails with a already
  // set, so the caller must free it even then.
  return av_dict_parse_string(p_dictionary, p_options.getData(), "=", ",", 0);
}

bool zor_isVAAPIDevice(const String& p_hardwareDeviceName) {
  // The length test comes first because an empty string may have null data, which strcmp must not
  // get.
  return p_hardwareDeviceName.getLength() != 0 && strcmp(p_hardwareDeviceName.getData(), "vaapi") == 0;
}

const AVCodecHWConfig* zor_findVAAPIConfig(const AVCodec* p_codec) {
  for (int index = 0;; ++index) {
    const AVCodecHWConfig* config = avcodec_get_hw_config(p_codec, index);
    if (config == nullptr) {
      return nullptr;
    }
    // methods is a bit mask that can hold several ways at once, hence the test by bit.
    if ((config->methods & AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX) != 0 &&
        config->device_type == AV_HWDEVICE_TYPE_VAAPI && config->pix_fmt == AV_PIX_FMT_VAAPI) {
      return config;
    }
  }
}

const AVCodec* zor_findFFmpegCodec(FFmpegCodecSide p_side, const char* p_implementation, LogLevelEnum p_level) {
  const AVCodec* codec = p_side == FFmpegCodecSide::DECODER ? avcodec_find_decoder_by_name(p_implementation)
                                                            : avcodec_find_encoder_by_name(p_implementation);
  if (codec == nullptr) {
    ZOR_LOG(p_level, FALSE, "Unable to find ffmpeg %s:%s", zor_ffmpegSideName(p_side), p_implementation);
  }
  return codec;
}

bool zor_newFFmpegCodecContext(FFmpegCodecSide p_side, const AVCodec* p_codec, const char* p_implementation,
                               const String& p_options, LogLevelEnum p_level, AVCodecContext** p_codecContext,
                               AVDictionary** p_dictionary) {
  const char* side = zor_ffmpegSideName(p_side);
  *p_codecContext = nullptr;
  const int parsed = zor_parseFFmpegOptions(p_options, p_dictionary);
  if (parsed < 0) {
    char error[64];
    ZOR_LOG(p_level, FALSE, "Unable to set options:%s for ffmpeg %s:%s with error:%s", zor_textOf(p_options), side,
            p_implementation, zor_ffmpegErrorText(parsed, error));
    av_dict_free(p_dictionary);
    return false;
  }
  *p_codecContext = avcodec_alloc_context3(p_codec);
  if (*p_codecContext == nullptr) {
    ZOR_LOG(p_level, FALSE, "Unable to allocate ffmpeg %s context with %s:%s", side, side, p_implementation);
    av_dict_free(p_dictionary);
    return false;
  }
  return true;
}

void zor_logFFmpegOpenFailure(FFmpegCodecSide p_side, int p_error, LogLevelEnum p_level) {
  char error[64];
  ZOR_LOG(p_level, FALSE, "Unable to open ffmpeg %s context with error:%s", zor_ffmpegSideName(p_side),
          zor_ffmpegErrorText(p_error, error));
}

// Can run twice: the first two calls null their pointers themselves, while sws_freeContext gets
// only a copy, so m_converter is cleared by hand. m_codec is FFmpeg's own static data and is not
// freed.
void FFmpegStreamState::freeObjects() {
  if (m_frame != nullptr) {
    av_frame_free(&m_frame);
  }
  if (m_codecContext != nullptr) {
    avcodec_free_context(&m_codecContext);
  }
  if (m_converter != nullptr) {
    sws_freeContext(m_converter);
    m_converter = nullptr;
  }
}

}  // namespace zor
