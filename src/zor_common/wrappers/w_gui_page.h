// The wrapper level of IGuiPage<T>, over the canvas's: each operation forwards to the inner object
// unchanged. WGuiPageT<T, I, B> is that level for a class handed out as I that wraps a B;
// WGuiPage<T> wraps and is handed out as IGuiPage<T> itself. The inner object is the gui module's
// GuiPage<T>, created by its class GUID and the template type name "float" or "double".
//
// Its level services run on the inner object's companion for the page level, as the canvas's do.
#pragma once

#include "zor_common/gui/i_gui_page.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_canvas.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T, typename I = IGuiPage<T>, typename B = I>
class WGuiPageT : public WCanvasT<T, I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_GUI_PAGE_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WGuiPageT, getGuiPageReserved)
};

template <typename T>
using WGuiPage = WGuiPageT<T>;

}  // namespace zor
