// Shared by the variant tests: a distinctive non-default value of any plain value type, raw
// storage that shows whether a refused change wrote anything, and the WARN lines of a call.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>

namespace zor_test {

// Every byte of the value set to p_byte: a value unlike any default (no zero, identity or anchor
// default has this pattern), with finite floating-point components.
template <typename T>
T patternedValue(unsigned char p_byte) {
  static_assert(!std::is_polymorphic_v<T>, "only plain values are patterned");
  T value;
  memset(static_cast<void*>(&value), p_byte, sizeof(T));
  return value;
}

// Large enough and aligned for every value type, filled with a known byte.
struct PatternedStorage {
  static constexpr unsigned char FILL = 0x5A;
  PatternedStorage() { memset(m_bytes, FILL, sizeof(m_bytes)); }
  bool untouched() const {
    for (unsigned char byte : m_bytes) {
      if (byte != FILL) {
        return false;
      }
    }
    return true;
  }
  alignas(16) unsigned char m_bytes[256];
};

// What p_call wrote to standard output, where the logger writes without application data.
inline std::string capturedOutput(const std::function<void()>& p_call) {
  testing::internal::CaptureStdout();
  p_call();
  return testing::internal::GetCapturedStdout();
}

}  // namespace zor_test
