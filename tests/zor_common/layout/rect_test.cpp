// Rectangles and rectangle sizes: their services, the geometry the system measures with, and
// their fields by path and in serialized form.
#include "zor_common/layout/rect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../support/expect_paths.h"
#include "../support/recording_deserializer.h"
#include "../support/recording_serializer.h"
#include "zor_common/layout/rect_size.h"

namespace {

using namespace zor;
using zor_test::expectPaths;
using zor_test::RecordedNode;
using zor_test::RecordingDeserializer;
using zor_test::RecordingFormatEnum;
using zor_test::RecordingSerializer;
using zor_test::recordWrite;

// The fixture is empty and only carries the type parameter. Each TYPED_TEST below runs once per
// type in RectInstances, so its literals must be valid for int as well as for double.
template <typename T>
class RectInstanceTest : public testing::Test {};
typedef testing::Types<int, long, float, double> RectInstances;
TYPED_TEST_SUITE(RectInstanceTest, RectInstances);

// The serializer operations' name of T's kind.
template <typename T>
std::string kindOf() {
  // The last branch takes whatever is not int, long or float. With the list above that is only
  // double; a type added to the list needs its own branch, or it would be expected under the name
  // Double.
  if constexpr (std::is_same_v<T, int>) {
    return "Int32";
  } else if constexpr (std::is_same_v<T, long>) {
    return "Int64";
  } else if constexpr (std::is_same_v<T, float>) {
    return "Float";
  } else {
    return "Double";
  }
}

TYPED_TEST(RectInstanceTest, ConstructsClearsCopiesAndCompares) {
  typedef TypeParam T;
  // A const object without an initializer compiles only if the type initialises itself, and the
  // next line requires those initial values to be zeros.
  const Rect<T> empty;
  EXPECT_EQ(empty, Rect<T>(0, 0, 0, 0));
  Rect<T> rect(1, 2, 3, 4);
  EXPECT_EQ(rect.x, 1);
  EXPECT_EQ(rect.y, 2);
  EXPECT_EQ(rect.width, 3);
  EXPECT_EQ(rect.height, 4);
  const Rect<T> copy(rect);
  EXPECT_TRUE(copy == rect);
  EXPECT_FALSE(copy != rect);
  // The alias turns the next line into a self-assignment, which must leave all four fields as they
  // were.
  Rect<T>& self = rect;
  rect = self;
  EXPECT_EQ(rect, copy);
  // One field at a time is set to 9, a value none of the fields holds. A comparison that forgot a
  // field would still call the two rectangles equal in that field's round, and the streamed index
  // tells which one.
  for (int field = 0; field < 4; ++field) {
    Rect<T> changed(rect);
    T* fields[] = {&changed.x, &changed.y, &changed.width, &changed.height};
    *fields[field] = 9;
    EXPECT_NE(changed, rect) << field;
  }
  // clear() has to end in the same state as default construction, not merely in some empty
  // rectangle.
  rect.clear();
  EXPECT_EQ(rect, empty);

  const RectSize<T> size(5, 6);
  EXPECT_EQ(size.width, 5);
  EXPECT_EQ(size.height, 6);
  RectSize<T> other(size);
  EXPECT_EQ(other, size);
  other.height = 7;
  EXPECT_NE(other, size);
  other.clear();
  EXPECT_EQ(other, RectSize<T>());
  EXPECT_EQ(RectSize<T>(), RectSize<T>(0, 0));
}

// Equality goes through the floating-point operator on each field. A comparison of the raw bytes
// would give the opposite answer in both directions: equal for copied NaNs, different for the two
// zeros.
TEST(RectTest, FloatingFieldsCompareByIeeeEquality) {
  Rect<float> rect(std::numeric_limits<float>::quiet_NaN(), 0, 1, 1);
  const Rect<float> copy(rect);
  EXPECT_FALSE(copy == rect);
  EXPECT_TRUE(copy != rect);
  EXPECT_EQ(Rect<double>(-0.0, 0, 1, 1), Rect<double>(0.0, 0, 1, 1));
  RectSize<float> size(1, std::nanf(""));
  // The same object stands on both sides, so a shortcut that compares addresses first would fail
  // here.
  EXPECT_NE(size, size);
}

// Edges are closed, so touching counts as intersecting. Clipping takes the larger of the near
// edges and the smaller of the far ones, without cutting negative extents to zero. In the third
// case x runs from max(5, 0) = 5 to min(15, 2) = 2, giving width -3, and y from 8 to 15, giving
// height 7.
TYPED_TEST(RectInstanceTest, IntersectsClipsAndBounds) {
  typedef TypeParam T;
  struct Case {
    Rect<T> m_a;
    Rect<T> m_b;
    bool m_intersects;
    // The area is not simply the product of the clipped sides. In the last case those are -10 and
    // -10, whose product is 100, and yet 0 is expected.
    T m_area;
    Rect<T> m_clipped;
    Rect<T> m_bounds;
  };
  // The bounds always span both rectangles. In the fourth case the right edges are 10 and 14 and
  // the bottoms 10 and 6, so the result is 14 by 10, while the overlap of 6 by 4 gives the area
  // 24.
  const Case cases[] = {
      // Touching at a corner: intersecting, of area 0.
      {{0, 0, 10, 10}, {10, 10, 5, 5}, true, 0, {10, 10, 0, 0}, {0, 0, 15, 15}},
      // Disjoint: the clip has a negative width.
      {{0, 0, 10, 10}, {20, 0, 5, 10}, false, 0, {20, 0, -10, 10}, {0, 0, 25, 10}},
      {{5, 5, 10, 10}, {0, 8, 2, 20}, false, 0, {5, 8, -3, 7}, {0, 5, 15, 23}},
      {{0, 0, 10, 10}, {4, 2, 10, 4}, true, 24, {4, 2, 6, 4}, {0, 0, 14, 10}},
      // An empty rectangle's corner counts like any other.
      {{0, 0, 0, 0}, {10, 10, 5, 5}, false, 0, {10, 10, -10, -10}, {0, 0, 15, 15}},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testing::Message() << testCase.m_a.x << "," << testCase.m_a.y << " with " << testCase.m_b.x << ","
                                    << testCase.m_b.y);
    EXPECT_EQ(testCase.m_a.checkIntersection(testCase.m_b), testCase.m_intersects ? TRUE : FALSE);
    EXPECT_EQ(testCase.m_a.getIntersectionArea(testCase.m_b), testCase.m_area);
    // intersect and boundingRect change the rectangle they are called on, so each gets its own
    // copy and the table entry stays usable for the next check.
    Rect<T> clipped(testCase.m_a);
    clipped.intersect(testCase.m_b);
    EXPECT_EQ(clipped, testCase.m_clipped);
    Rect<T> bounds(testCase.m_a);
    bounds.boundingRect(testCase.m_b);
    EXPECT_EQ(bounds, testCase.m_bounds);
  }
}

// The far edges belong to the rectangle: x = 10 is inside a width of 10 starting at 0, and only 11
// is outside. For integer instances this differs from the half-open ranges usual for pixels.
TYPED_TEST(RectInstanceTest, EveryEdgeAndCornerIsInside) {
  typedef TypeParam T;
  const Rect<T> rect(0, 0, 10, 10);
  EXPECT_TRUE(rect.pointInRect(Vector2<T>(10, 10)));
  EXPECT_TRUE(rect.pointInRect(Vector2<T>(0, 0)));
  EXPECT_TRUE(rect.pointInRect(Vector2<T>(0, 10)));
  EXPECT_FALSE(rect.pointInRect(Vector2<T>(11, 5)));
  EXPECT_FALSE(rect.pointInRect(Vector2<T>(5, -1)));
}

// Any ordered comparison with NaN is false. The two predicates must therefore come out
// differently: a point counts as inside only when its comparisons hold, while two rectangles count
// as intersecting unless a gap between them is found. Rewriting either condition in its negated
// form would change these results.
TEST(RectTest, NanPointsAreOutsideAndNanRectanglesIntersect) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Rect<float> rect(0, 0, 10, 10);
  EXPECT_FALSE(rect.pointInRect(Vector2<float>(10.5f, 10)));
  EXPECT_FALSE(rect.pointInRect(Vector2<float>(nan, 5)));
  EXPECT_TRUE(rect.checkIntersection(Rect<float>(nan, nan, nan, nan)));
  EXPECT_TRUE(Rect<float>(nan, nan, nan, nan).checkIntersection(rect));
  // Clipping against NaN edges must keep the existing ones. This depends on how the minimum and
  // maximum are written, since a NaN operand makes the comparison false and so selects the other
  // branch.
  Rect<float> clipped(0, 0, 10, 10);
  clipped.intersect(Rect<float>(nan, nan, nan, nan));
  EXPECT_EQ(clipped, Rect<float>(0, 0, 10, 10));
}

// The amount is applied on every side, so the position moves by it once and the size changes by it
// twice: x goes from 10 to 5 and width from 30 to 40. A negative amount shrinks, and here it
// restores the start exactly.
TYPED_TEST(RectInstanceTest, ExpandGrowsEverySide) {
  typedef TypeParam T;
  Rect<T> rect(10, 20, 30, 40);
  rect.expand(5);
  EXPECT_EQ(rect, Rect<T>(5, 15, 40, 50));
  rect.expand(-5);
  EXPECT_EQ(rect, Rect<T>(10, 20, 30, 40));
}

TEST(RectTest, TransformIntoBoundingRectProjectsTheCorners) {
  // The starting values of 99 must vanish. Had the corners been merged into the old result, it
  // would still reach out to 99.
  Rect<float> result(99, 99, 99, 99);
  // A width of -4 puts the corners at x = 10 and x = 6. Taking the minimum and maximum of the
  // corners gives x = 6 and width 4, so the result has a positive extent even when the source has
  // not.
  Rect<float>(10, 0, -4, 2).transformIntoBoundingRect(Matrix3x3<float>(), result);
  EXPECT_EQ(result, Rect<float>(6, 0, 4, 2));

  // X = cx, Y = cy and W = 2 for every corner: everything halves.
  const Matrix3x3<double> halving(1, 0, 0, 0, 1, 0, 0, 0, 2);
  Rect<double> halved;
  Rect<double>(10, 20, 30, 40).transformIntoBoundingRect(halving, halved);
  EXPECT_EQ(halved, Rect<double>(5, 10, 15, 20));

  // A rotation by 90 degrees turns the extent around the origin.
  const Matrix3x3<double> quarterTurn(0, 1, 0, -1, 0, 0, 0, 0, 1);
  Rect<double> turned;
  // The matrix sends (x, y) to (-y, x). The source covers x from 1 to 4 and y from 2 to 6, so the
  // result covers x from -6 to -2 and y from 1 to 4: width and height change places.
  Rect<double>(1, 2, 3, 4).transformIntoBoundingRect(quarterTurn, turned);
  EXPECT_EQ(turned, Rect<double>(-6, 1, 4, 3));

  // W = 0 is not treated specially.
  Rect<float> projected;
  // The corner coordinates 1 and 2 divided by zero both become infinity. Only x is checked,
  // because the distance between two infinite edges is NaN.
  Rect<float>(1, 1, 1, 1).transformIntoBoundingRect(Matrix3x3<float>(1, 0, 0, 0, 1, 0, 0, 0, 0), projected);
  EXPECT_TRUE(std::isinf(projected.x));
}

// For the integer instances the call compiles but does nothing, so a caller must not expect the
// result to be filled in. The distinct starting values make any write visible.
TEST(RectTest, IntegerRectanglesLeaveTheTransformResultAlone) {
  Rect<int> result(1, 2, 3, 4);
  Rect<int>(10, 10, 5, 5).transformIntoBoundingRect(Matrix3x3<double>(), result);
  EXPECT_EQ(result, Rect<int>(1, 2, 3, 4));
  Rect<long> longResult(7, 7, 7, 7);
  Rect<long>(0, 0, 1, 1).transformIntoBoundingRect(Matrix3x3<double>(), longResult);
  EXPECT_EQ(longResult, Rect<long>(7, 7, 7, 7));
}

// Signed overflow is undefined in C++, so the arithmetic has to be done in a way that wraps. The
// right edge, 2147483647 + 10, becomes -2147483639, which puts even a point on the left edge
// outside. The area is (2^31 - 1) squared, or 2^62 - 2^32 + 1, whose low 32 bits are 1.
TEST(RectTest, IntegerSumsNearTheLimitsWrapWithoutTrapping) {
  const int big = std::numeric_limits<int>::max();
  const Rect<int> rect(big, 0, 10, 10);
  EXPECT_FALSE(rect.pointInRect(Vector2<int>(big, 5)));
  EXPECT_EQ(Rect<int>(0, 0, big, big).getIntersectionArea(Rect<int>(0, 0, big, big)), 1);
}

TYPED_TEST(RectInstanceTest, FieldsByPath) {
  typedef TypeParam T;
  Rect<T> rect(1, 2, 3, 4);
  // The expected code is taken from T itself, so each instance has to report its own number type
  // for its fields.
  const int code = static_cast<int>(zor_getVariableTypeEnum<T>());
  // The second list holds paths that must not resolve. Names are matched exactly, including case
  // and leading blanks, and a number has no members to descend into.
  expectPaths(
      rect, {{"x", code, &rect.x}, {"y", code, &rect.y}, {"width", code, &rect.width}, {"height", code, &rect.height}},
      {"height.x", "Height", "", "depth", " x"});
  RectSize<T> size(5, 6);
  expectPaths(size, {{"height", code, &size.height}}, {"x"});
}

// The test above asks the library for the code it then expects, so it would not notice a changed
// value. The literal 11 pins it for double.
TEST(RectTest, HeightOfADoubleRectangleHasTheDoubleCode) {
  Rect<double> rect;
  expectPaths(rect, {{"height", 11, &rect.height}}, {});
}

// Each number is written as an attribute, and exactly once, even though a text format goes through
// the fields in two passes. The order x, y, width, height is part of the check.
TYPED_TEST(RectInstanceTest, WritesItsNumbersOnceInEitherKindOfFormat) {
  typedef TypeParam T;
  const std::string write = "writeSingle" + kindOf<T>() + "Variable ";
  const std::vector<std::string> values = {write + "x=1 attribute", write + "y=2 attribute",
                                           write + "width=3 attribute", write + "height=4 attribute"};
  const Rect<T> rect(1, 2, 3, 4);
  for (RecordingFormatEnum format : {RecordingFormatEnum::TEXT, RecordingFormatEnum::RAW}) {
    EXPECT_EQ(recordWrite(rect, format), values) << static_cast<int>(format);
  }
  RectSize<T> size(7, 8);
  EXPECT_EQ(recordWrite(size, RecordingFormatEnum::TEXT),
            (std::vector<std::string>{write + "width=7 attribute", write + "height=8 attribute"}));
}

// The second argument of writeSerialized asks for the description of the fields instead of their
// values. Four fields in two passes give eight calls for text, and four calls for ZBF.
TEST(RectTest, TextFormatsRunTwoPassesAndBinaryFormatsOne) {
  // The description is given whatever the pass, so the passes show in header mode.
  const std::vector<std::string> description = {"writeHeaderSingleFloatVariable x", "writeHeaderSingleFloatVariable y",
                                                "writeHeaderSingleFloatVariable width",
                                                "writeHeaderSingleFloatVariable height"};
  const Rect<float> rect(1, 2, 3, 4);
  RecordingSerializer text(RecordingFormatEnum::TEXT);
  bool_t flag = FALSE;
  EXPECT_TRUE(rect.writeSerialized(&text, TRUE, flag));
  // The second pass follows the complete first one; the two are not interleaved field by field.
  std::vector<std::string> twice = description;
  twice.insert(twice.end(), description.begin(), description.end());
  EXPECT_EQ(text.m_calls, twice);

  EXPECT_EQ(recordWrite(rect, RecordingFormatEnum::ZBF, TRUE), description);
}

// The refused call is itself recorded, with its result. Nothing may follow it: width and height
// are not attempted, and the failure must not be swallowed by the start of another pass.
TEST(RectTest, ARefusedFieldEndsTheWriteWithoutASecondPass) {
  const Rect<double> rect(1, 2, 3, 4);
  RecordingSerializer serializer(RecordingFormatEnum::TEXT);
  serializer.m_refusedName = "y";
  bool_t flag = FALSE;
  EXPECT_FALSE(rect.writeSerialized(&serializer, FALSE, flag));
  EXPECT_EQ(serializer.m_calls, (std::vector<std::string>{"writeSingleDoubleVariable x=1 attribute",
                                                          "writeSingleDoubleVariable y=2 attribute => FALSE"}));
}

// A missing key is not an error. The reader still asks for all four keys in write order, returns
// TRUE and leaves the fields without a value as they were, so callers can preset defaults before
// reading.
TEST(RectTest, ReadingKeepsTheFieldsWhoseKeysAreMissing) {
  RecordedNode document;
  document.addValue("Float", "width", "9");
  Rect<float> rect(1, 2, 3, 4);
  RecordingDeserializer deserializer(document, RecordingFormatEnum::TEXT);
  EXPECT_TRUE(rect.readSerialized(&deserializer));
  EXPECT_EQ(rect, Rect<float>(1, 2, 9, 4));
  EXPECT_EQ(deserializer.m_calls,
            (std::vector<std::string>{"readSingleFloatVariable x (absent)", "readSingleFloatVariable y (absent)",
                                      "readSingleFloatVariable width", "readSingleFloatVariable height (absent)"}));

  RecordedNode full;
  full.addValue("Int64", "x", "-5")
      .addValue("Int64", "y", "6")
      .addValue("Int64", "width", "70")
      .addValue("Int64", "height", "80");
  Rect<long> integral;
  RecordingDeserializer fullReader(full, RecordingFormatEnum::TEXT);
  EXPECT_TRUE(integral.readSerialized(&fullReader));
  EXPECT_EQ(integral, Rect<long>(-5, 6, 70, 80));

  RectSize<int> size(1, 2);
  RecordedNode sizes;
  sizes.addValue("Int32", "width", "3").addValue("Int32", "height", "4");
  RecordingDeserializer sizeReader(sizes, RecordingFormatEnum::TEXT);
  // A refused read is different from a missing key: it makes the whole read fail. Nothing is
  // rolled back, so width already holds the new 3 while height keeps its old 2.
  sizeReader.m_refusedName = "height";
  EXPECT_FALSE(size.readSerialized(&sizeReader));
  EXPECT_EQ(size, RectSize<int>(3, 2));
}

}  // namespace
