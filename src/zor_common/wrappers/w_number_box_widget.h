// The wrapper level of INumberBoxWidget<T>, over WTextBoxWidgetT's: each operation forwards to the
// inner object unchanged. WNumberBoxWidgetT<T, I, B> is that level for a class handed out as I that
// wraps a B; WNumberBoxWidget<T> wraps and is handed out as INumberBoxWidget<T> itself. The inner
// object is the gui module's NumberBoxWidget<T>, created by its class GUID and the template type
// name "float" or "double".
//
// Its level services run on the inner object's companion for the widget level: init_This and
// release_This on that level only, the copy, read and write forms on every level up to it, base
// level first.
#pragma once

#include "zor_common/gui/i_number_box_widget.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_text_box_widget.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = INumberBoxWidget<T>, typename B = I>
class WNumberBoxWidgetT : public WTextBoxWidgetT<T, I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_NUMBER_BOX_WIDGET_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WNumberBoxWidgetT, getNumberBoxWidgetReserved)
};

template <typename T>
using WNumberBoxWidget = WNumberBoxWidgetT<T>;

}  // namespace zor
