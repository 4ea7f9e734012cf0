// A reference by GUID typed by the interface I of the object it refers to: an ObjectGUIDReference
// with no field or operation of its own, so that a member says what its holder binds to it (a
// template, a texture) while the copy, read and write rules stay the untyped reference's.
#pragma once

#include "zor_common/variant/object_guid_reference.h"

namespace zor {

template <typename I>
class GUIDReference : public ObjectGUIDReference {
 public:
  using ObjectGUIDReference::ObjectGUIDReference;
};

}  // namespace zor
