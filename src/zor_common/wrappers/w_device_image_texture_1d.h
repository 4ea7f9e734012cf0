// The wrapper level of IDeviceImageTexture1D: each operation of its list forwards to the inner
// object with the same arguments and returns its result unchanged, checking nothing.
// WDeviceImageTexture1DT<I, B> is that level for a class handed out as I that wraps a B;
// WDeviceImageTexture1D wraps and is handed out as IDeviceImageTexture1D itself. The inner object
// is the graphics module's DeviceImageTexture1D, created from its slot in the graphics table.
//
// Its level services run on the inner object's companion for DeviceImageTexture1D: init_This and
// release_This act on that level only; the class is neither copied nor serialized at this level.
#pragma once

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/device/i_device_image_texture_1d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_device_texture_1d.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WDeviceImageTexture1DT : public WDeviceTexture1DT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_DEVICE_IMAGE_TEXTURE_1D_OPERATIONS)

  ZOR_WRAPPER_LEVEL_LIFETIME_SERVICES(getDeviceImageTexture1DReserved)
};

typedef WDeviceImageTexture1DT<IDeviceImageTexture1D> WDeviceImageTexture1D;

}  // namespace zor
