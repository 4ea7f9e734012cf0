// The TurboJPEG plug-in's "jpeg" decoder: TurboJpegFrameDecoder requests the codec and keeps the
// agreed parameters; TurboJpegFrameDecoderContext, one per frame stream, decompresses a packed
// frame's JPEG picture (the whole frame, or its changed blocks packed side by side) into an
// RGBA_32 frame. Both extend the picture module's bases through their wrappers; the host sees them
// as IFrameDecoder and IFrameDecoderContext.
#pragma once

#include <cstdint>

#include "turbojpeg_class_guids.h"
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
#include "zor_picture/codec/decoded_frame_pool.h"
#include "zor_picture/codec/frame_codec_classes.h"

namespace zor {

// The agreed parameters belong to the object that was initialised: clearing and copying leave
// them as they are.
struct TurboJpegFrameDecoderContextLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("TurboJpegFrameDecoderContext", ZOR_TURBOJPEG_FRAME_DECODER_CONTEXT_CLASS_GUID)

  void release_This() {
    m_decoder.reset();
    m_frames.clear();
  }

  RefPtr<IFrameDecoder> m_decoder;
  // The frames whole pictures are decompressed into, kept for the stream's next frames; this
  // context's alone, as the agreed parameters are.
  DecodedFramePool m_frames;
};

class TurboJpegFrameDecoderContext
    : public FrameDecoderContextT<
          WrapperLevelT<TurboJpegFrameDecoderContext, WFrameDecoderContext, TurboJpegFrameDecoderContextLevel>> {
 public:
  // An RGBA_32 frame of the packed frame's size (a whole picture lands in one of the stream's
  // pooled frames); null, with one WARN, when the bytes are not a JPEG picture that the encoder
  // could have written for that frame.
  IUnpackedFrameData* decode(IPackedFrameData* p_packed) override;
};

struct TurboJpegFrameDecoderLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("TurboJpegFrameDecoder", ZOR_TURBOJPEG_FRAME_DECODER_CLASS_GUID)

  FrameCodecInfo m_codecInfo;
};

class TurboJpegFrameDecoder
    : public FrameDecoderT<WrapperLevelT<TurboJpegFrameDecoder, WFrameDecoder, TurboJpegFrameDecoderLevel>,
                           TurboJpegFrameDecoderContext> {
 public:
  // "turbojpeg", 3.1.0.
  const String& getLibName() const override;
  uint64_t getLibVersion() const override;
  void getCodecRequests(List<FrameCodecRequest*>& p_requests) override;
};

}  // namespace zor
