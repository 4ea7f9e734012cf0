#include "zor_common/parsing/config_section.h"

#include "zor_common/base/log.h"

namespace zor {

ConfigSection::~ConfigSection() { clearPairs(); }

RefCountedData* ConfigSection::clone() const {
  ConfigSection* copy = new ConfigSection();
  copy->m_name = m_name;
  return copy;
}

void ConfigSection::clear() {
  clearPairs();
  m_name.clear();
}

void ConfigSection::pushBackPair(ConfigPair* p_pair) {
  if (p_pair == nullptr) {
    return;
  }
  p_pair->addRef();
  m_pairs.pushBack(p_pair);
}

void ConfigSection::clearPairs() {
  for (List<ConfigPair*>::iterator it = m_pairs.begin(); it != m_pairs.end(); ++it) {
    ZOR_ASSERT(*it != NULL);
    (*it)->release();
  }
  m_pairs.clear();
}

const String& ConfigSection::getClassName() const { return zor_getNameAssociatedToType<ConfigSection>(); }

}  // namespace zor

template <>
const zor::String& zor_getNameAssociatedToType<zor::ConfigSection>(const zor::ConfigSection*) {
  static const zor::String s_name("ConfigSection");
  return s_name;
}
