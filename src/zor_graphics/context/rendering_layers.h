// The 2D and 3D rendering layers: what the context records between a layer's begin and end and
// executes inside a frame. Each holds the device command buffer of its recording (one reference),
// the composed commands the context finishes itself at the end, and transforms carried for the
// layer's users; a 3D layer also its materials and lights. Nothing of a layer is copied or
// serialized: its buffer belongs to the device that recorded it.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/graphics/device/i_device_command_buffer_2d.h"
#include "zor_common/graphics/device/i_device_command_buffer_3d.h"
#include "zor_common/graphics/device/i_draw_2d_rendering_layer.h"
#include "zor_common/graphics/device/i_draw_3d_rendering_layer.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_system/capture/system_reserved.h"

namespace zor {

// Releases a held list and forgets it.
inline void zor_dropList(IListOfObjects*& p_list) { zor_replaceHeld<IListOfObjects>(p_list, nullptr); }

// State of one 2D layer. A null pointer here means that nothing was recorded or composed yet, and
// release_This brings the level back to that state.
struct Draw2DRenderingLayerLevel : TransientLevelSteps {
  ZOR_CLASS_IDENTITY("Draw2DRenderingLayer", ZOR_DRAW_2D_RENDERING_LAYER_CLASS_GUID)

  Draw2DRenderingLayerLevel() = default;
  // The pointers are raw and release_This drops them, so a memberwise copy would drop the same
  // references twice.
  Draw2DRenderingLayerLevel(const Draw2DRenderingLayerLevel&) = delete;
  Draw2DRenderingLayerLevel& operator=(const Draw2DRenderingLayerLevel&) = delete;

  // Overwrites the pointers without releasing them: run on a level that still holds a buffer or
  // list, it would lose those references.
  void init_This() {
    m_commandBuffer = nullptr;
    m_composedDrawCommands = nullptr;
  }
  // Resets the transform to its default-constructed value and leaves both pointers null, so no
  // stale buffer can be handed out and the next mutable access makes a new list.
  void release_This() {
    m_transform = Matrix3x3<float>();
    zor_replaceHeld<IDeviceCommandBuffer2D>(m_commandBuffer, nullptr);
    zor_dropList(m_composedDrawCommands);
  }

  Matrix3x3<float> m_transform;
  // Change it through zor_replaceHeld once it is set; a plain assignment would skip the release of
  // the buffer held before.
  IDeviceCommandBuffer2D* m_commandBuffer = nullptr;
  IListOfObjects* m_composedDrawCommands = nullptr;
};

class Draw2DRenderingLayer final
    : public ObjectLevelT<Draw2DRenderingLayer, ObjectT<IDraw2DRenderingLayer>, Draw2DRenderingLayerLevel> {
 public:
  const Matrix3x3<float>& getTransform() const override { return getLevel().m_transform; }
  // The reference points into the level itself: writes through it take effect without
  // setTransform, and it must not outlive the layer.
  Matrix3x3<float>& getMutableTransform() override { return getLevel().m_transform; }
  void setTransform(const Matrix3x3<float>& p_transform) override { getLevel().m_transform = p_transform; }
  IDeviceCommandBuffer2D* getDeviceCommandBuffer2D(bool_t p_addRef) const override {
    return zor_handOut(getLevel().m_commandBuffer, p_addRef);
  }
  // Passing null drops the held buffer, just as release_This does.
  void setDeviceCommandBuffer2D(IDeviceCommandBuffer2D* p_buffer) override {
    zor_replaceHeld(getLevel().m_commandBuffer, p_buffer);
  }
  // Gives the stored pointer as it is, with no reference added for the caller, and null while no
  // list has been made.
  IListOfObjects* getComposedDrawCommands() const override { return getLevel().m_composedDrawCommands; }
  IListOfObjects* getMutableComposedDrawCommands(bool_t p_addRef) override;
  // Empties the slot as well as dropping the list, so a pointer fetched earlier is no longer the
  // layer's list, and the next mutable access makes another.
  void deleteComposedDrawCommands() override { zor_dropList(getLevel().m_composedDrawCommands); }
  Draw2DRenderingLayerReserved* getDraw2DRenderingLayerReserved() const override { return getLevelReserved(); }
};

// State of one 3D layer, under the same ownership rules as the 2D level but with three lists, each
// made and dropped independently of the others.
struct Draw3DRenderingLayerLevel : TransientLevelSteps {
  ZOR_CLASS_IDENTITY("Draw3DRenderingLayer", ZOR_DRAW_3D_RENDERING_LAYER_CLASS_GUID)

  Draw3DRenderingLayerLevel() = default;
  Draw3DRenderingLayerLevel(const Draw3DRenderingLayerLevel&) = delete;
  Draw3DRenderingLayerLevel& operator=(const Draw3DRenderingLayerLevel&) = delete;

  // A newly added pointer member needs a line both here and in release_This, or its reference
  // would outlive the layer's use of it.
  void init_This() {
    m_commandBuffer = nullptr;
    m_materials = nullptr;
    m_lights = nullptr;
    m_composedDrawCommands = nullptr;
  }
  void release_This() {
    m_transform = Matrix4x4<float>();
    m_secondaryTransform = Matrix4x4<float>();
    zor_replaceHeld<IDeviceCommandBuffer3D>(m_commandBuffer, nullptr);
    zor_dropList(m_materials);
    zor_dropList(m_lights);
    zor_dropList(m_composedDrawCommands);
  }

  Matrix4x4<float> m_transform;
  // Stored beside m_transform and never combined with it here: setting one leaves the other
  // unchanged.
  Matrix4x4<float> m_secondaryTransform;
  IDeviceCommandBuffer3D* m_commandBuffer = nullptr;
  IListOfObjects* m_materials = nullptr;
  IListOfObjects* m_lights = nullptr;
  IListOfObjects* m_composedDrawCommands = nullptr;
};

class Draw3DRenderingLayer final
    : public ObjectLevelT<Draw3DRenderingLayer, ObjectT<IDraw3DRenderingLayer>, Draw3DRenderingLayerLevel> {
 public:
  const Matrix4x4<float>& getTransform() const override { return getLevel().m_transform; }
  Matrix4x4<float>& getMutableTransform() override { return getLevel().m_transform; }
  void setTransform(const Matrix4x4<float>& p_transform) override { getLevel().m_transform = p_transform; }
  const Matrix4x4<float>& getSecondaryTransform() const override { return getLevel().m_secondaryTransform; }
  Matrix4x4<float>& getMutableSecondaryTransform() override { return getLevel().m_secondaryTransform; }
  void setSecondaryTransform(const Matrix4x4<float>& p_transform) override {
    getLevel().m_secondaryTransform = p_transform;
  }
  IListOfObjects* getMaterials() const override { return getLevel().m_materials; }
  IListOfObjects* getMutableMaterials(bool_t p_addRef) override;
  // Drops the materials alone; lights, composed commands and the command buffer stay as they are.
  void deleteMaterials() override { zor_dropList(getLevel().m_materials); }
  // Null and an empty list both mean no lights, so callers must test the pointer before reading
  // it.
  IListOfObjects* getLights() const override { return getLevel().m_lights; }
  IListOfObjects* getMutableLights(bool_t p_addRef) override;
  void deleteLights() override { zor_dropList(getLevel().m_lights); }
  IDeviceCommandBuffer3D* getDeviceCommandBuffer3D(bool_t p_addRef) const override {
    return zor_handOut(getLevel().m_commandBuffer, p_addRef);
  }
  void setDeviceCommandBuffer3D(IDeviceCommandBuffer3D* p_buffer) override {
    zor_replaceHeld(getLevel().m_commandBuffer, p_buffer);
  }
  IListOfObjects* getComposedDrawCommands() const override { return getLevel().m_composedDrawCommands; }
  IListOfObjects* getMutableComposedDrawCommands(bool_t p_addRef) override;
  void deleteComposedDrawCommands() override { zor_dropList(getLevel().m_composedDrawCommands); }
  Draw3DRenderingLayerReserved* getDraw3DRenderingLayerReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
