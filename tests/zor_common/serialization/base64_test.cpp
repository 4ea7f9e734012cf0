// Base64 of string bytes: the test vectors of RFC 4648, the strict decoding rules, and bytes that
// hold 0.
#include "zor_common/memory/heap.h"
#include "zor_common/serialization/base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/text/string.h"

namespace zor_base64_test {

using zor::String;

std::string text(const String& p_string) { return std::string(p_string.getData(), p_string.getLength()); }

TEST(Base64Test, TheVectorsOfTheStandardRoundTrip) {
  struct Case {
    const char* bytes;
    const char* text;
  };
  const Case cases[] = {{"", ""},
                        {"f", "Zg=="},
                        {"fo", "Zm8="},
                        {"foo", "Zm9v"},
                        {"foob", "Zm9vYg=="},
                        {"fooba", "Zm9vYmE="},
                        {"foobar", "Zm9vYmFy"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    String encoded("stale");
    zor_encodeStringBase64(String(c.bytes), encoded);
    EXPECT_EQ(text(encoded), c.text);
    String decoded("stale");
    ASSERT_TRUE(zor_decodeStringBase64(String(c.text), decoded));
    EXPECT_EQ(text(decoded), c.bytes);
  }
}

TEST(Base64Test, EveryByteValueRoundTrips) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) {
    bytes.push_back(static_cast<char>(255 - i));
  }
  String encoded;
  zor_encodeStringBase64(String(bytes), encoded);
  EXPECT_EQ(encoded.getLength(), 344u);
  String decoded;
  ASSERT_TRUE(zor_decodeStringBase64(encoded, decoded));
  EXPECT_EQ(text(decoded), bytes);
}

TEST(Base64Test, ADecodedZeroByteStaysInTheValue) {
  String decoded;
  // "a", 0, "b"
  ASSERT_TRUE(zor_decodeStringBase64(String("YQBi"), decoded));
  EXPECT_EQ(decoded.getLength(), 3u);
  EXPECT_EQ(text(decoded), std::string("a\0b", 3));
  String encoded;
  zor_encodeStringBase64(decoded, encoded);
  EXPECT_EQ(text(encoded), "YQBi");
}

TEST(Base64Test, TextThatDoesNotDecodeFailsAndLeavesTheDestination) {
  const char* cases[] = {
      "Zm9",         // not a multiple of four
      "Zm9vY",       // nor this
      "Zm 9",        // a space
      "Zm9v\nYmFy",  // a line break
      "Zm\xC3\xA9",  // bytes above 0x7F
      "=m9v",        // padding where a value belongs
      "Zm9v=A==",    // padding in the first two places of the last group
      "Zg==Zm8=",    // padding before the last group
      "Zm=v",        // padding inside the last group
      "==",
  };
  for (const char* c : cases) {
    SCOPED_TRACE(c);
    String decoded("kept");
    EXPECT_FALSE(zor_decodeStringBase64(String(c), decoded));
    EXPECT_EQ(text(decoded), "kept");
  }
  // Decoded into itself, a failure keeps the base64 text.
  String same("Zm9");
  EXPECT_FALSE(zor_decodeStringBase64(same, same));
  EXPECT_EQ(text(same), "Zm9");
  String decodedInPlace("Zm9vYmFy");
  ASSERT_TRUE(zor_decodeStringBase64(decodedInPlace, decodedInPlace));
  EXPECT_EQ(text(decodedInPlace), "foobar");
}

TEST(Base64Test, TheCountedFormReadsExactlyItsCharacters) {
  struct Case {
    std::string buffer;
    size_t length;
    bool decodes;
    std::string bytes;
  };
  const Case cases[] = {
      {"Zm9vYmFy", 4, true, "foo"},                    // the characters after the count are not read
      {"Zm9v", 0, true, ""},                           //
      {std::string("Zg\0=", 4), 4, false, ""},        // a NUL inside the count is not the end
      {"Zm9vYg", 6, false, ""},                        // nor does a NUL past the count complete a group
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buffer);
    String decoded("kept");
    EXPECT_EQ(zor_decodeBase64Text(c.buffer.data(), c.length, decoded), c.decodes ? TRUE : FALSE);
    EXPECT_EQ(text(decoded), c.decodes ? c.bytes : "kept");
  }
  // Values on both sides of the size decoded on the stack, the second into a shorter destination.
  for (const size_t size : {size_t(255), size_t(256), size_t(1000)}) {
    SCOPED_TRACE(size);
    std::string bytes;
    for (size_t i = 0; i < size; ++i) {
      bytes.push_back(static_cast<char>(i * 7));
    }
    String encoded;
    zor_encodeStringBase64(String(bytes.data(), bytes.size()), encoded);
    String decoded("short");
    ASSERT_TRUE(zor_decodeBase64Text(encoded.getData(), encoded.getLength(), decoded));
    EXPECT_EQ(text(decoded), bytes);
  }
}

TEST(Base64Test, LongPaddingAndNonCanonicalLastCharacters) {
  struct Case {
    const char* text;
    const char* bytes;
  };
  const Case cases[] = {
      {"Zg===", "f"},  // a run beyond two "=" is cut after the first two
      {"Zg=====", "f"},
      {"Zh==", "f"},  // bits below the decoded byte are ignored
      {"Zm9=", "fo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    String decoded;
    ASSERT_TRUE(zor_decodeStringBase64(String(c.text), decoded));
    EXPECT_EQ(text(decoded), c.bytes);
  }
}

TEST(Base64Test, BufferAndAllocatingFormsAgreeWithTheStringForms) {
  const std::string inputs[] = {"", "f", "fo", "foo", "foob", "fooba", "foobar", std::string("a\0b", 3)};
  for (const std::string& input : inputs) {
    SCOPED_TRACE(input);
    String expected;
    zor_encodeStringBase64(String(input.data(), input.size()), expected);
    const size_t length = expected.getLength();
    // Exactly the text and its NUL fit; one byte less is refused and nothing is written.
    std::vector<char> buffer(length + 1, 'x');
    ASSERT_EQ(zor_encodeBase64(buffer.data(), buffer.size(), input.data(), input.size()), static_cast<int>(length));
    EXPECT_STREQ(buffer.data(), expected.getData());
    std::vector<char> tooSmall(length, 'x');
    EXPECT_EQ(zor_encodeBase64(tooSmall.data(), tooSmall.size(), input.data(), input.size()), -1);
    EXPECT_EQ(std::string(tooSmall.data(), tooSmall.size()), std::string(length, 'x'));
    char* allocated = zor_encodeBase64Alloc(input.data(), input.size());
    ASSERT_NE(allocated, nullptr);
    EXPECT_STREQ(allocated, expected.getData());
    zor_free(allocated);

    // Decoding back: the bytes, a NUL after them, and the room checked first.
    std::vector<char> decoded(input.size() + 1, 'x');
    ASSERT_EQ(zor_decodeBase64(decoded.data(), decoded.size(), expected.getData()), static_cast<int>(input.size()));
    EXPECT_EQ(std::string(decoded.data(), input.size()), input);
    EXPECT_EQ(decoded[input.size()], 0);
    std::vector<char> noRoom(input.size(), 'x');
    EXPECT_EQ(zor_decodeBase64(noRoom.data(), noRoom.size(), expected.getData()), -1);
    EXPECT_EQ(std::string(noRoom.data(), noRoom.size()), std::string(input.size(), 'x'));
    char* bytes = zor_decodeBase64Alloc(expected.getData());
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::string(bytes, input.size()), input);
    zor_free(bytes);
  }
  char buffer[8];
  EXPECT_EQ(zor_encodeBase64(nullptr, 8, "a", 1), -1);
  EXPECT_EQ(zor_encodeBase64(buffer, 8, nullptr, 1), -1);
  EXPECT_EQ(zor_decodeBase64(buffer, sizeof(buffer), "Zm9"), -1);
  EXPECT_EQ(zor_decodeBase64(buffer, sizeof(buffer), "Zm 9"), -1);
  EXPECT_EQ(zor_decodeBase64(nullptr, 8, "Zm9v"), -1);
  EXPECT_EQ(zor_decodeBase64(buffer, 0, ""), -1);
  EXPECT_EQ(zor_decodeBase64Alloc(nullptr), nullptr);
  EXPECT_EQ(zor_decodeBase64Alloc("Z==="), nullptr);
}

}  // namespace zor_base64_test
