// The text model the back ends share: the font cache name and the device's cache of system font
// faces, the glyph conversion, the glyphs a font face keeps, and the walks over a line of text
// that measure it, find the character under a point, and place its glyphs, caret and selection.
// The back ends differ only in how a glyph becomes pixels (the texture each makes from a glyph's
// bitmap) and in what their text command keeps, so those are the callers' parts.
//
// The fonts are reached through one table of the system layer's six font functions, so that a
// test can put a provider of fixed metrics in its place.
//
// Text is UTF-8 with a byte length. A walk steps by the sequence length its lead byte announces,
// skips carriage returns, and stops at a byte that starts no sequence, at a sequence that is
// broken or does not fit in the length: nothing is read past the length. Measuring and hit
// testing also stop at a NUL; drawing walks the whole length.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/graphics/device/i_device_font_face.h"
#include "zor_common/graphics/device/i_device_image_texture_2d.h"
#include "zor_common/graphics/values/graphics_records.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/vector2.h"
#include "zor_common/records/font_description.h"
#include "zor_common/system/font_types.h"
#include "zor_common/system/system_functions.h"
#include "zor_common/text/string.h"
#include "zor_graphics/backend/device_conventions.h"

namespace zor {

// The six font functions the devices use.
struct DeviceFontFunctions {
  createFontFaceFromDescription_FUNC m_createFontFaceFromDescription;
  deleteFontFace_FUNC m_deleteFontFace;
  setFontSize_FUNC m_setFontSize;
  setCharSize_FUNC m_setCharSize;
  getFontSizeMetrics_FUNC m_getFontSizeMetrics;
  convertGlyphToBitmap_FUNC m_convertGlyphToBitmap;
};

// The system layer's functions.
const DeviceFontFunctions& zor_getSystemFontFunctions();

// "<family>-B:<0|1>-I:<0|1>-U:<0|1>-S:<0|1>-R:<0|1>"; the size is not part of it, so faces of one
// family and style share one system face.
String zor_getFontCacheName(const FontDescription& p_description);

// One glyph as a device keeps it; the texture holds one reference and is null for a glyph
// without pixels (a space).
struct DeviceGlyph {
  DeviceGlyph() {}
  DeviceGlyph(const DeviceGlyph&) = delete;
  DeviceGlyph& operator=(const DeviceGlyph&) = delete;
  ~DeviceGlyph();

  float m_width = 0;
  float m_height = 0;
  Vector2<float> m_bearing = Vector2<float>(0, 0);
  Vector2<float> m_advance = Vector2<float>(0, 0);
  IDeviceImageTexture2D* m_texture = nullptr;
  // Where the bitmap lies in the texture: (0, 0, bitmap width, bitmap height) in a texture of its
  // own, its cell in a texture shared with other glyphs; all 0 without pixels.
  Rect<float> m_textureRect = Rect<float>(0, 0, 0, 0);
};

// The glyphs of one font face: a table for code points 0 to 255, a map above. It owns them.
class DeviceGlyphSet {
 public:
  DeviceGlyphSet();
  DeviceGlyphSet(const DeviceGlyphSet&) = delete;
  DeviceGlyphSet& operator=(const DeviceGlyphSet&) = delete;
  ~DeviceGlyphSet();

  const DeviceGlyph* getGlyph(uint32_t p_codePoint) const;
  // Takes the glyph; one already stored for the code point is deleted.
  void setGlyph(uint32_t p_codePoint, DeviceGlyph* p_glyph);
  // Deletes every glyph (releasing its texture).
  void reset();

 private:
  DeviceGlyph* m_table[256];
  HashMap<uint32_t, DeviceGlyph*> m_others;
};

// Makes a glyph's texture from its bitmap (LUMINANCE_8 coverage); null when it cannot. A maker that
// places the bitmap in a shared texture writes its cell to p_textureRect, which comes in as the
// whole bitmap.
typedef IDeviceImageTexture2D* (*DeviceGlyphTextureMaker)(void* p_context, GlyphBitmapInfo* p_bitmap,
                                                          Rect<float>& p_textureRect);

// A device's cache of system font faces by cache name and its one glyph conversion.
class DeviceFontCache {
 public:
  // p_border: the zero-coverage border around each glyph bitmap.
  DeviceFontCache(const DeviceFontFunctions& p_functions, const char* p_logTag, uint32_t p_border);
  DeviceFontCache(const DeviceFontCache&) = delete;
  DeviceFontCache& operator=(const DeviceFontCache&) = delete;
  ~DeviceFontCache();

  const DeviceFontFunctions& getFunctions() const { return *m_functions; }
  void setFunctions(const DeviceFontFunctions& p_functions) { m_functions = &p_functions; }

  // The system face of the description's cache name, made on first demand; null with "Unable to
  // create font face" when the system layer has none.
  FontFace acquireFontFace(const char* p_function, const FontDescription& p_description);
  // A face's metrics at the size its glyphs are drawn at (points at 96 dpi), so that a line's
  // height covers its glyphs. The results of the font functions are not needed by the callers.
  void readFontSizeMetrics(FontFace p_face, float p_size, FontSizeMetrics& p_metrics);
  // Deletes every system face (the device's release).
  void releaseFontFaces();

  bool_t beginGlyphsConvertion(const char* p_function, const FontDescription& p_description, FontFace p_face);
  // One reference for the caller.
  GlyphBitmapInfo* convertGlyphToBitmap(const char* p_function, uint32_t p_codePoint);
  void endGlyphsConvertion(const char* p_function);
  bool_t isConverting() const { return m_converting; }

  // Makes every missing glyph among the keys of p_usedGlyphs inside one conversion; glyphs made
  // before a failure stay. FALSE when the conversion cannot start or a glyph cannot be made.
  bool_t updateUsedGlyphs(const char* p_function, const FontDescription& p_description, FontFace p_face,
                          DeviceGlyphSet& p_glyphs, const HashMap<uint32_t, uint32_t>& p_usedGlyphs,
                          DeviceGlyphTextureMaker p_makeTexture, void* p_context);

 private:
  DeviceGlyph* makeGlyph(const char* p_function, uint32_t p_codePoint, DeviceGlyphTextureMaker p_makeTexture,
                         void* p_context);

  const DeviceFontFunctions* m_functions;
  const char* m_logTag;
  uint32_t m_border;
  HashMap<String, FontFace> m_faces;
  bool_t m_converting;
  FontFace m_convertingFace;
};

// Measures the text: the extents of its glyphs like a cairo text extents record, yAdvance 0. With
// a limit (p_limitAnyNonZero: every non-zero maximum width, else only a positive one) the walk stops
// at the first glyph that takes the width past the maximum; its advance is undone. Answers where
// the walk stopped; the bytes before it fit.
const char* zor_measureDeviceText(const DeviceGlyphSet& p_glyphs, const char* p_text, size_t p_length,
                                  const char* p_glyphText, float p_maxWidth, bool_t p_limitAnyNonZero,
                                  TextExtents& p_extents);

// The byte offset of the character half under p_point: its own offset over its left half, the
// next character's over its right half. FALSE, and p_offset untouched, when no glyph is hit.
bool_t zor_pointInDeviceText(const DeviceGlyphSet& p_glyphs, const Vector2<float>& p_position, const char* p_text,
                             size_t p_length, const char* p_glyphText, const Vector2<float>& p_point,
                             float p_lineHeight, uint32_t& p_offset);

// The caret of a text command: present or not, one rectangle.
struct DeviceTextCaret {
  bool_t m_present = FALSE;
  Rect<float> m_rect;
};

// A caret 1 wide at x; one that falls at most 3 pixels left of the clip is moved onto its edge.
Rect<float> zor_makeDeviceTextCaret(float p_x, float p_cursorY, float p_cursorHeight, const Rect<float>& p_clip);
// A selection rectangle as stored: one pixel taller, so that adjacent lines' selections meet.
Rect<float> zor_makeDeviceTextSelection(const Rect<float>& p_rect);

// One line to place, with the caret and selection questions of the rendering operation.
struct DeviceTextRun {
  Vector2<float> m_position;  // the pen start on the baseline
  Rect<float> m_clip;
  const char* m_text = nullptr;
  size_t m_length = 0;
  const char* m_glyphText = nullptr;
  const char* m_cursor = nullptr;
  bool_t m_makeRect = FALSE;
  bool_t m_trackCursor = FALSE;
  bool_t* m_cursorFound = nullptr;
  float* m_cursorX = nullptr;
  bool_t m_selection = FALSE;
  const char* m_selectionStart = nullptr;
  const char* m_selectionEnd = nullptr;
  float* m_selectionMinX = nullptr;
  float* m_selectionMaxX = nullptr;
  bool_t* m_selectionFound = nullptr;
  float m_cursorY = 0;
  float m_cursorHeight = 0;
  // Whether the command has a cursor and a selection attribute.
  bool_t m_hasCursorAttribute = FALSE;
  bool_t m_hasSelectionAttribute = FALSE;
};

// The run of one bitmap rendering call, from the operation's arguments in their order; the two
// attribute flags are the caller's to set.
DeviceTextRun zor_makeDeviceTextRun(const Vector2<float>& p_position, const Rect<float>& p_clip, const char* p_text,
                                    size_t p_length, const char* p_glyphText, const char* p_cursor, bool_t p_makeRect,
                                    bool_t p_trackCursor, bool_t* p_cursorFound, float* p_cursorX, bool_t p_selection,
                                    const char* p_selectionStart, const char* p_selectionEnd, float* p_selectionMinX,
                                    float* p_selectionMaxX, bool_t* p_selectionFound, float p_cursorY,
                                    float p_cursorHeight);

// Receives each glyph with pixels whose pen position is not right of the clip, with its quad
// (left, top, width, height).
typedef void (*DeviceTextGlyphSink)(void* p_context, uint32_t p_codePoint, const DeviceGlyph& p_glyph,
                                    const Rect<float>& p_quad);

// Places the glyphs of one line, moves the command's caret and widens the selection bounds.
void zor_walkDeviceTextRun(const DeviceGlyphSet& p_glyphs, const DeviceTextRun& p_run, DeviceTextCaret& p_caret,
                           DeviceTextGlyphSink p_sink, void* p_context);

// The measurement and hit test of a device whose font face class F keeps its glyphs in a
// DeviceGlyphSet: the checks of the conventions first (the text pointer or FALSE when one fails).
template <typename F>
const char* zor_measureDeviceFaceText(const DeviceConventions& p_conventions, const char* p_function,
                                      IDeviceFontFace* p_face, const GUID_t& p_faceClassGUID, const char* p_text,
                                      size_t p_length, const char* p_glyphText, float p_maxWidth,
                                      bool_t p_limitAnyNonZero, TextExtents& p_extents) {
  if (!p_conventions.checkMeasurement(p_function, p_face,
                                      p_face != nullptr ? p_face->getGraphicsDevice(FALSE) : nullptr, FALSE,
                                      p_faceClassGUID)) {
    return p_text;
  }
  return zor_measureDeviceText(dynamic_cast<F*>(p_face)->getGlyphs(), p_text, p_length, p_glyphText, p_maxWidth,
                               p_limitAnyNonZero, p_extents);
}

template <typename F>
bool_t zor_pointInDeviceFaceText(const DeviceConventions& p_conventions, const char* p_function,
                                 IDeviceFontFace* p_face, const GUID_t& p_faceClassGUID,
                                 const Vector2<float>& p_position, const char* p_text, size_t p_length,
                                 const char* p_glyphText, const Vector2<float>& p_point, float p_lineHeight,
                                 uint32_t& p_offset) {
  if (!p_conventions.checkMeasurement(p_function, p_face,
                                      p_face != nullptr ? p_face->getGraphicsDevice(FALSE) : nullptr, TRUE,
                                      p_faceClassGUID)) {
    return FALSE;
  }
  return zor_pointInDeviceText(dynamic_cast<F*>(p_face)->getGlyphs(), p_position, p_text, p_length, p_glyphText,
                               p_point, p_lineHeight, p_offset);
}

}  // namespace zor
