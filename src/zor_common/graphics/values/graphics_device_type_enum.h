// The kinds of rendering device. The device choosers try the GPU kinds 1 to 9 and the software
// kinds 10 to 14 in their own orders; the kinds without a name here are reserved for back ends
// still to come.
#pragma once

#include <cstdint>

namespace zor {

enum class GraphicsDeviceTypeEnum : int32_t { NONE = 0, OPENGL = 1, VULKAN = 3, CAIRO = 10 };

}  // namespace zor
