// Shared by the raw format's tests: expected documents built from byte parts, and a fixture with
// the core module initialised and a raw serializer and deserializer made by their class names.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_core/core_test_support.h"

namespace zor_core_test {

typedef std::vector<uint8_t> Bytes;

inline Bytes ascii(const std::string& p_text) { return Bytes(p_text.begin(), p_text.end()); }

inline Bytes concat(std::initializer_list<Bytes> p_parts) {
  Bytes all;
  for (const Bytes& part : p_parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

class RawFormatFixture : public InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
    m_serializer = dynamic_cast<zor::ISerializer*>(zor_createObjectFromName(zor::String("RawSerializer")));
    m_deserializer = dynamic_cast<zor::IDeserializer*>(zor_createObjectFromName(zor::String("RawDeserializer")));
    ASSERT_NE(m_serializer, nullptr);
    ASSERT_NE(m_deserializer, nullptr);
  }
  void TearDown() override {
    m_serializer->release();
    m_deserializer->release();
    InstalledApplicationData::TearDown();
  }

  zor::ISerializer* m_serializer = nullptr;
  zor::IDeserializer* m_deserializer = nullptr;
};

}  // namespace zor_core_test
