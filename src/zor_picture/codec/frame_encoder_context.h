// FrameEncoderContext, the base of the per-stream part of a frame encoder: it holds no encoder,
// encodes nothing and takes no quality. A codec's context derives from it and overrides what it
// supports. Other modules see it as IFrameEncoderContext.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/picture/i_frame_encoder.h"
#include "zor_common/picture/i_frame_encoder_context.h"
#include "zor_common/picture/i_packed_frame_data.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_picture/frame/picture_level_reserved.h"

namespace zor {

struct FrameEncoderContextLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("FrameEncoderContext", ZOR_FRAME_ENCODER_CONTEXT_CLASS_GUID)
};

class FrameEncoderContext
    : public ObjectLevelT<FrameEncoderContext, ObjectT<IFrameEncoderContext>, FrameEncoderContextLevel,
                          PictureLevelReserved<FrameEncoderContextReserved>::T> {
 public:
  bool_t initialize(IFrameEncoder*) override { return FALSE; }
  bool_t deinitialize() override { return FALSE; }
  IPackedFrameData* encode(IUnpackedFrameData*) override { return nullptr; }
  IFrameEncoder* getEncoder() const override { return nullptr; }
  uint8_t getQuality() const override { return 0; }
  bool_t setQuality(uint8_t) override { return FALSE; }
  FrameEncoderContextReserved* getFrameEncoderContextReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
