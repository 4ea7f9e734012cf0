/*
 * Checks the typed getters and setters for environment variables against the process's real
 * environment. The reading tests feed tables of texts through one helper, which sets the variable,
 * calls the getter and compares result, value and warning. The writing tests look at the raw text
 * with getenv and read it back. They share a single variable name, which the fixture removes after
 * each test.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdlib>
#include <string>

#include "zor_common/os/environment.h"
#include "zor_common/text/string.h"

namespace {

using zor::String;

// Shared by the tests, which therefore cannot run in parallel threads of one process: the
// environment belongs to the whole process.
const char* const NAME = "ZOR_OS_TEST_VALUE";

// Sets the variable's text, reads it with the getter over a default, and checks the result, the
// value and the WARN line a refused text must leave.
template <typename T, typename Getter>
void checkReading(Getter p_getter, const char* p_type, const char* p_text, bool p_accepted, T p_expected) {
  ASSERT_EQ(setenv(NAME, p_text, 1), 0);
  // The default must differ from each accepted value in the tables; otherwise a getter that
  // returned TRUE without writing would go unnoticed.
  const T byDefault = static_cast<T>(77);
  T value = byDefault;
  testing::internal::CaptureStdout();
  const zor::bool_t result = p_getter(String(NAME), value);
  const std::string output = testing::internal::GetCapturedStdout();
  if (p_accepted) {
    EXPECT_EQ(result, TRUE) << p_text;
    EXPECT_EQ(value, p_expected) << p_text;
    EXPECT_EQ(output, "") << p_text;
  } else {
    EXPECT_EQ(result, FALSE) << p_text;
    // A refused text must leave the caller's default in place, so a partly parsed number such as
    // the 12 of "12abc" may not leak out.
    EXPECT_EQ(value, byDefault) << p_text;
    EXPECT_EQ(output, std::string("WARN : Environment variable ") + NAME + " is not a valid " + p_type + ": " +
                          p_text + "\n");
  }
}

class EnvironmentVariables : public testing::Test {
 protected:
  // Runs after a failed assertion too, so a value left by one test cannot reach the next.
  void TearDown() override { unsetenv(NAME); }
};

TEST_F(EnvironmentVariables, UInt32AcceptsOnlyWholeNumbersInRange) {
  struct Case {
    const char* m_text;
    bool m_accepted;
    uint32_t m_value;
  };
  // 4294967295 is the largest 32-bit value and 4294967296 the first beyond it. A bare strtoul
  // would skip the space in " 5", stop quietly at the "a" of "12abc" and turn "-1" into a huge
  // number; the getter must refuse all three.
  const Case cases[] = {
      {"0", true, 0},          {"4294967295", true, 4294967295u}, {"+17", true, 17}, {"007", true, 7},
      {"12abc", false, 0},     {"4294967296", false, 0},          {"-1", false, 0},  {"", false, 0},
      {" 5", false, 0},        {"5 ", false, 0},                  {"0x10", false, 0}, {"+", false, 0},
      {"1.5", false, 0},
  };
  for (const Case& c : cases) {
    checkReading<uint32_t>(zor_getEnvironmentVariableUInt32, "uint32", c.m_text, c.m_accepted, c.m_value);
  }
}

TEST_F(EnvironmentVariables, UInt64AcceptsOnlyWholeNumbersInRange) {
  struct Case {
    const char* m_text;
    bool m_accepted;
    uint64_t m_value;
  };
  // 5000000000 does not fit in 32 bits, which shows that the full width is used.
  // 18446744073709551615 is the largest 64-bit value, and the next number must be refused, not
  // clamped or wrapped.
  const Case cases[] = {
      {"5000000000", true, 5000000000ULL},
      {"18446744073709551615", true, 18446744073709551615ULL},
      {"18446744073709551616", false, 0},
      {"99999999999999999999999", false, 0},
      {"-5", false, 0},
      {"12abc", false, 0},
  };
  for (const Case& c : cases) {
    checkReading<uint64_t>(zor_getEnvironmentVariableUInt64, "uint64", c.m_text, c.m_accepted, c.m_value);
  }
}

TEST_F(EnvironmentVariables, FloatingPointAcceptsOnlyWholeFiniteNumbers) {
  struct Case {
    const char* m_text;
    bool m_accepted;
    double m_value;
  };
  // The range is limited at both ends: 1.8e308 lies just above the largest double, about
  // 1.7977e308, and 1e-309 lies below the smallest normal one, about 2.2251e-308. Both are
  // refused.
  const Case doubles[] = {
      {"1.5", true, 1.5},  {"-2.5e3", true, -2500.0}, {"+.25", true, 0.25}, {"3.", true, 3.0},
      {"1E2", true, 100.0}, {"1e-2", true, 0.01},     {"12abc", false, 0},  {"1.5x", false, 0},
      {"1e", false, 0},    {".", false, 0},           {"", false, 0},       {"nan", false, 0},
      {"1e400", false, 0}, {"1e-309", false, 0},     {"1.8e308", false, 0}, {"-", false, 0},
  };
  for (const Case& c : doubles) {
    checkReading<double>(zor_getEnvironmentVariableDouble, "double", c.m_text, c.m_accepted, c.m_value);
  }
  // The largest float is about 3.40282347e38 and the rounding limit about 3.40282357e38, so a text
  // ending in 35e38 is accepted and one ending in 36e38 is not. Unlike an underflowing double,
  // 1e-50 is accepted and becomes 0.
  const Case floats[] = {
      {"1.5", true, 1.5},
      {"-0.75", true, -0.75},
      {"1e39", false, 0},
      {"3,5", false, 0},
      // The largest float's usual text lies above it and rounds to it; beyond half a step it
      // rounds to infinity.
      {"3.4028235e38", true, FLT_MAX},
      {"-3.4028235e38", true, -FLT_MAX},
      {"3.4028236e38", false, 0},
      {"1e-50", true, 0.0},
  };
  for (const Case& c : floats) {
    checkReading<float>(zor_getEnvironmentVariableFloat, "float", c.m_text, c.m_accepted,
                        static_cast<float>(c.m_value));
  }
}

TEST_F(EnvironmentVariables, UnsetVariableLeavesEveryOutputUntouched) {
  // The variable might have been inherited from the process that started the tests.
  unsetenv(NAME);
  uint32_t u32 = 1;
  uint64_t u64 = 2;
  float f = 3.0f;
  double d = 4.0;
  String s("kept");
  EXPECT_EQ(zor_getEnvironmentVariableUInt32(String(NAME), u32), FALSE);
  EXPECT_EQ(zor_getEnvironmentVariableUInt64(String(NAME), u64), FALSE);
  EXPECT_EQ(zor_getEnvironmentVariableFloat(String(NAME), f), FALSE);
  EXPECT_EQ(zor_getEnvironmentVariableDouble(String(NAME), d), FALSE);
  EXPECT_EQ(zor_getEnvironmentVariableString(String(NAME), s), FALSE);
  EXPECT_EQ(u32, 1u);
  EXPECT_EQ(u64, 2u);
  EXPECT_EQ(f, 3.0f);
  EXPECT_EQ(d, 4.0);
  EXPECT_TRUE(s == "kept");
}

TEST_F(EnvironmentVariables, SettersWriteTheirTextForms) {
  const String name(NAME);
  EXPECT_EQ(zor_setEnvironmentVariableUInt32(name, 4294967295u, TRUE), TRUE);
  EXPECT_STREQ(getenv(NAME), "4294967295");
  EXPECT_EQ(zor_setEnvironmentVariableUInt64(name, 5000000000ULL, TRUE), TRUE);
  EXPECT_STREQ(getenv(NAME), "5000000000");
  uint64_t u64 = 0;
  EXPECT_EQ(zor_getEnvironmentVariableUInt64(name, u64), TRUE);
  EXPECT_EQ(u64, 5000000000ULL);
  EXPECT_EQ(zor_setEnvironmentVariableDouble(name, 2.5, TRUE), TRUE);
  // Floating-point values are written in fixed notation with nine decimals. 2.5 and 0.5 are exact
  // in binary, so the texts and the values read back can be compared exactly.
  EXPECT_STREQ(getenv(NAME), "2.500000000");
  EXPECT_EQ(zor_setEnvironmentVariableFloat(name, 0.5f, TRUE), TRUE);
  EXPECT_STREQ(getenv(NAME), "0.500000000");
  float f = 0.0f;
  EXPECT_EQ(zor_getEnvironmentVariableFloat(name, f), TRUE);
  EXPECT_EQ(f, 0.5f);
  EXPECT_EQ(zor_setEnvironmentVariableDouble(name, 5e9, TRUE), TRUE);
  double d = 0.0;
  EXPECT_EQ(zor_getEnvironmentVariableDouble(name, d), TRUE);
  EXPECT_EQ(d, 5e9);
  // Spaces at the ends and an equals sign inside the value must survive unchanged; only a name may
  // not contain "=".
  EXPECT_EQ(zor_setEnvironmentVariableString(name, String(" a = b "), TRUE), TRUE);
  String s;
  EXPECT_EQ(zor_getEnvironmentVariableString(name, s), TRUE);
  EXPECT_TRUE(s == " a = b ");
}

TEST_F(EnvironmentVariables, WithoutOverwriteAnExistingValueStays) {
  const String name(NAME);
  ASSERT_EQ(zor_setEnvironmentVariableString(name, String("first"), FALSE), TRUE);
  // Keeping the old value counts as success, so TRUE does not tell the caller that the new value
  // was written.
  EXPECT_EQ(zor_setEnvironmentVariableString(name, String("second"), FALSE), TRUE);
  EXPECT_STREQ(getenv(NAME), "first");
  EXPECT_EQ(zor_setEnvironmentVariableUInt32(name, 9, FALSE), TRUE);
  EXPECT_STREQ(getenv(NAME), "first");
  EXPECT_EQ(zor_setEnvironmentVariableUInt32(name, 9, TRUE), TRUE);
  EXPECT_STREQ(getenv(NAME), "9");
}

TEST_F(EnvironmentVariables, RefusedNameIsAFailureWithItsReason) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(zor_setEnvironmentVariableString(String("ZOR=BAD"), String("x"), TRUE), FALSE);
  EXPECT_EQ(zor_setEnvironmentVariableUInt32(String(""), 1, TRUE), FALSE);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "WARN : Unable to set environment variable ZOR=BAD\nWARN : Unable to set environment variable \n");
  // Joining name and value into one "ZOR=BAD=x" entry would have defined a variable called ZOR.
  EXPECT_EQ(getenv("ZOR"), nullptr);
}

}  // namespace
