// IScene3D<T>: a 3D scene, the scene the 3D geometry, physics and graphics engines run on. Its
// element tree hangs under one root element called the space; its stages hold what the 3D physics
// collides with (grid stages among them); its environment parts (light volumes among them) and
// its fog settings are what the 3D graphics engine draws the scene in. Its operations follow
// IScene's and their order is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/math/color.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/i_element_3d.h"
#include "zor_common/project/i_scene.h"
#include "zor_common/project/scene_3d_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

// Members are made on the first getMutable call (the space named "space"); with p_addRef the
// caller receives a reference of its own, otherwise it borrows the scene's. The lists hold
// ISceneEnvironmentPart3D<T> and ISceneStage3D<T> objects.
//
// The fog is a run-time setting, float in both instances, that the 3D graphics engine hands to
// the renderer each frame: the share of each channel it takes away at and beyond the end
// distance, and the eye distances where it begins and where it is full (applied only where the
// end lies beyond the start). A new scene has no fog: (0, 0, 0) and both distances 0. The fog is
// not stored, not copied and not reset by clear. The gravity force is a double in both instances.
#define ZOR_SCENE_3D_OPERATIONS(X)                                                             \
  X(PLAIN, IListOfObjects*, getEnvironmentParts, (), (), const)                                \
  X(PLAIN, IListOfObjects*, getMutableEnvironmentParts, (bool_t p_addRef), (p_addRef), )       \
  X(PLAIN, void, clearEnvironmentParts, (), (), )                                              \
  X(PLAIN, IElement3D<T>*, getSpace, (), (), const)                                            \
  X(PLAIN, IElement3D<T>*, getMutableSpace, (bool_t p_addRef), (p_addRef), )                   \
  X(PLAIN, void, clearSpace, (), (), )                                                         \
  X(PLAIN, IListOfObjects*, getStages, (), (), const)                                          \
  X(PLAIN, IListOfObjects*, getMutableStages, (bool_t p_addRef), (p_addRef), )                 \
  X(PLAIN, void, clearStages, (), (), )                                                        \
  X(PLAIN, const ColorRGB<float>&, getFogMaxDecay, (), (), const)                              \
  X(PLAIN, ColorRGB<float>&, getMutableFogMaxDecay, (), (), )                                  \
  X(PLAIN, void, setFogMaxDecay, (const ColorRGB<float>& p_decay), (p_decay), )                \
  X(PLAIN, float, getFogStartDistance, (), (), const)                                          \
  X(PLAIN, void, setFogStartDistance, (float p_distance), (p_distance), )                      \
  X(PLAIN, float, getFogEndDistance, (), (), const)                                            \
  X(PLAIN, void, setFogEndDistance, (float p_distance), (p_distance), )                        \
  X(PLAIN, double, getGravityForce, (), (), const)                                             \
  X(PLAIN, void, setGravityForce, (double p_force), (p_force), )                               \
  X(PLAIN, IScene3DReserved<T>*, getScene3DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IScene3D, IScene, ZOR_SCENE_3D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IScene3D, "Scene3D", Project, SCENE_3D)
