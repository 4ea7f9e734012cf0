/*
 * Turns paths into splines and splines into polygons. pathToSplines walks the commands in order
 * with a SplineWalk, which carries the current point, the last control point and the spline being
 * filled from one command to the next, so the order of commands decides the result. Depending on
 * the flag, a spline receives cubic control points or points already sampled along the curve.
 * splineToPolygon then copies linear splines and samples curved ones. Sampling leaves out the
 * start of each curve, because the piece before it has already supplied that point.
 */
#include <cmath>

#include "zor_common/base/log.h"
#include "zor_common/layout/rect.h"
#include "zor_geometry/shapes/shape_generation.h"

namespace zor {

namespace {

// The state of one walk over a path's commands.
template <typename T>
struct SplineWalk {
  // The path and the list belong to the caller and must outlive the walk.
  const Path2D<T>& m_path;
  List<Spline2D<T>*>& m_splines;
  bool_t m_convertToLines;
  uint32_t m_segments;
  // Null while no spline is open. The walk owns it until finish hands it to the list.
  Spline2D<T>* m_spline = nullptr;
  Vector2<T> m_current = Vector2<T>(0, 0);
  // Only meaningful right after a curve of the matching kind; m_previous tells whether it is.
  Vector2<T> m_lastControl = Vector2<T>(0, 0);
  uint32_t m_previous = 0;

  Vector2<T> resolve(const ExtVector2<T>& p_point) const {
    Vector2<T> resolved(0, 0);
    // The current point is part of the input, so the points of a command have to be resolved
    // before the command moves it.
    p_point.solveVector(resolved, m_current, Rect<T>(0, 0, m_path.width, m_path.height));
    return resolved;
  }
  // The spline being filled; a spline opened by a drawing command starts without the current
  // point.
  Array<Vector2<T>>& points() {
    if (m_spline == nullptr) {
      m_spline = new Spline2D<T>();
      m_spline->width = m_path.width;
      m_spline->height = m_path.height;
      m_spline->origin = m_path.origin;
      // Cubic splines keep the form 3k + 1 when a move opens them: one point from the move and
      // three from each line or curve. splineToPolygon depends on that count to tell an open
      // spline from a ring.
      m_spline->type = m_convertToLines ? SplineTypeEnum::LINEAR : SplineTypeEnum::BEZIER_CUBIC;
    }
    return m_spline->points;
  }
  void finish() {
    // Without an open spline nothing is added, so a path that begins with a move does not yield an
    // empty spline.
    if (m_spline != nullptr) {
      m_splines.pushBack(m_spline);
      m_spline = nullptr;
    }
  }
  void line(const Vector2<T>& p_end) {
    Array<Vector2<T>>& target = points();
    if (m_convertToLines) {
      target.pushBack(p_end);
    } else {
      // The control points lie 0.25 and 0.75 units along the line; a line of no length has no
      // direction and keeps them on its end.
      const Vector2<T> delta = p_end - m_current;
      const T length = delta.getModule();
      if (length == static_cast<T>(0)) {
        target.pushBack(p_end);
        target.pushBack(p_end);
      } else {
        const Vector2<T> unit = delta / length;
        // From (0, 0) to (4, 0) the control points are (0.25, 0) and (0.75, 0), and the curve is
        // still the straight line.
        target.pushBack(m_current + unit * static_cast<T>(0.25));
        target.pushBack(m_current + unit * static_cast<T>(0.75));
      }
      target.pushBack(p_end);
    }
    m_current = p_end;
  }
  void cubic(const Vector2<T>& p_c1, const Vector2<T>& p_c2, const Vector2<T>& p_end) {
    Array<Vector2<T>>& target = points();
    if (m_convertToLines) {
      SplineConversion<T>::pushBackCubicBezierPoints(target, m_current, p_c1, p_c2, p_end, m_segments);
    } else {
      target.pushBack(p_c1);
      target.pushBack(p_c2);
      target.pushBack(p_end);
    }
    m_current = p_end;
  }
  void quadratic(const Vector2<T>& p_control, const Vector2<T>& p_end) {
    // The exact cubic form of a quadratic curve. From (0, 0) over (3, 3) to (6, 0) the two control
    // points become (2, 2) and (4, 2).
    const T twoThirds = static_cast<T>(2) / static_cast<T>(3);
    cubic(m_current + (p_control - m_current) * twoThirds, p_end + (p_control - p_end) * twoThirds, p_end);
    // Keeps the quadratic's own control point rather than a cubic one, since a following smooth
    // quadratic mirrors this one.
    m_lastControl = p_control;
  }
  void arc(const ArcPath2DCommand<T>& p_command);
};

// The elliptic arc from the current point to its end, as cubic curves of at most 90° each,
// computed in double whatever T is.
template <typename T>
void SplineWalk<T>::arc(const ArcPath2DCommand<T>& p_command) {
  const Vector2<T> end = resolve(p_command.endArc);
  const double rx = static_cast<double>(p_command.radius.x);
  const double ry = static_cast<double>(p_command.radius.y);
  // An ellipse without extent in one direction is its chord.
  if (rx == 0.0 || ry == 0.0) {
    line(end);
    return;
  }
  // Makes sure that a spline is open, because the code below writes to m_spline directly.
  points();
  const double pi = 3.14159265;
  const double rotation = static_cast<double>(p_command.rotation);
  const Vector2<double> p0(static_cast<double>(m_current.x), static_cast<double>(m_current.y));
  const Vector2<double> p1(static_cast<double>(end.x), static_cast<double>(end.y));
  const Vector2<double> middle = (p0 + p1) / 2.0;
  const auto aboutMiddle = [&](const Vector2<double>& p_point, double p_angle) {
    Vector2<double> turned = p_point - middle;
    turned.rotate(p_angle);
    return middle + turned;
  };
  // Turning both ends back about the chord's middle lines the ellipse's axes up with x and y, so
  // that scaling y alone can make it round.
  Vector2<double> q0 = aboutMiddle(p0, -rotation);
  Vector2<double> q1 = aboutMiddle(p1, -rotation);
  // The ellipse becomes a circle of radius rx.
  const double k = rx / ry;
  q0.y *= k;
  q1.y *= k;
  const Vector2<double> n = (q0 + q1) / 2.0;
  const double dx = q1.x - q0.x;
  const double dy = q1.y - q0.y;
  const double d = std::sqrt(dx * dx + dy * dy);
  // Equal ends define no chord, and the division by d below would fail, so no points are added.
  if (d != 0.0) {
    // The radius grows when the end is out of reach.
    const double r = d / 2.0 > rx ? d / 2.0 : rx;
    // Distance from the chord to the centre. A chord of 6 with radius 5 gives g = 4 and a sweep of
    // about 73.74°, or 286.26° for the large arc. When g is 0 the quotient is infinite and the
    // sweep comes out as 180°.
    const double g = std::sqrt(r * r - (d / 2.0) * (d / 2.0));
    double sweep = 2.0 * std::atan(d / (2.0 * g)) * 180.0 / pi;
    if (p_command.largeArc) {
      sweep = 360.0 - sweep;
    }
    // A large arc takes the centre on the other side of the chord, so that it still ends at q1.
    const bool firstSide = (p_command.clockwise != FALSE) != (p_command.largeArc != FALSE);
    // From (0, 0) to (6, 0) with radius 5 the centre is (3, 4) on the first side and (3, -4) on
    // the other.
    const Vector2<double> centre = firstSide ? Vector2<double>(n.x - dy / d * g, n.y + dx / d * g)
                                             : Vector2<double>(n.x + dy / d * g, n.y - dx / d * g);
    const double start = (q0 - centre).getAngle();
    const double finish = p_command.clockwise ? start + sweep : start - sweep;
    // Counting in rounded degrees keeps a rounding error from costing an extra curve: a sweep of
    // 90.0000001° from 0° still makes one.
    const auto rounded = [](double p_value) {
      const double whole = std::trunc(p_value);
      return p_value - whole > 0.5 ? whole + 1.0 : whole;
    };
    const double spread = std::fabs(rounded(finish) - rounded(start)) / 90.0;
    // A result that is not finite becomes 0, so bad numbers cannot drive the loop; a count of 0
    // also skips the division by it.
    const double count = std::isfinite(spread) ? std::ceil(spread) : 0.0;
    if (count > 0.0) {
      const double step = (finish - start) / count;
      double mid = start + step / 2.0;
      const double cs = std::cos(step * pi / 360.0);
      const double sn = std::sin(step * pi / 360.0);
      // The curve is built once, symmetric about angle 0 from -step/2 to step/2, and then turned
      // to each mid angle. For a 90° step the control points are about (1.098, -0.317) and (1.098,
      // 0.317). An anticlockwise arc has a negative step, which flips the signs of sn and kk and
      // so reverses the direction.
      const double kk = (1.0 - cs) * (3.0 - cs) / (3.0 * sn);
      const Vector2<double> unit[3] = {Vector2<double>((4.0 - cs) / 3.0, -kk), Vector2<double>((4.0 - cs) / 3.0, kk),
                                       Vector2<double>(cs, sn)};
      Vector2<T> segmentStart = m_current;
      for (double segment = 0; segment < count; segment += 1.0) {
        Vector2<T> placed[3];
        for (int i = 0; i < 3; ++i) {
          Vector2<double> point = unit[i];
          point.rotate(mid);
          // Undoes the preparation in reverse order: radius and centre first, then the y scale,
          // then the rotation about the chord's middle.
          point = aboutMiddle(Vector2<double>(r * point.x + centre.x, (r * point.y + centre.y) / k), rotation);
          placed[i] = Vector2<T>(static_cast<T>(point.x), static_cast<T>(point.y));
        }
        if (m_convertToLines) {
          SplineConversion<T>::pushBackCubicBezierPoints(m_spline->points, segmentStart, placed[0], placed[1],
                                                         placed[2], m_segments);
        } else {
          m_spline->points.pushBack(placed[0]);
          m_spline->points.pushBack(placed[1]);
          m_spline->points.pushBack(placed[2]);
        }
        segmentStart = placed[2];
        mid += step;
      }
    }
  }
  // Takes the command's own end rather than the last computed point, so that rounding does not
  // carry over into the next command.
  m_current = end;
}

}  // namespace

template <typename T>
void SplineConversion<T>::pushBackCubicBezierPoints(Array<Vector2<T>>& p_points, const Vector2<T>& p_p0,
                                                    const Vector2<T>& p_p1, const Vector2<T>& p_p2,
                                                    const Vector2<T>& p_p3, uint32_t p_steps) {
  // No steps means no points. UINT32_MAX is refused because i could never exceed it: the counter
  // would wrap to 0 and the loop would not end.
  if (p_steps == 0 || p_steps == UINT32_MAX) {
    return;
  }
  const T inv = static_cast<T>(1) / static_cast<T>(p_steps);
  // Starts at 1 to leave out p_p0. With two steps t is 0.5 and 1, and the first point weighs the
  // four inputs 1/8, 3/8, 3/8 and 1/8.
  for (uint32_t i = 1; i <= p_steps; ++i) {
    const T t = static_cast<T>(i) * inv;
    const T u = 1 - t;
    p_points.pushBack(p_p0 * (u * u * u) + p_p1 * (3 * u * u * t) + p_p2 * (3 * u * t * t) + p_p3 * (t * t * t));
  }
}

template <typename T>
bool_t SplineConversion<T>::pathToSplines(const Path2D<T>& p_path, List<Spline2D<T>*>& p_splines,
                                          bool_t p_convertToLines, uint32_t p_segments) {
  const typename Path2D<T>::Commands& commands = p_path.getCommands();
  if (commands.isEmpty()) {
    return FALSE;
  }
  SplineWalk<T> walk{p_path, p_splines, p_convertToLines, p_segments};
  for (auto it = commands.beginConst(); it != commands.endConst(); ++it) {
    ZOR_ASSERT(*it != NULL);
    const Path2DCommand<T>& command = **it;
    const uint32_t id = command.getID();
    // The id alone selects the static_cast, so each id has to belong to exactly that command type.
    switch (id) {
      case 1: {
        // The spline before the move must be handed over first, or the new start point would be
        // appended to it.
        walk.finish();
        const Vector2<T> position = walk.resolve(static_cast<const MoveToPath2DCommand<T>&>(command).position);
        walk.points().pushBack(position);
        walk.m_current = position;
        break;
      }
      case 2:
        walk.line(walk.resolve(static_cast<const LineToPath2DCommand<T>&>(command).position));
        break;
      case 3: {
        const auto& curve = static_cast<const CurveToPath2DCommand<T>&>(command);
        const Vector2<T> p1 = walk.resolve(curve.p1);
        const Vector2<T> p2 = walk.resolve(curve.p2);
        const Vector2<T> p3 = walk.resolve(curve.p3);
        walk.cubic(p1, p2, p3);
        walk.m_lastControl = p2;
        break;
      }
      case 4: {
        const auto& smooth = static_cast<const SmoothPath2DCommand<T>&>(command);
        const Vector2<T> p2 = walk.resolve(smooth.p2);
        const Vector2<T> p3 = walk.resolve(smooth.p3);
        // Mirrors the last control point about the current point so that the curves join smoothly:
        // at (6, 0) with last control (4, 2) the new one is (8, -2). After another kind of command
        // the current point itself is used.
        const Vector2<T> c1 = (walk.m_previous == 3 || walk.m_previous == 4)
                                  ? walk.m_current * static_cast<T>(2) - walk.m_lastControl
                                  : walk.m_current;
        walk.cubic(c1, p2, p3);
        walk.m_lastControl = p2;
        break;
      }
      case 5: {
        const auto& quad = static_cast<const QuadCurveToPath2DCommand<T>&>(command);
        const Vector2<T> q = walk.resolve(quad.p1);
        const Vector2<T> p2 = walk.resolve(quad.p2);
        walk.quadratic(q, p2);
        break;
      }
      case 6: {
        const Vector2<T> p2 = walk.resolve(static_cast<const QuadSmoothPath2DCommand<T>&>(command).p2);
        const Vector2<T> q = (walk.m_previous == 5 || walk.m_previous == 6)
                                 ? walk.m_current * static_cast<T>(2) - walk.m_lastControl
                                 : walk.m_current;
        // Stores q as the last control point, mirrored or not, so a chain of smooth quadratics
        // goes on from it.
        walk.quadratic(q, p2);
        break;
      }
      case 7:
        walk.arc(static_cast<const ArcPath2DCommand<T>&>(command));
        break;
      case 255:
        // A close with no spline open is ignored. Otherwise the spline is handed over at once, and
        // a drawing command that follows opens a new one.
        if (walk.m_spline != nullptr) {
          walk.m_spline->closed = TRUE;
          walk.finish();
        }
        break;
      default:
        break;
    }
    // Set for unknown ids too, so that any command in between ends a chain of smooth curves.
    walk.m_previous = id;
  }
  // Hands over a last spline that was never closed.
  walk.finish();
  return TRUE;
}

template <typename T>
Polygon2D<T>* SplineConversion<T>::splineToPolygon(Polygon2D<T>* p_polygon, const Spline2D<T>& p_spline,
                                                   uint32_t p_segments) {
  const Array<Vector2<T>>& spline = p_spline.points;
  const uint64_t n = spline.getSize();
  const bool quadratic = p_spline.type == SplineTypeEnum::BEZIER_QUADRATIC;
  const bool cubic = p_spline.type == SplineTypeEnum::BEZIER_CUBIC;
  // A cubic spline of 3k + 1 points, as a path makes it, is k segments from its first point to
  // its last; any other count is a ring whose last segment wraps round to the first point.
  // Quadratic splines are always rings.
  uint64_t segments = 0;
  if (quadratic) {
    // Four points make 2 segments, over points 0, 1, 2 and 2, 3, 0.
    segments = (n + 1) / 2;
  } else if (cubic) {
    // Seven points make 2 open segments; six also make 2, the second using points 3, 4, 5 and 0.
    segments = n % 3 == 1 ? n / 3 : (n + 2) / 3;
  }
  // Kept in 64 bits so that the product below does not wrap in 32. The two counts that yield no
  // samples become 0 here.
  const uint64_t steps = (p_segments == 0 || p_segments == UINT32_MAX) ? 0 : p_segments;
  const uint64_t existing = p_polygon != nullptr ? p_polygon->points.getSize() : 0;
  // Checked before anything is allocated or changed, so a refusal leaves nothing to undo. Points
  // already in the polygon count too, as curve samples are appended to them.
  if ((quadratic || cubic) && n != 0 && existing + 1 + segments * steps > ZOR_GEOMETRY_OUTPUT_LIMIT) {
    ZOR_LOG_WARN("Unable to convert spline to polygon with segments:%u", p_segments);
    return nullptr;
  }
  Polygon2D<T>* polygon = p_polygon != nullptr ? p_polygon : new Polygon2D<T>();
  polygon->width = p_spline.width;
  polygon->height = p_spline.height;
  polygon->origin = p_spline.origin;
  if (p_spline.type == SplineTypeEnum::LINEAR) {
    polygon->points.copy(&spline);
    return polygon;
  }
  // Also keeps the modulo below from dividing by 0.
  if (n == 0 || (!quadratic && !cubic)) {
    return polygon;
  }
  const auto at = [&](uint64_t p_index) -> const Vector2<T>& { return spline[p_index % n]; };
  polygon->points.pushBack(at(0));
  if (quadratic) {
    // The test of steps prevents the division by 0 below; the cubic branch relies on the same
    // guard in pushBackCubicBezierPoints. With 0 steps the polygon gains only the first point.
    for (uint64_t segment = 0; segment < segments && steps != 0; ++segment) {
      const uint64_t i = 2 * segment;
      const T inv = static_cast<T>(1) / static_cast<T>(steps);
      for (uint64_t j = 1; j <= steps; ++j) {
        const T t = static_cast<T>(j) * inv;
        const T u = 1 - t;
        polygon->points.pushBack(at(i) * (u * u) + at(i + 1) * (2 * u * t) + at(i + 2) * (t * t));
      }
    }
    return polygon;
  }
  for (uint64_t segment = 0; segment < segments; ++segment) {
    const uint64_t i = 3 * segment;
    // On a ring the last sample falls on the first point again.
    pushBackCubicBezierPoints(polygon->points, at(i), at(i + 1), at(i + 2), at(i + 3), p_segments);
  }
  return polygon;
}

template struct SplineConversion<float>;
template struct SplineConversion<double>;

}  // namespace zor
