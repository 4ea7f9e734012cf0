// A scene or canvas of the element model, as the graphics engines are handed it to draw: 2D
// scenes, 3D scenes and canvases are told apart by their class GUID. Its own operations follow
// IObject's; later ones are only appended.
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
typedef ObjectReserved SceneReserved;

// The pack is made on the first getMutable call; with p_addRef the caller receives a reference of
// its own, otherwise it borrows the scene's.
#define ZOR_SCENE_OPERATIONS(X)                                                                 \
  X(PLAIN, const String&, getName, (), (), const)                                               \
  X(PLAIN, void, setName, (const String& p_name), (p_name), )                                   \
  X(PLAIN, IResourcesPack*, getEmbeddedResourcesPack, (), (), const)                            \
  X(PLAIN, IResourcesPack*, getMutableEmbeddedResourcesPack, (bool_t p_addRef), (p_addRef), )   \
  X(PLAIN, void, clearEmbeddedResourcesPack, (), (), )                                          \
  X(PLAIN, SceneReserved*, getSceneReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IScene, IObject, ZOR_SCENE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IScene, "Scene", Project, SCENE)
