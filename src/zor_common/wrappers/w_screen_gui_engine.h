// The wrapper level of IScreenGuiEngine, over the GUI engine's: each operation of its list
// forwards to the inner object with the same arguments and returns its result unchanged.
// WScreenGuiEngineT<I, B> is that level for a class handed out as I that wraps a B;
// WScreenGuiEngine wraps and is handed out as IScreenGuiEngine itself. The inner object is the gui
// module's ScreenGuiEngine, created by its class GUID and the empty template type name.
//
// Like the GUI engine's level it has no object services of its own.
#pragma once

#include "zor_common/gui/i_screen_gui_engine.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_gui_engine.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WScreenGuiEngineT : public WGuiEngineT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_SCREEN_GUI_ENGINE_OPERATIONS)
};

typedef WScreenGuiEngineT<IScreenGuiEngine> WScreenGuiEngine;

}  // namespace zor
