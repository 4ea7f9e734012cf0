// The wrapper level of ITemplate3D<T>: each operation forwards to the inner object unchanged.
// WTemplate3DT<T, I, B> is that level for a class handed out as I that wraps a B;
// WTemplate3D<T> wraps and is handed out as ITemplate3D<T> itself. The inner object is the
// project module's Template3D<T>, created from the slot of its instance in the project table.
//
// Its level services run on the inner object's companion for Template3D<T>, as WTemplate's do.
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_template_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_template.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = ITemplate3D<T>, typename B = I>
class WTemplate3DT : public WTemplateT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_TEMPLATE_3D_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WTemplate3DT, getTemplate3DReserved)
};

template <typename T>
using WTemplate3D = WTemplate3DT<T>;

}  // namespace zor
