// The fonts of the devices' text tests: the system layer's FreeType functions as the devices take
// them, with the installed DejaVu files as the only system fonts.
#pragma once

#include "zor_common/containers/array.h"
#include "zor_common/text/string.h"
#include "zor_graphics/backend/device_text_layout.h"
#include "zor_system/fonts/freetype_fonts.h"

namespace zor_graphics_test {

inline const zor::DeviceFontFunctions& freeTypeFontFunctions() {
  static const zor::DeviceFontFunctions s_functions = {
      &zor::extern_createFontFaceFromDescription, &zor::extern_deleteFontFace,
      &zor::extern_setFontSize,                   &zor::extern_setCharSize,
      &zor::extern_getFontSizeMetrics,            &zor::extern_convertGlyphToBitmap};
  return s_functions;
}

// Starts FreeType once in the process with the DejaVu directory alone, so that the scan of the
// first face creation finds the DejaVu files wherever the machine has more.
inline void useDejaVuFonts() {
  static const bool s_started = [] {
    ::initializeFreeType();
    zor::Array<zor::String> directories;
    directories.pushBack(zor::String("/usr/share/fonts/truetype/dejavu"));
    zor::setSystemFontDirectories(directories);
    return true;
  }();
  static_cast<void>(s_started);
}

}  // namespace zor_graphics_test
