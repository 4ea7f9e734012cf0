// The 3D command model the GPU back ends share: the records of an indexed vertex-buffer draw and of
// a depth clear over each device's own record base, the recording of a draw, and the pixel
// rectangle a depth clear given in normalised device coordinates covers.
#pragma once

#include <algorithm>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/device/device_draw_commands.h"
#include "zor_common/graphics/device/i_device_command_buffer_3d.h"
#include "zor_common/graphics/device/i_device_index_buffer.h"
#include "zor_common/graphics/device/i_device_storage_buffer.h"
#include "zor_common/graphics/device/i_device_uniform_buffer.h"
#include "zor_common/graphics/device/i_device_vertex_buffer.h"
#include "zor_common/graphics/device/i_material_graphics_attribute.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_graphics/backend/draw_2d_command_model.h"

namespace zor {

// An indexed draw (kind 1) on the device's record base B. The transform is the base record's, used
// only when the flag says the draw was given one. Every object is held with one reference.
template <typename B>
class DeviceDraw3DVertexBufferCommandT : public B {
 public:
  uint32_t getCommandKind() const override {
    return static_cast<uint32_t>(DeviceDraw3DCommandKindEnum::VERTEX_BUFFER);
  }
  virtual IMaterialGraphicsAttribute* getMaterialAttribute(bool_t p_addRef) const { return m_material.get(p_addRef); }
  virtual void setMaterialAttribute(IMaterialGraphicsAttribute* p_attribute) { m_material.set(p_attribute); }
  IDeviceVertexBuffer* getVertexBuffer() const { return m_vertexBuffer.get(FALSE); }
  void setVertexBuffer(IDeviceVertexBuffer* p_buffer) { m_vertexBuffer.set(p_buffer); }
  IDeviceIndexBuffer* getIndexBuffer() const { return m_indexBuffer.get(FALSE); }
  void setIndexBuffer(IDeviceIndexBuffer* p_buffer) { m_indexBuffer.set(p_buffer); }
  IDeviceStorageBuffer* getStorageBuffer() const { return m_storageBuffer.get(FALSE); }
  void setStorageBuffer(IDeviceStorageBuffer* p_buffer) { m_storageBuffer.set(p_buffer); }

  bool_t m_hasTransform = FALSE;
  uint32_t m_firstIndex = 0;
  // 0: every index from the first on.
  uint32_t m_indexCount = 0;

 private:
  DeviceHeld<IMaterialGraphicsAttribute> m_material;
  DeviceHeld<IDeviceVertexBuffer> m_vertexBuffer;
  DeviceHeld<IDeviceIndexBuffer> m_indexBuffer;
  DeviceHeld<IDeviceStorageBuffer> m_storageBuffer;
};

// A depth clear (kind 2) of a rectangle in top-left framebuffer pixels, on the record base B.
template <typename B>
class DeviceDraw3DClearDepthBufferCommandT : public B {
 public:
  uint32_t getCommandKind() const override {
    return static_cast<uint32_t>(DeviceDraw3DCommandKindEnum::CLEAR_DEPTH_BUFFER);
  }

  Rect<int> m_clearRect = Rect<int>(0, 0, 0, 0);
  float m_depth = 1.0f;
};

// A new draw record C with the operation's arguments, appended to the buffer, which keeps the
// creation reference. The optional ones may be null.
template <typename C>
C* zor_recordDraw3DVertexBuffer(IDeviceCommandBuffer3D* p_buffer, IDeviceVertexBuffer* p_vertexBuffer,
                                IDeviceIndexBuffer* p_indexBuffer, uint32_t p_firstIndex, uint32_t p_indexCount,
                                const Matrix4x4<float>* p_transform, IMaterialGraphicsAttribute* p_material,
                                IDeviceUniformBuffer* p_uniformBuffer, IDeviceStorageBuffer* p_storageBuffer) {
  C* command = new C();
  command->m_firstIndex = p_firstIndex;
  command->m_indexCount = p_indexCount;
  command->setVertexBuffer(p_vertexBuffer);
  command->setIndexBuffer(p_indexBuffer);
  command->setMaterialAttribute(p_material);
  if (p_transform != nullptr) {
    command->m_hasTransform = TRUE;
    command->setTransform(*p_transform);
  }
  if (p_uniformBuffer != nullptr) {
    command->setUniformBuffer(p_uniformBuffer);
  }
  command->setStorageBuffer(p_storageBuffer);
  p_buffer->getMutableDrawCommands().pushBack(command);
  return command;
}

// A coordinate truncated toward zero; one past the int range, or not a number, is held at a bound
// far outside any framebuffer (0 for not a number) rather than converted.
inline int zor_truncateClearCoordinate(float p_value) {
  constexpr float kBound = 1073741824.0f;
  if (!(p_value == p_value)) {
    return 0;
  }
  return static_cast<int>(std::min(std::max(p_value, -kBound), kBound));
}

// The pixels of p_rect (normalised device coordinates: x and y from -1 to 1, the size in the same
// units) in the viewport, kept inside the scissor; each conversion truncates toward zero. FALSE
// when less than one pixel wide or high is left.
inline bool_t zor_computeDepthClearRect(const Rect<float>& p_rect, const Rect<int>& p_viewport,
                                        const Rect<int>& p_scissor, Rect<int>& p_clear) {
  const int64_t x0 = zor_truncateClearCoordinate((1.0f + p_rect.x) * static_cast<float>(p_viewport.width) * 0.5f +
                                                  static_cast<float>(p_viewport.x));
  const int64_t y0 = zor_truncateClearCoordinate((1.0f + p_rect.y) * static_cast<float>(p_viewport.height) * 0.5f +
                                                  static_cast<float>(p_viewport.y));
  const int64_t w = zor_truncateClearCoordinate(0.5f * p_rect.width * static_cast<float>(p_viewport.width));
  const int64_t h = zor_truncateClearCoordinate(0.5f * p_rect.height * static_cast<float>(p_viewport.height));
  const int64_t left = std::max<int64_t>(x0, p_scissor.x);
  const int64_t top = std::max<int64_t>(y0, p_scissor.y);
  const int64_t right = std::min<int64_t>(x0 + w, static_cast<int64_t>(p_scissor.x) + p_scissor.width);
  const int64_t bottom = std::min<int64_t>(y0 + h, static_cast<int64_t>(p_scissor.y) + p_scissor.height);
  if (right - left < 1 || bottom - top < 1) {
    p_clear = Rect<int>(0, 0, 0, 0);
    return FALSE;
  }
  p_clear = Rect<int>(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                      static_cast<int>(bottom - top));
  return TRUE;
}

}  // namespace zor
