// Names, name lists and enum text converters of the layout enums, and the converters' tables
// being built once when many threads make the first call together.
#include "zor_common/layout/layout_enums.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/containers/list.h"
#include "zor_common/layout/enum_text_converter.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/thread.h"

namespace {

using namespace zor;

// The shape shared by the converters under test: text, byte, direction. With FALSE the byte is
// read and its text stored, with TRUE the text is read and the byte stored, so either reference
// can be the output. The result tells whether the input was known.
typedef bool_t (*Converter)(String&, uint8_t&, bool_t);

// Copies the entries in list order into standard strings, so that a whole list can be compared
// with one EXPECT_EQ and printed by gtest on a mismatch.
std::vector<std::string> toVector(List<String>& p_list) {
  std::vector<std::string> names;
  for (List<String>::iterator entry = p_list.begin(); entry != p_list.end(); ++entry) {
    names.push_back(entry->getData());
  }
  return names;
}

// Separators are numbered from 1 while their values start at 128, hence the 127: V with 128 gives
// V_SEPARATOR_1 and V with 143 gives V_SEPARATOR_16. The value must be above 127, because the
// subtraction is unsigned.
std::string separatorName(const char* p_prefix, unsigned int p_value) {
  return std::string(p_prefix) + "_SEPARATOR_" + std::to_string(p_value - 127);
}

// One enum with a name function and a converter over the same texts: what every member is called.
struct AnchorColumn {
  // Serves as the trace label on failures and as the key by which converterText recognises the x
  // column.
  const char* m_enum;
  // Names of the values from 0 upwards without a gap: the index in this vector is the enum value.
  // Its size is therefore also the first value that has no low name.
  std::vector<std::string> m_lowNames;
  // V for the x and width columns, H for y and height, D for z and depth; the rest of the
  // separator name comes from separatorName.
  const char* m_separatorPrefix;
  // Takes a plain byte, so that the loops can also pass values that are no members. The lambdas in
  // the table cast it to the enum type of their own column.
  const char* (*m_name)(uint8_t);
  void (*m_list)(List<String>&);
  Converter m_converter;
};

// Builds the table on the first call and returns the same object afterwards, so references to its
// columns stay valid for the whole run. A new anchor enum gets covered by the loops below by
// adding a row here.
const std::vector<AnchorColumn>& anchorColumns() {
  // The lambdas capture nothing, which is what lets them convert to the plain function pointer in
  // m_name. The expected texts are written out rather than taken from the functions under test, so
  // a changed name shows up as a failure.
  static const std::vector<AnchorColumn> s_columns = {
      {"PositionX",
       {"LEFT", "RIGHT", "CENTER", "PARENT_WIDTH_PERCENT", "ABSOLUTE", "PREV_LEFT", "PREV_RIGHT", "PREV_CENTER",
        "PREV_LEFT_PLUS_WIDTH_PERCENT", "NEXT_LEFT", "NEXT_RIGHT", "NEXT_CENTER", "NEXT_LEFT_PLUS_WIDTH_PERCENT",
        "RIGHT_MINUS_WIDTH", "PARENT_WIDTH_PERCENT_MINUS_WIDTH", "PARENT_WIDTH_PERCENT_WITHOUT_WIDTH"},
       "V",
       [](uint8_t p_value) { return zor_getPositionXAnchorString(static_cast<PositionXAnchorEnum>(p_value)); },
       zor_getPositionXAnchorStrings,
       zor_convertPositionXAnchorEnum},
      {"PositionY",
       {"TOP", "BOTTOM", "CENTER", "PARENT_HEIGHT_PERCENT", "ABSOLUTE", "PREV_TOP", "PREV_BOTTOM", "PREV_CENTER",
        "PREV_TOP_PLUS_HEIGHT_PERCENT", "NEXT_TOP", "NEXT_BOTTOM", "NEXT_CENTER", "NEXT_TOP_PLUS_HEIGHT_PERCENT",
        "BOTTOM_MINUS_HEIGHT", "PARENT_HEIGHT_PERCENT_MINUS_HEIGHT", "PARENT_HEIGHT_PERCENT_WITHOUT_HEIGHT"},
       "H",
       [](uint8_t p_value) { return zor_getPositionYAnchorString(static_cast<PositionYAnchorEnum>(p_value)); },
       zor_getPositionYAnchorStrings,
       zor_convertPositionYAnchorEnum},
      {"PositionZ",
       {"NEAR", "FAR", "CENTER", "PARENT_DEPTH_PERCENT", "ABSOLUTE", "PREV_NEAR", "PREV_FAR", "PREV_CENTER",
        "PREV_NEAR_PLUS_DEPTH_PERCENT", "NEXT_NEAR", "NEXT_FAR", "NEXT_CENTER", "NEXT_NEAR_PLUS_DEPTH_PERCENT",
        "FAR_MINUS_DEPTH", "PARENT_DEPTH_PERCENT_MINUS_DEPTH", "PARENT_DEPTH_PERCENT_WITHOUT_DEPTH"},
       "D",
       [](uint8_t p_value) { return zor_getPositionZAnchorString(static_cast<PositionZAnchorEnum>(p_value)); },
       zor_getPositionZAnchorStrings,
       zor_convertPositionZAnchorEnum},
      {"SizeWidth",
       {"WIDTH",
        "PARENT_WIDTH",
        "PARENT_WIDTH_PERCENT",
        "RATIO",
        "RATIO_ASPECT",
        "RATIO_ASPECT_UPPER_LIMIT",
        "RATIO_ASPECT_LOWER_LIMIT",
        "LEFT",
        "RIGHT",
        "CENTER",
        "PREV_LEFT",
        "PREV_RIGHT",
        "PREV_CENTER",
        "PREV_WIDTH",
        "PREV_WIDTH_PERCENT",
        "NEXT_LEFT",
        "NEXT_RIGHT",
        "NEXT_CENTER",
        "NEXT_WIDTH",
        "NEXT_WIDTH_PERCENT",
        "WIDTH_NEWLINE",
        "CONTENT_WIDTH",
        "CONTENT_WIDTH_NO_DS"},
       "V",
       [](uint8_t p_value) { return zor_getSizeWidthAnchorString(static_cast<SizeWidthAnchorEnum>(p_value)); },
       zor_getSizeWidthAnchorStrings,
       zor_convertSizeWidthAnchorEnum},
      {"SizeHeight",
       {"HEIGHT",
        "PARENT_HEIGHT",
        "PARENT_HEIGHT_PERCENT",
        "RATIO",
        "RATIO_ASPECT",
        "RATIO_ASPECT_UPPER_LIMIT",
        "RATIO_ASPECT_LOWER_LIMIT",
        "TOP",
        "BOTTOM",
        "CENTER",
        "PREV_TOP",
        "PREV_BOTTOM",
        "PREV_CENTER",
        "PREV_HEIGHT",
        "PREV_HEIGHT_PERCENT",
        "NEXT_TOP",
        "NEXT_BOTTOM",
        "NEXT_CENTER",
        "NEXT_HEIGHT",
        "NEXT_HEIGHT_PERCENT",
        "HEIGHT_NEWLINE",
        "CONTENT_HEIGHT",
        "CONTENT_HEIGHT_NO_DS"},
       "H",
       [](uint8_t p_value) { return zor_getSizeHeightAnchorString(static_cast<SizeHeightAnchorEnum>(p_value)); },
       zor_getSizeHeightAnchorStrings,
       zor_convertSizeHeightAnchorEnum},
      {"SizeDepth",
       {"DEPTH",
        "PARENT_DEPTH",
        "PARENT_DEPTH_PERCENT",
        "RATIO",
        "RATIO_ASPECT",
        "RATIO_ASPECT_UPPER_LIMIT",
        "RATIO_ASPECT_LOWER_LIMIT",
        "NEAR",
        "FAR",
        "CENTER",
        "PREV_NEAR",
        "PREV_FAR",
        "PREV_CENTER",
        "PREV_DEPTH",
        "PREV_DEPTH_PERCENT",
        "NEXT_NEAR",
        "NEXT_FAR",
        "NEXT_CENTER",
        "NEXT_DEPTH",
        "NEXT_DEPTH_PERCENT",
        "DEPTH_NEWLINE",
        "CONTENT_DEPTH"},
       "D",
       [](uint8_t p_value) { return zor_getSizeDepthAnchorString(static_cast<SizeDepthAnchorEnum>(p_value)); },
       zor_getSizeDepthAnchorStrings,
       zor_convertSizeDepthAnchorEnum},
  };
  return s_columns;
}

// The text the converter of the column stores for a value; the x converter keeps the old name
// of 13.
std::string converterText(const AnchorColumn& p_column, unsigned int p_value) {
  // The label is wrapped in a std::string because comparing two const char pointers would compare
  // addresses. For value 13 the x name function gives RIGHT_MINUS_WIDTH while the x converter uses
  // RIGHT_MINUS_SIZE; the y and z columns have no such difference.
  if (std::string(p_column.m_enum) == "PositionX" && p_value == 13) {
    return "RIGHT_MINUS_SIZE";
  }
  return p_column.m_name(static_cast<uint8_t>(p_value));
}

// Checks three kinds of bytes per column. For PositionX, with 16 low names, 0 to 15 have names,
// 128 to 143 are separators, and 16 to 127 as well as 144 to 255 must give Unknown.
TEST(LayoutAnchorEnumTest, EveryByteHasItsNameOrUnknown) {
  for (const AnchorColumn& column : anchorColumns()) {
    SCOPED_TRACE(column.m_enum);
    // The counter is wider than a byte on purpose: a uint8_t would wrap from 255 to 0 and the loop
    // would not end.
    for (unsigned int value = 0; value < 256; ++value) {
      std::string expected = "Unknown";
      if (value < column.m_lowNames.size()) {
        expected = column.m_lowNames[value];
      } else if (value >= 128 && value <= 143) {
        expected = separatorName(column.m_separatorPrefix, value);
      }
      // One side is a std::string, so this compares contents and not pointers.
      EXPECT_EQ(column.m_name(static_cast<uint8_t>(value)), expected) << value;
    }
  }
  // The literal checks do not go through the table or separatorName, so an error in those helpers
  // cannot hide a wrong name here.
  EXPECT_STREQ(zor_getPositionXAnchorString(PositionXAnchorEnum::V_SEPARATOR_10), "V_SEPARATOR_10");
  // Width and height have a member 22, but the depth names end at 21 with CONTENT_DEPTH, so the
  // same number is unknown here.
  EXPECT_STREQ(zor_getSizeDepthAnchorString(static_cast<SizeDepthAnchorEnum>(22)), "Unknown");
  EXPECT_STREQ(zor_getSizeWidthAnchorString(SizeWidthAnchorEnum::CONTENT_WIDTH_NO_DS), "CONTENT_WIDTH_NO_DS");
}

TEST(LayoutAnchorEnumTest, NameListsAppendInValueOrder) {
  for (const AnchorColumn& column : anchorColumns()) {
    SCOPED_TRACE(column.m_enum);
    // The list starts with one foreign entry; finding it still in front afterwards proves that the
    // list functions append and do not clear.
    std::vector<std::string> expected = {"kept"};
    for (const std::string& name : column.m_lowNames) {
      expected.push_back(name);
    }
    for (unsigned int value = 128; value <= 143; ++value) {
      expected.push_back(separatorName(column.m_separatorPrefix, value));
    }
    List<String> names;
    names.pushBack(String("kept"));
    column.m_list(names);
    EXPECT_EQ(toVector(names), expected);

    List<String> twice;
    column.m_list(twice);
    column.m_list(twice);
    // Skips the kept entry, leaving just what one call adds.
    const std::vector<std::string> once(expected.begin() + 1, expected.end());
    // A second call must append the full sequence again, without dropping duplicates. The range is
    // inserted from the separate vector once, since a vector must not be given a range of its own
    // elements to insert.
    std::vector<std::string> doubled = once;
    doubled.insert(doubled.end(), once.begin(), once.end());
    EXPECT_EQ(toVector(twice), doubled);
  }
  List<String> widths;
  zor_getSizeWidthAnchorStrings(widths);
  const std::vector<std::string> names = toVector(widths);
  // 23 low names plus 16 separators make 39. This is an ASSERT because the next lines index the
  // vector and must not run on a shorter one.
  ASSERT_EQ(names.size(), 39u);
  EXPECT_EQ(names[22], "CONTENT_WIDTH_NO_DS");
  // The separators follow the last low name directly: list position 23 holds value 128, so a
  // position in the list is not the enum value from there on.
  EXPECT_EQ(names[23], "V_SEPARATOR_1");
}

// Goes from byte to text and back for members, and checks for the other bytes that the converter
// refuses them and leaves the output alone.
TEST(LayoutAnchorEnumTest, ConvertersTurnEveryMemberIntoItsTextAndBack) {
  for (const AnchorColumn& column : anchorColumns()) {
    SCOPED_TRACE(column.m_enum);
    for (unsigned int value = 0; value < 256; ++value) {
      const bool member = value < column.m_lowNames.size() || (value >= 128 && value <= 143);
      // Starts with a recognisable text, so that a refused conversion that still wrote to its
      // output would be noticed.
      String text("before");
      uint8_t byte = static_cast<uint8_t>(value);
      // An ASSERT, since the checks below rely on the text having been stored; a wrong result ends
      // the test with the value in the message.
      ASSERT_EQ(column.m_converter(text, byte, FALSE), member ? TRUE : FALSE) << value;
      if (!member) {
        EXPECT_STREQ(text.getData(), "before");
        continue;
      }
      EXPECT_EQ(text.getData(), converterText(column, value));
      // 77 lies in the gap between the low names and the separators of every column, so it equals
      // no member. A converter that reported success without storing the byte would fail the
      // comparison.
      uint8_t back = 77;
      EXPECT_TRUE(column.m_converter(text, back, TRUE));
      EXPECT_EQ(back, value);
    }
  }
}

// Pins the exact spelling rules: case, surrounding blanks and digits are not forgiven, and a text
// of another enum is refused. The same text may mean different numbers, such as LEFT, which is 7
// for the width and 0 for PositionX.
TEST(LayoutAnchorEnumTest, ConvertersMatchTextsExactly) {
  struct Case {
    Converter m_converter;
    const char* m_text;
    // An int, because every value from 0 to 255 fits the byte and the rejection mark needs a
    // number outside that range.
    int m_value;  // -1: rejected
  };
  const Case cases[] = {
      {zor_convertPositionXAnchorEnum, "RIGHT_MINUS_SIZE", 13},
      {zor_convertPositionXAnchorEnum, "RIGHT_MINUS_WIDTH", -1},
      {zor_convertPositionXAnchorEnum, "CENTER", 2},
      {zor_convertPositionYAnchorEnum, "CENTER", 2},
      {zor_convertPositionZAnchorEnum, "ABSOLUTE", 4},
      {zor_convertPositionYAnchorEnum, "BOTTOM_MINUS_HEIGHT", 13},
      {zor_convertPositionYAnchorEnum, "PARENT_HEIGHT_PERCENT_WITHOUT_HEIGHT", 15},
      {zor_convertPositionXAnchorEnum, "", -1},
      {zor_convertPositionXAnchorEnum, "left", -1},
      {zor_convertPositionXAnchorEnum, " LEFT", -1},
      {zor_convertPositionXAnchorEnum, "LEFT ", -1},
      {zor_convertPositionXAnchorEnum, "0", -1},
      {zor_convertPositionXAnchorEnum, "13", -1},
      {zor_convertSizeWidthAnchorEnum, "LEFT", 7},
      {zor_convertSizeWidthAnchorEnum, "CENTER", 9},
      {zor_convertSizeWidthAnchorEnum, "V_SEPARATOR_16", 143},
      {zor_convertSizeWidthAnchorEnum, "TOP", -1},
      {zor_convertSizeWidthAnchorEnum, "Width", -1},
      {zor_convertSizeHeightAnchorEnum, "TOP", 7},
      {zor_convertSizeHeightAnchorEnum, "LEFT", -1},
      {zor_convertSizeHeightAnchorEnum, "V_SEPARATOR_1", -1},
      {zor_convertSizeDepthAnchorEnum, "PREV_NEAR", 10},
      {zor_convertSizeDepthAnchorEnum, "CONTENT_WIDTH_NO_DS", -1},
      {zor_convertFilletTypeEnum, "HALFCIRCLE", 3},
      {zor_convertFilletTypeEnum, "QUADRATIC", -1},
      {zor_convertSplineTypeEnum, "LINEAR", 0},
      {zor_convertSplineTypeEnum, "NURBS_CUBIC", 6},
      {zor_convertSplineTypeEnum, "ROUND", -1},
      {zor_convertSplineTypeEnum, "NEAREST", -1},
      {zor_convertInterpolationEnum, "LINEAR", 1},
      {zor_convertInterpolationEnum, "ROUND", 6},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.m_text);
    String text(testCase.m_text);
    // 99 is none of the accepted values in the table, so it shows both that a match was stored and
    // that a rejected text left the byte unchanged.
    uint8_t value = 99;
    EXPECT_EQ(testCase.m_converter(text, value, TRUE), testCase.m_value >= 0 ? TRUE : FALSE);
    EXPECT_EQ(value, testCase.m_value >= 0 ? testCase.m_value : 99);
  }
}

TEST(LayoutShapeEnumTest, ConvertersKnowOnlyTheirOwnColumn) {
  struct Column {
    Converter m_converter;
    std::vector<std::string> m_names;
  };
  // The columns share texts at different positions: LINEAR is 0 for fillets and splines but 1 for
  // interpolation, and CUBIC is 2 for splines but 3 for interpolation. A converter that used a
  // neighbour's table would fail here.
  const Column columns[] = {
      {zor_convertFilletTypeEnum, {"LINEAR", "CONVEX", "CONCAVE", "HALFCIRCLE", "ONESTEP", "TWOSTEPS", "ENGRAVED"}},
      {zor_convertSplineTypeEnum,
       {"LINEAR", "QUADRATIC", "CUBIC", "BEZIER_QUADRATIC", "BEZIER_CUBIC", "NURBS_QUADRATIC", "NURBS_CUBIC"}},
      {zor_convertInterpolationEnum,
       {"NEAREST", "LINEAR", "QUADRATIC", "CUBIC", "BEZIER_QUADRATIC", "BEZIER_CUBIC", "ROUND"}},
  };
  for (const Column& column : columns) {
    // The last name differs in all three columns, while the first does not, so it is the one that
    // identifies the column in a failure.
    SCOPED_TRACE(column.m_names[6]);
    for (unsigned int value = 0; value < 7; ++value) {
      String text;
      uint8_t byte = static_cast<uint8_t>(value);
      ASSERT_TRUE(column.m_converter(text, byte, FALSE));
      EXPECT_EQ(text.getData(), column.m_names[value]);
      uint8_t back = 99;
      EXPECT_TRUE(column.m_converter(text, back, TRUE));
      EXPECT_EQ(back, value);
    }
    for (const char* rejected : {"linear", "LINEAR ", "1"}) {
      String text(rejected);
      uint8_t value = 42;
      EXPECT_FALSE(column.m_converter(text, value, TRUE));
      EXPECT_EQ(value, 42);
    }
    String text("kept");
    // The first value after the seven names, so an off-by-one in the range check would be caught.
    uint8_t seven = 7;
    EXPECT_FALSE(column.m_converter(text, seven, FALSE));
    EXPECT_STREQ(text.getData(), "kept");
  }
}

TEST(LayoutShapeEnumTest, PlacementAndAxisNamesCompareTheFullNumber) {
  EXPECT_STREQ(zor_getHorizontalPlacementString(HorizontalPlacementEnum::LEFT), "LEFT");
  EXPECT_STREQ(zor_getHorizontalPlacementString(HorizontalPlacementEnum::RIGHT), "RIGHT");
  EXPECT_STREQ(zor_getHorizontalPlacementString(HorizontalPlacementEnum::CENTER), "CENTER");
  // 3 is the first number after the three names. 256 has a low byte of 0, so a comparison narrowed
  // to a byte would take it for value 0; -1 checks that negative numbers do not pass as small
  // ones.
  for (int32_t value : {3, 255, 256, -1}) {
    EXPECT_STREQ(zor_getHorizontalPlacementString(static_cast<HorizontalPlacementEnum>(value)), "Unknown") << value;
    EXPECT_STREQ(zor_getVerticalPlacementString(static_cast<VerticalPlacementEnum>(value)), "Unknown") << value;
    EXPECT_STREQ(zor_getAxisString(static_cast<AxisEnum>(value)), "Unknown") << value;
  }
  EXPECT_STREQ(zor_getVerticalPlacementString(VerticalPlacementEnum::TOP), "TOP");
  EXPECT_STREQ(zor_getVerticalPlacementString(VerticalPlacementEnum::CENTER), "CENTER");
  EXPECT_STREQ(zor_getAxisString(AxisEnum::Y), "Y");

  List<String> axes;
  axes.pushBack(String("kept"));
  zor_getAxisStrings(axes);
  EXPECT_EQ(toVector(axes), (std::vector<std::string>{"kept", "X", "Y", "Z"}));
  List<String> twice;
  zor_getAxisStrings(twice);
  zor_getAxisStrings(twice);
  EXPECT_EQ(toVector(twice), (std::vector<std::string>{"X", "Y", "Z", "X", "Y", "Z"}));
  // Both functions fill the same list, so CENTER must appear twice: the second call neither clears
  // the list nor skips a text that is already there.
  List<String> placements;
  zor_getHorizontalPlacementStrings(placements);
  zor_getVerticalPlacementStrings(placements);
  EXPECT_EQ(toVector(placements), (std::vector<std::string>{"LEFT", "RIGHT", "CENTER", "TOP", "BOTTOM", "CENTER"}));
}

// ---- First use from many threads at once. ----

const unsigned int RACE_THREAD_COUNT = 8;

struct Racer {
  // Shared by all racers of one run: 0 holds them back, 1 lets them go.
  volatile uint32_t* m_gate;
  Converter m_converter;
  // When set, the thread uses this table and ignores m_converter; when null, it calls m_converter.
  EnumTextConverter* m_table;
  // The index is the expected byte, so this can hold just the gapless names from 0 upwards and not
  // the separators, which start at 128.
  const std::vector<std::string>* m_names;
  // Written by its own thread alone and read by the starter after the join, so it needs no atomic
  // access.
  unsigned int m_mismatches;
};

// Waits at the gate so that every thread makes its first call at about the same moment, then
// converts every row in both directions.
uint32_t race(void* p_racer) {
  Racer* racer = static_cast<Racer*>(p_racer);
  // Spins instead of sleeping, to keep the first calls close together. The acquire load pairs with
  // the release store in raceFirstUse.
  while (__atomic_load_n(racer->m_gate, __ATOMIC_ACQUIRE) == 0) {
  }
  // Cleared here and not by the starter, so a racer whose thread never ran keeps its initial 1 and
  // counts as a mismatch.
  racer->m_mismatches = 0;
  for (unsigned int value = 0; value < racer->m_names->size(); ++value) {
    String text((*racer->m_names)[value].c_str());
    // For value 0 the byte is already right before the call, which is why the result in found is
    // checked as well.
    uint8_t byte = 0;
    const bool_t found =
        racer->m_table != nullptr ? racer->m_table->convert(text, byte, TRUE) : racer->m_converter(text, byte, TRUE);
    String back;
    // The converter takes the byte by non-const reference, so it gets a variable of its own.
    uint8_t original = static_cast<uint8_t>(value);
    const bool_t named = racer->m_table != nullptr ? racer->m_table->convert(back, original, FALSE)
                                                   : racer->m_converter(back, original, FALSE);
    if (!found || byte != value || !named || (*racer->m_names)[value] != back.getData()) {
      ++racer->m_mismatches;
    }
  }
  return 0;
}

// Lets all threads make their first conversion together and returns the sum of their mismatches.
// Pass either a converter with a null table, or a table; p_names must stay alive until the
// function returns.
unsigned int raceFirstUse(Converter p_converter, EnumTextConverter* p_table, const std::vector<std::string>& p_names) {
  volatile uint32_t gate = 0;
  // Threads, racers and gate live on this stack frame, so each thread has to be joined before the
  // function returns.
  Thread threads[RACE_THREAD_COUNT];
  Racer racers[RACE_THREAD_COUNT];
  for (unsigned int i = 0; i < RACE_THREAD_COUNT; ++i) {
    // Starts at 1 mismatch, which race resets once it really runs.
    racers[i] = Racer{&gate, p_converter, p_table, &p_names, 1};
    threads[i].start(race, &racers[i], FALSE);
  }
  // Opened after the last start call, so that early threads do not finish the first use before the
  // later ones exist.
  __atomic_store_n(&gate, 1, __ATOMIC_RELEASE);
  unsigned int mismatches = 0;
  for (unsigned int i = 0; i < RACE_THREAD_COUNT; ++i) {
    EXPECT_TRUE(threads[i].join(nullptr));
    mismatches += racers[i].m_mismatches;
  }
  return mismatches;
}

TEST(LayoutEnumTextConverterTest, ManyThreadsMakingTheFirstCallFillTheTableOnce) {
  static const char* s_names[] = {"NEAREST", "LINEAR", "QUADRATIC"};
  static const char* s_separators[] = {"S1", "S2",  "S3",  "S4",  "S5",  "S6",  "S7",  "S8",
                                       "S9", "S10", "S11", "S12", "S13", "S14", "S15", "S16"};
  for (int round = 0; round < 20; ++round) {
    // A new table in each round, because the first use of an object can be raced just once; twenty
    // rounds give the threads more chances to collide.
    EnumTextConverter table(s_names, 3, s_separators);
    std::vector<std::string> low = {"NEAREST", "LINEAR", "QUADRATIC"};
    EXPECT_EQ(raceFirstUse(nullptr, &table, low), 0u);
    // 3 names and 16 separators make 19 rows. Should two threads both add the rows, a count would
    // come out above 19.
    EXPECT_EQ(table.getTextCount(), 19u);
    EXPECT_EQ(table.getValueCount(), 19u);
  }
}

// The process-wide converters are first used here in a fresh process of their own.
TEST(LayoutEnumTextConverterDeathTest, FirstUseOfTheProcessWideConvertersRaces) {
  // The style is a flag of the whole process, so it is saved here and put back at the end for
  // later tests.
  const std::string style = GTEST_FLAG_GET(death_test_style);
  // In this style gtest starts the test binary again for the child and runs just this test there,
  // so converters already used by earlier tests in the parent are untouched in the child.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        unsigned int mismatches = 0;
        for (const AnchorColumn& column : anchorColumns()) {
          std::vector<std::string> low;
          for (unsigned int value = 0; value < column.m_lowNames.size(); ++value) {
            // Takes the converter's text and not the name, since PositionX would otherwise fail on
            // value 13.
            low.push_back(converterText(column, value));
          }
          // Summed over the columns and then reduced to exit code 0 or 1, because the exit status
          // is how the child reports to the parent and a large sum might be cut down to 0.
          mismatches += raceFirstUse(column.m_converter, nullptr, low);
        }
        std::exit(mismatches == 0 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace
