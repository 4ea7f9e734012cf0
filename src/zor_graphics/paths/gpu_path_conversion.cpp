/*
 * Converts a 2D shape into the contours of a GPU path. The entry point empties the target, records
 * the rectangle and the shape's ID, and lets the ID choose a conversion that feeds moves, lines,
 * curves and arcs to one builder. Points reach the builder relative to the shape's origin. Path
 * shapes go through a walker that carries the current point and last control point from command to
 * command. The builder must be finished before the segments are tested, and a null shape, an
 * unconverted kind or an empty result gives FALSE.
 */
#include "zor_graphics/paths/gpu_path_conversion.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "zor_common/base/log.h"
#include "zor_common/math/value_arithmetic.h"
#include "zor_common/shape2d/arc.h"
#include "zor_common/shape2d/circle.h"
#include "zor_common/shape2d/ellipse.h"
#include "zor_common/shape2d/graph2d.h"
#include "zor_common/shape2d/path2d.h"
#include "zor_common/shape2d/polygon2d.h"
#include "zor_common/shape2d/rectangle.h"
#include "zor_common/shape2d/spline2d.h"
#include "zor_graphics/paths/gpu_path_data_builder.h"

namespace {

using zor::GPUPathDataBuilder;
using zor::Vector2;

constexpr double ARC_PI = zor::ZOR_MATH_PI;

Vector2<float> minus(const Vector2<float>& p_a, const Vector2<float>& p_b) {
  return Vector2<float>(p_a.x - p_b.x, p_a.y - p_b.y);
}

// Where the shape's origin lies in its box from (0, 0): every point is then taken relative to it.
// An anchor the solver does not know leaves that coordinate at 0.
Vector2<float> solveOrigin(const zor::Shape2D<float>& p_shape, float p_width, float p_height) {
  Vector2<float> origin(0, 0);
  p_shape.origin.solveVector(origin, Vector2<float>(0, 0), zor::Rect<float>(0, 0, p_width, p_height));
  return origin;
}

// Starts one contour and leaves it open; the caller decides whether to close it. An empty list
// adds nothing, and a single point adds only a move.
void addPolyline(GPUPathDataBuilder& p_builder, const zor::Array<Vector2<float>>& p_points,
                 const Vector2<float>& p_origin) {
  for (size_t i = 0; i < p_points.getSize(); ++i) {
    const Vector2<float> point = minus(p_points[i], p_origin);
    if (i == 0) {
      p_builder.moveTo(point);
    } else {
      p_builder.lineTo(point);
    }
  }
}

void buildRoundedRectangle(GPUPathDataBuilder& p_builder, const zor::RoundedRectangle<float>& p_shape,
                           const zor::Rect<float>& p_box) {
  // Written as a negated comparison so that a NaN radius also takes the plain rectangle, along
  // with zero and negative ones.
  if (!p_shape.fillet || !(p_shape.filletRadius > 0.0f)) {
    p_builder.addRect(p_box);
    return;
  }
  // The radius is held to half the shorter side so that opposite corners cannot overlap. A 100 by
  // 40 box with a fillet radius of 30 gets r = 20, and its top and bottom corner centres then fall
  // on the same height.
  const float r = std::min(p_shape.filletRadius, 0.5f * std::min(p_shape.width, p_shape.height));
  const Vector2<float> radii(r, r);
  const float left = p_box.x + r;
  const float right = p_box.x + p_box.width - r;
  const float top = p_box.y + r;
  const float bottom = p_box.y + p_box.height - r;
  // Angles are in degrees and y grows downwards, so 180 to 270 runs from the left edge up to the
  // top edge. The corners follow in clockwise order, each ending on the side where the next
  // begins. Only the first passes TRUE; the others carry on the same contour, which is closed
  // once.
  p_builder.addArc(Vector2<float>(left, top), radii, TRUE, 180, 270);
  p_builder.addArc(Vector2<float>(right, top), radii, FALSE, 270, 360);
  p_builder.addArc(Vector2<float>(right, bottom), radii, FALSE, 0, 90);
  p_builder.addArc(Vector2<float>(left, bottom), radii, FALSE, 90, 180);
  p_builder.closePath();
}

void buildGraph(GPUPathDataBuilder& p_builder, const zor::Graph2D<float>& p_shape, const Vector2<float>& p_origin) {
  const size_t count = p_shape.values.getSize();
  // Both cases would divide by zero below: a single value makes count - 1 zero, and equal limits
  // make the range zero. No contour is added for them.
  if (count < 2 || p_shape.maxRange == p_shape.minRange) {
    return;
  }
  const double width = p_shape.width;
  const double height = p_shape.height;
  const double range = p_shape.maxRange - p_shape.minRange;
  for (size_t i = 0; i < count; ++i) {
    // The values are spread evenly from edge to edge: five values over a width of 200 land at 0,
    // 50, 100, 150 and 200 before the origin is taken off.
    const double x = static_cast<double>(i) * width / static_cast<double>(count - 1) - p_origin.x;
    // Flipped, because y grows downwards: minRange lies at the bottom and maxRange at the top.
    // With limits 0 and 10 and a height of 100, the value 2.5 gives 75. Values outside the limits
    // are not clamped and land outside the box.
    const double y = height - (p_shape.values[i] - p_shape.minRange) * height / range - p_origin.y;
    const Vector2<float> point(static_cast<float>(x), static_cast<float>(y));
    if (i == 0) {
      p_builder.moveTo(point);
    } else {
      p_builder.lineTo(point);
    }
  }
}

// Walks the commands of a path with its current point and its last control point, resolving
// each anchored point against the current point before the command.
class PathWalk {
 public:
  PathWalk(GPUPathDataBuilder& p_builder, const zor::Rect<float>& p_rect, const Vector2<float>& p_origin)
      : m_builder(p_builder), m_rect(p_rect), m_origin(p_origin), m_current(0, 0), m_lastControl(0, 0) {}

  void walk(const zor::Path2D<float>& p_path) {
    const zor::Path2D<float>::Commands& commands = p_path.getCommands();
    // Zero is none of the IDs the smooth commands test for, so a smooth command that comes first
    // has no control point to reflect.
    uint32_t previous = 0;
    const auto end = commands.endConst();
    for (auto it = commands.beginConst(); it != end; ++it) {
      ZOR_ASSERT(*it != NULL);
      const uint32_t id = (*it)->getID();
      step(**it, id, previous);
      previous = id;
    }
  }

 private:
  // The walk keeps its points in the path's own frame, where relative points are measured from
  // the current point; only what reaches the builder is moved so that the origin lies at (0, 0).
  // Moving the current point too would shift every relative point once more by the origin.
  Vector2<float> resolve(const zor::ExtVector2<float>& p_point) const {
    Vector2<float> out(0, 0);
    p_point.solveVector(out, m_current, m_rect);
    return out;
  }
  Vector2<float> shift(const Vector2<float>& p_point) const { return minus(p_point, m_origin); }

  // Mirrors a point through another: (10, 10) about (20, 30) gives (30, 50). The smooth commands
  // use it to continue a curve in the direction in which the last one ended.
  static Vector2<float> reflect(const Vector2<float>& p_point, const Vector2<float>& p_about) {
    return Vector2<float>(p_about.x - (p_point.x - p_about.x), p_about.y - (p_point.y - p_about.y));
  }

  // Each command class of the path reports its own ID, which is how the path's consumers tell
  // them apart (the path's reader makes no command of another class).
  void step(const zor::Path2DCommand<float>& p_command, uint32_t p_id, uint32_t p_previous) {
    switch (p_id) {
      case 1: {
        const auto* move = static_cast<const zor::MoveToPath2DCommand<float>*>(&p_command);
        // m_lastControl is left stale here and by lines and arcs. That does no harm, since the
        // smooth commands look at the previous ID before they use it.
        m_current = resolve(move->position);
        m_builder.moveTo(shift(m_current));
        break;
      }
      case 2: {
        const auto* line = static_cast<const zor::LineToPath2DCommand<float>*>(&p_command);
        m_current = resolve(line->position);
        m_builder.lineTo(shift(m_current));
        break;
      }
      case 3: {
        const auto* curve = static_cast<const zor::CurveToPath2DCommand<float>*>(&p_command);
        const Vector2<float> c1 = resolve(curve->p1);
        const Vector2<float> c2 = resolve(curve->p2);
        const Vector2<float> end = resolve(curve->p3);
        m_builder.cubicTo(shift(c1), shift(c2), shift(end));
        m_current = end;
        // Kept unshifted, in the path's own frame, because a later reflection combines it with
        // m_current, which is in that frame too.
        m_lastControl = c2;
        break;
      }
      case 4: {
        const auto* smooth = static_cast<const zor::SmoothPath2DCommand<float>*>(&p_command);
        // Only a cubic command just before this one leaves a usable control point. Otherwise the
        // control is set to the current point, whose reflection about itself is the same point, so
        // the curve starts with c1 at its own start.
        if (p_previous != 3 && p_previous != 4) {
          m_lastControl = m_current;
        }
        const Vector2<float> c1 = reflect(m_lastControl, m_current);
        const Vector2<float> c2 = resolve(smooth->p2);
        const Vector2<float> end = resolve(smooth->p3);
        m_builder.cubicTo(shift(c1), shift(c2), shift(end));
        m_current = end;
        m_lastControl = c2;
        break;
      }
      case 5: {
        const auto* quad = static_cast<const zor::QuadCurveToPath2DCommand<float>*>(&p_command);
        const Vector2<float> control = resolve(quad->p1);
        const Vector2<float> end = resolve(quad->p2);
        m_builder.quadTo(shift(control), shift(end));
        m_current = end;
        m_lastControl = control;
        break;
      }
      case 6: {
        const auto* quad = static_cast<const zor::QuadSmoothPath2DCommand<float>*>(&p_command);
        // The quadratic counterpart accepts only quadratic predecessors; a control point left by a
        // cubic curve is not reflected.
        if (p_previous != 5 && p_previous != 6) {
          m_lastControl = m_current;
        }
        const Vector2<float> control = reflect(m_lastControl, m_current);
        const Vector2<float> end = resolve(quad->p2);
        m_builder.quadTo(shift(control), shift(end));
        m_current = end;
        // The reflected control is stored, so a run of smooth commands keeps alternating. After a
        // curve with control (10, 10) that ends at (20, 0), the next control is (30, -10), and the
        // command after it reflects that one.
        m_lastControl = control;
        break;
      }
      case 7: {
        const auto* arc = static_cast<const zor::ArcPath2DCommand<float>*>(&p_command);
        arcTo(*arc);
        break;
      }
      case 255:
        m_builder.closePath();
        break;
      // An ID not listed draws nothing, yet walk() still records it as the previous one, so it
      // breaks a chain of smooth curves.
      default:
        break;
    }
  }

  // The endpoint form of an elliptic arc: the ellipse is scaled into a circle of radius rx, the
  // centre found on the chord's perpendicular, and the sweep laid down in cubic pieces of at most
  // 90 degrees, which are mapped back.
  void arcTo(const zor::ArcPath2DCommand<float>& p_arc) {
    const Vector2<float> end = resolve(p_arc.endArc);
    const double rx = p_arc.radius.x;
    const double ry = p_arc.radius.y;
    // A zero radius, or an end equal to the start, defines no ellipse to follow, so a straight
    // line is laid instead. This also keeps ry from being a zero divisor below.
    if (rx == 0.0 || ry == 0.0 || (m_current.x == end.x && m_current.y == end.y)) {
      m_builder.lineTo(shift(end));
      m_current = end;
      return;
    }
    const double phi = p_arc.rotation;
    const Vector2<double> middle((static_cast<double>(m_current.x) + end.x) / 2.0,
                                 (static_cast<double>(m_current.y) + end.y) / 2.0);
    // The end points are turned about their middle by -phi, which lines the ellipse's axes up with
    // x and y. Only then can a scale on y alone make it a circle. The angle is in degrees, like
    // the others given to rotate().
    Vector2<double> a(m_current.x - middle.x, m_current.y - middle.y);
    Vector2<double> b(end.x - middle.x, end.y - middle.y);
    a.rotate(-phi);
    b.rotate(-phi);
    // Stretching y by this factor makes both radii equal rx: with rx = 50 and ry = 25 it is 2, and
    // the vertical radius of 25 becomes 50.
    const double lambda = rx / ry;
    a = Vector2<double>(a.x + middle.x, (a.y + middle.y) * lambda);
    b = Vector2<double>(b.x + middle.x, (b.y + middle.y) * lambda);
    const Vector2<double> chordCentre((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
    const Vector2<double> delta(b.x - a.x, b.y - a.y);
    const double d = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    // Tested after the scaling as well, because d divides the offsets that give the centre.
    if (d == 0.0) {
      m_builder.lineTo(shift(end));
      m_current = end;
      return;
    }
    // A radius too short to span the chord is raised to half of it: d = 100 with rx = 30 gives r =
    // 50. Then h is 0, the division in theta gives infinity, and its arctangent makes the sweep
    // exactly a half circle, or 180 degrees.
    const double r = std::max(d / 2.0, rx);
    const double squared = r * r - (d / 2.0) * (d / 2.0);
    const double h = squared > 0.0 ? std::sqrt(squared) : 0.0;
    // The angle the chord spans at the centre, at most 180 degrees. For d = 60 and r = 50, h is 40
    // and theta is about 73.74; the large arc takes the remaining 286.26.
    double theta = 2.0 * std::atan(d / (2.0 * h)) * 180.0 / ARC_PI;
    if (p_arc.largeArc) {
      theta = 360.0 - theta;
    }
    // Of the two centres on the chord's perpendicular, the small arc turning the given way has the
    // one on its left when clockwise; the large arc turns the same way about the other one, or it
    // would not end at its end point.
    const bool leftCentre = (p_arc.clockwise != FALSE) != (p_arc.largeArc != FALSE);
    // For a chord from (0, 0) to (60, 0) with h = 40, the small clockwise arc has its centre at
    // (30, 40). Seen from there the start lies at (-30, -40), and a turn of +73.74 degrees leads
    // to (30, -40), which is the end point.
    const Vector2<double> centre =
        leftCentre ? Vector2<double>(chordCentre.x - delta.y * h / d, chordCentre.y + delta.x * h / d)
                   : Vector2<double>(chordCentre.x + delta.y * h / d, chordCentre.y - delta.x * h / d);
    const double alpha = Vector2<double>(a.x - centre.x, a.y - centre.y).getAngle();
    // With y downwards a growing angle turns clockwise, so the other direction needs a negative
    // sweep.
    const double sweep = p_arc.clockwise ? theta : -theta;
    // A NaN sweep (from a NaN radius or point) lays down no piece.
    const double pieces = std::fabs(sweep) > 0.0 ? std::ceil(std::fabs(sweep) / 90.0) : 0.0;
    // This test comes before the conversion to int, so only a count from 1 to 4 is converted. A
    // sweep of 286.26 degrees needs 4 pieces of about 71.57 each. When nothing is drawn, the
    // current point still moves to the end, so that later relative points are measured from there.
    if (!(pieces >= 1.0 && pieces <= 4.0)) {
      m_current = end;
      return;
    }
    const int count = static_cast<int>(pieces);
    const double step = sweep / count;
    // The piece takes half its sweep in radians, hence 360 and not 180: a step of 71.57 degrees
    // gives about 0.62. It describes an arc of a unit circle centred on angle 0, and all the
    // pieces share it. A negative step makes it run the other way.
    const zor::GPUPathArcPiece unit(step * ARC_PI / 360.0);
    // Undoes the preparation in reverse order: turn the unit piece into place, scale by r and move
    // to the centre, divide y by lambda, then rotate by phi about the middle of the chord. The
    // centre's y must be divided too, since it was found in the scaled frame. The origin comes off
    // last, as for other points given to the builder.
    const auto place = [&](Vector2<double> p_point, double p_angle) {
      p_point.rotate(p_angle);
      Vector2<double> mapped(r * p_point.x + centre.x - middle.x, r * p_point.y / lambda + centre.y / lambda - middle.y);
      mapped.rotate(phi);
      return Vector2<float>(static_cast<float>(mapped.x + middle.x - m_origin.x),
                            static_cast<float>(mapped.y + middle.y - m_origin.y));
    };
    for (int i = 0; i < count; ++i) {
      // The angle is the middle of the piece, because the unit piece reaches half a step to either
      // side. With a step of 60 the pieces lie at alpha + 30, alpha + 90 and so on.
      const double angle = alpha + step / 2.0 + i * step;
      m_builder.cubicTo(place(unit.m_p1, angle), place(unit.m_p2, angle), place(unit.m_p3, angle));
    }
    // Taken from the resolved end point and not from the last mapped one, so rounding in the
    // mapping does not carry over into later relative points.
    m_current = end;
  }

  // The builder and the rectangle are held by reference and must outlive the walk; the points are
  // the walker's own copies.
  GPUPathDataBuilder& m_builder;
  const zor::Rect<float>& m_rect;
  Vector2<float> m_origin;
  Vector2<float> m_current;
  Vector2<float> m_lastControl;
};

// The kind is chosen by ID, but the class is checked here: a shape whose ID does not match its
// class gives null, and buildShape() then returns false before anything is added.
template <typename S>
const S* as(const zor::Shape2D<float>* p_shape) {
  return dynamic_cast<const S*>(p_shape);
}

// Builds the contours of the kinds that are converted; FALSE for any other.
bool buildShape(GPUPathDataBuilder& p_builder, const zor::Shape2D<float>* p_shape, const zor::Rect<float>& p_rect) {
  switch (p_shape->getID()) {
    case 1:
    case 2: {
      // Both IDs need the width, height and origin, so a rounded rectangle is first read as a
      // plain one. This relies on its class deriving from Rectangle.
      const auto* rectangle = as<zor::Rectangle<float>>(p_shape);
      if (rectangle == nullptr) {
        return false;
      }
      const Vector2<float> o = solveOrigin(*rectangle, rectangle->width, rectangle->height);
      // The box is placed so that the origin falls on (0, 0): a 100 by 40 box whose origin solves
      // to (50, 20) starts at (-50, -20).
      const zor::Rect<float> box(-o.x, -o.y, rectangle->width, rectangle->height);
      if (p_shape->getID() == 2) {
        const auto* rounded = as<zor::RoundedRectangle<float>>(p_shape);
        if (rounded == nullptr) {
          return false;
        }
        buildRoundedRectangle(p_builder, *rounded, box);
      } else {
        p_builder.addRect(box);
      }
      return true;
    }
    case 3: {
      const auto* circle = as<zor::Circle<float>>(p_shape);
      if (circle == nullptr) {
        return false;
      }
      const float radius = circle->radius;
      const Vector2<float> o = solveOrigin(*circle, 2 * radius, 2 * radius);
      // The centre lies one radius in from the box's corner, less the origin. A radius of 10 with
      // an origin of (10, 10) puts it at (0, 0).
      p_builder.addArc(Vector2<float>(radius - o.x, radius - o.y), Vector2<float>(radius, radius), TRUE, 0, 360);
      p_builder.closePath();
      return true;
    }
    case 4: {
      const auto* ellipse = as<zor::Ellipse<float>>(p_shape);
      if (ellipse == nullptr) {
        return false;
      }
      const Vector2<float>& axis = ellipse->axis;
      const Vector2<float> o = solveOrigin(*ellipse, 2 * axis.x, 2 * axis.y);
      p_builder.addArc(Vector2<float>(axis.x - o.x, axis.y - o.y), axis, TRUE, 0, 360);
      p_builder.closePath();
      return true;
    }
    case 5: {
      const auto* arc = as<zor::Arc<float>>(p_shape);
      if (arc == nullptr) {
        return false;
      }
      const Vector2<float>& axis = arc->axis;
      const Vector2<float> o = solveOrigin(*arc, 2 * axis.x, 2 * axis.y);
      const Vector2<float> centre(axis.x - o.x, axis.y - o.y);
      p_builder.addArc(centre, axis, TRUE, arc->startAngle, arc->endAngle);
      if (arc->closed) {
        // A closed arc becomes a pie slice: a line to the centre, then the closing edge back to
        // the start of the arc. An open arc stays a bare curve.
        p_builder.lineTo(centre);
        p_builder.closePath();
      }
      return true;
    }
    case 6: {
      const auto* polygon = as<zor::Polygon2D<float>>(p_shape);
      if (polygon == nullptr) {
        return false;
      }
      addPolyline(p_builder, polygon->points, solveOrigin(*polygon, polygon->width, polygon->height));
      p_builder.closePath();
      return true;
    }
    case 7: {
      const auto* spline = as<zor::Spline2D<float>>(p_shape);
      if (spline == nullptr) {
        return false;
      }
      if (spline->type == zor::SplineTypeEnum::LINEAR) {
        addPolyline(p_builder, spline->points, solveOrigin(*spline, spline->width, spline->height));
      }
      if (spline->closed) {
        p_builder.closePath();
      }
      return true;
    }
    case 8: {
      const auto* spline = as<zor::ExtSpline2D<float>>(p_shape);
      if (spline == nullptr) {
        return false;
      }
      // The anchored points are solved into a temporary spline that supplies only the points;
      // origin, size and the closed flag are still read from the original.
      zor::Spline2D<float> solved;
      spline->solveSpline2D(solved);
      addPolyline(p_builder, solved.points, solveOrigin(*spline, spline->width, spline->height));
      if (spline->closed) {
        p_builder.closePath();
      }
      return true;
    }
    case 9: {
      const auto* path = as<zor::Path2D<float>>(p_shape);
      if (path == nullptr) {
        return false;
      }
      // Two boxes are in use here: the origin is solved in the path's own width and height, while
      // the anchored points of its commands are solved in the caller's rectangle.
      PathWalk walk(p_builder, p_rect, solveOrigin(*path, path->width, path->height));
      walk.walk(*path);
      return true;
    }
    case 10: {
      const auto* graph = as<zor::Graph2D<float>>(p_shape);
      if (graph == nullptr) {
        return false;
      }
      buildGraph(p_builder, *graph, solveOrigin(*graph, graph->width, graph->height));
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

namespace zor {

bool_t extern_buildGPUPathDataFromShape2D(Shape2D<float>* p_shape, const Rect<float>& p_rect, GPUPathData& p_path) {
  // A device converts its shapes into the same path again and again: the arrays keep their storage.
  p_path.clearKeepingStorage();
  if (p_shape == nullptr) {
    return FALSE;
  }
  // Written after the clear and before the conversion, so they describe the shape even when its
  // kind is not converted and FALSE is returned.
  p_path.m_shapeRect = p_rect;
  p_path.m_shapeID = p_shape->getID();
  GPUPathDataBuilder builder(p_path);
  if (!buildShape(builder, p_shape, p_rect)) {
    return FALSE;
  }
  builder.finish();
  // A converted kind can still add nothing, as a graph with a single value does, so success is
  // judged by the segments and not by buildShape() alone.
  return p_path.m_segments.isEmpty() ? FALSE : TRUE;
}

}  // namespace zor
