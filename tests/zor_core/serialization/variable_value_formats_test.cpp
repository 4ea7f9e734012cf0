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

namespace {

using namespace zor;

struct BinaryFormatCase {
  const char* m_serializer;
  const char* m_deserializer;
};

const BinaryFormatCase BINARY_FORMATS[] = {{"RawSerializer", "RawDeserializer"}, {"ZbfSerializer", "ZbfDeserializer"}};

class VariableValueFormatsTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
  }

  // The document of one structure-type variable "value", with the header pass the format asks for.
  template <typename T>
  std::vector<uint8_t> write(const BinaryFormatCase& p_format, const T& p_value) {
    ISerializer* serializer = dynamic_cast<ISerializer*>(zor_createObjectFromName(String(p_format.m_serializer)));
    EXPECT_NE(serializer, nullptr);
    std::vector<uint8_t> bytes;
    if (serializer == nullptr) {
      return bytes;
    }
    const String name("value");
    EXPECT_TRUE(serializer->begin());
    if (serializer->isHeaderRequired()) {
      EXPECT_TRUE(serializer->beginWriteHeader());
      bool_t flag = FALSE;
      EXPECT_TRUE(serializer->writeHeaderSingleStructureTypeVariable(name, &p_value, flag));
      serializer->endWriteHeader();
    }
    EXPECT_TRUE(serializer->writeSingleStructureTypeVariable(name, p_value));
    bytes.assign(serializer->getOutputData(), serializer->getOutputData() + serializer->getOutputDataSize());
    serializer->end();
    serializer->release();
    return bytes;
  }

  template <typename T>
  bool_t read(const BinaryFormatCase& p_format, const std::vector<uint8_t>& p_bytes, T& p_value) {
    IDeserializer* deserializer =
        dynamic_cast<IDeserializer*>(zor_createObjectFromName(String(p_format.m_deserializer)));
    EXPECT_NE(deserializer, nullptr);
    if (deserializer == nullptr) {
      return FALSE;
    }
    bool_t found = FALSE;
    const bool_t read = deserializer->begin(p_bytes.data(), p_bytes.size()) &&
                        deserializer->readSingleStructureTypeVariable(String("value"), found, p_value, nullptr);
    deserializer->end();
    deserializer->release();
    return read && found;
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
