/*
 * Checks version words, build information, the power of two helper and the request levels against
 * fixed values. The version tests pin the bit layout, including how a part that is too large runs
 * into the next field. The later tests go through tables of cases, covering the limits of the
 * range and values that have no named level.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "zor_common/base/log.h"
#include "zor_common/records/request_type_enum.h"
#include "zor_common/application/version.h"

namespace {

using zor::RequestTypeEnum;

TEST(FrameworkVersion, IsOnePointFivePointZero) {
  EXPECT_STREQ(zor_getFrameworkVersionString(), "1.5.0");
  // Major version 1 sits at bit 40 and minor version 5 at bit 16: 0x10000000000 + 0x50000. A new
  // version has to be changed here, in the string and in the single parts below.
  EXPECT_EQ(zor_getFrameworkVersion(), 0x10000050000ULL);
  EXPECT_EQ(zor_encodeVersion64(1, 5, 0), zor_getFrameworkVersion());
  EXPECT_EQ(zor_getMajorVersion64(zor_getFrameworkVersion()), 1u);
  EXPECT_EQ(zor_getMinorVersion64(zor_getFrameworkVersion()), 5u);
  EXPECT_EQ(zor_getPatchVersion64(zor_getFrameworkVersion()), 0u);
}

TEST(FrameworkVersion, SixtyFourBitWordFields) {
  // The fields take 24, 24 and 16 bits from the top. Every hex digit of a part can be found again
  // in the word, so a wrong shift shows at once.
  const uint64_t word = zor_encodeVersion64(0xABCDEF, 0x123456, 0xFEDC);
  EXPECT_EQ(word, 0xABCDEF123456FEDCULL);
  EXPECT_EQ(zor_getMajorVersion64(word), 0xABCDEFu);
  EXPECT_EQ(zor_getMinorVersion64(word), 0x123456u);
  EXPECT_EQ(zor_getPatchVersion64(word), 0xFEDCu);
  // Parts are widened before shifting: a major part of 24 bits keeps its top bits.
  EXPECT_EQ(zor_encodeVersion64(0x800000, 0, 0), 0x8000000000000000ULL);
  // No masking: a patch part of 17 bits spills into the minor field.
  EXPECT_EQ(zor_encodeVersion64(0, 0, 0x10000), zor_encodeVersion64(0, 1, 0));
}

TEST(FrameworkVersion, CompactWordFieldsAndSpill) {
  // Here the fields take 12, 10 and 10 bits: 0xABC00000 + 0xAA800 + 0x155 = 0xABCAA955. In the
  // same way 1.5.0 becomes 0x100000 + 0x1400.
  const uint32_t word = zor_encodeVersion32(0xABC, 0x2AA, 0x155);
  EXPECT_EQ(word, 0xABCAA955u);
  EXPECT_EQ(zor_getMajorVersion32(word), 0xABCu);
  EXPECT_EQ(zor_getMinorVersion32(word), 0x2AAu);
  EXPECT_EQ(zor_getPatchVersion32(word), 0x155u);
  EXPECT_EQ(zor_encodeVersion32(1, 5, 0), 0x101400u);
  // A minor part of 1024 does not fit its 10 bits and becomes major version 1.
  EXPECT_EQ(zor_encodeVersion32(0, 1024, 0), zor_encodeVersion32(1, 0, 0));
  // A patch part of 1024 overflows its 10 bits too and arrives as minor version 1.
  EXPECT_EQ(zor_encodeVersion32(0, 0, 1024), zor_encodeVersion32(0, 1, 0));
}

TEST(BuildPlatform, CompilerEndiannessAndWordSize) {
  char expected[64];
#if defined(__clang__)
  // Clang defines the __GNUC__ macros as well, so it has to be tested for first.
  snprintf(expected, sizeof(expected), "Clang %d.%d.%d", __clang_major__, __clang_minor__, __clang_patchlevel__);
#else
  snprintf(expected, sizeof(expected), "GCC %d.%d.%d", __GNUC__, __GNUC_MINOR__, __GNUC_PATCHLEVEL__);
#endif
  EXPECT_STREQ(zor_getCompilerInfo(), expected);
  // Formatted once: every call hands out the same buffer.
  EXPECT_EQ(zor_getCompilerInfo(), zor_getCompilerInfo());
  EXPECT_EQ(zor_getEndianness(), 1);
  EXPECT_EQ(zor_isSystem64(), TRUE);
}

TEST(NearestPowerOfTwo, IsStrictlyGreaterWithExponent) {
  struct Case {
    unsigned long m_value;
    uint64_t m_power;
    unsigned long m_exponent;
  };
  // The result is strictly greater, so an exact power moves on to the next one: 64 gives 128 with
  // exponent 7, and 0 gives 1 with exponent 0. The last two rows reach the largest power that 64
  // bits can hold.
  const Case cases[] = {
      {0, 1, 0},   {1, 2, 1},   {2, 4, 2},     {3, 4, 2},      {4, 8, 3},
      {63, 64, 6}, {64, 128, 7}, {1000, 1024, 10}, {(1UL << 62) + 1, 1ULL << 63, 63},
      {(1UL << 63) - 1, 1ULL << 63, 63},
  };
  for (const Case& c : cases) {
    // No case expects 99, so an exponent that was not written is noticed.
    unsigned long exponent = 99;
    EXPECT_EQ(zor_getNearestPowerOfTwo(c.m_value, &exponent), c.m_power) << c.m_value;
    EXPECT_EQ(exponent, c.m_exponent) << c.m_value;
    // The exponent is optional; passing null must not change the result.
    EXPECT_EQ(zor_getNearestPowerOfTwo(c.m_value, nullptr), c.m_power) << c.m_value;
  }
}

TEST(NearestPowerOfTwo, ValueWithoutRepresentablePowerIsRefused) {
  unsigned long exponent = 99;
  testing::internal::CaptureStdout();
  // From 2^63 upwards the next power would be 2^64, which does not fit, so 0 is returned with a
  // warning.
  EXPECT_EQ(zor_getNearestPowerOfTwo(1UL << 63, &exponent), 0u);
  EXPECT_EQ(zor_getNearestPowerOfTwo(~0UL, &exponent), 0u);
  const std::string output = testing::internal::GetCapturedStdout();
  EXPECT_EQ(output,
            "WARN : No power of two above 9223372036854775808 fits in 64 bits\n"
            "WARN : No power of two above 18446744073709551615 fits in 64 bits\n");
  // A refused value leaves the caller's exponent untouched, even after two calls.
  EXPECT_EQ(exponent, 99u);
}

TEST(RequestType, PriorityAndMandatoryOfEveryLevel) {
  struct Case {
    RequestTypeEnum m_level;
    uint8_t m_priority;
    zor::bool_t m_mandatory;
  };
  // 35 is the first value after MANDATORY_16 and 255 the largest a byte can hold; values without a
  // level count as priority 0 and not mandatory.
  const Case cases[] = {
      {RequestTypeEnum::NONE, 0, FALSE},          {RequestTypeEnum::OPTIONAL, 0, FALSE},
      {RequestTypeEnum::MANDATORY, 0, TRUE},      {RequestTypeEnum::OPTIONAL_1, 1, FALSE},
      {RequestTypeEnum::MANDATORY_1, 1, TRUE},    {RequestTypeEnum::OPTIONAL_7, 7, FALSE},
      {RequestTypeEnum::MANDATORY_7, 7, TRUE},    {RequestTypeEnum::OPTIONAL_16, 16, FALSE},
      {RequestTypeEnum::MANDATORY_16, 16, TRUE},  {static_cast<RequestTypeEnum>(35), 0, FALSE},
      {static_cast<RequestTypeEnum>(36), 0, FALSE}, {static_cast<RequestTypeEnum>(255), 0, FALSE},
  };
  for (const Case& c : cases) {
    // Converted to int so that a failure message shows the level as a number.
    const int value = static_cast<int>(c.m_level);
    EXPECT_EQ(zor_getRequestPriority(c.m_level), c.m_priority) << value;
    EXPECT_EQ(zor_isRequestMandatory(c.m_level), c.m_mandatory) << value;
  }
}

TEST(RequestType, NumberedLevelsFollowTheirRule) {
  EXPECT_EQ(sizeof(RequestTypeEnum), 1u);
  for (unsigned int n = 1; n <= 16; ++n) {
    // Odd values are optional and the even ones after them mandatory: n = 1 gives 3 and 4, n = 16
    // gives 33 and 34. A level inserted in between would shift all later ones.
    const RequestTypeEnum optional = static_cast<RequestTypeEnum>(2 * n + 1);
    const RequestTypeEnum mandatory = static_cast<RequestTypeEnum>(2 * n + 2);
    EXPECT_EQ(zor_getRequestPriority(optional), n);
    EXPECT_EQ(zor_getRequestPriority(mandatory), n);
    EXPECT_FALSE(zor_isRequestMandatory(optional));
    EXPECT_TRUE(zor_isRequestMandatory(mandatory));
  }
  EXPECT_EQ(static_cast<int>(RequestTypeEnum::OPTIONAL_16), 33);
  EXPECT_EQ(static_cast<int>(RequestTypeEnum::MANDATORY_16), 34);
}

}  // namespace
