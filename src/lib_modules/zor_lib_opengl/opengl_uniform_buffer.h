// OpenGLUniformBuffer, the OpenGL device's uniform buffer: one GL_UNIFORM_BUFFER object holding a
// uniform buffer's values in the std140 placement of the block that receives them. Its store is
// reallocated only when the layout's length changes; an update rewrites the whole block unless its
// bytes are those it wrote last (a write into a buffer the frame's draws read makes them wait).
#pragma once

#include <cstddef>
#include <cstdint>

#include "lib_modules/zor_lib_opengl/opengl_functions.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/reflection/class_guids_lib_opengl.h"
#include "zor_common/wrappers/w_device_uniform_buffer.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

struct OpenGLUniformBufferLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("OpenGLUniformBuffer", ZOR_OPENGL_UNIFORM_BUFFER_CLASS_GUID)
};

class OpenGLUniformBuffer
    : public WrapperLevelT<OpenGLUniformBuffer, WDeviceUniformBuffer, OpenGLUniformBufferLevel> {
 public:
  OpenGLUniformBuffer() = default;
  OpenGLUniformBuffer(const OpenGLUniformBuffer&) = delete;
  OpenGLUniformBuffer& operator=(const OpenGLUniformBuffer&) = delete;
  // The GL buffer goes without asking the device, which may already be gone.
  ~OpenGLUniformBuffer() override { releaseDeviceBuffer(); }

  virtual void releaseDeviceBuffer();
  virtual bool_t uploadData(size_t p_offset, size_t p_size, const void* p_data);

  GLuint m_buffer = 0;
  GLenum m_target = GL_UNIFORM_BUFFER;
  size_t m_size = 0;
  uint32_t m_bindingPoint = 0;
  // The whole block as the last update wrote it; empty once anything else writes or reallocates.
  Array<uint8_t> m_written;
};

}  // namespace zor
