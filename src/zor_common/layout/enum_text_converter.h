// The table behind an enum text converter: turns the name of a one-byte enum member into its
// value and back, so that the text serializers store enum fields by name. Each converter function
// keeps one instance for the whole process; its two maps are filled on the first conversion, by
// whichever thread makes it, and only read afterwards.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/layout/enum_name_table.h"
#include "zor_common/text/string.h"

namespace zor {

// The signature that the serializers' one-byte operations take: direction TRUE turns the text into
// the value, FALSE the value into the text; FALSE when there is no row, the other argument then
// left as it was.
typedef bool_t (*EnumTextConverterFunction)(String& p_text, uint8_t& p_value, bool_t p_textToValue);

// The rows of a one-byte enumeration whose members are numbered from 0, with up to 16 separator
// members from 128, over the shared name table.
class EnumTextConverter {
 public:
  static constexpr unsigned int SEPARATOR_COUNT = 16;
  static constexpr uint8_t FIRST_SEPARATOR_VALUE = 128;
  static constexpr unsigned int MAX_NAME_COUNT = FIRST_SEPARATOR_VALUE;

  // The rows are p_names[i] for the value i (i below p_nameCount, at most MAX_NAME_COUNT), then,
  // unless p_separatorNames is null, p_separatorNames[i] for the value 128 + i (i below 16). The
  // texts must live as long as the converter and be distinct, as must the values.
  EnumTextConverter(const char* const* p_names, unsigned int p_nameCount, const char* const* p_separatorNames);
  // Converters live until the process ends; a converter destroyed earlier must not be in use.
  ~EnumTextConverter() = default;
  EnumTextConverter(const EnumTextConverter&) = delete;
  EnumTextConverter& operator=(const EnumTextConverter&) = delete;

  // Exact, case-sensitive matching; no digits are read as numbers.
  bool_t convert(String& p_text, uint8_t& p_value, bool_t p_textToValue) {
    return m_table.convert(p_text, p_value, p_textToValue);
  }

  // Entries of each map, the rows being inserted first when nobody converted yet.
  uint64_t getTextCount() { return m_table.getNameCount(); }
  uint64_t getValueCount() { return m_table.getValueCount(); }

 private:
  // Fills m_rows from the names and answers their count.
  unsigned int makeRows(const char* const* p_names, unsigned int p_nameCount, const char* const* p_separatorNames);

  EnumNameRow<uint8_t> m_rows[MAX_NAME_COUNT + SEPARATOR_COUNT];
  EnumNameTable<uint8_t> m_table;
};

}  // namespace zor
