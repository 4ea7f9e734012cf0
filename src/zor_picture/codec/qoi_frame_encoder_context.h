// QoiFrameEncoderContext, the per-stream part of the built-in QOI encoder: it writes a frame's
// image, or its packed changed blocks, as one lossless QOI picture and packs those bytes with LZ4
// or zip when that was agreed. Other modules see it as IFrameEncoderContext.
#pragma once

#include <cstdint>

#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_picture/codec/frame_codec_classes.h"
#include "zor_picture/codec/frame_encoder_context.h"
#include "zor_picture/codec/packed_frame_pool.h"
#include "zor_picture/codec/spare_slots.h"
#include "zor_picture/frame/picture_level_reserved.h"

namespace zor {

struct QoiFrameEncoderContextLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("QoiFrameEncoderContext", ZOR_QOI_FRAME_ENCODER_CONTEXT_CLASS_GUID)

  void release_This() {
    m_encoder.reset();
    releaseRgbaFrame();
    m_packedFrames.clear();
  }
  void releaseRgbaFrame();

  RefPtr<IFrameEncoder> m_encoder;
  // The RGBA copy a BGRA frame is written through (the codec reads RGB and RGBA only), kept for
  // the next frame of the same size so that no frame pays for a new buffer of a frame's size.
  // It belongs to this context alone: a copy or clone starts without one.
  IImage* m_rgbaFrame = nullptr;
  // Held while a frame uses m_rgbaFrame; an encode that finds it taken writes through the
  // saver's own copy instead.
  Mutex m_rgbaFrameLock;
  // The packed frames handed out, back once the display channel has sent their bytes and let
  // them go, with their byte buffers; and the QOI bytes a packed frame is packed from. Both belong
  // to this context alone, as m_rgbaFrame does.
  PackedFramePool m_packedFrames;
  SpareSlots<Array<uint8_t>> m_pictures;
};

// Lossless coding has no quality to set: setQuality stays the base's refusal.
class QoiFrameEncoderContext
    : public FrameEncoderContextT<
          ObjectLevelT<QoiFrameEncoderContext, FrameEncoderContext, QoiFrameEncoderContextLevel>> {
 public:
  // A new packed frame of the frame's full size, with the size before packing when packed; null
  // when the frame has no content or the picture cannot be written or packed.
  IPackedFrameData* encode(IUnpackedFrameData* p_frame) override;
  uint8_t getQuality() const override { return 255; }
};

}  // namespace zor
