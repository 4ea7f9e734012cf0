// The 3D physics engine: over the current 3D scene, laid out by the 3D geometry engine in the same
// iteration, it integrates the rigid bodies of the space's direct children (speeds, accelerations,
// gravity), pins locked axes, wraps looping bodies around the screen's edges, and resolves the
// contacts of the elements' collision volumes with each other and with the floors, ceilings and
// walls of grid stages, through the geometry module's collision detector. Other modules see it as
// IPhysicsEngine3D; it runs on the thread that owns the scene.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/geometry/i_collision_detector.h"
#include "zor_common/physics/i_physics_engine_3d.h"
#include "zor_common/project/i_scene_3d.h"
#include "zor_common/reflection/class_guids_geometry.h"
#include "zor_common/reflection/class_guids_physics.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_physics/engines/hit_test_engine_level.h"

namespace zor {

// The scene and the resources handler as the other physics engines hold them; the iteration,
// the callbacks and the two detectors, made on first use, belong to the one engine.
struct PhysicsEngine3DLevel : HitTestEngineState {
  ZOR_CLASS_IDENTITY("PhysicsEngine3D", ZOR_PHYSICS_ENGINE_3D_CLASS_GUID)

  void init_This() {
    HitTestEngineState::init_This();
    m_iteration = FALSE;
    m_deltaT = 0.0;
  }
  // The handler, the detectors, then the scene.
  void release_This() {
    SceneFields::release(m_resourcesHandler);
    SceneFields::release(m_detectorFloat);
    SceneFields::release(m_detectorDouble);
    SceneFields::release(m_scene);
  }

  template <typename T>
  ICollisionDetector<T>*& detector() {
    if constexpr (sizeof(T) == sizeof(float)) {
      return m_detectorFloat;
    } else {
      return m_detectorDouble;
    }
  }
  template <typename T>
  ElementCollision3DCallback<T> elementCallback() const {
    if constexpr (sizeof(T) == sizeof(float)) {
      return m_elementCallbackFloat;
    } else {
      return m_elementCallbackDouble;
    }
  }
  template <typename T>
  GridStageCollision3DCallback<T> gridStageCallback() const {
    if constexpr (sizeof(T) == sizeof(float)) {
      return m_gridStageCallbackFloat;
    } else {
      return m_gridStageCallbackDouble;
    }
  }

  bool_t m_iteration = FALSE;
  double m_deltaT = 0.0;
  ElementCollision3DCallback<float> m_elementCallbackFloat = nullptr;
  ElementCollision3DCallback<double> m_elementCallbackDouble = nullptr;
  GridStageCollision3DCallback<float> m_gridStageCallbackFloat = nullptr;
  GridStageCollision3DCallback<double> m_gridStageCallbackDouble = nullptr;
  // One reference each, held until the engine goes.
  ICollisionDetector<float>* m_detectorFloat = nullptr;
  ICollisionDetector<double>* m_detectorDouble = nullptr;
};

class PhysicsEngine3D final
    : public WrapperLevelT<PhysicsEngine3D, WObjectT<IPhysicsEngine3D, IObject>, PhysicsEngine3DLevel> {
 public:
  ZOR_HIT_TEST_ENGINE_HOLDERS
  bool_t beginIteration(double p_deltaT) override;
  void endIteration() override;
  bool_t updateMovements() override;
  bool_t updateCollisions(bool_t* p_collided) override;
  ElementCollision3DCallback<float> getElementCollisionCallbackFloat() const override {
    return getLevel().m_elementCallbackFloat;
  }
  ElementCollision3DCallback<double> getElementCollisionCallbackDouble() const override {
    return getLevel().m_elementCallbackDouble;
  }
  GridStageCollision3DCallback<float> getGridStageCollisionCallbackFloat() const override {
    return getLevel().m_gridStageCallbackFloat;
  }
  GridStageCollision3DCallback<double> getGridStageCollisionCallbackDouble() const override {
    return getLevel().m_gridStageCallbackDouble;
  }
  void setElementCollisionCallbackFloat(ElementCollision3DCallback<float> p_callback) override {
    getLevel().m_elementCallbackFloat = p_callback;
  }
  void setElementCollisionCallbackDouble(ElementCollision3DCallback<double> p_callback) override {
    getLevel().m_elementCallbackDouble = p_callback;
  }
  void setGridStageCollisionCallbackFloat(GridStageCollision3DCallback<float> p_callback) override {
    getLevel().m_gridStageCallbackFloat = p_callback;
  }
  void setGridStageCollisionCallbackDouble(GridStageCollision3DCallback<double> p_callback) override {
    getLevel().m_gridStageCallbackDouble = p_callback;
  }
  PhysicsEngine3DReserved* getPhysicsEngine3DReserved() const override { return getLevelReserved(); }

  // The steps of one iteration over a scene of number type T (physics_engine_3d.cpp and
  // physics_engine_3d_collisions.cpp).
  template <typename T>
  void updateSceneMovements(IScene3D<T>* p_scene);
  template <typename T>
  void finalizeScenePositions(IScene3D<T>* p_scene);
  template <typename T>
  bool_t updateSceneCollisions(IScene3D<T>* p_scene);

 private:
  // The shared checks of updateMovements and updateCollisions: the scene's number type (10 or
  // 11), or 0 after a refusal, logged.
  uint32_t checkIteration();
};

// The rigid body of a 3D element (its physics attribute 1), or null: none, or one of another
// class, logged.
template <typename T>
IRigidBody3DAttribute<T>* zor_findRigidBody3D(IElement3D<T>* p_element);
// TRUE when the element's position and its rigid body's speeds and mass are finite numbers;
// otherwise FALSE with a WARN naming the element: such a body takes no part in the frame.
template <typename T>
bool_t zor_isRigidBody3DFinite(IElement3D<T>* p_element, const IRigidBody3DAttribute<T>* p_body);

}  // namespace zor
