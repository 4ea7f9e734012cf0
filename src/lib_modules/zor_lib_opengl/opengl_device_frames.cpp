// The device's drawables, frames, viewport and scissor, and its teardown.
#include "lib_modules/zor_lib_opengl/opengl_device.h"
#include "lib_modules/zor_lib_opengl/opengl_window_drawable.h"
#include "zor_common/base/log.h"
#include "zor_common/graphics/device/i_device_image_texture_2d.h"
#include "zor_common/graphics/device/i_device_storage_buffer.h"
#include "zor_common/system/i_window.h"
#include "zor_system/x11/x11_error_trap.h"

namespace zor {

// An X11 drawable just records the window's id, while a Wayland one also needs an EGL surface and
// a native EGL window. Either way the drawable takes a reference on p_window, and it does so only
// once nothing more can fail, so the error returns have no reference to give back.
IDeviceDrawable* OpenGLDevice::createWindowDrawable(IWindow* p_window) {
  if (p_window == nullptr) {
    ZOR_LOG_WARN("window is NULL");
    return nullptr;
  }
  if (p_window->getSystemDisplayType() != SystemDisplayTypeEnum::WAYLAND) {
    OpenGLWindowDrawable* drawable = new OpenGLWindowDrawable();
    drawable->setGraphicsDevice(m_conventions.getOwner());
    p_window->addRef();
    drawable->m_window = p_window;
    drawable->m_x11Window = static_cast<Window>(p_window->getOSWindow());
    return drawable;
  }
  const OpenGLModuleState& egl = zor_openGLState();
  if (m_eglDisplay == EGL_NO_DISPLAY || m_eglConfig == nullptr || egl.wl_egl_window_create == nullptr ||
      egl.wl_egl_window_destroy == nullptr) {
    ZOR_LOG_WARN("OpenGLDevice has invalid EGL state for Wayland window drawable creation");
    return nullptr;
  }
  wl_surface* surface = reinterpret_cast<wl_surface*>(p_window->getOSWindow());
  if (surface == nullptr) {
    ZOR_LOG_WARN("Unable to create OpenGLWindowDrawable from invalid Wayland surface handle");
    return nullptr;
  }
  int32_t width = 1;
  int32_t height = 1;
  zor_getOpenGLWindowPixelSize(p_window, width, height);
  EGLSurface eglSurface = EGL_NO_SURFACE;
  wl_egl_window* eglWindow = nullptr;
  if (m_eglSurface != EGL_NO_SURFACE && m_eglWindow != nullptr) {
    // The first drawable takes over what initialisation made.
    eglSurface = m_eglSurface;
    eglWindow = m_eglWindow;
    // Clearing the device's fields hands the pair over: releaseDeviceObjects will not destroy
    // them, and the next Wayland drawable makes a pair of its own.
    m_eglSurface = EGL_NO_SURFACE;
    m_eglWindow = nullptr;
  } else {
    eglWindow = egl.wl_egl_window_create(surface, width, height);
    if (eglWindow == nullptr) {
      ZOR_LOG_WARN("Unable to create Wayland EGL window for OpenGL window drawable");
      return nullptr;
    }
    eglSurface = egl.eglCreateWindowSurface != nullptr
                     ? egl.eglCreateWindowSurface(m_eglDisplay, m_eglConfig,
                                                  reinterpret_cast<EGLNativeWindowType>(eglWindow), nullptr)
                     : EGL_NO_SURFACE;
    if (eglSurface == EGL_NO_SURFACE) {
      ZOR_LOG_WARN("Unable to create EGL window surface for OpenGL window drawable");
      // No drawable owns the native window yet, so it has to be destroyed here.
      egl.wl_egl_window_destroy(eglWindow);
      return nullptr;
    }
  }
  OpenGLWindowDrawable* drawable = new OpenGLWindowDrawable();
  drawable->setGraphicsDevice(m_conventions.getOwner());
  p_window->addRef();
  drawable->m_window = p_window;
  drawable->m_eglSurface = eglSurface;
  drawable->m_eglWindow = eglWindow;
  drawable->m_eglDisplay = m_eglDisplay;
  return drawable;
}

// Makes the drawable's surface current and records it in the device only when that succeeds, so a
// refused drawable leaves the previous one recorded. Null just forgets the current drawable,
// without touching the OpenGL context.
bool_t OpenGLDevice::setDrawableForRendering(IDeviceDrawable* p_drawable) {
  DeviceState& state = m_conventions.getState();
  if (p_drawable == nullptr) {
    state.m_currDrawable = nullptr;
    return TRUE;
  }
  if (!p_drawable->findClassGUID(ZOR_OPENGL_WINDOW_DRAWABLE_CLASS_GUID)) {
    ZOR_LOG_WARN("OpenGLDevice only supports OpenGLWindowDrawable for rendering at this stage");
    return FALSE;
  }
  OpenGLWindowDrawable* drawable = static_cast<OpenGLWindowDrawable*>(p_drawable);
  // createWindowDrawable fills in m_eglSurface only for Wayland, so the field decides between the
  // EGL path here and the GLX path below.
  if (drawable->m_eglSurface != EGL_NO_SURFACE) {
    if (m_eglContext == EGL_NO_CONTEXT || drawable->m_eglDisplay == EGL_NO_DISPLAY) {
      ZOR_LOG_WARN("OpenGLDevice has invalid EGL context or drawable state");
      return FALSE;
    }
    const OpenGLModuleState& egl = zor_openGLState();
    if (egl.eglMakeCurrent == nullptr ||
        !egl.eglMakeCurrent(drawable->m_eglDisplay, drawable->m_eglSurface, drawable->m_eglSurface, m_eglContext)) {
      ZOR_LOG_WARN("Unable to make OpenGL EGL drawable current");
      return FALSE;
    }
    m_eglDisplay = drawable->m_eglDisplay;
    m_eglCurrentSurface = drawable->m_eglSurface;
    state.m_currDrawable = p_drawable;
    // The size is read from m_currDrawable, so it can be refreshed only after that field is set.
    updateFramebufferSize();
    return TRUE;
  }
  if (m_glxContext == nullptr || m_x11Display == nullptr || drawable->m_x11Window == 0) {
    ZOR_LOG_WARN("OpenGLDevice has invalid GLX context or drawable state");
    return FALSE;
  }
  auto makeCurrent = reinterpret_cast<decltype(&::glXMakeCurrent)>(zor_openGLGetProcAddress("glXMakeCurrent"));
  bool_t current = FALSE;
  if (makeCurrent != nullptr) {
    // A window of another visual draws an X error rather than a failed call.
    X11ErrorTrap trap;
    // The trap must exist before the call, and it is checked only if the call itself reports
    // success. Both must agree before the drawable counts as current.
    current = makeCurrent(m_x11Display, drawable->m_x11Window, m_glxContext) && !trap.check(m_x11Display);
  }
  if (!current) {
    ZOR_LOG_WARN("Unable to make OpenGL GLX drawable current");
    return FALSE;
  }
  m_glxDrawable = drawable->m_x11Window;
  state.m_currDrawable = p_drawable;
  updateFramebufferSize();
  return TRUE;
}

// Takes the size in pixels from the current drawable's window. With no usable window it stores
// zeros, which make ensureBlurTargets fail and flipRectY return its rectangle unchanged.
void OpenGLDevice::updateFramebufferSize() {
  IDeviceDrawable* current = m_conventions.getState().m_currDrawable;
  if (current == nullptr || !current->findClassGUID(ZOR_OPENGL_WINDOW_DRAWABLE_CLASS_GUID) ||
      static_cast<OpenGLWindowDrawable*>(current)->getWindow(FALSE) == nullptr) {
    m_framebufferWidth = 0;
    m_framebufferHeight = 0;
    return;
  }
  OpenGLWindowDrawable* drawable = static_cast<OpenGLWindowDrawable*>(current);
  int32_t width = 1;
  int32_t height = 1;
  zor_getOpenGLWindowPixelSize(drawable->getWindow(FALSE), width, height);
  if (drawable->m_eglWindow != nullptr && zor_openGLState().wl_egl_window_resize != nullptr) {
    // A native Wayland EGL window does not follow its surface's size by itself, so without this
    // call the buffers would keep their old size.
    zor_openGLState().wl_egl_window_resize(drawable->m_eglWindow, width, height, 0, 0);
  }
  m_framebufferWidth = width;
  m_framebufferHeight = height;
}

// Callers measure y from the top, OpenGL from the bottom. In a framebuffer 600 high, a rectangle
// at y = 10 with height 100 moves to 600 - 10 - 100 = 490. x, width and height stay as they are.
Rect<int> OpenGLDevice::flipRectY(const Rect<int>& p_rect) const {
  Rect<int> flipped = p_rect;
  if (m_framebufferHeight > 0) {
    flipped.y = m_framebufferHeight - p_rect.y - p_rect.height;
  }
  return flipped;
}

// Stores the rectangle unflipped even before the device is initialised. The flip is worked out at
// each call, so beginFrameRendering can apply the stored value again after the framebuffer height
// has changed.
void OpenGLDevice::setViewport(const Rect<int>& p_viewport) {
  DeviceState& state = m_conventions.getState();
  state.m_viewport = p_viewport;
  if (state.m_initialized && zor_openGLIsLinked()) {
    const Rect<int> flipped = flipRectY(p_viewport);
    zor_gl().glViewport(flipped.x, flipped.y, flipped.width, flipped.height);
  }
}

void OpenGLDevice::setScissor(const Rect<int>& p_scissor) {
  DeviceState& state = m_conventions.getState();
  state.m_scissor = p_scissor;
  if (!state.m_initialized || !zor_openGLIsLinked()) {
    return;
  }
  // An empty rectangle means no clipping at all, not that everything is clipped. A width of 0
  // therefore lets drawing reach the whole framebuffer.
  if (p_scissor.width < 1 || p_scissor.height < 1) {
    zor_gl().glDisable(GL_SCISSOR_TEST);
    return;
  }
  const Rect<int> flipped = flipRectY(p_scissor);
  zor_gl().glEnable(GL_SCISSOR_TEST);
  zor_gl().glScissor(flipped.x, flipped.y, flipped.width, flipped.height);
}

// Opens the frame and clears colour, depth and stencil. Without linked OpenGL it still marks the
// frame as started and returns TRUE, so begin and end calls stay paired.
bool_t OpenGLDevice::beginFrameRendering(const ColorRGBA<float>& p_clearColor, float p_clearDepth) {
  if (!m_conventions.checkBeginFrame(ZOR_FUNCTION)) {
    return FALSE;
  }
  DeviceState& state = m_conventions.getState();
  state.m_frameRendering = TRUE;
  if (!zor_openGLIsLinked()) {
    return TRUE;
  }
  // glClear obeys the scissor, so the stored one must be in place first; a non-empty scissor
  // limits the clear to its own area.
  setViewport(state.m_viewport);
  setScissor(state.m_scissor);
  const OpenGLEntryPoints& gl = zor_gl();
  gl.glClearColor(p_clearColor.r, p_clearColor.g, p_clearColor.b, p_clearColor.a);
  gl.glClearDepth(static_cast<double>(p_clearDepth));
  gl.glClearStencil(0);
  // The stencil clear writes only the bits this mask allows, so a narrower mask left by an earlier
  // draw would keep old values alive.
  gl.glStencilMask(0xFF);
  gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  return TRUE;
}

void OpenGLDevice::endFrameRendering(bool_t p_present) {
  if (!m_conventions.checkEndFrame(ZOR_FUNCTION)) {
    return;
  }
  if (p_present) {
    const OpenGLModuleState& egl = zor_openGLState();
    // Before a drawable has been made current there is no current surface, and the one held by the
    // device is used instead.
    EGLSurface surface = m_eglCurrentSurface != EGL_NO_SURFACE ? m_eglCurrentSurface : m_eglSurface;
    if (m_eglDisplay != EGL_NO_DISPLAY && surface != EGL_NO_SURFACE) {
      if (egl.eglSwapBuffers != nullptr) {
        egl.eglSwapBuffers(m_eglDisplay, surface);
      }
    } else if (m_x11Display != nullptr && m_glxDrawable != 0) {
      auto swap = reinterpret_cast<decltype(&::glXSwapBuffers)>(zor_openGLGetProcAddress("glXSwapBuffers"));
      if (swap != nullptr) {
        swap(m_x11Display, m_glxDrawable);
      }
    }
  }
  // The frame ends even if nothing was presented or the swap function could not be found;
  // otherwise the device would stay inside the frame.
  m_conventions.getState().m_frameRendering = FALSE;
}

// Works only inside a frame and, like any glClear, within the current scissor.
void OpenGLDevice::clearColor(const ColorRGBA<float>& p_color) {
  if (!m_conventions.checkFrameDrawing(ZOR_FUNCTION) || !zor_openGLIsLinked()) {
    return;
  }
  zor_gl().glClearColor(p_color.r, p_color.g, p_color.b, p_color.a);
  zor_gl().glClear(GL_COLOR_BUFFER_BIT);
}

void OpenGLDevice::clearDepth(float p_depth) {
  if (!m_conventions.checkFrameDrawing(ZOR_FUNCTION) || !zor_openGLIsLinked()) {
    return;
  }
  zor_gl().glClearDepth(static_cast<double>(p_depth));
  zor_gl().glClear(GL_DEPTH_BUFFER_BIT);
}

// Teardown runs from the inside out: first the OpenGL objects, which need a current context to be
// deleted, then the context, and last the display connection. The fields are reset as well, so a
// second call finds no handles to free.
void OpenGLDevice::releaseDeviceObjects() {
  m_conventions.getState().m_currDrawable = nullptr;
  releaseFilterResources();
  const bool_t linked = zor_openGLIsLinked();
  const OpenGLEntryPoints& gl = zor_gl();
  if (linked) {
    if (m_texturedProgram != 0) {
      gl.glDeleteProgram(m_texturedProgram);
    }
    if (m_solidColorProgram != 0) {
      gl.glDeleteProgram(m_solidColorProgram);
    }
  }
  m_texturedProgram = 0;
  m_solidColorProgram = 0;
  m_materialVertexStream.release();
  m_pushBlockStream.release();
  m_uniformOffsetAlignment = 0;
  dropOwnResource(m_emptyImageTexture2D);
  if (m_textureCopyFramebuffer != 0 && linked) {
    gl.glDeleteFramebuffers(1, &m_textureCopyFramebuffer);
  }
  m_textureCopyFramebuffer = 0;
  dropOwnResource(m_emptyPathContoursStorageBuffer);
  dropOwnResource(m_emptyPathSegmentsStorageBuffer);
  if (m_glslGenerator != nullptr) {
    m_glslGenerator->release();
    m_glslGenerator = nullptr;
  }
  const OpenGLModuleState& egl = zor_openGLState();
  if (m_eglDisplay != EGL_NO_DISPLAY) {
    if (egl.eglMakeCurrent != nullptr) {
      // EGL puts off destroying a context or surface that is still current, so both are detached
      // first.
      egl.eglMakeCurrent(m_eglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    if (m_eglSurface != EGL_NO_SURFACE && egl.eglDestroySurface != nullptr) {
      egl.eglDestroySurface(m_eglDisplay, m_eglSurface);
    }
    // The surface was built on this native window, so the window goes after it.
    if (m_eglWindow != nullptr && egl.wl_egl_window_destroy != nullptr) {
      egl.wl_egl_window_destroy(m_eglWindow);
    }
    if (m_eglContext != EGL_NO_CONTEXT && egl.eglDestroyContext != nullptr) {
      egl.eglDestroyContext(m_eglDisplay, m_eglContext);
    }
    if (egl.eglTerminate != nullptr) {
      egl.eglTerminate(m_eglDisplay);
    }
  }
  if (m_x11Display != nullptr && m_glxContext != nullptr) {
    auto makeCurrent = reinterpret_cast<decltype(&::glXMakeCurrent)>(zor_openGLGetProcAddress("glXMakeCurrent"));
    auto destroyContext =
        reinterpret_cast<decltype(&::glXDestroyContext)>(zor_openGLGetProcAddress("glXDestroyContext"));
    if (makeCurrent != nullptr) {
      // Detaches the context from this thread before it is destroyed, for the same reason as on
      // the EGL path.
      makeCurrent(m_x11Display, None, nullptr);
    }
    if (destroyContext != nullptr) {
      destroyContext(m_x11Display, m_glxContext);
    }
  }
  // The GLX calls above use this connection, so it is closed after them.
  if (m_x11Display != nullptr) {
    XCloseDisplay(m_x11Display);
  }
  m_x11Display = nullptr;
  m_glxContext = nullptr;
  m_glxDrawable = 0;
  m_eglDisplay = EGL_NO_DISPLAY;
  m_eglConfig = nullptr;
  m_eglContext = EGL_NO_CONTEXT;
  m_eglSurface = EGL_NO_SURFACE;
  m_eglCurrentSurface = EGL_NO_SURFACE;
  m_eglWindow = nullptr;
}

}  // namespace zor
