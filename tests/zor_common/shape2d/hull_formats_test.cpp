// Contours and 2D hulls through the real raw, zbf, XML and JSON serializers: round trips, one
// pinned document a format, null contours, and the contours a read replaces or cuts off.
#include <gtest/gtest.h>

#include <string>

#include "zor_common/shape2d/polygon_hull2d.h"
#include "zor_core/serialization/support/structure_formats_fixture.h"

namespace zor_hull_formats_test {

using namespace zor;
using zor_core_test::STRUCTURE_FORMATS;
using zor_core_test::StructureFormat;

template <typename T>
Contour2D<T>* makeContour() {
  Contour2D<T>* contour = new Contour2D<T>();
  PolyPoint2D<T> point;
  point.index = 2;
  point.normal = Vector2<T>(0.5, -1);
  contour->points.pushBack(point);
  PolyEdge2D<T> edge;
  edge.indices[0] = 2;
  edge.indices[1] = 0;
  edge.normal = Vector2<T>(0, 1);
  contour->edges.pushBack(edge);
  contour->area = 1.5;
  contour->clockwise = FALSE;
  contour->hole = TRUE;
  contour->containerIndex = 3;
  return contour;
}

template <typename T>
PolygonHull2D<T> makeHull() {
  PolygonHull2D<T> hull;
  hull.origin = ExtVector2<T>(Vector2<T>(1, 2), 0, 0);
  hull.points.pushBack(Vector2<T>(0, 0));
  hull.points.pushBack(Vector2<T>(4, 0));
  hull.points.pushBack(Vector2<T>(0, 3));
  PolyTriangle2D<T> triangle;
  triangle.indices[1] = 1;
  triangle.indices[2] = 2;
  hull.triangles.pushBack(triangle);
  hull.contours.pushBack(nullptr);
  hull.contours.pushBack(makeContour<T>());
  return hull;
}

std::string hex(const std::string& p_bytes) {
  static const char DIGITS[] = "0123456789abcdef";
  std::string text;
  for (unsigned char byte : p_bytes) {
    text += DIGITS[byte >> 4];
    text += DIGITS[byte & 15];
  }
  return text;
}

class HullFormatsTest : public zor_core_test::StructureFormatsTest {
 protected:
  template <typename T>
  void expectRoundTrips() {
    Contour2D<T>* contour = makeContour<T>();
    const PolygonHull2D<T> hull = makeHull<T>();
    for (const StructureFormat& format : STRUCTURE_FORMATS) {
      SCOPED_TRACE(format.m_serializer);
      Contour2D<T> contourBack;
      ASSERT_TRUE(read(format, write(format, *contour), contourBack));
      EXPECT_TRUE(contourBack == *contour);
      PolygonHull2D<T> hullBack;
      ASSERT_TRUE(read(format, write(format, hull), hullBack));
      EXPECT_TRUE(hullBack == hull);
      ASSERT_EQ(hullBack.contours.getSize(), 2u);
      EXPECT_EQ(hullBack.contours[0], nullptr);
      ASSERT_NE(hullBack.contours[1], nullptr);
      EXPECT_TRUE(*hullBack.contours[1] == *hull.contours[1]);
    }
    contour->release();
  }
};

TEST_F(HullFormatsTest, ContoursAndHullsRoundTripThroughEveryFormat) {
  expectRoundTrips<float>();
  expectRoundTrips<double>();
}

TEST_F(HullFormatsTest, PinnedDocuments) {
  Contour2D<float>* contour = makeContour<float>();
  const PolygonHull2D<float> hull = makeHull<float>();
  struct Pinned {
    int m_format;
    bool m_hull;
    const char* m_document;
  };
  const Pinned pinned[] = {
      {0, false,
       "01020000000000003f000080bf01020200000000000000000000000000803f0000c03f000103000000"},
      {1, false,
       "05011062574670626c396f5a57466b5a58493d0108646d46736457553dfe0100000202185132397564473931636a4a45"
       "65325a736232463066513d3d060863473970626e527afd01fe010003085a57526e5a584d3dfd01fe0101050859584a6c"
       "59513d3d0b0002000c593278765932743361584e6c0100030008614739735a513d3d0100040014593239756447467062"
       "6d56795357356b5a58673d1000050003185547397365564276615735304d6b52375a6d78765958523902086157356b5a"
       "58673d1000000008626d397962574673fe010001040414566d566a644739794d6e746d624739686448303d020465413d"
       "3d0b0000000465513d3d0b0001000518554739736555566b5a3255795248746d624739686448303d020c6157356b6157"
       "4e6c63773d3dfd0110000008626d397962574673fe0100010401020000003f000080bf080a0c01020200030000000000"
       "00803f080d0f0000c03f00010324"},
      {2, false,
       "<value area=\"1.500000000\" clockwise=\"FALSE\" hole=\"TRUE\" containerIndex=\"3\">\n"
       "    <points>\n"
       "        <item index=\"2\">\n"
       "            <normal x=\"0.500000000\" y=\"-1\" />\n"
       "        </item>\n"
       "    </points>\n"
       "    <edges>\n"
       "        <item>\n"
       "            <indices>\n"
       "                2 0 \n"
       "            </indices>\n"
       "            <normal x=\"0\" y=\"1\" />\n"
       "        </item>\n"
       "    </edges>\n"
       "</value>"},
      {3, false,
       "\"value\":{\"area\":1.500000000, \"clockwise\":FALSE, \"hole\":TRUE, \"containerIndex\":3, \n"
       "    \"points\":[\n"
       "        {\"index\":2, \n"
       "            \"normal\":{\"x\":0.500000000, \"y\":-1}\n"
       "        }\n"
       "    ], \n"
       "    \"edges\":[\n"
       "        {\n"
       "            \"indices\":[\n"
       "                2, 0\n"
       "            ], \n"
       "            \"normal\":{\"x\":0, \"y\":1}\n"
       "        }\n"
       "    ]\n"
       "}"},
      {0, true,
       "0000803f0000004000000300000000000000000000804000000000000000000000404001030000000001000000020000"
       "00000200185132397564473931636a4a4565325a736232463066513d3d01020000000000003f000080bf010202000000"
       "00000000000000000000803f0000c03f000103000000"},
      {1, true,
       "08011062574670626c396f5a57466b5a58493d0108646d46736457553dfe01000002021c5547397365576476626b6831"
       "624777795248746d624739686448303d050862334a705a326c75fe010000030863473970626e527afd01fe0101040c64"
       "484a705957356e6247567afd01fe01020508635856685a484d3dfd01fe0103000c5932397564473931636e4d3dfd01fe"
       "010406031852586830566d566a644739794d6e746d624739686448303d040465413d3d0b0000000465513d3d0b000100"
       "0c654546755932687663673d3d030002000c655546755932687663673d3d030003000414566d566a644739794d6e746d"
       "624739686448303d020465413d3d0b0000000465513d3d0b000100051c5547397365565279615746755a32786c4d6b52"
       "375a6d787659585239010c6157356b61574e6c63773d3dfd0110000006185132397564473931636a4a4565325a736232"
       "463066536f3d060863473970626e527afd01fe010007085a57526e5a584d3dfd01fe0101080859584a6c59513d3d0b00"
       "02000c593278765932743361584e6c0100030008614739735a513d3d01000400145932397564474670626d5679535735"
       "6b5a58673d1000050007185547397365564276615735304d6b52375a6d78765958523902086157356b5a58673d100000"
       "0008626d397962574673fe010001040818554739736555566b5a3255795248746d624739686448303d020c6157356b61"
       "574e6c63773d3dfd0110000008626d397962574673fe010001040000803f0000004000000a0300000000000000000800"
       "00804000000000080000000000004040081c0103000102040507000102000000000000000000000a1851323975644739"
       "31636a4a4565325a736232463066513d3d01020000003f000080bf080a0c0102020003000000000000803f080d0f0000"
       "c03f0001033d4a7d"},
      {2, true,
       "<value>\n"
       "    <origin x=\"1\" y=\"2\" xAnchor=\"LEFT\" yAnchor=\"TOP\" />\n"
       "    <points>\n"
       "        <item x=\"0\" y=\"0\" />\n"
       "        <item x=\"4\" y=\"0\" />\n"
       "        <item x=\"0\" y=\"3\" />\n"
       "    </points>\n"
       "    <triangles>\n"
       "        <item>\n"
       "            <indices>\n"
       "                0 1 2 \n"
       "            </indices>\n"
       "        </item>\n"
       "    </triangles>\n"
       "    <quads />\n"
       "    <contours>\n"
       "        <item />\n"
       "        <item struct=\"Contour2D{float}\" area=\"1.500000000\" clockwise=\"FALSE\" hole=\"TRUE\" containerIndex=\"3\">\n"
       "            <points>\n"
       "                <item index=\"2\">\n"
       "                    <normal x=\"0.500000000\" y=\"-1\" />\n"
       "                </item>\n"
       "            </points>\n"
       "            <edges>\n"
       "                <item>\n"
       "                    <indices>\n"
       "                        2 0 \n"
       "                    </indices>\n"
       "                    <normal x=\"0\" y=\"1\" />\n"
       "                </item>\n"
       "            </edges>\n"
       "        </item>\n"
       "    </contours>\n"
       "</value>"},
      {3, true,
       "\"value\":{\n"
       "    \"origin\":{\"x\":1, \"y\":2, \"xAnchor\":\"LEFT\", \"yAnchor\":\"TOP\"}, \n"
       "    \"points\":[\n"
       "        {\"x\":0, \"y\":0}, \n"
       "        {\"x\":4, \"y\":0}, \n"
       "        {\"x\":0, \"y\":3}\n"
       "    ], \n"
       "    \"triangles\":[\n"
       "        {\n"
       "            \"indices\":[\n"
       "                0, 1, 2\n"
       "            ]\n"
       "        }\n"
       "    ], \n"
       "    \"quads\":[], \n"
       "    \"contours\":[\n"
       "        {}, \n"
       "        {\"struct\":\"Contour2D{float}\", \"area\":1.500000000, \"clockwise\":FALSE, \"hole\":TRUE, \"containerIndex\":3, \n"
       "            \"points\":[\n"
       "                {\"index\":2, \n"
       "                    \"normal\":{\"x\":0.500000000, \"y\":-1}\n"
       "                }\n"
       "            ], \n"
       "            \"edges\":[\n"
       "                {\n"
       "                    \"indices\":[\n"
       "                        2, 0\n"
       "                    ], \n"
       "                    \"normal\":{\"x\":0, \"y\":1}\n"
       "                }\n"
       "            ]\n"
       "        }\n"
       "    ]\n"
       "}"},
  };
  for (const Pinned& p : pinned) {
    const StructureFormat& format = STRUCTURE_FORMATS[p.m_format];
    const std::string bytes = p.m_hull ? write(format, hull) : write(format, *contour);
    EXPECT_EQ(p.m_format < 2 ? hex(bytes) : bytes, p.m_document) << format.m_serializer << (p.m_hull ? " hull" : " contour");
  }
  contour->release();
}

// The contours held go only once the stored list opens, and exactly the stored ones stay.
TEST_F(HullFormatsTest, StoredContoursReplaceTheOnesHeld) {
  PolygonHull2D<float> stored = makeHull<float>();
  stored.contours.pushBack(makeContour<float>());
  stored.contours[2]->containerIndex = 9;
  for (const StructureFormat& format : STRUCTURE_FORMATS) {
    SCOPED_TRACE(format.m_serializer);
    PolygonHull2D<float> target;
    target.contours.pushBack(makeContour<float>());
    target.contours.pushBack(makeContour<float>());
    Contour2D<float>* old = target.contours[0];
    old->addRef();
    ASSERT_TRUE(read(format, write(format, stored), target));
    EXPECT_EQ(old->getRefCount(), 0u) << "the hull let its old contour go";
    old->release();
    ASSERT_EQ(target.contours.getSize(), 3u);
    EXPECT_EQ(target.contours[0], nullptr);
    EXPECT_EQ(target.contours[2]->containerIndex, 9u);
  }
}

// Every cut of a zbf document that fails the read keeps at most the entries before the failing
// one and leaks nothing (the sanitizer's leak check watches the released contours).
TEST_F(HullFormatsTest, AContourThatFailsIsReleasedAndCutOff) {
  const PolygonHull2D<float> stored = makeHull<float>();
  const std::string bytes = write(STRUCTURE_FORMATS[1], stored);
  for (size_t cut = 1; cut < bytes.size(); ++cut) {
    PolygonHull2D<float> target;
    target.contours.pushBack(makeContour<float>());
    if (read(STRUCTURE_FORMATS[1], bytes.substr(0, cut), target)) {
      continue;
    }
    EXPECT_LE(target.contours.getSize(), 2u) << cut;
  }
}

}  // namespace zor_hull_formats_test
