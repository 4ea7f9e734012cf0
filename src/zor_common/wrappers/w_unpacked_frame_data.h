// The wrapper level of IUnpackedFrameData, the unpacked frame, for classes of other modules that
// extend it: each own operation forwards to the inner object with the same arguments and returns
// its result unchanged. WUnpackedFrameDataT<I, B> is that level for a class handed out as I that
// wraps a B; WUnpackedFrameData wraps and is handed out as IUnpackedFrameData itself. The inner
// object is the picture module's UnpackedFrameData, created by its class GUID.
//
// Its level services run on the inner object's companion for UnpackedFrameData: init_This and
// release_This, on that level only.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/runtime/class_guids.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapped_object_by_class_guid.h"

namespace zor {

template <typename I, typename B = I>
class WUnpackedFrameDataT : public WObjectT<I, B> {
 public:
  uint32_t getWidth() const override { return this->m_interfaceObject->getWidth(); }
  uint32_t getHeight() const override { return this->m_interfaceObject->getHeight(); }
  uint64_t getVideoFrameID() const override { return this->m_interfaceObject->getVideoFrameID(); }
  IImage* getSystemMemory(bool_t p_addRef, bool_t p_fromGPU) const override {
    return this->m_interfaceObject->getSystemMemory(p_addRef, p_fromGPU);
  }
  ISharedTexture* getGPUMemory(bool_t p_addRef) const override {
    return this->m_interfaceObject->getGPUMemory(p_addRef);
  }
  IDiffmap* getDiffmap(bool_t p_addRef) const override { return this->m_interfaceObject->getDiffmap(p_addRef); }
  UnpackedFrameDataReserved* getUnpackedFrameDataReserved() const override {
    return this->m_interfaceObject->getUnpackedFrameDataReserved();
  }

  // Creates the UnpackedFrameData once, by its class GUID, and makes this object its TLI object; a second
  // call keeps the first inner object. Without the picture classes the process ends.
  void initObjectInterface() {
    if (!zor_initWrappedObjectByClassGUID(this->m_interfaceObject, this, ZOR_UNPACKED_FRAME_DATA_CLASS_GUID)) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "interfaceUnpackedFrameData != NULL");
    }
  }

  void init_This() { this->m_interfaceObject->getUnpackedFrameDataReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getUnpackedFrameDataReserved()->release_This(); }
};

typedef WUnpackedFrameDataT<IUnpackedFrameData> WUnpackedFrameData;

}  // namespace zor
