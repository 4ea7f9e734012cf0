// CairoPathBuffer, the software device's path buffer: a 2D shape turned into cairo paths once,
// replayed by every path command that draws it. Curves stay curves; cairo flattens them when the
// path is filled or stroked.
#pragma once

#include <cairo.h>

#include "zor_common/layout/rect.h"
#include "zor_common/reflection/class_guids_lib_cairo.h"
#include "zor_common/shape2d/shape2d.h"
#include "zor_common/wrappers/w_device_path_buffer.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

struct CairoPathBufferLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("CairoPathBuffer", ZOR_CAIRO_PATH_BUFFER_CLASS_GUID)
};

class CairoPathBuffer : public WrapperLevelT<CairoPathBuffer, WDevicePathBuffer, CairoPathBufferLevel> {
 public:
  CairoPathBuffer() = default;
  CairoPathBuffer(const CairoPathBuffer&) = delete;
  CairoPathBuffer& operator=(const CairoPathBuffer&) = delete;
  ~CairoPathBuffer() override;

  virtual void clearPathData() {
    if (m_strokeOutline != nullptr) {
      cairo_path_destroy(m_strokeOutline);
      m_strokeOutline = nullptr;
    }
    if (m_fillOutline != nullptr) {
      cairo_path_destroy(m_fillOutline);
      m_fillOutline = nullptr;
    }
  }
  // Keeps p_shape with a reference of its own.
  void setShape(Shape2D<float>* p_shape) {
    if (p_shape != nullptr) {
      p_shape->addRef();
    }
    if (m_shape != nullptr) {
      m_shape->release();
    }
    m_shape = p_shape;
  }
  Shape2D<float>* getShape() const { return m_shape; }

  // The reference rectangle the shape's anchored points are solved against.
  Rect<float> m_rectangle = Rect<float>(0, 0, 0, 0);
  // A graph's open curve, without the base line that closes its fill; null for other shapes.
  cairo_path_t* m_strokeOutline = nullptr;
  // The shape's complete path; null until the first successful refresh.
  cairo_path_t* m_fillOutline = nullptr;

 private:
  Shape2D<float>* m_shape = nullptr;
};

// Turns one shape into cairo paths on p_context, its anchored points solved against p_rect: the
// complete outline and, for a graph, its open curve (null otherwise), both for the caller. FALSE,
// with nothing handed out, for a kind that has no path here or a shape too degenerate to draw;
// the context is left without a path and with its state as it was.
bool_t zor_buildCairoShapePaths(cairo_t* p_context, const Shape2D<float>& p_shape, const Rect<float>& p_rect,
                                cairo_path_t*& p_stroke, cairo_path_t*& p_fill);

}  // namespace zor
