// The wrapper level of IWidget<T>, over the instance element's: each operation forwards to the
// inner object unchanged. WWidgetT<T, I, B> is that level for a class handed out as I that wraps a
// B; WWidget<T> wraps and is handed out as IWidget<T> itself. Every widget wrapper derives from
// it. The inner object is the gui module's Widget<T>, created by its class GUID and the template
// type name "float" or "double".
//
// Its level services run on the inner object's companion for the widget level, as the instance
// element's do.
#pragma once

#include "zor_common/gui/i_widget.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_instance_element_2d.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = IWidget<T>, typename B = I>
class WWidgetT : public WInstanceElement2DT<T, I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_WIDGET_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WWidgetT, getWidgetReserved)
};

template <typename T>
using WWidget = WWidgetT<T>;

}  // namespace zor
