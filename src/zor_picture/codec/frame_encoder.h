// FrameEncoder, the base of every frame encoder: it describes no codec, proposes nothing, refuses
// to be initialised and makes no context, and keeps only the GPU adapter it is told to run on. A
// codec derives from it, or from its wrapper in a plug-in, and overrides what it supports. Other
// modules see it as IFrameEncoder.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/picture/i_frame_encoder.h"
#include "zor_common/picture/i_frame_encoder_context.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_picture/frame/picture_level_reserved.h"

namespace zor {

struct FrameEncoderLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("FrameEncoder", ZOR_FRAME_ENCODER_CLASS_GUID)

  void init_This() { m_adapterID = 0; }
  // The adapter belongs to the encoder it was set on: a copy or clone starts without one, which
  // the inherited empty copy_This gives.

  uint64_t m_adapterID = 0;
};

// The empty text that the bases answer for names.
const String& zor_getEmptyCodecText();

class FrameEncoder : public ObjectLevelT<FrameEncoder, ObjectT<IFrameEncoder>, FrameEncoderLevel,
                                         PictureCopyingLevelReserved<FrameEncoderReserved>::T> {
 public:
  const String& getLibName() const override { return zor_getEmptyCodecText(); }
  uint64_t getLibVersion() const override { return 0; }
  const String& getCodecName() const override { return zor_getEmptyCodecText(); }
  void getCodecProposals(List<FrameCodecProposal*>&) override {}
  uint64_t getAdapterID() const override { return getLevel().m_adapterID; }
  void setAdapterID(uint64_t p_adapterID) override { getLevel().m_adapterID = p_adapterID; }
  bool_t initialize(const FrameCodecInfo&) override { return FALSE; }
  bool_t deinitialize() override { return FALSE; }
  const FrameCodecInfo* getCodecInfo() const override { return nullptr; }
  IFrameEncoderContext* createFrameEncoderContext() override { return nullptr; }
  FrameEncoderReserved* getFrameEncoderReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
