// The wrapper level of IPalette, for classes of other modules that extend the palette: each own
// operation forwards to the inner object with the same arguments and returns its result
// unchanged. WPaletteT<I, B> is that level for a class handed out as I that wraps a B; WPalette
// wraps and is handed out as IPalette.
//
// Its level services run on the inner object's companion for Palette: init_This and
// release_This act on that level only, the copy, read and write forms on every level of the inner
// object up to it, base level first.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/picture/i_palette.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WPaletteT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_PALETTE_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WPaletteT, getPaletteReserved)
};

typedef WPaletteT<IPalette> WPalette;

}  // namespace zor
