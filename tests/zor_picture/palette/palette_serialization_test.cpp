/*
 * Saves a small palette through the XML serializer and loads it back, checking both the text and
 * the object that is read. Each test gets its palette from one helper, hands it to the fixture's
 * save, and passes the text, as written or after edits, to load. The loaded object is separate
 * from the source, so a test releases both.
 */
#include <gtest/gtest.h>

#include <string>

#include "zor_core/text_format_fixture.h"
#include "zor_picture/palette/palette.h"

namespace zor_palette_serialization_test {

using zor::Palette;
using zor::PixelFormatEnum;

class PaletteXmlTest : public zor_core_test::TextFormatFixture {
 protected:
  PaletteXmlTest() : TextFormatFixture("XmlSerializer", "XmlDeserializer", "xml") {}
  void addObjectAllocators() override { zor_addObjectAllocator<Palette>(); }
};

// Two entries of 24 bits make 2 * 24 / 8 = 6 bytes, exactly what the loop writes. The caller owns
// the palette and must release it.
Palette* makeTwoEntryPalette() {
  Palette* palette = new Palette();
  palette->init(2, PixelFormatEnum::RGB_24);
  const uint8_t entries[6] = {10, 20, 30, 40, 50, 60};
  for (int i = 0; i < 6; ++i) {
    palette->getData()[i] = entries[i];
  }
  return palette;
}

// The count and the format's name are attributes; the six bytes follow, two to a line.
TEST_F(PaletteXmlTest, APaletteIsWrittenWithItsFormatsNameAndReadBack) {
  Palette* palette = makeTwoEntryPalette();
  const std::string text = save(palette);
  const std::string object =
      "<fileObject className=\"Palette\" classGUID=\"7274d03f-1ef3-4c19-8161-9de500bc5ee0\" guid=\"\" "
      "numOfIndices=\"2\" format=\"RGB_24\">\n"
      "    <data>\n"
      "        10 20 \n"
      "        30 40 \n"
      "        50 60 \n"
      "    </data>\n"
      "</fileObject>";
  EXPECT_NE(text.find(object), std::string::npos) << text;
  zor::IObject* loaded = load(text);
  zor::IPalette* read = dynamic_cast<zor::IPalette*>(loaded);
  ASSERT_NE(read, nullptr) << text;
  EXPECT_EQ(read->getNumOfIndices(), 2u);
  EXPECT_EQ(read->getFormat(), PixelFormatEnum::RGB_24);
  ASSERT_EQ(read->getSize(), 6u);
  // The bytes 10 to 60 in hexadecimal. None of them is zero, so the string built from the literal
  // holds all six.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(read->getData()), 6), std::string("\x0a\x14\x1e\x28\x32\x3c"));
  loaded->release();
  palette->release();
}

// The stored values are taken as they are: without "format" the palette reads as NONE, and the
// count need not match the bytes.
TEST_F(PaletteXmlTest, AStoredPaletteWithoutItsFormatReadsAsNone) {
  Palette* palette = makeTwoEntryPalette();
  std::string text = save(palette);
  // The leading space is erased with the attribute, so the tag closes directly after the count.
  const std::string attribute = " format=\"RGB_24\"";
  const size_t at = text.find(attribute);
  ASSERT_NE(at, std::string::npos) << text;
  text.erase(at, attribute.size());
  const size_t count = text.find("numOfIndices=\"2\"");
  ASSERT_NE(count, std::string::npos);
  // The searched text is 16 characters long. A count of 9 contradicts the six stored bytes, which
  // hold only two 24-bit entries.
  text.replace(count, 16, "numOfIndices=\"9\"");
  zor::IObject* loaded = load(text);
  zor::IPalette* read = dynamic_cast<zor::IPalette*>(loaded);
  ASSERT_NE(read, nullptr) << text;
  EXPECT_EQ(read->getFormat(), PixelFormatEnum::NONE);
  EXPECT_EQ(read->getNumOfIndices(), 9u);
  EXPECT_EQ(read->getSize(), 6u);
  loaded->release();
  palette->release();
}

}  // namespace zor_palette_serialization_test
