#include "zor_common/layout/enum_text_converter.h"

#include "zor_common/base/log.h"

namespace zor {

EnumTextConverter::EnumTextConverter(const char* const* p_names, unsigned int p_nameCount,
                                     const char* const* p_separatorNames)
    : m_rows(), m_table(m_rows, makeRows(p_names, p_nameCount, p_separatorNames)) {}

unsigned int EnumTextConverter::makeRows(const char* const* p_names, unsigned int p_nameCount,
                                         const char* const* p_separatorNames) {
  ZOR_ASSERT(p_nameCount <= MAX_NAME_COUNT);
  unsigned int count = 0;
  for (unsigned int i = 0; i < p_nameCount; ++i) {
    m_rows[count++] = {p_names[i], static_cast<uint8_t>(i)};
  }
  if (p_separatorNames != nullptr) {
    for (unsigned int i = 0; i < SEPARATOR_COUNT; ++i) {
      m_rows[count++] = {p_separatorNames[i], static_cast<uint8_t>(FIRST_SEPARATOR_VALUE + i)};
    }
  }
  return count;
}

}  // namespace zor
