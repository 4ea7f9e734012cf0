// Shared by the XML tests: byte arrays made from and read back as text, and a fixture with the
// core module initialised.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "zor_common/containers/array.h"
#include "zor_core/core_test_support.h"

namespace zor_xml_test {

// A new array (one reference, the caller's) holding the bytes of p_text.
inline zor::Array<uint8_t>* makeBytes(const std::string& p_text) {
  zor::Array<uint8_t>* bytes = new zor::Array<uint8_t>();
  bytes->pushBackRange(reinterpret_cast<const uint8_t*>(p_text.data()), p_text.size());
  return bytes;
}

inline std::string textOf(const zor::Array<uint8_t>* p_bytes) {
  if (p_bytes == nullptr || p_bytes->getSize() == 0) {
    return std::string();
  }
  return std::string(reinterpret_cast<const char*>(p_bytes->getData()), p_bytes->getSize());
}

class CoreFixture : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
  }
};

}  // namespace zor_xml_test
