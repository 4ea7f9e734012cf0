// The wrapper level of ITemplate2D<T>: each operation forwards to the inner object unchanged.
// WTemplate2DT<T, I, B> is that level for a class handed out as I that wraps a B;
// WTemplate2D<T> wraps and is handed out as ITemplate2D<T> itself. The inner object is the
// project module's Template2D<T>, created from the slot of its instance in the project table.
//
// Its level services run on the inner object's companion for Template2D<T>, as WTemplate's do.
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_template.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = ITemplate2D<T>, typename B = I>
class WTemplate2DT : public WTemplateT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_TEMPLATE_2D_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WTemplate2DT, getTemplate2DReserved)
};

template <typename T>
using WTemplate2D = WTemplate2DT<T>;

}  // namespace zor
