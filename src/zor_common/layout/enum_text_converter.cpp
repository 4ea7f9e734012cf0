#include "zor_common/layout/enum_text_converter.h"

#include "zor_common/zor_threading/lock_guard.h"

namespace zor {

EnumTextConverter::EnumTextConverter(const char* const* p_names, unsigned int p_nameCount,
                                     const char* const* p_separatorNames)
    : m_names(p_names), m_nameCount(p_nameCount), m_separatorNames(p_separatorNames), m_filled(0) {}

void EnumTextConverter::fillOnce() {
  if (__atomic_load_n(&m_filled, __ATOMIC_ACQUIRE) != 0) {
    return;
  }
  LockGuard<RWLock> textToValueGuard(m_textToValueLock);
  LockGuard<RWLock> valueToTextGuard(m_valueToTextLock);
  if (__atomic_load_n(&m_filled, __ATOMIC_RELAXED) == 0) {
    for (unsigned int i = 0; i < m_nameCount; ++i) {
      const String text(m_names[i]);
      const uint8_t value = static_cast<uint8_t>(i);
      m_textToValue.pushBack(text, value, nullptr);
      m_valueToText.pushBack(value, text, nullptr);
    }
    if (m_separatorNames != nullptr) {
      for (unsigned int i = 0; i < SEPARATOR_COUNT; ++i) {
        const String text(m_separatorNames[i]);
        const uint8_t value = static_cast<uint8_t>(FIRST_SEPARATOR_VALUE + i);
        m_textToValue.pushBack(text, value, nullptr);
        m_valueToText.pushBack(value, text, nullptr);
      }
    }
    __atomic_store_n(&m_filled, 1, __ATOMIC_RELEASE);
  }
}

bool_t EnumTextConverter::convert(String& p_text, uint8_t& p_value, bool_t p_textToValue) {
  fillOnce();
  bool_t converted = FALSE;
  if (p_textToValue) {
    LockGuard<RWLock> guard(m_textToValueLock, SHARED_LOCK);
    HashMap<String, uint8_t>::const_iterator found = m_textToValue.findConst(p_text);
    if (found != m_textToValue.endConst()) {
      p_value = found->m_second;
      converted = TRUE;
    }
  } else {
    LockGuard<RWLock> guard(m_valueToTextLock, SHARED_LOCK);
    HashMap<uint8_t, String>::const_iterator found = m_valueToText.findConst(p_value);
    if (found != m_valueToText.endConst()) {
      p_text = found->m_second;
      converted = TRUE;
    }
  }
  return converted;
}

uint64_t EnumTextConverter::getTextCount() {
  fillOnce();
  LockGuard<RWLock> guard(m_textToValueLock, SHARED_LOCK);
  return m_textToValue.getSize();
}

uint64_t EnumTextConverter::getValueCount() {
  fillOnce();
  LockGuard<RWLock> guard(m_valueToTextLock, SHARED_LOCK);
  return m_valueToText.getSize();
}

}  // namespace zor
