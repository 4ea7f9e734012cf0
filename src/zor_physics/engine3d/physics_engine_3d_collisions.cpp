/*
 * Turns the scene's unfolded elements into world-space collision volumes, then sweeps over them up
 * to four times, stopping after a sweep that resolves nothing. A sweep tests each sphere or
 * capsule against the grid stages first and then each volume against the ones after it in the
 * list. A contact can be refused by the engine's callback; one that stands moves the owners'
 * transforms and changes the speeds of their rigid bodies. The volumes are built once per step, so
 * every correction of a transform has to be carried over to the volumes as well, or later tests
 * would work on old places. After the sweeps, additional friction is taken off the speeds.
 */
#include <cmath>

#include "zor_common/base/log.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/physics/i_collision_3d_attribute.h"
#include "zor_common/physics/i_rigid_body_3d_attribute.h"
#include "zor_common/project/grid_stage_cells.h"
#include "zor_common/project/i_capsule_element_3d.h"
#include "zor_common/project/i_grid_scene_stage_3d.h"
#include "zor_common/project/i_polygon_hull_element_3d.h"
#include "zor_common/project/i_sphere_element_3d.h"
#include "zor_common/project/scene_3d_reserved.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_physics/engine3d/physics_engine_3d.h"

namespace zor {

namespace {

// Penetrations up to this depth are tolerated: contacts no deeper are reported, not resolved, and
// every correction leaves this much overlap.
constexpr double SLOP = 0.001;
// Owners are searched this many parent levels up when a moved owner takes its children along.
constexpr uint32_t OWNER_DEPTH = 64;

template <typename T>
Vector3<T> add(const Vector3<T>& p_a, const Vector3<T>& p_b) {
  return Vector3<T>(p_a.x + p_b.x, p_a.y + p_b.y, p_a.z + p_b.z);
}
template <typename T>
Vector3<T> sub(const Vector3<T>& p_a, const Vector3<T>& p_b) {
  return Vector3<T>(p_a.x - p_b.x, p_a.y - p_b.y, p_a.z - p_b.z);
}
template <typename T>
Vector3<T> mul(const Vector3<T>& p_a, T p_k) {
  return Vector3<T>(p_a.x * p_k, p_a.y * p_k, p_a.z * p_k);
}
template <typename T>
T dot(const Vector3<T>& p_a, const Vector3<T>& p_b) {
  return p_a.x * p_b.x + p_a.y * p_b.y + p_a.z * p_b.z;
}
template <typename T>
T length(const Vector3<T>& p_a) {
  return std::sqrt(dot(p_a, p_a));
}
// A zero vector comes back unchanged, which avoids a division by zero, so the result is not of
// length one in that case.
template <typename T>
Vector3<T> normalized(const Vector3<T>& p_a) {
  const T l = length(p_a);
  return l > T(0) ? mul(p_a, T(1) / l) : p_a;
}
template <typename T>
bool finiteVector(const Vector3<T>& p_a) {
  return std::isfinite(p_a.x) && std::isfinite(p_a.y) && std::isfinite(p_a.z);
}
// The point goes in with w = 1, so the translation of the matrix counts, and the resulting w is
// dropped without a division: the matrix is taken to be affine.
template <typename T>
Vector3<T> transformPoint(const Matrix4x4<T>& p_matrix, const Vector3<T>& p_point) {
  const Vector4<T> moved = p_matrix * Vector4<T>(p_point.x, p_point.y, p_point.z, 1);
  return Vector3<T>(moved.x, moved.y, moved.z);
}

// Zero stands for a body that contacts cannot move: none at all, or one of infinite mass. A mass
// of 0 counts as 1, so the division is defined; a mass of 4 gives 0.25.
template <typename T>
T inverseMass(const IRigidBody3DAttribute<T>* p_body) {
  if (p_body == nullptr || p_body->isInfiniteMass()) {
    return T(0);
  }
  const T mass = p_body->getMass();
  return mass == T(0) ? T(1) : T(1) / mass;
}

// The restitution of two bodies by the smaller of their combine modes; p_otherwise for a mode
// outside the four.
template <typename T>
T combinedRestitution(const IRigidBody3DAttribute<T>* p_a, const IRigidBody3DAttribute<T>* p_b, T p_otherwise) {
  const uint32_t modeA = static_cast<uint32_t>(p_a->getRestitutionCombine());
  const uint32_t modeB = static_cast<uint32_t>(p_b->getRestitutionCombine());
  const uint32_t mode = modeA < modeB ? modeA : modeB;
  const T ea = p_a->getRestitutionFactor();
  const T eb = p_b->getRestitutionFactor();
  switch (static_cast<RestitutionCombineEnum>(mode)) {
    case RestitutionCombineEnum::MAX:
      return ea > eb ? ea : eb;
    case RestitutionCombineEnum::MULTIPLY:
      return ea * eb;
    case RestitutionCombineEnum::AVERAGE:
      return (ea + eb) * T(0.5);
    case RestitutionCombineEnum::COMBINE_MIN:
      return ea < eb ? ea : eb;
  }
  return p_otherwise;
}

// The geometric mean of the two coefficients: 0.2 and 0.8 give sqrt(0.16) = 0.4. A coefficient of
// 0 on either side removes the friction altogether.
template <typename T>
T combinedFriction(const IRigidBody3DAttribute<T>* p_a, const IRigidBody3DAttribute<T>* p_b) {
  return static_cast<T>(std::sqrt(static_cast<double>(p_a->getFrictionCoefficient()) *
                                  static_cast<double>(p_b->getFrictionCoefficient())));
}

// Group 0 means no group, so two bodies that both have 0 still collide. A volume without a rigid
// body is not excluded from anything.
template <typename T>
bool_t excluded(const IRigidBody3DAttribute<T>* p_a, const IRigidBody3DAttribute<T>* p_b) {
  return p_a != nullptr && p_b != nullptr && p_a->getExclusionGroup() != 0 &&
                 p_a->getExclusionGroup() == p_b->getExclusionGroup()
             ? TRUE
             : FALSE;
}

// Brings the value into -p_limit to p_limit, so p_limit must not be negative. With a limit of 2,
// -3 becomes -2 and 1.5 stays.
template <typename T>
T clampFriction(T p_value, T p_limit) {
  T value = p_value > p_limit ? p_limit : p_value;
  return value < -p_limit ? -p_limit : value;
}

// One collision volume, rebuilt on every collision step.
template <typename T>
struct CollisionElement3DMetadata {
  static constexpr uint8_t SPHERE = 0;
  static constexpr uint8_t CAPSULE = 1;
  static constexpr uint8_t HULL = 2;

  // Set last in buildRecords, once the shape and the owner are in place; the sweeps and the moves
  // skip a record where it is FALSE.
  bool_t m_active = FALSE;
  uint8_t m_kind = SPHERE;
  // The element that carries the shape. It is borrowed, as are the attributes and the hull below,
  // so the scene must keep them alive for the whole step.
  IElement3D<T>* m_element = nullptr;
  // One reference held.
  IElement3D<T>* m_owner = nullptr;
  // The transform handed out by the owner itself, not a copy: writing a position here moves the
  // owner. The reference held in m_owner must outlast its use.
  Transform3D<T>* m_ownerTransform = nullptr;
  ICollision3DAttribute<T>* m_collision = nullptr;
  // May be null. Contacts of such a volume still reach the callbacks but are not resolved.
  IRigidBody3DAttribute<T>* m_rigidBody = nullptr;
  const PolygonHull3D<T>* m_hull = nullptr;
  // The two ends of the capsule's axis in world space. A sphere has the same point in both, which
  // lets it be tested as a capsule of length zero. A hull uses m_worldPoints instead.
  Vector3<T> m_start;
  Vector3<T> m_end;
  T m_radius = T(0);
  // The record's own copy of the hull's points, because corrections shift them during the step.
  Array<Vector3<T>> m_worldPoints;
};

// The stages whose ids went past their attribute arrays in this step: one WARN each.
struct WarnedStages {
  Array<const void*> m_stages;
  // TRUE the first time a stage is passed in, FALSE afterwards. The collision and the rigid body
  // lookups share one list, so a stage with bad ids in both arrays is reported once. The pointer
  // serves as an identity and is not followed.
  bool_t first(const void* p_stage) {
    for (size_t i = 0; i < m_stages.getSize(); ++i) {
      if (m_stages[i] == p_stage) {
        return FALSE;
      }
    }
    m_stages.pushBack(p_stage);
    return TRUE;
  }
};

// The attribute a block id names in the stage's array, or null: no attribute (NO_ID), no array,
// an id past the array (WARN once per stage and step), an empty entry, or an entry of another
// class (WARN).
template <typename A>
A* stageAttribute(const IArrayOfObjects* p_attributes, uint32_t p_id, const void* p_stage, WarnedStages& p_warned,
                  const GUID_t& p_guid, const char* p_wrongClass) {
  if (p_id == GridStageIds::NO_ID || p_attributes == nullptr) {
    return nullptr;
  }
  // The bound has to be checked before the entry is read below, since ids come from the stage's
  // blocks and nothing here ties them to the array's size.
  if (p_id >= p_attributes->getSize()) {
    if (p_warned.first(p_stage)) {
      ZOR_LOG_WARN("Grid stage:0x%p names attribute id %u of %llu. The surface has no attribute.",
                   const_cast<void*>(p_stage), p_id, static_cast<unsigned long long>(p_attributes->getSize()));
    }
    return nullptr;
  }
  IObject* entry = p_attributes->getData()[p_id];
  if (entry == nullptr) {
    return nullptr;
  }
  // The cast also tells the number types apart, because the float and double attributes are
  // different C++ types; the class id is asked in addition.
  A* attribute = dynamic_cast<A*>(entry);
  if (attribute == nullptr || !entry->findClassGUID(p_guid)) {
    ZOR_LOG_WARN("%s", p_wrongClass);
    return nullptr;
  }
  return attribute;
}

// The working state of one collision step.
template <typename T>
struct CollisionStep {
  typedef CollisionElement3DMetadata<T> Record;

  PhysicsEngine3DLevel& m_level;
  ICollisionDetector<T>* m_detector;
  // Owned by the step. The records are allocated one by one, so references to them stay good while
  // the array grows.
  Array<Record*> m_records;
  WarnedStages m_warned;
  // Cleared before each sweep and set by a contact that was resolved; it decides whether another
  // sweep follows.
  bool_t m_collided = FALSE;

  CollisionStep(PhysicsEngine3DLevel& p_level, ICollisionDetector<T>* p_detector)
      : m_level(p_level), m_detector(p_detector) {}
  // Gives back the owner reference that each record took over from ownerOf, then deletes the
  // record.
  ~CollisionStep() {
    for (size_t i = 0; i < m_records.getSize(); ++i) {
      if (m_records[i]->m_owner != nullptr) {
        m_records[i]->m_owner->release();
      }
      delete m_records[i];
    }
  }

  ICollision3DAttribute<T>* stageCollision(IGridSceneStage3D<T>* p_stage, uint32_t p_id) {
    return stageAttribute<ICollision3DAttribute<T>>(p_stage->getCollisionAttributes(), p_id, p_stage, m_warned,
                                                    ZOR_COLLISION_3D_ATTRIBUTE_CLASS_GUID,
                                                    "Physics attribute for collisions is not Collision3DAttribute");
  }
  IRigidBody3DAttribute<T>* stageRigidBody(IGridSceneStage3D<T>* p_stage, uint32_t p_id) {
    return stageAttribute<IRigidBody3DAttribute<T>>(p_stage->getRigidBodyAttributes(), p_id, p_stage, m_warned,
                                                    ZOR_RIGID_BODY_3D_ATTRIBUTE_CLASS_GUID,
                                                    "Physics attribute for rigid bodies is not RigidBody3DAttribute");
  }

  // The owner of a volume: the record's instance, the element itself (event parent 0) or its
  // ancestor that many levels up (a multi-aspect ancestor stands for its parent); one reference.
  IElement3D<T>* ownerOf(const UnfoldedElement3DMetadata<T>& p_record, ICollision3DAttribute<T>* p_collision) {
    // An instance takes precedence over the event parent level, which is then not read.
    if (p_record.m_instance != nullptr) {
      p_record.m_instance->addRef();
      return p_record.m_instance;
    }
    const uint32_t levels = p_collision->getEventParent();
    if (levels == 0) {
      p_record.m_element->addRef();
      return p_record.m_element;
    }
    ITreeNodeListOfObjects* ancestor = p_record.m_element->getParent(levels);
    if (ancestor != nullptr && ancestor->findClassGUID(ZOR_MULTI_ASPECT_ELEMENT_3D_CLASS_GUID)) {
      // The parent is fetched before the multi-aspect ancestor is released, as the ancestor may
      // not outlive its release.
      ITreeNodeListOfObjects* above = ancestor->getParent(1);
      ancestor->release();
      ancestor = above;
    }
    if (ancestor == nullptr) {
      return nullptr;
    }
    // The reference that getParent gave is handed on to the caller. When the ancestor is not a 3D
    // element of this number type it is released here, and the volume ends up without an owner.
    IElement3D<T>* owner = dynamic_cast<IElement3D<T>*>(ancestor);
    if (owner == nullptr || !ancestor->findClassGUID(ZOR_ELEMENT_3D_CLASS_GUID)) {
      ancestor->release();
      return nullptr;
    }
    return owner;
  }

  // Makes one record per element that has a collision attribute, an owner and a sphere, capsule or
  // non-empty hull. From ownerOf onwards the loop holds a reference to the owner: each way out
  // must either release it or leave it in a record stored in m_records.
  void buildRecords(const Array<UnfoldedElement3DMetadata<T>>& p_unfolded) {
    for (size_t i = 0; i < p_unfolded.getSize(); ++i) {
      const UnfoldedElement3DMetadata<T>& unfoldedElement = p_unfolded[i];
      if (unfoldedElement.m_kind != UnfoldedElement3DMetadata<T>::ELEMENT &&
          unfoldedElement.m_kind != UnfoldedElement3DMetadata<T>::LOOP_COPY) {
        continue;
      }
      ZOR_ASSERT(unfoldedElement.m_element != NULL);
      IElement3D<T>* element = unfoldedElement.m_element;
      IPhysicsAttribute* collisionAttribute = element->getPhysicsAttribute(2);
      if (collisionAttribute == nullptr) {
        continue;
      }
      ICollision3DAttribute<T>* collision = dynamic_cast<ICollision3DAttribute<T>*>(collisionAttribute);
      if (collision == nullptr || !collisionAttribute->findClassGUID(ZOR_COLLISION_3D_ATTRIBUTE_CLASS_GUID)) {
        ZOR_LOG_WARN("Physics attribute for collision is not Collision3DAttribute");
        continue;
      }
      IElement3D<T>* owner = ownerOf(unfoldedElement, collision);
      if (owner == nullptr) {
        continue;
      }
      // A child's own rigid body wins over the owner's, and the owner's serves when the child has
      // none. Position corrections go to the owner's transform either way.
      IPhysicsAttribute* own = element != owner ? element->getPhysicsAttribute(1) : nullptr;
      IPhysicsAttribute* bodyAttribute = own != nullptr ? own : owner->getPhysicsAttribute(1);
      IRigidBody3DAttribute<T>* body = nullptr;
      if (bodyAttribute != nullptr) {
        body = dynamic_cast<IRigidBody3DAttribute<T>*>(bodyAttribute);
        if (body == nullptr || !bodyAttribute->findClassGUID(ZOR_RIGID_BODY_3D_ATTRIBUTE_CLASS_GUID)) {
          ZOR_LOG_WARN("Physics attribute for rigid bodies is not RigidBody3DAttribute");
          owner->release();
          continue;
        }
        // A NaN or infinite value let in here would spread through the contact arithmetic to the
        // bodies it touches.
        if (!zor_isRigidBody3DFinite(owner, body)) {
          owner->release();
          continue;
        }
      }
      Record* record = new Record();
      record->m_owner = owner;
      const Matrix4x4<T>& world = unfoldedElement.m_worldTransform;
      bool_t shaped = FALSE;
      if (element->findClassGUID(ZOR_SPHERE_ELEMENT_3D_CLASS_GUID)) {
        const ISphereElement3D<T>* sphere = dynamic_cast<const ISphereElement3D<T>*>(element);
        const Sphere<T>* shape = sphere != nullptr ? sphere->getSphere() : nullptr;
        if (shape != nullptr) {
          record->m_kind = Record::SPHERE;
          record->m_start = transformPoint(world, Vector3<T>(0, 0, 0));
          record->m_end = record->m_start;
          // The world radius is the distance from the centre to a transformed point on the local x
          // axis, so the scale along that axis sets it: radius 3 under a uniform scale of 2 gives
          // 6.
          record->m_radius = length(sub(transformPoint(world, Vector3<T>(shape->radius, 0, 0)), record->m_start));
          shaped = TRUE;
        }
      } else if (element->findClassGUID(ZOR_CAPSULE_ELEMENT_3D_CLASS_GUID)) {
        const ICapsuleElement3D<T>* capsule = dynamic_cast<const ICapsuleElement3D<T>*>(element);
        const Capsule<T>* shape = capsule != nullptr ? capsule->getCapsule() : nullptr;
        if (shape != nullptr) {
          // The height is measured between the centres of the two caps, along local y, and does
          // not include the radius. A height of 4 puts the ends at -2 and 2 before the transform.
          const T half = shape->height / T(2);
          record->m_kind = Record::CAPSULE;
          record->m_start = transformPoint(world, Vector3<T>(0, -half, 0));
          record->m_end = transformPoint(world, Vector3<T>(0, half, 0));
          // Measured from the upper end sideways, so that the difference holds the radius alone
          // and nothing of the height.
          record->m_radius = length(sub(transformPoint(world, Vector3<T>(shape->radius, half, 0)), record->m_end));
          shaped = TRUE;
        }
      } else if (element->findClassGUID(ZOR_POLYGON_HULL_ELEMENT_3D_CLASS_GUID)) {
        IPolygonHullElement3D<T>* hull = dynamic_cast<IPolygonHullElement3D<T>*>(element);
        const PolygonHull3D<T>* shape = hull != nullptr ? hull->getPolygonHull3D() : nullptr;
        const Array<Vector3<T>>* points =
            shape != nullptr && shape->points.getSize() != 0 ? hull->getTransformedPoints(world) : nullptr;
        if (points != nullptr) {
          record->m_kind = Record::HULL;
          record->m_hull = shape;
          record->m_worldPoints = *points;
          shaped = TRUE;
        }
      }
      // This record does not reach m_records, so the destructor will not see it; the owner's
      // reference has to be given back here.
      if (!shaped) {
        owner->release();
        record->m_owner = nullptr;
        delete record;
        continue;
      }
      record->m_element = element;
      record->m_ownerTransform = &owner->getMutableTransform();
      record->m_collision = collision;
      record->m_rigidBody = body;
      record->m_active = TRUE;
      m_records.pushBack(record);
    }
  }

  // Moves the volumes of p_owner and of every volume whose owner lies below it.
  void moveOwnerCollisionVolumes(IElement3D<T>* p_owner, const Vector3<T>& p_offset) {
    for (size_t i = 0; i < m_records.getSize(); ++i) {
      Record* record = m_records[i];
      // Volumes above or beside the owner stay where they are, while those of its descendants
      // follow it, as they would if the scene were laid out again.
      if (!record->m_active || !ownedBelow(record->m_owner, p_owner)) {
        continue;
      }
      record->m_start = add(record->m_start, p_offset);
      record->m_end = add(record->m_end, p_offset);
      for (size_t k = 0; k < record->m_worldPoints.getSize(); ++k) {
        record->m_worldPoints[k] = add(record->m_worldPoints[k], p_offset);
      }
    }
  }
  // Climbs from the candidate towards the root, at most OWNER_DEPTH levels, and stops at the first
  // ancestor that is not a 3D element. An owner counts as below itself.
  static bool_t ownedBelow(IElement3D<T>* p_candidate, IElement3D<T>* p_owner) {
    if (p_candidate == p_owner) {
      return TRUE;
    }
    bool_t found = FALSE;
    ITreeNodeListOfObjects* level = p_candidate->getParent(1);
    for (uint32_t depth = 0; level != nullptr && depth < OWNER_DEPTH && !found; ++depth) {
      if (!level->findClassGUID(ZOR_ELEMENT_3D_CLASS_GUID)) {
        break;
      }
      found = dynamic_cast<IElement3D<T>*>(level) == p_owner ? TRUE : FALSE;
      // The next level is fetched before the current one is released, so one reference is held
      // from step to step.
      ITreeNodeListOfObjects* above = found ? nullptr : level->getParent(1);
      level->release();
      level = above;
    }
    // Reached with a level still held when the climb ended at a node of another class or at the
    // depth limit; a match leaves null here.
    if (level != nullptr) {
      level->release();
    }
    return found;
  }

  // The contact of volumes i and j: normal from i towards j.
  bool_t detect(const Record& p_i, const Record& p_j, Vector3<T>& p_normal, T& p_depth) {
    ICollisionDetector<T>* d = m_detector;
    // Without a hull, a pair of spheres has its own test, and a sphere with a capsule goes through
    // the capsule test, its two equal ends acting as a capsule of length zero.
    if (p_i.m_kind != Record::HULL && p_j.m_kind != Record::HULL) {
      if (p_i.m_kind == Record::SPHERE && p_j.m_kind == Record::SPHERE) {
        return d->detectSphereToSphereCollision(p_i.m_start, p_i.m_radius, p_j.m_start, p_j.m_radius, &p_normal,
                                                &p_depth);
      }
      return d->detectCapsuleToCapsuleCollision(p_i.m_start, p_i.m_end, p_i.m_radius, p_j.m_start, p_j.m_end,
                                                p_j.m_radius, &p_normal, &p_depth);
    }
    // Two hulls yield no contact, so they neither reach the callback nor push each other.
    if (p_i.m_kind == Record::HULL && p_j.m_kind == Record::HULL) {
      return FALSE;
    }
    const Record& volume = p_i.m_kind == Record::HULL ? p_j : p_i;
    const Record& hull = p_i.m_kind == Record::HULL ? p_i : p_j;
    if (hull.m_hull == nullptr) {
      return FALSE;
    }
    const bool_t touched =
        volume.m_kind == Record::SPHERE
            ? d->detectSphereToPolygonHullCollision(volume.m_start, volume.m_radius, *hull.m_hull,
                                                    &hull.m_worldPoints, &p_normal, &p_depth)
            : d->detectCapsuleToPolygonHullCollision(volume.m_start, volume.m_end, volume.m_radius, *hull.m_hull,
                                                     &hull.m_worldPoints, &p_normal, &p_depth);
    // The volume is passed to the detector first, so the normal points from it towards the hull.
    // When the hull is volume i, the sign is turned to keep the rule that it points from i to j.
    if (touched && p_i.m_kind == Record::HULL) {
      p_normal = mul(p_normal, T(-1));
    }
    return touched;
  }

  // Shares the correction out by inverse mass, then exchanges a bounce and a friction impulse.
  // Both rigid bodies must be non-null, which pass checks. For a depth of 0.101 and masses 1 and
  // 3, w is 4/3 and the volumes move by 0.075 and 0.025, together 0.1, which leaves the tolerated
  // 0.001.
  void respond(Record& p_i, Record& p_j, const Vector3<T>& p_normal, T p_depth) {
    IRigidBody3DAttribute<T>* bi = p_i.m_rigidBody;
    IRigidBody3DAttribute<T>* bj = p_j.m_rigidBody;
    const T wi = inverseMass(bi);
    const T wj = inverseMass(bj);
    const T w = wi + wj;
    // Neither body can be moved. Leaving here avoids the division by w, and m_collided stays as it
    // was, so such a pair does not ask for another sweep.
    if (w == T(0)) {
      return;
    }
    const Vector3<T> c = mul(p_normal, (p_depth - T(SLOP)) / w);
    const Vector3<T> di = mul(c, -wi);
    const Vector3<T> dj = mul(c, wj);
    // A correction out of the finite numbers (masses far apart in size) is not made.
    const Vector3<T> movedI = add(p_i.m_ownerTransform->position, di);
    const Vector3<T> movedJ = add(p_j.m_ownerTransform->position, dj);
    // A shallower contact, or one whose corrected position is not finite, skips the move but still
    // goes through the speed exchange below. Both positions must be finite, so that one body is
    // not moved without the other.
    if (p_depth > T(SLOP) && finiteVector(movedI) && finiteVector(movedJ)) {
      p_i.m_ownerTransform->position = movedI;
      p_j.m_ownerTransform->position = movedJ;
      moveOwnerCollisionVolumes(p_i.m_owner, di);
      moveOwnerCollisionVolumes(p_j.m_owner, dj);
    }
    Vector3<T> vi = bi->getLinearSpeed();
    Vector3<T> vj = bj->getLinearSpeed();
    Vector3<T> rel = sub(vj, vi);
    const T vn = dot(rel, p_normal);
    // The normal points from i to j, so a positive value means that the bodies are already
    // parting; an impulse would pull them together again.
    if (vn > T(0)) {
      m_collided = TRUE;
      return;
    }
    const T e = combinedRestitution(bi, bj, T(1));
    // With masses of 1, a restitution of 0.5 and vn = -2, w is 2 and the impulse 1.5. Body i loses
    // 1.5 along the normal and j gains 1.5, so the relative speed goes from -2 to 1, half as fast
    // and apart.
    const T impulse = -(T(1) + e) * vn / w;
    vi = sub(vi, mul(p_normal, impulse * wi));
    vj = add(vj, mul(p_normal, impulse * wj));
    // Friction works on the speed left after the bounce, so the relative speed is taken again.
    rel = sub(vj, vi);
    Vector3<T> tangent = sub(rel, mul(p_normal, dot(rel, p_normal)));
    // Sliding slower than 0.001 is ignored, which also keeps normalized away from vectors close to
    // zero.
    if (dot(tangent, tangent) >= T(1e-6)) {
      tangent = normalized(tangent);
      const T mu = combinedFriction(bi, bj);
      // The unclamped value would stop the sliding entirely; friction may use up to mu times the
      // normal impulse. With a slide of 2, w = 2, mu = 0.5 and an impulse of 1.5, the wanted -1 is
      // cut to -0.75 and a slide of 0.5 remains.
      const T jt = clampFriction(-dot(rel, tangent) / w, mu * impulse);
      vi = sub(vi, mul(tangent, jt * wi));
      vj = add(vj, mul(tangent, jt * wj));
    }
    bi->setLinearSpeed(vi);
    bj->setLinearSpeed(vj);
    // The limits follow the new speeds, so that an impulse cannot leave a body beyond them.
    bi->applyLinearLimits();
    bj->applyLinearLimits();
    m_collided = TRUE;
  }

  // The one-body response against a surface that does not move (B may be null); p_speed is the
  // surface's vertical speed.
  static bool_t resolveRigidBodyContact(const Vector3<T>& p_normal, Transform3D<T>* p_transform,
                                        IRigidBody3DAttribute<T>* p_a, IRigidBody3DAttribute<T>* p_b, T p_depth,
                                        T p_speed) {
    // Unlike in respond, a contact within the tolerance changes neither the position nor the speed
    // here.
    if (p_depth <= T(SLOP)) {
      return FALSE;
    }
    // The normal points from the surface to the body: a depth of 0.051 moves the body 0.05 along
    // it.
    const Vector3<T> moved = add(p_transform->position, mul(p_normal, p_depth - T(SLOP)));
    if (!finiteVector(moved)) {
      return FALSE;
    }
    p_transform->position = moved;
    const Vector3<T> va = p_a->getLinearSpeed();
    Vector3<T> vb = p_b != nullptr ? p_b->getLinearSpeed() : Vector3<T>(0, 0, 0);
    // A floor rising at 2 under a resting body gives a relative speed of -2 along its upward
    // normal, so the body is struck as if it had fallen onto the floor.
    vb.y += p_speed;
    Vector3<T> rel = sub(va, vb);
    const T vn = dot(rel, p_normal);
    // The body is resting or already leaving, so its speed stays; the answer is TRUE because the
    // position has changed.
    if (vn >= T(0)) {
      return TRUE;
    }
    T e = p_a->getRestitutionFactor();
    T mu = p_a->getFrictionCoefficient();
    const T wa = inverseMass(p_a);
    if (wa == T(0) && p_b == nullptr) {
      return TRUE;
    }
    const T wb = inverseMass(p_b);
    if (p_b != nullptr) {
      e = combinedRestitution(p_a, p_b, e);
      mu = combinedFriction(p_a, p_b);
    }
    const T w = wa + wb;
    // A body of infinite mass is pushed out of the surface but keeps its speed.
    if (w == T(0) || wa == T(0)) {
      return TRUE;
    }
    // For wa = 1, wb = 0, a restitution of 0.5 and vn = -4 the impulse is 6, and the relative
    // speed along the normal becomes 2.
    const T impulse = -(T(1) + e) * vn / w;
    rel = add(rel, mul(p_normal, impulse * wa));
    Vector3<T> tangent = sub(rel, mul(p_normal, dot(rel, p_normal)));
    if (dot(tangent, tangent) >= T(1e-6)) {
      tangent = normalized(tangent);
      const T jt = clampFriction(-dot(rel, tangent) / w, mu * impulse);
      rel = add(rel, mul(tangent, jt * wa));
    }
    // The working speed is relative to the surface, so the surface's speed is added back; without
    // it a body on a moving floor would lose the floor's motion. The surface's own body is left
    // unchanged.
    p_a->setLinearSpeed(add(vb, rel));
    p_a->applyLinearLimits();
    return TRUE;
  }

  // One quad of a cell against the working volume.
  bool_t surface(Record& p_record, Vector3<T>& p_start, Vector3<T>& p_end, IGridSceneStage3D<T>* p_stage,
                 uint32_t p_cell, uint32_t p_surface, uint32_t p_level, const Vector3<T> (&p_quad)[4],
                 uint32_t p_collisionId, uint32_t p_rigidBodyId, T p_speed) {
    ICollision3DAttribute<T>* surfaceCollision = stageCollision(p_stage, p_collisionId);
    IRigidBody3DAttribute<T>* surfaceBody = stageRigidBody(p_stage, p_rigidBodyId);
    // Asked before the detection, so an excluded surface is not reported to the callback either.
    if (excluded(p_record.m_rigidBody, surfaceBody)) {
      return FALSE;
    }
    Vector3<T> normal;
    T depth = T(0);
    if (!m_detector->detectCapsuleToQuadCollision(p_start, p_end, p_record.m_radius, p_quad[0], p_quad[1], p_quad[2],
                                                  p_quad[3], &normal, &depth)) {
      return FALSE;
    }
    GridStageCollision3DCallback<T> callback = m_level.gridStageCallback<T>();
    // FALSE from the callback drops the contact. The normal is passed by address, so the callback
    // can also change the direction in which the body is pushed.
    if (callback != nullptr &&
        !callback(p_record.m_owner, p_record.m_element, p_record.m_collision, p_record.m_rigidBody, p_stage,
                  surfaceCollision, surfaceBody, p_cell, p_surface, p_level, depth, &normal)) {
      return FALSE;
    }
    if (p_record.m_rigidBody == nullptr || surfaceBody == nullptr) {
      return FALSE;
    }
    const Vector3<T> before = p_record.m_ownerTransform->position;
    if (!resolveRigidBodyContact(normal, p_record.m_ownerTransform, p_record.m_rigidBody, surfaceBody, depth,
                                 p_speed)) {
      return FALSE;
    }
    // Taken from the transform, so the working ends follow exactly what was applied, and the next
    // quad is tested against the corrected place.
    const Vector3<T> moved = sub(p_record.m_ownerTransform->position, before);
    p_start = add(p_start, moved);
    p_end = add(p_end, moved);
    return TRUE;
  }

  bool_t updateGridStageCollisions(Record& p_record, IGridSceneStage3D<T>* p_stage) {
    if (!zor_isGridStageUsable(*p_stage)) {
      return FALSE;
    }
    const uint32_t columns = p_stage->getHBlocks();
    const uint32_t rows = p_stage->getVBlocks();
    const T width = p_stage->getBlockWidth();
    const T depth = p_stage->getBlockDepth();
    // Working copies that surface moves after each resolved quad. The record's own ends stay
    // untouched here, because pass shifts them afterwards by the total; changing both would count
    // the correction twice.
    Vector3<T> start = p_record.m_start;
    Vector3<T> end = p_record.m_end;
    const T r = p_record.m_radius;
    // Turns a cell coordinate into an index from 0 to p_count - 1, for which p_count must be at
    // least 1. With 8 cells, -0.3 gives 0, 3.7 gives 3 and 12 gives 7. The negated comparison
    // sends NaN to 0 too, and clamping before the cast keeps the conversion in range.
    auto bound = [](T p_value, uint32_t p_count) -> uint32_t {
      const double cell = std::floor(static_cast<double>(p_value));
      if (!(cell > 0.0)) {
        return 0;
      }
      return cell >= static_cast<double>(p_count - 1) ? p_count - 1 : static_cast<uint32_t>(cell);
    };
    const T minX = start.x < end.x ? start.x : end.x;
    const T maxX = start.x > end.x ? start.x : end.x;
    const T minZ = start.z < end.z ? start.z : end.z;
    const T maxZ = start.z > end.z ? start.z : end.z;
    const uint32_t firstColumn = bound((minX - r) / width, columns);
    const uint32_t lastColumn = bound((maxX + r) / width, columns);
    // Rows run towards negative z, so the largest z gives the first row. For a depth of 2, z from
    // -5 to -3 and a radius of 0.5, the bounds are 1.25 and 2.75, hence rows 1 and 2.
    const uint32_t firstRow = bound(-(maxZ + r) / depth, rows);
    const uint32_t lastRow = bound(-(minZ - r) / depth, rows);
    bool_t any = FALSE;
    for (uint32_t row = firstRow; row <= lastRow; ++row) {
      for (uint32_t column = firstColumn; column <= lastColumn; ++column) {
        GridStageCellExtent<T> cell;
        const GridStageBlock<T>* block = zor_findGridStageCellBlock(*p_stage, column, row, cell);
        if (block == nullptr) {
          continue;
        }
        const uint32_t index = row * columns + column;
        const T x0 = cell.m_minX, x1 = cell.m_maxX, z0 = cell.m_minZ, z1 = cell.m_maxZ;
        if (block->m_floor) {
          const T y = block->m_floorHeight;
          // The corners are ordered so that the cross product of the first two sides points up;
          // the ceiling below uses the reverse order and points down.
          const Vector3<T> quad[4] = {{x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}};
          // The call stands to the left of the || on purpose of order: with any first, a hit would
          // short-circuit the tests of the remaining surfaces.
          any = surface(p_record, start, end, p_stage, index, 0, 0, quad, block->m_floorCollisionId,
                        block->m_floorRigidBodyId, block->m_floorSpeed) || any;
        }
        if (block->m_ceil) {
          const T y = block->m_ceilHeight;
          const Vector3<T> quad[4] = {{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}};
          any = surface(p_record, start, end, p_stage, index, 1, 0, quad, block->m_ceilCollisionId,
                        block->m_ceilRigidBodyId, block->m_ceilSpeed) || any;
        }
        // Edge 0 lies at the largest x, 1 at the smallest z, 2 at the smallest x and 3 at the
        // largest z. The callback gets them as surfaces 2 to 5, after 0 for the floor and 1 for
        // the ceiling.
        for (uint32_t e = 0; e < 4; ++e) {
          const GridStageEdge<T>& edge = block->m_edges.m_items[e];
          if (!edge.m_enabled) {
            continue;
          }
          const struct {
            bool_t m_set;
            T m_a;
            T m_b;
            uint32_t m_level;
            uint32_t m_collisionId;
            uint32_t m_rigidBodyId;
          } walls[3] = {
              {edge.m_middle, block->m_floorHeight, block->m_ceilHeight, 2, edge.m_middleCollisionId,
               edge.m_middleRigidBodyId},
              {edge.m_low, block->m_floorHeight, block->m_floorHeight + edge.m_lowHeight, 1, edge.m_lowCollisionId,
               edge.m_lowRigidBodyId},
              {edge.m_high, block->m_ceilHeight, block->m_ceilHeight + edge.m_highHeight, 3, edge.m_highCollisionId,
               edge.m_highRigidBodyId},
          };
          for (const auto& wall : walls) {
            // Equal heights would give a quad without area, so there is no wall to test.
            if (!wall.m_set || wall.m_a == wall.m_b) {
              continue;
            }
            // The low and high heights may be negative, so the ends are sorted: a floor at 1 with
            // a low height of -1 gives a wall from 0 to 1.
            const T bottom = wall.m_a < wall.m_b ? wall.m_a : wall.m_b;
            const T top = wall.m_a < wall.m_b ? wall.m_b : wall.m_a;
            Vector3<T> quad[4];
            if (e == 0) {
              quad[0] = {x1, bottom, z0}, quad[1] = {x1, top, z0}, quad[2] = {x1, top, z1}, quad[3] = {x1, bottom, z1};
            } else if (e == 1) {
              quad[0] = {x0, bottom, z0}, quad[1] = {x0, top, z0}, quad[2] = {x1, top, z0}, quad[3] = {x1, bottom, z0};
            } else if (e == 2) {
              quad[0] = {x0, bottom, z1}, quad[1] = {x0, top, z1}, quad[2] = {x0, top, z0}, quad[3] = {x0, bottom, z0};
            } else {
              quad[0] = {x1, bottom, z1}, quad[1] = {x1, top, z1}, quad[2] = {x0, top, z1}, quad[3] = {x0, bottom, z1};
            }
            any = surface(p_record, start, end, p_stage, index, 2 + e, wall.m_level, quad, wall.m_collisionId,
                          wall.m_rigidBodyId, T(0)) ||
                  any;
          }
        }
      }
    }
    return any;
  }

  void pass(IScene3D<T>* p_scene) {
    IListOfObjects* stages = p_scene->getStages();
    for (size_t i = 0; i < m_records.getSize(); ++i) {
      Record& record = *m_records[i];
      if (!record.m_active) {
        continue;
      }
      // Hulls are not tested against stages, as the quad test takes the ends and radius of a
      // sphere or capsule.
      if (record.m_kind != Record::HULL && stages != nullptr) {
        for (IListOfObjects::iterator it = stages->begin(); it != stages->end(); ++it) {
          ZOR_ASSERT(*it != NULL);
          IGridSceneStage3D<T>* stage = dynamic_cast<IGridSceneStage3D<T>*>(*it);
          if (stage == nullptr || !(*it)->findClassGUID(ZOR_GRID_SCENE_STAGE_3D_CLASS_GUID)) {
            continue;
          }
          const Vector3<T> before = record.m_ownerTransform->position;
          if (updateGridStageCollisions(record, stage)) {
            // Carries the sum of this stage's corrections to the record itself and to the other
            // volumes of its owner, before the next stage or pair is tested.
            moveOwnerCollisionVolumes(record.m_owner, sub(record.m_ownerTransform->position, before));
            m_collided = TRUE;
          }
        }
      }
      // Starting after i visits each pair once per sweep and does not test a volume against
      // itself.
      for (size_t j = i + 1; j < m_records.getSize(); ++j) {
        Record& other = *m_records[j];
        // Volumes of one owner move together, so pushing them apart would have no effect on their
        // overlap.
        if (!other.m_active || other.m_owner == record.m_owner || excluded(record.m_rigidBody, other.m_rigidBody)) {
          continue;
        }
        Vector3<T> normal;
        T depth = T(0);
        if (!detect(record, other, normal, depth)) {
          continue;
        }
        ElementCollision3DCallback<T> callback = m_level.elementCallback<T>();
        if (callback != nullptr &&
            !callback(record.m_owner, record.m_element, record.m_collision, record.m_rigidBody, other.m_owner,
                      other.m_element, other.m_collision, other.m_rigidBody, depth, &normal)) {
          continue;
        }
        // The callback has been told by now; without two rigid bodies there is nothing to push.
        if (record.m_rigidBody == nullptr || other.m_rigidBody == nullptr) {
          continue;
        }
        respond(record, other, normal, depth);
      }
    }
  }
};

}  // namespace

// Runs the sweeps and then the additional friction. The detector is made on the first call for a
// number type and kept in the level for later ones.
template <typename T>
bool_t PhysicsEngine3D::updateSceneCollisions(IScene3D<T>* p_scene) {
  PhysicsEngine3DLevel& level = getLevel();
  ICollisionDetector<T>*& collisionDetector = level.detector<T>();
  if (collisionDetector == nullptr) {
    collisionDetector = zor_createObject<ICollisionDetector<T>>();
    ZOR_ASSERT(collisionDetector != NULL);
  }
  bool_t result = FALSE;
  {
    CollisionStep<T> step(level, collisionDetector);
    step.buildRecords(p_scene->getScene3DReserved()->getUnfoldedElements().m_elements);
    // Pushing one pair apart can press a body into another, hence the repeats; the limit bounds
    // the work when the contacts do not settle.
    for (int pass = 0; pass < 4; ++pass) {
      step.m_collided = FALSE;
      step.pass(p_scene);
      if (!step.m_collided) {
        break;
      }
    }
    // Reflects the last sweep that ran: FALSE when that sweep resolved nothing, even if an earlier
    // one did.
    result = step.m_collided;
  }
  // Additional friction slows every body of the space down by a fixed amount per second.
  const T dt = static_cast<T>(level.m_deltaT);
  IElement3D<T>* space = p_scene->getMutableSpace(FALSE);
  IListOfObjects* nodes = space != nullptr ? space->getNodes() : nullptr;
  for (IListOfObjects::iterator it = nodes != nullptr ? nodes->begin() : IListOfObjects::iterator();
       nodes != nullptr && it != nodes->end(); ++it) {
    ZOR_ASSERT(*it != NULL);
    IElement3D<T>* element = (*it)->findClassGUID(ZOR_ELEMENT_3D_CLASS_GUID) ? dynamic_cast<IElement3D<T>*>(*it)
                                                                               : nullptr;
    IRigidBody3DAttribute<T>* body = element != nullptr ? zor_findRigidBody3D(element) : nullptr;
    if (body == nullptr) {
      continue;
    }
    const T f = body->getAdditionalFriction();
    // Written as a negation so that NaN is skipped along with zero and negative values.
    if (!(f > T(0))) {
      continue;
    }
    const Vector3<T> v = body->getLinearSpeed();
    const T s = length(v);
    // The subtraction is made while the step is smaller than the speed, so it cannot turn the body
    // around. A speed of 10 with a friction of 3 over 0.5 seconds becomes 8.5 in the same
    // direction.
    if (dt * f < s) {
      body->setLinearSpeed(sub(v, mul(normalized(v), f * dt)));
    }
  }
  return result;
}

// The template's body is in this source file, so both number types are instantiated here for
// callers in other files to link against.
template bool_t PhysicsEngine3D::updateSceneCollisions<float>(IScene3D<float>*);
template bool_t PhysicsEngine3D::updateSceneCollisions<double>(IScene3D<double>*);

}  // namespace zor
