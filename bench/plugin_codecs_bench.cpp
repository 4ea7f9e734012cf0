// The codec plug-ins, loaded from their directory as the viewer loads them, side by side with the
// libraries they wrap called directly with the same settings, in one run, on the 1080p screen-like
// frames of the picture benchmarks:
// - TurboJPEG: the plug-in's encode of the BGRA frame against tjCompress2 of the same bytes, and its
//   decode of those JPEG bytes against tjDecompress2 into RGBA, with the plug-in's flags; the first
//   pass of each direct half checks that the plug-in wrote the same bytes or pixels;
// - VP9 (libvpx) and MPEG-1 through the FFmpeg plug-in against libavcodec with the encoder table's
//   options and the quality the plug-in sets, on a typing session of SEQUENCE_FRAMES frames: the
//   direct halves convert between BGRA and I420 with libyuv where the plug-in uses the picture
//   module's converters, and the decoders read the plug-in encoder's packets.
// Every half makes a new output per frame. A video run is the whole sequence through a new stream,
// the codec context opened at its first frame on both sides.
#include <benchmark/benchmark.h>
#include <libyuv.h>
#include <turbojpeg.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/dict.h>
#include <libavutil/frame.h>
#include <libavutil/opt.h>
}

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "bench_core.h"
#include "bench_pairs.h"
#include "ffmpeg_class_guids.h"
#include "frame_codec_runs.h"
#include "turbojpeg_class_guids.h"
#include "zor_common/application/application_data.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/list.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/picture/i_frame_decoder.h"
#include "zor_common/picture/i_frame_decoder_context.h"
#include "zor_common/picture/i_frame_encoder.h"
#include "zor_common/picture/i_frame_encoder_context.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/picture/i_packed_frame_data.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/text/string.h"
#include "zor_picture/picture_module.h"

namespace {

using zor_bench::FrameCodec;
using zor_bench::SCREEN_FRAME_SIZE;
using zor_bench::SCREEN_HEIGHT;
using zor_bench::SCREEN_WIDTH;
using zor_bench::ScreenFrame;
using zor_bench::decodeThrough;
using zor_bench::encodeThrough;
using zor_bench::setFrameCounters;

const uint8_t JPEG_QUALITY = 80;
// The plug-in's flags: the encoder's fast DCT, the decoder's fast DCT and upsampling.
const int JPEG_ENCODE_FLAGS = TJFLAG_FASTDCT;
const int JPEG_DECODE_FLAGS = TJFLAG_FASTUPSAMPLE | TJFLAG_FASTDCT;
// The encoder contexts' own quality: crf 29 for VP9, qp 9 for MPEG-1.
const uint8_t VIDEO_QUALITY = 60;
const int VP9_CRF = 29;
const int MPEG1_QP = 9;
const uint32_t SEQUENCE_FRAMES = 30;

// The host as the viewer sets it up: the common, core and picture modules started, then every
// plug-in of the directory loaded and initialised. The run stops when either plug-in is missing.
void installPlugins() {
  static const bool s_installed = [] {
    zor::ApplicationData* appData = installBenchApplicationData();
    appData->m_pictureInitializeFunction = &zor::pictureInitialize;
    installCore();
    if (!appData->pictureInitialize()) {
      return false;
    }
    zor::List<zor::String> directories;
    directories.pushBack(zor::String(ZOR_BENCH_PLUGINS_DIRECTORY));
    if (!appData->pluginModulesInitialize(directories)) {
      return false;
    }
    for (const zor::GUID_t& guid :
         {zor::ZOR_TURBOJPEG_FRAME_ENCODER_CLASS_GUID, zor::ZOR_FFMPEG_FRAME_ENCODER_CLASS_GUID}) {
      zor::IObject* object = zor_createObjectFromGUIDAndTypeName(guid, zor::String());
      if (object == nullptr) {
        return false;
      }
      object->release();
    }
    return true;
  }();
  if (!s_installed) {
    std::fprintf(stderr, "The codec plug-ins in %s do not load\n", ZOR_BENCH_PLUGINS_DIRECTORY);
    std::abort();
  }
}

struct VideoCodec {
  const char* m_name;
  const char* m_encoder;
  const char* m_decoder;
  // The FFmpeg plug-in's encoder table's options for the implementation.
  const char* m_options;
};

const VideoCodec VP9 = {"vp9", "libvpx-vp9", "vp9", "crf=32,deadline=realtime,cpu-used=8,threads=8,lag-in-frames=0"};
const VideoCodec MPEG1 = {"mpeg1video", "mpeg1video", "mpeg1video", "strict=unofficial"};

zor::FrameCodecInfo videoInfo(const VideoCodec& p_codec, const char* p_implementation, const char* p_options) {
  zor::FrameCodecInfo info;
  info.m_codecName = p_codec.m_name;
  info.m_codecImplementation = p_implementation;
  info.m_codecOptions = p_options;
  info.m_colorSpaces.pushBack(zor::ColorSpaceEnum::BT_601, nullptr);
  info.m_planesModels.pushBack(zor::PixelPlanesModelEnum::I420, nullptr);
  info.m_video = TRUE;
  info.m_variableQuality = TRUE;
  return info;
}

// One video codec through the plug-in: its codec objects, and its encoder's packets of the
// sequence, which both decoders read.
struct PluginVideo {
  FrameCodec* m_codec = nullptr;
  std::vector<zor::IPackedFrameData*> m_packets;
};

// The frames and codecs every benchmark shares, made once.
struct Bench {
  std::vector<uint8_t> m_screen = zor_bench::makeScreen();
  ScreenFrame* m_still = nullptr;
  std::vector<ScreenFrame*> m_sequence;
  FrameCodec* m_jpeg = nullptr;
  zor::IPackedFrameData* m_jpegPacked = nullptr;
  PluginVideo m_vp9;
  PluginVideo m_mpeg1;

  Bench() {
    installPlugins();
    m_still = new ScreenFrame(m_screen);
    for (uint32_t index = 0; index < SEQUENCE_FRAMES; ++index) {
      m_sequence.push_back(new ScreenFrame(zor_bench::makeTypingScreen(m_screen, index)));
    }
    m_jpeg = new FrameCodec(zor::ZOR_TURBOJPEG_FRAME_ENCODER_CLASS_GUID, zor::ZOR_TURBOJPEG_FRAME_DECODER_CLASS_GUID,
                            "jpeg");
    m_jpeg->m_encoderContext->setQuality(JPEG_QUALITY);
    m_jpegPacked = m_jpeg->m_encoderContext->encode(m_still->m_frame);
    if (m_jpegPacked == nullptr) {
      std::fprintf(stderr, "The 1080p frame does not encode to JPEG\n");
      std::abort();
    }
    makeVideo(m_vp9, VP9);
    makeVideo(m_mpeg1, MPEG1);
  }

  void makeVideo(PluginVideo& p_video, const VideoCodec& p_codec) {
    p_video.m_codec = new FrameCodec(zor::ZOR_FFMPEG_FRAME_ENCODER_CLASS_GUID, zor::ZOR_FFMPEG_FRAME_DECODER_CLASS_GUID,
                                     videoInfo(p_codec, p_codec.m_encoder, p_codec.m_options),
                                     videoInfo(p_codec, p_codec.m_decoder, ""));
    for (const ScreenFrame* source : m_sequence) {
      zor::IPackedFrameData* packed = p_video.m_codec->m_encoderContext->encode(source->m_frame);
      if (packed == nullptr) {
        std::fprintf(stderr, "The sequence does not encode to %s\n", p_codec.m_encoder);
        std::abort();
      }
      p_video.m_packets.push_back(packed);
    }
  }
};

Bench& bench() {
  static Bench* s_bench = new Bench();
  return *s_bench;
}

// --- TurboJPEG ---

void pluginJpegEncode(benchmark::State& p_state) {
  encodeThrough(p_state, *bench().m_jpeg, bench().m_still->m_frame);
}

// A direct caller keeps its compressor and writes each frame into a new buffer of the library's
// bound, as the plug-in writes into the packed frame's.
void directJpegEncode(benchmark::State& p_state) {
  Bench& b = bench();
  tjhandle handle = tjInitCompress();
  const unsigned long bound = tjBufSize(SCREEN_WIDTH, SCREEN_HEIGHT, TJSAMP_420);
  // The JPEG of one frame in a new buffer, null when the library fails.
  auto compress = [&](unsigned long& p_size) {
    unsigned char* jpeg = tjAlloc(static_cast<int>(bound));
    p_size = bound;
    if (jpeg != nullptr &&
        tjCompress2(handle, b.m_still->pixels(), SCREEN_WIDTH, SCREEN_WIDTH * 4, SCREEN_HEIGHT, TJPF_BGRA, &jpeg,
                    &p_size, TJSAMP_420, JPEG_QUALITY, TJFLAG_NOREALLOC | JPEG_ENCODE_FLAGS) != 0) {
      tjFree(jpeg);
      jpeg = nullptr;
    }
    return jpeg;
  };
  unsigned long size = 0;
  unsigned char* first = compress(size);
  const zor::Array<uint8_t>& ours = b.m_jpegPacked->getPackedData();
  const bool same = first != nullptr && ours.getSize() == size && std::memcmp(ours.getData(), first, size) == 0;
  tjFree(first);
  if (!same) {
    p_state.SkipWithError("the library's JPEG differs from the plug-in's");
  }
  size_t encodedSize = 0;
  zor_bench::timeTurboJpegCalls(p_state, "tjCompress2 failed", [&] {
    unsigned char* jpeg = compress(size);
    encodedSize = size;
    return jpeg;
  });
  tjDestroy(handle);
  setFrameCounters(p_state, encodedSize);
}

void pluginJpegDecode(benchmark::State& p_state) { decodeThrough(p_state, *bench().m_jpeg, bench().m_jpegPacked); }

// The plug-in gives RGBA_32 pixels; libturbojpeg writes the same into a new buffer.
void directJpegDecode(benchmark::State& p_state) {
  Bench& b = bench();
  const zor::Array<uint8_t>& jpeg = b.m_jpegPacked->getPackedData();
  tjhandle handle = tjInitDecompress();
  // The pixels of the frame in a new buffer, null when the library fails.
  auto decompress = [&] {
    unsigned char* pixels = tjAlloc(static_cast<int>(SCREEN_FRAME_SIZE));
    if (pixels != nullptr && tjDecompress2(handle, jpeg.getData(), jpeg.getSize(), pixels, SCREEN_WIDTH,
                                           SCREEN_WIDTH * 4, SCREEN_HEIGHT, TJPF_RGBA, JPEG_DECODE_FLAGS) != 0) {
      tjFree(pixels);
      pixels = nullptr;
    }
    return pixels;
  };
  unsigned char* first = decompress();
  zor::IUnpackedFrameData* frame = b.m_jpeg->m_decoderContext->decode(b.m_jpegPacked);
  const zor::IImage* image = frame != nullptr ? frame->getSystemMemory(FALSE, TRUE) : nullptr;
  const bool same = first != nullptr && image != nullptr && image->getPitch() == SCREEN_WIDTH * 4 &&
                    std::memcmp(image->getData(), first, SCREEN_FRAME_SIZE) == 0;
  if (frame != nullptr) {
    frame->release();
  }
  tjFree(first);
  if (!same) {
    p_state.SkipWithError("the library's pixels differ from the plug-in's");
  }
  zor_bench::timeTurboJpegCalls(p_state, "tjDecompress2 failed", decompress);
  tjDestroy(handle);
  setFrameCounters(p_state, jpeg.getSize());
}

// --- Video through the FFmpeg plug-in ---

// A new encoder context makes a new stream: every run codes the sequence from its first frame.
void pluginVideoEncode(benchmark::State& p_state, PluginVideo& p_video) {
  Bench& b = bench();
  zor::IFrameEncoderContext* context = p_video.m_codec->m_encoder->createFrameEncoderContext();
  context->setQuality(VIDEO_QUALITY);
  size_t encodedBytes = 0;
  size_t index = 0;
  for (auto _ : p_state) {
    zor::IPackedFrameData* packed = context->encode(b.m_sequence[index++ % b.m_sequence.size()]->m_frame);
    if (packed == nullptr) {
      p_state.SkipWithError("encode failed");
      break;
    }
    encodedBytes += packed->getPackedData().getSize();
    packed->release();
  }
  context->release();
  setFrameCounters(p_state, index != 0 ? encodedBytes / index : 0);
}

void pluginVideoDecode(benchmark::State& p_state, PluginVideo& p_video) {
  zor::IFrameDecoderContext* context = p_video.m_codec->m_decoder->createFrameDecoderContext();
  size_t index = 0;
  for (auto _ : p_state) {
    zor::IUnpackedFrameData* frame = context->decode(p_video.m_packets[index++ % p_video.m_packets.size()]);
    if (frame == nullptr) {
      p_state.SkipWithError("decode failed");
      break;
    }
    frame->release();
  }
  context->release();
  setFrameCounters(p_state, 0);
}

// libavcodec's encoder opened as the plug-in opens it: the same stream settings and options, and
// the quality set over them before it opens and before every frame, as the plug-in sets it.
struct DirectEncoder {
  const VideoCodec& m_codec;
  AVCodecContext* m_context = nullptr;
  AVFrame* m_frame = nullptr;
  int64_t m_pts = 0;

  explicit DirectEncoder(const VideoCodec& p_codec) : m_codec(p_codec) {}
  ~DirectEncoder() {
    av_frame_free(&m_frame);
    avcodec_free_context(&m_context);
  }

  bool open() {
    const AVCodec* codec = avcodec_find_encoder_by_name(m_codec.m_encoder);
    m_context = codec != nullptr ? avcodec_alloc_context3(codec) : nullptr;
    if (m_context == nullptr) {
      return false;
    }
    m_context->pix_fmt = AV_PIX_FMT_YUV420P;
    m_context->width = SCREEN_WIDTH;
    m_context->height = SCREEN_HEIGHT;
    m_context->flags |= AV_CODEC_FLAG_LOW_DELAY;
    m_context->color_primaries = AVCOL_PRI_SMPTE170M;
    m_context->color_trc = AVCOL_TRC_SMPTE170M;
    m_context->colorspace = AVCOL_SPC_SMPTE170M;
    m_context->color_range = AVCOL_RANGE_MPEG;
    m_context->max_b_frames = 0;
    m_context->time_base = AVRational{1, 60};
    AVDictionary* options = nullptr;
    av_dict_parse_string(&options, m_codec.m_options, "=", ",", 0);
    av_opt_set_dict2(m_context, &options, AV_OPT_SEARCH_CHILDREN);
    setQuality();
    const bool opened = avcodec_open2(m_context, codec, &options) >= 0;
    av_dict_free(&options);
    if (!opened) {
      return false;
    }
    m_frame = av_frame_alloc();
    if (m_frame == nullptr) {
      return false;
    }
    m_frame->width = SCREEN_WIDTH;
    m_frame->height = SCREEN_HEIGHT;
    m_frame->format = AV_PIX_FMT_YUV420P;
    m_frame->color_range = m_context->color_range;
    m_frame->color_primaries = m_context->color_primaries;
    m_frame->color_trc = m_context->color_trc;
    m_frame->colorspace = m_context->colorspace;
    return av_frame_get_buffer(m_frame, 16) >= 0;
  }

  void setQuality() {
    if (std::strcmp(m_codec.m_name, "vp9") == 0) {
      av_opt_set_int(m_context->priv_data, "crf", VP9_CRF, 0);
    } else {
      m_context->qmin = MPEG1_QP;
      m_context->qmax = MPEG1_QP;
    }
  }

  // The packet of one frame in a new buffer; false when there is none.
  bool encode(const uint8_t* p_bgra, std::vector<uint8_t>& p_packet) {
    if (m_context == nullptr && !open()) {
      return false;
    }
    setQuality();
    if (av_frame_make_writable(m_frame) < 0) {
      return false;
    }
    libyuv::ARGBToI420(p_bgra, SCREEN_WIDTH * 4, m_frame->data[0], m_frame->linesize[0], m_frame->data[1],
                       m_frame->linesize[1], m_frame->data[2], m_frame->linesize[2], SCREEN_WIDTH, SCREEN_HEIGHT);
    m_frame->pict_type = AV_PICTURE_TYPE_NONE;
    m_frame->pts = ++m_pts;
    if (avcodec_send_frame(m_context, m_frame) < 0) {
      return false;
    }
    AVPacket* packet = av_packet_alloc();
    const bool received = packet != nullptr && avcodec_receive_packet(m_context, packet) >= 0;
    if (received) {
      p_packet.assign(packet->data, packet->data + packet->size);
    }
    av_packet_free(&packet);
    return received;
  }
};

void directVideoEncode(benchmark::State& p_state, const VideoCodec& p_codec) {
  Bench& b = bench();
  DirectEncoder encoder(p_codec);
  size_t encodedBytes = 0;
  size_t index = 0;
  for (auto _ : p_state) {
    std::vector<uint8_t> packet;
    if (!encoder.encode(b.m_sequence[index++ % b.m_sequence.size()]->pixels(), packet)) {
      p_state.SkipWithError("libavcodec gave no packet");
      break;
    }
    encodedBytes += packet.size();
  }
  setFrameCounters(p_state, index != 0 ? encodedBytes / index : 0);
}

// libavcodec's decoder, opened at the first packet as the plug-in's context opens its own, each
// picture converted by libyuv into a new RGBA buffer.
void directVideoDecode(benchmark::State& p_state, const VideoCodec& p_codec, const PluginVideo& p_video) {
  AVCodecContext* context = nullptr;
  AVFrame* frame = av_frame_alloc();
  size_t index = 0;
  for (auto _ : p_state) {
    if (context == nullptr) {
      const AVCodec* codec = avcodec_find_decoder_by_name(p_codec.m_decoder);
      context = avcodec_alloc_context3(codec);
      context->width = SCREEN_WIDTH;
      context->height = SCREEN_HEIGHT;
      context->flags |= AV_CODEC_FLAG_LOW_DELAY;
      context->pix_fmt = AV_PIX_FMT_YUV420P;
      if (avcodec_open2(context, codec, nullptr) < 0) {
        p_state.SkipWithError("libavcodec's decoder does not open");
        break;
      }
    }
    const zor::Array<uint8_t>& bytes = p_video.m_packets[index++ % p_video.m_packets.size()]->getPackedData();
    // libavcodec reads past a packet's end: it gets a padded copy, as from the plug-in.
    AVPacket* packet = av_packet_alloc();
    av_new_packet(packet, static_cast<int>(bytes.getSize()));
    std::memcpy(packet->data, bytes.getData(), bytes.getSize());
    const bool decoded = avcodec_send_packet(context, packet) >= 0 && avcodec_receive_frame(context, frame) >= 0;
    av_packet_free(&packet);
    if (!decoded || frame->width != static_cast<int>(SCREEN_WIDTH) ||
        frame->height != static_cast<int>(SCREEN_HEIGHT)) {
      p_state.SkipWithError("libavcodec gave no picture");
      break;
    }
    std::unique_ptr<uint8_t[]> rgba(new uint8_t[SCREEN_FRAME_SIZE]);
    // libyuv's ABGR is R, G, B, A in memory: the plug-in's RGBA_32.
    libyuv::I420ToABGR(frame->data[0], frame->linesize[0], frame->data[1], frame->linesize[1], frame->data[2],
                       frame->linesize[2], rgba.get(), SCREEN_WIDTH * 4, SCREEN_WIDTH, SCREEN_HEIGHT);
    benchmark::DoNotOptimize(rgba.get());
    av_frame_unref(frame);
  }
  av_frame_free(&frame);
  avcodec_free_context(&context);
  setFrameCounters(p_state, 0);
}

void pluginVp9Encode(benchmark::State& p_state) { pluginVideoEncode(p_state, bench().m_vp9); }
void directVp9Encode(benchmark::State& p_state) { directVideoEncode(p_state, VP9); }
void pluginVp9Decode(benchmark::State& p_state) { pluginVideoDecode(p_state, bench().m_vp9); }
void directVp9Decode(benchmark::State& p_state) { directVideoDecode(p_state, VP9, bench().m_vp9); }
void pluginMpeg1Encode(benchmark::State& p_state) { pluginVideoEncode(p_state, bench().m_mpeg1); }
void directMpeg1Encode(benchmark::State& p_state) { directVideoEncode(p_state, MPEG1); }
void pluginMpeg1Decode(benchmark::State& p_state) { pluginVideoDecode(p_state, bench().m_mpeg1); }
void directMpeg1Decode(benchmark::State& p_state) { directVideoDecode(p_state, MPEG1, bench().m_mpeg1); }

void configureStill(benchmark::internal::Benchmark* p_benchmark) { p_benchmark->Unit(benchmark::kMillisecond); }

// One run is the whole sequence: the same frames, from a new stream, on both sides.
void configureSequence(benchmark::internal::Benchmark* p_benchmark) {
  p_benchmark->Unit(benchmark::kMillisecond)->Iterations(SEQUENCE_FRAMES);
}

const zor_bench::BenchPair JPEG_ENCODE("TurboJpegEncode/1080p", pluginJpegEncode, directJpegEncode, configureStill);
const zor_bench::BenchPair JPEG_DECODE("TurboJpegDecode/1080p", pluginJpegDecode, directJpegDecode, configureStill);
const zor_bench::BenchPair VP9_ENCODE("Vp9Encode/1080p", pluginVp9Encode, directVp9Encode, configureSequence);
const zor_bench::BenchPair VP9_DECODE("Vp9Decode/1080p", pluginVp9Decode, directVp9Decode, configureSequence);
const zor_bench::BenchPair MPEG1_ENCODE("Mpeg1Encode/1080p", pluginMpeg1Encode, directMpeg1Encode, configureSequence);
const zor_bench::BenchPair MPEG1_DECODE("Mpeg1Decode/1080p", pluginMpeg1Decode, directMpeg1Decode, configureSequence);

}  // namespace
