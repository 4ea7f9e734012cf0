#include <gtest/gtest.h>

#include <string>

#include "zor_common/os/registry.h"
#include "zor_common/text/string.h"

namespace {

using zor::RegistryKeyLevelEnum;
using zor::String;

TEST(Registry, EveryFunctionWarnsAndFailsLeavingOutputs) {
  const RegistryKeyLevelEnum level = RegistryKeyLevelEnum::CURRENT_USER;
  const String key("Software\\Key");
  const String value("Value");
  uint32_t u32 = 1;
  uint64_t u64 = 2;
  String text("kept");
  zor::bool_t exists = 7;
  testing::internal::CaptureStdout();
  EXPECT_EQ(zor_createRegistryKey(level, key, TRUE), FALSE);
  EXPECT_EQ(zor_deleteRegistryKey(level, key, TRUE), FALSE);
  EXPECT_EQ(zor_getRegistryKeyValueUInt32(level, key, value, u32, exists, TRUE), FALSE);
  EXPECT_EQ(zor_getRegistryKeyValueUInt64(level, key, value, u64, exists, TRUE), FALSE);
  EXPECT_EQ(zor_getRegistryKeyValueString(level, key, value, text, exists, TRUE), FALSE);
  EXPECT_EQ(zor_setRegistryKeyValueUInt32(level, key, value, 3, TRUE), FALSE);
  EXPECT_EQ(zor_setRegistryKeyValueUInt64(level, key, value, 4, TRUE), FALSE);
  EXPECT_EQ(zor_setRegistryKeyValueString(level, key, value, text, TRUE), FALSE);
  EXPECT_EQ(zor_deleteRegistryKeyValue(RegistryKeyLevelEnum::LOCAL_MACHINE, key, value, FALSE), FALSE);
  std::string expected;
  for (int i = 0; i < 9; ++i) {
    expected += "WARN : Registry keys are not supported by current OS\n";
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), expected);
  EXPECT_EQ(u32, 1u);
  EXPECT_EQ(u64, 2u);
  EXPECT_TRUE(text == "kept");
  EXPECT_EQ(exists, 7);
}

}  // namespace
