/*
 * Turns font descriptions into shared system faces, faces into sets of textured glyphs, and UTF-8
 * text into extents, hit tests, quads and caret or selection positions. Glyphs have to be made
 * first: updateUsedGlyphs opens a conversion, makes the ones a set lacks and closes it. The text
 * functions then just read that set and pass over characters without a glyph. They share one walk
 * over the bytes, so they agree on where a character starts and where malformed text ends the run.
 */
#include "zor_graphics/backend/device_text_layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/text/text_conversion.h"

namespace zor {

namespace {

const DeviceFontFunctions SYSTEM_FONT_FUNCTIONS = {
    &zor_system_createFontFaceFromDescription, &zor_system_deleteFontFace,         &zor_system_setFontSize,
    &zor_system_setCharSize,                   &zor_system_getFontSizeMetrics,     &zor_system_convertGlyphToBitmap,
};

// The length of the sequence a lead byte announces, 0 for a byte that starts none.
size_t sequenceLength(unsigned char p_lead) {
  // The top bits of the lead byte give the length: 0xC3 masked with 0xE0 is 0xC0, so 2 bytes.
  // Continuation bytes (0x80 to 0xBF) and 0xF8 upwards match no case and get 0.
  if (p_lead < 0x80) {
    return 1;
  }
  if ((p_lead & 0xE0) == 0xC0) {
    return 2;
  }
  if ((p_lead & 0xF0) == 0xE0) {
    return 3;
  }
  if ((p_lead & 0xF8) == 0xF0) {
    return 4;
  }
  return 0;
}

// One step of a walk: the code point at p_at and its length, or FALSE where the walk must stop.
// The sequence is copied out before decoding, so the decoder never sees a byte past the length.
bool_t decodeAt(const char* p_at, size_t p_left, uint32_t& p_codePoint, size_t& p_size) {
  const unsigned char lead = static_cast<unsigned char>(*p_at);
  p_size = sequenceLength(lead);
  // A sequence cut off by the end of the text is refused as well: 0xE2 with 2 bytes left announces
  // 3.
  if (p_size == 0 || p_size > p_left) {
    return FALSE;
  }
  if (p_size == 1) {
    p_codePoint = lead;
    return TRUE;
  }
  // Four bytes at most are copied, so the fifth always remains a zero terminator.
  unsigned char sequence[5] = {0, 0, 0, 0, 0};
  memcpy(sequence, p_at, p_size);
  // Starting at -1 makes a decode that stores nothing count as a failure.
  int codePoint = -1;
  zor_convertUTF8ToUnicode32(sequence, &codePoint);
  if (codePoint < 0) {
    return FALSE;
  }
  p_codePoint = static_cast<uint32_t>(codePoint);
  return TRUE;
}

// The first code point of the glyph text, when there is one.
bool_t glyphTextCodePoint(const char* p_glyphText, uint32_t& p_codePoint) {
  if (p_glyphText == nullptr || *p_glyphText == '\0') {
    return FALSE;
  }
  size_t size = 0;
  // strnlen stops at the terminator or at 4, the longest sequence, so decodeAt never reads past a
  // short glyph text.
  return decodeAt(p_glyphText, strnlen(p_glyphText, 4), p_codePoint, size);
}

// Walks the text, calling p_visit(position, code point, sequence length) for every character but
// carriage returns; p_visit answers FALSE to stop. Answers where the walk ended.
template <typename Visit>
const char* walk(const char* p_text, size_t p_length, bool_t p_stopAtNul, Visit p_visit) {
  const char* at = p_text;
  const char* const end = p_text + p_length;
  while (at < end) {
    // Without p_stopAtNul a NUL is visited as code point 0 and the walk goes on to p_length.
    if (p_stopAtNul && *at == '\0') {
      break;
    }
    uint32_t codePoint = 0;
    size_t size = 0;
    if (!decodeAt(at, static_cast<size_t>(end - at), codePoint, size)) {
      break;
    }
    // A refusing visitor leaves the position at the character it refused. A carriage return is not
    // visited but is still stepped over, so positions remain true byte positions in the text.
    if (codePoint != 0x0D && !p_visit(at, codePoint, size)) {
      break;
    }
    at += size;
  }
  return at;
}

}  // namespace

const DeviceFontFunctions& zor_getSystemFontFunctions() { return SYSTEM_FONT_FUNCTIONS; }

// The size is not part of the name, so descriptions differing just in size share one face, and the
// size has to be set again before the face is used. A bold face of family "F" is named
// "F-B:1-I:0-U:0-S:0-R:0".
String zor_getFontCacheName(const FontDescription& p_description) {
  auto flag = [](bool_t p_value) { return p_value ? "1" : "0"; };
  return String::newFormatted("%s-B:%s-I:%s-U:%s-S:%s-R:%s", p_description.m_family.getData(),
                              flag(p_description.m_bold), flag(p_description.m_italic),
                              flag(p_description.m_underline), flag(p_description.m_strikeOut),
                              flag(p_description.m_raster));
}

DeviceGlyph::~DeviceGlyph() {
  if (m_texture != nullptr) {
    m_texture->release();
  }
}

// The slots must be null before first use, because setGlyph and reset delete whatever they find
// there.
DeviceGlyphSet::DeviceGlyphSet() {
  for (DeviceGlyph*& glyph : m_table) {
    glyph = nullptr;
  }
}

DeviceGlyphSet::~DeviceGlyphSet() { reset(); }

// Code points below 256 are a plain table lookup; the others go through the map. Null means the
// glyph has not been made.
const DeviceGlyph* DeviceGlyphSet::getGlyph(uint32_t p_codePoint) const {
  if (p_codePoint < 256) {
    return m_table[p_codePoint];
  }
  HashMap<uint32_t, DeviceGlyph*>::const_iterator found = m_others.findConst(p_codePoint);
  return found != m_others.endConst() ? found->m_second : nullptr;
}

// The set takes ownership of p_glyph and deletes the glyph it replaces, so pointers from an
// earlier getGlyph for that code point are dead afterwards.
void DeviceGlyphSet::setGlyph(uint32_t p_codePoint, DeviceGlyph* p_glyph) {
  if (p_codePoint < 256) {
    delete m_table[p_codePoint];
    m_table[p_codePoint] = p_glyph;
    return;
  }
  HashMap<uint32_t, DeviceGlyph*>::iterator found = m_others.find(p_codePoint);
  if (found != m_others.end()) {
    delete found->m_second;
    found->m_second = p_glyph;
  } else {
    m_others.pushBack(p_codePoint, p_glyph, nullptr);
  }
}

void DeviceGlyphSet::reset() {
  for (DeviceGlyph*& glyph : m_table) {
    delete glyph;
    // Nulling the slot keeps the set usable after a reset and lets the destructor run reset again.
    glyph = nullptr;
  }
  for (HashMap<uint32_t, DeviceGlyph*>::iterator it = m_others.begin(); it != m_others.end(); ++it) {
    delete it->m_second;
  }
  m_others.clear();
}

// The function table is kept by address, so it must outlive the cache.
DeviceFontCache::DeviceFontCache(const DeviceFontFunctions& p_functions, const char* p_logTag, uint32_t p_border)
    : m_functions(&p_functions), m_logTag(p_logTag), m_border(p_border), m_converting(FALSE),
      m_convertingFace(nullptr) {}

DeviceFontCache::~DeviceFontCache() { releaseFontFaces(); }

// The cache keeps ownership of the face it returns; callers must not delete it. A failed creation
// is not stored, so the next request for that name tries again.
FontFace DeviceFontCache::acquireFontFace(const char* p_function, const FontDescription& p_description) {
  const String name = zor_getFontCacheName(p_description);
  HashMap<String, FontFace>::iterator found = m_faces.find(name);
  if (found != m_faces.end()) {
    if (found->m_second == nullptr) {
      zor_failAssertion(m_logTag, p_function, "it->m_second != NULL");
    }
    return found->m_second;
  }
  FontFace face = m_functions->m_createFontFaceFromDescription(p_description);
  if (face == nullptr) {
    zor_printLog(m_logTag, FALSE, LogLevelEnum::WARN, p_function, "Unable to create font face");
    return nullptr;
  }
  m_faces.pushBack(name, face, nullptr);
  return face;
}

void DeviceFontCache::readFontSizeMetrics(FontFace p_face, float p_size, FontSizeMetrics& p_metrics) {
  // The glyphs are converted after this same call (beginGlyphsConvertion), so the metrics and
  // the glyphs agree on the size.
  m_functions->m_setCharSize(p_face, p_size);
  m_functions->m_getFontSizeMetrics(p_face, p_metrics);
}

// Deletes every face handed out so far, so no face record may go on using its handle after this.
void DeviceFontCache::releaseFontFaces() {
  for (HashMap<String, FontFace>::iterator it = m_faces.begin(); it != m_faces.end(); ++it) {
    m_functions->m_deleteFontFace(it->m_second);
  }
  m_faces.clear();
}

bool_t DeviceFontCache::beginGlyphsConvertion(const char* p_function, const FontDescription& p_description,
                                              FontFace p_face) {
  // A cache runs one conversion at a time, because the face being converted is held in a single
  // member.
  if (m_converting) {
    zor_printLog(m_logTag, FALSE, LogLevelEnum::WARN, p_function,
                 "This function cannot be called if the glyphs convertion already started");
    return FALSE;
  }
  if (!m_functions->m_setCharSize(p_face, p_description.m_size)) {
    zor_printLog(m_logTag, FALSE, LogLevelEnum::WARN, p_function,
                 "Unable to begin glyphs convertion. Cannot set char size");
    return FALSE;
  }
  // The state changes only after the size was set, so a failed begin must not be paired with an
  // end.
  m_converting = TRUE;
  m_convertingFace = p_face;
  return TRUE;
}

// The caller owns the returned bitmap and has to release it, as makeGlyph does.
GlyphBitmapInfo* DeviceFontCache::convertGlyphToBitmap(const char* p_function, uint32_t p_codePoint) {
  if (!m_converting) {
    zor_printLog(m_logTag, FALSE, LogLevelEnum::WARN, p_function,
                 "Unable to convert glyph if the convertion has not been started before");
    return nullptr;
  }
  return m_functions->m_convertGlyphToBitmap(m_convertingFace, p_codePoint, m_border);
}

void DeviceFontCache::endGlyphsConvertion(const char* p_function) {
  if (!m_converting) {
    zor_printLog(m_logTag, FALSE, LogLevelEnum::WARN, p_function,
                 "The glyphs convertion didn't started at all, unable to end");
    return;
  }
  m_converting = FALSE;
  m_convertingFace = nullptr;
}

DeviceGlyph* DeviceFontCache::makeGlyph(const char* p_function, uint32_t p_codePoint,
                                        DeviceGlyphTextureMaker p_makeTexture, void* p_context) {
  GlyphBitmapInfo* bitmap = convertGlyphToBitmap(p_function, p_codePoint);
  if (bitmap == nullptr) {
    return nullptr;
  }
  DeviceGlyph* glyph = new DeviceGlyph();
  // A bitmap without an image is no failure: the glyph keeps a null texture, draws nothing and
  // still moves the pen by its advance.
  if (bitmap->m_image != nullptr) {
    glyph->m_textureRect = Rect<float>(0, 0, static_cast<float>(bitmap->m_image->getWidth()),
                                       static_cast<float>(bitmap->m_image->getHeight()));
    glyph->m_texture = p_makeTexture(p_context, bitmap, glyph->m_textureRect);
    // An image whose texture cannot be made fails the whole glyph, and both the glyph and the
    // bitmap are given back first.
    if (glyph->m_texture == nullptr) {
      delete glyph;
      bitmap->release();
      return nullptr;
    }
  }
  glyph->m_width = bitmap->m_width;
  glyph->m_height = bitmap->m_height;
  glyph->m_bearing = bitmap->m_bearing;
  glyph->m_advance = bitmap->m_advance;
  bitmap->release();
  return glyph;
}

// Glyphs made before a failure stay in the set, so a later call skips them and resumes with the
// missing ones.
bool_t DeviceFontCache::updateUsedGlyphs(const char* p_function, const FontDescription& p_description,
                                         FontFace p_face, DeviceGlyphSet& p_glyphs,
                                         const HashMap<uint32_t, uint32_t>& p_usedGlyphs,
                                         DeviceGlyphTextureMaker p_makeTexture, void* p_context) {
  if (!beginGlyphsConvertion(p_function, p_description, p_face)) {
    return FALSE;
  }
  for (HashMap<uint32_t, uint32_t>::const_iterator it = p_usedGlyphs.beginConst(); it != p_usedGlyphs.endConst();
       ++it) {
    const uint32_t codePoint = it->m_first;
    if (p_glyphs.getGlyph(codePoint) != nullptr) {
      continue;
    }
    DeviceGlyph* glyph = makeGlyph(p_function, codePoint, p_makeTexture, p_context);
    if (glyph == nullptr) {
      zor_printLog(m_logTag, FALSE, LogLevelEnum::WARN, p_function, "Unable to create glyph texture for charCode:%d",
                   static_cast<int>(codePoint));
      // Without this end the cache would stay in the converting state and refuse every later
      // begin.
      endGlyphsConvertion(p_function);
      return FALSE;
    }
    p_glyphs.setGlyph(codePoint, glyph);
  }
  endGlyphsConvertion(p_function);
  return TRUE;
}

// Answers where measuring stopped: the first character that did not fit, or the end of the walk.
// With glyphs 9 wide advancing by 10 and a limit of 25, the widths run 9, 19, 29, so the third
// character is returned with an advance of 20.
const char* zor_measureDeviceText(const DeviceGlyphSet& p_glyphs, const char* p_text, size_t p_length,
                                  const char* p_glyphText, float p_maxWidth, bool_t p_limitAnyNonZero,
                                  TextExtents& p_extents) {
  p_extents = TextExtents();
  if (p_text == nullptr || p_length == 0) {
    return p_text;
  }
  uint32_t replacement = 0;
  const bool_t replaced = glyphTextCodePoint(p_glyphText, replacement);
  // Zero means no limit in both modes; a negative width limits only when p_limitAnyNonZero is set.
  const bool_t limited = p_limitAnyNonZero ? p_maxWidth != 0 : p_maxWidth > 0;
  const char* stop = nullptr;
  const char* end = walk(p_text, p_length, TRUE, [&](const char* p_at, uint32_t p_codePoint, size_t) {
    const DeviceGlyph* glyph = p_glyphs.getGlyph(replaced ? replacement : p_codePoint);
    if (glyph == nullptr) {
      return TRUE;
    }
    const float pen = p_extents.m_xAdvance;
    // The width reaches to the right edge of the glyph, not to the next pen position, so trailing
    // space in the last advance is not counted.
    p_extents.m_width = std::max(p_extents.m_width, pen + glyph->m_width);
    p_extents.m_xAdvance = pen + glyph->m_advance.x;
    p_extents.m_xBearing = std::max(p_extents.m_xBearing, glyph->m_bearing.x);
    p_extents.m_height = std::max(p_extents.m_height, glyph->m_height);
    // Bearings are measured upwards from the baseline and negated here, so the minimum belongs to
    // the glyph that rises highest.
    p_extents.m_yBearing = std::min(p_extents.m_yBearing, -glyph->m_bearing.y);
    if (limited && p_extents.m_width > p_maxWidth) {
      // Just the advance goes back to its value before this glyph; the width keeps the glyph that
      // crossed the limit.
      p_extents.m_xAdvance = pen;
      stop = p_at;
      return FALSE;
    }
    return TRUE;
  });
  return stop != nullptr ? stop : end;
}

// Finds the byte offset nearest to a point, splitting each glyph's advance in two: the left half
// answers the offset before the character, the right half the one after it. For a 2-byte character
// at offset 3 these are 3 and 5. Without a hit p_offset is not written.
bool_t zor_pointInDeviceText(const DeviceGlyphSet& p_glyphs, const Vector2<float>& p_position, const char* p_text,
                             size_t p_length, const char* p_glyphText, const Vector2<float>& p_point,
                             float p_lineHeight, uint32_t& p_offset) {
  if (p_text == nullptr) {
    return FALSE;
  }
  uint32_t replacement = 0;
  const bool_t replaced = glyphTextCodePoint(p_glyphText, replacement);
  Vector2<float> pen = p_position;
  bool_t hit = FALSE;
  walk(p_text, p_length, TRUE, [&](const char* p_at, uint32_t p_codePoint, size_t p_size) {
    const DeviceGlyph* glyph = p_glyphs.getGlyph(replaced ? replacement : p_codePoint);
    if (glyph == nullptr) {
      return TRUE;
    }
    // Glyphs without a texture cannot be hit; they only move the pen.
    if (glyph->m_texture == nullptr) {
      pen.x += glyph->m_advance.x;
      return TRUE;
    }
    const float half = glyph->m_advance.x * 0.5f;
    // Rounding to whole units keeps the halves from leaving a gap. With the pen at 10.4 and an
    // advance of 7, the left half starts at 10 and is 4 wide, and the right half starts at
    // ceil(13.9) = 14.
    const float halfWidth = std::ceil(half);
    const Rect<float> left(std::trunc(pen.x), pen.y, halfWidth, p_lineHeight);
    if (left.pointInRect(p_point)) {
      p_offset = static_cast<uint32_t>(p_at - p_text);
      hit = TRUE;
      return FALSE;
    }
    const Rect<float> right(std::ceil(pen.x + half), pen.y, halfWidth, p_lineHeight);
    if (right.pointInRect(p_point)) {
      p_offset = static_cast<uint32_t>(p_at - p_text + p_size);
      hit = TRUE;
      return FALSE;
    }
    pen.x += glyph->m_advance.x;
    return TRUE;
  });
  return hit;
}

Rect<float> zor_makeDeviceTextCaret(float p_x, float p_cursorY, float p_cursorHeight, const Rect<float>& p_clip) {
  Rect<float> caret(p_x, p_cursorY, 1, p_cursorHeight);
  // A caret up to 3 units left of the clip is moved onto its edge so that it stays visible. With
  // the clip at 20, a caret at 17 moves to 20 and one at 16 stays where it is.
  if (caret.x >= p_clip.x - 3 && caret.x < p_clip.x) {
    caret.x = p_clip.x;
  }
  return caret;
}

Rect<float> zor_makeDeviceTextSelection(const Rect<float>& p_rect) {
  return Rect<float>(p_rect.x, p_rect.y, p_rect.width, p_rect.height + 1);
}

// Places every glyph of a run once and, in the same pass, reports the caret and the selection's
// horizontal bounds. A null sink gives the positions without drawing.
void zor_walkDeviceTextRun(const DeviceGlyphSet& p_glyphs, const DeviceTextRun& p_run, DeviceTextCaret& p_caret,
                           DeviceTextGlyphSink p_sink, void* p_context) {
  if (p_run.m_text == nullptr || p_run.m_length == 0) {
    return;
  }
  uint32_t replacement = 0;
  const bool_t replaced = glyphTextCodePoint(p_run.m_glyphText, replacement);
  // An empty selection, whose start and end are equal, reports no bounds.
  const bool_t selectionLive = p_run.m_selection && p_run.m_selectionStart != p_run.m_selectionEnd;
  Vector2<float> pen = p_run.m_position;
  walk(p_run.m_text, p_run.m_length, FALSE, [&](const char* p_at, uint32_t p_codePoint, size_t) {
    const uint32_t codePoint = replaced ? replacement : p_codePoint;
    const DeviceGlyph* glyph = p_glyphs.getGlyph(codePoint);
    if (glyph == nullptr) {
      return TRUE;
    }
    // Glyphs starting right of the clip are not sent to the sink, but the walk continues, because
    // the caret or the selection's end may lie further on.
    if (glyph->m_texture != nullptr && pen.x <= p_run.m_clip.x + p_run.m_clip.width && p_sink != nullptr) {
      p_sink(p_context, codePoint, *glyph,
             Rect<float>(pen.x + glyph->m_bearing.x, pen.y - glyph->m_bearing.y, glyph->m_width, glyph->m_height));
    }
    // The caret stands one unit left of the glyph's own left edge: a pen at 30 with a bearing of 2
    // gives 31.
    const float caretX = pen.x + glyph->m_bearing.x - 1;
    // The cursor has to point at the first byte of a character that has a glyph. One placed just
    // past the run's last byte matches nothing here.
    if (p_run.m_trackCursor && p_at == p_run.m_cursor && p_run.m_hasCursorAttribute) {
      if (p_run.m_makeRect) {
        p_caret.m_present = TRUE;
        p_caret.m_rect = zor_makeDeviceTextCaret(caretX, p_run.m_cursorY, p_run.m_cursorHeight, p_run.m_clip);
      }
      if (p_run.m_cursorX != nullptr) {
        *p_run.m_cursorX = caretX;
      }
      if (p_run.m_cursorFound != nullptr) {
        *p_run.m_cursorFound = TRUE;
      }
    }
    // The end is included because the character there marks the selection's right border with its
    // left edge. With caret positions 9, 19 and 29 and a selection from the first to the third
    // character, the bounds become 9 and 29. They are merged into the values already stored, so
    // the caller must initialise both.
    if (selectionLive && p_run.m_selectionStart <= p_at && p_at <= p_run.m_selectionEnd &&
        p_run.m_hasSelectionAttribute) {
      if (p_run.m_selectionMinX != nullptr) {
        *p_run.m_selectionMinX = std::min(*p_run.m_selectionMinX, caretX);
      }
      if (p_run.m_selectionMaxX != nullptr) {
        *p_run.m_selectionMaxX = std::max(*p_run.m_selectionMaxX, caretX);
      }
      if (p_run.m_selectionFound != nullptr) {
        *p_run.m_selectionFound = TRUE;
      }
    }
    pen.x += glyph->m_advance.x;
    return TRUE;
  });
}

// The run borrows the text and the result pointers, which must stay valid until it has been
// walked. The cursor and selection attribute flags are not parameters: they keep their defaults
// unless the caller sets them, and the walk reports no caret or selection while they are false.
DeviceTextRun zor_makeDeviceTextRun(const Vector2<float>& p_position, const Rect<float>& p_clip, const char* p_text,
                                    size_t p_length, const char* p_glyphText, const char* p_cursor, bool_t p_makeRect,
                                    bool_t p_trackCursor, bool_t* p_cursorFound, float* p_cursorX, bool_t p_selection,
                                    const char* p_selectionStart, const char* p_selectionEnd, float* p_selectionMinX,
                                    float* p_selectionMaxX, bool_t* p_selectionFound, float p_cursorY,
                                    float p_cursorHeight) {
  DeviceTextRun run;
  run.m_position = p_position;
  run.m_clip = p_clip;
  run.m_text = p_text;
  run.m_length = p_length;
  run.m_glyphText = p_glyphText;
  run.m_cursor = p_cursor;
  run.m_makeRect = p_makeRect;
  run.m_trackCursor = p_trackCursor;
  run.m_cursorFound = p_cursorFound;
  run.m_cursorX = p_cursorX;
  run.m_selection = p_selection;
  run.m_selectionStart = p_selectionStart;
  run.m_selectionEnd = p_selectionEnd;
  run.m_selectionMinX = p_selectionMinX;
  run.m_selectionMaxX = p_selectionMaxX;
  run.m_selectionFound = p_selectionFound;
  run.m_cursorY = p_cursorY;
  run.m_cursorHeight = p_cursorHeight;
  return run;
}

}  // namespace zor
