// The text object formats take a document only whole: bytes their parsers would stop at (invalid
// UTF-8, a sequence the end cuts short) and control characters XML does not allow refuse the
// whole document at begin, in both formats, while the characters they allow read as written.
#include <gtest/gtest.h>

#include <string>

#include "zor_common/base/ref_ptr.h"
#include "zor_common/runtime/serializer_format_registry.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/text/string.h"
#include "zor_core/core_test_support.h"

namespace {

using zor::bool_t;
using zor::IDeserializer;
using zor::RefPtr;
using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;

class TextDocumentCharactersTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
  }
};

// A document of one string variable "s" whose text is p_value, written as each format writes it;
// p_tail follows the document.
std::string documentOf(const std::string& p_format, const std::string& p_value, const std::string& p_tail) {
  if (p_format == "xml") {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<s> \"" + p_value + "\" </s>\n<t> 1 </t>" + p_tail;
  }
  return "\"s\": \"" + p_value + "\",\n\"t\": 1" + p_tail;
}

TEST_F(TextDocumentCharactersTest, ADocumentWithAByteItsParserStopsAtOrAForbiddenControlIsRefusedWhole) {
  const struct {
    const char* m_name;
    std::string m_value;
    std::string m_tail;
    const char* m_warning;
  } refused[] = {
      {"a lead byte before a blank", "a\xF4 b", "", "Not a valid utf-8 character at byte"},
      {"a continuation byte alone", "a\x80", "", "Not a valid utf-8 character at byte"},
      {"a lead byte the end cuts short", "a", "\xC3", "Not a valid utf-8 character at byte"},
      {"a NUL", std::string("00:00:3C\0:4F", 12), "", "Control character 0x00 at byte"},
      {"a start of heading", "a\x01", "", "Control character 0x01 at byte"},
      {"an escape", "a\x1B[0m", "", "Control character 0x1B at byte"},
  };
  for (const char* format : {"xml", "json"}) {
    for (const auto& c : refused) {
      SCOPED_TRACE(std::string(format) + ": " + c.m_name);
      const std::string document = documentOf(format, c.m_value, c.m_tail);
      const RefPtr<IDeserializer> deserializer =
          RefPtr<IDeserializer>::adopt(zor_getDeserializerFromFileFormat(String(format)));
      ASSERT_NE(deserializer, nullptr);
      bool_t begun = TRUE;
      const std::string log = captureStdout([&] { begun = deserializer->begin(document.data(), document.size()); });
      EXPECT_FALSE(begun);
      EXPECT_TRUE(contains(log, c.m_warning)) << log;
      // As after a refused parse, the run is ended by end.
      EXPECT_TRUE(deserializer->end());
    }
  }
}

TEST_F(TextDocumentCharactersTest, TheCharactersXmlAllowsReadAsWritten) {
  // Two-, three- and four-byte characters, a tab, a line feed, a carriage return and a delete.
  const std::string value = "\xC3\xA9\xE2\x86\x92\xF0\x9F\x98\x80 \t\n\r\x7F";
  for (const char* format : {"xml", "json"}) {
    SCOPED_TRACE(format);
    const std::string document = documentOf(format, value, "");
    const RefPtr<IDeserializer> deserializer =
        RefPtr<IDeserializer>::adopt(zor_getDeserializerFromFileFormat(String(format)));
    ASSERT_NE(deserializer, nullptr);
    ASSERT_TRUE(deserializer->begin(document.data(), document.size()));
    bool_t found = FALSE;
    String text;
    EXPECT_TRUE(deserializer->readSingleStringVariable(String("s"), found, text, nullptr));
    EXPECT_TRUE(found);
    EXPECT_EQ(std::string(text.getData(), text.getLength()), value);
    int32_t after = 0;
    EXPECT_TRUE(deserializer->readSingleInt32Variable(String("t"), found, after, nullptr));
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(deserializer->end());
  }
}

}  // namespace
