// IMultiAspectElement3D<T>: the 3D multi-aspect element, the 2D one's operations over a 3D element
// without the sibling selection. Its operations follow IElement3D's and their order is frozen.
#pragma once

#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/project/i_element_3d.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

typedef ObjectReserved MultiAspectElement3DReserved;

#define ZOR_MULTI_ASPECT_ELEMENT_3D_OPERATIONS(X)                                    \
  ZOR_MULTI_ASPECT_ELEMENT_OPERATIONS(X, ZOR_MULTI_ASPECT_ELEMENT_NO_SIBLINGS)       \
  X(PLAIN, MultiAspectElement3DReserved*, getMultiAspectElement3DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IMultiAspectElement3D, IElement3D<T>, ZOR_MULTI_ASPECT_ELEMENT_3D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IMultiAspectElement3D, "MultiAspectElement3D", Project, MULTI_ASPECT_ELEMENT_3D)
