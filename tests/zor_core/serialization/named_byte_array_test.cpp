// A byte array written with a name converter through the real formats: the text formats store
// each value by its name (the number when it has none) and read the names back, the binary
// formats store the same bytes as without a converter.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/records/negotiation_enum_names.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/serialization_converter.h"
#include "zor_common/text/string.h"
#include "zor_core/serialization/support/structure_formats_fixture.h"

namespace zor_named_byte_array_test {

using namespace zor;

// One byte array "kinds", written and read through m_converter.
struct NamedBytes {
  Array<uint8_t> m_values;
  // May be null, as in the binary test, which compares the bytes written with and without a
  // converter.
  SerializationConverter_FUNC<uint8_t> m_converter = nullptr;

  // Called for two passes. The structure pass only declares the array and hands p_flag on; the
  // other pass writes the values, and only there does the converter take part.
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const {
    const uint32_t count = static_cast<uint32_t>(m_values.getSize());
    if (p_structurePass) {
      return p_serializer->writeHeaderMultipleUInt8Variables(String("kinds"), count, m_values.getData(), p_flag);
    }
    return p_serializer->writeMultipleUInt8Variables(String("kinds"), count, m_values.getData(), 1, FALSE,
                                                     m_converter);
  }
  bool_t readSerialized(IDeserializer* p_deserializer) {
    bool_t found = FALSE;
    // found is dropped, so only the result of the read reaches the caller. A test that cares about
    // the contents has to compare the values too.
    return p_deserializer->readMultipleUInt8Variables(String("kinds"), found, m_values, m_converter);
  }
};

// 3 is ZIP and 1 RLE; 9 names no compression.
NamedBytes makeBytes(SerializationConverter_FUNC<uint8_t> p_converter) {
  NamedBytes bytes;
  // The value without a name stands between two that have one, and the order is not sorted, so a
  // swapped or skipped element shows in the output.
  for (uint8_t value : {3, 9, 1}) {
    bytes.m_values.pushBack(value);
  }
  bytes.m_converter = p_converter;
  return bytes;
}

// Answers for every value, with no text: a list would lose the value's token.
bool_t convertToEmptyName(String& p_text, uint8_t&, bool_t p_toValue) {
  p_text.clear();
  // Succeeds only from value to text, leaving the writer with a name that has no characters. The
  // way back from text to value fails.
  return p_toValue ? FALSE : TRUE;
}

// Copied into a vector so that EXPECT_EQ can compare the values and print them when they differ.
std::vector<uint8_t> valuesOf(const NamedBytes& p_bytes) {
  return std::vector<uint8_t>(p_bytes.m_values.getData(), p_bytes.m_values.getData() + p_bytes.m_values.getSize());
}

}  // namespace zor_named_byte_array_test

// The test namespace is closed around this specialization because it belongs to a template of the
// global namespace. It must be declared before the first use that would instantiate the general
// template for NamedBytes.
template <>
inline const zor::String& zor_getNameAssociatedToType<zor_named_byte_array_test::NamedBytes>(
    const zor_named_byte_array_test::NamedBytes*) {
  // Static because the function returns a reference, which has to outlive the call.
  static const zor::String s_name("NamedBytes");
  return s_name;
}

namespace zor_named_byte_array_test {

typedef zor_core_test::StructureFormat Format;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class NamedByteArrayTest : public zor_core_test::StructureFormatsTest {};

TEST_F(NamedByteArrayTest, TextFormatsWriteNamesAndTheNumberOfAValueWithoutOne) {
  const NamedBytes named = makeBytes(&zor_convertCompressionTypeEnumName);
  // XML separates the values by white space alone, so the fallback 9 looks like any name. JSON
  // below quotes the names and leaves the number bare, which keeps the two apart.
  EXPECT_EQ(write(zor_core_test::XML_STRUCTURE_FORMAT, named),
            "<value>\n"
            "    <kinds>\n"
            "        ZIP \n"
            "        9 \n"
            "        RLE \n"
            "    </kinds>\n"
            "</value>");
  EXPECT_EQ(write(zor_core_test::JSON_STRUCTURE_FORMAT, named),
            "\"value\":{\n"
            "    \"kinds\":[\n"
            "        \"ZIP\", \n"
            "        9, \n"
            "        \"RLE\"\n"
            "    ]\n"
            "}");
}

TEST_F(NamedByteArrayTest, AnEmptyNameFailsTheXmlWrite) {
  ISerializer* serializer = dynamic_cast<ISerializer*>(zor_createObjectFromName(String("XmlSerializer")));
  ASSERT_NE(serializer, nullptr);
  ASSERT_TRUE(serializer->begin());
  const uint8_t values[] = {1, 2};
  // XML would have to store a token without characters, which a reader could not see in the list,
  // so the write reports failure instead of losing an element.
  EXPECT_FALSE(serializer->writeMultipleUInt8Variables(String("kinds"), 2, values, 0, FALSE, &convertToEmptyName));
  serializer->end();
  serializer->release();
}

TEST_F(NamedByteArrayTest, BinaryFormatsIgnoreTheConverter) {
  for (const Format& format : {zor_core_test::RAW_STRUCTURE_FORMAT, zor_core_test::ZBF_STRUCTURE_FORMAT}) {
    SCOPED_TRACE(format.m_serializer);
    // Both sides are written by the same format and differ only in the converter, so equal bytes
    // mean it had no influence.
    EXPECT_EQ(write(format, makeBytes(&zor_convertCompressionTypeEnumName)), write(format, makeBytes(nullptr)));
  }
}

TEST_F(NamedByteArrayTest, EveryFormatReadsBackWhatItWrote) {
  for (const Format& format : zor_core_test::STRUCTURE_FORMATS) {
    SCOPED_TRACE(format.m_serializer);
    const std::string bytes = write(format, makeBytes(&zor_convertCompressionTypeEnumName));
    NamedBytes readBack = makeBytes(&zor_convertCompressionTypeEnumName);
    // makeBytes has already put in the expected values. Without this clear, a read that did
    // nothing would pass.
    readBack.m_values.clear();
    ASSERT_TRUE(read(format, bytes, readBack)) << bytes;
    EXPECT_EQ(valuesOf(readBack), (std::vector<uint8_t>{3, 9, 1}));
  }
}

}  // namespace zor_named_byte_array_test
