// The anchored rectangle: its value services, fields by path and serialized form, and its
// resolution into a plain rectangle in every instance, with the WARN lines of unknown anchors.
#include "zor_common/layout/ext_rect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../support/expect_paths.h"
#include "../support/recording_deserializer.h"
#include "../support/recording_serializer.h"
#include "zor_common/containers/array.h"

namespace {

using namespace zor;
using zor_test::expectPaths;
using zor_test::RecordedNode;
using zor_test::RecordingDeserializer;
using zor_test::RecordingFormatEnum;
using zor_test::RecordingSerializer;
using zor_test::recordWrite;

// The defaults describe a rectangle without practical restrictions: the anchors are 0 and the
// limits run from 0 to 65536 in both dimensions. The float instance is checked separately because
// its limits have to arrive as 65536.0f.
TEST(ExtRectTest, DefaultsAndClear) {
  const ExtRect<int> integral;
  EXPECT_EQ(integral.xAnchor, 0);
  EXPECT_EQ(integral.yAnchor, 0);
  EXPECT_EQ(integral.widthAnchor, 0);
  EXPECT_EQ(integral.heightAnchor, 0);
  EXPECT_EQ(integral.minWidth, 0);
  EXPECT_EQ(integral.maxWidth, 65536);
  EXPECT_EQ(integral.minHeight, 0);
  EXPECT_EQ(integral.maxHeight, 65536);
  EXPECT_EQ(static_cast<Rect<int>>(integral), Rect<int>());
  EXPECT_EQ(integral.origin, ExtVector2<int>());
  EXPECT_EQ(ExtRect<float>().maxWidth, 65536.0f);
  EXPECT_EQ(ExtRect<float>().maxHeight, 65536.0f);

  // The arguments are the base rectangle, the x, y, width and height anchors, then minWidth,
  // maxWidth, minHeight, maxHeight and the origin. A minimum width of 10 above a maximum of 5 is
  // stored as given, so inverted limits reach the resolution, where their effect is defined by the
  // cases further down.
  ExtRect<long> rect(Rect<long>(1, 2, 3, 4), 5, 6, 7, 8, 10, 5, 11, 12, ExtVector2<long>(Vector2<long>(9, 9), 1, 1));
  EXPECT_EQ(rect.minWidth, 10);
  EXPECT_EQ(rect.maxWidth, 5);
  EXPECT_EQ(rect.heightAnchor, 8);
  // init_This resets the anchors and limits only.
  rect.init_This();
  EXPECT_EQ(static_cast<Rect<long>>(rect), Rect<long>(1, 2, 3, 4));
  EXPECT_EQ(rect.origin, ExtVector2<long>(Vector2<long>(9, 9), 1, 1));
  EXPECT_EQ(rect.xAnchor, 0);
  EXPECT_EQ(rect.maxWidth, 65536);
  // Unlike init_This, clear also resets the base rectangle and the origin, so the object ends up
  // equal to a default one.
  rect.clear();
  EXPECT_EQ(rect, ExtRect<long>());
}

TEST(ExtRectTest, ComparesEveryLevel) {
  const ExtRect<float> base(Rect<float>(1, 2, 3, 4), 1, 2, 3, 4, 5, 60, 7, 80,
                            ExtVector2<float>(Vector2<float>(1, 1), 0, 0));
  ExtRect<float> copy(base);
  EXPECT_EQ(copy, base);
  // Going through a reference makes source and destination the same object, so the next assignment
  // is a self-assignment that has to leave the value intact.
  ExtRect<float>& self = copy;
  copy = self;
  EXPECT_EQ(copy, base);

  // Each variant differs from base in a single member, taken in turn from the origin's anchors,
  // the own anchors, the limits, the base rectangle and the origin's components. A comparison that
  // skipped one of these levels would call its variant equal.
  std::vector<ExtRect<float>> variants(5, base);
  variants[0].origin.yAnchor = 3;
  variants[1].widthAnchor = 0;
  variants[2].maxHeight = 81;
  variants[3].x = 0;
  variants[4].origin.x = 2;
  for (const ExtRect<float>& variant : variants) {
    EXPECT_NE(variant, base);
    EXPECT_FALSE(variant == base);
  }
  // A NaN limit makes the object unequal to itself, which rules out a comparison that returns
  // early for identical addresses or compares raw bytes.
  ExtRect<float> nan(base);
  nan.maxWidth = std::numeric_limits<float>::quiet_NaN();
  EXPECT_NE(nan, nan);
  // The two zeros differ in their bit patterns but are equal as numbers, so equality has to go by
  // value.
  ExtRect<double> zero;
  zero.minWidth = -0.0;
  EXPECT_EQ(zero, ExtRect<double>());
}

// A dot steps into the origin, the one member that has fields of its own. The last list holds
// paths that name no field: steps into a plain number, an unknown name, the empty path, a z that
// the 2D origin lacks, a wrong capital and one step too many.
TEST(ExtRectTest, FieldsByPath) {
  ExtRect<double> rect;
  expectPaths(rect,
              {{"heightAnchor", 3, &rect.heightAnchor},
               {"xAnchor", 3, &rect.xAnchor},
               {"maxHeight", 11, &rect.maxHeight},
               {"minWidth", 11, &rect.minWidth},
               {"origin", 50, &rect.origin},
               {"origin.x", 11, &rect.origin.x},
               {"origin.yAnchor", 3, &rect.origin.yAnchor},
               {"width", 11, &rect.width},
               {"x", 11, &rect.x}},
              {"minWidth.x", "xAnchor.y", "depth", "", "origin.z", "Origin", "origin.x.y"});
  // The number expected with a field depends on the instance: a limit has 11 in the double
  // rectangle and 6 here, and the origin has 50 there and 47 here.
  ExtRect<int> integral;
  expectPaths(integral, {{"maxWidth", 6, &integral.maxWidth}, {"origin", 47, &integral.origin}}, {});
}

// In the text format an anchor is written by name, and the name depends on the dimension as well
// as the value: 1 is BOTTOM for y, while 128 is V_SEPARATOR_1 for the width. The twelve own fields
// come first as attributes; the origin follows as a nested variable with its own begin and end
// calls.
TEST(ExtRectTest, TextFormatsWriteAnchorNamesFirstAndTheOriginInTheSecondPass) {
  const ExtRect<float> rect(Rect<float>(1, 2, 3, 4), 3, 1, 128, 22, 5, 6, 7, 8,
                            ExtVector2<float>(Vector2<float>(9, 10), 2, 5));
  const std::vector<std::string> text = {
      "writeSingleFloatVariable x=1 attribute",
      "writeSingleFloatVariable y=2 attribute",
      "writeSingleFloatVariable width=3 attribute",
      "writeSingleFloatVariable height=4 attribute",
      "writeSingleUInt8Variable xAnchor=PARENT_WIDTH_PERCENT attribute converter",
      "writeSingleUInt8Variable yAnchor=BOTTOM attribute converter",
      "writeSingleUInt8Variable widthAnchor=V_SEPARATOR_1 attribute converter",
      "writeSingleUInt8Variable heightAnchor=CONTENT_HEIGHT_NO_DS attribute converter",
      "writeSingleFloatVariable minWidth=5 attribute",
      "writeSingleFloatVariable maxWidth=6 attribute",
      "writeSingleFloatVariable minHeight=7 attribute",
      "writeSingleFloatVariable maxHeight=8 attribute",
      "beginWriteSingleVariable origin",
      "writeSingleFloatVariable x=9 attribute",
      "writeSingleFloatVariable y=10 attribute",
      "writeSingleUInt8Variable xAnchor=CENTER attribute converter",
      "writeSingleUInt8Variable yAnchor=PREV_TOP attribute converter",
      "endWriteSingleVariable"};
  bool_t flag = FALSE;
  EXPECT_EQ(recordWrite(rect, RecordingFormatEnum::TEXT), text);

  // The raw format keeps the same calls in the same order and still goes through the converter,
  // but the anchors appear as numbers, for example 3 instead of PARENT_WIDTH_PERCENT.
  const std::vector<std::string> binary = {"writeSingleFloatVariable x=1 attribute",
                                           "writeSingleFloatVariable y=2 attribute",
                                           "writeSingleFloatVariable width=3 attribute",
                                           "writeSingleFloatVariable height=4 attribute",
                                           "writeSingleUInt8Variable xAnchor=3 attribute converter",
                                           "writeSingleUInt8Variable yAnchor=1 attribute converter",
                                           "writeSingleUInt8Variable widthAnchor=128 attribute converter",
                                           "writeSingleUInt8Variable heightAnchor=22 attribute converter",
                                           "writeSingleFloatVariable minWidth=5 attribute",
                                           "writeSingleFloatVariable maxWidth=6 attribute",
                                           "writeSingleFloatVariable minHeight=7 attribute",
                                           "writeSingleFloatVariable maxHeight=8 attribute",
                                           "beginWriteSingleVariable origin",
                                           "writeSingleFloatVariable x=9 attribute",
                                           "writeSingleFloatVariable y=10 attribute",
                                           "writeSingleUInt8Variable xAnchor=2 attribute converter",
                                           "writeSingleUInt8Variable yAnchor=5 attribute converter",
                                           "endWriteSingleVariable"};
  EXPECT_EQ(recordWrite(rect, RecordingFormatEnum::RAW), binary);

  // A refused origin closes nothing it did not open and ends the write.
  RecordingSerializer refusing(RecordingFormatEnum::TEXT);
  // The twelve own fields are written before the refused begin call, which is therefore call 13
  // and the last one. No end call may follow, because the variable was not opened.
  refusing.m_refusedName = "origin";
  EXPECT_FALSE(rect.writeSerialized(&refusing, FALSE, flag));
  EXPECT_EQ(refusing.m_calls.back(), "beginWriteSingleVariable origin => FALSE");
  EXPECT_EQ(refusing.m_calls.size(), 13u);
}

// With the second argument TRUE the write describes the structure instead of the values. The
// origin's type has to be described between the begin and end calls before the header line that
// refers to it by the name ExtVector2{float}.
TEST(ExtRectTest, DescribesItsStructureWithTheOriginAsANestedType) {
  const std::vector<std::string> expected = {"writeHeaderSingleFloatVariable x",
                                             "writeHeaderSingleFloatVariable y",
                                             "writeHeaderSingleFloatVariable width",
                                             "writeHeaderSingleFloatVariable height",
                                             "writeHeaderSingleUInt8Variable xAnchor",
                                             "writeHeaderSingleUInt8Variable yAnchor",
                                             "writeHeaderSingleUInt8Variable widthAnchor",
                                             "writeHeaderSingleUInt8Variable heightAnchor",
                                             "writeHeaderSingleFloatVariable minWidth",
                                             "writeHeaderSingleFloatVariable maxWidth",
                                             "writeHeaderSingleFloatVariable minHeight",
                                             "writeHeaderSingleFloatVariable maxHeight",
                                             "beginWriteHeaderStructure ExtVector2{float}",
                                             "writeHeaderSingleFloatVariable x",
                                             "writeHeaderSingleFloatVariable y",
                                             "writeHeaderSingleUInt8Variable xAnchor",
                                             "writeHeaderSingleUInt8Variable yAnchor",
                                             "endWriteHeaderStructure",
                                             "writeHeaderVariable origin 254 0 ExtVector2{float}"};
  RecordingSerializer serializer(RecordingFormatEnum::ZBF);
  // With this switch the recorder reports a structure as known when it meets it again, which the
  // second write below depends on.
  serializer.m_describesOnce = true;
  bool_t flag = FALSE;
  EXPECT_TRUE(ExtRect<float>().writeSerialized(&serializer, TRUE, flag));
  EXPECT_EQ(serializer.m_calls, expected);
  // A type already described is only named.
  serializer.m_calls.clear();
  EXPECT_TRUE(ExtRect<float>().writeSerialized(&serializer, TRUE, flag));
  // Index 12 is the first call after the twelve own fields. For a known type the origin's fields
  // and the end call drop out, so the variable that names the type follows directly at index 13.
  EXPECT_EQ(serializer.m_calls[12], "beginWriteHeaderStructure ExtVector2{float} (known)");
  EXPECT_EQ(serializer.m_calls[13], "writeHeaderVariable origin 254 0 ExtVector2{float}");
}

// Absent fields are treated in two ways: an absent anchor becomes 0, while an absent coordinate,
// limit or origin keeps the value it had. The rectangle therefore starts with anchors of 8 and
// distinct numbers elsewhere, so that both effects show.
TEST(ExtRectTest, ReadingZeroesMissingAnchorsAndKeepsMissingLimitsAndOrigin) {
  ExtRect<float> rect(Rect<float>(1, 2, 3, 4), 8, 8, 8, 8, 5, 6, 7, 8, ExtVector2<float>(Vector2<float>(9, 10), 2, 5));
  const ExtVector2<float> origin = rect.origin;
  RecordingDeserializer deserializer(RecordedNode()
                                         .addValue("Float", "x", "11")
                                         .addValue("UInt8", "xAnchor", "PARENT_WIDTH_PERCENT")
                                         .addValue("UInt8", "widthAnchor", "V_SEPARATOR_1"),
                                     RecordingFormatEnum::TEXT);
  EXPECT_TRUE(rect.readSerialized(&deserializer));
  // Only x was in the document, so it changes from 1 to 11 and y, width and height stay as they
  // were.
  EXPECT_EQ(static_cast<Rect<float>>(rect), Rect<float>(11, 2, 3, 4));
  EXPECT_EQ(rect.xAnchor, 3);
  EXPECT_EQ(rect.yAnchor, 0);
  EXPECT_EQ(rect.widthAnchor, 128);
  EXPECT_EQ(rect.heightAnchor, 0);
  EXPECT_EQ(rect.maxWidth, 6);
  EXPECT_EQ(rect.origin, origin);

  RecordedNode document;
  // The nested origin follows the same rule as its owner. Starting from (9, 10) with anchors 2 and
  // 5, it takes x = -1, keeps y = 10, drops the absent x anchor to 0 and reads BOTTOM as 1.
  document.addNode("variable", "origin").addValue("Float", "x", "-1").addValue("UInt8", "yAnchor", "BOTTOM");
  document.addValue("Float", "maxHeight", "99");
  RecordingDeserializer nested(document, RecordingFormatEnum::TEXT);
  EXPECT_TRUE(rect.readSerialized(&nested));
  EXPECT_EQ(rect.maxHeight, 99);
  EXPECT_EQ(rect.origin, ExtVector2<float>(Vector2<float>(-1, 10), 0, 1));
  const std::vector<std::string> originReads = {
      "beginReadSingleVariable origin",     "readSingleFloatVariable x",
      "readSingleFloatVariable y (absent)", "readSingleUInt8Variable xAnchor (absent)",
      "readSingleUInt8Variable yAnchor",    "endReadSingleVariable"};
  // The twelve own fields are tried first, whether present or not, so the reads of the origin
  // start at index 12 although the origin was added to the document before maxHeight.
  ASSERT_EQ(nested.m_calls.size(), 12u + originReads.size());
  EXPECT_EQ(std::vector<std::string>(nested.m_calls.begin() + 12, nested.m_calls.end()), originReads);

  // A failing member read leaves the variable open: no end call.
  RecordingDeserializer failing(document, RecordingFormatEnum::TEXT);
  // The successful run made 18 calls, so this gives 16, counted from zero: the read of the
  // origin's yAnchor, just before the closing call at 17. The failing run must stop there with 17
  // calls recorded.
  failing.m_failAtCall = static_cast<int>(nested.m_calls.size()) - 2;
  EXPECT_FALSE(rect.readSerialized(&failing));
  EXPECT_EQ(failing.m_calls.back(), "readSingleUInt8Variable yAnchor => FALSE");
  EXPECT_EQ(failing.m_calls.size(), nested.m_calls.size() - 1);
}

// ---- Resolution. ----

struct SolveCase {
  const char* m_name;
  // The members have defaults so that a case spells out only what it is about. The values are
  // doubles for all instances and are cast to the instance's type just before use.
  double m_own[4] = {0, 0, 0, 0};  // x, y, width, height
  uint8_t m_xAnchor = 0;
  uint8_t m_yAnchor = 0;
  uint8_t m_widthAnchor = 0;
  uint8_t m_heightAnchor = 0;
  // The order is minWidth, maxWidth, minHeight, maxHeight, with the defaults of a fresh rectangle.
  double m_limits[4] = {0, 65536, 0, 65536};
  double m_parent[4] = {0, 0, 200, 100};
  double m_prev[4] = {0, 0, 0, 0};
  double m_next[4] = {0, 0, 0, 0};
  double m_content[2] = {0, 0};
  double m_displayScale = 1;
  // An empty list is handed to the resolution as a null array, not as an array without elements.
  std::vector<double> m_vSeparators = {};
  std::vector<double> m_hSeparators = {};
  double m_thickness = 0;
  bool m_resolved = true;
  // The result from a p_rect of (-7, -7, -7, -7); the integer instances' when it differs.
  double m_result[4] = {0, 0, 0, 0};
  // NAN in the first element means that the integer instances share m_result. A case that sets
  // this array has to fill in all four numbers, because only the first one is tested before the
  // whole array is used.
  double m_integralResult[4] = {NAN, NAN, NAN, NAN};
};

// The parent's corner is off zero and the neighbours differ in position and size, so an anchor
// that adds the wrong edge is likely to give a different number. The values are x, y, width and
// height.
const double P5[4] = {5, 7, 200, 100};
const double V[4] = {30, 40, 60, 20};
const double N[4] = {150, 60, 30, 10};

// Builds the table for all instances: hand-written cases for interactions and edge cases, then
// generated sweeps over the anchor numbers. Thickness takes half from each side, so (10, 20, 50,
// 30) with 4 gives (12, 22, 46, 26). Near the parent's edge the full thickness is kept free: x = 1
// gives a left edge of 4, not 3, while the right edge is 51 - 2 = 49, hence the width 45. If the
// minimum exceeds the maximum, the minimum is tested first: with 100 and 50, a width of 80 becomes
// 100 and 120 becomes 50.
std::vector<SolveCase> solveCases() {
  // X anchors 14 and 15 need the width first: 50 percent under 15 is half of 200 - 50 + 1, so
  // 75.5, or 75 for integers. An edge width under x anchor 14 counts x as 0: 200 - 10 = 190, then
  // x = 100 - 190 = -90. Width anchor 20 wraps when the right edge passes the parent's: 190 + 50
  // exceeds 200, so x returns to 0, but 150 + 50 fits exactly. An own y of 2 then goes below the
  // previous rectangle to 32, and 0 goes above it to -30. A missing separator counts as 0.
  std::vector<SolveCase> cases = {
      {.m_name = "plain", .m_own = {10, 20, 50, 30}, .m_result = {10, 20, 50, 30}},
      {.m_name = "thickness insets", .m_own = {10, 20, 50, 30}, .m_thickness = 4, .m_result = {12, 22, 46, 26}},
      {.m_name = "negative thickness", .m_own = {10, 20, 50, 30}, .m_thickness = -4, .m_result = {10, 20, 50, 30}},
      {.m_name = "far edge", .m_own = {10, 20, -10, 30}, .m_widthAnchor = 8, .m_result = {10, 20, 180, 30}},
      {.m_name = "centred", .m_own = {-25, 0, 50, 30}, .m_xAnchor = 2, .m_result = {75, 0, 50, 30}},
      {.m_name = "ratio",
       .m_own = {0, 0, 16, 9},
       .m_widthAnchor = 3,
       .m_heightAnchor = 3,
       .m_result = {0, 0, 1600.0 / 9.0, 100},
       .m_integralResult = {0, 0, 177, 100}},
      {.m_name = "ratio of zero width",
       .m_own = {0, 0, 0, 5},
       .m_widthAnchor = 3,
       .m_heightAnchor = 3,
       .m_result = {0, 0, 0, 100}},
      {.m_name = "separators",
       .m_own = {0, 0, 0, 30},
       .m_xAnchor = 128,
       .m_widthAnchor = 129,
       .m_vSeparators = {60, 140},
       .m_result = {60, 0, 80, 30}},
      {.m_name = "separators with thickness",
       .m_own = {0, 0, 0, 30},
       .m_xAnchor = 128,
       .m_widthAnchor = 129,
       .m_vSeparators = {60, 140},
       .m_thickness = 4,
       .m_result = {62, 4, 76, 24}},
      {.m_name = "missing separator",
       .m_own = {0, 0, 50, 30},
       .m_xAnchor = 130,
       .m_vSeparators = {60, 140},
       .m_result = {0, 0, 50, 30}},
      {.m_name = "no separator array", .m_own = {5, 0, 50, 30}, .m_xAnchor = 143, .m_result = {5, 0, 50, 30}},
      {.m_name = "horizontal separators",
       .m_own = {0, 0, 10, 20},
       .m_yAnchor = 128,
       .m_heightAnchor = 129,
       .m_hSeparators = {25, 75},
       .m_result = {0, 25, 10, 70}},
      {.m_name = "free width plus one", .m_own = {100, 0, 50, 30}, .m_xAnchor = 15, .m_result = {151, 0, 50, 30}},
      {.m_name = "half the free width plus one",
       .m_own = {50, 0, 50, 30},
       .m_xAnchor = 15,
       .m_result = {75.5, 0, 50, 30},
       .m_integralResult = {75, 0, 50, 30}},
      {.m_name = "percent minus width", .m_own = {50, 0, 50, 30}, .m_xAnchor = 14, .m_result = {50, 0, 50, 30}},
      {.m_name = "edge width with a late x",
       .m_own = {50, 0, -10, 30},
       .m_xAnchor = 14,
       .m_widthAnchor = 8,
       .m_result = {-90, 0, 190, 30}},
      {.m_name = "late y from the free height",
       .m_own = {0, 50, 10, 20},
       .m_yAnchor = 15,
       .m_result = {0, 40.5, 10, 20},
       .m_integralResult = {0, 40, 10, 20}},
      {.m_name = "new line below",
       .m_own = {0, 2, 50, 30},
       .m_xAnchor = 6,
       .m_yAnchor = 5,
       .m_widthAnchor = 20,
       .m_prev = {150, 0, 40, 30},
       .m_result = {0, 32, 50, 30}},
      {.m_name = "new line above",
       .m_own = {0, 0, 50, 30},
       .m_xAnchor = 6,
       .m_yAnchor = 5,
       .m_widthAnchor = 20,
       .m_prev = {150, 0, 40, 30},
       .m_result = {0, -30, 50, 30}},
      {.m_name = "no new line at the exact edge",
       .m_own = {150, 10, 50, 30},
       .m_widthAnchor = 20,
       .m_result = {150, 10, 50, 30}},
      {.m_name = "height new line is plain",
       .m_own = {190, 10, 50, 30},
       .m_heightAnchor = 20,
       .m_result = {190, 10, 50, 30}},
      {.m_name = "right minus an edge width",
       .m_own = {0, 0, -10, 30},
       .m_xAnchor = 13,
       .m_widthAnchor = 8,
       .m_result = {10, 0, 180, 30}},
      {.m_name = "border at x 0", .m_own = {0, 20, 50, 30}, .m_thickness = 4, .m_result = {4, 22, 44, 26}},
      {.m_name = "border at x 1", .m_own = {1, 20, 50, 30}, .m_thickness = 4, .m_result = {4, 22, 45, 26}},
      {.m_name = "border at x 2", .m_own = {2, 20, 50, 30}, .m_thickness = 4, .m_result = {4, 22, 46, 26}},
      {.m_name = "inset at x 3", .m_own = {3, 20, 50, 30}, .m_thickness = 4, .m_result = {5, 22, 46, 26}},
      {.m_name = "border at the far edges",
       .m_own = {150, 70, 50, 30},
       .m_thickness = 4,
       .m_result = {152, 72, 44, 24}},
      {.m_name = "negative width limited", .m_own = {0, 0, -20, 30}, .m_result = {0, 0, 0, 30}},
      {.m_name = "huge width limited", .m_own = {0, 0, 70000, 30}, .m_result = {0, 0, 65536, 30}},
      {.m_name = "inverted limits below",
       .m_own = {0, 0, 30, 30},
       .m_limits = {100, 50, 0, 65536},
       .m_result = {0, 0, 100, 30}},
      {.m_name = "inverted limits between",
       .m_own = {0, 0, 80, 30},
       .m_limits = {100, 50, 0, 65536},
       .m_result = {0, 0, 100, 30}},
      {.m_name = "inverted limits above",
       .m_own = {0, 0, 120, 30},
       .m_limits = {100, 50, 0, 65536},
       .m_result = {0, 0, 50, 30}},
      {.m_name = "height limits", .m_own = {0, 0, 10, 30}, .m_limits = {0, 65536, 40, 45}, .m_result = {0, 0, 10, 40}},
      {.m_name = "half of 201",
       .m_xAnchor = 2,
       .m_parent = {0, 0, 201, 100},
       .m_result = {100.5, 0, 0, 0},
       .m_integralResult = {100, 0, 0, 0}},
      {.m_name = "half of -5",
       .m_xAnchor = 2,
       .m_parent = {0, 0, -5, 100},
       .m_result = {-2.5, 0, 0, 0},
       .m_integralResult = {-2, 0, 0, 0}},
      {.m_name = "33 percent of 10",
       .m_own = {33, 0, 0, 0},
       .m_xAnchor = 3,
       .m_parent = {0, 0, 10, 100},
       .m_result = {3.3, 0, 0, 0},
       .m_integralResult = {3, 0, 0, 0}},
      {.m_name = "-9950 / 100",
       .m_own = {-50, 0, 0, 0},
       .m_xAnchor = 3,
       .m_parent = {0, 0, 199, 100},
       .m_result = {-99.5, 0, 0, 0},
       .m_integralResult = {-99, 0, 0, 0}},
      {.m_name = "content without display scale",
       .m_own = {0, 0, 5, 0},
       .m_widthAnchor = 22,
       .m_content = {101, 0},
       .m_displayScale = 2,
       .m_result = {0, 0, 55.5, 0},
       .m_integralResult = {0, 0, 55, 0}},
      {.m_name = "aspect tie",
       .m_widthAnchor = 4,
       .m_heightAnchor = 4,
       .m_content = {100, 50},
       .m_result = {0, 0, 200, 100}},
      {.m_name = "upper limit keeps the parent's size",
       .m_widthAnchor = 5,
       .m_heightAnchor = 5,
       .m_content = {200, 100},
       .m_result = {0, 0, 200, 100}},
      {.m_name = "upper limit shrinks",
       .m_widthAnchor = 5,
       .m_heightAnchor = 5,
       .m_content = {400, 100},
       .m_result = {0, 0, 200, 50}},
      {.m_name = "upper limit keeps small content",
       .m_widthAnchor = 5,
       .m_heightAnchor = 5,
       .m_content = {50, 20},
       .m_result = {0, 0, 50, 20}},
      {.m_name = "lower limit keeps content equal in one dimension",
       .m_widthAnchor = 6,
       .m_heightAnchor = 6,
       .m_content = {200, 50},
       .m_result = {0, 0, 200, 50}},
      {.m_name = "lower limit grows",
       .m_widthAnchor = 6,
       .m_heightAnchor = 6,
       .m_content = {100, 20},
       .m_result = {0, 0, 200, 40}},
      // Unknown anchors: the fields written before the anchor keep their values.
      {.m_name = "unknown width",
       .m_own = {1, 2, 3, 4},
       .m_widthAnchor = 23,
       .m_resolved = false,
       .m_result = {-7, -7, -7, -7}},
      {.m_name = "unknown height",
       .m_own = {1, 2, 3, 4},
       .m_heightAnchor = 200,
       .m_resolved = false,
       .m_result = {-7, -7, 3, -7}},
      {.m_name = "unknown x", .m_own = {1, 2, 3, 4}, .m_xAnchor = 16, .m_resolved = false, .m_result = {-7, -7, 3, 4}},
      {.m_name = "unknown y", .m_own = {1, 2, 3, 4}, .m_yAnchor = 144, .m_resolved = false, .m_result = {1, -7, 3, 4}},
  };

  // Every x anchor against P = (5, 7, 200, 100) and the neighbours V and N, with x 3 and width 10.
  const double xResults[][2] = {{3, 3},   {203, 203}, {103, 103}, {6, 6},     {8, 8},     {33, 33},     {93, 93},
                                {63, 63}, {31.8, 31}, {153, 153}, {183, 183}, {168, 168}, {150.9, 150}, {193, 193}};
  // The first column holds the floating result and the second the integer one. Anchor 8 adds 3
  // percent of the previous width 60 to its x of 30, which gives 31.8 or 31. Anchor 13 gives 200 +
  // 3 - 10 = 193. Anchors 14 and 15 are left to the named cases above.
  for (uint8_t anchor = 0; anchor < 14; ++anchor) {
    SolveCase testCase{.m_name = "x anchor", .m_own = {3, 0, 10, 10}, .m_xAnchor = anchor};
    // The parent is replaced because its default corner is (0, 0), where anchor 4, which adds the
    // parent's x, could not be told from anchor 0.
    std::copy(P5, P5 + 4, testCase.m_parent);
    std::copy(V, V + 4, testCase.m_prev);
    std::copy(N, N + 4, testCase.m_next);
    const double result[4] = {xResults[anchor][0], 0, 10, 10};
    const double integralResult[4] = {xResults[anchor][1], 0, 10, 10};
    std::copy(result, result + 4, testCase.m_result);
    // The integer array is filled even where both columns agree, so its first element is not NAN
    // and the integer instances use it for each of these cases.
    std::copy(integralResult, integralResult + 4, testCase.m_integralResult);
    cases.push_back(testCase);
  }
  // Every y anchor likewise, with y 3 and height 10.
  const double yResults[][2] = {{3, 3},   {103, 103}, {53, 53}, {3, 3},   {10, 10}, {43, 43},   {63, 63},
                                {53, 53}, {40.6, 40}, {63, 63}, {73, 73}, {68, 68}, {60.3, 60}, {93, 93}};
  // The expected values follow the same pattern along the other axis: anchor 4 gives 7 + 3 = 10,
  // anchor 7 gives the previous middle 40 + 10 plus 3, so 53, and anchor 12 gives 60 + 0.3, cut to
  // 60 for integers.
  for (uint8_t anchor = 0; anchor < 14; ++anchor) {
    SolveCase testCase{.m_name = "y anchor", .m_own = {0, 3, 10, 10}, .m_yAnchor = anchor};
    std::copy(P5, P5 + 4, testCase.m_parent);
    std::copy(V, V + 4, testCase.m_prev);
    std::copy(N, N + 4, testCase.m_next);
    const double result[4] = {0, yResults[anchor][0], 10, 10};
    const double integralResult[4] = {0, yResults[anchor][1], 10, 10};
    std::copy(result, result + 4, testCase.m_result);
    std::copy(integralResult, integralResult + 4, testCase.m_integralResult);
    cases.push_back(testCase);
  }
  // Every size anchor against P = (0, 0, 200, 100), V, N and content (80, 40) at display scale 2,
  // with the own (3, 4, 10, 20).
  const double widths[] = {10, 210, 20, 50,  200, 80,  200, 7, 207, 107, 37, 97,
                           67, 70,  6,  157, 187, 172, 40,  3, 10,  90,  50};
  // Some anchors measure to an edge and therefore subtract the position: number 8 gives 100 + 20 -
  // 4 = 116, while number 1 gives 100 + 20 = 120. Number 3 fits the own ratio 10 to 20 into the
  // parent, which gives 50 by 100. Number 21 adds the content height, 40 + 20 = 60, and number 22
  // divides it by the display scale first, 40 / 2 + 20 = 40.
  const double heights[] = {20, 120, 20, 100, 100, 40, 100, 16, 116, 66, 56, 76,
                            66, 40,  4,  76,  86,  81, 30,  2,  20,  60, 40};
  // The sweep ends at 22, the last plain size anchor; 23 is among the unknown ones above.
  for (uint8_t anchor = 0; anchor < 23; ++anchor) {
    // One dimension is anchored at a time while the other keeps anchor 0, so the untouched
    // dimension must come out as its own 10 or 20. This also shows that the ratio anchors work
    // when only one dimension uses them.
    for (bool width : {true, false}) {
      SolveCase testCase{.m_name = width ? "width anchor" : "height anchor",
                         .m_own = {3, 4, 10, 20},
                         .m_widthAnchor = width ? anchor : uint8_t(0),
                         .m_heightAnchor = width ? uint8_t(0) : anchor,
                         .m_content = {80, 40},
                         .m_displayScale = 2};
      std::copy(V, V + 4, testCase.m_prev);
      std::copy(N, N + 4, testCase.m_next);
      // The expected numbers are whole, so no integer variant is set and its NAN default selects
      // this array for all instances.
      const double result[4] = {3, 4, width ? widths[anchor] : 10, width ? 20 : heights[anchor]};
      std::copy(result, result + 4, testCase.m_result);
      cases.push_back(testCase);
    }
  }
  return cases;
}

// The fixture holds no state; it exists to carry the type parameter, so that each test body is
// built once per instance.
template <typename T>
class ExtRectSolveTest : public testing::Test {};
typedef testing::Types<int, long, float, double> ExtRectInstances;
TYPED_TEST_SUITE(ExtRectSolveTest, ExtRectInstances);

// The cast to an integer type drops the fraction toward zero. Taking the array by reference fixes
// its length at four at compile time.
template <typename T>
Rect<T> toRect(const double (&p_fields)[4]) {
  return Rect<T>(static_cast<T>(p_fields[0]), static_cast<T>(p_fields[1]), static_cast<T>(p_fields[2]),
                 static_cast<T>(p_fields[3]));
}

template <typename T>
Array<T> toArray(const std::vector<double>& p_values) {
  Array<T> array;
  for (double value : p_values) {
    array.pushBack(static_cast<T>(value));
  }
  return array;
}

TYPED_TEST(ExtRectSolveTest, ResolvesEveryAnchorInEveryInstance) {
  typedef TypeParam T;
  for (const SolveCase& testCase : solveCases()) {
    // The swept cases share one name, so the anchors are needed to identify a failure. The int
    // casts matter because a uint8_t would be streamed as a character.
    SCOPED_TRACE(testing::Message() << testCase.m_name << " x" << int(testCase.m_xAnchor) << " y"
                                    << int(testCase.m_yAnchor) << " w" << int(testCase.m_widthAnchor) << " h"
                                    << int(testCase.m_heightAnchor));
    const ExtRect<T> rect(toRect<T>(testCase.m_own), testCase.m_xAnchor, testCase.m_yAnchor, testCase.m_widthAnchor,
                          testCase.m_heightAnchor, static_cast<T>(testCase.m_limits[0]),
                          static_cast<T>(testCase.m_limits[1]), static_cast<T>(testCase.m_limits[2]),
                          static_cast<T>(testCase.m_limits[3]), ExtVector2<T>());
    // The arrays are named locals because the resolution takes their addresses, so they have to
    // outlive the call.
    const Array<T> vSeparators = toArray<T>(testCase.m_vSeparators);
    const Array<T> hSeparators = toArray<T>(testCase.m_hSeparators);
    const RectSize<T> content(static_cast<T>(testCase.m_content[0]), static_cast<T>(testCase.m_content[1]));
    // No expected component of a resolved case is -7, so a component that still holds it was not
    // written. The unknown-anchor cases rely on this to show how far the resolution got.
    Rect<T> result(-7, -7, -7, -7);
    // GoogleTest allows one stdout capture at a time, so each capture has to be ended by
    // GetCapturedStdout before the next case begins.
    testing::internal::CaptureStdout();
    // The horizontal separators are passed before the vertical ones, the reverse of the order in
    // which they are declared here. Swapping the two would compile, as both have the same type.
    const bool_t resolved =
        rect.solveRect(result, toRect<T>(testCase.m_parent), toRect<T>(testCase.m_prev), toRect<T>(testCase.m_next),
                       content, testCase.m_displayScale, testCase.m_hSeparators.empty() ? nullptr : &hSeparators,
                       testCase.m_vSeparators.empty() ? nullptr : &vSeparators, static_cast<T>(testCase.m_thickness));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(resolved, testCase.m_resolved ? TRUE : FALSE);
    // A resolved case must print nothing, and an unresolved one must print something; the exact
    // text is checked in the next test.
    EXPECT_EQ(log.empty(), testCase.m_resolved);
    // The choice is made before the cast because converting NaN to an integer is undefined in C++.
    // The expected values then go through the same cast as the inputs, so a float instance is
    // compared with 31.8 rounded to float.
    const bool integral = std::is_integral_v<T> && !std::isnan(testCase.m_integralResult[0]);
    EXPECT_EQ(result, toRect<T>(integral ? testCase.m_integralResult : testCase.m_result))
        << result.x << ", " << result.y << ", " << result.width << ", " << result.height;
  }
}

// Several anchors in a case are unknown at once, and only the first one in the order width,
// height, x, y may be logged, because the resolution stops there. Comparing the whole output would
// expose a second line.
TYPED_TEST(ExtRectSolveTest, LogsUnknownAnchorsInTheOrderWidthHeightXY) {
  typedef TypeParam T;
  struct Case {
    uint8_t m_anchors[4];  // x, y, width, height
    const char* m_line;
  };
  // The rows replace the bad anchors step by step, so the reported one moves on from width to
  // height, x and y. Both sides of the separator range 128 to 143 appear: 127 is unknown, whereas
  // 143 is accepted for the width even without a separator array.
  const Case cases[] = {
      {{16, 200, 23, 127}, "WARN : Unknown width anchor type:23\n"},
      {{16, 200, 143, 127}, "WARN : Unknown height anchor type:127\n"},
      {{16, 200, 143, 0}, "WARN : Unknown x anchor type:16\n"},
      {{127, 200, 0, 0}, "WARN : Unknown x anchor type:127\n"},
      {{0, 200, 0, 0}, "WARN : Unknown y anchor type:200\n"},
      {{0, 255, 0, 22}, "WARN : Unknown y anchor type:255\n"},
  };
  for (const Case& testCase : cases) {
    ExtRect<T> rect;
    rect.xAnchor = testCase.m_anchors[0];
    rect.yAnchor = testCase.m_anchors[1];
    rect.widthAnchor = testCase.m_anchors[2];
    rect.heightAnchor = testCase.m_anchors[3];
    Rect<T> result;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(
        rect.solveRect(result, Rect<T>(0, 0, 100, 100), Rect<T>(), Rect<T>(), RectSize<T>(), 1, nullptr, nullptr, 0));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), testCase.m_line);
  }
}

// A NaN width is not caught by the limits 0 and 65536 and comes out as NaN. The NaN thickness, on
// the other hand, must not be applied, or the height of 30 would turn into NaN too.
TEST(ExtRectSolveTest, FloatingNansGoThroughTheFormulas) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  ExtRect<float> rect(Rect<float>(0, 0, nan, 30), 0, 0, 0, 0, 0, 65536, 0, 65536, ExtVector2<float>());
  Rect<float> result;
  EXPECT_TRUE(rect.solveRect(result, Rect<float>(0, 0, 200, 100), Rect<float>(), Rect<float>(), RectSize<float>(), 1,
                             nullptr, nullptr, nan));
  // NaN is not equal to itself, so an equality check could not confirm this result.
  EXPECT_TRUE(std::isnan(result.width));
  EXPECT_EQ(result.height, 30);
}

TEST(ExtRectSolveTest, IntegerDivisorsOfZeroAndUnholdableQuotientsGiveDefinedResults) {
  // A zero ratio term divides by zero in either branch.
  ExtRect<int> ratio(Rect<int>(0, 0, 16, 0), 0, 0, 3, 3, 0, 65536, 0, 65536, ExtVector2<int>());
  Rect<int> result;
  EXPECT_TRUE(ratio.solveRect(result, Rect<int>(0, 0, 200, 100), Rect<int>(), Rect<int>(), RectSize<int>(), 1, nullptr,
                              nullptr, 0));
  // The ratio 16 to 0 fills the parent's width of 200 and leaves no height. The long case below
  // reaches the same result from an empty content size of 0 by 0.
  EXPECT_EQ(result, Rect<int>(0, 0, 200, 0));
  ExtRect<long> aspect(Rect<long>(0, 0, 0, 0), 0, 0, 4, 4, 0, 65536, 0, 65536, ExtVector2<long>());
  Rect<long> longResult;
  EXPECT_TRUE(aspect.solveRect(longResult, Rect<long>(0, 0, 200, 100), Rect<long>(), Rect<long>(), RectSize<long>(), 1,
                               nullptr, nullptr, 0));
  EXPECT_EQ(longResult, Rect<long>(0, 0, 200, 0));

  // The display-scale quotient: NaN gives 0, a quotient out of range is clamped (and then limited).
  ExtRect<int> content(Rect<int>(0, 0, 0, 0), 0, 0, 22, 22, 0, std::numeric_limits<int>::max(), 0,
                       std::numeric_limits<int>::max(), ExtVector2<int>());
  // The content width 101 is divided by each scale. Zero gives infinity and 1e-300 a huge finite
  // number, and both end at the largest int, which shows only because the limits were raised that
  // far. Negative zero gives minus infinity, which the minimum lifts to 0. A scale of 2 gives
  // 50.5, cut to 50.
  const struct {
    double m_scale;
    int m_width;
  } scales[] = {{0, std::numeric_limits<int>::max()},
                {1e-300, std::numeric_limits<int>::max()},
                {std::nan(""), 0},
                {-0.0, 0},
                {2, 50}};
  for (const auto& scale : scales) {
    EXPECT_TRUE(content.solveRect(result, Rect<int>(0, 0, 200, 100), Rect<int>(), Rect<int>(), RectSize<int>(101, 0),
                                  scale.m_scale, nullptr, nullptr, 0));
    EXPECT_EQ(result.width, scale.m_width) << scale.m_scale;
    // The content height is 0, so a scale of zero makes 0 / 0 here, a NaN that must become 0 as
    // well.
    EXPECT_EQ(result.height, 0) << scale.m_scale;
  }
}

}  // namespace
