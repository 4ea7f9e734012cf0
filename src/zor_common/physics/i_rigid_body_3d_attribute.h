// The physics attribute of a 3D body that the 3D physics engine moves, in the element's physics
// attribute slot 1: its speeds and accelerations, mass, restitution, friction, axis locks, loops
// and exclusion group. The setters store the value unchanged and check no range; only
// applyLinearLimits changes values of its own. Its own operations follow IPhysicsAttribute's;
// later ones are only appended.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/math/vector3.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/project/i_physics_attribute.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

// How the restitution factors of two bodies in contact combine; held in 32 bits, written by name
// in the text formats.
enum class RestitutionCombineEnum : uint32_t { MAX = 0, MULTIPLY = 1, AVERAGE = 2, COMBINE_MIN = 3 };

// Handed out as the root companion.
template <typename T>
using RigidBody3DAttributeReserved = ObjectReserved;

// A maximum of 0 or less is no limit. applyLinearLimits scales the linear speed, then the linear
// acceleration, down to its maximum length where it is longer; the angular values are never
// clamped.
#define ZOR_RIGID_BODY_3D_ATTRIBUTE_OPERATIONS(X)                                                      \
  X(PLAIN, const Vector3<T>&, getLinearSpeed, (), (), const)                                           \
  X(PLAIN, Vector3<T>&, getMutableLinearSpeed, (), (), )                                               \
  X(PLAIN, void, setLinearSpeed, (const Vector3<T>& p_value), (p_value), )                             \
  X(PLAIN, T, getMaxLinearSpeed, (), (), const)                                                        \
  X(PLAIN, void, setMaxLinearSpeed, (T p_value), (p_value), )                                          \
  X(PLAIN, const Vector3<T>&, getLinearAcceleration, (), (), const)                                    \
  X(PLAIN, Vector3<T>&, getMutableLinearAcceleration, (), (), )                                        \
  X(PLAIN, void, setLinearAcceleration, (const Vector3<T>& p_value), (p_value), )                      \
  X(PLAIN, T, getMaxLinearAcceleration, (), (), const)                                                 \
  X(PLAIN, void, setMaxLinearAcceleration, (T p_value), (p_value), )                                   \
  X(PLAIN, const Vector3<T>&, getAngularSpeed, (), (), const)                                          \
  X(PLAIN, Vector3<T>&, getMutableAngularSpeed, (), (), )                                              \
  X(PLAIN, void, setAngularSpeed, (const Vector3<T>& p_value), (p_value), )                            \
  X(PLAIN, const Vector3<T>&, getAngularAcceleration, (), (), const)                                   \
  X(PLAIN, Vector3<T>&, getMutableAngularAcceleration, (), (), )                                       \
  X(PLAIN, void, setAngularAcceleration, (const Vector3<T>& p_value), (p_value), )                     \
  X(PLAIN, T, getMass, (), (), const)                                                                  \
  X(PLAIN, void, setMass, (T p_value), (p_value), )                                                    \
  X(PLAIN, bool_t, isInfiniteMass, (), (), const)                                                      \
  X(PLAIN, void, setInfiniteMass, (bool_t p_value), (p_value), )                                       \
  X(PLAIN, bool_t, isImmovable, (), (), const)                                                         \
  X(PLAIN, void, setImmovable, (bool_t p_value), (p_value), )                                          \
  X(PLAIN, T, getRestitutionFactor, (), (), const)                                                     \
  X(PLAIN, void, setRestitutionFactor, (T p_value), (p_value), )                                       \
  X(PLAIN, RestitutionCombineEnum, getRestitutionCombine, (), (), const)                               \
  X(PLAIN, void, setRestitutionCombine, (RestitutionCombineEnum p_value), (p_value), )                 \
  X(PLAIN, T, getFrictionCoefficient, (), (), const)                                                   \
  X(PLAIN, void, setFrictionCoefficient, (T p_value), (p_value), )                                     \
  X(PLAIN, T, getAdditionalFriction, (), (), const)                                                    \
  X(PLAIN, void, setAdditionalFriction, (T p_value), (p_value), )                                      \
  X(PLAIN, bool_t, getXLock, (), (), const)                                                            \
  X(PLAIN, void, setXLock, (bool_t p_value), (p_value), )                                              \
  X(PLAIN, bool_t, getYLock, (), (), const)                                                            \
  X(PLAIN, void, setYLock, (bool_t p_value), (p_value), )                                              \
  X(PLAIN, bool_t, getZLock, (), (), const)                                                            \
  X(PLAIN, void, setZLock, (bool_t p_value), (p_value), )                                              \
  X(PLAIN, bool_t, getHLoop, (), (), const)                                                            \
  X(PLAIN, void, setHLoop, (bool_t p_value), (p_value), )                                              \
  X(PLAIN, bool_t, getVLoop, (), (), const)                                                            \
  X(PLAIN, void, setVLoop, (bool_t p_value), (p_value), )                                              \
  X(PLAIN, uint32_t, getExclusionGroup, (), (), const)                                                 \
  X(PLAIN, void, setExclusionGroup, (uint32_t p_value), (p_value), )                                   \
  X(PLAIN, void, applyLinearLimits, (), (), )                                                          \
  X(PLAIN, RigidBody3DAttributeReserved<T>*, getRigidBody3DAttributeReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IRigidBody3DAttribute, IPhysicsAttribute, ZOR_RIGID_BODY_3D_ATTRIBUTE_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(IRigidBody3DAttribute, "RigidBody3DAttribute", Physics, RIGID_BODY_3D_ATTRIBUTE)
