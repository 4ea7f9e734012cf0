// The OpenGL device's buffer objects: vertex and index buffers, and storage buffers, which are
// shader storage buffers or, when the device's GLSL target reads storage from textures, an integer
// texture holding the same bytes with a shadow copy in host memory. Writes take effect at once in
// GL command order, on the thread of the device's context. A resource drops its GL objects when
// deleted through the device or destroyed, and makes no GL call once the table is unlinked.
#pragma once

#include <cstddef>
#include <cstdint>

#include "lib_modules/zor_lib_opengl/opengl_functions.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/reflection/class_guids_lib_opengl.h"
#include "zor_common/wrappers/w_device_index_buffer.h"
#include "zor_common/wrappers/w_device_storage_buffer.h"
#include "zor_common/wrappers/w_device_vertex_buffer.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

// A new buffer name holding p_size bytes (from p_data when given), left bound to p_target; 0 and
// FALSE on failure, nothing left behind.
bool_t zor_openGLCreateBuffer(GLenum p_target, size_t p_size, const void* p_data, GLenum p_usage, GLuint& p_buffer);

// What vertex and index buffers share: one buffer object of a fixed target.
struct OpenGLBufferObject {
  GLuint m_buffer = 0;
  GLenum m_target = 0;
  size_t m_size = 0;

  void release();
  // p_index: the messages name an index buffer, else a vertex buffer.
  bool_t upload(const char* p_function, bool_t p_index, size_t p_offset, size_t p_size, const void* p_data);
};

// A buffer the draws of a frame write one after another: each write maps a range no draw issued
// since the last orphaning reads (unsynchronized, so the driver neither waits for nor flushes the
// draws before it), and a write that does not fit orphans the storage and starts again at 0.
struct OpenGLStreamBuffer {
  GLenum m_target = 0;
  size_t m_capacity = 0;
  GLuint m_buffer = 0;
  size_t m_offset = 0;

  // Writes p_size bytes at the next multiple of p_alignment and leaves the buffer bound to m_target;
  // FALSE (nothing written) when p_size is 0 or beyond the capacity, or GL fails.
  bool_t write(const void* p_data, size_t p_size, size_t p_alignment, size_t& p_writtenAt);
  void release();
};

struct OpenGLVertexBufferLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("OpenGLVertexBuffer", ZOR_OPENGL_VERTEX_BUFFER_CLASS_GUID)
};

class OpenGLVertexBuffer
    : public WrapperLevelT<OpenGLVertexBuffer, WDeviceVertexBuffer, OpenGLVertexBufferLevel> {
 public:
  OpenGLVertexBuffer() { m_object.m_target = GL_ARRAY_BUFFER; }
  ~OpenGLVertexBuffer() override { releaseDeviceBuffer(); }

  virtual void releaseDeviceBuffer() { m_object.release(); }
  virtual bool_t uploadData(size_t p_offset, size_t p_size, const void* p_data);

  OpenGLBufferObject m_object;
};

struct OpenGLIndexBufferLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("OpenGLIndexBuffer", ZOR_OPENGL_INDEX_BUFFER_CLASS_GUID)
};

class OpenGLIndexBuffer : public WrapperLevelT<OpenGLIndexBuffer, WDeviceIndexBuffer, OpenGLIndexBufferLevel> {
 public:
  OpenGLIndexBuffer() { m_object.m_target = GL_ELEMENT_ARRAY_BUFFER; }
  ~OpenGLIndexBuffer() override { releaseDeviceBuffer(); }

  // The size over the byte size of the recorded index type; 0 for another type.
  uint32_t getIndexCount() const override;
  virtual void releaseDeviceBuffer() { m_object.release(); }
  virtual bool_t uploadData(size_t p_offset, size_t p_size, const void* p_data);

  OpenGLBufferObject m_object;
};

struct OpenGLStorageBufferLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("OpenGLStorageBuffer", ZOR_OPENGL_STORAGE_BUFFER_CLASS_GUID)
};

class OpenGLStorageBuffer
    : public WrapperLevelT<OpenGLStorageBuffer, WDeviceStorageBuffer, OpenGLStorageBufferLevel> {
 public:
  ~OpenGLStorageBuffer() override { releaseDeviceBuffer(); }

  virtual void releaseDeviceBuffer();
  virtual bool_t uploadData(size_t p_offset, size_t p_size, const void* p_data);
  // Texture mode: texel i holds bytes 16 i to 16 i + 15, at column i mod width, row i / width.
  bool_t createTextureStorage(size_t p_size, const void* p_data);
  bool_t uploadTextureStorage();

  GLuint m_buffer = 0;
  GLuint m_texture = 0;
  GLenum m_target = GL_SHADER_STORAGE_BUFFER;
  size_t m_size = 0;
  uint32_t m_textureWidth = 0;
  uint32_t m_textureHeight = 0;
  bool_t m_textureMode = FALSE;
  Array<uint32_t> m_shadow;
};

}  // namespace zor
