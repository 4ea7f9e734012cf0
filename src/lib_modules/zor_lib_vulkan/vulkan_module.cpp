/*
 * Opens the Vulkan loader library and keeps its handle and global entry points in one process-wide
 * struct. Initialisation checks its dependencies before it touches the loader, resolves the entry
 * points through the open handle, and registers the module's classes last. The handle doubles as
 * the "already initialised" mark, so it must go back to null whenever a later step fails.
 */
#include "lib_modules/zor_lib_vulkan/vulkan_module.h"

#include "lib_modules/zor_lib_shaderc/shaderc_module.h"
#include "zor_common/application/version.h"
#include "zor_common/base/log.h"
#include "zor_common/os/dynamic_library.h"
#include "zor_common/reflection/class_guids_lib_vulkan.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/runtime/module_registration.h"
#include "zor_core/runtime/core_module.h"
#include "zor_graphics/graphics_module.h"
#include "zor_picture/picture_module.h"
// Every header of the module: the class rows name the classes registered here.
#include "zor_lib_vulkan_headers.h"

namespace zor {

VulkanLoader g_vulkanLoader;

namespace {

const char* const kLoaderName = "libvulkan.so.1";

// Can be called with nothing open. Assigning a fresh VulkanLoader drops the handle and the
// function pointers together, so the struct keeps no address inside the unloaded library and
// libVulkanInitialize can run again.
void closeLoader() {
  if (g_vulkanLoader.m_library != nullptr) {
    zor_freeLibrary(g_vulkanLoader.m_library);
  }
  g_vulkanLoader = VulkanLoader();
}

// F is deduced from the field passed in, so the raw address is cast to that field's own type and
// p_name must name the matching function. The library must already be open.
template <typename F>
bool_t resolveGlobal(F& p_entry, const char* p_name) {
  p_entry = reinterpret_cast<F>(zor_getProcAddress(g_vulkanLoader.m_library, String(p_name)));
  if (p_entry == nullptr) {
    ZOR_LOG_WARN("Unable to get function address:%s", p_name);
    return FALSE;
  }
  return TRUE;
}

}  // namespace

bool_t libVulkanInitialize(ApplicationData* p_appData) {
  if (!ZOR_START_COMPONENT_MODULE(p_appData, "libVulkan")) {
    return FALSE;
  }
  if (!ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, core) || !ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, picture) ||
      !ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, graphics)) {
    return FALSE;
  }
  // A repeated call returns FALSE but leaves the loader that is already open untouched.
  if (g_vulkanLoader.m_library != nullptr) {
    ZOR_LOG_WARN("Component module libVulkan is already initialized");
    return FALSE;
  }
  g_vulkanLoader.m_library = zor_loadLibrary(String(kLoaderName), TRUE, FALSE, FALSE, FALSE);
  if (g_vulkanLoader.m_library == nullptr) {
    ZOR_LOG_WARN("Unable to load library:%s. Check if your system supports Vulkan libraries, eventually update your "
                 "graphics driver",
                 kLoaderName);
    return FALSE;
  }
  // The chain stops at the first missing name, leaving later fields null; closeLoader then clears
  // those already resolved.
  if (!resolveGlobal(g_vulkanLoader.vkGetInstanceProcAddr, "vkGetInstanceProcAddr") ||
      !resolveGlobal(g_vulkanLoader.vkCreateInstance, "vkCreateInstance") ||
      !resolveGlobal(g_vulkanLoader.vkEnumerateInstanceExtensionProperties, "vkEnumerateInstanceExtensionProperties") ||
      !resolveGlobal(g_vulkanLoader.vkEnumerateInstanceLayerProperties, "vkEnumerateInstanceLayerProperties")) {
    closeLoader();
    return FALSE;
  }
  // Every failure after the loader opened closes it again, so that a later call can succeed.
  if (!ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, libShaderc)) {
    closeLoader();
    return FALSE;
  }
  ModuleClassRows rows;
  ZOR_REGISTER_MODULE_CLASSES(rows, ZOR_CLASS_GUID_ROWS_LIB_VULKAN);
  // Queued only after every step has succeeded, so a failed initialisation leaves no call to
  // vulkanDeinitialize behind.
  p_appData->m_deinitializeFunctions.pushFront(&vulkanDeinitialize);
  return TRUE;
}

void vulkanDeinitialize() {
  if (zor_getApplicationData() == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot deinitialize module: libVulkan");
    return;
  }
  closeLoader();
}

}  // namespace zor
