/*
 * Creates, fills and frees OpenGL buffer objects, and keeps storage buffers in a texture where
 * that mode is chosen. Vertex and index buffers share one upload path, which checks the range
 * against the recorded size before any GL call. The stream buffer creates its storage on the first
 * write and then moves an offset forward until a write no longer fits. Texture-backed storage is
 * edited in a host copy that is sent whole after each change. Releases skip the GL calls when the
 * entry points are unlinked but still reset the fields.
 */
#include "lib_modules/zor_lib_opengl/opengl_buffers.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "zor_common/base/log.h"

namespace zor {

namespace {

void logWarn(const char* p_function, const char* p_format, ...) __attribute__((format(printf, 2, 3)));
// The caller's function name is passed on, so a message from a shared helper names the method that
// was called. Text beyond 511 characters is cut off. The finished text goes through "%s" so that a
// percent sign in it is not read as a format again.
void logWarn(const char* p_function, const char* p_format, ...) {
  char text[512];
  va_list arguments;
  va_start(arguments, p_format);
  std::vsnprintf(text, sizeof(text), p_format, arguments);
  va_end(arguments);
  zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, "%s", text);
}

// The error the last GL call drew, 0 when none or when the driver has no error query.
GLenum lastError() { return zor_gl().glGetError != nullptr ? zor_gl().glGetError() : GL_NO_ERROR; }

// Subtracts instead of adding, so a huge offset or size cannot wrap round and pass. With a total
// of 100, offset 90 and size 20 fail because 20 exceeds the 10 left; offset 100 with size 0 fits.
bool_t rangeFits(size_t p_offset, size_t p_size, size_t p_total) {
  return p_offset <= p_total && p_size <= p_total - p_offset;
}

}  // namespace

bool_t zor_openGLCreateBuffer(GLenum p_target, size_t p_size, const void* p_data, GLenum p_usage, GLuint& p_buffer) {
  const OpenGLEntryPoints& gl = zor_gl();
  // Zeroed first, so a generate call that writes no name is recognised by the 0 that remains.
  p_buffer = 0;
  gl.glGenBuffers(1, &p_buffer);
  if (p_buffer == 0) {
    ZOR_LOG_WARN("glGenBuffers returned 0. Unable to create OpenGL buffer");
    return FALSE;
  }
  gl.glBindBuffer(p_target, p_buffer);
  GLenum error = lastError();
  if (error != GL_NO_ERROR) {
    ZOR_LOG_WARN("glBindBuffer failed for target:0x%x with OpenGL error:0x%x", p_target, error);
    gl.glDeleteBuffers(1, &p_buffer);
    p_buffer = 0;
    return FALSE;
  }
  // p_data may be null: the storage is then allocated with undefined contents, which is how the
  // stream buffer starts.
  gl.glBufferData(p_target, static_cast<GLsizeiptr>(p_size), p_data, p_usage);
  error = lastError();
  if (error != GL_NO_ERROR) {
    ZOR_LOG_WARN("glBufferData failed for target:0x%x with OpenGL error:0x%x", p_target, error);
    gl.glDeleteBuffers(1, &p_buffer);
    p_buffer = 0;
    return FALSE;
  }
  return TRUE;
}

// Resetting the name makes a second call harmless, and a later upload is refused for lack of a
// device resource. The target is kept.
void OpenGLBufferObject::release() {
  if (m_buffer != 0 && zor_openGLIsLinked()) {
    zor_gl().glDeleteBuffers(1, &m_buffer);
  }
  m_buffer = 0;
  m_size = 0;
}

bool_t OpenGLStreamBuffer::write(const void* p_data, size_t p_size, size_t p_alignment, size_t& p_writtenAt) {
  if (p_size == 0 || p_size > m_capacity) {
    return FALSE;
  }
  const OpenGLEntryPoints& gl = zor_gl();
  const size_t alignment = p_alignment != 0 ? p_alignment : 1;
  // Rounds the offset up to a multiple of the alignment: offset 100 with alignment 256 gives 256,
  // and an offset already on a multiple stays. An alignment of 0 is treated as 1, which avoids a
  // division by zero.
  size_t at = (m_offset + alignment - 1) / alignment * alignment;
  if (m_buffer == 0) {
    // A failed creation sets m_buffer back to 0, so the next write tries again.
    if (!zor_openGLCreateBuffer(m_target, m_capacity, nullptr, GL_STREAM_DRAW, m_buffer)) {
      return FALSE;
    }
    at = 0;
  } else {
    gl.glBindBuffer(m_target, m_buffer);
    // The subtraction cannot wrap, since p_size was checked against the capacity. With capacity
    // 1024 and size 200 the last usable start is 824, so a write due at 896 goes back to 0.
    if (at > m_capacity - p_size) {
      // Respecifying the store with null data gives the buffer fresh memory, while draws already
      // issued keep reading the old one. Without it, the unsynchronized map at 0 could overwrite
      // data those draws still need.
      gl.glBufferData(m_target, static_cast<GLsizeiptr>(m_capacity), nullptr, GL_STREAM_DRAW);
      at = 0;
    }
  }
  void* mapped = gl.glMapBufferRange(m_target, static_cast<GLintptr>(at), static_cast<GLsizeiptr>(p_size),
                                     GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
  if (mapped == nullptr) {
    ZOR_LOG_WARN("glMapBufferRange failed for target:0x%x with OpenGL error:0x%x", m_target, lastError());
    return FALSE;
  }
  std::memcpy(mapped, p_data, p_size);
  if (gl.glUnmapBuffer(m_target) == GL_FALSE) {
    // The store was lost (a rare driver event): the range holds nothing usable.
    m_offset = m_capacity;
    // With the offset at the capacity, the next write cannot fit, whatever its size, and so begins
    // with a fresh store.
    return FALSE;
  }
  // Advanced only after a successful unmap. A write of 64 bytes at 256 leaves 320, from which the
  // next call rounds up.
  m_offset = at + p_size;
  p_writtenAt = at;
  return TRUE;
}

void OpenGLStreamBuffer::release() {
  if (m_buffer != 0 && zor_openGLIsLinked()) {
    zor_gl().glDeleteBuffers(1, &m_buffer);
  }
  m_buffer = 0;
  m_offset = 0;
}

// The order of the checks fixes the outcome of odd input: a missing buffer or a bad range fails
// even for size 0, while a size of 0 within range succeeds even with a null pointer.
bool_t OpenGLBufferObject::upload(const char* p_function, bool_t p_index, size_t p_offset, size_t p_size,
                                  const void* p_data) {
  const char* kind = p_index ? "index" : "vertex";
  const char* title = p_index ? "Index" : "Vertex";
  if (m_buffer == 0) {
    logWarn(p_function, "OpenGL %s buffer has no device resource. Unable to upload data", kind);
    return FALSE;
  }
  if (!rangeFits(p_offset, p_size, m_size)) {
    logWarn(p_function,
            "%s subdata range (offset:%u size:%u) is out of %s buffer range (size:%u). Unable to update %s buffer data",
            title, static_cast<unsigned int>(p_offset), static_cast<unsigned int>(p_size), kind,
            static_cast<unsigned int>(m_size), kind);
    return FALSE;
  }
  if (p_size == 0) {
    return TRUE;
  }
  if (p_data == nullptr) {
    logWarn(p_function, "%s subdata pointer is NULL. Unable to update %s buffer data", title, kind);
    return FALSE;
  }
  const OpenGLEntryPoints& gl = zor_gl();
  // For an index buffer this also changes the element buffer recorded in the vertex array object
  // bound at the time.
  gl.glBindBuffer(m_target, m_buffer);
  gl.glBufferSubData(m_target, static_cast<GLintptr>(p_offset), static_cast<GLsizeiptr>(p_size), p_data);
  const GLenum error = lastError();
  if (error != GL_NO_ERROR) {
    logWarn(p_function, "glBufferSubData failed for %s buffer with OpenGL error:0x%x", kind, error);
    return FALSE;
  }
  return TRUE;
}

bool_t OpenGLVertexBuffer::uploadData(size_t p_offset, size_t p_size, const void* p_data) {
  // ZOR_FUNCTION is passed from here so that warnings raised in the shared upload carry this
  // method's name.
  return m_object.upload(ZOR_FUNCTION, FALSE, p_offset, p_size, p_data);
}

uint32_t OpenGLIndexBuffer::getIndexCount() const {
  size_t bytes = 0;
  switch (getIndexType()) {
    case VariableTypeEnum::ZOR_VARIABLE_UINT8:
      bytes = 1;
      break;
    case VariableTypeEnum::ZOR_VARIABLE_UINT16:
      bytes = 2;
      break;
    case VariableTypeEnum::ZOR_VARIABLE_UINT32:
      bytes = 4;
      break;
    default:
      return 0;
  }
  // Whole indices only: 600 bytes of UINT16 give 300, and 7 bytes give 3.
  return static_cast<uint32_t>(m_object.m_size / bytes);
}

bool_t OpenGLIndexBuffer::uploadData(size_t p_offset, size_t p_size, const void* p_data) {
  return m_object.upload(ZOR_FUNCTION, TRUE, p_offset, p_size, p_data);
}

// Drops whichever of buffer and texture is held and leaves texture mode, so the object can be set
// up again in either form. Until then uploadData refuses, as both names are 0.
void OpenGLStorageBuffer::releaseDeviceBuffer() {
  if (zor_openGLIsLinked()) {
    if (m_buffer != 0) {
      zor_gl().glDeleteBuffers(1, &m_buffer);
    }
    if (m_texture != 0) {
      zor_gl().glDeleteTextures(1, &m_texture);
    }
  }
  m_buffer = 0;
  m_texture = 0;
  m_size = 0;
  m_textureWidth = 0;
  m_textureHeight = 0;
  m_textureMode = FALSE;
  m_shadow.resize(0);
}

bool_t OpenGLStorageBuffer::uploadData(size_t p_offset, size_t p_size, const void* p_data) {
  if (m_textureMode && m_texture == 0) {
    ZOR_LOG_WARN("OpenGL texture-backed storage buffer has no device resource. Unable to upload data");
    return FALSE;
  }
  if (!m_textureMode && m_buffer == 0) {
    ZOR_LOG_WARN("OpenGL storage buffer has no device resource. Unable to upload data");
    return FALSE;
  }
  if (!rangeFits(p_offset, p_size, m_size)) {
    ZOR_LOG_WARN(
        "Storage subdata range (offset:%u size:%u) is out of storage buffer range (size:%u). Unable to update storage "
        "buffer data",
        static_cast<unsigned int>(p_offset), static_cast<unsigned int>(p_size), static_cast<unsigned int>(m_size));
    return FALSE;
  }
  if (p_size == 0) {
    return TRUE;
  }
  if (p_data == nullptr) {
    ZOR_LOG_WARN("Storage subdata pointer is NULL. Unable to update storage buffer data");
    return FALSE;
  }
  if (m_textureMode) {
    // The shadow is an array of 32-bit words but the offset counts bytes, hence the cast. The
    // range check against m_size keeps the copy inside the shadow, which is rounded up to whole
    // texels and rows. Even a change of one byte then sends the full texture.
    std::memcpy(reinterpret_cast<uint8_t*>(m_shadow.getData()) + p_offset, p_data, p_size);
    return uploadTextureStorage();
  }
  const OpenGLEntryPoints& gl = zor_gl();
  gl.glBindBuffer(m_target, m_buffer);
  gl.glBufferSubData(m_target, static_cast<GLintptr>(p_offset), static_cast<GLsizeiptr>(p_size), p_data);
  const GLenum error = lastError();
  if (error != GL_NO_ERROR) {
    ZOR_LOG_WARN("glBufferSubData failed for storage buffer with OpenGL error:0x%x", error);
    return FALSE;
  }
  return TRUE;
}

// Rounds bytes up to words, words to texels of four, and texels to full rows. With a maximum of
// 1024, 40000 bytes are 10000 words or 2500 texels, so the texture is 1024 by 3 and the shadow has
// 12288 words. 100 bytes need 7 texels and get a single row of 7.
bool_t OpenGLStorageBuffer::createTextureStorage(size_t p_size, const void* p_data) {
  if (p_size == 0) {
    return FALSE;
  }
  const OpenGLEntryPoints& gl = zor_gl();
  const uint64_t words = (static_cast<uint64_t>(p_size) + 3) / 4;
  uint64_t texels = (words + 3) / 4;
  if (texels < 1) {
    texels = 1;
  }
  GLint maximum = 0;
  if (gl.glGetIntegerv != nullptr) {
    gl.glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maximum);
  }
  // Falls back to 1024 when the limit cannot be queried or the query leaves no usable value.
  if (maximum < 1) {
    maximum = 1024;
  }
  const uint64_t width = texels < static_cast<uint64_t>(maximum) ? texels : static_cast<uint64_t>(maximum);
  const uint64_t height = (texels + width - 1) / width;
  if (height > static_cast<uint64_t>(maximum)) {
    ZOR_LOG_WARN("Texture-backed storage buffer is too large for max texture size:%d", maximum);
    return FALSE;
  }
  if (!m_shadow.resize(static_cast<size_t>(width * height * 4))) {
    ZOR_LOG_WARN("Unable to allocate the shadow copy of a texture-backed storage buffer");
    return FALSE;
  }
  // Clears the padding after the last byte, and the whole content when no data is given, so the
  // texture never receives uninitialised memory.
  std::memset(m_shadow.getData(), 0, m_shadow.getSize() * sizeof(uint32_t));
  if (p_data != nullptr) {
    std::memcpy(m_shadow.getData(), p_data, p_size);
  }
  GLuint texture = 0;
  gl.glGenTextures(1, &texture);
  if (texture == 0) {
    ZOR_LOG_WARN("Unable to create texture-backed storage texture");
    return FALSE;
  }
  m_texture = texture;
  m_size = p_size;
  m_textureWidth = static_cast<uint32_t>(width);
  m_textureHeight = static_cast<uint32_t>(height);
  m_textureMode = TRUE;
  // The fields are set before this call because uploadTextureStorage tests the texture name and
  // the mode, and takes its dimensions from them. The release on failure undoes them all.
  if (!uploadTextureStorage()) {
    releaseDeviceBuffer();
    return FALSE;
  }
  return TRUE;
}

bool_t OpenGLStorageBuffer::uploadTextureStorage() {
  if (m_texture == 0 || !m_textureMode) {
    return FALSE;
  }
  const OpenGLEntryPoints& gl = zor_gl();
  gl.glBindTexture(GL_TEXTURE_2D, m_texture);
  // Integer textures cannot be filtered, and the default minifying filter expects mipmaps that are
  // not supplied here; without GL_NEAREST the texture would be incomplete and its reads undefined.
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A row is a multiple of 16 bytes, so an alignment of 4 adds no padding between rows. It is set
  // each time because it is context state that other uploads may have changed.
  gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // The integer format and type carry the 32-bit words over without conversion, so the shader sees
  // the same bits as the shadow.
  gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32UI, static_cast<GLsizei>(m_textureWidth),
                  static_cast<GLsizei>(m_textureHeight), 0, GL_RGBA_INTEGER, GL_UNSIGNED_INT, m_shadow.getData());
  const GLenum error = lastError();
  if (error != GL_NO_ERROR) {
    ZOR_LOG_WARN("glTexImage2D failed for texture-backed storage buffer with OpenGL error:0x%x", error);
    return FALSE;
  }
  return TRUE;
}

}  // namespace zor
