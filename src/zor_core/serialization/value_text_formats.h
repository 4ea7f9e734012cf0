// The default text of one value of each value family, as the text object formats' writers take
// them: function objects, so a writer can be one template over every family.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/text/string.h"
#include "zor_core/serialization/value_text.h"

namespace zor {

struct FormatBoolean {
  void operator()(bool_t p_value, String& p_out) const { ValueText::formatBoolean(p_value, p_out); }
};
struct FormatFloat {
  void operator()(float p_value, String& p_out) const { ValueText::formatFloat(p_value, p_out); }
};
struct FormatDouble {
  void operator()(double p_value, String& p_out) const { ValueText::formatDouble(p_value, p_out); }
};

// The 32- or 64-bit family each integer type is written in, with its sign.
template <typename T>
struct WideType {
  typedef T Type;
};
template <>
struct WideType<int8_t> {
  typedef int32_t Type;
};
template <>
struct WideType<int16_t> {
  typedef int32_t Type;
};
template <>
struct WideType<uint8_t> {
  typedef uint32_t Type;
};
template <>
struct WideType<uint16_t> {
  typedef uint32_t Type;
};

template <typename T>
struct FormatInteger {
  typedef typename WideType<T>::Type W;
  bool_t m_hexadecimal;
  void operator()(T p_value, String& p_out) const {
    if constexpr (sizeof(W) == 8 && static_cast<W>(-1) < 0) {
      ValueText::formatInt64(p_value, m_hexadecimal, p_out);
    } else if constexpr (sizeof(W) == 8) {
      ValueText::formatUInt64(p_value, m_hexadecimal, p_out);
    } else if constexpr (static_cast<W>(-1) < 0) {
      ValueText::formatInt32(p_value, m_hexadecimal, p_out);
    } else {
      ValueText::formatUInt32(p_value, m_hexadecimal, p_out);
    }
  }
};

}  // namespace zor
