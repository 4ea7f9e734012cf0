// The table behind an enum text converter: turns the name of a one-byte enum member into its
// value and back, so that the text serializers store enum fields by name. Each converter function
// keeps one instance for the whole process; its two maps are filled on the first conversion, by
// whichever thread makes it, and only read afterwards.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/rw_lock.h"

namespace zor {

// The signature that the serializers' one-byte operations take: direction TRUE turns the text into
// the value, FALSE the value into the text; FALSE when there is no row, the other argument then
// left as it was.
typedef bool_t (*EnumTextConverterFunction)(String& p_text, uint8_t& p_value, bool_t p_textToValue);

class EnumTextConverter {
 public:
  // The rows are p_names[i] for the value i (i below p_nameCount), then, unless
  // p_separatorNames is null, p_separatorNames[i] for the value 128 + i (i below 16). The texts
  // must live as long as the converter and be distinct, as must the values.
  EnumTextConverter(const char* const* p_names, unsigned int p_nameCount, const char* const* p_separatorNames);
  // Converters live until the process ends; a converter destroyed earlier must not be in use.
  ~EnumTextConverter() = default;
  EnumTextConverter(const EnumTextConverter&) = delete;
  EnumTextConverter& operator=(const EnumTextConverter&) = delete;

  static constexpr unsigned int SEPARATOR_COUNT = 16;
  static constexpr uint8_t FIRST_SEPARATOR_VALUE = 128;

  // Exact, case-sensitive matching; no digits are read as numbers.
  bool_t convert(String& p_text, uint8_t& p_value, bool_t p_textToValue);

  // Entries of each map, the rows being inserted first when nobody converted yet.
  uint64_t getTextCount();
  uint64_t getValueCount();

 private:
  void fillOnce();

  const char* const* m_names;
  unsigned int m_nameCount;
  const char* const* m_separatorNames;
  HashMap<String, uint8_t> m_textToValue;
  HashMap<uint8_t, String> m_valueToText;
  // Filling takes both for writing, text-to-value first; a lookup takes only its direction's lock
  // for reading, so the two directions never wait for each other.
  RWLock m_textToValueLock;
  RWLock m_valueToTextLock;
  // Read before any lock (acquire) and set under both write locks (release).
  uint32_t m_filled;
};

}  // namespace zor
