// Text laid out at a 2D layer's end against the recording fake device, whose faces have an
// ascender of 8, a descender of -2 and every byte 6 pixels wide: so a line is ceil(12 x 1.15) = 14
// high and the first baseline of a top-placed text lies 10 below the area's top.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/records/font_description.h"
#include "zor_common/records/text_page.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_graphics/context/context_test_device.h"
#include "zor_graphics/graphics_test_support.h"

namespace {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_graphics_test::ContextTestDevice;
using zor_graphics_test::FakeDeviceRecord;

struct TextRun {
  float m_x;
  float m_y;
  std::string m_text;
  bool operator==(const TextRun& p_other) const {
    return m_x == p_other.m_x && m_y == p_other.m_y && m_text == p_other.m_text;
  }
};
std::ostream& operator<<(std::ostream& p_out, const TextRun& p_run) {
  return p_out << "(" << p_run.m_x << ", " << p_run.m_y << ", \"" << p_run.m_text << "\")";
}

Draw2DTextFeedback g_feedback;
int g_feedbackCalls = 0;
void keepFeedback(const IObject*, const String&, const Draw2DTextFeedback& p_feedback) {
  g_feedback = p_feedback;
  ++g_feedbackCalls;
}

class TextCompositionTest : public zor_graphics_test::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(zor_graphics_test::openContextOnTestDevice(m_device, m_context));
    m_fill = attribute();
    m_cursor = attribute();
    g_feedback = Draw2DTextFeedback();
    g_feedbackCalls = 0;
  }
  void TearDown() override {
    m_fill->release();
    m_cursor->release();
    m_context->release();
    m_device->release();
    FakeDeviceRecord::reset();
    GraphicsTest::TearDown();
  }
  IDrawingAttribute* attribute() {
    IDrawingAttribute* made = zor_createObject<IDrawingAttribute>();
    IDeviceMaterial* material = zor_createObject<IDeviceMaterial>();
    made->setDeviceMaterial(material);
    material->release();
    return made;
  }
  // The runs drawn for one text in a layer of its own.
  std::vector<TextRun> compose(const char* p_text, const TextPage& p_page, const Rect<float>& p_rect,
                           TextIndentationEnum p_indentation = TextIndentationEnum::LEFT,
                           const PointerFeedbackQuery* p_query = nullptr) {
    IDraw2DRenderingLayer* layer = m_context->beginDraw2DRenderingLayer(nullptr, Draw2DEnvironment());
    m_context->cmdDraw2DText(String(p_text), p_indentation, FontDescription(), p_page, p_rect, 1.0f, nullptr,
                             nullptr, m_fill, nullptr, m_cursor, m_cursor, &keepFeedback, nullptr, String(), p_query);
    const size_t from = m_device->m_runs.size();
    m_context->endDraw2DRenderingLayer();
    layer->release();
    std::vector<TextRun> runs;
    for (size_t i = from; i < m_device->m_runs.size(); ++i) {
      runs.push_back(TextRun{m_device->m_runs[i].m_position.x, m_device->m_runs[i].m_position.y,
                         m_device->m_runs[i].m_text});
    }
    return runs;
  }
  static TextPage page(TextPageTypeEnum p_type, VerticalPlacementEnum p_placement = VerticalPlacementEnum::TOP,
                       bool_t p_marginNewline = FALSE) {
    TextPage made;
    made.m_pageType = p_type;
    made.m_vPlacement = p_placement;
    made.m_marginNewline = p_marginNewline;
    return made;
  }

  ContextTestDevice* m_device = nullptr;
  IGraphicsContext* m_context = nullptr;
  IDrawingAttribute* m_fill = nullptr;
  IDrawingAttribute* m_cursor = nullptr;
};

TEST_F(TextCompositionTest, LayoutsDrawTheirRunsAtExactCoordinates) {
  const Rect<float> box(0, 0, 30, 40);
  const TextPage multiline = page(TextPageTypeEnum::MULTILINE);
  const TextPage wrapping = page(TextPageTypeEnum::SINGLELINE, VerticalPlacementEnum::TOP, TRUE);
  TextPage password = page(TextPageTypeEnum::PASSWORD);
  TextPage oneLine = page(TextPageTypeEnum::SINGLELINE, VerticalPlacementEnum::TOP, TRUE);
  oneLine.m_marginMaxNewlines = 1;
  TextPage margins = page(TextPageTypeEnum::SINGLELINE);
  margins.m_marginLeft = 3;
  margins.m_marginTop = 2;
  struct Case {
    const char* m_name;
    const char* m_text;
    TextPage m_page;
    Rect<float> m_box;
    TextIndentationEnum m_indentation;
    std::vector<TextRun> m_runs;
  };
  const Case cases[] = {
      {"top", "ab", page(TextPageTypeEnum::SINGLELINE), box, TextIndentationEnum::LEFT, {{0, 10, "ab"}}},
      {"bottom", "ab", page(TextPageTypeEnum::SINGLELINE, VerticalPlacementEnum::BOTTOM), box,
       TextIndentationEnum::LEFT, {{0, 38, "ab"}}},
      {"centre", "ab", page(TextPageTypeEnum::SINGLELINE, VerticalPlacementEnum::CENTER), box,
       TextIndentationEnum::LEFT, {{0, 24, "ab"}}},
      {"margins", "ab", margins, box, TextIndentationEnum::LEFT, {{3, 12, "ab"}}},
      {"words", "ab cd", page(TextPageTypeEnum::SINGLELINE), box, TextIndentationEnum::LEFT,
       {{0, 10, "ab"}, {18, 10, "cd"}}},
      {"right", "ab", page(TextPageTypeEnum::SINGLELINE), box, TextIndentationEnum::RIGHT, {{18, 10, "ab"}}},
      {"centred", "a", page(TextPageTypeEnum::SINGLELINE), box, TextIndentationEnum::CENTER, {{12, 10, "a"}}},
      {"lines", "ab\ncd\r\ne", multiline, box, TextIndentationEnum::LEFT,
       {{0, 10, "ab"}, {0, 24, "cd"}, {0, 38, "e"}}},
      {"newline is a character on one line", "a\nb", page(TextPageTypeEnum::SINGLELINE), box,
       TextIndentationEnum::LEFT, {{0, 10, "a\nb"}}},
      {"wrap", "ab cd ef", wrapping, box, TextIndentationEnum::LEFT, {{0, 10, "ab"}, {18, 10, "cd"}, {0, 24, "ef"}}},
      {"cut word", "abcdefg", wrapping, box, TextIndentationEnum::LEFT, {{0, 10, "abcde"}, {0, 24, "fg"}}},
      {"one line at most", "ab cd ef", oneLine, box, TextIndentationEnum::LEFT, {{0, 10, "ab"}, {18, 10, "cd"}}},
      // Lines far enough below the area are laid out but not drawn.
      {"below the area", "a\nb\nc\nd", multiline, Rect<float>(0, 0, 30, 14), TextIndentationEnum::LEFT,
       {{0, 10, "a"}, {0, 24, "b"}, {0, 38, "c"}}},
      {"justified", "ab cd ef gh", wrapping, Rect<float>(0, 0, 40, 40), TextIndentationEnum::JUSTIFIED,
       {{0, 10, "ab"}, {28, 10, "cd"}, {0, 24, "ef"}, {28, 24, "gh"}}},
      // Every character of a password is one display character, its spaces too: one run.
      {"password", "ab cd", password, box, TextIndentationEnum::LEFT, {{0, 10, "ab cd"}}},
      {"fits", "abcde", page(TextPageTypeEnum::ELLIPSIS), box, TextIndentationEnum::LEFT, {{0, 10, "abcde"}}},
      {"one more", "abcdef", page(TextPageTypeEnum::ELLIPSIS), box, TextIndentationEnum::LEFT, {{0, 10, "ab..."}}},
  };
  for (const Case& c : cases) {
    const size_t from = m_device->m_calls.size();
    EXPECT_EQ(compose(c.m_text, c.m_page, c.m_box, c.m_indentation), c.m_runs) << c.m_name;
    // Every run is measured whole: a non-zero maximum width lets a device stop at its first glyph.
    for (size_t i = from; i < m_device->m_calls.size(); ++i) {
      if (m_device->m_calls[i].rfind("calculateTextExtents", 0) == 0) {
        EXPECT_EQ(m_device->m_arguments[i].m_values[1], 0.0) << c.m_name;
      }
    }
  }
}

// The placement tells where the first line goes. A text of several lines that it would carry past
// the area's bottom is lifted until its last line shows, but never above the area's top, so a text
// taller than its area starts at the top and scrolled by its lines less the lines shown ends on its
// last line; a text that fits keeps its place, and a line alone keeps its placement in any area.
TEST_F(TextCompositionTest, ATextOfSeveralLinesIsLiftedUntilItsLastLineShows) {
  const TextPage wrapCentre = page(TextPageTypeEnum::MULTILINE, VerticalPlacementEnum::CENTER, TRUE);
  struct Case {
    const char* m_name;
    const char* m_text;
    VerticalPlacementEnum m_placement;
    Rect<float> m_box;
    uint32_t m_skip;
    std::vector<TextRun> m_runs;
    int32_t m_lines;
    int32_t m_visible;
  };
  const VerticalPlacementEnum centre = VerticalPlacementEnum::CENTER;
  const VerticalPlacementEnum bottom = VerticalPlacementEnum::BOTTOM;
  const Rect<float> twoLines(0, 0, 30, 40);
  const Case cases[] = {
      // 4 lines, 2 shown: from the top, not from the middle (baseline 24).
      {"taller, centred", "a\nb\nc\nd", centre, twoLines, 0, {{0, 10, "a"}, {0, 24, "b"}, {0, 38, "c"}, {0, 52, "d"}},
       4, 2},
      {"taller, at the bottom", "a\nb\nc\nd", bottom, twoLines, 0,
       {{0, 10, "a"}, {0, 24, "b"}, {0, 38, "c"}, {0, 52, "d"}}, 4, 2},
      // Scrolled by 4 - 2: the last line's glyphs (24 - 8 to 24 + 2) end inside the area; of the
      // lines above it, the one less than a line above the top is drawn as before, the others not.
      {"scrolled to the end", "a\nb\nc\nd", centre, twoLines, 2, {{0, -4, "b"}, {0, 10, "c"}, {0, 24, "d"}}, 4, 2},
      {"scrolled to the end in an area lower down", "a\nb\nc\nd", centre, Rect<float>(0, 100, 30, 40), 2,
       {{0, 96, "b"}, {0, 110, "c"}, {0, 124, "d"}}, 4, 2},
      // Lines made by wrapping count as lines: "ab cd" fills the 30 wide area, "ef" follows.
      {"wrapped", "ab cd ef", centre, Rect<float>(0, 0, 30, 20), 1, {{0, -4, "ab"}, {18, -4, "cd"}, {0, 10, "ef"}}, 2,
       1},
      // Two lines at the bottom of an area that holds both: lifted by one line.
      {"fits, at the bottom", "a\nb", bottom, twoLines, 0, {{0, 24, "a"}, {0, 38, "b"}}, 2, 2},
      // Two lines in the middle of an area tall enough for both where they are: unchanged.
      {"fits, centred", "a\nb", centre, Rect<float>(0, 0, 30, 60), 0, {{0, 34, "a"}, {0, 48, "b"}}, 2, 4},
      // One line in an area lower than a line keeps its placement.
      {"one line, centred", "a", centre, Rect<float>(0, 0, 30, 10), 0, {{0, 9, "a"}}, 1, 0},
      {"one line, at the bottom", "a", bottom, Rect<float>(0, 0, 30, 10), 0, {{0, 8, "a"}}, 1, 0},
  };
  for (const Case& c : cases) {
    TextPage placed = wrapCentre;
    placed.m_vPlacement = c.m_placement;
    placed.m_skipPosition.y = c.m_skip;
    EXPECT_EQ(compose(c.m_text, placed, c.m_box), c.m_runs) << c.m_name;
    EXPECT_EQ(g_feedback.m_lines, c.m_lines) << c.m_name;
    EXPECT_EQ(g_feedback.m_visibleLines, c.m_visible) << c.m_name;
  }

  // The pointer finds the lines where they are drawn: the last line of the lifted text, scrolled
  // to the end, under a point in the area's last row.
  TextPage scrolled = wrapCentre;
  scrolled.m_skipPosition.y = 2;
  PointerFeedbackQuery query;
  query.m_position = Vector2<float>(7, 22);
  query.m_flag = TRUE;
  (void)compose("a\nb\nc\nd", scrolled, twoLines, TextIndentationEnum::LEFT, &query);
  EXPECT_EQ(g_feedback.m_pointerPosition, 7);  // after the "d"
}

TEST_F(TextCompositionTest, TheCursorTheSelectionAndThePointerAreAnsweredBetweenRuns) {
  TextPage editable = page(TextPageTypeEnum::SINGLELINE);
  editable.m_enableCursor = TRUE;
  editable.m_drawCursor = TRUE;
  editable.m_cursorPositionInBytes = 2;
  editable.m_enableSelection = TRUE;
  editable.m_textSelectionStartPositionInBytes = 0;
  editable.m_textSelectionEndPositionInBytes = 5;
  PointerFeedbackQuery query;
  query.m_position = Vector2<float>(13, 5);
  (void)compose("ab cd", editable, Rect<float>(0, 0, 60, 40), TextIndentationEnum::LEFT, &query);
  ASSERT_EQ(m_device->m_cursors.size(), 1u);
  // x, top (10 - 1.15 x 10), baseline, height.
  EXPECT_EQ(m_device->m_cursors[0], Rect<float>(12, 10 - 1.15f * 10, 10, 14));
  ASSERT_EQ(m_device->m_selections.size(), 1u);
  EXPECT_EQ(m_device->m_selections[0], Rect<float>(0, 10 - 1.15f * 10, 30, 14));
  ASSERT_EQ(g_feedbackCalls, 1);
  EXPECT_TRUE(g_feedback.m_cursorFound);
  EXPECT_EQ(g_feedback.m_cursorPosition, Vector2<float>(12, 7));
  EXPECT_EQ(g_feedback.m_cursorRelativePosition, Vector2<float>(12, 7));
  EXPECT_EQ(g_feedback.m_cursorLine, 0);
  EXPECT_TRUE(g_feedback.m_pointerQueryHandled);
  EXPECT_EQ(g_feedback.m_pointerPosition, 2);
  EXPECT_EQ(g_feedback.m_lines, 1);
  EXPECT_EQ(g_feedback.m_visibleLines, 2);  // 40 / 14
  EXPECT_EQ(g_feedback.m_textArea, Rect<float>(0, 0, 60, 40));
  // The widest line plus the face's largest advance, less the area's left.
  EXPECT_EQ(g_feedback.m_textWidth, 36);

  // Positions past the text are clamped to its end before any address is formed.
  editable.m_cursorPositionInBytes = 1000;
  editable.m_textSelectionStartPositionInBytes = 4000;
  m_device->m_cursors.clear();
  (void)compose("ab", editable, Rect<float>(0, 0, 60, 40));
  ASSERT_EQ(m_device->m_cursors.size(), 1u);
  EXPECT_EQ(m_device->m_cursors[0].x, 12);
}

TEST_F(TextCompositionTest, APasswordAddsItsDisplayCharacterToTheGlyphsAndAnEmptyOneNothing) {
  TextPage password = page(TextPageTypeEnum::PASSWORD);
  struct Case {
    const char* m_display;
    double m_glyphs;
  };
  for (const Case& c : {Case{"#", 4}, Case{"", 3}}) {
    password.m_passwordDisplayCharacter = String(c.m_display);
    (void)compose("aa", password, Rect<float>(0, 0, 60, 40));
    size_t update = 0;
    for (size_t i = 0; i < m_device->m_calls.size(); ++i) {
      if (m_device->m_calls[i] == "updateDeviceFontFaceUsedGlyphs") {
        update = i;
      }
    }
    EXPECT_EQ(m_device->m_arguments[update].m_values[0], c.m_glyphs) << c.m_display;
  }
}

TEST_F(TextCompositionTest, AStringHeldByReferenceIsLaidOutAsItIsWhenTheLayerEnds) {
  String* text = new String("abc");
  IDraw2DRenderingLayer* layer = m_context->beginDraw2DRenderingLayer(nullptr, Draw2DEnvironment());
  m_context->cmdDraw2DTextByRef(text, TextIndentationEnum::LEFT, FontDescription(), page(TextPageTypeEnum::SINGLELINE),
                                Rect<float>(0, 0, 1000, 40), 1.0f, nullptr, nullptr, m_fill, nullptr, nullptr, nullptr,
                                nullptr, nullptr, String(), nullptr);
  // Longer than the inline buffer: the bytes move to the heap and the old ones are gone.
  const std::string longer(100, 'x');
  *text = String(longer.c_str());
  m_context->endDraw2DRenderingLayer();
  ASSERT_EQ(m_device->m_recordedTexts.size(), 1u);
  EXPECT_EQ(m_device->m_recordedTexts[0], "abc");
  ASSERT_EQ(m_device->m_preparedTexts.size(), 1u);
  EXPECT_EQ(m_device->m_preparedTexts[0], longer);
  ASSERT_EQ(m_device->m_runs.size(), 1u);
  EXPECT_EQ(m_device->m_runs[0].m_text, longer);
  layer->release();
  text->release();
}

TEST_F(TextCompositionTest, MalformedUTF8StopsTheEllipsisScanWithItsMessage) {
  // A sequence cut by the next character: the prefix ends before it.
  String* text = new String(String::newFromBytes("ab\xe2\x82" "cdefgh", 10));
  IDraw2DRenderingLayer* layer = m_context->beginDraw2DRenderingLayer(nullptr, Draw2DEnvironment());
  const std::string log = captureStdout([&] {
    m_context->cmdDraw2DTextByRef(text, TextIndentationEnum::LEFT, FontDescription(), page(TextPageTypeEnum::ELLIPSIS),
                                  Rect<float>(0, 0, 54, 40), 1.0f, nullptr, nullptr, m_fill, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, String(), nullptr);
    m_context->endDraw2DRenderingLayer();
  });
  EXPECT_TRUE(contains(log, "Invalid utf-8 character, unable to proceed")) << log;
  ASSERT_EQ(m_device->m_runs.size(), 1u);
  EXPECT_EQ(m_device->m_runs[0].m_text, "ab...");
  layer->release();
  text->release();
}

// A device's measurement of a whole line ends at a NUL, as the real devices' walks do, while the
// words after it are measured and drawn alone: a line is aligned by what its drawing advances, so
// those words stay within the area.
TEST_F(TextCompositionTest, ALineIsAlignedByTheWidthItsWordsAreDrawnWith) {
  m_device->m_measureToNul = TRUE;
  const TextPage wrapping = page(TextPageTypeEnum::SINGLELINE, VerticalPlacementEnum::TOP, TRUE);
  struct Case {
    TextIndentationEnum m_indentation;
    std::vector<TextRun> m_runs;
  };
  // "a" then the NUL: the first word measures 6, the line 6 + 6 + 12.
  const std::string nul("a\0b", 3);
  const Case cases[] = {
      {TextIndentationEnum::JUSTIFIED, {{0, 10, nul}, {24, 10, "cd"}}},
      {TextIndentationEnum::RIGHT, {{12, 10, nul}, {24, 10, "cd"}}},
      {TextIndentationEnum::CENTER, {{6, 10, nul}, {18, 10, "cd"}}},
  };
  for (const Case& c : cases) {
    String* text = new String(String::newFromBytes("a\0b cd", 6));
    IDraw2DRenderingLayer* layer = m_context->beginDraw2DRenderingLayer(nullptr, Draw2DEnvironment());
    m_context->cmdDraw2DTextByRef(text, c.m_indentation, FontDescription(), wrapping, Rect<float>(0, 0, 36, 40), 1.0f,
                                  nullptr, nullptr, m_fill, nullptr, nullptr, nullptr, nullptr, nullptr, String(),
                                  nullptr);
    const size_t from = m_device->m_runs.size();
    m_context->endDraw2DRenderingLayer();
    std::vector<TextRun> runs;
    for (size_t i = from; i < m_device->m_runs.size(); ++i) {
      runs.push_back(TextRun{m_device->m_runs[i].m_position.x, m_device->m_runs[i].m_position.y,
                             m_device->m_runs[i].m_text});
    }
    EXPECT_EQ(runs, c.m_runs) << static_cast<int>(c.m_indentation);
    layer->release();
    text->release();
  }
}

TEST_F(TextCompositionTest, TextWithoutADeviceCommandOrAFillIsNotComposed) {
  m_device->m_makeTextCommands = FALSE;
  IDraw2DRenderingLayer* layer = m_context->beginDraw2DRenderingLayer(nullptr, Draw2DEnvironment());
  std::string log = captureStdout([&] {
    m_context->cmdDraw2DText(String("ab"), TextIndentationEnum::LEFT, FontDescription(),
                             page(TextPageTypeEnum::SINGLELINE), Rect<float>(0, 0, 60, 40), 1.0f, nullptr, nullptr,
                             m_fill, nullptr, nullptr, nullptr, nullptr, nullptr, String(), nullptr);
  });
  EXPECT_TRUE(contains(log, "Unable to create draw2D text command from device")) << log;
  EXPECT_EQ(layer->getComposedDrawCommands(), nullptr);
  m_device->m_makeTextCommands = TRUE;
  m_context->cmdDraw2DText(String("ab"), TextIndentationEnum::LEFT, FontDescription(),
                           page(TextPageTypeEnum::SINGLELINE), Rect<float>(0, 0, 60, 40), 1.0f, nullptr, nullptr,
                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, String(), nullptr);
  // A base composed command among them is reported and skipped.
  IObject* base = zor_createObjectFromGUIDAndTypeName(ZOR_COMPOSED_DRAW_2D_COMMAND_CLASS_GUID, String());
  EXPECT_EQ(base, nullptr);  // made by the context only, never by the factory
  m_context->endDraw2DRenderingLayer();
  EXPECT_TRUE(m_device->m_runs.empty());
  EXPECT_TRUE(m_device->m_preparedTexts.empty());
  layer->release();
}

// The layout hands its sizes on as 32-bit integers: an area that is not finite or does not fit
// them is refused with a WARN and nothing of the text is drawn or reported; a negative or empty
// one is laid out.
TEST_F(TextCompositionTest, AnAreaPastWhatTheLayoutHoldsIsRefused) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float infinity = std::numeric_limits<float>::infinity();
  const float two31 = 2147483648.0f;
  const float two40 = 1099511627776.0f;
  struct Case {
    float m_side;
    bool m_laidOut;
  };
  const Case sides[] = {{-5, true}, {0, true}, {two31, false}, {two40, false}, {nan, false}, {infinity, false},
                        {-infinity, false}};
  const TextPage wrapping = page(TextPageTypeEnum::MULTILINE, VerticalPlacementEnum::BOTTOM, TRUE);
  for (const Case& c : sides) {
    for (const bool width : {true, false}) {
      SCOPED_TRACE(std::string(width ? "width " : "height ") + std::to_string(c.m_side));
      g_feedbackCalls = 0;
      const size_t runs = m_device->m_runs.size();
      PointerFeedbackQuery query;
      const Rect<float> box(0, 0, width ? c.m_side : 60, width ? 40 : c.m_side);
      const std::string log =
          captureStdout([&] { (void)compose("ab cd\nef", wrapping, box, TextIndentationEnum::CENTER, &query); });
      EXPECT_EQ(g_feedbackCalls, c.m_laidOut ? 1 : 0);
      EXPECT_EQ(contains(log, "Unable to lay out text in an area of "), !c.m_laidOut) << log;
      if (!c.m_laidOut) {
        EXPECT_EQ(m_device->m_runs.size(), runs);
      }
    }
  }
  // A corner far to the left: the reported width, the text's less the area's left, is held at
  // the largest the field holds.
  g_feedbackCalls = 0;
  (void)compose("ab", page(TextPageTypeEnum::SINGLELINE), Rect<float>(-two31, 0, 60, 40));
  ASSERT_EQ(g_feedbackCalls, 1);
  EXPECT_EQ(g_feedback.m_textWidth, std::numeric_limits<int32_t>::max());
  const std::string log = captureStdout([&] { (void)compose("ab", page(TextPageTypeEnum::SINGLELINE),
                                                           Rect<float>(two31, 0, 60, 40)); });
  EXPECT_TRUE(contains(log, "Unable to lay out text in an area of 60x40 at (2.14748e+09, 0)")) << log;
}

// A layer recorded again lays out only the texts of its new recording, not those of earlier turns.
TEST_F(TextCompositionTest, ALayerRecordedAgainComposesOnlyItsNewTexts) {
  IDraw2DRenderingLayer* layer = nullptr;
  for (const char* text : {"ab", "cd", "ef"}) {
    SCOPED_TRACE(text);
    IDraw2DRenderingLayer* begun = m_context->beginDraw2DRenderingLayer(layer, Draw2DEnvironment());
    ASSERT_NE(begun, nullptr);
    layer = begun;
    m_context->cmdDraw2DText(String(text), TextIndentationEnum::LEFT, FontDescription(),
                             page(TextPageTypeEnum::SINGLELINE), Rect<float>(0, 0, 60, 40), 1.0f, nullptr, nullptr,
                             m_fill, nullptr, nullptr, nullptr, nullptr, nullptr, String(), nullptr);
    ASSERT_NE(layer->getComposedDrawCommands(), nullptr);
    EXPECT_EQ(layer->getComposedDrawCommands()->getSize(), 1u);
    const size_t from = m_device->m_runs.size();
    m_context->endDraw2DRenderingLayer();
    ASSERT_EQ(m_device->m_runs.size(), from + 1);
    EXPECT_EQ(m_device->m_runs[from].m_text, text);
  }
  layer->release();
}

}  // namespace
