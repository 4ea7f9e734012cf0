// What the FFmpeg decoder and encoder share: the libraries' error texts, the codec options in
// their "name=value,name=value" form and the even sizes the codecs work at.
#pragma once

#include <cstdint>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/dict.h>
}

#include "zor_common/text/string.h"

namespace zor {

// FFmpeg's text for an error result, in the caller's 64-byte buffer.
const char* zor_ffmpegErrorText(int p_error, char (&p_buffer)[64]);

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

}  // namespace zor
