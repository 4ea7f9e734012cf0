// A named level of a project: the ordered list of its scenes and a pack of resources embedded in
// the level. The list accepts any framework object; the project's readers decide what goes in.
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

class IListOfObjects;
class IResourcesPack;

// Handed out as the root companion.
typedef ObjectReserved SceneLevelReserved;

// The list and the pack are made on the first getMutable call; with p_addRef the caller receives
// a reference of its own, otherwise it borrows the level's.
#define ZOR_SCENE_LEVEL_OPERATIONS(X)                                                           \
  X(PLAIN, const String&, getName, (), (), const)                                               \
  X(PLAIN, void, setName, (const String& p_name), (p_name), )                                   \
  X(PLAIN, IListOfObjects*, getScenes, (), (), const)                                           \
  X(PLAIN, IListOfObjects*, getMutableScenes, (bool_t p_addRef), (p_addRef), )                  \
  X(PLAIN, void, clearScenes, (), (), )                                                         \
  X(PLAIN, IResourcesPack*, getEmbeddedResourcesPack, (), (), const)                            \
  X(PLAIN, IResourcesPack*, getMutableEmbeddedResourcesPack, (bool_t p_addRef), (p_addRef), )   \
  X(PLAIN, void, clearEmbeddedResourcesPack, (), (), )                                          \
  X(PLAIN, SceneLevelReserved*, getSceneLevelReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ISceneLevel, IObject, ZOR_SCENE_LEVEL_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(ISceneLevel, "SceneLevel", Project, SCENE_LEVEL)
