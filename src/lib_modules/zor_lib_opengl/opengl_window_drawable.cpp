/*
 * Releases what a drawable holds for its window, and works out the pixel size of a window's
 * surface.
 */
#include "lib_modules/zor_lib_opengl/opengl_window_drawable.h"

#include <cmath>

namespace zor {

OpenGLWindowDrawable::~OpenGLWindowDrawable() {
  if (m_window != nullptr) {
    m_window->release();
    m_window = nullptr;
  }
  const OpenGLModuleState& state = zor_openGLState();
  // The EGL surface is built on the Wayland EGL window, so it goes first. On X11 these handles
  // keep their null defaults and both calls are skipped.
  if (m_eglSurface != EGL_NO_SURFACE && m_eglDisplay != EGL_NO_DISPLAY && state.eglDestroySurface != nullptr) {
    state.eglDestroySurface(m_eglDisplay, m_eglSurface);
  }
  if (m_eglWindow != nullptr && state.wl_egl_window_destroy != nullptr) {
    state.wl_egl_window_destroy(m_eglWindow);
  }
  m_eglSurface = EGL_NO_SURFACE;
  m_eglWindow = nullptr;
  m_eglDisplay = EGL_NO_DISPLAY;
  m_x11Window = 0;
}

void zor_getOpenGLWindowPixelSize(const IWindow* p_window, int32_t& p_width, int32_t& p_height) {
  const Rect<double>& rect = p_window->getSurfaceRect();
  const double scale = p_window->getLogicalToPixelScaling() * p_window->getPixelToOversizedScaling();
  // Fractions are dropped: 801 units at a scale of 1.25 give 1001.25, hence 1001 pixels. An empty
  // window still gives 1.
  const double width = std::trunc(rect.width * scale);
  const double height = std::trunc(rect.height * scale);
  // A window far beyond any framebuffer is clamped rather than overflowing the conversion.
  p_width = width < 1.0 ? 1 : width > 65535.0 ? 65535 : static_cast<int32_t>(width);
  p_height = height < 1.0 ? 1 : height > 65535.0 ? 65535 : static_cast<int32_t>(height);
}

}  // namespace zor
