// The key names a keyboard event carries: the text of each value, "Unknown" for the values
// without one, and the name-to-key map in which the first value of a shared name wins.
#include <gtest/gtest.h>

#include <cstdint>

#include "zor_common/containers/hash_map.h"
#include "zor_common/system/system_key_enum.h"
#include "zor_common/text/string.h"

namespace zor_system_keys_test {

using zor::HashMap;
using zor::String;
using zor::SystemKeyEnum;

struct KeyCase {
  int32_t m_value;
  const char* m_text;
};

TEST(SystemKeys, EachValueHasItsTextAndTheOthersAreUnknown) {
  const KeyCase cases[] = {
      {0, "None"},       {1, "LButton"},       {7, "Unknown"},        {42, "Print"},
      {44, "Print"},     {48, "0"},            {57, "9"},             {58, "Unknown"},
      {65, "A"},         {90, "Z"},            {94, "Unknown"},       {96, "Numpad0"},
      {105, "Numpad9"},  {112, "F1"},          {135, "F24"},          {146, "FjJisho"},
      {151, "Unknown"},  {159, "Unknown"},     {160, "LShift"},       {184, "Unknown"},
      {202, "GamepadTrigger"}, {224, "Unknown"}, {232, "Unknown"},    {254, "OemClear"},
      {255, "Unknown"},  {-1, "Unknown"},      {100000, "Unknown"},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.m_value);
    EXPECT_STREQ(zor_getSystemKeyString(static_cast<SystemKeyEnum>(c.m_value)), c.m_text);
  }
}

TEST(SystemKeys, TheMapHoldsEveryNameOnceUnderItsFirstValue) {
  HashMap<String, SystemKeyEnum> keys;
  zor_getSystemKeyStrings(keys);
  EXPECT_EQ(keys.getSize(), 226u);
  const KeyCase cases[] = {{42, "Print"}, {146, "FjJisho"}, {48, "0"},       {65, "A"},
                           {96, "Numpad0"}, {135, "F24"},   {254, "OemClear"}, {160, "LShift"}};
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.m_text);
    auto found = keys.findConst(String(c.m_text));
    ASSERT_NE(found, keys.endConst());
    EXPECT_EQ(static_cast<int32_t>(found->m_second), c.m_value);
  }
  // Exact and case-sensitive; "Unknown" is no key.
  EXPECT_EQ(keys.findConst(String("Unknown")), keys.endConst());
  EXPECT_EQ(keys.findConst(String("shift")), keys.endConst());
  // Every value of the map names itself.
  for (auto position = keys.beginConst(); position != keys.endConst(); ++position) {
    EXPECT_EQ(String(zor_getSystemKeyString(position->m_second)), position->m_first);
  }
  zor_getSystemKeyStrings(keys);
  EXPECT_EQ(keys.getSize(), 226u);
}

TEST(SystemKeys, AnEntryAlreadyInTheMapKeepsItsValue) {
  HashMap<String, SystemKeyEnum> keys;
  keys.pushBack(String("Tab"), SystemKeyEnum::ESCAPE, nullptr);
  zor_getSystemKeyStrings(keys);
  EXPECT_EQ(keys.getSize(), 226u);
  EXPECT_EQ(keys.findConst(String("Tab"))->m_second, SystemKeyEnum::ESCAPE);
}

}  // namespace zor_system_keys_test
