// The wrapper level of IDevicePathBuffer: each operation of its list forwards to the inner object
// with the same arguments and returns its result unchanged, checking nothing.
// WDevicePathBufferT<I, B> is that level for a class handed out as I that wraps a B;
// WDevicePathBuffer wraps and is handed out as IDevicePathBuffer itself. The inner object is the
// graphics module's DevicePathBuffer, created from its slot in the graphics table.
//
// Its level services run on the inner object's companion for DevicePathBuffer: init_This and
// release_This act on that level only; the class is neither copied nor serialized at this level.
#pragma once

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/device/i_device_path_buffer.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WDevicePathBufferT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_DEVICE_PATH_BUFFER_OPERATIONS)

  ZOR_WRAPPER_LEVEL_LIFETIME_SERVICES(getDevicePathBufferReserved)
};

typedef WDevicePathBufferT<IDevicePathBuffer> WDevicePathBuffer;

}  // namespace zor
