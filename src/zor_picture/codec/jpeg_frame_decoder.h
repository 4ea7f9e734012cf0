// JpegFrameDecoder, the picture module's own JPEG frame decoder: it requests the "jpeg" codec,
// keeps the agreed parameters and makes the contexts that read frames back through the JPEG frame
// reader of the image loaders. Other modules see it as IFrameDecoder.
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
#include "zor_picture/codec/jpeg_frame_decoder_context.h"
#include "zor_picture/frame/picture_level_reserved.h"

namespace zor {

// The agreed parameters belong to the object that was initialised: clearing and copying leave
// them as they are.
struct JpegFrameDecoderLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("JpegFrameDecoder", ZOR_JPEG_FRAME_DECODER_CLASS_GUID)

  FrameCodecInfo m_codecInfo;
};

class JpegFrameDecoder
    : public FrameDecoderT<ObjectLevelT<JpegFrameDecoder, FrameDecoder, JpegFrameDecoderLevel>,
                           JpegFrameDecoderContext> {
 public:
  // "stb_image", 2.30.0.
  const String& getLibName() const override;
  uint64_t getLibVersion() const override;
  void getCodecRequests(List<FrameCodecRequest*>& p_requests) override;
};

}  // namespace zor
