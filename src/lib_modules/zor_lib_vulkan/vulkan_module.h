// The Vulkan device module's entry points and the loader it opens: the initialise function brings
// up the common, core, picture and graphics modules, opens "libvulkan.so.1", resolves the loader's
// four global entry points, brings up the shader compiler module and registers the device and the
// shared texture; the deinitialise function closes the loader again.
#pragma once

#include "lib_modules/zor_lib_vulkan/vulkan_api.h"
#include "zor_common/application/application_data.h"
#include "zor_common/base/types.h"

namespace zor {

// The loader, one per process: the handle and the four entry points are set and cleared together.
struct VulkanLoader {
  void* m_library = nullptr;
  PFN_vkGetInstanceProcAddr vkGetInstanceProcAddr = nullptr;
  PFN_vkCreateInstance vkCreateInstance = nullptr;
  PFN_vkEnumerateInstanceExtensionProperties vkEnumerateInstanceExtensionProperties = nullptr;
  PFN_vkEnumerateInstanceLayerProperties vkEnumerateInstanceLayerProperties = nullptr;
};

extern VulkanLoader g_vulkanLoader;

bool_t libVulkanInitialize(ApplicationData* p_appData);
// Devices still alive keep tables that point into the closed library: the application releases
// its graphics device before the modules are de-initialised.
void vulkanDeinitialize();

}  // namespace zor
