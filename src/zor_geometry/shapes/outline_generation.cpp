/*
 * Writes the outlines of rectangles, ellipses and arcs into a path, either as curves or as
 * straight polygon edges. Each operation first takes the shape's origin off the position to find
 * the corner of its bounding box, then derives its points from that corner. Points carry an anchor
 * per axis, so a path can be written before the parent's size is known. A given path is added to
 * and returned; without one a new path is made. The sine and cosine helpers shared with the other
 * shape sources are defined here too.
 */
#include <cmath>

#include "zor_common/base/log.h"
#include "zor_common/layout/rect.h"
#include "zor_geometry/shapes/shape_generation.h"

namespace zor {

template <typename T>
T zor_geometryCos(T p_angle) {
  return static_cast<T>(std::cos(static_cast<double>(p_angle)));
}
template <typename T>
T zor_geometrySin(T p_angle) {
  return static_cast<T>(std::sin(static_cast<double>(p_angle)));
}
// The header only declares these two templates, so other sources can link against them only
// through the instances named here.
template float zor_geometryCos<float>(float);
template double zor_geometryCos<double>(double);
template float zor_geometrySin<float>(float);
template double zor_geometrySin<double>(double);

namespace {

// The anchors' numbers as ExtVector2 holds them.
constexpr uint8_t ANCHOR_LEFT_OR_TOP = 0;
constexpr uint8_t ANCHOR_RIGHT_OR_BOTTOM = 1;
constexpr uint8_t ANCHOR_CENTER = 2;

template <typename T>
ExtVector2<T> anchored(T p_x, T p_y, uint8_t p_xAnchor, uint8_t p_yAnchor) {
  return ExtVector2<T>(Vector2<T>(p_x, p_y), p_xAnchor, p_yAnchor);
}

// Where the shape's box starts: the position less the shape's origin resolved in a box of
// p_width × p_height. An axis the origin cannot resolve stays 0.
template <typename T>
Vector2<T> boxCorner(const ExtVector2<T>& p_position, const Shape2D<T>& p_shape, T p_width, T p_height) {
  Vector2<T> offset(0, 0);
  p_shape.origin.solveVector(offset, Vector2<T>(0, 0), Rect<T>(0, 0, p_width, p_height));
  return Vector2<T>(p_position.x - offset.x, p_position.y - offset.y);
}

}  // namespace

// Resolves the far edges first, each with a number and an anchor of its own, then writes the
// outline from the left edge over the top, right and bottom.
template <typename T>
Path2D<T>* OutlineGeneration<T>::roundedRectangle(Path2D<T>* p_path, const ExtVector2<T>& p_position,
                                                  const RoundedRectangle<T>& p_rectangle,
                                                  SizeWidthAnchorEnum p_widthAnchor,
                                                  SizeHeightAnchorEnum p_heightAnchor) {
  Path2D<T>* path = p_path != nullptr ? p_path : new Path2D<T>();
  const Vector2<T> corner = boxCorner(p_position, p_rectangle, p_rectangle.width, p_rectangle.height);
  const T left = corner.x;
  const T top = corner.y;
  const uint8_t xl = p_position.xAnchor;
  const uint8_t yt = p_position.yAnchor;

  // A size anchor other than the own size places the far edge itself, measured from the
  // parent's left or right edge or centre.
  T right = p_rectangle.width;
  uint8_t xr = ANCHOR_LEFT_OR_TOP;
  switch (p_widthAnchor) {
    // Only here is the far edge relative to the near one. With left = 10 and width = 20 this gives
    // 30 on the left edge's anchor; with RIGHT it would be the plain 20 on the right anchor,
    // whatever the left edge is.
    case SizeWidthAnchorEnum::WIDTH:
      right = left + p_rectangle.width;
      xr = xl;
      break;
    case SizeWidthAnchorEnum::LEFT:
      break;
    case SizeWidthAnchorEnum::RIGHT:
      xr = ANCHOR_RIGHT_OR_BOTTOM;
      break;
    case SizeWidthAnchorEnum::CENTER:
      xr = ANCHOR_CENTER;
      break;
    // An unknown value is logged and then treated like LEFT, so an outline still results.
    default:
      ZOR_LOG_WARN("Unsupported width anchor:%d", static_cast<int>(p_widthAnchor));
      break;
  }
  T bottom = p_rectangle.height;
  uint8_t yb = ANCHOR_LEFT_OR_TOP;
  switch (p_heightAnchor) {
    case SizeHeightAnchorEnum::HEIGHT:
      bottom = top + p_rectangle.height;
      yb = yt;
      break;
    case SizeHeightAnchorEnum::TOP:
      break;
    case SizeHeightAnchorEnum::BOTTOM:
      yb = ANCHOR_RIGHT_OR_BOTTOM;
      break;
    case SizeHeightAnchorEnum::CENTER:
      yb = ANCHOR_CENTER;
      break;
    default:
      ZOR_LOG_WARN("Unsupported height anchor:%d", static_cast<int>(p_heightAnchor));
      break;
  }

  if (!p_rectangle.fillet) {
    path->moveTo(anchored(left, top, xl, yt));
    path->lineTo(anchored(right, top, xr, yt));
    path->lineTo(anchored(right, bottom, xr, yb));
    path->lineTo(anchored(left, bottom, xl, yb));
    path->close();
    return path;
  }
  // The radius is not limited to half the width or height.
  const T r = p_rectangle.filletRadius;
  const Vector2<T> radius(r, r);
  // Starts below the top left corner, so that each arc ends where the next straight edge begins
  // and the last arc comes back to this point.
  path->moveTo(anchored(left, top + r, xl, yt));
  path->arc(radius, 0, FALSE, TRUE, anchored(left + r, top, xl, yt));
  path->lineTo(anchored(right - r, top, xr, yt));
  path->arc(radius, 0, FALSE, TRUE, anchored(right, top + r, xr, yt));
  path->lineTo(anchored(right, bottom - r, xr, yb));
  path->arc(radius, 0, FALSE, TRUE, anchored(right - r, bottom, xr, yb));
  path->lineTo(anchored(left + r, bottom, xl, yb));
  path->arc(radius, 0, FALSE, TRUE, anchored(left, bottom - r, xl, yb));
  path->close();
  return path;
}

// p_shape supplies only the origin; the size comes from the half-axes, which make a box of twice
// their length.
template <typename T>
Path2D<T>* OutlineGeneration<T>::ellipse(Path2D<T>* p_path, const ExtVector2<T>& p_position,
                                         const Shape2D<T>& p_shape, T p_rx, T p_ry, bool_t p_asPolygon,
                                         uint32_t p_segments) {
  Path2D<T>* path = p_path != nullptr ? p_path : new Path2D<T>();
  const Vector2<T> corner = boxCorner(p_position, p_shape, p_rx * 2, p_ry * 2);
  const T left = corner.x;
  const T top = corner.y;
  const uint8_t xa = p_position.xAnchor;
  const uint8_t ya = p_position.yAnchor;
  if (!p_asPolygon) {
    // The outline of a rounded rectangle whose corner radius is the half-axes: four quarter arcs
    // with the zero-length lines between them written all the same.
    const Vector2<T> radius(p_rx, p_ry);
    path->moveTo(anchored(left, top + p_ry, xa, ya));
    path->arc(radius, 0, FALSE, TRUE, anchored(left + p_rx, top, xa, ya));
    path->lineTo(anchored(left + p_rx, top, xa, ya));
    path->arc(radius, 0, FALSE, TRUE, anchored(left + 2 * p_rx, top + p_ry, xa, ya));
    path->lineTo(anchored(left + 2 * p_rx, top + p_ry, xa, ya));
    path->arc(radius, 0, FALSE, TRUE, anchored(left + p_rx, top + 2 * p_ry, xa, ya));
    path->lineTo(anchored(left + p_rx, top + 2 * p_ry, xa, ya));
    path->arc(radius, 0, FALSE, TRUE, anchored(left, top + p_ry, xa, ya));
    path->close();
    return path;
  }
  // From the top, towards increasing angle: clockwise on a y-down screen.
  const T pi = GeometryConstants<T>::PI;
  const T halfPi = GeometryConstants<T>::HALF_PI;
  // With 4 segments the angles are −90°, 0°, 90° and 180°: top, right, bottom, left. The first
  // point is not repeated, as close() draws the last edge. With 0 segments no point is written,
  // yet the path is still closed and returned.
  for (uint32_t i = 0; i < p_segments; ++i) {
    const T theta = static_cast<T>(i) * pi * static_cast<T>(2) / static_cast<T>(p_segments) - halfPi;
    const ExtVector2<T> point =
        anchored(p_rx + left + zor_geometryCos(theta) * p_rx, p_ry + top + zor_geometrySin(theta) * p_ry, xa, ya);
    if (i == 0) {
      path->moveTo(point);
    } else {
      path->lineTo(point);
    }
  }
  path->close();
  return path;
}

// Angles are in degrees. Every check comes before the path is made, so a refusal neither changes a
// given path nor leaves a new one behind.
template <typename T>
Path2D<T>* OutlineGeneration<T>::arc(Path2D<T>* p_path, const ExtVector2<T>& p_position, const Arc<T>& p_arc,
                                     bool_t p_asPolygon, uint32_t p_segments) {
  const T rx = p_arc.axis.x;
  const T ry = p_arc.axis.y;
  const T s = p_arc.startAngle;
  const T e = p_arc.endAngle;
  const T pi = GeometryConstants<T>::PI;
  uint64_t curveCount = 0;
  if (p_asPolygon) {
    // n + 1 points; the largest count is the one that writes none.
    if (p_segments == 0 || (p_segments != UINT32_MAX && uint64_t{p_segments} + 1 > ZOR_GEOMETRY_OUTPUT_LIMIT)) {
      ZOR_LOG_WARN("Unable to generate arc as polygon with segments:%u", p_segments);
      return nullptr;
    }
  } else {
    // The larger angle less the smaller, so the sweep is not negative. An infinite or NaN angle,
    // or a difference too large for T, is caught by the next check before it can turn into a curve
    // count.
    const T sweep = (s < e ? e : s) - (s < e ? s : e);
    if (!std::isfinite(sweep)) {
      ZOR_LOG_WARN("Unable to generate arc from angle:%g to angle:%g", static_cast<double>(s), static_cast<double>(e));
      return nullptr;
    }
    // Rounded up so that no curve spans more than 90°: 200° gives 3 curves of about 66.7°, 90°
    // gives one, and equal angles give none.
    const double count = std::ceil(static_cast<double>(sweep) / 90.0);
    // A move and three points per curve.
    if (count * 3.0 + 1.0 > static_cast<double>(ZOR_GEOMETRY_OUTPUT_LIMIT)) {
      ZOR_LOG_WARN("Unable to generate arc with curves:%.0f", count);
      return nullptr;
    }
    curveCount = static_cast<uint64_t>(count);
  }

  Path2D<T>* path = p_path != nullptr ? p_path : new Path2D<T>();
  const Vector2<T> corner = boxCorner(p_position, p_arc, rx * 2, ry * 2);
  const T left = corner.x;
  const T top = corner.y;
  const ExtVector2<T> centre = anchored(left + rx, top + ry, ANCHOR_LEFT_OR_TOP, ANCHOR_LEFT_OR_TOP);
  if (p_asPolygon) {
    const uint8_t xa = p_position.xAnchor;
    const uint8_t ya = p_position.yAnchor;
    if (p_segments != UINT32_MAX) {
      for (uint32_t i = 0; i <= p_segments; ++i) {
        // Runs from the start angle to the end angle in the order given, so a start above the end
        // walks backwards, unlike the curves below. From 0 to 90 with 2 segments it visits 0°, 45°
        // and 90°.
        const T degrees = static_cast<T>(i) * (e - s) / static_cast<T>(p_segments) + s;
        const T theta = degrees * pi / static_cast<T>(180);
        // At exactly 90° and 270° the point lies straight above or below the centre: the profiles
        // of the solids of revolution put their axis points there and need them exactly on it.
        const bool vertical = (i == 0 && s == static_cast<T>(90)) || (i == p_segments && e == static_cast<T>(270));
        // The shortened π makes the computed cosine at 90° about 1.8e-9 in double instead of 0,
        // enough to move the point off the axis.
        const T cosine = vertical ? static_cast<T>(0) : zor_geometryCos(theta);
        const ExtVector2<T> point = anchored(rx + left + cosine * rx, ry + top + zor_geometrySin(theta) * ry, xa, ya);
        if (i == 0) {
          path->moveTo(point);
        } else {
          path->lineTo(point);
        }
      }
    }
    if (p_arc.closed) {
      path->lineTo(centre);
      path->close();
    }
    path->close();
    return path;
  }

  // Cubic curves of at most 90° each, from the smaller angle to the larger.
  if (curveCount != 0) {
    const T a = s < e ? s : e;
    const T b = s < e ? e : s;
    const T step = (b - a) / static_cast<T>(curveCount);
    // Kept in degrees, the middle of the current curve; from 0° to 180° it takes the values 45°
    // and 135°.
    T middle = a + step / 2;
    // Half a step in radians: dividing by 360 instead of 180 does the halving.
    const T h = step * pi / static_cast<T>(360);
    const T cs = zor_geometryCos(h);
    const T sn = zor_geometrySin(h);
    // The four points below approximate a unit arc from −h to h, symmetric about the x axis. This
    // k makes the curve leave and arrive along the circle's tangents, while the x of the inner
    // points puts its middle exactly at x = 1. For a 90° step cs = sn ≈ 0.7071, the inner x ≈
    // 1.0976 and k ≈ 0.3166.
    const T k = (1 - cs) * (3 - cs) / (3 * sn);
    const Vector2<T> unit[4] = {Vector2<T>(cs, -sn), Vector2<T>((4 - cs) / 3, -k), Vector2<T>((4 - cs) / 3, k),
                                Vector2<T>(cs, sn)};
    for (uint64_t j = 0; j < curveCount; ++j) {
      ExtVector2<T> points[4];
      for (int p = 0; p < 4; ++p) {
        Vector2<T> turned = unit[p];
        // Turned on the unit circle first and stretched by the half-axes after; the other way
        // round would tilt the ellipse itself.
        turned.rotate(middle);
        points[p] = anchored(rx * turned.x + left + rx, ry * turned.y + top + ry, ANCHOR_LEFT_OR_TOP, ANCHOR_LEFT_OR_TOP);
      }
      // Later curves start where the one before ended, so only the first needs a move.
      if (j == 0) {
        path->moveTo(points[0]);
      }
      path->curveTo(points[1], points[2], points[3]);
      middle = middle + step;
    }
  }
  // A closed arc runs through the centre and becomes a pie slice; otherwise the curves stay an
  // open path.
  if (p_arc.closed) {
    path->lineTo(centre);
    path->close();
  }
  return path;
}

template struct OutlineGeneration<float>;
template struct OutlineGeneration<double>;

}  // namespace zor
