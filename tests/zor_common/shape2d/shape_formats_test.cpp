// The 2D shapes through the real raw, zbf, XML and JSON serializers and deserializers: every
// class round-trips in both instances, one document a format is pinned, and crafted documents
// (a count far beyond the items there, a failing command) are refused without leaving anything
// behind.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "zor_common/shape2d/arc.h"
#include "zor_common/shape2d/circle.h"
#include "zor_common/shape2d/ellipse.h"
#include "zor_common/shape2d/graph2d.h"
#include "zor_common/shape2d/path2d.h"
#include "zor_common/shape2d/polygon2d.h"
#include "zor_common/shape2d/rectangle.h"
#include "zor_common/shape2d/spline2d.h"
#include "zor_core/serialization/support/structure_formats_fixture.h"

namespace zor_shape_formats_test {

using namespace zor;
using zor_core_test::STRUCTURE_FORMATS;
using zor_core_test::StructureFormat;

// The anchors are plain numbers here and names in the text documents: 0 and 0 come out as LEFT and
// TOP, 5 and 5 as PREV_LEFT and PREV_TOP. The defaults therefore give a point with no special
// anchoring.
template <typename T>
ExtVector2<T> anchored(T p_x, T p_y, uint8_t p_xAnchor = 0, uint8_t p_yAnchor = 0) {
  return ExtVector2<T>(Vector2<T>(p_x, p_y), p_xAnchor, p_yAnchor);
}

// The two anchors differ, so swapping them would show: x anchor 2 is written as CENTER and y
// anchor 1 as BOTTOM. In the raw float document the shape takes 23 bytes: 8 for the position, 2
// for the anchors, 8 for the size, 1 for the fillet flag and 4 for the radius. Changing a value
// here means changing the pinned documents in all four formats.
template <typename T>
RoundedRectangle<T> makeRoundedRectangle() {
  return RoundedRectangle<T>(anchored<T>(1, 2, 2, 1), 10, 20.5, TRUE, 2);
}
// The origin and the axis are nested records. Raw bytes put both ahead of the angles, whereas XML
// and JSON write the plain fields first and the nested ones after them.
template <typename T>
Arc<T> makeArc() {
  return Arc<T>(anchored<T>(0, 0), Vector2<T>(3, 4), 90, 270, FALSE);
}
// Four commands of four different classes, so the items of one array differ in length and each
// needs its class name to be read back. The count of four is relied on by the test that patches
// the raw count. The close command has no fields and is stored as its name alone.
template <typename T>
Path2D<T> makePath() {
  Path2D<T> path(anchored<T>(5, 6), 100, 50);
  path.moveTo(anchored<T>(1, 2));
  path.curveTo(anchored<T>(3, 4), anchored<T>(5, 6, 5, 5), anchored<T>(7, 8));
  path.arc(Vector2<T>(9, 10), 30, TRUE, FALSE, anchored<T>(11, 12, 5, 5));
  path.close();
  return path;
}
// The range and the values are doubles whatever T is: in the raw float document the width and
// height take 4 bytes each, but the range limits and every value take 8. The four values fill two
// rows in the text formats, which pins the line breaks as well.
template <typename T>
Graph2D<T> makeGraph() {
  Array<double> values;
  for (double value : {0.5, -1.0, 2.0, 3.0}) {
    values.pushBack(value);
  }
  return Graph2D<T>(anchored<T>(0, 0), 8, 4, -1, 3, InterpolationEnum::CUBIC, values);
}
// Unlike the points of Spline2D, each point here carries its own anchors. The second one uses
// anchor 5 on both axes, so a writer that dropped the anchors of array items would be noticed.
template <typename T>
ExtSpline2D<T> makeExtSpline() {
  Array<ExtVector2<T>> points;
  points.pushBack(anchored<T>(10, 20));
  points.pushBack(anchored<T>(5, 5, 5, 5));
  return ExtSpline2D<T>(anchored<T>(0, 0), 200, 100, SplineTypeEnum::NURBS_CUBIC, points, TRUE);
}

// The fixture's base class supplies write and read, which take one entry of STRUCTURE_FORMATS and
// run the serializer or deserializer it names.
class ShapeFormatsTest : public zor_core_test::StructureFormatsTest {
 protected:
  // Writes the value in each format, reads it into a default-constructed object and compares the
  // two. S therefore needs a default constructor, equality and getClassName. A failed ASSERT
  // leaves only this helper, skipping the remaining formats for this value, and the caller goes on
  // with its next shape.
  template <typename S>
  void expectRoundTrip(const S& p_value) {
    for (const StructureFormat& format : STRUCTURE_FORMATS) {
      const std::string bytes = write(format, p_value);
      S back;
      ASSERT_TRUE(read(format, bytes, back)) << format.m_serializer << " " << p_value.getClassName().getData();
      EXPECT_TRUE(back == p_value) << format.m_serializer << " " << p_value.getClassName().getData() << "\n"
                                   << bytes;
    }
  }
  template <typename T>
  void expectEveryClassRoundTrips() {
    // Four different numbers, one of them negative, so that exchanged coordinates or anchors
    // cannot compare equal.
    expectRoundTrip(Shape2D<T>(anchored<T>(1, -2, 3, 4)));
    expectRoundTrip(Rectangle<T>(anchored<T>(1, 2), -3, 4));
    expectRoundTrip(makeRoundedRectangle<T>());
    // A negative radius has to come back as it was: the formats store values and do not correct
    // them.
    expectRoundTrip(Circle<T>(anchored<T>(1, 2, 5, 5), -1));
    expectRoundTrip(Ellipse<T>(anchored<T>(1, 2), Vector2<T>(0.25, 7)));
    expectRoundTrip(makeArc<T>());
    Array<Vector2<T>> points;
    points.pushBack(Vector2<T>(0, 0));
    // 0.1 has no exact binary form, in contrast to the halves and quarters used elsewhere, so the
    // text formats must write enough digits for the comparison to hold.
    points.pushBack(Vector2<T>(2, 0.1));
    expectRoundTrip(Polygon2D<T>(anchored<T>(1, 1), 3, 4, points));
    // Covers an array with no items, where the count is zero and nothing follows it. The default
    // path further down does the same for commands.
    expectRoundTrip(Polygon2D<T>());
    expectRoundTrip(Spline2D<T>(anchored<T>(1, 1), 3, 4, SplineTypeEnum::QUADRATIC, points, TRUE));
    expectRoundTrip(makeExtSpline<T>());
    expectRoundTrip(makePath<T>());
    expectRoundTrip(Path2D<T>());
    expectRoundTrip(makeGraph<T>());
    // A command written on its own, outside a path. Here the type is known from the object being
    // read, not looked up by a class name in front of the item.
    ArcPath2DCommand<T> command;
    command.radius = Vector2<T>(1, 2);
    command.rotation = -45;
    command.clockwise = TRUE;
    command.endArc = anchored<T>(3, 4, 5, 5);
    expectRoundTrip(command);
  }
};

// Both instances matter because the fields change from 4 to 8 bytes, and with them the class names
// that path items carry.
TEST_F(ShapeFormatsTest, EveryClassRoundTripsThroughEveryFormat) {
  expectEveryClassRoundTrips<float>();
  expectEveryClassRoundTrips<double>();
}

// Turns each byte into two lowercase digits, the form in which the binary documents are pinned.
std::string hex(const std::string& p_bytes) {
  std::string text;
  // Room for two digits and the terminating null, with one byte to spare.
  char digits[4];
  // Unsigned on purpose: where char is signed, the byte f0 would be passed on as -16 and formatted
  // as fffffff0, which the small buffer would cut to fff.
  for (unsigned char byte : p_bytes) {
    std::snprintf(digits, sizeof(digits), "%02x", byte);
    text += digits;
  }
  return text;
}

// Selects the builder in the PinnedDocuments test. A new entry needs a case there too, otherwise
// the bytes stay empty and the comparison fails.
enum class PinnedShapeEnum { ROUNDED_RECTANGLE, ARC, PATH, GRAPH, ANCHORED_SPLINE };

struct PinnedDocument {
  // Index into STRUCTURE_FORMATS: 0 is raw, 1 zbf, 2 XML and 3 JSON. The order of that table is
  // thus part of what these entries depend on, and values below 2 mean that the document is held
  // in hexadecimal.
  int m_format;
  PinnedShapeEnum m_shape;
  // Raw and zbf as hexadecimal bytes, XML and JSON as text.
  const char* m_document;
};

// Raw: the fields' bytes in field order, little-endian, the anchors one byte each, an array's
// count before its items; a path's items carry their class name as a length-prefixed base64 text.
// Zbf: the structure table of the header pass, then the value blocks.
const PinnedDocument PINNED_DOCUMENTS[] = {
    {0, PinnedShapeEnum::ROUNDED_RECTANGLE,
           "0000803f000000400201000020410000a4410100000040"},
    {0, PinnedShapeEnum::ARC,
           "0000000000000000000000004040000080400000b4420000874300"},
    {0, PinnedShapeEnum::PATH,
           "0000a0400000c04000000000c842000048420424545739325a5652765547463061444a4551323974625746755a48746d"
           "624739686448303d0000803f0000004000002451335679646d5655623142686447677952454e7662573168626d52375a"
           "6d787659585239000040400000804000000000a0400000c04005050000e0400000004100002051584a6a554746306144"
           "4a4551323974625746755a48746d624739686448303d00001041000020410000f0410100000030410000404105052451"
           "327876633256515958526f4d6b5244623231745957356b65325a736232463066513d3d"},
    {0, PinnedShapeEnum::GRAPH,
           "000000000000000000000000004100008040000000000000f0bf00000000000008400304000000000000e03f00000000"
           "0000f0bf00000000000000400000000000000840"},
    {0, PinnedShapeEnum::ANCHORED_SPLINE,
           "00000000000000000000000048430000c8420602000020410000a04100000000a0400000a040050501"},
    {1, PinnedShapeEnum::ROUNDED_RECTANGLE,
           "03011062574670626c396f5a57466b5a58493d0108646d46736457553dfe010000020220556d3931626d526c5a464a6c"
           "59335268626d64735a58746d624739686448303d050862334a705a326c75fe010000030864326c6b6447673d0b000100"
           "08614756705a3268300b000200085a6d6c736247563001000300105a6d6c7362475630556d466b6158567a0b00040003"
           "1852586830566d566a644739794d6e746d624739686448303d040465413d3d0b0000000465513d3d0b0001000c654546"
           "755932687663673d3d030002000c655546755932687663673d3d030003000000803f0000004002010a000020410000a4"
           "41010000004018"},
    {1, PinnedShapeEnum::ARC,
           "04011062574670626c396f5a57466b5a58493d0108646d46736457553dfe01000002021051584a6a65325a7362324630"
           "66513d3d050862334a705a326c75fe01000003085958687063773d3dfe010001041063335268636e5242626d64735a51"
           "3d3d0b0002000c5a57356b5157356e6247553d0b00030008593278766332566b01000400031852586830566d566a6447"
           "39794d6e746d624739686448303d040465413d3d0b0000000465513d3d0b0001000c654546755932687663673d3d0300"
           "02000c655546755932687663673d3d030003000414566d566a644739794d6e746d624739686448303d020465413d3d0b"
           "0000000465513d3d0b000100000000000000000000000a0000404000008040080000b44200008743001d"},
    {1, PinnedShapeEnum::PATH,
           "05011062574670626c396f5a57466b5a58493d0108646d46736457553dfe0100000202145547463061444a4565325a73"
           "6232463066513d3d040862334a705a326c75fe010000030864326c6b6447673d0b00010008614756705a3268300b0002"
           "000c59323974625746755a484d3dfd01fe010304031852586830566d566a644739794d6e746d624739686448303d0404"
           "65413d3d0b0000000465513d3d0b0001000c654546755932687663673d3d030002000c655546755932687663673d3d03"
           "000300041c5547463061444a4551323974625746755a48746d6247396864483071090c6347397a615852706232343dfe"
           "01000003046344453dfe01000103046344493dfe010002030463444d3dfe0100030308636d466b6158567afe01000405"
           "0c636d3930595852706232343d0b0005000c624746795a325642636d4d3d010006000c593278765932743361584e6c01"
           "000700085a57356b51584a6afe010008030514566d566a644739794d6e746d624739686448303d020465413d3d0b0000"
           "000465513d3d0b0001000000a0400000c04000000a0000c842000048420424545739325a5652765547463061444a4551"
           "323974625746755a48746d624739686448303d0000803f0000004000000a00000000000000000000003b245133567964"
           "6d5655623142686447677952454e7662573168626d52375a6d78765958523900000040400000804000000a0000a04000"
           "00c04005050a0000e0400000004100000a00000000000000004f2051584a6a5547463061444a4551323974625746755a"
           "48746d624739686448303d000000000000104100002041080000f0410100000030410000404105050a3f245132787663"
           "3256515958526f4d6b5244623231745957356b65325a736232463066513d3d0000000000000000000000003101ff0294"},
    {1, PinnedShapeEnum::GRAPH,
           "03011062574670626c396f5a57466b5a58493d0108646d46736457553dfe01000002021452334a68634767795248746d"
           "624739686448303d070862334a705a326c75fe010000030864326c6b6447673d0b00010008614756705a3268300b0002"
           "000c62576c75556d46755a32553d0c0003000c62574634556d46755a32553d0c00040014615735305a584a7762327868"
           "64476c7662673d3d0300050008646d46736457567afd010c0600031852586830566d566a644739794d6e746d62473968"
           "6448303d040465413d3d0b0000000465513d3d0b0001000c654546755932687663673d3d030002000c65554675593268"
           "7663673d3d03000300000000000000000000000a0000004100008040000000000000f0bf000000000000084003040000"
           "00000000e03f000000000000f0bf000000000000004000000000000008402146"},
    {1, PinnedShapeEnum::ANCHORED_SPLINE,
           "03011062574670626c396f5a57466b5a58493d0108646d46736457553dfe01000002021852586830553342736157356c"
           "4d6b52375a6d787659585239060862334a705a326c75fe010000030864326c6b6447673d0b00010008614756705a3268"
           "300b0002000864486c775a513d3d030003000863473970626e527afd01fe01040308593278766332566b010005000318"
           "52586830566d566a644739794d6e746d624739686448303d040465413d3d0b0000000465513d3d0b0001000c65454675"
           "5932687663673d3d030002000c655546755932687663673d3d03000300000000000000000000000a000048430000c842"
           "0602000020410000a04100000a0000a0400000a04005050a17012d"},
    {2, PinnedShapeEnum::ROUNDED_RECTANGLE,
           "<value width=\"10\" height=\"20.500000000\" fillet=\"TRUE\" filletRadius=\"2\">\n"
           "    <origin x=\"1\" y=\"2\" xAnchor=\"CENTER\" yAnchor=\"BOTTOM\" />\n"
           "</value>"},
    {2, PinnedShapeEnum::ARC,
           "<value startAngle=\"90\" endAngle=\"270\" closed=\"FALSE\">\n"
           "    <origin x=\"0\" y=\"0\" xAnchor=\"LEFT\" yAnchor=\"TOP\" />\n"
           "    <axis x=\"3\" y=\"4\" />\n"
           "</value>"},
    {2, PinnedShapeEnum::PATH,
           "<value width=\"100\" height=\"50\">\n"
           "    <origin x=\"5\" y=\"6\" xAnchor=\"LEFT\" yAnchor=\"TOP\" />\n"
           "    <commands>\n"
           "        <item struct=\"MoveToPath2DCommand{float}\">\n"
           "            <position x=\"1\" y=\"2\" xAnchor=\"LEFT\" yAnchor=\"TOP\" />\n"
           "        </item>\n"
           "        <item struct=\"CurveToPath2DCommand{float}\">\n"
           "            <p1 x=\"3\" y=\"4\" xAnchor=\"LEFT\" yAnchor=\"TOP\" />\n"
           "            <p2 x=\"5\" y=\"6\" xAnchor=\"PREV_LEFT\" yAnchor=\"PREV_TOP\" />\n"
           "            <p3 x=\"7\" y=\"8\" xAnchor=\"LEFT\" yAnchor=\"TOP\" />\n"
           "        </item>\n"
           "        <item struct=\"ArcPath2DCommand{float}\" rotation=\"30\" largeArc=\"TRUE\" clockwise=\"FALSE\">\n"
           "            <radius x=\"9\" y=\"10\" />\n"
           "            <endArc x=\"11\" y=\"12\" xAnchor=\"PREV_LEFT\" yAnchor=\"PREV_TOP\" />\n"
           "        </item>\n"
           "        <item struct=\"ClosePath2DCommand{float}\" />\n"
           "    </commands>\n"
           "</value>"},
    {2, PinnedShapeEnum::GRAPH,
           "<value width=\"8\" height=\"4\" minRange=\"-1\" maxRange=\"3\" interpolation=\"CUBIC\">\n"
           "    <origin x=\"0\" y=\"0\" xAnchor=\"LEFT\" yAnchor=\"TOP\" />\n"
           "    <values>\n"
           "        0.500000000 -1 \n"
           "        2 3 \n"
           "    </values>\n"
           "</value>"},
    {2, PinnedShapeEnum::ANCHORED_SPLINE,
           "<value width=\"200\" height=\"100\" type=\"NURBS_CUBIC\" closed=\"TRUE\">\n"
           "    <origin x=\"0\" y=\"0\" xAnchor=\"LEFT\" yAnchor=\"TOP\" />\n"
           "    <points>\n"
           "        <item x=\"10\" y=\"20\" xAnchor=\"LEFT\" yAnchor=\"TOP\" />\n"
           "        <item x=\"5\" y=\"5\" xAnchor=\"PREV_LEFT\" yAnchor=\"PREV_TOP\" />\n"
           "    </points>\n"
           "</value>"},
    {3, PinnedShapeEnum::ROUNDED_RECTANGLE,
           "\"value\":{\"width\":10, \"height\":20.500000000, \"fillet\":TRUE, \"filletRadius\":2, \n"
           "    \"origin\":{\"x\":1, \"y\":2, \"xAnchor\":\"CENTER\", \"yAnchor\":\"BOTTOM\"}\n"
           "}"},
    {3, PinnedShapeEnum::ARC,
           "\"value\":{\"startAngle\":90, \"endAngle\":270, \"closed\":FALSE, \n"
           "    \"origin\":{\"x\":0, \"y\":0, \"xAnchor\":\"LEFT\", \"yAnchor\":\"TOP\"}, \n"
           "    \"axis\":{\"x\":3, \"y\":4}\n"
           "}"},
    {3, PinnedShapeEnum::PATH,
           "\"value\":{\"width\":100, \"height\":50, \n"
           "    \"origin\":{\"x\":5, \"y\":6, \"xAnchor\":\"LEFT\", \"yAnchor\":\"TOP\"}, \n"
           "    \"commands\":[\n"
           "        {\"struct\":\"MoveToPath2DCommand{float}\", \n"
           "            \"position\":{\"x\":1, \"y\":2, \"xAnchor\":\"LEFT\", \"yAnchor\":\"TOP\"}\n"
           "        }, \n"
           "        {\"struct\":\"CurveToPath2DCommand{float}\", \n"
           "            \"p1\":{\"x\":3, \"y\":4, \"xAnchor\":\"LEFT\", \"yAnchor\":\"TOP\"}, \n"
           "            \"p2\":{\"x\":5, \"y\":6, \"xAnchor\":\"PREV_LEFT\", \"yAnchor\":\"PREV_TOP\"}, \n"
           "            \"p3\":{\"x\":7, \"y\":8, \"xAnchor\":\"LEFT\", \"yAnchor\":\"TOP\"}\n"
           "        }, \n"
           "        {\"struct\":\"ArcPath2DCommand{float}\", \"rotation\":30, \"largeArc\":TRUE, \"clockwise\":FALSE, \n"
           "            \"radius\":{\"x\":9, \"y\":10}, \n"
           "            \"endArc\":{\"x\":11, \"y\":12, \"xAnchor\":\"PREV_LEFT\", \"yAnchor\":\"PREV_TOP\"}\n"
           "        }, \n"
           "        {\"struct\":\"ClosePath2DCommand{float}\"}\n"
           "    ]\n"
           "}"},
    {3, PinnedShapeEnum::GRAPH,
           "\"value\":{\"width\":8, \"height\":4, \"minRange\":-1, \"maxRange\":3, \"interpolation\":\"CUBIC\", \n"
           "    \"origin\":{\"x\":0, \"y\":0, \"xAnchor\":\"LEFT\", \"yAnchor\":\"TOP\"}, \n"
           "    \"values\":[\n"
           "        0.500000000, -1, \n"
           "        2, 3\n"
           "    ]\n"
           "}"},
    {3, PinnedShapeEnum::ANCHORED_SPLINE,
           "\"value\":{\"width\":200, \"height\":100, \"type\":\"NURBS_CUBIC\", \"closed\":TRUE, \n"
           "    \"origin\":{\"x\":0, \"y\":0, \"xAnchor\":\"LEFT\", \"yAnchor\":\"TOP\"}, \n"
           "    \"points\":[\n"
           "        {\"x\":10, \"y\":20, \"xAnchor\":\"LEFT\", \"yAnchor\":\"TOP\"}, \n"
           "        {\"x\":5, \"y\":5, \"xAnchor\":\"PREV_LEFT\", \"yAnchor\":\"PREV_TOP\"}\n"
           "    ]\n"
           "}"},
};

// Compares only what is written, and only for the float instance; reading back is left to the
// round trips. A deliberate change to a format or to a builder's values shows up here as a
// difference in the full document.
TEST_F(ShapeFormatsTest, PinnedDocuments) {
  for (const PinnedDocument& pinned : PINNED_DOCUMENTS) {
    const StructureFormat& format = STRUCTURE_FORMATS[pinned.m_format];
    // Adds the serializer's name to a failure, since the comparison itself reports just the number
    // of the shape.
    SCOPED_TRACE(format.m_serializer);
    std::string bytes;
    switch (pinned.m_shape) {
      case PinnedShapeEnum::ROUNDED_RECTANGLE:
        bytes = write(format, makeRoundedRectangle<float>());
        break;
      case PinnedShapeEnum::ARC:
        bytes = write(format, makeArc<float>());
        break;
      case PinnedShapeEnum::PATH:
        bytes = write(format, makePath<float>());
        break;
      case PinnedShapeEnum::GRAPH:
        bytes = write(format, makeGraph<float>());
        break;
      case PinnedShapeEnum::ANCHORED_SPLINE:
        bytes = write(format, makeExtSpline<float>());
        break;
    }
    // Binary output is compared in hexadecimal because it contains zero bytes, which would end the
    // pinned C string early. Text output is compared as it is, including its spaces and line
    // breaks.
    EXPECT_EQ(pinned.m_format < 2 ? hex(bytes) : bytes, pinned.m_document) << static_cast<int>(pinned.m_shape);
  }
}

// The raw bytes with the Base128 count at p_offset replaced by 2^32 - 1.
std::string withHugeCount(const std::string& p_bytes, size_t p_offset) {
  // Base128 keeps seven bits a byte and sets the high bit while more follow: four ff bytes give 28
  // bits and 0f the last four, 32 in all. Only one byte is skipped at the offset, so the old count
  // must be below 128. The result is four bytes longer than the input.
  return p_bytes.substr(0, p_offset) + std::string("\xff\xff\xff\xff\x0f") + p_bytes.substr(p_offset + 1);
}

// Origin (two floats and two anchor bytes), width and height come before the array's count.
constexpr size_t RAW_COUNT_OFFSET = 18;

TEST_F(ShapeFormatsTest, ACountBeyondTheItemsThereAllocatesNothingForTheMissingOnes) {
  // Few enough points for a one-byte count, as withHugeCount needs.
  Array<Vector2<float>> points;
  for (int i = 0; i < 3; ++i) {
    points.pushBack(Vector2<float>(i, 1));
  }
  const std::string bytes = write(STRUCTURE_FORMATS[0], Polygon2D<float>(anchored<float>(0, 0), 1, 1, points));
  // Makes sure the offset really points at the count. If the fields before it change, the test
  // stops here instead of patching some other byte.
  ASSERT_EQ(bytes[RAW_COUNT_OFFSET], 3);
  Polygon2D<float> polygon;
  EXPECT_FALSE(read(STRUCTURE_FORMATS[0], withHugeCount(bytes, RAW_COUNT_OFFSET), polygon));
  // The three points that are there are read and kept, and the read fails at the missing fourth. A
  // failed read of a polygon thus leaves partial contents, unlike the commands of a path below.
  EXPECT_EQ(polygon.points.getSize(), 3u);
  // The capacity has to follow the items actually read. Reserving by the stored count would ask
  // for over four billion points before the first one is checked.
  EXPECT_LT(polygon.points.getAllocatedSize(), 16u);

  const std::string path = write(STRUCTURE_FORMATS[0], makePath<float>());
  // The path has the same leading fields as the polygon, so its count sits at the same offset.
  ASSERT_EQ(path[RAW_COUNT_OFFSET], 4);
  Path2D<float> target;
  // Gives the target one command of its own. The four commands in the document are complete, yet
  // they must neither replace it nor be added to it once the fifth cannot be read.
  target.close();
  EXPECT_FALSE(read(STRUCTURE_FORMATS[0], withHugeCount(path, RAW_COUNT_OFFSET), target));
  EXPECT_EQ(target.getCommands().getSize(), 1u);
}

// The commands read before the failing one are released, and the path keeps its own.
TEST_F(ShapeFormatsTest, ACommandThatFailsFourthLeavesTheCommandsAsTheyWere) {
  // Five commands, with the arc in fourth place, so three complete ones have already been created
  // when the read fails.
  Path2D<double> stored;
  stored.moveTo(anchored<double>(1, 1));
  stored.lineTo(anchored<double>(2, 2));
  stored.curveTo(anchored<double>(3, 3), anchored<double>(4, 4), anchored<double>(5, 5));
  stored.arc(Vector2<double>(1, 2), 3, TRUE, TRUE, anchored<double>(6, 6));
  stored.close();
  const std::string bytes = write(STRUCTURE_FORMATS[0], stored);
  // Cut inside the arc's end point: the closing item is its class name alone (a length byte and
  // 36 base64 characters), the end point's y and anchors the 10 bytes before it.
  const std::string closeItem = std::string("\x24") + "Q2xvc2VQYXRoMkRDb21tYW5ke2RvdWJsZX0=";
  // Checks the assumed tail before cutting by its length. A change in how items are named would
  // otherwise move the cut to another field unnoticed.
  ASSERT_EQ(bytes.substr(bytes.size() - closeItem.size()), closeItem);
  // In the double instance y takes 8 bytes and the two anchors 2, which makes the 10. The data now
  // ends right after the x of the arc's end point, so the command's class is found and most of its
  // fields are read before it fails.
  const std::string cut = bytes.substr(0, bytes.size() - closeItem.size() - 10);
  Path2D<double> path;
  path.moveTo(anchored<double>(9, 9));
  // Differs from the width of 0 in the document, so the last check can tell whether that field was
  // overwritten.
  path.width = 7;
  EXPECT_FALSE(read(STRUCTURE_FORMATS[0], cut, path));
  // The stored path also begins with a move command, so the ID alone would not show whose command
  // this is; the count of one does.
  ASSERT_EQ(path.getCommands().getSize(), 1u);
  EXPECT_EQ((*path.getCommands().beginConst())->getID(), 1u);
  // The fields before the commands were read.
  EXPECT_EQ(path.width, 0);
}

// An empty type name stands for no command; a name of another type keeps its place as the empty
// command.
TEST_F(ShapeFormatsTest, ItemsWithoutACommandClass) {
  // Circle is no command at all, and the second item is a command of the double instance, which
  // does not fit a float path. Only the third can be created as named. The origin is left out, and
  // the read still succeeds without it.
  const std::string xml =
      "<value width=\"1\" height=\"2\"><commands>"
      "<item struct=\"Circle{float}\" />"
      "<item struct=\"LineToPath2DCommand{double}\"><position x=\"1\" y=\"1\" /></item>"
      "<item struct=\"LineToPath2DCommand{float}\"><position x=\"3\" y=\"4\" /></item>"
      "</commands></value>";
  Path2D<float> path;
  ASSERT_TRUE(read(STRUCTURE_FORMATS[2], xml, path));
  std::vector<uint32_t> ids;
  // The iterator yields pointers to commands, hence the double access through it.
  for (auto it = path.getCommands().beginConst(); it != path.getCommands().endConst(); ++it) {
    ids.push_back((*it)->getID());
  }
  // Both unusable items remain as commands with ID 0, so the line command, ID 2, keeps its third
  // place. The extra parentheses stop the macro from splitting its arguments at the commas inside
  // the braces.
  EXPECT_EQ(ids, (std::vector<uint32_t>{0, 0, 2}));
}

}  // namespace zor_shape_formats_test
