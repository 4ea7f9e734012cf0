// Type names of the 2D and 3D shape values, which follow the layout values' rule (the class name
// with the parameter in braces) and have no variant type code. The shape headers include this one,
// so the names are fixed in one place whichever shape is built first.
#pragma once

#include "zor_common/layout/layout_type_names.h"

namespace zor {

// Declares the 2D and 3D shape templates without their bodies and ties each float and double
// instance to a fixed string. An incomplete type is enough here, because a name entry uses the
// class only as a type argument, so no shape header has to be pulled in. The getClassName
// overrides of commands and shapes look these strings up through zor_getNameAssociatedToType. The
// declarations must come first, since the entries after the namespace refer to them by qualified
// name. A new shape value takes a declaration here and one entry for each number type.
template <typename T>
class Path2DCommand;
// Move and line commands have the same single field, "position", so their content cannot tell them
// apart: only the type name and getID (1 for move, 2 for line) do.
template <typename T>
class MoveToPath2DCommand;
template <typename T>
class LineToPath2DCommand;
template <typename T>
class CurveToPath2DCommand;
// Holds p2 and p3 but no p1. The fields keep the numbering of the full cubic command, so "p3" is
// the end point in both.
template <typename T>
class SmoothPath2DCommand;
template <typename T>
class QuadCurveToPath2DCommand;
// Holds only p2, the end point, under the same field name as in QuadCurveToPath2DCommand, where p1
// is the control point.
template <typename T>
class QuadSmoothPath2DCommand;
template <typename T>
class ArcPath2DCommand;
// Has no fields of its own, so its type name and its ID, 255, are all that it conveys.
template <typename T>
class ClosePath2DCommand;
// The four 2D records from here are not derived from Shape2D and have no origin. They still need
// names of their own, because each instance is a distinct type.
template <typename T>
class PolyPoint2D;
template <typename T>
class PolyEdge2D;
// The indices are uint32_t whatever T is, yet PolyTriangle2D<float> and PolyTriangle2D<double> are
// unrelated types to the compiler, so each has its own entry below.
template <typename T>
class PolyTriangle2D;
template <typename T>
class PolyQuad2D;
// Base of the shapes such as Rectangle and Polygon2D. The inheritance is not visible in these
// declarations, so a conversion from a derived shape to Shape2D needs the full class definition.
template <typename T>
class Shape2D;
template <typename T>
class Contour2D;
template <typename T>
class PolygonHull2D;
template <typename T>
class Rectangle;
// Derives from Rectangle but overrides getClassName, so a RoundedRectangle<float> reached through
// a Rectangle<float> reference still reports "RoundedRectangle{float}".
template <typename T>
class RoundedRectangle;
template <typename T>
class Circle;
template <typename T>
class Ellipse;
// Separate from ArcPath2DCommand, the arc segment of a path: the two are registered under
// different names, "Arc{float}" and "ArcPath2DCommand{float}".
template <typename T>
class Arc;
template <typename T>
class Polygon2D;
template <typename T>
class Spline2D;
template <typename T>
class ExtSpline2D;
template <typename T>
class Path2D;
template <typename T>
class Graph2D;
// The 2D or 3D suffix is part of the registered string, which keeps this type's name distinct from
// that of PolyTriangle2D.
template <typename T>
class PolyTriangle3D;
template <typename T>
class PolyQuad3D;
template <typename T>
class Shape3D;
template <typename T>
class PolygonHull3D;
template <typename T>
class Spline3D;
template <typename T>
class Cuboid;
template <typename T>
class RoundedCuboid;
template <typename T>
class Sphere;
template <typename T>
class Torus;
template <typename T>
class Capsule;
template <typename T>
class Cylinder;
template <typename T>
class Cone;
template <typename T>
class Tube;
template <typename T>
class Extrusion;
template <typename T>
class Lathe;

}  // namespace zor

// The entries stand outside the namespace, hence the zor:: prefix on each type. The prefix is not
// part of the string: zor::MoveToPath2DCommand<float> becomes "MoveToPath2DCommand{float}", with
// braces in place of angle brackets. The strings are literals that the compiler does not compare
// with the type beside them, so a renamed class keeps its old string until it is edited here.
// Commands are recreated by these names when a path is read back, so changing a string affects
// data already written.
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Path2DCommand<float>, "Path2DCommand{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Path2DCommand<double>, "Path2DCommand{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::MoveToPath2DCommand<float>, "MoveToPath2DCommand{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::MoveToPath2DCommand<double>, "MoveToPath2DCommand{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::LineToPath2DCommand<float>, "LineToPath2DCommand{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::LineToPath2DCommand<double>, "LineToPath2DCommand{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::CurveToPath2DCommand<float>, "CurveToPath2DCommand{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::CurveToPath2DCommand<double>, "CurveToPath2DCommand{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::SmoothPath2DCommand<float>, "SmoothPath2DCommand{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::SmoothPath2DCommand<double>, "SmoothPath2DCommand{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::QuadCurveToPath2DCommand<float>, "QuadCurveToPath2DCommand{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::QuadCurveToPath2DCommand<double>, "QuadCurveToPath2DCommand{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::QuadSmoothPath2DCommand<float>, "QuadSmoothPath2DCommand{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::QuadSmoothPath2DCommand<double>, "QuadSmoothPath2DCommand{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ArcPath2DCommand<float>, "ArcPath2DCommand{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ArcPath2DCommand<double>, "ArcPath2DCommand{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ClosePath2DCommand<float>, "ClosePath2DCommand{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ClosePath2DCommand<double>, "ClosePath2DCommand{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::PolyPoint2D<float>, "PolyPoint2D{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::PolyPoint2D<double>, "PolyPoint2D{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::PolyEdge2D<float>, "PolyEdge2D{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::PolyEdge2D<double>, "PolyEdge2D{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::PolyTriangle2D<float>, "PolyTriangle2D{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::PolyTriangle2D<double>, "PolyTriangle2D{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::PolyQuad2D<float>, "PolyQuad2D{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::PolyQuad2D<double>, "PolyQuad2D{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Shape2D<float>, "Shape2D{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Shape2D<double>, "Shape2D{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Contour2D<float>, "Contour2D{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Contour2D<double>, "Contour2D{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::PolygonHull2D<float>, "PolygonHull2D{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::PolygonHull2D<double>, "PolygonHull2D{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Rectangle<float>, "Rectangle{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Rectangle<double>, "Rectangle{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::RoundedRectangle<float>, "RoundedRectangle{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::RoundedRectangle<double>, "RoundedRectangle{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Circle<float>, "Circle{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Circle<double>, "Circle{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Ellipse<float>, "Ellipse{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Ellipse<double>, "Ellipse{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Arc<float>, "Arc{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Arc<double>, "Arc{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Polygon2D<float>, "Polygon2D{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Polygon2D<double>, "Polygon2D{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Spline2D<float>, "Spline2D{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Spline2D<double>, "Spline2D{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ExtSpline2D<float>, "ExtSpline2D{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ExtSpline2D<double>, "ExtSpline2D{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Path2D<float>, "Path2D{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Path2D<double>, "Path2D{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Graph2D<float>, "Graph2D{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Graph2D<double>, "Graph2D{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::PolyTriangle3D<float>, "PolyTriangle3D{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::PolyTriangle3D<double>, "PolyTriangle3D{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::PolyQuad3D<float>, "PolyQuad3D{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::PolyQuad3D<double>, "PolyQuad3D{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Shape3D<float>, "Shape3D{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Shape3D<double>, "Shape3D{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::PolygonHull3D<float>, "PolygonHull3D{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::PolygonHull3D<double>, "PolygonHull3D{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Spline3D<float>, "Spline3D{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Spline3D<double>, "Spline3D{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Cuboid<float>, "Cuboid{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Cuboid<double>, "Cuboid{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::RoundedCuboid<float>, "RoundedCuboid{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::RoundedCuboid<double>, "RoundedCuboid{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Sphere<float>, "Sphere{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Sphere<double>, "Sphere{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Torus<float>, "Torus{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Torus<double>, "Torus{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Capsule<float>, "Capsule{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Capsule<double>, "Capsule{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Cylinder<float>, "Cylinder{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Cylinder<double>, "Cylinder{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Cone<float>, "Cone{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Cone<double>, "Cone{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Tube<float>, "Tube{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Tube<double>, "Tube{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Extrusion<float>, "Extrusion{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Extrusion<double>, "Extrusion{double}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Lathe<float>, "Lathe{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Lathe<double>, "Lathe{double}")
