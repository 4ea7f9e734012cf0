// The wrapper level of IPackedFrameData, the packed frame, for classes of other modules that extend
// it: each own operation forwards to the inner object with the same arguments and returns its
// result unchanged. WPackedFrameDataT<I, B> is that level for a class handed out as I that wraps a
// B; WPackedFrameData wraps and is handed out as IPackedFrameData itself. The inner object is the
// picture module's PackedFrameData, created from its slot in the picture table.
//
// Its level services run on the inner object's companion for PackedFrameData: init_This and
// release_This on that level only, the copy, read and write forms on every level of the inner
// object up to it, base level first.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/picture/i_packed_frame_data.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WPackedFrameDataT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_PACKED_FRAME_DATA_OPERATIONS)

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
