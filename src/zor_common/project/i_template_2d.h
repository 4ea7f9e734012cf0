// A template for 2D elements: a template that also suggests the boundary of the items it draws.
// Its operations follow ITemplate's and their order is frozen.
#pragma once

#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/project/i_template.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"

namespace zor {

// The item boundary comes with the element levels that size items.
template <typename T>
class ItemBoundary;

typedef ObjectReserved Template2DReserved;

#define ZOR_TEMPLATE_2D_OPERATIONS(X)                                                          \
  X(PLAIN, const ItemBoundary<T>&, getSuggestedItemBoundary, (), (), const)                    \
  X(PLAIN, ItemBoundary<T>&, getMutableSuggestedItemBoundary, (), (), )                        \
  X(PLAIN, void, setSuggestedItemBoundary, (const ItemBoundary<T>& p_boundary), (p_boundary), ) \
  X(PLAIN, Template2DReserved*, getTemplate2DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(ITemplate2D, ITemplate, ZOR_TEMPLATE_2D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(ITemplate2D, "Template2D", Project, TEMPLATE_2D)
