// The font description and the text page through the real formats: each record
// is written as a structure-type variable by the raw, zbf, XML and JSON
// serializers and read back by the matching deserializer; the raw bytes and the
// XML and JSON documents (enum members by name) are pinned.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/records/font_description.h"
#include "zor_common/records/text_page.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/core_test_support.h"
#include "zor_core/serialization/support/structure_formats_fixture.h"

namespace zor_text_records_formats_test {

using namespace zor;

// Builds font and page records, turns them into bytes with the fixture's write and fills other
// records from those bytes with its read. The round trip compares records, while PinnedDocuments
// compares the bytes themselves, so a change made alike to a writer and its reader still shows.
// The last test starts from hand-written XML and needs no writer. Positions in the format table
// matter: index 0 is used as raw, 2 as XML and 3 as JSON.
typedef zor_core_test::StructureFormat TextRecordFormat;
const auto& TEXT_RECORD_FORMATS = zor_core_test::STRUCTURE_FORMATS;

class TextRecordsFormatsTest : public zor_core_test::StructureFormatsTest {};

// Apart from m_enableSelection, the fields whose defaults PinnedDocuments shows get another value
// here, so one that a format drops comes back visibly wrong.
TextPage makeFormatsPage() {
  TextPage page;
  page.m_hPlacement = HorizontalPlacementEnum::RIGHT;
  page.m_vPlacement = VerticalPlacementEnum::CENTER;
  page.m_pageType = TextPageTypeEnum::PASSWORD;
  page.m_marginNewline = TRUE;
  // 4294967294 is one below the default and too large for a signed 32-bit integer, so it needs the
  // full unsigned range.
  page.m_marginMaxNewlines = 0xFFFFFFFEu;
  page.m_marginLeft = 0.1;
  page.m_marginRight = -2.5;
  // One unit in the ninth decimal, the last place of the 2.500000000 pinned below; text with fewer
  // decimals would bring it back as 0.
  page.m_marginTop = 1e-9;
  page.m_marginBottom = 3.0;
  page.m_vertical = TRUE;
  page.m_ellipsisType = TextEllipsisTypeEnum::CENTER;
  page.m_ellipsisLength = 1;
  page.m_passwordDisplayCharacter = "\xE2\x97\x8F";
  page.m_lineCounter = TRUE;
  page.m_enableCursor = TRUE;
  page.m_enableSelection = FALSE;
  return page;
}

TEST_F(TextRecordsFormatsTest, BothRecordsRoundTripThroughEveryFormat) {
  const FontDescription font(String("Noto Sans Mono"), 13.3f, FALSE, TRUE, TRUE, TRUE);
  const TextPage page = makeFormatsPage();
  for (const TextRecordFormat &format : TEXT_RECORD_FORMATS) {
    SCOPED_TRACE(format.m_serializer);
    FontDescription readFont(String("old"), 1.0f, TRUE, FALSE, FALSE, FALSE);
    // The constructor calls here pass four flags and leave m_raster out, so it is set by hand to
    // give the read something to overwrite.
    readFont.m_raster = TRUE;
    const std::string fontBytes = write(format, font);
    ASSERT_TRUE(read(format, fontBytes, readFont));
    EXPECT_EQ(readFont == font, TRUE);

    TextPage readPage;
    // The written page holds FALSE, which is also the default, so a skipped field would go
    // unnoticed without this TRUE.
    readPage.m_enableSelection = TRUE;
    const std::string pageBytes = write(format, page);
    ASSERT_TRUE(read(format, pageBytes, readPage)) << pageBytes;
    EXPECT_EQ(readPage.m_hPlacement, HorizontalPlacementEnum::RIGHT);
    EXPECT_EQ(readPage.m_vPlacement, VerticalPlacementEnum::CENTER);
    EXPECT_EQ(readPage.m_pageType, TextPageTypeEnum::PASSWORD);
    EXPECT_EQ(readPage.m_marginNewline, TRUE);
    EXPECT_EQ(readPage.m_marginMaxNewlines, 0xFFFFFFFEu);
    // The comparison is exact, so the text formats must write enough digits for 0.1 to parse back
    // to the same double.
    EXPECT_EQ(readPage.m_marginLeft, 0.1);
    EXPECT_EQ(readPage.m_marginRight, -2.5);
    EXPECT_EQ(readPage.m_marginTop, 1e-9);
    EXPECT_EQ(readPage.m_marginBottom, 3.0);
    EXPECT_EQ(readPage.m_vertical, TRUE);
    EXPECT_EQ(readPage.m_ellipsisType, TextEllipsisTypeEnum::CENTER);
    EXPECT_EQ(readPage.m_ellipsisLength, 1u);
    EXPECT_EQ(readPage.m_passwordDisplayCharacter, page.m_passwordDisplayCharacter);
    EXPECT_EQ(readPage.m_lineCounter, TRUE);
    EXPECT_EQ(readPage.m_enableCursor, TRUE);
    EXPECT_EQ(readPage.m_enableSelection, FALSE);
  }
}

TEST_F(TextRecordsFormatsTest, PinnedDocuments) {
  const FontDescription font(String("Sans"), 10.5f, TRUE, FALSE, FALSE, FALSE);
  // The family as a length-prefixed base64 text ("U2Fucw==" is "Sans"), 10.5 as
  // a little-endian float (0x41280000), then one byte per flag.
  const std::string raw = std::string("\x08U2Fucw==") + std::string("\x00\x00\x28\x41\x01\x00\x00\x00\x00", 9);
  // 18 bytes in all: the length 8, eight base64 characters, four float bytes and five flags. The
  // explicit length 9 above keeps the zero bytes, at which a plain C string would end.
  EXPECT_EQ(write(TEXT_RECORD_FORMATS[0], font), raw);

  // Text formats store the enum members by name.
  TextPage page;
  // Fields not set here are written with their defaults, so the two documents pin those too, such
  // as ellipsisLength 3.
  page.m_hPlacement = HorizontalPlacementEnum::CENTER;
  page.m_pageType = TextPageTypeEnum::MULTILINE;
  page.m_ellipsisType = TextEllipsisTypeEnum::LEFT_RIGHT;
  page.m_marginLeft = 2.5;
  // A margin of 2.5 is printed with nine decimals, but a margin of zero as a bare 0.
  EXPECT_EQ(write(TEXT_RECORD_FORMATS[2], page),
            "<value hPlacement=\"CENTER\" vPlacement=\"TOP\" "
            "pageType=\"MULTILINE\" marginNewline=\"FALSE\" "
            "marginMaxNewlines=\"4294967295\" marginLeft=\"2.500000000\" "
            "marginRight=\"0\" marginTop=\"0\" "
            "marginBottom=\"0\" vertical=\"FALSE\" ellipsisType=\"LEFT_RIGHT\" "
            "ellipsisLength=\"3\" "
            "passwordDisplayCharacter=\"*\" lineCounter=\"FALSE\" "
            "enableCursor=\"FALSE\" enableSelection=\"FALSE\" />");
  EXPECT_EQ(write(TEXT_RECORD_FORMATS[3], page),
            "\"value\":{\"hPlacement\":\"CENTER\", \"vPlacement\":\"TOP\", "
            "\"pageType\":\"MULTILINE\", "
            "\"marginNewline\":FALSE, \"marginMaxNewlines\":4294967295, "
            "\"marginLeft\":2.500000000, \"marginRight\":0, "
            "\"marginTop\":0, \"marginBottom\":0, \"vertical\":FALSE, "
            "\"ellipsisType\":\"LEFT_RIGHT\", "
            "\"ellipsisLength\":3, \"passwordDisplayCharacter\":\"*\", "
            "\"lineCounter\":FALSE, \"enableCursor\":FALSE, "
            "\"enableSelection\":FALSE}");
}

// A document whose "vPlacement" is gone reads the field as its first member,
// whatever it held.
TEST_F(TextRecordsFormatsTest, AMissingEnumKeyReadsAsTheFirstMember) {
  const std::string text =
      "<value hPlacement=\"RIGHT\" pageType=\"ELLIPSIS\" "
      "ellipsisType=\"CENTER\" ellipsisLength=\"5\" />";
  TextPage page;
  page.m_vPlacement = VerticalPlacementEnum::BOTTOM;
  // This key is missing from the document as well, but a number keeps what it held, so the 2 must
  // survive the read.
  page.m_marginMaxNewlines = 2;
  ASSERT_TRUE(read(TEXT_RECORD_FORMATS[2], text, page));
  EXPECT_EQ(page.m_hPlacement, HorizontalPlacementEnum::RIGHT);
  EXPECT_EQ(page.m_vPlacement, VerticalPlacementEnum::TOP);
  EXPECT_EQ(page.m_pageType, TextPageTypeEnum::ELLIPSIS);
  EXPECT_EQ(page.m_ellipsisType, TextEllipsisTypeEnum::CENTER);
  EXPECT_EQ(page.m_ellipsisLength, 5u);
  EXPECT_EQ(page.m_marginMaxNewlines, 2u);
}

}  // namespace zor_text_records_formats_test
