// The vertex attribute and UV mapping values through the real raw, zbf, XML and JSON serializers:
// one document a format pinned, round trips, what an absent key reads as, and the fields by path.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "zor_common/graphics/values/uv_mapping_2d.h"
#include "zor_common/graphics/values/vertex_attribute_info.h"
#include "zor_core/serialization/support/structure_formats_fixture.h"

namespace zor_graphics_values_formats_test {

using namespace zor;
using zor_core_test::STRUCTURE_FORMATS;
using zor_core_test::StructureFormat;

// Turns binary documents into printable text, two lower-case digits a byte, so that they can be
// pinned as literals and a mismatch can be read.
std::string hex(const std::string& p_bytes) {
  std::string text;
  // Two digits and the terminating zero need three characters.
  char digits[4];
  // The loop variable is unsigned on purpose: a signed char holding 0x80 would be widened to a
  // negative int and print as ffffff80, cut off by the small buffer.
  for (unsigned char byte : p_bytes) {
    std::snprintf(digits, sizeof(digits), "%02x", byte);
    text += digits;
  }
  return text;
}

// The last two arguments, offset 24 and size 8, differ from the defaults 0 and 12. A format that
// stored them would therefore be noticed when the document is read back.
VertexAttributeInfo makeAttribute() {
  return VertexAttributeInfo(3, VertexAttributeFormatEnum::TEXCOORD1, VariableTypeEnum::ZOR_VARIABLE_VECTOR2_FLOAT, 2,
                             24, 8);
}

// The matrix is the identity apart from element 2, the third value of the first row, which shows
// in the documents as 0.5. The anchors 5 and 0 are the ones the text formats write as PREV_LEFT
// and TOP. The switches alternate, so reading them in the wrong order gives a different value.
UVMapping2D makeMapping() {
  Matrix3x3<float> transform;
  transform.v[2] = 0.5f;
  return UVMapping2D(transform, ExtVector2<float>(Vector2<float>(1, 2), 5, 0), TRUE, FALSE, TRUE);
}

// Compares all six fields, including offset and size, which the formats don't store. Expected
// values must therefore spell out what the reader had in those two.
bool_t sameAttribute(const VertexAttributeInfo& p_a, const VertexAttributeInfo& p_b) {
  return p_a.location == p_b.location && p_a.format == p_b.format && p_a.type == p_b.type && p_a.items == p_b.items &&
         p_a.offset == p_b.offset && p_a.size == p_b.size;
}

bool_t sameMapping(const UVMapping2D& p_a, const UVMapping2D& p_b) {
  return p_a.transform == p_b.transform && p_a.origin == p_b.origin && p_a.absoluteCoords == p_b.absoluteCoords &&
         p_a.hDisplayScaling == p_b.hDisplayScaling && p_a.vDisplayScaling == p_b.vDisplayScaling;
}

// The base fixture supplies write() and read(), which take one of the formats and a value.
class GraphicsValuesFormatsTest : public zor_core_test::StructureFormatsTest {};

struct PinnedDocument {
  // Index into STRUCTURE_FORMATS: 0 is raw, 1 zbf, 2 XML and 3 JSON. Reordering that array would
  // pair these documents with the wrong serializers.
  int m_format;
  // TRUE for makeMapping(), FALSE for makeAttribute().
  bool_t m_mapping;
  // Raw and zbf as hexadecimal bytes, XML and JSON as text.
  const char* m_document;
};

// Raw: the attribute's format and type as 16-bit values, then location and items; the mapping's
// matrix as a counted run of nine floats, the origin's two floats and anchor bytes, the switches.
// Zbf: the structure table of the header pass, then the value block. The text formats name the
// enumerations; the attribute is all attributes, the mapping all content.
const PinnedDocument PINNED_DOCUMENTS[] = {
    {0, FALSE, "060011000300000002000000"},
    {0, TRUE,
           "090000803f000000000000003f000000000000803f0000000000000000000000000000803f0000803f000000400500010001"},
    {1, FALSE,
           "02011062574670626c396f5a57466b5a58493d0108646d46736457553dfe01000002021c566d56796447563451585230"
           "636d6c696458526c5357356d62773d3d04085a6d397962574630100000000864486c775a513d3d100001000c6247396a"
           "595852706232343d10000200086158526c62584d3d100003000c22030204"},
    {1, TRUE,
           "04011062574670626c396f5a57466b5a58493d0108646d46736457553dfe01000002021056565a4e595842776157356e"
           "4d6b513d050c64484a68626e4e6d62334a74fe010000030862334a705a326c75fe010001041459574a7a623278316447"
           "5644623239795a484d3d0100020014614552706333427359586c54593246736157356e0100030014646b527063334273"
           "59586c54593246736157356e01000400031854574630636d6c344d33677a65325a736232463066513d3d010464673d3d"
           "fd010b0000041852586830566d566a644739794d6e746d624739686448303d040465413d3d0b0000000465513d3d0b00"
           "01000c654546755932687663673d3d030002000c655546755932687663673d3d03000300090000803f00000000000000"
           "3f000000000000803f0000000000000000000000000000803f25260000803f0000004005000a01000135"},
    {2, FALSE, "<value format=\"TEXCOORD1\" type=\"VECTOR2_FLOAT\" location=\"3\" items=\"2\" />"},
    {2, TRUE,
           "<value>\n"
           "    <transform>\n"
           "        <v>\n"
           "            1 0 0.500000000 \n"
           "            0 1 0 \n"
           "            0 0 1 \n"
           "        </v>\n"
           "    </transform>\n"
           "    <origin x=\"1\" y=\"2\" xAnchor=\"PREV_LEFT\" yAnchor=\"TOP\" />\n"
           "    <absoluteCoords> TRUE </absoluteCoords>\n"
           "    <hDisplayScaling> FALSE </hDisplayScaling>\n"
           "    <vDisplayScaling> TRUE </vDisplayScaling>\n"
           "</value>"},
    {3, FALSE, "\"value\":{\"format\":\"TEXCOORD1\", \"type\":\"VECTOR2_FLOAT\", \"location\":3, \"items\":2}"},
    {3, TRUE,
           "\"value\":{\n"
           "    \"transform\":{\n"
           "        \"v\":[\n"
           "            1, 0, 0.500000000, \n"
           "            0, 1, 0, \n"
           "            0, 0, 1\n"
           "        ]\n"
           "    }, \n"
           "    \"origin\":{\"x\":1, \"y\":2, \"xAnchor\":\"PREV_LEFT\", \"yAnchor\":\"TOP\"}, \n"
           "    \"absoluteCoords\":TRUE, \n"
           "    \"hDisplayScaling\":FALSE, \n"
           "    \"vDisplayScaling\":TRUE\n"
           "}"},
};

// Checks both directions on the same bytes: the writer must produce the pinned document exactly,
// and the reader must restore the value from what was written. A change in layout that the reader
// and writer share would pass a round trip and is caught by the pinned text.
TEST_F(GraphicsValuesFormatsTest, PinnedDocumentsReadBackAsWritten) {
  for (const PinnedDocument& pinned : PINNED_DOCUMENTS) {
    const StructureFormat& format = STRUCTURE_FORMATS[pinned.m_format];
    SCOPED_TRACE(format.m_serializer);
    const std::string bytes = pinned.m_mapping ? write(format, makeMapping()) : write(format, makeAttribute());
    // The two binary formats, indexes 0 and 1, are compared as hexadecimal text, the others as
    // they are.
    EXPECT_EQ(pinned.m_format < 2 ? hex(bytes) : bytes, pinned.m_document) << (pinned.m_mapping ? "mapping" : "attribute");
    if (pinned.m_mapping) {
      // The target starts with each switch opposite to makeMapping(), and with a default matrix
      // and origin. A field the reader skipped would keep its old content and fail the comparison.
      UVMapping2D back(Matrix3x3<float>(), ExtVector2<float>(), FALSE, TRUE, FALSE);
      ASSERT_TRUE(read(format, bytes, back));
      EXPECT_TRUE(sameMapping(back, makeMapping()));
    } else {
      // Offset and size are the layout's: they are not stored and keep what the reader had.
      VertexAttributeInfo back;
      ASSERT_TRUE(read(format, bytes, back));
      // The written attribute had offset 24 and size 8, yet the expected value carries 0 and 12,
      // the defaults of the freshly built target.
      EXPECT_TRUE(sameAttribute(back, VertexAttributeInfo(3, VertexAttributeFormatEnum::TEXCOORD1,
                                                          VariableTypeEnum::ZOR_VARIABLE_VECTOR2_FLOAT, 2, 0, 12)));
    }
  }
}

TEST_F(GraphicsValuesFormatsTest, CustomAndNegativeFormatsRoundTripButOnlySixteenBitsSurvive) {
  for (const StructureFormat& format : STRUCTURE_FORMATS) {
    SCOPED_TRACE(format.m_serializer);
    // CUSTOM is -1, so the sign has to survive storage in 16 bits. Offset and size are the same in
    // this value and in the target below; since they aren't stored, the full comparison could not
    // succeed otherwise.
    VertexAttributeInfo custom(7, VertexAttributeFormatEnum::CUSTOM, VariableTypeEnum::ZOR_VARIABLE_COLOR_RGBA_DOUBLE,
                               4, 0, 12);
    // Location, format, type and items all differ from the value being written, so each must
    // really be read.
    VertexAttributeInfo back(1, VertexAttributeFormatEnum::NORMAL, VariableTypeEnum::ZOR_VARIABLE_FLOAT, 1, 0, 12);
    ASSERT_TRUE(read(format, write(format, custom), back));
    EXPECT_TRUE(sameAttribute(back, custom));

    // 0x10006 is 65536 + 6. Its upper half is lost in storage, so 6 comes back, the number of
    // TEXCOORD1. This holds for the text formats as well, because the loop runs over every format.
    VertexAttributeInfo wide(0, static_cast<VertexAttributeFormatEnum>(0x10006), VariableTypeEnum::ZOR_VARIABLE_FLOAT,
                             1, 0, 12);
    ASSERT_TRUE(read(format, write(format, wide), back));
    EXPECT_EQ(static_cast<int32_t>(back.format), 6);
  }
}

// A document without "format" and "type" reads them as 0; one without "location" and "items"
// keeps what the value had.
TEST_F(GraphicsValuesFormatsTest, AbsentKeysReadAsTheFamilysZeroOrKeepTheField) {
  // Empty documents in the two text formats, where a missing key can be written at all by leaving
  // the name out.
  const struct {
    int m_format;
    const char* m_document;
  } documents[] = {
      {2, "<value />"},
      {3, "\"value\":{}"},
  };
  for (const auto& document : documents) {
    SCOPED_TRACE(document.m_document);
    // No field holds 0 or its default, so a kept field and a reset one can be told apart. COLOR2
    // has to become POSITION, which is 0, and the float type has to become NONE, while 9, 3, 16
    // and 4 stay.
    VertexAttributeInfo attribute(9, VertexAttributeFormatEnum::COLOR2, VariableTypeEnum::ZOR_VARIABLE_FLOAT, 3, 16, 4);
    ASSERT_TRUE(read(STRUCTURE_FORMATS[document.m_format], document.m_document, attribute));
    EXPECT_TRUE(sameAttribute(attribute, VertexAttributeInfo(9, VertexAttributeFormatEnum::POSITION,
                                                             VariableTypeEnum::ZOR_VARIABLE_NONE, 3, 16, 4)));
    // Nothing in the mapping falls back to zero: the read succeeds, and the matrix, origin and
    // switches stay as makeMapping() set them.
    UVMapping2D mapping = makeMapping();
    ASSERT_TRUE(read(STRUCTURE_FORMATS[document.m_format], document.m_document, mapping));
    EXPECT_TRUE(sameMapping(mapping, makeMapping()));
  }
}

TEST(GraphicsValuesTest, DefaultsClearAndCopy) {
  // The default describes one position of three floats, which gives the size of 12 bytes: 3 times
  // 4.
  EXPECT_TRUE(sameAttribute(VertexAttributeInfo(), VertexAttributeInfo(0, VertexAttributeFormatEnum::POSITION,
                                                                       VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT,
                                                                       1, 0, 12)));
  VertexAttributeInfo attribute = makeAttribute();
  // For the attribute, clear() restores the complete default state, offset and size included.
  attribute.clear();
  EXPECT_TRUE(sameAttribute(attribute, VertexAttributeInfo()));
  attribute = makeAttribute();
  // Assignment through a reference to the same object is a self-assignment, which must leave all
  // six fields intact.
  VertexAttributeInfo& self = attribute;
  attribute = self;
  EXPECT_TRUE(sameAttribute(attribute, makeAttribute()));

  UVMapping2D mapping;
  EXPECT_TRUE(mapping.transform == Matrix3x3<float>());
  EXPECT_TRUE(mapping.origin == ExtVector2<float>());
  mapping = makeMapping();
  // For the mapping, clear() is narrower than for the attribute: the switches go to FALSE, but the
  // matrix and the origin keep their values. Code that needs a neutral mapping can't rely on
  // clear() and has to assign a new one.
  mapping.clear();
  EXPECT_TRUE(mapping.transform == makeMapping().transform);
  EXPECT_TRUE(mapping.origin == makeMapping().origin);
  EXPECT_FALSE(mapping.absoluteCoords);
  EXPECT_FALSE(mapping.vDisplayScaling);

  EXPECT_STREQ(VertexAttributeInfo().getClassName().getData(), "VertexAttributeInfo");
  EXPECT_STREQ(UVMapping2D().getClassName().getData(), "UVMapping2D");
}

// Null where p_field is; else a reference of p_type to p_field, released here.
void expectReference(VariableReference* p_reference, void* p_field, VariableTypeEnum p_type) {
  // A null field in a row means that the path must be refused, so there is no reference to
  // release.
  if (p_field == nullptr) {
    EXPECT_EQ(p_reference, nullptr);
    return;
  }
  // Ends this helper before the pointer is used; nothing is leaked, since the pointer is null in
  // that case.
  ASSERT_NE(p_reference, nullptr);
  EXPECT_EQ(p_reference->getPointer(), p_field);
  EXPECT_EQ(p_reference->getType(), p_type);
  // The lookup hands its reference over to the caller, so it is given back here, after the last
  // use.
  p_reference->release();
}

TEST(GraphicsValuesTest, FieldsByPath) {
  VertexAttributeInfo attribute;
  // The two enumeration fields answer as INT32 and ignore whatever follows the dot, so
  // "format.anything" still gives the format. The plain number fields refuse a longer path, names
  // are case-sensitive, and an empty path finds nothing.
  const struct {
    const char* m_path;
    // Address inside the attribute above, so the lookup must refer to the live field and not to a
    // copy.
    void* m_field;
    VariableTypeEnum m_type;
  } attributeCases[] = {
      {"format", &attribute.format, VariableTypeEnum::ZOR_VARIABLE_INT32},
      {"format.anything", &attribute.format, VariableTypeEnum::ZOR_VARIABLE_INT32},
      {"type.x", &attribute.type, VariableTypeEnum::ZOR_VARIABLE_INT32},
      {"location", &attribute.location, VariableTypeEnum::ZOR_VARIABLE_UINT32},
      {"size", &attribute.size, VariableTypeEnum::ZOR_VARIABLE_UINT32},
      {"location.x", nullptr, VariableTypeEnum::ZOR_VARIABLE_NONE},
      {"Format", nullptr, VariableTypeEnum::ZOR_VARIABLE_NONE},
      {"", nullptr, VariableTypeEnum::ZOR_VARIABLE_NONE},
  };
  for (const auto& row : attributeCases) {
    SCOPED_TRACE(row.m_path);
    expectReference(attribute.getVariableReferenceByPath(String(row.m_path)), row.m_field, row.m_type);
  }

  UVMapping2D mapping;
  // The origin is a structure of its own, so "origin.x" goes on into it and gives a float, while
  // "origin" alone gives the whole vector. A switch answers as UINT8 and refuses a longer path.
  // "offset" is a field of the attribute, not of the mapping.
  const struct {
    const char* m_path;
    void* m_field;
    VariableTypeEnum m_type;
  } mappingCases[] = {
      {"transform", &mapping.transform, VariableTypeEnum::ZOR_VARIABLE_MATRIX3x3_FLOAT},
      {"origin", &mapping.origin, VariableTypeEnum::ZOR_VARIABLE_EXT_VECTOR2_FLOAT},
      {"origin.x", &mapping.origin.x, VariableTypeEnum::ZOR_VARIABLE_FLOAT},
      {"hDisplayScaling", &mapping.hDisplayScaling, VariableTypeEnum::ZOR_VARIABLE_UINT8},
      {"hDisplayScaling.x", nullptr, VariableTypeEnum::ZOR_VARIABLE_NONE},
      {"offset", nullptr, VariableTypeEnum::ZOR_VARIABLE_NONE},
  };
  for (const auto& row : mappingCases) {
    SCOPED_TRACE(row.m_path);
    // The lookup must run on the same mapping object whose field addresses the rows hold.
    expectReference(mapping.getVariableReferenceByPath(String(row.m_path)), row.m_field, row.m_type);
  }
}

}  // namespace zor_graphics_values_formats_test
