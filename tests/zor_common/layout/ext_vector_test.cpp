// Anchored 2D and 3D vectors: resolution against a parent and a reference point in every
// instance, their services, fields by path and serialized form.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "zor_common/layout/ext_vector2.h"
#include "zor_common/layout/ext_vector3.h"
#include "zor_common/layout/layout_test_support.h"

namespace {

using namespace zor;
using zor_layout_test::Document;
using zor_layout_test::RecordingDeserializer;
using zor_layout_test::RecordingSerializer;

template <typename T>
class ExtVector2SolveTest : public testing::Test {};
typedef testing::Types<int, long, float, double> Vector2Instances;
TYPED_TEST_SUITE(ExtVector2SolveTest, Vector2Instances);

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

const Vector2Case FLOATING_VECTOR2_CASES[] = {
    {7, 0, 2, 0, {0, 0, 5, 0}, true, 9.5, 0},
    {33, 0, 3, 0, {0, 0, 10, 0}, true, 3.3, 0},
};

TYPED_TEST(ExtVector2SolveTest, ResolvesEachAxisAgainstTheParentAndTheReference) {
  typedef TypeParam T;
  std::vector<Vector2Case> cases(std::begin(COMMON_VECTOR2_CASES), std::end(COMMON_VECTOR2_CASES));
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
    Vector2<T> out(7, 7);
    EXPECT_EQ(vector.solveVector(out, Vector2<T>(20, 30), rect), testCase.m_resolved ? TRUE : FALSE);
    EXPECT_EQ(out.x, static_cast<T>(testCase.m_outX));
    EXPECT_EQ(out.y, static_cast<T>(testCase.m_outY));
  }
}

TEST(ExtVector3SolveTest, ResolvesXYAndZAgainstTheBox) {
  const Box<double> box(10, 20, 30, 4, 6, 8);
  Vector3<double> out;
  EXPECT_TRUE(ExtVector3<double>(Vector3<double>(1, 2, -1), 4, 2, 1).solveVector(out, Vector3<double>(), box));
  EXPECT_EQ(out, Vector3<double>(11, 5, 7));
  EXPECT_TRUE(ExtVector3<double>(Vector3<double>(1, 50, 2), 5, 3, 5).solveVector(out, Vector3<double>(3, 0, 4), box));
  EXPECT_EQ(out, Vector3<double>(4, 3, 6));

  Vector3<float> partial(7, 7, 7);
  const Box<float> floatBox(0, 0, 0, 10, 10, 10);
  EXPECT_FALSE(ExtVector3<float>(Vector3<float>(1, 2, 3), 0, 1, 128).solveVector(partial, Vector3<float>(), floatBox));
  EXPECT_EQ(partial, Vector3<float>(1, 12, 7));
  Vector3<float> origin;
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

TEST(ExtVectorTest, FieldsByPath) {
  ExtVector2<long> vector(Vector2<long>(1, 2), 3, 4);
  VariableReference* anchor = vector.getVariableReferenceByPath(String("xAnchor"));
  ASSERT_NE(anchor, nullptr);
  EXPECT_EQ(static_cast<int>(anchor->getType()), 3);
  EXPECT_EQ(anchor->getPointer(), &vector.xAnchor);
  anchor->release();
  VariableReference* y = vector.getVariableReferenceByPath(String("y"));
  ASSERT_NE(y, nullptr);
  EXPECT_EQ(static_cast<int>(y->getType()), 8);
  EXPECT_EQ(y->getPointer(), &vector.y);
  y->release();
  for (const char* path : {"zAnchor", "xAnchor.x", "XAnchor", "", "z", "y.x"}) {
    EXPECT_EQ(vector.getVariableReferenceByPath(String(path)), nullptr) << path;
  }
  ExtVector3<float> vector3;
  VariableReference* z = vector3.getVariableReferenceByPath(String("z"));
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(static_cast<int>(z->getType()), 10);
  EXPECT_EQ(z->getPointer(), &vector3.z);
  z->release();
  VariableReference* zAnchor = vector3.getVariableReferenceByPath(String("zAnchor"));
  ASSERT_NE(zAnchor, nullptr);
  EXPECT_EQ(static_cast<int>(zAnchor->getType()), 3);
  EXPECT_EQ(zAnchor->getPointer(), &vector3.zAnchor);
  zAnchor->release();
  ExtVector2<int> integral;
  VariableReference* x = integral.getVariableReferenceByPath(String("x"));
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(static_cast<int>(x->getType()), 6);
  x->release();
}

TEST(ExtVectorTest, WritesComponentsThenAnchors) {
  const ExtVector2<float> vector(Vector2<float>(2.5f, 4), 2, 5);
  RecordingSerializer text(false);
  bool_t flag = FALSE;
  EXPECT_TRUE(vector.writeSerialized(&text, FALSE, flag));
  EXPECT_EQ(text.m_calls,
            (std::vector<std::string>{"float x=2.5", "float y=4", "uint8 xAnchor=CENTER", "uint8 yAnchor=PREV_TOP"}));
  RecordingSerializer binary(true);
  EXPECT_TRUE(vector.writeSerialized(&binary, FALSE, flag));
  EXPECT_EQ(binary.m_calls,
            (std::vector<std::string>{"float x=2.5", "float y=4", "uint8 xAnchor=2", "uint8 yAnchor=5"}));

  RecordingSerializer integral(false);
  EXPECT_TRUE(ExtVector2<int>(Vector2<int>(-3, 4), 4, 20).writeSerialized(&integral, FALSE, flag));
  EXPECT_EQ(integral.m_calls,
            (std::vector<std::string>{"int32 x=-3", "int32 y=4", "uint8 xAnchor=ABSOLUTE", "uint8 yAnchor=20"}));

  RecordingSerializer header(true, true);
  EXPECT_TRUE(ExtVector3<double>().writeSerialized(&header, TRUE, flag));
  EXPECT_EQ(header.m_calls,
            (std::vector<std::string>{"header double x", "header double y", "header double z", "header uint8 xAnchor",
                                      "header uint8 yAnchor", "header uint8 zAnchor"}));

  RecordingSerializer text3(false);
  EXPECT_TRUE(ExtVector3<float>(Vector3<float>(1, 2, 3), 1, 2, 128).writeSerialized(&text3, FALSE, flag));
  EXPECT_EQ(text3.m_calls, (std::vector<std::string>{"float x=1", "float y=2", "float z=3", "uint8 xAnchor=RIGHT",
                                                     "uint8 yAnchor=CENTER", "uint8 zAnchor=D_SEPARATOR_1"}));

  RecordingSerializer refusing(false);
  refusing.m_refusedKey = "y";
  EXPECT_FALSE(vector.writeSerialized(&refusing, FALSE, flag));
  EXPECT_EQ(refusing.m_calls, (std::vector<std::string>{"float x=2.5", "refused y"}));
}

TEST(ExtVectorTest, ReadingKeepsMissingComponentsAndZeroesMissingAnchors) {
  ExtVector2<float> vector(Vector2<float>(1, 2), 1, 1);
  RecordingDeserializer deserializer(Document().set("x", "9").set("xAnchor", "CENTER"));
  EXPECT_TRUE(vector.readSerialized(&deserializer));
  EXPECT_EQ(vector, ExtVector2<float>(Vector2<float>(9, 2), 2, 0));
  EXPECT_EQ(deserializer.m_calls, (std::vector<std::string>{"read x", "read y", "read xAnchor", "read yAnchor"}));

  ExtVector3<double> vector3(Vector3<double>(1, 2, 3), 4, 4, 4);
  RecordingDeserializer failing(Document().set("zAnchor", "FAR").set("xAnchor", "PREV_NEAR"));
  failing.m_failingKey = "yAnchor";
  EXPECT_FALSE(vector3.readSerialized(&failing));
  EXPECT_EQ(vector3, ExtVector3<double>(Vector3<double>(1, 2, 3), 0, 4, 4));

  RecordingDeserializer names(Document()
                                  .set("xAnchor", "PREV_LEFT")
                                  .set("yAnchor", "H_SEPARATOR_16")
                                  .set("zAnchor", "NEXT_NEAR_PLUS_DEPTH_PERCENT"));
  EXPECT_TRUE(vector3.readSerialized(&names));
  EXPECT_EQ(vector3, ExtVector3<double>(Vector3<double>(1, 2, 3), 5, 143, 12));
}

}  // namespace
