// The wrapper level of IDeviceMaterial: each operation of its list forwards to the inner object
// with the same arguments and returns its result unchanged, checking nothing. WDeviceMaterialT<I,
// B> is that level for a class handed out as I that wraps a B; WDeviceMaterial wraps and is handed
// out as IDeviceMaterial itself. The inner object is the graphics module's DeviceMaterial, created
// from its slot in the graphics table.
//
// Its level services run on the inner object's companion for DeviceMaterial: init_This and
// release_This act on that level only; the class is neither copied nor serialized at this level.
#pragma once

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/device/i_device_material.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WDeviceMaterialT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_DEVICE_MATERIAL_OPERATIONS)

  ZOR_WRAPPER_LEVEL_LIFETIME_SERVICES(getDeviceMaterialReserved)
};

typedef WDeviceMaterialT<IDeviceMaterial> WDeviceMaterial;

}  // namespace zor
