// The wrapper level of IDeviceVertexBuffer: each operation of its list forwards to the inner
// object with the same arguments and returns its result unchanged, checking nothing.
// WDeviceVertexBufferT<I, B> is that level for a class handed out as I that wraps a B;
// WDeviceVertexBuffer wraps and is handed out as IDeviceVertexBuffer itself. The inner object is
// the graphics module's DeviceVertexBuffer, created from its slot in the graphics table.
//
// Its level services run on the inner object's companion for DeviceVertexBuffer: init_This and
// release_This act on that level only; the class is neither copied nor serialized at this level.
#pragma once

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/device/i_device_vertex_buffer.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WDeviceVertexBufferT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_DEVICE_VERTEX_BUFFER_OPERATIONS)

  ZOR_WRAPPER_LEVEL_LIFETIME_SERVICES(getDeviceVertexBufferReserved)
};

typedef WDeviceVertexBufferT<IDeviceVertexBuffer> WDeviceVertexBuffer;

}  // namespace zor
