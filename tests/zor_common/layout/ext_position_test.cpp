// Anchored positions and dimensions: defaults, resolution of a position against a rectangle,
// comparison, fields by path and the anchors' names in the text formats.
#include "zor_common/layout/ext_position.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "../support/expect_paths.h"
#include "../support/recording_deserializer.h"
#include "../support/recording_serializer.h"
#include "zor_common/layout/ext_dimension.h"

namespace {

using namespace zor;
using zor_test::expectPaths;
using zor_test::RecordedNode;
using zor_test::RecordingDeserializer;
using zor_test::RecordingFormatEnum;
using zor_test::RecordingSerializer;
using zor_test::recordWrite;

// Covers the single-axis values, each a number paired with an anchor byte: positions for x, y and
// z, dimensions for width, height and depth. The tests go from defaults and comparison to solving
// x and y against a rectangle, then to path lookup and serialization. Text formats go through a
// converter between byte and name, and the names it knows depend on the field.
typedef std::vector<std::string> Calls;

TEST(ExtAxisValueTest, DefaultsAndClear) {
  const ExtDimensionHeight<float> height;
  EXPECT_EQ(height.height, 0);
  // Standalone dimensions default to anchor 8 and positions to 0, whereas the size anchors inside
  // a default ExtBox are 0.
  EXPECT_EQ(height.heightAnchor, 8);
  ExtDimensionWidth<double> width(12, 2);
  EXPECT_EQ(width.width, 12);
  EXPECT_EQ(width.widthAnchor, 2);
  // Clearing restores the default anchor of 8, not zero.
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
  // Both operators are checked, since NaN must make one false and the other true.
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
  // All four numbers differ, so mixing up axes or position and size shows. For 5, anchor 1 gives
  // 300 + 5 = 305, anchor 2 gives 150 + 5 = 155, anchor 3 gives 5 percent of 300 = 15, and only
  // anchor 4 adds the rectangle's own x: 105.
  const Rect<T> rect(100, 7, 300, 40);
  // Results are not confined to the rectangle: 150 percent of 200 is 300, and -10 from y = 7 is
  // -3. Anchors of 5 and above in these rows are refused, including 13, which has a name in the
  // text format.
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
    // The cast prints the anchor as a number; a uint8_t would be streamed as a character.
    SCOPED_TRACE(testing::Message() << testCase.m_number << " anchored " << int(testCase.m_anchor));
    // No solved row yields 7, so finding it afterwards proves that a refused anchor leaves the
    // output untouched.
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
  // A dimension answers only to its own two names, in exact case; another axis's name does not
  // resolve.
  expectPaths(depth, {{"depth", 11, &depth.depth}, {"depthAnchor", 3, &depth.depthAnchor}},
              {"width", "depth.x", "DEPTH", "Depth", "", "depthAnchor.x"});
  ExtPositionX<float> x;
  expectPaths(x, {{"x", 10, &x.x}}, {"y"});
}

TEST(ExtAxisValueTest, TextFormatsStoreTheAnchorNameAndBinaryFormatsTheByte) {
  const ExtPositionY<float> y(2.5f, 1);
  bool_t flag = FALSE;
  EXPECT_EQ(recordWrite(y, RecordingFormatEnum::TEXT),
            (Calls{"writeSingleFloatVariable y=2.5 attribute",
                   "writeSingleUInt8Variable yAnchor=BOTTOM attribute converter"}));
  EXPECT_EQ(
      recordWrite(y, RecordingFormatEnum::RAW),
      (Calls{"writeSingleFloatVariable y=2.5 attribute", "writeSingleUInt8Variable yAnchor=1 attribute converter"}));

  RecordingSerializer renamed(RecordingFormatEnum::TEXT);
  EXPECT_TRUE(ExtPositionX<float>(0, 13).writeSerialized(&renamed, FALSE, flag));
  EXPECT_EQ(renamed.m_calls[1], "writeSingleUInt8Variable xAnchor=RIGHT_MINUS_SIZE attribute converter");
  // A value without a name for this field is written as digits, so it is not lost: 20 is
  // HEIGHT_NEWLINE for heightAnchor but plain 20 for xAnchor.
  EXPECT_EQ(
      recordWrite(ExtPositionX<double>(0, 20), RecordingFormatEnum::TEXT),
      (Calls{"writeSingleDoubleVariable x=0 attribute", "writeSingleUInt8Variable xAnchor=20 attribute converter"}));
  EXPECT_EQ(recordWrite(ExtDimensionDepth<double>(4, 22), RecordingFormatEnum::TEXT),
            (Calls{"writeSingleDoubleVariable depth=4 attribute",
                   "writeSingleUInt8Variable depthAnchor=22 attribute converter"}));

  EXPECT_EQ(recordWrite(ExtDimensionWidth<double>(), RecordingFormatEnum::ZBF, TRUE),
            (Calls{"writeHeaderSingleDoubleVariable width", "writeHeaderSingleUInt8Variable widthAnchor"}));

  RecordingSerializer refusing(RecordingFormatEnum::TEXT);
  refusing.m_refusedName = "y";
  EXPECT_FALSE(y.writeSerialized(&refusing, FALSE, flag));
  // Once the number is refused, the anchor is not attempted.
  EXPECT_EQ(refusing.m_calls, (Calls{"writeSingleFloatVariable y=2.5 attribute => FALSE"}));
}

TEST(ExtAxisValueTest, ReadingAnchorsByNameAndMissingAnchorsAsZero) {
  struct Case {
    RecordedNode m_document;
    float m_width;
    uint8_t m_anchor;
  };
  // Every row starts from width 3 and anchor 8. An absent width stays 3, but an absent anchor
  // becomes 0 instead of staying 8. Names belong to the field: CENTER is 9 for a width, though 2
  // for an x position. Digits are accepted as well, so 22 reads back as 22.
  const Case cases[] = {
      {RecordedNode().addValue("Float", "width", "9").addValue("UInt8", "widthAnchor", "CENTER"), 9, 9},
      {RecordedNode().addValue("Float", "width", "9"), 9, 0},
      {RecordedNode(), 3, 0},
      // A name the converter lacks reads as a number: 0.
      {RecordedNode().addValue("UInt8", "widthAnchor", "TOP"), 3, 0},
      {RecordedNode().addValue("UInt8", "widthAnchor", "22"), 3, 22},
      {RecordedNode().addValue("UInt8", "widthAnchor", "V_SEPARATOR_2"), 3, 129},
  };
  for (const Case& testCase : cases) {
    ExtDimensionWidth<float> width(3, 8);
    RecordingDeserializer deserializer(testCase.m_document, RecordingFormatEnum::TEXT);
    EXPECT_TRUE(width.readSerialized(&deserializer));
    EXPECT_EQ(width.width, testCase.m_width);
    EXPECT_EQ(width.widthAnchor, testCase.m_anchor);
  }

  RecordedNode renamed;
  renamed.addValue("UInt8", "xAnchor", "RIGHT_MINUS_SIZE");
  ExtPositionX<float> x;
  RecordingDeserializer renamedReader(renamed, RecordingFormatEnum::TEXT);
  EXPECT_TRUE(x.readSerialized(&renamedReader));
  EXPECT_EQ(x.xAnchor, 13);
  RecordedNode oldName;
  oldName.addValue("UInt8", "xAnchor", "RIGHT_MINUS_WIDTH");
  RecordingDeserializer oldNameReader(oldName, RecordingFormatEnum::TEXT);
  // The same x still holds 13 from the read before, so the 0 shows that an unknown name overwrites
  // the anchor and the read still succeeds.
  EXPECT_TRUE(x.readSerialized(&oldNameReader));
  EXPECT_EQ(x.xAnchor, 0);

  ExtPositionY<double> failing(1, 5);
  RecordingDeserializer failingReader(RecordedNode().addValue("Double", "y", "2").addValue("UInt8", "yAnchor", "TOP"),
                                      RecordingFormatEnum::TEXT);
  failingReader.m_refusedName = "yAnchor";
  EXPECT_FALSE(failing.readSerialized(&failingReader));
  // A refused anchor differs from an absent one: the read fails and the anchor stays 5, while the
  // y read before it is already 2.
  EXPECT_EQ(failing, ExtPositionY<double>(2, 5));
}

}  // namespace
