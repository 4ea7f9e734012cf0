// Anchored positions and dimensions: defaults, resolution of a position against a rectangle,
// comparison, fields by path and the anchors' names in the text formats.
#include "zor_common/layout/ext_position.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "zor_common/layout/ext_dimension.h"
#include "zor_common/layout/layout_test_support.h"

namespace {

using namespace zor;
using zor_layout_test::Document;
using zor_layout_test::RecordingDeserializer;
using zor_layout_test::RecordingSerializer;

TEST(ExtAxisValueTest, DefaultsAndClear) {
  const ExtDimensionHeight<float> height;
  EXPECT_EQ(height.height, 0);
  EXPECT_EQ(height.heightAnchor, 8);
  ExtDimensionWidth<double> width(12, 2);
  EXPECT_EQ(width.width, 12);
  EXPECT_EQ(width.widthAnchor, 2);
  width.clear();
  EXPECT_EQ(width.width, 0);
  EXPECT_EQ(width.widthAnchor, 8);
  EXPECT_EQ(ExtDimensionDepth<float>().depthAnchor, 8);
  const ExtPositionZ<double> z;
  EXPECT_EQ(z.z, 0);
  EXPECT_EQ(z.zAnchor, 0);
  ExtPositionX<float> x(3, 4);
  x.clear();
  EXPECT_EQ(x, ExtPositionX<float>(0, 0));
  EXPECT_EQ(ExtPositionY<double>().yAnchor, 0);
}

TEST(ExtAxisValueTest, ComparesNumberAndAnchorExactly) {
  ExtPositionX<float> value(5, 1);
  EXPECT_NE(value, ExtPositionX<float>(5, 2));
  EXPECT_EQ(value, ExtPositionX<float>(5, 1));
  EXPECT_EQ(ExtPositionX<float>(-0.0f, 3), ExtPositionX<float>(0.0f, 3));
  const ExtPositionX<float> nan(std::numeric_limits<float>::quiet_NaN(), 0);
  EXPECT_FALSE(nan == nan);
  EXPECT_TRUE(nan != nan);
  ExtDimensionDepth<double> depth(7, 9);
  ExtDimensionDepth<double> copy(depth);
  EXPECT_EQ(copy, depth);
  ExtDimensionDepth<double>& self = copy;
  copy = self;
  EXPECT_EQ(copy, depth);
}

template <typename T>
class ExtPositionSolveTest : public testing::Test {};
typedef testing::Types<float, double> FloatingInstances;
TYPED_TEST_SUITE(ExtPositionSolveTest, FloatingInstances);

TYPED_TEST(ExtPositionSolveTest, ResolvesAgainstTheRectangle) {
  typedef TypeParam T;
  struct Case {
    double m_number;
    uint8_t m_anchor;
    Rect<T> m_rect;
    bool m_resolved;
    double m_x;  // the x form's result (7: unchanged)
    double m_y;  // the y form's result
  };
  const Rect<T> rect(100, 7, 300, 40);
  const Case cases[] = {
      {5, 0, rect, true, 5, 5},
      {5, 1, rect, true, 305, 45},
      {5, 2, rect, true, 155, 25},
      {5, 3, rect, true, 15, 2},
      {5, 4, rect, true, 105, 12},
      {-10, 1, rect, true, 290, 30},
      {-10, 4, rect, true, 90, -3},
      {150, 3, Rect<T>(0, 0, 200, 200), true, 300, 300},
      {50, 3, Rect<T>(0, 0, 0, 0), true, 0, 0},
      {5, 5, rect, false, 7, 7},
      {5, 13, rect, false, 7, 7},
      {5, 128, rect, false, 7, 7},
      {5, 255, rect, false, 7, 7},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testing::Message() << testCase.m_number << " anchored " << int(testCase.m_anchor));
    T x = 7;
    EXPECT_EQ(ExtPositionX<T>(static_cast<T>(testCase.m_number), testCase.m_anchor).solvePosition(x, testCase.m_rect),
              testCase.m_resolved ? TRUE : FALSE);
    EXPECT_EQ(x, static_cast<T>(testCase.m_x));
    T y = 7;
    EXPECT_EQ(ExtPositionY<T>(static_cast<T>(testCase.m_number), testCase.m_anchor).solvePosition(y, testCase.m_rect),
              testCase.m_resolved ? TRUE : FALSE);
    EXPECT_EQ(y, static_cast<T>(testCase.m_y));
  }
}

TEST(ExtAxisValueTest, FieldsByPath) {
  ExtDimensionDepth<double> depth(1, 2);
  VariableReference* number = depth.getVariableReferenceByPath(String("depth"));
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(static_cast<int>(number->getType()), 11);
  EXPECT_EQ(number->getPointer(), &depth.depth);
  number->release();
  VariableReference* anchor = depth.getVariableReferenceByPath(String("depthAnchor"));
  ASSERT_NE(anchor, nullptr);
  EXPECT_EQ(static_cast<int>(anchor->getType()), 3);
  EXPECT_EQ(anchor->getPointer(), &depth.depthAnchor);
  anchor->release();
  for (const char* path : {"width", "depth.x", "DEPTH", "Depth", "", "depthAnchor.x"}) {
    EXPECT_EQ(depth.getVariableReferenceByPath(String(path)), nullptr) << path;
  }
  ExtPositionX<float> x;
  VariableReference* floatNumber = x.getVariableReferenceByPath(String("x"));
  ASSERT_NE(floatNumber, nullptr);
  EXPECT_EQ(static_cast<int>(floatNumber->getType()), 10);
  floatNumber->release();
  EXPECT_EQ(x.getVariableReferenceByPath(String("y")), nullptr);
}

TEST(ExtAxisValueTest, TextFormatsStoreTheAnchorNameAndBinaryFormatsTheByte) {
  const ExtPositionY<float> y(2.5f, 1);
  RecordingSerializer text(false);
  bool_t flag = FALSE;
  EXPECT_TRUE(y.writeSerialized(&text, FALSE, flag));
  EXPECT_EQ(text.m_calls, (std::vector<std::string>{"float y=2.5", "uint8 yAnchor=BOTTOM"}));
  RecordingSerializer binary(true);
  EXPECT_TRUE(y.writeSerialized(&binary, FALSE, flag));
  EXPECT_EQ(binary.m_calls, (std::vector<std::string>{"float y=2.5", "uint8 yAnchor=1"}));

  RecordingSerializer renamed(false);
  EXPECT_TRUE(ExtPositionX<float>(0, 13).writeSerialized(&renamed, FALSE, flag));
  EXPECT_EQ(renamed.m_calls[1], "uint8 xAnchor=RIGHT_MINUS_SIZE");
  RecordingSerializer nameless(false);
  EXPECT_TRUE(ExtPositionX<double>(0, 20).writeSerialized(&nameless, FALSE, flag));
  EXPECT_EQ(nameless.m_calls, (std::vector<std::string>{"double x=0", "uint8 xAnchor=20"}));
  RecordingSerializer depth(false);
  EXPECT_TRUE(ExtDimensionDepth<double>(4, 22).writeSerialized(&depth, FALSE, flag));
  EXPECT_EQ(depth.m_calls, (std::vector<std::string>{"double depth=4", "uint8 depthAnchor=22"}));

  RecordingSerializer header(true, true);
  EXPECT_TRUE(ExtDimensionWidth<double>().writeSerialized(&header, TRUE, flag));
  EXPECT_EQ(header.m_calls, (std::vector<std::string>{"header double width", "header uint8 widthAnchor"}));

  RecordingSerializer refusing(false);
  refusing.m_refusedKey = "y";
  EXPECT_FALSE(y.writeSerialized(&refusing, FALSE, flag));
  EXPECT_EQ(refusing.m_calls, (std::vector<std::string>{"refused y"}));
}

TEST(ExtAxisValueTest, ReadingAnchorsByNameAndMissingAnchorsAsZero) {
  struct Case {
    Document m_document;
    float m_width;
    uint8_t m_anchor;
  };
  const Case cases[] = {
      {Document().set("width", "9").set("widthAnchor", "CENTER"), 9, 9},
      {Document().set("width", "9"), 9, 0},
      {Document(), 3, 0},
      // A name the converter lacks reads as a number: 0.
      {Document().set("widthAnchor", "TOP"), 3, 0},
      {Document().set("widthAnchor", "22"), 3, 22},
      {Document().set("widthAnchor", "V_SEPARATOR_2"), 3, 129},
  };
  for (const Case& testCase : cases) {
    ExtDimensionWidth<float> width(3, 8);
    RecordingDeserializer deserializer(testCase.m_document);
    EXPECT_TRUE(width.readSerialized(&deserializer));
    EXPECT_EQ(width.width, testCase.m_width);
    EXPECT_EQ(width.widthAnchor, testCase.m_anchor);
  }

  Document renamed;
  renamed.set("xAnchor", "RIGHT_MINUS_SIZE");
  ExtPositionX<float> x;
  RecordingDeserializer renamedReader(renamed);
  EXPECT_TRUE(x.readSerialized(&renamedReader));
  EXPECT_EQ(x.xAnchor, 13);
  Document oldName;
  oldName.set("xAnchor", "RIGHT_MINUS_WIDTH");
  RecordingDeserializer oldNameReader(oldName);
  EXPECT_TRUE(x.readSerialized(&oldNameReader));
  EXPECT_EQ(x.xAnchor, 0);

  ExtPositionY<double> failing(1, 5);
  RecordingDeserializer failingReader(Document().set("y", "2").set("yAnchor", "TOP"));
  failingReader.m_failingKey = "yAnchor";
  EXPECT_FALSE(failing.readSerialized(&failingReader));
  EXPECT_EQ(failing, ExtPositionY<double>(2, 5));
}

}  // namespace
