// Turns drawing operations (moves, lines, cubic and quadratic curves, rectangles, elliptic arcs)
// into the contours and segments of a GPU path, written straight into the caller's path. It lives
// on the stack for one conversion and owns nothing; the path's rectangle and shape ID are the
// caller's to set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/graphics/device/gpu_path_data.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/vector2.h"

namespace zor {

class GPUPathDataBuilder {
 public:
  // The path is expected to be cleared already.
  explicit GPUPathDataBuilder(GPUPathData& p_path);
  GPUPathDataBuilder(const GPUPathDataBuilder&) = delete;
  GPUPathDataBuilder& operator=(const GPUPathDataBuilder&) = delete;

  // Ends the open contour and starts an empty one at the point.
  void moveTo(const Vector2<float>& p_point);
  // Without a current point, a move. Inline, as cubicTo, for the conversion's loops over points.
  void lineTo(const Vector2<float>& p_point) {
    if (!m_hasCurrentPoint) {
      moveTo(p_point);
      return;
    }
    addSegment(GPUPathSegment::TYPE_LINE, m_currentPoint, p_point, p_point, p_point);
    m_currentPoint = p_point;
  }
  // Without a current point, a move to the end point; the control points are dropped.
  void cubicTo(const Vector2<float>& p_control1, const Vector2<float>& p_control2, const Vector2<float>& p_end) {
    if (!m_hasCurrentPoint) {
      moveTo(p_end);
      return;
    }
    addSegment(GPUPathSegment::TYPE_CUBIC, m_currentPoint, p_control1, p_control2, p_end);
    m_currentPoint = p_end;
  }
  // Raised to a cubic with control points two thirds of the way towards the quadratic's.
  void quadTo(const Vector2<float>& p_control, const Vector2<float>& p_end);
  // Joins the current point back to the contour's start when they differ, then ends the contour
  // closed; the current point is forgotten but keeps its value.
  void closePath();
  // A contour that got no segment is dropped.
  void endContour(bool_t p_closed);
  // Ends the open contour; a path that never got a point has bounds (0, 0, 0, 0).
  void finish();

  void addRect(const Rect<float>& p_rect);
  // The arc always runs from the smaller angle to the larger, in pieces of at most 90 degrees.
  // Without p_startWithMove it continues the contour, joined by a straight edge where it does not
  // start at the current point.
  void addArc(const Vector2<float>& p_center, const Vector2<float>& p_radii, bool_t p_startWithMove, double p_angle0,
              double p_angle1);

  // The contour count minus one (wraps below 0 with no contour, when nothing reads it).
  uint32_t getCurrentContourIndex() const { return static_cast<uint32_t>(m_path.m_contours.getSize()) - 1u; }

 private:
  // The segment is written straight into its place in the array: a record put together aside and
  // copied in is read back wider than it was written, which the processor cannot forward.
  void addSegment(uint32_t p_type, const Vector2<float>& p_p0, const Vector2<float>& p_p1, const Vector2<float>& p_p2,
                  const Vector2<float>& p_p3) {
    // Every segment follows a move, which has set the path's bounds.
    ZOR_ASSERT(m_boundsInitialised);
    // Taken before the array may move: the caller's points may lie in it.
    const Vector2<float> p0 = p_p0;
    const Vector2<float> p1 = p_p1;
    const Vector2<float> p2 = p_p2;
    const Vector2<float> p3 = p_p3;
    Array<GPUPathSegment>& segments = m_path.m_segments;
    const size_t index = segments.getSize();
    if (index < segments.getAllocatedSize() && segments.getAllocCondition() == ArrayBase::ALLOC_CONDITION_GROW_ONLY) {
      segments.setOverridePosition(index + 1);
    } else {
      segments.pushBack(GPUPathSegment());
      if (segments.getSize() != index + 1) {
        return;
      }
    }
    const size_t last = m_path.m_contours.getSize() - 1;
    GPUPathSegment& segment = segments[index];
    segment.m_type = p_type;
    segment.m_p0 = p0;
    segment.m_p1 = p1;
    segment.m_p2 = p2;
    segment.m_p3 = p3;
    GPUPathContour& contour = m_path.m_contours[last];
    Rect<float> contourBounds = contour.m_segmentsCount == 0 ? Rect<float>(p0.x, p0.y, 0, 0) : contour.m_bounds;
    Rect<float> pathBounds = m_path.m_bounds;
    growSegmentBoxes(p0, p1, p2, p3, segment.m_bounds, contourBounds, pathBounds);
    segment.m_contourIndex = static_cast<uint32_t>(last);
    contour.m_bounds = contourBounds;
    contour.m_segmentsCount += 1;
    contour.m_end = p3;
    m_path.m_bounds = pathBounds;
  }
  // The segment's box from p0 by p1, p2 and p3; the contour's and the path's boxes grown by p0 to
  // p3. Each box grows point by point as growPathBounds grows it, in the order boxes always have
  // grown: a box grown from another box, or not by a point it already holds, would round
  // differently. With SSE both axes of a box grow in one instruction each, lane by lane the same
  // operations (minps and maxps choose between their operands exactly as std::min and std::max
  // do, NaN and signed zeros included).
  static void growSegmentBoxes(const Vector2<float>& p_p0, const Vector2<float>& p_p1, const Vector2<float>& p_p2,
                               const Vector2<float>& p_p3, Rect<float>& p_segment, Rect<float>& p_contour,
                               Rect<float>& p_path) {
#if defined(__SSE2__)
    struct Box {
      __m128 m_xy;
      __m128 m_wh;
    };
    const auto pair = [](float p_a, float p_b) { return _mm_setr_ps(p_a, p_b, 0.0f, 0.0f); };
    const auto grow = [](Box& p_box, __m128 p_point) {
      const __m128 xy = _mm_min_ps(p_point, p_box.m_xy);
      const __m128 far = _mm_add_ps(p_box.m_xy, p_box.m_wh);
      p_box.m_wh = _mm_sub_ps(_mm_max_ps(p_point, far), xy);
      p_box.m_xy = xy;
    };
    const auto store = [](const Box& p_box, Rect<float>& p_rect) {
      float xy[4];
      float wh[4];
      _mm_storeu_ps(xy, p_box.m_xy);
      _mm_storeu_ps(wh, p_box.m_wh);
      p_rect = Rect<float>(xy[0], xy[1], wh[0], wh[1]);
    };
    const __m128 points[4] = {pair(p_p0.x, p_p0.y), pair(p_p1.x, p_p1.y), pair(p_p2.x, p_p2.y), pair(p_p3.x, p_p3.y)};
    Box segment{points[0], _mm_setzero_ps()};
    Box contour{pair(p_contour.x, p_contour.y), pair(p_contour.width, p_contour.height)};
    Box path{pair(p_path.x, p_path.y), pair(p_path.width, p_path.height)};
    for (int i = 0; i < 4; ++i) {
      if (i != 0) {
        grow(segment, points[i]);
      }
      grow(contour, points[i]);
      grow(path, points[i]);
    }
    store(segment, p_segment);
    store(contour, p_contour);
    store(path, p_path);
#else
    p_segment = Rect<float>(p_p0.x, p_p0.y, 0, 0);
    for (const Vector2<float>* point : {&p_p1, &p_p2, &p_p3}) {
      growPathBounds(p_segment, *point);
    }
    for (const Vector2<float>* point : {&p_p0, &p_p1, &p_p2, &p_p3}) {
      growPathBounds(p_contour, *point);
      growPathBounds(p_path, *point);
    }
#endif
  }
  void extendPathBounds(const Vector2<float>& p_point);

  GPUPathData& m_path;
  Vector2<float> m_currentPoint;
  Vector2<float> m_startPoint;
  bool m_hasCurrentPoint;
  bool m_contourOpen;
  bool m_boundsInitialised;
};

// The three control points after the start of a cubic arc piece of half-angle p_halfStep radians
// centred on angle 0 of the unit circle, start point (cos, -sin); the elliptic arc command of the
// shape conversion uses the same pieces.
struct GPUPathArcPiece {
  explicit GPUPathArcPiece(double p_halfStep);

  Vector2<double> m_p0;
  Vector2<double> m_p1;
  Vector2<double> m_p2;
  Vector2<double> m_p3;
};

}  // namespace zor
