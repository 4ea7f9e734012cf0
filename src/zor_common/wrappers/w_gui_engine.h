// The wrapper level of IGuiEngine: each operation of its list forwards to the inner object with
// the same arguments and returns its result unchanged, checking nothing. WGuiEngineT<I, B> is that
// level for a class handed out as I that wraps a B; WGuiEngine wraps and is handed out as
// IGuiEngine itself. The inner object is the gui module's GuiEngine, created by its class GUID and
// the empty template type name.
//
// An engine level has no object services of its own: nothing of it is set up, copied or serialized
// apart from what the levels below do.
#pragma once

#include "zor_common/gui/i_gui_engine.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WGuiEngineT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_GUI_ENGINE_OPERATIONS)
};

typedef WGuiEngineT<IGuiEngine> WGuiEngine;

}  // namespace zor
