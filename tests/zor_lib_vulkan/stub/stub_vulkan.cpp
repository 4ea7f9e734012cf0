// A stand-in for the Vulkan loader, built as "libvulkan.so.1" and found through LD_LIBRARY_PATH in
// a child process: it exports the loader's global entry points (one build lacks
// vkEnumerateInstanceLayerProperties) and knows no driver.
#define VK_NO_PROTOTYPES
#include <vulkan/vulkan.h>

#define STUB_EXPORT extern "C" __attribute__((visibility("default")))

STUB_EXPORT PFN_vkVoidFunction vkGetInstanceProcAddr(VkInstance, const char*) { return nullptr; }

STUB_EXPORT VkResult vkCreateInstance(const VkInstanceCreateInfo*, const VkAllocationCallbacks*, VkInstance*) {
  return VK_ERROR_INCOMPATIBLE_DRIVER;
}

STUB_EXPORT VkResult vkEnumerateInstanceExtensionProperties(const char*, uint32_t* p_count, VkExtensionProperties*) {
  *p_count = 0;
  return VK_SUCCESS;
}

#ifndef STUB_WITHOUT_LAYER_PROPERTIES
STUB_EXPORT VkResult vkEnumerateInstanceLayerProperties(uint32_t* p_count, VkLayerProperties*) {
  *p_count = 0;
  return VK_SUCCESS;
}
#endif
