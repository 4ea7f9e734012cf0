// The shared std140 placement of uniform values and the sampler choice of material textures.
#include "zor_graphics/backend/uniform_block_layout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/vector3.h"
#include "zor_graphics/graphics_test_support.h"

namespace zor_uniform_block_layout_test {

using namespace zor;

// Checks where the uniform block layout puts declared variables and how their values are then
// packed into the block's bytes, plus how one integer selects sampler settings. The block tests
// queue declarations in order, let zor_layoutUniformBlock compute offsets, placements and length,
// and two of them pass that layout with the queued values to zor_fillUniformBlock. Values match
// declarations by index, so both lists must be built in the same order. The fixture owns what is
// queued and releases it at teardown.
class UniformBlockLayoutTest : public zor_graphics_test::GraphicsTest {
 protected:
  // Safe to call in the middle of a test as well: null entries are skipped, and clearing both
  // arrays keeps a second call from releasing the same objects twice.
  void TearDown() override {
    for (size_t i = 0; i < m_declarations.getSize(); ++i) {
      if (m_declarations[i] != nullptr) {
        m_declarations[i]->release();
      }
    }
    for (size_t i = 0; i < m_values.getSize(); ++i) {
      if (m_values[i] != nullptr) {
        m_values[i]->release();
      }
    }
    m_declarations.clear();
    m_values.clear();
    zor_graphics_test::GraphicsTest::TearDown();
  }
  // Category and flag stay the same for vectors and matrices too, so the tests vary nothing but
  // the type.
  void declare(VariableTypeEnum p_type) {
    m_declarations.pushBack(new VariableDescriptor(p_type, VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_SCALAR, TRUE));
  }
  // The returned pointer is borrowed for setting the value; the fixture's array keeps the object
  // until TearDown.
  VariableValue* value(VariableTypeEnum p_type) {
    VariableValue* made = new VariableValue(p_type);
    m_values.pushBack(made);
    return made;
  }

  Array<VariableDescriptor*> m_declarations;
  Array<VariableValue*> m_values;
};

TEST_F(UniformBlockLayoutTest, DeclarationsArePlacedAtTheirAlignmentAndTheBlockIsPadded) {
  using T = VariableTypeEnum;
  const size_t NO = UniformBlockLayout::NO_OFFSET;
  struct Row {
    std::vector<T> m_types;
    std::vector<size_t> m_offsets;
    size_t m_length;
  };
  // An offset is the end of the previous member rounded up to the new member's alignment. For
  // bool, vec2, mat3: the bool ends at 4, the vec2 moves up to 8 and ends at 16, and the matrix
  // takes three 16-byte rows from 16 to 64. A vec3 aligns to 16 but fills 12 bytes, so a float
  // after it fits at 12.
  const Row rows[] = {
      {{T::ZOR_VARIABLE_FLOAT, T::ZOR_VARIABLE_VECTOR3_FLOAT}, {0, 16}, 32},
      {{T::ZOR_VARIABLE_MATRIX4x4_FLOAT}, {0}, 64},
      {{T::ZOR_VARIABLE_VECTOR3_FLOAT, T::ZOR_VARIABLE_FLOAT}, {0, 12}, 16},
      {{T::ZOR_VARIABLE_BOOL, T::ZOR_VARIABLE_VECTOR2_FLOAT, T::ZOR_VARIABLE_MATRIX3x3_FLOAT}, {0, 8, 16}, 64},
      // A 32-aligned member makes the whole block 32-aligned.
      {{T::ZOR_VARIABLE_FLOAT, T::ZOR_VARIABLE_VECTOR3_DOUBLE}, {0, 32}, 64},
      {{T::ZOR_VARIABLE_FLOAT, T::ZOR_VARIABLE_COLOR_RGBA_FLOAT}, {0, 16}, 32},
      // Types without a GLSL form take no place and move nothing.
      {{T::ZOR_VARIABLE_INT64, T::ZOR_VARIABLE_FLOAT, T::ZOR_VARIABLE_STRING, T::ZOR_VARIABLE_MATRIX4x4_DOUBLE,
        T::ZOR_VARIABLE_UINT32},
       {NO, 0, NO, NO, 4},
       16},
      {{T::ZOR_VARIABLE_STRING}, {NO}, 0},
      {{}, {}, 0},
  };
  for (size_t r = 0; r < sizeof(rows) / sizeof(rows[0]); ++r) {
    SCOPED_TRACE(r);
    // Drops the previous row's declarations; otherwise they would be laid out in front of this
    // row's.
    TearDown();
    for (T type : rows[r].m_types) {
      declare(type);
    }
    UniformBlockLayout layout;
    zor_layoutUniformBlock(m_declarations, layout);
    ASSERT_EQ(layout.m_offsets.getSize(), rows[r].m_offsets.size());
    for (size_t i = 0; i < rows[r].m_offsets.size(); ++i) {
      EXPECT_EQ(layout.m_offsets[i], rows[r].m_offsets[i]) << "declaration " << i;
    }
    EXPECT_EQ(layout.m_length, rows[r].m_length);
  }
}

// Both kinds of unplaced entry take no space, so the float still lands at 0; the placement is what
// tells a null pointer from a type that has no GLSL form.
TEST_F(UniformBlockLayoutTest, NullDeclarationsAndTypesWithoutARowAreToldApart) {
  m_declarations.pushBack(nullptr);
  declare(VariableTypeEnum::ZOR_VARIABLE_INT64);
  declare(VariableTypeEnum::ZOR_VARIABLE_FLOAT);
  UniformBlockLayout layout;
  zor_layoutUniformBlock(m_declarations, layout);
  EXPECT_EQ(layout.m_placements[0], UniformPlacementEnum::NULL_DECLARATION);
  EXPECT_EQ(layout.m_placements[1], UniformPlacementEnum::NO_GLSL_TYPE);
  EXPECT_EQ(layout.m_placements[2], UniformPlacementEnum::PLACED);
  EXPECT_EQ(layout.m_offsets[2], 0u);
}

// The expected places are float 0, vec3 16, bool 28, matrix 32 to 80 and uint 80 to 84, which pads
// to 96.
TEST_F(UniformBlockLayoutTest, ValuesAreWrittenInTheirStd140Form) {
  declare(VariableTypeEnum::ZOR_VARIABLE_FLOAT);
  declare(VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT);
  declare(VariableTypeEnum::ZOR_VARIABLE_BOOL);
  declare(VariableTypeEnum::ZOR_VARIABLE_MATRIX3x3_FLOAT);
  declare(VariableTypeEnum::ZOR_VARIABLE_UINT32);
  value(VariableTypeEnum::ZOR_VARIABLE_FLOAT)->setValueFloat(1.5f);
  value(VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT)->setValueVector3Float(Vector3<float>(2, 3, 4));
  value(VariableTypeEnum::ZOR_VARIABLE_BOOL)->setValueBool(TRUE);
  Matrix3x3<float> matrix;
  for (unsigned int i = 0; i < 9; ++i) {
    // Nine different numbers, so a swapped or transposed element shows up.
    matrix.setValue(i, static_cast<float>(10 + i));
  }
  value(VariableTypeEnum::ZOR_VARIABLE_MATRIX3x3_FLOAT)->setValueMatrix3x3Float(matrix);
  m_values.pushBack(nullptr);  // a missing value leaves its place zero
  UniformBlockLayout layout;
  zor_layoutUniformBlock(m_declarations, layout);
  ASSERT_EQ(layout.m_length, 96u);
  // Starts at zero, so padding and places without a value read back as zero unless the fill writes
  // there.
  std::vector<uint8_t> block(layout.m_length, 0);
  EXPECT_EQ(zor_fillUniformBlock(layout, m_values, block.data()), UniformFillResultEnum::COMPLETE);
  // Copying the bytes out avoids reading a float through a byte pointer, which would break the
  // aliasing rules.
  auto floatAt = [&](size_t p_offset) {
    float f = 0;
    std::memcpy(&f, block.data() + p_offset, 4);
    return f;
  };
  auto wordAt = [&](size_t p_offset) {
    uint32_t w = 0;
    std::memcpy(&w, block.data() + p_offset, 4);
    return w;
  };
  EXPECT_EQ(floatAt(0), 1.5f);
  EXPECT_EQ(floatAt(16), 2.0f);
  EXPECT_EQ(floatAt(24), 4.0f);
  // A bool takes a whole 32-bit word holding 1, directly behind the vec3's twelve bytes.
  EXPECT_EQ(wordAt(28), 1u);
  // Three floats a 16-byte row, the fourth word of each row left zero.
  for (unsigned int row = 0; row < 3; ++row) {
    for (unsigned int column = 0; column < 3; ++column) {
      // For row 1, column 2 the offset is 32 + 16 + 8 = 56 and the value 10 + 3 + 2 = 15.
      EXPECT_EQ(floatAt(32 + 16 * row + 4 * column), static_cast<float>(10 + 3 * row + column));
    }
    EXPECT_EQ(wordAt(32 + 16 * row + 12), 0u);
  }
  EXPECT_EQ(wordAt(80), 0u);
}

TEST_F(UniformBlockLayoutTest, AValueLargerThanItsPlaceStopsTheFill) {
  declare(VariableTypeEnum::ZOR_VARIABLE_FLOAT);
  declare(VariableTypeEnum::ZOR_VARIABLE_FLOAT);
  declare(VariableTypeEnum::ZOR_VARIABLE_FLOAT);
  value(VariableTypeEnum::ZOR_VARIABLE_FLOAT)->setValueFloat(7.0f);
  // Declared as a float at offset 4, but 64 bytes long: past the 16-byte block.
  value(VariableTypeEnum::ZOR_VARIABLE_MATRIX4x4_FLOAT);
  value(VariableTypeEnum::ZOR_VARIABLE_FLOAT)->setValueFloat(9.0f);
  UniformBlockLayout layout;
  zor_layoutUniformBlock(m_declarations, layout);
  ASSERT_EQ(layout.m_length, 16u);
  std::vector<uint8_t> block(layout.m_length, 0);
  // The first value stays written, while the third, which would fit at offset 8, is not: the fill
  // ends at the oversized value instead of skipping it.
  EXPECT_EQ(zor_fillUniformBlock(layout, m_values, block.data()), UniformFillResultEnum::OVERFLOW);
  float first = 0;
  float third = 0;
  std::memcpy(&first, block.data(), 4);
  std::memcpy(&third, block.data() + 8, 4);
  EXPECT_EQ(first, 7.0f);
  EXPECT_EQ(third, 0.0f);
}

// The same integer is given to both functions, which read it independently: 2 means mirrored
// addressing in one and cubic filtering in the other. Values outside the known range, such as 7
// and -1, fall back to clamping and nearest.
TEST(SamplerChoiceTest, ExtendAndFilteringValuesMapToOneSetting) {
  const struct {
    int32_t m_value;
    SamplerAddressEnum m_address;
    SamplerFilterEnum m_filter;
  } rows[] = {
      {0, SamplerAddressEnum::CLAMP_TO_EDGE, SamplerFilterEnum::NEAREST},
      {1, SamplerAddressEnum::REPEAT, SamplerFilterEnum::LINEAR},
      {2, SamplerAddressEnum::MIRRORED_REPEAT, SamplerFilterEnum::CUBIC},
      {3, SamplerAddressEnum::CLAMP_TO_EDGE, SamplerFilterEnum::LINEAR},
      {4, SamplerAddressEnum::CLAMP_TO_EDGE, SamplerFilterEnum::CUBIC},
      {5, SamplerAddressEnum::CLAMP_TO_EDGE, SamplerFilterEnum::CUBIC},
      {7, SamplerAddressEnum::CLAMP_TO_EDGE, SamplerFilterEnum::NEAREST},
      {-1, SamplerAddressEnum::CLAMP_TO_EDGE, SamplerFilterEnum::NEAREST},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(zor_chooseSamplerAddress(row.m_value), row.m_address) << row.m_value;
    EXPECT_EQ(zor_chooseSamplerFilter(row.m_value), row.m_filter) << row.m_value;
  }
}

}  // namespace zor_uniform_block_layout_test
