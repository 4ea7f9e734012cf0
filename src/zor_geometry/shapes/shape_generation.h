// The shape generator's operations, grouped by what they build, each group a class template
// over the coordinate type with static steps, compiled once per instance in its own source. The
// generator's own operations call them; the solids call the outlines, splines and lathe, the
// extrusion and lathe the tessellation.
//
// Angles use π = 3.14159265 and π/2 = 1.570796325 (in the float instance the nearest floats), as
// the data files were made with; sines and cosines are taken in double on the converted angle.
#pragma once

#include <cstdint>

#include "zor_common/geometry/i_shape_generator.h"

namespace zor {

template <typename T>
struct GeometryConstants {
  static constexpr T PI = static_cast<T>(3.14159265);
  static constexpr T HALF_PI = static_cast<T>(1.570796325);
  static constexpr T THREE_HALF_PI = static_cast<T>(4.7123889750000005);
};

// The largest number of points or faces one output may hold: indices are 32 bits, and the
// largest two values stand for "none" and "any" elsewhere in the framework.
inline constexpr uint64_t ZOR_GEOMETRY_OUTPUT_LIMIT = 4294967294ull;

template <typename T>
T zor_geometryCos(T p_angle);
template <typename T>
T zor_geometrySin(T p_angle);

template <typename T>
struct OutlineGeneration {
  static Path2D<T>* roundedRectangle(Path2D<T>* p_path, const ExtVector2<T>& p_position,
                                     const RoundedRectangle<T>& p_rectangle, SizeWidthAnchorEnum p_widthAnchor,
                                     SizeHeightAnchorEnum p_heightAnchor);
  // p_rx and p_ry are the half-axes; the circle passes its radius twice.
  static Path2D<T>* ellipse(Path2D<T>* p_path, const ExtVector2<T>& p_position, const Shape2D<T>& p_shape, T p_rx,
                            T p_ry, bool_t p_asPolygon, uint32_t p_segments);
  // Null, logged, with a given path unchanged, for a polygon of 0 segments or one whose points
  // do not fit an output, and for curves over a sweep that is not a finite number.
  static Path2D<T>* arc(Path2D<T>* p_path, const ExtVector2<T>& p_position, const Arc<T>& p_arc, bool_t p_asPolygon,
                        uint32_t p_segments);
};

template <typename T>
struct SplineConversion {
  // Appends the points of the cubic Bézier segment p0 … p3 at t = 1/steps … 1, p0 itself left
  // out; nothing for 0 steps or the largest uint32_t.
  static void pushBackCubicBezierPoints(Array<Vector2<T>>& p_points, const Vector2<T>& p_p0, const Vector2<T>& p_p1,
                                        const Vector2<T>& p_p2, const Vector2<T>& p_p3, uint32_t p_steps);
  static bool_t pathToSplines(const Path2D<T>& p_path, List<Spline2D<T>*>& p_splines, bool_t p_convertToLines,
                              uint32_t p_segments);
  // Null, logged, with a given polygon unchanged, when the points would not fit an output.
  static Polygon2D<T>* splineToPolygon(Polygon2D<T>* p_polygon, const Spline2D<T>& p_spline, uint32_t p_segments);
};

template <typename T>
struct PolygonTessellation {
  static PolygonHull2D<T>* toHull2D(PolygonHull2D<T>* p_hull, const List<Polygon2D<T>*>& p_polygons,
                                    bool_t p_generateContours, bool_t p_skipPerturbation);
  static PolygonHull3D<T>* toHull3D(PolygonHull3D<T>* p_hull, const List<Polygon2D<T>*>& p_polygons,
                                    bool_t p_skipPerturbation);
};

template <typename T>
struct SweptHulls {
  static PolygonHull3D<T>* extrusion(PolygonHull3D<T>* p_hull, const Extrusion<T>& p_extrusion,
                                     const List<Polygon2D<T>*>& p_polygons, bool_t p_skipPerturbation,
                                     uint32_t p_steps);
  static PolygonHull3D<T>* lathe(PolygonHull3D<T>* p_hull, const Lathe<T>& p_lathe,
                                 const List<Polygon2D<T>*>& p_polygons, bool_t p_skipPerturbation, uint32_t p_steps);
};

template <typename T>
struct SolidHulls {
  static PolygonHull3D<T>* sphere(PolygonHull3D<T>* p_hull, const Sphere<T>& p_sphere, uint32_t p_steps,
                                  uint32_t p_segments);
  static PolygonHull3D<T>* torus(PolygonHull3D<T>* p_hull, const Torus<T>& p_torus, uint32_t p_steps,
                                 uint32_t p_segments);
  static PolygonHull3D<T>* capsule(PolygonHull3D<T>* p_hull, const Capsule<T>& p_capsule, uint32_t p_steps,
                                   uint32_t p_side, uint32_t p_upper, uint32_t p_lower);
  static PolygonHull3D<T>* cylinder(PolygonHull3D<T>* p_hull, const Cylinder<T>& p_cylinder, uint32_t p_steps,
                                    uint32_t p_side, uint32_t p_upper, uint32_t p_lower);
  static PolygonHull3D<T>* cone(PolygonHull3D<T>* p_hull, const Cone<T>& p_cone, uint32_t p_steps, uint32_t p_side,
                                uint32_t p_upper, uint32_t p_lower);
  static PolygonHull3D<T>* tube(PolygonHull3D<T>* p_hull, const Tube<T>& p_tube, uint32_t p_steps, uint32_t p_side,
                                uint32_t p_upper, uint32_t p_lower);
};

template <typename T>
struct BoxHulls {
  // p_filletRadius and p_filletSegments are 0 for a box without fillet.
  static PolygonHull3D<T>* box(PolygonHull3D<T>* p_hull, bool_t p_calculateNormals, const Cuboid<T>& p_cuboid,
                               uint32_t p_sx, uint32_t p_sy, uint32_t p_sz, bool_t p_fillet, T p_filletRadius,
                               uint32_t p_filletSegments);
};

}  // namespace zor
