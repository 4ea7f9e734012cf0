// The wrapper level of IFrameDecoderContext, the decoding session, from which a codec plug-in
// derives its contexts: each own operation forwards to the inner object with the same arguments and
// returns its result unchanged. WFrameDecoderContextT<I, B> is that level for a class handed out as
// I that wraps a B; WFrameDecoderContext wraps and is handed out as IFrameDecoderContext itself.
// The inner object is the picture module's FrameDecoderContext, created by its class GUID.
//
// Its level services run on the inner object's companion for FrameDecoderContext: init_This and
// release_This, on that level only.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/picture/i_frame_decoder_context.h"
#include "zor_common/runtime/class_guids.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapped_object_by_class_guid.h"

namespace zor {

template <typename I, typename B = I>
class WFrameDecoderContextT : public WObjectT<I, B> {
 public:
  bool_t initialize(IFrameDecoder* p_decoder) override { return this->m_interfaceObject->initialize(p_decoder); }
  bool_t deinitialize() override { return this->m_interfaceObject->deinitialize(); }
  IUnpackedFrameData* decode(IPackedFrameData* p_packed) override { return this->m_interfaceObject->decode(p_packed); }
  IFrameDecoder* getDecoder() const override { return this->m_interfaceObject->getDecoder(); }
  FrameDecoderContextReserved* getFrameDecoderContextReserved() const override {
    return this->m_interfaceObject->getFrameDecoderContextReserved();
  }

  // Creates the FrameDecoderContext once, by its class GUID, and makes this object its TLI object; a second
  // call keeps the first inner object. Without the picture classes the process ends.
  void initObjectInterface() {
    if (!zor_initWrappedObjectByClassGUID(this->m_interfaceObject, this, ZOR_FRAME_DECODER_CONTEXT_CLASS_GUID)) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "interfaceFrameDecoderContext != NULL");
    }
  }

  void init_This() { this->m_interfaceObject->getFrameDecoderContextReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getFrameDecoderContextReserved()->release_This(); }
};

typedef WFrameDecoderContextT<IFrameDecoderContext> WFrameDecoderContext;

}  // namespace zor
