// CollisionDetector<T>, the geometry module's narrow-phase contact tests between spheres,
// capsules, segments, triangles, quads and polygon hulls. It keeps no state: every test works on
// its arguments and on stack values only, allocates nothing and logs nothing. Other modules see it
// as ICollisionDetector<T>.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/geometry/i_collision_detector.h"
#include "zor_common/reflection/class_guids_geometry.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

template <typename T>
struct CollisionDetectorLevel : StatelessLevelSteps {
  ZOR_CLASS_TEMPLATE_IDENTITY("CollisionDetector", ZOR_COLLISION_DETECTOR_CLASS_GUID, T)
};

template <typename T>
class CollisionDetector
    : public ObjectLevelT<CollisionDetector<T>, ObjectT<ICollisionDetector<T>>, CollisionDetectorLevel<T>> {
 public:
  ZOR_DECLARE_OVERRIDES(ZOR_COLLISION_DETECTOR_OPERATIONS)
};

extern template class CollisionDetector<float>;
extern template class CollisionDetector<double>;

}  // namespace zor
