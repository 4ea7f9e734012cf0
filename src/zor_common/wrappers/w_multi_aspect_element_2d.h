// The wrapper level of IMultiAspectElement2D<T>: each operation forwards to the inner object unchanged.
// WMultiAspectElement2DT<T, I, B> is that level for a class handed out as I that wraps a B;
// WMultiAspectElement2D<T> wraps and is handed out as IMultiAspectElement2D<T> itself. The inner object is the
// project module's MultiAspectElement2D<T>, created from the slot of its instance in the project table.
//
// Its level services run on the inner object's companion for MultiAspectElement2D<T>, as WElement2D's do.
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_element_2d.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = IMultiAspectElement2D<T>, typename B = I>
class WMultiAspectElement2DT : public WElement2DT<T, I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_MULTI_ASPECT_ELEMENT_2D_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WMultiAspectElement2DT, getMultiAspectElement2DReserved)
};

template <typename T>
using WMultiAspectElement2D = WMultiAspectElement2DT<T>;

}  // namespace zor
