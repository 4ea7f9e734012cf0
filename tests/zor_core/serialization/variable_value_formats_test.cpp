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
#include "zor_core/serialization/zbf_deserializer.h"

namespace {

using namespace zor;

// Writes variable values and descriptors to bytes and reads them back. The first two tests pass
// one record at a time through the shared fixture. The later ones drive the serializer by hand,
// because an array of values of different kinds takes two passes in formats with a header:
// describeUniforms declares the fields, then writeUniforms writes the data, and readUniforms is
// the way back. Values created on the heap belong to the test, which gives them back through
// releaseAll.
typedef zor_core_test::StructureFormat BinaryFormatCase;

// The tests that loop over this list cover the binary formats;
// ValuesOfEveryKindShareOneDocumentInEveryFormat takes the shared list and so covers the text
// formats too.
const BinaryFormatCase BINARY_FORMATS[] = {zor_core_test::RAW_STRUCTURE_FORMAT, zor_core_test::ZBF_STRUCTURE_FORMAT};

// The shared fixture's documents as byte vectors.
class VariableValueFormatsTest : public zor_core_test::StructureFormatsTest {
 protected:
  template <typename T>
  std::vector<uint8_t> write(const BinaryFormatCase& p_format, const T& p_value) {
    // The qualified name is needed: this template hides the fixture's write, and a plain call
    // would resolve to the template itself.
    const std::string bytes = StructureFormatsTest::write(p_format, p_value);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
  }
  template <typename T>
  bool_t read(const BinaryFormatCase& p_format, const std::vector<uint8_t>& p_bytes, T& p_value) {
    // Built from a pair of iterators, the string keeps zero bytes inside the document.
    return StructureFormatsTest::read(p_format, std::string(p_bytes.begin(), p_bytes.end()), p_value);
  }
};

TEST_F(VariableValueFormatsTest, EveryKindRoundTripsThroughRawAndZbf) {
  // A case brings its type tag, a setter for a sample and a check for that sample, so a kind added
  // to everyStorableKind is tested here without further change.
  for (const zor_test::StoredKindCase& c : zor_test::everyStorableKind()) {
    VariableValue source(c.tag);
    source.setName(String("field"));
    c.set(&source);
    for (const BinaryFormatCase& format : BINARY_FORMATS) {
      SCOPED_TRACE(c.name + " " + format.m_serializer);
      const std::vector<uint8_t> bytes = write(format, source);
      // Stops before the read when nothing was written, so a failed write is not reported as a
      // failed read.
      ASSERT_FALSE(bytes.empty());
      // The target starts as a matrix with another name, so the read must replace type, name and
      // content instead of filling a value that already fits.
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
  // The test owns this descriptor and gives it back with release after the loop, since both
  // formats write the same source.
  VariableDescriptor* source = zor_createVariableDescriptor<double>(
      String("gain"), VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_SCALAR, TRUE, nullptr);
  // Two paths, so that their order and number are tested as well as their text.
  source->pushBackPropagationPath(String("mixer/gain"));
  source->pushBackPropagationPath(String("track/0/gain"));
  for (const BinaryFormatCase& format : BINARY_FORMATS) {
    SCOPED_TRACE(format.m_serializer);
    // Type, category and flag differ from those of the source, so a part that the read leaves
    // alone fails its check below.
    VariableDescriptor target(VariableTypeEnum::ZOR_VARIABLE_STRING, VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_UNKNOWN,
                              FALSE);
    ASSERT_TRUE(read(format, write(format, *source), target));
    EXPECT_EQ(target.getName(), String("gain"));
    EXPECT_EQ(target.getType(), VariableTypeEnum::ZOR_VARIABLE_DOUBLE);
    EXPECT_EQ(target.getCategory(), VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_SCALAR);
    EXPECT_EQ(target.isTemporary(), TRUE);
    std::vector<std::string> paths;
    // Copied into standard strings, so that one comparison covers count, order and text.
    for (List<String>::const_iterator position = target.getPropagationPaths().beginConst();
         position != target.getPropagationPaths().endConst(); ++position) {
      paths.push_back((*position).getData());
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"mixer/gain", "track/0/gain"}));
  }
  source->release();
}

// The values as the array "uniforms" of a uniform buffer holds them: one structure item each.
bool_t describeUniforms(ISerializer* p_serializer, const std::vector<VariableValue*>& p_values) {
  const String& typeName = zor_getNameAssociatedToType<VariableValue>();
  bool_t flag = FALSE;
  // One value cannot stand for the rest: a Boolean describes valueBool and a string valueString.
  // The fields they share, name and type, are described again by each value but listed once in the
  // zbf table.
  for (VariableValue* value : p_values) {
    if (p_serializer->beginWriteHeaderStructure(typeName)) {
      // TRUE asks for the description of the fields; writeUniforms passes FALSE to the same method
      // to write the data.
      value->writeSerialized(p_serializer, TRUE, flag);
      p_serializer->endWriteHeaderStructure();
    }
  }
  // Declares the array field itself: 253 is the code of an array and 254 that of its structure
  // items.
  return p_serializer->writeHeaderVariable(String("uniforms"), 253, 254, typeName);
}

// Opens the array with its item count, writes each value under its index and stops at the first
// failure. The array is closed after a failure too, before FALSE is returned.
bool_t writeUniforms(ISerializer* p_serializer, const std::vector<VariableValue*>& p_values) {
  if (!p_serializer->beginWriteMultipleVariables(String("uniforms"), static_cast<uint32_t>(p_values.size()), 254)) {
    return FALSE;
  }
  bool_t written = TRUE;
  for (uint32_t i = 0; written && i < p_values.size(); ++i) {
    bool_t flag = FALSE;
    written = p_serializer->beginWriteSingleVariableItem(i) && p_values[i]->writeSerialized(p_serializer, FALSE, flag);
    p_serializer->endWriteSingleVariableItem();
  }
  p_serializer->endWriteMultipleVariables();
  return written;
}

// The values read back, owned by the caller; empty when the array was not read whole.
std::vector<VariableValue*> readUniforms(IDeserializer* p_deserializer) {
  std::vector<VariableValue*> values;
  bool_t found = FALSE;
  // Without a found array there is no array to close, so the function returns before the calls
  // that would end one.
  if (!p_deserializer->beginReadMultipleVariables(String("uniforms"), found, nullptr) || !found) {
    return values;
  }
  // The items' own arrays set the count again.
  const uint32_t count = p_deserializer->getNumberOfItems();
  for (uint32_t i = 0; i < count; ++i) {
    bool_t present = FALSE;
    VariableValue* value = new VariableValue();
    // Stored before the read, so that a value whose item fails is still in the list and is
    // released with the others.
    values.push_back(value);
    if (!p_deserializer->beginReadSingleVariableItem(i, present) || !present) {
      break;
    }
    // The result is kept until the item is closed; leaving the loop at once would end the array
    // while the reader is still inside the item.
    const bool_t read = value->readSerialized(p_deserializer);
    p_deserializer->endReadSingleVariableItem();
    if (!read) {
      break;
    }
  }
  // 254 is the item type the array was written with in writeUniforms.
  p_deserializer->endReadMultipleVariables(254);
  return values;
}

// The pointers in the list must not be used afterwards, since release may have destroyed the
// values.
void releaseAll(const std::vector<VariableValue*>& p_values) {
  for (VariableValue* value : p_values) {
    value->release();
  }
}

// Values of different kinds in one document each write their own value field into the one
// "VariableValue" structure: every kind at once, as the uniforms of a buffer (the array
// "uniforms") and as single values of aspects ("value" and others), read back whole in every
// format.
TEST_F(VariableValueFormatsTest, ValuesOfEveryKindShareOneDocumentInEveryFormat) {
  // Fetched once, so that index i means the same kind in kinds, in uniforms and in the values read
  // back.
  const std::vector<zor_test::StoredKindCase> kinds = zor_test::everyStorableKind();
  std::vector<VariableValue*> uniforms;
  for (const zor_test::StoredKindCase& kind : kinds) {
    VariableValue* value = new VariableValue(kind.tag);
    value->setName(String(kind.name.c_str()));
    kind.set(value);
    uniforms.push_back(value);
  }
  // The single values in the order that clashed: a Boolean, then a 16-bit integer, then a string.
  const size_t singles[] = {0, 3, 12};
  // Name s goes with singles[s]: "value" takes kind 0, "second" kind 3 and "third" kind 12. The
  // numbers rest on the order of everyStorableKind, so a kind inserted before them changes which
  // are picked.
  const String singleNames[] = {String("value"), String("second"), String("third")};
  for (const zor_core_test::StructureFormat& format : zor_core_test::STRUCTURE_FORMATS) {
    SCOPED_TRACE(format.m_serializer);
    ISerializer* serializer = dynamic_cast<ISerializer*>(zor_createObjectFromName(String(format.m_serializer)));
    ASSERT_NE(serializer, nullptr);
    ASSERT_TRUE(serializer->begin());
    bool_t flag = FALSE;
    // A format with a header must know the fields before the first value is written; the others go
    // straight to the data.
    if (serializer->isHeaderRequired()) {
      ASSERT_TRUE(serializer->beginWriteHeader());
      for (size_t s = 0; s < 3; ++s) {
        ASSERT_TRUE(serializer->writeHeaderSingleStructureTypeVariable(singleNames[s], uniforms[singles[s]], flag));
      }
      ASSERT_TRUE(describeUniforms(serializer, uniforms));
      serializer->endWriteHeader();
    }
    // The data follows the order of the header, the three single values and then the array,
    // because zbf values are found by their place in the table.
    for (size_t s = 0; s < 3; ++s) {
      ASSERT_TRUE(serializer->writeSingleStructureTypeVariable(singleNames[s], *uniforms[singles[s]]));
    }
    ASSERT_TRUE(writeUniforms(serializer, uniforms));
    // Copied out before end and release, as the output buffer belongs to the serializer.
    const std::string bytes(reinterpret_cast<const char*>(serializer->getOutputData()),
                            serializer->getOutputDataSize());
    serializer->end();
    serializer->release();

    IDeserializer* deserializer =
        dynamic_cast<IDeserializer*>(zor_createObjectFromName(String(format.m_deserializer)));
    ASSERT_NE(deserializer, nullptr);
    ASSERT_TRUE(deserializer->begin(bytes.data(), bytes.size()));
    for (size_t s = 0; s < 3; ++s) {
      // Built without a type, so the type checked below has to come from the document.
      VariableValue single;
      bool_t found = FALSE;
      EXPECT_TRUE(deserializer->readSingleStructureTypeVariable(singleNames[s], found, single, nullptr));
      EXPECT_TRUE(found);
      EXPECT_EQ(single.getType(), kinds[singles[s]].tag);
      EXPECT_TRUE(kinds[singles[s]].holds(&single)) << kinds[singles[s]].name;
    }
    const std::vector<VariableValue*> read = readUniforms(deserializer);
    // A wrong count does not stop the test: the loop is bounded by both sizes, and the release
    // calls below are still reached.
    EXPECT_EQ(read.size(), kinds.size());
    for (size_t i = 0; i < read.size() && i < kinds.size(); ++i) {
      EXPECT_EQ(read[i]->getType(), kinds[i].tag) << kinds[i].name;
      EXPECT_EQ(read[i]->getName(), String(kinds[i].name.c_str()));
      EXPECT_TRUE(kinds[i].holds(read[i])) << kinds[i].name;
    }
    // The values read belong to this round of the loop, while uniforms serves all formats and is
    // released after it.
    releaseAll(read);
    deserializer->end();
    deserializer->release();
  }
  releaseAll(uniforms);
}

// The zbf table lists each value field once, at an index of its own, in the order first met.
TEST_F(VariableValueFormatsTest, TheZbfTableHoldsTheUnionOfTheValueFields) {
  // The Boolean kind comes first and last. Its second appearance must add no field, so four values
  // give five names: name, type and three value fields.
  const std::vector<VariableValue*> values = {
      new VariableValue(VariableTypeEnum::ZOR_VARIABLE_BOOL), new VariableValue(VariableTypeEnum::ZOR_VARIABLE_INT16),
      new VariableValue(VariableTypeEnum::ZOR_VARIABLE_STRING), new VariableValue(VariableTypeEnum::ZOR_VARIABLE_BOOL)};
  ISerializer* serializer = dynamic_cast<ISerializer*>(zor_createObjectFromName(String("ZbfSerializer")));
  ASSERT_NE(serializer, nullptr);
  ASSERT_TRUE(serializer->begin());
  ASSERT_TRUE(serializer->beginWriteHeader());
  ASSERT_TRUE(describeUniforms(serializer, values));
  serializer->endWriteHeader();
  ASSERT_TRUE(writeUniforms(serializer, values));
  const std::string bytes(reinterpret_cast<const char*>(serializer->getOutputData()), serializer->getOutputDataSize());
  serializer->end();
  serializer->release();
  // The document now lives in bytes, so the values can go before it is read.
  releaseAll(values);

  // The concrete class is used instead of the factory because getLevel gives access to the parsed
  // table.
  ZbfDeserializer reader;
  ASSERT_TRUE(reader.begin(bytes.data(), bytes.size()));
  const ZbfStructureReadingKey* structure = nullptr;
  // Looked up by name, so the test does not depend on the id the serializer gave the structure.
  for (size_t i = 0; i < reader.getLevel().m_structuresById.getSize(); ++i) {
    if (reader.getLevel().m_structuresById[i]->m_name == String("VariableValue")) {
      structure = reader.getLevel().m_structuresById[i];
    }
  }
  ASSERT_NE(structure, nullptr);
  std::vector<std::string> names;
  // The list is in index order, so comparing the names checks the indexes along with them.
  for (size_t i = 0; i < structure->m_fieldsByIndex.getSize(); ++i) {
    names.push_back(structure->m_fieldsByIndex[i]->m_name.getData());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"name", "type", "valueBool", "valueInt16", "valueString"}));
  EXPECT_TRUE(reader.end());
}

}  // namespace
