// The two device choosers the graphics table hands out: each makes one fresh instance of every
// registered device class, plus one default device, and keeps the first that matches the
// preference list and passes the checks. They only choose; the caller initialises the device.
#pragma once

#include <cstddef>

#include "zor_common/base/types.h"
#include "zor_common/graphics/values/graphics_device_type_enum.h"

namespace zor {

class IGraphicsDevice;

// A GPU device of the preferred types, most preferred first (a null list: Vulkan, OpenGL, then
// the other GPU types); with p_checkCapabilities only one that reports capability 9 as 1, and a
// Vulkan device only while the shader compiler class can be made. Without one and with
// p_fallbackToSoftware, the software chooser's answer over the next three arguments, and
// *p_usedSoftware 1. Null without application data, with a WARN line and *p_usedSoftware unset.
IGraphicsDevice* extern_createGPUGraphicsDevice(bool_t p_checkCapabilities, const GraphicsDeviceTypeEnum* p_types,
                                                size_t p_typesCount, bool_t p_fallbackToSoftware,
                                                bool_t p_softwareCheckCapabilities,
                                                const GraphicsDeviceTypeEnum* p_softwareTypes,
                                                size_t p_softwareTypesCount, bool_t* p_usedSoftware);
// The same over the software list (a null list: Cairo, then the other software types), without
// the Vulkan probe and without a fall-back.
IGraphicsDevice* extern_createSoftwareGraphicsDevice(bool_t p_checkCapabilities, const GraphicsDeviceTypeEnum* p_types,
                                                     size_t p_typesCount);

}  // namespace zor
