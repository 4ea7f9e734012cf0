// The pixel-format and colour-space names: every value and its name both ways, names found only
// as spelt, unnamed values and unknown names leaving the output as it was, and a first call made
// by several threads at once.
#include "zor_picture/names/picture_enum_names.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/picture/all_pixel_formats.h"

namespace zor_picture_enum_names_test {

using zor::String;
using zor_all_pixel_formats::ALL_FORMATS;
using zor_all_pixel_formats::NamedFormat;

std::string text(const String& p_string) { return std::string(p_string.getData()); }

bool isNamed(int p_value) {
  for (const NamedFormat& format : ALL_FORMATS) {
    if (static_cast<int>(format.value) == p_value) {
      return true;
    }
  }
  return false;
}

TEST(PictureEnumNamesTest, EveryPixelFormatRoundTripsInBothForms) {
  for (const NamedFormat& format : ALL_FORMATS) {
    const int expected = static_cast<int>(format.value);
    String name("old");
    uint16_t narrow = static_cast<uint16_t>(expected);
    ASSERT_TRUE(zor_convertPixelFormatEnum(name, narrow, FALSE)) << format.name;
    EXPECT_EQ(text(name), format.name);
    String wideName;
    int32_t wide = expected;
    ASSERT_TRUE(zor_convertPixelFormatEnum(wideName, wide, FALSE)) << format.name;
    EXPECT_EQ(text(wideName), format.name);

    String lookup(format.name);
    narrow = 0xFFFF;
    wide = -5;
    ASSERT_TRUE(zor_convertPixelFormatEnum(lookup, narrow, TRUE)) << format.name;
    ASSERT_TRUE(zor_convertPixelFormatEnum(lookup, wide, TRUE)) << format.name;
    EXPECT_EQ(narrow, expected) << format.name;
    EXPECT_EQ(wide, expected) << format.name;
  }
  // Every number up to past the last family: named exactly when it is an enumerator.
  for (int value = 0; value <= 1300; ++value) {
    String name("untouched");
    int32_t wide = value;
    EXPECT_EQ(zor_convertPixelFormatEnum(name, wide, FALSE) != FALSE, isNamed(value)) << value;
  }
}

TEST(PictureEnumNamesTest, NamesPinnedByValue) {
  const struct {
    const char* name;
    uint16_t value;
  } cases[] = {{"RGBA_32", 500},         {"BGRA_32", 504},  {"RGB_24", 450},   {"LUMINANCE_8", 53},
               {"LUMINANCE_ALPHA_16", 253}, {"YUV_NV12", 1252}, {"NONE", 0},     {"YUV_I444", 1257},
               {"XBGR_128_BE_FLOAT", 715},  {"CMYK_128_BE_FLOAT", 1201}};
  for (const auto& c : cases) {
    String name(c.name);
    uint16_t value = 0xFFFF;
    EXPECT_TRUE(zor_convertPixelFormatEnum(name, value, TRUE)) << c.name;
    EXPECT_EQ(value, c.value) << c.name;
  }
}

TEST(PictureEnumNamesTest, UnknownNamesAndUnnamedValuesLeaveTheOutputAlone) {
  for (const char* unknown : {"rgba_32", "RGBA_32 ", " RGBA_32", "", "RGBA", "BT_709", "500"}) {
    String name(unknown);
    uint16_t narrow = 4321;
    int32_t wide = -7;
    EXPECT_FALSE(zor_convertPixelFormatEnum(name, narrow, TRUE)) << '"' << unknown << '"';
    EXPECT_FALSE(zor_convertPixelFormatEnum(name, wide, TRUE)) << '"' << unknown << '"';
    EXPECT_EQ(narrow, 4321);
    EXPECT_EQ(wide, -7);
  }
  for (int unnamed : {7, 49, 65, 750, 1258, 65535}) {
    String name("kept");
    uint16_t narrow = static_cast<uint16_t>(unnamed);
    EXPECT_FALSE(zor_convertPixelFormatEnum(name, narrow, FALSE)) << unnamed;
    EXPECT_EQ(text(name), "kept");
  }
  // The wide form must not fold values above 16 bits onto named ones.
  for (int32_t unnamed : {-1, 65536 + 500, 0x10000}) {
    String name("kept");
    EXPECT_FALSE(zor_convertPixelFormatEnum(name, unnamed, FALSE)) << unnamed;
    EXPECT_EQ(text(name), "kept");
  }
}

TEST(PictureEnumNamesTest, ColorSpacesRoundTrip) {
  const char* const names[] = {"NONE", "RGB", "BT_601", "BT_601_FR", "BT_709", "BT_709_FR"};
  for (uint8_t value = 0; value < 6; ++value) {
    String name;
    uint8_t v = value;
    ASSERT_TRUE(zor_convertColorSpaceEnum(name, v, FALSE));
    EXPECT_EQ(text(name), names[value]);
    uint8_t back = 0xEE;
    ASSERT_TRUE(zor_convertColorSpaceEnum(name, back, TRUE));
    EXPECT_EQ(back, value);
  }
  String name("kept");
  uint8_t six = 6;
  EXPECT_FALSE(zor_convertColorSpaceEnum(name, six, FALSE));
  EXPECT_EQ(text(name), "kept");
  String lower("bt_709");
  uint8_t value = 9;
  EXPECT_FALSE(zor_convertColorSpaceEnum(lower, value, TRUE));
  EXPECT_EQ(value, 9);
}

// Run in its own process so the first call really is the first one: several threads race to make
// it and every answer is right.
TEST(PictureEnumNamesDeathTest, ConcurrentFirstCallsAllAnswer) {
  // A re-executed child runs only this test, so no earlier conversion filled its table.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::atomic<int> wrong{0};
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t) {
          threads.emplace_back([&, t] {
            while (!go.load()) {
            }
            for (size_t i = static_cast<size_t>(t); i < std::size(ALL_FORMATS); i += 3) {
              String name(ALL_FORMATS[i].name);
              uint16_t value = 0;
              if (!zor_convertPixelFormatEnum(name, value, TRUE) || value != static_cast<int>(ALL_FORMATS[i].value)) {
                ++wrong;
              }
            }
          });
        }
        go = true;
        for (std::thread& thread : threads) {
          thread.join();
        }
        std::exit(wrong.load() == 0 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace zor_picture_enum_names_test
