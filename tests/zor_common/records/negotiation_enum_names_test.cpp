// The name tables of the negotiation enumerations: every value to its name and back, the members
// of each enum at the numbers the tables give them, and the names and numbers that no table knows.
#include "zor_common/records/negotiation_enum_names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/records/proposal_type_enum.h"
#include "zor_common/records/request_type_enum.h"

namespace zor_negotiation_enum_names_test {

using zor::bool_t;
using zor::String;

// One function serves both directions. With FALSE as the last argument it turns the number into
// the text, with TRUE the text into the number; the argument that is not the input receives the
// result. It returns whether the table knows the input.
typedef bool_t (*Converter)(String&, uint8_t&, bool_t);

struct NameTable {
  // Used for failure traces only.
  const char* m_enum;
  Converter m_convert;
  // The name of the value i at position i.
  std::vector<std::string> m_names;
};

// Built in number order, the two kinds alternating after the three plain names: OPTIONAL_n lands
// at 2n + 1 and MANDATORY_n at 2n + 2. OPTIONAL_1 is 3, MANDATORY_16 is 34, and the list has 35
// names.
std::vector<std::string> getRequestNames() {
  std::vector<std::string> names = {"NONE", "OPTIONAL", "MANDATORY"};
  for (int n = 1; n <= 16; ++n) {
    names.push_back("OPTIONAL_" + std::to_string(n));
    names.push_back("MANDATORY_" + std::to_string(n));
  }
  return names;
}

// The tables are built on the first call and live until the program ends, so the returned
// reference stays valid. A name's position is its expected number: inserting one in the middle
// moves all those after it.
const std::vector<NameTable>& getTables() {
  static const std::vector<NameTable> s_tables = {
      {"RequestType", &zor_convertRequestTypeEnumName, getRequestNames()},
      {"ProposalType", &zor_convertProposalTypeEnumName, {"NONE", "OPTIONAL", "MANDATORY"}},
      {"FrameCodecRating",
       &zor_convertFrameCodecRatingEnumName,
       {"NONE", "ULTRA_SLOW", "SUPER_SLOW", "VERY_SLOW", "SLOW", "NORMAL", "FAST", "VERY_FAST", "SUPER_FAST",
        "ULTRA_FAST"}},
      {"FrameCodecProfile", &zor_convertFrameCodecProfileEnumName, {"NONE", "BASELINE", "MAIN", "HIGH"}},
      {"CompressionType", &zor_convertCompressionTypeEnumName, {"NONE", "RLE", "LZ4", "ZIP"}},
      {"ColorSpace", &zor_convertColorSpaceEnumName, {"NONE", "RGB", "BT_601", "BT_601_FR", "BT_709", "BT_709_FR"}},
      {"PixelPlanesModel",
       &zor_convertPixelPlanesModelEnumName,
       {"NONE", "SINGLE", "I420", "YV12", "NV12", "NV21", "I410", "I411", "I422", "I444"}},
  };
  return s_tables;
}

TEST(NegotiationEnumNamesTest, EveryValueTurnsIntoItsNameAndBack) {
  for (const NameTable& table : getTables()) {
    SCOPED_TRACE(table.m_enum);
    for (size_t i = 0; i < table.m_names.size(); ++i) {
      SCOPED_TRACE(table.m_names[i]);
      // Filled beforehand, so that a conversion which appended to the text or left it alone would
      // fail the comparison.
      String text("left over");
      uint8_t value = static_cast<uint8_t>(i);
      ASSERT_TRUE(table.m_convert(text, value, FALSE));
      EXPECT_EQ(std::string(text.getData()), table.m_names[i]);
      // 0xEE is 238, beyond the longest table's 35 names; if the reader reported success without
      // storing a number, the check would show it.
      value = 0xEE;
      ASSERT_TRUE(table.m_convert(text, value, TRUE));
      EXPECT_EQ(value, i);
    }
  }
}

// Unknown input answers false and leaves the caller's other argument as it was, so a text
// serializer writes the plain number and a reader keeps its value.
TEST(NegotiationEnumNamesTest, NamesAndNumbersOutsideATableAreRefusedWithoutTouchingTheOutput) {
  for (const NameTable& table : getTables()) {
    SCOPED_TRACE(table.m_enum);
    String text("kept");
    // The list positions start at 0, so the size is the first number without a name: 35 for the
    // request types, 3 for the proposal types.
    uint8_t pastTheEnd = static_cast<uint8_t>(table.m_names.size());
    EXPECT_FALSE(table.m_convert(text, pastTheEnd, FALSE));
    // The largest number the argument can hold, far from the end of each table.
    uint8_t last = 255;
    EXPECT_FALSE(table.m_convert(text, last, FALSE));
    EXPECT_STREQ(text.getData(), "kept");

    // Near misses that no table may accept: the empty text, other letter case, a space on either
    // side, a number as text, and levels just outside 1 to 16.
    for (const char* unknown : {"", "optional", "None", "NONE ", " NONE", "3", "MANDATORY_17", "OPTIONAL_0"}) {
      SCOPED_TRACE(unknown);
      String name(unknown);
      uint8_t value = 0xEE;
      EXPECT_FALSE(table.m_convert(name, value, TRUE));
      EXPECT_EQ(value, 0xEE);
    }
  }
}

// The numbered request levels have no proposal name: a proposal holding 3 is written as a number.
TEST(NegotiationEnumNamesTest, TheProposalTableKnowsOnlyThePlainLevels) {
  String text("kept");
  // In the request table 3 is OPTIONAL_1; the proposal table ends at 2.
  uint8_t optional1 = 3;
  EXPECT_FALSE(zor_convertProposalTypeEnumName(text, optional1, FALSE));
  String name("OPTIONAL_1");
  uint8_t value = 0xEE;
  // The same text and value go to both converters in turn. The refusal must leave the name usable,
  // as the request converter then reads 3 from it.
  EXPECT_FALSE(zor_convertProposalTypeEnumName(name, value, TRUE));
  EXPECT_TRUE(zor_convertRequestTypeEnumName(name, value, TRUE));
  EXPECT_EQ(value, 3);
}

// The enum members sit at the numbers the name tables give them.
TEST(NegotiationEnumNamesTest, EnumMembersCarryTheNumbersOfTheirNames) {
  using namespace zor;
  struct Member {
    Converter m_convert;
    // Kept as 32 bits, so an enumerator above 255 would show up as a mismatch instead of being cut
    // to a byte by the cast.
    uint32_t m_value;
    const char* m_name;
  };
  // Ties the enumerators themselves to the names; the tests above compare names with list
  // positions and would not notice an enumerator that had moved. The rows are a selection, so a
  // new enumerator is not checked until it gets one.
  const Member members[] = {
      {&zor_convertRequestTypeEnumName, static_cast<uint32_t>(RequestTypeEnum::OPTIONAL_1), "OPTIONAL_1"},
      {&zor_convertRequestTypeEnumName, static_cast<uint32_t>(RequestTypeEnum::MANDATORY_1), "MANDATORY_1"},
      {&zor_convertRequestTypeEnumName, static_cast<uint32_t>(RequestTypeEnum::OPTIONAL_16), "OPTIONAL_16"},
      {&zor_convertRequestTypeEnumName, static_cast<uint32_t>(RequestTypeEnum::MANDATORY_16), "MANDATORY_16"},
      {&zor_convertProposalTypeEnumName, static_cast<uint32_t>(ProposalTypeEnum::OPTIONAL), "OPTIONAL"},
      {&zor_convertProposalTypeEnumName, static_cast<uint32_t>(ProposalTypeEnum::MANDATORY), "MANDATORY"},
      {&zor_convertFrameCodecRatingEnumName, static_cast<uint32_t>(FrameCodecRatingEnum::SLOW), "SLOW"},
      {&zor_convertFrameCodecRatingEnumName, static_cast<uint32_t>(FrameCodecRatingEnum::ULTRA_FAST), "ULTRA_FAST"},
      {&zor_convertFrameCodecProfileEnumName, static_cast<uint32_t>(FrameCodecProfileEnum::HIGH), "HIGH"},
      {&zor_convertCompressionTypeEnumName, static_cast<uint32_t>(CompressionTypeEnum::RLE), "RLE"},
      {&zor_convertCompressionTypeEnumName, static_cast<uint32_t>(CompressionTypeEnum::LZ4), "LZ4"},
      {&zor_convertCompressionTypeEnumName, static_cast<uint32_t>(CompressionTypeEnum::ZIP), "ZIP"},
      {&zor_convertColorSpaceEnumName, static_cast<uint32_t>(ColorSpaceEnum::RGB), "RGB"},
      {&zor_convertColorSpaceEnumName, static_cast<uint32_t>(ColorSpaceEnum::BT_601_FR), "BT_601_FR"},
      {&zor_convertColorSpaceEnumName, static_cast<uint32_t>(ColorSpaceEnum::BT_709_FR), "BT_709_FR"},
      {&zor_convertPixelPlanesModelEnumName, static_cast<uint32_t>(PixelPlanesModelEnum::SINGLE), "SINGLE"},
      {&zor_convertPixelPlanesModelEnumName, static_cast<uint32_t>(PixelPlanesModelEnum::YV12), "YV12"},
      {&zor_convertPixelPlanesModelEnumName, static_cast<uint32_t>(PixelPlanesModelEnum::NV21), "NV21"},
      {&zor_convertPixelPlanesModelEnumName, static_cast<uint32_t>(PixelPlanesModelEnum::I410), "I410"},
      {&zor_convertPixelPlanesModelEnumName, static_cast<uint32_t>(PixelPlanesModelEnum::I444), "I444"},
  };
  for (const Member& member : members) {
    SCOPED_TRACE(member.m_name);
    String name(member.m_name);
    uint8_t value = 0xEE;
    // ASSERT stops at the first unknown name, because the value would still be 0xEE and tell
    // nothing.
    ASSERT_TRUE(member.m_convert(name, value, TRUE));
    EXPECT_EQ(value, member.m_value);
  }
}

}  // namespace zor_negotiation_enum_names_test
