// The fonts compiled into the program, each zlib-compressed ("zip" of zor_decompressData) and at
// most ZOR_BUILTIN_FONT_MAX_SIZE bytes once decompressed. The data is generated at build time
// from the Liberation font files; "Cascadia" is the regular face of the monospaced family.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zor {

constexpr size_t ZOR_BUILTIN_FONT_MAX_SIZE = 200000;

struct BuiltinFont {
  const char* m_name;
  const unsigned char* m_data;
  size_t m_size;
};

// The nine built-in fonts: "Cascadia" and the Regular, Bold, Italic and BoldItalic faces of
// "Liberation Sans" and "Liberation Serif".
extern const BuiltinFont g_builtinFonts[];
extern const size_t g_builtinFontCount;

}  // namespace zor
