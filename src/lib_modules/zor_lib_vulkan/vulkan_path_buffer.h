// VulkanPathBuffer, the Vulkan device's path buffer: a 2D shape flattened into GPU path data, kept
// for the 2D execution, with its contour and segment records in two storage buffers of the device
// that the path shaders read.
#pragma once

#include "zor_common/reflection/class_guids_lib_vulkan.h"
#include "zor_common/wrappers/w_device_path_buffer.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_graphics/backend/device_path_storage.h"

namespace zor {

struct VulkanPathBufferLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("VulkanPathBuffer", ZOR_VULKAN_PATH_BUFFER_CLASS_GUID)
};

class VulkanPathBuffer : public WrapperLevelT<VulkanPathBuffer, WDevicePathBuffer, VulkanPathBufferLevel>,
                         public DevicePathStorage {
 public:
  VulkanPathBuffer() = default;
  VulkanPathBuffer(const VulkanPathBuffer&) = delete;
  VulkanPathBuffer& operator=(const VulkanPathBuffer&) = delete;
  // Its device, while it has one, deletes it first.
  ~VulkanPathBuffer() override;
};

}  // namespace zor
