// QoiFrameDecoder, the picture module's own lossless frame decoder: it requests the "qoi"
// codec, keeps the agreed parameters and makes the contexts that read frames back through the
// "qoi" image loader. Other modules see it as IFrameDecoder.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/negotiation/frame_codec_request.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_picture/codec/frame_codec_classes.h"
#include "zor_picture/codec/frame_decoder.h"
#include "zor_picture/codec/qoi_frame_decoder_context.h"
#include "zor_picture/frame/picture_level_reserved.h"

namespace zor {

// The agreed parameters belong to the object that was initialised: clearing and copying leave
// them as they are.
struct QoiFrameDecoderLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("QoiFrameDecoder", ZOR_QOI_FRAME_DECODER_CLASS_GUID)

  FrameCodecInfo m_codecInfo;
};

class QoiFrameDecoder
    : public FrameDecoderT<ObjectLevelT<QoiFrameDecoder, FrameDecoder, QoiFrameDecoderLevel>,
                           QoiFrameDecoderContext> {
 public:
  // "qoi", 2025.1.11.
  const String& getLibName() const override;
  uint64_t getLibVersion() const override;
  void getCodecRequests(List<FrameCodecRequest*>& p_requests) override;
};

}  // namespace zor
