// The font back end behind the system table's font entries: it finds a font file for a font
// description among the machine's TrueType fonts, falls back to the fonts built into the program,
// opens FreeType faces, sizes them and renders single glyphs into 8-bit luminance images with an
// optional border. A FontFace is the FreeType face itself. The machine's fonts are scanned once
// per process and every built-in font is decompressed at most once; both tables live for the
// process, since faces read the built-in bytes for as long as they live.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/records/font_description.h"
#include "zor_common/system/font_types.h"
#include "zor_common/text/string.h"

// Creates the FreeType library object, unless one exists; FALSE with a WARN line on an error. Without it every face
// creation fails the assertion "ftLibraryObject != NULL".
zor::bool_t initializeFreeType();
// Destroys the library object if there is one; faces are deleted before.
void deinitializeFreeType();

namespace zor {

// The directories the first face creation scans, recursively, for ".ttf" files:
// "/usr/share/fonts" then "/usr/local/share/fonts" unless this was called first. Tests point
// the scan at a directory of their own.
void setSystemFontDirectories(const Array<String>& p_directories);

// The installed face of the family with the description's bold and italic style, else the
// built-in font of that name and style ("Cascadia" has one face for every style), else null
// without a log line. An installed file that FreeType cannot open gives null; the built-in fonts
// are not tried then.
FontFace extern_createFontFaceFromDescription(const FontDescription& p_description);
bool_t extern_deleteFontFace(FontFace p_face);
// A pixel height; the width follows it.
bool_t extern_setFontSize(FontFace p_face, float p_size);
// Points at 96 dots per inch.
bool_t extern_setCharSize(FontFace p_face, float p_size);
bool_t extern_getFontSizeMetrics(FontFace p_face, FontSizeMetrics& p_metrics);
// A new record (one reference, owned by the caller) whose image is (w + 2b) x (h + 2b) LUMINANCE_8
// pixels, the glyph at (b, b) and the border cleared; a glyph without pixels (a space) has no
// image. A glyph larger than 1024 pixels a side is refused with a WARN line.
GlyphBitmapInfo* extern_convertGlyphToBitmap(FontFace p_face, uint32_t p_charCode, uint32_t p_border);

}  // namespace zor
