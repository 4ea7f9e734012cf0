// The wrapper level of IFrameDecoder, the frame decoder, from which a codec plug-in derives its
// decoder: each own operation forwards to the inner object with the same arguments and returns its
// result unchanged. WFrameDecoderT<I, B> is that level for a class handed out as I that wraps a B;
// WFrameDecoder wraps and is handed out as IFrameDecoder itself. The inner object is the picture
// module's FrameDecoder, created by its class GUID.
//
// Its level services run on the inner object's companion for FrameDecoder: init_This and
// release_This on that level only, the copy form on every level of the inner object up to it, base
// level first.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/picture/i_frame_decoder.h"
#include "zor_common/runtime/class_guids.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapped_object_by_class_guid.h"

namespace zor {

template <typename I, typename B = I>
class WFrameDecoderT : public WObjectT<I, B> {
 public:
  const String& getLibName() const override { return this->m_interfaceObject->getLibName(); }
  uint64_t getLibVersion() const override { return this->m_interfaceObject->getLibVersion(); }
  const String& getCodecName() const override { return this->m_interfaceObject->getCodecName(); }
  void getCodecRequests(List<FrameCodecRequest*>& p_requests) override {
    this->m_interfaceObject->getCodecRequests(p_requests);
  }
  bool_t initialize(const FrameCodecInfo& p_info) override { return this->m_interfaceObject->initialize(p_info); }
  bool_t deinitialize() override { return this->m_interfaceObject->deinitialize(); }
  const FrameCodecInfo* getCodecInfo() const override { return this->m_interfaceObject->getCodecInfo(); }
  IFrameDecoderContext* createFrameDecoderContext() override {
    return this->m_interfaceObject->createFrameDecoderContext();
  }
  FrameDecoderReserved* getFrameDecoderReserved() const override {
    return this->m_interfaceObject->getFrameDecoderReserved();
  }

  // Creates the FrameDecoder once, by its class GUID, and makes this object its TLI object; a second
  // call keeps the first inner object. Without the picture classes the process ends.
  void initObjectInterface() {
    if (!zor_initWrappedObjectByClassGUID(this->m_interfaceObject, this, ZOR_FRAME_DECODER_CLASS_GUID)) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "interfaceFrameDecoder != NULL");
    }
  }

  void init_This() { this->m_interfaceObject->getFrameDecoderReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getFrameDecoderReserved()->release_This(); }
  void copy_Backwards(const WFrameDecoderT* p_src) {
    if (p_src == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_src != NULL");
    }
    this->m_interfaceObject->getFrameDecoderReserved()->copy_This(p_src->m_interfaceObject);
  }
};

typedef WFrameDecoderT<IFrameDecoder> WFrameDecoder;

}  // namespace zor
