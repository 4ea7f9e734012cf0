// The zbf serializer on its own: its identity and registration, the life of one document, the
// stored form of every kind of value (expected bytes written out by hand) and the header pass
// that describes each structure once and emits the structure table.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_core/core_test_support.h"
#include "zor_core/serialization/support/zbf_writer_bytes.h"
#include "zor_core/serialization/zbf_deserializer.h"
#include "zor_core/serialization/zbf_serializer.h"

namespace zor_zbf_serializer_test {

using zor::bool_t;
using zor::IObject;
using zor::String;
using zor::ZbfSerializer;
using zor_core_test::Bytes;
using zor_core_test::hexOf;
using zor_core_test::outputOf;
using zor_core_test::text;
using zor_core_test::operator+;

// Stands in for a type name that a field does not need and for a GUID text that is left out.
// Fields declared with it are expected to carry structure id 00 in the table.
const String NO_NAME;
const char* const ELEMENT_GUID_TEXT = "6a1f0c3e-2b4d-4e5f-8a9b-0c1d2e3f4a5b";
// The bytes follow the digits of the text from left to right: 6a1f0c3e is stored as 6a 1f 0c 3e.
// No group is swapped into little-endian order, so the two constants must be changed together,
// digit pair by digit pair.
const Bytes ELEMENT_GUID_BYTES{0x6a, 0x1f, 0x0c, 0x3e, 0x2b, 0x4d, 0x4e, 0x5f,
                               0x8a, 0x9b, 0x0c, 0x1d, 0x2e, 0x3f, 0x4a, 0x5b};

// Adds nothing to its base; it gives the tests here a suite name of their own while they share the
// base's set-up.
class ZbfSerializerTest : public zor_core_test::CoreInitializedTest {};

// The object is created by two routes and each route is checked against the other's key: the one
// made by name must report the class GUID, and the one made by GUID must report the class name.
TEST_F(ZbfSerializerTest, IsCreatedByNameAndGUIDAndAnswersForItsClassChain) {
  IObject* byName = zor_createObjectFromName(String("ZbfSerializer"));
  ASSERT_NE(byName, nullptr);
  EXPECT_EQ(byName->getClassGUID(), ZOR_ZBF_SERIALIZER_CLASS_GUID);
  IObject* byGUID = zor_createObjectFromGUIDAndTypeName(ZOR_ZBF_SERIALIZER_CLASS_GUID, String());
  ASSERT_NE(byGUID, nullptr);
  EXPECT_STREQ(byGUID->getClassName().getData(), "ZbfSerializer");
  // The serializer must answer for its own class and for both classes above it. The deserializer's
  // GUID is the counter-example: a lookup that accepted everything would pass this loop but fail
  // there.
  for (const GUID_t& guid : {ZOR_ZBF_SERIALIZER_CLASS_GUID, ZOR_SERIALIZER_CLASS_GUID, ZOR_OBJECT_CLASS_GUID}) {
    EXPECT_TRUE(byName->findClassGUID(guid));
  }
  EXPECT_FALSE(byName->findClassGUID(ZOR_ZBF_DESERIALIZER_CLASS_GUID));
  EXPECT_EQ(byName->findInterfaceObjectByClassGUID(ZOR_ZBF_SERIALIZER_CLASS_GUID), byName);
  // The flags are read through the interface found by GUID, not through the concrete class, which
  // is how a caller that knows only ISerializer would reach them. The pointer refers to byName's
  // object, so it must not be used after byName is released.
  zor::ISerializer* serializer = static_cast<zor::ISerializer*>(
      byName->findInterfaceObjectByClassGUID(ZOR_SERIALIZER_CLASS_GUID));
  ASSERT_NE(serializer, nullptr);
  EXPECT_TRUE(serializer->isBinary());
  EXPECT_TRUE(serializer->isHeaderRequired());
  // One release for each of the two creations. The pointers obtained through the interface lookups
  // are not released separately.
  byGUID->release();
  byName->release();
}

// Walks one serializer through its states in order: before begin, open, ended, and open again. A
// call that does not fit the current state returns FALSE, and the calls after it show that the
// state was left as it was.
TEST_F(ZbfSerializerTest, WritesOneDocumentBetweenBeginAndEnd) {
  ZbfSerializer serializer;
  const uint32_t value = 1;
  EXPECT_EQ(serializer.getOutputData(), nullptr);
  EXPECT_EQ(serializer.getOutputDataSize(), 0u);
  // Before begin there is no document to append to, so the write is refused, as is the end that
  // follows.
  EXPECT_FALSE(serializer.writeSingleUInt32Variable(String("x"), value, FALSE, TRUE, nullptr));
  EXPECT_FALSE(serializer.end());

  ASSERT_TRUE(serializer.begin());
  // A second begin on an open document is refused. The write after it still succeeds, so the open
  // document is not lost.
  EXPECT_FALSE(serializer.begin());
  EXPECT_EQ(serializer.getOutputDataSize(), 0u);
  // Set away from its default on purpose: the check after end expects TRUE again, which shows that
  // the setting belongs to one document and does not carry over to the next.
  serializer.setSaveDeferredFiles(FALSE);
  ASSERT_TRUE(serializer.writeSingleUInt32Variable(String("x"), value, FALSE, TRUE, nullptr));
  // The output has to be read while the document is open, because end drops it: afterwards the
  // data pointer is null and the size 0.
  EXPECT_EQ(outputOf(serializer), Bytes{0x01});
  EXPECT_TRUE(serializer.end());
  EXPECT_EQ(serializer.getOutputData(), nullptr);
  EXPECT_EQ(serializer.getOutputDataSize(), 0u);
  EXPECT_TRUE(serializer.getSaveDeferredFiles());
  EXPECT_FALSE(serializer.end());

  // A new document starts empty.
  ASSERT_TRUE(serializer.begin());
  EXPECT_EQ(outputOf(serializer), Bytes());
  EXPECT_TRUE(serializer.end());
}

// Each case writes into a new document with no table, so the output is the value alone.
TEST_F(ZbfSerializerTest, StoresEveryKindOfValueInItsForm) {
  // The name never shows up in the expected bytes. Values carry no field names; those are stored
  // in the structure table, which these documents do not have.
  const String name("v");
  // One row of the table: a label for failure messages, the call that writes the value, and the
  // exact bytes it must append. The calls capture the local arrays below by reference, so those
  // arrays must live as long as the rows do.
  struct Case {
    const char* what;
    std::function<bool_t(ZbfSerializer&)> write;
    Bytes expected;
  };
  // Signed integers are stored as the magnitude doubled, with the sign in the lowest bit: 1
  // becomes 2, -2 becomes 5 and 300 becomes 600. That differs from the common zigzag form, where
  // -2 would be 3. In seven-bit groups, lowest first, 600 is D8 04.
  const int32_t int32Values[] = {1, -2, 300};
  // Unsigned values have no sign bit, so 300 stays 300: AC 02 in an array, lowest group first. The
  // same value written singly is 02 AC, highest group first, so that it can be decoded from its
  // last byte backwards.
  const uint32_t uint32Values[] = {300};
  const int8_t int8Values[] = {-1, 2};
  // Only the exact value TRUE is stored as 01. The 2 in the middle must come out as 00, just as it
  // does for a single Boolean.
  const bool_t booleanValues[] = {TRUE, 2, FALSE};
  const float floatValues[] = {1.5f};
  // The empty string in the middle takes a single 00 for its length. Array items have no size of
  // their own; only the array as a whole ends in one: 1 for the count, then 5, 1 and 5 bytes,
  // together 12 or 0C.
  const String stringValues[] = {String("a"), String(), String("ccc")};
  // 100 characters give 136 characters of base64, one more than a single length byte can hold by
  // some margin: 136 is 88 01. The block size counts those 2 bytes as well, so it is 138, stored
  // highest group first as 01 8A.
  const std::string longText(100, 'x');
  Bytes longTextBytes{0x88, 0x01};
  // Each group of three x characters encodes to eHh4. 33 groups cover 99 characters, and the last
  // one is left for the padded group added after the loop.
  for (int i = 0; i < 33; ++i) {
    longTextBytes = longTextBytes + Bytes{'e', 'H', 'h', '4'};
  }
  longTextBytes = longTextBytes + Bytes{'e', 'A', '=', '='} + Bytes{0x01, 0x8A};
  // Texts of 189 and 192 characters: 252 and 256 base64 characters, on either side of the length
  // a value's block is gathered up to before it is written.
  const auto repeatedText = [](int p_groups, Bytes p_prefix, Bytes p_size) {
    // Each group stands for three characters of text. With 63 groups the length is 252 (FC 01) and
    // the block size 254 (01 FE); with 64 groups they are 256 (80 02) and 258 (02 82). The prefix
    // runs lowest group first, the size highest group first.
    for (int i = 0; i < p_groups; ++i) {
      p_prefix = p_prefix + Bytes{'e', 'H', 'h', '4'};
    }
    return p_prefix + p_size;
  };
  // A single variable-length value, an array, an object and a structure each differ in what
  // surrounds the content. Strings, arrays, objects and structures end in a block size that counts
  // the content before it but not itself. Single numbers and Booleans, bare strings and bare
  // counts have no such size.
  const Case cases[] = {
      {"Boolean true", [&](ZbfSerializer& s) { return s.writeSingleBooleanVariable(name, TRUE, TRUE, nullptr); },
       {0x01}},
      {"Boolean 2 is not true",
       [&](ZbfSerializer& s) { return s.writeSingleBooleanVariable(name, 2, TRUE, nullptr); }, {0x00}},
      {"Int8 -8", [&](ZbfSerializer& s) { return s.writeSingleInt8Variable(name, -8, FALSE, TRUE, nullptr); }, {0xF8}},
      {"UInt8 200", [&](ZbfSerializer& s) { return s.writeSingleUInt8Variable(name, 200, TRUE, TRUE, nullptr); },
       {0xC8}},
      {"Int32 0", [&](ZbfSerializer& s) { return s.writeSingleInt32Variable(name, 0, FALSE, TRUE, nullptr); }, {0x00}},
      {"Int32 -1", [&](ZbfSerializer& s) { return s.writeSingleInt32Variable(name, -1, FALSE, TRUE, nullptr); },
       {0x03}},
      {"Int32 -300 reversed", [&](ZbfSerializer& s) { return s.writeSingleInt32Variable(name, -300, FALSE, TRUE, nullptr); },
       {0x04, 0xD9}},
      {"UInt32 300 reversed",
       [&](ZbfSerializer& s) { return s.writeSingleUInt32Variable(name, 300, FALSE, TRUE, nullptr); }, {0x02, 0xAC}},
      {"Int16 -1600", [&](ZbfSerializer& s) { return s.writeSingleInt16Variable(name, -1600, FALSE, TRUE, nullptr); },
       {0x19, 0x81}},
      {"UInt16 60000",
       [&](ZbfSerializer& s) { return s.writeSingleUInt16Variable(name, 60000, FALSE, TRUE, nullptr); },
       {0x03, 0xD4, 0xE0}},
      {"Int64 -6400000000000",
       [&](ZbfSerializer& s) { return s.writeSingleInt64Variable(name, -6400000000000LL, FALSE, TRUE, nullptr); },
       {0x02, 0xF4, 0xC3, 0xDB, 0xD0, 0x80, 0x81}},
      {"UInt64 12800000000000000000",
       [&](ZbfSerializer& s) {
         // The value is above the signed 64-bit range, so its top bit is set and it needs ten
         // groups of seven bits, the longest form a 64-bit value can take. The highest group comes
         // first and holds just that one bit, hence the leading 01.
         return s.writeSingleUInt64Variable(name, 12800000000000000000ULL, FALSE, TRUE, nullptr);
       },
       {0x01, 0xB1, 0xD1, 0xAF, 0x85, 0xEC, 0xA8, 0x80, 0x80, 0x80}},
      {"Float 1.5", [&](ZbfSerializer& s) { return s.writeSingleFloatVariable(name, 1.5f, TRUE, nullptr); },
       {0x00, 0x00, 0xC0, 0x3F}},
      {"Double -2.25", [&](ZbfSerializer& s) { return s.writeSingleDoubleVariable(name, -2.25, TRUE, nullptr); },
       {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0xC0}},
      {"String zbf", [&](ZbfSerializer& s) { return s.writeSingleStringVariable(name, String("zbf"), TRUE, nullptr); },
       {0x04, 'e', 'm', 'J', 'm', 0x05}},
      {"empty String", [&](ZbfSerializer& s) { return s.writeSingleStringVariable(name, String(), TRUE, nullptr); },
       {0x00, 0x01}},
      {"String with a two-byte text length and block size",
       [&](ZbfSerializer& s) { return s.writeSingleStringVariable(name, String(longText), TRUE, nullptr); },
       longTextBytes},
      {"String of 189 characters",
       [&](ZbfSerializer& s) { return s.writeSingleStringVariable(name, String(std::string(189, 'x')), TRUE, nullptr); },
       repeatedText(63, {0xFC, 0x01}, {0x01, 0xFE})},
      {"String of 192 characters",
       [&](ZbfSerializer& s) { return s.writeSingleStringVariable(name, String(std::string(192, 'x')), TRUE, nullptr); },
       repeatedText(64, {0x80, 0x02}, {0x02, 0x82})},
      {"bare String", [&](ZbfSerializer& s) { return s.writeSingleString(String("zbf")); }, {0x04, 'e', 'm', 'J', 'm'}},
      {"bare count", [&](ZbfSerializer& s) { return s.writeNumberOfItems(300); }, {0xAC, 0x02}},
      {"null object", [&](ZbfSerializer& s) { return s.writeNullObject(); }, {0x00, 0x01}},
      {"empty variable", [&](ZbfSerializer& s) { return s.writeEmptyVariable(); }, {0x00}},
      {"Int32 array forwards",
       [&](ZbfSerializer& s) { return s.writeMultipleInt32Variables(name, 3, int32Values, 0, FALSE); },
       {0x03, 0x02, 0x05, 0xD8, 0x04, 0x05}},
      {"UInt32 array forwards",
       [&](ZbfSerializer& s) { return s.writeMultipleUInt32Variables(name, 1, uint32Values, 0, FALSE); },
       {0x01, 0xAC, 0x02, 0x03}},
      {"Int8 array", [&](ZbfSerializer& s) { return s.writeMultipleInt8Variables(name, 2, int8Values, 0, FALSE); },
       {0x02, 0xFF, 0x02, 0x03}},
      {"Boolean array", [&](ZbfSerializer& s) { return s.writeMultipleBooleanVariables(name, 3, booleanValues, 0); },
       {0x03, 0x01, 0x00, 0x00, 0x04}},
      {"Float array", [&](ZbfSerializer& s) { return s.writeMultipleFloatVariables(name, 1, floatValues, 0); },
       {0x01, 0x00, 0x00, 0xC0, 0x3F, 0x05}},
      {"String array, items without blocks",
       [&](ZbfSerializer& s) { return s.writeMultipleStringVariables(name, 3, stringValues, 0); },
       Bytes{0x03} + text(4, "YQ==") + Bytes{0x00} + text(4, "Y2Nj") + Bytes{0x0C}},
      {"array of 0 items", [&](ZbfSerializer& s) { return s.writeMultipleDoubleVariables(name, 0, nullptr, 0); },
       {0x00, 0x01}},
      {"null values whatever the count",
       [&](ZbfSerializer& s) { return s.writeMultipleUInt64Variables(name, 5, nullptr, 0, FALSE); }, {0x00, 0x01}},
      {"null strings whatever the count",
       [&](ZbfSerializer& s) { return s.writeMultipleStringVariables(name, 2, nullptr, 0); }, {0x00, 0x01}},
      {"object with its class header",
       [&](ZbfSerializer& s) {
         // 7 is stored doubled as 0E. The block size is 5 bytes of class name, 16 of GUID, the
         // zero byte and this one value byte: 23, or 17 in hex.
         const int32_t seven = 7;
         const bool_t begun = s.beginWriteSingleObject(name, String("A"), String(ELEMENT_GUID_TEXT));
         const bool_t written = s.writeSingleInt32Variable(name, seven, FALSE, TRUE, nullptr);
         s.endWriteSingleObject();
         return begun && written;
       },
       text(4, "QQ==") + ELEMENT_GUID_BYTES + Bytes{0x00, 0x0E, 0x17}},
      {"object with an empty GUID text",
       [&](ZbfSerializer& s) {
         // Without a GUID text the 16 bytes are still written, as zeros. The header keeps its
         // width, so the block size is 22 (16 in hex) for an object without fields, whatever its
         // GUID.
         const bool_t begun = s.beginWriteSingleObjectItem(0, String("A"), String());
         s.endWriteSingleObjectItem();
         return begun;
       },
       text(4, "QQ==") + Bytes(16, 0x00) + Bytes{0x00, 0x16}},
      {"object whose GUID text breaks off",
       [&](ZbfSerializer& s) {
         // The digits that are present fill the first five bytes and the other eleven stay zero. A
         // GUID text that is too short does not make the call fail.
         const bool_t begun = s.beginWriteSingleObject(name, String("A"), String("6a1f0c3e-2b"));
         s.endWriteSingleObject();
         return begun;
       },
       text(4, "QQ==") + Bytes{0x6a, 0x1f, 0x0c, 0x3e, 0x2b} + Bytes(11, 0x00) + Bytes{0x00, 0x16}},
      // The header of the class written last is reused: each change of class or GUID text, and
      // each return to one written before, must still give that object's own header.
      {"object headers of a run of classes",
       [&](ZbfSerializer& s) {
         // The sequence covers a repeat, a change of name alone, a change of name and GUID text
         // together, and a change of GUID text alone back to the first pair. A reuse check that
         // compared just one of the two would produce a wrong header here.
         const std::pair<const char*, const char*> items[] = {
             {"A", ELEMENT_GUID_TEXT}, {"A", ELEMENT_GUID_TEXT}, {"B", ELEMENT_GUID_TEXT}, {"A", ""}, {"A", ELEMENT_GUID_TEXT}};
         // 255 is the type code of objects, and the count is written ahead of the items. Each item
         // takes 22 content bytes and 1 size byte, so the array's own size is 1 + 5 * 23 = 116, or
         // 74 in hex.
         bool_t written = s.beginWriteMultipleVariables(name, 5, 255);
         for (uint32_t i = 0; i < 5; ++i) {
           written = written && s.beginWriteSingleObjectItem(i, String(items[i].first), String(items[i].second));
           s.endWriteSingleObjectItem();
         }
         s.endWriteMultipleVariables();
         return written;
       },
       Bytes{0x05} + text(4, "QQ==") + ELEMENT_GUID_BYTES + Bytes{0x00, 0x16} + text(4, "QQ==") + ELEMENT_GUID_BYTES +
           Bytes{0x00, 0x16} + text(4, "Qg==") + ELEMENT_GUID_BYTES + Bytes{0x00, 0x16} + text(4, "QQ==") +
           Bytes(16, 0x00) + Bytes{0x00, 0x16} + text(4, "QQ==") + ELEMENT_GUID_BYTES + Bytes{0x00, 0x16, 0x74}},
      {"structure value",
       [&](ZbfSerializer& s) {
         // A structure without a type name has no header: its content is just its fields. The
         // empty string inside is a block of its own (00 01), so the size around it is 2.
         const bool_t begun = s.beginWriteSingleVariable(name, FALSE);
         const bool_t written = s.writeSingleStringVariable(name, String(), TRUE, nullptr);
         s.endWriteSingleVariable();
         return begun && written;
       },
       {0x00, 0x01, 0x02}},
      {"structure value with its type name",
       [&](ZbfSerializer& s) {
         const uint8_t one = 1;
         // The type name goes in front of the fields as length-prefixed text and counts as
         // content: 5 bytes for the name and 1 for the value make 6.
         const bool_t begun = s.beginWriteUnknownSingleVariable(name, String("T"), FALSE);
         const bool_t written = s.writeSingleUInt8Variable(name, one, FALSE, TRUE, nullptr);
         s.endWriteSingleVariable();
         return begun && written;
       },
       text(4, "VA==") + Bytes{0x01, 0x06}},
      {"structure array, items as blocks, one with its type name",
       [&](ZbfSerializer& s) {
         const uint16_t value = 300;
         // 254 is the type code of structures. The first item is 02 AC with size 02, the second
         // the 5 bytes of its type name with size 05. With the count byte the array holds 1 + 3 +
         // 6 = 10 bytes, hence the final 0A.
         bool_t written = s.beginWriteMultipleVariables(name, 2, 254);
         written = written && s.beginWriteSingleVariableItem(0);
         written = written && s.writeSingleUInt16Variable(name, value, FALSE, TRUE, nullptr);
         s.endWriteSingleVariableItem();
         written = written && s.beginWriteUnknownSingleVariableItem(1, String("T"));
         s.endWriteSingleVariableItem();
         s.endWriteMultipleVariables();
         return written;
       },
       Bytes{0x02, 0x02, 0xAC, 0x02} + text(4, "VA==") + Bytes{0x05, 0x0A}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new serializer for each row keeps the rows apart: bytes or a cached class header left over
    // from one row cannot affect the next.
    ZbfSerializer serializer;
    ASSERT_TRUE(serializer.begin());
    EXPECT_TRUE(c.write(serializer));
    EXPECT_EQ(hexOf(outputOf(serializer)), hexOf(c.expected));
  }
}

// main_header with one Int32 field, declared through the base's header family.
TEST_F(ZbfSerializerTest, ListsWideIntegersAsVariableLengthAndKeepsTheOtherCodes) {
  // The expected table reads: number of structures, then for each one its id, name, field count
  // and fields. A field is its name, type code, item type code, index within the structure, and
  // structure id.
  ZbfSerializer serializer;
  ASSERT_TRUE(serializer.begin());
  ASSERT_TRUE(serializer.beginWriteHeader());
  bool_t flag = FALSE;
  const int32_t int32Value = 0;
  const float floatValue = 0;
  // The pointer is null, yet the field is still declared. An optional value takes two entries, the
  // Boolean exist_d at index 3 and the value d at index 4, which is why four declarations give
  // five fields.
  const uint64_t* absent = nullptr;
  ASSERT_TRUE(serializer.writeHeaderSingleInt32Variable(String("a"), int32Value, flag));
  ASSERT_TRUE(serializer.writeHeaderSingleFloatVariable(String("b"), floatValue, flag));
  // An array of no items is described like any other: FD 01 is the array code 253 in two bytes,
  // and the item code after it is the variable-length code 10 that the 16-bit integer is listed
  // under.
  ASSERT_TRUE(serializer.writeHeaderMultipleInt16Variables(String("c"), 0, nullptr, flag));
  ASSERT_TRUE(serializer.writeHeaderSinglePointerUInt64Variable(String("d"), absent, flag));
  serializer.endWriteHeader();
  const Bytes expected = Bytes{0x01, 0x01} + text(0x10, "bWFpbl9oZWFkZXI=") + Bytes{0x05} +  //
                         text(4, "YQ==") + Bytes{0x10, 0x00, 0x00, 0x00} +                   //
                         text(4, "Yg==") + Bytes{0x0B, 0x00, 0x01, 0x00} +                   //
                         text(4, "Yw==") + Bytes{0xFD, 0x01, 0x10, 0x02, 0x00} +             //
                         text(0x0C, "ZXhpc3RfZA==") + Bytes{0x01, 0x00, 0x03, 0x00} +           //
                         text(4, "ZA==") + Bytes{0x10, 0x00, 0x04, 0x00};
  EXPECT_EQ(hexOf(outputOf(serializer)), hexOf(expected));
}

// A structure described for every element gets one entry; later declarations of a name keep the
// first code but still take their place in the count, so every description gives a field the
// same index.
TEST_F(ZbfSerializerTest, DescribesEachStructureOnceWithStableIndices) {
  ZbfSerializer serializer;
  ASSERT_TRUE(serializer.begin());
  ASSERT_TRUE(serializer.beginWriteHeader());
  const String point("Point"), x("x"), y("y");
  // Describing Point three times imitates an array whose elements each describe their own
  // structure. Every call must return TRUE even though the structure is already known, since the
  // caller goes on to declare its fields.
  for (int element = 0; element < 3; ++element) {
    ASSERT_TRUE(serializer.beginWriteHeaderStructure(point));
    // The first round declares x with code 6, which is listed as 10; the later rounds use 11,
    // which would be listed as 0B. The expected 10 shows that the first declaration wins.
    ASSERT_TRUE(serializer.writeHeaderVariable(x, element == 0 ? 6 : 11, 0, NO_NAME));
    // Only the second description knows y, in second place.
    if (element == 1) {
      // y is missing from the first description and is added by the second at index 1, behind x.
      // The third description leaves it out again without removing it from the list.
      ASSERT_TRUE(serializer.writeHeaderVariable(y, 1, 0, NO_NAME));
    }
    serializer.endWriteHeaderStructure();
  }
  // The stack is back at main_header here, so the field is filed there and not in Point. The name
  // Point is turned into structure id 2, main_header having taken 1.
  ASSERT_TRUE(serializer.writeHeaderVariable(String("items"), 253, 254, point));
  // A type name that no structure carries, and an empty structure.
  ASSERT_TRUE(serializer.writeHeaderVariable(String("other"), 254, 0, String("Unknown")));
  // A structure with no fields still gets an entry and an id, here 3 with a field count of 0. That
  // keeps it distinct from the unknown type name above, whose field is listed with structure id 0.
  ASSERT_TRUE(serializer.beginWriteHeaderStructure(String("Empty")));
  serializer.endWriteHeaderStructure();
  ASSERT_TRUE(serializer.writeHeaderVariable(String("empty"), 254, 0, String("Empty")));
  serializer.endWriteHeader();
  const Bytes expected = Bytes{0x03} +                                                        //
                         Bytes{0x01} + text(0x10, "bWFpbl9oZWFkZXI=") + Bytes{0x03} +         //
                         text(8, "aXRlbXM=") + Bytes{0xFD, 0x01, 0xFE, 0x01, 0x00, 0x02} +  //
                         text(8, "b3RoZXI=") + Bytes{0xFE, 0x01, 0x00, 0x01, 0x00} +        //
                         text(8, "ZW1wdHk=") + Bytes{0xFE, 0x01, 0x00, 0x02, 0x03} +        //
                         Bytes{0x02} + text(8, "UG9pbnQ=") + Bytes{0x02} +                    //
                         text(4, "eA==") + Bytes{0x10, 0x00, 0x00, 0x00} +                    //
                         text(4, "eQ==") + Bytes{0x01, 0x00, 0x01, 0x00} +                    //
                         Bytes{0x03} + text(8, "RW1wdHk=") + Bytes{0x00};
  EXPECT_EQ(hexOf(outputOf(serializer)), hexOf(expected));
}

// Header calls work on a stack of open structures. The calls that need an open structure are tried
// first with the stack empty, and then a second main_header is tried while the first one is open.
TEST_F(ZbfSerializerTest, RefusesHeaderCallsOutOfOrder) {
  ZbfSerializer serializer;
  ASSERT_TRUE(serializer.begin());
  // No structure is open yet, so there is nothing to add the field to and the call is refused.
  EXPECT_FALSE(serializer.writeHeaderVariable(String("a"), 1, 0, NO_NAME));
  // endWriteHeaderStructure returns nothing, so the log line is the only sign that it found no
  // structure to close. The header pass that follows works normally, so the failed pop did no
  // harm.
  const std::string log = zor_core_test::captureStdout([&] { serializer.endWriteHeaderStructure(); });
  EXPECT_TRUE(zor_core_test::contains(log, "Cannot pop further, the list is empty")) << log;
  ASSERT_TRUE(serializer.beginWriteHeader());
  EXPECT_FALSE(serializer.beginWriteHeader());
  ASSERT_TRUE(serializer.writeHeaderVariable(String("a"), 1, 0, NO_NAME));
  serializer.endWriteHeader();
  // The second beginWriteHeader changed nothing: one structure, one field.
  EXPECT_EQ(hexOf(outputOf(serializer)),
            hexOf(Bytes{0x01, 0x01} + text(0x10, "bWFpbl9oZWFkZXI=") + Bytes{0x01} + text(4, "YQ==") +
                  Bytes{0x01, 0x00, 0x00, 0x00}));
  // With the stack empty, endWriteHeader still writes a table, here of no structure (its pop
  // logs the line above once more, which the logger folds into the run).
  ZbfSerializer other;
  ASSERT_TRUE(other.begin());
  // The output is captured only to keep the expected log line out of the test run; what matters is
  // the table, a single 00 for its count.
  zor_core_test::captureStdout([&] { other.endWriteHeader(); });
  EXPECT_EQ(outputOf(other), Bytes{0x00});
}

// Without main_header the ids start at 1.
TEST_F(ZbfSerializerTest, NumbersStructuresFromOneWithoutMainHeader) {
  // beginWriteHeaderStructure does not depend on beginWriteHeader. T is the first structure of
  // this document and so takes id 1, the id that main_header has elsewhere.
  ZbfSerializer serializer;
  ASSERT_TRUE(serializer.begin());
  ASSERT_TRUE(serializer.beginWriteHeaderStructure(String("T")));
  serializer.endWriteHeaderStructure();
  // The stack holds no main_header to pop.
  const std::string log = zor_core_test::captureStdout([&] { serializer.endWriteHeader(); });
  EXPECT_TRUE(zor_core_test::contains(log, "Cannot pop further, the list is empty")) << log;
  EXPECT_EQ(hexOf(outputOf(serializer)), hexOf(Bytes{0x01, 0x01} + text(4, "VA==") + Bytes{0x00}));
}

// The structures of a header pass that never reached its end go with the document, so the next
// document describes from scratch.
TEST_F(ZbfSerializerTest, DropsAnUnfinishedHeaderPassWithTheDocument) {
  // The first pass is cut off with both main_header and T open. Neither endWriteHeaderStructure
  // nor endWriteHeader is called before end.
  ZbfSerializer serializer;
  ASSERT_TRUE(serializer.begin());
  ASSERT_TRUE(serializer.beginWriteHeader());
  ASSERT_TRUE(serializer.beginWriteHeaderStructure(String("T")));
  ASSERT_TRUE(serializer.writeHeaderVariable(String("a"), 1, 0, NO_NAME));
  ASSERT_TRUE(serializer.end());
  ASSERT_TRUE(serializer.begin());
  // This would be refused if main_header from the first document were still open, as a second
  // beginWriteHeader is. The expected table then shows that T is gone too: one structure, id 1,
  // with no fields.
  ASSERT_TRUE(serializer.beginWriteHeader());
  serializer.endWriteHeader();
  EXPECT_EQ(hexOf(outputOf(serializer)), hexOf(Bytes{0x01, 0x01} + text(0x10, "bWFpbl9oZWFkZXI=") + Bytes{0x00}));
}

// A name's text carries a UInt16 length: one that does not fit is refused rather than written
// with a truncated length that would make the rest of the document unreadable.
TEST_F(ZbfSerializerTest, RefusesNamesWhoseTextDoesNotFitTheirLength) {
  // Base64 turns every three characters into four, so 49152 characters become 65536, just past the
  // largest 16-bit length of 65535. Lengths grow in steps of four, which makes 65532 the longest
  // text that fits.
  const String longName(std::string(49152, 'n'));  // 65536 base64 characters
  const String longestName(std::string(49149, 'n'));  // 65532
  ZbfSerializer serializer;
  ASSERT_TRUE(serializer.begin());
  ASSERT_TRUE(serializer.beginWriteHeader());
  std::string log = zor_core_test::captureStdout([&] {
    // The same limit is tried for a field name, the type name of a field whose own name is short,
    // a structure name, and a class name in a value.
    EXPECT_FALSE(serializer.writeHeaderVariable(longName, 1, 0, NO_NAME));
    EXPECT_FALSE(serializer.writeHeaderVariable(String("a"), 254, 0, longName));
    EXPECT_FALSE(serializer.beginWriteHeaderStructure(longName));
    EXPECT_FALSE(serializer.beginWriteSingleObject(NO_NAME, longName, NO_NAME));
  });
  EXPECT_TRUE(zor_core_test::contains(log, "Name is too large (length: 65536 characters > 65535 characters)")) << log;
  ASSERT_TRUE(serializer.writeHeaderVariable(longestName, 1, 0, NO_NAME));
  serializer.endWriteHeader();
  // The field count of 01 in the expected head belongs to the one accepted name. It proves that
  // the refused calls left neither a field nor a structure behind, including the call whose field
  // name was fine and only its type name too long.
  const Bytes output = outputOf(serializer);
  // 65532 is FC FF 03.
  const Bytes head = Bytes{0x01, 0x01} + text(0x10, "bWFpbl9oZWFkZXI=") + Bytes{0x01, 0xFC, 0xFF, 0x03};
  ASSERT_GT(output.size(), head.size());
  EXPECT_EQ(Bytes(output.begin(), output.begin() + head.size()), head);
  // The head already includes the three length bytes. What remains is the text itself and the
  // field's four last bytes: type code, item type code, index and structure id.
  EXPECT_EQ(output.size(), head.size() + 65532 + 4);
}

// Class and type names inside values are read only up to 1024 characters of text, so the writer
// refuses a longer one instead of writing a document that no reader takes.
TEST_F(ZbfSerializerTest, RefusesClassAndTypeNamesThatNoReaderTakes) {
  // 768 characters give exactly 1024 characters of base64 and must pass. One more character starts
  // another group of four, giving 1028, the next length that can occur and the number quoted in
  // the log.
  const String longest(std::string(768, 'n'));  // 1024 base64 characters
  const String tooLong(std::string(769, 'n'));  // 1028
  typedef std::function<bool_t(ZbfSerializer&, const String&)> Write;
  // Each row holds one of the calls that put a name into a value, with the variable name its log
  // message uses. Three of them report className and the last one typeName, so the expected text
  // cannot be shared.
  const std::pair<Write, const char*> cases[] = {
      {[](ZbfSerializer& p_serializer, const String& p_name) {
         return p_serializer.beginWriteSingleObject(String("o"), p_name, NO_NAME);
       },
       "className"},
      {[](ZbfSerializer& p_serializer, const String& p_name) {
         return p_serializer.beginWriteSingleObjectItem(0, p_name, NO_NAME);
       },
       "className"},
      {[](ZbfSerializer& p_serializer, const String& p_name) {
         return p_serializer.beginWriteUnknownSingleVariable(String("v"), p_name, FALSE);
       },
       "className"},
      {[](ZbfSerializer& p_serializer, const String& p_name) {
         return p_serializer.beginWriteUnknownSingleVariableItem(0, p_name);
       },
       "typeName"},
  };
  for (const auto& entry : cases) {
    // The accepted call leaves its block open, and the refused call is then made inside it. A new
    // serializer for each row keeps these open blocks from piling up.
    ZbfSerializer serializer;
    ASSERT_TRUE(serializer.begin());
    EXPECT_TRUE(entry.first(serializer, longest));
    // Taken after the accepted name, so the comparison below shows that the refused call appended
    // nothing, not even a length or part of a header.
    const size_t written = serializer.getOutputDataSize();
    bool_t refused = FALSE;
    const std::string log = zor_core_test::captureStdout([&] { refused = !entry.first(serializer, tooLong); });
    EXPECT_TRUE(refused) << entry.second;
    EXPECT_EQ(serializer.getOutputDataSize(), written) << entry.second;
    EXPECT_TRUE(zor_core_test::contains(log, std::string("Variable ") + entry.second +
                                                 " is too large (length: 1028 bytes > 1024 bytes). Invalid format"))
        << log;
    // The block opened by the accepted call is never closed, yet end succeeds: ending a document
    // does not require its blocks to be complete.
    EXPECT_TRUE(serializer.end());
  }
}

// Two values of one structure that write different fields: the table lists both fields, each at
// an index of its own, and each value puts a stand-in in the place of the field it leaves out
// (0 for the Boolean, the empty block for the string), so both locate. The reader takes the
// empty block for an absent field.
TEST_F(ZbfSerializerTest, ValuesThatWriteDifferentFieldsShareOneFieldList) {
  // T is described once before x with only a, and once before y with only b. The table merges them
  // into a single T with a at index 0 and b at index 1, and both x and y refer to it by id 2.
  ZbfSerializer serializer;
  ASSERT_TRUE(serializer.begin());
  ASSERT_TRUE(serializer.beginWriteHeader());
  ASSERT_TRUE(serializer.beginWriteHeaderStructure(String("T")));
  ASSERT_TRUE(serializer.writeHeaderVariable(String("a"), 1, 0, NO_NAME));
  serializer.endWriteHeaderStructure();
  ASSERT_TRUE(serializer.writeHeaderVariable(String("x"), 254, 0, String("T")));
  ASSERT_TRUE(serializer.beginWriteHeaderStructure(String("T")));
  ASSERT_TRUE(serializer.writeHeaderVariable(String("b"), 15, 0, NO_NAME));
  serializer.endWriteHeaderStructure();
  ASSERT_TRUE(serializer.writeHeaderVariable(String("y"), 254, 0, String("T")));
  serializer.endWriteHeader();
  ASSERT_TRUE(serializer.beginWriteSingleVariable(String("x"), FALSE));
  ASSERT_TRUE(serializer.writeSingleBooleanVariable(String("a"), TRUE, FALSE, nullptr));
  serializer.endWriteSingleVariable();
  ASSERT_TRUE(serializer.beginWriteSingleVariable(String("y"), FALSE));
  ASSERT_TRUE(serializer.writeSingleStringVariable(String("b"), String(), FALSE, nullptr));
  serializer.endWriteSingleVariable();
  const Bytes table = Bytes{0x02, 0x01} + text(0x10, "bWFpbl9oZWFkZXI=") + Bytes{0x02} + text(4, "eA==") +
                      Bytes{0xFE, 0x01, 0x00, 0x00, 0x02} + text(4, "eQ==") + Bytes{0xFE, 0x01, 0x00, 0x01, 0x02} +
                      Bytes{0x02} + text(4, "VA==") + Bytes{0x02} + text(4, "YQ==") + Bytes{0x01, 0x00, 0x00, 0x00} +
                      text(4, "Yg==") + Bytes{0x0F, 0x00, 0x01, 0x00};
  // x: a = 01, the stand-in 00 for b, block length 02; y: the stand-in 00 for a, b = 00 01, 03.
  const Bytes data{0x01, 0x00, 0x02, 0x00, 0x00, 0x01, 0x03};
  const Bytes output = outputOf(serializer);
  EXPECT_EQ(hexOf(output), hexOf(table + data));

  zor::ZbfDeserializer reader;
  ASSERT_TRUE(reader.begin(output.data(), output.size()));
  bool_t found = FALSE;
  bool_t flag = FALSE;
  // Starts with a text that is not in the document, so the checks can tell a variable left
  // untouched from one set to the empty string.
  String value("kept");
  ASSERT_TRUE(reader.beginReadSingleVariable(String("x"), found));
  ASSERT_TRUE(found);
  EXPECT_TRUE(reader.readSingleBooleanVariable(String("a"), found, flag, nullptr));
  EXPECT_TRUE(found && flag);
  // The read itself succeeds although the field is absent; only found says so. A caller that
  // looked at the return value alone would take the old content of value for data from the
  // document.
  EXPECT_TRUE(reader.readSingleStringVariable(String("b"), found, value, nullptr));
  EXPECT_FALSE(found);
  EXPECT_STREQ(value.getData(), "kept");
  reader.endReadSingleVariable();
  ASSERT_TRUE(reader.beginReadSingleVariable(String("y"), found));
  ASSERT_TRUE(found);
  // An empty string that was really written is the block 00 01: one content byte, a text length of
  // 0. That is what separates it from the absent field in x, whose block is a bare 00, and why
  // found is TRUE here and value is replaced.
  EXPECT_TRUE(reader.readSingleStringVariable(String("b"), found, value, nullptr));
  EXPECT_TRUE(found);
  EXPECT_STREQ(value.getData(), "");
  reader.endReadSingleVariable();
  EXPECT_TRUE(reader.end());
}

// Values are appended, so a value that writes its fields in another order than the one first
// met cannot be placed: the write is refused rather than stored where another field is read.
TEST_F(ZbfSerializerTest, RefusesAFieldWhosePlaceWasPassed) {
  ZbfSerializer serializer;
  ASSERT_TRUE(serializer.begin());
  ASSERT_TRUE(serializer.beginWriteHeader());
  // The first description fixes the places: a at index 0, b at index 1. The second names them the
  // other way round and is accepted, but does not move them.
  for (const char* order : {"ab", "ba"}) {
    ASSERT_TRUE(serializer.beginWriteHeaderStructure(String("T")));
    for (const char* name = order; *name != 0; ++name) {
      ASSERT_TRUE(serializer.writeHeaderVariable(String(std::string(1, *name).c_str()), 1, 0, NO_NAME));
    }
    serializer.endWriteHeaderStructure();
  }
  ASSERT_TRUE(serializer.writeHeaderVariable(String("x"), 254, 0, String("T")));
  serializer.endWriteHeader();
  ASSERT_TRUE(serializer.beginWriteSingleVariable(String("x"), FALSE));
  ASSERT_TRUE(serializer.writeSingleBooleanVariable(String("b"), TRUE, FALSE, nullptr));
  const std::string log = zor_core_test::captureStdout(
      [&] { EXPECT_FALSE(serializer.writeSingleBooleanVariable(String("a"), TRUE, FALSE, nullptr)); });
  EXPECT_TRUE(zor_core_test::contains(log, "Unable to write field a of structure T: its place, index 0")) << log;
  // The refused field does not spoil the document: the value can still be closed and the document
  // ended.
  serializer.endWriteSingleVariable();
  EXPECT_TRUE(serializer.end());
}

}  // namespace zor_zbf_serializer_test
