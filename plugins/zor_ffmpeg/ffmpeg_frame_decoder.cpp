/*
 * Turns compressed video packets into RGBA_32 images with libavcodec, in software or on a VAAPI
 * device. The decoder object owns a table of candidate codecs, each tried once by opening it on a
 * throwaway context; getCodecRequests() offers those that passed and initialize() keeps the agreed
 * parameters. The context object reads those parameters at each decode(), builds its FFmpeg state
 * on the first frame and rebuilds it when the even-rounded size changes. A picture passes format,
 * damage and size checks before its pixels are converted. Tables are built under a shared lock;
 * stream state has none, so calls on one context must not overlap.
 */
#include "ffmpeg_frame_decoder.h"

#include <atomic>
#include <cstring>

extern "C" {
#include <libavutil/hwcontext.h>
}

#include "ffmpeg_support.h"
#include "zor_common/application/picture_functions.h"
#include "zor_common/base/log.h"
#include "zor_common/os/time.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/picture/i_packed_frame_data.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/zor_threading/mutex_guard.h"
#include "zor_picture/frame/packed_frame_data.h"
#include "zor_picture/image/image_size_limit.h"

namespace zor {

namespace {

// Two threads may ask one decoder for its table at once; each table is built once.
Mutex& tableMutex() {
  // One mutex serves the tables of all decoder objects in the process, although each table belongs
  // to its own object. As a local static it is constructed on the first call, which C++ makes
  // thread-safe.
  static Mutex s_mutex;
  return s_mutex;
}

// Builds one table row on the heap with m_valid still 0; buildTable() sets that after trying the
// row. Rows differ in name, implementation, device and rating and share the rest. 4:2:0 is
// mandatory because configureStream() and the software conversion assume it, while the four color
// spaces are the ones decode() can tell apart by matrix and range.
FFmpegDecoderInfo* makeDecoderInfo(const char* p_name, const char* p_implementation, const char* p_device,
                                   FrameCodecRatingEnum p_rating) {
  FFmpegDecoderInfo* info = new FFmpegDecoderInfo();
  FrameCodecRequest& request = info->m_request;
  request.m_codecName = p_name;
  request.m_codecImplementation = p_implementation;
  request.m_hardwareDeviceName = p_device;
  request.m_rating = p_rating;
  request.m_planesModel420 = RequestTypeEnum::MANDATORY;
  request.m_colorSpaceBT601 = RequestTypeEnum::OPTIONAL_3;
  request.m_colorSpaceBT601FullRange = RequestTypeEnum::OPTIONAL_1;
  request.m_colorSpaceBT709 = RequestTypeEnum::OPTIONAL_4;
  request.m_colorSpaceBT709FullRange = RequestTypeEnum::OPTIONAL_2;
  request.m_colorSpaceYUV = TRUE;
  request.m_colorSpace = TRUE;
  request.m_codecProfileBaseline = RequestTypeEnum::OPTIONAL;
  request.m_codecProfileMain = RequestTypeEnum::OPTIONAL;
  request.m_variableQuality = RequestTypeEnum::MANDATORY;
  request.m_video = RequestTypeEnum::MANDATORY;
  return info;
}

// The null device name leaves the choice of VAAPI device to FFmpeg. On success the reference lies
// in the codec context's hw_device_ctx, so avcodec_free_context() drops it together with the
// context.
bool openDefaultVAAPIDevice(AVCodecContext* p_codecContext) {
  return av_hwdevice_ctx_create(&p_codecContext->hw_device_ctx, AV_HWDEVICE_TYPE_VAAPI, nullptr, nullptr, 0) >= 0;
}

// The current probe is shared by all decoders. It is atomic because setVAAPIDeviceProbe() may swap
// it while another thread is attaching a device; that thread then calls either the old or the new
// function.
std::atomic<FFmpegVAAPIDeviceProbe>& deviceProbe() {
  static std::atomic<FFmpegVAAPIDeviceProbe> s_probe{&openDefaultVAAPIDevice};
  return s_probe;
}

// The stream's settings, as proved and as decoded: its size, 4:2:0, low delay.
void configureStream(AVCodecContext* p_codecContext, uint32_t p_width, uint32_t p_height) {
  p_codecContext->width = static_cast<int>(p_width);
  p_codecContext->height = static_cast<int>(p_height);
  p_codecContext->flags |= AV_CODEC_FLAG_LOW_DELAY;
  p_codecContext->pix_fmt = AV_PIX_FMT_YUV420P;
}

// A VAAPI device context into the codec context; false when the codec has no VAAPI form or no
// device opens.
bool attachVAAPIDevice(const AVCodec* p_codec, AVCodecContext* p_codecContext) {
  // Asked first, so that a codec without a VAAPI form is refused before a device is opened.
  if (zor_findVAAPIConfig(p_codec) == nullptr) {
    return false;
  }
  return deviceProbe().load()(p_codecContext);
}

}  // namespace

void FFmpegFrameDecoderLevel::release_This() { zor_deleteFFmpegTable(m_decoders); }

const String& FFmpegFrameDecoder::getLibName() const { return zor_ffmpegLibName(); }

uint64_t FFmpegFrameDecoder::getLibVersion() const { return zor_ffmpegLibVersion(); }

void FFmpegFrameDecoder::setVAAPIDeviceProbe(FFmpegVAAPIDeviceProbe p_probe) {
  // Null is replaced here, at the one place that stores the pointer, so attachVAAPIDevice() can
  // call what it loads without a null test.
  deviceProbe().store(p_probe != nullptr ? p_probe : &openDefaultVAAPIDevice);
}

// Tries an entry by taking the same steps as rebuildState() up to the open, then throws the
// context away. No packet is decoded: a pass means that codec, options and device open at 800x600,
// not that a given stream will decode. Failures are logged at DEBUG, since a codec or device that
// this machine lacks is an expected answer here.
bool FFmpegFrameDecoder::validateDecoder(const FrameCodecRequest& p_request) {
  const char* implementation = zor_textOf(p_request.m_codecImplementation);
  const AVCodec* codec = zor_findFFmpegCodec(FFmpegCodecSide::DECODER, implementation, LogLevelEnum::DEBUG);
  if (codec == nullptr) {
    return false;
  }
  const bool vaapi = zor_isVAAPIDevice(p_request.m_hardwareDeviceName);
  // H.264 in software is turned down before anything is allocated, so this return has nothing to
  // free.
  if (codec->id == AV_CODEC_ID_H264 && !vaapi) {
    return false;
  }
  AVDictionary* options = nullptr;
  AVCodecContext* codecContext = nullptr;
  if (!zor_newFFmpegCodecContext(FFmpegCodecSide::DECODER, codec, implementation, p_request.m_codecOptions,
                                 LogLevelEnum::DEBUG, &codecContext, &options)) {
    return false;
  }
  configureStream(codecContext, 800, 600);
  // The device must be in the context before avcodec_open2(). When attaching fails the open is
  // skipped, but control still reaches the two frees below.
  bool valid = !vaapi || attachVAAPIDevice(codec, codecContext);
  if (valid) {
    const int opened = avcodec_open2(codecContext, codec, &options);
    if (opened < 0) {
      zor_logFFmpegOpenFailure(FFmpegCodecSide::DECODER, opened, LogLevelEnum::DEBUG);
      valid = false;
    }
  }
  // avcodec_open2() removes the options it recognizes and leaves the others in the dictionary, so
  // it has to be freed after success as well as failure.
  av_dict_free(&options);
  avcodec_free_context(&codecContext);
  return valid;
}

// Call with tableMutex() held. A non-null m_decoders means the table is finished, which makes
// later calls cheap and keeps the first verdicts for the object's life. The pointer is stored
// last, after each row has its verdict. Rows that fail stay in the list with m_valid 0, so readers
// must test that field.
void FFmpegFrameDecoder::buildTable() {
  FFmpegFrameDecoderLevel& level = getLevel();
  if (level.m_decoders != nullptr) {
    return;
  }
  List<FFmpegDecoderInfo*>* decoders = new List<FFmpegDecoderInfo*>();
  // One codec name may have several rows, each proved by itself. If no VAAPI device opens, the two
  // "vaapi" rows fail while the software rows for VP9 and MPEG-1 can still pass.
  decoders->pushBack(makeDecoderInfo("vp9", "vp9", "", FrameCodecRatingEnum::FAST));
  decoders->pushBack(makeDecoderInfo("vp9", "libvpx-vp9", "", FrameCodecRatingEnum::NORMAL));
  decoders->pushBack(makeDecoderInfo("vp9", "vp9", "vaapi", FrameCodecRatingEnum::ULTRA_FAST));
  decoders->pushBack(makeDecoderInfo("h264", "h264", "vaapi", FrameCodecRatingEnum::ULTRA_FAST));
  decoders->pushBack(makeDecoderInfo("mpeg1video", "mpeg1video", "", FrameCodecRatingEnum::FAST));
  for (FFmpegDecoderInfo* info : *decoders) {
    info->m_valid = validateDecoder(info->m_request) ? 1 : 0;
  }
  level.m_decoders = decoders;
}

void FFmpegFrameDecoder::getCodecRequests(List<FrameCodecRequest*>& p_requests) {
  MutexGuard guard(tableMutex());
  buildTable();
  for (const FFmpegDecoderInfo* info : *getLevel().m_decoders) {
    if (info->m_valid != 0) {
      // The caller's list receives fresh copies, so it can outlive or change them without touching
      // the table. Entries already in the list are kept.
      p_requests.pushBack(new FrameCodecRequest(info->m_request));
    }
  }
}

// Takes the table lock itself and builds the table if needed, so initialize() may rely on it even
// when getCodecRequests() was never called on this object.
bool FFmpegFrameDecoder::isH264OnVAAPIValid() {
  MutexGuard guard(tableMutex());
  buildTable();
  for (const FFmpegDecoderInfo* info : *getLevel().m_decoders) {
    if (info->m_valid != 0 && strcmp(zor_textOf(info->m_request.m_codecName), "h264") == 0 &&
        zor_isVAAPIDevice(info->m_request.m_hardwareDeviceName)) {
      return true;
    }
  }
  return false;
}

bool_t FFmpegFrameDecoder::initialize(const FrameCodecInfo& p_info) {
  // Null both for an empty implementation name and for one FFmpeg does not know.
  const AVCodec* codec = p_info.m_codecImplementation.getLength() != 0
                             ? avcodec_find_decoder_by_name(p_info.m_codecImplementation.getData())
                             : nullptr;
  const bool h264Named = strcmp(zor_textOf(p_info.m_codecName), "h264") == 0;
  // Either name alone is enough to bring in the strict H.264 test, so a mismatched pair cannot
  // slip past it. For example, codec name "vp9" with implementation "h264" finds the H.264 codec,
  // h264Named is false, and the request is refused. Other codecs skip this block; theirs is first
  // opened when a context decodes its first frame.
  if (h264Named || (codec != nullptr && codec->id == AV_CODEC_ID_H264)) {
    // H.264 is decoded on the GPU only, so the VAAPI device must have proved itself too.
    if (!zor_isVAAPIDevice(p_info.m_hardwareDeviceName) || !h264Named ||
        strcmp(zor_textOf(p_info.m_codecImplementation), "h264") != 0 || codec == nullptr ||
        codec->id != AV_CODEC_ID_H264 || !isH264OnVAAPIValid()) {
      ZOR_LOG_WARN("FFmpeg H.264 requires a supported hardware decoder");
      return FALSE;
    }
  }
  getLevel().m_codecInfo = p_info;
  return TRUE;
}

bool_t FFmpegFrameDecoderContext::initialize(IFrameDecoder* p_decoder) {
  return zor_attachFFmpegCodec(getLevel().m_decoder, p_decoder, ZOR_FFMPEG_FRAME_DECODER_CLASS_GUID,
                               FFmpegCodecSide::DECODER);
}

bool_t FFmpegFrameDecoderContext::deinitialize() {
  FFmpegFrameDecoderContextLevel& level = getLevel();
  return zor_detachFFmpegCodec(level.m_decoder, level.m_state);
}

// FFmpeg calls this during decoding with a list ended by AV_PIX_FMT_NONE. The first pass looks for
// the VAAPI format. If that is missing, VP9 on VAAPI takes the first other format offered, and
// decode() later handles the system-memory picture. H.264 gets no such second pass: returning
// AV_PIX_FMT_NONE makes the decode fail instead of falling back to software.
AVPixelFormat FFmpegFrameDecoderContext::getHardwareFormat(AVCodecContext* p_codecContext,
                                                           const AVPixelFormat* p_offeredFormats) {
  const FFmpegDecoderState* state = static_cast<const FFmpegDecoderState*>(p_codecContext->opaque);
  for (const AVPixelFormat* format = p_offeredFormats; *format != AV_PIX_FMT_NONE; ++format) {
    if (*format == state->m_hardwareFormat) {
      return *format;
    }
  }
  if (state->m_deviceType == AV_HWDEVICE_TYPE_VAAPI && p_codecContext->codec_id != AV_CODEC_ID_H264) {
    for (const AVPixelFormat* format = p_offeredFormats; *format != AV_PIX_FMT_NONE; ++format) {
      if (*format != AV_PIX_FMT_VAAPI) {
        ZOR_LOG_INFO("FFmpeg VAAPI format unavailable; decoding into system memory");
        return *format;
      }
    }
  }
  ZOR_LOG_DEBUG("Unable to get hw pixel format");
  return AV_PIX_FMT_NONE;
}

// Replaces the whole stream state for a new size. The new context holds no reference pictures, so
// the next packet must be decodable without earlier ones. A false return may leave the state half
// built; decode() then resets it, so that the next frame starts again from a null codec context.
bool FFmpegFrameDecoderContext::rebuildState(const FrameCodecInfo& p_info, uint32_t p_width, uint32_t p_height) {
  FFmpegDecoderState& state = getLevel().m_state;
  state.reset();
  const char* implementation = zor_textOf(p_info.m_codecImplementation);
  state.m_codec = zor_findFFmpegCodec(FFmpegCodecSide::DECODER, implementation, LogLevelEnum::WARN);
  if (state.m_codec == nullptr) {
    return false;
  }
  AVDictionary* options = nullptr;
  if (!zor_newFFmpegCodecContext(FFmpegCodecSide::DECODER, state.m_codec, implementation, p_info.m_codecOptions,
                                 LogLevelEnum::WARN, &state.m_codecContext, &options)) {
    return false;
  }
  AVCodecContext* codecContext = state.m_codecContext;
  configureStream(codecContext, p_width, p_height);
  // A damaged packet is an error, not a picture patched up by concealment.
  codecContext->err_recognition |= AV_EF_EXPLODE;
  const bool vaapi = zor_isVAAPIDevice(p_info.m_hardwareDeviceName);
  if (vaapi) {
    if (!attachVAAPIDevice(state.m_codec, codecContext)) {
      ZOR_LOG_WARN("Unable to configure FFmpeg VAAPI decoder");
      // The options are still unused at this point and belong to this method, whereas the codec
      // context is already held by the state and is freed by its reset().
      av_dict_free(&options);
      return false;
    }
    state.m_hardwareFormat = AV_PIX_FMT_VAAPI;
    state.m_deviceType = AV_HWDEVICE_TYPE_VAAPI;
    // getHardwareFormat() reads the state back through this pointer. The state is a member of the
    // level and reset() assigns it in place, so the address stays good for as long as the codec
    // context exists. Both fields must be set before the open, since format negotiation may follow
    // at once.
    codecContext->opaque = &state;
    codecContext->get_format = &FFmpegFrameDecoderContext::getHardwareFormat;
  }
  const int opened = avcodec_open2(codecContext, state.m_codec, &options);
  av_dict_free(&options);
  if (opened < 0) {
    zor_logFFmpegOpenFailure(FFmpegCodecSide::DECODER, opened, LogLevelEnum::WARN);
    return false;
  }
  ZOR_LOG_INFO("Created new ffmpeg decoder context:%s (width:%u, height:%u, pixel format:%s, hw_decoding:%s)",
               implementation, p_width, p_height, zor_ffmpegPixelFormatName(codecContext->pix_fmt),
               vaapi ? "vaapi" : "none");
  // One frame object is allocated per stream and refilled for each picture.
  state.m_frame = av_frame_alloc();
  if (state.m_frame == nullptr) {
    ZOR_LOG_WARN("Unable to allocate av frame");
    return false;
  }
  // The size is recorded last, once all steps have succeeded; decode() compares against it to
  // decide whether to rebuild.
  state.m_width = p_width;
  state.m_height = p_height;
  return true;
}

namespace {

// The received picture goes back to the decoder on every way out; the image holds its own pixels.
struct DecodedFrameRelease {
  AVFrame* m_frame;
  ~DecodedFrameRelease() { av_frame_unref(m_frame); }
};

}  // namespace

// Runs one packet through the codec and expects one picture back at once; a packet that yields
// none gives null. The checks go from cheap to costly: agreed parameters, claimed size, diffmap,
// codec state, packet bytes, then the decoded picture itself. The caller owns the returned frame.
IUnpackedFrameData* FFmpegFrameDecoderContext::decode(IPackedFrameData* p_packed) {
  if (p_packed == nullptr) {
    ZOR_LOG_WARN("Cannot decode from NULL packedFrame");
    return nullptr;
  }
  FFmpegFrameDecoderContextLevel& level = getLevel();
  IFrameDecoder* decoder = level.m_decoder.get();
  const FrameCodecInfo* codecInfo = decoder != nullptr ? decoder->getCodecInfo() : nullptr;
  ZOR_ASSERT(codecInfo != NULL);
  // The first entry of each agreed list is the one in force. An empty list reads as NONE, which
  // drops the frame.
  const ColorSpaceEnum colorSpace =
      codecInfo->m_colorSpaces.isEmpty() ? ColorSpaceEnum::NONE : *codecInfo->m_colorSpaces.beginConst();
  if (colorSpace == ColorSpaceEnum::NONE) {
    ZOR_LOG_WARN("Cannot decode video frame with unknown color space");
    return nullptr;
  }
  const PixelPlanesModelEnum planesModel =
      codecInfo->m_planesModels.isEmpty() ? PixelPlanesModelEnum::NONE : *codecInfo->m_planesModels.beginConst();
  if (planesModel == PixelPlanesModelEnum::NONE) {
    ZOR_LOG_WARN("Cannot decode video frame with unknown planes model");
    return nullptr;
  }
  const uint32_t width = p_packed->getWidth();
  const uint32_t height = p_packed->getHeight();
  // The size is the peer's word: it is held to the decoders' limit before a context is made on it.
  if (width == 0 || height == 0 || width > ZOR_MAX_DECODED_IMAGE_SIDE || height > ZOR_MAX_DECODED_IMAGE_SIDE) {
    ZOR_LOG_WARN("Cannot decode video frame of size %ux%u", width, height);
    return nullptr;
  }
  // The map goes on with the frame to whoever draws its blocks: it must describe this frame.
  const IDiffmap* diffmap = p_packed->getDiffmap(FALSE);
  if (diffmap != nullptr && !zor_isDiffmapOfFrameSize(diffmap, width, height)) {
    ZOR_LOG_WARN("Cannot decode video frame whose diffmap does not match the frame");
    return nullptr;
  }
  // The codec works on even sides while the image keeps the true size: a 639x479 frame uses a
  // 640x480 context and still yields a 639x479 image. A change from 639 to 640 wide therefore
  // needs no new context.
  const uint32_t evenWidth = zor_evenSide(width);
  const uint32_t evenHeight = zor_evenSide(height);
  FFmpegDecoderState& state = level.m_state;
  if (state.m_codecContext == nullptr || evenWidth != state.m_width || evenHeight != state.m_height) {
    if (!rebuildState(*codecInfo, evenWidth, evenHeight)) {
      state.reset();
      return nullptr;
    }
  }
  const Array<uint8_t>& bytes = p_packed->getPackedData();
  // av_new_packet() takes an int and adds the padding to it, so the size must leave room for both.
  if (bytes.getSize() == 0 || bytes.getSize() > INT32_MAX - AV_INPUT_BUFFER_PADDING_SIZE) {
    ZOR_LOG_WARN("Cannot decode video frame of %llu bytes", static_cast<unsigned long long>(bytes.getSize()));
    return nullptr;
  }
  // FFmpeg's bitstream readers may read a little past the end: the packet is a copy followed by
  // the zeroed padding they are made for.
  AVPacket* packet = av_packet_alloc();
  if (packet == nullptr || av_new_packet(packet, static_cast<int>(bytes.getSize())) < 0) {
    ZOR_LOG_WARN("Unable to allocate packet");
    av_packet_free(&packet);
    return nullptr;
  }
  memcpy(packet->data, bytes.getData(), bytes.getSize());
  char error[64];
  const int sent = avcodec_send_packet(state.m_codecContext, packet);
  // The decoder keeps its own reference to whatever it still needs of the packet, so ours can go
  // before the result is looked at.
  av_packet_free(&packet);
  if (sent < 0) {
    ZOR_LOG_WARN("Unable to send packet to ffmpeg decoder context with error:%s", zor_ffmpegErrorText(sent, error));
    return nullptr;
  }
  // A decoder that wants more input answers with EAGAIN, which is negative and is treated here
  // like any other failure: the frame is dropped and the codec context stays in use.
  const int received = avcodec_receive_frame(state.m_codecContext, state.m_frame);
  if (received < 0) {
    ZOR_LOG_WARN("Unable to decode frame with error:%s", zor_ffmpegErrorText(received, error));
    return nullptr;
  }
  DecodedFrameRelease frameRelease{state.m_frame};
  AVFrame* frame = state.m_frame;
  const bool vaapi = state.m_deviceType == AV_HWDEVICE_TYPE_VAAPI;
  // Backs up getHardwareFormat(): an H.264 picture counts only if a hardware format was set for
  // the stream and the picture really has it.
  if (state.m_codecContext->codec_id == AV_CODEC_ID_H264 &&
      (state.m_hardwareFormat == AV_PIX_FMT_NONE || frame->format != state.m_hardwareFormat)) {
    ZOR_LOG_WARN("FFmpeg H.264 returned a non-hardware frame");
    return nullptr;
  }
  // Catches damage that the codec reports on the picture rather than as an error from the calls
  // above.
  if (frame->decode_error_flags != 0 || (frame->flags & AV_FRAME_FLAG_CORRUPT) != 0) {
    ZOR_LOG_WARN("Decoded picture is damaged. Frame dropped");
    return nullptr;
  }
  // The bitstream, not the packed frame, decides the decoded size: a picture of another size
  // than the stream's would be read past its planes.
  if (static_cast<uint32_t>(frame->width) != evenWidth || static_cast<uint32_t>(frame->height) != evenHeight) {
    ZOR_LOG_WARN("Decoded picture of %dx%d is not the stream's %ux%u. Frame dropped", frame->width, frame->height,
                 evenWidth, evenHeight);
    return nullptr;
  }
  IImage* image = zor_createObjectAs<IImage>(ZOR_IMAGE_CLASS_GUID);
  ZOR_ASSERT(image != NULL);
  // The image gets the frame's true size, not the even one. From here on, each failure path has to
  // release it.
  image->init(width, height, 0, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  if (vaapi) {
    AVFrame* copied = nullptr;
    if (frame->format == AV_PIX_FMT_VAAPI) {
      // The transfer into an empty frame allocates its buffers and picks a system-memory format,
      // which is why the converter below is built from the copy's own format.
      copied = av_frame_alloc();
      if (copied == nullptr || av_hwframe_transfer_data(copied, frame, 0) < 0) {
        av_frame_free(&copied);
        ZOR_LOG_WARN("Unable to download decoded VAAPI surface");
        image->release();
        return nullptr;
      }
    } else {
      // The VP9 fallback is already in system memory. The clone only adds a reference to the same
      // buffers, so both branches leave a frame that this method frees.
      copied = av_frame_clone(frame);
      if (copied == nullptr) {
        ZOR_LOG_WARN("Unable to retain FFmpeg software fallback frame");
        image->release();
        return nullptr;
      }
    }
    // The cached context is reused while sizes and formats stay the same and replaced when one
    // changes. This covers a 639 to 640 wide image, where the codec context is kept but the target
    // width differs.
    state.m_converter = sws_getCachedContext(state.m_converter, copied->width, copied->height,
                                             static_cast<AVPixelFormat>(copied->format), static_cast<int>(width),
                                             static_cast<int>(height), AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr,
                                             nullptr, nullptr);
    if (state.m_converter == nullptr) {
      ZOR_LOG_WARN("Unable to create VAAPI download color converter");
      av_frame_free(&copied);
      image->release();
      return nullptr;
    }
    const bool bt709 = colorSpace == ColorSpaceEnum::BT_709 || colorSpace == ColorSpaceEnum::BT_709_FR;
    const bool fullRange = colorSpace == ColorSpaceEnum::BT_601_FR || colorSpace == ColorSpaceEnum::BT_709_FR;
    const int* coefficients = sws_getCoefficients(bt709 ? SWS_CS_ITU709 : SWS_CS_ITU601);
    // The matrix and source range come from the agreed color space: BT_709 gives the 709 matrix
    // with limited range, BT_601_FR the 601 matrix with full range. The output is full-range RGB.
    // Brightness 0 and 65536, which is 1.0 in 16.16 fixed point, leave the picture's levels alone.
    if (sws_setColorspaceDetails(state.m_converter, coefficients, fullRange ? 1 : 0, coefficients, 1, 0, 65536,
                                 65536) < 0) {
      ZOR_LOG_WARN("Unable to configure VAAPI YUV-to-RGBA colorspace conversion");
      av_frame_free(&copied);
      image->release();
      return nullptr;
    }
    uint8_t* destination[4] = {static_cast<uint8_t*>(image->getData()), nullptr, nullptr, nullptr};
    const int destinationPitch[4] = {static_cast<int>(image->getPitch()), 0, 0, 0};
    const int rows = sws_scale(state.m_converter, copied->data, copied->linesize, 0, copied->height, destination,
                               destinationPitch);
    av_frame_free(&copied);
    if (rows <= 0) {
      ZOR_LOG_WARN("Unable to convert decoded VAAPI frame to RGBA");
      image->release();
      return nullptr;
    }
  } else {
    // The converter reads 8-bit 4:2:0 planes; a stream that decodes to another layout is refused.
    if (frame->format != AV_PIX_FMT_YUV420P && frame->format != AV_PIX_FMT_YUVJ420P) {
      ZOR_LOG_WARN("Decoded picture format:%s is not 8-bit 4:2:0. Frame dropped",
                   zor_ffmpegPixelFormatName(static_cast<AVPixelFormat>(frame->format)));
      image->release();
      return nullptr;
    }
    // Only the image's own size is converted: an odd side stops inside the image, and the
    // chroma of its last column or row lies within the even-sized planes.
    const int64_t start = zor_getCurrentTime();
    // The range is taken from the agreed color space even for YUVJ420P, whose plane layout is the
    // same as YUV420P.
    zor_picture_convertYUVToRGB(width, height, frame->data[0], frame->data[1], frame->data[2], 1, 1, 1,
                                static_cast<uint32_t>(frame->linesize[0]), static_cast<uint32_t>(frame->linesize[1]),
                                static_cast<uint32_t>(frame->linesize[2]), image->getData(), 4, image->getPitch(),
                                FALSE, planesModel, colorSpace);
    ZOR_LOG_TRACE("YUV->RGB in %lf ms", static_cast<double>(zor_getCurrentTime() - start) / 1000000.0);
  }
  IUnpackedFrameData* unpacked = zor_createObjectAs<IUnpackedFrameData>(ZOR_UNPACKED_FRAME_DATA_CLASS_GUID);
  ZOR_ASSERT(unpacked != NULL);
  UnpackedFrameDataReserved* reserved = unpacked->getUnpackedFrameDataReserved();
  reserved->setWidth(width);
  reserved->setHeight(height);
  reserved->setVideoFrameID(p_packed->getVideoFrameID());
  reserved->setSystemMemory(image);
  reserved->setGPUMemory(nullptr);
  reserved->setDiffmap(p_packed->getDiffmap(FALSE));
  // Gives up this method's own reference, now that the image has been handed to the frame.
  image->release();
  return unpacked;
}

}  // namespace zor
