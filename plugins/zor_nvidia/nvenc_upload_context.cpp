#include "nvenc_upload_context.h"

#include <cstring>

#include "nv_egl_display_registry.h"
#include "nv_gl_functions.h"
#include "zor_common/base/log.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/object_factory.h"

#include <GL/glx.h>

namespace {

// The attributes of every EGL context made here: OpenGL 4.2, core profile.
const EGLint CONTEXT_ATTRIBUTES[] = {EGL_CONTEXT_MAJOR_VERSION, 4, EGL_CONTEXT_MINOR_VERSION, 2,
                                     EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
const EGLint PBUFFER_ATTRIBUTES[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};

struct EGLFunctions {
  ZOR_NV_GL_FUNCTION(eglGetProcAddress);
  ZOR_NV_GL_FUNCTION(eglInitialize);
  ZOR_NV_GL_FUNCTION(eglQueryString);
  ZOR_NV_GL_FUNCTION(eglChooseConfig);
  ZOR_NV_GL_FUNCTION(eglBindAPI);
  ZOR_NV_GL_FUNCTION(eglCreateContext);
  ZOR_NV_GL_FUNCTION(eglCreatePbufferSurface);
  ZOR_NV_GL_FUNCTION(eglTerminate);
  ZOR_NV_GL_FUNCTION(eglMakeCurrent);
  ZOR_NV_GL_FUNCTION(eglDestroySurface);
  ZOR_NV_GL_FUNCTION(eglDestroyContext);
  ZOR_NV_GL_FUNCTION(eglGetCurrentContext);
  ZOR_NV_GL_FUNCTION(eglGetCurrentDisplay);
  ZOR_NV_GL_FUNCTION(eglQueryContext);
};

struct UploadFunctions {
  ZOR_NV_GL_FUNCTION(glGenTextures);
  ZOR_NV_GL_FUNCTION(glBindTexture);
  ZOR_NV_GL_FUNCTION(glTexImage2D);
  ZOR_NV_GL_FUNCTION(glTexSubImage2D);
  ZOR_NV_GL_FUNCTION(glPixelStorei);
  ZOR_NV_GL_FUNCTION(glBindBuffer);
  ZOR_NV_GL_FUNCTION(glGetError);
};

// The widest row whose byte count still fits in 31 bits, by bytes per pixel.
constexpr uint32_t MAX_WIDTH_3 = 715827882;
constexpr uint32_t MAX_WIDTH_4 = 536870911;

}  // namespace

NvEncUploadContext::NvEncUploadContext() {
  memset(&m_handle, 0, sizeof(m_handle));
  m_handle.size = zor::NV_OPENGL_SHARED_HANDLE_SIZE;
  m_handle.textureTarget = GL_TEXTURE_2D;
  m_handle.mutex = &m_mutex;
}

NvEncUploadContext::~NvEncUploadContext() {
  if (zor::zor_isUsableNvOpenGLSharedHandle(&m_handle)) {
    NvEncOpenGLContextGuard guard;
    if (m_texture != 0 && guard.makeCurrent(&m_handle)) {
      decltype(&::glDeleteTextures) deleteTextures = nullptr;
      if (zor_resolveNvGLFunction(m_glLibrary, "glDeleteTextures", deleteTextures)) {
        deleteTextures(1, &m_texture);
      }
    }
  }
  if (m_conversionImage != nullptr) {
    m_conversionImage->release();
    m_conversionImage = nullptr;
  }
  releaseEGL();
  zor_freeNvGLLibrary(m_glLibrary);
  m_glx.destroy();
}

zor::bool_t NvEncUploadContext::initializeGLX(Display* p_display, void* p_share) {
  if (!m_glx.initialize(p_display, p_share)) {
    return FALSE;
  }
  m_handle.display = m_glx.display;
  m_handle.drawable = m_glx.pbuffer;
  m_handle.context = m_glx.context;
  m_handle.makeCurrent = reinterpret_cast<zor::NvMakeCurrentFunction>(m_glx.glXMakeCurrent);
  return TRUE;
}

zor::bool_t NvEncUploadContext::initializeOffscreen() {
  if (m_glLibrary == nullptr) {
    m_glLibrary = zor_loadNvGLLibrary(ZOR_NV_LIBGL_NAME);
  }
  if (m_glLibrary == nullptr) {
    return FALSE;
  }
  if (initializeGLX(nullptr, nullptr)) {
    return TRUE;
  }
  m_glx.destroy();
  if (initializeEGL()) {
    return TRUE;
  }
  releaseEGL();
  return FALSE;
}

zor::bool_t NvEncUploadContext::initializeEGL() {
  if (m_eglLibrary == nullptr) {
    m_eglLibrary = zor_loadNvGLLibrary(ZOR_NV_LIBEGL_NAME);
  }
  EGLFunctions f;
  if (!ZOR_NV_RESOLVE(m_eglLibrary, f, eglGetProcAddress) || !ZOR_NV_RESOLVE(m_eglLibrary, f, eglInitialize) ||
      !ZOR_NV_RESOLVE(m_eglLibrary, f, eglQueryString) || !ZOR_NV_RESOLVE(m_eglLibrary, f, eglChooseConfig) ||
      !ZOR_NV_RESOLVE(m_eglLibrary, f, eglBindAPI) || !ZOR_NV_RESOLVE(m_eglLibrary, f, eglCreateContext) ||
      !ZOR_NV_RESOLVE(m_eglLibrary, f, eglCreatePbufferSurface) || !ZOR_NV_RESOLVE(m_eglLibrary, f, eglTerminate) ||
      !ZOR_NV_RESOLVE(m_eglLibrary, f, eglMakeCurrent) || !ZOR_NV_RESOLVE(m_eglLibrary, f, eglDestroySurface) ||
      !ZOR_NV_RESOLVE(m_eglLibrary, f, eglDestroyContext)) {
    return FALSE;
  }
  auto queryDevices = reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(f.eglGetProcAddress("eglQueryDevicesEXT"));
  auto platformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(f.eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (queryDevices == nullptr || platformDisplay == nullptr) {
    return FALSE;
  }
  m_eglMakeCurrent = reinterpret_cast<EGLMakeCurrentFunction>(f.eglMakeCurrent);
  m_eglDestroySurface = reinterpret_cast<void*>(f.eglDestroySurface);
  m_eglDestroyContext = reinterpret_cast<void*>(f.eglDestroyContext);
  m_eglTerminate = reinterpret_cast<void*>(f.eglTerminate);
  EGLDeviceEXT devices[32];
  EGLint count = 0;
  if (queryDevices(32, devices, &count) == EGL_FALSE) {
    return FALSE;
  }
  for (EGLint i = 0; i < count && m_eglDisplay == nullptr; ++i) {
    EGLDisplay display = platformDisplay(EGL_PLATFORM_DEVICE_EXT, devices[i], nullptr);
    if (display == EGL_NO_DISPLAY ||
        !zor::nvAcquireEGLDisplay(display, reinterpret_cast<zor::NvEGLInitializeFunction>(f.eglInitialize))) {
      continue;
    }
    const char* vendor = f.eglQueryString(display, EGL_VENDOR);
    if (vendor != nullptr && strstr(vendor, "NVIDIA") != nullptr) {
      m_eglDisplay = display;
    } else {
      zor::nvReleaseEGLDisplay(display, reinterpret_cast<zor::NvEGLTerminateFunction>(f.eglTerminate));
    }
  }
  if (m_eglDisplay == nullptr) {
    return FALSE;
  }
  const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                     EGL_RED_SIZE,     8,               EGL_GREEN_SIZE,      8,
                                     EGL_BLUE_SIZE,    8,               EGL_NONE};
  EGLConfig config = nullptr;
  EGLint configs = 0;
  if (f.eglChooseConfig(m_eglDisplay, configAttributes, &config, 1, &configs) == EGL_FALSE || configs < 1 ||
      f.eglBindAPI(EGL_OPENGL_API) == EGL_FALSE) {
    return FALSE;
  }
  m_eglContext = f.eglCreateContext(m_eglDisplay, config, EGL_NO_CONTEXT, CONTEXT_ATTRIBUTES);
  m_eglSurface = f.eglCreatePbufferSurface(m_eglDisplay, config, PBUFFER_ATTRIBUTES);
  if (m_eglContext == EGL_NO_CONTEXT || m_eglSurface == EGL_NO_SURFACE) {
    return FALSE;
  }
  m_handle.display = this;
  m_handle.drawable = reinterpret_cast<uintptr_t>(m_eglSurface);
  m_handle.context = m_eglContext;
  m_handle.makeCurrent = &NvEncUploadContext::makeCurrent;
  return f.eglMakeCurrent(m_eglDisplay, m_eglSurface, m_eglSurface, m_eglContext) != EGL_FALSE ? TRUE : FALSE;
}

void NvEncUploadContext::releaseEGL() {
  if (m_eglLibrary == nullptr) {
    return;
  }
  if (m_eglDisplay != nullptr) {
    if (m_eglContext != nullptr && m_eglMakeCurrent != nullptr) {
      m_eglMakeCurrent(m_eglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    if (m_eglSurface != nullptr && m_eglDestroySurface != nullptr) {
      reinterpret_cast<decltype(&::eglDestroySurface)>(m_eglDestroySurface)(m_eglDisplay, m_eglSurface);
    }
    if (m_eglContext != nullptr && m_eglDestroyContext != nullptr) {
      reinterpret_cast<decltype(&::eglDestroyContext)>(m_eglDestroyContext)(m_eglDisplay, m_eglContext);
    }
    zor::nvReleaseEGLDisplay(m_eglDisplay, reinterpret_cast<zor::NvEGLTerminateFunction>(m_eglTerminate));
  }
  if (m_handle.display == this) {
    m_handle.display = nullptr;
    m_handle.drawable = 0;
    m_handle.context = nullptr;
    m_handle.makeCurrent = nullptr;
  }
  zor_freeNvGLLibrary(m_eglLibrary);
  m_eglDisplay = nullptr;
  m_eglSurface = nullptr;
  m_eglContext = nullptr;
  m_eglMakeCurrent = nullptr;
  m_eglDestroySurface = nullptr;
  m_eglDestroyContext = nullptr;
  m_eglTerminate = nullptr;
}

int NvEncUploadContext::makeCurrent(void* p_self, uintptr_t p_drawable, void* p_context) {
  NvEncUploadContext* self = static_cast<NvEncUploadContext*>(p_self);
  if (self == nullptr || self->m_eglMakeCurrent == nullptr) {
    return 0;
  }
  void* surface = reinterpret_cast<void*>(p_drawable);
  return self->m_eglMakeCurrent(self->m_eglDisplay, surface, surface, p_context) != EGL_FALSE ? 1 : 0;
}

zor::bool_t NvEncUploadContext::initializeShared() {
  if (m_glLibrary == nullptr) {
    m_glLibrary = zor_loadNvGLLibrary(ZOR_NV_LIBGL_NAME);
  }
  if (m_eglLibrary == nullptr) {
    m_eglLibrary = zor_loadNvGLLibrary(ZOR_NV_LIBEGL_NAME);
  }
  if (m_glLibrary == nullptr) {
    return FALSE;
  }
  EGLFunctions f;
  if (ZOR_NV_RESOLVE(m_eglLibrary, f, eglGetCurrentContext) && f.eglGetCurrentContext() != EGL_NO_CONTEXT) {
    if (!ZOR_NV_RESOLVE(m_eglLibrary, f, eglGetCurrentDisplay) || !ZOR_NV_RESOLVE(m_eglLibrary, f, eglInitialize) ||
        !ZOR_NV_RESOLVE(m_eglLibrary, f, eglQueryContext) || !ZOR_NV_RESOLVE(m_eglLibrary, f, eglChooseConfig) ||
        !ZOR_NV_RESOLVE(m_eglLibrary, f, eglBindAPI) || !ZOR_NV_RESOLVE(m_eglLibrary, f, eglCreateContext) ||
        !ZOR_NV_RESOLVE(m_eglLibrary, f, eglCreatePbufferSurface) ||
        !ZOR_NV_RESOLVE(m_eglLibrary, f, eglMakeCurrent) || !ZOR_NV_RESOLVE(m_eglLibrary, f, eglDestroySurface) ||
        !ZOR_NV_RESOLVE(m_eglLibrary, f, eglDestroyContext) || !ZOR_NV_RESOLVE(m_eglLibrary, f, eglTerminate)) {
      return FALSE;
    }
    EGLContext current = f.eglGetCurrentContext();
    EGLDisplay display = f.eglGetCurrentDisplay();
    m_eglMakeCurrent = reinterpret_cast<EGLMakeCurrentFunction>(f.eglMakeCurrent);
    m_eglDestroySurface = reinterpret_cast<void*>(f.eglDestroySurface);
    m_eglDestroyContext = reinterpret_cast<void*>(f.eglDestroyContext);
    m_eglTerminate = reinterpret_cast<void*>(f.eglTerminate);
    if (!zor::nvAcquireEGLDisplay(display, reinterpret_cast<zor::NvEGLInitializeFunction>(f.eglInitialize))) {
      return FALSE;
    }
    m_eglDisplay = display;
    EGLint configID = 0;
    f.eglQueryContext(display, current, EGL_CONFIG_ID, &configID);
    const EGLint configAttributes[] = {EGL_CONFIG_ID, configID, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    if (f.eglChooseConfig(display, configAttributes, &config, 1, &configs) == EGL_FALSE || configs < 1) {
      return FALSE;
    }
    f.eglBindAPI(EGL_OPENGL_API);
    m_eglContext = f.eglCreateContext(display, config, current, CONTEXT_ATTRIBUTES);
    m_eglSurface = f.eglCreatePbufferSurface(display, config, PBUFFER_ATTRIBUTES);
    if (m_eglContext == EGL_NO_CONTEXT || m_eglSurface == EGL_NO_SURFACE) {
      return FALSE;
    }
    m_handle.display = this;
    m_handle.drawable = reinterpret_cast<uintptr_t>(m_eglSurface);
    m_handle.context = m_eglContext;
    m_handle.makeCurrent = &NvEncUploadContext::makeCurrent;
    return TRUE;
  }
  decltype(&::glXGetCurrentDisplay) currentDisplay = nullptr;
  decltype(&::glXGetCurrentContext) currentContext = nullptr;
  if (!zor_resolveNvGLFunction(m_glLibrary, "glXGetCurrentDisplay", currentDisplay) ||
      !zor_resolveNvGLFunction(m_glLibrary, "glXGetCurrentContext", currentContext)) {
    return FALSE;
  }
  Display* display = currentDisplay();
  GLXContext context = currentContext();
  if (display == nullptr || context == nullptr) {
    return FALSE;
  }
  return initializeGLX(display, context);
}

zor::bool_t NvEncUploadContext::upload(zor::IImage* p_image) {
  if (p_image == nullptr) {
    return FALSE;
  }
  zor::IImage* image = p_image;
  uint32_t bytesPerPixel = 4;
  GLenum format = GL_BGRA;
  switch (p_image->getFormat()) {
    case zor::PixelFormatEnum::RGB_24:
      bytesPerPixel = 3;
      format = GL_RGB;
      break;
    case zor::PixelFormatEnum::BGR_24:
      bytesPerPixel = 3;
      format = GL_BGR;
      break;
    case zor::PixelFormatEnum::RGBA_32:
      format = GL_RGBA;
      break;
    case zor::PixelFormatEnum::BGRA_32:
      break;
    default: {
      if (m_conversionImage == nullptr) {
        m_conversionImage = zor_createObjectAs<zor::IImage>(ZOR_IMAGE_CLASS_GUID);
        if (m_conversionImage == nullptr) {
          return FALSE;
        }
      }
      m_conversionImage->init(p_image->getWidth(), p_image->getHeight(), 0, zor::PixelFormatEnum::BGRA_32,
                              zor::ColorSpaceEnum::RGB, zor::PixelFormatEnum::NONE, 0);
      if (m_conversionImage->getData() == nullptr || !p_image->convert(0, 0, 0, m_conversionImage, 0, FALSE)) {
        return FALSE;
      }
      image = m_conversionImage;
      break;
    }
  }
  const uint32_t width = image->getWidth();
  const uint32_t height = image->getHeight();
  const uint32_t pitch = image->getPitch();
  const uint8_t* data = image->getData();
  if (data == nullptr || width > (bytesPerPixel == 3 ? MAX_WIDTH_3 : MAX_WIDTH_4) ||
      pitch < width * bytesPerPixel || (height != 0 && image->getSize() / height < pitch)) {
    return FALSE;
  }
  UploadFunctions f;
  if (!ZOR_NV_RESOLVE(m_glLibrary, f, glGenTextures) || !ZOR_NV_RESOLVE(m_glLibrary, f, glBindTexture) ||
      !ZOR_NV_RESOLVE(m_glLibrary, f, glTexImage2D) || !ZOR_NV_RESOLVE(m_glLibrary, f, glTexSubImage2D) ||
      !ZOR_NV_RESOLVE(m_glLibrary, f, glPixelStorei) || !ZOR_NV_RESOLVE(m_glLibrary, f, glBindBuffer) ||
      !ZOR_NV_RESOLVE(m_glLibrary, f, glGetError)) {
    return FALSE;
  }
  for (int i = 0; i < 16 && f.glGetError() != GL_NO_ERROR; ++i) {
  }
  f.glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
  f.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  f.glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  f.glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  f.glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  f.glPixelStorei(GL_UNPACK_SWAP_BYTES, 0);
  if (m_texture == 0) {
    f.glGenTextures(1, &m_texture);
  }
  f.glBindTexture(GL_TEXTURE_2D, m_texture);
  if (width != m_textureWidth || height != m_textureHeight) {
    f.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(width), static_cast<GLsizei>(height), 0, format,
                   GL_UNSIGNED_BYTE, nullptr);
  }
  if (pitch % bytesPerPixel == 0) {
    f.glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(pitch / bytesPerPixel));
    f.glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height), format,
                      GL_UNSIGNED_BYTE, data);
  } else {
    for (uint32_t row = 0; row < height; ++row) {
      f.glTexSubImage2D(GL_TEXTURE_2D, 0, 0, static_cast<GLint>(row), static_cast<GLsizei>(width), 1, format,
                        GL_UNSIGNED_BYTE, data + size_t{row} * pitch);
    }
  }
  f.glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  f.glBindTexture(GL_TEXTURE_2D, 0);
  const GLenum error = f.glGetError();
  if (error != GL_NO_ERROR) {
    ZOR_LOG_WARN("Unable to upload CPU frame for NvEnc: OpenGL error 0x%X", static_cast<unsigned>(error));
    m_textureWidth = 0;
    m_textureHeight = 0;
    return FALSE;
  }
  m_textureWidth = width;
  m_textureHeight = height;
  return TRUE;
}
