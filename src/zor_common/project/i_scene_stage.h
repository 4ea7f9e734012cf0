// A stage of a scene, the base of the 2D and 3D stages, which add what the engines collide
// with. It carries a name and a pack of resources that travel inside it, and no geometry of
// its own.
// Its operations follow IObject's and their order is frozen: objects cross between the program
// and its plug-ins.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"

namespace zor {

class IResourcesPack;

// Handed out as the root companion.
typedef ObjectReserved SceneStageReserved;

// The pack is made on the first getMutable call; with p_addRef the caller receives a reference of
// its own, otherwise it borrows the object's.
#define ZOR_SCENE_STAGE_OPERATIONS(X) \
  X(PLAIN, const String&, getName, (), (), const)                                               \
  X(PLAIN, void, setName, (const String& p_name), (p_name), )                                   \
  X(PLAIN, IResourcesPack*, getEmbeddedResourcesPack, (), (), const)                            \
  X(PLAIN, IResourcesPack*, getMutableEmbeddedResourcesPack, (bool_t p_addRef), (p_addRef), )   \
  X(PLAIN, void, clearEmbeddedResourcesPack, (), (), )                                          \
  X(PLAIN, SceneStageReserved*, getSceneStageReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ISceneStage, IObject, ZOR_SCENE_STAGE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(ISceneStage, "SceneStage", Project, SCENE_STAGE)
