// Shape descriptions built from any bytes (polygons, paths, outlines, solids, boxes, counts up to
// 4096 and any doubles) run through the shape generator of either instance. Whatever it makes
// must hold together: every index below its hull's point count, no coordinate that is not a
// number when every input coordinate was a moderate finite number, input points back exactly
// from a perturbed tessellation that covers the even-odd area of the exact outline within the
// order of its perturbation, and a refused call leaves the output it was given as it was.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "zor_common/geometry/i_shape_generator.h"
#include "zor_common/reflection/class_guids_geometry.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_geometry/geometry_module.h"

namespace {

using zor::Array;
using zor::List;
using zor::Polygon2D;
using zor::PolygonHull2D;
using zor::PolygonHull3D;
using zor::Vector2;
using zor::Vector3;

// Past this a finite input may overflow on the way, and a NaN is its honest result.
constexpr double MODERATE = 1e6;
// The points one run hands the tessellator at most, the most a page or scene file gives one
// outline; the tessellator itself refuses outlines that cross themselves too often to finish.
constexpr uint32_t TESSELLATED_POINTS = 4096;

// Every draw goes through the one provider held by reference, so the order of calls decides which
// bytes become which value. m_moderate starts true and is cleared for good by the first large
// number; the hull checks read it to decide whether a NaN counts as a failure.
struct Input {
  FuzzedDataProvider& m_data;
  bool m_moderate = true;

  // Both ends are included. When the input has run out the provider returns the lower end of the
  // range, so a count becomes 0 and a flag false, and the readers below still come to an end.
  uint32_t count(uint32_t p_max = 4096) { return m_data.ConsumeIntegralInRange<uint32_t>(0, p_max); }
  bool flag() { return m_data.ConsumeBool(); }
  template <typename T>
  T number() {
    // The value may lie anywhere in the finite double range. A large one is still handed on, so
    // the index checks run on it too; the NaN checks alone are dropped. The negated comparison
    // would also treat a NaN as not moderate.
    const double value = m_data.ConsumeFloatingPoint<double>();
    if (!(std::fabs(value) <= MODERATE)) {
      m_moderate = false;
    }
    return static_cast<T>(value);
  }
  // Small values most of the time, so that shapes are shapes.
  template <typename T>
  T coordinate() {
    if (m_data.ConsumeBool()) {
      // Gives -16 to 16 in steps of a quarter; a draw of 37 becomes 9.25. Quarters are exact in
      // float and double alike, and the small grid makes coinciding points, shared edges and
      // collinear runs frequent.
      return static_cast<T>(m_data.ConsumeIntegralInRange<int>(-64, 64)) / 4;
    }
    return number<T>();
  }
};

template <typename T>
bool isNumber(const Vector2<T>& p_point) {
  // Infinity passes here; NaN alone fails.
  return !std::isnan(p_point.x) && !std::isnan(p_point.y);
}
template <typename T>
bool isNumber(const Vector3<T>& p_point) {
  return !std::isnan(p_point.x) && !std::isnan(p_point.y) && !std::isnan(p_point.z);
}

// One run plays one scenario on one generator. The scenario fills m_polygons where it needs
// outlines, calls the generator on a hull prepared beforehand, and compares the result with that
// hull. The provider and the generator are borrowed and must outlive the run, while the polygons
// are the run's to release.
template <typename T>
class Run {
 public:
  Run(FuzzedDataProvider& p_data, zor::IShapeGenerator<T>* p_generator) : m_in{p_data}, m_generator(p_generator) {}
  ~Run() {
    // Covers both the polygons made in readPolygons and those the generator returned in
    // pathAndSplines; each is put in the list once and so released once.
    for (auto it = m_polygons.beginConst(); it != m_polygons.endConst(); ++it) {
      (*it)->release();
    }
  }

  void go() {
    // Scenarios 0, 1 and 3 need outlines in m_polygons before they start. The path scenario makes
    // its own from splines, and the solid and box scenarios use none.
    switch (m_in.m_data.ConsumeIntegralInRange<int>(0, 5)) {
      case 0:
        readPolygons();
        tessellate2D();
        break;
      case 1:
        readPolygons();
        tessellate3D();
        break;
      case 2:
        pathAndSplines();
        break;
      case 3:
        readPolygons();
        sweep();
        break;
      case 4:
        solid();
        break;
      default:
        box();
        break;
    }
  }

 private:
  void readPolygons() {
    const uint32_t polygons = m_in.count(6);
    // The budget is shared by all outlines of the run: if the first asks for 4000 points, 96 are
    // left for the others together. Each count is drawn from 0 to what is left, so the subtraction
    // cannot wrap below zero.
    uint32_t budget = TESSELLATED_POINTS;
    for (uint32_t p = 0; p < polygons; ++p) {
      Polygon2D<T>* polygon = new Polygon2D<T>();
      if (m_in.flag()) {
        // The two small numbers choose how the origin is to be read, and width and height give it
        // a size to be relative to. checkExactInputs and contours resolve it again with
        // solveVector against the same rectangle.
        polygon->origin = zor::ExtVector2<T>(Vector2<T>(m_in.coordinate<T>(), m_in.coordinate<T>()),
                                             static_cast<uint8_t>(m_in.count(6)), static_cast<uint8_t>(m_in.count(6)));
        polygon->width = m_in.coordinate<T>();
        polygon->height = m_in.coordinate<T>();
      }
      const uint32_t points = m_in.count(budget);
      budget -= points;
      // The count may promise more points than the input can supply, so the loop also stops when
      // the bytes are used up. The budget was charged for the full count, which keeps the total
      // within the limit either way.
      for (uint32_t i = 0; i < points && m_in.m_data.remaining_bytes() > 0; ++i) {
        polygon->points.pushBack(Vector2<T>(m_in.coordinate<T>(), m_in.coordinate<T>()));
      }
      m_polygons.pushBack(polygon);
    }
  }

  // With the perturbation on, a point that came from the input carries the input's value: an
  // input point missing from the output while the same point moved by its own displacement is in
  // it was not given back. (Present beside it, the moved one is a crossing that rounds onto it
  // in float.)
  void checkExactInputs(const PolygonHull2D<T>& p_hull, size_t p_from) {
    // Holds the points from p_from on, leaving out those the caller had put in the hull. NaN
    // points are dropped because a NaN compares false with everything, which would break the order
    // that the sort and the binary searches rely on.
    std::vector<Vector2<T>> made;
    for (size_t k = p_from; k < p_hull.points.getSize(); ++k) {
      if (isNumber(p_hull.points[k])) {
        made.push_back(p_hull.points[k]);
      }
    }
    std::sort(made.begin(), made.end(), before);
    for (auto it = m_polygons.beginConst(); it != m_polygons.endConst(); ++it) {
      const Polygon2D<T>& polygon = **it;
      Vector2<T> offset(0, 0);
      polygon.origin.solveVector(offset, Vector2<T>(0, 0), zor::Rect<T>(0, 0, polygon.width, polygon.height));
      for (size_t i = 0; i < polygon.points.getSize(); ++i) {
        // The expected displacement of point i, in units of 1e-9, repeating every 49 points. Point
        // 9 has dx 2 and dy 1, so it moves by (2e-9, 1e-9); points 0, 49, 98 and so on do not move
        // and have nothing to tell apart. This pattern must match the tessellator's own.
        const size_t dx = i % 7;
        const size_t dy = (i / 7) % 7;
        if (dx == 0 && dy == 0) {
          continue;
        }
        const Vector2<T> p = polygon.points[i] - offset;
        // The sum is made in double and then rounded to T. Near 9.25 neighbouring floats are about
        // 1e-6 apart, so a shift of 2e-9 vanishes and the point is skipped below; in float the
        // test bites mainly on coordinates close to zero.
        const Vector2<T> moved(static_cast<T>(static_cast<double>(p.x) + static_cast<double>(dx) * 1e-9),
                               static_cast<T>(static_cast<double>(p.y) + static_cast<double>(dy) * 1e-9));
        if (moved == p || !isNumber(moved)) {
          continue;
        }
        // Reads as an implication: if the moved point is in the output, the unmoved one must be
        // there too. A point missing in both forms is accepted, since an outline need not keep all
        // its points.
        ZOR_FUZZ_CHECK(!std::binary_search(made.begin(), made.end(), moved, before) ||
                       std::binary_search(made.begin(), made.end(), p, before));
      }
    }
  }
  // The points of each contour as the tessellator takes them: shifted by the polygon's origin.
  std::vector<std::vector<Vector2<double>>> contours() const {
    std::vector<std::vector<Vector2<double>>> out;
    for (auto it = m_polygons.beginConst(); it != m_polygons.endConst(); ++it) {
      const Polygon2D<T>& polygon = **it;
      Vector2<T> offset(0, 0);
      polygon.origin.solveVector(offset, Vector2<T>(0, 0), zor::Rect<T>(0, 0, polygon.width, polygon.height));
      std::vector<Vector2<double>> points;
      for (size_t i = 0; i < polygon.points.getSize(); ++i) {
        // The subtraction is done in T and widened afterwards, so a float outline is rounded here
        // as float arithmetic rounds it. Widening first would give slightly different points.
        const Vector2<T> p = polygon.points[i] - offset;
        points.push_back(Vector2<double>(static_cast<double>(p.x), static_cast<double>(p.y)));
      }
      if (!points.empty()) {
        out.push_back(points);
      }
    }
    return out;
  }

  // The area the odd winding rule gives the contours, from the exact points: between two
  // neighbouring abscissas of the vertices and the crossings no edge crosses another, so across
  // such a slab the edges keep their order, and every second stretch between them is covered.
  static double oddWindingArea(const std::vector<std::vector<Vector2<double>>>& p_contours) {
    // Edges are stored with m_a strictly left of m_b, which the slab test and the division by the
    // x extent below depend on.
    struct Edge {
      Vector2<double> m_a;
      Vector2<double> m_b;
    };
    std::vector<Edge> edges;
    std::vector<double> xs;
    for (const auto& contour : p_contours) {
      for (size_t i = 0; i < contour.size(); ++i) {
        const Vector2<double>& a = contour[i];
        const Vector2<double>& b = contour[(i + 1) % contour.size()];
        xs.push_back(a.x);
        // A vertical edge bounds no stretch inside a slab and would divide by zero, so it is left
        // out. Its abscissa has already been recorded and still separates two slabs.
        if (a.x != b.x) {
          edges.push_back(a.x < b.x ? Edge{a, b} : Edge{b, a});
        }
      }
    }
    for (size_t i = 0; i < edges.size(); ++i) {
      for (size_t j = i + 1; j < edges.size(); ++j) {
        const Edge& e = edges[i];
        const Edge& f = edges[j];
        const double ex = e.m_b.x - e.m_a.x;
        const double ey = e.m_b.y - e.m_a.y;
        const double fx = f.m_b.x - f.m_a.x;
        const double fy = f.m_b.y - f.m_a.y;
        const double denominator = ex * fy - ey * fx;
        // Parallel edges, coinciding ones included, do not change their order anywhere, so they
        // add no abscissa.
        if (denominator == 0) {
          continue;
        }
        // The crossing's position along e, from 0 to 1. For e from (0,0) to (4,4) and f from (0,4)
        // to (4,0) the denominator is -32 and the numerator -16, so t is 0.5 and the abscissa 2.
        // Whether the crossing lies on f is not tested: a needless abscissa just splits a slab in
        // two without changing the area.
        const double t = ((f.m_a.x - e.m_a.x) * fy - (f.m_a.y - e.m_a.y) * fx) / denominator;
        if (t > 0 && t < 1) {
          xs.push_back(e.m_a.x + t * ex);
        }
      }
    }
    // unique drops equal neighbours only, so the sort has to come first.
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    double area = 0;
    std::vector<double> cuts;
    for (size_t k = 0; k + 1 < xs.size(); ++k) {
      // Within a slab the distance between two edges changes linearly, so its value at the middle
      // times the slab's width is the exact area of the trapezoid between them.
      const double middle = (xs[k] + xs[k + 1]) / 2;
      cuts.clear();
      for (const Edge& e : edges) {
        if (e.m_a.x < middle && middle < e.m_b.x) {
          cuts.push_back(e.m_a.y + (e.m_b.y - e.m_a.y) * (middle - e.m_a.x) / (e.m_b.x - e.m_a.x));
        }
      }
      std::sort(cuts.begin(), cuts.end());
      // A closed contour crosses the middle line an even number of times, so the cuts pair up.
      // With a square from 0 to 4 around one from 1 to 3, the slab from 1 to 3 has cuts 0, 1, 3, 4
      // and adds 2 * (1 + 1) = 4; the two outer slabs add 4 each, which makes 12, or 16 less the
      // hole's 4.
      for (size_t c = 0; c + 1 < cuts.size(); c += 2) {
        area += (xs[k + 1] - xs[k]) * (cuts[c + 1] - cuts[c]);
      }
    }
    return area;
  }

  // The displacement is of the order of 1e-9 and parts no edges that coincide: the triangles
  // cover the even-odd area of the exact outline within that order along its length (and, for
  // float hulls, the rounding of crossings to float).
  void checkArea(const PolygonHull2D<T>& p_hull) {
    const std::vector<std::vector<Vector2<double>>> exact = contours();
    size_t points = 0;
    double length = 0;
    double largest = 1;
    for (const auto& contour : exact) {
      points += contour.size();
      for (size_t i = 0; i < contour.size(); ++i) {
        const Vector2<double>& a = contour[i];
        const Vector2<double>& b = contour[(i + 1) % contour.size()];
        length += std::hypot(b.x - a.x, b.y - a.y);
        largest = std::max({largest, std::fabs(a.x), std::fabs(a.y)});
      }
    }
    // oddWindingArea compares every pair of edges and then every edge with every slab, so larger
    // outlines are passed over; so are those whose coordinates are too large for the tolerance to
    // mean much.
    if (points > 64 || !(largest <= MODERATE)) {
      return;
    }
    double covered = 0;
    for (size_t t = 0; t < p_hull.triangles.getSize(); ++t) {
      const uint32_t* i = p_hull.triangles[t].indices;
      const Vector2<T>& a = p_hull.points[i[0]];
      const Vector2<T>& b = p_hull.points[i[1]];
      const Vector2<T>& c = p_hull.points[i[2]];
      // The absolute value makes the direction of a triangle irrelevant, and triangles that
      // overlap count twice and so show up as excess. The sum takes every triangle in the hull,
      // which is why the given hull must start without any.
      covered += std::fabs((static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
                           (static_cast<double>(c.x) - a.x) * (static_cast<double>(b.y) - a.y)) /
                 2;
    }
    const double rounding = sizeof(T) == sizeof(float) ? 1e-6 : 1e-12;
    // The error grows with the outline's length and the size of its coordinates. A float square
    // from (0,0) to (4,4) has length 16 and largest 4, which allows about 16 * 4.1e-6, or 6.6e-5.
    // The last term leaves room for rounding in the area sums themselves.
    const double tolerance = length * (1e-7 + rounding * largest) + 1e-12 * largest * largest;
    ZOR_FUZZ_CHECK(std::fabs(covered - oddWindingArea(exact)) <= tolerance);
  }

  // Orders by x, then by y. The sort and both searches must use this same order, and none of them
  // may be given a NaN.
  static bool before(const Vector2<T>& p_a, const Vector2<T>& p_b) {
    return p_a.x < p_b.x || (p_a.x == p_b.x && p_a.y < p_b.y);
  }

  // Index checks cover the whole hull, including points the caller had put there. The NaN check
  // depends on every number drawn so far in the run, not just on those that reached this hull.
  void checkHull(const PolygonHull2D<T>& p_hull) {
    const size_t count = p_hull.points.getSize();
    for (size_t t = 0; t < p_hull.triangles.getSize(); ++t) {
      for (uint32_t index : p_hull.triangles[t].indices) {
        ZOR_FUZZ_CHECK(index < count);
      }
    }
    for (size_t c = 0; c < p_hull.contours.getSize(); ++c) {
      const zor::Contour2D<T>& contour = *p_hull.contours[c];
      for (size_t e = 0; e < contour.edges.getSize(); ++e) {
        ZOR_FUZZ_CHECK(contour.edges[e].indices[0] < count && contour.edges[e].indices[1] < count);
      }
      for (size_t p = 0; p < contour.points.getSize(); ++p) {
        ZOR_FUZZ_CHECK(contour.points[p].index < count);
      }
    }
    if (m_in.m_moderate) {
      for (size_t i = 0; i < count; ++i) {
        ZOR_FUZZ_CHECK(isNumber(p_hull.points[i]));
      }
    }
  }

  void checkHull(const PolygonHull3D<T>& p_hull) {
    const size_t count = p_hull.points.getSize();
    for (size_t t = 0; t < p_hull.triangles.getSize(); ++t) {
      for (uint32_t index : p_hull.triangles[t].indices) {
        ZOR_FUZZ_CHECK(index < count);
      }
    }
    for (size_t q = 0; q < p_hull.quads.getSize(); ++q) {
      for (uint32_t index : p_hull.quads[q].indices) {
        ZOR_FUZZ_CHECK(index < count);
      }
    }
    if (m_in.m_moderate) {
      for (size_t i = 0; i < count; ++i) {
        ZOR_FUZZ_CHECK(isNumber(p_hull.points[i]));
      }
    }
  }

  // A given hull with one marked point, which a refusal must leave alone.
  static void mark(PolygonHull3D<T>& p_hull) { p_hull.points.pushBack(Vector3<T>(7, 8, 9)); }
  static bool isMarked(const PolygonHull3D<T>& p_hull) {
    // Exactly one point is demanded, so a call that appended points before it gave up is caught as
    // well as one that cleared or changed the marked point.
    return p_hull.points.getSize() == 1 && p_hull.points[0] == Vector3<T>(7, 8, 9) && p_hull.triangles.isEmpty() &&
           p_hull.quads.isEmpty();
  }
  // A null result means the call was refused. Otherwise the generator must return the very hull it
  // was given, not a new one.
  void check3D(PolygonHull3D<T>* p_result, PolygonHull3D<T>& p_given) {
    if (p_result == nullptr) {
      ZOR_FUZZ_CHECK(isMarked(p_given));
    } else {
      ZOR_FUZZ_CHECK(p_result == &p_given);
      checkHull(p_given);
    }
  }

  void tessellate2D() {
    const bool contours = m_in.flag();
    const bool skip = m_in.flag();
    PolygonHull2D<T> given;
    const size_t before = m_in.count(3);
    for (size_t i = 0; i < before; ++i) {
      // Up to three points stand in the hull beforehand, to see that the tessellator appends after
      // them and offsets its indices. With two of them, every index of a new triangle must be 2 or
      // more.
      given.points.pushBack(Vector2<T>(-1, static_cast<T>(i)));
    }
    PolygonHull2D<T>* result = m_generator->tessellatePolygons2DToPolygonHull2D(&given, m_polygons, contours, skip);
    if (result == nullptr) {
      ZOR_FUZZ_CHECK(given.points.getSize() == before && given.triangles.isEmpty() && given.contours.isEmpty());
      return;
    }
    ZOR_FUZZ_CHECK(result == &given);
    // Must come before checkArea, which looks up points by triangle index without a bound check of
    // its own.
    checkHull(given);
    for (size_t t = 0; t < given.triangles.getSize(); ++t) {
      for (uint32_t index : given.triangles[t].indices) {
        ZOR_FUZZ_CHECK(index >= before);
      }
    }
    // skip turns the perturbation off, and both checks below describe a perturbed result.
    if (!skip) {
      checkExactInputs(given, before);
      checkArea(given);
    }
  }

  void tessellate3D() {
    PolygonHull3D<T> given;
    mark(given);
    check3D(m_generator->tessellatePolygons2DToPolygonHull3D(&given, m_polygons, m_in.flag()), given);
  }

  void sweep() {
    PolygonHull3D<T> given;
    mark(given);
    const bool skip = m_in.flag();
    // Kept far below the usual 4096 because the outlines may already hold 4096 points: 64 steps of
    // them make 262144.
    const uint32_t steps = m_in.count(64);
    if (m_in.flag()) {
      zor::Extrusion<T> extrusion;
      extrusion.endTransform.position = Vector3<T>(m_in.coordinate<T>(), m_in.coordinate<T>(), m_in.coordinate<T>());
      check3D(m_generator->generateExtrusionAsPolygonHull3D(&given, extrusion, m_polygons, skip, steps, 0), given);
    } else {
      zor::Lathe<T> lathe;
      lathe.slice = m_in.flag();
      lathe.sliceFrom = m_in.coordinate<T>();
      lathe.sliceTo = m_in.coordinate<T>();
      check3D(m_generator->generateLatheAsPolygonHull3D(&given, lathe, m_polygons, skip, steps, 0), given);
    }
  }

  void pathAndSplines() {
    zor::Path2D<T> path;
    const auto at = [&]() {
      return zor::ExtVector2<T>(Vector2<T>(m_in.coordinate<T>(), m_in.coordinate<T>()), static_cast<uint8_t>(m_in.count(6)),
                                static_cast<uint8_t>(m_in.count(6)));
    };
    // These three are drawn before the kind of path is chosen, so they use up input even for kinds
    // that ignore some of them.
    const uint32_t segments = m_in.count(4096);
    const bool asPolygon = m_in.flag();
    const zor::ExtVector2<T> position = at();
    // Both 3 and 4 fall to the default, so free command sequences get two draws in five.
    switch (m_in.m_data.ConsumeIntegralInRange<int>(0, 4)) {
      case 0: {
        zor::RoundedRectangle<T> rectangle;
        rectangle.width = m_in.coordinate<T>();
        rectangle.height = m_in.coordinate<T>();
        rectangle.fillet = m_in.flag();
        rectangle.filletRadius = m_in.coordinate<T>();
        m_generator->generateRoundedRectangleAsPath2D(&path, position, rectangle,
                                                      static_cast<zor::SizeWidthAnchorEnum>(m_in.count(24)),
                                                      static_cast<zor::SizeHeightAnchorEnum>(m_in.count(24)));
        break;
      }
      case 1: {
        zor::Ellipse<T> ellipse;
        ellipse.axis = Vector2<T>(m_in.coordinate<T>(), m_in.coordinate<T>());
        m_generator->generateEllipseAsPath2D(&path, position, ellipse, asPolygon, segments);
        break;
      }
      case 2: {
        zor::Arc<T> arc;
        arc.axis = Vector2<T>(m_in.coordinate<T>(), m_in.coordinate<T>());
        arc.startAngle = m_in.coordinate<T>();
        arc.endAngle = m_in.coordinate<T>();
        arc.closed = m_in.flag();
        // A refused arc must leave the path without commands; the path was created empty above.
        if (m_generator->generateArcAsPath2D(&path, position, arc, asPolygon, segments) == nullptr) {
          ZOR_FUZZ_CHECK(path.getCommands().isEmpty());
        }
        break;
      }
      default: {
        const uint32_t commands = m_in.count(64);
        for (uint32_t c = 0; c < commands && m_in.m_data.remaining_bytes() > 0; ++c) {
          switch (m_in.m_data.ConsumeIntegralInRange<int>(0, 7)) {
            case 0: path.moveTo(at()); break;
            case 1: path.lineTo(at()); break;
            case 2: path.curveTo(at(), at(), at()); break;
            case 3: path.quadCurveTo(at(), at()); break;
            case 4: path.smooth(at(), at()); break;
            case 5: path.quadSmooth(at()); break;
            case 6: {
              const Vector2<T> radius(m_in.coordinate<T>(), m_in.coordinate<T>());
              const T rotation = m_in.coordinate<T>();
              const bool large = m_in.flag();
              const bool clockwise = m_in.flag();
              path.arc(radius, rotation, large, clockwise, at());
              break;
            }
            default: path.close(); break;
          }
        }
        break;
      }
    }
    List<zor::Spline2D<T>*> splines;
    const uint32_t steps = m_in.count(64);
    m_generator->convertPath2DToSplines2D(path, splines, m_in.flag(), steps);
    for (auto it = splines.beginConst(); it != splines.endConst(); ++it) {
      if (m_in.m_moderate && (*it)->type == zor::SplineTypeEnum::LINEAR) {
        for (size_t i = 0; i < (*it)->points.getSize(); ++i) {
          ZOR_FUZZ_CHECK(isNumber((*it)->points[i]));
        }
      }
      // Passing null asks the generator for a new polygon. It joins m_polygons, which the
      // destructor releases, while the spline is released here once it has been converted.
      Polygon2D<T>* polygon = m_generator->convertSpline2DToPolygon2D(nullptr, **it, steps);
      if (polygon != nullptr) {
        m_polygons.pushBack(polygon);
      }
      (*it)->release();
    }
    // These polygons did not pass through the budget in readPolygons, and curves can turn a few
    // commands into many points, so the total is counted again and an oversized set is not
    // tessellated.
    uint64_t points = 0;
    for (auto it = m_polygons.beginConst(); it != m_polygons.endConst(); ++it) {
      points += (*it)->points.getSize();
    }
    if (!m_polygons.isEmpty() && points <= TESSELLATED_POINTS) {
      tessellate2D();
    }
  }

  void solid() {
    PolygonHull3D<T> given;
    mark(given);
    const uint32_t steps = m_in.count(4096);
    uint32_t counts[3] = {m_in.count(4096), m_in.count(4096), m_in.count(4096)};
    // The profile has about as many points as the counts together, the output their product
    // with the steps: keep a run within time and memory.
    const uint64_t profile = static_cast<uint64_t>(counts[0]) + counts[1] + counts[2] + 4;
    // With 16 steps and three counts of 1000 the profile is 3004 and the product 48064, which is
    // run; with 32 steps it is 96128, above 65536, and the run ends without a call.
    if (profile > TESSELLATED_POINTS || static_cast<uint64_t>(steps) * profile > (1u << 16)) {
      return;
    }
    const bool flag = m_in.flag();
    PolygonHull3D<T>* result = nullptr;
    switch (m_in.m_data.ConsumeIntegralInRange<int>(0, 5)) {
      case 0: {
        zor::Sphere<T> sphere;
        sphere.radius = m_in.coordinate<T>();
        sphere.slice = m_in.flag();
        result = m_generator->generateSphereAsPolygonHull3D(&given, flag, sphere, steps, counts[0]);
        break;
      }
      case 1: {
        zor::Torus<T> torus;
        torus.ringRadius = m_in.coordinate<T>();
        torus.tubeRadius = m_in.coordinate<T>();
        result = m_generator->generateTorusAsPolygonHull3D(&given, flag, torus, steps, counts[0], counts[1]);
        break;
      }
      case 2: {
        zor::Capsule<T> capsule;
        capsule.radius = m_in.coordinate<T>();
        capsule.height = m_in.coordinate<T>();
        capsule.upperFillet = m_in.flag();
        capsule.lowerFillet = m_in.flag();
        result = m_generator->generateCapsuleAsPolygonHull3D(&given, flag, capsule, steps, counts[0], counts[1], counts[2]);
        break;
      }
      case 3: {
        zor::Cylinder<T> cylinder;
        cylinder.radius = m_in.coordinate<T>();
        cylinder.height = m_in.coordinate<T>();
        cylinder.upperFillet = m_in.flag();
        cylinder.upperFilletRadius = m_in.coordinate<T>();
        cylinder.lowerFillet = m_in.flag();
        cylinder.lowerFilletRadius = m_in.coordinate<T>();
        result = m_generator->generateCylinderAsPolygonHull3D(&given, flag, cylinder, steps, counts[0], counts[1], counts[2]);
        break;
      }
      case 4: {
        zor::Cone<T> cone;
        cone.upperRadius = m_in.coordinate<T>();
        cone.lowerRadius = m_in.coordinate<T>();
        cone.height = m_in.coordinate<T>();
        cone.upperFillet = m_in.flag();
        cone.lowerFillet = m_in.flag();
        result = m_generator->generateConeAsPolygonHull3D(&given, flag, cone, steps, counts[0], counts[1], counts[2]);
        break;
      }
      default: {
        zor::Tube<T> tube;
        tube.innerRadius = m_in.coordinate<T>();
        tube.outerRadius = m_in.coordinate<T>();
        tube.height = m_in.coordinate<T>();
        tube.upperFillet = m_in.flag();
        tube.lowerFillet = m_in.flag();
        result = m_generator->generateTubeAsPolygonHull3D(&given, flag, tube, steps, counts[0], counts[1], counts[2]);
        break;
      }
    }
    check3D(result, given);
  }

  void box() {
    PolygonHull3D<T> given;
    mark(given);
    const uint32_t sx = m_in.count(4096);
    const uint32_t sy = m_in.count(4096);
    const uint32_t sz = m_in.count(4096);
    const uint32_t na = m_in.count(4096);
    // Estimates the grid from the subdivisions, na being those of the rounded edges. With all four
    // at 100 it gives 10201 + 301 * 300 = 100501 and the box is made; at 200 it gives 401001,
    // above 262144, and the run stops. na counts even if the plain cuboid is chosen later.
    const uint64_t faces = static_cast<uint64_t>(sx + 1) * (sz + 1) + static_cast<uint64_t>(sy + 2 * na + 1) * (sx + sz + na);
    if (faces > (1u << 18)) {
      return;
    }
    zor::RoundedCuboid<T> box;
    box.width = m_in.coordinate<T>();
    box.height = m_in.coordinate<T>();
    box.depth = m_in.coordinate<T>();
    box.fillet = m_in.flag();
    box.filletRadius = m_in.coordinate<T>();
    const bool normals = m_in.flag();
    PolygonHull3D<T>* result = m_in.flag()
                                   ? m_generator->generateRoundedCuboidAsPolygonHull3D(&given, normals, box, sx, sy, sz, na)
                                   : m_generator->generateCuboidAsPolygonHull3D(&given, normals, box, sx, sy, sz);
    check3D(result, given);
  }

  // The members keep a reference to the caller's provider, a generator shared between runs, and
  // the outlines of this run alone.
  Input m_in;
  zor::IShapeGenerator<T>* m_generator;
  List<Polygon2D<T>*> m_polygons;
};

template <typename T>
zor::IShapeGenerator<T>* generator() {
  // One generator per coordinate type, created on first use and kept for the whole process. The
  // geometry module must be initialised before that. A failed creation gives a null pointer, which
  // the cast passes on, so the one check covers both that and a wrong type.
  static zor::IShapeGenerator<T>* s_generator = [] {
    zor::IObject* created =
        zor_createObjectFromGUIDAndTypeName(ZOR_SHAPE_GENERATOR_CLASS_GUID, zor_getNameAssociatedToType<T>());
    zor::IShapeGenerator<T>* typed = dynamic_cast<zor::IShapeGenerator<T>*>(created);
    ZOR_FUZZ_CHECK(typed != nullptr);
    return typed;
  }();
  return s_generator;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  // Runs once per process, at the first input, and has to precede any call of generator().
  static const bool s_installed = [] {
    zor_installFuzzCoreModule();
    ZOR_FUZZ_CHECK(zor::geometryInitialize(zor_getApplicationData()));
    return true;
  }();
  (void)s_installed;
  FuzzedDataProvider data(p_data, p_size);
  // The provider takes flags and integers from the end of the input, so the last byte picks the
  // type. The Run is a temporary: its polygons are released at the end of the statement, before
  // the next input starts.
  if (data.ConsumeBool()) {
    Run<double>(data, generator<double>()).go();
  } else {
    Run<float>(data, generator<float>()).go();
  }
  return 0;
}
