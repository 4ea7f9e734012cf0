// The 3D physics engine: over the current 3D scene, laid out by the 3D geometry engine in the same
// iteration, it moves the rigid bodies (speeds, accelerations, gravity, axis locks, loops) and
// resolves their contacts with each other and with grid stages. A frame is beginIteration with
// the elapsed time, updateMovements, updateCollisions, endIteration. Four optional callbacks see
// every contact first and may veto the response. Its own operations follow IObject's; later ones
// are only appended.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/math/vector3.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

class IResourcesHandler;
class IScene;
template <typename T>
class IElement3D;
template <typename T>
class IGridSceneStage3D;
template <typename T>
class ICollision3DAttribute;
template <typename T>
class IRigidBody3DAttribute;

// A contact between two elements' collision volumes: for each side the element that owns the
// rigid body, the element of the volume, its collision attribute and its rigid body (or null);
// then the penetration depth and the normal from volume 1 towards volume 2. FALSE suppresses the
// engine's response to this contact.
template <typename T>
using ElementCollision3DCallback = bool_t (*)(IElement3D<T>* p_owner1, IElement3D<T>* p_element1,
                                              ICollision3DAttribute<T>* p_collision1,
                                              IRigidBody3DAttribute<T>* p_rigidBody1, IElement3D<T>* p_owner2,
                                              IElement3D<T>* p_element2, ICollision3DAttribute<T>* p_collision2,
                                              IRigidBody3DAttribute<T>* p_rigidBody2, T p_depth,
                                              const Vector3<T>* p_normal);
// A contact between an element's collision volume and a cell of a grid stage: the element side as
// above, the stage with its own collision and rigid-body attributes (either may be null), the
// cell's index, the surface and level codes, the depth and the normal.
template <typename T>
using GridStageCollision3DCallback = bool_t (*)(IElement3D<T>* p_owner, IElement3D<T>* p_element,
                                                ICollision3DAttribute<T>* p_collision,
                                                IRigidBody3DAttribute<T>* p_rigidBody, IGridSceneStage3D<T>* p_stage,
                                                ICollision3DAttribute<T>* p_stageCollision,
                                                IRigidBody3DAttribute<T>* p_stageRigidBody, uint32_t p_cell,
                                                uint32_t p_surface, uint32_t p_level, T p_depth,
                                                const Vector3<T>* p_normal);

// Handed out as the root companion.
typedef ObjectReserved PhysicsEngine3DReserved;

// setResourcesHandler answers TRUE; getCurrentScene gives the caller a reference when p_addRef.
// beginIteration fails, logged, without a handler, with a time step of 0 or without a scene;
// updateCollisions sets *p_collided (when not null) when any contact was answered. A callback
// of null is one that lets every contact through.
#define ZOR_PHYSICS_ENGINE_3D_OPERATIONS(X)                                                                       \
  X(PLAIN, bool_t, setResourcesHandler, (IResourcesHandler* p_handler), (p_handler), )                           \
  X(PLAIN, IScene*, getCurrentScene, (bool_t p_addRef), (p_addRef), const)                                       \
  X(PLAIN, void, setCurrentScene, (IScene* p_scene), (p_scene), )                                                \
  X(CHECKED, bool_t, beginIteration, (double p_deltaT), (p_deltaT), )                                            \
  X(PLAIN, void, endIteration, (), (), )                                                                         \
  X(CHECKED, bool_t, updateMovements, (), (), )                                                                  \
  X(CHECKED, bool_t, updateCollisions, (bool_t* p_collided), (p_collided), )                                     \
  X(PLAIN, ElementCollision3DCallback<float>, getElementCollisionCallbackFloat, (), (), const)                   \
  X(PLAIN, ElementCollision3DCallback<double>, getElementCollisionCallbackDouble, (), (), const)                 \
  X(PLAIN, GridStageCollision3DCallback<float>, getGridStageCollisionCallbackFloat, (), (), const)               \
  X(PLAIN, GridStageCollision3DCallback<double>, getGridStageCollisionCallbackDouble, (), (), const)             \
  X(PLAIN, void, setElementCollisionCallbackFloat, (ElementCollision3DCallback<float> p_callback), (p_callback), ) \
  X(PLAIN, void, setElementCollisionCallbackDouble, (ElementCollision3DCallback<double> p_callback),             \
    (p_callback), )                                                                                               \
  X(PLAIN, void, setGridStageCollisionCallbackFloat, (GridStageCollision3DCallback<float> p_callback),           \
    (p_callback), )                                                                                               \
  X(PLAIN, void, setGridStageCollisionCallbackDouble, (GridStageCollision3DCallback<double> p_callback),         \
    (p_callback), )                                                                                               \
  X(PLAIN, PhysicsEngine3DReserved*, getPhysicsEngine3DReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IPhysicsEngine3D, IObject, ZOR_PHYSICS_ENGINE_3D_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IPhysicsEngine3D, "PhysicsEngine3D", Physics, PHYSICS_ENGINE_3D)
