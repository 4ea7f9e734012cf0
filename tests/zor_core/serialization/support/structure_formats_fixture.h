// Shared by the tests that take a plain record through the real object formats: the four formats
// by their serializer and deserializer class names, and a fixture that writes one record as the
// structure-type variable "value" (with the header pass a format asks for) and reads it back.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "zor_common/base/types.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/core_test_support.h"

namespace zor_core_test {

struct StructureFormat {
  const char* m_serializer;
  const char* m_deserializer;
};

inline const StructureFormat RAW_STRUCTURE_FORMAT = {"RawSerializer", "RawDeserializer"};
inline const StructureFormat ZBF_STRUCTURE_FORMAT = {"ZbfSerializer", "ZbfDeserializer"};
inline const StructureFormat XML_STRUCTURE_FORMAT = {"XmlSerializer", "XmlDeserializer"};
inline const StructureFormat JSON_STRUCTURE_FORMAT = {"JsonSerializer", "JsonDeserializer"};
// In that order.
inline const StructureFormat STRUCTURE_FORMATS[] = {RAW_STRUCTURE_FORMAT, ZBF_STRUCTURE_FORMAT, XML_STRUCTURE_FORMAT,
                                                    JSON_STRUCTURE_FORMAT};

class StructureFormatsTest : public InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
  }

  // The document of one structure-type variable "value", with the header pass the format asks for.
  template <typename T>
  std::string write(const StructureFormat& p_format, const T& p_value) {
    zor::ISerializer* serializer =
        dynamic_cast<zor::ISerializer*>(zor_createObjectFromName(zor::String(p_format.m_serializer)));
    EXPECT_NE(serializer, nullptr);
    if (serializer == nullptr) {
      return std::string();
    }
    const zor::String name("value");
    EXPECT_TRUE(serializer->begin());
    if (serializer->isHeaderRequired()) {
      EXPECT_TRUE(serializer->beginWriteHeader());
      zor::bool_t flag = FALSE;
      EXPECT_TRUE(serializer->writeHeaderSingleStructureTypeVariable(name, &p_value, flag));
      serializer->endWriteHeader();
    }
    EXPECT_TRUE(serializer->writeSingleStructureTypeVariable(name, p_value));
    const std::string bytes(reinterpret_cast<const char*>(serializer->getOutputData()),
                            serializer->getOutputDataSize());
    serializer->end();
    serializer->release();
    return bytes;
  }

  // True when "value" was found and read.
  template <typename T>
  zor::bool_t read(const StructureFormat& p_format, const std::string& p_bytes, T& p_value) {
    zor::IDeserializer* deserializer =
        dynamic_cast<zor::IDeserializer*>(zor_createObjectFromName(zor::String(p_format.m_deserializer)));
    EXPECT_NE(deserializer, nullptr);
    if (deserializer == nullptr) {
      return FALSE;
    }
    zor::bool_t found = FALSE;
    const zor::bool_t read = deserializer->begin(p_bytes.data(), p_bytes.size()) &&
                             deserializer->readSingleStructureTypeVariable(zor::String("value"), found, p_value, nullptr);
    deserializer->end();
    deserializer->release();
    return read && found;
  }
};

}  // namespace zor_core_test
