// What the FFmpeg decoder and encoder share: the libraries' error texts, the codec options in
// their "name=value,name=value" form, the even sizes the codecs work at, the FFmpeg objects of a
// stream, the checked steps that open a codec context, and the checked start and end of a context
// on its decoder or encoder.
#pragma once

#include <cstdint>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/dict.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/text/string.h"

namespace zor {

// The side of the codec a context works on; its lines name it "decoder" or "encoder".
enum class FFmpegCodecSide { DECODER, ENCODER };

const char* zor_ffmpegSideName(FFmpegCodecSide p_side);

// "ffmpeg", 7.1.0: the library both sides report.
const String& zor_ffmpegLibName();
uint64_t zor_ffmpegLibVersion();

// FFmpeg's text for an error result, in the caller's 64-byte buffer.
const char* zor_ffmpegErrorText(int p_error, char (&p_buffer)[64]);

// The pixel format's FFmpeg name, "none" for one it does not name.
const char* zor_ffmpegPixelFormatName(AVPixelFormat p_format);

// The codec options parsed into a new dictionary (null for none); the result is FFmpeg's.
int zor_parseFFmpegOptions(const String& p_options, AVDictionary** p_dictionary);

// The codecs work on even sides: odd ones are taken up to the next even number.
inline uint32_t zor_evenSide(uint32_t p_side) { return static_cast<uint32_t>((uint64_t{p_side} + 1) & ~uint64_t{1}); }

// The text of p_text, "" for an empty string (which holds no characters at all).
inline const char* zor_textOf(const String& p_text) { return p_text.getData() != nullptr ? p_text.getData() : ""; }

// "vaapi" selects the GPU path.
bool zor_isVAAPIDevice(const String& p_hardwareDeviceName);

// The decoder or encoder configuration that decodes or encodes through a VAAPI device context,
// with AV_PIX_FMT_VAAPI; null when the codec has none.
const AVCodecHWConfig* zor_findVAAPIConfig(const AVCodec* p_codec);

// The side's FFmpeg codec of that implementation name; null, with one line at p_level, when
// there is none.
const AVCodec* zor_findFFmpegCodec(FFmpegCodecSide p_side, const char* p_implementation, LogLevelEnum p_level);

// The options parsed and a new context of the codec, for the caller to set up and open; false,
// with one line at p_level, and nothing left for the caller to free when either fails.
bool zor_newFFmpegCodecContext(FFmpegCodecSide p_side, const AVCodec* p_codec, const char* p_implementation,
                               const String& p_options, LogLevelEnum p_level, AVCodecContext** p_codecContext,
                               AVDictionary** p_dictionary);

// The line for a codec context that did not open, at p_level.
void zor_logFFmpegOpenFailure(FFmpegCodecSide p_side, int p_error, LogLevelEnum p_level);

// The FFmpeg objects of one stream and the size it opened at. A stream's state resets by freeing
// them and going back to its own defaults, so the derived states add only plain values.
struct FFmpegStreamState {
  void freeObjects();

  const AVCodec* m_codec = nullptr;
  AVCodecContext* m_codecContext = nullptr;
  SwsContext* m_converter = nullptr;
  AVFrame* m_frame = nullptr;
  uint32_t m_width = 0;
  uint32_t m_height = 0;
};

// A context's start on its decoder or encoder: once, and only on one of this plug-in's class.
template <typename Codec>
bool_t zor_attachFFmpegCodec(RefPtr<Codec>& p_held, Codec* p_codec, const GUID_t& p_classGUID,
                             FFmpegCodecSide p_side) {
  if (p_held) {
    ZOR_LOG_WARN("Already initialized. Cannot initialize");
    return FALSE;
  }
  if (p_codec == nullptr || !(p_codec->getClassGUID() == p_classGUID)) {
    ZOR_LOG_WARN("Frame %s is not ffmpeg. Cannot initialize", zor_ffmpegSideName(p_side));
    return FALSE;
  }
  p_held = RefPtr<Codec>::share(p_codec);
  return TRUE;
}

// A context's end: its codec let go and its stream freed; false with a WARN when it never started.
template <typename Codec, typename State>
bool_t zor_detachFFmpegCodec(RefPtr<Codec>& p_held, State& p_state) {
  if (!p_held) {
    ZOR_LOG_WARN("Not initialized. Cannot deinitialize");
    return FALSE;
  }
  p_held.reset();
  p_state.reset();
  return TRUE;
}

// A decoder's or encoder's table of entries, deleted with the entries it owns.
template <typename Entry>
void zor_deleteFFmpegTable(List<Entry*>*& p_table) {
  if (p_table == nullptr) {
    return;
  }
  for (Entry* entry : *p_table) {
    delete entry;
  }
  delete p_table;
  p_table = nullptr;
}

}  // namespace zor
