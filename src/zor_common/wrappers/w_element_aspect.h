// The wrapper level of IElementAspect: each operation forwards to the inner object unchanged.
// WElementAspectT<I, B> is that level for a class handed out as I that wraps a B; WElementAspect
// wraps and is handed out as IElementAspect itself. The inner object is the project module's
// ElementAspect, created from its slot in the project table.
//
// Its level services run on the inner object's companion: init_This and release_This act on the
// aspect level only, the copy, read and write forms on every level of the inner object up to it,
// base level first.
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_element_aspect.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WElementAspectT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_ELEMENT_ASPECT_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WElementAspectT, getElementAspectReserved)
};

typedef WElementAspectT<IElementAspect> WElementAspect;

}  // namespace zor
