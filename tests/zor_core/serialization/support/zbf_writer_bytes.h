// Shared by the zbf serializer's tests: expected bytes written out by hand and joined with +,
// stored texts whose length byte the test states, the serializer's output as bytes and as hex
// (so that a mismatch shows where it lies), and a fixture with the core module initialised.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "zor_core/core_test_support.h"
#include "zor_core/serialization/zbf_serializer.h"

namespace zor_core_test {

typedef std::vector<uint8_t> Bytes;

inline Bytes operator+(Bytes p_left, const Bytes& p_right) {
  p_left.insert(p_left.end(), p_right.begin(), p_right.end());
  return p_left;
}

// A stored text: its length byte as written by hand, then its base64 characters. A length that
// does not match the characters is a mistake in the test.
inline Bytes text(uint8_t p_length, const char* p_base64) {
  EXPECT_EQ(strlen(p_base64), p_length) << p_base64;
  Bytes bytes{p_length};
  bytes.insert(bytes.end(), p_base64, p_base64 + strlen(p_base64));
  return bytes;
}

inline Bytes outputOf(const zor::ZbfSerializer& p_serializer) {
  const uint8_t* data = p_serializer.getOutputData();
  return data == nullptr ? Bytes() : Bytes(data, data + p_serializer.getOutputDataSize());
}

inline std::string hexOf(const Bytes& p_bytes) {
  std::string result;
  char digits[4];
  for (uint8_t byte : p_bytes) {
    snprintf(digits, sizeof(digits), "%02X ", byte);
    result += digits;
  }
  return result;
}

class CoreInitializedTest : public InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
  }
};

}  // namespace zor_core_test
