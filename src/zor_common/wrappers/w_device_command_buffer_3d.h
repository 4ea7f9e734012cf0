// The wrapper level of IDeviceCommandBuffer3D, from which the back ends derive their 3D command
// buffers: each operation of its list forwards to the inner object with the same arguments and
// returns its result unchanged, checking nothing. WDeviceCommandBuffer3DT<I, B> is that level for a
// class handed out as I that wraps a B; WDeviceCommandBuffer3D wraps and is handed out as
// IDeviceCommandBuffer3D itself. The inner object is the graphics module's DeviceCommandBuffer3D,
// created from its slot in the graphics table.
//
// Its level services run on the inner object's companion for DeviceCommandBuffer3D: init_This and
// release_This act on that level only; the class is neither copied nor serialized at this level.
#pragma once

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/device/i_device_command_buffer_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WDeviceCommandBuffer3DT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_DEVICE_COMMAND_BUFFER_3D_OPERATIONS)

  ZOR_WRAPPER_LEVEL_LIFETIME_SERVICES(getDeviceCommandBuffer3DReserved)
};

typedef WDeviceCommandBuffer3DT<IDeviceCommandBuffer3D> WDeviceCommandBuffer3D;

}  // namespace zor
