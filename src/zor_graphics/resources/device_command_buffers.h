// The command buffers' device-independent levels: what a device records between the begin and end
// of a buffer (its draw commands, one reference held on each), the transform or the two 3D
// matrices, the materials and lights of a 3D buffer, and the owner device. Each device appends its
// own command kinds and runs them in list order.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/list.h"
#include "zor_common/graphics/device/device_draw_commands.h"
#include "zor_common/graphics/device/i_device_command_buffer_2d.h"
#include "zor_common/graphics/device/i_device_command_buffer_3d.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_core/object/object_identity.h"
#include "zor_graphics/resources/device_resource.h"

namespace zor {

// Releases the list's reference on every command, front to back, and empties the list. An empty
// entry is a fault of the device that recorded it.
template <typename Command>
void zor_releaseDrawCommands(List<Command*>& p_commands) {
  for (auto it = p_commands.begin(); it != p_commands.end(); ++it) {
    ZOR_ASSERT(*it != NULL);
    (*it)->release();
  }
  p_commands.clear();
}

struct DeviceCommandBuffer2DLevel : DeviceOwnerLevel {
  ZOR_CLASS_IDENTITY("DeviceCommandBuffer2D", ZOR_DEVICE_COMMAND_BUFFER_2D_CLASS_GUID)

  DeviceCommandBuffer2DLevel() = default;
  DeviceCommandBuffer2DLevel(const DeviceCommandBuffer2DLevel&) = delete;
  DeviceCommandBuffer2DLevel& operator=(const DeviceCommandBuffer2DLevel&) = delete;

  void release_This() {
    zor_releaseDrawCommands(m_drawCommands);
    DeviceOwnerLevel::release_This();
  }

  Matrix3x3<float> m_transform;
  List<DeviceDraw2DCommand*> m_drawCommands;
};

class DeviceCommandBuffer2D final
    : public DeviceResourceT<
          DeviceCommandBuffer2D,
          DeviceOwnerLevelT<DeviceCommandBuffer2D, ObjectT<IDeviceCommandBuffer2D>, DeviceCommandBuffer2DLevel>,
          IDeviceCommandBuffer2D> {
 public:
  const Matrix3x3<float>& getTransform() const override { return getLevel().m_transform; }
  Matrix3x3<float>& getMutableTransform() override { return getLevel().m_transform; }
  void setTransform(const Matrix3x3<float>& p_transform) override { getLevel().m_transform = p_transform; }
  const List<DeviceDraw2DCommand*>& getDrawCommands() const override { return getLevel().m_drawCommands; }
  List<DeviceDraw2DCommand*>& getMutableDrawCommands() override { return getLevel().m_drawCommands; }
  void clearDrawCommands() override { zor_releaseDrawCommands(getLevel().m_drawCommands); }
  DeviceCommandBuffer2DReserved* getDeviceCommandBuffer2DReserved() const override { return getLevelReserved(); }
};

struct DeviceCommandBuffer3DLevel : DeviceOwnerLevel {
  ZOR_CLASS_IDENTITY("DeviceCommandBuffer3D", ZOR_DEVICE_COMMAND_BUFFER_3D_CLASS_GUID)

  DeviceCommandBuffer3DLevel() = default;
  DeviceCommandBuffer3DLevel(const DeviceCommandBuffer3DLevel&) = delete;
  DeviceCommandBuffer3DLevel& operator=(const DeviceCommandBuffer3DLevel&) = delete;

  void init_This() {
    DeviceOwnerLevel::init_This();
    m_materials = nullptr;
    m_lights = nullptr;
  }
  void release_This() {
    deleteMaterials();
    deleteLights();
    zor_releaseDrawCommands(m_drawCommands);
    DeviceOwnerLevel::release_This();
  }
  void deleteMaterials() {
    if (m_materials != nullptr) {
      m_materials->release();
      m_materials = nullptr;
    }
  }
  void deleteLights() {
    if (m_lights != nullptr) {
      m_lights->release();
      m_lights = nullptr;
    }
  }

  Matrix4x4<float> m_worldViewMatrix;
  Matrix4x4<float> m_projectionMatrix;
  IListOfObjects* m_materials = nullptr;
  IListOfObjects* m_lights = nullptr;
  List<DeviceDraw3DCommand*> m_drawCommands;
};

// The transform is the world-view matrix and the secondary transform the projection matrix, both
// loaded by the device from the 3D environment when the buffer begins.
class DeviceCommandBuffer3D final
    : public DeviceResourceT<
          DeviceCommandBuffer3D,
          DeviceOwnerLevelT<DeviceCommandBuffer3D, ObjectT<IDeviceCommandBuffer3D>, DeviceCommandBuffer3DLevel>,
          IDeviceCommandBuffer3D> {
 public:
  const Matrix4x4<float>& getTransform() const override { return getLevel().m_worldViewMatrix; }
  Matrix4x4<float>& getMutableTransform() override { return getLevel().m_worldViewMatrix; }
  void setTransform(const Matrix4x4<float>& p_transform) override { getLevel().m_worldViewMatrix = p_transform; }
  const Matrix4x4<float>& getSecondaryTransform() const override { return getLevel().m_projectionMatrix; }
  Matrix4x4<float>& getMutableSecondaryTransform() override { return getLevel().m_projectionMatrix; }
  void setSecondaryTransform(const Matrix4x4<float>& p_transform) override {
    getLevel().m_projectionMatrix = p_transform;
  }
  IListOfObjects* getMaterials() const override { return getLevel().m_materials; }
  IListOfObjects* getMutableMaterials(bool_t p_addRef) override;
  void deleteMaterials() override { getLevel().deleteMaterials(); }
  IListOfObjects* getLights() const override { return getLevel().m_lights; }
  IListOfObjects* getMutableLights(bool_t p_addRef) override;
  void deleteLights() override { getLevel().deleteLights(); }
  const List<DeviceDraw3DCommand*>& getDrawCommands() const override { return getLevel().m_drawCommands; }
  List<DeviceDraw3DCommand*>& getMutableDrawCommands() override { return getLevel().m_drawCommands; }
  void clearDrawCommands() override { zor_releaseDrawCommands(getLevel().m_drawCommands); }
  DeviceCommandBuffer3DReserved* getDeviceCommandBuffer3DReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
