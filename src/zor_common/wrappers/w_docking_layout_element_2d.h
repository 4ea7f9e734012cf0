// The wrapper level of IDockingLayoutElement2D<T>: each operation forwards to the inner object
// unchanged. WDockingLayoutElement2DT<T, I, B> is that level for a class handed out as I that wraps
// a B; WDockingLayoutElement2D<T> wraps and is handed out as IDockingLayoutElement2D<T> itself; the
// GUI's docking layout derives from it. The inner object is the project module's
// DockingLayoutElement2D<T>, created from the slot of its instance in the project table (empty
// until that class is built).
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_docking_layout_element_2d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/element_level_wrapper_services.h"
#include "zor_common/wrappers/w_element_2d.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = IDockingLayoutElement2D<T>, typename B = I>
class WDockingLayoutElement2DT : public WElement2DT<T, I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_DOCKING_LAYOUT_ELEMENT_2D_OPERATIONS)

  ZOR_ELEMENT_LEVEL_WRAPPER_SERVICES(WDockingLayoutElement2DT, getDockingLayoutElement2DReserved)
};

template <typename T>
using WDockingLayoutElement2D = WDockingLayoutElement2DT<T>;

}  // namespace zor
