// 3D shape values through the real raw, zbf, XML and JSON serializers: round trips in both
// instances and pinned documents of a hull, a lathe and a torus in every format, and of a sphere
// and a cylinder in XML.
#include <gtest/gtest.h>

#include <string>

#include "zor_common/shape3d/capsule.h"
#include "zor_common/shape3d/cone.h"
#include "zor_common/shape3d/cuboid.h"
#include "zor_common/shape3d/cylinder.h"
#include "zor_common/shape3d/extrusion.h"
#include "zor_common/shape3d/lathe.h"
#include "zor_common/shape3d/polygon_hull3d.h"
#include "zor_common/shape3d/sphere.h"
#include "zor_common/shape3d/spline3d.h"
#include "zor_common/shape3d/torus.h"
#include "zor_common/shape3d/tube.h"
#include "zor_core/serialization/support/structure_formats_fixture.h"

namespace zor_shape3d_formats_test {

using namespace zor;
using zor_core_test::STRUCTURE_FORMATS;
using zor_core_test::StructureFormat;

// The loop variable is unsigned because a plain char from 0x80 up may be negative, and its shifted
// value would then index before the table. Each byte gives two digits, the high half first: 0x3f
// becomes "3f". The digits are lower case like those in the pinned documents, which are compared
// as text.
std::string hex(const std::string& p_bytes) {
  static const char DIGITS[] = "0123456789abcdef";
  std::string text;
  for (unsigned char byte : p_bytes) {
    text += DIGITS[byte >> 4];
    text += DIGITS[byte & 15];
  }
  return text;
}

// This hull serves both the round trips and the pinned documents, so any change to its values must
// be carried into all four documents of PinnedDocuments. The quads stay empty on purpose of
// coverage: the documents thereby also fix how an empty array is written, as "<quads />" in XML
// and as [] in JSON.
template <typename T>
PolygonHull3D<T> makeHull() {
  PolygonHull3D<T> hull;
  hull.origin = ExtVector3<T>(Vector3<T>(1, 2, 3), 0, 0, 0);
  hull.points.pushBack(Vector3<T>(0, 0, 0));
  hull.points.pushBack(Vector3<T>(1, 0, 0));
  hull.points.pushBack(Vector3<T>(0, 1, 0));
  PolyTriangle3D<T> triangle;
  // The first index is left at its default, and the pinned "0 1 2" relies on that default being 0.
  triangle.indices[1] = 1;
  triangle.indices[2] = 2;
  triangle.normal = Vector3<T>(0, 0, 1);
  hull.triangles.pushBack(triangle);
  return hull;
}

// Reading and writing come from the base fixture. This class adds only the round trip that the
// tests below share.
class Shape3DFormatsTest : public zor_core_test::StructureFormatsTest {
 protected:
  // The type needs a default constructor, == and getClassName. The target is built anew for each
  // format, so a value read by an earlier format cannot hide a field that a later one loses. A
  // failed read leaves this helper at once, since ASSERT returns from the function it stands in:
  // the remaining formats are skipped for that value, but the calling test goes on to its next
  // one.
  template <typename S>
  void expectRoundTrip(const S& p_value) {
    for (const StructureFormat& format : STRUCTURE_FORMATS) {
      S back;
      ASSERT_TRUE(read(format, write(format, p_value), back)) << format.m_serializer;
      EXPECT_TRUE(back == p_value) << format.m_serializer << " " << p_value.getClassName().getData();
    }
  }
};

TEST_F(Shape3DFormatsTest, EveryClassRoundTripsThroughEveryFormat) {
  // The three anchors differ from each other and the coordinates differ in sign and size, so two
  // swapped fields or a lost sign would show in the comparison.
  expectRoundTrip(Shape3D<float>(ExtVector3<float>(Vector3<float>(1, -2, 3), 1, 2, 3)));
  expectRoundTrip(makeHull<float>());
  expectRoundTrip(makeHull<double>());
  // makeHull gives no quads, so one is added here to carry that array through the formats with an
  // element in it. Only its fourth index is set, which a reader that handled three indices as for
  // a triangle would lose.
  PolygonHull3D<double> quads = makeHull<double>();
  PolyQuad3D<double> quad;
  quad.indices[3] = 9;
  quads.quads.pushBack(quad);
  expectRoundTrip(quads);
}

// The coordinates, like the fractions 2.5 and 0.25 in the extrusion below, are exact in binary.
// Float and double therefore hold the same numbers and the text formats can give them back in a
// few digits, so a failure points to a field and not to rounding.
template <typename T>
Spline3D<T> makeSpline() {
  Array<Vector3<T>> points;
  points.pushBack(Vector3<T>(1, 2, 3));
  points.pushBack(Vector3<T>(-1, 0.5, 0));
  return Spline3D<T>(ExtVector3<T>(Vector3<T>(0, 1, 0), 0, 2, 0), SplineTypeEnum::BEZIER_QUADRATIC, points, TRUE);
}

// The two transformations have different members set: rotation and position at the start, scale
// and skew at the end. A serializer that wrote one of them twice, or exchanged them, would not
// give back an equal value. The two fillet types, CONVEX and ENGRAVED, tell the ends apart in the
// same way.
template <typename T>
Extrusion<T> makeExtrusion() {
  ShapeTransform3D<T> start;
  start.eulerRotation = Vector3<T>(10, 20, 30);
  start.position = Vector3<T>(0, 0, -5);
  ShapeTransform3D<T> end;
  end.scale = Vector3<T>(2, 3, 4);
  end.skew = Vector3<T>(0.25, 0, 0);
  return Extrusion<T>(ExtVector3<T>(Vector3<T>(1, 2, 3), 1, 0, 0), FALSE, TRUE, 2.5, FilletTypeEnum::CONVEX, TRUE,
                      TRUE, 4, FilletTypeEnum::ENGRAVED, start, end);
}

// Only four members are set and the rest keep their defaults, so the pinned lathe documents also
// fix those defaults: fillet radii of 10, caps TRUE, scales of 1. A changed default in the class
// will show up there first. The start transformation alone is moved, which tells it from the end
// one in the documents.
template <typename T>
Lathe<T> makeLathe() {
  Lathe<T> lathe;
  lathe.slice = TRUE;
  lathe.sliceTo = 90;
  lathe.sliceEndFilletType = FilletTypeEnum::HALFCIRCLE;
  lathe.startTransform.position = Vector3<T>(1, 0, 0);
  return lathe;
}

// The ring radius is not set, and the 200 in the pinned torus documents is the default. Setting
// only the start fillet, and not the end one, makes an exchange of the two visible.
template <typename T>
Torus<T> makeTorus() {
  Torus<T> torus;
  torus.origin.y = 1;
  torus.tubeRadius = 20;
  torus.sliceStartFillet = TRUE;
  return torus;
}

TEST_F(Shape3DFormatsTest, SplinesSolidsExtrusionsAndLathesRoundTripThroughEveryFormat) {
  expectRoundTrip(makeSpline<float>());
  expectRoundTrip(makeSpline<double>());
  // The negative size must come back with its sign, as the round trip compares the value as it was
  // stored and not a corrected one.
  expectRoundTrip(RoundedCuboid<float>(ExtVector3<float>(), 1, -2, 3, TRUE, 0.5));
  expectRoundTrip(Cuboid<double>(ExtVector3<double>(Vector3<double>(1, 1, 1), 0, 0, 0), 4, 5, 6));
  // A shape left at its defaults could come back equal even if nothing had been stored. The pinned
  // sphere below has slice FALSE and sliceEndCap TRUE without their being set, so both are turned
  // round here.
  Sphere<double> sphere;
  sphere.slice = TRUE;
  sphere.sliceEndCap = FALSE;
  expectRoundTrip(sphere);
  expectRoundTrip(makeTorus<float>());
  expectRoundTrip(makeTorus<double>());
  // The solids from here on follow the same plan: a few members are set, and the helper compares
  // the whole value after each format.
  Capsule<float> capsule;
  capsule.lowerFillet = TRUE;
  capsule.height = 7;
  expectRoundTrip(capsule);
  Cylinder<double> cylinder;
  // The pinned cylinder shows 10 for this radius by default, so a 3 can only come from the stored
  // data.
  cylinder.upperFilletRadius = 3;
  expectRoundTrip(cylinder);
  Cone<float> cone;
  cone.upperRadius = 12;
  expectRoundTrip(cone);
  Tube<double> tube;
  tube.sliceEndFillet = TRUE;
  expectRoundTrip(tube);
  // Both number types are run for the composite shapes, since the binary formats store a float and
  // a double in different widths.
  expectRoundTrip(makeExtrusion<float>());
  expectRoundTrip(makeExtrusion<double>());
  expectRoundTrip(makeLathe<float>());
  expectRoundTrip(makeLathe<double>());
}

TEST_F(Shape3DFormatsTest, PinnedDocuments) {
  // The documents are pinned for float alone; double is covered by the round trips.
  const PolygonHull3D<float> hull = makeHull<float>();
  // A document's place in this array is its index in STRUCTURE_FORMATS: two binary forms, then
  // XML, then JSON. The texts are exact down to the blanks, such as the one after the last index
  // in XML and the one after each comma at a line's end in JSON, and they have no final line
  // break. A deliberate change of a format means replacing the document here, and data already
  // stored in the old form deserves a thought before that is done.
  const char* const pinned[] = {
      "0000803f0000004000004040000000030000000000000000000000000000803f0000000000000000000000000000803f"
      "00000000010300000000010000000200000000000000000000000000803f00",
      "05011062574670626c396f5a57466b5a58493d0108646d46736457553dfe01000002021c5547397365576476626b6831"
      "6247777a5248746d624739686448303d040862334a705a326c75fe010000030863473970626e527afd01fe0101040c64"
      "484a705957356e6247567afd01fe01020508635856685a484d3dfd01fe010300031852586830566d566a644739794d33"
      "746d624739686448303d060465413d3d0b0000000465513d3d0b0001000465673d3d0b0002000c654546755932687663"
      "673d3d030003000c655546755932687663673d3d030004000c656b46755932687663673d3d030005000414566d566a64"
      "4739794d33746d624739686448303d030465413d3d0b0000000465513d3d0b0001000465673d3d0b000200051c554739"
      "7365565279615746755a32786c4d3052375a6d787659585239020c6157356b61574e6c63773d3dfd0110000008626d39"
      "7962574673fe010001040000803f00000040000040400000000f030000000000000000000000000c0000803f00000000"
      "000000000c000000000000803f000000000c2801030001020400000000000000000000803f0c1214000150",
      "<value>\n"
      "    <origin x=\"1\" y=\"2\" z=\"3\" xAnchor=\"LEFT\" yAnchor=\"TOP\" zAnchor=\"NEAR\" />\n"
      "    <points>\n"
      "        <item x=\"0\" y=\"0\" z=\"0\" />\n"
      "        <item x=\"1\" y=\"0\" z=\"0\" />\n"
      "        <item x=\"0\" y=\"1\" z=\"0\" />\n"
      "    </points>\n"
      "    <triangles>\n"
      "        <item>\n"
      "            <indices>\n"
      "                0 1 2 \n"
      "            </indices>\n"
      "            <normal x=\"0\" y=\"0\" z=\"1\" />\n"
      "        </item>\n"
      "    </triangles>\n"
      "    <quads />\n"
      "</value>",
      "\"value\":{\n"
      "    \"origin\":{\"x\":1, \"y\":2, \"z\":3, \"xAnchor\":\"LEFT\", \"yAnchor\":\"TOP\", \"zAnchor\":\"NEAR\"}, \n"
      "    \"points\":[\n"
      "        {\"x\":0, \"y\":0, \"z\":0}, \n"
      "        {\"x\":1, \"y\":0, \"z\":0}, \n"
      "        {\"x\":0, \"y\":1, \"z\":0}\n"
      "    ], \n"
      "    \"triangles\":[\n"
      "        {\n"
      "            \"indices\":[\n"
      "                0, 1, 2\n"
      "            ], \n"
      "            \"normal\":{\"x\":0, \"y\":0, \"z\":1}\n"
      "        }\n"
      "    ], \n"
      "    \"quads\":[]\n"
      "}",
  };
  // The bound must match the number of pinned documents, as the array is indexed by the same
  // counter.
  for (int format = 0; format < 4; ++format) {
    const std::string bytes = write(STRUCTURE_FORMATS[format], hull);
    // The first two formats are binary and may hold zero bytes, which a C string could not carry
    // and a failure message could not show well. They are turned into hex for the comparison,
    // while XML and JSON are compared as they are.
    EXPECT_EQ(format < 2 ? hex(bytes) : bytes, pinned[format]) << STRUCTURE_FORMATS[format].m_serializer;
  }
}

TEST_F(Shape3DFormatsTest, PinnedSolidAndLatheDocuments) {
  // The lathe and the torus are pinned in all four formats, the sphere and the cylinder in XML
  // only. A change to makeLathe or makeTorus must therefore be followed in four documents each.
  const Lathe<float> lathe = makeLathe<float>();
  const Torus<float> torus = makeTorus<float>();
  Sphere<float> sphere;
  // This is the only member changed, so every other value in the sphere's document is a default.
  sphere.sliceFrom = 45;
  // The cylinder is left untouched, which makes its document a list of the class's defaults:
  // radius 50, height 100, fillets off with a radius of 10, and a slice from 0 to 180 that is
  // switched off.
  const Cylinder<float> cylinder;
  // Each row ties a value already written to the text it must equal. m_format is an index into
  // STRUCTURE_FORMATS and has to be the same one that was used to write m_bytes, because it later
  // decides between hex and plain text and names the serializer in a failure.
  struct Pinned {
    const char* m_name;
    int m_format;
    // The output is held in a std::string because the binary formats contain zero bytes, at which
    // a C string would end.
    std::string m_bytes;
    const char* m_document;
  };
  // The values are written while this table is being built, so all the writing is done before the
  // first comparison. The two XML-only rows show two layouts: the sphere puts its own fields into
  // attributes of the value element, while the cylinder gives each field a child element with
  // blanks around its text. The origin is a child element in both. Moving a class from one layout
  // to the other changes its stored form even though its fields stay the same.
  const Pinned pinned[] = {
      {"lathe", 0, write(STRUCTURE_FORMATS[0], lathe),
       "00000000000000000000000000000001000000000000b44201000000204100010000002041030000803f000000000000"
       "00000000000000000000000000000000000000000000000000000000000000000000000000000000803f0000803f0000"
       "803f0000803f0000803f0000803f00000000000000000000000000000000000000000000000000000000000000000000"
       "00000000000000000000000000000000000000000000000000000000000000000000000000000000803f0000803f0000"
       "803f0000803f0000803f0000803f000000000000000000000000000000000000000000000000"},
      {"lathe", 1, write(STRUCTURE_FORMATS[1], lathe),
       "05011062574670626c396f5a57466b5a58493d0108646d46736457553dfe01000002021054474630614756375a6d7876"
       "595852390e0862334a705a326c75fe0100000308633278705932553d010001000c6332787059325647636d39740b0002"
       "000c633278705932565562773d3d0b0003001463327870593256546447467964454e6863413d3d010004001863327870"
       "593256546447467964455a706247786c64413d3d010005002063327870593256546447467964455a706247786c64464a"
       "685a476c3163773d3d0b0006001c63327870593256546447467964455a706247786c644652356347553d030007001063"
       "32787059325646626d52445958413d01000800146332787059325646626d5247615778735a58513d010009001c633278"
       "7059325646626d5247615778735a5852535957527064584d3d0b000a00186332787059325646626d5247615778735a58"
       "52556558426c03000b001463335268636e5255636d467563325a76636d303dfe01000c04105a57356b56484a68626e4e"
       "6d62334a74fe01000d04031852586830566d566a644739794d33746d624739686448303d060465413d3d0b0000000465"
       "513d3d0b0001000465673d3d0b0002000c654546755932687663673d3d030003000c655546755932687663673d3d0300"
       "04000c656b46755932687663673d3d0300050004205532686863475655636d467563325a76636d307a5248746d624739"
       "686448303d080c6347397a615852706232343dfe010000050862325a6d63325630fe01000105145a5856735a584a5362"
       "33526864476c7662673d3dfe01000205146332786c636e42536233526864476c7662673d3dfe010003050863324e6862"
       "47553dfe010004050c6347397a64464e6a5957786cfe01000505086332746c64773d3dfe010006050c6347397a64464e"
       "725a58633dfe010007050514566d566a644739794d33746d624739686448303d030465413d3d0b0000000465513d3d0b"
       "0001000465673d3d0b0002000000000000000000000000000000000f01000000000000b4420100000020410001000000"
       "2041030000803f00000000000000000c0000000000000000000000000c0000000000000000000000000c000000000000"
       "0000000000000c0000803f0000803f0000803f0c0000803f0000803f0000803f0c0000000000000000000000000c0000"
       "000000000000000000000c680000000000000000000000000c0000000000000000000000000c00000000000000000000"
       "00000c0000000000000000000000000c0000803f0000803f0000803f0c0000803f0000803f0000803f0c000000000000"
       "0000000000000c0000000000000000000000000c6801f9"},
      {"lathe", 2, write(STRUCTURE_FORMATS[2], lathe),
       "<value>\n"
       "    <origin x=\"0\" y=\"0\" z=\"0\" xAnchor=\"LEFT\" yAnchor=\"TOP\" zAnchor=\"NEAR\" />\n"
       "    <slice> TRUE </slice>\n"
       "    <sliceFrom> 0 </sliceFrom>\n"
       "    <sliceTo> 90 </sliceTo>\n"
       "    <sliceStartCap> TRUE </sliceStartCap>\n"
       "    <sliceStartFillet> FALSE </sliceStartFillet>\n"
       "    <sliceStartFilletRadius> 10 </sliceStartFilletRadius>\n"
       "    <sliceStartFilletType> LINEAR </sliceStartFilletType>\n"
       "    <sliceEndCap> TRUE </sliceEndCap>\n"
       "    <sliceEndFillet> FALSE </sliceEndFillet>\n"
       "    <sliceEndFilletRadius> 10 </sliceEndFilletRadius>\n"
       "    <sliceEndFilletType> HALFCIRCLE </sliceEndFilletType>\n"
       "    <startTransform>\n"
       "        <position x=\"1\" y=\"0\" z=\"0\" />\n"
       "        <offset x=\"0\" y=\"0\" z=\"0\" />\n"
       "        <eulerRotation x=\"0\" y=\"0\" z=\"0\" />\n"
       "        <slerpRotation x=\"0\" y=\"0\" z=\"0\" />\n"
       "        <scale x=\"1\" y=\"1\" z=\"1\" />\n"
       "        <postScale x=\"1\" y=\"1\" z=\"1\" />\n"
       "        <skew x=\"0\" y=\"0\" z=\"0\" />\n"
       "        <postSkew x=\"0\" y=\"0\" z=\"0\" />\n"
       "    </startTransform>\n"
       "    <endTransform>\n"
       "        <position x=\"0\" y=\"0\" z=\"0\" />\n"
       "        <offset x=\"0\" y=\"0\" z=\"0\" />\n"
       "        <eulerRotation x=\"0\" y=\"0\" z=\"0\" />\n"
       "        <slerpRotation x=\"0\" y=\"0\" z=\"0\" />\n"
       "        <scale x=\"1\" y=\"1\" z=\"1\" />\n"
       "        <postScale x=\"1\" y=\"1\" z=\"1\" />\n"
       "        <skew x=\"0\" y=\"0\" z=\"0\" />\n"
       "        <postSkew x=\"0\" y=\"0\" z=\"0\" />\n"
       "    </endTransform>\n"
       "</value>"},
      {"lathe", 3, write(STRUCTURE_FORMATS[3], lathe),
       "\"value\":{\n"
       "    \"origin\":{\"x\":0, \"y\":0, \"z\":0, \"xAnchor\":\"LEFT\", \"yAnchor\":\"TOP\", \"zAnchor\":\"NEAR\"}, \n"
       "    \"slice\":TRUE, \n"
       "    \"sliceFrom\":0, \n"
       "    \"sliceTo\":90, \n"
       "    \"sliceStartCap\":TRUE, \n"
       "    \"sliceStartFillet\":FALSE, \n"
       "    \"sliceStartFilletRadius\":10, \n"
       "    \"sliceStartFilletType\":\"LINEAR\", \n"
       "    \"sliceEndCap\":TRUE, \n"
       "    \"sliceEndFillet\":FALSE, \n"
       "    \"sliceEndFilletRadius\":10, \n"
       "    \"sliceEndFilletType\":\"HALFCIRCLE\", \n"
       "    \"startTransform\":{\n"
       "        \"position\":{\"x\":1, \"y\":0, \"z\":0}, \n"
       "        \"offset\":{\"x\":0, \"y\":0, \"z\":0}, \n"
       "        \"eulerRotation\":{\"x\":0, \"y\":0, \"z\":0}, \n"
       "        \"slerpRotation\":{\"x\":0, \"y\":0, \"z\":0}, \n"
       "        \"scale\":{\"x\":1, \"y\":1, \"z\":1}, \n"
       "        \"postScale\":{\"x\":1, \"y\":1, \"z\":1}, \n"
       "        \"skew\":{\"x\":0, \"y\":0, \"z\":0}, \n"
       "        \"postSkew\":{\"x\":0, \"y\":0, \"z\":0}\n"
       "    }, \n"
       "    \"endTransform\":{\n"
       "        \"position\":{\"x\":0, \"y\":0, \"z\":0}, \n"
       "        \"offset\":{\"x\":0, \"y\":0, \"z\":0}, \n"
       "        \"eulerRotation\":{\"x\":0, \"y\":0, \"z\":0}, \n"
       "        \"slerpRotation\":{\"x\":0, \"y\":0, \"z\":0}, \n"
       "        \"scale\":{\"x\":1, \"y\":1, \"z\":1}, \n"
       "        \"postScale\":{\"x\":1, \"y\":1, \"z\":1}, \n"
       "        \"skew\":{\"x\":0, \"y\":0, \"z\":0}, \n"
       "        \"postSkew\":{\"x\":0, \"y\":0, \"z\":0}\n"
       "    }\n"
       "}"},
      {"torus", 0, write(STRUCTURE_FORMATS[0], torus),
       "000000000000803f00000000000000000048430000a041000000000000003443010100002041010000002041"},
      {"torus", 1, write(STRUCTURE_FORMATS[1], torus),
       "03011062574670626c396f5a57466b5a58493d0108646d46736457553dfe0100000202105647397964584e375a6d7876"
       "595852390c0862334a705a326c75fe0100000310636d6c755a314a685a476c3163773d3d0b00010010644856695a564a"
       "685a476c3163773d3d0b00020008633278705932553d010003000c6332787059325647636d39740b0004000c63327870"
       "5932565562773d3d0b0005001463327870593256546447467964454e6863413d3d010006001863327870593256546447"
       "467964455a706247786c64413d3d010007002063327870593256546447467964455a706247786c64464a685a476c3163"
       "773d3d0b000800106332787059325646626d52445958413d01000900146332787059325646626d5247615778735a5851"
       "3d01000a001c6332787059325646626d5247615778735a5852535957527064584d3d0b000b00031852586830566d566a"
       "644739794d33746d624739686448303d060465413d3d0b0000000465513d3d0b0001000465673d3d0b0002000c654546"
       "755932687663673d3d030003000c655546755932687663673d3d030004000c656b46755932687663673d3d0300050000"
       "0000000000803f000000000000000f000048430000a0410000000000000034430101000020410100000020412d"},
      {"torus", 2, write(STRUCTURE_FORMATS[2], torus),
       "<value>\n"
       "    <origin x=\"0\" y=\"1\" z=\"0\" xAnchor=\"LEFT\" yAnchor=\"TOP\" zAnchor=\"NEAR\" />\n"
       "    <ringRadius> 200 </ringRadius>\n"
       "    <tubeRadius> 20 </tubeRadius>\n"
       "    <slice> FALSE </slice>\n"
       "    <sliceFrom> 0 </sliceFrom>\n"
       "    <sliceTo> 180 </sliceTo>\n"
       "    <sliceStartCap> TRUE </sliceStartCap>\n"
       "    <sliceStartFillet> TRUE </sliceStartFillet>\n"
       "    <sliceStartFilletRadius> 10 </sliceStartFilletRadius>\n"
       "    <sliceEndCap> TRUE </sliceEndCap>\n"
       "    <sliceEndFillet> FALSE </sliceEndFillet>\n"
       "    <sliceEndFilletRadius> 10 </sliceEndFilletRadius>\n"
       "</value>"},
      {"torus", 3, write(STRUCTURE_FORMATS[3], torus),
       "\"value\":{\n"
       "    \"origin\":{\"x\":0, \"y\":1, \"z\":0, \"xAnchor\":\"LEFT\", \"yAnchor\":\"TOP\", \"zAnchor\":\"NEAR\"}, \n"
       "    \"ringRadius\":200, \n"
       "    \"tubeRadius\":20, \n"
       "    \"slice\":FALSE, \n"
       "    \"sliceFrom\":0, \n"
       "    \"sliceTo\":180, \n"
       "    \"sliceStartCap\":TRUE, \n"
       "    \"sliceStartFillet\":TRUE, \n"
       "    \"sliceStartFilletRadius\":10, \n"
       "    \"sliceEndCap\":TRUE, \n"
       "    \"sliceEndFillet\":FALSE, \n"
       "    \"sliceEndFilletRadius\":10\n"
       "}"},
      {"sphere", 2, write(STRUCTURE_FORMATS[2], sphere),
       "<value radius=\"100\" slice=\"FALSE\" sliceFrom=\"45\" sliceTo=\"180\" sliceStartCap=\"TRUE\" sliceEndCap=\"TRUE\">\n"
       "    <origin x=\"0\" y=\"0\" z=\"0\" xAnchor=\"LEFT\" yAnchor=\"TOP\" zAnchor=\"NEAR\" />\n"
       "</value>"},
      {"cylinder", 2, write(STRUCTURE_FORMATS[2], cylinder),
       "<value>\n"
       "    <origin x=\"0\" y=\"0\" z=\"0\" xAnchor=\"LEFT\" yAnchor=\"TOP\" zAnchor=\"NEAR\" />\n"
       "    <radius> 50 </radius>\n"
       "    <height> 100 </height>\n"
       "    <upperCap> TRUE </upperCap>\n"
       "    <upperFillet> FALSE </upperFillet>\n"
       "    <upperFilletRadius> 10 </upperFilletRadius>\n"
       "    <lowerCap> TRUE </lowerCap>\n"
       "    <lowerFillet> FALSE </lowerFillet>\n"
       "    <lowerFilletRadius> 10 </lowerFilletRadius>\n"
       "    <slice> FALSE </slice>\n"
       "    <sliceFrom> 0 </sliceFrom>\n"
       "    <sliceTo> 180 </sliceTo>\n"
       "    <sliceStartCap> TRUE </sliceStartCap>\n"
       "    <sliceEndCap> TRUE </sliceEndCap>\n"
       "</value>"},
  };
  // A mismatch does not end the loop, so one run reports every document that differs.
  for (const Pinned& p : pinned) {
    // The name and the serializer are added to the message because all rows fail on this same line
    // and could not be told apart otherwise.
    EXPECT_EQ(p.m_format < 2 ? hex(p.m_bytes) : p.m_bytes, p.m_document)
        << p.m_name << " " << STRUCTURE_FORMATS[p.m_format].m_serializer;
  }
}

}  // namespace zor_shape3d_formats_test
