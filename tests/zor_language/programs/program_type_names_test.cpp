// The program type converters: their texts both ways, and two threads that use a converter for
// the first time filling its tables once.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "zor_common/text/string.h"
#include "zor_language/programs/program_type_names.h"

namespace zor_program_type_names_test {

using zor::String;

TEST(ProgramTypeNames, ShaderTextTypesBothWays) {
  String text;
  // The last argument picks the direction: FALSE reads the value and writes the text, TRUE reads
  // the text and writes the value.
  uint8_t value = 2;
  ASSERT_TRUE(zor::zor_convertShaderTextProgramTypeName(text, value, FALSE));
  EXPECT_EQ(std::string(text.getData()), "SPIRV_ASM");
  text = "HLSL";
  ASSERT_TRUE(zor::zor_convertShaderTextProgramTypeName(text, value, TRUE));
  EXPECT_EQ(value, 1);
  // 3 has no shader text type, and a number without a name must fail, just like the unknown text
  // below.
  value = 3;
  EXPECT_FALSE(zor::zor_convertShaderTextProgramTypeName(text, value, FALSE));
  text = "GLSL4";
  EXPECT_FALSE(zor::zor_convertShaderTextProgramTypeName(text, value, TRUE));
  value = 8;
  ASSERT_TRUE(zor::zor_convertExecutableTextProgramTypeName(text, value, FALSE));
  EXPECT_EQ(std::string(text.getData()), "LUA");
  // Numbers belong to their own converter: 0 is SPIRV for shader binaries and ASM for executable
  // ones.
  value = 0;
  ASSERT_TRUE(zor::zor_convertShaderBinaryProgramTypeName(text, value, FALSE));
  EXPECT_EQ(std::string(text.getData()), "SPIRV");
  ASSERT_TRUE(zor::zor_convertExecutableBinaryProgramTypeName(text, value, FALSE));
  EXPECT_EQ(std::string(text.getData()), "ASM");
}

TEST(ProgramTypeNames, TwoFirstUsersFillTheTablesOnce) {
  std::atomic<int> ready(0);
  std::atomic<int> converted(0);
  auto use = [&](bool p_toValue) {
    ready.fetch_add(1);
    // Each thread waits until both have arrived, so that their first conversions overlap as
    // closely as possible.
    while (ready.load() < 2) {
    }
    String text(p_toValue ? "PYTHON3" : "");
    // Starts at 6, so the thread that reads the text must change it to 7, while the other must
    // leave it alone and get "PYTHON2".
    uint8_t value = 6;
    if (zor::zor_convertExecutableTextProgramTypeName(text, value, p_toValue ? TRUE : FALSE)) {
      converted.fetch_add(1);
    }
    EXPECT_EQ(value, p_toValue ? 7 : 6);
    if (!p_toValue) {
      EXPECT_EQ(std::string(text.getData()), "PYTHON2");
    }
  };
  std::thread first(use, true);
  std::thread second(use, false);
  first.join();
  second.join();
  EXPECT_EQ(converted.load(), 2);
  // Checked after both joins, when no thread can still be filling the tables. Texts and values
  // must match in number, nine each.
  EXPECT_EQ(zor::zor_getExecutableTextProgramTypeNames().getTextCount(), 9u);
  EXPECT_EQ(zor::zor_getExecutableTextProgramTypeNames().getValueCount(), 9u);
}

}  // namespace zor_program_type_names_test
