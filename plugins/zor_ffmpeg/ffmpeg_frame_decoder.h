// The FFmpeg plug-in's video decoder: FFmpegFrameDecoder requests the codecs whose FFmpeg decoder
// opens here (VP9 and MPEG-1 in software; VP9 and H.264 on a VAAPI device) and keeps the agreed
// parameters; FFmpegFrameDecoderContext, one per frame stream, decodes one packet into one RGBA_32
// frame. Both extend the picture module's bases through their wrappers; the host sees them as
// IFrameDecoder and IFrameDecoderContext.
#pragma once

#include <cstdint>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswscale/swscale.h>
}

#include "ffmpeg_class_guids.h"
#include "ffmpeg_support.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/negotiation/frame_codec_request.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_frame_decoder.h"
#include "zor_common/wrappers/w_frame_decoder_context.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_picture/codec/frame_codec_classes.h"

namespace zor {

// Opens a VAAPI device into the codec context (its hw_device_ctx); false when none opens.
typedef bool (*FFmpegVAAPIDeviceProbe)(AVCodecContext* p_codecContext);

struct FFmpegDecoderInfo {
  FrameCodecRequest m_request;
  uint8_t m_valid = 0;
};

// The agreed parameters and the table belong to the object that was initialised: clearing and
// copying leave them as they are.
struct FFmpegFrameDecoderLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("FFmpegFrameDecoder", ZOR_FFMPEG_FRAME_DECODER_CLASS_GUID)

  void release_This();

  FrameCodecInfo m_codecInfo;
  List<FFmpegDecoderInfo*>* m_decoders = nullptr;
};


// The FFmpeg objects of the current stream; reset() frees them and goes back to the defaults.
struct FFmpegDecoderState : FFmpegStreamState {
  void reset() {
    freeObjects();
    *this = FFmpegDecoderState();
  }

  AVPixelFormat m_hardwareFormat = AV_PIX_FMT_NONE;
  AVHWDeviceType m_deviceType = AV_HWDEVICE_TYPE_NONE;
};

struct FFmpegFrameDecoderContextLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("FFmpegFrameDecoderContext", ZOR_FFMPEG_FRAME_DECODER_CONTEXT_CLASS_GUID)

  void release_This() {
    m_state.reset();
    m_decoder.reset();
  }

  RefPtr<IFrameDecoder> m_decoder;
  FFmpegDecoderState m_state;
};

class FFmpegFrameDecoderContext
    : public WrapperLevelT<FFmpegFrameDecoderContext, WFrameDecoderContext, FFmpegFrameDecoderContextLevel> {
 public:
  bool_t initialize(IFrameDecoder* p_decoder) override;
  bool_t deinitialize() override;
  // A new RGBA_32 frame of the packed frame's size; null, with one WARN, when the frame or the
  // stream it carries is not one this stream's decoder can have produced for that size.
  IUnpackedFrameData* decode(IPackedFrameData* p_packed) override;
  IFrameDecoder* getDecoder() const override { return getLevel().m_decoder.get(); }

  // The codec context's format negotiation: the context's hardware format when offered, else a
  // software format for a VAAPI decoder other than H.264, else none.
  static AVPixelFormat getHardwareFormat(AVCodecContext* p_codecContext, const AVPixelFormat* p_offeredFormats);

 private:
  bool rebuildState(const FrameCodecInfo& p_info, uint32_t p_width, uint32_t p_height);
};

class FFmpegFrameDecoder
    : public FrameDecoderT<WrapperLevelT<FFmpegFrameDecoder, WFrameDecoder, FFmpegFrameDecoderLevel>,
                           FFmpegFrameDecoderContext> {
 public:
  // "ffmpeg", 7.1.0.
  const String& getLibName() const override;
  uint64_t getLibVersion() const override;
  // The table is built and each entry proved once, under a lock: two threads may ask at once.
  void getCodecRequests(List<FrameCodecRequest*>& p_requests) override;
  // H.264 only on a VAAPI device that validated; false with a WARN otherwise.
  bool_t initialize(const FrameCodecInfo& p_info) override;

  // Whether the entry's FFmpeg decoder exists and opens (with its VAAPI device, when it names
  // one); the reason at DEBUG when not.
  static bool validateDecoder(const FrameCodecRequest& p_request);

  // The probe every decoder opens its VAAPI device with from now on; null puts back the one that
  // opens the default device. Tests stand in with it for a device this machine lacks; a table
  // already built keeps what it proved.
  static void setVAAPIDeviceProbe(FFmpegVAAPIDeviceProbe p_probe);

 private:
  // Under the table's lock.
  void buildTable();
  bool isH264OnVAAPIValid();
};

}  // namespace zor
