// The physics attributes an element carries in its physics attribute slots: the hit-test
// attribute (slot 0), which makes the element a target of the hit tests and names the event a hit
// reports; the rigid body (slot 1), the motion and contact values of a 3D body; and the collision
// volume (slot 2), with the same event fields as the hit-test attribute. Each stands on the
// project module's plain physics attribute through its wrapper, whose level is written first, and
// keeps values only: nothing but the rigid body's clamp changes a value of its own accord. The
// attributes expose no paths of their own and pass every GUID walk on to that base.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/base/log.h"
#include "zor_common/math/vector3.h"
#include "zor_common/physics/i_collision_3d_attribute.h"
#include "zor_common/physics/i_hit_test_attribute.h"
#include "zor_common/physics/i_rigid_body_3d_attribute.h"
#include "zor_common/project/project_value_fields.h"
#include "zor_common/reflection/class_guids_physics.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/serialization/serialization_converter.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_physics_attribute.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_physics/attributes/restitution_combine_names.h"

// The event fields of the hit-test and the collision attributes: the number of levels above the
// element hit to which the event goes (1, the direct parent, by default) and the event's text.
#define ZOR_EVENT_ATTRIBUTE_FIELDS(p_row)                                                           \
  p_row(UInt32, m_eventParent, "eventParent", ATTRIBUTE, 1u, GET_SET(getEventParent, setEventParent)) \
  p_row(String, m_eventString, "eventString", ATTRIBUTE, zor::String(), GET_SET(getEventString, setEventString))

namespace zor {

struct HitTestAttributeLevel {
  ZOR_CLASS_IDENTITY("HitTestAttribute", ZOR_HIT_TEST_ATTRIBUTE_CLASS_GUID)
  ZOR_RECORD_FIELDS(HitTestAttributeLevel, ZOR_EVENT_ATTRIBUTE_FIELDS)
};

class HitTestAttribute final
    : public WrapperLevelT<HitTestAttribute, WPhysicsAttributeT<IHitTestAttribute, IPhysicsAttribute>,
                           HitTestAttributeLevel> {
 public:
  HitTestAttributeReserved* getHitTestAttributeReserved() const override { return getLevelReserved(); }
};

template <typename T>
struct Collision3DAttributeLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("Collision3DAttribute", ZOR_COLLISION_3D_ATTRIBUTE_CLASS_GUID, T)
  ZOR_RECORD_FIELDS(Collision3DAttributeLevel, ZOR_EVENT_ATTRIBUTE_FIELDS)
};

template <typename T>
class Collision3DAttribute final
    : public WrapperLevelT<Collision3DAttribute<T>, WPhysicsAttributeT<ICollision3DAttribute<T>, IPhysicsAttribute>,
                           Collision3DAttributeLevel<T>> {
 public:
  Collision3DAttributeReserved<T>* getCollision3DAttributeReserved() const override {
    return this->getLevelReserved();
  }
};

// Mass and restitution factor 1, the rule MAX, everything else zero or false. A maximum of 0 or
// less is no limit.
template <typename T>
struct RigidBody3DAttributeLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("RigidBody3DAttribute", ZOR_RIGID_BODY_3D_ATTRIBUTE_CLASS_GUID, T)

#define ZOR_RIGID_BODY_3D_ATTRIBUTE_FIELDS(p_row)                                                                     \
  p_row(NestedRecord<Vector3<T>>, m_linearSpeed, "linearSpeed", ELEMENT, Vector3<T>(), GET_SET(getLinearSpeed, setLinearSpeed)) \
  p_row(Scalar<T>, m_maxLinearSpeed, "maxLinearSpeed", ATTRIBUTE, T(0), GET_SET(getMaxLinearSpeed, setMaxLinearSpeed))          \
  p_row(NestedRecord<Vector3<T>>, m_linearAcceleration, "linearAcceleration", ELEMENT, Vector3<T>(),                          \
        GET_SET(getLinearAcceleration, setLinearAcceleration))                                                                 \
  p_row(Scalar<T>, m_maxLinearAcceleration, "maxLinearAcceleration", ATTRIBUTE, T(0),                                         \
        GET_SET(getMaxLinearAcceleration, setMaxLinearAcceleration))                                                           \
  p_row(NestedRecord<Vector3<T>>, m_angularSpeed, "angularSpeed", ELEMENT, Vector3<T>(), GET_SET(getAngularSpeed, setAngularSpeed)) \
  p_row(NestedRecord<Vector3<T>>, m_angularAcceleration, "angularAcceleration", ELEMENT, Vector3<T>(),                        \
        GET_SET(getAngularAcceleration, setAngularAcceleration))                                                               \
  p_row(Scalar<T>, m_mass, "mass", ATTRIBUTE, T(1), GET_SET(getMass, setMass))                                                \
  p_row(Boolean, m_infiniteMass, "infiniteMass", ATTRIBUTE, FALSE, GET_SET(isInfiniteMass, setInfiniteMass))                  \
  p_row(Boolean, m_immovable, "immovable", ATTRIBUTE, FALSE, GET_SET(isImmovable, setImmovable))                              \
  p_row(Scalar<T>, m_restitutionFactor, "restitutionFactor", ATTRIBUTE, T(1),                                                 \
        GET_SET(getRestitutionFactor, setRestitutionFactor))                                                                   \
  p_row(NamedEnum32<RestitutionCombineEnum>, m_restitutionCombine, "restitutionCombine", ATTRIBUTE, RestitutionCombineEnum::MAX,    \
        GET_SET(getRestitutionCombine, setRestitutionCombine), &zor_convertRestitutionCombineEnum)                             \
  p_row(Scalar<T>, m_frictionCoefficient, "frictionCoefficient", ATTRIBUTE, T(0),                                             \
        GET_SET(getFrictionCoefficient, setFrictionCoefficient))                                                               \
  p_row(Scalar<T>, m_additionalFriction, "additionalFriction", ATTRIBUTE, T(0),                                               \
        GET_SET(getAdditionalFriction, setAdditionalFriction))                                                                 \
  p_row(Boolean, m_xLock, "xLock", ATTRIBUTE, FALSE, GET_SET(getXLock, setXLock))                                             \
  p_row(Boolean, m_yLock, "yLock", ATTRIBUTE, FALSE, GET_SET(getYLock, setYLock))                                             \
  p_row(Boolean, m_zLock, "zLock", ATTRIBUTE, FALSE, GET_SET(getZLock, setZLock))                                             \
  p_row(Boolean, m_hLoop, "hLoop", ATTRIBUTE, FALSE, GET_SET(getHLoop, setHLoop))                                             \
  p_row(Boolean, m_vLoop, "vLoop", ATTRIBUTE, FALSE, GET_SET(getVLoop, setVLoop))                                             \
  p_row(UInt32, m_exclusionGroup, "exclusionGroup", ATTRIBUTE, 0u, GET_SET(getExclusionGroup, setExclusionGroup))
  ZOR_RECORD_FIELDS(RigidBody3DAttributeLevel, ZOR_RIGID_BODY_3D_ATTRIBUTE_FIELDS)
#undef ZOR_RIGID_BODY_3D_ATTRIBUTE_FIELDS
};

// p_value scaled down to the length p_max when it is longer; a maximum of 0 or less, or a vector
// no longer than it, leaves the vector as it is.
template <typename T>
void zor_limitVectorLength(Vector3<T>& p_value, T p_max) {
  if (!(p_max > T(0))) {
    return;
  }
  const T length = p_value.getModule();
  if (length > p_max) {
    p_value = p_value * (p_max / length);
  }
}

template <typename T>
class RigidBody3DAttribute final
    : public WrapperLevelT<RigidBody3DAttribute<T>, WPhysicsAttributeT<IRigidBody3DAttribute<T>, IPhysicsAttribute>,
                           RigidBody3DAttributeLevel<T>> {
 public:
  Vector3<T>& getMutableLinearSpeed() override { return this->getLevel().m_linearSpeed; }
  Vector3<T>& getMutableLinearAcceleration() override { return this->getLevel().m_linearAcceleration; }
  Vector3<T>& getMutableAngularSpeed() override { return this->getLevel().m_angularSpeed; }
  Vector3<T>& getMutableAngularAcceleration() override { return this->getLevel().m_angularAcceleration; }
  // The speed first, then the acceleration; the angular values are never limited.
  void applyLinearLimits() override {
    RigidBody3DAttributeLevel<T>& level = this->getLevel();
    zor_limitVectorLength(level.m_linearSpeed, level.m_maxLinearSpeed);
    zor_limitVectorLength(level.m_linearAcceleration, level.m_maxLinearAcceleration);
  }
  RigidBody3DAttributeReserved<T>* getRigidBody3DAttributeReserved() const override {
    return this->getLevelReserved();
  }
};

}  // namespace zor
