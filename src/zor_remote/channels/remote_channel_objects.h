// How the channels make the objects they cannot do without (their messages, the slicer): by class
// GUID with an empty type name, a missing class being an internal fault, not bad input.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/object/i_object.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"

namespace zor {

// A new object of class p_classGUID seen as a T; a null result is an internal assertion naming
// the object (p_assertion), raised under p_function.
template <typename T>
T* createByClass(const GUID_t& p_classGUID, const char* p_assertion, const char* p_function) {
  IObject* created = zor_createObjectFromGUIDAndTypeName(p_classGUID, String());
  T* typed = created != nullptr ? dynamic_cast<T*>(created) : nullptr;
  if (typed == nullptr) {
    if (created != nullptr) {
      created->release();
    }
    zor_failAssertion(ZOR_MODULE_NAME, p_function, p_assertion);
  }
  return typed;
}

}  // namespace zor
