// QoiFrameEncoder, the picture module's own lossless frame encoder: it proposes the "qoi"
// codec, keeps the agreed parameters and makes the contexts that write frames as QOI pictures,
// packed once more with LZ4 or zip when that was agreed. Other modules see it as IFrameEncoder.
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
#include "zor_picture/codec/qoi_frame_encoder_context.h"
#include "zor_picture/frame/picture_level_reserved.h"

namespace zor {

// The agreed parameters belong to the object that was initialised: clearing and copying leave
// them as they are.
struct QoiFrameEncoderLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("QoiFrameEncoder", ZOR_QOI_FRAME_ENCODER_CLASS_GUID)

  FrameCodecInfo m_codecInfo;
};

// The packing of the QOI bytes on the wire: the first agreed compression, "lz4" for LZ4 and "zip"
// for ZIP; null for none, RLE or an empty list. Encoder and decoder each read their own copy of
// the agreed parameters, never the packed frame.
const char* zor_getQoiPackingName(const FrameCodecInfo& p_info);

class QoiFrameEncoder
    : public FrameEncoderT<ObjectLevelT<QoiFrameEncoder, FrameEncoder, QoiFrameEncoderLevel>,
                           QoiFrameEncoderContext> {
 public:
  // "qoi", 2025.1.11.
  const String& getLibName() const override;
  uint64_t getLibVersion() const override;
  void getCodecProposals(List<FrameCodecProposal*>& p_proposals) override;
};

}  // namespace zor
