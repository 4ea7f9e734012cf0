// The zbf reader over documents built byte by byte: the table and the top level, objects and
// structure values entered by name, arrays of structures and objects, documents of other versions
// (fields added, dropped, reordered), and the tables and values it refuses, with their messages.
#include "zor_core/serialization/zbf_deserializer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

#include <string>
#include <vector>

#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_core/serialization/support/zbf_reader_document.h"

namespace zbf_deserializer_test {

using zor::bool_t;
using zor::String;
using zor::ZbfDeserializer;
using namespace zor_zbf_test;

// Builds documents as bytes and drives one reader over them. A document is a structure table
// followed by the top-level values: begin parses the table and locates the values, a beginRead
// call enters a nested value so that field reads apply to it, and the matching endRead call goes
// back out. Tests of refusals also check the log, and often that the enclosing level still reads
// afterwards. The fixture keeps the bytes while the reader uses them. This helper copies text by
// its length, for comparison with plain strings.
std::string str(const String& p_text) { return std::string(p_text.getData(), p_text.getLength()); }

// The bytes stand in the order in which the reader prints them, so the text form begins with
// 5e0c3a71.
const Bytes PROBE_GUID = {0x5e, 0x0c, 0x3a, 0x71, 0x1d, 0x2b, 0x4f, 0x6e,
                          0x9a, 0x8c, 0x0b, 0x1d, 0x2e, 0x3f, 0x4a, 0x52};
const Bytes ZERO_GUID(16, 0);

// A point structure type, read the way a value type reads itself.
struct Point {
  // No document here stores -7, so it marks a coordinate that was not read.
  int32_t m_x = -7;
  int32_t m_y = -7;
  // Stops at the first coordinate that fails. The found flag is not consulted, so a field missing
  // from the table counts as read and leaves its coordinate unchanged.
  bool_t readSerialized(zor::IDeserializer* p_deserializer) {
    bool_t found = FALSE;
    return p_deserializer->readSingleInt32Variable(String("x"), found, m_x, nullptr) &&
           p_deserializer->readSingleInt32Variable(String("y"), found, m_y, nullptr);
  }
};

class ZbfDeserializerTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    // The base class comes first, because the next line uses the m_appData it provides.
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
  }
  void TearDown() override {
    // Closes a document that a test left open. After a test that closed its own, end returns
    // FALSE, which is ignored here.
    m_reader.end();
    InstalledApplicationData::TearDown();
  }

  // The reader gets a pointer and a size, and many tests pass a temporary, so the bytes are first
  // copied into the fixture. Call end before beginning again: the assignment replaces bytes that
  // an open reader may still use.
  bool_t begin(const Bytes& p_document) {
    m_document = p_document;
    return m_reader.begin(m_document.data(), m_document.size());
  }
  // begin's result and what it logged.
  std::string beginAndLog(const Bytes& p_document, bool_t& p_result) {
    // captureStdout returns the log, so the result of begin has to come back through the
    // reference.
    return zor_core_test::captureStdout([&] { p_result = begin(p_document); });
  }

  // Declared before m_reader, so it is destroyed after it and the bytes outlive the reader.
  Bytes m_document;
  ZbfDeserializer m_reader;
};

TEST_F(ZbfDeserializerTest, IsCreatedByClassNameAndGUID) {
  zor::IObject* byName = zor_createObjectFromName(String("ZbfDeserializer"));
  ASSERT_NE(byName, nullptr);
  EXPECT_EQ(byName->getClassGUID(), ZOR_ZBF_DESERIALIZER_CLASS_GUID);
  // The object answers to the GUID of the deserializer interface as well as to that of its own
  // class.
  EXPECT_EQ(byName->findClassGUID(ZOR_DESERIALIZER_CLASS_GUID), TRUE);
  EXPECT_NE(byName->findInterfaceObjectByClassGUID(ZOR_DESERIALIZER_CLASS_GUID), nullptr);
  zor::IObject* byGUID = zor_createObjectFromGUIDAndTypeName(ZOR_ZBF_DESERIALIZER_CLASS_GUID, String());
  ASSERT_NE(byGUID, nullptr);
  EXPECT_EQ(str(byGUID->getClassName()), "ZbfDeserializer");
  // static_cast makes no check, so the GUID asked for and the type cast to must belong to the same
  // interface.
  zor::IDeserializer* deserializer = static_cast<zor::IDeserializer*>(
      byGUID->findInterfaceObjectByClassGUID(ZOR_DESERIALIZER_CLASS_GUID));
  EXPECT_EQ(deserializer->isBinary(), TRUE);
  EXPECT_EQ(deserializer->isHeaderRequired(), TRUE);
  // One release for each created object; the interface pointer taken from byGUID gets none of its
  // own.
  byGUID->release();
  byName->release();
}

// The data file of the format's own example: a file header and an object of a class with one
// Int32 field.
TEST_F(ZbfDeserializerTest, ReadsTheDataFileOfTheWorkedExample) {
  // A field is given as name, type code, item type code, index and structure id. Ids count from 1
  // in the order listed, so the 2 of fileHeader means FileFormatHeader. The object field has id 0,
  // because an object value carries its class name and "Probe" is found by that.
  const Bytes table = structureTable({
      {"main_header", {{"fileHeader", 254, 0, 0, 2}, {"fileObject", 255, 0, 1, 0}}},
      {"FileFormatHeader", {{"format", 15, 0, 0, 0}, {"version", 16, 0, 1, 0}, {"info", 15, 0, 2, 0}}},
      {"Probe", {{"size", 16, 0, 0, 0}}},
  });
  // The entry of "main_header" as the format lays it out.
  const Bytes mainHeader = Bytes{0x01, 0x10} + Bytes{'b', 'W', 'F', 'p', 'b', 'l', '9', 'o', 'Z', 'W', 'F', 'k',
                                                     'Z', 'X', 'I', '='} + Bytes{0x02};
  // The + 1 skips the structure count that opens the table. Then come the id 1, the name length 16
  // (0x10), the 16 characters and the field count 2.
  ASSERT_TRUE(std::equal(mainHeader.begin(), mainHeader.end(), table.begin() + 1));
  const Bytes fileHeader = block(stringValue("zbf") + reversedBase128(100) + stringValue(""));
  // Lengths also follow their values, so a value can be located from its end. 0x05 closes the text
  // "zbf" (a length byte and four characters), 0x64 is 100, 0x01 closes the empty text (one length
  // byte), and 0x09 closes the block of 6 + 1 + 2 bytes.
  EXPECT_EQ(fileHeader, (Bytes{0x04, 0x65, 0x6D, 0x4A, 0x6D, 0x05, 0x64, 0x00, 0x01, 0x09}));
  ASSERT_TRUE(begin(table + fileHeader + objectValue("Probe", PROBE_GUID, reversedSigned(-300))));

  bool_t found = FALSE;
  ASSERT_TRUE(m_reader.beginReadSingleVariable(String("fileHeader"), found));
  ASSERT_TRUE(found);
  String format;
  uint32_t version = 0;
  // Starts with a text, so that reading the stored empty string differs from leaving the variable
  // alone.
  String info("kept");
  ASSERT_TRUE(m_reader.readSingleStringVariable(String("format"), found, format, nullptr));
  ASSERT_TRUE(m_reader.readSingleUInt32Variable(String("version"), found, version, nullptr));
  ASSERT_TRUE(m_reader.readSingleStringVariable(String("info"), found, info, nullptr));
  EXPECT_EQ(str(format), "zbf");
  EXPECT_EQ(version, 100u);
  EXPECT_EQ(str(info), "");
  // Names are looked up in the structure entered last, so fileHeader must be left before
  // fileObject can be found in main_header.
  m_reader.endReadSingleVariable();

  ASSERT_TRUE(m_reader.beginReadSingleObject(String("fileObject"), found));
  ASSERT_TRUE(found);
  // Class name and GUID come from the object value itself; the table holds neither for the field.
  EXPECT_EQ(str(m_reader.getCurrentClassName()), "Probe");
  EXPECT_EQ(str(m_reader.getCurrentClassGUID()), "5e0c3a71-1d2b-4f6e-9a8c-0b1d2e3f4a52");
  int32_t size = 0;
  ASSERT_TRUE(m_reader.readSingleInt32Variable(String("size"), found, size, nullptr));
  EXPECT_EQ(size, -300);
  m_reader.endReadSingleObject();
  // Back at the top level, which reads again as before.
  ASSERT_TRUE(m_reader.beginReadSingleVariable(String("fileHeader"), found));
  ASSERT_TRUE(m_reader.readSingleUInt32Variable(String("version"), found, version, nullptr));
  EXPECT_EQ(version, 100u);
  m_reader.endReadSingleVariable();
}

TEST_F(ZbfDeserializerTest, AMessageObjectThatIsNullUnknownOrWithoutGUID) {
  const Bytes table = structureTable({{"main_header", {{"message", 255, 0, 0, 0}}}, {"Ping", {}}});
  struct Case {
    const char* name;
    Bytes value;
    bool found;
    const char* className;
    const char* guid;
  };
  const Case cases[] = {
      {"null object", nullObject(), false, "", ""},
      {"class not in the table", objectValue("Pong", PROBE_GUID, {}), false, "Pong",
       "5e0c3a71-1d2b-4f6e-9a8c-0b1d2e3f4a52"},
      {"all-zero GUID", objectValue("Ping", ZERO_GUID, {}), true, "Ping", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(begin(table + c.value));
    // Starts as the opposite of the expected result, so the call has to set it in each case.
    bool_t found = !c.found;
    // The call succeeds in all three cases, and found tells whether the object was entered. For an
    // unknown class, name and GUID are still given, which tells it from a null object.
    ASSERT_TRUE(m_reader.beginReadSingleObject(String("message"), found));
    EXPECT_EQ(found, c.found ? TRUE : FALSE);
    EXPECT_EQ(str(m_reader.getCurrentClassName()), c.className);
    EXPECT_EQ(str(m_reader.getCurrentClassGUID()), c.guid);
    // An object that was not found was not entered; an end call here would leave the top level
    // instead.
    if (found) {
      m_reader.endReadSingleObject();
    }
    // No key was left behind: the top level still reads.
    ASSERT_TRUE(m_reader.beginReadSingleObject(String("message"), found));
    EXPECT_EQ(found, c.found ? TRUE : FALSE);
    if (found) {
      m_reader.endReadSingleObject();
    }
    // Needed before the next case, as begin refuses a reader that is still open.
    ASSERT_TRUE(m_reader.end());
  }
}

// A newer writer added "added" and put the fields in another order; an older one lacks "dropped".
TEST_F(ZbfDeserializerTest, ReadsDocumentsWithAddedDroppedAndReorderedFields) {
  const Bytes table = structureTable({{"main_header",
                                       {{"last", 16, 0, 2, 0}, {"added", 15, 0, 1, 0}, {"first", 1, 0, 0, 0}}}});
  // Values stand in the order of their index, not of the table rows: first (index 0) is 0x01,
  // added (1) is the text and last (2) is -5. The reader has to get past the text though nobody
  // asks for it.
  ASSERT_TRUE(begin(table + Bytes{0x01} + stringValue("unknown to the reader") + reversedSigned(-5)));
  bool_t found = FALSE;
  int32_t last = 0;
  int32_t dropped = 77;
  bool_t first = FALSE;
  ASSERT_TRUE(m_reader.readSingleInt32Variable(String("last"), found, last, nullptr));
  EXPECT_EQ(last, -5);
  // A field the document lacks is no error: the call returns TRUE, sets found to FALSE and leaves
  // the 77 alone.
  ASSERT_TRUE(m_reader.readSingleInt32Variable(String("dropped"), found, dropped, nullptr));
  EXPECT_EQ(found, FALSE);
  EXPECT_EQ(dropped, 77);
  ASSERT_TRUE(m_reader.readSingleBooleanVariable(String("first"), found, first, nullptr));
  EXPECT_EQ(found, TRUE);
  EXPECT_EQ(first, TRUE);
  // Asked again, the same value.
  last = 0;
  ASSERT_TRUE(m_reader.readSingleInt32Variable(String("last"), found, last, nullptr));
  EXPECT_EQ(last, -5);
  // Names are compared exactly.
  ASSERT_TRUE(m_reader.readSingleInt32Variable(String("Last"), found, dropped, nullptr));
  EXPECT_EQ(found, FALSE);
}

TEST_F(ZbfDeserializerTest, ReadsStructureAndObjectArrays) {
  const Bytes table = structureTable({
      {"main_header", {{"points", 253, 254, 0, 2}, {"items", 253, 255, 1, 0}, {"after", 16, 0, 2, 0}}},
      {"Point", {{"x", 16, 0, 0, 0}, {"y", 16, 0, 1, 0}}},
      {"Probe", {{"size", 16, 0, 0, 0}}},
  });
  const Bytes points = arrayValue(3, block(reversedSigned(1) + reversedSigned(2)) + block({}) +
                                         block(reversedSigned(-3) + reversedSigned(4)));
  // The second item is a null object, so the array has two items but one object to enter.
  const Bytes items = arrayValue(2, objectValue("Probe", PROBE_GUID, reversedSigned(9)) + nullObject());
  ASSERT_TRUE(begin(table + points + items + reversedSigned(42)));

  zor::Array<Point> values;
  bool_t found = FALSE;
  // The empty middle item holds no values: its fields fail to locate, and the items read before
  // it stay.
  zor_core_test::captureStdout(
      [&] { EXPECT_FALSE(m_reader.readMultipleStructureTypeVariables(String("points"), found, values, nullptr)); });
  // Item 0 was added before item 1 failed, and item 2 with -3 and 4 does not follow, although it
  // is well formed.
  ASSERT_EQ(values.getSize(), 1u);
  EXPECT_EQ(values[0].m_x, 1);
  EXPECT_EQ(values[0].m_y, 2);

  uint8_t itemType = 0;
  // Finding this field also shows that the failed read of points left neither its array nor its
  // item open.
  ASSERT_TRUE(m_reader.beginReadMultipleVariables(String("items"), found, &itemType));
  EXPECT_EQ(itemType, 255);
  EXPECT_EQ(m_reader.getNumberOfItems(), 2u);
  ASSERT_TRUE(m_reader.beginReadSingleObjectItem(0, found));
  ASSERT_TRUE(found);
  int32_t size = 0;
  ASSERT_TRUE(m_reader.readSingleInt32Variable(String("size"), found, size, nullptr));
  EXPECT_EQ(size, 9);
  m_reader.endReadSingleObjectItem();
  // A null item is read with success but not entered, so no end call follows it.
  ASSERT_TRUE(m_reader.beginReadSingleObjectItem(1, found));
  EXPECT_EQ(found, FALSE);
  // An item the array does not have.
  EXPECT_FALSE(m_reader.beginReadSingleObjectItem(2, found));
  m_reader.endReadMultipleVariables(255);

  int32_t after = 0;
  // The value 42 lies behind both arrays, so reading it shows that the reader is back at the top
  // level.
  ASSERT_TRUE(m_reader.readSingleInt32Variable(String("after"), found, after, nullptr));
  EXPECT_EQ(after, 42);
}

TEST_F(ZbfDeserializerTest, ReadsStructureArrayItemsAndTheirTypeNames) {
  const Bytes table = structureTable({{"main_header", {{"points", 253, 254, 0, 2}}},
                                      {"Point", {{"x", 16, 0, 0, 0}, {"y", 16, 0, 1, 0}}}});
  // The first block has a type name before its fields, the second a zero byte, the length of an
  // empty name. The fields end their block, so what stands before them does not move them.
  const Bytes points =
      arrayValue(2, block(text("Point") + reversedSigned(5) + reversedSigned(6)) + block(Bytes{0x00} + reversedSigned(7) + reversedSigned(8)));
  ASSERT_TRUE(begin(table + points));
  bool_t found = FALSE;
  ASSERT_TRUE(m_reader.beginReadMultipleVariables(String("points"), found, nullptr));
  String typeName("kept");
  // Gives the stored type name and, because there is one, also enters the item; the end call below
  // belongs to it.
  ASSERT_TRUE(m_reader.beginReadUnknownSingleVariableItem(0, typeName));
  EXPECT_EQ(str(typeName), "Point");
  int32_t y = 0;
  ASSERT_TRUE(m_reader.readSingleInt32Variable(String("y"), found, y, nullptr));
  EXPECT_EQ(y, 6);
  m_reader.endReadSingleVariableItem();
  // Written without a type name: empty, and nothing entered.
  ASSERT_TRUE(m_reader.beginReadUnknownSingleVariableItem(1, typeName));
  EXPECT_EQ(str(typeName), "");
  // The call above did not enter this item, so it is opened by index before its fields are read.
  ASSERT_TRUE(m_reader.beginReadSingleVariableItem(1, found));
  ASSERT_TRUE(m_reader.readSingleInt32Variable(String("y"), found, y, nullptr));
  EXPECT_EQ(y, 8);
  m_reader.endReadSingleVariableItem();
  m_reader.endReadMultipleVariables(254);
  ASSERT_TRUE(m_reader.end());
}

TEST_F(ZbfDeserializerTest, ASingleVariableWithItsTypeName) {
  const Bytes table =
      structureTable({{"main_header", {{"shape", 254, 0, 0, 2}, {"plain", 254, 0, 1, 2}}}, {"Point", {{"x", 16, 0, 0, 0}}}});
  // "Circle" is the type name stored with the value and is not in the table; the field's structure
  // id 2 leads to Point, which supplies x.
  ASSERT_TRUE(begin(table + block(text("Circle") + reversedSigned(3)) + block(reversedSigned(4))));
  String typeName;
  ASSERT_TRUE(m_reader.beginReadUnknownSingleVariable(String("shape"), typeName));
  // The fields are those of the structure the table gives the field.
  EXPECT_EQ(str(typeName), "Circle");
  bool_t found = FALSE;
  int32_t x = 0;
  ASSERT_TRUE(m_reader.readSingleInt32Variable(String("x"), found, x, nullptr));
  EXPECT_EQ(x, 3);
  m_reader.endReadSingleVariable();
  // This value was written without a type name and is opened with the ordinary call.
  ASSERT_TRUE(m_reader.beginReadSingleVariable(String("plain"), found));
  ASSERT_TRUE(m_reader.readSingleInt32Variable(String("x"), found, x, nullptr));
  EXPECT_EQ(x, 4);
  m_reader.endReadSingleVariable();
  // An absent field also gives success, with an empty name, so a caller has to look at the name to
  // know whether a value was entered.
  ASSERT_TRUE(m_reader.beginReadUnknownSingleVariable(String("absent"), typeName));
  EXPECT_EQ(str(typeName), "");
}

// An array stored with scalar items where the reader expects structures (a field whose type
// changed between versions) fails its read and leaves the enclosing structure readable, instead of
// reading the neighbours as items and popping the enclosing group.
TEST_F(ZbfDeserializerTest, AnArrayOfAnotherItemTypeLeavesItsNeighboursReadable) {
  const Bytes table = structureTable({{"main_header", {{"holder", 255, 0, 0, 0}}},
                                      {"Holder", {{"points", 253, 1, 0, 0}, {"after", 16, 0, 1, 0}}}});
  // The array holds two items of one byte each, and the 11 right behind them belongs to the field
  // after.
  ASSERT_TRUE(begin(table + objectValue("Holder", PROBE_GUID, arrayValue(2, {0x01, 0x00}) + reversedSigned(11))));
  bool_t found = FALSE;
  ASSERT_TRUE(m_reader.beginReadSingleObject(String("holder"), found));
  zor::Array<Point> points;
  std::string log = zor_core_test::captureStdout(
      [&] { EXPECT_FALSE(m_reader.readMultipleStructureTypeVariables(String("points"), found, points, nullptr)); });
  // The message gives both codes: 254 is what the reader asked for, 1 is what the table says the
  // array holds.
  EXPECT_TRUE(zor_core_test::contains(log, "Unable to read item 0 as of type 254, the array entered last holds items of type 1")) << log;
  int32_t after = 0;
  // Reading 11 shows that the failed call closed the array it had opened and is still inside
  // Holder.
  ASSERT_TRUE(m_reader.readSingleInt32Variable(String("after"), found, after, nullptr));
  EXPECT_EQ(after, 11);
  m_reader.endReadSingleObject();
  // A single end call must have led back to the top level; one pop too many would make this lookup
  // fail.
  ASSERT_TRUE(m_reader.beginReadSingleObject(String("holder"), found));
  EXPECT_EQ(found, TRUE);
  m_reader.endReadSingleObject();
}

TEST_F(ZbfDeserializerTest, BeginAndEndOutOfOrder) {
  // Before a document is begun, end and the plain reads are refused with FALSE.
  EXPECT_FALSE(m_reader.end());
  String text;
  EXPECT_FALSE(m_reader.readSingleString(text));
  EXPECT_FALSE(m_reader.readNumberOfItems());
  const Bytes document = singleFieldDocument(16, reversedSigned(1));
  ASSERT_TRUE(begin(document));
  // Calls the reader directly, since the fixture's begin would first replace the bytes the open
  // document uses.
  EXPECT_FALSE(m_reader.begin(document.data(), document.size()));
  ASSERT_TRUE(m_reader.end());
  // Without a document there is no current structure.
  int32_t value = 0;
  bool_t found = FALSE;
  // Each kind of read logs its own description with the name or item number asked for, so the four
  // messages are checked apart.
  std::string log =
      zor_core_test::captureStdout([&] { EXPECT_FALSE(m_reader.readSingleInt32Variable(String("v"), found, value, nullptr)); });
  EXPECT_TRUE(zor_core_test::contains(log, "Reading key is NULL. Unable to read content for single int32: v")) << log;
  log = zor_core_test::captureStdout([&] { EXPECT_FALSE(m_reader.beginReadSingleObject(String("o"), found)); });
  EXPECT_TRUE(zor_core_test::contains(log, "Reading key is NULL. Unable to read content for single object: o")) << log;
  log = zor_core_test::captureStdout([&] { EXPECT_FALSE(m_reader.beginReadMultipleVariables(String("a"), found, nullptr)); });
  EXPECT_TRUE(zor_core_test::contains(log, "Reading key is NULL. Unable to read content for multiple variables: a")) << log;
  log = zor_core_test::captureStdout([&] { EXPECT_FALSE(m_reader.beginReadSingleVariableItem(4, found)); });
  EXPECT_TRUE(zor_core_test::contains(log, "Reading key is NULL. Unable to read content for single item: 4")) << log;
  // A new document after end.
  ASSERT_TRUE(begin(document));
  // The refused calls in between leave nothing that hinders a new document.
  ASSERT_TRUE(m_reader.readSingleInt32Variable(String("v"), found, value, nullptr));
  EXPECT_EQ(value, 1);
}

TEST_F(ZbfDeserializerTest, LeavingTheTopLevelLogsTheEmptyPopAndThenAsserts) {
  ASSERT_TRUE(begin(singleFieldDocument(16, reversedSigned(1))));
  // The top level has nothing above it, so this call only logs; it leaves the reader without a
  // current structure, which the next end call asserts on.
  const std::string log = zor_core_test::captureStdout([&] { m_reader.endReadSingleObject(); });
  EXPECT_TRUE(zor_core_test::contains(log, "Cannot pop further, the list is empty")) << log;
  // The block runs in a child process, so the abort does not end the test run. The pattern is
  // matched against the child's standard error, and dup2 sends its standard output there too.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        m_reader.endReadSingleVariable();
      },
      testing::KilledBySignal(SIGABRT), "assert\\(m_curStructureReadingKey != NULL\\)");
}

// Tables that break the rules of the format, and documents whose values cannot be located.
TEST_F(ZbfDeserializerTest, RefusesInconsistentTablesAndUnlocatableValues) {
  struct Case {
    const char* name;
    Bytes document;
    const char* message;
  };
  // The third member sets the structure id by hand, here 2 in a table of one structure.
  StructureSpec badId = {"main_header", {{"v", 16, 0, 0, 0}}, 2};
  // A correct Int32 behind the faulty tables, so that a missing value is not what gets the
  // document refused.
  const Bytes value = reversedSigned(1);
  // Hand-written rows follow the table layout: 0x01, 0x01, 0x7F means one structure with id 1 and
  // a name of 127 characters, in a document of 5 bytes. The type code 0x10F ends in 0x0F, the code
  // 15 of strings, so a reader that kept the low byte alone would accept it.
  const Case cases[] = {
      {"no main_header", structureTable({{"header", {{"v", 16, 0, 0, 0}}}}) + value,
       "Unable to get reading key for main_header. Corrupted data or incompatible file format"},
      {"structure id beyond the count", structureTable({badId}) + value,
       "Invalid structure table: structure 1 carries the id 2, outside 1 to 1"},
      {"structure id 0", Bytes{0x01, 0x00, 0x00, 0x00},
       "Invalid structure table: structure 1 carries the id 0, outside 1 to 1"},
      {"repeated field index", structureTable({{"main_header", {{"a", 16, 0, 0, 0}, {"b", 16, 0, 0, 0}}}}) + value + value,
       "Invalid structure table: field b of structure main_header has the index 0, taken or beyond its 2 fields"},
      {"field index beyond the count", structureTable({{"main_header", {{"a", 16, 0, 1, 0}}}}) + value,
       "Invalid structure table: field a of structure main_header has the index 1, taken or beyond its 1 fields"},
      {"type code 10", structureTable({{"main_header", {{"a", 10, 0, 0, 0}}}}) + value,
       "Unable to calculate length of unknown type: 0xA"},
      {"type code 0x10F", structureTable({{"main_header", {{"a", 0x10F, 0, 0, 0}}}}) + value,
       "Unable to calculate length of unknown type: 0x10F"},
      {"array of arrays", structureTable({{"main_header", {{"a", 253, 253, 0, 0}}}}) + arrayValue(0, {}),
       "Unable to calculate length of unknown type: 0xFD"},
      {"structure id beyond the table", structureTable({{"main_header", {{"a", 254, 0, 0, 2}}}}) + block({}),
       "Invalid structure table: field a of structure main_header names the structure 2 of 1"},
      {"name longer than the input", Bytes{0x01, 0x01, 0x7F, 'b', 'W'},
       "Unable to read a text of 127 characters from a document of 5 bytes"},
      {"name that is no base64", Bytes{0x01, 0x01, 0x04, 'b', '!', 'F', 'p', 0x00},
       "Unable to decode a text of 4 characters, it is not base64"},
      {"more structures than bytes", Bytes{0x7F}, "Invalid structure table: 127 structures in a document of 1 bytes"},
      {"a value cut short", structureTable({{"main_header", {{"s", 15, 0, 0, 0}}}}) + Bytes{0x7F},
       "Unable to locate item of 127 bytes"},
      {"a field name of length 0", structureTable({{"main_header", {{"", 16, 0, 0, 0}}}}) + value, ""},
      {"a truncated table", Bytes{0x01, 0x01, 0x10}, ""},
      {"an empty document", Bytes{}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool_t result = TRUE;
    const std::string log = beginAndLog(c.document, result);
    EXPECT_EQ(result, FALSE);
    // An empty message is found in any log, so the cases that give one check the refusal alone.
    EXPECT_TRUE(zor_core_test::contains(log, c.message)) << log;
    // A failed begin leaves the reader begun, with no current structure.
    bool_t found = FALSE;
    int32_t v = 0;
    // The read is expected to fail, and capturing its output keeps the log line out of the test's
    // own output.
    zor_core_test::captureStdout([&] { EXPECT_FALSE(m_reader.readSingleInt32Variable(String("v"), found, v, nullptr)); });
    // A refused document still has to be ended, or the begin of the next case would fail for the
    // wrong reason.
    EXPECT_TRUE(m_reader.end());
  }
}

// The names in a table are the document's: a line end or other control byte in one is shown
// escaped, and each refusal stays one line of the log.
TEST_F(ZbfDeserializerTest, ANameFromTheTableStaysOnItsLogLine) {
  struct Case {
    const char* name;
    Bytes document;
    const char* message;
  };
  const Bytes value = reversedSigned(1);
  // The names are carried into the log by a table error: an index of 1 in a structure of one
  // field, or a structure id of 2 in a table of one. The doubled backslashes stand for a real
  // backslash in the log, so the match needs the escaped form.
  const Case cases[] = {
      {"a field name with a line feed", structureTable({{"main_header", {{"a\nWARN b", 16, 0, 1, 0}}}}) + value,
       "Invalid structure table: field a\\nWARN b of structure main_header has the index 1, taken or beyond its 1 "
       "fields"},
      {"a field name with a tab", structureTable({{"main_header", {{"\tb", 16, 0, 1, 0}}}}) + value,
       "Invalid structure table: field \\tb of structure main_header has the index 1, taken or beyond its 1 fields"},
      {"a structure name with escape and carriage return",
       structureTable({{"main\x1b[2J\r", {{"a", 254, 0, 0, 2}}}}) + block({}),
       "Invalid structure table: field a of structure main\\x1b[2J\\r names the structure 2 of 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool_t result = TRUE;
    const std::string log = beginAndLog(c.document, result);
    EXPECT_EQ(result, FALSE);
    EXPECT_TRUE(zor_core_test::contains(log, c.message)) << log;
    // A raw line feed in the name would split the message and leave a second line without the
    // log's stamp; the list of such lines must be empty.
    EXPECT_EQ(zor_core_test::unstampedLines(log), std::vector<std::string>()) << log;
    EXPECT_TRUE(m_reader.end());
  }
}

TEST_F(ZbfDeserializerTest, RefusesNestedValuesThatCannotBeEntered) {
  // The fields with structure id 0 and type 254, or item type 254, name no structure to lay out
  // their values.
  const Bytes table = structureTable({
      {"main_header", {{"noStructure", 254, 0, 0, 0}, {"short", 254, 0, 1, 2}, {"points", 253, 254, 2, 0},
                       {"objects", 253, 255, 3, 0}, {"longName", 255, 0, 4, 0}, {"count", 253, 16, 5, 0}}},
      {"Point", {{"x", 8, 0, 0, 0}}},
  });
  // One character above the limit of 1024.
  const std::string longName(1025, 'A');
  // The outer lengths are right, so begin can locate all six values. What is wrong lies inside
  // them and shows when a value is entered.
  const Bytes document = table + block(reversedSigned(1)) + block({0x01, 0x02}) + arrayValue(1, block({})) +
                         arrayValue(3, nullObject()) +
                         block(base128(longName.size()) + Bytes(longName.begin(), longName.end())) +
                         block(base128(100000));
  ASSERT_TRUE(begin(document));
  bool_t found = FALSE;
  // A structure field without a structure, and one whose Int64 does not fit its value.
  EXPECT_FALSE(m_reader.beginReadSingleVariable(String("noStructure"), found));
  // The x of Point has type 8 and takes 8 bytes, while the block holds two.
  std::string log = zor_core_test::captureStdout([&] { EXPECT_FALSE(m_reader.beginReadSingleVariable(String("short"), found)); });
  EXPECT_TRUE(zor_core_test::contains(log, "Unable to locate item of 8 bytes")) << log;
  EXPECT_FALSE(m_reader.beginReadMultipleVariables(String("points"), found, nullptr));
  // The array announces three items but holds one null object, so locating them runs out of bytes.
  log = zor_core_test::captureStdout([&] { EXPECT_FALSE(m_reader.beginReadMultipleVariables(String("objects"), found, nullptr)); });
  EXPECT_TRUE(zor_core_test::contains(log, "Unable to locate item")) << log;
  // The length is checked before the text is decoded: 1025 characters cannot be base64 either, yet
  // the message is about the size.
  log = zor_core_test::captureStdout([&] { EXPECT_FALSE(m_reader.beginReadSingleObject(String("longName"), found)); });
  EXPECT_TRUE(zor_core_test::contains(log, "Variable className is too large (length: 1025 bytes > 1024 bytes). Invalid format"))
      << log;
  EXPECT_FALSE(found);
  // The block holds a count and no items. The count is refused because a document of this size
  // cannot hold 100000 of them.
  log = zor_core_test::captureStdout([&] { EXPECT_FALSE(m_reader.beginReadMultipleVariables(String("count"), found, nullptr)); });
  EXPECT_TRUE(zor_core_test::contains(log, "Unable to read 100000 items of count from a document of")) << log;
  // None of them left a key or a group: the top level reads on.
  int32_t v = 0;
  // A call for an absent name succeeds when a current structure exists, so this proves that the
  // top level is still there.
  ASSERT_TRUE(m_reader.readSingleInt32Variable(String("absent"), found, v, nullptr));
  EXPECT_FALSE(found);
}

TEST_F(ZbfDeserializerTest, RefusesItemTypeNamesOverTheLimit) {
  const Bytes table = structureTable({{"main_header", {{"points", 253, 254, 0, 2}}}, {"Point", {}}});
  // 1028 is a multiple of four, so the text is valid base64 and its length is the sole reason to
  // refuse it.
  const std::string longName(1028, 'A');
  ASSERT_TRUE(begin(table + arrayValue(1, block(base128(longName.size()) + Bytes(longName.begin(), longName.end())))));
  bool_t found = FALSE;
  // Opening the array succeeds, because the type name of an item is looked at when that item is
  // asked for.
  ASSERT_TRUE(m_reader.beginReadMultipleVariables(String("points"), found, nullptr));
  String typeName;
  const std::string log =
      zor_core_test::captureStdout([&] { EXPECT_FALSE(m_reader.beginReadUnknownSingleVariableItem(0, typeName)); });
  EXPECT_TRUE(zor_core_test::contains(log, "Variable typeName is too large (length: 1028 bytes > 1024 bytes). Invalid format"))
      << log;
  // The refused item was not entered, so the array is what is open and is closed with its item
  // type 254.
  m_reader.endReadMultipleVariables(254);
}

}  // namespace zbf_deserializer_test
