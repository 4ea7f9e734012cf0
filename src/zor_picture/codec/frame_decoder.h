// FrameDecoder, the base of every frame decoder: it describes no codec, requests nothing, refuses
// to be initialised and makes no context. A codec derives from it, or from its wrapper in a
// plug-in, and overrides what it supports. Other modules see it as IFrameDecoder.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/picture/i_frame_decoder.h"
#include "zor_common/picture/i_frame_decoder_context.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_picture/codec/frame_encoder.h"
#include "zor_picture/frame/picture_level_reserved.h"

namespace zor {

struct FrameDecoderLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("FrameDecoder", ZOR_FRAME_DECODER_CLASS_GUID)
};

class FrameDecoder : public ObjectLevelT<FrameDecoder, ObjectT<IFrameDecoder>, FrameDecoderLevel,
                                         PictureCopyingLevelReserved<FrameDecoderReserved>::T> {
 public:
  const String& getLibName() const override { return zor_getEmptyCodecText(); }
  uint64_t getLibVersion() const override { return 0; }
  const String& getCodecName() const override { return zor_getEmptyCodecText(); }
  void getCodecRequests(List<FrameCodecRequest*>&) override {}
  bool_t initialize(const FrameCodecInfo&) override { return FALSE; }
  bool_t deinitialize() override { return FALSE; }
  const FrameCodecInfo* getCodecInfo() const override { return nullptr; }
  IFrameDecoderContext* createFrameDecoderContext() override { return nullptr; }
  FrameDecoderReserved* getFrameDecoderReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
