// The wrapper level of IFrameBoxWidget<T>, over WWidgetT's: each operation forwards to the inner
// object unchanged. WFrameBoxWidgetT<T, I, B> is that level for a class handed out as I that wraps
// a B; WFrameBoxWidget<T> wraps and is handed out as IFrameBoxWidget<T> itself. The inner object is
// the gui module's FrameBoxWidget<T>, created by its class GUID and the template type name "float"
// or "double".
//
// Its level services run on the inner object's companion for the widget level: init_This and
// release_This on that level only, the copy, read and write forms on every level up to it, base
// level first.
#pragma once

#include "zor_common/gui/i_frame_box_widget.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_widget.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = IFrameBoxWidget<T>, typename B = I>
class WFrameBoxWidgetT : public WWidgetT<T, I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_FRAME_BOX_WIDGET_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WFrameBoxWidgetT, getFrameBoxWidgetReserved)
};

template <typename T>
using WFrameBoxWidget = WFrameBoxWidgetT<T>;

}  // namespace zor
