// The wrapper level of IElement3D<T>: each operation forwards to the inner object unchanged.
// WElement3DT<T, I, B> is that level for a class handed out as I that wraps a B; WElement3D<T> wraps and
// is handed out as IElement3D<T> itself. The inner object is the project module's Element3D<T>, created
// from the slot of its instance in the project table.
//
// Its level services run on the inner object's companion for Element3D<T>, as WElement's do on the
// element's: the write form takes the element's flag that writes the children as a null object.
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/base/log.h"
#include "zor_common/project/i_element_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_element.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = IElement3D<T>, typename B = I>
class WElement3DT : public WElementT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_ELEMENT_3D_OPERATIONS)

  void init_This() { this->m_interfaceObject->getElement3DReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getElement3DReserved()->release_This(); }
  void copy_Backwards(const WElement3DT* p_src) {
    if (p_src == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_src != NULL");
    }
    this->m_interfaceObject->getElement3DReserved()->copy_This(p_src->m_interfaceObject);
  }
  bool_t readSerialized_Backwards(IDeserializer* p_deserializer) {
    return this->m_interfaceObject->getElement3DReserved()->readSerialized_This(p_deserializer);
  }
  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                   bool_t& p_flag, bool_t p_withoutNodes) {
    return this->m_interfaceObject->getElement3DReserved()->writeSerialized_This(p_serializer, p_attributePass,
                                                                            p_structurePass, p_flag, p_withoutNodes);
  }
};

template <typename T>
using WElement3D = WElement3DT<T>;

}  // namespace zor
