// IScene2D<T>: a 2D scene, the scene the 2D geometry engine runs on. Its element tree hangs under
// one root element called the space; its stages hold what the 2D physics collides with; its
// gravity force is a double in both instances. Its operations follow IScene's and their order is
// frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_scene.h"
#include "zor_common/project/scene_2d_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

// Members are made on the first getMutable call (the space named "space"); with p_addRef the
// caller receives a reference of its own, otherwise it borrows the scene's. The stage list holds
// ISceneStage2D<T> objects.
#define ZOR_SCENE_2D_OPERATIONS(X)                                                   \
  X(PLAIN, IElement2D<T>*, getSpace, (), (), const)                                  \
  X(PLAIN, IElement2D<T>*, getMutableSpace, (bool_t p_addRef), (p_addRef), )         \
  X(PLAIN, void, clearSpace, (), (), )                                               \
  X(PLAIN, IListOfObjects*, getStages, (), (), const)                                \
  X(PLAIN, IListOfObjects*, getMutableStages, (bool_t p_addRef), (p_addRef), )       \
  X(PLAIN, void, clearStages, (), (), )                                              \
  X(PLAIN, double, getGravityForce, (), (), const)                                   \
  X(PLAIN, void, setGravityForce, (double p_force), (p_force), )                     \
  X(PLAIN, IScene2DReserved<T>*, getScene2DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IScene2D, IScene, ZOR_SCENE_2D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IScene2D, "Scene2D", Project, SCENE_2D)
