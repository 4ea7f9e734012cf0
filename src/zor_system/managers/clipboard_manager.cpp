#include "zor_system/managers/clipboard_manager.h"

namespace zor {

void ClipboardManagerLevel::init_This() {
  m_systemDisplay = nullptr;
  m_userData = nullptr;
  m_eventClipboardUpdate = nullptr;
}

void ClipboardManagerLevel::release_This() {
  if (m_systemDisplay != nullptr) {
    m_systemDisplay->release();
  }
}

const String& ClipboardManager::getLibName() const {
  static const String s_empty;
  return s_empty;
}

}  // namespace zor
