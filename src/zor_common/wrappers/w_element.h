// The wrapper level of IElement: each operation of its list forwards to the inner object with the
// same arguments and returns its result unchanged. WElementT<I, B> is that level for a class
// handed out as I that wraps a B; WElement wraps and is handed out as IElement itself. The inner
// object is the project module's Element, created from its slot in the project table.
//
// Its level services run on the inner object's element companion: init_This and release_This act
// on the element level only, the copy, read and write forms on every level of the inner object up
// to it, base level first. The write form takes the element's further flag, which writes the
// children as a null object, and passes it on.
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/project/i_element.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_tree_node_list_of_objects.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

class IDeserializer;
class ISerializer;

template <typename I, typename B = I>
class WElementT : public WTreeNodeListOfObjectsT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_ELEMENT_OPERATIONS)

  void init_This() { this->m_interfaceObject->getElementReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getElementReserved()->release_This(); }
  void copy_Backwards(const WElementT* p_src) {
    if (p_src == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_src != NULL");
    }
    this->m_interfaceObject->getElementReserved()->copy_This(p_src->m_interfaceObject);
  }
  bool_t readSerialized_Backwards(IDeserializer* p_deserializer) {
    return this->m_interfaceObject->getElementReserved()->readSerialized_This(p_deserializer);
  }
  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                   bool_t& p_flag, bool_t p_withoutNodes) {
    return this->m_interfaceObject->getElementReserved()->writeSerialized_This(p_serializer, p_attributePass,
                                                                               p_structurePass, p_flag, p_withoutNodes);
  }
};

typedef WElementT<IElement> WElement;

}  // namespace zor
