// The XML object format as the deserializer reads it: one table of documents, the read made on
// each and what it gives (attributes over elements, number forms, hexadecimal, tokens, quoted
// sections, arrays, structures, items), then the token limit, absent strings, the reader's
// lifecycle and the data document without its declaration.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <limits>
#include <string>

#include "zor_common/containers/array.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/text/string.h"
#include "zor_core/xml/xml_format_support.h"

namespace zor_xml_format_reader_test {

using zor::Array;
using zor::bool_t;
using zor::IDeserializer;
using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_core_test::warningsOf;
using zor_xml_format_test::textOf;

// Runs documents through the deserializer and compares what comes out with fixed texts. A Read
// makes its calls on the deserializer and returns everything worth checking as one string, usually
// the value followed by whether it was found. That lets a single table hold numbers, strings,
// arrays and objects side by side, and the helpers below build the common reads. The later tests
// call the deserializer directly, because they check state that such a string does not show:
// values left alone after a failure, the order of begin and end, and the warnings.
typedef std::function<std::string(IDeserializer*)> Read;

// The leading space lets the result be appended straight to a value, as in "77 absent".
std::string found(bool_t p_found) { return p_found ? " found" : " absent"; }

// The value of the Int32 p_name of the element "o", starting from 77, and whether it was found.
Read readInt32(const char* p_name) {
  // The pointer is captured, not the characters, so p_name must outlive the returned function. The
  // table passes string literals, which do.
  return [p_name](IDeserializer* d) {
    bool_t present = FALSE;
    EXPECT_TRUE(d->beginReadSingleVariable(String("o"), present));
    // 77 occurs in none of the documents read this way, so seeing it in a result means that the
    // read left the variable alone. "77 found" and "77 absent" tell an element without tokens from
    // a missing one.
    int32_t value = 77;
    bool_t was = FALSE;
    // The return value reports whether the read failed, not whether the value was there: it is
    // TRUE for an absent value too, and was carries the difference.
    EXPECT_TRUE(d->readSingleInt32Variable(String(p_name), was, value, nullptr));
    d->endReadSingleVariable();
    return std::to_string(value) + found(was);
  };
}

// T is deduced from the member function passed in, so the table names just the operation. The
// address must be that of a read with this exact signature, converter parameter included.
template <typename T>
Read readScalar(bool_t (IDeserializer::*p_read)(const String&, bool_t&, T&, zor::SerializationConverter_FUNC<T>)) {
  return [p_read](IDeserializer* d) {
    bool_t present = FALSE;
    EXPECT_TRUE(d->beginReadSingleVariable(String("o"), present));
    T value = T();
    bool_t was = FALSE;
    EXPECT_TRUE((d->*p_read)(String("v"), was, value, nullptr));
    d->endReadSingleVariable();
    // std::to_string has no overload for the 8-bit types and takes them as int, so they print as
    // numbers and not as characters. Floating values print with six decimals, hence "16.000000
    // found" in the table.
    return std::to_string(value) + found(was);
  };
}

// Separators make empty strings visible: "a", an empty string and "b c" give [a||b c]. The opening
// bracket comes with the first element, so an empty array gives "]" alone.
std::string joined(const Array<String>& p_strings) {
  std::string text;
  for (size_t i = 0; i < p_strings.getSize(); ++i) {
    text += (i == 0 ? "[" : "|") + textOf(p_strings[i]);
  }
  return text + "]";
}

// For an Array<String> the overload above is chosen, since a non-template function wins over an
// equally good template. This one needs an element type that std::to_string accepts.
template <typename T>
std::string joined(const Array<T>& p_values) {
  std::string text;
  for (size_t i = 0; i < p_values.getSize(); ++i) {
    text += (i == 0 ? "" : " ") + std::to_string(p_values[i]);
  }
  return text;
}

// The strings of "v" in the element "o", read as an array.
std::string readStrings(IDeserializer* d) {
  // Leaves "o" open, so it has to be the last read made on a document. In the table it shows that
  // a section whose closing quote is missing is dropped, and that a backslash before a quote does
  // not escape it: the section ends there and the backslash belongs to the string.
  bool_t present = FALSE;
  EXPECT_TRUE(d->beginReadSingleVariable(String("o"), present));
  Array<String> values;
  EXPECT_TRUE(d->readMultipleStringVariables(String("v"), present, values, nullptr));
  return joined(values);
}

class XmlFormatReaderTest : public zor_xml_format_test::XmlFormatFixture {};

TEST_F(XmlFormatReaderTest, DocumentsReadAsTheRulesSay) {
  // The name goes into the failure trace, and result is the exact string that read must return for
  // document.
  struct Case {
    const char* name;
    std::string document;
    Read read;
    std::string result;
  };
  // Numbers follow the C prefixes, so 0x1F is 31 and 010 is 8. Narrow types keep the low bits
  // instead of clamping: 0xFFFFFFFF leaves 0xFF in an Int8, which is -1, and 300 is 256 + 44, so a
  // UInt8 gets 44. Floating values are held at a limit instead, as two of the cases below show.
  const Case cases[] = {
      {"an attribute is read before an element of the same name", "<o v=\"1\"><v> 2 </v></o>", readInt32("v"),
       "1 found"},
      {"the first of two elements is read", "<o><v> 2 </v><v> 3 </v></o>", readInt32("v"), "2 found"},
      {"an absent value keeps its value", "<o><w> 2 </w></o>", readInt32("v"), "77 absent"},
      {"an element without tokens keeps the value and is found", "<o><v>  </v></o>", readInt32("v"), "77 found"},
      {"hexadecimal", "<o><v> 0x1F </v></o>", readInt32("v"), "31 found"},
      {"octal", "<o><v> 010 </v></o>", readInt32("v"), "8 found"},
      {"trailing text is ignored", "<o><v> 12abc </v></o>", readInt32("v"), "12 found"},
      {"negative", "<o v=\"-5\"/>", readInt32("v"), "-5 found"},
      {"no digits", "<o v=\"x\"/>", readInt32("v"), "0 found"},
      {"a tab is no separator", "<o><v> 1\t2 </v></o>", readInt32("v"), "1 found"},
      {"the first token of several on lines", "<o><v>\n    4 5\r\n</v></o>", readInt32("v"), "4 found"},
      {"Int8 keeps the low bits", "<o v=\"0xFFFFFFFF\"/>", readScalar(&IDeserializer::readSingleInt8Variable),
       "-1 found"},
      {"UInt8 keeps the low bits", "<o v=\"300\"/>", readScalar(&IDeserializer::readSingleUInt8Variable), "44 found"},
      {"UInt64 in hexadecimal", "<o><v> 0xffffffffffffffff </v></o>",
       readScalar(&IDeserializer::readSingleUInt64Variable), "18446744073709551615 found"},
      {"Boolean TRUE", "<o v=\"TRUE\"/>", readScalar(&IDeserializer::readSingleBooleanVariable), "1 found"},
      {"Boolean true in lowercase is false", "<o v=\"true\"/>", readScalar(&IDeserializer::readSingleBooleanVariable),
       "0 found"},
      {"Boolean element", "<o><v> TRUE </v></o>", readScalar(&IDeserializer::readSingleBooleanVariable), "1 found"},
      {"double exponent beyond range is clamped", "<o v=\"1e400\"/>",
       [](IDeserializer* d) {
         bool_t present = FALSE;
         EXPECT_TRUE(d->beginReadSingleVariable(String("o"), present));
         double value = 0;
         EXPECT_TRUE(d->readSingleDoubleVariable(String("v"), present, value, nullptr));
         // The exact comparison yields a short name for the expected value, because std::to_string
         // would write 1e308 with over three hundred digits. An infinity would print as such and
         // fail the case.
         return std::string(value == 1e308 ? "1e308" : std::to_string(value));
       },
       "1e308"},
      {"double nan reads 0", "<o v=\"nan\"/>", readScalar(&IDeserializer::readSingleDoubleVariable), "0.000000 found"},
      {"double in hexadecimal", "<o><v> 0x10 </v></o>", readScalar(&IDeserializer::readSingleDoubleVariable),
       "16.000000 found"},
      {"float beyond its range is held at its largest value", "<o><v> -1e39 </v><w> 1e39 </w></o>",
       [](IDeserializer* d) {
         bool_t present = FALSE;
         EXPECT_TRUE(d->beginReadSingleVariable(String("o"), present));
         float low = 0;
         float high = 0;
         EXPECT_TRUE(d->readSingleFloatVariable(String("v"), present, low, nullptr));
         EXPECT_TRUE(d->readSingleFloatVariable(String("w"), present, high, nullptr));
         // The largest float is about 3.4e38, so 1e39 lies beyond it on both sides. The two signs
         // are read to show that the lower limit is the negative of the largest value, not the
         // smallest positive one.
         const float largest = std::numeric_limits<float>::max();
         return std::string(low == -largest && high == largest ? "held" : std::to_string(high));
       },
       "held"},
      {"float with a sign and a fraction", "<o v=\"-2.250000000\"/>",
       readScalar(&IDeserializer::readSingleFloatVariable), "-2.250000 found"},
      {"a string attribute is unescaped", "<o v=\"a&lt;b\"/>",
       [](IDeserializer* d) {
         bool_t present = FALSE;
         EXPECT_TRUE(d->beginReadSingleVariable(String("o"), present));
         // The starting text differs from the expected one, so a read that changed nothing would
         // show.
         String value("before");
         EXPECT_TRUE(d->readSingleStringVariable(String("v"), present, value, nullptr));
         return textOf(value) + found(present);
       },
       "a<b found"},
      {"two quoted sections read as one string of two lines", "<o><v>\n    \"a\"\n    \"b\"\n</v></o>",
       [](IDeserializer* d) {
         bool_t present = FALSE;
         EXPECT_TRUE(d->beginReadSingleVariable(String("o"), present));
         // Sections are joined with a line break when they are read as a single string. The array
         // read used further down gives them as separate strings.
         String value;
         EXPECT_TRUE(d->readSingleStringVariable(String("v"), present, value, nullptr));
         return textOf(value);
       },
       "a\nb"},
      {"a section is unescaped once", "<o><v> \"&amp;lt;\" </v></o>",
       [](IDeserializer* d) {
         bool_t present = FALSE;
         EXPECT_TRUE(d->beginReadSingleVariable(String("o"), present));
         // One pass turns &amp;lt; into &lt; and stops there. A second pass over its own result
         // would give a bare < instead.
         String value;
         EXPECT_TRUE(d->readSingleStringVariable(String("v"), present, value, nullptr));
         return textOf(value);
       },
       "&lt;"},
      {"sections as an array of strings, the open one left out", "<o><v>\n    \"a\" \"\"\n    \"b c\" \"d</v></o>",
       readStrings, "[a||b c]"},
      {"a backslash is a byte like any other in a section", "<o><v> \"a\\\" \"b\" </v></o>", readStrings, "[a\\|b]"},
      {"two of three values into a buffer of two", "<o><v>\n    1 2 3 \n</v></o>",
       [](IDeserializer* d) {
         bool_t present = FALSE;
         EXPECT_TRUE(d->beginReadSingleVariable(String("o"), present));
         // The buffer is one longer than the count passed, and its third place must still hold -1:
         // the read stops at the count even though the document has a third value.
         int32_t values[3] = {-1, -1, -1};
         EXPECT_TRUE(d->readMultipleInt32Variables(String("v"), present, 2, values, nullptr));
         return std::to_string(values[0]) + " " + std::to_string(values[1]) + " " + std::to_string(values[2]);
       },
       "1 2 -1"},
      {"three values into an array, then an empty element leaves it", "<o><v>\n    1 2 3 \n</v><e></e></o>",
       [](IDeserializer* d) {
         bool_t present = FALSE;
         EXPECT_TRUE(d->beginReadSingleVariable(String("o"), present));
         // The same array is used for both reads. An empty element counts as found but has no
         // values, so the three from the first read must stay.
         Array<int32_t> values;
         EXPECT_TRUE(d->readMultipleInt32Variables(String("v"), present, values, nullptr));
         const std::string first = joined(values);
         EXPECT_TRUE(d->readMultipleInt32Variables(String("e"), present, values, nullptr));
         return first + " / " + joined(values) + found(present);
       },
       "1 2 3 / 1 2 3 found"},
      {"short Boolean tokens are no values", "<o><v> TRUE 1 FALSE TRUE </v></o>",
       [](IDeserializer* d) {
         bool_t present = FALSE;
         EXPECT_TRUE(d->beginReadSingleVariable(String("o"), present));
         // The lone 1 is skipped, not read as FALSE, which would have given 1 0 0 1. The values
         // after a skipped token therefore move up by one place.
         Array<bool_t> values;
         EXPECT_TRUE(d->readMultipleBooleanVariables(String("v"), present, values, nullptr));
         return joined(values);
       },
       "1 0 1"},
      {"a child without struct is not entered", "<o><s x=\"1\"/><v> 5 </v></o>",
       [](IDeserializer* d) {
         bool_t present = FALSE;
         EXPECT_TRUE(d->beginReadSingleVariable(String("o"), present));
         // The type name starts as "stale" to show that it is emptied when the child has no struct
         // attribute. The call still returns TRUE, so an empty name is the sign that the child was
         // not entered and needs no end. "v" is then read from "o" directly.
         String typeName("stale");
         EXPECT_TRUE(d->beginReadUnknownSingleVariable(String("s"), typeName));
         int32_t value = 0;
         EXPECT_TRUE(d->readSingleInt32Variable(String("v"), present, value, nullptr));
         return "[" + textOf(typeName) + "] " + std::to_string(value);
       },
       "[] 5"},
      {"an end beyond the root leaves the root current", "<o v=\"1\"/>",
       [](IDeserializer* d) {
         bool_t present = FALSE;
         EXPECT_TRUE(d->beginReadSingleVariable(String("o"), present));
         // There are two ends for one begin. The extra one must neither fail nor lose the
         // document, so "o" can be entered again from the top.
         d->endReadSingleVariable();
         d->endReadSingleVariable();
         EXPECT_TRUE(d->beginReadSingleVariable(String("o"), present));
         int32_t value = 0;
         EXPECT_TRUE(d->readSingleInt32Variable(String("v"), present, value, nullptr));
         return std::to_string(value) + found(present);
       },
       "1 found"},
      {"a child with struct is entered", "<o><s struct=\"Rect\" x=\"1\"/></o>",
       [](IDeserializer* d) {
         bool_t present = FALSE;
         EXPECT_TRUE(d->beginReadSingleVariable(String("o"), present));
         // This is the counterpart of the child without struct: the name is filled, the reader
         // stands inside the child, where x is found, and the caller owes it an end.
         String typeName;
         EXPECT_TRUE(d->beginReadUnknownSingleVariable(String("s"), typeName));
         int32_t value = 0;
         EXPECT_TRUE(d->readSingleInt32Variable(String("x"), present, value, nullptr));
         d->endReadSingleVariable();
         return textOf(typeName) + " " + std::to_string(value);
       },
       "Rect 1"},
      {"objects and their items", "<o className=\"C\" classGUID=\"G\"><item className=\"I\"/><item/></o>",
       [](IDeserializer* d) {
         bool_t present = FALSE;
         EXPECT_TRUE(d->beginReadSingleObject(String("o"), present));
         // In the result "CG2", C is the class name, G the class GUID and 2 the number of items,
         // both the one with a class and the empty one.
         std::string text = textOf(d->getCurrentClassName()) + textOf(d->getCurrentClassGUID()) +
                            std::to_string(d->getNumberOfItems());
         // The loop goes one index past the two items, so the last round asks for an item that is
         // not there. That is no failure: the call returns TRUE with present FALSE, and the class
         // name then reads as empty instead of staying that of "o".
         for (uint32_t i = 0; i < 3; ++i) {
           EXPECT_TRUE(d->beginReadSingleObjectItem(i, present));
           text += " " + std::to_string(i) + found(present) + ":" + textOf(d->getCurrentClassName());
           // An absent item was not entered, so it must not be ended: the end would count against
           // "o" instead.
           if (present) {
             d->endReadSingleObjectItem();
           }
         }
         d->endReadSingleObject();
         // The item count is asked for once more after the object has ended and still gives 2.
         return text + " " + std::to_string(d->getNumberOfItems());
       },
       "CG2 0 found:I 1 found: 2 absent: 2"},
  };
  for (const Case& c : cases) {
    // All cases share one test body, so the trace is what tells which of them failed.
    SCOPED_TRACE(c.name);
    read(c.document, [&](IDeserializer* p_deserializer) { EXPECT_EQ(c.read(p_deserializer), c.result); });
  }
}

// Checks both sides of the limit, a token of 63 bytes that is read and one of 64 that is not, and
// the longer one both as an attribute and as an element.
TEST_F(XmlFormatReaderTest, TokenLongerThanTheBufferFailsTheRead) {
  const std::string fits(63, '7');
  // A one and 63 zeros make 64 characters, one more than fits.
  const std::string tooLong = "1" + std::string(63, '0');
  const std::string document = "<o a=\"" + tooLong + "\"><v> " + fits + " </v><w> " + tooLong + " </w></o>";
  read(document, [&](IDeserializer* d) {
    bool_t present = FALSE;
    ASSERT_TRUE(d->beginReadSingleVariable(String("o"), present));
    double value = 5;
    EXPECT_TRUE(d->readSingleDoubleVariable(String("v"), present, value, nullptr));
    // strtod over the same 63 digits gives the expected value, so the longest permitted token must
    // have been read whole, not cut short.
    EXPECT_EQ(value, std::strtod(fits.c_str(), nullptr));
    // The variables get a known value again, so that a failed read that wrote to them would show.
    value = 5;
    int64_t integer = 5;
    // A separate flag is used because present is already TRUE from the reads above. It starts as
    // FALSE and must stay so: a failed read does not report its value as found.
    bool_t stillAbsent = FALSE;
    const std::string log = captureStdout([&] {
      EXPECT_FALSE(d->readSingleDoubleVariable(String("w"), stillAbsent, value, nullptr));
      EXPECT_FALSE(d->readSingleInt64Variable(String("a"), stillAbsent, integer, nullptr));
    });
    EXPECT_EQ(value, 5);
    EXPECT_EQ(integer, 5);
    EXPECT_FALSE(stillAbsent);
    EXPECT_TRUE(contains(log, "Value text is too long (length: 64 bytes > 63 bytes), unable to read it")) << log;
    // The reader still stands in "o".
    EXPECT_TRUE(d->readSingleDoubleVariable(String("v"), present, value, nullptr));
    EXPECT_TRUE(present);
  });
}

// Three cases in a row on one variable: a missing element keeps the text, an empty one is found
// and clears it, and a filled one replaces it. Strings differ here from numbers, where an empty
// element is found but leaves the value as it was.
TEST_F(XmlFormatReaderTest, AbsentStringKeepsItsValueAndAFoundOneReplacesIt) {
  read("<o><e></e><s> \"new\" </s></o>", [](IDeserializer* d) {
    bool_t present = FALSE;
    ASSERT_TRUE(d->beginReadSingleVariable(String("o"), present));
    String value("default");
    EXPECT_TRUE(d->readSingleStringVariable(String("missing"), present, value, nullptr));
    EXPECT_FALSE(present);
    EXPECT_EQ(textOf(value), "default");
    EXPECT_TRUE(d->readSingleStringVariable(String("e"), present, value, nullptr));
    EXPECT_TRUE(present);
    EXPECT_EQ(textOf(value), "");
    EXPECT_TRUE(d->readSingleStringVariable(String("s"), present, value, nullptr));
    EXPECT_EQ(textOf(value), "new");
  });
}

// Takes the deserializer through its whole life by hand: unused, begun, begun again, ended. Reads
// and end fail before begin, and reads fail again after end.
TEST_F(XmlFormatReaderTest, ReadsNeedADocumentAndBeginRunsOnce) {
  const std::string document = "<o v=\"1\"/>";
  bool_t present = FALSE;
  int32_t value = 0;
  // The calls in here are meant to fail. The capture keeps their warnings out of the test output,
  // and its text is not looked at.
  captureStdout([&] {
    EXPECT_FALSE(m_deserializer->beginReadSingleVariable(String("o"), present));
    EXPECT_FALSE(m_deserializer->readSingleInt32Variable(String("v"), present, value, nullptr));
    EXPECT_FALSE(m_deserializer->end());
    EXPECT_TRUE(m_deserializer->begin(document.data(), document.size()));
    // The second begin is refused without disturbing the first: the reads below still find the
    // value 1 in the document.
    EXPECT_FALSE(m_deserializer->begin(document.data(), document.size()));
  });
  EXPECT_TRUE(m_deserializer->beginReadSingleVariable(String("o"), present));
  EXPECT_TRUE(m_deserializer->readSingleInt32Variable(String("v"), present, value, nullptr));
  EXPECT_EQ(value, 1);
  EXPECT_TRUE(m_deserializer->end());
  captureStdout([&] { EXPECT_FALSE(m_deserializer->readSingleInt32Variable(String("v"), present, value, nullptr)); });
  EXPECT_FALSE(m_deserializer->isBinary());
  EXPECT_TRUE(m_deserializer->getClassGUID() == ZOR_XML_DESERIALIZER_CLASS_GUID);
}

#if defined(__GNUC__) && !defined(__clang__)
// Every warning names the operation the caller called, whichever part of the reader logs it.
TEST_F(XmlFormatReaderTest, WarningsCarryTheFunctionTextOfTheOperationCalled) {
  // The expected texts are spelled the way GCC spells a function's signature, where int32_t keeps
  // its name as a parameter type but appears as int inside the template argument. Changing the
  // signature of one of these operations means changing its text here.
  const std::string tooLong = "1" + std::string(63, '0');
  const std::string document = "<o a=\"" + tooLong + "\"><w> " + tooLong + " </w></o>";
  bool_t present = FALSE;
  int32_t integer = 0;
  double value = 0;
  String text;
  Array<String> strings;
  // Both expectations below need this prefix, once for a read before begin and once for a token
  // that is too long.
  const std::string int32Read =
      "WARN  core virtual bool_t zor::XmlDeserializer::readSingleInt32Variable(const zor::String&, bool_t&, int32_t&, "
      "zor::SerializationConverter_FUNC<int>) - ";
  // The calls run on a deserializer that has not begun, and each gives one warning. Their order
  // here is the order of the expected lines. The return values are ignored, since the log alone is
  // checked.
  const std::string idle = captureStdout([&] {
    m_deserializer->end();
    m_deserializer->beginReadSingleVariable(String("o"), present);
    m_deserializer->beginReadUnknownSingleVariableItem(0, text);
    m_deserializer->beginReadSingleObjectItem(0, present);
    m_deserializer->readSingleInt32Variable(String("v"), present, integer, nullptr);
    m_deserializer->readSingleStringVariable(String("v"), present, text, nullptr);
    m_deserializer->readMultipleStringVariables(String("v"), present, strings, nullptr);
  });
  EXPECT_EQ(warningsOf(idle),
            "WARN  core virtual bool_t zor::XmlDeserializer::end() - Deserialization has not begun\n"
            "WARN  core virtual bool_t zor::XmlDeserializer::beginReadSingleVariable(const zor::String&, bool_t&) - "
            "Deserialization has not begun\n"
            "WARN  core virtual bool_t zor::XmlDeserializer::beginReadUnknownSingleVariableItem(uint32_t, "
            "zor::String&) - Deserialization has not begun\n"
            "WARN  core virtual bool_t zor::XmlDeserializer::beginReadSingleObjectItem(uint32_t, bool_t&) - "
            "Deserialization has not begun\n" +
                int32Read +
                "Deserialization has not begun\n"
                "WARN  core virtual bool_t zor::XmlDeserializer::readSingleStringVariable(const zor::String&, bool_t&, "
                "zor::String&, zor::SerializationConverter_FUNC<zor::String>) - Deserialization has not begun\n"
                "WARN  core virtual bool_t zor::XmlDeserializer::readMultipleStringVariables(const zor::String&, "
                "bool_t&, zor::Array<zor::String>&, zor::SerializationConverter_FUNC<zor::String>) - "
                "Deserialization has not begun\n");

  const std::string reading = captureStdout([&] {
    // A failed ASSERT leaves only this callback. The comparison after it still runs and shows the
    // warnings collected up to that point.
    ASSERT_TRUE(m_deserializer->begin(document.data(), document.size()));
    m_deserializer->begin(document.data(), document.size());
    ASSERT_TRUE(m_deserializer->beginReadSingleVariable(String("o"), present));
    m_deserializer->readSingleInt32Variable(String("a"), present, integer, nullptr);
    // The warning expected for this element names readMultipleDoubleVariables with a count and a
    // buffer, whereas the attribute read before it is logged under the single read's own name.
    m_deserializer->readSingleDoubleVariable(String("w"), present, value, nullptr);
  });
  EXPECT_EQ(warningsOf(reading),
            "WARN  core virtual bool_t zor::XmlDeserializer::begin(const void*, size_t) - "
            "Deserialization has already begun\n" +
                int32Read +
                "Value text is too long (length: 64 bytes > 63 bytes), unable to read it\n"
                "WARN  core virtual bool_t zor::XmlDeserializer::readMultipleDoubleVariables(const zor::String&, "
                "bool_t&, uint32_t, double*, zor::SerializationConverter_FUNC<double>) - Value text is too long "
                "(length: 64 bytes > 63 bytes), unable to read it\n");
}
#endif

TEST_F(XmlFormatReaderTest, DocumentWithoutTheDeclarationIsRefusedWithAWarning) {
  const std::string withoutDeclaration =
      "<fileHeader format=\"xml\" version=\"100\">\n    <info> \"\" </info>\n</fileHeader>\n"
      "<fileObject className=\"ExampleLabel\">\n    <title> \"t\" </title>\n</fileObject>";
  // The object starts as null and is assigned inside the captured call, so the check afterwards
  // sees what load returned.
  zor::IObject* object = nullptr;
  const std::string log = captureStdout([&] { object = load(withoutDeclaration); });
  EXPECT_EQ(object, nullptr);
  EXPECT_TRUE(contains(log, "WARN  common ")) << log;
  EXPECT_TRUE(contains(log, "Xml header not found, non standard xml format")) << log;

  // The same text is loaded again with nothing but the declaration put in front, so its absence
  // must be what made the first load fail. The object element carries a class name and no class
  // GUID, and the label is still created from it.
  zor::IObject* loaded = load("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + withoutDeclaration);
  zor_xml_format_test::ExampleLabel* label = dynamic_cast<zor_xml_format_test::ExampleLabel*>(loaded);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(textOf(label->fields().m_title), "t");
  // The cast pointer is the same object, so releasing loaded is enough.
  loaded->release();
}

}  // namespace zor_xml_format_reader_test
