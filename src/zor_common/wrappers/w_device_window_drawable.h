// The wrapper level of IDeviceWindowDrawable, from which the back ends derive their window
// drawables: each operation of its list forwards to the inner object with the same arguments and
// returns its result unchanged, checking nothing. WDeviceWindowDrawableT<I, B> is that level for a
// class handed out as I that wraps a B; WDeviceWindowDrawable wraps and is handed out as
// IDeviceWindowDrawable itself. The inner object is the graphics module's DeviceWindowDrawable,
// created from its slot in the graphics table.
//
// Its level services run on the inner object's companion for DeviceWindowDrawable: init_This and
// release_This act on that level only; the class is neither copied nor serialized at this level.
#pragma once

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/device/i_device_window_drawable.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_device_drawable.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WDeviceWindowDrawableT : public WDeviceDrawableT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_DEVICE_WINDOW_DRAWABLE_OPERATIONS)

  ZOR_WRAPPER_LEVEL_LIFETIME_SERVICES(getDeviceWindowDrawableReserved)
};

typedef WDeviceWindowDrawableT<IDeviceWindowDrawable> WDeviceWindowDrawable;

}  // namespace zor
