#include "zor_system/managers/display_layout_manager.h"

namespace zor {

void DisplayLayoutManagerLevel::init_This() {
  m_systemDisplay = nullptr;
  m_userData = nullptr;
  m_eventLayoutBeforeChange = nullptr;
  m_eventLayoutAfterChange = nullptr;
  m_layoutOutdated.exchange(1u);
}

void DisplayLayoutManagerLevel::release_This() {
  {
    LockGuard<Mutex> guard(m_mutex);
    m_displayLayout.clear();
  }
  if (m_systemDisplay != nullptr) {
    m_systemDisplay->release();
  }
}

const String& DisplayLayoutManager::getLibName() const {
  static const String s_empty;
  return s_empty;
}

bool_t DisplayLayoutManager::getDisplayLayout(DisplayLayout& p_layout) const {
  DisplayLayoutManagerLevel& level = const_cast<DisplayLayoutManagerLevel&>(getLevel());
  LockGuard<Mutex> guard(level.m_mutex);
  p_layout = level.m_displayLayout;
  return TRUE;
}

}  // namespace zor
