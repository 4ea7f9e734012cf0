// The raw object format's own rules: the run's lifecycle, the object header and the null object,
// strings and names with their limits, counts, and what a damaged or hostile document does to a
// reader. The whole-object layout is pinned by the shared test object's test.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/core_test_support.h"
#include "zor_core/serialization/support/raw_format_fixture.h"

namespace zor_raw_format_test {

using zor::Array;
using zor::bool_t;
using zor::IDeserializer;
using zor::IObject;
using zor::ISerializer;
using zor::String;
using zor_core_test::ascii;
using zor_core_test::Bytes;
using zor_core_test::captureStdout;
using zor_core_test::concat;
using zor_core_test::contains;

// Checks the raw serializer and deserializer against documents spelled out byte by byte. The usual
// path is that write makes a document in one run, the test compares it with the expected bytes,
// and read hands bytes to the deserializer in a run of its own. Both helpers use the fixture's two
// objects, so a run has to be ended before the next can begin. Tests that look at the current
// class or the number of items call begin and end themselves, because that state is inspected
// inside the run. Refusals are provoked inside captureStdout, and their logged text is then
// searched.
const char* const CLASS_NAME_TOO_LARGE = "Variable className is too large (length: ";
// Which prefix is expected depends on the call and not on what is being named:
// beginWriteUnknownSingleVariable reports an overlong type name with the className text, and its
// item form with this one.
const char* const TYPE_NAME_TOO_LARGE = "Variable typeName is too large (length: ";

// Wraps one begin and end around a callback, so that a test states just the calls it is about. The
// callback's answer is passed back or asserted, while begin and end must succeed even when the
// callback is refused; otherwise the next run of the same test could not start.
class RawFormatTest : public zor_core_test::RawFormatFixture {
 protected:
  // The document that p_write makes in one run; p_written receives its answer.
  Bytes write(const std::function<bool_t(ISerializer*)>& p_write, bool_t* p_written = nullptr) {
    EXPECT_TRUE(m_serializer->begin());
    const bool_t written = p_write(m_serializer);
    // Without p_written a refused write fails the test. With it the refusal is what the caller
    // expects and asserts for itself.
    if (p_written != nullptr) {
      *p_written = written;
    } else {
      EXPECT_TRUE(written);
    }
    // The output has to be copied before end, after which getOutputData gives null and the size is
    // 0. A callback that wrote nothing yields an empty Bytes.
    const uint8_t* data = m_serializer->getOutputData();
    Bytes bytes(data, data + m_serializer->getOutputDataSize());
    EXPECT_TRUE(m_serializer->end());
    return bytes;
  }

  // Runs p_read over p_bytes in one run.
  bool_t read(const Bytes& p_bytes, const std::function<bool_t(IDeserializer*)>& p_read) {
    // Bytes that p_read leaves unread are not noticed here, so a test that cares about the full
    // length has to compare the document itself or read on to its last value.
    EXPECT_TRUE(m_deserializer->begin(p_bytes.data(), p_bytes.size()));
    const bool_t result = p_read(m_deserializer);
    EXPECT_TRUE(m_deserializer->end());
    return result;
  }
};

TEST_F(RawFormatTest, BothClassesAreCreatedByNameAndGUIDAndDeriveFromTheirBases) {
  // The type name is left empty, so the GUID alone has to find the class; the class name asked for
  // below then shows which one was made.
  IObject* serializer = zor_createObjectFromGUIDAndTypeName(ZOR_RAW_SERIALIZER_CLASS_GUID, String());
  IObject* deserializer = zor_createObjectFromGUIDAndTypeName(ZOR_RAW_DESERIALIZER_CLASS_GUID, String());
  ASSERT_NE(serializer, nullptr);
  ASSERT_NE(deserializer, nullptr);
  EXPECT_EQ(std::string(serializer->getClassName().getData()), "RawSerializer");
  EXPECT_EQ(std::string(deserializer->getClassName().getData()), "RawDeserializer");
  // The GUID looked for is that of the base and not the one the object was created from, so this
  // holds only if the class reports its ancestors too.
  EXPECT_TRUE(serializer->findClassGUID(ZOR_SERIALIZER_CLASS_GUID));
  EXPECT_TRUE(deserializer->findClassGUID(ZOR_DESERIALIZER_CLASS_GUID));
  EXPECT_TRUE(dynamic_cast<ISerializer*>(serializer)->isBinary());
  EXPECT_FALSE(dynamic_cast<IDeserializer*>(deserializer)->isHeaderRequired());
  serializer->release();
  deserializer->release();
}

// Walks both objects through the wrong order of calls and the right one: end, write and read
// before begin are refused, as are a second begin and a second end.
TEST_F(RawFormatTest, ARunIsBegunOnceAndItsOutputIsGoneAfterEnd) {
  EXPECT_EQ(m_serializer->getOutputData(), nullptr);
  EXPECT_EQ(m_serializer->getOutputDataSize(), 0u);
  const std::string log = captureStdout([&] {
    EXPECT_FALSE(m_serializer->end());
    EXPECT_FALSE(m_serializer->writeSingleInt32Variable(String("a"), 1, FALSE, FALSE, nullptr));
    EXPECT_TRUE(m_serializer->begin());
    // The refused second begin must leave the running one untouched: the write that follows still
    // succeeds and is the first thing in the output.
    EXPECT_FALSE(m_serializer->begin());
    EXPECT_TRUE(m_serializer->writeSingleInt32Variable(String("a"), 1, FALSE, FALSE, nullptr));
    // Four bytes are the int32 alone; the name "a" adds nothing.
    EXPECT_EQ(m_serializer->getOutputDataSize(), 4u);
    EXPECT_TRUE(m_serializer->end());
    EXPECT_EQ(m_serializer->getOutputData(), nullptr);
    EXPECT_EQ(m_serializer->getOutputDataSize(), 0u);

    const uint8_t bytes[] = {1, 0, 0, 0};
    int32_t value = 0;
    bool_t found = FALSE;
    EXPECT_FALSE(m_deserializer->readSingleInt32Variable(String("a"), found, value, nullptr));
    EXPECT_TRUE(m_deserializer->begin(bytes, sizeof(bytes)));
    EXPECT_FALSE(m_deserializer->begin(bytes, sizeof(bytes)));
    EXPECT_TRUE(m_deserializer->readSingleInt32Variable(String("a"), found, value, nullptr));
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(m_deserializer->end());
    EXPECT_FALSE(m_deserializer->end());
  });
  // The log covers both objects together, so these two lines show that each text was logged at
  // least once, not which object logged it.
  EXPECT_TRUE(contains(log, "has already begun"));
  EXPECT_TRUE(contains(log, "has not begun"));
}

TEST_F(RawFormatTest, NullDataIsAnEmptyInput) {
  uint8_t value = 7;
  bool_t found = FALSE;
  // The size of 100 must not count when the data is null: begin succeeds, and the first read fails
  // as at the end of an input, leaving value at 7.
  EXPECT_TRUE(m_deserializer->begin(nullptr, 100));
  captureStdout([&] { EXPECT_FALSE(m_deserializer->readSingleUInt8Variable(String("a"), found, value, nullptr)); });
  EXPECT_EQ(value, 7);
  EXPECT_TRUE(m_deserializer->end());
}

// One header and what it must become. An empty m_classGUID stands for no GUID and is stored as
// sixteen zero bytes. m_bytes is left empty by the test of successive headers, which builds its
// expected bytes from separate runs.
struct HeaderCase {
  const char* m_name;
  std::string m_className;
  std::string m_classGUID;
  Bytes m_bytes;
  // The GUID text read back: lower case, empty for the all-zero GUID.
  std::string m_readGUID;
};

TEST_F(RawFormatTest, ObjectHeaderLayoutAndReadBack) {
  // A header is the length of the base64 text, that text, sixteen GUID bytes and a closing 0. For
  // "Hello", five bytes become eight characters, so the length byte is 8 and the header takes 1 +
  // 8 + 16 + 1 = 26 bytes. GUID bytes stand in the order of their text, with no group swapped to
  // little-endian.
  const HeaderCase cases[] = {
      {"five-byte name, no GUID", "Hello", "", concat({{8}, ascii("SGVsbG8="), Bytes(16, 0), {0}}), ""},
      {"GUID in textual order", "A", "00112233-4455-6677-8899-aabbccddeeff",
       concat({{4},
               ascii("QQ=="),
               {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff},
               {0}}),
       "00112233-4455-6677-8899-aabbccddeeff"},
      {"upper-case GUID reads back in lower case", "A", "6A1F0C3E-2B4D-4E5F-8A9B-0C1D2E3F4A5B",
       concat({{4},
               ascii("QQ=="),
               {0x6a, 0x1f, 0x0c, 0x3e, 0x2b, 0x4d, 0x4e, 0x5f, 0x8a, 0x9b, 0x0c, 0x1d, 0x2e, 0x3f, 0x4a, 0x5b},
               {0}}),
       "6a1f0c3e-2b4d-4e5f-8a9b-0c1d2e3f4a5b"},
  };
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.m_name);
    // The named form and the item form must give the same bytes, since neither the name nor the
    // index is stored. Each is also read back by its matching call.
    for (bool item : {false, true}) {
      const Bytes bytes = write([&](ISerializer* p_serializer) {
        return item ? p_serializer->beginWriteSingleObjectItem(0, String(c.m_className), String(c.m_classGUID))
                    : p_serializer->beginWriteSingleObject(String("ignored"), String(c.m_className),
                                                           String(c.m_classGUID));
      });
      EXPECT_EQ(bytes, c.m_bytes);
      bool_t found = FALSE;
      EXPECT_TRUE(read(bytes, [&](IDeserializer* p_deserializer) {
        return item ? p_deserializer->beginReadSingleObjectItem(0, found)
                    : p_deserializer->beginReadSingleObject(String("ignored"), found);
      }));
      EXPECT_TRUE(found);
    }
    // The current class survives end's clear only until then, so it is looked at inside a run.
    bool_t found = FALSE;
    EXPECT_TRUE(m_deserializer->begin(c.m_bytes.data(), c.m_bytes.size()));
    EXPECT_TRUE(m_deserializer->beginReadSingleObject(String(), found));
    EXPECT_EQ(std::string(m_deserializer->getCurrentClassName().getData()), c.m_className);
    EXPECT_EQ(std::string(m_deserializer->getCurrentClassGUID().getData()), c.m_readGUID);
    EXPECT_TRUE(m_deserializer->end());
  }
}

// Headers of one run that come back to a class, change only its GUID, or drop the GUID: each
// header is stored and read back as its own, whatever the headers before it were.
TEST_F(RawFormatTest, SuccessiveHeadersOfOneRunEachKeepTheirOwnClass) {
  const char* const GUID_A = "00112233-4455-6677-8899-aabbccddeeff";
  const char* const GUID_B = "ffeeddcc-bbaa-9988-7766-554433221100";
  // The order matters, because each entry differs from the one before it in a way that remembered
  // state could get wrong: a repeat, the same name with another GUID, the same name with none, a
  // new name without a GUID, a return to the first pair, and a GUID seen earlier under a different
  // name.
  const HeaderCase cases[] = {
      {"A", "A", GUID_A, {}, GUID_A}, {"A again", "A", GUID_A, {}, GUID_A},     {"new GUID", "A", GUID_B, {}, GUID_B},
      {"no GUID", "A", "", {}, ""},    {"other class", "Hello", "", {}, ""},     {"back to A", "A", GUID_A, {}, GUID_A},
      {"B's GUID", "Hello", GUID_B, {}, GUID_B},
  };
  Bytes expected;
  for (const HeaderCase& c : cases) {
    // Each expected header comes from a run of its own, where no earlier header can influence it.
    // The single run below must equal these joined together.
    expected = concat({expected, write([&](ISerializer* p_serializer) {
                         return p_serializer->beginWriteSingleObjectItem(0, String(c.m_className),
                                                                         String(c.m_classGUID));
                       })});
  }
  const Bytes bytes = write([&](ISerializer* p_serializer) {
    for (uint32_t i = 0; i < std::size(cases); ++i) {
      if (!p_serializer->beginWriteSingleObjectItem(i, String(cases[i].m_className), String(cases[i].m_classGUID))) {
        return FALSE;
      }
      // The expected bytes were made without this call, so their equality also shows that ending
      // an object adds nothing to the document.
      p_serializer->endWriteSingleObjectItem();
    }
    return TRUE;
  });
  EXPECT_EQ(bytes, expected);
  EXPECT_TRUE(m_deserializer->begin(bytes.data(), bytes.size()));
  for (uint32_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].m_name);
    bool_t found = FALSE;
    // Stops at the first failure, because the format has no marks to find the next header by and
    // later entries would be read out of step.
    ASSERT_TRUE(m_deserializer->beginReadSingleObjectItem(i, found));
    EXPECT_TRUE(found);
    EXPECT_EQ(std::string(m_deserializer->getCurrentClassName().getData()), cases[i].m_className);
    EXPECT_EQ(std::string(m_deserializer->getCurrentClassGUID().getData()), cases[i].m_readGUID);
    m_deserializer->endReadSingleObjectItem();
  }
  EXPECT_TRUE(m_deserializer->end());
}

// Writing what a reader could not take back as the same header is refused.
TEST_F(RawFormatTest, HeaderWithoutAClassNameOrWithAPartGUIDIsRefused) {
  // A GUID must be absent or complete. The cases are an empty name, the first group alone, 35
  // characters, 37 characters, a space in place of the first dash, and plain words. A name with an
  // empty GUID is accepted elsewhere in these tests, so the first case fails for its name.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"A", "6a1f0c3e"},
      {"A", "6a1f0c3e-2b4d-4e5f-8a9b-0c1d2e3f4a5"},
      {"A", "6a1f0c3e-2b4d-4e5f-8a9b-0c1d2e3f4a5b0"},
      {"A", "6a1f0c3e 2b4d-4e5f-8a9b-0c1d2e3f4a5b"},
      {"A", "not a guid"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first + " / " + c.second);
    // Preset to TRUE, so that the FALSE checked below can only have come from the refused call.
    bool_t written = TRUE;
    std::string log = captureStdout([&] {
      write(
          [&](ISerializer* p_serializer) {
            return p_serializer->beginWriteSingleObject(String("o"), String(c.first), String(c.second));
          },
          &written);
    });
    EXPECT_FALSE(written);
    EXPECT_TRUE(contains(log, c.first.empty() ? "Class name is empty" : "is not a whole GUID")) << log;
  }
}

TEST_F(RawFormatTest, NullObjectIsOneZeroByteAndReadsAsNotFound) {
  const Bytes bytes = write([](ISerializer* p_serializer) {
    return p_serializer->beginWriteSingleObject(String("o"), String("A"), String()) &&
           p_serializer->writeNullObject() && p_serializer->writeNullObject();
  });
  // The header of "A" is a length byte, four characters "QQ==", sixteen GUID bytes and the closing
  // 0, which makes 22. The two null objects add one byte each, for 24.
  ASSERT_EQ(bytes.size(), 1u + 4 + 16 + 1 + 2);
  EXPECT_EQ(Bytes(bytes.end() - 2, bytes.end()), Bytes({0, 0}));
  EXPECT_TRUE(m_deserializer->begin(bytes.data(), bytes.size()));
  bool_t found = FALSE;
  EXPECT_TRUE(m_deserializer->beginReadSingleObject(String(), found));
  EXPECT_TRUE(found);
  // Set to TRUE first, so that the call has to clear it. A null object is a successful read with
  // found FALSE, which callers must tell apart from a failed read.
  found = TRUE;
  EXPECT_TRUE(m_deserializer->beginReadSingleObject(String(), found));
  EXPECT_FALSE(found);
  // The header read before this one set the class to "A"; a null object has to clear it, or its
  // reader would see the previous object's class.
  EXPECT_EQ(m_deserializer->getCurrentClassName().getLength(), 0u);
  EXPECT_EQ(m_deserializer->getCurrentClassGUID().getLength(), 0u);
  found = TRUE;
  EXPECT_TRUE(m_deserializer->beginReadSingleObjectItem(1, found));
  EXPECT_FALSE(found);
  EXPECT_TRUE(m_deserializer->end());
}

struct StringCase {
  const char* m_name;
  std::string m_value;
  Bytes m_bytes;
};

TEST_F(RawFormatTest, StringLayoutAndRoundTrip) {
  const std::string long150(150, 'x');
  std::string base64Long;
  // 150 bytes are 50 groups of "xxx", each "eHh4" in base64, so the text has 200 characters and no
  // padding.
  for (int i = 0; i < 50; ++i) {
    base64Long += "eHh4";
  }
  // The stored length counts base64 characters, not bytes of the value: "abc" is 3 bytes but is
  // stored with length 4. For 200 characters the low seven bits, 72, go first with the
  // continuation bit, giving 0xc8, and the remaining 1 follows as 0x01.
  const StringCase cases[] = {
      {"empty", "", {0x00}},
      {"three bytes", "abc", concat({{0x04}, ascii("YWJj")})},
      {"a 0 byte inside", std::string("a\0b", 3), concat({{0x04}, ascii("YQBi")})},
      {"UTF-8", "\xc3\xa9", concat({{0x04}, ascii("w6k=")})},
      {"length over 127 takes two bytes", long150, concat({{0xc8, 0x01}, ascii(base64Long)})},
  };
  for (const StringCase& c : cases) {
    SCOPED_TRACE(c.m_name);
    const String value(c.m_value);
    EXPECT_EQ(write([&](ISerializer* p_serializer) {
                return p_serializer->writeSingleStringVariable(String("s"), value, FALSE, nullptr);
              }),
              c.m_bytes);
    EXPECT_EQ(write([&](ISerializer* p_serializer) { return p_serializer->writeSingleString(value); }), c.m_bytes);
    // Both targets start with text, so the empty case passes only if reading replaces what was
    // there.
    String read1("previous");
    String read2("previous");
    bool_t found = FALSE;
    EXPECT_TRUE(read(c.m_bytes, [&](IDeserializer* p_deserializer) {
      return p_deserializer->readSingleStringVariable(String("s"), found, read1, nullptr);
    }));
    EXPECT_TRUE(found);
    EXPECT_TRUE(
        read(c.m_bytes, [&](IDeserializer* p_deserializer) { return p_deserializer->readSingleString(read2); }));
    // Built from pointer and length, because the pointer alone would end the comparison at the 0
    // byte inside "a\0b".
    EXPECT_EQ(std::string(read1.getData(), read1.getLength()), c.m_value);
    EXPECT_EQ(std::string(read2.getData(), read2.getLength()), c.m_value);
  }
}

struct BadInputCase {
  const char* m_name;
  Bytes m_bytes;
  // A part of the line logged, empty when the byte stream's own refusal is enough.
  const char* m_logged;
};

// Each a string value that must not be read: the read fails and the value keeps what it held.
TEST_F(RawFormatTest, DamagedStringFailsTheRead) {
  // The first three have a length that fits but text that does not decode. The others have a bad
  // length: 5 with four characters behind it, 4294967295, a continuation bit with no byte after
  // it, and a fifth byte that still announces a sixth.
  const BadInputCase cases[] = {
      {"text that is not base64", concat({{0x04}, ascii("YW J")}), "is not base64"},
      {"text without its padding", concat({{0x03}, ascii("YWJ")}), "is not base64"},
      {"a NUL in the text", {0x04, 'Y', 'W', 0x00, 'j'}, "is not base64"},
      {"length beyond the input", concat({{0x05}, ascii("YWJj")}), ""},
      {"length beyond any input", {0xff, 0xff, 0xff, 0xff, 0x0f, 'Y', 'W', 'J', 'j'}, "exceeds the input"},
      {"length cut short", {0x80}, ""},
      {"length of more than five bytes", {0x80, 0x80, 0x80, 0x80, 0x80, 0x00}, ""},
  };
  for (const BadInputCase& c : cases) {
    SCOPED_TRACE(c.m_name);
    String value("kept");
    bool_t found = FALSE;
    const std::string log = captureStdout([&] {
      EXPECT_FALSE(read(c.m_bytes, [&](IDeserializer* p_deserializer) {
        return p_deserializer->readSingleStringVariable(String("s"), found, value, nullptr);
      }));
    });
    EXPECT_FALSE(found);
    EXPECT_EQ(std::string(value.getData()), "kept");
    EXPECT_TRUE(contains(log, c.m_logged)) << log;
  }
}

// 768 bytes are 1024 characters of base64, the most a reader takes; 769 are 1028.
TEST_F(RawFormatTest, NamesUpToTheReadersLimitOnly) {
  const String longest(std::string(768, 'n'));
  const String tooLong(std::string(769, 'n'));
  const Bytes bytes = write([&](ISerializer* p_serializer) {
    return p_serializer->beginWriteSingleObject(String("o"), longest, String()) &&
           p_serializer->beginWriteUnknownSingleVariable(String("v"), longest, FALSE) &&
           p_serializer->beginWriteUnknownSingleVariableItem(0, longest);
  });
  // 1024 as 16-bit Base128.
  ASSERT_EQ(bytes.size(), 3u * (2 + 1024) + 17);
  // The low seven bits of 1024 are zero, so the first byte is just the continuation bit, and 8 *
  // 128 gives the rest.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 2), Bytes({0x80, 0x08}));
  EXPECT_TRUE(m_deserializer->begin(bytes.data(), bytes.size()));
  bool_t found = FALSE;
  String typeName;
  String itemTypeName;
  EXPECT_TRUE(m_deserializer->beginReadSingleObject(String(), found));
  EXPECT_TRUE(m_deserializer->getCurrentClassName() == longest);
  EXPECT_TRUE(m_deserializer->beginReadUnknownSingleVariable(String(), typeName));
  EXPECT_TRUE(m_deserializer->beginReadUnknownSingleVariableItem(0, itemTypeName));
  EXPECT_TRUE(typeName == longest);
  EXPECT_TRUE(itemTypeName == longest);
  EXPECT_TRUE(m_deserializer->end());

  typedef std::function<bool_t(ISerializer*)> Write;
  // The writer enforces the limit in all four calls that store a class or type name, so that it
  // makes no document its own reader would turn down.
  const std::pair<Write, const char*> refusals[] = {
      {[&](ISerializer* p_serializer) { return p_serializer->beginWriteSingleObject(String("o"), tooLong, String()); },
       CLASS_NAME_TOO_LARGE},
      {[&](ISerializer* p_serializer) { return p_serializer->beginWriteSingleObjectItem(0, tooLong, String()); },
       CLASS_NAME_TOO_LARGE},
      {[&](ISerializer* p_serializer) {
         return p_serializer->beginWriteUnknownSingleVariable(String("v"), tooLong, FALSE);
       },
       CLASS_NAME_TOO_LARGE},
      {[&](ISerializer* p_serializer) { return p_serializer->beginWriteUnknownSingleVariableItem(0, tooLong); },
       TYPE_NAME_TOO_LARGE},
  };
  for (const auto& refusal : refusals) {
    bool_t written = TRUE;
    Bytes refused;
    const std::string log = captureStdout([&] { refused = write(refusal.first, &written); });
    EXPECT_FALSE(written);
    // The length is checked before anything goes out; a refused name leaves no stray length bytes
    // in the document.
    EXPECT_TRUE(refused.empty());
    EXPECT_TRUE(contains(log, std::string(refusal.second) + "1028 bytes > 1024 bytes). Invalid format")) << log;
  }
}

// A stored length of 1025 or more, whether or not the bytes follow, is refused before anything
// is read for it.
TEST_F(RawFormatTest, StoredNameOverTheLimitIsRefused) {
  // These decode to 1025, 65535 and 65537. The first is one over the limit; the last would turn
  // into 1 if it were cut to sixteen bits, and would then pass.
  const Bytes lengths[] = {{0x81, 0x08}, {0xff, 0xff, 0x03}, {0x81, 0x80, 0x04}};
  for (const Bytes& length : lengths) {
    Bytes bytes = length;
    // The 2000 characters are enough for a length of 1025 but not for the other two. 'Q' is a
    // valid base64 character, so the refusal has to come from the length.
    bytes.resize(bytes.size() + 2000, 'Q');
    bool_t found = TRUE;
    String typeName("kept");
    String itemTypeName("kept");
    const std::string log = captureStdout([&] {
      EXPECT_FALSE(read(bytes, [&](IDeserializer* p_deserializer) {
        return p_deserializer->beginReadSingleObject(String(), found);
      }));
      EXPECT_FALSE(read(bytes, [&](IDeserializer* p_deserializer) {
        return p_deserializer->beginReadUnknownSingleVariable(String(), typeName);
      }));
      EXPECT_FALSE(read(bytes, [&](IDeserializer* p_deserializer) {
        return p_deserializer->beginReadUnknownSingleVariableItem(0, itemTypeName);
      }));
    });
    EXPECT_FALSE(found);
    // A refused type name is emptied, unlike a damaged string value, which keeps what it held.
    EXPECT_EQ(typeName.getLength(), 0u);
    EXPECT_EQ(itemTypeName.getLength(), 0u);
    EXPECT_TRUE(contains(log, CLASS_NAME_TOO_LARGE));
    EXPECT_TRUE(contains(log, TYPE_NAME_TOO_LARGE));
  }
}

TEST_F(RawFormatTest, ClassNameThatIsNotBase64FailsTheHeader) {
  // Apart from the '!' this is a complete header: the length matches, and sixteen GUID bytes and
  // the closing 0 follow. The decoding of the name is therefore the one thing that can fail it.
  const Bytes bytes = concat({{4}, ascii("Q!=="), Bytes(17, 0)});
  bool_t found = FALSE;
  const std::string log = captureStdout([&] {
    EXPECT_FALSE(read(
        bytes, [&](IDeserializer* p_deserializer) { return p_deserializer->beginReadSingleObject(String(), found); }));
  });
  EXPECT_FALSE(found);
  EXPECT_TRUE(contains(log, "is not base64"));
}

TEST_F(RawFormatTest, CountsAndArrays) {
  const int32_t values[] = {1, -2};
  const String strings[] = {String("a"), String("")};
  // Writes five things in a row, each led by its count: two int32 values, two strings, no doubles,
  // then a bare count of 300 and one of 5. A null pointer is accepted for the doubles because
  // their count is 0.
  const Bytes bytes = write([&](ISerializer* p_serializer) {
    return p_serializer->writeMultipleInt32Variables(String("v"), 2, values, 0, FALSE) &&
           p_serializer->writeMultipleStringVariables(String("s"), 2, strings, 0) &&
           p_serializer->writeMultipleDoubleVariables(String("d"), 0, nullptr, 0) &&
           p_serializer->beginWriteMultipleVariables(String("m"), 300, 255) && p_serializer->writeNumberOfItems(5);
  });
  // 300 is 2 * 128 + 44, stored as 44 with the continuation bit, 0xac, and then 0x02. The 255
  // passed along with it leaves no byte behind.
  EXPECT_EQ(bytes, concat({{0x02, 0x01, 0, 0, 0, 0xfe, 0xff, 0xff, 0xff},
                           {0x02, 0x04},
                           ascii("YQ=="),
                           {0x00},
                           {0x00},
                           {0xac, 0x02},
                           {0x05}}));

  bool_t found = FALSE;
  int32_t three[3] = {7, 7, 7};
  // The stored count is 2: asking for 3 fails and leaves found alone.
  EXPECT_FALSE(read(bytes, [&](IDeserializer* p_deserializer) {
    return p_deserializer->readMultipleInt32Variables(String("v"), found, 3, three, nullptr);
  }));
  EXPECT_FALSE(found);
  EXPECT_EQ(three[0], 7);

  // From here on the reads must follow the order of the writes, since each one takes whatever
  // bytes come next.
  EXPECT_TRUE(m_deserializer->begin(bytes.data(), bytes.size()));
  EXPECT_TRUE(m_deserializer->readMultipleInt32Variables(String("v"), found, 2, three, nullptr));
  EXPECT_TRUE(found);
  EXPECT_EQ(three[0], 1);
  EXPECT_EQ(three[1], -2);
  // The array has room for three, but the count asked for is 2, so the third element must stay as
  // it was.
  EXPECT_EQ(three[2], 7);
  Array<String> readStrings;
  found = FALSE;
  EXPECT_TRUE(m_deserializer->readMultipleStringVariables(String("s"), found, readStrings, nullptr));
  EXPECT_TRUE(found);
  ASSERT_EQ(readStrings.getSize(), 2u);
  EXPECT_TRUE(readStrings[0] == String("a"));
  EXPECT_EQ(readStrings[1].getLength(), 0u);
  // A stored empty array empties the array read into.
  Array<double> doubles;
  doubles.pushBack(1.0);
  found = FALSE;
  EXPECT_TRUE(m_deserializer->readMultipleDoubleVariables(String("d"), found, doubles, nullptr));
  EXPECT_TRUE(found);
  EXPECT_EQ(doubles.getSize(), 0u);
  uint8_t itemType = 0;
  EXPECT_TRUE(m_deserializer->beginReadMultipleVariables(String("m"), found, &itemType));
  // The number of items belongs to the deserializer and holds the last count read: 300 here, then
  // 5 after readNumberOfItems. Code that reads nested counts has to take the outer one before
  // reading the inner.
  EXPECT_EQ(m_deserializer->getNumberOfItems(), 300u);
  EXPECT_EQ(itemType, 0);
  EXPECT_TRUE(m_deserializer->readNumberOfItems());
  EXPECT_EQ(m_deserializer->getNumberOfItems(), 5u);
  EXPECT_TRUE(m_deserializer->end());
}

// A count that the input cannot hold is refused before the array is made for it.
TEST_F(RawFormatTest, StoredCountBeyondTheInputIsRefused) {
  // The first five bytes are the count 4294967295 and eight more follow, enough for one int64.
  // Making an array for that count first would ask for about 32 GB.
  const Bytes huge = {0xff, 0xff, 0xff, 0xff, 0x0f, 1, 2, 3, 4, 5, 6, 7, 8};
  const Bytes three = {0x03, 1, 0, 0, 0, 2, 0, 0, 0};
  Array<int64_t> int64s;
  Array<String> strings;
  Array<int32_t> int32s;
  int32s.pushBack(9);
  bool_t found = FALSE;
  const std::string log = captureStdout([&] {
    EXPECT_FALSE(read(huge, [&](IDeserializer* p_deserializer) {
      return p_deserializer->readMultipleInt64Variables(String(), found, int64s, nullptr);
    }));
    EXPECT_FALSE(read(huge, [&](IDeserializer* p_deserializer) {
      return p_deserializer->readMultipleStringVariables(String(), found, strings, nullptr);
    }));
    // Three 4-byte values do not fit nine bytes.
    EXPECT_FALSE(read(three, [&](IDeserializer* p_deserializer) {
      return p_deserializer->readMultipleInt32Variables(String(), found, int32s, nullptr);
    }));
  });
  EXPECT_FALSE(found);
  EXPECT_EQ(int64s.getSize(), 0u);
  EXPECT_EQ(strings.getSize(), 0u);
  // A refused count leaves the array alone, so the 9 is still in it. This differs from a stored
  // count of 0, which succeeds and empties the array.
  EXPECT_EQ(int32s.getSize(), 1u);
  // The size named in the message is that of the whole input, count bytes included: 5 + 8 = 13
  // here and 1 + 8 = 9 below.
  EXPECT_TRUE(contains(log, "Stored count 4294967295 of 8-byte values exceeds the input of 13 bytes"));
  EXPECT_TRUE(contains(log, "Stored count 3 of 4-byte values exceeds the input of 9 bytes"));
}

TEST_F(RawFormatTest, ANullArrayWithACountIsRefused) {
  bool_t written = TRUE;
  const std::string log = captureStdout([&] {
    write(
        [](ISerializer* p_serializer) {
          // The count of 4 is what makes the null pointer an error; with a count of 0 a null array
          // is written as an empty one.
          return p_serializer->writeMultipleUInt8Variables(String("b"), 4, nullptr, 0, FALSE, nullptr);
        },
        &written);
  });
  EXPECT_FALSE(written);
  EXPECT_TRUE(contains(log, "values are NULL"));
}

TEST_F(RawFormatTest, TypeNameOfAnUnknownVariable) {
  const Bytes bytes = write([](ISerializer* p_serializer) {
    return p_serializer->beginWriteUnknownSingleVariable(String("v"), String("Rect"), FALSE) &&
           p_serializer->beginWriteUnknownSingleVariableItem(0, String());
  });
  // "Rect" becomes eight characters with their length in front, and the empty type name is a
  // single 0. An empty type name is thus allowed, while an empty class name in an object header is
  // refused.
  EXPECT_EQ(bytes, concat({{0x08}, ascii("UmVjdA=="), {0x00}}));
  String typeName;
  String itemTypeName("previous");
  EXPECT_TRUE(read(bytes, [&](IDeserializer* p_deserializer) {
    return p_deserializer->beginReadUnknownSingleVariable(String(), typeName) &&
           p_deserializer->beginReadUnknownSingleVariableItem(0, itemTypeName);
  }));
  EXPECT_TRUE(typeName == String("Rect"));
  EXPECT_EQ(itemTypeName.getLength(), 0u);
}

// Nothing but values is stored: framing writes nothing, and reading takes the next bytes
// whatever name is asked for.
TEST_F(RawFormatTest, NoNamesAreStored) {
  // The calls are chained so that one unexpected answer fails the write. beginWriteHeaderStructure
  // is expected to answer FALSE, hence the negation, and the run continues after it.
  const Bytes bytes = write([](ISerializer* p_serializer) {
    bool_t flag = FALSE;
    return p_serializer->beginWriteHeader() && p_serializer->writeHeaderSingleInt32Variable(String("a"), 0, flag) &&
           !p_serializer->beginWriteHeaderStructure(String("Rect")) &&
           p_serializer->beginWriteSingleVariable(String("a"), FALSE) &&
           p_serializer->writeSingleInt32Variable(String("a"), 1, FALSE, FALSE, nullptr) &&
           p_serializer->beginWriteSingleVariableItem(0) && p_serializer->writeEmptyVariable() &&
           p_serializer->writeSingleInt32Variable(String("b"), 2, TRUE, TRUE, nullptr);
  });
  // Eight bytes for two int32 values: the header calls, the variable framing, the empty variable
  // and the differing flags of the second write have all left nothing.
  EXPECT_EQ(bytes, Bytes({1, 0, 0, 0, 2, 0, 0, 0}));
  int32_t b = 0;
  int32_t a = 0;
  bool_t found = FALSE;
  // The names are asked for in the opposite order to the writes, so b receives the 1 written as
  // "a", and a the 2 written as "b". Readers therefore have to keep to the writer's order of
  // fields.
  EXPECT_TRUE(read(bytes, [&](IDeserializer* p_deserializer) {
    return p_deserializer->readSingleInt32Variable(String("b"), found, b, nullptr) &&
           p_deserializer->readSingleInt32Variable(String("a"), found, a, nullptr);
  }));
  EXPECT_TRUE(found);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(a, 2);
}

TEST_F(RawFormatTest, AbsentOptionalValueIsItsFlagAndAPlaceholder) {
  const Bytes bytes = write([](ISerializer* p_serializer) {
    const int32_t next = 5;
    return p_serializer->writeSinglePointerInt32Variable(String("size"), nullptr, FALSE, FALSE, nullptr) &&
           p_serializer->writeSingleInt32Variable(String("next"), next, FALSE, FALSE, nullptr);
  });
  // One flag byte 0 and four zero bytes in the place of the int32, then the 5. The absent value
  // takes as much room as a present one, 1 + 4 bytes.
  EXPECT_EQ(bytes, Bytes({0, 0, 0, 0, 0, 5, 0, 0, 0}));
  int32_t* size = nullptr;
  int32_t next = 0;
  bool_t found = FALSE;
  EXPECT_TRUE(read(bytes, [&](IDeserializer* p_deserializer) {
    return p_deserializer->readSinglePointerInt32Variable(String("size"), found, size, nullptr) &&
           p_deserializer->readSingleInt32Variable(String("next"), found, next, nullptr);
  }));
  EXPECT_EQ(size, nullptr);
  // Getting 5 shows that the reader passed over the placeholder as well as the flag; stopping
  // after the flag would have given 0.
  EXPECT_EQ(next, 5);
}

}  // namespace zor_raw_format_test
