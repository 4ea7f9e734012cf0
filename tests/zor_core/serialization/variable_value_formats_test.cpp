// Variable values and descriptors through the real binary formats: every kind a value stores is
// written as a structure-type variable by the raw and the zbf serializer and read back by the
// matching deserializer into a value of another kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/reflection/variable_category_enum.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/variable_descriptor.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_common/variant/variable_value.h"
#include "zor_common/variant/variable_value_kind_cases.h"
#include "zor_core/core_test_support.h"
#include "zor_core/serialization/support/structure_formats_fixture.h"

namespace {

using namespace zor;

typedef zor_core_test::StructureFormat BinaryFormatCase;

const BinaryFormatCase BINARY_FORMATS[] = {zor_core_test::RAW_STRUCTURE_FORMAT, zor_core_test::ZBF_STRUCTURE_FORMAT};

// The shared fixture's documents as byte vectors.
class VariableValueFormatsTest : public zor_core_test::StructureFormatsTest {
 protected:
  template <typename T>
  std::vector<uint8_t> write(const BinaryFormatCase& p_format, const T& p_value) {
    const std::string bytes = StructureFormatsTest::write(p_format, p_value);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
  }
  template <typename T>
  bool_t read(const BinaryFormatCase& p_format, const std::vector<uint8_t>& p_bytes, T& p_value) {
    return StructureFormatsTest::read(p_format, std::string(p_bytes.begin(), p_bytes.end()), p_value);
  }
};

TEST_F(VariableValueFormatsTest, EveryKindRoundTripsThroughRawAndZbf) {
  for (const zor_test::StoredKindCase& c : zor_test::everyStorableKind()) {
    VariableValue source(c.tag);
    source.setName(String("field"));
    c.set(&source);
    for (const BinaryFormatCase& format : BINARY_FORMATS) {
      SCOPED_TRACE(c.name + " " + format.m_serializer);
      const std::vector<uint8_t> bytes = write(format, source);
      ASSERT_FALSE(bytes.empty());
      VariableValue target(VariableTypeEnum::ZOR_VARIABLE_MATRIX4x4_DOUBLE);
      target.setName(String("old"));
      ASSERT_TRUE(read(format, bytes, target));
      EXPECT_EQ(target.getType(), c.tag);
      EXPECT_EQ(target.getName(), String("field"));
      EXPECT_TRUE(c.holds(&target));
    }
  }
}

TEST_F(VariableValueFormatsTest, ADescriptorRoundTripsThroughRawAndZbf) {
  VariableDescriptor* source = zor_createVariableDescriptor<double>(
      String("gain"), VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_SCALAR, TRUE, nullptr);
  source->pushBackPropagationPath(String("mixer/gain"));
  source->pushBackPropagationPath(String("track/0/gain"));
  for (const BinaryFormatCase& format : BINARY_FORMATS) {
    SCOPED_TRACE(format.m_serializer);
    VariableDescriptor target(VariableTypeEnum::ZOR_VARIABLE_STRING, VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_UNKNOWN,
                              FALSE);
    ASSERT_TRUE(read(format, write(format, *source), target));
    EXPECT_EQ(target.getName(), String("gain"));
    EXPECT_EQ(target.getType(), VariableTypeEnum::ZOR_VARIABLE_DOUBLE);
    EXPECT_EQ(target.getCategory(), VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_SCALAR);
    EXPECT_EQ(target.isTemporary(), TRUE);
    std::vector<std::string> paths;
    for (List<String>::const_iterator position = target.getPropagationPaths().beginConst();
         position != target.getPropagationPaths().endConst(); ++position) {
      paths.push_back((*position).getData());
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"mixer/gain", "track/0/gain"}));
  }
  source->release();
}

}  // namespace
