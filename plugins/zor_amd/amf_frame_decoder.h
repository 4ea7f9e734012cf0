// The AMD plug-in's frame decoder: AMFFrameDecoder and AMFFrameDecoderContext carry the whole
// object and negotiation plumbing of a decoder so that the viewer lists the plug-in among its
// decoders, but no candidate codec ever passes validation: the decoder requests nothing and its
// context decodes nothing.
#pragma once

#include <cstdint>

#include "amd_class_guids.h"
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
#include "zor_picture/codec/frame_codec_classes.h"

namespace zor {

struct AMFDecoderInfo {
  FrameCodecRequest m_request;
  uint8_t m_valid = 0;
};

struct AMFFrameDecoderContextLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("AMFFrameDecoderContext", ZOR_AMF_FRAME_DECODER_CONTEXT_CLASS_GUID)

  void release_This() { m_decoder.reset(); }

  RefPtr<IFrameDecoder> m_decoder;
};

class AMFFrameDecoderContext
    : public WrapperLevelT<AMFFrameDecoderContext, WFrameDecoderContext, AMFFrameDecoderContextLevel> {
 public:
  // Only an AMFFrameDecoder, and only once until de-initialised.
  bool_t initialize(IFrameDecoder* p_decoder) override;
  bool_t deinitialize() override;
  // Always null.
  IUnpackedFrameData* decode(IPackedFrameData* p_packed) override;
  IFrameDecoder* getDecoder() const override { return getLevel().m_decoder.get(); }
};

struct AMFFrameDecoderLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("AMFFrameDecoder", ZOR_AMF_FRAME_DECODER_CLASS_GUID)

  AMFFrameDecoderLevel() = default;
  AMFFrameDecoderLevel(const AMFFrameDecoderLevel&) = delete;
  AMFFrameDecoderLevel& operator=(const AMFFrameDecoderLevel&) = delete;

  void release_This();

  FrameCodecInfo m_codecInfo;
  // Built on the first request, with its entries owned.
  List<AMFDecoderInfo*>* m_decoders = nullptr;
};

class AMFFrameDecoder : public FrameDecoderT<WrapperLevelT<AMFFrameDecoder, WFrameDecoder, AMFFrameDecoderLevel>,
                                             AMFFrameDecoderContext> {
 public:
  // "amf", 1.4.36.
  const String& getLibName() const override;
  uint64_t getLibVersion() const override;
  // Appends a copy of every candidate that passed validation: none does.
  void getCodecRequests(List<FrameCodecRequest*>& p_requests) override;
  // The candidates built so far; null before the first request.
  const List<AMFDecoderInfo*>* getCandidates() const { return getLevel().m_decoders; }
};

}  // namespace zor
