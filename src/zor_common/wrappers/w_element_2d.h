// The wrapper level of IElement2D<T>: each operation forwards to the inner object unchanged.
// WElement2DT<T, I, B> is that level for a class handed out as I that wraps a B; WElement2D<T> wraps and
// is handed out as IElement2D<T> itself. The inner object is the project module's Element2D<T>, created
// from the slot of its instance in the project table.
//
// Its level services run on the inner object's companion for Element2D<T>, as WElement's do on the
// element's: the write form takes the element's flag that writes the children as a null object.
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/base/log.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_element.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = IElement2D<T>, typename B = I>
class WElement2DT : public WElementT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_ELEMENT_2D_OPERATIONS)

  void init_This() { this->m_interfaceObject->getElement2DReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getElement2DReserved()->release_This(); }
  void copy_Backwards(const WElement2DT* p_src) {
    if (p_src == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_src != NULL");
    }
    this->m_interfaceObject->getElement2DReserved()->copy_This(p_src->m_interfaceObject);
  }
  bool_t readSerialized_Backwards(IDeserializer* p_deserializer) {
    return this->m_interfaceObject->getElement2DReserved()->readSerialized_This(p_deserializer);
  }
  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                   bool_t& p_flag, bool_t p_withoutNodes) {
    return this->m_interfaceObject->getElement2DReserved()->writeSerialized_This(p_serializer, p_attributePass,
                                                                            p_structurePass, p_flag, p_withoutNodes);
  }
};

template <typename T>
using WElement2D = WElement2DT<T>;

}  // namespace zor
