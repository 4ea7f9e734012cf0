// The Vulkan types, without one prototype: every entry point is fetched from the loader opened at
// run time, so nothing calls Vulkan except through a dispatch table. The window-system entry points
// are typed here over forward declarations, exactly as the platform headers type them, so that
// only the sources that create surfaces see Xlib and Wayland.
#pragma once

#define VK_NO_PROTOTYPES
#include <vulkan/vulkan.h>

#include <cstdint>

struct VkXlibSurfaceCreateInfoKHR;
struct VkWaylandSurfaceCreateInfoKHR;
struct _XDisplay;
struct wl_display;

typedef VkResult(VKAPI_PTR* PFN_vkCreateXlibSurfaceKHR)(VkInstance, const VkXlibSurfaceCreateInfoKHR*,
                                                        const VkAllocationCallbacks*, VkSurfaceKHR*);
typedef VkBool32(VKAPI_PTR* PFN_vkGetPhysicalDeviceXlibPresentationSupportKHR)(VkPhysicalDevice, uint32_t,
                                                                               _XDisplay*, unsigned long);
typedef VkResult(VKAPI_PTR* PFN_vkCreateWaylandSurfaceKHR)(VkInstance, const VkWaylandSurfaceCreateInfoKHR*,
                                                           const VkAllocationCallbacks*, VkSurfaceKHR*);
typedef VkBool32(VKAPI_PTR* PFN_vkGetPhysicalDeviceWaylandPresentationSupportKHR)(VkPhysicalDevice, uint32_t,
                                                                                  wl_display*);
