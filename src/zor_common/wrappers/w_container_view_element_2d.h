// The wrapper level of IContainerViewElement2D<T>: each operation forwards to the inner object
// unchanged. WContainerViewElement2DT<T, I, B> is that level for a class handed out as I that wraps
// a B; WContainerViewElement2D<T> wraps and is handed out as IContainerViewElement2D<T> itself; the
// GUI's list, tree, menu and property views derive from it. The inner object is the project
// module's ContainerViewElement2D<T>, created from the slot of its instance in the project table
// (empty until that class is built).
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_container_view_element_2d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/element_level_wrapper_services.h"
#include "zor_common/wrappers/w_element_2d.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = IContainerViewElement2D<T>, typename B = I>
class WContainerViewElement2DT : public WElement2DT<T, I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_CONTAINER_VIEW_ELEMENT_2D_OPERATIONS)

  ZOR_ELEMENT_LEVEL_WRAPPER_SERVICES(WContainerViewElement2DT, getContainerViewElement2DReserved)
};

template <typename T>
using WContainerViewElement2D = WContainerViewElement2DT<T>;

}  // namespace zor
