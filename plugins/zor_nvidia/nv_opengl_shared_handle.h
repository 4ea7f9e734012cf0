// NvOpenGLSharedHandle travels with an OpenGL texture as the shared handle of an ISharedTexture: it
// tells a consumer how to make the texture's context current on its thread and which mutex guards
// that context. NvEncOpenGLContextGuard locks such a handle and makes its context current for a
// scope.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/zor_threading/mutex.h"

namespace zor {

// Called with a null drawable and context it releases the context from the calling thread; it
// answers non-zero on success.
typedef int (*NvMakeCurrentFunction)(void* p_display, uintptr_t p_drawable, void* p_context);

struct NvOpenGLSharedHandle {
  uint32_t size;
  // GL_TEXTURE_2D or GL_TEXTURE_RECTANGLE; 0 means the handle cannot be made current.
  uint32_t textureTarget;
  // makeCurrent's first argument: an X display, an EGL record, an upload context or a texture.
  void* display;
  uintptr_t drawable;
  // Consumers compare it to learn that the producer's context changed.
  void* context;
  NvMakeCurrentFunction makeCurrent;
  Mutex* mutex;
};
static_assert(sizeof(NvOpenGLSharedHandle) == 48);

inline constexpr uint32_t NV_OPENGL_SHARED_HANDLE_SIZE = 48;

// A record is accepted only when it is at least as large as this layout and names all it needs.
inline bool zor_isUsableNvOpenGLSharedHandle(const NvOpenGLSharedHandle* p_handle) {
  return p_handle != nullptr && p_handle->size >= NV_OPENGL_SHARED_HANDLE_SIZE && p_handle->display != nullptr &&
         p_handle->drawable != 0 && p_handle->context != nullptr && p_handle->makeCurrent != nullptr &&
         p_handle->mutex != nullptr;
}

}  // namespace zor

// Holds the handle's mutex for as long as its context is current; release() (or the destructor)
// releases the context first, then the mutex.
class NvEncOpenGLContextGuard {
 public:
  NvEncOpenGLContextGuard() = default;
  ~NvEncOpenGLContextGuard() { release(); }
  NvEncOpenGLContextGuard(const NvEncOpenGLContextGuard&) = delete;
  NvEncOpenGLContextGuard& operator=(const NvEncOpenGLContextGuard&) = delete;

  // False, with nothing held, when the handle is unusable or its context cannot be made current.
  bool makeCurrent(const zor::NvOpenGLSharedHandle* p_handle) {
    release();
    if (!zor::zor_isUsableNvOpenGLSharedHandle(p_handle) || p_handle->textureTarget == 0) {
      return false;
    }
    m_handle = p_handle;
    m_mutex = p_handle->mutex;
    m_mutex->lock();
    m_makeCurrent = p_handle->makeCurrent;
    if (m_makeCurrent(p_handle->display, p_handle->drawable, p_handle->context) == 0) {
      release();
      return false;
    }
    m_madeCurrent = 1;
    return true;
  }

  void release() {
    if (m_madeCurrent != 0) {
      m_makeCurrent(m_handle->display, 0, nullptr);
      m_madeCurrent = 0;
    }
    if (m_mutex != nullptr) {
      m_mutex->unlock();
      m_mutex = nullptr;
    }
  }

 private:
  const zor::NvOpenGLSharedHandle* m_handle = nullptr;
  zor::Mutex* m_mutex = nullptr;
  zor::NvMakeCurrentFunction m_makeCurrent = nullptr;
  uint8_t m_madeCurrent = 0;
};
