// The wrapper level of IInstanceElement2D<T>: each operation forwards to the inner object unchanged.
// WInstanceElement2DT<T, I, B> is that level for a class handed out as I that wraps a B;
// WInstanceElement2D<T> wraps and is handed out as IInstanceElement2D<T> itself. The inner object is the
// project module's InstanceElement2D<T>, created from the slot of its instance in the project table.
//
// Its level services run on the inner object's companion for InstanceElement2D<T>, as WElement2D's do.
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_element_2d.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = IInstanceElement2D<T>, typename B = I>
class WInstanceElement2DT : public WElement2DT<T, I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_INSTANCE_ELEMENT_2D_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WInstanceElement2DT, getInstanceElement2DReserved)
};

template <typename T>
using WInstanceElement2D = WInstanceElement2DT<T>;

}  // namespace zor
