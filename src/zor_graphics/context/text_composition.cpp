// The text pass of a 2D layer's end: each recorded text laid out against its font face's metrics
// and the device's measurements, emitted run by run (a run is a word; spaces and line ends are
// the context's), with the cursor, the selection and the pointer query answered on the way and
// the feedback handed to the text's callback.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/graphics/device/i_device_font_face.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/system/font_types.h"
#include "zor_graphics/context/graphics_context.h"

namespace zor {

namespace {

constexpr uint32_t NO_CHARACTER = static_cast<uint32_t>(-2);

// A line of the layout: bytes [m_begin, m_end) of the text, its measured width.
struct TextLine {
  size_t m_begin;
  size_t m_end;
  float m_width;
};

// The measuring and drawing pair of one text: bitmap or path rendering, with the password text
// drawn and measured in place of every character when there is one.
struct TextRenderer {
  // The whole run's advance: a maximum width of 0 lets no device stop the walk early (a non-zero
  // one makes the software device stop at the first glyph wider than it).
  float measure(const char* p_text, size_t p_length) const {
    TextExtents extents;
    if (m_path) {
      (void)m_device->calculateTextExtentsPathRendering(m_face, p_text, p_length, m_password, 0.0f, extents);
    } else {
      (void)m_device->calculateTextExtentsBitmapRendering(m_face, p_text, p_length, m_password, 0.0f, extents);
    }
    return extents.m_xAdvance;
  }

  IGraphicsDevice* m_device;
  IDeviceFontFace* m_face;
  bool_t m_path;
  const char* m_password;
};

// The end of the whole UTF-8 character at p_position, or p_position for a character the scan
// refuses.
size_t nextCharacter(const char* p_text, size_t p_length, size_t p_position) {
  size_t position = p_position;
  uint32_t codePoint = 0;
  return zor_decodeUTF8(p_text, p_length, position, codePoint) ? position : p_position;
}

// The longest prefix of whole characters of [p_begin, p_end) measuring at most p_limit, in bytes.
size_t fittingPrefix(const TextRenderer& p_renderer, const char* p_text, size_t p_begin, size_t p_end,
                     float p_limit) {
  size_t fits = p_begin;
  size_t position = p_begin;
  while (position < p_end) {
    const size_t next = nextCharacter(p_text, p_end, position);
    if (next == position) {
      ZOR_LOG_WARN("Invalid utf-8 character, unable to proceed");
      break;
    }
    if (p_renderer.measure(p_text + p_begin, next - p_begin) > p_limit) {
      break;
    }
    fits = next;
    position = next;
  }
  return fits;
}

// Words are measured once: the layout's widths serve the drawing of the same words.
class WordWidths {
 public:
  explicit WordWidths(size_t p_length) {
    (void)m_ends.resize(p_length);
    (void)m_widths.resize(p_length);
    for (size_t i = 0; i < p_length; ++i) {
      m_ends[i] = 0;
    }
  }
  float measure(const TextRenderer& p_renderer, const char* p_text, size_t p_begin, size_t p_end) {
    if (m_ends[p_begin] != p_end) {
      m_widths[p_begin] = p_renderer.measure(p_text + p_begin, p_end - p_begin);
      m_ends[p_begin] = p_end;
    }
    return m_widths[p_begin];
  }

 private:
  Array<size_t> m_ends;
  Array<float> m_widths;
};

bool isLineBreak(char p_byte) { return p_byte == '\n' || p_byte == '\r'; }

// The layout hands its positions and sizes on as 32-bit integers (the text width, the visible
// lines, the pen's truncated coordinates), so an area side or corner must be a finite value
// within their range.
bool fitsLayout(float p_value) { return p_value >= -2147483648.0f && p_value < 2147483648.0f; }

bool fitsLayout(const Rect<float>& p_area) {
  return fitsLayout(p_area.x) && fitsLayout(p_area.y) && fitsLayout(p_area.width) && fitsLayout(p_area.height);
}

}  // namespace

void GraphicsContext::composeText(IDeviceCommandBuffer2D* p_buffer, ComposedDraw2DTextCommand* p_command) {
  IGraphicsDevice* const device = getLevel().m_device;
  ComposedDraw2DCommandLevel& base = p_command->getCommand();
  ComposedDraw2DTextCommandLevel& command = p_command->getText();
  if (command.m_text == nullptr || command.m_deviceCommand == nullptr ||
      (base.m_fill.m_material == nullptr && base.m_stroke.m_material == nullptr)) {
    return;
  }
  const TextPage& page = command.m_page;
  const Rect<float> area(command.m_rect.x + static_cast<float>(page.m_marginLeft),
                         command.m_rect.y + static_cast<float>(page.m_marginTop),
                         command.m_rect.width - static_cast<float>(page.m_marginLeft + page.m_marginRight),
                         command.m_rect.height - static_cast<float>(page.m_marginTop + page.m_marginBottom));
  if (!fitsLayout(area)) {
    ZOR_LOG_WARN("Unable to lay out text in an area of %gx%g at (%g, %g): not a finite size the layout can hold",
                 static_cast<double>(area.width), static_cast<double>(area.height), static_cast<double>(area.x),
                 static_cast<double>(area.y));
    return;
  }
  const String& password = page.m_passwordDisplayCharacter;
  const bool_t passwordMode = page.m_pageType == TextPageTypeEnum::PASSWORD && password.getLength() != 0;
  const uint32_t displayCharacter =
      passwordMode ? static_cast<uint32_t>(static_cast<unsigned char>(password.getData()[0])) : NO_CHARACTER;
  HashMap<uint32_t, uint32_t> usedGlyphs;
  IDeviceFontFace* face = updateFontFaceForRendering(*command.m_text, command.m_font, usedGlyphs, displayCharacter);
  if (face == nullptr) {
    return;
  }
  // The string held by reference may have changed or moved since it was recorded: the device
  // command reads the bytes it holds now.
  const char* const text = command.m_text->getData();
  const size_t length = command.m_text->getLength();
  command.m_deviceCommand->setText(text);
  command.m_deviceCommand->setTextLength(length);
  device->cmdDraw2DTextPrepareResources(p_buffer, command.m_deviceCommand, face, usedGlyphs);

  TextRenderer renderer{device, face, base.m_stroke.m_material != nullptr && hasCapability(8),
                        passwordMode ? password.getData() : nullptr};
  // A password's spaces are characters like any other: each shows one display character, so the
  // mask never tells fewer characters than the password holds. Elsewhere a space separates words.
  auto isGap = [passwordMode](char p_byte) { return !passwordMode && p_byte == ' '; };
  const float space = passwordMode ? 0.0f : renderer.measure(" ", 1);
  const FontSizeMetrics& metrics = face->getFontSizeMetrics();
  const float ascender = metrics.m_ascender;
  const float descender = std::fabs(metrics.m_descender);
  const float lineHeight = std::ceil((2.0f * descender + ascender) * 1.15f);
  const float lineRatio = lineHeight > 0 ? area.height / lineHeight : 0.0f;

  Draw2DTextFeedback feedback;
  feedback.m_textArea = area;
  feedback.m_transform = base.m_transform;
  feedback.m_visibleLines = static_cast<int32_t>(std::trunc(lineRatio));

  const float topBaseline = area.y + descender + ascender;
  float placedBaseline = topBaseline;
  if (page.m_vPlacement == VerticalPlacementEnum::BOTTOM) {
    placedBaseline = area.y + area.height - descender;
  } else if (page.m_vPlacement == VerticalPlacementEnum::CENTER) {
    placedBaseline = area.y + area.height / 2 + ascender / 2;
  }
  const float skipX = static_cast<float>(page.m_skipPosition.x);
  const uint32_t skipY = page.m_skipPosition.y;
  const float skipHeight = static_cast<float>(skipY) * lineHeight;
  float baseline = placedBaseline - skipHeight;

  auto alignedX = [&](float p_width, float p_widest) {
    float free = area.width - p_width;
    if (p_widest > area.width) {
      free += p_widest - area.width;
    }
    switch (command.m_indentation) {
      case TextIndentationEnum::CENTER:
        return area.x - skipX + std::trunc(free / 2);
      case TextIndentationEnum::RIGHT:
        return area.x - skipX + std::trunc(free);
      default:
        return area.x - skipX;
    }
  };
  auto drawRun = [&](const Vector2<float>& p_pen, const char* p_run, size_t p_runLength, bool_t p_interactive,
                     float& p_spanLeft, float& p_spanRight, bool_t& p_selected, bool_t& p_cursorFound,
                     float* p_cursorRecord) {
    const size_t cursorByte = std::min<size_t>(page.m_cursorPositionInBytes, length);
    const size_t selectionStart = std::min<size_t>(page.m_textSelectionStartPositionInBytes, length);
    const size_t selectionEnd = std::min<size_t>(page.m_textSelectionEndPositionInBytes, length);
    const Vector2<float> pen(std::trunc(p_pen.x), std::trunc(p_pen.y));
    auto draw = renderer.m_path ? &IGraphicsDevice::cmdDraw2DTextPathRendering
                                : &IGraphicsDevice::cmdDraw2DTextBitmapRendering;
    if (!p_interactive) {
      (device->*draw)(p_buffer, command.m_deviceCommand, pen, area, p_run, p_runLength, renderer.m_password, nullptr,
                      FALSE, FALSE, nullptr, nullptr, FALSE, nullptr, nullptr, nullptr, nullptr, nullptr, 1.0f, 1.0f);
      return;
    }
    (device->*draw)(p_buffer, command.m_deviceCommand, pen, area, p_run, p_runLength, renderer.m_password,
                    text + cursorByte, page.m_drawCursor, page.m_enableCursor, &p_cursorFound, p_cursorRecord,
                    page.m_enableSelection, text + selectionStart, text + selectionEnd, &p_spanLeft, &p_spanRight,
                    &p_selected, 1.0f, 1.0f);
  };

  Array<TextLine> lines;
  // The width of the word starting at each byte, as the layout measured it, for the drawing.
  WordWidths widths(length);
  // A line is as wide as its drawing advances: its words, each measured alone, and a space for
  // each gap. A device's measurement of the whole line stops at a NUL or a sequence it refuses,
  // while the words after it are still measured and drawn, so it would place them by a width
  // that leaves them out.
  auto lineWidth = [&](size_t p_begin, size_t p_end) {
    float width = 0;
    size_t at = p_begin;
    while (at < p_end) {
      if (isGap(text[at])) {
        width += space;
        ++at;
        continue;
      }
      size_t wordEnd = at;
      while (wordEnd < p_end && !isGap(text[wordEnd])) {
        ++wordEnd;
      }
      width += widths.measure(renderer, text, at, wordEnd);
      at = wordEnd;
    }
    return width;
  };
  if (page.m_pageType == TextPageTypeEnum::ELLIPSIS) {
    const float whole = renderer.measure(text, length);
    String shown;
    if (whole <= area.width) {
      shown = *command.m_text;
    } else {
      const float dots = renderer.measure("...", 3);
      const size_t prefix = fittingPrefix(renderer, text, 0, length, area.width - dots);
      shown = String::newFromBytes(text, prefix);
      shown += "...";
    }
    const float width = renderer.measure(shown.getData(), shown.getLength());
    float unused = 0;
    bool_t none = FALSE;
    drawRun(Vector2<float>(alignedX(width, width), baseline), shown.getData(), shown.getLength(), FALSE, unused,
            unused, none, none, nullptr);
    lines.pushBack(TextLine{0, length, width});
  } else {
    // Lines: the paragraphs of a multi-line text, each cut before the words that would pass the
    // area's width when the page breaks at its margin.
    const bool_t multiline = page.m_pageType == TextPageTypeEnum::MULTILINE;
    const uint32_t maxLines = page.m_marginMaxNewlines == 0 ? 1 : page.m_marginMaxNewlines;
    Array<TextLine> paragraphs;
    size_t paragraphStart = 0;
    for (size_t i = 0; multiline && i < length; ++i) {
      if (isLineBreak(text[i])) {
        paragraphs.pushBack(TextLine{paragraphStart, i, 0});
        if (text[i] == '\r' && i + 1 < length && text[i + 1] == '\n') {
          ++i;
        }
        paragraphStart = i + 1;
      }
    }
    paragraphs.pushBack(TextLine{paragraphStart, length, 0});
    bool stop = false;
    for (size_t p = 0; !stop && p < paragraphs.getSize(); ++p) {
      const size_t paragraphEnd = paragraphs[p].m_end;
      size_t lineBegin = paragraphs[p].m_begin;
      float pen = 0;
      bool lineHasWord = false;
      size_t at = lineBegin;
      while (at < paragraphEnd) {
        if (isGap(text[at])) {
          pen += space;
          ++at;
          continue;
        }
        size_t wordEnd = at;
        while (wordEnd < paragraphEnd && !isGap(text[wordEnd])) {
          ++wordEnd;
        }
        const float word = widths.measure(renderer, text, at, wordEnd);
        if (page.m_marginNewline && pen + word > area.width) {
          size_t end = at;
          if (!lineHasWord) {
            // A first word too wide for the line is cut where it stops fitting.
            end = fittingPrefix(renderer, text, at, wordEnd, area.width - pen);
            if (end == at) {
              end = std::max(nextCharacter(text, wordEnd, at), at + 1);
            }
            at = end;
          } else {
            while (end > lineBegin && isGap(text[end - 1])) {
              --end;
            }
          }
          lines.pushBack(TextLine{lineBegin, end, lineWidth(lineBegin, end)});
          if (lines.getSize() >= maxLines) {
            stop = true;
            break;
          }
          lineBegin = at;
          pen = 0;
          lineHasWord = false;
          continue;
        }
        pen += word;
        lineHasWord = true;
        at = wordEnd;
      }
      if (!stop && (lineBegin < paragraphEnd || lineBegin == paragraphs[p].m_begin)) {
        lines.pushBack(TextLine{lineBegin, paragraphEnd, lineWidth(lineBegin, paragraphEnd)});
      }
    }

    // The placement speaks of the first line: a text of several lines that it would carry past
    // the area's bottom edge is lifted until its last line shows, never above the top edge. A text
    // taller than the area thus starts at its top, and the scroll range (the lines less the lines
    // shown) reaches its last line.
    if (lines.getSize() > 1) {
      const float rows = static_cast<float>(lines.getSize() - 1);
      const float lastShown = area.y + area.height - descender - rows * lineHeight;
      baseline = std::max(topBaseline, std::min(placedBaseline, lastShown)) - skipHeight;
    }
    float widest = 0;
    for (size_t i = 0; i < lines.getSize(); ++i) {
      widest = std::max(widest, lines[i].m_width);
    }
    const size_t cursorByte = std::min<size_t>(page.m_cursorPositionInBytes, length);
    const size_t selectionLow =
        std::min<size_t>(std::min(page.m_textSelectionStartPositionInBytes, page.m_textSelectionEndPositionInBytes),
                         length);
    const size_t selectionHigh =
        std::min<size_t>(std::max(page.m_textSelectionStartPositionInBytes, page.m_textSelectionEndPositionInBytes),
                         length);
    const bool_t cursorOn = page.m_enableCursor && command.m_cursor.m_material != nullptr;
    const bool_t selectionOn = page.m_enableSelection && command.m_selection.m_material != nullptr &&
                               selectionLow != selectionHigh;
    // Lines scrolled above the area are skipped one by one, those below it once the first of them
    // is reached.
    bool_t ended = FALSE;
    float y = baseline;
    for (size_t index = 0; index < lines.getSize(); ++index) {
      const TextLine& line = lines[index];
      const bool_t drawing = !ended && y + lineHeight > area.y;
      const bool justified = command.m_indentation == TextIndentationEnum::JUSTIFIED && page.m_marginNewline;
      size_t gaps = 0;
      for (size_t i = line.m_begin; i < line.m_end; ++i) {
        gaps += isGap(text[i]) ? 1 : 0;
      }
      const float gap = justified && gaps > 0
                            ? (area.width - line.m_width + static_cast<float>(gaps) * space) / static_cast<float>(gaps)
                            : space;
      float x = justified ? area.x - skipX : alignedX(line.m_width, widest);
      const float cursorTop = std::trunc(y) - 1.15f * (ascender + descender);
      float spanLeft = 1e30f;
      float spanRight = -1e30f;
      bool_t selected = FALSE;
      auto between = [&](size_t p_position) {
        if (cursorOn && p_position == cursorByte) {
          if (drawing) {
            device->cmdDraw2DTextInsertCursor(p_buffer, command.m_deviceCommand,
                                              Vector2<float>(std::trunc(x), std::trunc(y)), area, page.m_drawCursor,
                                              cursorTop, lineHeight);
          }
          feedback.m_cursorPosition = Vector2<float>(std::trunc(x), std::trunc(y) - (ascender + descender) +
                                                                        lineHeight / 2);
          feedback.m_cursorLine = static_cast<int32_t>(index);
          feedback.m_cursorFound = TRUE;
        }
        if (selectionOn && p_position >= selectionLow && p_position <= selectionHigh) {
          spanLeft = std::min(spanLeft, std::trunc(x));
          spanRight = std::max(spanRight, std::trunc(x));
          selected = TRUE;
        }
      };
      size_t at = line.m_begin;
      while (at < line.m_end) {
        if (isGap(text[at])) {
          between(at);
          x += gap;
          ++at;
          continue;
        }
        size_t wordEnd = at;
        while (wordEnd < line.m_end && !isGap(text[wordEnd])) {
          ++wordEnd;
        }
        between(at);
        if (drawing) {
          bool_t found = FALSE;
          float cursorRecord[3] = {0, 0, 0};
          drawRun(Vector2<float>(x, y), text + at, wordEnd - at, TRUE, spanLeft, spanRight, selected, found,
                  cursorRecord);
          if (found) {
            feedback.m_cursorPosition = Vector2<float>(cursorRecord[0], cursorRecord[1]);
            feedback.m_cursorLine = static_cast<int32_t>(index);
            feedback.m_cursorFound = TRUE;
          }
        }
        x += widths.measure(renderer, text, at, wordEnd);
        at = wordEnd;
      }
      between(line.m_end);
      if (selected && drawing) {
        device->cmdDraw2DTextInsertSelectionRect(
            p_buffer, command.m_deviceCommand,
            Rect<float>(spanLeft, cursorTop, std::max(0.0f, spanRight - spanLeft), lineHeight));
      }
      y += lineHeight;
      if (drawing && y - 2 * lineHeight > area.y + area.height) {
        ended = TRUE;
      }
    }
  }

  // The pointer: the byte boundary nearest to it on the line whose band holds it.
  if (command.m_hasQuery) {
    Vector2<float> point = command.m_query.m_position;
    if (command.m_query.m_flag) {
      Matrix3x3<float> inverse = base.m_transform;
      inverse.inverse();
      const Vector3<float> mapped = inverse * Vector3<float>(point.x, point.y, 1.0f);
      point = mapped.z != 0 ? Vector2<float>(mapped.x / mapped.z, mapped.y / mapped.z) : Vector2<float>(mapped.x, mapped.y);
    } else {
      point = Vector2<float>(point.x + area.x - skipX, point.y + area.y - static_cast<float>(skipY) * lineHeight);
    }
    point.y += static_cast<float>(command.m_query.m_value) * lineHeight;
    float widest = 0;
    for (size_t i = 0; i < lines.getSize(); ++i) {
      widest = std::max(widest, lines[i].m_width);
    }
    float lineTop = baseline - (ascender + descender);
    for (size_t i = 0; i < lines.getSize(); ++i) {
      const TextLine& line = lines[i];
      if (point.y >= lineTop && point.y < lineTop + lineHeight) {
        float x = alignedX(line.m_width, widest);
        size_t answer = line.m_end;
        size_t at = line.m_begin;
        while (at < line.m_end) {
          const size_t next = isGap(text[at]) ? at + 1 : nextCharacter(text, line.m_end, at);
          if (next == at) {
            break;
          }
          const float advance = isGap(text[at]) ? space : renderer.measure(text + at, next - at);
          if (point.x < x + advance / 2) {
            answer = at;
            break;
          }
          x += advance;
          at = next;
        }
        feedback.m_pointerPosition = static_cast<int32_t>(answer);
        break;
      }
      lineTop += lineHeight;
    }
    feedback.m_pointerQueryHandled = TRUE;
  }

  feedback.m_lines = static_cast<int32_t>(lines.getSize());
  for (size_t i = 0; i < lines.getSize(); ++i) {
    feedback.m_textWidth =
        std::max(feedback.m_textWidth, static_cast<int32_t>(std::trunc(lines[i].m_width + metrics.m_maxAdvance)));
  }
  if (feedback.m_cursorFound) {
    const Vector3<float> mapped =
        base.m_transform * Vector3<float>(feedback.m_cursorPosition.x, feedback.m_cursorPosition.y, 1.0f);
    const Vector2<float> local = feedback.m_cursorPosition;
    feedback.m_cursorPosition =
        mapped.z != 0 ? Vector2<float>(mapped.x / mapped.z, mapped.y / mapped.z) : Vector2<float>(mapped.x, mapped.y);
    feedback.m_cursorRelativePosition =
        Vector2<float>(local.x - area.x, local.y - area.y + static_cast<float>(skipY) * lineHeight);
  }
  if (command.m_feedback != nullptr) {
    // An area far to the left leaves a width past the range of the field: it is held at its end.
    const int64_t reduced = static_cast<int64_t>(feedback.m_textWidth) - static_cast<int64_t>(std::trunc(area.x));
    feedback.m_textWidth = page.m_marginNewline
                               ? static_cast<int32_t>(std::trunc(area.width))
                               : static_cast<int32_t>(std::clamp<int64_t>(reduced, INT32_MIN, INT32_MAX));
    command.m_feedback(command.m_feedbackObject, command.m_feedbackName, feedback);
  }
}

}  // namespace zor
