// How the wrappers of the picture classes create their inner object: by the class GUID with the
// empty template type name, as the picture module registers its classes, since the picture module
// has no creation slots in its function table.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/object/i_object.h"
#include "zor_common/runtime/object_factory.h"

// Ends the process with the assertion "interface<p_className> != NULL", logged by the common
// module: the picture module was never initialised, or registered another class under the GUID.
[[noreturn]] void zor_failPictureObjectCreation(const char* p_className);

// A new object of the class registered under (p_classGUID, empty type name) seen as B. When there
// is none, or it is no B, a WARN line says which and zor_failPictureObjectCreation ends the process.
template <typename B>
B* zor_createPictureInterfaceObject(const zor::GUID_t& p_classGUID, const char* p_className) {
  B* typed = zor_createObjectAs<B>(p_classGUID);
  if (typed == nullptr) {
    zor_failPictureObjectCreation(p_className);
  }
  return typed;
}
