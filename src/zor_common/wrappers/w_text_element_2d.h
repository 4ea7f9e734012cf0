// The wrapper level of ITextElement2D<T>: each operation forwards to the inner object unchanged.
// WTextElement2DT<T, I, B> is that level for a class handed out as I that wraps a B; WTextElement2D<T> wraps
// and is handed out as ITextElement2D<T> itself. The inner object is the project module's TextElement2D<T>,
// created from the slot of its instance in the project table.
#pragma once

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/drawing_element_2d_wrapper_services.h"
#include "zor_common/wrappers/w_element_2d.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = ITextElement2D<T>, typename B = I>
class WTextElement2DT : public WElement2DT<T, I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_TEXT_ELEMENT_2D_OPERATIONS)

  ZOR_DRAWING_ELEMENT_2D_WRAPPER_SERVICES(WTextElement2DT, getTextElement2DReserved)
};

template <typename T>
using WTextElement2D = WTextElement2DT<T>;

}  // namespace zor
