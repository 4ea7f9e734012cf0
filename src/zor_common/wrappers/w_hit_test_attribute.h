// The wrapper level of IHitTestAttribute, the event of a hit-test target: each operation of its
// list forwards to the inner object with the same arguments and returns its result unchanged.
// WHitTestAttributeT<I, B> is that level for a class handed out as I that wraps a B;
// WHitTestAttribute wraps and is handed out as IHitTestAttribute itself. The inner object is the
// physics module's HitTestAttribute, created by its class GUID and the empty template type name.
//
// Its level services run on the inner object's companion: init_This and release_This act on the
// attribute level only, the copy, read and write forms on every level of the inner object up to
// it, base level first.
#pragma once

#include "zor_common/physics/i_hit_test_attribute.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_physics_attribute.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WHitTestAttributeT : public WPhysicsAttributeT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_HIT_TEST_ATTRIBUTE_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WHitTestAttributeT, getHitTestAttributeReserved)
};

typedef WHitTestAttributeT<IHitTestAttribute> WHitTestAttribute;

}  // namespace zor
