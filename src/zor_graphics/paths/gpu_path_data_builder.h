// Turns drawing operations (moves, lines, cubic and quadratic curves, rectangles, elliptic arcs)
// into the contours and segments of a GPU path, written straight into the caller's path. It lives
// on the stack for one conversion and owns nothing; the path's rectangle and shape ID are the
// caller's to set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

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
  void addSegment(uint32_t p_type, const Vector2<float>& p_p0, const Vector2<float>& p_p1, const Vector2<float>& p_p2,
                  const Vector2<float>& p_p3) {
    // Every segment follows a move, which has set the path's bounds.
    ZOR_ASSERT(m_boundsInitialised);
    const size_t last = m_path.m_contours.getSize() - 1;
    m_path.m_segments.pushBack(GPUPathSegment(p_type, p_p0, p_p1, p_p2, p_p3, static_cast<uint32_t>(last)));
    // The points as stored: the caller's may have moved with the array.
    const GPUPathSegment& segment = m_path.m_segments[m_path.m_segments.getSize() - 1];
    GPUPathContour& contour = m_path.m_contours[last];
    // Both boxes grow point by point, p0 included, in the order they always have: a box grown
    // from another box, or not by a point it already holds, would round differently.
    Rect<float> contourBounds =
        contour.m_segmentsCount == 0 ? Rect<float>(segment.m_p0.x, segment.m_p0.y, 0, 0) : contour.m_bounds;
    Rect<float> pathBounds = m_path.m_bounds;
    for (const Vector2<float>* point : {&segment.m_p0, &segment.m_p1, &segment.m_p2, &segment.m_p3}) {
      growPathBounds(contourBounds, *point);
      growPathBounds(pathBounds, *point);
    }
    contour.m_bounds = contourBounds;
    contour.m_segmentsCount += 1;
    contour.m_end = segment.m_p3;
    m_path.m_bounds = pathBounds;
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
