// The typed block of per-vertex values: its type names both ways and their misses, the type in the
// text formats by name or number, the byte rows of a text format, counts stored as given in every
// format, a stated byte count that the document cannot hold, and the first conversions made by two
// threads at once.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

#include "zor_common/project/i_mesh_vertex_attributes.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_project/element/element_test_support.h"
#include "zor_project/mesh/mesh_vertex_attributes.h"
#include "zor_project/project_test_support.h"

namespace zor_mesh_vertex_attributes_test {

using namespace zor;
using namespace zor_element_test::document_names;

class MeshVertexAttributesTest : public zor_project_test::ProjectTest {};

IMeshVertexAttributes* makeBlock(VariableTypeEnum p_type, uint32_t p_size, uint32_t p_items, uint32_t p_bytes) {
  IMeshVertexAttributes* block = zor_createObject<IMeshVertexAttributes>();
  EXPECT_NE(block, nullptr);
  block->setType(p_type);
  block->setSize(p_size);
  block->setItems(p_items);
  Array<uint8_t> data;
  for (uint32_t i = 0; i < p_bytes; ++i) {
    data.pushBack(static_cast<uint8_t>(100 + i));
  }
  block->setData(data);
  return block;
}

std::string bytesOf(const IMeshVertexAttributes* p_block) {
  const Array<uint8_t>& data = p_block->getData();
  return std::string(reinterpret_cast<const char*>(data.getData()), data.getSize());
}

TEST(MeshVertexAttributesTypeNames, NamesBothWaysAndMissesChangeNothing) {
  String name;
  int16_t type = 0;
  name = "VECTOR3_FLOAT";
  ASSERT_TRUE(MeshVertexAttributes::convertTypeName(name, type, TRUE));
  EXPECT_EQ(type, 23);
  type = 74;
  ASSERT_TRUE(MeshVertexAttributes::convertTypeName(name, type, FALSE));
  EXPECT_STREQ(name.getData(), "COLOR_RGBA_DOUBLE");

  // The string type has no name, nor has a name written in another case.
  name = "kept";
  type = 12;
  EXPECT_FALSE(MeshVertexAttributes::convertTypeName(name, type, FALSE));
  EXPECT_STREQ(name.getData(), "kept");
  EXPECT_EQ(type, 12);
  name = "vector3_float";
  EXPECT_FALSE(MeshVertexAttributes::convertTypeName(name, type, TRUE));
  EXPECT_STREQ(name.getData(), "vector3_float");
  EXPECT_EQ(type, 12);
}

// Run in a process of its own, so that the table is really made by these calls.
TEST(MeshVertexAttributesTypeNamesDeathTest, TwoThreadsMakingTheFirstCallsBothFindTheirRow) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::atomic<int> ready(0);
        std::atomic<int> right(0);
        auto use = [&](bool p_toType) {
          ready.fetch_add(1);
          while (ready.load() < 2) {
          }
          String name(p_toType ? "MATRIX4x4_DOUBLE" : "");
          int16_t type = p_toType ? 0 : 55;
          if (MeshVertexAttributes::convertTypeName(name, type, p_toType ? TRUE : FALSE) &&
              (p_toType ? type == 34 : std::string(name.getData()) == "RECT_SIZE_FLOAT")) {
            right.fetch_add(1);
          }
        };
        std::thread first(use, true);
        std::thread second(use, false);
        first.join();
        second.join();
        std::exit(right.load() == 2 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(MeshVertexAttributesTest, TextFormatsWriteTheTypeByNameOrByNumberAndBytesInRoughlySquareRows) {
  IMeshVertexAttributes* named = makeBlock(VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT, 12, 1, 10);
  IMeshVertexAttributes* unnamed = makeBlock(VariableTypeEnum::ZOR_VARIABLE_INT16, 2, 5, 0);
  const std::string namedXml = writeDocument("XmlSerializer", named);
  const std::string unnamedXml = writeDocument("XmlSerializer", unnamed);
  EXPECT_TRUE(contains(namedXml, "type=\"VECTOR3_FLOAT\" size=\"12\" items=\"1\"")) << namedXml;
  EXPECT_TRUE(contains(unnamedXml, "type=\"4\"")) << unnamedXml;
  // Ten bytes: rows of floor(sqrt(10)) values and a last row of one.
  EXPECT_TRUE(contains(namedXml, "100 101 102 \n")) << namedXml;
  EXPECT_TRUE(contains(namedXml, "103 104 105 \n")) << namedXml;
  EXPECT_TRUE(contains(namedXml, "106 107 108 \n")) << namedXml;
  EXPECT_TRUE(contains(namedXml, "109 \n")) << namedXml;
  EXPECT_FALSE(contains(namedXml, "108 109")) << namedXml;
  const std::string json = writeDocument("JsonSerializer", unnamed);
  EXPECT_TRUE(contains(json, "\"type\": 4") || contains(json, "\"type\":4")) << json;
  for (const char* format : {"XmlDeserializer", "JsonDeserializer"}) {
    SCOPED_TRACE(format);
    IMeshVertexAttributes* back[2] = {nullptr, nullptr};
    const std::string documents[2] = {
        std::string(format) == "XmlDeserializer" ? namedXml : writeDocument("JsonSerializer", named),
        std::string(format) == "XmlDeserializer" ? unnamedXml : json};
    for (int i = 0; i < 2; ++i) {
      back[i] = dynamic_cast<IMeshVertexAttributes*>(readDocument(format, documents[i]));
      ASSERT_NE(back[i], nullptr);
    }
    EXPECT_EQ(back[0]->getType(), VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT);
    EXPECT_EQ(bytesOf(back[0]), bytesOf(named));
    EXPECT_EQ(back[1]->getType(), VariableTypeEnum::ZOR_VARIABLE_INT16);
    back[0]->release();
    back[1]->release();
  }
  named->release();
  unnamed->release();
}

// Counts and bytes that do not agree are kept as they are, in every format; clear gives the new
// object's values back.
TEST_F(MeshVertexAttributesTest, CountsAndBytesThatDisagreeAreKeptInEveryFormat) {
  IMeshVertexAttributes* block = makeBlock(VariableTypeEnum::ZOR_VARIABLE_FLOAT, 12, 3, 7);
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    IMeshVertexAttributes* back =
        dynamic_cast<IMeshVertexAttributes*>(readDocument(format.m_deserializer, writeDocument(format.m_serializer, block)));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getType(), VariableTypeEnum::ZOR_VARIABLE_FLOAT);
    EXPECT_EQ(back->getSize(), 12u);
    EXPECT_EQ(back->getItems(), 3u);
    EXPECT_EQ(bytesOf(back), bytesOf(block));
    back->release();
  }
  block->setData(Array<uint8_t>());
  EXPECT_EQ(block->getData().getSize(), 0u);
  EXPECT_EQ(block->getSize(), 12u);
  block->getMutableData().pushBack(9);
  block->clear();
  EXPECT_EQ(block->getType(), VariableTypeEnum::ZOR_VARIABLE_NONE);
  EXPECT_EQ(block->getSize(), 0u);
  EXPECT_EQ(block->getItems(), 0u);
  EXPECT_EQ(block->getData().getSize(), 0u);
  block->release();
}

// A raw document whose byte block states more bytes than the document holds is refused before
// anything is allocated for them.
TEST_F(MeshVertexAttributesTest, AByteCountPastTheDocumentIsRefused) {
  IMeshVertexAttributes* block = makeBlock(VariableTypeEnum::ZOR_VARIABLE_UINT32, 1, 1, 3);
  std::string raw = writeDocument("RawSerializer", block);
  const std::string stored("\x03\x64\x65\x66", 4);
  const size_t at = raw.find(stored);
  ASSERT_NE(at, std::string::npos);
  // 0x7FFFFFFF in base 128.
  raw.replace(at, 1, std::string("\xFF\xFF\xFF\xFF\x07", 5));
  IObject* back = reinterpret_cast<IObject*>(1);
  const std::string log = captureStdout([&] { back = readDocument("RawDeserializer", raw); });
  EXPECT_EQ(back, nullptr);
  EXPECT_TRUE(contains(log, "exceeds the input")) << log;
  block->release();
}

}  // namespace zor_mesh_vertex_attributes_test
