#include "zor_common/parsing/config_pair.h"

namespace zor {

void ConfigPair::clear() {
  m_name.clear();
  m_value.clear();
  m_numeric = FALSE;
  m_written.clear();
}

const String& ConfigPair::getClassName() const { return zor_getNameAssociatedToType<ConfigPair>(); }

}  // namespace zor

template <>
const zor::String& zor_getNameAssociatedToType<zor::ConfigPair>(const zor::ConfigPair*) {
  static const zor::String s_name("ConfigPair");
  return s_name;
}
