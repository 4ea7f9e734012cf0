// The interface of the shape generator, a stateless service over float or double that turns
// shape values into other shape values: 2D outlines into paths, paths into splines, splines into
// polygons, polygons into triangulated 2D and flat 3D hulls, and extrusions, lathes, solids of
// revolution and boxes into 3D hulls.
//
// Every generating operation takes its output first: null makes it create the object, which then
// belongs to the caller; otherwise it fills the given one and returns it. A refused call returns
// null and leaves a given output as it was. Threads may share one generator as long as they do
// not share an output. The operations follow IObject's and their order is frozen.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/layout/ext_vector2.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/shape2d/arc.h"
#include "zor_common/shape2d/circle.h"
#include "zor_common/shape2d/ellipse.h"
#include "zor_common/shape2d/path2d.h"
#include "zor_common/shape2d/polygon2d.h"
#include "zor_common/shape2d/polygon_hull2d.h"
#include "zor_common/shape2d/rectangle.h"
#include "zor_common/shape2d/spline2d.h"
#include "zor_common/shape3d/capsule.h"
#include "zor_common/shape3d/cone.h"
#include "zor_common/shape3d/cuboid.h"
#include "zor_common/shape3d/cylinder.h"
#include "zor_common/shape3d/extrusion.h"
#include "zor_common/shape3d/lathe.h"
#include "zor_common/shape3d/polygon_hull3d.h"
#include "zor_common/shape3d/sphere.h"
#include "zor_common/shape3d/torus.h"
#include "zor_common/shape3d/tube.h"

namespace zor {

// Its steps are those of the root companion, in the same order, so it is handed out as one.
template <typename T>
using ShapeGeneratorReserved = ObjectReserved;

// Each X entry gives a call kind, return type, name, parameter list, argument names and trailing
// qualifier. The inner parentheses keep a list with commas as one macro argument, and the argument
// names must repeat the parameters in order. T comes from the template that expands the list.
// Notes inside must be block comments, since the backslashes would join a line comment to all that
// follows. A filled outline goes through a path, splines and one polygon per spline, then all
// polygons go together to a tessellation, extrusion or lathe call: two subpaths give two splines,
// so two convertSpline2DToPolygon2D calls.
#define ZOR_SHAPE_GENERATOR_OPERATIONS(X)                                                                            \
  X(PLAIN, Path2D<T>*, generateRoundedRectangleAsPath2D,                                                             \
    (Path2D<T>* p_path, const ExtVector2<T>& p_position, const RoundedRectangle<T>& p_roundedRectangle,             \
     SizeWidthAnchorEnum p_widthAnchor, SizeHeightAnchorEnum p_heightAnchor),                                        \
    (p_path, p_position, p_roundedRectangle, p_widthAnchor, p_heightAnchor), )                                        \
  X(PLAIN, Path2D<T>*, generateCircleAsPath2D,                                                                       \
    (Path2D<T>* p_path, const ExtVector2<T>& p_position, const Circle<T>& p_circle, bool_t p_asPolygon,             \
     uint32_t p_segments),                                                                                           \
    (p_path, p_position, p_circle, p_asPolygon, p_segments), )                                                        \
  X(PLAIN, Path2D<T>*, generateEllipseAsPath2D,                                                                      \
    (Path2D<T>* p_path, const ExtVector2<T>& p_position, const Ellipse<T>& p_ellipse, bool_t p_asPolygon,           \
     uint32_t p_segments),                                                                                           \
    (p_path, p_position, p_ellipse, p_asPolygon, p_segments), )                                                       \
  X(PLAIN, Path2D<T>*, generateArcAsPath2D,                                                                          \
    (Path2D<T>* p_path, const ExtVector2<T>& p_position, const Arc<T>& p_arc, bool_t p_asPolygon,                   \
     uint32_t p_segments),                                                                                           \
    (p_path, p_position, p_arc, p_asPolygon, p_segments), )                                                           \
  /* One spline per subpath appended to p_splines, which owns them; FALSE for a path without commands. */           \
  X(PLAIN, bool_t, convertPath2DToSplines2D,                                                                         \
    (const Path2D<T>& p_path, List<Spline2D<T>*>& p_splines, bool_t p_convertToLines, uint32_t p_segments),         \
    (p_path, p_splines, p_convertToLines, p_segments), )                                                              \
  X(PLAIN, Polygon2D<T>*, convertSpline2DToPolygon2D,                                                                \
    (Polygon2D<T>* p_polygon, const Spline2D<T>& p_spline, uint32_t p_segments), (p_polygon, p_spline, p_segments), ) \
  X(PLAIN, PolygonHull2D<T>*, tessellatePolygons2DToPolygonHull2D,                                                   \
    (PolygonHull2D<T>* p_hull, const List<Polygon2D<T>*>& p_polygons, bool_t p_generateContours,                    \
     bool_t p_skipPerturbation),                                                                                     \
    (p_hull, p_polygons, p_generateContours, p_skipPerturbation), )                                                   \
  X(PLAIN, PolygonHull3D<T>*, tessellatePolygons2DToPolygonHull3D,                                                   \
    (PolygonHull3D<T>* p_hull, const List<Polygon2D<T>*>& p_polygons, bool_t p_skipPerturbation),                   \
    (p_hull, p_polygons, p_skipPerturbation), )                                                                       \
  X(PLAIN, PolygonHull3D<T>*, generateExtrusionAsPolygonHull3D,                                                      \
    (PolygonHull3D<T>* p_hull, const Extrusion<T>& p_extrusion, const List<Polygon2D<T>*>& p_polygons,              \
     bool_t p_skipPerturbation, uint32_t p_steps, uint32_t p_extraSteps),                                            \
    (p_hull, p_extrusion, p_polygons, p_skipPerturbation, p_steps, p_extraSteps), )                                   \
  X(PLAIN, PolygonHull3D<T>*, generateLatheAsPolygonHull3D,                                                          \
    (PolygonHull3D<T>* p_hull, const Lathe<T>& p_lathe, const List<Polygon2D<T>*>& p_polygons,                      \
     bool_t p_skipPerturbation, uint32_t p_steps, uint32_t p_extraSteps),                                            \
    (p_hull, p_lathe, p_polygons, p_skipPerturbation, p_steps, p_extraSteps), )                                       \
  X(PLAIN, PolygonHull3D<T>*, generateSphereAsPolygonHull3D,                                                         \
    (PolygonHull3D<T>* p_hull, bool_t p_flag, const Sphere<T>& p_sphere, uint32_t p_steps, uint32_t p_segments),   \
    (p_hull, p_flag, p_sphere, p_steps, p_segments), )                                                                \
  X(PLAIN, PolygonHull3D<T>*, generateTorusAsPolygonHull3D,                                                          \
    (PolygonHull3D<T>* p_hull, bool_t p_flag, const Torus<T>& p_torus, uint32_t p_steps, uint32_t p_segments,      \
     uint32_t p_extraCount),                                                                                         \
    (p_hull, p_flag, p_torus, p_steps, p_segments, p_extraCount), )                                                   \
  X(PLAIN, PolygonHull3D<T>*, generateCapsuleAsPolygonHull3D,                                                        \
    (PolygonHull3D<T>* p_hull, bool_t p_flag, const Capsule<T>& p_capsule, uint32_t p_steps,                        \
     uint32_t p_sideSegments, uint32_t p_upperSegments, uint32_t p_lowerSegments),                                   \
    (p_hull, p_flag, p_capsule, p_steps, p_sideSegments, p_upperSegments, p_lowerSegments), )                         \
  X(PLAIN, PolygonHull3D<T>*, generateCylinderAsPolygonHull3D,                                                       \
    (PolygonHull3D<T>* p_hull, bool_t p_flag, const Cylinder<T>& p_cylinder, uint32_t p_steps,                      \
     uint32_t p_sideSegments, uint32_t p_upperSegments, uint32_t p_lowerSegments),                                   \
    (p_hull, p_flag, p_cylinder, p_steps, p_sideSegments, p_upperSegments, p_lowerSegments), )                        \
  X(PLAIN, PolygonHull3D<T>*, generateConeAsPolygonHull3D,                                                           \
    (PolygonHull3D<T>* p_hull, bool_t p_flag, const Cone<T>& p_cone, uint32_t p_steps, uint32_t p_sideSegments,    \
     uint32_t p_upperSegments, uint32_t p_lowerSegments),                                                            \
    (p_hull, p_flag, p_cone, p_steps, p_sideSegments, p_upperSegments, p_lowerSegments), )                            \
  X(PLAIN, PolygonHull3D<T>*, generateTubeAsPolygonHull3D,                                                           \
    (PolygonHull3D<T>* p_hull, bool_t p_flag, const Tube<T>& p_tube, uint32_t p_steps, uint32_t p_sideSegments,    \
     uint32_t p_upperSegments, uint32_t p_lowerSegments),                                                            \
    (p_hull, p_flag, p_tube, p_steps, p_sideSegments, p_upperSegments, p_lowerSegments), )                            \
  X(PLAIN, PolygonHull3D<T>*, generateCuboidAsPolygonHull3D,                                                         \
    (PolygonHull3D<T>* p_hull, bool_t p_calculateNormals, const Cuboid<T>& p_cuboid, uint32_t p_widthSegments,      \
     uint32_t p_heightSegments, uint32_t p_depthSegments),                                                           \
    (p_hull, p_calculateNormals, p_cuboid, p_widthSegments, p_heightSegments, p_depthSegments), )                     \
  X(PLAIN, PolygonHull3D<T>*, generateRoundedCuboidAsPolygonHull3D,                                                  \
    (PolygonHull3D<T>* p_hull, bool_t p_calculateNormals, const RoundedCuboid<T>& p_roundedCuboid,                  \
     uint32_t p_widthSegments, uint32_t p_heightSegments, uint32_t p_depthSegments, uint32_t p_filletSegments),      \
    (p_hull, p_calculateNormals, p_roundedCuboid, p_widthSegments, p_heightSegments, p_depthSegments,               \
     p_filletSegments), )                                                                                            \
  X(PLAIN, ShapeGeneratorReserved<T>*, getShapeGeneratorReserved, (), (), const)

// Expands the list above into the interface template, so an operation is added by editing the list
// alone, after getShapeGeneratorReserved, which is now the last entry. That getter has the same
// return type for float and double, because ShapeGeneratorReserved ignores its T.
// convertPath2DToSplines2D is the one conversion that departs from the output-first form: it takes
// the path first, answers with a bool_t and appends to the caller's list, so a list already
// holding three splines has five after a path of two subpaths. A list used again for another path
// must be emptied first, or the earlier splines stay in it.
ZOR_DECLARE_TEMPLATE_INTERFACE(IShapeGenerator, IObject, ZOR_SHAPE_GENERATOR_OPERATIONS)

}  // namespace zor

// Stands after the closing brace of the namespace, as the traits line of the other interface
// headers does, and after the declaration, since it names the interface template. It uses the
// template form of the macro because IShapeGenerator takes a T, where the engine interfaces use
// the plain form. The interface name, the quoted name and the upper-case name are separate
// arguments, so renaming the interface means changing each of them here by hand.
ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(IShapeGenerator, "ShapeGenerator", Geometry, SHAPE_GENERATOR)
