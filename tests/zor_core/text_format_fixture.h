// Shared by the text object format tests: a fixture that creates a format's serializer and
// deserializer by class name, has the test's own classes registered, and runs documents through
// them, both piece by piece and as whole data documents.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "zor_common/containers/array.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/core_test_support.h"

namespace zor_core_test {

// The warnings of a captured log, each from its level on ("WARN  core <function> - <message>"),
// one a line.
inline std::string warningsOf(const std::string& p_log) {
  std::string lines;
  size_t at = 0;
  while ((at = p_log.find("WARN  ", at)) != std::string::npos) {
    const size_t end = p_log.find('\n', at);
    lines += p_log.substr(at, end - at) + "\n";
    at = end;
  }
  return lines;
}

class TextFormatFixture : public InstalledApplicationData {
 protected:
  TextFormatFixture(const char* p_serializerClass, const char* p_deserializerClass, const char* p_format)
      : m_serializerClass(p_serializerClass), m_deserializerClass(p_deserializerClass), m_format(p_format) {}

  // Registers the allocators of the classes the tests write and read.
  virtual void addObjectAllocators() = 0;

  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
    addObjectAllocators();
    m_serializer = dynamic_cast<zor::ISerializer*>(zor_createObjectFromName(zor::String(m_serializerClass)));
    m_deserializer = dynamic_cast<zor::IDeserializer*>(zor_createObjectFromName(zor::String(m_deserializerClass)));
    ASSERT_NE(m_serializer, nullptr);
    ASSERT_NE(m_deserializer, nullptr);
  }
  void TearDown() override {
    if (m_serializer != nullptr) {
      m_serializer->release();
    }
    if (m_deserializer != nullptr) {
      m_deserializer->release();
    }
    InstalledApplicationData::TearDown();
  }

  // The text that p_write makes between begin and end.
  template <typename F>
  std::string write(F p_write) {
    EXPECT_TRUE(m_serializer->begin());
    p_write(m_serializer);
    const uint8_t* data = m_serializer->getOutputData();
    const std::string text = data != nullptr ? std::string(reinterpret_cast<const char*>(data),
                                                           m_serializer->getOutputDataSize())
                                             : std::string();
    EXPECT_TRUE(m_serializer->end());
    return text;
  }

  // p_read run on the document p_text between begin and end; p_text outlives the run.
  template <typename F>
  void read(const std::string& p_text, F p_read) {
    ASSERT_TRUE(m_deserializer->begin(p_text.data(), p_text.size()));
    p_read(m_deserializer);
    EXPECT_TRUE(m_deserializer->end());
  }

  // A whole data document of p_object in the fixture's format.
  std::string save(zor::IObject* p_object) {
    zor::Array<unsigned char> out;
    EXPECT_TRUE(zor_saveToData(p_object, out, zor::String(m_format), TRUE, zor::String()));
    return out.getSize() == 0 ? std::string()
                              : std::string(reinterpret_cast<const char*>(out.getData()), out.getSize());
  }

  // The object of a data document, or null.
  zor::IObject* load(const std::string& p_text) {
    zor::Array<unsigned char> data;
    data.pushBackRange(reinterpret_cast<const unsigned char*>(p_text.data()), p_text.size());
    return zor_loadFromData(data, zor::String(m_format), zor::String());
  }

  zor::ISerializer* m_serializer = nullptr;
  zor::IDeserializer* m_deserializer = nullptr;

 private:
  const char* m_serializerClass;
  const char* m_deserializerClass;
  const char* m_format;
};

}  // namespace zor_core_test
