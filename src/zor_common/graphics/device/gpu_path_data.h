// A 2D vector path as the GPU draws it: the CPU-side path of contours and segments (lines and cubic
// curves, each with its bounding box) that the graphics module builds from a 2D shape, and the two
// GPU records into which a device converts it. The devices upload the GPU records byte for byte
// into storage buffers or storage textures that the generated path shaders read, so their layout
// is a format shared with those shaders.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/values/graphics_type_names.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/vector2.h"
#include "zor_common/math/vector4.h"

namespace zor {

// The box grown to hold the point. The far edges are taken from before the near ones move, so the
// box keeps everything it held; segments, contours and whole paths all grow their bounds this way,
// so that each rounds like the others. Inline: a path grows boxes several times for every segment.
inline void growPathBounds(Rect<float>& p_bounds, const Vector2<float>& p_point) {
  const float x = std::min(p_bounds.x, p_point.x);
  const float y = std::min(p_bounds.y, p_point.y);
  p_bounds.width = std::max(p_bounds.x + p_bounds.width, p_point.x) - x;
  p_bounds.height = std::max(p_bounds.y + p_bounds.height, p_point.y) - y;
  p_bounds.x = x;
  p_bounds.y = y;
}

// One segment of a path. A line keeps its end point in p1, p2 and p3; consumers treat every type
// other than 0 as a cubic curve.
class GPUPathSegment {
 public:
  static constexpr uint32_t TYPE_LINE = 0;
  static constexpr uint32_t TYPE_CUBIC = 1;

  GPUPathSegment() { clear(); }
  // The bounds grow from p0 by p1, p2 and p3, so they hold every control point and with them the
  // whole segment: the path shaders' fill test skips a segment by its bounds alone.
  GPUPathSegment(uint32_t p_type, const Vector2<float>& p_p0, const Vector2<float>& p_p1, const Vector2<float>& p_p2,
                 const Vector2<float>& p_p3, uint32_t p_contourIndex)
      : m_type(p_type),
        m_p0(p_p0),
        m_p1(p_p1),
        m_p2(p_p2),
        m_p3(p_p3),
        m_bounds(p_p0.x, p_p0.y, 0, 0),
        m_contourIndex(p_contourIndex) {
    growPathBounds(m_bounds, m_p1);
    growPathBounds(m_bounds, m_p2);
    growPathBounds(m_bounds, m_p3);
  }

  void clear();

  uint32_t m_type;
  Vector2<float> m_p0;
  Vector2<float> m_p1;
  Vector2<float> m_p2;
  Vector2<float> m_p3;
  Rect<float> m_bounds;
  uint32_t m_contourIndex;
};

// A run of consecutive segments of the path's segment array.
class GPUPathContour {
 public:
  GPUPathContour() { clear(); }

  void clear();

  uint32_t m_firstSegment;
  uint32_t m_segmentsCount;
  bool_t m_closed;
  Vector2<float> m_start;
  // p3 of the contour's last segment.
  Vector2<float> m_end;
  Rect<float> m_bounds;
};

// One path: the rectangle its shape was laid out in, the box of all its points, the shape's ID
// (0 when cleared), and its contours and segments, contour after contour.
class GPUPathData {
 public:
  GPUPathData() { clear(); }

  // Both arrays give their storage back and return to the default allocation model.
  void clear();
  // As clear, but both arrays keep their buffers and grow only from then on, so that a path
  // rebuilt again and again is not grown into afresh each time. An array bound to a caller's
  // fixed-size data is forgotten, as clear forgets it.
  void clearKeepingStorage();
  // Looks at the segments only.
  bool_t isEmpty() const { return m_segments.isEmpty(); }

  Rect<float> m_shapeRect;
  Rect<float> m_bounds;
  uint32_t m_shapeID;
  Array<GPUPathContour> m_contours;
  Array<GPUPathSegment> m_segments;
};

// The GPU record of one segment: four texels of four 32-bit words. The last two words are 0.
class GPUPathSegmentShaderData {
 public:
  GPUPathSegmentShaderData() { clear(); }

  void clear();

  // p0.x, p0.y, p1.x, p1.y and p2.x, p2.y, p3.x, p3.y.
  Vector4<float> m_p0p1;
  Vector4<float> m_p2p3;
  // x, y, width, height.
  Vector4<float> m_bounds;
  uint32_t m_type;
  uint32_t m_contourIndex;
  uint32_t m_reserved0;
  uint32_t m_reserved1;
};

// The GPU record of one contour: three texels of four 32-bit words. The last word is 0.
class GPUPathContourShaderData {
 public:
  GPUPathContourShaderData() { clear(); }

  void clear();

  Vector4<float> m_bounds;
  // start.x, start.y, end.x, end.y.
  Vector4<float> m_startEnd;
  uint32_t m_firstSegment;
  uint32_t m_segmentsCount;
  // 1 for a closed contour, else 0.
  uint32_t m_closed;
  uint32_t m_reserved0;
};

// The shaders read these layouts word by word.
static_assert(sizeof(Vector4<float>) == 16, "a texel is four 32-bit floats");
static_assert(sizeof(GPUPathSegmentShaderData) == 64, "a segment record is four texels");
static_assert(offsetof(GPUPathSegmentShaderData, m_p0p1) == 0 && offsetof(GPUPathSegmentShaderData, m_p2p3) == 16 &&
                  offsetof(GPUPathSegmentShaderData, m_bounds) == 32 &&
                  offsetof(GPUPathSegmentShaderData, m_type) == 48 &&
                  offsetof(GPUPathSegmentShaderData, m_contourIndex) == 52 &&
                  offsetof(GPUPathSegmentShaderData, m_reserved0) == 56 &&
                  offsetof(GPUPathSegmentShaderData, m_reserved1) == 60,
              "the segment record's words lie where the shaders read them");
static_assert(sizeof(GPUPathContourShaderData) == 48, "a contour record is three texels");
static_assert(offsetof(GPUPathContourShaderData, m_bounds) == 0 &&
                  offsetof(GPUPathContourShaderData, m_startEnd) == 16 &&
                  offsetof(GPUPathContourShaderData, m_firstSegment) == 32 &&
                  offsetof(GPUPathContourShaderData, m_segmentsCount) == 36 &&
                  offsetof(GPUPathContourShaderData, m_closed) == 40 &&
                  offsetof(GPUPathContourShaderData, m_reserved0) == 44,
              "the contour record's words lie where the shaders read them");

}  // namespace zor

ZOR_DEFINE_GRAPHICS_TYPE_NAME(zor::GPUPathSegment, "GPUPathSegment")
ZOR_DEFINE_GRAPHICS_TYPE_NAME(zor::GPUPathContour, "GPUPathContour")
ZOR_DEFINE_GRAPHICS_TYPE_NAME(zor::GPUPathData, "GPUPathData")
ZOR_DEFINE_GRAPHICS_TYPE_NAME(zor::GPUPathSegmentShaderData, "GPUPathSegmentShaderData")
ZOR_DEFINE_GRAPHICS_TYPE_NAME(zor::GPUPathContourShaderData, "GPUPathContourShaderData")
