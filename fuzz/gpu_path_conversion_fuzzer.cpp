// Any bytes read as a zbf or XML document holding one 2D shape of float (the input's first byte
// chooses the class as the shape readers' target does, 11 the polygon hull; the second the
// format), converted into a GPU path and packed into the shaders' records, as a GPU device does
// with the shapes of a page or a scene. Whatever the shape, the path is well formed: contours
// cover the segments in order, every segment names a contour below the count and lies within the
// bounds of its contour and of the path, and the records repeat the path word for word.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_value_round_trip.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/device/gpu_path_data.h"
#include "zor_common/shape2d/arc.h"
#include "zor_common/shape2d/circle.h"
#include "zor_common/shape2d/ellipse.h"
#include "zor_common/shape2d/graph2d.h"
#include "zor_common/shape2d/path2d.h"
#include "zor_common/shape2d/polygon2d.h"
#include "zor_common/shape2d/polygon_hull2d.h"
#include "zor_common/shape2d/rectangle.h"
#include "zor_common/shape2d/spline2d.h"
#include "zor_graphics/paths/gpu_path_conversion.h"
#include "zor_graphics/paths/gpu_path_shader_data.h"

namespace zor_gpu_path_conversion_fuzzer {

bool isFinite(const zor::Rect<float>& p_rect) {
  return std::isfinite(p_rect.x) && std::isfinite(p_rect.y) && std::isfinite(p_rect.width) &&
         std::isfinite(p_rect.height) && std::isfinite(p_rect.x + p_rect.width) &&
         std::isfinite(p_rect.y + p_rect.height);
}

// Boxes grow in float, so a far edge may land an ulp or so short of the point that moved it.
bool holds(const zor::Rect<float>& p_rect, const zor::Vector2<float>& p_point) {
  if (!isFinite(p_rect) || !std::isfinite(p_point.x) || !std::isfinite(p_point.y)) {
    return true;
  }
  const auto within = [](double p_low, double p_extent, double p_value) {
    const double slack = 1e-6 * (std::fabs(p_low) + std::fabs(p_extent) + std::fabs(p_value)) + 1e-30;
    return p_value >= p_low - slack && p_value <= p_low + p_extent + slack;
  };
  return within(p_rect.x, p_rect.width, p_point.x) && within(p_rect.y, p_rect.height, p_point.y);
}

bool sameVector(const zor::Vector4<float>& p_v, float p_x, float p_y, float p_z, float p_w) {
  const auto same = [](float p_a, float p_b) { return p_a == p_b || (std::isnan(p_a) && std::isnan(p_b)); };
  return same(p_v.x, p_x) && same(p_v.y, p_y) && same(p_v.z, p_z) && same(p_v.w, p_w);
}

void checkPath(zor::Shape2D<float>& p_shape) {
  const zor::Rect<float> rect(0, 0, 100, 50);
  zor::GPUPathData path;
  const bool built = zor::extern_buildGPUPathDataFromShape2D(&p_shape, rect, path) != FALSE;
  ZOR_FUZZ_CHECK(built == !path.m_segments.isEmpty());
  ZOR_FUZZ_CHECK(path.m_shapeID == p_shape.getID());
  const size_t contourCount = path.m_contours.getSize();
  const size_t segmentCount = path.m_segments.getSize();
  size_t next = 0;
  for (size_t c = 0; c < contourCount; ++c) {
    const zor::GPUPathContour& contour = path.m_contours[c];
    ZOR_FUZZ_CHECK(contour.m_segmentsCount > 0);
    ZOR_FUZZ_CHECK(contour.m_firstSegment == next);
    ZOR_FUZZ_CHECK(static_cast<size_t>(contour.m_firstSegment) + contour.m_segmentsCount <= segmentCount);
    next += contour.m_segmentsCount;
  }
  ZOR_FUZZ_CHECK(next == segmentCount);
  for (size_t i = 0; i < segmentCount; ++i) {
    const zor::GPUPathSegment& segment = path.m_segments[i];
    ZOR_FUZZ_CHECK(segment.m_contourIndex < contourCount);
    const zor::GPUPathContour& contour = path.m_contours[segment.m_contourIndex];
    ZOR_FUZZ_CHECK(i >= contour.m_firstSegment && i < contour.m_firstSegment + contour.m_segmentsCount);
    for (const zor::Vector2<float>* point : {&segment.m_p0, &segment.m_p1, &segment.m_p2, &segment.m_p3}) {
      ZOR_FUZZ_CHECK(holds(segment.m_bounds, *point));
      ZOR_FUZZ_CHECK(holds(contour.m_bounds, *point));
      ZOR_FUZZ_CHECK(holds(path.m_bounds, *point));
    }
  }

  zor::Array<zor::GPUPathContourShaderData> contours;
  zor::Array<zor::GPUPathSegmentShaderData> segments;
  const bool packed = zor::extern_buildGPUPathShaderData(path, contours, segments) != FALSE;
  ZOR_FUZZ_CHECK(packed == built);
  ZOR_FUZZ_CHECK(contours.getSize() == (packed ? contourCount : 0));
  ZOR_FUZZ_CHECK(segments.getSize() == (packed ? segmentCount : 0));
  for (size_t c = 0; c < contours.getSize(); ++c) {
    const zor::GPUPathContour& contour = path.m_contours[c];
    const zor::GPUPathContourShaderData& record = contours[c];
    ZOR_FUZZ_CHECK(record.m_firstSegment == contour.m_firstSegment);
    ZOR_FUZZ_CHECK(record.m_segmentsCount == contour.m_segmentsCount);
    ZOR_FUZZ_CHECK(record.m_closed == (contour.m_closed ? 1u : 0u) && record.m_reserved0 == 0);
    ZOR_FUZZ_CHECK(sameVector(record.m_startEnd, contour.m_start.x, contour.m_start.y, contour.m_end.x,
                              contour.m_end.y));
  }
  for (size_t i = 0; i < segments.getSize(); ++i) {
    const zor::GPUPathSegment& segment = path.m_segments[i];
    const zor::GPUPathSegmentShaderData& record = segments[i];
    ZOR_FUZZ_CHECK(record.m_type == segment.m_type && record.m_contourIndex == segment.m_contourIndex);
    ZOR_FUZZ_CHECK(record.m_contourIndex < contours.getSize());
    ZOR_FUZZ_CHECK(record.m_reserved0 == 0 && record.m_reserved1 == 0);
    ZOR_FUZZ_CHECK(sameVector(record.m_p0p1, segment.m_p0.x, segment.m_p0.y, segment.m_p1.x, segment.m_p1.y));
    ZOR_FUZZ_CHECK(sameVector(record.m_p2p3, segment.m_p2.x, segment.m_p2.y, segment.m_p3.x, segment.m_p3.y));
  }
}

template <typename S>
void convert(bool p_zbf, const uint8_t* p_data, size_t p_size) {
  S shape;
  if (zor_fuzzReadValue(p_zbf, p_data, p_size, shape)) {
    checkPath(shape);
  }
}

}  // namespace zor_gpu_path_conversion_fuzzer

// Byte 0 modulo 12: the plain shape (0), rectangle, rounded rectangle, circle, ellipse, arc,
// polygon, spline, anchored spline, path, graph (10) and polygon hull (11). Byte 1: zbf when even,
// XML when odd.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_gpu_path_conversion_fuzzer;
  zor_installFuzzCoreModule();
  if (p_size < 2) {
    return 0;
  }
  const bool zbf = zor_fuzzValueFormatIsZbf(p_data[1]);
  const uint8_t* data = p_data + 2;
  const size_t size = p_size - 2;
  switch (p_data[0] % 12) {
    case 0:
      convert<zor::Shape2D<float>>(zbf, data, size);
      break;
    case 1:
      convert<zor::Rectangle<float>>(zbf, data, size);
      break;
    case 2:
      convert<zor::RoundedRectangle<float>>(zbf, data, size);
      break;
    case 3:
      convert<zor::Circle<float>>(zbf, data, size);
      break;
    case 4:
      convert<zor::Ellipse<float>>(zbf, data, size);
      break;
    case 5:
      convert<zor::Arc<float>>(zbf, data, size);
      break;
    case 6:
      convert<zor::Polygon2D<float>>(zbf, data, size);
      break;
    case 7:
      convert<zor::Spline2D<float>>(zbf, data, size);
      break;
    case 8:
      convert<zor::ExtSpline2D<float>>(zbf, data, size);
      break;
    case 9:
      convert<zor::Path2D<float>>(zbf, data, size);
      break;
    case 10:
      convert<zor::Graph2D<float>>(zbf, data, size);
      break;
    default:
      convert<zor::PolygonHull2D<float>>(zbf, data, size);
      break;
  }
  return 0;
}
