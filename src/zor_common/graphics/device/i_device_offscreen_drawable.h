// A drawable that renders into an image of the size it was created with.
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

#define ZOR_DEVICE_OFFSCREEN_DRAWABLE_OPERATIONS(X) \
  X(PLAIN, int32_t, getWidth, (), (), const) \
  X(PLAIN, void, setWidth, (int32_t p_width), (p_width), ) \
  X(PLAIN, int32_t, getHeight, (), (), const) \
  X(PLAIN, void, setHeight, (int32_t p_height), (p_height), ) \
  X(PLAIN, DeviceOffscreenDrawableReserved*, getDeviceOffscreenDrawableReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDeviceOffscreenDrawable, IDeviceDrawable, ZOR_DEVICE_OFFSCREEN_DRAWABLE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IDeviceOffscreenDrawable, "DeviceOffscreenDrawable", Graphics, DEVICE_OFFSCREEN_DRAWABLE)
