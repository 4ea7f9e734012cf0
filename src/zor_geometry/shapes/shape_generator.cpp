/*
 * Serves the shape generation interface as a thin layer: each generate, convert or tessellate
 * method hands its arguments to one static helper and returns that helper's result unchanged. The
 * methods are stages that a caller chains by hand: an outline becomes a path, the path becomes
 * splines, each spline becomes a polygon, and the polygons are tessellated or swept into a hull.
 * The solids of revolution spare the caller those stages, because their helpers build and release
 * the profile themselves. Nothing is kept here between the stages, so the order of calls matters
 * only through the objects passed along.
 */
#include "zor_geometry/shapes/shape_generator.h"

#include "zor_geometry/shapes/shape_generation.h"

namespace zor {

// Placement by the two anchors is decided entirely in the helper. Unlike the circle, the ellipse
// and the arc, this outline has no polygon flag and no segment count to pass on.
template <typename T>
Path2D<T>* ShapeGenerator<T>::generateRoundedRectangleAsPath2D(Path2D<T>* p_path, const ExtVector2<T>& p_position,
                                                               const RoundedRectangle<T>& p_roundedRectangle,
                                                               SizeWidthAnchorEnum p_widthAnchor,
                                                               SizeHeightAnchorEnum p_heightAnchor) {
  return OutlineGeneration<T>::roundedRectangle(p_path, p_position, p_roundedRectangle, p_widthAnchor, p_heightAnchor);
}

template <typename T>
Path2D<T>* ShapeGenerator<T>::generateCircleAsPath2D(Path2D<T>* p_path, const ExtVector2<T>& p_position,
                                                     const Circle<T>& p_circle, bool_t p_asPolygon,
                                                     uint32_t p_segments) {
  // A circle takes the ellipse route with its radius for both half axes: radius 5 goes in as 5 and
  // 5. The circle itself is passed as well, because the two radii do not carry its origin.
  return OutlineGeneration<T>::ellipse(p_path, p_position, p_circle, p_circle.radius, p_circle.radius, p_asPolygon,
                                       p_segments);
}

template <typename T>
Path2D<T>* ShapeGenerator<T>::generateEllipseAsPath2D(Path2D<T>* p_path, const ExtVector2<T>& p_position,
                                                      const Ellipse<T>& p_ellipse, bool_t p_asPolygon,
                                                      uint32_t p_segments) {
  // The same helper draws circles and the torus profile, so a change made there for ellipses
  // reaches those too.
  return OutlineGeneration<T>::ellipse(p_path, p_position, p_ellipse, p_ellipse.axis.x, p_ellipse.axis.y, p_asPolygon,
                                       p_segments);
}

template <typename T>
Path2D<T>* ShapeGenerator<T>::generateArcAsPath2D(Path2D<T>* p_path, const ExtVector2<T>& p_position,
                                                  const Arc<T>& p_arc, bool_t p_asPolygon, uint32_t p_segments) {
  // The sphere calls the same helper and handles a null result, so a caller should keep its own
  // pointer to p_path instead of overwriting it with what comes back.
  return OutlineGeneration<T>::arc(p_path, p_position, p_arc, p_asPolygon, p_segments);
}

template <typename T>
bool_t ShapeGenerator<T>::convertPath2DToSplines2D(const Path2D<T>& p_path, List<Spline2D<T>*>& p_splines,
                                                   bool_t p_convertToLines, uint32_t p_segments) {
  // New splines are appended to p_splines, and the caller has to release each of them. FALSE means
  // that the path held no commands, and the list is then unchanged. p_segments counts the points
  // per curve and is read only when p_convertToLines is set.
  return SplineConversion<T>::pathToSplines(p_path, p_splines, p_convertToLines, p_segments);
}

template <typename T>
Polygon2D<T>* ShapeGenerator<T>::convertSpline2DToPolygon2D(Polygon2D<T>* p_polygon, const Spline2D<T>& p_spline,
                                                            uint32_t p_segments) {
  // With a null p_polygon the helper allocates one, which the caller then releases. A null result
  // means that the curve points would exceed the output limit; a polygon that was passed in is
  // then unchanged.
  return SplineConversion<T>::splineToPolygon(p_polygon, p_spline, p_segments);
}

template <typename T>
PolygonHull2D<T>* ShapeGenerator<T>::tessellatePolygons2DToPolygonHull2D(PolygonHull2D<T>* p_hull,
                                                                         const List<Polygon2D<T>*>& p_polygons,
                                                                         bool_t p_generateContours,
                                                                         bool_t p_skipPerturbation) {
  // Contours and perturbation are neighbouring flags of one type, so swapping them would compile
  // without complaint.
  return PolygonTessellation<T>::toHull2D(p_hull, p_polygons, p_generateContours, p_skipPerturbation);
}

template <typename T>
PolygonHull3D<T>* ShapeGenerator<T>::tessellatePolygons2DToPolygonHull3D(PolygonHull3D<T>* p_hull,
                                                                         const List<Polygon2D<T>*>& p_polygons,
                                                                         bool_t p_skipPerturbation) {
  // The third argument is the perturbation flag here, where the 2D form has its contour flag; a
  // call moved from one form to the other must not keep its argument order.
  return PolygonTessellation<T>::toHull3D(p_hull, p_polygons, p_skipPerturbation);
}

// The last count of the two sweeps is not read.
template <typename T>
PolygonHull3D<T>* ShapeGenerator<T>::generateExtrusionAsPolygonHull3D(PolygonHull3D<T>* p_hull,
                                                                      const Extrusion<T>& p_extrusion,
                                                                      const List<Polygon2D<T>*>& p_polygons,
                                                                      bool_t p_skipPerturbation, uint32_t p_steps,
                                                                      uint32_t) {
  // The unnamed count stays in the signature because the interface's operation list declares it;
  // without it this would no longer be an override.
  return SweptHulls<T>::extrusion(p_hull, p_extrusion, p_polygons, p_skipPerturbation, p_steps);
}

template <typename T>
PolygonHull3D<T>* ShapeGenerator<T>::generateLatheAsPolygonHull3D(PolygonHull3D<T>* p_hull, const Lathe<T>& p_lathe,
                                                                  const List<Polygon2D<T>*>& p_polygons,
                                                                  bool_t p_skipPerturbation, uint32_t p_steps,
                                                                  uint32_t) {
  // The solids of revolution end in this same lathe helper. The polygons remain the caller's to
  // release once it returns.
  return SweptHulls<T>::lathe(p_hull, p_lathe, p_polygons, p_skipPerturbation, p_steps);
}

// The solids' flag changes nothing: their profiles are always tessellated with the perturbation.
template <typename T>
PolygonHull3D<T>* ShapeGenerator<T>::generateSphereAsPolygonHull3D(PolygonHull3D<T>* p_hull, bool_t,
                                                                   const Sphere<T>& p_sphere, uint32_t p_steps,
                                                                   uint32_t p_segments) {
  // p_steps goes to the lathe and p_segments to the half circle that is turned, so 16 and 8 ask
  // for 16 steps of revolution over a profile of 8 segments. The result is null when that half
  // circle cannot be drawn.
  return SolidHulls<T>::sphere(p_hull, p_sphere, p_steps, p_segments);
}

template <typename T>
PolygonHull3D<T>* ShapeGenerator<T>::generateTorusAsPolygonHull3D(PolygonHull3D<T>* p_hull, bool_t,
                                                                  const Torus<T>& p_torus, uint32_t p_steps,
                                                                  uint32_t p_segments, uint32_t) {
  // Only p_steps and p_segments shape the ring.
  return SolidHulls<T>::torus(p_hull, p_torus, p_steps, p_segments);
}

template <typename T>
PolygonHull3D<T>* ShapeGenerator<T>::generateCapsuleAsPolygonHull3D(PolygonHull3D<T>* p_hull, bool_t,
                                                                    const Capsule<T>& p_capsule, uint32_t p_steps,
                                                                    uint32_t p_sideSegments, uint32_t p_upperSegments,
                                                                    uint32_t p_lowerSegments) {
  // The upper count comes before the lower one all the way down. A fillet that is switched on with
  // a count of 0 makes the result null.
  return SolidHulls<T>::capsule(p_hull, p_capsule, p_steps, p_sideSegments, p_upperSegments, p_lowerSegments);
}

template <typename T>
PolygonHull3D<T>* ShapeGenerator<T>::generateCylinderAsPolygonHull3D(PolygonHull3D<T>* p_hull, bool_t,
                                                                     const Cylinder<T>& p_cylinder, uint32_t p_steps,
                                                                     uint32_t p_sideSegments,
                                                                     uint32_t p_upperSegments,
                                                                     uint32_t p_lowerSegments) {
  // A count of 0 is accepted for a fillet that is switched off in p_cylinder.
  return SolidHulls<T>::cylinder(p_hull, p_cylinder, p_steps, p_sideSegments, p_upperSegments, p_lowerSegments);
}

template <typename T>
PolygonHull3D<T>* ShapeGenerator<T>::generateConeAsPolygonHull3D(PolygonHull3D<T>* p_hull, bool_t,
                                                                 const Cone<T>& p_cone, uint32_t p_steps,
                                                                 uint32_t p_sideSegments, uint32_t p_upperSegments,
                                                                 uint32_t p_lowerSegments) {
  // The fillet counts divide quadratic curves here, not quarter circles, since a slanted side does
  // not meet the end faces at a right angle.
  return SolidHulls<T>::cone(p_hull, p_cone, p_steps, p_sideSegments, p_upperSegments, p_lowerSegments);
}

template <typename T>
PolygonHull3D<T>* ShapeGenerator<T>::generateTubeAsPolygonHull3D(PolygonHull3D<T>* p_hull, bool_t,
                                                                 const Tube<T>& p_tube, uint32_t p_steps,
                                                                 uint32_t p_sideSegments, uint32_t p_upperSegments,
                                                                 uint32_t p_lowerSegments) {
  // The fillet counts concern the outer edges only; the inner wall is one straight segment
  // whatever they are.
  return SolidHulls<T>::tube(p_hull, p_tube, p_steps, p_sideSegments, p_upperSegments, p_lowerSegments);
}

template <typename T>
PolygonHull3D<T>* ShapeGenerator<T>::generateCuboidAsPolygonHull3D(PolygonHull3D<T>* p_hull, bool_t p_calculateNormals,
                                                                   const Cuboid<T>& p_cuboid, uint32_t p_widthSegments,
                                                                   uint32_t p_heightSegments,
                                                                   uint32_t p_depthSegments) {
  // A plain box is the rounded one with the fillet switched off: flag FALSE, radius 0, no fillet
  // segments. One helper serves both, so a change there reaches both. Unlike in the solids above,
  // the normals flag is passed on.
  return BoxHulls<T>::box(p_hull, p_calculateNormals, p_cuboid, p_widthSegments, p_heightSegments, p_depthSegments,
                          FALSE, 0, 0);
}

template <typename T>
PolygonHull3D<T>* ShapeGenerator<T>::generateRoundedCuboidAsPolygonHull3D(
    PolygonHull3D<T>* p_hull, bool_t p_calculateNormals, const RoundedCuboid<T>& p_roundedCuboid,
    uint32_t p_widthSegments, uint32_t p_heightSegments, uint32_t p_depthSegments, uint32_t p_filletSegments) {
  // The fillet switch and radius come from the shape, but the number of fillet segments comes from
  // the caller.
  return BoxHulls<T>::box(p_hull, p_calculateNormals, p_roundedCuboid, p_widthSegments, p_heightSegments,
                          p_depthSegments, p_roundedCuboid.fillet, p_roundedCuboid.filletRadius, p_filletSegments);
}

template <typename T>
ShapeGeneratorReserved<T>* ShapeGenerator<T>::getShapeGeneratorReserved() const {
  // The explicit this is needed because the base class depends on T; an unqualified name would not
  // be looked up in it.
  return this->getLevelReserved();
}

// The method bodies are visible only here, so another T needs an instantiation here as well as its
// extern declaration in the header.
template class ShapeGenerator<float>;
template class ShapeGenerator<double>;

}  // namespace zor
