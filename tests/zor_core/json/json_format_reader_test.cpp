// The reading rules of the JSON object format: number forms, hexadecimal, the low bits of wide
// numbers, Boolean texts, arrays read as single values, list counts and separators, multi-line
// strings, as one table of documents and the values read from them; then the token limit, the
// walk through structures and object arrays, and the reader's lifecycle.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>

#include "zor_core/json/json_format_support.h"

namespace zor_json_format_reader_test {

using zor::bool_t;
using zor::IDeserializer;
using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_core_test::warningsOf;

// The base fixture supplies read, which hands a document to a callback as a reader that can be
// read from at once, and m_deserializer, for the tests that call begin and end themselves.
class JsonFormatReaderTest : public zor_json_format_test::JsonFormatFixture {};

// Each read gives the text of what it found: "absent", or the value(s) read.
typedef std::function<std::string(IDeserializer*)> Read;

// The found flag comes before the value: a read that reports nothing gives "absent", whatever the
// variable holds. A read that is found but stores nothing shows the start value, as the object
// case with its 3 does.
template <typename T>
std::string show(bool_t p_found, const T& p_value) {
  if (!p_found) {
    return "absent";
  }
  std::ostringstream text;
  // Unary plus promotes 8-bit integers to int; without it the stream would print them as
  // characters, not digits. The stream's default precision of six digits is why a double or float
  // case expects text such as -3.40282e+38.
  text << +p_value;
  return text.str();
}

// Builds a reader of the member "v". p_kind is pasted into the method name, so Int32 calls
// readSingleInt32Variable, and p_type has to fit that method's value parameter. p_start makes a
// store visible: from 5 to 0 shows that text without a number is stored as 0, while 3 staying 3
// shows that nothing was stored.
#define JSON_READ_SINGLE(p_kind, p_type, p_start)                                          \
  [](IDeserializer* p_d) {                                                                 \
    bool_t found = FALSE;                                                                  \
    p_type value = p_start;                                                                \
    EXPECT_TRUE(p_d->readSingle##p_kind##Variable(String("v"), found, value, nullptr));    \
    return show(found, value);                                                             \
  }

// Five Int32 slots that start at 9, read with p_count.
Read readFive(uint32_t p_count) {
  // The count is captured by value because the lambda runs after readFive has returned.
  return [p_count](IDeserializer* p_d) {
    bool_t found = FALSE;
    // There are five slots whatever the count, so a write past p_count shows: three values read
    // with a count of 2 must give "1;2;9;9;9;", the third slot still at 9.
    int32_t values[5] = {9, 9, 9, 9, 9};
    EXPECT_TRUE(p_d->readMultipleInt32Variables(String("l"), found, p_count, values, nullptr));
    // The slots are listed even when the list is absent, so "absent9;9;9;9;9;" also proves that
    // none of them was touched.
    std::string text = found ? "" : "absent";
    for (int32_t value : values) {
      text += std::to_string(value) + ";";
    }
    return text;
  };
}

// The start text "kept" differs from the empty results the table expects: both "" and [] have to
// replace it with the empty string, and a read that reported success but left it alone would fail.
std::string readString(IDeserializer* p_d) {
  bool_t found = FALSE;
  String value("kept");
  EXPECT_TRUE(p_d->readSingleStringVariable(String("s"), found, value, nullptr));
  return found ? zor_json_format_test::textOf(value) : "absent";
}

// Gives one letter for each element stored, so a dropped token shows as a missing letter: [no,
// FALSE, x, TRUE] gives "FT", two elements from four tokens. The found flag does not enter the
// text.
std::string readBooleanList(IDeserializer* p_d) {
  bool_t found = FALSE;
  zor::Array<bool_t> values;
  EXPECT_TRUE(p_d->readMultipleBooleanVariables(String("l"), found, values, nullptr));
  std::string text;
  for (size_t i = 0; i < values.getSize(); ++i) {
    text += values[i] ? "T" : "F";
  }
  return text;
}

TEST_F(JsonFormatReaderTest, ValuesReadByTheRulesOfTheirType) {
  // The read of a row has to look for the member its document holds: JSON_READ_SINGLE asks for
  // "v", readFive and readBooleanList for "l", readString for "s".
  struct Case {
    const char* name;
    std::string document;
    Read read;
    std::string value;
  };
  // Integers too wide for their type keep their low bits: 70000 - 65536 = 4464 in 16 bits, 300 -
  // 256 = 44 in 8 bits, and -1 is 255 in a UInt8. The list [1 2\t3] holds two tokens, since the
  // tab stays inside the second, whose leading number is 2; the slots become 1, 2 and three
  // untouched 9s. Boolean rules differ by form: isTRUEly is true as a single member but false as a
  // list token.
  const Case cases[] = {
      {"decimal", "\"v\":42", JSON_READ_SINGLE(Int32, int32_t, 0), "42"},
      {"a leading 0 is octal for an integer", "\"v\":010", JSON_READ_SINGLE(Int32, int32_t, 0), "8"},
      {"a leading 0 is decimal for a double", "\"v\":010", JSON_READ_SINGLE(Double, double, 0), "10"},
      {"0x is hexadecimal for an integer", "\"v\":0x10", JSON_READ_SINGLE(Int32, int32_t, 0), "16"},
      {"0x is hexadecimal for a double", "\"v\":0x10", JSON_READ_SINGLE(Double, double, 0), "16"},
      {"0X is hexadecimal for an integer", "\"v\":0XfF", JSON_READ_SINGLE(UInt16, uint16_t, 0), "255"},
      {"64-bit hexadecimal", "\"v\":0xffffffffffffffff", JSON_READ_SINGLE(UInt64, uint64_t, 0),
       "18446744073709551615"},
      {"-1 into a UInt8", "\"v\":-1", JSON_READ_SINGLE(UInt8, uint8_t, 0), "255"},
      {"70000 into an Int16", "\"v\":70000", JSON_READ_SINGLE(Int16, int16_t, 0), "4464"},
      {"300 into an Int8", "\"v\":300", JSON_READ_SINGLE(Int8, int8_t, 0), "44"},
      {"no number reads 0", "\"v\":abc", JSON_READ_SINGLE(Int32, int32_t, 5), "0"},
      {"a number's leading part", "\"v\":12px", JSON_READ_SINGLE(Int32, int32_t, 0), "12"},
      {"a plus sign", "\"v\":+5", JSON_READ_SINGLE(Int32, int32_t, 0), "5"},
      {"a value before a line break and a brace", "\"e\":{\"x\":1}, \"v\":7\n", JSON_READ_SINGLE(Int32, int32_t, 0),
       "7"},
      {"an exponent", "\"v\":2.5e3", JSON_READ_SINGLE(Double, double, 0), "2500"},
      {"an exponent beyond range counts as 308", "\"v\":1e400", JSON_READ_SINGLE(Double, double, 0), "1e+308"},
      {"a float beyond its range is held at its largest value", "\"v\":-1e39", JSON_READ_SINGLE(Float, float, 0),
       "-3.40282e+38"},
      {"a float", "\"v\":0.250000000", JSON_READ_SINGLE(Float, float, 0), "0.25"},
      {"a quoted number", "\"v\":\"33\"", JSON_READ_SINGLE(Int32, int32_t, 0), "33"},
      {"TRUE anywhere in a member", "\"v\":isTRUEly", JSON_READ_SINGLE(Boolean, bool_t, 0), "1"},
      {"true is not TRUE", "\"v\":true", JSON_READ_SINGLE(Boolean, bool_t, 1), "0"},
      {"a token must be TRUE itself", "\"l\":[isTRUEly, TRUE]", readBooleanList, "FT"},
      {"short Boolean tokens are no values", "\"l\":[no, FALSE, x, TRUE]", readBooleanList, "FT"},
      {"an array of one value fills a single value", "\"v\":[5]", JSON_READ_SINGLE(Int32, int32_t, 0), "5"},
      {"an object is found and fills nothing", "\"v\":{\"x\":1}", JSON_READ_SINGLE(Int32, int32_t, 3), "3"},
      {"an absent value is left alone", "\"w\":1", JSON_READ_SINGLE(Int32, int32_t, 3), "absent"},
      {"the first of two members counts", "\"v\":1, \"v\":2", JSON_READ_SINGLE(Int32, int32_t, 0), "1"},
      {"three values into five slots", "\"l\":[1,2,3]", readFive(5), "1;2;3;9;9;"},
      {"three values into two slots", "\"l\":[1,2,3]", readFive(2), "1;2;9;9;9;"},
      {"a tab does not separate", "\"l\":[1 2\t3]", readFive(5), "1;2;9;9;9;"},
      {"line breaks and spaces separate", "\"l\":[\n    1, 2, \n    3\n]", readFive(5), "1;2;3;9;9;"},
      {"an absent list", "\"m\":[1]", readFive(5), "absent9;9;9;9;9;"},
      {"a string member is unescaped", "\"s\":\"a\\\"b\\\\c\\td\"", readString, "a\"b\\c\td"},
      {"an empty string member", "\"s\":\"\"", readString, ""},
      {"lines of a string", "\"s\":[\"two\",\n         \"lines\"]", readString, "two\nlines"},
      {"an escaped backslash and n stay two characters", "\"s\":[\"a\\\\n\", \"b\"]", readString, "a\\n\nb"},
      {"an escaped quote stays in its line", "\"s\":[\"say \\\"hi\\\"\"]", readString, "say \"hi\""},
      {"an empty array is the empty string", "\"s\":[]", readString, ""},
      {"an absent string keeps its value", "\"t\":\"x\"", readString, "absent"},
  };
  for (const Case& c : cases) {
    // The readers contain checks of their own that do not know their row; the trace adds the row's
    // name to those failures too.
    SCOPED_TRACE(c.name);
    std::string value;
    // The plain read is the fixture's method and c.read is the row's function. The text leaves the
    // callback by reference and is compared after it.
    read(c.document, [&](IDeserializer* p_d) { value = c.read(p_d); });
    EXPECT_EQ(value, c.value) << c.document;
  }
}

TEST_F(JsonFormatReaderTest, ArrayFormsSizeToTheirTokensAndKeepTheirValuesWithoutAny) {
  read("\"l\":[1, 2, 3], \"e\":[], \"s\":[\"a\", \"b\\\"c\"]", [](IDeserializer* p_d) {
    bool_t found = FALSE;
    zor::Array<int64_t> values;
    // The 7 already in the array shows that a read replaces the contents: the size afterwards is
    // 3, not 4.
    values.pushBack(7);
    EXPECT_TRUE(p_d->readMultipleInt64Variables(String("l"), found, values, nullptr));
    ASSERT_EQ(values.getSize(), 3u);
    EXPECT_EQ(values[2], 3);
    // The flag is still TRUE from the read before, so it is cleared to make the next check of it
    // mean something.
    found = FALSE;
    // An empty array is found but does not resize the target, which keeps its three elements. A
    // caller therefore cannot tell an empty list from the size of an array that was filled before.
    EXPECT_TRUE(p_d->readMultipleInt64Variables(String("e"), found, values, nullptr));
    EXPECT_TRUE(found);
    EXPECT_EQ(values.getSize(), 3u);
    // The second token holds an escaped quote, which must neither end the token nor split it; the
    // result is two strings, the second b"c.
    zor::Array<String> strings;
    EXPECT_TRUE(p_d->readMultipleStringVariables(String("s"), found, strings, nullptr));
    ASSERT_EQ(strings.getSize(), 2u);
    EXPECT_EQ(zor_json_format_test::textOf(strings[1]), "b\"c");
  });
}

TEST_F(JsonFormatReaderTest, ATokenLongerThanTheBufferFailsTheReadWithAWarning) {
  // The two texts differ by one digit and so stand on either side of the limit of 63 bytes.
  const std::string fits(63, '1');
  const std::string tooLong(64, '1');
  read("\"a\":[" + fits + "], \"b\":[2, " + tooLong + "]", [&](IDeserializer* p_d) {
    bool_t found = FALSE;
    double value = 0;
    EXPECT_TRUE(p_d->readMultipleDoubleVariables(String("a"), found, 1, &value, nullptr));
    EXPECT_TRUE(found);
    // Sixty-three ones are about 1.11e62, so this value shows that the longest accepted token was
    // converted whole and not cut short.
    EXPECT_EQ(value, 1.1111111111111111e62);
    // The first token, 2, is valid and the second is too long. One bad token fails the whole read
    // and leaves found FALSE; what the slots hold then is not checked.
    int32_t values[2] = {0, 0};
    found = FALSE;
    std::string log;
    log = captureStdout([&] { EXPECT_FALSE(p_d->readMultipleInt32Variables(String("b"), found, 2, values, nullptr)); });
    EXPECT_FALSE(found);
    EXPECT_TRUE(contains(log, "Value text is too long (length: 64 bytes > 63 bytes)")) << log;
    // The reader stands where it stood: the next variable is read from the root.
    EXPECT_TRUE(p_d->readSingleDoubleVariable(String("a"), found, value, nullptr));
    // The failed read left found FALSE, so TRUE here comes from this read, which also takes its
    // single value from an array of one.
    EXPECT_TRUE(found);
  });
}

#if defined(__GNUC__) && !defined(__clang__)
// A warning names the operation the caller called, whichever part of the reader logs it; a run
// begun twice, ended outside one or read without a document logs nothing.
TEST_F(JsonFormatReaderTest, WarningsCarryTheFunctionTextOfTheOperationCalled) {
  // The long token sits second in "b", read as a list, and alone in "c", read as a single value,
  // so the limit is met through both kinds of read.
  const std::string tooLong(64, '1');
  const std::string document = "\"b\":[2, " + tooLong + "], \"c\":[" + tooLong + "]";
  bool_t found = FALSE;
  int32_t values[2] = {0, 0};
  double value = 0;
  String text;
  // The log is the result here. The four calls before begin and the second begin during the run
  // must add nothing to it; the two reads at the end must add one warning each.
  const std::string log = captureStdout([&] {
    m_deserializer->end();
    m_deserializer->beginReadSingleVariable(String("o"), found);
    m_deserializer->beginReadSingleObjectItem(0, found);
    m_deserializer->readSingleStringVariable(String("v"), found, text, nullptr);
    ASSERT_TRUE(m_deserializer->begin(document.data(), document.size()));
    m_deserializer->begin(document.data(), document.size());
    m_deserializer->readMultipleInt32Variables(String("b"), found, 2, values, nullptr);
    m_deserializer->readSingleDoubleVariable(String("c"), found, value, nullptr);
  });
  // The whole text is compared, so the number and order of warnings count, and a changed parameter
  // type in either signature changes the expected text. The warning for "c" carries
  // readMultipleDoubleVariables although readSingleDoubleVariable was called.
  EXPECT_EQ(warningsOf(log),
            "WARN  core virtual bool_t zor::JsonDeserializer::readMultipleInt32Variables(const zor::String&, "
            "bool_t&, uint32_t, int32_t*, zor::SerializationConverter_FUNC<int>) - Value text is too long "
            "(length: 64 bytes > 63 bytes), unable to read it\n"
            "WARN  core virtual bool_t zor::JsonDeserializer::readMultipleDoubleVariables(const zor::String&, "
            "bool_t&, uint32_t, double*, zor::SerializationConverter_FUNC<double>) - Value text is too long "
            "(length: 64 bytes > 63 bytes), unable to read it\n");
}
#endif

TEST_F(JsonFormatReaderTest, StructuresAndItemsAreEnteredAndLeft) {
  // The member x has a different value at each place: 4 in the root, 1 in plain, 2 in typed and 3
  // in the Pair item. The number read therefore tells where the reader stands.
  read("\"plain\":{\"x\":1}, \"typed\":{\"struct\":\"Rect\", \"x\":2}, "
       "\"list\":[{\"className\":\"ExampleLeaf\", \"classGUID\":\"8e2d4f60-13b5-4d8a-9f72-1b2c3d4e5f60\"}, {}, "
       "{\"struct\":\"Pair\", \"x\":3}], \"x\":4",
       [](IDeserializer* p_d) {
         String typeName("stale");
         // A structure without a "struct" member gives an empty type name and is not entered,
         // although the call returns TRUE. The caller has to test the name, since an end call
         // belongs only to a structure that was entered. "stale" shows that the old name is
         // cleared.
         EXPECT_TRUE(p_d->beginReadUnknownSingleVariable(String("plain"), typeName));
         EXPECT_EQ(typeName.getLength(), 0u);
         bool_t found = FALSE;
         int32_t x = 0;
         // Not entered: x is the root's.
         EXPECT_TRUE(p_d->readSingleInt32Variable(String("x"), found, x, nullptr));
         EXPECT_EQ(x, 4);
         EXPECT_TRUE(p_d->beginReadUnknownSingleVariable(String("typed"), typeName));
         EXPECT_EQ(zor_json_format_test::textOf(typeName), "Rect");
         EXPECT_TRUE(p_d->readSingleInt32Variable(String("x"), found, x, nullptr));
         EXPECT_EQ(x, 2);
         // Returns to the root; without it, "list" would be looked for inside typed.
         p_d->endReadSingleVariable();

         // Enters the array, so the item calls below index into it until endReadMultipleVariables.
         EXPECT_TRUE(p_d->beginReadMultipleVariables(String("list"), found, nullptr));
         ASSERT_TRUE(found);
         EXPECT_EQ(p_d->getNumberOfItems(), 3u);
         EXPECT_TRUE(p_d->beginReadSingleObjectItem(0, found));
         EXPECT_TRUE(found);
         EXPECT_EQ(zor_json_format_test::textOf(p_d->getCurrentClassName()), "ExampleLeaf");
         EXPECT_EQ(zor_json_format_test::textOf(p_d->getCurrentClassGUID()), "8e2d4f60-13b5-4d8a-9f72-1b2c3d4e5f60");
         // An object item counts its own items, not its array's.
         EXPECT_EQ(p_d->getNumberOfItems(), 0u);
         p_d->endReadSingleObjectItem();
         // An empty object still counts as an item: it is found, entered and has to be ended. Its
         // empty class name shows that ExampleLeaf is not carried over from item 0.
         EXPECT_TRUE(p_d->beginReadSingleObjectItem(1, found));
         EXPECT_TRUE(found);
         EXPECT_EQ(p_d->getCurrentClassName().getLength(), 0u);
         p_d->endReadSingleObjectItem();
         // Still on the array: the third item is found.
         EXPECT_TRUE(p_d->beginReadUnknownSingleVariableItem(2, typeName));
         EXPECT_EQ(zor_json_format_test::textOf(typeName), "Pair");
         EXPECT_TRUE(p_d->readSingleInt32Variable(String("x"), found, x, nullptr));
         EXPECT_EQ(x, 3);
         p_d->endReadSingleVariableItem();
         // Index 3 is past the last item: the call succeeds with found FALSE and enters nothing.
         // No item end follows, and the next call closes the array itself, which the root's x of 4
         // confirms.
         EXPECT_TRUE(p_d->beginReadSingleVariableItem(3, found));
         EXPECT_FALSE(found);
         p_d->endReadMultipleVariables(255);
         EXPECT_TRUE(p_d->readSingleInt32Variable(String("x"), found, x, nullptr));
         EXPECT_EQ(x, 4);

         // More ends than begins leave nothing to read from.
         p_d->endReadSingleVariable();
         // Both variables get values that expose the result: found has to be cleared by the read,
         // and x has to stay at 8.
         found = TRUE;
         x = 8;
         EXPECT_TRUE(p_d->readSingleInt32Variable(String("x"), found, x, nullptr));
         EXPECT_FALSE(found);
         EXPECT_EQ(x, 8);
         EXPECT_TRUE(p_d->beginReadUnknownSingleVariable(String("typed"), typeName));
         EXPECT_EQ(typeName.getLength(), 0u);
       });
}

TEST_F(JsonFormatReaderTest, RunsBeginOnce) {
  // Ending without a run is refused, here before the first begin and again below after the run has
  // ended.
  EXPECT_FALSE(m_deserializer->end());
  const std::string text = "\"v\":1";
  ASSERT_TRUE(m_deserializer->begin(text.data(), text.size()));
  // The refused second begin leaves the first run in place, as the read of 1 after it shows.
  EXPECT_FALSE(m_deserializer->begin(text.data(), text.size()));
  bool_t found = FALSE;
  int32_t value = 0;
  EXPECT_TRUE(m_deserializer->readSingleInt32Variable(String("v"), found, value, nullptr));
  EXPECT_EQ(value, 1);
  EXPECT_TRUE(m_deserializer->end());
  EXPECT_FALSE(m_deserializer->end());
  // Begun again on new data.
  const std::string next = "\"v\":2";
  // An ended reader can be used again. value still holds 1 from the first run, so the 2 must come
  // from the new text.
  ASSERT_TRUE(m_deserializer->begin(next.data(), next.size()));
  EXPECT_TRUE(m_deserializer->readSingleInt32Variable(String("v"), found, value, nullptr));
  EXPECT_EQ(value, 2);
  EXPECT_TRUE(m_deserializer->end());
  EXPECT_FALSE(m_deserializer->isBinary());
}

}  // namespace zor_json_format_reader_test
