// How the wrappers of the picture classes create their inner object: by the class GUID with the
// empty template type name, as the picture module registers its classes, since the picture module
// has no creation slots in its function table.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/object/i_object.h"

// A new object of the class registered under (p_classGUID, empty type name). None registered is
// a module that was never initialised: the assertion "interface<p_className> != NULL" ends the
// process, logged by the common module.
zor::IObject* zor_createPictureObject(const zor::GUID_t& p_classGUID, const char* p_className);

// The same object seen as B; an object of another class ends the process the same way.
template <typename B>
B* zor_createPictureInterfaceObject(const zor::GUID_t& p_classGUID, const char* p_className) {
  zor::IObject* created = zor_createPictureObject(p_classGUID, p_className);
  B* typed = dynamic_cast<B*>(created);
  if (typed == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "typed != NULL");
  }
  return typed;
}
