// The wrapper level of IGuiSkin: each operation of its list forwards to the inner object with the
// same arguments and returns its result unchanged. WGuiSkinT<I, B> is that level for a class
// handed out as I that wraps a B; WGuiSkin wraps and is handed out as IGuiSkin itself. The inner
// object is the gui module's GuiSkin, created by its class GUID and the empty template type name.
//
// Its level services run on the inner object's companion: init_This and release_This act on the
// skin level only, the copy, read and write forms on every level of the inner object up to it,
// base level first.
#pragma once

#include "zor_common/gui/i_gui_skin.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

class IDeserializer;
class ISerializer;

template <typename I, typename B = I>
class WGuiSkinT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_GUI_SKIN_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WGuiSkinT, getGuiSkinReserved)
};

typedef WGuiSkinT<IGuiSkin> WGuiSkin;

}  // namespace zor
