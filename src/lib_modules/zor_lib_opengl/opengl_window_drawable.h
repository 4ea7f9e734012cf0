// OpenGLWindowDrawable: what the OpenGL device renders into for one window. On X11 it names the
// window, which the window object owns and the device draws into through its own connection; on
// Wayland it owns the Wayland EGL window and the EGL surface over the window's surface, and
// destroys both with itself.
#pragma once

#include "lib_modules/zor_lib_opengl/opengl_functions.h"
#include "zor_common/reflection/class_guids_lib_opengl.h"
#include "zor_common/system/i_window.h"
#include "zor_common/wrappers/w_device_window_drawable.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

struct OpenGLWindowDrawableLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("OpenGLWindowDrawable", ZOR_OPENGL_WINDOW_DRAWABLE_CLASS_GUID)
};

class OpenGLWindowDrawable
    : public WrapperLevelT<OpenGLWindowDrawable, WDeviceWindowDrawable, OpenGLWindowDrawableLevel> {
 public:
  ~OpenGLWindowDrawable() override;

  IWindow* getWindow(bool_t p_addRef) const override {
    if (p_addRef && m_window != nullptr) {
      m_window->addRef();
    }
    return m_window;
  }

  // Held with one reference.
  IWindow* m_window = nullptr;
  Window m_x11Window = 0;
  EGLDisplay m_eglDisplay = EGL_NO_DISPLAY;
  EGLSurface m_eglSurface = EGL_NO_SURFACE;
  wl_egl_window* m_eglWindow = nullptr;
};

// The window's surface size in pixels, truncated and at least 1 x 1.
void zor_getOpenGLWindowPixelSize(const IWindow* p_window, int32_t& p_width, int32_t& p_height);

}  // namespace zor
