/*
 * Checks the texts of the gui enumerations in both places they are used: converters that
 * serializers call, and name functions that answer a readable name or "Unknown". A converter takes
 * a text, a byte and a direction: TRUE reads the text into the byte, FALSE writes the byte's text,
 * and a false answer leaves the output as it was. CONVERTERS drives the round trip over the full
 * tables, while the tests after it pick out refusals, name lists and calls from several threads.
 * StatusRecord then carries one converter through the file formats, where XML and JSON hold the
 * name or a number and the binary formats hold the byte.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "zor_common/serialization/value_record.h"
#include "zor_core/serialization/support/structure_formats_fixture.h"
#include "zor_gui/names/gui_enum_names.h"

namespace zor_gui_names_test {

using zor::bool_t;
using zor::EnumTextConverterFunction;
using zor::String;

// A byte written with the button status converter, as a widget writes its "status".
struct StatusRecord {
// The last argument ties the converter to the field. The field itself stays a plain UInt8, so it
// can also hold a number that the enumeration does not have, which the file tests use.
#define ZOR_STATUS_RECORD_FIELDS(p_row) \
  p_row(UInt8, m_status, "status", ATTRIBUTE, 0, NONE, &zor_convertButtonWidgetStatusEnum)
  ZOR_VALUE_RECORD(StatusRecord, ZOR_STATUS_RECORD_FIELDS)
#undef ZOR_STATUS_RECORD_FIELDS
};

}  // namespace zor_gui_names_test

// A specialization has to stand in a namespace that encloses the primary template, so the test's
// namespace is closed around it. It must also come before the first use that would instantiate the
// general template for StatusRecord.
template <>
inline const zor::String& zor_getNameAssociatedToType<zor_gui_names_test::StatusRecord>(
    zor_gui_names_test::StatusRecord const*) {
  // The function returns a reference, so the name has to outlive the call; a local static does,
  // and it is built once, on the first call.
  static const zor::String s_name("StatusRecord");
  return s_name;
}

namespace zor_gui_names_test {

// Takes the length from the string instead of looking for a terminator, and gives the checks a
// type that they can compare and print.
std::string text(const String& p_text) { return std::string(p_text.getData(), p_text.getLength()); }

// A text's position in m_texts is the byte it stands for, so the order matters: "CENTER" is 1 for
// the text indentation, 2 for the vertical placement and 3 for the ellipsis type.
struct ConverterCase {
  const char* m_label;
  EnumTextConverterFunction m_convert;
  std::vector<std::string> m_texts;
};

// Every converter of the set with its texts for 0, 1, ...
const ConverterCase CONVERTERS[] = {
    {"border", &zor_convertBorderTypeEnum, {"NONE", "NORMAL", "THIN"}},
    {"button behavior", &zor_convertButtonWidgetBehaviorEnum, {"NORMAL", "OPTION", "CHECK", "SELECTION", "EXIT"}},
    {"button status", &zor_convertButtonWidgetStatusEnum, {"NORMAL", "CHECK"}},
    {"form window status", &zor_convertFormWindowWidgetStatusEnum, {"NORMAL", "MINIMIZED", "MAXIMIZED"}},
    {"list item behavior", &zor_convertListItemBehaviorEnum, {"NORMAL", "OPTION", "CHECK", "SELECTION", "SEPARATOR"}},
    {"list item status", &zor_convertListItemStatusEnum, {"NORMAL", "CHECK"}},
    {"list view behavior", &zor_convertListViewWidgetBehaviorEnum, {"ICONS", "ROWS", "ROWS_COLUMNS"}},
    {"scroll bar behavior", &zor_convertScrollBarWidgetBehaviorEnum, {"H", "V"}},
    {"text box behavior",
     &zor_convertTextBoxWidgetBehaviorEnum,
     {"SINGLELINE", "MULTILINE", "NUMERIC", "PASSWORD", "PIN", "FILENAME", "ELLIPSIS", "COLOR_RGB_REG",
      "COLOR_RGB_HEX", "COLOR_RGB_REG_HEX", "COLOR_RGBA_REG", "COLOR_RGBA_HEX", "COLOR_RGBA_REG_HEX"}},
    {"tree view behavior", &zor_convertTreeViewWidgetBehaviorEnum, {"INDENTATION", "EXPLORER"}},
    {"text indentation", &zor_convertTextIndentationEnum, {"LEFT", "CENTER", "RIGHT", "JUSTIFIED"}},
    {"ellipsis type", &zor_convertEllipsisTypeEnum, {"LEFT", "RIGHT", "LEFT_RIGHT", "CENTER"}},
    {"background type", &zor_convertBackgroundTypeEnum, {"NONE", "COLOR", "IMAGE", "COLOR_IMAGE"}},
    {"vertical placement", &zor_convertVerticalPlacementEnum, {"TOP", "BOTTOM", "CENTER"}},
};

TEST(GuiEnumNamesTest, EveryConverterTurnsItsTextsIntoTheirValuesAndBack) {
  for (const ConverterCase& converter : CONVERTERS) {
    SCOPED_TRACE(converter.m_label);
    for (size_t i = 0; i < converter.m_texts.size(); ++i) {
      String name(converter.m_texts[i].c_str());
      // The longest table has 13 texts, so 200 is no valid value anywhere, and a converter that
      // answered true without setting the byte would be caught.
      uint8_t value = 200;
      EXPECT_TRUE(converter.m_convert(name, value, TRUE));
      EXPECT_EQ(value, i);
      String written("kept");
      // The byte is passed as a uint8_t variable of its own because the converter takes it by
      // reference in both directions.
      uint8_t index = static_cast<uint8_t>(i);
      EXPECT_TRUE(converter.m_convert(written, index, FALSE));
      EXPECT_EQ(text(written), converter.m_texts[i]);
    }
    // The first number past the table has no text, and the text is left as it was.
    String written("kept");
    // The size of the table is the first number without a text: the border type has three texts, 0
    // to 2, so 3 is tried.
    uint8_t past = static_cast<uint8_t>(converter.m_texts.size());
    EXPECT_FALSE(converter.m_convert(written, past, FALSE));
    EXPECT_EQ(text(written), "kept");
  }
}

TEST(GuiEnumNamesTest, ATextOutsideTheTableIsRefusedAndTheValueKept) {
  struct Refused {
    EnumTextConverterFunction m_convert;
    const char* m_text;
  };
  // Matching is exact. Besides the cases noted beside them, "SEPARATOR " shows that a trailing
  // space is not trimmed.
  const Refused cases[] = {
      {&zor_convertButtonWidgetStatusEnum, "check"},      // case-sensitive
      {&zor_convertScrollBarWidgetBehaviorEnum, "BEHAVIOR_V"},  // the name function's, not the file's
      {&zor_convertBackgroundTypeEnum, "color"},
      {&zor_convertBorderTypeEnum, "2"},                   // numbers are the serializers' part
      {&zor_convertListItemBehaviorEnum, "SEPARATOR "},
      {&zor_convertTextBoxWidgetBehaviorEnum, ""},
  };
  for (const Refused& refused : cases) {
    SCOPED_TRACE(refused.m_text);
    String name(refused.m_text);
    // None of the tables reaches 99, so finding it unchanged proves that the refused text wrote
    // nothing.
    uint8_t value = 99;
    EXPECT_FALSE(refused.m_convert(name, value, TRUE));
    EXPECT_EQ(value, 99);
  }
}

TEST(GuiEnumNamesTest, NameFunctionsAnswerTheNameOrUnknown) {
  struct Named {
    const char* m_name;
    const char* m_expected;
  };
  // The three "Unknown" cases lie just past the end, below zero and beyond a byte. The text box
  // names run from 0 to 12, so 13 is the first without one. 0x100 has a low byte of 0, which would
  // be "NONE" if the value were cut to a byte before the lookup.
  const Named cases[] = {
      {zor_getSelectionModeString(zor::SelectionModeEnum::NONE), "NONE"},
      {zor_getSelectionModeString(zor::SelectionModeEnum::SHIFT), "SHIFT"},
      {zor_getWidgetBorderString(zor::BorderTypeEnum::THIN), "THIN"},
      {zor_getButtonWidgetStatusString(zor::ButtonWidgetStatusEnum::CHECK), "CHECK"},
      {zor_getFormWindowWidgetStatusString(zor::FormWindowWidgetStatusEnum::MAXIMIZED), "MAXIMIZED"},
      {zor_getListItemBehaviorString(zor::ListItemBehaviorEnum::SEPARATOR), "SEPARATOR"},
      {zor_getListItemStatusString(zor::ListItemStatusEnum::NORMAL), "NORMAL"},
      {zor_getListViewWidgetBehaviorString(zor::ListViewWidgetBehaviorEnum::ROWS_COLUMNS), "ROWS_COLUMNS"},
      {zor_getScrollBarWidgetBehaviorString(zor::ScrollBarWidgetBehaviorEnum::BEHAVIOR_V), "BEHAVIOR_V"},
      {zor_getTextBoxWidgetBehaviorString(zor::TextBoxWidgetBehaviorEnum::COLOR_RGBA_REG_HEX), "COLOR_RGBA_REG_HEX"},
      {zor_getTextBoxWidgetBehaviorString(static_cast<zor::TextBoxWidgetBehaviorEnum>(13)), "Unknown"},
      {zor_getTreeViewWidgetBehaviorString(zor::TreeViewWidgetBehaviorEnum::EXPLORER), "EXPLORER"},
      {zor_getButtonWidgetBehaviorString(static_cast<zor::ButtonWidgetBehaviorEnum>(-1)), "Unknown"},
      {zor_getWidgetBorderString(static_cast<zor::BorderTypeEnum>(0x100)), "Unknown"},
  };
  for (const Named& named : cases) {
    // Compares the characters, as both sides are plain char pointers whose addresses say nothing.
    EXPECT_STREQ(named.m_name, named.m_expected);
  }
}

TEST(GuiEnumNamesTest, ANameListIsAppendedAfterWhatTheListHolds) {
  zor::List<String> names;
  names.pushBack(String("first"));
  // "first" is already in the list, so a function that cleared it or put its names in front would
  // give another order below.
  zor_getButtonWidgetBehaviorStrings(names);
  std::vector<std::string> got;
  for (auto position = names.beginConst(); position != names.endConst(); ++position) {
    got.push_back(text(*position));
  }
  EXPECT_EQ(got, (std::vector<std::string>{"first", "NORMAL", "OPTION", "CHECK", "SELECTION", "EXIT"}));
}

TEST(GuiEnumNamesTest, ThreadsConvertingAtOnceAgree) {
  // The tables hold no state, so the first calls of several threads are plain reads.
  std::vector<std::thread> threads;
  // One counter for each thread: a thread touches only its own element and the vector is not
  // resized while they run, so no lock is needed.
  std::vector<int> wrong(8, 0);
  for (int t = 0; t < 8; ++t) {
    // t is copied because the loop goes on changing it; wrong is taken by reference so that the
    // counts reach the check at the end.
    threads.emplace_back([t, &wrong]() {
      for (int round = 0; round < 200; ++round) {
        String name("SELECTION");
        uint8_t value = 0;
        String back;
        uint8_t three = 3;
        // "SELECTION" is 3 in both the list item and the button table, so one number serves both
        // directions. Any failed step counts the round once.
        if (!zor_convertListItemBehaviorEnum(name, value, TRUE) || value != 3 ||
            !zor_convertButtonWidgetBehaviorEnum(back, three, FALSE) || !(back == "SELECTION")) {
          ++wrong[t];
        }
      }
    });
  }
  // All threads have to be joined before the counters are read, and a std::thread destroyed while
  // still joinable would end the program.
  for (std::thread& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(wrong, std::vector<int>(8, 0));
}

// The text formats store the name, or the number when the converter has none, and read either.
class GuiEnumFilesTest : public zor_core_test::StructureFormatsTest {};

TEST_F(GuiEnumFilesTest, TextFormatsStoreTheNameAndReadNamesAndNumbers) {
  for (const zor_core_test::StructureFormat* format :
       {&zor_core_test::XML_STRUCTURE_FORMAT, &zor_core_test::JSON_STRUCTURE_FORMAT}) {
    SCOPED_TRACE(format->m_serializer);
    StatusRecord checked;
    checked.m_status = 1;
    const std::string document = write(*format, checked);
    // The offset is used again for both numbers, which works because each round edits a fresh copy
    // of the document.
    const size_t name = document.find("CHECK");
    ASSERT_NE(name, std::string::npos) << document;
    for (const char* number : {"1", "0x1"}) {
      std::string edited = document;
      edited.replace(name, 5, number);
      StatusRecord read;
      // The local record named read hides the fixture's method of that name, so the call needs
      // this->.
      ASSERT_TRUE(this->read(*format, edited, read)) << edited;
      EXPECT_EQ(read.m_status, 1) << edited;
    }

    // A byte outside the enumeration is written as its number and comes back.
    StatusRecord unknown;
    // The status has only the texts for 0 and 1, so the converter refuses 7 and the serializer
    // falls back to the number.
    unknown.m_status = 7;
    const std::string seven = write(*format, unknown);
    EXPECT_EQ(seven.find("CHECK"), std::string::npos);
    EXPECT_EQ(seven.find("NORMAL"), std::string::npos);
    EXPECT_NE(seven.find('7'), std::string::npos) << seven;
    StatusRecord back;
    ASSERT_TRUE(read(*format, seven, back));
    EXPECT_EQ(back.m_status, 7);
  }
}

TEST_F(GuiEnumFilesTest, BinaryFormatsStoreTheByte) {
  for (const zor_core_test::StructureFormat* format :
       {&zor_core_test::RAW_STRUCTURE_FORMAT, &zor_core_test::ZBF_STRUCTURE_FORMAT}) {
    SCOPED_TRACE(format->m_serializer);
    StatusRecord checked;
    checked.m_status = 1;
    const std::string document = write(*format, checked);
    // The name must not appear in the bytes; the read below then shows that the value itself was
    // stored.
    EXPECT_EQ(document.find("CHECK"), std::string::npos);
    StatusRecord read;
    ASSERT_TRUE(this->read(*format, document, read));
    EXPECT_EQ(read.m_status, 1);
  }
}

}  // namespace zor_gui_names_test
