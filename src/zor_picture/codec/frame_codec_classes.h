// What every frame codec class shares, whether built into the picture module or brought by a
// plug-in: a decoder or encoder keeps the parameters it was initialised with (its level's
// m_codecInfo, which clearing and copying leave as they are) and makes contexts of one class; a
// context holds its decoder or encoder by reference (its level's m_decoder or m_encoder). A codec
// class names the level services' base and its context class:
//
//   class JpegFrameDecoder
//       : public FrameDecoderT<ObjectLevelT<JpegFrameDecoder, FrameDecoder, JpegFrameDecoderLevel>,
//                              JpegFrameDecoderContext> { its library, requests and nothing else };
//
// and a context FrameDecoderContextT<...> over its own base, adding only decode (or encode).
#pragma once

#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/picture/i_frame_decoder.h"
#include "zor_common/picture/i_frame_decoder_context.h"
#include "zor_common/picture/i_frame_encoder.h"
#include "zor_common/picture/i_frame_encoder_context.h"
#include "zor_common/text/string.h"

namespace zor {

template <typename Base, typename Context>
class FrameDecoderT : public Base {
 public:
  const String& getCodecName() const override { return this->getLevel().m_codecInfo.m_codecName; }
  // Keeps a copy; the agreed parameters need no check of their own here.
  bool_t initialize(const FrameCodecInfo& p_info) override {
    this->getLevel().m_codecInfo = p_info;
    return TRUE;
  }
  bool_t deinitialize() override { return TRUE; }
  const FrameCodecInfo* getCodecInfo() const override { return &this->getLevel().m_codecInfo; }
  // A context over this decoder's outermost object, initialised.
  IFrameDecoderContext* createFrameDecoderContext() override {
    Context* context = new Context();
    context->initialize(dynamic_cast<IFrameDecoder*>(this->getTLIObject()));
    return context;
  }
};

template <typename Base, typename Context>
class FrameEncoderT : public Base {
 public:
  const String& getCodecName() const override { return this->getLevel().m_codecInfo.m_codecName; }
  bool_t initialize(const FrameCodecInfo& p_info) override {
    this->getLevel().m_codecInfo = p_info;
    return TRUE;
  }
  bool_t deinitialize() override { return TRUE; }
  const FrameCodecInfo* getCodecInfo() const override { return &this->getLevel().m_codecInfo; }
  IFrameEncoderContext* createFrameEncoderContext() override {
    Context* context = new Context();
    context->initialize(dynamic_cast<IFrameEncoder*>(this->getTLIObject()));
    return context;
  }
};

template <typename Base>
class FrameDecoderContextT : public Base {
 public:
  // Any decoder, of any class; the one held before is given back.
  bool_t initialize(IFrameDecoder* p_decoder) override {
    this->getLevel().m_decoder = RefPtr<IFrameDecoder>::share(p_decoder);
    return TRUE;
  }
  bool_t deinitialize() override {
    this->getLevel().m_decoder.reset();
    return TRUE;
  }
  IFrameDecoder* getDecoder() const override { return this->getLevel().m_decoder.get(); }
};

template <typename Base>
class FrameEncoderContextT : public Base {
 public:
  bool_t initialize(IFrameEncoder* p_encoder) override {
    this->getLevel().m_encoder = RefPtr<IFrameEncoder>::share(p_encoder);
    return TRUE;
  }
  bool_t deinitialize() override {
    this->getLevel().m_encoder.reset();
    return TRUE;
  }
  IFrameEncoder* getEncoder() const override { return this->getLevel().m_encoder.get(); }
};

}  // namespace zor
