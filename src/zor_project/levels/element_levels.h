// The steps that the 2D and 3D element levels share and that do not depend on the coordinate
// type, compiled once: the playback keys of their documents, the physics attribute slot they
// keep, the animation they hold, the constraint and node GUIDs they renew, and a point through a
// matrix.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/vector2.h"
#include "zor_common/math/vector3.h"
#include "zor_common/project/i_element.h"
#include "zor_common/project/i_physics_attribute.h"
#include "zor_common/project/project_enums.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/object_guid_reference.h"

namespace zor {

struct ElementLevels {
  // The physics attributes keep their one slot at index 1.
  static constexpr uint32_t PHYSICS_SLOT = 1;

  template <typename O>
  static void drop(O*& p_object) {
    if (p_object != nullptr) {
      p_object->release();
      p_object = nullptr;
    }
  }

  // "selectedAnimationAction", "animationTime", "animationStatus", "animationCycle" and
  // "playBackwards", all elements.
  static bool_t writePlayback(ISerializer* p_serializer, const String& p_selected, double p_time,
                              AnimationStatusEnum p_status, AnimationCycleEnum p_cycle, bool_t p_backwards,
                              bool_t p_attributePass, bool_t p_structurePass, bool_t& p_flag);
  static bool_t readPlayback(IDeserializer* p_deserializer, String& p_selected, double& p_time,
                             AnimationStatusEnum& p_status, AnimationCycleEnum& p_cycle, bool_t& p_backwards);

  // The attribute at the physics slot of p_element's array, or null for any other index.
  static IPhysicsAttribute* getPhysicsAttribute(IElement* p_element, uint32_t p_index);
  // Stores p_attribute at the physics slot, creating the array when missing; any other index is
  // ignored.
  static void setPhysicsAttribute(IElement* p_element, uint32_t p_index, IPhysicsAttribute* p_attribute);

  // Holds p_animation (null allowed) in place of the animation held, and drops the selected
  // action.
  template <typename A, typename S>
  static void setAnimation(A*& p_held, S*& p_selected, A* p_animation) {
    if (p_animation != nullptr) {
      p_animation->addRef();
    }
    drop(p_held);
    p_held = p_animation;
    drop(p_selected);
  }

  // The GUID that p_map gives for the reference's, unless it is the null GUID or not in the map.
  static void replaceGUID(ObjectGUIDReference& p_reference, HashMap<GUID_t, GUID_t>& p_map);

  // (x, y, 1) through p_matrix, divided by the third component.
  template <typename T>
  static Vector2<T> throughMatrix(const Matrix3x3<T>& p_matrix, const Vector2<T>& p_point) {
    const Vector3<T> product = p_matrix * Vector3<T>(p_point.x, p_point.y, static_cast<T>(1));
    return Vector2<T>(product.x / product.z, product.y / product.z);
  }
};

}  // namespace zor
