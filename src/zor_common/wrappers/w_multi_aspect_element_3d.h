// The wrapper level of IMultiAspectElement3D<T>: each operation forwards to the inner object unchanged.
// WMultiAspectElement3DT<T, I, B> is that level for a class handed out as I that wraps a B;
// WMultiAspectElement3D<T> wraps and is handed out as IMultiAspectElement3D<T> itself. The inner object is the
// project module's MultiAspectElement3D<T>, created from the slot of its instance in the project table.
//
// Its level services run on the inner object's companion for MultiAspectElement3D<T>, as WElement3D's do.
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_multi_aspect_element_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_element_3d.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = IMultiAspectElement3D<T>, typename B = I>
class WMultiAspectElement3DT : public WElement3DT<T, I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_MULTI_ASPECT_ELEMENT_3D_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WMultiAspectElement3DT, getMultiAspectElement3DReserved)
};

template <typename T>
using WMultiAspectElement3D = WMultiAspectElement3DT<T>;

}  // namespace zor
