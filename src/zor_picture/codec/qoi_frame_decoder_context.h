// QoiFrameDecoderContext, the per-stream part of the built-in QOI decoder: it unpacks a packed
// frame's bytes when LZ4 or zip was agreed and reads the QOI picture back into an image of the
// frame's size, drawing packed changed blocks in place when they were agreed. Whole pictures, and
// the packed blocks' pictures and the frames they are drawn into, are read into the stream's pooled
// frames. Other modules see it as IFrameDecoderContext.
#pragma once

#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_picture/codec/decoded_frame_pool.h"
#include "zor_picture/codec/frame_codec_classes.h"
#include "zor_picture/codec/spare_slots.h"
#include "zor_picture/codec/frame_decoder_context.h"
#include "zor_picture/frame/picture_level_reserved.h"

namespace zor {

struct QoiFrameDecoderContextLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("QoiFrameDecoderContext", ZOR_QOI_FRAME_DECODER_CONTEXT_CLASS_GUID)

  void release_This() {
    m_decoder.reset();
    m_frames.clear();
    m_packedPictures.clear();
  }

  RefPtr<IFrameDecoder> m_decoder;
  // The frames whole pictures are decoded and packed blocks drawn into, the packed blocks' own
  // pictures (of another size, so in a pool of their own), and the bytes unpacked from LZ4 or zip
  // before the picture is read, all kept for the stream's next frames. They belong to this context
  // alone: a copy or clone starts without them.
  DecodedFramePool m_frames;
  DecodedFramePool m_packedPictures;
  SpareSlots<Array<unsigned char>> m_unpacked;
};

class QoiFrameDecoderContext
    : public FrameDecoderContextT<
          ObjectLevelT<QoiFrameDecoderContext, FrameDecoderContext, QoiFrameDecoderContextLevel>> {
 public:
  // A new unpacked frame; null when the bytes are not a picture of the frame.
  IUnpackedFrameData* decode(IPackedFrameData* p_packed) override;
};

}  // namespace zor
