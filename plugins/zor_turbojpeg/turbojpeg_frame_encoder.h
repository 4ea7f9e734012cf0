// The TurboJPEG plug-in's "jpeg" encoder: TurboJpegFrameEncoder proposes the codec and keeps the
// agreed parameters; TurboJpegFrameEncoderContext, one per frame stream, compresses a frame's
// image (or, with packed blocks agreed, its changed blocks packed side by side) into one JPEG
// picture at its quality. Both extend the picture module's bases through their wrappers; the host
// sees them as IFrameEncoder and IFrameEncoderContext.
#pragma once

#include <cstdint>

#include "turbojpeg_class_guids.h"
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

namespace zor {

struct TurboJpegFrameEncoderLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("TurboJpegFrameEncoder", ZOR_TURBOJPEG_FRAME_ENCODER_CLASS_GUID)

  FrameCodecInfo m_codecInfo;
};

class TurboJpegFrameEncoder : public WrapperLevelT<TurboJpegFrameEncoder, WFrameEncoder, TurboJpegFrameEncoderLevel> {
 public:
  // "turbojpeg", 3.1.0.
  const String& getLibName() const override;
  uint64_t getLibVersion() const override;
  const String& getCodecName() const override { return getLevel().m_codecInfo.m_codecName; }
  void getCodecProposals(List<FrameCodecProposal*>& p_proposals) override;
  bool_t initialize(const FrameCodecInfo& p_info) override;
  bool_t deinitialize() override { return TRUE; }
  const FrameCodecInfo* getCodecInfo() const override { return &getLevel().m_codecInfo; }
  IFrameEncoderContext* createFrameEncoderContext() override;
};

struct TurboJpegFrameEncoderContextLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("TurboJpegFrameEncoderContext", ZOR_TURBOJPEG_FRAME_ENCODER_CONTEXT_CLASS_GUID)

  void init_This() { m_quality = 60; }
  void release_This() { m_encoder.reset(); }

  uint8_t m_quality = 60;
  RefPtr<IFrameEncoder> m_encoder;
};

class TurboJpegFrameEncoderContext
    : public WrapperLevelT<TurboJpegFrameEncoderContext, WFrameEncoderContext, TurboJpegFrameEncoderContextLevel> {
 public:
  bool_t initialize(IFrameEncoder* p_encoder) override;
  bool_t deinitialize() override;
  // A new packed frame of the frame's full size; null, with one WARN, when the frame has no
  // content, its pixel format has no JPEG form or the library refuses it.
  IPackedFrameData* encode(IUnpackedFrameData* p_frame) override;
  IFrameEncoder* getEncoder() const override { return getLevel().m_encoder.get(); }
  uint8_t getQuality() const override { return getLevel().m_quality; }
  // Held at 100, the best quality the library takes: above it every frame would be refused.
  bool_t setQuality(uint8_t p_quality) override;
};

}  // namespace zor
