// The FFmpeg plug-in's video encoder: FFmpegFrameEncoder proposes the codecs whose FFmpeg encoder
// opens here (VP9 over libvpx and MPEG-1 in software; VP9 and H.264 on a VAAPI device) and keeps
// the agreed parameters; FFmpegFrameEncoderContext, one per frame stream, encodes one image into
// one packet at its quality. Both extend the picture module's bases through their wrappers; the
// host sees them as IFrameEncoder and IFrameEncoderContext.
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
#include "zor_common/negotiation/frame_codec_proposal.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_frame_encoder.h"
#include "zor_common/wrappers/w_frame_encoder_context.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_picture/codec/frame_codec_classes.h"

namespace zor {

typedef void (*FFmpegSetQualityFunction)(AVCodecContext* p_codecContext, uint8_t p_quality);

struct FFmpegEncoderInfo {
  FrameCodecProposal m_proposal;
  uint8_t m_valid = 0;
  FFmpegSetQualityFunction m_setQuality = nullptr;
};

struct FFmpegFrameEncoderLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("FFmpegFrameEncoder", ZOR_FFMPEG_FRAME_ENCODER_CLASS_GUID)

  void release_This();

  FrameCodecInfo m_codecInfo;
  List<FFmpegEncoderInfo*>* m_encoders = nullptr;
  FFmpegSetQualityFunction m_setQuality = nullptr;
};


// The FFmpeg objects of the current stream; reset() frees them and zeroes all, the counter too.
struct FFmpegEncoderState : FFmpegStreamState {
  void reset() {
    freeObjects();
    *this = FFmpegEncoderState();
  }

  uint64_t m_frameCounter = 0;
};

struct FFmpegFrameEncoderContextLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("FFmpegFrameEncoderContext", ZOR_FFMPEG_FRAME_ENCODER_CONTEXT_CLASS_GUID)

  void init_This() { m_quality = 60; }
  void release_This() {
    m_state.reset();
    m_encoder.reset();
  }

  RefPtr<IFrameEncoder> m_encoder;
  uint8_t m_quality = 60;
  FFmpegEncoderState m_state;
};

class FFmpegFrameEncoderContext
    : public WrapperLevelT<FFmpegFrameEncoderContext, WFrameEncoderContext, FFmpegFrameEncoderContextLevel> {
 public:
  bool_t initialize(IFrameEncoder* p_encoder) override;
  bool_t deinitialize() override;
  // A new packed frame of the image's own size with one packet; null, with one WARN, when the
  // frame has no content, cannot be converted or the encoder gives no packet (no video frame ID
  // is used up then).
  IPackedFrameData* encode(IUnpackedFrameData* p_frame) override;
  IFrameEncoder* getEncoder() const override { return getLevel().m_encoder.get(); }
  uint8_t getQuality() const override { return getLevel().m_quality; }
  // Held at 100: above it the crf and qp would leave the codecs' ranges. MPEG-1 takes a change at
  // the next frame; libvpx keeps the crf its stream opened with, until the next stream.
  bool_t setQuality(uint8_t p_quality) override;

 private:
  bool rebuildState(const FrameCodecInfo& p_info, ColorSpaceEnum p_colorSpace, uint32_t p_imageWidth,
                    uint32_t p_imageHeight, uint32_t p_width, uint32_t p_height);
};

class FFmpegFrameEncoder
    : public FrameEncoderT<WrapperLevelT<FFmpegFrameEncoder, WFrameEncoder, FFmpegFrameEncoderLevel>,
                           FFmpegFrameEncoderContext> {
 public:
  // "ffmpeg", 7.1.0.
  const String& getLibName() const override;
  uint64_t getLibVersion() const override;
  void getCodecProposals(List<FrameCodecProposal*>& p_proposals) override;
  // BT.601 (full range in software only) of a proved entry; false without a line otherwise.
  bool_t initialize(const FrameCodecInfo& p_info) override;

  // The quality function of the agreed entry (null until initialised).
  FFmpegSetQualityFunction getSetQualityFunction() const { return getLevel().m_setQuality; }

 private:
  // Builds and proves the table once, under a lock: two threads may ask at once.
  void initEncoders();
};

}  // namespace zor
