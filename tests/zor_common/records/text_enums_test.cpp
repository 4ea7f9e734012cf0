// The name tables of the text enums and the placements: every name and value both ways, the
// unknown names and values, the "Unknown" name and the appending name lists.
#include "zor_common/records/text_enums.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "zor_common/containers/list.h"

namespace zor_text_enums_test {

using zor::bool_t;
using zor::String;

// Runs one set of checks over a table of enums, so covering another enum takes only another row. A
// row pairs the expected names with the functions under test, and a name's index is its enum
// value. The test walks the rows, takes the valid values from the number of names and probes
// values outside that range. The converter's last argument picks the direction: TRUE turns the
// text into a byte, FALSE turns the byte into text.
typedef bool_t (*Converter)(String&, uint8_t&, bool_t);

struct EnumTable {
  const char* name;
  // The order matters: index 0 must hold the name of value 0, and the size of the vector sets
  // where the unknown values begin.
  std::vector<std::string> names;
  // Null where the enum has no converter.
  Converter convert;
  // Takes a plain integer so that the test can also pass numbers that no enumerator has.
  std::function<const char*(int32_t)> nameOf;
  std::function<void(zor::List<String>&)> appendNames;
};

// Copies into standard strings so that a whole list can be compared, and printed on failure, in
// one expectation.
std::vector<std::string> toVector(const zor::List<String>& p_list) {
  std::vector<std::string> texts;
  for (zor::List<String>::const_iterator position = p_list.beginConst(); position != p_list.endConst(); ++position) {
    texts.push_back((*position).getData());
  }
  return texts;
}

const std::vector<EnumTable>& getTables() {
  using namespace zor;
  // Built once, on the first call. The lambdas cast the integer to the enum that each function
  // expects, which gives all rows one signature.
  static const std::vector<EnumTable> s_tables = {
      {"HorizontalPlacement",
       {"LEFT", "RIGHT", "CENTER"},
       &zor_convertHorizontalPlacementName,
       [](int32_t v) { return zor_getHorizontalPlacementString(static_cast<HorizontalPlacementEnum>(v)); },
       &zor_getHorizontalPlacementStrings},
      {"VerticalPlacement",
       {"TOP", "BOTTOM", "CENTER"},
       &zor_convertVerticalPlacementName,
       [](int32_t v) { return zor_getVerticalPlacementString(static_cast<VerticalPlacementEnum>(v)); },
       &zor_getVerticalPlacementStrings},
      {"TextPageType",
       {"SINGLELINE", "MULTILINE", "PASSWORD", "ELLIPSIS"},
       &zor_convertTextPageTypeName,
       [](int32_t v) { return zor_getTextPageTypeString(static_cast<TextPageTypeEnum>(v)); },
       &zor_getTextPageTypeStrings},
      {"TextEllipsisType",
       {"LEFT", "RIGHT", "LEFT_RIGHT", "CENTER"},
       &zor_convertTextEllipsisTypeName,
       [](int32_t v) { return zor_getTextEllipsisTypeString(static_cast<TextEllipsisTypeEnum>(v)); },
       &zor_getTextEllipsisTypeStrings},
      {"TextIndentation",
       {"LEFT", "CENTER", "RIGHT", "JUSTIFIED"},
       nullptr,
       [](int32_t v) { return zor_getTextIndentationString(static_cast<TextIndentationEnum>(v)); },
       &zor_getTextIndentationStrings},
      {"TextAttributeType",
       {"FONT", "SIZE", "BOLD", "ITALIC", "INDENTATION", "COLOR"},
       nullptr,
       [](int32_t v) { return zor_getTextAttributeTypeString(static_cast<TextAttributeTypeEnum>(v)); },
       &zor_getTextAttributeTypeStrings},
      {"TextRegionType",
       {"NONE", "RANGE", "RECT"},
       nullptr,
       [](int32_t v) { return zor_getTextRegionTypeString(static_cast<TextRegionTypeEnum>(v)); },
       &zor_getTextRegionTypeStrings},
  };
  return s_tables;
}

TEST(TextEnumsTest, EveryTableMapsItsNamesAndValuesBothWaysAndNothingElse) {
  for (const EnumTable& table : getTables()) {
    SCOPED_TRACE(table.name);
    const int32_t count = static_cast<int32_t>(table.names.size());
    for (int32_t value = 0; value < count; ++value) {
      EXPECT_STREQ(table.nameOf(value), table.names[value].c_str());
    }
    // 256 would come back as the name of value 0 if the lookup cut its argument to a byte. The
    // longest row has six names, so 7 is unknown to all of them; a row with eight names would
    // break this list.
    for (int32_t value : {count, count + 1, 7, 255, 256, -1}) {
      EXPECT_STREQ(table.nameOf(value), "Unknown") << value;
    }

    zor::List<String> list;
    // An entry put in beforehand shows that the names are added behind existing content instead of
    // replacing it.
    list.pushBack(String("kept"));
    table.appendNames(list);
    std::vector<std::string> expected = {"kept"};
    expected.insert(expected.end(), table.names.begin(), table.names.end());
    EXPECT_EQ(toVector(list), expected);

    if (table.convert == nullptr) {
      continue;
    }
    for (int32_t value = 0; value < count; ++value) {
      String text(table.names[value].c_str());
      // 200 lies outside every row, so a converter that reports success without writing the byte
      // is caught.
      uint8_t converted = 200;
      EXPECT_EQ(table.convert(text, converted, TRUE), TRUE) << table.names[value];
      EXPECT_EQ(converted, value);
      String name("old");
      uint8_t byte = static_cast<uint8_t>(value);
      EXPECT_EQ(table.convert(name, byte, FALSE), TRUE);
      EXPECT_STREQ(name.getData(), table.names[value].c_str());
    }
    // Names match exactly: another case, another enum's name, a number or nothing is no name.
    const std::string lower = "center";
    // JUSTIFIED belongs only to a row without a converter, so it is unknown to every row that gets
    // here.
    for (const char* unknown : {lower.c_str(), "JUSTIFIED", "1", "", "LEFT "}) {
      String text(unknown);
      uint8_t value = 200;
      EXPECT_EQ(table.convert(text, value, TRUE), FALSE) << unknown;
      EXPECT_EQ(value, 200) << unknown;
    }
    // The row's size is the first unused value; for three names that is 3.
    for (uint8_t unknown : {static_cast<uint8_t>(count), static_cast<uint8_t>(7), static_cast<uint8_t>(255)}) {
      String text("untouched");
      uint8_t value = unknown;
      // The unary plus promotes the byte to int, so a failure prints a number and not a character.
      EXPECT_EQ(table.convert(text, value, FALSE), FALSE) << +unknown;
      EXPECT_STREQ(text.getData(), "untouched");
    }
  }
}

}  // namespace zor_text_enums_test
