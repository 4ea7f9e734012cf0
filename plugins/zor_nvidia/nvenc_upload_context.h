// NvEncUploadContext: an offscreen OpenGL context of the encoder's own (a GLX pbuffer, an EGL
// pbuffer on an NVIDIA device, or a context sharing objects with the one current on the calling
// thread) that uploads a system-memory image into a texture of its own. Its handle lets the encoder
// make it current like any producer's context.
#pragma once

#include <cstdint>

#include "nv_opengl_shared_handle.h"
#include "nvenc_glx_context.h"
#include "zor_common/base/types.h"
#include "zor_common/zor_threading/mutex.h"

namespace zor {
class IImage;
}  // namespace zor

class NvEncUploadContext {
 public:
  typedef unsigned int (*EGLMakeCurrentFunction)(void*, void*, void*, void*);

  NvEncUploadContext();
  ~NvEncUploadContext();
  NvEncUploadContext(const NvEncUploadContext&) = delete;
  NvEncUploadContext& operator=(const NvEncUploadContext&) = delete;

  // Opens libGL, then a GLX pbuffer context on a private display, else the headless EGL context;
  // the new context is left current. False when neither can be made.
  zor::bool_t initializeOffscreen();
  // The headless EGL context on the first NVIDIA EGL device.
  zor::bool_t initializeEGL();
  void releaseEGL();
  // A context sharing objects with the one current on the calling thread (not made current).
  zor::bool_t initializeShared();
  // Uploads the image into the texture (the context is current); false on bad input or an
  // OpenGL error, which is logged.
  zor::bool_t upload(zor::IImage* p_image);

  // The handle's makeCurrent for the EGL variants: p_self is the upload context.
  static int makeCurrent(void* p_self, uintptr_t p_drawable, void* p_context);

  const zor::NvOpenGLSharedHandle& getHandle() const { return m_handle; }
  uint32_t getTexture() const { return m_texture; }
  uint32_t getTextureWidth() const { return m_textureWidth; }
  uint32_t getTextureHeight() const { return m_textureHeight; }

 private:
  zor::bool_t initializeGLX(Display* p_display, void* p_share);

  void* m_eglLibrary = nullptr;
  void* m_glLibrary = nullptr;
  void* m_eglDisplay = nullptr;
  void* m_eglSurface = nullptr;
  void* m_eglContext = nullptr;
  EGLMakeCurrentFunction m_eglMakeCurrent = nullptr;
  // Resolved with the EGL objects; they go with them.
  void* m_eglDestroySurface = nullptr;
  void* m_eglDestroyContext = nullptr;
  void* m_eglTerminate = nullptr;
  uint32_t m_texture = 0;
  uint32_t m_textureWidth = 0;
  uint32_t m_textureHeight = 0;
  zor::IImage* m_conversionImage = nullptr;
  zor::Mutex m_mutex;
  zor::NvOpenGLSharedHandle m_handle;
  NvEncGLXContext m_glx;
};
