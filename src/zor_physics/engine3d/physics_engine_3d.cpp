/*
 * Advances the rigid bodies of a 3D scene by one time step. beginIteration stores the step's
 * length and opens the iteration, updateMovements and updateCollisions then work on the current
 * scene, and endIteration closes it; outside that bracket checkIteration refuses both updates.
 * Each update chooses the float or double path from the scene's template type and finishes by
 * pinning locked axes and wrapping looping bodies. The passes shown here visit only the direct
 * children of the scene's space that carry a rigid body.
 */
#include "zor_physics/engine3d/physics_engine_3d.h"

#include <cmath>

#include "zor_common/base/log.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/math/vector4.h"
#include "zor_common/physics/i_rigid_body_3d_attribute.h"
#include "zor_common/project/scene_3d_reserved.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/text/text_escaping.h"

namespace zor {

namespace {

constexpr uint32_t FLOAT_SCENE = static_cast<uint32_t>(VariableTypeEnum::ZOR_VARIABLE_FLOAT);
constexpr uint32_t DOUBLE_SCENE = static_cast<uint32_t>(VariableTypeEnum::ZOR_VARIABLE_DOUBLE);

// One NaN or infinite component is enough to reject the whole vector.
template <typename T>
bool finite3(const Vector3<T>& p_value) {
  return std::isfinite(p_value.x) && std::isfinite(p_value.y) && std::isfinite(p_value.z);
}

// Each direct child of the space that is a 3D element with a rigid body, in list order.
template <typename T, typename F>
void forEachSpaceBody(IScene3D<T>* p_scene, F&& p_visit) {
  // A scene without a space, or a space without a node list, counts as having no bodies.
  IElement3D<T>* space = p_scene->getMutableSpace(FALSE);
  IListOfObjects* nodes = space != nullptr ? space->getNodes() : nullptr;
  if (nodes == nullptr) {
    return;
  }
  for (IListOfObjects::iterator it = nodes->begin(); it != nodes->end(); ++it) {
    ZOR_ASSERT(*it != NULL);
    if (!(*it)->findClassGUID(ZOR_ELEMENT_3D_CLASS_GUID)) {
      continue;
    }
    // The GUID only says that the node is a 3D element; the cast settles the scalar type, so an
    // element of doubles in a float scene comes out null and is passed over.
    IElement3D<T>* element = dynamic_cast<IElement3D<T>*>(*it);
    IRigidBody3DAttribute<T>* body = element != nullptr ? zor_findRigidBody3D(element) : nullptr;
    if (body != nullptr) {
      p_visit(element, body);
    }
  }
}

}  // namespace

// Looks in physics slot 1, the rigid body's slot. An empty slot is an ordinary case and gives null
// silently; a slot holding something else gives null with a warning.
template <typename T>
IRigidBody3DAttribute<T>* zor_findRigidBody3D(IElement3D<T>* p_element) {
  IPhysicsAttribute* attribute = p_element->getPhysicsAttribute(1);
  if (attribute == nullptr) {
    return nullptr;
  }
  IRigidBody3DAttribute<T>* body = dynamic_cast<IRigidBody3DAttribute<T>*>(attribute);
  if (body == nullptr || !attribute->findClassGUID(ZOR_RIGID_BODY_3D_ATTRIBUTE_CLASS_GUID)) {
    ZOR_LOG_WARN("Physics attribute for rigid bodies is not RigidBody3DAttribute");
    return nullptr;
  }
  return body;
}

// Tests only position, both speeds and mass. A bad rotation or acceleration gets past this check
// and is caught in updateSceneMovements, where it makes the computed result non-finite.
template <typename T>
bool_t zor_isRigidBody3DFinite(IElement3D<T>* p_element, const IRigidBody3DAttribute<T>* p_body) {
  if (finite3(p_element->getTransform().position) && finite3(p_body->getLinearSpeed()) &&
      finite3(p_body->getAngularSpeed()) && std::isfinite(p_body->getMass())) {
    return TRUE;
  }
  ZOR_LOG_WARN(
      "Rigid body of element %s has a position, speed or mass that is not a finite number. Left out of "
      "this frame.",
      zor_escapeLogText(p_element->getName()).getData());
  return FALSE;
}

// A refused call changes nothing, so an iteration that was already open stays open with its old
// step. A successful call during an open iteration replaces the step length.
bool_t PhysicsEngine3D::beginIteration(double p_deltaT) {
  PhysicsEngine3DLevel& level = getLevel();
  if (level.m_resourcesHandler == nullptr) {
    ZOR_LOG_WARN("Physics engine doesn't have a resources handler. Cannot do anything.");
    return FALSE;
  }
  // checkIteration asserts a non-zero step and relies on this refusal.
  if (p_deltaT == 0.0) {
    ZOR_LOG_WARN("deltaT is 0. Cannot do anything.");
    return FALSE;
  }
  if (level.m_scene == nullptr) {
    ZOR_LOG_WARN("Current scene is NULL. Cannot do anything.");
    return FALSE;
  }
  level.m_iteration = TRUE;
  level.m_deltaT = p_deltaT;
  return TRUE;
}

void PhysicsEngine3D::endIteration() {
  PhysicsEngine3DLevel& level = getLevel();
  if (!level.m_iteration) {
    ZOR_LOG_WARN("Iteration has not begun");
    return;
  }
  // Despite the m_ prefix this is a local copy, here only for the assertion.
  IScene* m_currentScene = level.m_scene;
  ZOR_ASSERT(m_currentScene != NULL);
  level.m_iteration = FALSE;
  level.m_deltaT = 0.0;
}

// Shared gate of both updates: answers the scene's scalar type, or 0 after a warning when the
// iteration is not open or the scene is unsuitable.
uint32_t PhysicsEngine3D::checkIteration() {
  PhysicsEngine3DLevel& level = getLevel();
  if (!level.m_iteration) {
    ZOR_LOG_WARN("Iteration has not begun. Cannot do anything.");
    return 0;
  }
  IScene* m_currentScene = level.m_scene;
  const double m_deltaT = level.m_deltaT;
  ZOR_ASSERT(m_currentScene != NULL);
  ZOR_ASSERT(m_deltaT != 0);
  // The class has to be checked before the scalar type, because the type alone would also let
  // through a scene of floats that is not 3D.
  if (!m_currentScene->findClassGUID(ZOR_SCENE_3D_CLASS_GUID)) {
    ZOR_LOG_WARN("Current scene is not a 3D scene. Cannot do anything.");
    return 0;
  }
  const uint32_t type = static_cast<uint32_t>(m_currentScene->getClassTemplateTypeEnum());
  if (type != FLOAT_SCENE && type != DOUBLE_SCENE) {
    ZOR_LOG_WARN("Current scene:0x%p class variable type:0x%X is not supported", static_cast<void*>(m_currentScene),
                 type);
    return 0;
  }
  return type;
}

// TRUE means that the pass ran, even if single bodies were left out of it. The positions are
// finalized last because the locks and loops must act on the moved positions.
bool_t PhysicsEngine3D::updateMovements() {
  const uint32_t type = checkIteration();
  if (type == FLOAT_SCENE) {
    IScene3D<float>* scene = dynamic_cast<IScene3D<float>*>(getLevel().m_scene);
    if (scene != nullptr) {
      updateSceneMovements(scene);
      finalizeScenePositions(scene);
      return TRUE;
    }
  } else if (type == DOUBLE_SCENE) {
    IScene3D<double>* scene = dynamic_cast<IScene3D<double>*>(getLevel().m_scene);
    if (scene != nullptr) {
      updateSceneMovements(scene);
      finalizeScenePositions(scene);
      return TRUE;
    }
  }
  return FALSE;
}

// The return value tells whether the pass ran, not whether anything collided; that goes to
// p_collided, which may be null and keeps its old value when the pass did not run.
bool_t PhysicsEngine3D::updateCollisions(bool_t* p_collided) {
  const uint32_t type = checkIteration();
  bool_t collided = FALSE;
  bool_t done = FALSE;
  if (type == FLOAT_SCENE) {
    IScene3D<float>* scene = dynamic_cast<IScene3D<float>*>(getLevel().m_scene);
    if (scene != nullptr) {
      collided = updateSceneCollisions(scene);
      finalizeScenePositions(scene);
      done = TRUE;
    }
  } else if (type == DOUBLE_SCENE) {
    IScene3D<double>* scene = dynamic_cast<IScene3D<double>*>(getLevel().m_scene);
    if (scene != nullptr) {
      collided = updateSceneCollisions(scene);
      finalizeScenePositions(scene);
      done = TRUE;
    }
  }
  if (done && p_collided != nullptr) {
    *p_collided = collided;
  }
  return done;
}

// Explicit Euler: positions and rotations move by the speeds from before the step.
template <typename T>
void PhysicsEngine3D::updateSceneMovements(IScene3D<T>* p_scene) {
  const T dt = static_cast<T>(getLevel().m_deltaT);
  const T gravity = static_cast<T>(p_scene->getGravityForce());
  forEachSpaceBody(p_scene, [&](IElement3D<T>* p_element, IRigidBody3DAttribute<T>* p_body) {
    // Immovable bodies leave first: they gain no speed from gravity and cause no warning here.
    if (p_body->isImmovable() || !zor_isRigidBody3DFinite(p_element, p_body)) {
      return;
    }
    Transform3D<T>& transform = p_element->getMutableTransform();
    const Vector3<T>& acceleration = p_body->getLinearAcceleration();
    // Gravity pulls along negative y, whatever the mass. It goes into a local sum, so the body's
    // stored acceleration stays free of it and nothing builds up from step to step.
    const Vector3<T> a(acceleration.x, acceleration.y - gravity, acceleration.z);
    const Vector3<T>& speed = p_body->getLinearSpeed();
    const Vector3<T>& angular = p_body->getAngularSpeed();
    const Vector3<T>& angularAcceleration = p_body->getAngularAcceleration();
    // All four results are computed before the first store, since the references above may point
    // at the very values being replaced. With dt 0.5, gravity 10, no acceleration, y 10 and speed
    // 2, y becomes 11 and the speed -3; the next step then takes y to 9.5.
    const Vector3<T> position(transform.position.x + speed.x * dt, transform.position.y + speed.y * dt,
                              transform.position.z + speed.z * dt);
    const Vector3<T> nextSpeed(speed.x + a.x * dt, speed.y + a.y * dt, speed.z + a.z * dt);
    const Vector3<T> rotation(transform.rotation.x + angular.x * dt, transform.rotation.y + angular.y * dt,
                              transform.rotation.z + angular.z * dt);
    const Vector3<T> nextAngular(angular.x + angularAcceleration.x * dt, angular.y + angularAcceleration.y * dt,
                                 angular.z + angularAcceleration.z * dt);
    // A step that would leave the finite numbers (an acceleration or a speed out of range) is not
    // taken: the body stays as it was.
    if (!finite3(position) || !finite3(nextSpeed) || !finite3(rotation) || !finite3(nextAngular)) {
      ZOR_LOG_WARN("Rigid body of element %s would leave the finite numbers. Left out of this frame.",
                   zor_escapeLogText(p_element->getName()).getData());
      return;
    }
    transform.position = position;
    p_body->setLinearSpeed(nextSpeed);
    transform.rotation = rotation;
    p_body->setAngularSpeed(nextAngular);
  });
}

// Locked axes pinned to 0; a looping body that left the view re-enters at the opposite edge at
// the same depth (clip space of projection × view, strict comparisons).
template <typename T>
void PhysicsEngine3D::finalizeScenePositions(IScene3D<T>* p_scene) {
  // The product is formed once per pass and shared by all bodies, so every wrap in a pass uses the
  // same view.
  const UnfoldedElements3D<T>& unfolded = p_scene->getScene3DReserved()->getUnfoldedElements();
  const Matrix4x4<T> clip = unfolded.m_firstMatrix * unfolded.m_secondMatrix;
  forEachSpaceBody(p_scene, [&](IElement3D<T>* p_element, IRigidBody3DAttribute<T>* p_body) {
    Transform3D<T>& transform = p_element->getMutableTransform();
    // Silent, unlike the movement pass, and it also covers immovable bodies, which that pass skips
    // before its own finite test.
    if (!finite3(transform.position)) {
      return;
    }
    // The locks change the position only and leave the speed alone. They come before the wrap,
    // which therefore starts from the pinned position, and they hold for immovable bodies too.
    if (p_body->getXLock()) {
      transform.position.x = 0;
    }
    if (p_body->getYLock()) {
      transform.position.y = 0;
    }
    if (p_body->getZLock()) {
      transform.position.z = 0;
    }
    const bool_t hLoop = p_body->getHLoop();
    const bool_t vLoop = p_body->getVLoop();
    if (!hLoop && !vLoop) {
      return;
    }
    Vector4<T> c = clip * Vector4<T>(transform.position.x, transform.position.y, transform.position.z, 1);
    bool_t changed = FALSE;
    if (hLoop) {
      // The visible range of x / w is -1 to 1, so adding 2w to x moves the ratio by exactly 2.
      // With x -3 and w 2 the ratio is -1.5; x becomes 1 and the ratio 0.5, so the overshoot is
      // kept. There is one shift per pass: a ratio of -3.5 becomes -1.5 and needs another pass.
      // Exactly -1 or 1 stays.
      if (c.x / c.w < T(-1)) {
        c.x += 2 * c.w;
        changed = TRUE;
      } else if (c.x / c.w > T(1)) {
        c.x -= 2 * c.w;
        changed = TRUE;
      }
    }
    // Tested separately from x, so a body that left through a corner wraps on both axes in one
    // pass.
    if (vLoop) {
      if (c.y / c.w < T(-1)) {
        c.y += 2 * c.w;
        changed = TRUE;
      } else if (c.y / c.w > T(1)) {
        c.y -= 2 * c.w;
        changed = TRUE;
      }
    }
    if (changed) {
      // Inverts a copy, because clip still serves the bodies that follow.
      Matrix4x4<T> inverse = clip;
      inverse.inverse();
      const Vector4<T> back = inverse * c;
      // No division by w is made: only clip x and y were shifted, and with an affine view and the
      // usual projections these do not affect the w that comes back, which stays 1 apart from
      // rounding.
      const Vector3<T> wrapped(back.x, back.y, back.z);
      // If the way back gives no finite point, the body keeps its unwrapped position.
      if (finite3(wrapped)) {
        transform.position = wrapped;
      }
    }
  });
}

// The template bodies live in this source file, so other translation units can link only against
// the scalar types instantiated here; a further scalar type needs its own line below.
#define ZOR_PHYSICS_ENGINE_3D_INSTANCES(T)                                                   \
  template IRigidBody3DAttribute<T>* zor_findRigidBody3D<T>(IElement3D<T>*);               \
  template bool_t zor_isRigidBody3DFinite<T>(IElement3D<T>*, const IRigidBody3DAttribute<T>*); \
  template void PhysicsEngine3D::updateSceneMovements<T>(IScene3D<T>*);                     \
  template void PhysicsEngine3D::finalizeScenePositions<T>(IScene3D<T>*);
ZOR_PHYSICS_ENGINE_3D_INSTANCES(float)
ZOR_PHYSICS_ENGINE_3D_INSTANCES(double)
#undef ZOR_PHYSICS_ENGINE_3D_INSTANCES

}  // namespace zor
