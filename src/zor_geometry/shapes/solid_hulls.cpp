/*
 * Builds solids of revolution by drawing an outline on the negative x side and turning it about
 * the y axis. The cylinder, capsule, cone and tube collect points in a Profile, which
 * revolveProfile makes into a straight-edged path, while the sphere and torus have their path
 * drawn by OutlineGeneration. Both routes meet in revolve, which takes the path through splines
 * and polygons to the lathe and uses the path up. In the profiles the lower end lies at +h/2 and
 * the upper end at -h/2, and points run from lower to upper, so the pieces must be appended in
 * that order.
 */
#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_geometry/shapes/shape_generation.h"

namespace zor {

namespace {

// Points in drawing order. The closing edge joins the last to the first, so the first point is not
// repeated at the end.
template <typename T>
struct Profile {
  Array<Vector2<T>> m_points;

  void add(T p_x, T p_y) { m_points.pushBack(Vector2<T>(p_x, p_y)); }
  void add(const Vector2<T>& p_point) { m_points.pushBack(p_point); }
};

// The angle i · (π/2) / count + base, formed in T.
template <typename T>
T quarterAngle(uint32_t p_i, uint32_t p_count, T p_base) {
  // With a count of 4 and a base of π, i = 1 gives 202.5° and i = 4 gives 270°. The count must not
  // be 0, which refusesFillet rules out for fillets in use.
  return static_cast<T>(p_i) * GeometryConstants<T>::HALF_PI / static_cast<T>(p_count) + p_base;
}

// The revolution of a profile path about the y axis: the path as polygons through splines of
// p_segments points a curve, and the lathe with the solid's slice. Releases the path.
template <typename T, typename S>
PolygonHull3D<T>* revolve(PolygonHull3D<T>* p_hull, Path2D<T>* p_path, const S& p_solid, uint32_t p_steps,
                          uint32_t p_segments) {
  List<Spline2D<T>*> splines;
  List<Polygon2D<T>*> polygons;
  // TRUE asks for straight lines, so each spline comes out linear and splineToPolygon merely
  // copies its points. Curves are therefore divided once, here, and not a second time.
  SplineConversion<T>::pathToSplines(*p_path, splines, TRUE, p_segments);
  bool_t converted = TRUE;
  for (auto it = splines.beginConst(); it != splines.endConst(); ++it) {
    ZOR_ASSERT(*it != NULL);
    Polygon2D<T>* polygon = SplineConversion<T>::splineToPolygon(nullptr, **it, p_segments);
    if (polygon == nullptr) {
      // The loop goes on after a failure instead of returning, so that the remaining splines are
      // still released.
      converted = FALSE;
    } else {
      polygons.pushBack(polygon);
    }
    (*it)->release();
  }
  Lathe<T> lathe;
  lathe.slice = p_solid.slice;
  lathe.sliceFrom = p_solid.sliceFrom;
  lathe.sliceTo = p_solid.sliceTo;
  lathe.sliceStartCap = p_solid.sliceStartCap;
  lathe.sliceEndCap = p_solid.sliceEndCap;
  // Decided at compile time: a solid type without slice fillets need not declare these fields, and
  // the lathe then keeps the values it was constructed with.
  if constexpr (requires { p_solid.sliceStartFillet; }) {
    lathe.sliceStartFillet = p_solid.sliceStartFillet;
    lathe.sliceStartFilletRadius = p_solid.sliceStartFilletRadius;
    lathe.sliceEndFillet = p_solid.sliceEndFillet;
    lathe.sliceEndFilletRadius = p_solid.sliceEndFilletRadius;
  }
  // The lathe reads the polygons, so they are released only after it. If one of them failed there
  // is no hull at all, rather than one with a part left out.
  PolygonHull3D<T>* hull = converted ? SweptHulls<T>::lathe(p_hull, lathe, polygons, FALSE, p_steps) : nullptr;
  for (auto it = polygons.beginConst(); it != polygons.endConst(); ++it) {
    ZOR_ASSERT(*it != NULL);
    (*it)->release();
  }
  // This happens on success and on failure alike, so a caller gives its path away and must not use
  // or release it afterwards.
  p_path->release();
  return hull;
}

// A closed profile of straight segments revolved: its curves are already points, so the spline
// step count changes nothing.
template <typename T, typename S>
PolygonHull3D<T>* revolveProfile(PolygonHull3D<T>* p_hull, const Profile<T>& p_profile, const S& p_solid,
                                 uint32_t p_steps) {
  Path2D<T>* path = new Path2D<T>();
  for (size_t i = 0; i < p_profile.m_points.getSize(); ++i) {
    const ExtVector2<T> point(p_profile.m_points[i], 0, 0);
    if (i == 0) {
      path->moveTo(point);
    } else {
      path->lineTo(point);
    }
  }
  // For the cylinder, cone and capsule the closing edge runs along the axis from the upper end
  // back to the lower one.
  path->close();
  return revolve(p_hull, path, p_solid, p_steps, 32);
}

// A fillet switched on with no segments has no first point to aim at.
bool refusesFillet(const char* p_solid, bool_t p_upperFillet, uint32_t p_upper, bool_t p_lowerFillet,
                   uint32_t p_lower) {
  // A count of 0 matters only for a fillet that is on. With both on and counts of 0 and 8, the log
  // shows 0/8 and the whole solid is refused, not just the one fillet.
  if ((p_upperFillet && p_upper == 0) || (p_lowerFillet && p_lower == 0)) {
    ZOR_LOG_WARN("Unable to generate %s with fillet segments:%u/%u", p_solid, p_upper, p_lower);
    return true;
  }
  return false;
}

template <typename T>
T smaller(T p_a, T p_b) {
  return p_b < p_a ? p_b : p_a;
}

// The quarter circle about (cx, cy) of radius p_radius from the angle p_base, its points i =
// p_first … p_count. Its two ends are where the side and the end face meet it, so they are placed
// exactly: the cosine of the float angle nearest 3π/2 is not 0, and a fillet as wide as the
// solid would otherwise end just across the axis.
template <typename T>
void addQuarter(Profile<T>& p_profile, T p_cx, T p_cy, T p_radius, uint32_t p_first, uint32_t p_count, T p_base) {
  // The exact comparison below works because callers pass this same constant; any other base is
  // treated as the upper quarter.
  const T halfPi = GeometryConstants<T>::HALF_PI;
  for (uint32_t i = p_first; i <= p_count; ++i) {
    if (i == 0 || i == p_count) {
      // Quarter turns from the base angle: π/2 (start of the lower fillet) or π (upper).
      const bool lower = p_base == halfPi;
      const bool start = i == 0;
      // For a cylinder of radius 2 and height 4 with a lower fillet of 0.5, the centre is (-1.5,
      // 1.5): the quarter starts at (-1.5, 2) on the end face and ends at (-2, 1.5) on the side.
      const T dx = lower ? (start ? static_cast<T>(0) : -p_radius) : (start ? -p_radius : static_cast<T>(0));
      const T dy = lower ? (start ? p_radius : static_cast<T>(0)) : (start ? static_cast<T>(0) : -p_radius);
      p_profile.add(p_cx + dx, p_cy + dy);
      continue;
    }
    // Only points strictly between the two ends get here, so rounding in the cosine and sine
    // cannot move a joint.
    const T theta = quarterAngle(i, p_count, p_base);
    p_profile.add(p_cx + p_radius * zor_geometryCos(theta), p_cy + p_radius * zor_geometrySin(theta));
  }
}

// The straight side from (x, yTop) down to (x, yBottom) in p_side steps, its start left out.
template <typename T>
void addSide(Profile<T>& p_profile, T p_x, T p_yTop, T p_yBottom, uint32_t p_side) {
  for (uint32_t i = 1; i <= p_side; ++i) {
    // From 2 down to -2 in 4 steps this adds 1, 0, -1 and -2. The start was already added by the
    // corner or fillet before it, and the last step is the point where an upper fillet begins.
    p_profile.add(p_x, p_yTop - static_cast<T>(i) * (p_yTop - p_yBottom) / static_cast<T>(p_side));
  }
}

}  // namespace

template <typename T>
PolygonHull3D<T>* SolidHulls<T>::sphere(PolygonHull3D<T>* p_hull, const Sphere<T>& p_sphere, uint32_t p_steps,
                                        uint32_t p_segments) {
  // The half circle from 90° to 270° about the origin: its ends lie exactly on the axis.
  Arc<T> arc;
  arc.origin = ExtVector2<T>(Vector2<T>(0, 0), 2, 2);
  arc.axis = Vector2<T>(p_sphere.radius, p_sphere.radius);
  // Going from 90° to 270° passes through 180°, which puts the half circle on the negative x side
  // like the other profiles.
  arc.startAngle = 90;
  arc.endAngle = 270;
  arc.closed = FALSE;
  Path2D<T>* path = new Path2D<T>();
  if (OutlineGeneration<T>::arc(path, ExtVector2<T>(Vector2<T>(0, 0), 2, 2), arc, TRUE, p_segments) == nullptr) {
    // revolve is not reached on this way out, so the path has to be released here.
    path->release();
    return nullptr;
  }
  return revolve(p_hull, path, p_sphere, p_steps, p_segments);
}

template <typename T>
PolygonHull3D<T>* SolidHulls<T>::torus(PolygonHull3D<T>* p_hull, const Torus<T>& p_torus, uint32_t p_steps,
                                       uint32_t p_segments) {
  Circle<T> circle;
  circle.origin = ExtVector2<T>(Vector2<T>(0, 0), 2, 2);
  circle.radius = p_torus.tubeRadius;
  Path2D<T>* path = new Path2D<T>();
  // The tube's circle is shifted by the ring radius away from the axis, and turning it about that
  // axis forms the ring.
  OutlineGeneration<T>::ellipse(path, ExtVector2<T>(Vector2<T>(-p_torus.ringRadius, 0), 2, 2), circle,
                                p_torus.tubeRadius, p_torus.tubeRadius, TRUE, p_segments);
  return revolve(p_hull, path, p_torus, p_steps, p_segments);
}

template <typename T>
PolygonHull3D<T>* SolidHulls<T>::capsule(PolygonHull3D<T>* p_hull, const Capsule<T>& p_capsule, uint32_t p_steps,
                                         uint32_t p_side, uint32_t p_upper, uint32_t p_lower) {
  if (refusesFillet("capsule", p_capsule.upperFillet, p_upper, p_capsule.lowerFillet, p_lower)) {
    return nullptr;
  }
  const T r = p_capsule.radius;
  const T h = p_capsule.height;
  const T pi = GeometryConstants<T>::PI;
  const T halfPi = GeometryConstants<T>::HALF_PI;
  Profile<T> profile;
  if (p_capsule.lowerFillet) {
    // With fillets the height covers only the straight part: radius 1 and height 4 run from y = 3
    // to y = -3. Without them the ends are flat at h/2 and -h/2.
    profile.add(0, h / 2 + r);
    for (uint32_t i = 1; i <= p_lower; ++i) {
      const T theta = quarterAngle(i, p_lower, halfPi);
      profile.add(r * zor_geometryCos(theta), h / 2 + r * zor_geometrySin(theta));
    }
  } else {
    profile.add(0, h / 2);
    profile.add(-r, h / 2);
  }
  addSide(profile, -r, h / 2, -h / 2, p_side);
  if (p_capsule.upperFillet) {
    for (uint32_t i = 1; i <= p_upper; ++i) {
      const T theta = quarterAngle(i, p_upper, pi);
      // x is set to exactly 0 at the last point, since the computed cosine of 3π/2 is not quite 0
      // and the profile has to end on the axis. No further end point is needed after it.
      profile.add(i == p_upper ? static_cast<T>(0) : r * zor_geometryCos(theta), r * zor_geometrySin(theta) - h / 2);
    }
  } else {
    profile.add(0, -h / 2);
  }
  return revolveProfile(p_hull, profile, p_capsule, p_steps);
}

template <typename T>
PolygonHull3D<T>* SolidHulls<T>::cylinder(PolygonHull3D<T>* p_hull, const Cylinder<T>& p_cylinder, uint32_t p_steps,
                                          uint32_t p_side, uint32_t p_upper, uint32_t p_lower) {
  if (refusesFillet("cylinder", p_cylinder.upperFillet, p_upper, p_cylinder.lowerFillet, p_lower)) {
    return nullptr;
  }
  const T radius = p_cylinder.radius;
  const T h = p_cylinder.height;
  // The radius limit keeps a fillet from crossing the axis, and the h/2 limit keeps the two
  // fillets from overlapping. With radius 2 and height 2, a requested 3 is cut to 2 and then to 1.
  const T rL = smaller(smaller(p_cylinder.lowerFilletRadius, radius), h / 2);
  const T rU = smaller(smaller(p_cylinder.upperFilletRadius, radius), h / 2);
  const T pi = GeometryConstants<T>::PI;
  const T halfPi = GeometryConstants<T>::HALF_PI;
  Profile<T> profile;
  profile.add(0, h / 2);
  if (p_cylinder.lowerFillet) {
    addQuarter(profile, rL - radius, h / 2 - rL, rL, 0, p_lower, halfPi);
  } else {
    profile.add(-radius, h / 2);
  }
  addSide(profile, -radius, p_cylinder.lowerFillet ? h / 2 - rL : h / 2, p_cylinder.upperFillet ? -h / 2 + rU : -h / 2,
          p_side);
  if (p_cylinder.upperFillet) {
    // Starts at point 1, because point 0 is where the side just ended.
    addQuarter(profile, rU - radius, rU - h / 2, rU, 1, p_upper, pi);
  }
  profile.add(0, -h / 2);
  return revolveProfile(p_hull, profile, p_cylinder, p_steps);
}

template <typename T>
PolygonHull3D<T>* SolidHulls<T>::cone(PolygonHull3D<T>* p_hull, const Cone<T>& p_cone, uint32_t p_steps,
                                      uint32_t p_side, uint32_t p_upper, uint32_t p_lower) {
  if (refusesFillet("cone", p_cone.upperFillet, p_upper, p_cone.lowerFillet, p_lower)) {
    return nullptr;
  }
  const T h = p_cone.height;
  const T fl = p_cone.lowerFilletRadius;
  const T fu = p_cone.upperFilletRadius;
  const Vector2<T> lowerCorner(-p_cone.lowerRadius, h / 2);
  const Vector2<T> upperCorner(-p_cone.upperRadius, -h / 2);
  Vector2<T> u = upperCorner - lowerCorner;
  // The unit direction up the slanted side. With lower radius 3, upper radius 0 and height 4 the
  // corners are (-3, 2) and (0, -2), their difference (3, -4) has length 5, and u is (0.6, -0.8).
  u = u / u.getModule();
  // The fillets are quadratic curves with the corner as their control point.
  const auto bend = [](const Vector2<T>& p_p0, const Vector2<T>& p_p1, const Vector2<T>& p_p2, uint32_t p_i,
                       uint32_t p_count) {
    const T t = static_cast<T>(p_i) * (static_cast<T>(1) / static_cast<T>(p_count));
    const T v = 1 - t;
    return p_p0 * (v * v) + p_p1 * (2 * v * t) + p_p2 * (t * t);
  };
  // Each fillet starts and ends at its radius's distance from the corner, once along the end face
  // and once along the slant. In the example above with fl = 1, lower0 is (-2, 2) and lower2 is
  // (-2.4, 1.2); with two segments the middle point is (-2.6, 1.8).
  const Vector2<T> lower0(fl - p_cone.lowerRadius, h / 2);
  const Vector2<T> lower2 = lowerCorner + u * fl;
  const Vector2<T> upper0 = upperCorner - u * fu;
  const Vector2<T> upper2(fu - p_cone.upperRadius, -h / 2);
  Profile<T> profile;
  profile.add(0, h / 2);
  if (p_cone.lowerFillet) {
    profile.add(lower0);
    for (uint32_t i = 1; i <= p_lower; ++i) {
      profile.add(bend(lower0, lowerCorner, lower2, i, p_lower));
    }
  } else {
    profile.add(lowerCorner);
  }
  // The side spans only what the active fillets leave of the slant. Its start is already in the
  // profile, hence the loop from 1.
  const Vector2<T> sideStart = p_cone.lowerFillet ? lower2 : lowerCorner;
  const Vector2<T> sideEnd = p_cone.upperFillet ? upper0 : upperCorner;
  for (uint32_t i = 1; i <= p_side; ++i) {
    profile.add(sideStart + (sideEnd - sideStart) * static_cast<T>(i) / static_cast<T>(p_side));
  }
  if (p_cone.upperFillet) {
    for (uint32_t i = 1; i <= p_upper; ++i) {
      profile.add(bend(upper0, upperCorner, upper2, i, p_upper));
    }
  }
  profile.add(0, -h / 2);
  return revolveProfile(p_hull, profile, p_cone, p_steps);
}

template <typename T>
PolygonHull3D<T>* SolidHulls<T>::tube(PolygonHull3D<T>* p_hull, const Tube<T>& p_tube, uint32_t p_steps,
                                      uint32_t p_side, uint32_t p_upper, uint32_t p_lower) {
  if (refusesFillet("tube", p_tube.upperFillet, p_upper, p_tube.lowerFillet, p_lower)) {
    return nullptr;
  }
  const T inner = p_tube.innerRadius;
  const T outer = p_tube.outerRadius;
  const T h = p_tube.height;
  // Half the wall thickness. It limits the fillets so that they take at most the outer half of an
  // end face: with radii 1 and 3 a fillet is at most 1 and starts no nearer to the axis than x =
  // -2.
  const T w = (outer - inner) / 2;
  const T rL = smaller(smaller(p_tube.lowerFilletRadius, w), h / 2);
  const T rU = smaller(smaller(p_tube.upperFilletRadius, w), h / 2);
  const T pi = GeometryConstants<T>::PI;
  const T halfPi = GeometryConstants<T>::HALF_PI;
  Profile<T> profile;
  // The outline starts at the inner wall instead of on the axis, which leaves the bore open.
  profile.add(-inner, h / 2);
  if (p_tube.lowerFillet) {
    addQuarter(profile, rL - outer, h / 2 - rL, rL, 0, p_lower, halfPi);
  } else {
    profile.add(-outer, h / 2);
  }
  addSide(profile, -outer, p_tube.lowerFillet ? h / 2 - rL : h / 2, p_tube.upperFillet ? -h / 2 + rU : -h / 2, p_side);
  if (p_tube.upperFillet) {
    addQuarter(profile, rU - outer, rU - h / 2, rU, 1, p_upper, pi);
  }
  // The closing segment back to the start is the whole inner wall.
  profile.add(-inner, -h / 2);
  return revolveProfile(p_hull, profile, p_tube, p_steps);
}

// The member definitions are visible only here, so these are the types that other sources can link
// against.
template struct SolidHulls<float>;
template struct SolidHulls<double>;

}  // namespace zor
