// The wrapper level of IFrameEncoder, the frame encoder, from which a codec plug-in derives its
// encoder: each own operation forwards to the inner object with the same arguments and returns its
// result unchanged. WFrameEncoderT<I, B> is that level for a class handed out as I that wraps a B;
// WFrameEncoder wraps and is handed out as IFrameEncoder itself. The inner object is the picture
// module's FrameEncoder, created by its class GUID.
//
// Its level services run on the inner object's companion for FrameEncoder: init_This and
// release_This on that level only, the copy form on every level of the inner object up to it, base
// level first.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/picture/i_frame_encoder.h"
#include "zor_common/runtime/class_guids.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapped_object_by_class_guid.h"

namespace zor {

template <typename I, typename B = I>
class WFrameEncoderT : public WObjectT<I, B> {
 public:
  const String& getLibName() const override { return this->m_interfaceObject->getLibName(); }
  uint64_t getLibVersion() const override { return this->m_interfaceObject->getLibVersion(); }
  const String& getCodecName() const override { return this->m_interfaceObject->getCodecName(); }
  void getCodecProposals(List<FrameCodecProposal*>& p_proposals) override {
    this->m_interfaceObject->getCodecProposals(p_proposals);
  }
  uint64_t getAdapterID() const override { return this->m_interfaceObject->getAdapterID(); }
  void setAdapterID(uint64_t p_adapterID) override { this->m_interfaceObject->setAdapterID(p_adapterID); }
  bool_t initialize(const FrameCodecInfo& p_info) override { return this->m_interfaceObject->initialize(p_info); }
  bool_t deinitialize() override { return this->m_interfaceObject->deinitialize(); }
  const FrameCodecInfo* getCodecInfo() const override { return this->m_interfaceObject->getCodecInfo(); }
  IFrameEncoderContext* createFrameEncoderContext() override {
    return this->m_interfaceObject->createFrameEncoderContext();
  }
  FrameEncoderReserved* getFrameEncoderReserved() const override {
    return this->m_interfaceObject->getFrameEncoderReserved();
  }

  // Creates the FrameEncoder once, by its class GUID, and makes this object its TLI object; a second
  // call keeps the first inner object. Without the picture classes the process ends.
  void initObjectInterface() {
    if (!zor_initWrappedObjectByClassGUID(this->m_interfaceObject, this, ZOR_FRAME_ENCODER_CLASS_GUID)) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "interfaceFrameEncoder != NULL");
    }
  }

  void init_This() { this->m_interfaceObject->getFrameEncoderReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getFrameEncoderReserved()->release_This(); }
  void copy_Backwards(const WFrameEncoderT* p_src) {
    if (p_src == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_src != NULL");
    }
    this->m_interfaceObject->getFrameEncoderReserved()->copy_This(p_src->m_interfaceObject);
  }
};

typedef WFrameEncoderT<IFrameEncoder> WFrameEncoder;

}  // namespace zor
