// How the wrappers of classes that no module table gives a slot (the picture module's classes)
// create the object they wrap: by class GUID and an empty type name through the allocator
// registry, seen as the wrapped interface and given the wrapper as its TLI object.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/runtime/object_factory.h"

// Leaves a set p_interfaceObject alone. Otherwise creates the object of p_classGUID and, when it
// is a B, makes p_tliObject its TLI object and stores it; FALSE (the stray object released, a WARN
// line saying why) when there is none, so that the wrapper asserts under its own name.
template <typename B>
zor::bool_t zor_initWrappedObjectByClassGUID(B*& p_interfaceObject, zor::IObject* p_tliObject,
                                             const zor::GUID_t& p_classGUID) {
  if (p_interfaceObject != nullptr) {
    return TRUE;
  }
  B* created = zor_createObjectAs<B>(p_classGUID);
  if (created == nullptr) {
    return FALSE;
  }
  // The inner object is stored only once it knows its TLI object.
  created->setTLIObject(p_tliObject);
  p_interfaceObject = created;
  return TRUE;
}
