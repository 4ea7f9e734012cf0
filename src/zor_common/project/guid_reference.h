// GUIDReference<I>: a reference by GUID whose bound object is expected to be an I, such as the
// template an instance element shows. It is an ObjectGUIDReference in every other respect: the
// GUID persists, a copy is unbound and dirty, and only the GUID is stored.
#pragma once

#include "zor_common/object/i_object.h"
#include "zor_common/variant/object_guid_reference.h"

namespace zor {

template <typename I>
class GUIDReference : public ObjectGUIDReference {
 public:
  GUIDReference() = default;
  GUIDReference(const GUIDReference& p_other) : ObjectGUIDReference(p_other) {}
  GUIDReference& operator=(const GUIDReference& p_other) {
    ObjectGUIDReference::operator=(p_other);
    return *this;
  }

  // The bound object seen as an I, or null when nothing is bound or the object is something else.
  I* getTypedObject() const {
    IObject* bound = getObject();
    return bound != nullptr ? dynamic_cast<I*>(bound) : nullptr;
  }
};

}  // namespace zor
