// A non-owning view of text that lives elsewhere: a pointer and a byte length, no NUL required,
// no allocation. Parsers key maps by slices of their input with it; it compares (length first,
// then bytes) and hashes exactly like a String holding the same bytes. The viewed bytes must
// outlive the view.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/text/string_hash.h"

namespace zor {

template <typename T>
class Array;

class WrappedString {
 public:
  WrappedString() : m_data(nullptr), m_length(0) {}
  // A length of 0 views the text up to its first NUL; null gives the unbound view.
  WrappedString(const char* p_data, size_t p_length);
  WrappedString(const WrappedString& p_other) = default;
  WrappedString& operator=(const WrappedString& p_other) = default;
  // Views the text up to its first NUL; null gives the unbound view.
  WrappedString& operator=(const char* p_text);

  // Takes both fields as given: a length of 0 stays 0.
  void bindData(const char* p_data, size_t p_length) {
    m_data = p_data;
    m_length = p_length;
  }

  const char* getData() const { return m_data; }
  size_t getLength() const { return m_length; }

  // One unit (code point) per character of the viewed bytes and a final 0; the walk ends at the
  // view's length or at its first NUL, whichever comes first. Returns the array's data.
  char16* convertToUnicode16(Array<char16>& p_units) const;
  char32* convertToUnicode32(Array<char32>& p_codePoints) const;

  bool_t operator==(const WrappedString& p_other) const;
  bool_t operator!=(const WrappedString& p_other) const;
  bool_t operator<(const WrappedString& p_other) const;
  bool_t operator<=(const WrappedString& p_other) const;
  bool_t operator>(const WrappedString& p_other) const;
  bool_t operator>=(const WrappedString& p_other) const;
  bool_t operator==(const char* p_text) const;
  bool_t operator!=(const char* p_text) const;
  bool_t operator<(const char* p_text) const;
  bool_t operator<=(const char* p_text) const;
  bool_t operator>(const char* p_text) const;
  bool_t operator>=(const char* p_text) const;
  bool_t operator==(const char16* p_units) const;
  bool_t operator!=(const char16* p_units) const;
  bool_t operator<(const char16* p_units) const;
  bool_t operator<=(const char16* p_units) const;
  bool_t operator>(const char16* p_units) const;
  bool_t operator>=(const char16* p_units) const;
  bool_t operator==(const char32* p_units) const;
  bool_t operator!=(const char32* p_units) const;
  bool_t operator<(const char32* p_units) const;
  bool_t operator<=(const char32* p_units) const;
  bool_t operator>(const char32* p_units) const;
  bool_t operator>=(const char32* p_units) const;

 private:
  // Length-first comparison against (bytes, length).
  int32_t compare(const char* p_bytes, size_t p_length) const;
  int32_t compareUnicode16(const char16* p_units) const;
  int32_t compareUnicode32(const char32* p_units) const;

  const char* m_data;
  uint64_t m_length;
};

bool_t operator==(const char* p_left, const WrappedString& p_right);
bool_t operator!=(const char* p_left, const WrappedString& p_right);
bool_t operator<(const char* p_left, const WrappedString& p_right);
bool_t operator<=(const char* p_left, const WrappedString& p_right);
bool_t operator>(const char* p_left, const WrappedString& p_right);
bool_t operator>=(const char* p_left, const WrappedString& p_right);
bool_t operator==(const char16* p_left, const WrappedString& p_right);
bool_t operator!=(const char16* p_left, const WrappedString& p_right);
bool_t operator<(const char16* p_left, const WrappedString& p_right);
bool_t operator<=(const char16* p_left, const WrappedString& p_right);
bool_t operator>(const char16* p_left, const WrappedString& p_right);
bool_t operator>=(const char16* p_left, const WrappedString& p_right);
bool_t operator==(const char32* p_left, const WrappedString& p_right);
bool_t operator!=(const char32* p_left, const WrappedString& p_right);
bool_t operator<(const char32* p_left, const WrappedString& p_right);
bool_t operator<=(const char32* p_left, const WrappedString& p_right);
bool_t operator>(const char32* p_left, const WrappedString& p_right);
bool_t operator>=(const char32* p_left, const WrappedString& p_right);

}  // namespace zor
