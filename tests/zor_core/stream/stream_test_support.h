// Shared by the stream tests: an installed application data with the core module initialised, so
// the streams are created through their interfaces as every caller creates them, and helpers to
// turn bytes and texts into each other.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "zor_common/containers/array.h"
#include "zor_common/text/string.h"
#include "zor_core/core_test_support.h"

namespace zor_stream_test {

inline std::string text(const zor::String& p_string) { return std::string(p_string.getData(), p_string.getLength()); }

inline std::string bytes(const zor::Array<unsigned char>& p_array) {
  return std::string(reinterpret_cast<const char*>(p_array.getData()), p_array.getSize());
}

inline void fill(zor::Array<unsigned char>& p_array, const std::string& p_bytes) {
  p_array.clear();
  p_array.pushBackRange(reinterpret_cast<const unsigned char*>(p_bytes.data()), p_bytes.size());
}

class CoreStreamTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
  }
};

}  // namespace zor_stream_test
