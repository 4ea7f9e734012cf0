/*
 * Builds a path one contour at a time, with every segment going to the last contour in the array.
 * Quadratics, rectangles and arcs are all reduced to moves, lines and cubics. The current point,
 * the start point and the open flag carry the state from one call to the next. A caller ends with
 * finish(), which settles the last contour and the bounds of an empty path.
 */
#include "zor_graphics/paths/gpu_path_data_builder.h"

#include <algorithm>
#include <cmath>

#include "zor_common/math/value_arithmetic.h"

namespace {

// Exact, without tolerance: a point with a NaN coordinate differs even from itself.
bool samePoint(const zor::Vector2<float>& p_a, const zor::Vector2<float>& p_b) {
  return p_a.x == p_b.x && p_a.y == p_b.y;
}

// The arc code of the module runs on this value of pi, not the double nearest to it, so that
// every device places an arc's control points alike.
constexpr double ARC_PI = zor::ZOR_MATH_PI;

// A full turn is all an outline can cover; a wider sweep read from a document would otherwise
// choose the number of pieces, without a bound.
constexpr double MAX_ARC_SWEEP = 360.0;

}  // namespace

namespace zor {

// The control points lie on the tangents at both ends, placed so that the curve's middle is
// exactly (1, 0). For 45 degrees c and s are 0.7071, giving control points (1.0976, -0.3166) and
// (1.0976, 0.3166). A half-step of 0 would divide by zero; addArc() returns before that.
GPUPathArcPiece::GPUPathArcPiece(double p_halfStep) {
  const double c = std::cos(p_halfStep);
  const double s = std::sin(p_halfStep);
  const double k = (1.0 - c) * (3.0 - c) / (3.0 * s);
  m_p0 = Vector2<double>(c, -s);
  m_p1 = Vector2<double>((4.0 - c) / 3.0, -k);
  m_p2 = Vector2<double>((4.0 - c) / 3.0, k);
  m_p3 = Vector2<double>(c, s);
}

GPUPathDataBuilder::GPUPathDataBuilder(GPUPathData& p_path)
    : m_path(p_path),
      m_currentPoint(0, 0),
      m_startPoint(0, 0),
      m_hasCurrentPoint(false),
      m_contourOpen(false),
      m_boundsInitialised(false) {}

void GPUPathDataBuilder::extendPathBounds(const Vector2<float>& p_point) {
  if (m_boundsInitialised) {
    growPathBounds(m_path.m_bounds, p_point);
  } else {
    // The first point replaces the bounds; growing them from (0, 0) would keep a corner the path
    // may never touch.
    m_path.m_bounds = Rect<float>(p_point.x, p_point.y, 0, 0);
    m_boundsInitialised = true;
  }
}

void GPUPathDataBuilder::moveTo(const Vector2<float>& p_point) {
  // Must come before the push, since endContour() works on the last contour in the array.
  endContour(FALSE);
  GPUPathContour contour;
  contour.m_firstSegment = static_cast<uint32_t>(m_path.m_segments.getSize());
  contour.m_segmentsCount = 0;
  contour.m_closed = FALSE;
  contour.m_start = p_point;
  contour.m_end = p_point;
  contour.m_bounds = Rect<float>(p_point.x, p_point.y, 0, 0);
  m_path.m_contours.pushBack(contour);
  m_startPoint = p_point;
  m_currentPoint = p_point;
  m_hasCurrentPoint = true;
  m_contourOpen = true;
  extendPathBounds(p_point);
}

// From (0, 0) with control (3, 0) and end (3, 3), the cubic's control points are about (2, 0) and
// (3, 1).
void GPUPathDataBuilder::quadTo(const Vector2<float>& p_control, const Vector2<float>& p_end) {
  const float k = 0.6666667f;
  const Vector2<float> current = m_currentPoint;
  const Vector2<float> control1(current.x + (p_control.x - current.x) * k, current.y + (p_control.y - current.y) * k);
  const Vector2<float> control2(p_end.x + (p_control.x - p_end.x) * k, p_end.y + (p_control.y - p_end.y) * k);
  cubicTo(control1, control2, p_end);
}

void GPUPathDataBuilder::closePath() {
  if (!m_contourOpen) {
    return;
  }
  if (m_hasCurrentPoint && !samePoint(m_currentPoint, m_startPoint)) {
    lineTo(m_startPoint);
  }
  endContour(TRUE);
  // Makes the next lineTo() or cubicTo() open a new contour instead of adding to the closed one.
  m_hasCurrentPoint = false;
}

void GPUPathDataBuilder::endContour(bool_t p_closed) {
  if (!m_contourOpen) {
    return;
  }
  const size_t last = m_path.m_contours.getSize() - 1;
  m_path.m_contours[last].m_closed = p_closed;
  // Dropping it leaves other contours' m_firstSegment valid, as it added no segments; the path's
  // bounds still include its point.
  if (m_path.m_contours[last].m_segmentsCount == 0) {
    m_path.m_contours.remove(last, 1, FALSE);
  }
  m_contourOpen = false;
}

void GPUPathDataBuilder::finish() {
  endContour(FALSE);
  if (!m_boundsInitialised) {
    m_path.m_bounds = Rect<float>(0, 0, 0, 0);
  }
}

void GPUPathDataBuilder::addRect(const Rect<float>& p_rect) {
  moveTo(Vector2<float>(p_rect.x, p_rect.y));
  lineTo(Vector2<float>(p_rect.x + p_rect.width, p_rect.y));
  lineTo(Vector2<float>(p_rect.x + p_rect.width, p_rect.y + p_rect.height));
  // closePath() adds the fourth edge, except at height 0, where this corner already equals the
  // start.
  lineTo(Vector2<float>(p_rect.x, p_rect.y + p_rect.height));
  closePath();
}

void GPUPathDataBuilder::addArc(const Vector2<float>& p_center, const Vector2<float>& p_radii, bool_t p_startWithMove,
                                double p_angle0, double p_angle1) {
  if (p_radii.x == 0.0f || p_radii.y == 0.0f) {
    return;
  }
  const double low = std::min(p_angle0, p_angle1);
  double sweep = std::max(p_angle0, p_angle1) - low;
  // Also refuses a NaN angle, which no count of pieces could follow.
  if (!(sweep > 0.0)) {
    return;
  }
  sweep = std::min(sweep, MAX_ARC_SWEEP);
  // A sweep of 200 degrees gives 3 pieces of 66.67 degrees, with middles 33.33, 100 and 166.67
  // degrees above low.
  const int pieces = static_cast<int>(std::ceil(sweep / 90.0));
  const double step = sweep / pieces;
  const GPUPathArcPiece unit(step * ARC_PI / 360.0);
  const auto place = [&](Vector2<double> p_point, double p_middle) {
    // Rotating on the unit circle before scaling by the radii keeps the ellipse's axes upright,
    // and one unit piece serves every step.
    p_point.rotate(p_middle);
    return Vector2<float>(static_cast<float>(p_radii.x * p_point.x + p_center.x),
                          static_cast<float>(p_radii.y * p_point.y + p_center.y));
  };
  for (int i = 0; i < pieces; ++i) {
    const double middle = low + step / 2.0 + i * step;
    if (i == 0) {
      const Vector2<float> start = place(unit.m_p0, middle);
      if (p_startWithMove) {
        moveTo(start);
      } else if (!m_hasCurrentPoint || !samePoint(m_currentPoint, start)) {
        // Without a current point this acts as a move; otherwise the first cubicTo() would only
        // move to its end and lose the curve.
        lineTo(start);
      }
    }
    cubicTo(place(unit.m_p1, middle), place(unit.m_p2, middle), place(unit.m_p3, middle));
  }
}

}  // namespace zor
