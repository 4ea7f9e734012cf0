// Any bytes read as a zbf or XML document holding one 2D shape of float (the input's first byte
// chooses the class as the shape readers' target does, 11 the polygon hull; the second the
// format), turned into cairo paths as the software device does for a path buffer. Whatever the
// shape, the context stays usable, the answer is true exactly for the kinds that have a path,
// only a graph has a curve of its own, and every point cairo hands back is finite.
#include <cairo.h>

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_value_round_trip.h"
#include "lib_modules/zor_lib_cairo/cairo_path_buffer.h"
#include "zor_common/shape2d/arc.h"
#include "zor_common/shape2d/circle.h"
#include "zor_common/shape2d/ellipse.h"
#include "zor_common/shape2d/graph2d.h"
#include "zor_common/shape2d/path2d.h"
#include "zor_common/shape2d/polygon2d.h"
#include "zor_common/shape2d/polygon_hull2d.h"
#include "zor_common/shape2d/rectangle.h"
#include "zor_common/shape2d/spline2d.h"

namespace zor_cairo_shape_path_fuzzer {

void checkPoints(const cairo_path_t* p_path) {
  ZOR_FUZZ_CHECK(p_path->status == CAIRO_STATUS_SUCCESS);
  for (int i = 0; i < p_path->num_data; i += p_path->data[i].header.length) {
    ZOR_FUZZ_CHECK(p_path->data[i].header.length >= 1 && i + p_path->data[i].header.length <= p_path->num_data);
    for (int j = 1; j < p_path->data[i].header.length; ++j) {
      ZOR_FUZZ_CHECK(std::isfinite(p_path->data[i + j].point.x) && std::isfinite(p_path->data[i + j].point.y));
    }
  }
}

void checkPaths(cairo_t* p_context, zor::Shape2D<float>& p_shape) {
  cairo_path_t* stroke = nullptr;
  cairo_path_t* fill = nullptr;
  const bool built =
      zor::zor_buildCairoShapePaths(p_context, p_shape, zor::Rect<float>(0, 0, 100, 50), stroke, fill) != FALSE;
  const uint32_t id = p_shape.getID();
  const bool convertible = id == 2 || id == 3 || id == 4 || id == 5 || id == 8 || id == 9 || id == 10;
  ZOR_FUZZ_CHECK(!built || convertible);
  ZOR_FUZZ_CHECK(built == (fill != nullptr));
  ZOR_FUZZ_CHECK(stroke == nullptr || (built && id == 10));
  ZOR_FUZZ_CHECK(cairo_status(p_context) == CAIRO_STATUS_SUCCESS);
  ZOR_FUZZ_CHECK(!cairo_has_current_point(p_context));
  if (fill != nullptr) {
    checkPoints(fill);
    cairo_path_destroy(fill);
  }
  if (stroke != nullptr) {
    checkPoints(stroke);
    cairo_path_destroy(stroke);
  }
}

template <typename S>
void convert(cairo_t* p_context, bool p_zbf, const uint8_t* p_data, size_t p_size) {
  S shape;
  if (zor_fuzzReadValue(p_zbf, p_data, p_size, shape)) {
    checkPaths(p_context, shape);
  }
}

}  // namespace zor_cairo_shape_path_fuzzer

// Byte 0 modulo 12: the plain shape (0), rectangle, rounded rectangle, circle, ellipse, arc,
// polygon, spline, anchored spline, path, graph (10) and polygon hull (11). Byte 1: zbf when even,
// XML when odd.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_cairo_shape_path_fuzzer;
  zor_installFuzzCoreModule();
  if (p_size < 2) {
    return 0;
  }
  // One context for every input, as the device keeps one: a shape must not leave it broken.
  static cairo_surface_t* const s_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  static cairo_t* const s_context = cairo_create(s_surface);
  const bool zbf = zor_fuzzValueFormatIsZbf(p_data[1]);
  const uint8_t* data = p_data + 2;
  const size_t size = p_size - 2;
  switch (p_data[0] % 12) {
    case 0:
      convert<zor::Shape2D<float>>(s_context, zbf, data, size);
      break;
    case 1:
      convert<zor::Rectangle<float>>(s_context, zbf, data, size);
      break;
    case 2:
      convert<zor::RoundedRectangle<float>>(s_context, zbf, data, size);
      break;
    case 3:
      convert<zor::Circle<float>>(s_context, zbf, data, size);
      break;
    case 4:
      convert<zor::Ellipse<float>>(s_context, zbf, data, size);
      break;
    case 5:
      convert<zor::Arc<float>>(s_context, zbf, data, size);
      break;
    case 6:
      convert<zor::Polygon2D<float>>(s_context, zbf, data, size);
      break;
    case 7:
      convert<zor::Spline2D<float>>(s_context, zbf, data, size);
      break;
    case 8:
      convert<zor::ExtSpline2D<float>>(s_context, zbf, data, size);
      break;
    case 9:
      convert<zor::Path2D<float>>(s_context, zbf, data, size);
      break;
    case 10:
      convert<zor::Graph2D<float>>(s_context, zbf, data, size);
      break;
    default:
      convert<zor::PolygonHull2D<float>>(s_context, zbf, data, size);
      break;
  }
  return 0;
}
