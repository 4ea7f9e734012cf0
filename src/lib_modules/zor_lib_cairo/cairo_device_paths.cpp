// The software device's path buffers: each listed shape kind is turned into cairo path calls,
// and the path cairo keeps is copied into the buffer.
#include <cmath>

#include "lib_modules/zor_lib_cairo/cairo_graphics_device.h"
#include "lib_modules/zor_lib_cairo/cairo_path_buffer.h"
#include "zor_common/base/log.h"
#include "zor_common/shape2d/arc.h"
#include "zor_common/shape2d/circle.h"
#include "zor_common/shape2d/ellipse.h"
#include "zor_common/shape2d/graph2d.h"
#include "zor_common/shape2d/path2d.h"
#include "zor_common/shape2d/path2d_command.h"
#include "zor_common/shape2d/rectangle.h"
#include "zor_common/shape2d/spline2d.h"

namespace zor {

namespace {

// Builds cairo path copies from 2D shapes and keeps them in path buffers. Creating or updating a
// buffer stores its rectangle and shape, then refreshPathBuffer calls zor_buildCairoShapePaths,
// which solves the shape's origin, replays the shape as path calls on a borrowed context and
// copies the result out. Those calls go through ShapePath, which remembers when a value was
// outside cairo's range; the builder tests that once at the end and then gives up the whole path.
// Angles are in degrees, except those handed to ShapePath::arc, which are radians.
const double PI = 3.14159265;

typedef Vector2<double> Point;

Point toPoint(const Vector2<float>& p_v) { return Point(p_v.x, p_v.y); }
Point lerp(const Point& p_a, const Point& p_b, double p_t) {
  return Point(p_a.x + (p_b.x - p_a.x) * p_t, p_a.y + (p_b.y - p_a.y) * p_t);
}
Point mid(const Point& p_a, const Point& p_b) { return Point((p_a.x + p_b.x) * 0.5, (p_a.y + p_b.y) * 0.5); }

// One cubic piece of the unit circle, p_step degrees wide and centred on p_mid degrees.
void unitArcPiece(double p_step, double p_mid, Point p_points[4]) {
  const double phi = p_step * PI / 360.0;
  const double c = std::cos(phi);
  const double s = std::sin(phi);
  const double bulge = (1 - c) * (3 - c) / (3 * s);
  p_points[0] = Point(c, -s);
  p_points[1] = Point((4 - c) / 3, -bulge);
  p_points[2] = Point((4 - c) / 3, bulge);
  p_points[3] = Point(c, s);
  for (int i = 0; i < 4; ++i) {
    p_points[i].rotate(p_mid);
  }
}

Point rotatedAbout(const Point& p_point, const Point& p_centre, double p_angle) {
  Point relative(p_point.x - p_centre.x, p_point.y - p_centre.y);
  relative.rotate(p_angle);
  return Point(relative.x + p_centre.x, relative.y + p_centre.y);
}

// Issues the path calls of one shape on a context; every point is shape-local, moved so that the
// shape's origin lands at (0, 0).
// Cairo keeps coordinates in 24.8 fixed point: beyond this magnitude they wrap, and an arc of a
// radius beyond it would be cut into millions of pieces.
const double COORDINATE_LIMIT = 8388607.0;

// A NaN fails this comparison just as an infinity does, so both are refused without a test of
// their own.
bool_t representable(double p_value) { return std::fabs(p_value) <= COORDINATE_LIMIT ? TRUE : FALSE; }

// Wraps a context it does not own. The plain point calls subtract the offset, the Shifted ones
// expect that to be done already, and rectangle and arc take their coordinates as given. Mixing
// these up moves a shape by its origin twice or not at all.
class ShapePath {
 public:
  ShapePath(cairo_t* p_context, const Point& p_offset) : m_cr(p_context), m_off(p_offset) {}

  // FALSE once a value given to cairo was not finite or out of its range; such calls are not made.
  bool_t isRepresentable() const { return m_representable; }
  // The result is the flag of the whole path, not of these values alone: after one refused value,
  // later checked calls are skipped too. The path is then incomplete and must not be used.
  bool_t check(std::initializer_list<double> p_values) const {
    for (double value : p_values) {
      if (!representable(value)) {
        m_representable = FALSE;
      }
    }
    return m_representable;
  }
  void rectangle(double p_x, double p_y, double p_w, double p_h) const {
    // The far corner is tested as well, since a sum can leave the range when its parts do not: x =
    // 8388600 with a width of 10 reaches 8388610.
    if (check({p_x, p_y, p_w, p_h, p_x + p_w, p_y + p_h})) {
      cairo_rectangle(m_cr, p_x, p_y, p_w, p_h);
    }
  }
  // Takes radians. When the path already has a current point, cairo joins it to the start of the
  // arc with a straight line, which buildRoundedRectangle uses for its edges.
  void arc(double p_x, double p_y, double p_r, double p_from, double p_to) const {
    if (check({p_x, p_y, p_r, p_x + p_r, p_y + p_r, p_x - p_r, p_y - p_r})) {
      cairo_arc(m_cr, p_x, p_y, p_r, p_from, p_to);
    }
  }

  Point shifted(const Point& p_p) const { return Point(p_p.x - m_off.x, p_p.y - m_off.y); }
  void moveTo(const Point& p_p) const { moveToShifted(shifted(p_p)); }
  void lineTo(const Point& p_p) const { lineToShifted(shifted(p_p)); }
  void curveTo(const Point& p_1, const Point& p_2, const Point& p_3) const {
    curveToShifted(shifted(p_1), shifted(p_2), shifted(p_3));
  }
  // The same calls for points already moved.
  void moveToShifted(const Point& p_p) const {
    if (check({p_p.x, p_p.y})) {
      cairo_move_to(m_cr, p_p.x, p_p.y);
    }
  }
  void lineToShifted(const Point& p_p) const {
    if (check({p_p.x, p_p.y})) {
      cairo_line_to(m_cr, p_p.x, p_p.y);
    }
  }
  void curveToShifted(const Point& p_1, const Point& p_2, const Point& p_3) const {
    if (check({p_1.x, p_1.y, p_2.x, p_2.y, p_3.x, p_3.y})) {
      cairo_curve_to(m_cr, p_1.x, p_1.y, p_2.x, p_2.y, p_3.x, p_3.y);
    }
  }
  void close() const { cairo_close_path(m_cr); }
  const Point& offset() const { return m_off; }

  // Pieces of at most 90 degrees between p_lo and p_hi on the ellipse of axes (a, b) whose box
  // starts at (0, 0).
  void ellipticArc(double p_a, double p_b, double p_lo, double p_hi, bool_t p_moveFirst) const {
    const double span = p_hi - p_lo;
    // The check comes first so that the piece count below is computed from finite, bounded angles
    // and fits an int. An empty span adds nothing to the path.
    if (!check({p_lo, p_hi}) || !(span > 0)) {
      return;
    }
    // A span of 360 gives 4 pieces of 90 degrees, and a span of 100 gives 2 pieces of 50.
    const int n = static_cast<int>(std::ceil(span / 90.0));
    const double step = span / n;
    for (int k = 0; k < n; ++k) {
      Point piece[4];
      unitArcPiece(step, p_lo + step / 2 + k * step, piece);
      for (int i = 0; i < 4; ++i) {
        // Scaling by the axis and then adding it puts the box at (0, 0): with p_a = 50, x = -1 on
        // the unit circle becomes 0 and x = 1 becomes 100.
        piece[i] = Point(p_a * piece[i].x + p_a, p_b * piece[i].y + p_b);
      }
      // Only the first piece needs its start point, because each later piece begins where the one
      // before it ended.
      if (k == 0 && p_moveFirst) {
        moveTo(piece[0]);
      }
      curveTo(piece[1], piece[2], piece[3]);
    }
  }

  // The spline rows shared by splines and graphs; p_at gives the point of an index, already moved.
  template <typename At>
  void quadratic(size_t p_count, At p_at) const {
    for (size_t f = 0; f < p_count; ++f) {
      const Point a = p_at(f);
      const Point b = p_at(f + 1);
      const Point c = p_at(f + 2);
      const Point m0 = mid(a, b);
      const Point m1 = mid(b, c);
      if (f == 0) {
        moveToShifted(m0);
      }
      curveToShifted(lerp(m0, b, 2.0 / 3.0), lerp(m1, b, 2.0 / 3.0), m1);
    }
  }
  template <typename At>
  void cubic(size_t p_count, At p_at) const {
    for (size_t f = 0; f < p_count; f += 2) {
      const Point a = p_at(f);
      const Point b = p_at(f + 1);
      const Point c = p_at(f + 2);
      const Point d = p_at(f + 3);
      if (f == 0) {
        moveToShifted(mid(a, b));
      }
      curveToShifted(b, c, mid(c, d));
    }
  }

 private:
  cairo_t* m_cr;
  Point m_off;
  // Mutable because the builders take the path by const reference, yet a refused value still has
  // to be recorded.
  mutable bool_t m_representable = TRUE;
};

// Solves the origin inside a box of the shape's own size placed at (0, 0). The result is later
// subtracted from the points: an origin solved to (50, 25) moves the box corner to (-50, -25).
Point solveOrigin(const Shape2D<float>& p_shape, float p_width, float p_height) {
  Vector2<float> off(0, 0);
  // An anchor the solver does not know leaves the axes it did not reach at 0.
  static_cast<void>(p_shape.origin.solveVector(off, Vector2<float>(0, 0), Rect<float>(0, 0, p_width, p_height)));
  return toPoint(off);
}

void buildRoundedRectangle(const ShapePath& p_path, const RoundedRectangle<float>& p_shape, const Point& p_off) {
  const double w = p_shape.width;
  const double h = p_shape.height;
  // The offset is applied by hand here because rectangle and arc do not subtract it.
  const double x0 = -p_off.x;
  const double y0 = -p_off.y;
  if (!p_shape.fillet) {
    p_path.rectangle(x0, y0, w, h);
    return;
  }
  const double r = p_shape.filletRadius;
  // The arcs go top left, top right, bottom right, bottom left, and this order lets cairo add the
  // edges between them. With a size of 100 by 50, radius 10 and no offset, the first arc ends at
  // (10, 0) and the second starts at (90, 0), which gives the top edge. The final close adds the
  // left edge.
  p_path.arc(x0 + r, y0 + r, r, 3.14159265, 4.712388975);
  p_path.arc(x0 + w - r, y0 + r, r, 4.712388975, 6.2831853);
  p_path.arc(x0 + w - r, y0 + h - r, r, 0, 1.570796325);
  p_path.arc(x0 + r, y0 + h - r, r, 1.570796325, 3.14159265);
  p_path.close();
}

// The points are solved against p_rect, while the offset they are moved by comes from the shape's
// own width and height.
void buildExtSpline(const ShapePath& p_path, const ExtSpline2D<float>& p_shape, const Rect<float>& p_rect) {
  const size_t n = p_shape.points.getSize();
  Array<Point> points;
  for (size_t i = 0; i < n; ++i) {
    Vector2<float> solved(0, 0);
    static_cast<void>(p_shape.points[i].solveVector(solved, Vector2<float>(0, 0), p_rect));
    points.pushBack(p_path.shifted(toPoint(solved)));
  }
  const bool_t closed = p_shape.closed;
  // Lets the builders read past the last point. With 4 points, index 5 is point 1 on a closed
  // spline and point 3 on an open one. It must not be called with no points; the loops and the
  // size tests below see to that.
  auto at = [&points, n, closed](size_t p_i) { return points[closed ? p_i % n : (p_i < n ? p_i : n - 1)]; };
  switch (p_shape.type) {
    case SplineTypeEnum::LINEAR:
      for (size_t i = 0; i < n; ++i) {
        if (i == 0) {
          p_path.moveToShifted(at(i));
        } else {
          p_path.lineToShifted(at(i));
        }
      }
      break;
    case SplineTypeEnum::QUADRATIC:
      p_path.quadratic(n, at);
      break;
    case SplineTypeEnum::CUBIC:
      p_path.cubic(n, at);
      break;
    case SplineTypeEnum::BEZIER_QUADRATIC:
      if (n >= 2) {
        p_path.moveToShifted(at(0));
        // Neighbouring pieces share an end point, so 5 points give pieces 0-1-2 and 2-3-4. With 4
        // points the second piece is 2-3-0 when closed, and 2-3-3 when open.
        for (size_t i = 1; i < n; i += 2) {
          const Point q0 = at(i - 1);
          const Point q1 = at(i);
          const Point q2 = at(i + 1);
          p_path.curveToShifted(lerp(q0, q1, 2.0 / 3.0), lerp(q2, q1, 2.0 / 3.0), q2);
        }
      }
      break;
    case SplineTypeEnum::BEZIER_CUBIC:
      if (n >= 3) {
        p_path.moveToShifted(at(0));
        // Each piece takes two handles and an end point, starting from the end of the previous
        // piece. Six points on a closed spline give 0-1-2-3 and 3-4-5-0.
        for (size_t i = 1; i < n; i += 3) {
          p_path.curveToShifted(at(i), at(i + 1), at(i + 2));
        }
      }
      break;
    default:
      break;
  }
  if (closed) {
    p_path.close();
  }
}

// An elliptic arc command from the current point; FALSE when its end meets the current point or a
// radius is zero, which leave no ellipse to draw on.
bool_t buildArcCommand(const ShapePath& p_path, const ArcPath2DCommand<float>& p_command, const Point& p_from,
                       const Point& p_to) {
  const double rx = p_command.radius.x;
  const double ry = p_command.radius.y;
  const double rotation = p_command.rotation;
  if (!(rx != 0) || !(ry != 0)) {
    ZOR_LOG_WARN("Arc path command radius:(%f, %f) has a zero radius, unable to build the path", rx, ry);
    return FALSE;
  }
  // Turning the chord back by the rotation and stretching y by k makes the ellipse a circle of
  // radius rx, so the arc can be solved on a circle. The loop at the end undoes both steps. With
  // radii 50 and 25, k is 2.
  const double k = rx / ry;
  const Point m = mid(p_from, p_to);
  Point a = rotatedAbout(p_from, m, -rotation);
  Point b = rotatedAbout(p_to, m, -rotation);
  a.y *= k;
  b.y *= k;
  const Point mm = mid(a, b);
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double d = std::sqrt(dx * dx + dy * dy);
  // Written as a negation so that a distance that is NaN is refused together with a zero one.
  if (!(d > 0)) {
    ZOR_LOG_WARN("Arc path command ends at its start point (%f, %f), unable to build the path", p_from.x, p_from.y);
    return FALSE;
  }
  // A radius too short to span the chord grows to half of it: d = 100 with rx = 30 gives r = 50.
  // This also keeps the square root below from going negative.
  const double r = std::max(d / 2, rx);
  const double h = std::sqrt(r * r - (d / 2) * (d / 2));
  // Twice the half angle of the chord seen from the centre: d = 60 and r = 50 give h = 40 and a
  // sweep of about 73.74 degrees. When h is 0 the quotient is infinite and the sweep is 180.
  double sweep = 2 * std::atan(d / (2 * h)) * 180 / PI;
  if (p_command.largeArc) {
    sweep = 360 - sweep;
  }
  Point centre;
  if (p_command.clockwise) {
    centre = Point(mm.x + h * -dy / d, mm.y + h * dx / d);
  } else {
    centre = Point(mm.x + h * dy / d, mm.y + h * -dx / d);
  }
  const double start = Point(a.x - centre.x, a.y - centre.y).getAngle();
  const double end = p_command.clockwise ? start + sweep : start - sweep;
  const double total = end - start;
  // The count uses the size of the turn and the step keeps its sign, so a total of -180 gives 2
  // pieces of -90 that run backwards.
  const int n = static_cast<int>(std::ceil(std::fabs(total) / 90.0));
  const double step = n > 0 ? total / n : 0;
  for (int i = 0; i < n; ++i) {
    Point piece[4];
    unitArcPiece(step, start + step / 2 + i * step, piece);
    // Starts at 1 because piece[0] is already the current point of the path.
    for (int j = 1; j < 4; ++j) {
      // The whole y is divided by k, centre included, because the end points were multiplied as a
      // whole. The turn about m comes last, in the reverse order of the way in.
      piece[j] = rotatedAbout(Point(centre.x + r * piece[j].x, (centre.y + r * piece[j].y) / k), m, rotation);
    }
    p_path.curveToShifted(piece[1], piece[2], piece[3]);
  }
  return TRUE;
}

// Replays the commands while tracking three things: current is the end point of the last command
// that moved the pen, control is the last curve handle, and previous is the last command id. The
// smooth commands need previous to know whether control belongs to the command just before them.
bool_t buildPath2D(const ShapePath& p_path, const Path2D<float>& p_shape, const Rect<float>& p_rect) {
  Point current(0, 0);
  Point control(0, 0);
  uint32_t previous = 0;
  auto solve = [&p_path, &p_rect, &current](const ExtVector2<float>& p_point) {
    Vector2<float> solved(0, 0);
    static_cast<void>(p_point.solveVector(
        solved, Vector2<float>(static_cast<float>(current.x), static_cast<float>(current.y)), p_rect));
    return p_path.shifted(toPoint(solved));
  };
  const Path2D<float>::Commands& commands = p_shape.getCommands();
  for (Path2D<float>::Commands::const_iterator it = commands.beginConst(); it != commands.endConst(); ++it) {
    ZOR_ASSERT(*it != NULL);
    const Path2DCommand<float>* command = *it;
    const uint32_t id = command->getID();
    switch (id) {
      case 1:
        current = solve(static_cast<const MoveToPath2DCommand<float>*>(command)->position);
        p_path.moveToShifted(current);
        break;
      case 2:
        current = solve(static_cast<const LineToPath2DCommand<float>*>(command)->position);
        p_path.lineToShifted(current);
        break;
      case 3: {
        const CurveToPath2DCommand<float>* curve = static_cast<const CurveToPath2DCommand<float>*>(command);
        const Point p1 = solve(curve->p1);
        const Point p2 = solve(curve->p2);
        const Point p3 = solve(curve->p3);
        p_path.curveToShifted(p1, p2, p3);
        current = p3;
        control = p2;
        break;
      }
      case 4: {
        const SmoothPath2DCommand<float>* smooth = static_cast<const SmoothPath2DCommand<float>*>(command);
        // Mirrors the last handle about the current point so that the curves join smoothly:
        // current (10, 0) with control (8, 3) gives (12, -3). After a command that was not a cubic
        // curve the handle falls back to the current point.
        const Point c1 = (previous == 3 || previous == 4) ? Point(2 * current.x - control.x, 2 * current.y - control.y)
                                                          : current;
        const Point p2 = solve(smooth->p2);
        const Point p3 = solve(smooth->p3);
        p_path.curveToShifted(c1, p2, p3);
        current = p3;
        control = p2;
        break;
      }
      case 5:
      case 6: {
        Point q = current;
        Point e;
        if (id == 5) {
          const QuadCurveToPath2DCommand<float>* quad = static_cast<const QuadCurveToPath2DCommand<float>*>(command);
          q = solve(quad->p1);
          e = solve(quad->p2);
        } else {
          // Without a quadratic command just before, q stays at the current point and the curve
          // becomes a straight line to e. In a chain, the mirrored q is stored as control and is
          // mirrored again by the next command.
          if (previous == 5 || previous == 6) {
            q = Point(2 * current.x - control.x, 2 * current.y - control.y);
          }
          e = solve(static_cast<const QuadSmoothPath2DCommand<float>*>(command)->p2);
        }
        p_path.curveToShifted(lerp(current, q, 2.0 / 3.0), lerp(e, q, 2.0 / 3.0), e);
        current = e;
        control = q;
        break;
      }
      case 7: {
        const ArcPath2DCommand<float>* arc = static_cast<const ArcPath2DCommand<float>*>(command);
        const Point end = solve(arc->endArc);
        // One arc that cannot be built fails the whole shape, and the caller throws away what was
        // added before it.
        if (!buildArcCommand(p_path, *arc, current, end)) {
          return FALSE;
        }
        current = end;
        break;
      }
      case 255:
        p_path.close();
        break;
      // An unknown id draws nothing and does not fail the path, but it still becomes previous and
      // so breaks a chain of smooth commands.
      default:
        break;
    }
    previous = id;
  }
  return TRUE;
}

bool_t buildGraph(const ShapePath& p_path, const Graph2D<float>& p_shape) {
  const size_t n = p_shape.values.getSize();
  // One value has no interval to draw and would make n - 1 zero in the x positions below. This
  // counts as success with an empty path.
  if (n <= 1) {
    return TRUE;
  }
  const double range = p_shape.maxRange - p_shape.minRange;
  if (!(range != 0)) {
    ZOR_LOG_WARN("Graph minRange:%f equals maxRange:%f, unable to build its path", p_shape.minRange,
                 p_shape.maxRange);
    return FALSE;
  }
  const double w = p_shape.width;
  const double h = p_shape.height;
  // Turns values upside down because y grows downwards: with a height of 100 and a range of 0 to
  // 10, the value 4 lands at 60, the minimum at 100 and the maximum at 0.
  auto y = [&p_shape, h, range](size_t p_i) { return h - h / range * (p_shape.values[p_i] - p_shape.minRange); };
  // Spreads n points over n - 1 intervals, so 4 values on a width of 90 sit at 0, 30, 60 and 90.
  // The clamp serves the spline builders, which read past the end.
  auto at = [&p_path, &y, n, w](size_t p_i) {
    const size_t i = p_i < n ? p_i : n - 1;
    return p_path.shifted(Point(static_cast<double>(i) * w / static_cast<double>(n - 1), y(i)));
  };
  switch (p_shape.interpolation) {
    case InterpolationEnum::NEAREST: {
      // Here the width is cut into n plateaus instead: 3 values on a width of 90 are each held for
      // 30. The points are not moved yet, so this case uses moveTo and lineTo.
      const double step = w / static_cast<double>(n);
      for (size_t i = 0; i < n; ++i) {
        const Point p(static_cast<double>(i) * step, y(i));
        if (i == 0) {
          p_path.moveTo(p);
        } else {
          p_path.lineTo(p);
        }
        p_path.lineTo(Point(p.x + step, p.y));
      }
      break;
    }
    case InterpolationEnum::LINEAR:
      for (size_t i = 0; i < n; ++i) {
        if (i == 0) {
          p_path.moveToShifted(at(i));
        } else {
          p_path.lineToShifted(at(i));
        }
      }
      break;
    case InterpolationEnum::QUADRATIC:
      p_path.quadratic(n, at);
      break;
    case InterpolationEnum::CUBIC:
      p_path.cubic(n, at);
      break;
    default:
      break;
  }
  return TRUE;
}

}  // namespace

// The device call has to happen in this body, while the object is still a CairoPathBuffer, since
// the device casts it to that class. clearPathData can therefore run twice and must accept a
// buffer that is already cleared.
CairoPathBuffer::~CairoPathBuffer() {
  IGraphicsDevice* owner = getGraphicsDevice(FALSE);
  if (owner != nullptr) {
    // The outlines are cleared below whatever the device answers.
    static_cast<void>(owner->deleteDevicePathBuffer(this));
  }
  clearPathData();
  setShape(nullptr);
}

// Uses the frame's context when there is one, otherwise a small image context made on first need
// and kept. Paths and text extents are geometry, so the 800 by 600 size does not limit them.
cairo_t* CairoGraphicsDevice::pathContext() {
  if (m_renderingContext != nullptr) {
    return m_renderingContext;
  }
  if (m_measuringContext == nullptr) {
    m_measuringSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 600);
    m_measuringContext = cairo_create(m_measuringSurface);
  }
  return m_measuringContext;
}

IDevicePathBuffer* CairoGraphicsDevice::createDevicePathBufferFromShape2D(Shape2D<float>* p_shape,
                                                                          const Rect<float>& p_rect) {
  if (!m_conventions.checkInitialized(ZOR_FUNCTION)) {
    return nullptr;
  }
  CairoPathBuffer* buffer = new CairoPathBuffer();
  buffer->setGraphicsDevice(this);
  if (!updateDevicePathBufferFromShape2D(buffer, p_shape, p_rect)) {
    buffer->release();
    return nullptr;
  }
  // Listed only after its outlines were built; deleteDevicePathBuffer takes it out of the list
  // again.
  m_pathBuffers.pushBack(buffer, buffer, nullptr);
  return buffer;
}

bool_t CairoGraphicsDevice::updateDevicePathBufferFromShape2D(IDevicePathBuffer* p_buffer, Shape2D<float>* p_shape,
                                                              const Rect<float>& p_rect) {
  if (!m_conventions.checkResource(ZOR_FUNCTION, DeviceResourceOperationEnum::UPDATE_PATH_BUFFER, p_buffer,
                                   ZOR_CAIRO_PATH_BUFFER_CLASS_GUID)) {
    return FALSE;
  }
  CairoPathBuffer* buffer = static_cast<CairoPathBuffer*>(p_buffer);
  // Both are stored before the refresh because refreshPathBuffer reads them from the buffer. They
  // stay stored even when the refresh fails.
  buffer->m_rectangle = p_rect;
  buffer->setShape(p_shape);
  return refreshPathBuffer(buffer);
}

bool_t CairoGraphicsDevice::deleteDevicePathBuffer(IDevicePathBuffer* p_buffer) {
  return zor_deleteDeviceResource(m_conventions, ZOR_FUNCTION, DeviceResourceOperationEnum::DELETE_PATH_BUFFER,
                                  p_buffer, ZOR_CAIRO_PATH_BUFFER_CLASS_GUID, [this](IDevicePathBuffer* p_resource) {
                                    CairoPathBuffer* buffer = static_cast<CairoPathBuffer*>(p_resource);
                                    m_pathBuffers.remove(buffer);
                                    buffer->clearPathData();
                                  });
}

bool_t CairoGraphicsDevice::refreshPathBuffer(CairoPathBuffer* p_buffer) {
  if (p_buffer == nullptr || p_buffer->getShape() == nullptr) {
    return FALSE;
  }
  cairo_path_t* stroke = nullptr;
  cairo_path_t* fill = nullptr;
  // Builds into local pointers first, so a failed build does not reach the clearing below.
  if (!zor_buildCairoShapePaths(pathContext(), *p_buffer->getShape(), p_buffer->m_rectangle, stroke, fill)) {
    return FALSE;
  }
  // A stroke outline left by an earlier graph would otherwise be stroked in place of this shape.
  p_buffer->clearPathData();
  p_buffer->m_strokeOutline = stroke;
  p_buffer->m_fillOutline = fill;
  return TRUE;
}

// The first switch finds the origin and the second draws, because ShapePath needs its offset from
// the start. An unsupported shape id returns FALSE before the context is touched. On success the
// caller owns the copies and must destroy them; p_stroke is null except for a graph. On failure
// neither output is written.
bool_t zor_buildCairoShapePaths(cairo_t* p_context, const Shape2D<float>& p_shape, const Rect<float>& p_rect,
                                cairo_path_t*& p_stroke, cairo_path_t*& p_fill) {
  const Shape2D<float>& shape = p_shape;
  Point off(0, 0);
  switch (shape.getID()) {
    case 2: {
      const RoundedRectangle<float>& s = static_cast<const RoundedRectangle<float>&>(shape);
      off = solveOrigin(shape, s.width, s.height);
      break;
    }
    case 3: {
      const float r = static_cast<const Circle<float>&>(shape).radius;
      off = solveOrigin(shape, 2 * r, 2 * r);
      break;
    }
    case 4: {
      const Vector2<float>& axis = static_cast<const Ellipse<float>&>(shape).axis;
      off = solveOrigin(shape, 2 * axis.x, 2 * axis.y);
      break;
    }
    case 5: {
      const Vector2<float>& axis = static_cast<const Arc<float>&>(shape).axis;
      off = solveOrigin(shape, 2 * axis.x, 2 * axis.y);
      break;
    }
    case 8: {
      const ExtSpline2D<float>& s = static_cast<const ExtSpline2D<float>&>(shape);
      off = solveOrigin(shape, s.width, s.height);
      break;
    }
    case 9: {
      const Path2D<float>& s = static_cast<const Path2D<float>&>(shape);
      off = solveOrigin(shape, s.width, s.height);
      break;
    }
    case 10: {
      const Graph2D<float>& s = static_cast<const Graph2D<float>&>(shape);
      off = solveOrigin(shape, s.width, s.height);
      break;
    }
    default:
      return FALSE;
  }
  cairo_t* cr = p_context;
  // Outlines are kept in user space; whatever matrix the context is left with must not reach them.
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_new_path(cr);
  const ShapePath path(cr, off);
  bool_t built = TRUE;
  cairo_path_t* stroke = nullptr;
  switch (shape.getID()) {
    case 2:
      buildRoundedRectangle(path, static_cast<const RoundedRectangle<float>&>(shape), off);
      break;
    case 3: {
      const double r = static_cast<const Circle<float>&>(shape).radius;
      path.arc(r - off.x, r - off.y, r, 0, 6.2831853);
      break;
    }
    case 4: {
      const Vector2<float>& axis = static_cast<const Ellipse<float>&>(shape).axis;
      path.ellipticArc(axis.x, axis.y, 0, 360, TRUE);
      path.close();
      break;
    }
    case 5: {
      const Arc<float>& arc = static_cast<const Arc<float>&>(shape);
      // Sorting the angles makes their order irrelevant: 270 to 90 draws the same arc as 90 to
      // 270.
      const double lo = std::min(arc.startAngle, arc.endAngle);
      const double hi = std::max(arc.startAngle, arc.endAngle);
      path.ellipticArc(arc.axis.x, arc.axis.y, lo, hi, TRUE);
      if (arc.closed) {
        // The centre of the ellipse lies at (axis.x, axis.y) in its box, so a closed arc becomes a
        // pie slice and not a chord.
        path.lineTo(Point(arc.axis.x, arc.axis.y));
        path.close();
      }
      break;
    }
    case 8:
      buildExtSpline(path, static_cast<const ExtSpline2D<float>&>(shape), p_rect);
      break;
    case 9:
      built = buildPath2D(path, static_cast<const Path2D<float>&>(shape), p_rect);
      break;
    case 10: {
      const Graph2D<float>& graph = static_cast<const Graph2D<float>&>(shape);
      built = buildGraph(path, graph);
      if (built) {
        // Copied before the outline is extended, so the stroke follows the curve alone while the
        // fill continues along the bottom edge and closes.
        stroke = cairo_copy_path(cr);
        if (graph.values.getSize() > 1) {
          path.lineTo(Point(graph.width, graph.height));
          path.lineTo(Point(0, graph.height));
          path.close();
        }
      }
      break;
    }
    default:
      break;
  }
  // Refused calls were simply left out of the path, so it has to be dropped here and not copied.
  if (built && !path.isRepresentable()) {
    ZOR_LOG_WARN("Shape:0x%p has a coordinate that is not finite or beyond %.0f, unable to build its path",
                 static_cast<const void*>(&p_shape), COORDINATE_LIMIT);
    built = FALSE;
  }
  if (built) {
    p_stroke = stroke;
    p_fill = cairo_copy_path(cr);
  } else if (stroke != nullptr) {
    cairo_path_destroy(stroke);
  }
  // The current path is not part of what cairo_save keeps, so it is emptied explicitly or it would
  // leak into the next drawing on this context.
  cairo_new_path(cr);
  cairo_restore(cr);
  return built;
}

}  // namespace zor
