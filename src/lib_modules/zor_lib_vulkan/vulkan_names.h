// The enumerant names the Vulkan device writes into its log lines: surface formats and colour
// spaces, as the Vulkan registry spells them, and a fixed text for a value it does not know.
#pragma once

#include "lib_modules/zor_lib_vulkan/vulkan_api.h"

namespace zor {

// "VK_FORMAT_R8G8B8A8_UNORM"; "Unhandled VkFormat" for any other value.
const char* getVkFormatName(VkFormat p_format);
// "VK_COLOR_SPACE_SRGB_NONLINEAR_KHR"; "Unhandled VkColorSpaceKHR" for any other value.
const char* getVkColorSpaceName(VkColorSpaceKHR p_colorSpace);

}  // namespace zor
