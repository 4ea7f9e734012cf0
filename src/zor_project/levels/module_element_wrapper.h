// The element wrapper that the module's own element levels stand on: handed out as I, it wraps
// the module's Element, made directly rather than through the project table, since registering a
// class makes one of it and the table is filled only once every class is registered.
#pragma once

#include "zor_common/project/i_element.h"
#include "zor_common/wrappers/w_element.h"
#include "zor_project/element/element.h"

namespace zor {

template <typename I>
class ModuleElementWrapperT : public WElementT<I, IElement> {
 public:
  // Hides the wrapper's creation through the table; a second call keeps the first element.
  void initObjectInterface() {
    if (this->m_interfaceObject != nullptr) {
      return;
    }
    Element* created = new Element();
    created->setTLIObject(this);
    this->m_interfaceObject = created;
  }
};

}  // namespace zor
