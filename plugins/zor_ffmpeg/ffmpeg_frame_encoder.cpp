/*
 * Turns images into compressed packets with libavcodec, through software encoders or VAAPI ones.
 * The encoder object tries each table entry on a throwaway stream, offers those that worked with
 * the color ranges they accepted, and on initialize() keeps the agreed parameters and the entry's
 * quality function. The context object converts each image to 4:2:0 YUV, sends it and expects its
 * packet back at once. Its FFmpeg state is built on the first frame and again when the
 * even-rounded size changes. Table access is locked, but stream state and quality are not, so
 * calls on one context must not overlap.
 */
#include "ffmpeg_frame_encoder.h"

#include <cstring>

extern "C" {
#include <libavutil/hwcontext.h>
#include <libavutil/opt.h>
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
#include "zor_picture/codec/image_frame_codec_steps.h"

namespace zor {

namespace {

// Shared by all encoder objects in the process; the table it guards belongs to each object.
// getCodecProposals() and initialize() hold it while they build and read the table.
Mutex& tableMutex() {
  static Mutex s_mutex;
  return s_mutex;
}

// Maps quality 0 to 100 onto crf 50 down to 15, where a lower crf means a better picture. The cast
// drops the fraction: quality 50 gives 32.5 and so crf 32, and quality 80 gives crf 22. The option
// lives in the codec's private data, so this suits codecs that have a "crf" option; a failure is
// logged and the stream goes on.
void crfSetQualityCallback(AVCodecContext* p_codecContext, uint8_t p_quality) {
  const int crf = static_cast<int>(50.0 - static_cast<double>(p_quality) * 35.0 / 100.0);
  if (av_opt_set_int(p_codecContext->priv_data, "crf", crf, 0) < 0) {
    ZOR_LOG_WARN("Unable to set crf value:%d (quality:%u)", crf, static_cast<unsigned>(p_quality));
    return;
  }
  ZOR_LOG_DEBUG("Set crf value:%d (quality:%u)", crf, static_cast<unsigned>(p_quality));
}

// Maps quality 0 to 100 onto a quantizer of 20 down to 2, where lower is better; quality 50 gives
// 11. Setting qmin and qmax to the same value leaves the rate control no room to choose another.
void qpSetQualityCallback(AVCodecContext* p_codecContext, uint8_t p_quality) {
  const int qp = static_cast<int>(20.0 - static_cast<double>(p_quality) * 18.0 / 100.0);
  p_codecContext->qmin = qp;
  p_codecContext->qmax = qp;
  ZOR_LOG_DEBUG("Set qp value:%d (quality:%u)", qp, static_cast<unsigned>(p_quality));
}

// The VAAPI encoders take no quality.
void noSetQualityCallback(AVCodecContext*, uint8_t) {}

// Builds one table row on the heap with m_valid still 0. The BT.601 fields are left alone here
// because initEncoders() fills them from what the trial streams accept. Without p_profiles or
// p_variableQuality the matching fields keep their defaults.
FFmpegEncoderInfo* makeEncoderInfo(const char* p_name, const char* p_implementation, const char* p_options,
                                   const char* p_device, FrameCodecRatingEnum p_rating, bool p_profiles,
                                   bool p_variableQuality, FFmpegSetQualityFunction p_setQuality, uint32_t p_adapter) {
  FFmpegEncoderInfo* info = new FFmpegEncoderInfo();
  FrameCodecProposal& proposal = info->m_proposal;
  proposal.m_codecName = p_name;
  proposal.m_codecImplementation = p_implementation;
  proposal.m_codecOptions = p_options;
  proposal.m_hardwareDeviceName = p_device;
  proposal.m_rating = p_rating;
  proposal.m_adapterID = p_adapter;
  proposal.m_planesModel420 = ProposalTypeEnum::MANDATORY;
  proposal.m_colorSpace = TRUE;
  proposal.m_video = ProposalTypeEnum::MANDATORY;
  if (p_profiles) {
    proposal.m_codecProfileBaseline = ProposalTypeEnum::OPTIONAL;
    proposal.m_codecProfileMain = ProposalTypeEnum::OPTIONAL;
    proposal.m_codecProfileHigh = ProposalTypeEnum::OPTIONAL;
    proposal.m_codecProfile = TRUE;
  }
  if (p_variableQuality) {
    proposal.m_variableQuality = ProposalTypeEnum::MANDATORY;
  }
  info->m_setQuality = p_setQuality;
  return info;
}

// The test stream's and the real stream's settings alike: BT.601 signalled, no B-frames, low delay.
void configureStream(AVCodecContext* p_codecContext, uint32_t p_width, uint32_t p_height, bool p_fullRange) {
  // VAAPI callers overwrite pix_fmt and color_range afterwards, so this has to run before their
  // own settings. It also has to run before configureVAAPIEncoder(), which reads the width and
  // height set here.
  p_codecContext->pix_fmt = AV_PIX_FMT_YUV420P;
  p_codecContext->width = static_cast<int>(p_width);
  p_codecContext->height = static_cast<int>(p_height);
  p_codecContext->flags |= AV_CODEC_FLAG_LOW_DELAY;
  p_codecContext->color_primaries = AVCOL_PRI_SMPTE170M;
  p_codecContext->color_trc = AVCOL_TRC_SMPTE170M;
  p_codecContext->colorspace = AVCOL_SPC_SMPTE170M;
  p_codecContext->color_range = p_fullRange ? AVCOL_RANGE_JPEG : AVCOL_RANGE_MPEG;
  // Without B-frames no picture waits for a later one, which lets encode() expect a packet right
  // after each frame.
  p_codecContext->max_b_frames = 0;
  // A time base is required to open an encoder. One pts step stands for 1/60 second.
  p_codecContext->time_base = AVRational{1, 60};
}

// Gives the codec context a pool of VAAPI surfaces, which has to be there before avcodec_open2().
// Surfaces hold NV12 pixels, the layout the system-memory frame is filled in before upload. The
// context's width and height must already be set.
bool configureVAAPIEncoder(AVCodecContext* p_codecContext) {
  AVBufferRef* device = nullptr;
  const int created = av_hwdevice_ctx_create(&device, AV_HWDEVICE_TYPE_VAAPI, nullptr, nullptr, 0);
  if (created < 0) {
    ZOR_LOG_DEBUG("Unable to create VAAPI device for FFmpeg encoder (%d)", created);
    return false;
  }
  AVBufferRef* frames = av_hwframe_ctx_alloc(device);
  if (frames != nullptr) {
    AVHWFramesContext* framesContext = reinterpret_cast<AVHWFramesContext*>(frames->data);
    framesContext->format = AV_PIX_FMT_VAAPI;
    framesContext->sw_format = AV_PIX_FMT_NV12;
    framesContext->width = p_codecContext->width;
    framesContext->height = p_codecContext->height;
    framesContext->initial_pool_size = 20;
    if (av_hwframe_ctx_init(frames) >= 0) {
      // The codec context takes its own reference to the pool, and the pool keeps the device
      // alive. Both local references can therefore be dropped below on success and on failure, and
      // unref accepts the null left by a failed allocation.
      p_codecContext->hw_frames_ctx = av_buffer_ref(frames);
    }
  }
  av_buffer_unref(&frames);
  av_buffer_unref(&device);
  // The reference is the verdict: it is still null if the allocation, the pool's setup or the
  // extra reference failed.
  return p_codecContext->hw_frames_ctx != nullptr;
}

// A VAAPI encoder must give a packet for every picture at once: one black picture is sent.
bool encodesOnePictureAtOnce(AVCodecContext* p_codecContext) {
  // The context must already be open and is used up by this trial; validateEncoder() frees it
  // right after, so the test picture never enters a real stream.
  AVFrame* picture = av_frame_alloc();
  AVFrame* surface = av_frame_alloc();
  AVPacket* packet = av_packet_alloc();
  bool proved = false;
  if (picture != nullptr && surface != nullptr && packet != nullptr) {
    picture->format = AV_PIX_FMT_NV12;
    picture->width = p_codecContext->width;
    picture->height = p_codecContext->height;
    if (av_frame_get_buffer(picture, 16) >= 0) {
      // Limited-range black is luma 16 with both chroma values at 128. Rows are filled one by one
      // because linesize may be wider than the picture. NV12 interleaves its chroma, so at 800x600
      // the second plane has 300 rows of 800 bytes.
      for (int row = 0; row < picture->height; ++row) {
        memset(picture->data[0] + row * picture->linesize[0], 16, static_cast<size_t>(picture->width));
      }
      for (int row = 0; row < picture->height / 2; ++row) {
        memset(picture->data[1] + row * picture->linesize[1], 128, static_cast<size_t>(picture->width));
      }
      if (av_hwframe_get_buffer(p_codecContext->hw_frames_ctx, surface, 0) >= 0 &&
          av_hwframe_transfer_data(surface, picture, 0) >= 0) {
        surface->pts = 1;
        // One send must be answered by one packet with content. An encoder that holds the picture
        // back returns EAGAIN here and fails the trial, since encode() would get nothing for that
        // frame either.
        proved = avcodec_send_frame(p_codecContext, surface) >= 0 &&
                 avcodec_receive_packet(p_codecContext, packet) >= 0 && packet->size > 0;
      }
    }
  }
  if (!proved) {
    ZOR_LOG_DEBUG("VAAPI encoder cannot return a packet for each submitted frame");
    zor_logFFmpegOpenFailure(FFmpegCodecSide::ENCODER, AVERROR(EAGAIN), LogLevelEnum::DEBUG);
  }
  av_packet_free(&packet);
  av_frame_free(&surface);
  av_frame_free(&picture);
  return proved;
}

// Opens the entry's encoder at 800x600 with its own options and frees everything again. For
// software codecs, opening is the proof; a VAAPI encoder must also encode one picture. The
// proposal's color space fields are not read, because the result of this call is what decides
// them.
bool validateEncoder(const FrameCodecProposal& p_proposal, bool p_fullRange) {
  const char* implementation = zor_textOf(p_proposal.m_codecImplementation);
  const AVCodec* codec = zor_findFFmpegCodec(FFmpegCodecSide::ENCODER, implementation, LogLevelEnum::DEBUG);
  if (codec == nullptr) {
    return false;
  }
  AVDictionary* options = nullptr;
  AVCodecContext* codecContext = nullptr;
  if (!zor_newFFmpegCodecContext(FFmpegCodecSide::ENCODER, codec, implementation, p_proposal.m_codecOptions,
                                 LogLevelEnum::DEBUG, &codecContext, &options)) {
    return false;
  }
  configureStream(codecContext, 800, 600, p_fullRange);
  const bool vaapi = zor_isVAAPIDevice(p_proposal.m_hardwareDeviceName);
  bool valid = true;
  if (vaapi) {
    // Input comes as VAAPI surfaces, and the range is forced to limited whatever p_fullRange says.
    // initEncoders() therefore does not try full range for these entries.
    codecContext->pix_fmt = AV_PIX_FMT_VAAPI;
    codecContext->color_range = AVCOL_RANGE_MPEG;
    valid = configureVAAPIEncoder(codecContext);
  }
  if (valid) {
    const int opened = avcodec_open2(codecContext, codec, &options);
    if (opened < 0) {
      zor_logFFmpegOpenFailure(FFmpegCodecSide::ENCODER, opened, LogLevelEnum::DEBUG);
      valid = false;
    } else if (vaapi) {
      valid = encodesOnePictureAtOnce(codecContext);
    }
  }
  // Entries that the codec did not recognize are still in the dictionary after the open, so it is
  // freed on both outcomes.
  av_dict_free(&options);
  avcodec_free_context(&codecContext);
  return valid;
}

// The first entry of the agreed list is the one in force; an empty list gives NONE, which
// isBT601() then rejects.
ColorSpaceEnum firstColorSpace(const FrameCodecInfo& p_info) {
  return p_info.m_colorSpaces.isEmpty() ? ColorSpaceEnum::NONE : *p_info.m_colorSpaces.beginConst();
}

bool isBT601(ColorSpaceEnum p_colorSpace) {
  return p_colorSpace == ColorSpaceEnum::BT_601 || p_colorSpace == ColorSpaceEnum::BT_601_FR;
}

}  // namespace

void FFmpegFrameEncoderLevel::release_This() { zor_deleteFFmpegTable(m_encoders); }

const String& FFmpegFrameEncoder::getLibName() const { return zor_ffmpegLibName(); }

uint64_t FFmpegFrameEncoder::getLibVersion() const { return zor_ffmpegLibVersion(); }

// Call with tableMutex() held. The trials run once per encoder object, and the pointer is stored
// after the last one, so a non-null table is a finished one. Failed rows stay in the list with
// m_valid 0.
void FFmpegFrameEncoder::initEncoders() {
  FFmpegFrameEncoderLevel& level = getLevel();
  if (level.m_encoders != nullptr) {
    return;
  }
  const uint32_t adapter = getAdapterID();
  List<FFmpegEncoderInfo*>* encoders = new List<FFmpegEncoderInfo*>();
  // The options lag-in-frames=0 here and async_depth=1 in the VAAPI rows keep the encoders from
  // queuing pictures, as encode() needs each packet at once. The crf=32 is a starting value that
  // rebuildState() replaces with the context's quality before the codec opens.
  encoders->pushBack(makeEncoderInfo("vp9", "libvpx-vp9",
                                     "crf=32,deadline=realtime,cpu-used=8,threads=8,lag-in-frames=0", "",
                                     FrameCodecRatingEnum::NORMAL, true, true, &crfSetQualityCallback, adapter));
  encoders->pushBack(makeEncoderInfo("vp9", "vp9_vaapi", "async_depth=1", "vaapi", FrameCodecRatingEnum::ULTRA_FAST,
                                     true, false, &noSetQualityCallback, adapter));
  encoders->pushBack(makeEncoderInfo("h264", "h264_vaapi", "async_depth=1", "vaapi", FrameCodecRatingEnum::ULTRA_FAST,
                                     true, false, &noSetQualityCallback, adapter));
  encoders->pushBack(makeEncoderInfo("mpeg1video", "mpeg1video", "strict=unofficial", "", FrameCodecRatingEnum::FAST,
                                     false, true, &qpSetQualityCallback, adapter));
  for (FFmpegEncoderInfo* info : *encoders) {
    FrameCodecProposal& proposal = info->m_proposal;
    // Each range is tried on its own stream, and one success is enough for the row to count. A
    // software codec that opens in both ranges offers both color spaces. A VAAPI row skips the
    // full-range trial, so full is false and it can offer limited range at most.
    const bool full = !zor_isVAAPIDevice(proposal.m_hardwareDeviceName) && validateEncoder(proposal, true);
    const bool limited = validateEncoder(proposal, false);
    info->m_valid = full || limited ? 1 : 0;
    proposal.m_colorSpaceBT601 = limited ? ProposalTypeEnum::OPTIONAL : ProposalTypeEnum::NONE;
    proposal.m_colorSpaceBT601FullRange = full ? ProposalTypeEnum::OPTIONAL : ProposalTypeEnum::NONE;
  }
  level.m_encoders = encoders;
}

void FFmpegFrameEncoder::getCodecProposals(List<FrameCodecProposal*>& p_proposals) {
  MutexGuard guard(tableMutex());
  initEncoders();
  ZOR_ASSERT(getLevel().m_encoders != NULL);
  for (const FFmpegEncoderInfo* info : *getLevel().m_encoders) {
    if (info->m_valid != 0) {
      // The caller's list gets copies, so changing or deleting them leaves the table as it was.
      p_proposals.pushBack(new FrameCodecProposal(info->m_proposal));
    }
  }
}

// Accepts parameters only if they match a row that passed its trial, building the table first if
// nobody has asked for proposals yet. Nothing is stored on a refusal, so earlier parameters stay
// in force.
bool_t FFmpegFrameEncoder::initialize(const FrameCodecInfo& p_info) {
  const ColorSpaceEnum colorSpace = firstColorSpace(p_info);
  if (!isBT601(colorSpace)) {
    return FALSE;
  }
  // The VAAPI path encodes limited range only.
  if (colorSpace == ColorSpaceEnum::BT_601_FR && zor_isVAAPIDevice(p_info.m_hardwareDeviceName)) {
    return FALSE;
  }
  MutexGuard guard(tableMutex());
  initEncoders();
  FFmpegFrameEncoderLevel& level = getLevel();
  for (const FFmpegEncoderInfo* info : *level.m_encoders) {
    // Implementation names are unique within the table, so this pair picks at most one row. That
    // row also supplies the quality function, which the agreed parameters do not carry.
    if (info->m_valid != 0 && info->m_proposal.m_codecName == p_info.m_codecName &&
        info->m_proposal.m_codecImplementation == p_info.m_codecImplementation) {
      level.m_codecInfo = p_info;
      level.m_setQuality = info->m_setQuality;
      return TRUE;
    }
  }
  return FALSE;
}

bool_t FFmpegFrameEncoderContext::initialize(IFrameEncoder* p_encoder) {
  return zor_attachFFmpegCodec(getLevel().m_encoder, p_encoder, ZOR_FFMPEG_FRAME_ENCODER_CLASS_GUID,
                               FFmpegCodecSide::ENCODER);
}

bool_t FFmpegFrameEncoderContext::deinitialize() {
  FFmpegFrameEncoderContextLevel& level = getLevel();
  return zor_detachFFmpegCodec(level.m_encoder, level.m_state);
}

bool_t FFmpegFrameEncoderContext::setQuality(uint8_t p_quality) {
  // The value is only stored; rebuildState() and encode() pass it to the codec. The cap keeps the
  // mappings within their ranges: an uncapped 255 would come out as crf -39.
  getLevel().m_quality = p_quality > 100 ? 100 : p_quality;
  return TRUE;
}

// Replaces the whole stream state; the new encoder knows no earlier pictures. It takes two sizes:
// the image's own for the converter's input and the even one for the codec and its frame. A false
// return may leave the state half built, and encode() then resets it.
bool FFmpegFrameEncoderContext::rebuildState(const FrameCodecInfo& p_info, ColorSpaceEnum p_colorSpace,
                                             uint32_t p_imageWidth, uint32_t p_imageHeight, uint32_t p_width,
                                             uint32_t p_height) {
  FFmpegEncoderState& state = getLevel().m_state;
  state.reset();
  const char* implementation = zor_textOf(p_info.m_codecImplementation);
  state.m_codec = zor_findFFmpegCodec(FFmpegCodecSide::ENCODER, implementation, LogLevelEnum::WARN);
  if (state.m_codec == nullptr) {
    return false;
  }
  AVDictionary* options = nullptr;
  if (!zor_newFFmpegCodecContext(FFmpegCodecSide::ENCODER, state.m_codec, implementation, p_info.m_codecOptions,
                                 LogLevelEnum::WARN, &state.m_codecContext, &options)) {
    return false;
  }
  AVCodecContext* codecContext = state.m_codecContext;
  const bool fullRange = p_colorSpace == ColorSpaceEnum::BT_601_FR;
  configureStream(codecContext, p_width, p_height, fullRange);
  const bool vaapi = zor_isVAAPIDevice(p_info.m_hardwareDeviceName);
  if (vaapi) {
    // Both lines override configureStream(). The surfaces pool and the later open depend on them,
    // so their place between the two matters.
    codecContext->pix_fmt = AV_PIX_FMT_VAAPI;
    codecContext->color_range = AVCOL_RANGE_MPEG;
    if (!configureVAAPIEncoder(codecContext)) {
      ZOR_LOG_WARN("Unable to configure FFmpeg VAAPI encoder");
      av_dict_free(&options);
      return false;
    }
  }
  // The table's options, then the context's quality over them, before the codec opens: libvpx
  // reads its crf only when it opens, so a crf set on the open stream would change nothing and
  // the table's would hold for the stream's whole life.
  int opened = av_opt_set_dict2(codecContext, &options, AV_OPT_SEARCH_CHILDREN);
  if (opened >= 0) {
    FFmpegFrameEncoder* encoder = dynamic_cast<FFmpegFrameEncoder*>(getLevel().m_encoder.get());
    // With no function to call, the options from the table stand as they are.
    FFmpegSetQualityFunction setCodecQuality = encoder != nullptr ? encoder->getSetQualityFunction() : nullptr;
    if (setCodecQuality != nullptr) {
      setCodecQuality(codecContext, getLevel().m_quality);
    }
    opened = avcodec_open2(codecContext, state.m_codec, &options);
  }
  av_dict_free(&options);
  if (opened < 0) {
    zor_logFFmpegOpenFailure(FFmpegCodecSide::ENCODER, opened, LogLevelEnum::WARN);
    return false;
  }
  ZOR_LOG_INFO("Created new ffmpeg encoder context:%s (width:%u, height:%u, pixel format %s)", implementation, p_width,
               p_height, zor_ffmpegPixelFormatName(codecContext->pix_fmt));
  state.m_frame = av_frame_alloc();
  if (state.m_frame == nullptr) {
    ZOR_LOG_WARN("Unable to allocate av frame");
    return false;
  }
  AVFrame* frame = state.m_frame;
  frame->width = codecContext->width;
  frame->height = codecContext->height;
  // This frame lies in system memory, so under VAAPI it takes the pool's NV12 layout and not the
  // codec's opaque surface format. Format and size must be set before av_frame_get_buffer(), which
  // sizes the planes from them.
  frame->format = vaapi ? AV_PIX_FMT_NV12 : codecContext->pix_fmt;
  frame->color_range = codecContext->color_range;
  frame->color_primaries = codecContext->color_primaries;
  frame->color_trc = codecContext->color_trc;
  frame->colorspace = codecContext->colorspace;
  if (av_frame_get_buffer(frame, 16) < 0) {
    ZOR_LOG_WARN("Unable to allocate buffer for av frame (width:%u, height:%u, pixel format %s)", p_width, p_height,
                 zor_ffmpegPixelFormatName(static_cast<AVPixelFormat>(frame->format)));
    return false;
  }
  state.m_converter =
      sws_getContext(static_cast<int>(p_imageWidth), static_cast<int>(p_imageHeight), AV_PIX_FMT_BGRA, frame->width,
                     frame->height, static_cast<AVPixelFormat>(frame->format), SWS_POINT, nullptr, nullptr, nullptr);
  if (state.m_converter == nullptr) {
    ZOR_LOG_WARN("Unable to allocate sws context");
    return false;
  }
  const int* coefficients = sws_getCoefficients(SWS_CS_ITU601);
  // The input is full-range RGB and the output follows the agreed BT.601 range. Brightness 0 and
  // 65536, which is 1.0 in 16.16 fixed point, leave the levels unchanged.
  if (sws_setColorspaceDetails(state.m_converter, coefficients, 1, coefficients, fullRange ? 1 : 0, 0, 65536, 65536) <
      0) {
    ZOR_LOG_WARN("Unable to configure FFmpeg RGB-to-YUV color conversion");
    return false;
  }
  // Recorded after all steps have succeeded, because encode() compares these values to decide
  // whether the state still fits.
  state.m_width = p_width;
  state.m_height = p_height;
  return true;
}

namespace {

// The extra column and row of an odd-sized image repeat its last ones, so the codec sees no edge
// of stale pixels; the chroma of the last column or row already covers the even size.
void repeatLastLumaColumnAndRow(AVFrame* p_frame, uint32_t p_width, uint32_t p_height) {
  uint8_t* luma = p_frame->data[0];
  const ptrdiff_t pitch = p_frame->linesize[0];
  // For a 639x479 image, column 639 takes the value of column 638 in rows 0 to 478. Row 479 is
  // then copied from row 478 over 640 bytes. The column has to come first, so that the copied row
  // already includes its corner pixel.
  if ((p_width & 1) != 0) {
    for (uint32_t row = 0; row < p_height; ++row) {
      luma[row * pitch + p_width] = luma[row * pitch + p_width - 1];
    }
  }
  if ((p_height & 1) != 0) {
    memcpy(luma + p_height * pitch, luma + (p_height - 1) * pitch, zor_evenSide(p_width));
  }
}

}  // namespace

// Takes one image through conversion, encoder and packet copy, and returns a packed frame the
// caller owns, or null when a step fails or the encoder gives no packet. The frame counter moves
// on only once a packet has arrived.
IPackedFrameData* FFmpegFrameEncoderContext::encode(IUnpackedFrameData* p_frame) {
  FFmpegFrameEncoderContextLevel& level = getLevel();
  IImage* frameImage = p_frame != nullptr ? p_frame->getSystemMemory(FALSE, TRUE) : nullptr;
  if (frameImage == nullptr) {
    ZOR_LOG_WARN("Cannot encode frame data with NULL content");
    return nullptr;
  }
  FFmpegFrameEncoder* encoder = dynamic_cast<FFmpegFrameEncoder*>(level.m_encoder.get());
  const FrameCodecInfo* codecInfo = encoder != nullptr ? encoder->getCodecInfo() : nullptr;
  ZOR_ASSERT(codecInfo != NULL);
  const ColorSpaceEnum colorSpace = firstColorSpace(*codecInfo);
  if (!isBT601(colorSpace)) {
    return nullptr;
  }
  const uint32_t imageWidth = frameImage->getWidth();
  const uint32_t imageHeight = frameImage->getHeight();
  if (imageWidth == 0) {
    ZOR_LOG_WARN("Cannot encode input image with width:0");
    return nullptr;
  }
  if (imageHeight == 0) {
    ZOR_LOG_WARN("Cannot encode input image with height:0");
    return nullptr;
  }
  // The converters read 32-bit BGR pixels: another layout is converted to BGRA_32 first.
  RefPtr<IImage> converted;
  IImage* image = frameImage;
  const PixelFormatEnum format = frameImage->getFormat();
  // BGRX_32 passes as it is, since the conversion to YUV has no use for the fourth byte.
  if (format != PixelFormatEnum::BGRA_32 && format != PixelFormatEnum::BGRX_32) {
    // The smart pointer adopts the new image's reference, so the temporary is released on each
    // return. The caller's image is not changed.
    converted = RefPtr<IImage>::adopt(zor_createObjectAs<IImage>(ZOR_IMAGE_CLASS_GUID));
    ZOR_ASSERT(converted.get() != NULL);
    converted->init(imageWidth, imageHeight, 0, PixelFormatEnum::BGRA_32, frameImage->getColorSpace(),
                    PixelFormatEnum::NONE, 0);
    if (!frameImage->convert(0, 0, 0, converted.get(), 0, FALSE)) {
      ZOR_LOG_WARN("Image format:%d cannot be converted for the ffmpeg encoder", static_cast<int>(format));
      return nullptr;
    }
    image = converted.get();
  }
  // A 639x479 image is encoded at 640x480. The codec state is tied to these even sides, so it is
  // compared with them and not with the image's own.
  const uint32_t width = zor_evenSide(imageWidth);
  const uint32_t height = zor_evenSide(imageHeight);
  FFmpegEncoderState& state = level.m_state;
  if (state.m_codecContext == nullptr || width != state.m_width || height != state.m_height) {
    if (!rebuildState(*codecInfo, colorSpace, imageWidth, imageHeight, width, height)) {
      state.reset();
      return nullptr;
    }
  }
  FFmpegSetQualityFunction setCodecQuality = encoder->getSetQualityFunction();
  if (setCodecQuality != nullptr) {
    // Passed on for each frame, so that qmin and qmax follow a setQuality() made since the last
    // one.
    setCodecQuality(state.m_codecContext, level.m_quality);
  }
  AVFrame* frame = state.m_frame;
  // The encoder may still hold a reference to the buffers from the previous frame. This call moves
  // to fresh ones in that case, so it must come before the plane pointers are used and before new
  // pixels overwrite the old.
  if (av_frame_make_writable(frame) < 0) {
    ZOR_LOG_WARN("Unable to make FFmpeg input frame writable");
    return nullptr;
  }
  const bool vaapi = zor_isVAAPIDevice(codecInfo->m_hardwareDeviceName);
  const int64_t start = zor_getCurrentTime();
  if (vaapi) {
    const uint8_t* source[4] = {static_cast<const uint8_t*>(image->getData()), nullptr, nullptr, nullptr};
    const int sourcePitch[4] = {static_cast<int>(image->getPitch()), 0, 0, 0};
    // The packed source has a single plane, so the other pointers and pitches stay empty. The
    // return value is the number of rows written, and fewer than one means failure.
    if (sws_scale(state.m_converter, source, sourcePitch, 0, static_cast<int>(imageHeight), frame->data,
                  frame->linesize) < 1) {
      ZOR_LOG_WARN("Unable to convert input frame to NV12 for VAAPI");
      return nullptr;
    }
  } else {
    // Only the image's own size is read; the frame's extra column and row repeat its last ones.
    if (!zor_picture_convertRGBToYUV(
            imageWidth, imageHeight, image->getData(), 4, image->getPitch(), TRUE, frame->data[0], frame->data[1],
            frame->data[2], 1, 1, 1, static_cast<uint32_t>(frame->linesize[0]),
            static_cast<uint32_t>(frame->linesize[1]), static_cast<uint32_t>(frame->linesize[2]),
            PixelPlanesModelEnum::I420, colorSpace)) {
      ZOR_LOG_WARN("Unable to convert input frame to the negotiated color space");
      return nullptr;
    }
    repeatLastLumaColumnAndRow(frame, imageWidth, imageHeight);
  }
  // The clock difference is divided by a million, so 2500000 is logged as 2.5 ms.
  ZOR_LOG_TRACE("RGB->YUV in %lf ms", static_cast<double>(zor_getCurrentTime() - start) / 1000000.0);
  // The same number the packet will carry as its video frame ID: with the counter at 4, the
  // picture is sent with pts 5 and goes out as ID 5.
  const int64_t pts = static_cast<int64_t>(state.m_frameCounter + 1);
  // Leaves the choice of picture type to the encoder.
  frame->pict_type = AV_PICTURE_TYPE_NONE;
  frame->pts = pts;
  char error[64];
  int sent = 0;
  if (vaapi) {
    AVFrame* surface = av_frame_alloc();
    // The surface comes from the pool set up in configureVAAPIEncoder(), and the pixels are
    // uploaded into it. Freeing a null frame is allowed, so a single cleanup serves all three
    // failures.
    if (surface == nullptr || av_hwframe_get_buffer(state.m_codecContext->hw_frames_ctx, surface, 0) < 0 ||
        av_hwframe_transfer_data(surface, frame, 0) < 0) {
      av_frame_free(&surface);
      ZOR_LOG_WARN("Unable to upload frame to VAAPI surface");
      return nullptr;
    }
    // The upload moves pixels only, so the color description has to be copied over separately.
    av_frame_copy_props(surface, frame);
    surface->pts = pts;
    sent = avcodec_send_frame(state.m_codecContext, surface);
    // The encoder holds its own reference to the surface while it needs it; dropping ours lets the
    // surface return to the pool later.
    av_frame_free(&surface);
  } else {
    sent = avcodec_send_frame(state.m_codecContext, frame);
  }
  if (sent < 0) {
    ZOR_LOG_WARN("Unable to send av frame to ffmpeg encoder context with error:%s", zor_ffmpegErrorText(sent, error));
    return nullptr;
  }
  AVPacket* packet = av_packet_alloc();
  if (packet == nullptr) {
    ZOR_LOG_WARN("Unable to allocate packet");
    return nullptr;
  }
  const int received = avcodec_receive_packet(state.m_codecContext, packet);
  if (received < 0) {
    // A frame the encoder keeps gives no packet: nothing goes out and no video frame ID is used.
    if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) {
      ZOR_LOG_WARN("Incomplete data (%s) for encoding frame. Skip this frame", zor_ffmpegErrorText(received, error));
    } else {
      ZOR_LOG_WARN("Unable to encode frame with error:%s", zor_ffmpegErrorText(received, error));
    }
    av_packet_free(&packet);
    return nullptr;
  }
  // A packet that belongs to an earlier picture would otherwise go out under this frame's ID.
  if (vaapi && packet->pts != pts) {
    ZOR_LOG_WARN("VAAPI encoder returned an out-of-order frame");
    av_packet_free(&packet);
    return nullptr;
  }
  // Created only after a packet is in hand, so the failure paths above have no packed frame to
  // release.
  IPackedFrameData* packed = zor_createPackedFrameFor(frameImage, "packedFrame != NULL");
  PackedFrameDataReserved* reserved = packed->getPackedFrameDataReserved();
  state.m_frameCounter += 1;
  reserved->setVideoFrameID(state.m_frameCounter);
  Array<uint8_t>& bytes = *reserved->getMutablePackedData();
  if (!bytes.resize(static_cast<size_t>(packet->size))) {
    ZOR_LOG_WARN("Unable to encode frame. No buffer for a packet of %d bytes", packet->size);
    av_packet_free(&packet);
    packed->release();
    return nullptr;
  }
  // The bytes are copied into the frame's own array, so the FFmpeg packet can be freed before
  // returning.
  memcpy(bytes.getData(), packet->data, static_cast<size_t>(packet->size));
  av_packet_free(&packet);
  return packed;
}

}  // namespace zor
