// What every GPU device keeps of a path buffer: the path data of the last successful build, which
// the 2D execution reads, and its contour and segment records in two storage buffers of the device,
// which the path shaders read. The devices' path-buffer classes derive from it, and their update
// operations rebuild it from a shape through one function.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/graphics/device/gpu_path_data.h"
#include "zor_common/graphics/device/i_device_storage_buffer.h"
#include "zor_common/graphics/device/i_graphics_device.h"
#include "zor_common/layout/rect.h"
#include "zor_graphics/backend/device_conventions.h"

namespace zor {

template <typename T>
class Shape2D;

class DevicePathStorage {
 public:
  DevicePathStorage() = default;
  DevicePathStorage(const DevicePathStorage&) = delete;
  DevicePathStorage& operator=(const DevicePathStorage&) = delete;
  ~DevicePathStorage() { clearPathData(); }

  // Both storage buffers released and the path data emptied, its arrays freed.
  void clearPathData();

  GPUPathData m_pathData;
  // Owned references, null when empty.
  IDeviceStorageBuffer* m_contours = nullptr;
  IDeviceStorageBuffer* m_segments = nullptr;
};

// The update of a path buffer after its device's checks: the shape flattened into path data, packed
// into records and uploaded into two storage buffers made by p_device's createDeviceStorageBuffer
// (48 bytes a contour, 64 a segment); then p_storage gives up its previous buffers and keeps the
// new ones and the data. A failing step logs its line under the device's tag and leaves p_storage
// as it was.
bool_t zor_updateDevicePathStorage(const DeviceConventions& p_conventions, const char* p_function,
                                   IGraphicsDevice* p_device, Shape2D<float>* p_shape, const Rect<float>& p_rect,
                                   DevicePathStorage& p_storage);

}  // namespace zor
