// The data-file loaders over stand-in deserializers registered under the format classes' names:
// the container checks of the binary formats, and the trust the loaders give their readers, which
// lets a document's deferred-file placeholder be followed below the document's directory.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "zor_common/records/file_format_header.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/runtime/serializer_format_registry.h"
#include "zor_core/serialization/object_templates_support.h"

namespace object_templates_test {
namespace {

using zor::GUID_t;
using zor::IObject;
using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;

// The data-file functions over the real formats, with the templates' test classes registered.
class DataFileTest : public ObjectTemplatesTest {};

std::string loadLog(const zor::Array<unsigned char>& p_data, const char* p_format, IObject** p_object) {
  return captureStdout([&] { *p_object = zor_loadFromData(p_data, String(p_format), String("/data")); });
}

TEST_F(DataFileTest, ABinaryContainerIsCheckedBeforeItsPayloadIsRead) {
  struct ContainerCase {
    const char* m_name;
    const GUID_t* m_identifier;
    size_t m_size;
    const char* m_message;
  };
  const ContainerCase cases[] = {
      {"too short for the identifier", &ZOR_RAW_FORMAT_GUID, 10, "Unable to deserialize data. Not enough data"},
      {"no known identifier", nullptr, 40, "Unable to deserialize data. Corrupted header identifier"},
      {"a zbf container", &ZOR_ZBF_FORMAT_GUID, 40, "Unable to deserialize raw format because file format is zbf"},
      {"too short for checksum and length", &ZOR_RAW_FORMAT_GUID, 20, "Unable to deserialize data. Not enough data"},
      {"a checksum that does not match", &ZOR_RAW_FORMAT_GUID, 40, "Unable to deserialize data. Corrupted data"},
      {"an empty payload", &ZOR_RAW_FORMAT_GUID, 32, "Unable to deserialize data. Not enough data"},
  };
  for (const ContainerCase& c : cases) {
    SCOPED_TRACE(c.m_name);
    zor::Array<unsigned char> data;
    ASSERT_TRUE(data.resize(c.m_size));
    memset(data.getData(), 0x5a, c.m_size);
    if (c.m_identifier != nullptr) {
      memcpy(data.getData(), c.m_identifier->m_bytes, c.m_size < 16 ? c.m_size : 16);
    }
    if (c.m_size >= 32) {
      // The stored payload length: everything after the header.
      const uint64_t length = c.m_size - 32;
      for (int i = 0; i < 8; ++i) {
        data[24 + i] = static_cast<unsigned char>(length >> (8 * i));
      }
    }
    IObject* object = nullptr;
    const std::string log = loadLog(data, "raw", &object);
    EXPECT_EQ(object, nullptr);
    EXPECT_TRUE(contains(log, c.m_message)) << log;
  }
  IObject* object = nullptr;
  const std::string log = loadLog(zor::Array<unsigned char>(), "nosuch", &object);
  EXPECT_EQ(object, nullptr);
  EXPECT_TRUE(contains(log, "Unable to find deserializer for format: nosuch")) << log;
}

TEST_F(DataFileTest, TheLoaderTrustsItsReaderSoADeferredFileBelowTheDocumentIsFollowed) {
  // A document of the text format: the declaration, the file header and a placeholder.
  IObject* object = zor_createObject<IObject>();
  object->setDeferredFile(String("images/a.xml"));
  zor::Array<unsigned char> document;
  ASSERT_TRUE(zor_saveToData(object, document, String("xml"), FALSE, String("/data")));
  object->release();

  IObject* loaded = reinterpret_cast<IObject*>(0x10);
  const std::string log = loadLog(document, "xml", &loaded);
  EXPECT_EQ(loaded, nullptr);
  // The placeholder was followed to its file, below the document's directory, which is missing.
  EXPECT_TRUE(contains(log, "Unable to open file: /data/images/a.xml for reading")) << log;
  EXPECT_TRUE(contains(log, "The object cannot be deserialized from data: bad data format")) << log;
  EXPECT_FALSE(contains(log, "only accepted from trusted data")) << log;

  // The header's format must be the one asked for.
  zor::FileFormatHeader header;
  header.m_format = "zgp";
  zor::ISerializer* serializer = dynamic_cast<zor::ISerializer*>(zor_createObjectFromName(String("XmlSerializer")));
  ASSERT_NE(serializer, nullptr);
  ASSERT_TRUE(serializer->begin());
  IObject* plain = zor_createObject<IObject>();
  ASSERT_TRUE(serializer->writeHeaderAndObjectToFile(header, plain));
  plain->release();
  zor::Array<unsigned char> other;
  other.pushBackRange(serializer->getOutputData(), serializer->getOutputDataSize());
  serializer->end();
  serializer->release();
  const std::string wrongFormat = loadLog(other, "xml", &loaded);
  EXPECT_EQ(loaded, nullptr);
  EXPECT_TRUE(contains(wrongFormat, "The file format: zgp doesn't match the requested format: xml")) << wrongFormat;
}

}  // namespace
}  // namespace object_templates_test
