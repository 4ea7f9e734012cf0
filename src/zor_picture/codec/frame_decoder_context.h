// FrameDecoderContext, the base of the per-stream part of a frame decoder: it holds no decoder and
// decodes nothing. A codec's context derives from it and overrides what it supports. Other modules
// see it as IFrameDecoderContext.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/picture/i_frame_decoder.h"
#include "zor_common/picture/i_frame_decoder_context.h"
#include "zor_common/picture/i_packed_frame_data.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_picture/frame/picture_level_reserved.h"

namespace zor {

struct FrameDecoderContextLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("FrameDecoderContext", ZOR_FRAME_DECODER_CONTEXT_CLASS_GUID)
};

class FrameDecoderContext
    : public ObjectLevelT<FrameDecoderContext, ObjectT<IFrameDecoderContext>, FrameDecoderContextLevel,
                          PictureLevelReserved<FrameDecoderContextReserved>::T> {
 public:
  bool_t initialize(IFrameDecoder*) override { return FALSE; }
  bool_t deinitialize() override { return FALSE; }
  IUnpackedFrameData* decode(IPackedFrameData*) override { return nullptr; }
  IFrameDecoder* getDecoder() const override { return nullptr; }
  FrameDecoderContextReserved* getFrameDecoderContextReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
