// The device's path buffers: created, rebuilt from a shape and emptied.
#include "lib_modules/zor_lib_vulkan/vulkan_path_buffer.h"

#include "lib_modules/zor_lib_vulkan/vulkan_graphics_device.h"

namespace zor {

// The owning device, if there still is one, is told first; its result is ignored because the data
// is cleared here in any case. The data may thus be cleared twice, so clearPathData has to accept
// an already empty buffer.
VulkanPathBuffer::~VulkanPathBuffer() {
  IGraphicsDevice* owner = getGraphicsDevice(FALSE);
  if (owner != nullptr) {
    static_cast<void>(owner->deleteDevicePathBuffer(this));
  }
  clearPathData();
}

// Filling goes through updateDevicePathBufferFromShape2D, so new and rebuilt buffers pass the same
// checks. The callback holds p_rect by reference and must not outlive this call.
IDevicePathBuffer* VulkanGraphicsDevice::createDevicePathBufferFromShape2D(Shape2D<float>* p_shape,
                                                                           const Rect<float>& p_rect) {
  return zor_createDeviceResource<VulkanPathBuffer>(
      m_conventions, ZOR_FUNCTION, nullptr, nullptr, [](VulkanPathBuffer*) {},
      [p_shape, &p_rect](IGraphicsDevice* p_owner, VulkanPathBuffer* p_resource) {
        return p_owner->updateDevicePathBufferFromShape2D(p_resource, p_shape, p_rect);
      });
}

bool_t VulkanGraphicsDevice::updateDevicePathBufferFromShape2D(IDevicePathBuffer* p_buffer, Shape2D<float>* p_shape,
                                                               const Rect<float>& p_rect) {
  if (!m_conventions.checkResource(ZOR_FUNCTION, DeviceResourceOperationEnum::UPDATE_PATH_BUFFER, p_buffer,
                                   ZOR_VULKAN_PATH_BUFFER_CLASS_GUID)) {
    return FALSE;
  }
  // The storage helper takes the concrete type by reference, so a failed cast has to return before
  // the dereference.
  VulkanPathBuffer* buffer = dynamic_cast<VulkanPathBuffer*>(p_buffer);
  if (buffer == nullptr) {
    return FALSE;
  }
  return zor_updateDevicePathStorage(m_conventions, ZOR_FUNCTION, this, p_shape, p_rect, *buffer);
}

// The callback empties the buffer without destroying the object, which lets the destructor call
// this on itself; the cast still succeeds there because the destructor body is still running.
bool_t VulkanGraphicsDevice::deleteDevicePathBuffer(IDevicePathBuffer* p_buffer) {
  return zor_deleteDeviceResource(m_conventions, ZOR_FUNCTION, DeviceResourceOperationEnum::DELETE_PATH_BUFFER,
                                  p_buffer, ZOR_VULKAN_PATH_BUFFER_CLASS_GUID, [](IDevicePathBuffer* p_resource) {
                                    VulkanPathBuffer* buffer = dynamic_cast<VulkanPathBuffer*>(p_resource);
                                    if (buffer != nullptr) {
                                      buffer->clearPathData();
                                    }
                                  });
}

}  // namespace zor
