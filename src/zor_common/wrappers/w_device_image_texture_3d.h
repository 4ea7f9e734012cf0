// The wrapper level of IDeviceImageTexture3D: each operation of its list forwards to the inner
// object with the same arguments and returns its result unchanged, checking nothing.
// WDeviceImageTexture3DT<I, B> is that level for a class handed out as I that wraps a B;
// WDeviceImageTexture3D wraps and is handed out as IDeviceImageTexture3D itself. The inner object
// is the graphics module's DeviceImageTexture3D, created from its slot in the graphics table.
//
// Its level services run on the inner object's companion for DeviceImageTexture3D: init_This and
// release_This act on that level only; the class is neither copied nor serialized at this level.
#pragma once

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/device/i_device_image_texture_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_device_texture_3d.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WDeviceImageTexture3DT : public WDeviceTexture3DT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_DEVICE_IMAGE_TEXTURE_3D_OPERATIONS)

  ZOR_WRAPPER_LEVEL_LIFETIME_SERVICES(getDeviceImageTexture3DReserved)
};

typedef WDeviceImageTexture3DT<IDeviceImageTexture3D> WDeviceImageTexture3D;

}  // namespace zor
