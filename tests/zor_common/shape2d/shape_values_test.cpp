// The 2D shape values: identity and operation slots of every class, and per class its defaults,
// clear, copy, assignment, exact equality and fields by path, in both instances.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "../support/expect_paths.h"
#include "../support/expect_value_services.h"
#include "../support/padded_arrays.h"
#include "zor_common/shape2d/arc.h"
#include "zor_common/shape2d/circle.h"
#include "zor_common/shape2d/ellipse.h"
#include "zor_common/shape2d/graph2d.h"
#include "zor_common/shape2d/path2d.h"
#include "zor_common/shape2d/polygon2d.h"
#include "zor_common/shape2d/rectangle.h"
#include "zor_common/shape2d/spline2d.h"

namespace {

using namespace zor;
using zor_test::expectArraysCompareByFields;
using zor_test::expectPaths;
using zor_test::expectValueServices;

// Taking the class template itself lets one call check both instances. They share one ID and
// differ in the class name by the suffix {float} or {double}, so the ID alone does not tell the
// instances apart.
template <template <typename> class C>
void expectIdentity(uint32_t p_id, const std::string& p_name) {
  const C<float> single;
  const C<double> twice;
  EXPECT_EQ(single.getID(), p_id) << p_name;
  EXPECT_EQ(twice.getID(), p_id) << p_name;
  EXPECT_EQ(std::string(single.getClassName().getData()), p_name + "{float}");
  EXPECT_EQ(std::string(twice.getClassName().getData()), p_name + "{double}");
}

// Shapes and path commands number their IDs separately: 1 is both Rectangle and
// MoveToPath2DCommand. An ID has a meaning only together with the family it came from. The base
// classes use 0, and the closing command uses 255 instead of following on from 7.
TEST(ShapeIdentityTest, EveryClassInBothInstances) {
  expectIdentity<Shape2D>(0, "Shape2D");
  expectIdentity<Rectangle>(1, "Rectangle");
  expectIdentity<RoundedRectangle>(2, "RoundedRectangle");
  expectIdentity<Circle>(3, "Circle");
  expectIdentity<Ellipse>(4, "Ellipse");
  expectIdentity<Arc>(5, "Arc");
  expectIdentity<Polygon2D>(6, "Polygon2D");
  expectIdentity<Spline2D>(7, "Spline2D");
  expectIdentity<ExtSpline2D>(8, "ExtSpline2D");
  expectIdentity<Path2D>(9, "Path2D");
  expectIdentity<Graph2D>(10, "Graph2D");
  expectIdentity<Path2DCommand>(0, "Path2DCommand");
  expectIdentity<MoveToPath2DCommand>(1, "MoveToPath2DCommand");
  expectIdentity<LineToPath2DCommand>(2, "LineToPath2DCommand");
  expectIdentity<CurveToPath2DCommand>(3, "CurveToPath2DCommand");
  expectIdentity<SmoothPath2DCommand>(4, "SmoothPath2DCommand");
  expectIdentity<QuadCurveToPath2DCommand>(5, "QuadCurveToPath2DCommand");
  expectIdentity<QuadSmoothPath2DCommand>(6, "QuadSmoothPath2DCommand");
  expectIdentity<ArcPath2DCommand>(7, "ArcPath2DCommand");
  expectIdentity<ClosePath2DCommand>(255, "ClosePath2DCommand");
}

// The slot of a virtual operation: g++ keeps a pointer to it as one plus its byte offset in the
// table of operations, whose first two slots are the destructors.
template <typename F>
long slotOf(F p_operation) {
  // In this layout a pointer to a member function takes two words, the table offset and an
  // adjustment of the object pointer. The assertion stops the build where the size differs, since
  // the arithmetic below would then mean nothing.
  static_assert(sizeof(F) == 2 * sizeof(long));
  long offset = 0;
  // The language has no cast from a member pointer to an integer, so the bytes are copied. Copying
  // sizeof(offset) bytes takes the first word and leaves the adjustment out.
  std::memcpy(&offset, &p_operation, sizeof(offset));
  // With 8-byte pointers, a stored 17 gives (17 - 1) / 8 = 2, the first slot after the two
  // destructors.
  return (offset - 1) / static_cast<long>(sizeof(void*));
}

// A virtual call compiled elsewhere uses a fixed position in the table. Adding, removing or
// reordering virtual operations shifts the later ones, so code built against the old order would
// call the wrong operation. These numbers must change only together with all such callers.
TEST(ShapeIdentityTest, OperationSlotsAreFixed) {
  typedef Path2D<float> P;
  const std::vector<long> shape = {slotOf(&Shape2D<float>::clone),
                                   slotOf(&Shape2D<float>::addRef),
                                   slotOf(&Shape2D<float>::release),
                                   slotOf(&Shape2D<float>::clear),
                                   slotOf(&Shape2D<float>::getClassName),
                                   slotOf(&Shape2D<float>::getID),
                                   slotOf(&Shape2D<float>::getVariableReferenceByPath),
                                   slotOf(&Shape2D<float>::readSerialized),
                                   slotOf(&Shape2D<float>::writeSerialized)};
  EXPECT_EQ(shape, (std::vector<long>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // An override keeps the slot of the operation it overrides, so the arc command shows the layout
  // of its family. The gap between 2 and 5 is there because slots 3 and 4 are not queried here.
  const std::vector<long> command = {slotOf(&ArcPath2DCommand<double>::clone),
                                     slotOf(&ArcPath2DCommand<double>::clear),
                                     slotOf(&ArcPath2DCommand<double>::getClassName),
                                     slotOf(&ArcPath2DCommand<double>::getID),
                                     slotOf(&ArcPath2DCommand<double>::getVariableReferenceByPath),
                                     slotOf(&ArcPath2DCommand<double>::readSerialized),
                                     slotOf(&ArcPath2DCommand<double>::writeSerialized)};
  EXPECT_EQ(command, (std::vector<long>{2, 5, 6, 7, 8, 9, 10}));
  // The path's own operations start at 11, right after the nine that begin at slot 2 in the base
  // shape. A new virtual operation in the base would push all of these up by one.
  const std::vector<long> path = {slotOf(&P::getCommands), slotOf(&P::eraseCommands), slotOf(&P::moveTo),
                                  slotOf(&P::lineTo),      slotOf(&P::curveTo),       slotOf(&P::smooth),
                                  slotOf(&P::quadCurveTo), slotOf(&P::quadSmooth),    slotOf(&P::arc),
                                  slotOf(&P::close),       slotOf(&P::pushBackSVGPath)};
  EXPECT_EQ(path, (std::vector<long>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}));
  EXPECT_EQ(slotOf(&Polygon2D<double>::transform), 11);
  EXPECT_EQ(slotOf(&Spline2D<float>::transform), 11);
  EXPECT_EQ(slotOf(&ExtSpline2D<float>::transform), 11);
  EXPECT_EQ(slotOf(&ExtSpline2D<double>::solveSpline2D), 12);
}

// A template, unlike a helper fixed to float, because the typed tests below build points for both
// instances. The anchors default to 0.
template <typename T>
ExtVector2<T> anchored(T p_x, T p_y, uint8_t p_xAnchor = 0, uint8_t p_yAnchor = 0) {
  return ExtVector2<T>(Vector2<T>(p_x, p_y), p_xAnchor, p_yAnchor);
}

// Type codes that the path checks expect beside the address of a field. Boolean fields such as
// fillet and closed are reported with UINT8_CODE, enumerations with INT32_CODE.
constexpr int FLOAT_CODE = 10;
constexpr int DOUBLE_CODE = 11;
constexpr int UINT8_CODE = 3;
constexpr int INT32_CODE = 6;

template <typename T>
class ShapeValuesTest : public testing::Test {
 protected:
  // The codes follow the size of the scalar: a 4-byte float selects 10, 17 and 49, an 8-byte
  // double 11, 18 and 50. Tests reach these members through TestFixture, because the base class
  // depends on the type parameter.
  static constexpr int T_CODE = sizeof(T) == 4 ? FLOAT_CODE : DOUBLE_CODE;
  static constexpr int VECTOR2_CODE = sizeof(T) == 4 ? 17 : 18;
  static constexpr int EXT_VECTOR2_CODE = sizeof(T) == 4 ? 49 : 50;
  // A NaN is unequal to everything, itself included, so assigning it to a scalar field is an edit
  // that number comparison must report as a difference.
  static T nan() { return std::numeric_limits<T>::quiet_NaN(); }
};
typedef testing::Types<float, double> ShapeInstances;
// Each typed test below runs twice, with TypeParam as float and as double.
TYPED_TEST_SUITE(ShapeValuesTest, ShapeInstances);

TYPED_TEST(ShapeValuesTest, Shape2DHoldsItsOrigin) {
  typedef TypeParam T;
  Shape2D<T> shape(anchored<T>(1, 2, 5, 5));
  EXPECT_TRUE(Shape2D<T>().origin == ExtVector2<T>());
  // Each lambda makes one edit that equality has to notice. When a class gains a field, its list
  // needs an edit for that field, or a comparison that forgets it would pass.
  expectValueServices<Shape2D<T>>(shape, {[](Shape2D<T>& s) { s.origin.yAnchor = 1; }});
  // The first list gives paths with the type code and address they must resolve to, the second
  // gives paths that must not resolve. A trailing dot still names the origin itself, while an
  // empty path, another letter case or an unknown component finds nothing.
  expectPaths(shape,
              {{"origin", TestFixture::EXT_VECTOR2_CODE, &shape.origin},
               {"origin.", TestFixture::EXT_VECTOR2_CODE, &shape.origin},
               {"origin.x", TestFixture::T_CODE, &shape.origin.x},
               {"origin.xAnchor", UINT8_CODE, &shape.origin.xAnchor}},
              {"", "Origin", "origin.z", "centre"});
}

TYPED_TEST(ShapeValuesTest, RectanglesAndTheirRoundedForm) {
  typedef TypeParam T;
  const Rectangle<T> rectangle(anchored<T>(1, 1), 10, 20);
  EXPECT_EQ(Rectangle<T>().width, 0);
  EXPECT_EQ(Rectangle<T>().height, 0);
  // The origin edit checks that the derived comparison also covers the field held by the base
  // shape.
  expectValueServices<Rectangle<T>>(rectangle, {[](Rectangle<T>& r) { r.origin.x = 0; },
                                                [](Rectangle<T>& r) { r.width = 11; },
                                                [](Rectangle<T>& r) { r.height = TestFixture::nan(); }});
  RoundedRectangle<T> rounded(anchored<T>(1, 1), 10, 20, TRUE, 2);
  const RoundedRectangle<T> defaults;
  EXPECT_EQ(defaults.fillet, FALSE);
  EXPECT_EQ(defaults.filletRadius, 0);
  expectValueServices<RoundedRectangle<T>>(rounded, {[](RoundedRectangle<T>& r) { r.height = 21; },
                                                     [](RoundedRectangle<T>& r) { r.fillet = FALSE; },
                                                     [](RoundedRectangle<T>& r) { r.filletRadius = 3; }});
  // Fields of the base classes are reached by the same plain names as the class's own. A scalar
  // has no components, so width.x must fail instead of falling back to width.
  expectPaths(rounded,
              {{"width", TestFixture::T_CODE, &rounded.width},
               {"height", TestFixture::T_CODE, &rounded.height},
               {"fillet", UINT8_CODE, &rounded.fillet},
               {"filletRadius", TestFixture::T_CODE, &rounded.filletRadius},
               {"origin.y", TestFixture::T_CODE, &rounded.origin.y}},
              {"width.x", "fillet.x", "Width"});
}

TYPED_TEST(ShapeValuesTest, CirclesEllipsesAndArcs) {
  typedef TypeParam T;
  Circle<T> circle(anchored<T>(1, 2), 3);
  expectValueServices<Circle<T>>(circle, {[](Circle<T>& c) { c.origin.x = 2; },
                                          [](Circle<T>& c) { c.radius = TestFixture::nan(); }});
  // Scalars are compared as numbers, so a circle with a NaN radius does not even equal itself.
  // Code that looks for a shape by equality cannot find such a one. Point arrays follow another
  // rule, checked with the polygons.
  Circle<T> notANumber(anchored<T>(0, 0), TestFixture::nan());
  EXPECT_FALSE(notANumber == notANumber);
  // Scalars compare as numbers: -0 equals +0.
  EXPECT_TRUE(Circle<T>(anchored<T>(0, 0), -0.0) == Circle<T>());
  expectPaths(circle, {{"radius", TestFixture::T_CODE, &circle.radius}}, {"radius.x", "centre"});

  Ellipse<T> ellipse(anchored<T>(1, 2), Vector2<T>(3, 4));
  EXPECT_TRUE(Ellipse<T>().axis == Vector2<T>(0, 0));
  expectValueServices<Ellipse<T>>(ellipse, {[](Ellipse<T>& e) { e.axis.y = 5; }});
  // A vector field can be addressed as a whole or by component, and the type code changes with it.
  expectPaths(ellipse,
              {{"axis", TestFixture::VECTOR2_CODE, &ellipse.axis}, {"axis.x", TestFixture::T_CODE, &ellipse.axis.x}},
              {"axis.z"});

  Arc<T> arc(anchored<T>(0, 0), Vector2<T>(1, 1), 90, 270, FALSE);
  const Arc<T> defaults;
  EXPECT_TRUE(defaults.axis == Vector2<T>(0, 0));
  EXPECT_EQ(defaults.startAngle, 0);
  EXPECT_EQ(defaults.endAngle, 0);
  EXPECT_EQ(defaults.closed, TRUE);
  // The arc was built with closed set to FALSE and non-zero angles, so the cleared copy shows each
  // of them change. Clearing restores the defaults, and for closed that is TRUE, not zero.
  Arc<T> cleared(arc);
  cleared.clear();
  EXPECT_EQ(cleared.startAngle, 0);
  EXPECT_EQ(cleared.endAngle, 0);
  EXPECT_EQ(cleared.closed, TRUE);
  expectValueServices<Arc<T>>(arc, {[](Arc<T>& a) { a.axis.x = 2; }, [](Arc<T>& a) { a.startAngle = 91; },
                                    [](Arc<T>& a) { a.endAngle = 0; }, [](Arc<T>& a) { a.closed = TRUE; }});
  expectPaths(arc,
              {{"axis.y", TestFixture::T_CODE, &arc.axis.y},
               {"startAngle", TestFixture::T_CODE, &arc.startAngle},
               {"endAngle", TestFixture::T_CODE, &arc.endAngle},
               {"closed", UINT8_CODE, &arc.closed}},
              {"closed.x", "endAngle.y"});
}

TYPED_TEST(ShapeValuesTest, CommandsCloneAndClear) {
  typedef TypeParam T;
  ArcPath2DCommand<T> arc;
  EXPECT_EQ(arc.rotation, 0);
  EXPECT_EQ(arc.largeArc, FALSE);
  EXPECT_EQ(arc.clockwise, FALSE);
  arc.radius = Vector2<T>(3, 4);
  arc.rotation = 30;
  arc.largeArc = TRUE;
  arc.clockwise = TRUE;
  arc.endArc = anchored<T>(5, 6, 5, 5);
  // One edit for each of the five fields. The last changes just an anchor, so the anchors of a
  // point must take part in the comparison along with its coordinates.
  expectValueServices<ArcPath2DCommand<T>>(
      arc, {[](ArcPath2DCommand<T>& a) { a.radius.x = 0; }, [](ArcPath2DCommand<T>& a) { a.rotation = 0; },
            [](ArcPath2DCommand<T>& a) { a.largeArc = FALSE; }, [](ArcPath2DCommand<T>& a) { a.clockwise = FALSE; },
            [](ArcPath2DCommand<T>& a) { a.endArc.xAnchor = 0; }});
  // The clone is a separate object of the same class: changing its rotation to 1 leaves the 30 in
  // the source. It belongs to the caller, who hands it back with release and not with delete.
  ArcPath2DCommand<T>* clone = arc.clone();
  EXPECT_EQ(clone->getID(), 7u);
  EXPECT_TRUE(*clone == arc);
  clone->rotation = 1;
  EXPECT_EQ(arc.rotation, 30);
  clone->release();
  // A command is not a shape and has no origin, so that path must fail here although it works for
  // the shapes.
  expectPaths(arc,
              {{"radius", TestFixture::VECTOR2_CODE, &arc.radius},
               {"rotation", TestFixture::T_CODE, &arc.rotation},
               {"largeArc", UINT8_CODE, &arc.largeArc},
               {"clockwise", UINT8_CODE, &arc.clockwise},
               {"endArc.yAnchor", UINT8_CODE, &arc.endArc.yAnchor}},
              {"rotation.x", "largeArc.x", "origin"});

  CurveToPath2DCommand<T> curve;
  curve.p1 = anchored<T>(1, 2, 5, 5);
  curve.p2 = anchored<T>(3, 4);
  curve.p3 = anchored<T>(5, 6, 0, 5);
  expectValueServices<CurveToPath2DCommand<T>>(curve, {[](CurveToPath2DCommand<T>& c) { c.p1.yAnchor = 0; },
                                                       [](CurveToPath2DCommand<T>& c) { c.p2.x = 0; },
                                                       [](CurveToPath2DCommand<T>& c) { c.p3.y = 0; }});
  MoveToPath2DCommand<T> move;
  move.position = anchored<T>(1, 2, 5, 5);
  expectPaths(move,
              {{"position", TestFixture::EXT_VECTOR2_CODE, &move.position},
               {"position.xAnchor", UINT8_CODE, &move.position.xAnchor}},
              {"p1"});
  // The clone outlives the temporary it was made from. It is held by a base pointer, and the ID of
  // 255 shows that it kept its real class. With no fields to offer, it answers a path with null.
  Path2DCommand<T>* closing = ClosePath2DCommand<T>().clone();
  EXPECT_EQ(closing->getID(), 255u);
  EXPECT_EQ(closing->getVariableReferenceByPath(String("x")), nullptr);
  closing->release();
}

TYPED_TEST(ShapeValuesTest, PathsCopyTheirCommandsDeeply) {
  typedef TypeParam T;
  Path2D<T> path(anchored<T>(1, 2), 100, 50);
  path.moveTo(anchored<T>(1, 2));
  path.curveTo(anchored<T>(1, 1), anchored<T>(2, 2), anchored<T>(3, 3, 5, 5));
  path.arc(Vector2<T>(4, 4), 45, TRUE, FALSE, anchored<T>(9, 9));
  path.close();
  std::vector<uint32_t> ids;
  for (auto it = path.getCommands().beginConst(); it != path.getCommands().endConst(); ++it) {
    ids.push_back((*it)->getID());
    // A command held by its path alone has a reference count of 0, not 1.
    EXPECT_EQ((*it)->getRefCount(), 0u);
  }
  EXPECT_EQ(ids, (std::vector<uint32_t>{1, 3, 7, 255}));
  expectValueServices<Path2D<T>>(path, {[](Path2D<T>& p) { p.width = 0; }, [](Path2D<T>& p) { p.close(); },
                                        [](Path2D<T>& p) {
                                          // Two steps from the start lead past the move and the
                                          // curve to the arc, the third of the IDs checked above.
                                          // The cast does no check at run time, so it must be
                                          // adjusted if the commands added at the top change. The
                                          // arc was added with largeArc TRUE, which makes FALSE a
                                          // real edit.
                                          static_cast<ArcPath2DCommand<T>*>(*++ ++p.getCommands().beginConst())
                                              ->largeArc = FALSE;
                                        },
                                        [](Path2D<T>& p) { p.eraseCommands(); }});
  Path2D<T> copy(path);
  // The pointers are compared, not the commands: equal contents at different addresses show that
  // the copy made its own objects. Erasing the copy's commands afterwards must therefore leave the
  // four in the source.
  EXPECT_NE(*copy.getCommands().beginConst(), *path.getCommands().beginConst());
  copy.eraseCommands();
  copy.moveTo(anchored<T>(0, 0));
  EXPECT_EQ(copy.getCommands().getSize(), 1u);
  // Erasing the commands does not reset the path's other fields.
  EXPECT_EQ(copy.width, 100);
  EXPECT_EQ(path.getCommands().getSize(), 4u);
  // An empty and a closing command carry no fields but still tell the paths apart.
  Path2D<T> closed;
  closed.close();
  Path2D<T> placeholder;
  EXPECT_FALSE(closed == Path2D<T>());
  // The command list cannot be reached by path, with or without an index, unlike the point arrays
  // of polygons and splines.
  expectPaths(path, {{"height", TestFixture::T_CODE, &path.height}, {"origin.x", TestFixture::T_CODE, &path.origin.x}},
              {"height.x", "commands", "commands[0]"});
}

TYPED_TEST(ShapeValuesTest, PolygonsCompareTheirPointsByBytes) {
  typedef TypeParam T;
  Array<Vector2<T>> points;
  points.pushBack(Vector2<T>(0, 0));
  points.pushBack(Vector2<T>(2, 0));
  points.pushBack(Vector2<T>(2, 1));
  Polygon2D<T> polygon(anchored<T>(1, 1), 4, 3, points);
  // The source array is changed after construction, and the polygon must still see the old 0.
  points[0].x = 7;
  EXPECT_EQ(polygon.points[0].x, 0);
  EXPECT_EQ(Polygon2D<T>().points.getSize(), 0u);
  // The second edit replaces 0 by -0.0. As numbers they are equal, but their bytes differ, so the
  // polygons must count as different.
  expectValueServices<Polygon2D<T>>(polygon, {[](Polygon2D<T>& p) { p.width = 5; },
                                              [](Polygon2D<T>& p) { p.points[0].x = -0.0; },
                                              [](Polygon2D<T>& p) { p.points.popBack(); }});
  Polygon2D<T> same(polygon);
  // The reverse case: the copy carries the same NaN bits, so the two polygons are equal, while a
  // number comparison would call them different.
  same.points[1].y = TestFixture::nan();
  Polygon2D<T> sameBits(same);
  EXPECT_TRUE(same == sameBits);
  Matrix3x3<T> translation;
  // Moving by (1, 2) takes (0, 0) to (1, 2) and (2, 1) to (3, 3). The transform works on the
  // points and leaves the width at 4.
  translation.setTranslation(Vector2<T>(1, 2));
  polygon.transform(translation);
  EXPECT_TRUE(polygon.points[0] == Vector2<T>(1, 2));
  EXPECT_TRUE(polygon.points[2] == Vector2<T>(3, 3));
  EXPECT_EQ(polygon.width, 4);
  // Without an index the array name stands for its first element, and text after the dot is then
  // ignored. With an index the component is resolved, so points[1].z fails, and so does index 3 in
  // an array of three.
  expectPaths(polygon,
              {{"points", TestFixture::VECTOR2_CODE, &polygon.points[0]},
               {"points.anything", TestFixture::VECTOR2_CODE, &polygon.points[0]},
               {"points[1]", TestFixture::VECTOR2_CODE, &polygon.points[1]},
               {"points[1].x", TestFixture::T_CODE, &polygon.points[1].x}},
              {"points[3]", "points[1].z", "width.x"});
  Polygon2D<T> empty;
  // With no first element to refer to, even the bare array name must fail.
  expectPaths(empty, {}, {"points", "points[0]"});
}

TYPED_TEST(ShapeValuesTest, SplinesPlainAndAnchored) {
  typedef TypeParam T;
  const Spline2D<T> defaults;
  EXPECT_EQ(defaults.width, 0);
  EXPECT_EQ(defaults.type, SplineTypeEnum::BEZIER_CUBIC);
  EXPECT_EQ(defaults.closed, FALSE);
  Array<ExtVector2<T>> points;
  points.pushBack(anchored<T>(1, 2, 1, 1));
  points.pushBack(anchored<T>(3, 4, 5, 5));
  points.pushBack(anchored<T>(5, 6));
  ExtSpline2D<T> spline(anchored<T>(7, 8, 2, 2), 20, 10, SplineTypeEnum::NURBS_CUBIC, points, TRUE);
  expectValueServices<ExtSpline2D<T>>(spline, {[](ExtSpline2D<T>& s) { s.height = 0; },
                                               [](ExtSpline2D<T>& s) { s.type = static_cast<SplineTypeEnum>(0x106); },
                                               [](ExtSpline2D<T>& s) { s.points[1].xAnchor = 0; },
                                               [](ExtSpline2D<T>& s) { s.closed = FALSE; }});
  // An enumeration ignores what follows its name, so type.x resolves to the type itself, whereas
  // width.x and closed.x fail.
  expectPaths(spline,
              {{"type", INT32_CODE, &spline.type},
               {"type.x", INT32_CODE, &spline.type},
               {"points", TestFixture::EXT_VECTOR2_CODE, &spline.points[0]},
               {"points[1].xAnchor", UINT8_CODE, &spline.points[1].xAnchor},
               {"closed", UINT8_CODE, &spline.closed}},
              {"points[3]", "width.x", "closed.x"});
  Matrix3x3<T> translation;
  translation.setTranslation(Vector2<T>(5, -3));
  ExtSpline2D<T> moved(spline);
  moved.transform(translation);
  // The second point (3, 4) moved by (5, -3) becomes (8, 1). Its anchors stay 5 and 5, and the
  // origin of the spline is not moved.
  EXPECT_TRUE(moved.points[1] == anchored<T>(8, 1, 5, 5));
  EXPECT_TRUE(moved.origin == spline.origin);

  Array<Vector2<T>> plainPoints;
  plainPoints.pushBack(Vector2<T>(1, 1));
  Spline2D<T> plain(anchored<T>(0, 0), 1, 1, SplineTypeEnum::LINEAR, plainPoints, FALSE);
  // The sum -0.0 + 2 is simply 2, so this edit changes y from 1 to 2 and does not test the sign of
  // zero.
  expectValueServices<Spline2D<T>>(plain, {[](Spline2D<T>& s) { s.points[0].y = -0.0 + 2; },
                                           [](Spline2D<T>& s) { s.type = SplineTypeEnum::CUBIC; }});
  plain.transform(translation);
  EXPECT_TRUE(plain.points[0] == Vector2<T>(6, -2));
}

// Anchored points leave padding after their anchors (2 bytes in float, 6 in double), which the
// comparison must not see while it keeps the bit patterns' rule.
TYPED_TEST(ShapeValuesTest, AnchoredPointsCompareByTheirFieldsNotTheirPadding) {
  typedef TypeParam T;
  typedef ExtVector2<T> E;
  // Returns a function that builds one point in memory supplied by the caller. The index becomes
  // y, so the points of one array differ from each other. Construction in place need not write the
  // padding bytes, so what the memory held before can remain there.
  auto point = [](T p_x, uint8_t p_yAnchor) {
    return [p_x, p_yAnchor](void* p_place, size_t p_index) {
      new (p_place) E(Vector2<T>(p_x, static_cast<T>(p_index)), 1, p_yAnchor);
    };
  };
  const T nan = TestFixture::nan();
  // In float, 8 bytes of coordinates and 2 of anchors make 10, rounded up to 12. Comparing whole
  // elements as bytes would include the last two, and comparing coordinates as numbers would give
  // the opposite result for both the NaN and the signed zero case. The comparison has to take the
  // bytes field by field.
  expectArraysCompareByFields<ExtSpline2D<T>, E>(&ExtSpline2D<T>::points, 3,
                                                 {{"the same points", point(2.5, 5), point(2.5, 5), true},
                                                  {"the same NaN", point(nan, 5), point(nan, 5), true},
                                                  {"+0 and -0", point(0.0, 5), point(-0.0, 5), false},
                                                  {"another anchor", point(2.5, 5), point(2.5, 4), false}});
}

// A resolved point is the reference of the next; the results follow what the target held.
TYPED_TEST(ShapeValuesTest, AnAnchoredSplineResolvesIntoAPlainOne) {
  typedef TypeParam T;
  struct Case {
    T m_x;
    T m_y;
    uint8_t m_xAnchor;
    uint8_t m_yAnchor;
    T m_resolvedX;
    T m_resolvedY;
  };
  // With width 200 and height 100, anchor 1 adds the full size (200 + 10 = 210, 100 + 20 = 120)
  // and anchor 2 half of it (100 + 10 = 110, 50 + 20 = 70). Anchor 3 reads the value as a
  // percentage: 50 of 200 is 100, 25 of 100 is 25. Anchor 6 gives 0. The mixed rows show that each
  // axis is resolved by its own anchor.
  const std::vector<Case> cases = {
      {10, 20, 0, 0, 10, 20},   {10, 20, 1, 1, 210, 120}, {10, 20, 2, 2, 110, 70}, {50, 25, 3, 3, 100, 25},
      {10, 20, 4, 4, 10, 20},   {10, 20, 5, 5, 10, 20},   {10, 20, 6, 0, 0, 0},    {10, 20, 6, 6, 0, 0},
      {10, 20, 0, 6, 10, 0},
  };
  for (const Case& testCase : cases) {
    Array<ExtVector2<T>> points;
    points.pushBack(anchored<T>(testCase.m_x, testCase.m_y, testCase.m_xAnchor, testCase.m_yAnchor));
    // The spline's origin is (1, 1) with anchors of its own, yet the expected points do not
    // include it. Resolving copies the origin unchanged to the result.
    const ExtSpline2D<T> spline(anchored<T>(1, 1, 2, 2), 200, 100, SplineTypeEnum::QUADRATIC, points, TRUE);
    Spline2D<T> out;
    spline.solveSpline2D(out);
    ASSERT_EQ(out.points.getSize(), 1u);
    // The anchors are converted to int for the message because a uint8_t would be printed as a
    // character.
    EXPECT_TRUE(out.points[0] == Vector2<T>(testCase.m_resolvedX, testCase.m_resolvedY))
        << int(testCase.m_xAnchor) << "/" << int(testCase.m_yAnchor);
    EXPECT_TRUE(out.origin == spline.origin);
    EXPECT_EQ(out.width, 200);
    EXPECT_EQ(out.type, SplineTypeEnum::QUADRATIC);
    EXPECT_EQ(out.closed, TRUE);
  }
  Array<ExtVector2<T>> twoPoints;
  twoPoints.pushBack(anchored<T>(10, 20));
  // Anchor 5 counts from the point before, in its resolved form: (10 + 5, 20 + 5) is (15, 25).
  twoPoints.pushBack(anchored<T>(5, 5, 5, 5));
  const ExtSpline2D<T> spline(anchored<T>(0, 0), 200, 100, SplineTypeEnum::LINEAR, twoPoints, FALSE);
  Spline2D<T> out;
  // The target already holds a point, and it must stay in front of the two resolved ones. A caller
  // who reuses a target has to empty its points first to get the new ones alone.
  out.points.pushBack(Vector2<T>(-1, -1));
  spline.solveSpline2D(out);
  ASSERT_EQ(out.points.getSize(), 3u);
  EXPECT_TRUE(out.points[0] == Vector2<T>(-1, -1));
  EXPECT_TRUE(out.points[1] == Vector2<T>(10, 20));
  EXPECT_TRUE(out.points[2] == Vector2<T>(15, 25));
}

TYPED_TEST(ShapeValuesTest, GraphsKeepTheirInterpolationInThirtyTwoBits) {
  typedef TypeParam T;
  const Graph2D<T> defaults;
  // A new graph starts as LINEAR, but one read from a document without the field becomes NEAREST,
  // as the serialization test shows.
  EXPECT_EQ(defaults.interpolation, InterpolationEnum::LINEAR);
  EXPECT_EQ(defaults.minRange, 0);
  Array<double> values;
  values.pushBack(1);
  values.pushBack(0.0);
  values.pushBack(3);
  // The range runs from 5 down to -5 and the interpolation is a bare 7. The constructor neither
  // swaps the limits nor corrects the value.
  Graph2D<T> graph(anchored<T>(0, 0), 4, 5, 5, -5, static_cast<InterpolationEnum>(7), values);
  EXPECT_EQ(graph.minRange, 5);
  EXPECT_EQ(static_cast<int32_t>(graph.interpolation), 7);
  expectValueServices<Graph2D<T>>(graph,
                                  {[](Graph2D<T>& g) { g.maxRange = 5; },
                                   [](Graph2D<T>& g) { g.interpolation = static_cast<InterpolationEnum>(0x107); },
                                   [](Graph2D<T>& g) { g.values[1] = -0.0; },
                                   [](Graph2D<T>& g) { g.values.popBack(); }});
  // The range limits and the values are double in both instances, so their code is fixed and does
  // not follow T.
  expectPaths(graph,
              {{"minRange", DOUBLE_CODE, &graph.minRange},
               {"interpolation", INT32_CODE, &graph.interpolation},
               {"interpolation.x", INT32_CODE, &graph.interpolation},
               {"values", DOUBLE_CODE, &graph.values[0]},
               {"values[2]", DOUBLE_CODE, &graph.values[2]}},
              {"values[3]", "values[0].x", "maxRange.x"});
  Graph2D<T> empty;
  expectPaths(empty, {}, {"values", "values[0]"});
}

}  // namespace
