#include "lib_modules/zor_lib_cairo/cairo_text_command.h"

#include <cstdint>
#include <cstring>

#include "zor_common/text/utf8_character.h"

namespace zor {

const String& CairoDraw2DTextCommand::getClassName() const {
  static const String s_name("CairoDraw2DTextCommand");
  return s_name;
}

const GUID_t& CairoDraw2DTextCommand::getClassGUID() const { return ZOR_CAIRO_DRAW_2D_TEXT_COMMAND_CLASS_GUID; }

bool_t CairoDraw2DTextCommand::findClassGUID(const GUID_t& p_classGUID) const {
  return p_classGUID == ZOR_CAIRO_DRAW_2D_TEXT_COMMAND_CLASS_GUID ? TRUE
                                                                  : DeviceDraw2DTextCommand::findClassGUID(p_classGUID);
}

namespace {

// The bytes of the well-formed sequence at p_text, or 0. Cairo refuses a whole string for one bad
// sequence and stays in that error for every later frame, so a run is cut where cairo would
// refuse it: overlong forms, surrogates and non-characters end it like broken bytes do.
size_t validSequence(const char* p_text, size_t p_available) {
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(p_text);
  const size_t width = zor_getUTF8LeadByteCount(bytes[0]);
  if (width == 0 || width > p_available || zor_getUTF8StepWidth(p_text, p_available) != width) {
    return 0;
  }
  static const unsigned char LEAD_MASK[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  static const uint32_t SMALLEST[5] = {0, 0, 0x80, 0x800, 0x10000};
  uint32_t codePoint = bytes[0] & LEAD_MASK[width];
  for (size_t index = 1; index < width; ++index) {
    codePoint = (codePoint << 6) | (bytes[index] & 0x3F);
  }
  if (codePoint < SMALLEST[width] || codePoint >= 0x110000 || (codePoint & 0xFFFFF800) == 0xD800 ||
      (codePoint >= 0xFDD0 && codePoint <= 0xFDEF) || (codePoint & 0xFFFE) == 0xFFFE) {
    return 0;
  }
  return width;
}

}  // namespace

String zor_getCairoRunText(const char* p_text, size_t p_length, const char* p_glyphText) {
  String run;
  if (p_text == nullptr) {
    return run;
  }
  size_t glyphWidth = 0;
  if (p_glyphText != nullptr && p_glyphText[0] != '\0') {
    glyphWidth = validSequence(p_glyphText, strlen(p_glyphText));
    if (glyphWidth == 0) {
      return run;
    }
  }
  for (size_t at = 0; at < p_length && p_text[at] != '\0';) {
    if (p_text[at] == '\r') {
      ++at;
      continue;
    }
    const size_t width = validSequence(p_text + at, p_length - at);
    if (width == 0) {
      break;
    }
    run.pushBackUTF8SubString(glyphWidth != 0 ? p_glyphText : p_text + at, glyphWidth != 0 ? glyphWidth : width);
    at += width;
  }
  return run;
}

}  // namespace zor
