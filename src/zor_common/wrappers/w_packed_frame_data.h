// The wrapper level of IPackedFrameData, the packed frame, for classes of other modules that extend
// it: each own operation forwards to the inner object with the same arguments and returns its
// result unchanged. WPackedFrameDataT<I, B> is that level for a class handed out as I that wraps a
// B; WPackedFrameData wraps and is handed out as IPackedFrameData itself. The inner object is the
// picture module's PackedFrameData, created by its class GUID.
//
// Its level services run on the inner object's companion for PackedFrameData: init_This and
// release_This on that level only, the copy, read and write forms on every level of the inner
// object up to it, base level first.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/picture/i_packed_frame_data.h"
#include "zor_common/runtime/class_guids.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapped_object_by_class_guid.h"

namespace zor {

template <typename I, typename B = I>
class WPackedFrameDataT : public WObjectT<I, B> {
 public:
  uint32_t getWidth() const override { return this->m_interfaceObject->getWidth(); }
  uint32_t getHeight() const override { return this->m_interfaceObject->getHeight(); }
  uint64_t getVideoFrameID() const override { return this->m_interfaceObject->getVideoFrameID(); }
  const Array<uint8_t>& getPackedData() const override { return this->m_interfaceObject->getPackedData(); }
  IDiffmap* getDiffmap(bool_t p_addRef) const override { return this->m_interfaceObject->getDiffmap(p_addRef); }
  uint32_t getUncompressedSize() const override { return this->m_interfaceObject->getUncompressedSize(); }
  PackedFrameDataReserved* getPackedFrameDataReserved() const override {
    return this->m_interfaceObject->getPackedFrameDataReserved();
  }

  // Creates the PackedFrameData once, by its class GUID, and makes this object its TLI object; a second
  // call keeps the first inner object. Without the picture classes the process ends.
  void initObjectInterface() {
    if (!zor_initWrappedObjectByClassGUID(this->m_interfaceObject, this, ZOR_PACKED_FRAME_DATA_CLASS_GUID)) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "interfacePackedFrameData != NULL");
    }
  }

  void init_This() { this->m_interfaceObject->getPackedFrameDataReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getPackedFrameDataReserved()->release_This(); }
  void copy_Backwards(const WPackedFrameDataT* p_src) {
    if (p_src == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_src != NULL");
    }
    this->m_interfaceObject->getPackedFrameDataReserved()->copy_This(p_src->m_interfaceObject);
  }
  bool_t readSerialized_Backwards(IDeserializer* p_deserializer) {
    return this->m_interfaceObject->getPackedFrameDataReserved()->readSerialized_This(p_deserializer);
  }
  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                   bool_t& p_flag) {
    return this->m_interfaceObject->getPackedFrameDataReserved()->writeSerialized_This(p_serializer, p_attributePass,
                                                                                       p_structurePass, p_flag);
  }
};

typedef WPackedFrameDataT<IPackedFrameData> WPackedFrameData;

}  // namespace zor
