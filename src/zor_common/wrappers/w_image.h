// The wrapper level of IImage, for classes of other modules that extend the image: each own
// operation forwards to the inner object with the same arguments and returns its result
// unchanged. WImageT<I, B> is that level for a class handed out as I that wraps a B; WImage wraps
// and is handed out as IImage.
//
// Its level services run on the inner object's companion for Image: init_This and release_This
// act on that level only, the copy, read and write forms on every level of the inner object up to
// it, base level first.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WImageT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_IMAGE_OPERATIONS)

  void init_This() { this->m_interfaceObject->getImageReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getImageReserved()->release_This(); }
  void copy_Backwards(const WImageT* p_src) {
    if (p_src == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_src != NULL");
    }
    this->m_interfaceObject->getImageReserved()->copy_This(p_src->m_interfaceObject);
  }
  bool_t readSerialized_Backwards(IDeserializer* p_deserializer) {
    return this->m_interfaceObject->getImageReserved()->readSerialized_This(p_deserializer);
  }
  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                   bool_t& p_flag) {
    return this->m_interfaceObject->getImageReserved()->writeSerialized_This(p_serializer, p_attributePass,
                                                                             p_structurePass, p_flag);
  }
};

typedef WImageT<IImage> WImage;

}  // namespace zor
