/*
 * Tests pairs of shapes for contact, giving a normal and a depth, or a segment for its crossing of
 * a face, giving a point, a normal and a parameter. Two closest-point routines and one
 * segment-triangle test do the geometry; quads are split along the q0-q2 diagonal, and hulls are
 * walked face by face with the same tests, keeping the best result. Results are built on the stack
 * and copied out only on success, so a miss leaves the outputs untouched, and each output may be
 * null. Hull tests give the opposite normal sign to the single-face tests.
 */
#include "zor_geometry/collision/collision_detector.h"

#include <cmath>
#include <limits>

namespace zor {

namespace {

// The tolerance and the start of the capsule's distance search are float values in both
// instances: the double detector widens them rather than taking its own, so the two agree on
// every boundary case.
template <typename T>
constexpr T epsilon() {
  // It is compared with different quantities: a squared length in closestPointsOfSegments, where a
  // segment shorter than about 0.001 counts as a point, a plain distance in the capsule tests and
  // a determinant in segmentToTriangle. A change moves all of these at once.
  return static_cast<T>(1e-6f);
}
template <typename T>
constexpr T farDistanceSquare() {
  // The start of a minimum search: a squared distance must be below it to be recorded at all.
  return static_cast<T>(std::numeric_limits<float>::max());
}

// A contact found by one test, before it is handed to the caller's optional outputs.
template <typename T>
struct Contact {
  // For a face it points from the face to the sphere or capsule; for two spheres or two capsules
  // it points from the first to the second.
  Vector3<T> normal;
  // The reach less the distance: a sphere of radius 2 whose centre is 1.5 from a face has depth
  // 0.5.
  T depth = 0;
};

// A crossing found by a segment test. t runs from 0 at the segment's start to 1 at its end, so the
// smallest t is the crossing met first.
template <typename T>
struct Hit {
  Vector3<T> point;
  Vector3<T> normal;
  T t = 0;
};

// The winding decides the side: (0,0,0), (1,0,0), (0,1,0) gives (0,0,1), and swapping two corners
// flips it.
template <typename T>
Vector3<T> faceNormal(const Vector3<T>& p_a, const Vector3<T>& p_b, const Vector3<T>& p_c) {
  Vector3<T> normal = (p_b - p_a).crossProduct(p_c - p_a);
  normal.normalize();
  return normal;
}

// A face without area has no normal, so no contact direction can be taken from it.
template <typename T>
bool isDegenerate(const Vector3<T>& p_a, const Vector3<T>& p_b, const Vector3<T>& p_c) {
  // The cross product is as long as twice the triangle's area, so repeated or collinear corners
  // give zero. The comparison is exact: a thin sliver that keeps some area after rounding still
  // counts as a face.
  return (p_b - p_a).crossProduct(p_c - p_a).getModuleSquare() == static_cast<T>(0);
}

// The upper bound is tested first, so a NaN passes through unchanged.
template <typename T>
T clampUnit(T p_value) {
  if (p_value >= static_cast<T>(1)) {
    return static_cast<T>(1);
  }
  if (p_value < static_cast<T>(0)) {
    return static_cast<T>(0);
  }
  return p_value;
}

// The closest point of triangle (a, b, c) to p, by its Voronoi regions.
template <typename T>
Vector3<T> closestPointOnTriangle(const Vector3<T>& p_p, const Vector3<T>& p_a, const Vector3<T>& p_b,
                                  const Vector3<T>& p_c) {
  const Vector3<T> ab = p_b - p_a;
  const Vector3<T> ac = p_c - p_a;
  const Vector3<T> ap = p_p - p_a;
  // d1 to d6 project p, seen from a, b and c in turn, on the edges ab and ac. Their signs pick the
  // region, and the corners are ruled out before the edges and the edges before the inside.
  const T d1 = ab.dotProduct(ap);
  const T d2 = ac.dotProduct(ap);
  if (d1 <= 0 && d2 <= 0) {
    return p_a;
  }
  const Vector3<T> bp = p_p - p_b;
  const T d3 = ab.dotProduct(bp);
  const T d4 = ac.dotProduct(bp);
  // d4 - d3 is the projection of bp on the edge from b to c, so d4 <= d3 says that p does not lie
  // from b toward c.
  if (d3 >= 0 && d4 <= d3) {
    return p_b;
  }
  // vc, and vb and va below, are the unscaled barycentric weights of c, b and a; zero or less puts
  // p on or beyond the edge opposite that corner. With a (0,0,0), b (4,0,0), c (0,4,0) and p
  // (1,-2,0), d1 is 4, d3 is -12 and vc is -128, so the result lies 4/16 of the way along ab, at
  // (1,0,0).
  const T vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) {
    return p_a + ab * (d1 / (d1 - d3));
  }
  const Vector3<T> cp = p_p - p_c;
  const T d5 = ab.dotProduct(cp);
  const T d6 = ac.dotProduct(cp);
  if (d6 >= 0 && d5 <= d6) {
    return p_c;
  }
  const T vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) {
    return p_a + ac * (d2 / (d2 - d6));
  }
  const T va = d3 * d6 - d5 * d4;
  // The two differences measure p from b toward c and from c toward b; when neither is negative, p
  // projects between the ends of bc.
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) {
    return p_b + (p_c - p_b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  }
  // The projection falls inside the face. With the same triangle and p (1,1,5), va is 128 and vb
  // and vc are 64, so k is 1/256, both edge weights are 0.25 and the result is (1,1,0).
  const T k = static_cast<T>(1) / (va + vb + vc);
  return p_a + ab * (vb * k) + ac * (vc * k);
}

// The closest points c1 on segment p1-q1 and c2 on segment p2-q2.
template <typename T>
void closestPointsOfSegments(const Vector3<T>& p_p1, const Vector3<T>& p_q1, const Vector3<T>& p_p2,
                             const Vector3<T>& p_q2, Vector3<T>& p_c1, Vector3<T>& p_c2) {
  const T eps = epsilon<T>();
  const Vector3<T> d1 = p_q1 - p_p1;
  const Vector3<T> d2 = p_q2 - p_p2;
  const Vector3<T> r = p_p1 - p_p2;
  const T a = d1.dotProduct(d1);
  const T e = d2.dotProduct(d2);
  const T f = d2.dotProduct(r);
  // Both segments are as good as points. This goes first because each later branch divides by a or
  // e.
  if (a <= eps && e <= eps) {
    p_c1 = p_p1;
    p_c2 = p_p2;
    return;
  }
  T s = 0;
  T t = 0;
  // Only the first segment is a point: s stays 0 and its start is projected on the second.
  if (a <= eps) {
    t = clampUnit(f / e);
  } else {
    const T c = d1.dotProduct(r);
    // Only the second segment is a point: t stays 0 and its start is projected on the first.
    if (e <= eps) {
      s = clampUnit(-c / a);
    } else {
      const T b = d1.dotProduct(d2);
      // This is zero for parallel segments, where the lines have no single closest pair; s then
      // starts at 0, and the clamping of t below may still move it.
      const T denom = a * e - b * b;
      s = denom != static_cast<T>(0) ? clampUnit((b * f - c * e) / denom) : static_cast<T>(0);
      // t follows from the clamped s. If it leaves 0 to 1 it is set to the nearer end, and s must
      // be worked out again for that end or the pair would not be the closest. For (0,0,0)-(4,0,0)
      // and (1,1,0)-(1,3,0), t comes out as -0.5 and becomes 0, s is 4/16, and the points are
      // (1,0,0) and (1,1,0).
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = clampUnit(-c / a);
      } else if (t > 1) {
        t = 1;
        s = clampUnit((b - c) / a);
      }
    }
  }
  p_c1 = p_p1 + d1 * s;
  p_c2 = p_p2 + d2 * t;
}

// Reduces the test to one distance, from the centre to the closest point of the triangle. A sphere
// that only touches gives no contact.
template <typename T>
bool sphereToTriangle(const Vector3<T>& p_centre, T p_radius, const Vector3<T>& p_a, const Vector3<T>& p_b,
                      const Vector3<T>& p_c, Contact<T>& p_contact) {
  const Vector3<T> v = p_centre - closestPointOnTriangle(p_centre, p_a, p_b, p_c);
  const T d = v.getModule();
  if (d >= p_radius) {
    return false;
  }
  // A centre lying on the triangle gives no direction, and dividing by d would be by zero, so the
  // face normal is used; its side then depends on the winding.
  p_contact.normal = d > 0 ? v / d : faceNormal(p_a, p_b, p_c);
  p_contact.depth = p_radius - d;
  return true;
}

// Looks for the closest pair between the capsule's axis and the triangle, then compares that
// distance with the radius. Candidates come from the axis against the face and from the axis
// against each edge.
template <typename T>
bool capsuleToTriangle(const Vector3<T>& p_start, const Vector3<T>& p_end, T p_radius, const Vector3<T>& p_a,
                       const Vector3<T>& p_b, const Vector3<T>& p_c, Contact<T>& p_contact) {
  const T eps = epsilon<T>();
  const Vector3<T> n = faceNormal(p_a, p_b, p_c);
  const T dA = (p_start - p_a).dotProduct(n);
  const T dB = (p_end - p_a).dotProduct(n);
  // Early exit: both ends lie on the same side of the face's plane, further off than the radius,
  // so no point between them can reach it.
  if ((dA > p_radius && dB > p_radius) || (dA < -p_radius && dB < -p_radius)) {
    return false;
  }
  T t = 0;
  // dA and dB are signed distances from the plane, and t is where the axis crosses it: 2 and -1
  // give 2/3. Without a crossing the clamp picks the end nearer the plane: 3 and 1 give 1.5,
  // clamped to 1. An axis parallel to the plane keeps t at 0, which avoids dividing by almost
  // zero.
  if (std::abs(dB - dA) > eps) {
    t = clampUnit(dA / (dA - dB));
  }
  const Vector3<T> crossing = p_start + (p_end - p_start) * t;

  T best = farDistanceSquare<T>();
  Vector3<T> bestAxis;
  Vector3<T> bestFace;
  // The strict comparison keeps the earlier candidate on ties, so the order of the calls below
  // decides which pair gives the normal.
  const auto consider = [&](const Vector3<T>& p_axisPoint, const Vector3<T>& p_facePoint) {
    const T distanceSquare = (p_axisPoint - p_facePoint).getModuleSquare();
    if (distanceSquare < best) {
      best = distanceSquare;
      bestAxis = p_axisPoint;
      bestFace = p_facePoint;
    }
  };
  // The crossing finds an axis that pierces the face, at distance 0; the ends find a capsule whose
  // cap is nearest.
  for (const Vector3<T>* point : {&crossing, &p_start, &p_end}) {
    consider(*point, closestPointOnTriangle(*point, p_a, p_b, p_c));
  }
  // The nearest axis point can also lie between the ends while the axis passes beside the face.
  // The modulo closes the loop: edge 2 runs from c back to a.
  const Vector3<T>* corners[3] = {&p_a, &p_b, &p_c};
  for (int edge = 0; edge < 3; ++edge) {
    Vector3<T> onAxis;
    Vector3<T> onEdge;
    closestPointsOfSegments(p_start, p_end, *corners[edge], *corners[(edge + 1) % 3], onAxis, onEdge);
    consider(onAxis, onEdge);
  }
  // A distance of exactly the radius touches, with depth 0.
  if (best > p_radius * p_radius) {
    return false;
  }
  const T d = std::sqrt(best);
  // When the axis meets the face the two points coincide and their difference has no usable
  // direction, so the face normal is taken, and the depth is about the whole radius.
  if (d > eps) {
    p_contact.normal = bestAxis - bestFace;
    p_contact.normal.normalize();
  } else {
    p_contact.normal = n;
  }
  p_contact.depth = p_radius - d;
  return true;
}

// The two halves of a quad: the deeper contact wins, equal depths give the second half. A half
// that is skipped (p_first or p_second FALSE) takes no part.
template <typename T, typename F>
bool quadContact(const Vector3<T>& p_q0, const Vector3<T>& p_q1, const Vector3<T>& p_q2, const Vector3<T>& p_q3,
                 bool p_first, bool p_second, F p_test, Contact<T>& p_contact) {
  Contact<T> first;
  Contact<T> second;
  const bool hitFirst = p_first && p_test(p_q0, p_q1, p_q2, first);
  const bool hitSecond = p_second && p_test(p_q0, p_q2, p_q3, second);
  if (!hitFirst && !hitSecond) {
    return false;
  }
  // A contact nearest to the shared diagonal can be found by both halves with the same depth, so
  // ties do occur.
  p_contact = hitFirst && (!hitSecond || first.depth > second.depth) ? first : second;
  return true;
}

// Solves for the crossing as barycentric weights u and v on the triangle and a parameter t on the
// segment, leaving as soon as one is out of range. Crossings on an edge, a corner or a segment end
// count as hits.
template <typename T>
bool segmentToTriangle(const Vector3<T>& p_start, const Vector3<T>& p_end, const Vector3<T>& p_a,
                       const Vector3<T>& p_b, const Vector3<T>& p_c, Hit<T>& p_hit) {
  const Vector3<T> d = p_end - p_start;
  const Vector3<T> e1 = p_b - p_a;
  const Vector3<T> e2 = p_c - p_a;
  const Vector3<T> h = d.crossProduct(e2);
  const T det = e1.dotProduct(h);
  // The determinant goes to zero as the segment becomes parallel to the face, where inv would blow
  // up. Its sign tells the side the segment comes from, and the absolute value lets both sides
  // hit.
  if (std::abs(det) < epsilon<T>()) {
    return false;
  }
  const T inv = static_cast<T>(1) / det;
  const Vector3<T> s = p_start - p_a;
  const T u = s.dotProduct(h) * inv;
  if (u < 0 || u > 1) {
    return false;
  }
  const Vector3<T> qv = s.crossProduct(e1);
  const T v = d.dotProduct(qv) * inv;
  if (v < 0 || u + v > 1) {
    return false;
  }
  // For (1,1,5)-(1,1,-5) and the triangle (0,0,0), (4,0,0), (0,4,0), det is 160, u and v are
  // 40/160 = 0.25 and t is 80/160 = 0.5, so the point is (1,1,0).
  const T t = e2.dotProduct(qv) * inv;
  if (t < 0 || t > 1) {
    return false;
  }
  p_hit.point = p_start + d * t;
  // Taken from the winding, not from the side the segment comes from.
  p_hit.normal = e1.crossProduct(e2);
  p_hit.normal.normalize();
  p_hit.t = t;
  return true;
}

// Equal parameters keep the first half.
template <typename T>
bool segmentToQuad(const Vector3<T>& p_start, const Vector3<T>& p_end, const Vector3<T>& p_q0,
                   const Vector3<T>& p_q1, const Vector3<T>& p_q2, const Vector3<T>& p_q3, bool p_first,
                   bool p_second, Hit<T>& p_hit) {
  Hit<T> first;
  Hit<T> second;
  const bool hitFirst = p_first && segmentToTriangle(p_start, p_end, p_q0, p_q1, p_q2, first);
  const bool hitSecond = p_second && segmentToTriangle(p_start, p_end, p_q0, p_q2, p_q3, second);
  if (!hitFirst && !hitSecond) {
    return false;
  }
  p_hit = hitFirst && (!hitSecond || !(second.t < first.t)) ? first : second;
  return true;
}

// Walks the hull's valid faces, triangles first, then quads, each in list order. A face with an
// index at or past the points, or without area, is skipped; of a quad only a half without area
// is. p_triangle(a, b, c) and p_quad(q0, q1, q2, q3, first, second) test one face and answer
// whether it was a contact; they keep the best themselves.
template <typename T, typename Tri, typename Quad>
void forEachHullFace(const PolygonHull3D<T>& p_hull, const Array<Vector3<T>>* p_points, Tri p_triangle, Quad p_quad) {
  // p_points, when given, replaces the hull's own points, and the face indices are then checked
  // against its size.
  const Array<Vector3<T>>& points = p_points != nullptr ? *p_points : p_hull.points;
  const size_t count = points.getSize();
  if (count == 0) {
    return;
  }
  // Fetched once for the whole walk, so the callbacks must not resize the points.
  const Vector3<T>* data = points.getData();
  for (size_t i = 0; i < p_hull.triangles.getSize(); ++i) {
    const uint32_t* indices = p_hull.triangles[i].indices;
    if (indices[0] >= count || indices[1] >= count || indices[2] >= count) {
      continue;
    }
    const Vector3<T>& a = data[indices[0]];
    const Vector3<T>& b = data[indices[1]];
    const Vector3<T>& c = data[indices[2]];
    if (!isDegenerate(a, b, c)) {
      p_triangle(a, b, c);
    }
  }
  for (size_t i = 0; i < p_hull.quads.getSize(); ++i) {
    const uint32_t* indices = p_hull.quads[i].indices;
    if (indices[0] >= count || indices[1] >= count || indices[2] >= count || indices[3] >= count) {
      continue;
    }
    const Vector3<T>& q0 = data[indices[0]];
    const Vector3<T>& q1 = data[indices[1]];
    const Vector3<T>& q2 = data[indices[2]];
    const Vector3<T>& q3 = data[indices[3]];
    const bool first = !isDegenerate(q0, q1, q2);
    const bool second = !isDegenerate(q0, q2, q3);
    if (first || second) {
      p_quad(q0, q1, q2, q3, first, second);
    }
  }
}

// The deepest contact over the hull's faces, the first found on ties, its normal negated.
template <typename T, typename F>
bool hullContact(const PolygonHull3D<T>& p_hull, const Array<Vector3<T>>* p_points, F p_test, Vector3<T>* p_normal,
                 T* p_depth) {
  bool found = false;
  Contact<T> best;
  const auto keep = [&](const Contact<T>& p_contact) {
    if (!found || p_contact.depth > best.depth) {
      best = p_contact;
      found = true;
    }
  };
  forEachHullFace(
      p_hull, p_points,
      [&](const Vector3<T>& p_a, const Vector3<T>& p_b, const Vector3<T>& p_c) {
        Contact<T> contact;
        if (p_test(p_a, p_b, p_c, contact)) {
          keep(contact);
        }
      },
      [&](const Vector3<T>& p_q0, const Vector3<T>& p_q1, const Vector3<T>& p_q2, const Vector3<T>& p_q3, bool p_first,
          bool p_second) {
        Contact<T> contact;
        if (quadContact(p_q0, p_q1, p_q2, p_q3, p_first, p_second, p_test, contact)) {
          keep(contact);
        }
      });
  if (!found) {
    return false;
  }
  // Negated because the face tests point from the face to the shape; the result points from the
  // sphere or capsule toward the hull, as the sphere pair's normal runs from first to second.
  if (p_normal != nullptr) {
    *p_normal = -best.normal;
  }
  if (p_depth != nullptr) {
    *p_depth = best.depth;
  }
  return true;
}

template <typename T>
bool_t giveContact(bool p_found, const Contact<T>& p_contact, Vector3<T>* p_normal, T* p_depth) {
  // On a miss p_contact may never have been filled, so this check has to come before it is read.
  if (!p_found) {
    return FALSE;
  }
  if (p_normal != nullptr) {
    *p_normal = p_contact.normal;
  }
  if (p_depth != nullptr) {
    *p_depth = p_contact.depth;
  }
  return TRUE;
}

template <typename T>
bool_t giveHit(bool p_found, const Hit<T>& p_hit, Vector3<T>* p_point, Vector3<T>* p_normal, T* p_t) {
  if (!p_found) {
    return FALSE;
  }
  if (p_point != nullptr) {
    *p_point = p_hit.point;
  }
  if (p_normal != nullptr) {
    *p_normal = p_hit.normal;
  }
  if (p_t != nullptr) {
    *p_t = p_hit.t;
  }
  return TRUE;
}

}  // namespace

template <typename T>
bool_t CollisionDetector<T>::detectSphereToSphereCollision(const Vector3<T>& p_centre1, T p_radius1,
                                                           const Vector3<T>& p_centre2, T p_radius2,
                                                           Vector3<T>* p_normal, T* p_depth) const {
  // Runs from the first centre to the second, which sets the side of the normal. With radii 2 and
  // 1 and centres 2.5 apart, the depth is 0.5.
  const Vector3<T> v = p_centre2 - p_centre1;
  const T d = v.getModule();
  // Spheres that only touch do not collide.
  if (d >= p_radius1 + p_radius2) {
    return FALSE;
  }
  Contact<T> contact;
  // Spheres with the same centre have no direction between them, so the x axis is used in place of
  // a division by zero.
  contact.normal = d == static_cast<T>(0) ? Vector3<T>(1, 0, 0) : v / d;
  contact.depth = p_radius1 + p_radius2 - d;
  return giveContact(true, contact, p_normal, p_depth);
}

template <typename T>
bool_t CollisionDetector<T>::detectSphereToTriangleCollision(const Vector3<T>& p_centre, T p_radius,
                                                             const Vector3<T>& p_a, const Vector3<T>& p_b,
                                                             const Vector3<T>& p_c, Vector3<T>* p_normal,
                                                             T* p_depth) const {
  Contact<T> contact;
  return giveContact(sphereToTriangle(p_centre, p_radius, p_a, p_b, p_c, contact), contact, p_normal, p_depth);
}

template <typename T>
bool_t CollisionDetector<T>::detectSphereToQuadCollision(const Vector3<T>& p_centre, T p_radius,
                                                         const Vector3<T>& p_q0, const Vector3<T>& p_q1,
                                                         const Vector3<T>& p_q2, const Vector3<T>& p_q3,
                                                         Vector3<T>* p_normal, T* p_depth) const {
  const auto test = [&](const Vector3<T>& p_a, const Vector3<T>& p_b, const Vector3<T>& p_c, Contact<T>& p_contact) {
    return sphereToTriangle(p_centre, p_radius, p_a, p_b, p_c, p_contact);
  };
  Contact<T> contact;
  // Both halves are switched on; only the hull walk sorts out halves without area.
  return giveContact(quadContact(p_q0, p_q1, p_q2, p_q3, true, true, test, contact), contact, p_normal, p_depth);
}

template <typename T>
bool_t CollisionDetector<T>::detectSphereToPolygonHullCollision(const Vector3<T>& p_centre, T p_radius,
                                                                const PolygonHull3D<T>& p_hull,
                                                                const Array<Vector3<T>>* p_points,
                                                                Vector3<T>* p_normal, T* p_depth) const {
  // Only faces are tested: a sphere inside the hull with no face within its radius gives FALSE, as
  // does a hull with no valid face.
  const auto test = [&](const Vector3<T>& p_a, const Vector3<T>& p_b, const Vector3<T>& p_c, Contact<T>& p_contact) {
    return sphereToTriangle(p_centre, p_radius, p_a, p_b, p_c, p_contact);
  };
  return hullContact(p_hull, p_points, test, p_normal, p_depth) ? TRUE : FALSE;
}

template <typename T>
bool_t CollisionDetector<T>::detectSegmentToTriangleIntersection(const Vector3<T>& p_start, const Vector3<T>& p_end,
                                                                 const Vector3<T>& p_a, const Vector3<T>& p_b,
                                                                 const Vector3<T>& p_c, Vector3<T>* p_point,
                                                                 Vector3<T>* p_normal, T* p_t) const {
  Hit<T> hit;
  return giveHit(segmentToTriangle(p_start, p_end, p_a, p_b, p_c, hit), hit, p_point, p_normal, p_t);
}

template <typename T>
bool_t CollisionDetector<T>::detectSegmentToQuadIntersection(const Vector3<T>& p_start, const Vector3<T>& p_end,
                                                             const Vector3<T>& p_q0, const Vector3<T>& p_q1,
                                                             const Vector3<T>& p_q2, const Vector3<T>& p_q3,
                                                             Vector3<T>* p_point, Vector3<T>* p_normal,
                                                             T* p_t) const {
  Hit<T> hit;
  return giveHit(segmentToQuad(p_start, p_end, p_q0, p_q1, p_q2, p_q3, true, true, hit), hit, p_point, p_normal, p_t);
}

template <typename T>
bool_t CollisionDetector<T>::detectSegmentToPolygonHullIntersection(const Vector3<T>& p_start,
                                                                    const Vector3<T>& p_end,
                                                                    const PolygonHull3D<T>& p_hull,
                                                                    const Array<Vector3<T>>* p_points,
                                                                    Vector3<T>* p_point, Vector3<T>* p_normal,
                                                                    T* p_t) const {
  bool found = false;
  Hit<T> best;
  // The smallest t wins, so the result is the face the segment meets first from p_start; equal
  // values keep the face walked earlier.
  const auto keep = [&](const Hit<T>& p_hit) {
    if (!found || p_hit.t < best.t) {
      best = p_hit;
      found = true;
    }
  };
  forEachHullFace(
      p_hull, p_points,
      [&](const Vector3<T>& p_a, const Vector3<T>& p_b, const Vector3<T>& p_c) {
        Hit<T> hit;
        if (segmentToTriangle(p_start, p_end, p_a, p_b, p_c, hit)) {
          keep(hit);
        }
      },
      [&](const Vector3<T>& p_q0, const Vector3<T>& p_q1, const Vector3<T>& p_q2, const Vector3<T>& p_q3, bool p_first,
          bool p_second) {
        Hit<T> hit;
        if (segmentToQuad(p_start, p_end, p_q0, p_q1, p_q2, p_q3, p_first, p_second, hit)) {
          keep(hit);
        }
      });
  // Turned round as for the hull contacts, so it points against the face's winding normal. This
  // runs on a miss too, where giveHit does not copy it.
  best.normal = -best.normal;
  return giveHit(found, best, p_point, p_normal, p_t);
}

template <typename T>
bool_t CollisionDetector<T>::detectCapsuleToCapsuleCollision(const Vector3<T>& p_start1, const Vector3<T>& p_end1,
                                                             T p_radius1, const Vector3<T>& p_start2,
                                                             const Vector3<T>& p_end2, T p_radius2,
                                                             Vector3<T>* p_normal, T* p_depth) const {
  Vector3<T> c1;
  Vector3<T> c2;
  // Two capsules collide as two spheres would, placed at the closest points of their axes.
  closestPointsOfSegments(p_start1, p_end1, p_start2, p_end2, c1, c2);
  const Vector3<T> v = c2 - c1;
  const T distanceSquare = v.dotProduct(v);
  const T reach = p_radius1 + p_radius2;
  // Comparing squares puts off the root until there is a contact: radii 1 and 2 with axes 2.5
  // apart give 6.25 against 9, then depth 0.5. Capsules that only touch do not collide, whereas
  // capsuleToTriangle counts a touch.
  if (distanceSquare >= reach * reach) {
    return FALSE;
  }
  const T d = std::sqrt(distanceSquare);
  Contact<T> contact;
  // Axes that meet leave no direction to divide out, so the x axis is used.
  contact.normal = d > epsilon<T>() ? v / d : Vector3<T>(1, 0, 0);
  contact.depth = reach - d;
  return giveContact(true, contact, p_normal, p_depth);
}

template <typename T>
bool_t CollisionDetector<T>::detectCapsuleToTriangleCollision(const Vector3<T>& p_start, const Vector3<T>& p_end,
                                                              T p_radius, const Vector3<T>& p_a,
                                                              const Vector3<T>& p_b, const Vector3<T>& p_c,
                                                              Vector3<T>* p_normal, T* p_depth) const {
  Contact<T> contact;
  return giveContact(capsuleToTriangle(p_start, p_end, p_radius, p_a, p_b, p_c, contact), contact, p_normal, p_depth);
}

template <typename T>
bool_t CollisionDetector<T>::detectCapsuleToQuadCollision(const Vector3<T>& p_start, const Vector3<T>& p_end,
                                                          T p_radius, const Vector3<T>& p_q0, const Vector3<T>& p_q1,
                                                          const Vector3<T>& p_q2, const Vector3<T>& p_q3,
                                                          Vector3<T>* p_normal, T* p_depth) const {
  const auto test = [&](const Vector3<T>& p_a, const Vector3<T>& p_b, const Vector3<T>& p_c, Contact<T>& p_contact) {
    return capsuleToTriangle(p_start, p_end, p_radius, p_a, p_b, p_c, p_contact);
  };
  Contact<T> contact;
  return giveContact(quadContact(p_q0, p_q1, p_q2, p_q3, true, true, test, contact), contact, p_normal, p_depth);
}

template <typename T>
bool_t CollisionDetector<T>::detectCapsuleToPolygonHullCollision(const Vector3<T>& p_start, const Vector3<T>& p_end,
                                                                 T p_radius, const PolygonHull3D<T>& p_hull,
                                                                 const Array<Vector3<T>>* p_points,
                                                                 Vector3<T>* p_normal, T* p_depth) const {
  const auto test = [&](const Vector3<T>& p_a, const Vector3<T>& p_b, const Vector3<T>& p_c, Contact<T>& p_contact) {
    return capsuleToTriangle(p_start, p_end, p_radius, p_a, p_b, p_c, p_contact);
  };
  return hullContact(p_hull, p_points, test, p_normal, p_depth) ? TRUE : FALSE;
}

template <typename T>
CollisionDetectorReserved<T>* CollisionDetector<T>::getCollisionDetectorReserved() const {
  // The base class depends on T, so this-> is needed for the compiler to look the name up there.
  return this->getLevelReserved();
}

// The method bodies live in this source file, so only these two instances can be linked from
// elsewhere; they match the extern declarations in the header.
template class CollisionDetector<float>;
template class CollisionDetector<double>;

}  // namespace zor
