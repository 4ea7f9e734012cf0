// The software device's drawables: a window's, whose front buffer is handed to the window at the
// end of every presented frame, and an offscreen one of a fixed size. With double buffering each
// also has a back buffer that the device draws into.
#pragma once

#include <cairo.h>

#include "zor_common/layout/rect.h"
#include "zor_common/reflection/class_guids_lib_cairo.h"
#include "zor_common/system/i_window.h"
#include "zor_common/wrappers/w_device_offscreen_drawable.h"
#include "zor_common/wrappers/w_device_window_drawable.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

// The surfaces of one drawable; destroyed with it.
struct CairoDrawableSurfaces {
  CairoDrawableSurfaces() {}
  CairoDrawableSurfaces(const CairoDrawableSurfaces&) = delete;
  CairoDrawableSurfaces& operator=(const CairoDrawableSurfaces&) = delete;
  ~CairoDrawableSurfaces() { destroy(); }
  void destroy() {
    if (m_frontBuffer != nullptr) {
      cairo_surface_destroy(m_frontBuffer);
      m_frontBuffer = nullptr;
    }
    if (m_backBuffer != nullptr) {
      cairo_surface_destroy(m_backBuffer);
      m_backBuffer = nullptr;
    }
  }

  cairo_surface_t* m_frontBuffer = nullptr;
  cairo_surface_t* m_backBuffer = nullptr;
};

struct CairoWindowDrawableLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("CairoWindowDrawable", ZOR_CAIRO_WINDOW_DRAWABLE_CLASS_GUID)
};

class CairoWindowDrawable
    : public WrapperLevelT<CairoWindowDrawable, WDeviceWindowDrawable, CairoWindowDrawableLevel> {
 public:
  ~CairoWindowDrawable() override {
    m_surfaces.destroy();
    if (m_window != nullptr) {
      m_window->release();
    }
  }

  // The context finds the window through its drawable, to draw the window's own decoration; the
  // inner level keeps none.
  IWindow* getWindow(bool_t p_addRef) const override {
    if (p_addRef && m_window != nullptr) {
      m_window->addRef();
    }
    return m_window;
  }

  CairoDrawableSurfaces m_surfaces;
  // Held with one reference.
  IWindow* m_window = nullptr;
  // The window's surface rectangle with its size in pixels, as of the last preparation.
  Rect<double> m_surfaceRect = Rect<double>(0, 0, 0, 0);
};

struct CairoOffscreenDrawableLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("CairoOffscreenDrawable", ZOR_CAIRO_OFFSCREEN_DRAWABLE_CLASS_GUID)
};

class CairoOffscreenDrawable
    : public WrapperLevelT<CairoOffscreenDrawable, WDeviceOffscreenDrawable, CairoOffscreenDrawableLevel> {
 public:
  CairoDrawableSurfaces m_surfaces;
};

}  // namespace zor
