// The name converters of the variant enumerations: every named tag and category both ways, exact
// matching, the numbers without a name, refusals that change nothing, and first use from many
// threads at once.
#include "zor_common/variant/variable_enum_converters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/reflection/variable_types.h"

namespace {

using zor::bool_t;
using zor::String;

// Tests the two converters between the numbers of the variant enumerations and their serialized
// names. Both have the signature captured by Converter, so one table can mix them: FALSE fills the
// text from the number, TRUE fills the number from the text, and the result tells whether a match
// was found. The direction thus decides which argument is input and which is output. The tests
// walk the full named ranges, pin some names as literals, check refusals and end with eight
// threads converting at once.
typedef bool_t (*Converter)(String&, uint8_t&, bool_t);

TEST(VariableEnumConvertersTest, EveryNamedTagAndCategoryConvertsBothWays) {
  // Tags 0 to 78 are named without a gap. A new named tag has to extend this bound and, for the
  // same reason, the modulus 79 in the thread test.
  for (unsigned int tag = 0; tag <= 78; ++tag) {
    const char* name = zor_getVariableTypeSerializedName(static_cast<zor::VariableTypeEnum>(tag));
    ASSERT_NE(name, nullptr) << tag;
    String text;
    uint8_t number = static_cast<uint8_t>(tag);
    EXPECT_TRUE(zor_convertVariableTypeEnum(text, number, FALSE)) << tag;
    EXPECT_STREQ(text.getData(), name);
    // 0xEE is 238, which is no named tag, so a converter that returned TRUE without writing the
    // number would be caught.
    number = 0xEE;
    EXPECT_TRUE(zor_convertVariableTypeEnum(text, number, TRUE)) << name;
    EXPECT_EQ(number, tag);
  }
  for (unsigned int category = 0; category <= 13; ++category) {
    String text;
    uint8_t number = static_cast<uint8_t>(category);
    EXPECT_TRUE(zor_convertVariableCategoryEnum(text, number, FALSE)) << category;
    EXPECT_STREQ(text.getData(),
                 zor_getVariableCategorySerializedName(static_cast<zor::VariableCategoryEnum>(category)));
    number = 0xEE;
    EXPECT_TRUE(zor_convertVariableCategoryEnum(text, number, TRUE));
    EXPECT_EQ(number, category);
  }
}

// The test above compares the converters with the library's own name functions, so a name changed
// in both would pass there. These literals fix the spelling that stored text depends on.
TEST(VariableEnumConvertersTest, PinnedNames) {
  struct Case {
    Converter convert;
    const char* name;
    uint8_t number;
  };
  const std::vector<Case> cases = {
      {zor_convertVariableTypeEnum, "NONE", 0},        {zor_convertVariableTypeEnum, "MATRIX3x3_FLOAT", 31},
      {zor_convertVariableTypeEnum, "GUID", 75},       {zor_convertVariableTypeEnum, "OBJECT_REFERENCE", 78},
      {zor_convertVariableCategoryEnum, "UNKNOWN", 0}, {zor_convertVariableCategoryEnum, "SUB_IMAGE_ID", 13},
  };
  for (const Case& c : cases) {
    String text(c.name);
    uint8_t number = 0xEE;
    EXPECT_TRUE(c.convert(text, number, TRUE)) << c.name;
    EXPECT_EQ(number, c.number) << c.name;
    String back;
    // The number converted from the name goes straight back in, so both directions are checked
    // against the same literal.
    EXPECT_TRUE(c.convert(back, number, FALSE)) << c.name;
    EXPECT_STREQ(back.getData(), c.name);
  }
}

// A refusal leaves the other argument as it was.
TEST(VariableEnumConvertersTest, UnknownNamesAndNumbersAreRefused) {
  struct Case {
    Converter convert;
    const char* text;
  };
  // Names of the other enumeration, another case, a number as text, the empty text.
  for (const Case& c : std::vector<Case>{{zor_convertVariableTypeEnum, "matrix3x3_float"},
                                         {zor_convertVariableTypeEnum, "RECT"},
                                         {zor_convertVariableTypeEnum, "31"},
                                         {zor_convertVariableTypeEnum, ""},
                                         {zor_convertVariableCategoryEnum, "MATRIX3x3_FLOAT"},
                                         {zor_convertVariableCategoryEnum, "scalar"}}) {
    String text(c.text);
    uint8_t number = 0xEE;
    EXPECT_FALSE(c.convert(text, number, TRUE)) << c.text;
    EXPECT_EQ(number, 0xEE) << c.text;
  }
  // 79 to 81 (wrapped strings, byte pointers, enumerations) have no name, nor anything above.
  for (unsigned int tag : {79u, 80u, 81u, 82u, 255u}) {
    // The preset text shows that a refusal does not even empty the output.
    String text("kept");
    uint8_t number = static_cast<uint8_t>(tag);
    EXPECT_FALSE(zor_convertVariableTypeEnum(text, number, FALSE)) << tag;
    EXPECT_STREQ(text.getData(), "kept");
  }
  // 14 is the first number past the last category and 255 the largest a uint8_t holds.
  for (unsigned int category : {14u, 255u}) {
    String text("kept");
    uint8_t number = static_cast<uint8_t>(category);
    EXPECT_FALSE(zor_convertVariableCategoryEnum(text, number, FALSE)) << category;
    EXPECT_STREQ(text.getData(), "kept");
  }
}

// Threads that convert at once all see the full tables, whichever of them fills them.
TEST(VariableEnumConvertersTest, ConcurrentConversionsAgree) {
  std::vector<std::thread> threads;
  // Each thread counts in its own element, so no lock is needed. The counts are read only after
  // every thread has been joined.
  std::vector<int> failures(8, 0);
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([t, &failures]() {
      for (int round = 0; round < 200; ++round) {
        String text;
        // The offset t makes the threads ask for different tags at the same moment: in round 78
        // thread 0 converts 78 and thread 3 converts 81 % 79 = 2. 200 rounds take each thread
        // through all 79 tags.
        uint8_t number = static_cast<uint8_t>((round + t) % 79);
        const uint8_t expected = number;
        if (!zor_convertVariableTypeEnum(text, number, FALSE) || !zor_convertVariableTypeEnum(text, number, TRUE) ||
            number != expected) {
          ++failures[t];
        }
        uint8_t category = static_cast<uint8_t>(round % 14);
        if (!zor_convertVariableCategoryEnum(text, category, FALSE)) {
          ++failures[t];
        }
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  for (int t = 0; t < 8; ++t) {
    EXPECT_EQ(failures[t], 0) << t;
  }
}

}  // namespace
