// The name converters of the graphics enumerations: the names each table knows in both directions,
// the names and numbers it does not know, and the first conversion raced by two threads.
#include "zor_common/graphics/values/graphics_enum_names.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "zor_common/layout/enum_name_table.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/zor_threading/thread.h"

namespace zor_graphics_enum_names_test {

using zor::bool_t;
using zor::String;

// The last argument picks the direction: TRUE looks up the string and writes the number, FALSE
// looks up the number and writes the string. The material input converter takes a uint8_t, so it
// doesn't fit this pointer type and is tested by its own calls.
typedef bool_t (*Int16Converter)(String&, int16_t&, bool_t);

struct KnownName {
  Int16Converter m_convert;
  const char* m_name;
  int16_t m_value;
};

TEST(GraphicsEnumNamesTest, KnownNamesTurnIntoTheirValuesAndBack) {
  // Both int16_t converters share one table of rows, so one loop covers them. The number 6 appears
  // twice, as TEXCOORD1 and as INT32, because the two name tables number independently.
  const KnownName known[] = {
      {&zor_convertVertexAttributeFormatName, "CUSTOM", -1},
      {&zor_convertVertexAttributeFormatName, "POSITION", 0},
      {&zor_convertVertexAttributeFormatName, "TEXCOORD1", 6},
      {&zor_convertVertexAttributeFormatName, "BONE_TOTAL", 12},
      {&zor_convertVertexAttributeTypeName, "INT32", 6},
      {&zor_convertVertexAttributeTypeName, "VECTOR2_UINT32", 13},
      {&zor_convertVertexAttributeTypeName, "MATRIX3x3_FLOAT", 31},
      {&zor_convertVertexAttributeTypeName, "MATRIX4x4_DOUBLE", 34},
      {&zor_convertVertexAttributeTypeName, "RECT_SIZE_INT32", 53},
      {&zor_convertVertexAttributeTypeName, "BOX_DOUBLE", 64},
      {&zor_convertVertexAttributeTypeName, "COLOR_RGB_FLOAT", 71},
      {&zor_convertVertexAttributeTypeName, "COLOR_RGBA_DOUBLE", 74},
  };
  for (const KnownName& row : known) {
    SCOPED_TRACE(row.m_name);
    String name(row.m_name);
    // 0x5555 matches no expected number, so a converter that answered TRUE without writing would
    // fail the comparison below.
    int16_t value = 0x5555;
    ASSERT_TRUE(row.m_convert(name, value, TRUE));
    EXPECT_EQ(value, row.m_value);
    // Starting from a filled string shows that the converter replaces the text rather than
    // appending to it.
    String back("left over");
    // The number just produced is the input here, so this is a true round trip through the same
    // table.
    ASSERT_TRUE(row.m_convert(back, value, FALSE));
    EXPECT_STREQ(back.getData(), row.m_name);
  }

  // This loop proves only that each name survives the round trip. Two names with swapped numbers
  // would still pass, which is why 1 and 2 are pinned separately below.
  for (const char* name : {"STATIC_VALUE", "VERTEX_ATTRIBUTE", "UNIFORM_BUFFER"}) {
    String text(name);
    uint8_t value = 0xEE;
    ASSERT_TRUE(zor_convertMaterialInputTypeName(text, value, TRUE)) << name;
    String back;
    ASSERT_TRUE(zor_convertMaterialInputTypeName(back, value, FALSE)) << name;
    EXPECT_STREQ(back.getData(), name);
  }
  String vertexAttribute("VERTEX_ATTRIBUTE");
  uint8_t value = 0;
  ASSERT_TRUE(zor_convertMaterialInputTypeName(vertexAttribute, value, TRUE));
  EXPECT_EQ(value, 1);
  String uniformBuffer;
  uint8_t two = 2;
  ASSERT_TRUE(zor_convertMaterialInputTypeName(uniformBuffer, two, FALSE));
  EXPECT_STREQ(uniformBuffer.getData(), "UNIFORM_BUFFER");
}

// The value-type table names the reflection types by their own numbers.
TEST(GraphicsEnumNamesTest, ValueTypeNamesCarryTheReflectionTypeNumbers) {
  using zor::VariableTypeEnum;
  const struct {
    const char* m_name;
    VariableTypeEnum m_type;
  } rows[] = {
      {"VECTOR3_FLOAT", VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT},
      {"MATRIX3x3_FLOAT", VariableTypeEnum::ZOR_VARIABLE_MATRIX3x3_FLOAT},
      {"BOX_DOUBLE", VariableTypeEnum::ZOR_VARIABLE_BOX_DOUBLE},
      {"COLOR_RGBA_DOUBLE", VariableTypeEnum::ZOR_VARIABLE_COLOR_RGBA_DOUBLE},
  };
  for (const auto& row : rows) {
    String name(row.m_name);
    // Zero is a value this table refuses, as the next test shows, so an untouched output can't
    // pass for a real type number.
    int16_t value = 0;
    ASSERT_TRUE(zor_convertVertexAttributeTypeName(name, value, TRUE)) << row.m_name;
    EXPECT_EQ(value, static_cast<int16_t>(row.m_type)) << row.m_name;
  }
}

// Unknown input answers false and leaves the caller's other argument as it was, so a text writer
// falls back to the number and a reader keeps its value.
TEST(GraphicsEnumNamesTest, UnknownNamesAndValuesAreRefusedWithoutTouchingTheOutput) {
  // Lookup is by exact text: case isn't folded, a trailing blank isn't trimmed, and a digit isn't
  // parsed as a number although 1 is a known value.
  for (const char* unknown : {"vertex_attribute", "Vertex_Attribute", "VERTEX_ATTRIBUTE ", "", "1"}) {
    String name(unknown);
    uint8_t value = 0xEE;
    EXPECT_FALSE(zor_convertMaterialInputTypeName(name, value, TRUE)) << unknown;
    EXPECT_EQ(value, 0xEE);
  }
  // 3 is the first number after UNIFORM_BUFFER, and 255 is the largest a uint8_t can hold.
  for (uint8_t unknown : {uint8_t(3), uint8_t(255)}) {
    String name("kept");
    EXPECT_FALSE(zor_convertMaterialInputTypeName(name, unknown, FALSE));
    EXPECT_STREQ(name.getData(), "kept");
  }

  // 13 and -2 lie just outside the format names pinned above, BONE_TOTAL at 12 and CUSTOM at -1.
  // In the type table, 12 sits directly before VECTOR2_UINT32 at 13 and 65 directly after
  // BOX_DOUBLE at 64, so neighbours of known numbers are refused too.
  const struct {
    Int16Converter m_convert;
    int16_t m_value;
  } unnamedValues[] = {
      {&zor_convertVertexAttributeFormatName, 13},
      {&zor_convertVertexAttributeFormatName, -2},
      {&zor_convertVertexAttributeTypeName, 12},  // the string type
      {&zor_convertVertexAttributeTypeName, 65},  // an anchored rectangle type
      {&zor_convertVertexAttributeTypeName, 0},
      {&zor_convertVertexAttributeTypeName, -1},
  };
  for (const auto& row : unnamedValues) {
    String name("kept");
    int16_t value = row.m_value;
    EXPECT_FALSE(row.m_convert(name, value, FALSE)) << value;
    EXPECT_STREQ(name.getData(), "kept");
  }
  for (const char* unknown : {"custom", "STRING", "COLOR1 ", "-1"}) {
    String name(unknown);
    // One variable goes through both converters, so the check after them covers both refusals.
    int16_t value = 0x5555;
    EXPECT_FALSE(zor_convertVertexAttributeFormatName(name, value, TRUE)) << unknown;
    EXPECT_FALSE(zor_convertVertexAttributeTypeName(name, value, TRUE)) << unknown;
    EXPECT_EQ(value, 0x5555);
  }
}

// Two threads that make a fresh table's first conversions at once fill its maps once: each map
// holds each row once, and both threads find what they asked for.
struct Racer {
  // Shared by both racers; zero holds them back.
  volatile uint32_t* m_gate;
  zor::EnumNameTable<int16_t>* m_table;
  bool_t m_toValue;
  // Written by the racer's thread and read by the test after the join.
  bool_t m_found;
};

// Thread entry point: waits for the gate, makes one conversion in the racer's direction and
// records whether the answer was right.
uint32_t race(void* p_racer) {
  Racer* racer = static_cast<Racer*>(p_racer);
  // Spinning rather than sleeping lets both threads leave the loop close together. The acquire
  // load pairs with the release store that opens the gate.
  while (__atomic_load_n(racer->m_gate, __ATOMIC_ACQUIRE) == 0) {
  }
  // One racer looks up "C", the last row, and expects 7; the other looks up -1, the first row, and
  // expects "A". The unused argument starts with a value that would fail the check.
  String name(racer->m_toValue ? "C" : "");
  int16_t value = racer->m_toValue ? 0 : -1;
  racer->m_found = racer->m_table->convert(name, value, racer->m_toValue) &&
                   (racer->m_toValue ? value == 7 : name == String("A"));
  return 0;
}

TEST(GraphicsEnumNamesTest, TwoThreadsMakingTheFirstCallFillTheMapsOnce) {
  static const zor::EnumNameRow<int16_t> rows[] = {{"A", -1}, {"B", 0}, {"C", 7}};
  // Whether the threads really collide depends on timing, hence the repetition. The table is built
  // anew in each round because a table that has already converted has no first conversion left to
  // race.
  for (int round = 0; round < 20; ++round) {
    zor::EnumNameTable<int16_t> table(rows, 3);
    volatile uint32_t gate = 0;
    // One racer per direction, and m_found starts FALSE so that a thread that did no work is
    // reported.
    Racer racers[2] = {{&gate, &table, TRUE, FALSE}, {&gate, &table, FALSE, FALSE}};
    zor::Thread threads[2];
    for (int i = 0; i < 2; ++i) {
      threads[i].start(race, &racers[i], FALSE);
    }
    // Opened after both starts, so the thread started first can't finish before the second exists.
    __atomic_store_n(&gate, 1, __ATOMIC_RELEASE);
    // Joining comes before the results are read and before the table, gate and racers leave scope,
    // since the threads use them by pointer.
    for (int i = 0; i < 2; ++i) {
      EXPECT_TRUE(threads[i].join(nullptr));
      EXPECT_TRUE(racers[i].m_found) << i;
    }
    EXPECT_EQ(table.getNameCount(), 3u);
    EXPECT_EQ(table.getValueCount(), 3u);
  }
}

}  // namespace zor_graphics_enum_names_test
