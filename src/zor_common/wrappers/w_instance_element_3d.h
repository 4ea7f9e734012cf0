// The wrapper level of IInstanceElement3D<T>: each operation forwards to the inner object unchanged.
// WInstanceElement3DT<T, I, B> is that level for a class handed out as I that wraps a B;
// WInstanceElement3D<T> wraps and is handed out as IInstanceElement3D<T> itself. The inner object is the
// project module's InstanceElement3D<T>, created from the slot of its instance in the project table.
//
// Its level services run on the inner object's companion for InstanceElement3D<T>, as WElement3D's do.
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_instance_element_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_element_3d.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = IInstanceElement3D<T>, typename B = I>
class WInstanceElement3DT : public WElement3DT<T, I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_INSTANCE_ELEMENT_3D_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WInstanceElement3DT, getInstanceElement3DReserved)
};

template <typename T>
using WInstanceElement3D = WInstanceElement3DT<T>;

}  // namespace zor
