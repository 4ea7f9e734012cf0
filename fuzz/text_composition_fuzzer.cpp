// Any bytes as one text laid out by a graphics context's text pass over the software device in
// the DejaVu faces: a fixed header chooses the page (type, placement, wrapping, line limit,
// password text, margins, skip, cursor, selection), the alignment, the font size (a moderate one
// or any float bits), the rectangle (any float bits), a pointer query and whether the stroke asks
// for glyph paths; the rest, at most 4 KB, is the text, valid UTF-8 or not. The device is one that
// notes every run the pass hands it before drawing it as ever, and the layer is painted once.
// Checked: an area past what the layout holds is refused, with no run and no feedback; a run is a
// piece of the text's own bytes, in order, with only spaces (and in a multi-line text line ends)
// between runs and none inside one; a word cut at the area's edge is cut between characters; when
// every line is drawn nothing after the last run but those separators is left out; an ellipsis
// shows the whole text or a prefix of whole characters and "..."; no aligned run starts left of
// the area; where the page wraps, a left-aligned or justified run ends within the area's width
// unless it is one character alone; a pointer answer is a position within the text; and the same
// input laid out again hands the device the same runs and the callback the same feedback.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_text.h"
#include "lib_modules/zor_lib_cairo/cairo_graphics_device.h"
#include "lib_modules/zor_lib_cairo/cairo_module.h"
#include "zor_common/graphics/device/device_draw_commands.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/records/font_description.h"
#include "zor_common/records/text_page.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_graphics/backend/dejavu_font_functions.h"

namespace zor_text_composition_fuzzer {

using namespace zor;

constexpr size_t TEXT_LIMIT = 4096;

// One run as the pass handed it to the device.
struct Run {
  std::string m_bytes;
  // Where the run starts in the laid-out text, or -1 for bytes of its own (an ellipsis).
  long m_offset;
  Vector2<float> m_position;
  Rect<float> m_clip;
  float m_width;
  bool m_path;
  bool m_glyphText;
  bool operator==(const Run& p_other) const {
    return m_bytes == p_other.m_bytes && m_offset == p_other.m_offset && m_position == p_other.m_position &&
           m_clip == p_other.m_clip && m_width == p_other.m_width && m_path == p_other.m_path &&
           m_glyphText == p_other.m_glyphText;
  }
};

// The software device, noting each run and the face's metrics before doing its own work.
class RecordingCairoDevice : public CairoGraphicsDevice {
 public:
  void cmdDraw2DTextPrepareResources(IDeviceCommandBuffer2D* p_buffer, DeviceDraw2DTextCommand* p_command,
                                     IDeviceFontFace* p_face, const HashMap<uint32_t, uint32_t>& p_usedGlyphs) override {
    m_face = p_face;
    if (p_face != nullptr) {
      m_metrics = p_face->getFontSizeMetrics();
    }
    CairoGraphicsDevice::cmdDraw2DTextPrepareResources(p_buffer, p_command, p_face, p_usedGlyphs);
  }
  void cmdDraw2DTextBitmapRendering(IDeviceCommandBuffer2D* p_buffer, DeviceDraw2DTextCommand* p_command,
                                    const Vector2<float>& p_position, const Rect<float>& p_clip, const char* p_text,
                                    size_t p_length, const char* p_glyphText, const char* p_cursor,
                                    bool_t p_makeRect, bool_t p_trackCursor, bool_t* p_cursorFound,
                                    float* p_cursorX, bool_t p_selection, const char* p_selectionStart,
                                    const char* p_selectionEnd, float* p_selectionMinX, float* p_selectionMaxX,
                                    bool_t* p_selectionFound, float p_cursorY, float p_cursorHeight) override {
    note(p_command, p_position, p_clip, p_text, p_length, p_glyphText, false);
    CairoGraphicsDevice::cmdDraw2DTextBitmapRendering(
        p_buffer, p_command, p_position, p_clip, p_text, p_length, p_glyphText, p_cursor, p_makeRect, p_trackCursor,
        p_cursorFound, p_cursorX, p_selection, p_selectionStart, p_selectionEnd, p_selectionMinX, p_selectionMaxX,
        p_selectionFound, p_cursorY, p_cursorHeight);
  }
  void cmdDraw2DTextPathRendering(IDeviceCommandBuffer2D* p_buffer, DeviceDraw2DTextCommand* p_command,
                                  const Vector2<float>& p_position, const Rect<float>& p_clip, const char* p_text,
                                  size_t p_length, const char* p_glyphText, const char* p_cursor, bool_t p_makeRect,
                                  bool_t p_trackCursor, bool_t* p_cursorFound, float* p_cursorX,
                                  bool_t p_selection, const char* p_selectionStart, const char* p_selectionEnd,
                                  float* p_selectionMinX, float* p_selectionMaxX, bool_t* p_selectionFound,
                                  float p_cursorY, float p_cursorHeight) override {
    note(p_command, p_position, p_clip, p_text, p_length, p_glyphText, true);
    CairoGraphicsDevice::cmdDraw2DTextPathRendering(
        p_buffer, p_command, p_position, p_clip, p_text, p_length, p_glyphText, p_cursor, p_makeRect, p_trackCursor,
        p_cursorFound, p_cursorX, p_selection, p_selectionStart, p_selectionEnd, p_selectionMinX, p_selectionMaxX,
        p_selectionFound, p_cursorY, p_cursorHeight);
  }

  std::vector<Run> m_runs;
  IDeviceFontFace* m_face = nullptr;
  FontSizeMetrics m_metrics;
  // The width of "..." in the last run's rendering.
  float m_dots = 0;

 private:
  void note(const DeviceDraw2DTextCommand* p_command, const Vector2<float>& p_position, const Rect<float>& p_clip,
            const char* p_text, size_t p_length, const char* p_glyphText, bool p_path) {
    ZOR_FUZZ_CHECK(p_command != nullptr && p_text != nullptr && m_face != nullptr);
    const char* text = p_command->getText();
    const size_t length = p_command->getTextLength();
    const bool inside = text != nullptr && p_text >= text && p_text <= text + length;
    if (inside) {
      ZOR_FUZZ_CHECK(p_length <= length - static_cast<size_t>(p_text - text));
    }
    m_dots = measure("...", 3, nullptr, p_path);
    m_runs.push_back(Run{std::string(p_text, p_length), inside ? static_cast<long>(p_text - text) : -1L, p_position,
                         p_clip, measure(p_text, p_length, p_glyphText, p_path), p_path, p_glyphText != nullptr});
  }
  float measure(const char* p_text, size_t p_length, const char* p_glyphText, bool p_path) {
    TextExtents extents;
    if (p_path) {
      (void)calculateTextExtentsPathRendering(m_face, p_text, p_length, p_glyphText, 0.0f, extents);
    } else {
      (void)calculateTextExtentsBitmapRendering(m_face, p_text, p_length, p_glyphText, 0.0f, extents);
    }
    return extents.m_xAdvance;
  }
};

struct Setup {
  Setup() {
    ZOR_FUZZ_CHECK(libCairoInitialize(zor_getApplicationData()));
    zor_graphics_test::useDejaVuFonts();
    m_device = new RecordingCairoDevice();
    m_device->setFontFunctions(zor_graphics_test::freeTypeFontFunctions());
    m_context = zor_createObject<IGraphicsContext>();
    ZOR_FUZZ_CHECK(m_context != nullptr);
    m_context->setDevice(m_device);
    GraphicsDeviceSettings settings;
    settings.m_depthBits = 0;
    settings.m_stencilBits = 0;
    ZOR_FUZZ_CHECK(m_context->initialize(nullptr, settings));
    m_drawable = m_context->createOffscreenDrawable(64, 32, PixelFormatEnum::BGRA_32);
    ZOR_FUZZ_CHECK(m_drawable != nullptr);
    ZOR_FUZZ_CHECK(m_context->setDrawableForRendering(m_drawable));
    ZOR_FUZZ_CHECK(m_context->prepareForRendering());
    m_context->setViewport(Rect<int>(0, 0, 64, 32));
    m_context->setScissor(Rect<int>(0, 0, 64, 32));
    for (IDrawingAttribute*& attribute : m_attributes) {
      attribute = zor_createObject<IDrawingAttribute>();
      IDeviceMaterial* material = zor_createObject<IDeviceMaterial>();
      attribute->setDeviceMaterial(material);
      material->release();
    }
  }
  RecordingCairoDevice* m_device;
  IGraphicsContext* m_context;
  IDeviceDrawable* m_drawable;
  // Fill, stroke, cursor, selection.
  IDrawingAttribute* m_attributes[4];
};

// The header's fields, read from the front; bytes past the input's end read as 0.
class Header {
 public:
  Header(const uint8_t* p_data, size_t p_size) : m_data(p_data), m_size(p_size) {}
  template <typename T>
  T take() {
    uint8_t bytes[sizeof(T)] = {};
    for (size_t i = 0; i < sizeof(T); ++i, ++m_at) {
      bytes[i] = m_at < m_size ? m_data[m_at] : 0;
    }
    T value;
    memcpy(&value, bytes, sizeof(T));
    return value;
  }
  size_t used() const { return m_at; }

 private:
  const uint8_t* m_data;
  size_t m_size;
  size_t m_at = 0;
};

struct Input {
  TextPage m_page;
  TextIndentationEnum m_indentation = TextIndentationEnum::LEFT;
  float m_fontSize = 12;
  bool m_moderateFont = true;
  bool m_stroke = false;
  Rect<float> m_rect;
  bool m_query = false;
  PointerFeedbackQuery m_pointer;
  std::string m_text;
};

Input readInput(const uint8_t* p_data, size_t p_size) {
  Header header(p_data, p_size);
  Input input;
  TextPage& page = input.m_page;
  const uint8_t modes = header.take<uint8_t>();
  page.m_pageType = static_cast<TextPageTypeEnum>(modes % 4);
  page.m_vPlacement = static_cast<VerticalPlacementEnum>(((modes >> 2) & 3) % 3);
  page.m_marginNewline = (modes & 0x10) != 0 ? TRUE : FALSE;
  input.m_stroke = (modes & 0x20) != 0;
  page.m_enableCursor = (modes & 0x40) != 0 ? TRUE : FALSE;
  page.m_enableSelection = page.m_enableCursor;
  page.m_drawCursor = page.m_enableCursor;
  input.m_query = (modes & 0x80) != 0;
  const uint8_t more = header.take<uint8_t>();
  input.m_indentation = static_cast<TextIndentationEnum>(more % 4);
  const uint32_t lines = header.take<uint32_t>();
  const uint32_t limits[] = {0xFFFFFFFFu, 0, 1, lines};
  page.m_marginMaxNewlines = limits[(more >> 2) & 3];
  const char* const passwords[] = {"*", "", "\xC3\xA9", "\xFF"};
  page.m_passwordDisplayCharacter = String(passwords[(more >> 4) & 3]);
  const bool margins = (more & 0x40) != 0;
  const bool skip = (more & 0x80) != 0;
  const uint8_t size = header.take<uint8_t>();
  const float anySize = header.take<float>();
  input.m_moderateFont = size < 0xF0;
  input.m_fontSize = input.m_moderateFont ? 4.0f + static_cast<float>(size) / 4 : anySize;
  input.m_rect.x = header.take<float>();
  input.m_rect.y = header.take<float>();
  input.m_rect.width = header.take<float>();
  input.m_rect.height = header.take<float>();
  const double marginValues[] = {header.take<double>(), header.take<double>(), header.take<double>(),
                                 header.take<double>()};
  if (margins) {
    page.m_marginLeft = marginValues[0];
    page.m_marginTop = marginValues[1];
    page.m_marginRight = marginValues[2];
    page.m_marginBottom = marginValues[3];
  }
  const uint32_t skipX = header.take<uint32_t>();
  const uint32_t skipY = header.take<uint32_t>();
  if (skip) {
    page.m_skipPosition = Vector2<unsigned int>(skipX, skipY);
  }
  page.m_cursorPositionInBytes = header.take<uint32_t>();
  page.m_textSelectionStartPositionInBytes = header.take<uint32_t>();
  page.m_textSelectionEndPositionInBytes = header.take<uint32_t>();
  input.m_pointer.m_position.x = header.take<float>();
  input.m_pointer.m_position.y = header.take<float>();
  input.m_pointer.m_value = header.take<int32_t>();
  input.m_pointer.m_flag = (modes & more & 1) != 0 ? TRUE : FALSE;
  if (header.used() < p_size) {
    input.m_text.assign(reinterpret_cast<const char*>(p_data) + header.used(),
                        std::min(p_size - header.used(), TEXT_LIMIT));
  }
  return input;
}

// What the callback was handed, for the input in hand.
struct Feedback {
  int m_calls = 0;
  Draw2DTextFeedback m_last;
};
Feedback g_feedback;

void keepFeedback(const IObject*, const String&, const Draw2DTextFeedback& p_feedback) {
  ++g_feedback.m_calls;
  g_feedback.m_last = p_feedback;
}

bool sameFeedback(const Draw2DTextFeedback& p_a, const Draw2DTextFeedback& p_b) {
  auto same = [](float p_x, float p_y) { return p_x == p_y || (std::isnan(p_x) && std::isnan(p_y)); };
  return p_a.m_textArea == p_b.m_textArea && p_a.m_textWidth == p_b.m_textWidth &&
         p_a.m_visibleLines == p_b.m_visibleLines && p_a.m_lines == p_b.m_lines &&
         same(p_a.m_cursorPosition.x, p_b.m_cursorPosition.x) && same(p_a.m_cursorPosition.y, p_b.m_cursorPosition.y) &&
         same(p_a.m_cursorRelativePosition.x, p_b.m_cursorRelativePosition.x) &&
         same(p_a.m_cursorRelativePosition.y, p_b.m_cursorRelativePosition.y) && p_a.m_cursorLine == p_b.m_cursorLine &&
         p_a.m_cursorFound == p_b.m_cursorFound && p_a.m_pointerPosition == p_b.m_pointerPosition &&
         p_a.m_pointerQueryHandled == p_b.m_pointerQueryHandled;
}

bool fitsLayout(float p_value) { return p_value >= -2147483648.0f && p_value < 2147483648.0f; }

// The pass's text area: the rectangle less the page's margins.
Rect<float> textArea(const Input& p_input) {
  const TextPage& page = p_input.m_page;
  return Rect<float>(p_input.m_rect.x + static_cast<float>(page.m_marginLeft),
                     p_input.m_rect.y + static_cast<float>(page.m_marginTop),
                     p_input.m_rect.width - static_cast<float>(page.m_marginLeft + page.m_marginRight),
                     p_input.m_rect.height - static_cast<float>(page.m_marginTop + page.m_marginBottom));
}

// Whether p_position lies strictly inside a well-formed UTF-8 character of p_text.
bool insideCharacter(const std::string& p_text, size_t p_position) {
  std::vector<char32_t> ignored;
  for (size_t back = 1; back <= 3 && back <= p_position; ++back) {
    const unsigned char lead = static_cast<unsigned char>(p_text[p_position - back]);
    const size_t count = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (count > back && p_position - back + count <= p_text.size() &&
        decodeStrictUTF8(p_text.substr(p_position - back, count), ignored)) {
      return true;
    }
  }
  return false;
}

// A single character by the lenient walk (an invalid byte counts as one, and so does a NUL, where
// the walk ends).
bool oneCharacter(const std::string& p_bytes) {
  return p_bytes == std::string(1, '\0') ||
         (p_bytes.find('\0') == std::string::npos && decodeLenientUTF8(p_bytes).size() == 1);
}

// Lays the text out in a layer of its own; p_paint paints the layer into the drawable as well.
Feedback compose(Setup& p_setup, const Input& p_input, bool p_paint, std::vector<Run>& p_runs) {
  g_feedback = Feedback();
  p_setup.m_device->m_runs.clear();
  p_setup.m_device->m_face = nullptr;
  IDraw2DRenderingLayer* layer = p_setup.m_context->beginDraw2DRenderingLayer(nullptr, Draw2DEnvironment());
  ZOR_FUZZ_CHECK(layer != nullptr);
  IDrawingAttribute* const* attributes = p_setup.m_attributes;
  p_setup.m_context->cmdDraw2DText(
      toString(p_input.m_text), p_input.m_indentation,
      FontDescription(String("DejaVu Sans"), p_input.m_fontSize, FALSE, FALSE, FALSE, FALSE), p_input.m_page,
      p_input.m_rect, 1.0f, nullptr, nullptr, attributes[0], p_input.m_stroke ? attributes[1] : nullptr, attributes[2],
      attributes[3], &keepFeedback, nullptr, String(), p_input.m_query ? &p_input.m_pointer : nullptr);
  p_setup.m_context->endDraw2DRenderingLayer();
  if (p_paint && p_setup.m_context->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1)) {
    p_setup.m_context->draw2DRenderingLayer(layer);
    p_setup.m_context->endFrameRendering(TRUE);
  }
  layer->release();
  p_runs = p_setup.m_device->m_runs;
  return g_feedback;
}

// Room for the pens' truncation and for the rounding of the sums that place a run far out.
float tolerance(float p_left, float p_width, const Run& p_run) {
  return 2.0f + 5e-4f * (std::fabs(p_left) + std::fabs(p_width) + std::fabs(p_run.m_position.x) + std::fabs(p_run.m_width));
}

// Whether the drawing flag, as the pass keeps it for a text placed at the top without a skip,
// stays set through all p_lines lines.
bool everyLineDrawn(const Rect<float>& p_area, const FontSizeMetrics& p_metrics, int32_t p_lines) {
  const float ascender = p_metrics.m_ascender;
  const float descender = std::fabs(p_metrics.m_descender);
  const float lineHeight = std::ceil((2.0f * descender + ascender) * 1.15f);
  float y = p_area.y + descender + ascender;
  if (!(y + lineHeight > p_area.y)) {
    return false;
  }
  for (int32_t line = 1; line < p_lines; ++line) {
    y += lineHeight;
    if (y - 2 * lineHeight > p_area.height) {
      return false;
    }
  }
  return true;
}

void checkEllipsis(const Input& p_input, const Rect<float>& p_area, float p_dots, const std::vector<Run>& p_runs) {
  ZOR_FUZZ_CHECK(p_runs.size() == 1);
  const Run& run = p_runs[0];
  const std::string& text = p_input.m_text;
  if (run.m_bytes != text) {
    const size_t kept = run.m_bytes.size() - 3;
    ZOR_FUZZ_CHECK(run.m_bytes.size() >= 3 && run.m_bytes.compare(kept, 3, "...") == 0);
    // Only an empty text can be cut whole: in a negative width even it does not fit.
    ZOR_FUZZ_CHECK(kept < text.size() || (text.empty() && p_area.width < 0));
    ZOR_FUZZ_CHECK(text.compare(0, kept, run.m_bytes, 0, kept) == 0);
    ZOR_FUZZ_CHECK(!insideCharacter(text, kept));
  }
  const float left = p_area.x - static_cast<float>(p_input.m_page.m_skipPosition.x);
  const float slack = tolerance(left, p_area.width, run);
  ZOR_FUZZ_CHECK(run.m_position.x >= left - slack);
  // What is shown fits whenever the dots alone do.
  if (run.m_bytes == text ? run.m_width <= p_area.width : p_dots + slack <= p_area.width) {
    ZOR_FUZZ_CHECK(run.m_position.x + run.m_width <= left + p_area.width + slack);
  }
}

void checkLines(const Input& p_input, const Rect<float>& p_area, const Draw2DTextFeedback& p_feedback,
                const FontSizeMetrics& p_metrics, const std::vector<Run>& p_runs) {
  const TextPage& page = p_input.m_page;
  const std::string& text = p_input.m_text;
  const bool password = page.m_pageType == TextPageTypeEnum::PASSWORD && page.m_passwordDisplayCharacter.getLength() != 0;
  const bool multiline = page.m_pageType == TextPageTypeEnum::MULTILINE;
  const bool wraps = page.m_marginNewline != FALSE;
  const auto separator = [&](char p_byte) {
    return (!password && p_byte == ' ') || (multiline && (p_byte == '\n' || p_byte == '\r'));
  };
  const float left = p_area.x - static_cast<float>(page.m_skipPosition.x);
  const bool justified = p_input.m_indentation == TextIndentationEnum::JUSTIFIED && wraps;
  size_t at = 0;
  for (size_t i = 0; i < p_runs.size(); ++i) {
    const Run& run = p_runs[i];
    ZOR_FUZZ_CHECK(run.m_offset >= 0 && !run.m_bytes.empty());
    const size_t begin = static_cast<size_t>(run.m_offset);
    ZOR_FUZZ_CHECK(begin >= at && text.compare(begin, run.m_bytes.size(), run.m_bytes) == 0);
    for (size_t k = at; k < begin; ++k) {
      ZOR_FUZZ_CHECK(separator(text[k]));
    }
    for (char byte : run.m_bytes) {
      ZOR_FUZZ_CHECK(!separator(byte));
    }
    // Two runs with nothing between them are a word cut at the area's edge.
    if (i > 0 && begin == at) {
      ZOR_FUZZ_CHECK(wraps && !insideCharacter(text, begin));
    }
    at = begin + run.m_bytes.size();

    const float slack = tolerance(left, p_area.width, run);
    if (!justified) {
      ZOR_FUZZ_CHECK(run.m_position.x >= left - slack);
    }
    if (wraps && (justified || p_input.m_indentation == TextIndentationEnum::LEFT) && !oneCharacter(run.m_bytes)) {
      ZOR_FUZZ_CHECK(run.m_position.x + run.m_width <= left + p_area.width + slack);
    }
  }
  const uint32_t limit = page.m_marginMaxNewlines == 0 ? 1 : page.m_marginMaxNewlines;
  const bool limited = wraps && static_cast<uint32_t>(p_feedback.m_lines) >= limit;
  if (!limited && page.m_vPlacement == VerticalPlacementEnum::TOP && page.m_skipPosition.y == 0 &&
      everyLineDrawn(p_area, p_metrics, p_feedback.m_lines)) {
    for (size_t k = at; k < text.size(); ++k) {
      ZOR_FUZZ_CHECK(separator(text[k]));
    }
  }
}

}  // namespace zor_text_composition_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_text_composition_fuzzer;
  zor_installFuzzCoreModule();
  static Setup* s_setup = new Setup();
  const Input input = readInput(p_data, p_size);
  const Rect<float> area = textArea(input);
  const bool fits = fitsLayout(area.x) && fitsLayout(area.y) && fitsLayout(area.width) && fitsLayout(area.height);

  std::vector<Run> runs;
  const Feedback first = compose(*s_setup, input, true, runs);
  const FontSizeMetrics metrics = s_setup->m_device->m_metrics;
  const float dots = s_setup->m_device->m_dots;
  ZOR_FUZZ_CHECK(first.m_calls <= 1);
  if (!fits || first.m_calls == 0) {
    // Refused, or a font size no face takes: nothing is drawn.
    ZOR_FUZZ_CHECK(!fits || !input.m_moderateFont);
    ZOR_FUZZ_CHECK(runs.empty() && first.m_calls == 0);
    return 0;
  }
  std::vector<Run> again;
  const Feedback second = compose(*s_setup, input, false, again);
  ZOR_FUZZ_CHECK(again == runs);
  ZOR_FUZZ_CHECK(second.m_calls == 1 && sameFeedback(first.m_last, second.m_last));

  const Draw2DTextFeedback& feedback = first.m_last;
  const size_t laid = input.m_text.size();
  ZOR_FUZZ_CHECK(feedback.m_lines >= 1 && static_cast<size_t>(feedback.m_lines) <= laid + 1);
  if (input.m_query) {
    ZOR_FUZZ_CHECK(feedback.m_pointerQueryHandled);
    ZOR_FUZZ_CHECK(feedback.m_pointerPosition == -2 ||
                   (feedback.m_pointerPosition >= 0 &&
                    static_cast<size_t>(feedback.m_pointerPosition) <= laid));
  }
  const bool password = input.m_page.m_pageType == TextPageTypeEnum::PASSWORD &&
                        input.m_page.m_passwordDisplayCharacter.getLength() != 0;
  for (const Run& run : runs) {
    ZOR_FUZZ_CHECK(run.m_clip == area && run.m_path == input.m_stroke && run.m_glyphText == password);
  }
  if (input.m_page.m_pageType == TextPageTypeEnum::ELLIPSIS) {
    checkEllipsis(input, area, dots, runs);
  } else {
    checkLines(input, area, feedback, metrics, runs);
  }
  return 0;
}
