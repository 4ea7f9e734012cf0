// OpenGLPathBuffer, the OpenGL device's path buffer: a 2D shape flattened into GPU path data, kept
// for the 2D execution, with its contour and segment records in two storage buffers of the device
// (shader storage buffers, or integer textures where the shaders read storage from textures).
#pragma once

#include "zor_common/reflection/class_guids_lib_opengl.h"
#include "zor_common/wrappers/w_device_path_buffer.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_graphics/backend/device_path_storage.h"

namespace zor {

struct OpenGLPathBufferLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("OpenGLPathBuffer", ZOR_OPENGL_PATH_BUFFER_CLASS_GUID)
};

class OpenGLPathBuffer : public WrapperLevelT<OpenGLPathBuffer, WDevicePathBuffer, OpenGLPathBufferLevel>,
                         public DevicePathStorage {
 public:
  OpenGLPathBuffer() = default;
  OpenGLPathBuffer(const OpenGLPathBuffer&) = delete;
  OpenGLPathBuffer& operator=(const OpenGLPathBuffer&) = delete;
  ~OpenGLPathBuffer() override;
};

}  // namespace zor
