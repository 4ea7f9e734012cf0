// The name converters of the drawing attribute's and the material nodes' enumerations: every row
// of every table in both directions, the names and numbers each does not know, and the first
// conversions raced by two threads.
#include "zor_common/graphics/values/graphics_attribute_enum_names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/zor_threading/thread.h"

namespace zor_graphics_attribute_enum_names_test {

using zor::bool_t;
using zor::String;

typedef bool_t (*UInt32Converter)(String&, uint32_t&, bool_t);
typedef bool_t (*Int16Converter)(String&, int16_t&, bool_t);

// Each converter with its names in value order from its first value, and the values just outside
// its table.
struct Table {
  const char* m_label;
  UInt32Converter m_uint32;
  Int16Converter m_int16;
  int m_first;
  std::vector<std::string> m_names;
  std::vector<int> m_unnamed;
};

const std::vector<Table>& tables() {
  static const std::vector<Table> s_tables = {
      {"compositing",
       &zor_convertCompositingOperatorEnum,
       nullptr,
       0,
       {"OVER",     "CLEAR",      "SOURCE",      "IN",         "OUT",        "ATOP",       "DEST",          "DEST_OVER",
        "DEST_IN",  "DEST_OUT",   "DEST_ATOP",   "XOR",        "ADD",        "SATURATE",   "MULTIPLY",      "SCREEN",
        "OVERLAY",  "DARKEN",     "LIGHTEN",     "COLOR_DODGE", "COLOR_BURN", "HARD_LIGHT", "SOFT_LIGHT",   "DIFFERENCE",
        "EXCLUSION", "HSL_HUE",   "HSL_SATURATION", "HSL_COLOR", "HSL_LUMINOSITY"},
       {29, 1000}},
      {"line cap", &zor_convertLineCapEnum, nullptr, 0, {"BUTT", "ROUND", "SQUARE"}, {3}},
      {"line join", &zor_convertLineJoinEnum, nullptr, 0, {"MITER", "ROUND", "BEVEL"}, {3}},
      {"extend", nullptr, &zor_convertTextureExtendEnum, 0, {"NONE", "REPEAT", "MIRROR"}, {3, -1}},
      {"filtering",
       nullptr,
       &zor_convertTextureFilteringEnum,
       0,
       {"NEAREST", "LINEAR", "GAUSSIAN", "FAST", "GOOD", "BEST"},
       {6, -1}},
      {"subsampling", nullptr, &zor_convertTextureSubsamplingEnum, 0, {"NONE", "AREA"}, {2, -2}},
      {"operator", nullptr, &zor_convertMaterialOperatorEnum, 2, {"ADDITION", "SUBTRACTION", "PRODUCT", "DIVISION"},
       {0, 1, 6, -1}},
  };
  return s_tables;
}

// Name to value with the table's converter: FALSE when unknown; p_value is the number held before
// and after.
bool_t toValue(const Table& p_table, const char* p_name, int& p_value) {
  String name(p_name);
  if (p_table.m_uint32 != nullptr) {
    uint32_t value = static_cast<uint32_t>(p_value);
    const bool_t found = p_table.m_uint32(name, value, TRUE);
    p_value = static_cast<int>(value);
    return found;
  }
  int16_t value = static_cast<int16_t>(p_value);
  const bool_t found = p_table.m_int16(name, value, TRUE);
  p_value = value;
  return found;
}

bool_t toName(const Table& p_table, int p_value, String& p_name) {
  if (p_table.m_uint32 != nullptr) {
    uint32_t value = static_cast<uint32_t>(p_value);
    return p_table.m_uint32(p_name, value, FALSE);
  }
  int16_t value = static_cast<int16_t>(p_value);
  return p_table.m_int16(p_name, value, FALSE);
}

struct Racer {
  volatile uint32_t* m_gate;
  const Table* m_table;
  bool_t m_toValue;
  bool_t m_found;
};

uint32_t race(void* p_racer) {
  Racer* racer = static_cast<Racer*>(p_racer);
  while (__atomic_load_n(racer->m_gate, __ATOMIC_ACQUIRE) == 0) {
  }
  const Table& table = *racer->m_table;
  const int last = table.m_first + static_cast<int>(table.m_names.size()) - 1;
  if (racer->m_toValue) {
    int value = -100;
    racer->m_found = toValue(table, table.m_names.back().c_str(), value) && value == last;
  } else {
    String name;
    racer->m_found = toName(table, table.m_first, name) && name == String(table.m_names.front().c_str());
  }
  return 0;
}

// First in this program, so that these are the converters' first calls: one thread asks a name,
// the other a value, and both find what they asked for in maps filled once.
TEST(GraphicsAttributeEnumNamesTest, TwoThreadsMakingTheFirstCallsFillEachTableOnce) {
  for (const Table& table : tables()) {
    SCOPED_TRACE(table.m_label);
    volatile uint32_t gate = 0;
    Racer racers[2] = {{&gate, &table, TRUE, FALSE}, {&gate, &table, FALSE, FALSE}};
    zor::Thread threads[2];
    for (int i = 0; i < 2; ++i) {
      threads[i].start(race, &racers[i], FALSE);
    }
    __atomic_store_n(&gate, 1, __ATOMIC_RELEASE);
    for (int i = 0; i < 2; ++i) {
      EXPECT_TRUE(threads[i].join(nullptr));
      EXPECT_TRUE(racers[i].m_found) << i;
    }
  }
}

TEST(GraphicsAttributeEnumNamesTest, EveryRowTurnsIntoItsNumberAndBack) {
  for (const Table& table : tables()) {
    for (size_t i = 0; i < table.m_names.size(); ++i) {
      const std::string& name = table.m_names[i];
      SCOPED_TRACE(std::string(table.m_label) + " " + name);
      int value = -100;
      ASSERT_TRUE(toValue(table, name.c_str(), value));
      EXPECT_EQ(value, table.m_first + static_cast<int>(i));
      String back("left over");
      ASSERT_TRUE(toName(table, value, back));
      EXPECT_EQ(std::string(back.getData()), name);
    }
  }
}

// Each converter knows its own table only, names exactly as written, and leaves the caller's
// other argument as it was when it does not know the input, so a writer falls back to the number
// and a reader keeps its value.
TEST(GraphicsAttributeEnumNamesTest, UnknownNamesAndNumbersAnswerFalseAndTouchNothing) {
  const Table& cap = tables()[1];
  const Table& join = tables()[2];
  const Table& extend = tables()[3];
  const Table& subsampling = tables()[5];
  int value = -100;
  ASSERT_TRUE(toValue(cap, "ROUND", value));
  EXPECT_EQ(value, 1);
  ASSERT_TRUE(toValue(join, "ROUND", value));
  EXPECT_EQ(value, 1);
  ASSERT_TRUE(toValue(extend, "NONE", value));
  EXPECT_EQ(value, 0);
  ASSERT_TRUE(toValue(subsampling, "NONE", value));
  EXPECT_EQ(value, 0);

  const struct {
    const Table& m_table;
    const char* m_name;
  } unknownNames[] = {
      {tables()[0], "over"},    {tables()[0], " OVER"}, {tables()[0], "OVER "}, {tables()[0], ""},
      {cap, "MITER"},           {join, "SQUARE"},       {extend, "ROUND"},      {extend, "AREA"},
      {tables()[4], "Linear"},  {subsampling, "MIRROR"}, {tables()[6], "2"},    {tables()[6], "ADD"},
  };
  for (const auto& row : unknownNames) {
    SCOPED_TRACE(std::string(row.m_table.m_label) + " '" + row.m_name + "'");
    int kept = 77;
    EXPECT_FALSE(toValue(row.m_table, row.m_name, kept));
    EXPECT_EQ(kept, 77);
  }
  for (const Table& table : tables()) {
    for (int unnamed : table.m_unnamed) {
      SCOPED_TRACE(std::string(table.m_label) + " " + std::to_string(unnamed));
      String name("kept");
      EXPECT_FALSE(toName(table, unnamed, name));
      EXPECT_STREQ(name.getData(), "kept");
    }
  }
}

}  // namespace zor_graphics_attribute_enum_names_test
