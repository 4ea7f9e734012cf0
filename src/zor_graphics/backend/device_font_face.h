// The font face record the devices share: the description a face was made for, the device's
// shared system face (the handle stays in the device's font cache) and the glyphs made so far.
// Each device's face class derives from it and adds what its glyphs become on that device.
#pragma once

#include <cstdint>

#include "zor_common/records/font_description.h"
#include "zor_common/system/font_types.h"
#include "zor_common/wrappers/w_device_font_face.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_graphics/backend/device_text_layout.h"

namespace zor {

template <typename Derived, typename Level>
class DeviceFontFaceT : public WrapperLevelT<Derived, WDeviceFontFace, Level> {
 public:
  const DeviceGlyph* getGlyph(uint32_t p_codePoint) const { return m_glyphs.getGlyph(p_codePoint); }
  DeviceGlyphSet& getGlyphs() { return m_glyphs; }
  const DeviceGlyphSet& getGlyphs() const { return m_glyphs; }
  const FontDescription& getDescription() const { return m_description; }
  void setDescription(const FontDescription& p_description) { m_description = p_description; }
  FontFace getSystemFace() const { return m_systemFace; }
  void setSystemFace(FontFace p_face) { m_systemFace = p_face; }

 protected:
  // The part of every reset the devices share: the glyphs (releasing their textures), the
  // description back to its defaults and the system handle.
  void resetFaceRecord() {
    m_glyphs.reset();
    m_description = FontDescription();
    m_systemFace = nullptr;
  }

 private:
  FontDescription m_description;
  FontFace m_systemFace = nullptr;
  DeviceGlyphSet m_glyphs;
};

}  // namespace zor
