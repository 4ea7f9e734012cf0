// The anchored box: its value services, fields by path and serialized form, and its resolution
// against a parent box in both instances.
#include "zor_common/layout/ext_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../support/expect_paths.h"
#include "../support/recording_deserializer.h"
#include "../support/recording_serializer.h"

namespace {

using namespace zor;
using zor_test::expectPaths;
using zor_test::RecordedNode;
using zor_test::RecordingDeserializer;
using zor_test::RecordingFormatEnum;
using zor_test::RecordingSerializer;
using zor_test::recordWrite;

// Exercises a box whose six numbers each have an anchor, whose sizes have lower and upper limits,
// and which carries an anchored origin. Value services, path lookup and serialization come first;
// then a table drives solveBox, which turns numbers, anchors and limits into a plain Box against a
// parent. The sizes are stored before the positions, so an anchor it rejects leaves a partly
// filled result.
TEST(ExtBoxTest, DefaultsClearAndComparison) {
  const ExtBox<float> box;
  EXPECT_EQ(static_cast<Box<float>>(box), Box<float>());
  for (uint8_t anchor : {box.xAnchor, box.yAnchor, box.zAnchor, box.widthAnchor, box.heightAnchor, box.depthAnchor}) {
    EXPECT_EQ(anchor, 0);
  }
  EXPECT_EQ(box.minWidth, 0);
  // With anchors of 0 and limits of 0 to 65535, a default box takes its own numbers and only
  // clamps its sizes.
  EXPECT_EQ(box.maxWidth, 65535.0f);
  EXPECT_EQ(box.maxHeight, 65535.0f);
  EXPECT_EQ(box.maxDepth, 65535.0f);
  EXPECT_EQ(box.minDepth, 0);

  // Arguments run box, six anchors, three min/max pairs, origin. The minimum width 10 exceeds the
  // maximum 5 and both are kept as given; the constructor does not reorder them.
  const ExtBox<double> full(Box<double>(1, 2, 3, 4, 5, 6), 1, 2, 3, 4, 5, 8, 10, 5, 1, 2, 3, 4,
                            ExtVector3<double>(Vector3<double>(1, 1, 1), 1, 1, 1));
  EXPECT_EQ(full.minWidth, 10);
  EXPECT_EQ(full.maxWidth, 5);
  EXPECT_EQ(full.depthAnchor, 8);
  ExtBox<double> copy(full);
  EXPECT_EQ(copy, full);
  EXPECT_FALSE(copy != full);
  ExtBox<double>& self = copy;
  copy = self;
  EXPECT_EQ(copy, full);
  // Each variant changes one field from a different group: the base box, the anchors, the limits
  // and the origin. A comparison that skipped a group would find one of them equal to the
  // original.
  std::vector<ExtBox<double>> variants(4, full);
  variants[0].depth = 0;
  variants[1].zAnchor = 0;
  variants[2].maxDepth = 0;
  variants[3].origin.z = 0;
  for (const ExtBox<double>& variant : variants) {
    EXPECT_NE(variant, full);
  }
  // init_This leaves the base box and the origin as they were, unlike clear, which brings back
  // every default.
  copy.init_This();
  EXPECT_EQ(static_cast<Box<double>>(copy), Box<double>(1, 2, 3, 4, 5, 6));
  EXPECT_EQ(copy.origin, full.origin);
  copy.clear();
  EXPECT_EQ(copy, ExtBox<double>());
}

TEST(ExtBoxTest, FieldsByPath) {
  ExtBox<float> box;
  // The origin resolves both as a whole and through dotted paths to its fields, while a bare x is
  // the box's own. Case matters, and a path cannot continue below a number or an anchor.
  expectPaths(box,
              {{"depthAnchor", 3, &box.depthAnchor},
               {"zAnchor", 3, &box.zAnchor},
               {"maxDepth", 10, &box.maxDepth},
               {"minHeight", 10, &box.minHeight},
               {"origin", 51, &box.origin},
               {"origin.z", 10, &box.origin.z},
               {"origin.zAnchor", 3, &box.origin.zAnchor},
               {"depth", 10, &box.depth},
               {"x", 10, &box.x}},
              {"maxDepth.x", "depthAnchor.y", "", "Origin", "origin.w", "w"});
  ExtBox<double> doubleBox;
  // The number for the whole origin follows the instance: 51 for float, 52 for double.
  expectPaths(doubleBox, {{"origin", 52, &doubleBox.origin}}, {});
}

TEST(ExtBoxTest, SerializedForm) {
  const ExtBox<double> box(Box<double>(1, 2, 3, 4, 5, 6), 2, 1, 3, 128, 20, 21, 7, 8, 9, 10, 11, 12,
                           ExtVector3<double>(Vector3<double>(0, 0, 1), 0, 0, 1));
  // Calls 0 to 5 are the base box, 6 to 11 the anchors, 12 to 17 the limits, and the origin is
  // nested from 18 on. Anchor names depend on the field: 1 is BOTTOM for yAnchor but FAR for the
  // origin's zAnchor. The indexes used below rely on this order.
  const std::vector<std::string> text = {"writeSingleDoubleVariable x=1 attribute",
                                         "writeSingleDoubleVariable y=2 attribute",
                                         "writeSingleDoubleVariable z=3 attribute",
                                         "writeSingleDoubleVariable width=4 attribute",
                                         "writeSingleDoubleVariable height=5 attribute",
                                         "writeSingleDoubleVariable depth=6 attribute",
                                         "writeSingleUInt8Variable xAnchor=CENTER attribute converter",
                                         "writeSingleUInt8Variable yAnchor=BOTTOM attribute converter",
                                         "writeSingleUInt8Variable zAnchor=PARENT_DEPTH_PERCENT attribute converter",
                                         "writeSingleUInt8Variable widthAnchor=V_SEPARATOR_1 attribute converter",
                                         "writeSingleUInt8Variable heightAnchor=HEIGHT_NEWLINE attribute converter",
                                         "writeSingleUInt8Variable depthAnchor=CONTENT_DEPTH attribute converter",
                                         "writeSingleDoubleVariable minWidth=7 attribute",
                                         "writeSingleDoubleVariable maxWidth=8 attribute",
                                         "writeSingleDoubleVariable minHeight=9 attribute",
                                         "writeSingleDoubleVariable maxHeight=10 attribute",
                                         "writeSingleDoubleVariable minDepth=11 attribute",
                                         "writeSingleDoubleVariable maxDepth=12 attribute",
                                         "beginWriteSingleVariable origin",
                                         "writeSingleDoubleVariable x=0 attribute",
                                         "writeSingleDoubleVariable y=0 attribute",
                                         "writeSingleDoubleVariable z=1 attribute",
                                         "writeSingleUInt8Variable xAnchor=LEFT attribute converter",
                                         "writeSingleUInt8Variable yAnchor=TOP attribute converter",
                                         "writeSingleUInt8Variable zAnchor=FAR attribute converter",
                                         "endWriteSingleVariable"};
  bool_t flag = FALSE;
  EXPECT_EQ(recordWrite(box, RecordingFormatEnum::TEXT), text);

  RecordingSerializer binary(RecordingFormatEnum::RAW);
  EXPECT_TRUE(box.writeSerialized(&binary, FALSE, flag));
  // The raw format takes the same calls in the same order but stores the byte, here 128, where
  // text stores V_SEPARATOR_1.
  EXPECT_EQ(binary.m_calls[9], "writeSingleUInt8Variable widthAnchor=128 attribute converter");
  EXPECT_EQ(binary.m_calls.size(), text.size());

  RecordingSerializer header(RecordingFormatEnum::ZBF);
  header.m_describesOnce = true;
  EXPECT_TRUE(box.writeSerialized(&header, TRUE, flag));
  EXPECT_EQ(header.m_calls[6], "writeHeaderSingleUInt8Variable xAnchor");
  EXPECT_EQ(header.m_calls[17], "writeHeaderSingleDoubleVariable maxDepth");
  // The origin's structure is described before the variable that refers to it, which is why the
  // origin entry comes last.
  EXPECT_EQ(header.m_calls[18], "beginWriteHeaderStructure ExtVector3{double}");
  EXPECT_EQ(header.m_calls.back(), "writeHeaderVariable origin 254 0 ExtVector3{double}");

  // The target starts as a full copy, which shows what absent keys do. Numbers keep their value,
  // so maxDepth stays 12, but an absent anchor becomes 0, so depthAnchor drops from 21. With no
  // origin in the document, the whole origin is kept, its anchor of 1 included.
  ExtBox<double> read(box);
  RecordingDeserializer deserializer(
      RecordedNode().addValue("Double", "width", "40").addValue("UInt8", "zAnchor", "FAR"), RecordingFormatEnum::TEXT);
  EXPECT_TRUE(read.readSerialized(&deserializer));
  EXPECT_EQ(read.width, 40);
  EXPECT_EQ(read.zAnchor, 1);
  EXPECT_EQ(read.depthAnchor, 0);
  EXPECT_EQ(read.maxDepth, 12);
  EXPECT_EQ(read.origin, box.origin);
}

// One row of the solving table. Numbers are held as double and converted to the tested type, so
// the same rows serve both instances.
struct SolveBoxCase {
  const char* m_name;
  double m_own[6];       // x, y, z, width, height, depth
  uint8_t m_anchors[6];  // x, y, z, width, height, depth
  double m_limits[6];    // min/max width, height, depth
  double m_parent[6];
  // When false, m_result still matters: fields stored before the rejected anchor hold their solved
  // value and the others remain -7.
  bool m_resolved;
  double m_result[6];  // from a result of all -7
};

const double DEFAULT_LIMITS[6] = {0, 65535, 0, 65535, 0, 65535};
const double CUBE[6] = {0, 0, 0, 100, 100, 100};
// Every ordered comparison with NaN is false, so a NaN limit never takes effect. A width of 70000
// with a NaN minimum still drops to 65535, and with a NaN maximum it stays 70000.
const double NAN_VALUE = std::numeric_limits<double>::quiet_NaN();

template <typename T>
class ExtBoxSolveTest : public testing::Test {};
typedef testing::Types<float, double> ExtBoxInstances;
TYPED_TEST_SUITE(ExtBoxSolveTest, ExtBoxInstances);

template <typename T>
Box<T> toBox(const double (&p_fields)[6]) {
  return Box<T>(static_cast<T>(p_fields[0]), static_cast<T>(p_fields[1]), static_cast<T>(p_fields[2]),
                static_cast<T>(p_fields[3]), static_cast<T>(p_fields[4]), static_cast<T>(p_fields[5]));
}

// Size anchor 1 adds the number to the parent's size (100 + 10 = 110), and 2 takes a percentage
// (50 of 200 is 100). With 3 or 4 on all three sizes, the numbers are proportions scaled to fit
// the parent: 2:1:1 in a cube of 100 gives 100, 50, 50. Anchor 8 reaches from the box's position
// to the parent's far side plus the number: 200 - 10 - 20 = 170.
TYPED_TEST(ExtBoxSolveTest, ResolvesAgainstTheParentBox) {
  typedef TypeParam T;
  // Position anchors 1 to 3 use only the parent's size: -10 from the centre of 200 is 90, although
  // the parent starts at 1. Anchor 4 adds the parent's position, 30 + 5 = 35. The lower limit is
  // tested first and settles the matter: with limits 50 and 10, a width of 30 becomes 50, while
  // 100 passes the minimum and is cut to 10. Positions are never clamped.
  const SolveBoxCase cases[] = {
      {"own box within the limits",
       {-5, 2, 3, 70000, -5, 10},
       {0, 0, 0, 0, 0, 0},
       {0, 65535, 0, 65535, 0, 65535},
       {9, 9, 9, 1, 1, 1},
       true,
       {-5, 2, 3, 65535, 0, 10}},
      {"width binds",
       {0, 0, 0, 2, 1, 1},
       {0, 0, 0, 3, 3, 3},
       {0, 65535, 0, 65535, 0, 65535},
       {0, 0, 0, 100, 100, 100},
       true,
       {0, 0, 0, 100, 50, 50}},
      {"width alone",
       {0, 0, 0, 2, 1, 1},
       {0, 0, 0, 3, 0, 0},
       {0, 65535, 0, 65535, 0, 65535},
       {0, 0, 0, 100, 100, 100},
       true,
       {0, 0, 0, 100, 1, 1}},
      {"height binds",
       {0, 0, 0, 1, 2, 1},
       {0, 0, 0, 3, 3, 3},
       {0, 65535, 0, 65535, 0, 65535},
       {0, 0, 0, 100, 100, 100},
       true,
       {0, 0, 0, 50, 100, 50}},
      {"depth binds",
       {0, 0, 0, 1, 1, 2},
       {0, 0, 0, 3, 3, 3},
       {0, 65535, 0, 65535, 0, 65535},
       {0, 0, 0, 100, 100, 100},
       true,
       {0, 0, 0, 50, 50, 100}},
      {"ties fall through to width",
       {0, 0, 0, 1, 1, 1},
       {0, 0, 0, 3, 3, 3},
       {0, 65535, 0, 65535, 0, 65535},
       {0, 0, 0, 100, 100, 100},
       true,
       {0, 0, 0, 100, 100, 100}},
      {"aspect is ratio",
       {0, 0, 0, 1, 2, 1},
       {0, 0, 0, 4, 4, 4},
       {0, 65535, 0, 65535, 0, 65535},
       {0, 0, 0, 100, 100, 100},
       true,
       {0, 0, 0, 50, 100, 50}},
      {"parent sizes and percentages",
       {0, 0, 0, 10, 50, 8},
       {0, 0, 0, 1, 2, 8},
       {0, 65535, 0, 65535, 0, 65535},
       {0, 0, 0, 100, 200, 300},
       true,
       {0, 0, 0, 110, 100, 308}},
      {"positions",
       {-10, 5, 25, 1, 1, 1},
       {2, 4, 3, 0, 0, 0},
       {0, 65535, 0, 65535, 0, 65535},
       {1, 30, 3, 200, 200, 200},
       true,
       {90, 35, 50, 1, 1, 1}},
      {"far position",
       {-50, 0, 0, 1, 1, 1},
       {1, 0, 0, 0, 0, 0},
       {0, 65535, 0, 65535, 0, 65535},
       {0, 0, 0, 200, 200, 200},
       true,
       {150, 0, 0, 1, 1, 1}},
      {"far edge size",
       {20, 10, 0, -10, 0, 0},
       {0, 0, 2, 8, 8, 8},
       {0, 65535, 0, 65535, 0, 65535},
       {0, 0, 0, 200, 100, 50},
       true,
       {20, 10, 25, 170, 90, 25}},
      {"inverted limits below",
       {0, 0, 0, 30, 1, 1},
       {0, 0, 0, 0, 0, 0},
       {50, 10, 0, 65535, 0, 65535},
       {0, 0, 0, 1, 1, 1},
       true,
       {0, 0, 0, 50, 1, 1}},
      {"inverted limits above",
       {0, 0, 0, 100, 1, 1},
       {0, 0, 0, 0, 0, 0},
       {50, 10, 0, 65535, 0, 65535},
       {0, 0, 0, 1, 1, 1},
       true,
       {0, 0, 0, 10, 1, 1}},
      {"NaN lower limit",
       {0, 0, 0, 70000, 1, 1},
       {0, 0, 0, 0, 0, 0},
       {NAN_VALUE, 65535, 0, 65535, 0, 65535},
       {0, 0, 0, 1, 1, 1},
       true,
       {0, 0, 0, 65535, 1, 1}},
      {"NaN upper limit",
       {0, 0, 0, -5, 1, 1},
       {0, 0, 0, 0, 0, 0},
       {0, NAN_VALUE, 0, 65535, 0, 65535},
       {0, 0, 0, 1, 1, 1},
       true,
       {0, 0, 0, 0, 1, 1}},
      {"NaN upper limit unused",
       {0, 0, 0, 70000, 1, 1},
       {0, 0, 0, 0, 0, 0},
       {0, NAN_VALUE, 0, 65535, 0, 65535},
       {0, 0, 0, 1, 1, 1},
       true,
       {0, 0, 0, 70000, 1, 1}},
      {"positions are not limited",
       {-500, 900, 0, 1, 1, 1},
       {0, 0, 0, 0, 0, 0},
       {0, 65535, 0, 65535, 0, 65535},
       {0, 0, 0, 10, 10, 10},
       true,
       {-500, 900, 0, 1, 1, 1}},
      {"width anchor 7",
       {1, 2, 3, 4, 5, 6},
       {0, 0, 0, 7, 0, 0},
       {0, 65535, 0, 65535, 0, 65535},
       {0, 0, 0, 100, 100, 100},
       false,
       {-7, -7, -7, -7, -7, -7}},
      {"height anchor 5",
       {1, 2, 3, 4, 5, 6},
       {0, 0, 0, 0, 5, 0},
       {0, 65535, 0, 65535, 0, 65535},
       {0, 0, 0, 100, 100, 100},
       false,
       {-7, -7, -7, 4, -7, -7}},
      {"depth anchor 9",
       {1, 2, 3, 4, 5, 6},
       {0, 0, 0, 0, 0, 9},
       {0, 65535, 0, 65535, 0, 65535},
       {0, 0, 0, 100, 100, 100},
       false,
       {-7, -7, -7, 4, 5, -7}},
      {"x anchor 5",
       {1, 2, 3, 4, 5, 6},
       {5, 0, 0, 0, 0, 0},
       {0, 65535, 0, 65535, 0, 65535},
       {0, 0, 0, 100, 100, 100},
       false,
       {-7, -7, -7, 4, 5, 6}},
      {"z anchor 255",
       {1, 2, 3, 4, 5, 6},
       {0, 0, 255, 0, 0, 0},
       {0, 65535, 0, 65535, 0, 65535},
       {0, 0, 0, 100, 100, 100},
       false,
       {1, 2, -7, 4, 5, 6}},
  };
  for (const SolveBoxCase& testCase : cases) {
    SCOPED_TRACE(testCase.m_name);
    // The origin is all nines, anchors included, yet no expected result reflects it: solving
    // ignores the origin.
    const ExtBox<T> box(toBox<T>(testCase.m_own), testCase.m_anchors[0], testCase.m_anchors[1], testCase.m_anchors[2],
                        testCase.m_anchors[3], testCase.m_anchors[4], testCase.m_anchors[5],
                        static_cast<T>(testCase.m_limits[0]), static_cast<T>(testCase.m_limits[1]),
                        static_cast<T>(testCase.m_limits[2]), static_cast<T>(testCase.m_limits[3]),
                        static_cast<T>(testCase.m_limits[4]), static_cast<T>(testCase.m_limits[5]),
                        ExtVector3<T>(Vector3<T>(9, 9, 9), 9, 9, 9));
    // No solved field in the table comes out as -7, so that value marks a field solveBox did not
    // store. The rejected rows thereby pin the order width, height, depth, x, y, z: a bad height
    // anchor leaves only the width set.
    Box<T> result(-7, -7, -7, -7, -7, -7);
    EXPECT_EQ(box.solveBox(result, toBox<T>(testCase.m_parent)), testCase.m_resolved ? TRUE : FALSE);
    // Compared for rejected rows too, since callers can see the partial result.
    EXPECT_EQ(result, toBox<T>(testCase.m_result)) << result.x << ", " << result.y << ", " << result.z << ", "
                                                   << result.width << ", " << result.height << ", " << result.depth;
  }
  (void)DEFAULT_LIMITS;
  (void)CUBE;
}

// A NaN width is neither below the minimum nor above the maximum, so it passes through the clamp
// and solving still succeeds. It needs its own test because a Box holding NaN never equals an
// expected one.
TEST(ExtBoxSolveTest, NanSizesStayNan) {
  ExtBox<float> box;
  box.width = std::numeric_limits<float>::quiet_NaN();
  Box<float> result;
  EXPECT_TRUE(box.solveBox(result, Box<float>(0, 0, 0, 1, 1, 1)));
  EXPECT_TRUE(std::isnan(result.width));
}

}  // namespace
