// A drawable that presents into a window.
//
// The operations follow those of its base and their order is frozen: objects cross between the
// program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_types_fwd.h"
#include "zor_common/graphics/device/i_device_drawable.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

class IWindow;

#define ZOR_DEVICE_WINDOW_DRAWABLE_OPERATIONS(X) \
  X(PLAIN, IWindow*, getWindow, (bool_t p_addRef), (p_addRef), const) \
  X(PLAIN, DeviceWindowDrawableReserved*, getDeviceWindowDrawableReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDeviceWindowDrawable, IDeviceDrawable, ZOR_DEVICE_WINDOW_DRAWABLE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IDeviceWindowDrawable, "DeviceWindowDrawable", Graphics, DEVICE_WINDOW_DRAWABLE)
