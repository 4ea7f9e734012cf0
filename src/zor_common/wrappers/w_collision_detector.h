// The wrapper of ICollisionDetector<T>, for classes of other modules that extend the collision
// detector: each own operation forwards to the inner object with the same arguments and returns
// its result unchanged. The inner object is the geometry module's CollisionDetector<T>, created
// through its traits line by its class GUID and the template type name "float" or "double"; its
// level services are init_This and release_This, run on that object's companion.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/geometry/i_collision_detector.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T>
class WCollisionDetector : public WObjectT<ICollisionDetector<T>> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_COLLISION_DETECTOR_OPERATIONS)

  ZOR_WRAPPER_LEVEL_LIFETIME_SERVICES(getCollisionDetectorReserved)
};

}  // namespace zor
