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
#include "zor_common/object/object_clone.h"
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
  // The same over a level's fields of those names.
  template <typename L>
  static bool_t writePlayback(ISerializer* p_serializer, const L& p_level, bool_t p_attributePass,
                              bool_t p_structurePass, bool_t& p_flag) {
    return writePlayback(p_serializer, p_level.m_selectedAnimationAction, p_level.m_animationTime,
                         p_level.m_animationStatus, p_level.m_animationCycle, p_level.m_playBackwards,
                         p_attributePass, p_structurePass, p_flag);
  }
  template <typename L>
  static bool_t readPlayback(IDeserializer* p_deserializer, L& p_level) {
    return readPlayback(p_deserializer, p_level.m_selectedAnimationAction, p_level.m_animationTime,
                        p_level.m_animationStatus, p_level.m_animationCycle, p_level.m_playBackwards);
  }

  // A new level's animation: none held, none selected, stopped at time 0, played once forwards.
  template <typename L>
  static void initAnimation(L& p_level) {
    p_level.m_animation = nullptr;
    p_level.m_selectedAction = nullptr;
    p_level.m_selectedAnimationAction.clear();
    p_level.m_animationTime = 0.0;
    p_level.m_animationStatus = AnimationStatusEnum::STOP;
    p_level.m_animationCycle = AnimationCycleEnum::ONCE;
    p_level.m_playBackwards = FALSE;
  }
  // A copy holds a clone of the source's animation and its playback, and no selected action
  // until one is selected again.
  template <typename L>
  static void copyAnimation(L& p_level, const L& p_src) {
    p_level.m_animation = zor_cloneAs(p_src.m_animation);
    p_level.m_selectedAnimationAction = p_src.m_selectedAnimationAction;
    p_level.m_animationTime = p_src.m_animationTime;
    p_level.m_animationStatus = p_src.m_animationStatus;
    p_level.m_animationCycle = p_src.m_animationCycle;
    p_level.m_playBackwards = p_src.m_playBackwards;
  }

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
