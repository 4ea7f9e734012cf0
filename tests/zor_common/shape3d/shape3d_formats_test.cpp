// 3D shape values through the real raw, zbf, XML and JSON serializers: round trips in both
// instances and one pinned document a format.
#include <gtest/gtest.h>

#include <string>

#include "zor_common/shape3d/polygon_hull3d.h"
#include "zor_core/serialization/support/structure_formats_fixture.h"

namespace zor_shape3d_formats_test {

using namespace zor;
using zor_core_test::STRUCTURE_FORMATS;
using zor_core_test::StructureFormat;

std::string hex(const std::string& p_bytes) {
  static const char DIGITS[] = "0123456789abcdef";
  std::string text;
  for (unsigned char byte : p_bytes) {
    text += DIGITS[byte >> 4];
    text += DIGITS[byte & 15];
  }
  return text;
}

template <typename T>
PolygonHull3D<T> makeHull() {
  PolygonHull3D<T> hull;
  hull.origin = ExtVector3<T>(Vector3<T>(1, 2, 3), 0, 0, 0);
  hull.points.pushBack(Vector3<T>(0, 0, 0));
  hull.points.pushBack(Vector3<T>(1, 0, 0));
  hull.points.pushBack(Vector3<T>(0, 1, 0));
  PolyTriangle3D<T> triangle;
  triangle.indices[1] = 1;
  triangle.indices[2] = 2;
  triangle.normal = Vector3<T>(0, 0, 1);
  hull.triangles.pushBack(triangle);
  return hull;
}

class Shape3DFormatsTest : public zor_core_test::StructureFormatsTest {
 protected:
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
  expectRoundTrip(Shape3D<float>(ExtVector3<float>(Vector3<float>(1, -2, 3), 1, 2, 3)));
  expectRoundTrip(makeHull<float>());
  expectRoundTrip(makeHull<double>());
  PolygonHull3D<double> quads = makeHull<double>();
  PolyQuad3D<double> quad;
  quad.indices[3] = 9;
  quads.quads.pushBack(quad);
  expectRoundTrip(quads);
}

TEST_F(Shape3DFormatsTest, PinnedDocuments) {
  const PolygonHull3D<float> hull = makeHull<float>();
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
  for (int format = 0; format < 4; ++format) {
    const std::string bytes = write(STRUCTURE_FORMATS[format], hull);
    EXPECT_EQ(format < 2 ? hex(bytes) : bytes, pinned[format]) << STRUCTURE_FORMATS[format].m_serializer;
  }
}

}  // namespace zor_shape3d_formats_test
