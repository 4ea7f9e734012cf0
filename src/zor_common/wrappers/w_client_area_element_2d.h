// The wrapper level of IClientAreaElement2D<T>: each operation forwards to the inner object unchanged.
// WClientAreaElement2DT<T, I, B> is that level for a class handed out as I that wraps a B; WClientAreaElement2D<T> wraps
// and is handed out as IClientAreaElement2D<T> itself. The inner object is the project module's ClientAreaElement2D<T>,
// created from the slot of its instance in the project table.
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_client_area_element_2d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/drawing_element_2d_wrapper_services.h"
#include "zor_common/wrappers/w_rect_element_2d.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = IClientAreaElement2D<T>, typename B = I>
class WClientAreaElement2DT : public WRectElement2DT<T, I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_CLIENT_AREA_ELEMENT_2D_OPERATIONS)

  ZOR_DRAWING_ELEMENT_2D_WRAPPER_SERVICES(WClientAreaElement2DT, getClientAreaElement2DReserved)
};

template <typename T>
using WClientAreaElement2D = WClientAreaElement2DT<T>;

}  // namespace zor
