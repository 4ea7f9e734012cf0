// JpegFrameEncoderContext, the per-stream part of the built-in JPEG encoder: it writes a frame's
// image, or its packed changed blocks, as one JPEG picture at its quality. Other modules see it
// as IFrameEncoderContext. The options object and the writer are looked up at the first frame and
// kept for the context's life, so a frame costs no registry work beyond its own packed frame.
// With the built-in writer a frame is written into the packed frame's kept bytes through a kept
// copy of its pixels, so a warm stream takes nothing from the heap.
#pragma once

#include <cstdint>

#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/picture/i_jpeg_format_info.h"
#include "zor_common/application/application_data.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_picture/codec/frame_codec_classes.h"
#include "zor_picture/codec/frame_encoder_context.h"
#include "zor_picture/codec/packed_frame_pool.h"
#include "zor_picture/codec/spare_slots.h"
#include "zor_common/picture/i_image.h"
#include "zor_picture/frame/picture_level_reserved.h"

namespace zor {

struct JpegFrameEncoderContextLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("JpegFrameEncoderContext", ZOR_JPEG_FRAME_ENCODER_CONTEXT_CLASS_GUID)

  void init_This() { m_quality = 60; }
  void release_This() {
    m_encoder.reset();
    m_formatInfo.reset();
    m_writer = nullptr;
    m_packedFrames.clear();
    releaseCopies();
  }

  // Lets the kept copies go; none is in use once no frame is being encoded.
  void releaseCopies() {
    RefPtr<IImage>* taken[COPY_SLOTS] = {};
    for (RefPtr<IImage>*& slot : taken) {
      slot = m_copies.take();
      if (slot != nullptr) {
        slot->reset();
      }
    }
    for (RefPtr<IImage>* slot : taken) {
      m_copies.give(slot);
    }
  }

  static constexpr uint32_t COPY_SLOTS = 4;

  uint8_t m_quality = 60;
  RefPtr<IFrameEncoder> m_encoder;
  // Null until a frame found them; looked up again while they cannot be had.
  RefPtr<IJpegFormatInfo> m_formatInfo;
  exportToData_FUNC m_writer = nullptr;
  // The packed frames handed out, back with their byte buffers once the display channel has sent
  // their bytes and let them go; this context's alone.
  PackedFramePool m_packedFrames;
  // The built-in writer's copies of frames in the format it reads, one for each frame encoded at
  // the same time, kept at the stream's size; this context's alone.
  SpareSlots<RefPtr<IImage>, COPY_SLOTS> m_copies;
};

class JpegFrameEncoderContext
    : public FrameEncoderContextT<
          ObjectLevelT<JpegFrameEncoderContext, FrameEncoderContext, JpegFrameEncoderContextLevel>> {
 public:
  // A new packed frame of the frame's full size; null when the frame has no content or the
  // picture cannot be written.
  IPackedFrameData* encode(IUnpackedFrameData* p_frame) override;
  uint8_t getQuality() const override { return getLevel().m_quality; }
  bool_t setQuality(uint8_t p_quality) override;
};

}  // namespace zor
