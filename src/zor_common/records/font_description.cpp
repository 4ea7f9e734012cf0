#include "zor_common/records/font_description.h"

namespace zor {

namespace {

const char* getFlagText(bool_t p_flag) { return p_flag ? "1" : "0"; }

}  // namespace

void FontDescription::getDescriptionKey(String& p_key) const {
  String::newFormatted(p_key, "%s|%f|%s|%s|%s|%s|%s", m_family.getData(), static_cast<double>(m_size),
                       getFlagText(m_bold), getFlagText(m_italic), getFlagText(m_underline), getFlagText(m_strikeOut),
                       getFlagText(m_raster));
}

const String& FontDescription::getTypeName() { return zor_getNameAssociatedToType<FontDescription>(); }

}  // namespace zor
