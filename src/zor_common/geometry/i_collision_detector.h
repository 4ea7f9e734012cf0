// The interface of the collision detector: narrow-phase contact tests between spheres, capsules,
// segments, triangles, quads and polygon hulls, over float or double. Every output is an optional
// pointer (null when the caller does not want it, and then nothing is written through it); a test
// answers TRUE when the volumes touch. The detector keeps no state, so any thread may use one.
//
// The operations follow IObject's and their order is frozen: later ones are only appended.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/math/vector3.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/shape3d/polygon_hull3d.h"

namespace zor {

// Its steps are those of the root companion, in the same order, so it is handed out as one.
template <typename T>
using CollisionDetectorReserved = ObjectReserved;

// Normals point from the face towards the sphere or capsule, from the first volume towards the
// second for two spheres or two capsules, and from the tested volume into the hull for the hull
// tests. A hull's points are its own, or p_points (the same indices) when it is not null.
#define ZOR_COLLISION_DETECTOR_OPERATIONS(X)                                                                        \
  X(PLAIN, bool_t, detectSphereToSphereCollision,                                                                   \
    (const Vector3<T>& p_centre1, T p_radius1, const Vector3<T>& p_centre2, T p_radius2, Vector3<T>* p_normal,     \
     T* p_depth),                                                                                                   \
    (p_centre1, p_radius1, p_centre2, p_radius2, p_normal, p_depth), const)                                         \
  X(PLAIN, bool_t, detectSphereToTriangleCollision,                                                                 \
    (const Vector3<T>& p_centre, T p_radius, const Vector3<T>& p_a, const Vector3<T>& p_b, const Vector3<T>& p_c,  \
     Vector3<T>* p_normal, T* p_depth),                                                                             \
    (p_centre, p_radius, p_a, p_b, p_c, p_normal, p_depth), const)                                                  \
  X(PLAIN, bool_t, detectSphereToQuadCollision,                                                                     \
    (const Vector3<T>& p_centre, T p_radius, const Vector3<T>& p_q0, const Vector3<T>& p_q1,                       \
     const Vector3<T>& p_q2, const Vector3<T>& p_q3, Vector3<T>* p_normal, T* p_depth),                            \
    (p_centre, p_radius, p_q0, p_q1, p_q2, p_q3, p_normal, p_depth), const)                                         \
  X(PLAIN, bool_t, detectSphereToPolygonHullCollision,                                                              \
    (const Vector3<T>& p_centre, T p_radius, const PolygonHull3D<T>& p_hull, const Array<Vector3<T>>* p_points,    \
     Vector3<T>* p_normal, T* p_depth),                                                                             \
    (p_centre, p_radius, p_hull, p_points, p_normal, p_depth), const)                                               \
  X(PLAIN, bool_t, detectSegmentToTriangleIntersection,                                                             \
    (const Vector3<T>& p_start, const Vector3<T>& p_end, const Vector3<T>& p_a, const Vector3<T>& p_b,             \
     const Vector3<T>& p_c, Vector3<T>* p_point, Vector3<T>* p_normal, T* p_t),                                    \
    (p_start, p_end, p_a, p_b, p_c, p_point, p_normal, p_t), const)                                                 \
  X(PLAIN, bool_t, detectSegmentToQuadIntersection,                                                                 \
    (const Vector3<T>& p_start, const Vector3<T>& p_end, const Vector3<T>& p_q0, const Vector3<T>& p_q1,           \
     const Vector3<T>& p_q2, const Vector3<T>& p_q3, Vector3<T>* p_point, Vector3<T>* p_normal, T* p_t),           \
    (p_start, p_end, p_q0, p_q1, p_q2, p_q3, p_point, p_normal, p_t), const)                                        \
  X(PLAIN, bool_t, detectSegmentToPolygonHullIntersection,                                                          \
    (const Vector3<T>& p_start, const Vector3<T>& p_end, const PolygonHull3D<T>& p_hull,                           \
     const Array<Vector3<T>>* p_points, Vector3<T>* p_point, Vector3<T>* p_normal, T* p_t),                        \
    (p_start, p_end, p_hull, p_points, p_point, p_normal, p_t), const)                                              \
  X(PLAIN, bool_t, detectCapsuleToCapsuleCollision,                                                                 \
    (const Vector3<T>& p_start1, const Vector3<T>& p_end1, T p_radius1, const Vector3<T>& p_start2,                \
     const Vector3<T>& p_end2, T p_radius2, Vector3<T>* p_normal, T* p_depth),                                      \
    (p_start1, p_end1, p_radius1, p_start2, p_end2, p_radius2, p_normal, p_depth), const)                           \
  X(PLAIN, bool_t, detectCapsuleToTriangleCollision,                                                                \
    (const Vector3<T>& p_start, const Vector3<T>& p_end, T p_radius, const Vector3<T>& p_a, const Vector3<T>& p_b, \
     const Vector3<T>& p_c, Vector3<T>* p_normal, T* p_depth),                                                      \
    (p_start, p_end, p_radius, p_a, p_b, p_c, p_normal, p_depth), const)                                            \
  X(PLAIN, bool_t, detectCapsuleToQuadCollision,                                                                    \
    (const Vector3<T>& p_start, const Vector3<T>& p_end, T p_radius, const Vector3<T>& p_q0,                       \
     const Vector3<T>& p_q1, const Vector3<T>& p_q2, const Vector3<T>& p_q3, Vector3<T>* p_normal, T* p_depth),    \
    (p_start, p_end, p_radius, p_q0, p_q1, p_q2, p_q3, p_normal, p_depth), const)                                   \
  X(PLAIN, bool_t, detectCapsuleToPolygonHullCollision,                                                             \
    (const Vector3<T>& p_start, const Vector3<T>& p_end, T p_radius, const PolygonHull3D<T>& p_hull,               \
     const Array<Vector3<T>>* p_points, Vector3<T>* p_normal, T* p_depth),                                          \
    (p_start, p_end, p_radius, p_hull, p_points, p_normal, p_depth), const)                                         \
  X(PLAIN, CollisionDetectorReserved<T>*, getCollisionDetectorReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(ICollisionDetector, IObject, ZOR_COLLISION_DETECTOR_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(ICollisionDetector, "CollisionDetector", Geometry, COLLISION_DETECTOR)
