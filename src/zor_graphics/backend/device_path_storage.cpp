/*
 * Rebuilds a path buffer's contents from a shape as a replacement that either happens whole or not
 * at all. The new path data, records and buffers are gathered in locals, and the storage is
 * touched after the last step that can fail. From then on the storage owns both buffer references,
 * until the next update or its destructor releases them.
 */
#include "zor_graphics/backend/device_path_storage.h"

#include "zor_common/containers/array.h"
#include "zor_common/graphics/values/graphics_functions.h"

namespace zor {

void DevicePathStorage::clearPathData() {
  // The pointers are nulled after release, so clearing again, as the destructor does, releases
  // nothing twice.
  if (m_contours != nullptr) {
    m_contours->release();
    m_contours = nullptr;
  }
  if (m_segments != nullptr) {
    m_segments->release();
    m_segments = nullptr;
  }
  m_pathData.clear();
}

bool_t zor_updateDevicePathStorage(const DeviceConventions& p_conventions, const char* p_function,
                                   IGraphicsDevice* p_device, Shape2D<float>* p_shape, const Rect<float>& p_rect,
                                   DevicePathStorage& p_storage) {
  GPUPathData path;
  if (!zor_graphics_buildGPUPathDataFromShape2D(p_shape, p_rect, path)) {
    p_conventions.warn(p_function, "Unable to build GPU path data from Shape2D");
    return FALSE;
  }
  Array<GPUPathContourShaderData> contourRecords;
  Array<GPUPathSegmentShaderData> segmentRecords;
  if (!zor_graphics_buildGPUPathShaderData(path, contourRecords, segmentRecords)) {
    p_conventions.warn(p_function, "Unable to build GPU path shader data");
    return FALSE;
  }
  IDeviceStorageBuffer* contours = p_device->createDeviceStorageBuffer(
      contourRecords.getSize() * sizeof(GPUPathContourShaderData), contourRecords.getData());
  if (contours == nullptr) {
    p_conventions.warn(p_function, "Unable to create GPU path contours storage buffer");
    return FALSE;
  }
  IDeviceStorageBuffer* segments = p_device->createDeviceStorageBuffer(
      segmentRecords.getSize() * sizeof(GPUPathSegmentShaderData), segmentRecords.getData());
  if (segments == nullptr) {
    // The storage does not own this buffer yet, so it has to be released here or it would leak.
    contours->release();
    p_conventions.warn(p_function, "Unable to create GPU path segments storage buffer");
    return FALSE;
  }
  // Clearing must come before the assignments below, or it would release the new buffers.
  p_storage.clearPathData();
  p_storage.m_pathData.m_shapeRect = path.m_shapeRect;
  p_storage.m_pathData.m_bounds = path.m_bounds;
  p_storage.m_pathData.m_shapeID = path.m_shapeID;
  p_storage.m_pathData.m_contours.copy(&path.m_contours);
  p_storage.m_pathData.m_segments.copy(&path.m_segments);
  p_storage.m_contours = contours;
  p_storage.m_segments = segments;
  return TRUE;
}

}  // namespace zor
