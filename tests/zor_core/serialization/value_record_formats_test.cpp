// Plain value records that are only their rows, through the real formats: the defaults, copy,
// comparison, read and write that the rows give, one pinned encoding per format, and the row
// kinds that hold records (nested, bounded arrays, lists, maps by key, optional values) with the
// local members that never leave the process.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "zor_common/layout/rect.h"
#include "zor_common/serialization/value_record.h"
#include "zor_core/serialization/support/structure_formats_fixture.h"

namespace zor {

// The records of this test: a new record of five fields and one that holds records.

// Held in 32 bits, stored as one byte and named in the text formats.
enum class PriorityEnum : int32_t { LOW = 0, HIGH = 1 };

bool_t convertPriorityName(String& p_text, uint8_t& p_value, bool_t p_toValue) {
  static const char* const s_names[] = {"LOW", "HIGH"};
  if (!p_toValue) {
    if (p_value > 1) {
      return FALSE;
    }
    p_text = s_names[p_value];
    return TRUE;
  }
  for (uint8_t i = 0; i < 2; ++i) {
    if (strcmp(p_text.getData(), s_names[i]) == 0) {
      p_value = i;
      return TRUE;
    }
  }
  return FALSE;
}

// A new record of five fields: its rows and nothing else.
struct Bookmark {
#define BOOKMARK_FIELDS(p_row)                                                                                 \
  p_row(String, m_title, "title", ATTRIBUTE, String("untitled"))                                               \
  p_row(UInt32, m_page, "page", ATTRIBUTE, 1)                                                                  \
  p_row(Enum8<PriorityEnum>, m_priority, "priority", ATTRIBUTE, PriorityEnum::LOW, NONE, &convertPriorityName) \
  p_row(NestedRecord<Rect<int32_t>>, m_area, "area", ELEMENT, Rect<int32_t>())                                 \
  p_row(Local<String>, m_cachePath, "cachePath", ELEMENT, String())
  ZOR_VALUE_RECORD(Bookmark, BOOKMARK_FIELDS)
#undef BOOKMARK_FIELDS
};

// The records a record may hold, with the bound each array takes from a document.
struct Shelf {
#define SHELF_FIELDS(p_row)                                                          \
  p_row(RecordArray<Bookmark>, m_pinned, "pinned", ELEMENT, {}, NONE, 2)             \
  p_row(RecordList<Bookmark>, m_history, "history", ELEMENT, {}, NONE, 8)            \
  p_row(RecordMap<&Bookmark::m_title>, m_byTitle, "byTitle", ELEMENT, {}, NONE, 8)   \
  p_row(OptionalUInt32, m_limit, "limit", ATTRIBUTE, OptionalFieldValue<uint32_t>()) \
  p_row(RecordArray<Bookmark>, m_unbounded, "unbounded", ELEMENT, {})
  ZOR_VALUE_RECORD(Shelf, SHELF_FIELDS)
#undef SHELF_FIELDS
};

}  // namespace zor

ZOR_DEFINE_VALUE_RECORD_TYPE_NAME(Bookmark)
ZOR_DEFINE_VALUE_RECORD_TYPE_NAME(Shelf)

namespace value_record_formats_test {

using namespace zor;
using zor_core_test::JSON_STRUCTURE_FORMAT;
using zor_core_test::RAW_STRUCTURE_FORMAT;
using zor_core_test::STRUCTURE_FORMATS;
using zor_core_test::StructureFormat;
using zor_core_test::XML_STRUCTURE_FORMAT;
using zor_core_test::ZBF_STRUCTURE_FORMAT;

class ValueRecordFormatsTest : public zor_core_test::StructureFormatsTest {};

Bookmark makeBookmark(const char* p_title, uint32_t p_page) {
  Bookmark bookmark;
  bookmark.m_title = p_title;
  bookmark.m_page = p_page;
  bookmark.m_priority = PriorityEnum::HIGH;
  bookmark.m_area = Rect<int32_t>(1, -2, 30, 40);
  bookmark.m_cachePath = "/tmp/cache";
  return bookmark;
}

TEST_F(ValueRecordFormatsTest, AFiveFieldRecordGetsItsDefaultsCopyComparisonAndClearFromItsRows) {
  const Bookmark fresh;
  EXPECT_EQ(fresh.m_title, String("untitled"));
  EXPECT_EQ(fresh.m_page, 1u);
  EXPECT_EQ(fresh.m_priority, PriorityEnum::LOW);
  EXPECT_EQ(fresh.m_area == Rect<int32_t>(), TRUE);
  EXPECT_EQ(fresh.m_cachePath, String(""));

  Bookmark bookmark = makeBookmark("Doc", 7);
  const Bookmark copy(bookmark);
  EXPECT_EQ(copy.m_cachePath, String("/tmp/cache"));
  EXPECT_EQ(copy == bookmark, TRUE);
  // The local member is no part of the comparison; every other row is.
  Bookmark other = bookmark;
  other.m_cachePath = "/elsewhere";
  EXPECT_EQ(other == bookmark, TRUE);
  other.m_area = Rect<int32_t>(1, -2, 30, 41);
  EXPECT_EQ(other != bookmark, TRUE);

  bookmark.clear();
  EXPECT_EQ(bookmark == fresh, TRUE);
  EXPECT_EQ(bookmark.m_cachePath, String(""));
}

TEST_F(ValueRecordFormatsTest, AFiveFieldRecordRoundTripsThroughEveryFormatWithoutItsLocalMember) {
  const Bookmark written = makeBookmark("Doc", 7);
  for (const StructureFormat& format : STRUCTURE_FORMATS) {
    SCOPED_TRACE(format.m_serializer);
    Bookmark back;
    back.m_cachePath = "/kept";
    ASSERT_TRUE(read(format, write(format, written), back));
    EXPECT_EQ(back == written, TRUE);
    EXPECT_EQ(back.m_priority, PriorityEnum::HIGH);
    EXPECT_EQ(back.m_cachePath, String("/kept"));
  }
}

TEST_F(ValueRecordFormatsTest, OneEncodingPerFormatIsPinned) {
  const Bookmark bookmark = makeBookmark("D", 7);
  // Raw: the title as a length-prefixed base64 text ("RA==" is "D"), the page as four bytes, the
  // priority as its byte, then the four corners of the area; nothing of the cache path.
  EXPECT_EQ(write(RAW_STRUCTURE_FORMAT, bookmark),
            std::string("\x04RA==\x07\0\0\0\x01\x01\0\0\0\xfe\xff\xff\xff\x1e\0\0\0\x28\0\0\0", 26));
  // XML: the three attributes in the tag, the priority by name, the area as a child.
  EXPECT_EQ(write(XML_STRUCTURE_FORMAT, bookmark),
            "<value title=\"D\" page=\"7\" priority=\"HIGH\">\n"
            "    <area x=\"1\" y=\"-2\" width=\"30\" height=\"40\" />\n</value>");
  // JSON: the same members in the rows' order, the attributes on the opening line.
  EXPECT_EQ(write(JSON_STRUCTURE_FORMAT, bookmark),
            "\"value\":{\"title\":\"D\", \"page\":7, \"priority\":\"HIGH\", \n"
            "    \"area\":{\"x\":1, \"y\":-2, \"width\":30, \"height\":40}\n}");
  // Zbf declares the record's four stored keys ("dGl0bGU=" is "title", "cGFnZQ==" "page",
  // "cHJpb3JpdHk=" "priority", "YXJlYQ==" "area"), the area as a structure (0xfe).
  const std::string zbf = write(ZBF_STRUCTURE_FORMAT, bookmark);
  const size_t title = zbf.find("dGl0bGU=");
  const size_t page = zbf.find("cGFnZQ==");
  const size_t priority = zbf.find("cHJpb3JpdHk=");
  const size_t area = zbf.find("YXJlYQ==");
  ASSERT_NE(area, std::string::npos);
  EXPECT_TRUE(title < page && page < priority && priority < area);
  EXPECT_EQ(zbf.at(area + 8), '\xfe');
  EXPECT_EQ(zbf.find("Y2FjaGVQYXRo"), std::string::npos);
}

TEST_F(ValueRecordFormatsTest, ArraysListsMapsAndOptionalValuesOfRecordsRoundTripThroughEveryFormat) {
  Shelf shelf;
  shelf.m_pinned.pushBack(makeBookmark("a", 1));
  shelf.m_pinned.pushBack(makeBookmark("b", 2));
  shelf.m_history.pushBack(makeBookmark("h", 3));
  shelf.m_byTitle.pushBack(String("m"), makeBookmark("m", 4), nullptr);
  shelf.m_limit.m_exists = TRUE;
  shelf.m_limit.m_value = 12;
  for (const StructureFormat& format : STRUCTURE_FORMATS) {
    SCOPED_TRACE(format.m_serializer);
    Shelf back;
    // A list is appended to and a map keeps the entries it holds; an array is replaced.
    back.m_pinned.pushBack(makeBookmark("old", 9));
    back.m_history.pushBack(makeBookmark("old", 9));
    back.m_byTitle.pushBack(String("m"), makeBookmark("m", 99), nullptr);
    ASSERT_TRUE(read(format, write(format, shelf), back));
    ASSERT_EQ(back.m_pinned.getSize(), 2u);
    EXPECT_EQ(back.m_pinned[0] == shelf.m_pinned[0], TRUE);
    EXPECT_EQ(back.m_pinned[1].m_page, 2u);
    ASSERT_EQ(back.m_history.getSize(), 2u);
    EXPECT_EQ(back.m_history.beginConst()->m_title, String("old"));
    ASSERT_EQ(back.m_byTitle.getSize(), 1u);
    EXPECT_EQ(back.m_byTitle.beginConst()->m_second.m_page, 99u);
    EXPECT_EQ(back.m_limit.m_exists, TRUE);
    EXPECT_EQ(back.m_limit.m_value, 12u);

    // An absent optional value reads as absent.
    Shelf none;
    Shelf readNone;
    readNone.m_limit.m_exists = TRUE;
    ASSERT_TRUE(read(format, write(format, none), readNone));
    EXPECT_EQ(readNone.m_limit.m_exists, FALSE);
  }
}

TEST_F(ValueRecordFormatsTest, AnArrayAboveItsBoundIsRefusedAndARowWithoutABoundTakesOnlyEmptyArrays) {
  Shelf crowded;
  for (uint32_t i = 0; i < 3; ++i) {
    crowded.m_pinned.pushBack(makeBookmark("p", i));
  }
  Shelf unbounded;
  unbounded.m_unbounded.pushBack(makeBookmark("u", 1));
  for (const StructureFormat& format : STRUCTURE_FORMATS) {
    SCOPED_TRACE(format.m_serializer);
    Shelf back;
    back.m_pinned.pushBack(makeBookmark("kept", 5));
    std::string log =
        zor_core_test::captureStdout([&] { EXPECT_FALSE(read(format, write(format, crowded), back)); });
    EXPECT_TRUE(zor_core_test::contains(log, "Unable to read 3 items of pinned: at most 2 are accepted")) << log;
    ASSERT_EQ(back.m_pinned.getSize(), 1u);
    EXPECT_EQ(back.m_pinned[0].m_title, String("kept"));

    log = zor_core_test::captureStdout([&] { EXPECT_FALSE(read(format, write(format, unbounded), back)); });
    EXPECT_TRUE(zor_core_test::contains(log, "Unable to read 1 items of unbounded: at most 0 are accepted")) << log;
    EXPECT_TRUE(read(format, write(format, Shelf()), back));
  }
}

}  // namespace value_record_formats_test
