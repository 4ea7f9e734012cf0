// The resources handler of a program: the categories of its resources by name, from which the
// graphics engines take their textures and materials. Its own operations follow IObject's; later
// ones are only appended.
#pragma once

#include "zor_common/object/i_object.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

ZOR_DECLARE_INTERFACE(IResourcesHandler, IObject, ZOR_NO_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IResourcesHandler, "ResourcesHandler", Engine, RESOURCES_HANDLER)
