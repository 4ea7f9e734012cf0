// IInstanceElement3D<T>: the 3D instance element, the 2D one's operations over a 3D element and a
// 3D template, without the sibling selection and without a container-view item. Its operations
// follow IElement3D's and their order is frozen.
#pragma once

#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/project/i_element_3d.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/project/i_template_3d.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

typedef ObjectReserved InstanceElement3DReserved;

#define ZOR_INSTANCE_ELEMENT_3D_OPERATIONS(X)                                              \
  ZOR_INSTANCE_ELEMENT_OPERATIONS(X, ITemplate3D, IElement3D, ZOR_INSTANCE_ELEMENT_NO_SIBLINGS) \
  X(PLAIN, InstanceElement3DReserved*, getInstanceElement3DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IInstanceElement3D, IElement3D<T>, ZOR_INSTANCE_ELEMENT_3D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IInstanceElement3D, "InstanceElement3D", Project, INSTANCE_ELEMENT_3D)
