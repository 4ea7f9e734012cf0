// A template for 3D elements: a template with nothing of its own beyond its companion. Its
// operations follow ITemplate's and their order is frozen.
#pragma once

#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/project/i_template.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"

namespace zor {

typedef ObjectReserved Template3DReserved;

#define ZOR_TEMPLATE_3D_OPERATIONS(X) X(PLAIN, Template3DReserved*, getTemplate3DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(ITemplate3D, ITemplate, ZOR_TEMPLATE_3D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(ITemplate3D, "Template3D", Project, TEMPLATE_3D)
