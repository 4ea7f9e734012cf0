// JpegFrameEncoder, the picture module's own JPEG frame encoder: it proposes the "jpeg" codec,
// keeps the agreed parameters and makes the contexts that write frames as JPEG pictures through
// the "jpg" image saver. Other modules see it as IFrameEncoder.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/negotiation/frame_codec_proposal.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_picture/codec/frame_codec_classes.h"
#include "zor_picture/codec/frame_encoder.h"
#include "zor_picture/codec/jpeg_frame_encoder_context.h"
#include "zor_picture/frame/picture_level_reserved.h"

namespace zor {

// The agreed parameters belong to the object that was initialised: clearing and copying leave
// them as they are.
struct JpegFrameEncoderLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("JpegFrameEncoder", ZOR_JPEG_FRAME_ENCODER_CLASS_GUID)

  FrameCodecInfo m_codecInfo;
};

class JpegFrameEncoder
    : public FrameEncoderT<ObjectLevelT<JpegFrameEncoder, FrameEncoder, JpegFrameEncoderLevel>,
                           JpegFrameEncoderContext> {
 public:
  // "stb_image", 2.30.0.
  const String& getLibName() const override;
  uint64_t getLibVersion() const override;
  void getCodecProposals(List<FrameCodecProposal*>& p_proposals) override;
};

}  // namespace zor
