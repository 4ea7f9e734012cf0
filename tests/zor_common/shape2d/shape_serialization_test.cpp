// The serialized form of the 2D shapes over the recording serializer and deserializer: the order
// of the passes, attribute placement, the header pass, and what a read keeps, clears or appends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../support/recording_deserializer.h"
#include "../support/recording_serializer.h"
#include "zor_common/application/application_data.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/shape2d/arc.h"
#include "zor_common/shape2d/circle.h"
#include "zor_common/shape2d/graph2d.h"
#include "zor_common/shape2d/path2d.h"
#include "zor_common/shape2d/polygon2d.h"
#include "zor_common/shape2d/spline2d.h"

namespace {

using namespace zor;
using zor_test::RecordedNode;
using zor_test::RecordingDeserializer;
using zor_test::RecordingFormatEnum;
using zor_test::RecordingSerializer;
using zor_test::recordWrite;
typedef std::vector<std::string> Calls;

// The calls that name one of p_names, in order, by the name alone.
Calls namesWritten(const Calls& p_calls, const std::vector<std::string>& p_names) {
  // The outer loop runs over the calls, so the result follows the order of writing and not the
  // order of p_names. That is what lets the tests compare two formats by comparing two lists.
  Calls found;
  for (const std::string& call : p_calls) {
    for (const std::string& name : p_names) {
      // A name counts when a space stands before it and a space, an equals sign or the end of the
      // call after it. So "radius" is found in "writeSingleFloatVariable radius=3 attribute" but
      // would not be found inside "filletRadius". The size check in the last alternative comes
      // first because the unsigned subtraction after it would wrap for a call shorter than the
      // name.
      if (call.find(" " + name + " ") != std::string::npos || call.find(" " + name + "=") != std::string::npos ||
          (call.size() >= name.size() + 1 &&
           call.compare(call.size() - name.size() - 1, name.size() + 1, " " + name) == 0)) {
        found.push_back(name);
      }
    }
  }
  return found;
}

ExtVector2<float> anchored(float p_x, float p_y, uint8_t p_xAnchor = 0, uint8_t p_yAnchor = 0) {
  return ExtVector2<float>(Vector2<float>(p_x, p_y), p_xAnchor, p_yAnchor);
}

// A text document needs its attributes before its nested nodes, so the scalar fields are written
// in a first pass and the structured ones in a second. ZBF and RAW have no such split and keep the
// field order, starting with the origin for a circle.
TEST(ShapePassesTest, TextFormatsWriteAttributesFirstBinaryOnesInFieldOrder) {
  const Circle<float> circle(anchored(1, 2), 3);
  EXPECT_EQ(namesWritten(recordWrite(circle, RecordingFormatEnum::TEXT), {"radius", "origin"}),
            (Calls{"radius", "origin"}));
  EXPECT_EQ(namesWritten(recordWrite(circle, RecordingFormatEnum::ZBF), {"radius", "origin"}),
            (Calls{"origin", "radius"}));
  const Calls text = recordWrite(circle, RecordingFormatEnum::TEXT);
  // The order alone would not show where the value lands, so the whole call is matched, including
  // the word attribute at its end.
  EXPECT_NE(std::find(text.begin(), text.end(), "writeSingleFloatVariable radius=3 attribute"), text.end());

  const Arc<double> arc(ExtVector2<double>(), Vector2<double>(1, 1), 90, 270, FALSE);
  const std::vector<std::string> arcFields = {"axis", "startAngle", "endAngle", "closed"};
  EXPECT_EQ(namesWritten(recordWrite(arc, RecordingFormatEnum::TEXT), arcFields),
            (Calls{"startAngle", "endAngle", "closed", "axis"}));
  // arcFields is listed in field order, so it serves both as the names to look for and as the
  // expected result.
  EXPECT_EQ(namesWritten(recordWrite(arc, RecordingFormatEnum::RAW), arcFields), arcFields);

  ArcPath2DCommand<float> command;
  const std::vector<std::string> commandFields = {"radius", "rotation", "largeArc", "clockwise", "endArc"};
  // The radius here is a vector, unlike the circle's scalar one, so in text it moves behind the
  // three scalars. The command still has its default values, which shows that defaults are written
  // too.
  EXPECT_EQ(namesWritten(recordWrite(command, RecordingFormatEnum::TEXT), commandFields),
            (Calls{"rotation", "largeArc", "clockwise", "radius", "endArc"}));
  EXPECT_EQ(namesWritten(recordWrite(command, RecordingFormatEnum::ZBF), commandFields), commandFields);

  Path2D<float> path(anchored(0, 0), 4, 5);
  path.close();
  EXPECT_EQ(namesWritten(recordWrite(path, RecordingFormatEnum::TEXT), {"width", "height", "origin", "commands"}),
            (Calls{"width", "height", "origin", "commands"}));
}

TEST(ShapePassesTest, TheHeaderPassDeclaresEveryFieldWithItsType) {
  const Calls curve = recordWrite(CurveToPath2DCommand<float>(), RecordingFormatEnum::ZBF, TRUE);
  // Each expected line must match a recorded call in full, so a changed type name or number fails
  // here, and the streamed line tells which field it was.
  for (const char* line : {"writeHeaderVariable p1 254 0 ExtVector2{float}", "writeHeaderVariable p2 254 0 ExtVector2{float}",
                           "writeHeaderVariable p3 254 0 ExtVector2{float}"}) {
    EXPECT_NE(std::find(curve.begin(), curve.end(), line), curve.end()) << line;
  }
  Path2D<double> path;
  path.moveTo(ExtVector2<double>());
  path.close();
  const Calls header = recordWrite(path, RecordingFormatEnum::ZBF, TRUE);
  // The path holds two commands, and the element structure is opened once for each. Either
  // spelling may be recorded, with or without the known suffix, so the two counts are added before
  // comparing with 2.
  EXPECT_EQ(std::count(header.begin(), header.end(), "beginWriteHeaderStructure Path2DCommand{double}*") +
                std::count(header.begin(), header.end(), "beginWriteHeaderStructure Path2DCommand{double}* (known)"),
            2);
  // The array is declared after its elements have been described, so its own line must be the last
  // of the pass.
  EXPECT_EQ(header.back(), "writeHeaderVariable commands 253 254 Path2DCommand{double}*");
  // An empty array is declared without describing its elements.
  const Calls polygon = recordWrite(Polygon2D<float>(), RecordingFormatEnum::ZBF, TRUE);
  // The polygon's origin is an ExtVector2{float}, a name that contains Vector2{float}. The third
  // condition leaves it out, so that just a description of the point type would be counted.
  EXPECT_EQ(std::count_if(polygon.begin(), polygon.end(),
                          [](const std::string& p_call) { return p_call.find("Vector2{float}") != std::string::npos &&
                                                                 p_call.find("beginWriteHeaderStructure") == 0 &&
                                                                 p_call.find("ExtVector2") == std::string::npos; }),
            0);
  EXPECT_NE(std::find(polygon.begin(), polygon.end(), "writeHeaderVariable points 253 254 Vector2{float}"),
            polygon.end());
}

TEST(ShapePassesTest, AGraphLaysItsValuesOutSquareAndNamesItsInterpolation) {
  Array<double> values;
  for (int i = 0; i < 10; ++i) {
    values.pushBack(i);
  }
  const Graph2D<float> graph(anchored(0, 0), 1, 1, 0, 9, InterpolationEnum::LINEAR, values);
  const Calls text = recordWrite(graph, RecordingFormatEnum::TEXT);
  // Ten values give perLine=3, the whole part of the square root of 10 (about 3.16).
  EXPECT_NE(std::find(text.begin(), text.end(), "writeMultipleDoubleVariables values[10]={0,1,2,3,4,5,6,7,8,9} perLine=3"),
            text.end());
  EXPECT_NE(std::find(text.begin(), text.end(), "writeSingleUInt8Variable interpolation=LINEAR attribute converter"),
            text.end());
}

// Writes p_value in p_format and reads the document into p_target.
template <typename V, typename W>
bool_t roundTrip(const W& p_value, RecordingFormatEnum p_format, V& p_target) {
  RecordingSerializer serializer(p_format);
  bool_t flag = FALSE;
  // This is an EXPECT because the fatal ASSERT macros return without a value and cannot be used in
  // a function that returns one. After a failed write the read below therefore still runs.
  EXPECT_EQ(p_value.writeSerialized(&serializer, FALSE, flag), TRUE);
  RecordingDeserializer deserializer(serializer.m_document, p_format);
  // The target is not cleared first, so callers can fill it beforehand and see what the read
  // keeps, replaces or appends.
  return p_target.readSerialized(&deserializer);
}

TEST(ShapeReadTest, AbsentFieldsKeepTheirValuesButEnumerationsReadAsZero) {
  RecordedNode document;
  // The document holds the radius and no origin, so the origin must come through the read with its
  // coordinates and anchors unchanged.
  document.addValue("Float", "radius", "4");
  Circle<float> circle(anchored(1, 2, 5, 5), 1);
  RecordingDeserializer circleReader(document, RecordingFormatEnum::TEXT);
  ASSERT_EQ(circle.readSerialized(&circleReader), TRUE);
  EXPECT_EQ(circle.radius, 4);
  EXPECT_TRUE(circle.origin == anchored(1, 2, 5, 5));

  RecordedNode empty;
  Spline2D<float> spline;
  spline.width = 3;
  RecordingDeserializer splineReader(empty, RecordingFormatEnum::TEXT);
  ASSERT_EQ(spline.readSerialized(&splineReader), TRUE);
  // A new spline starts as BEZIER_CUBIC, so LINEAR here comes from the read: an absent enumeration
  // is set to zero, while the absent width keeps its 3.
  EXPECT_EQ(spline.type, SplineTypeEnum::LINEAR);
  EXPECT_EQ(spline.width, 3);
  Graph2D<double> graph;
  // CUBIC differs from both the default and the expected NEAREST, so the check below can pass just
  // when the read overwrote the field.
  graph.interpolation = InterpolationEnum::CUBIC;
  RecordingDeserializer graphReader(empty, RecordingFormatEnum::TEXT);
  ASSERT_EQ(graph.readSerialized(&graphReader), TRUE);
  EXPECT_EQ(graph.interpolation, InterpolationEnum::NEAREST);

  // Only the low byte travels.
  Graph2D<float> wide;
  // 257 is 0x101. Its low byte is 1, which is the value expected after the round trip.
  wide.interpolation = static_cast<InterpolationEnum>(257);
  Graph2D<float> read;
  ASSERT_EQ(roundTrip(wide, RecordingFormatEnum::ZBF, read), TRUE);
  EXPECT_EQ(static_cast<int32_t>(read.interpolation), 1);
}

TEST(ShapeReadTest, ACommandClearsItselfBeforeItReads) {
  RecordedNode document;
  document.addNode("variable", "endArc").addValue("Float", "x", "3");
  ArcPath2DCommand<float> arc;
  // These fields are absent from the document and start out non-zero. A shape would keep them, but
  // a command must return them to zero. The stored endArc.x of 3 survives, so the clearing comes
  // before the reading and not after it.
  arc.radius = Vector2<float>(5, 5);
  arc.rotation = 9;
  arc.largeArc = TRUE;
  RecordingDeserializer reader(document, RecordingFormatEnum::ZBF);
  ASSERT_EQ(arc.readSerialized(&reader), TRUE);
  EXPECT_TRUE(arc.radius == Vector2<float>(0, 0));
  EXPECT_EQ(arc.rotation, 0);
  EXPECT_EQ(arc.largeArc, FALSE);
  EXPECT_EQ(arc.endArc.x, 3);
}

TEST(ShapeReadTest, PolygonPointsAreReplacedOnlyByAStoredArray) {
  Array<Vector2<float>> points;
  points.pushBack(Vector2<float>(1, 1));
  points.pushBack(Vector2<float>(2, 2));
  points.pushBack(Vector2<float>(3, 3));
  Polygon2D<float> polygon(anchored(0, 0), 1, 1, points);
  RecordedNode absent;
  RecordingDeserializer absentReader(absent, RecordingFormatEnum::ZBF);
  ASSERT_EQ(polygon.readSerialized(&absentReader), TRUE);
  EXPECT_EQ(polygon.points.getSize(), 3u);
  Polygon2D<float> empty;
  // An empty polygon still writes its points entry, with no items. That differs from the missing
  // entry above: the stored empty array replaces the three points, the missing one left them
  // alone.
  ASSERT_EQ(roundTrip(empty, RecordingFormatEnum::ZBF, polygon), TRUE);
  EXPECT_EQ(polygon.points.getSize(), 0u);

  // A count far beyond the items there allocates nothing for the missing ones.
  points.pushBack(Vector2<float>(4, 4));
  const Polygon2D<float> three(anchored(0, 0), 1, 1, points);
  RecordingSerializer serializer(RecordingFormatEnum::RAW);
  bool_t flag = FALSE;
  ASSERT_EQ(three.writeSerialized(&serializer, FALSE, flag), TRUE);
  RecordedNode document = serializer.m_document;
  for (zor_test::RecordedEntry& entry : document.m_entries) {
    if (entry.m_name == "points") {
      // The entry now claims 4294967295 items while four are stored. The read must fail at the
      // fifth, keep the four it got, and have grown the array by what it read and not by the
      // claimed count.
      entry.m_count = 0xFFFFFFFFu;
    }
  }
  RecordingDeserializer crafted(document, RecordingFormatEnum::RAW);
  Polygon2D<float> target;
  EXPECT_EQ(target.readSerialized(&crafted), FALSE);
  ASSERT_EQ(target.points.getSize(), 4u);
  EXPECT_LT(target.points.getAllocatedSize(), 16u);
  EXPECT_EQ(target.points[3].x, 4);
}

// Paths recreate their commands through the registry the common module's start-up fills.
class PathReadTest : public testing::Test {
 protected:
  void SetUp() override {
    m_appData = new ApplicationData(TRUE, FALSE);
    // The log fields are filled before commonInitialize, so start-up already finds a stream marked
    // as open.
    m_appData->m_logStream = stdout;
    m_appData->m_logFileOpened = TRUE;
    // A fatal failure here makes the test framework skip the test body, but TearDown still runs.
    ASSERT_EQ(m_appData->commonInitialize(), TRUE);
  }
  void TearDown() override {
    // The module is shut down while the application data is still in place, and the global pointer
    // is cleared after that.
    m_appData->deinitialize();
    zor_setApplicationData(nullptr);
  }
  ApplicationData* m_appData = nullptr;
};

// A path appends what it reads; a failing item adds nothing and leaves nothing behind.
TEST_F(PathReadTest, APathAppendsTheCommandsItReads) {
  Path2D<float> stored;
  stored.moveTo(anchored(1, 1));
  stored.lineTo(anchored(2, 2, 5, 5));
  stored.close();
  Path2D<float> path;
  path.moveTo(anchored(7, 7));
  path.close();
  ASSERT_EQ(roundTrip(stored, RecordingFormatEnum::ZBF, path), TRUE);
  std::vector<uint32_t> ids;
  for (auto it = path.getCommands().beginConst(); it != path.getCommands().endConst(); ++it) {
    ids.push_back((*it)->getID());
  }
  // The first two entries, a move and a close, were in the path before the read. The stored move,
  // line and close follow them.
  EXPECT_EQ(ids, (std::vector<uint32_t>{1, 255, 1, 2, 255}));

  RecordedNode document;
  RecordedNode& commands = document.addNode("variables", "commands");
  document.m_entries.back().m_count = 3;
  commands.addNode("item", "0");
  // The type name on the entry decides which command is created. The three items cover a name that
  // is no command, a command of the double instance, and one that fits this float path.
  commands.m_entries.back().m_typeName = "Sphere{float}";
  commands.addNode("item", "1");
  commands.m_entries.back().m_typeName = "MoveToPath2DCommand{double}";
  commands.addNode("item", "2");
  commands.m_entries.back().m_typeName = "ClosePath2DCommand{float}";
  RecordingDeserializer reader(document, RecordingFormatEnum::ZBF);
  Path2D<float> unknown;
  ASSERT_EQ(unknown.readSerialized(&reader), TRUE);
  ids.clear();
  for (auto it = unknown.getCommands().beginConst(); it != unknown.getCommands().endConst(); ++it) {
    ids.push_back((*it)->getID());
  }
  // Names of other types and of the other instance's commands keep their place as placeholders.
  EXPECT_EQ(ids, (std::vector<uint32_t>{0, 0, 255}));
}

TEST_F(PathReadTest, ACommandThatFailsLeavesTheListAsItWas) {
  Path2D<float> stored;
  stored.moveTo(anchored(1, 1));
  stored.lineTo(anchored(2, 2));
  stored.curveTo(anchored(3, 3), anchored(4, 4), anchored(5, 5));
  stored.arc(Vector2<float>(1, 2), 3, TRUE, TRUE, anchored(6, 6));
  stored.close();
  RecordingSerializer serializer(RecordingFormatEnum::ZBF);
  bool_t flag = FALSE;
  ASSERT_EQ(stored.writeSerialized(&serializer, FALSE, flag), TRUE);
  RecordingDeserializer reader(serializer.m_document, RecordingFormatEnum::ZBF);
  // Of the five stored commands, the arc alone has a rotation. The move, line and curve are
  // therefore read successfully before the fourth item fails, and the size of 2 below shows that
  // they are not kept either.
  reader.m_refusedName = "rotation";
  Path2D<float> path;
  path.close();
  path.close();
  EXPECT_EQ(path.readSerialized(&reader), FALSE);
  EXPECT_EQ(path.getCommands().getSize(), 2u);
  // The array that was opened for reading is closed even when an item fails, so the deserializer's
  // begin and end calls stay paired.
  EXPECT_EQ(reader.m_calls.back(), "endReadMultipleVariables 254");
}

}  // namespace
