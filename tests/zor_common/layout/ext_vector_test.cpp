// Anchored 2D and 3D vectors: resolution against a parent and a reference point in every
// instance, their services, fields by path and serialized form.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "../support/expect_paths.h"
#include "../support/recording_deserializer.h"
#include "../support/recording_serializer.h"
#include "zor_common/layout/ext_vector2.h"
#include "zor_common/layout/ext_vector3.h"

namespace {

using namespace zor;
using zor_test::expectPaths;
using zor_test::RecordedNode;
using zor_test::RecordingDeserializer;
using zor_test::RecordingFormatEnum;
using zor_test::RecordingSerializer;
using zor_test::recordWrite;

// The name keeps the expected lists short. At the uses, the parentheses around Calls{...} are
// needed because the preprocessor would otherwise split the macro's arguments at the commas inside
// the braces.
typedef std::vector<std::string> Calls;

template <typename T>
class ExtVector2SolveTest : public testing::Test {};
typedef testing::Types<int, long, float, double> Vector2Instances;
TYPED_TEST_SUITE(ExtVector2SolveTest, Vector2Instances);

// One row holds the vector, its anchors, the parent rectangle as x, y, width and height, and the
// expected outcome. Doubles serve all instances and are cast when the case runs.
struct Vector2Case {
  double m_x;
  double m_y;
  uint8_t m_xAnchor;
  uint8_t m_yAnchor;
  double m_rect[4];
  bool m_resolved;
  double m_outX;  // out starts at (7, 7)
  double m_outY;
};

// Against the rectangle (100, 7, 300, 40) with the reference (20, 30) unless stated: results
// that every instance gives alike.
const Vector2Case COMMON_VECTOR2_CASES[] = {
    {5, -10, 0, 0, {100, 7, 300, 40}, true, 5, -10},
    {5, -10, 1, 1, {100, 7, 300, 40}, true, 305, 30},
    {5, -10, 2, 2, {100, 7, 300, 40}, true, 155, 10},
    {5, -10, 3, 3, {100, 7, 300, 40}, true, 15, -4},
    {5, -10, 4, 4, {100, 7, 300, 40}, true, 105, -3},
    {5, -10, 5, 5, {100, 7, 300, 40}, true, 25, 20},
    // A default vector is the parent's near corner in the parent's own frame.
    {0, 0, 0, 0, {100, 7, 300, 40}, true, 0, 0},
    // Percentages are not clamped.
    {150, -50, 3, 3, {100, 7, 300, 40}, true, 450, -20},
    // Unresolved anchors: x fails with out untouched; y fails after x was written.
    {5, -10, 6, 0, {100, 7, 300, 40}, false, 7, 7},
    {5, -10, 0, 9, {100, 7, 300, 40}, false, 5, 7},
    {5, -10, 128, 0, {100, 7, 300, 40}, false, 7, 7},
    {5, -10, 1, 255, {100, 7, 300, 40}, false, 305, 7},
};

// Integer halves and percentages truncate toward zero.
const Vector2Case INTEGER_VECTOR2_CASES[] = {
    {7, 0, 2, 0, {0, 0, 5, 0}, true, 9, 0},
    {7, 0, 2, 0, {0, 0, -5, 0}, true, 5, 0},
    {33, 0, 3, 0, {0, 0, 10, 0}, true, 3, 0},
    {-33, 0, 3, 0, {0, 0, 10, 0}, true, -3, 0},
};

// These repeat integer rows with the fraction kept: 5 / 2 + 7 is 9.5 instead of 9, and 33 percent
// of 10 is 3.3 instead of 3.
const Vector2Case FLOATING_VECTOR2_CASES[] = {
    {7, 0, 2, 0, {0, 0, 5, 0}, true, 9.5, 0},
    {33, 0, 3, 0, {0, 0, 10, 0}, true, 3.3, 0},
};

// Anchors 1 to 3 use only the parent's size: with x = 5 and a width of 300 they give 305, 155 and
// 15. Anchor 4 adds the parent's position, 100 + 5, and anchor 5 the reference, 20 + 5. The
// integer rows pin truncation toward zero: half of -5 is -2, so adding 7 gives 5, where rounding
// down would give 4.
TYPED_TEST(ExtVector2SolveTest, ResolvesEachAxisAgainstTheParentAndTheReference) {
  typedef TypeParam T;
  std::vector<Vector2Case> cases(std::begin(COMMON_VECTOR2_CASES), std::end(COMMON_VECTOR2_CASES));
  // The instances disagree on halves and percentages, so the extra rows are chosen by type at
  // compile time.
  if constexpr (std::is_integral_v<T>) {
    cases.insert(cases.end(), std::begin(INTEGER_VECTOR2_CASES), std::end(INTEGER_VECTOR2_CASES));
  } else {
    cases.insert(cases.end(), std::begin(FLOATING_VECTOR2_CASES), std::end(FLOATING_VECTOR2_CASES));
  }
  for (const Vector2Case& testCase : cases) {
    SCOPED_TRACE(testing::Message() << "(" << testCase.m_x << ", " << testCase.m_y << ") anchored "
                                    << int(testCase.m_xAnchor) << ", " << int(testCase.m_yAnchor));
    const ExtVector2<T> vector(Vector2<T>(static_cast<T>(testCase.m_x), static_cast<T>(testCase.m_y)),
                               testCase.m_xAnchor, testCase.m_yAnchor);
    const Rect<T> rect(static_cast<T>(testCase.m_rect[0]), static_cast<T>(testCase.m_rect[1]),
                       static_cast<T>(testCase.m_rect[2]), static_cast<T>(testCase.m_rect[3]));
    // The start value 7 marks what was not written. X is resolved before y, so an unknown y anchor
    // leaves x already changed.
    Vector2<T> out(7, 7);
    EXPECT_EQ(vector.solveVector(out, Vector2<T>(20, 30), rect), testCase.m_resolved ? TRUE : FALSE);
    EXPECT_EQ(out.x, static_cast<T>(testCase.m_outX));
    EXPECT_EQ(out.y, static_cast<T>(testCase.m_outY));
  }
}

// The box is at (10, 20, 30) with the size (4, 6, 8). The first vector gives 10 + 1 = 11, 6 / 2 +
// 2 = 5 and 8 - 1 = 7. The second uses the reference for x and z, 3 + 1 and 4 + 2, and takes 50
// percent of 6 for y.
TEST(ExtVector3SolveTest, ResolvesXYAndZAgainstTheBox) {
  const Box<double> box(10, 20, 30, 4, 6, 8);
  Vector3<double> out;
  EXPECT_TRUE(ExtVector3<double>(Vector3<double>(1, 2, -1), 4, 2, 1).solveVector(out, Vector3<double>(), box));
  EXPECT_EQ(out, Vector3<double>(11, 5, 7));
  EXPECT_TRUE(ExtVector3<double>(Vector3<double>(1, 50, 2), 5, 3, 5).solveVector(out, Vector3<double>(3, 0, 4), box));
  EXPECT_EQ(out, Vector3<double>(4, 3, 6));

  Vector3<float> partial(7, 7, 7);
  const Box<float> floatBox(0, 0, 0, 10, 10, 10);
  // Separator anchors such as 128 do not resolve in a vector. The failure comes at z, after x = 1
  // and y = 10 + 2 were stored, so callers may find a partly written result.
  EXPECT_FALSE(ExtVector3<float>(Vector3<float>(1, 2, 3), 0, 1, 128).solveVector(partial, Vector3<float>(), floatBox));
  EXPECT_EQ(partial, Vector3<float>(1, 12, 7));
  Vector3<float> origin;
  // With anchors of 0 the reference (5, 5, 5) must have no influence.
  EXPECT_TRUE(ExtVector3<float>().solveVector(origin, Vector3<float>(5, 5, 5), floatBox));
  EXPECT_EQ(origin, Vector3<float>(0, 0, 0));
}

TEST(ExtVectorTest, ServicesCoverComponentsAndAnchors) {
  const ExtVector2<int> defaults;
  EXPECT_EQ(defaults.x, 0);
  EXPECT_EQ(defaults.yAnchor, 0);
  ExtVector2<float> vector(Vector2<float>(1, 2), 3, 4);
  ExtVector2<float> copy(vector);
  EXPECT_EQ(copy, vector);
  ExtVector2<float>& self = copy;
  copy = self;
  EXPECT_EQ(copy, vector);
  // First an anchor alone and then, after a fresh copy, a component alone is changed, so each has
  // to count in the comparison by itself.
  copy.yAnchor = 5;
  EXPECT_NE(copy, vector);
  copy = vector;
  copy.x = 9;
  EXPECT_NE(copy, vector);
  // init_This leaves the components to the vector level; clear resets both.
  copy.init_This();
  EXPECT_EQ(copy.x, 9);
  EXPECT_EQ(copy.xAnchor, 0);
  copy.clear();
  EXPECT_EQ(copy, ExtVector2<float>());

  // Equality goes by numeric value: a NaN component makes the vector unequal even to itself, while
  // -0.0 and 0.0 count as equal.
  const ExtVector2<double> nan(Vector2<double>(std::numeric_limits<double>::quiet_NaN(), 0), 0, 0);
  EXPECT_FALSE(nan == nan);
  EXPECT_EQ(ExtVector2<double>(Vector2<double>(-0.0, 0), 1, 1), ExtVector2<double>(Vector2<double>(0.0, 0), 1, 1));

  ExtVector3<double> vector3(Vector3<double>(1, 2, 3), 4, 5, 6);
  ExtVector3<double> copy3(vector3);
  EXPECT_EQ(copy3, vector3);
  copy3.zAnchor = 0;
  EXPECT_NE(copy3, vector3);
  copy3.clear();
  EXPECT_EQ(copy3, ExtVector3<double>());
}

// The second list holds paths that name no field of a 2D vector: zAnchor and z exist only in 3D,
// XAnchor has the wrong capital, and y.x steps into a plain number.
TEST(ExtVectorTest, FieldsByPath) {
  ExtVector2<long> vector(Vector2<long>(1, 2), 3, 4);
  expectPaths(vector, {{"xAnchor", 3, &vector.xAnchor}, {"y", 8, &vector.y}},
              {"zAnchor", "xAnchor.x", "XAnchor", "", "z", "y.x"});
  ExtVector3<float> vector3;
  expectPaths(vector3, {{"z", 10, &vector3.z}, {"zAnchor", 3, &vector3.zAnchor}}, {});
  ExtVector2<int> integral;
  expectPaths(integral, {{"x", 6, &integral.x}}, {});
}

// The components are written before the anchors, and the anchors are not interleaved with their
// axes. Text uses the anchor's name for its axis, raw output its number.
TEST(ExtVectorTest, WritesComponentsThenAnchors) {
  const ExtVector2<float> vector(Vector2<float>(2.5f, 4), 2, 5);
  bool_t flag = FALSE;
  EXPECT_EQ(recordWrite(vector, RecordingFormatEnum::TEXT),
            (Calls{"writeSingleFloatVariable x=2.5 attribute", "writeSingleFloatVariable y=4 attribute",
                   "writeSingleUInt8Variable xAnchor=CENTER attribute converter",
                   "writeSingleUInt8Variable yAnchor=PREV_TOP attribute converter"}));
  EXPECT_EQ(recordWrite(vector, RecordingFormatEnum::RAW),
            (Calls{"writeSingleFloatVariable x=2.5 attribute", "writeSingleFloatVariable y=4 attribute",
                   "writeSingleUInt8Variable xAnchor=2 attribute converter",
                   "writeSingleUInt8Variable yAnchor=5 attribute converter"}));

  // Anchor 20 has no name for a vector, so even the text format falls back to the number instead
  // of failing.
  EXPECT_EQ(recordWrite(ExtVector2<int>(Vector2<int>(-3, 4), 4, 20), RecordingFormatEnum::TEXT),
            (Calls{"writeSingleInt32Variable x=-3 attribute", "writeSingleInt32Variable y=4 attribute",
                   "writeSingleUInt8Variable xAnchor=ABSOLUTE attribute converter",
                   "writeSingleUInt8Variable yAnchor=20 attribute converter"}));

  // The trailing TRUE asks for the structure, so the header calls carry names without values.
  EXPECT_EQ(recordWrite(ExtVector3<double>(), RecordingFormatEnum::ZBF, TRUE),
            (Calls{"writeHeaderSingleDoubleVariable x", "writeHeaderSingleDoubleVariable y",
                   "writeHeaderSingleDoubleVariable z", "writeHeaderSingleUInt8Variable xAnchor",
                   "writeHeaderSingleUInt8Variable yAnchor", "writeHeaderSingleUInt8Variable zAnchor"}));

  EXPECT_EQ(
      recordWrite(ExtVector3<float>(Vector3<float>(1, 2, 3), 1, 2, 128), RecordingFormatEnum::TEXT),
      (Calls{"writeSingleFloatVariable x=1 attribute", "writeSingleFloatVariable y=2 attribute",
             "writeSingleFloatVariable z=3 attribute", "writeSingleUInt8Variable xAnchor=RIGHT attribute converter",
             "writeSingleUInt8Variable yAnchor=CENTER attribute converter",
             "writeSingleUInt8Variable zAnchor=D_SEPARATOR_1 attribute converter"}));

  // A refused field ends the write at once: y is the last call, and neither anchor is attempted.
  RecordingSerializer refusing(RecordingFormatEnum::TEXT);
  refusing.m_refusedName = "y";
  EXPECT_FALSE(vector.writeSerialized(&refusing, FALSE, flag));
  EXPECT_EQ(refusing.m_calls,
            (Calls{"writeSingleFloatVariable x=2.5 attribute", "writeSingleFloatVariable y=4 attribute => FALSE"}));
}

// As with the rectangle, an absent component keeps its value and an absent anchor becomes 0. Here
// y stays 2 while the y anchor drops from 1 to 0.
TEST(ExtVectorTest, ReadingKeepsMissingComponentsAndZeroesMissingAnchors) {
  ExtVector2<float> vector(Vector2<float>(1, 2), 1, 1);
  RecordingDeserializer deserializer(RecordedNode().addValue("Float", "x", "9").addValue("UInt8", "xAnchor", "CENTER"),
                                     RecordingFormatEnum::TEXT);
  EXPECT_TRUE(vector.readSerialized(&deserializer));
  EXPECT_EQ(vector, ExtVector2<float>(Vector2<float>(9, 2), 2, 0));
  EXPECT_EQ(deserializer.m_calls,
            (Calls{"readSingleFloatVariable x", "readSingleFloatVariable y (absent)", "readSingleUInt8Variable xAnchor",
                   "readSingleUInt8Variable yAnchor (absent)"}));

  // The document names the x anchor PREV_NEAR, which is not an x name, and the read goes on with 0
  // instead of failing. The refused y anchor then stops the read, so y and z keep their 4 although
  // the document has a value for z.
  ExtVector3<double> vector3(Vector3<double>(1, 2, 3), 4, 4, 4);
  RecordingDeserializer failing(
      RecordedNode().addValue("UInt8", "zAnchor", "FAR").addValue("UInt8", "xAnchor", "PREV_NEAR"),
      RecordingFormatEnum::TEXT);
  failing.m_refusedName = "yAnchor";
  EXPECT_FALSE(vector3.readSerialized(&failing));
  EXPECT_EQ(vector3, ExtVector3<double>(Vector3<double>(1, 2, 3), 0, 4, 4));

  // Each name is looked up for its own axis. The sixteenth horizontal separator gives 128 + 15 =
  // 143, the end of the separator range.
  RecordingDeserializer names(RecordedNode()
                                  .addValue("UInt8", "xAnchor", "PREV_LEFT")
                                  .addValue("UInt8", "yAnchor", "H_SEPARATOR_16")
                                  .addValue("UInt8", "zAnchor", "NEXT_NEAR_PLUS_DEPTH_PERCENT"),
                              RecordingFormatEnum::TEXT);
  EXPECT_TRUE(vector3.readSerialized(&names));
  EXPECT_EQ(vector3, ExtVector3<double>(Vector3<double>(1, 2, 3), 5, 143, 12));
}

}  // namespace
