// IMeshElement3D<T>: a 3D element drawn from a mesh, as a grid stage keeps its graphics aspect:
// the stage only creates it empty, clones, releases and stores it whole. Its own operations come
// with the mesh classes and follow IElement3D's.
#pragma once

#include "zor_common/object/interface_operations.h"
#include "zor_common/project/i_element_3d.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

ZOR_DECLARE_TEMPLATE_INTERFACE(IMeshElement3D, IElement3D<T>, ZOR_NO_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IMeshElement3D, "MeshElement3D", Project, MESH_ELEMENT_3D)
