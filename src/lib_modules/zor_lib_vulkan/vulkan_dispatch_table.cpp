/*
 * Fills the Vulkan function table in two passes and checks its entry counts while compiling. Both
 * resolvers expand the same entry list, and the generated code keeps only the entries of its own
 * level. The instance pass has to come first, because it loads the vkGetDeviceProcAddr that the
 * device pass calls. A pass stops at its first missing function and leaves the entries before it
 * filled, so a failed pass can leave a partly usable table.
 */
#include "lib_modules/zor_lib_vulkan/vulkan_dispatch_table.h"

#include "zor_common/base/log.h"

namespace zor {

namespace {

#define ZOR_VULKAN_DISPATCH_COUNT(p_level, p_name) +1
// Adds 1 for an instance entry and 0 for a device one, so the sum must equal 23 while the plain
// count equals 148. Adding an entry without raising the constants stops the build.
#define ZOR_VULKAN_DISPATCH_INSTANCE_COUNT(p_level, p_name) +(VulkanDispatchLevelEnum::p_level == VulkanDispatchLevelEnum::INSTANCE ? 1 : 0)
static_assert(0 ZOR_VULKAN_DISPATCH_ENTRIES(ZOR_VULKAN_DISPATCH_COUNT) == VulkanDispatchTable::ENTRY_COUNT);
static_assert(0 ZOR_VULKAN_DISPATCH_ENTRIES(ZOR_VULKAN_DISPATCH_INSTANCE_COUNT) ==
              VulkanDispatchTable::INSTANCE_ENTRY_COUNT);
#undef ZOR_VULKAN_DISPATCH_INSTANCE_COUNT
#undef ZOR_VULKAN_DISPATCH_COUNT

}  // namespace

bool_t VulkanDispatchTable::resolveInstanceLevel(PFN_vkGetInstanceProcAddr p_getInstanceProcAddr,
                                                 VkInstance p_instance) {
  if (p_getInstanceProcAddr == nullptr) {
    ZOR_LOG_WARN("Unable to load vkDestroyInstance with vkGetInstanceProcAddr");
    return FALSE;
  }
// The member, its PFN type and the looked-up string all come from p_name, so they cannot disagree.
#define ZOR_VULKAN_RESOLVE_INSTANCE(p_level, p_name)                                                \
  if (VulkanDispatchLevelEnum::p_level == VulkanDispatchLevelEnum::INSTANCE) {                      \
    p_name = reinterpret_cast<PFN_##p_name>(p_getInstanceProcAddr(p_instance, #p_name));            \
    if (p_name == nullptr) {                                                                         \
      ZOR_LOG_WARN("Unable to load " #p_name " with vkGetInstanceProcAddr");                       \
      return FALSE;                                                                                  \
    }                                                                                                \
  }
  ZOR_VULKAN_DISPATCH_ENTRIES(ZOR_VULKAN_RESOLVE_INSTANCE)
#undef ZOR_VULKAN_RESOLVE_INSTANCE
  return TRUE;
}

bool_t VulkanDispatchTable::resolveDeviceLevel(VkDevice p_device) {
  // Null until the instance pass has reached this entry, and again after clear().
  if (vkGetDeviceProcAddr == nullptr) {
    ZOR_LOG_WARN("Unable to load vkDestroyDevice with vkGetDeviceProcAddr");
    return FALSE;
  }
#define ZOR_VULKAN_RESOLVE_DEVICE(p_level, p_name)                                                  \
  if (VulkanDispatchLevelEnum::p_level == VulkanDispatchLevelEnum::DEVICE) {                        \
    p_name = reinterpret_cast<PFN_##p_name>(vkGetDeviceProcAddr(p_device, #p_name));                \
    if (p_name == nullptr) {                                                                         \
      ZOR_LOG_WARN("Unable to load " #p_name " with vkGetDeviceProcAddr");                         \
      return FALSE;                                                                                  \
    }                                                                                                \
  }
  ZOR_VULKAN_DISPATCH_ENTRIES(ZOR_VULKAN_RESOLVE_DEVICE)
#undef ZOR_VULKAN_RESOLVE_DEVICE
  return TRUE;
}

}  // namespace zor
