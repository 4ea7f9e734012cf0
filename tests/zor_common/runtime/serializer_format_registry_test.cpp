/*
 * Checks the table that maps a file format key to a serializer format, and the two lookups that
 * turn such a key into a serializer or deserializer. The fixture creates application data for each
 * test and sends its log to stdout, where gtest can capture the messages that tell the failures
 * apart. Its tests fill the table through zor_addSerializerFileFormat, then look into it directly
 * or ask for an object. The last test uses no fixture because it needs the global application data
 * to be null.
 */
#include "zor_common/runtime/serializer_format_registry.h"

#include <gtest/gtest.h>

#include <string>

#include "zor_common/application/application_data.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/runtime/factory_test_object.h"
#include "zor_common/runtime/object_factory.h"

namespace serializer_format_registry_test {

using zor::ApplicationData;
using zor::String;
using zor_test::FactoryTestObject;

constexpr zor::GUID_t IMPOSTOR_GUID = zor_makeGUID("2f8d6e3a-7c5b-4d4a-9e0f-9a8b7c6d5e4f");

// A class under the zbf serializer's name that is no serializer at all.
class ZbfImpostor : public FactoryTestObject {
 public:
  // The base class counts live instances, so the release test can tell whether an object created
  // under this name went away again.
  ZbfImpostor() : FactoryTestObject("ZbfSerializer", IMPOSTOR_GUID, "", nullptr) {}
};

std::string text(const String& p_string) { return std::string(p_string.getData(), p_string.getLength()); }

class SerializerFormatRegistry : public testing::Test {
 protected:
  void SetUp() override {
    m_appData = new ApplicationData(TRUE, FALSE);
    // Log lines must reach stdout, because the tests compare them through CaptureStdout.
    m_appData->m_logStream = stdout;
    m_appData->m_logFileOpened = TRUE;
    ASSERT_EQ(m_appData->commonInitialize(), TRUE);
  }
  void TearDown() override {
    m_appData->deinitialize();
    // Clearing the global pointer restores the state that the test without application data
    // asserts before it starts.
    zor_setApplicationData(nullptr);
  }

  // Reads the table itself, so a mapping can be checked without a serializer class being
  // registered. A missing key gives "(none)", which differs from a key mapped to an empty format.
  std::string formatOf(const char* p_key) {
    auto found = m_appData->m_serializerFileFormats.find(p_key);
    return found == m_appData->m_serializerFileFormats.end() ? "(none)" : text(found->m_second);
  }

  ApplicationData* m_appData = nullptr;
};

TEST_F(SerializerFormatRegistry, TheFirstRegistrationOfAKeyStays) {
  zor_addSerializerFileFormat("zgp", "zbf");
  zor_addSerializerFileFormat("zgp", "xml");
  zor_addSerializerFileFormat("rmg", "raw");
  EXPECT_EQ(formatOf("zgp"), "zbf");
  EXPECT_EQ(formatOf("rmg"), "raw");
  EXPECT_EQ(formatOf("ZGP"), "(none)");
  // Three registrations leave two entries: the second "zgp" neither replaced "zbf" nor added a
  // row.
  EXPECT_EQ(m_appData->m_serializerFileFormats.getSize(), 2u);
}

TEST_F(SerializerFormatRegistry, AKeyNobodyMappedOrMappedToNoFormatGivesNull) {
  // This key exists but its format leads to no class, so the message names both, the format "ZBF"
  // in parentheses and then the key.
  zor_addSerializerFileFormat("odd", "ZBF");
  zor_addSerializerFileFormat("yaml", "yaml");
  struct LookUpCase {
    const char* m_key;
    std::string m_serializerMessage;
    std::string m_deserializerMessage;
  };
  const LookUpCase cases[] = {
      {"zgp", "Serializer not found for file format: zgp", "Deserializer not found for file format: zgp"},
      {"odd", "Unable to find serializer (ZBF) for format: odd", "Unable to find deserializer (ZBF) for format: odd"},
      {"yaml", "Unable to find serializer (yaml) for format: yaml",
       "Unable to find deserializer (yaml) for format: yaml"},
  };
  for (const LookUpCase& c : cases) {
    SCOPED_TRACE(c.m_key);
    testing::internal::CaptureStdout();
    EXPECT_EQ(zor_getSerializerFromFileFormat(c.m_key), nullptr);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("zor_getSerializerFromFileFormat(const zor::String&) - " + c.m_serializerMessage + "\n"),
              std::string::npos)
        << log;
    testing::internal::CaptureStdout();
    EXPECT_EQ(zor_getDeserializerFromFileFormat(c.m_key), nullptr);
    log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("zor_getDeserializerFromFileFormat(const zor::String&) - " + c.m_deserializerMessage + "\n"),
              std::string::npos)
        << log;
  }
}

TEST_F(SerializerFormatRegistry, AClassUnderTheFormatsNameThatIsNoSerializerIsReleased) {
  zor_addObjectAllocator<ZbfImpostor>();
  zor_addSerializerFileFormat("zbf", "zbf");
  // Taken after the registration and just before the lookups, so the difference measures what the
  // lookups leave behind.
  const int liveBefore = FactoryTestObject::getLiveCount().load();
  testing::internal::CaptureStdout();
  EXPECT_EQ(zor_getSerializerFromFileFormat("zbf"), nullptr);
  // The deserializer's class is not registered at all.
  EXPECT_EQ(zor_getDeserializerFromFileFormat("zbf"), nullptr);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(FactoryTestObject::getLiveCount().load(), liveBefore);
}

TEST(SerializerFormatRegistryWithoutApplicationData, EveryOperationWarnsAndGivesNull) {
  ASSERT_EQ(zor_getApplicationData(), nullptr);
  testing::internal::CaptureStdout();
  zor_addSerializerFileFormat("zgp", "zbf");
  EXPECT_EQ(zor_getSerializerFromFileFormat("zgp"), nullptr);
  EXPECT_EQ(zor_getDeserializerFromFileFormat("zgp"), nullptr);
  // Comparing the whole output also fixes the order of the three warnings and rules out further
  // lines.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "WARN : Application data is NULL, cannot add serializer zbf for file format: zgp\n"
            "WARN : Application data is NULL, cannot get serializer from file format: zgp\n"
            "WARN : Application data is NULL, cannot get deserializer from file format: zgp\n");
}

}  // namespace serializer_format_registry_test
