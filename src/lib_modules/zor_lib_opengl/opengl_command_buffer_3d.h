// The OpenGL device's 3D command buffer and its command records. Nothing is prepared from a
// recorded buffer: every execution walks the records and issues their GL calls anew. The buffer
// keeps the environment of its last begin as plain values (the projection already flipped for
// OpenGL's clip space) and owns no GL object. The three record classes share one class GUID; their
// kind is told by getCommandKind.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/graphics/device/device_draw_commands.h"
#include "zor_common/graphics/device/i_device_image_texture_2d.h"
#include "zor_common/math/color.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/reflection/class_guids_lib_opengl.h"
#include "zor_common/wrappers/w_device_command_buffer_3d.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_graphics/backend/draw_3d_command_model.h"

namespace zor {

struct OpenGLCommandBuffer3DLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("OpenGLCommandBuffer3D", ZOR_OPENGL_COMMAND_BUFFER_3D_CLASS_GUID)

  OpenGLCommandBuffer3DLevel() = default;
  OpenGLCommandBuffer3DLevel(const OpenGLCommandBuffer3DLevel&) = delete;
  OpenGLCommandBuffer3DLevel& operator=(const OpenGLCommandBuffer3DLevel&) = delete;

  void init_This() {
    m_time = 0;
    m_fogStartDistance = 0;
    m_fogEndDistance = 0;
    m_fogMaxDecay = ColorRGB<float>();
    m_lightVolumeTransform.setIdentity();
    m_lightVolumeTexture = nullptr;
    m_lightVolumeEnabled = 0;
  }
  void release_This() { resetLightVolume(); }
  // No light volume: identity transform, no texture, disabled.
  void resetLightVolume() {
    if (m_lightVolumeTexture != nullptr) {
      m_lightVolumeTexture->release();
      m_lightVolumeTexture = nullptr;
    }
    m_lightVolumeTransform.setIdentity();
    m_lightVolumeEnabled = 0;
  }

  float m_time = 0;
  float m_fogStartDistance = 0;
  float m_fogEndDistance = 0;
  ColorRGB<float> m_fogMaxDecay;
  Matrix4x4<float> m_lightVolumeTransform;
  // Held with one reference while a light volume is chosen.
  IDeviceImageTexture2D* m_lightVolumeTexture = nullptr;
  uint32_t m_lightVolumeEnabled = 0;
};

class OpenGLCommandBuffer3D
    : public WrapperLevelT<OpenGLCommandBuffer3D, WDeviceCommandBuffer3D, OpenGLCommandBuffer3DLevel> {};

class OpenGLDraw3DCommand : public DeviceDraw3DCommand {
 public:
  const String& getClassName() const override;
  const GUID_t& getClassGUID() const override;
  bool_t findClassGUID(const GUID_t& p_classGUID) const override;
};

class OpenGLDraw3DVertexBufferCommand : public DeviceDraw3DVertexBufferCommandT<OpenGLDraw3DCommand> {
 public:
  const String& getClassName() const override;
};

class OpenGLDraw3DClearDepthBufferCommand : public DeviceDraw3DClearDepthBufferCommandT<OpenGLDraw3DCommand> {
 public:
  const String& getClassName() const override;
};

}  // namespace zor
