// The wrapper level of IFrameEncoderContext, the encoding session, from which a codec plug-in
// derives its contexts: each own operation forwards to the inner object with the same arguments and
// returns its result unchanged. WFrameEncoderContextT<I, B> is that level for a class handed out as
// I that wraps a B; WFrameEncoderContext wraps and is handed out as IFrameEncoderContext itself.
// The inner object is the picture module's FrameEncoderContext, created by its class GUID.
//
// Its level services run on the inner object's companion for FrameEncoderContext: init_This and
// release_This, on that level only.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/picture/i_frame_encoder_context.h"
#include "zor_common/runtime/class_guids.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapped_object_by_class_guid.h"

namespace zor {

template <typename I, typename B = I>
class WFrameEncoderContextT : public WObjectT<I, B> {
 public:
  bool_t initialize(IFrameEncoder* p_encoder) override { return this->m_interfaceObject->initialize(p_encoder); }
  bool_t deinitialize() override { return this->m_interfaceObject->deinitialize(); }
  IPackedFrameData* encode(IUnpackedFrameData* p_unpacked) override {
    return this->m_interfaceObject->encode(p_unpacked);
  }
  IFrameEncoder* getEncoder() const override { return this->m_interfaceObject->getEncoder(); }
  uint8_t getQuality() const override { return this->m_interfaceObject->getQuality(); }
  bool_t setQuality(uint8_t p_quality) override { return this->m_interfaceObject->setQuality(p_quality); }
  FrameEncoderContextReserved* getFrameEncoderContextReserved() const override {
    return this->m_interfaceObject->getFrameEncoderContextReserved();
  }

  // Creates the FrameEncoderContext once, by its class GUID, and makes this object its TLI object; a second
  // call keeps the first inner object. Without the picture classes the process ends.
  void initObjectInterface() {
    if (!zor_initWrappedObjectByClassGUID(this->m_interfaceObject, this, ZOR_FRAME_ENCODER_CONTEXT_CLASS_GUID)) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "interfaceFrameEncoderContext != NULL");
    }
  }

  void init_This() { this->m_interfaceObject->getFrameEncoderContextReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getFrameEncoderContextReserved()->release_This(); }
};

typedef WFrameEncoderContextT<IFrameEncoderContext> WFrameEncoderContext;

}  // namespace zor
