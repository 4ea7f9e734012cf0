// A scene or canvas of the element model, as the graphics engines are handed it to draw: 2D
// scenes, 3D scenes and canvases are told apart by their class GUID. Its own operations follow
// IObject's; later ones are only appended.
#pragma once

#include "zor_common/object/i_object.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

ZOR_DECLARE_INTERFACE(IScene, IObject, ZOR_NO_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IScene, "Scene", Project, SCENE)
