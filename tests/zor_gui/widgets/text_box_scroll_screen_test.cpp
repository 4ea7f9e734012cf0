// A multi-line text box centred in height, as it is drawn under Xvfb: a text taller than its box
// starts at the box's top and the wheel scrolls it to its last line and back, while a text that
// fits stays where its placement puts it; a box with a vertical bar scrolled to its end and then
// laid out lower and higher keeps its last line shown and its slide at the end. Line k holds k
// letters, so each line is told by the width of its ink.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "zor_common/gui/gui_enums.h"
#include "zor_common/gui/i_text_box_widget.h"
#include "zor_gui/aspect_templates/aspect_templates.h"
#include "zor_gui/engine/screen_gui_engine.h"
#include "zor_gui/skin/widget_templates.h"
#include "zor_gui/support/looks_sheet.h"
#include "zor_gui/support/screen_page_test.h"

namespace zor_text_box_scroll_screen_test {

using namespace zor;
using zor_gui_test::flat;
using zor_gui_test::Picture;
using namespace zor_gui_test::sheet_cells;

constexpr int kWidth = 320;
constexpr int kHeight = 160;
constexpr uint32_t kLongLines = 12;
// The look's frame, inside which the text is drawn.
constexpr float kFrame = 3;

std::string lines(uint32_t p_count) {
  std::string text;
  for (uint32_t k = 1; k <= p_count; ++k) {
    text += std::string(k, 'M');
    if (k < p_count) {
      text += "\n";
    }
  }
  return text;
}

// Two centred multi-line boxes, one too short for its twelve lines, one tall enough for its three.
class ScrollSheet : public zor_gui_test::LooksSheet {
 public:
  static inline const Rect<float> kLong{10, 10, 180, 80};
  static inline const Rect<float> kShort{200, 10, 110, 140};

  bool build() {
    if (!startSheet()) {
      return false;
    }
    IMaterial* colour = uniformColourMaterial();
    IMaterial* frame = textureMaterial(flat(170, 184, 208));
    if (failed()) {
      return false;
    }
    ITemplate2D<float>* textBoxLook = look(guiCreateTextBoxAspectTemplate(kCrop, kInner, kOuter, frame, colour, colour,
                                                                          nullptr, colour, colour, nullptr, nullptr));
    if (failed()) {
      return false;
    }
    m_long = box(textBoxLook, kLong, kLongLines);
    m_short = box(textBoxLook, kShort, 3);
    return m_long != nullptr && m_short != nullptr && !failed();
  }

  ITextBoxWidget<float>* m_long = nullptr;
  ITextBoxWidget<float>* m_short = nullptr;

 private:
  ITextBoxWidget<float>* box(ITemplate2D<float>* p_look, const Rect<float>& p_place, uint32_t p_lines) {
    ITextBoxWidget<float>* made = place<ITextBoxWidget<float>>(guiCreateTextBoxWidgetTemplate(p_look), p_place);
    if (made != nullptr) {
      made->setBehavior(TextBoxWidgetBehaviorEnum::MULTILINE);
      made->setVPlacement(VerticalPlacementEnum::CENTER);
      made->setEditable(FALSE);
      made->setText(String(lines(p_lines).c_str()));
    }
    return made;
  }
};

// One multi-line box with a vertical bar whose slide has a colour of its own, scrolled by the test.
class BarSheet : public zor_gui_test::LooksSheet {
 public:
  static inline const Rect<float> kBox{10, 10, 220, 120};
  static constexpr uint32_t kLines = 16;
  static constexpr uint8_t kSlide[3] = {60, 90, 150};

  bool build() {
    if (!startSheet()) {
      return false;
    }
    IMaterial* colour = uniformColourMaterial();
    IMaterial* frame = textureMaterial(flat(170, 184, 208));
    IMaterial* grayFrame = textureMaterial(flat(200, 200, 200));
    IMaterial* button = textureMaterial(flat(150, 170, 200));
    IMaterial* track = textureMaterial(flat(214, 222, 236));
    IMaterial* slide = textureMaterial(flat(kSlide[0], kSlide[1], kSlide[2]));
    if (failed()) {
      return false;
    }
    ITemplate2D<float>* vBar = scrollBarLook(button, track, slide, grayFrame, TRUE);
    ITemplate2D<float>* textBoxLook = look(guiCreateTextBoxAspectTemplate(kCrop, kInner, kOuter, frame, colour, colour,
                                                                          nullptr, colour, colour, nullptr, vBar));
    if (failed()) {
      return false;
    }
    m_box = place<ITextBoxWidget<float>>(guiCreateTextBoxWidgetTemplate(textBoxLook), kBox);
    if (m_box == nullptr) {
      return false;
    }
    m_box->setBehavior(TextBoxWidgetBehaviorEnum::MULTILINE);
    m_box->setEditable(FALSE);
    m_box->setText(String(lines(kLines).c_str()));
    return !failed();
  }

  ITextBoxWidget<float>* m_box = nullptr;
};

// A run of rows with text ink, and how far the ink reaches right.
struct Band {
  int m_top;
  int m_bottom;
  int m_right;
};

class TextBoxScrollScreenTest : public zor_gui_test::ScreenPageTest {
 protected:
  void TearDown() override {
    stopScreenPage();
    delete m_sheet;
    delete m_barSheet;
    GuiEngineTest::TearDown();
  }
  // The text area of a box: inside its frame.
  static Rect<float> textArea(const Rect<float>& p_box) {
    return Rect<float>(p_box.x + kFrame, p_box.y + kFrame, p_box.width - 2 * kFrame, p_box.height - 2 * kFrame);
  }
  // The bands of black ink in p_area, top to bottom.
  static std::vector<Band> bands(const Picture& p_picture, const Rect<float>& p_area) {
    std::vector<Band> found;
    bool inBand = false;
    for (int y = static_cast<int>(p_area.y); y < static_cast<int>(p_area.y + p_area.height); ++y) {
      int right = -1;
      for (int x = static_cast<int>(p_area.x); x < static_cast<int>(p_area.x + p_area.width); ++x) {
        const uint8_t* at = &p_picture[(static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 3];
        if (at[0] < 90 && at[1] < 90 && at[2] < 90) {
          right = x;
        }
      }
      if (right >= 0 && !inBand) {
        found.push_back(Band{y, y, right});
      } else if (right >= 0) {
        found.back().m_bottom = y;
        found.back().m_right = std::max(found.back().m_right, right);
      }
      inBand = right >= 0;
    }
    return found;
  }
  // Turns the wheel over p_box by p_delta notches until its first shown line stops moving (20
  // notches at most), each turn drawn; the picture after the last.
  Picture wheelToTheEnd(ITextBoxWidget<float>* p_box, int32_t p_delta) {
    ScreenGuiEngine* screen = dynamic_cast<ScreenGuiEngine*>(m_engine);
    EXPECT_NE(screen, nullptr);
    Picture drawn = turn();
    for (int notch = 0; screen != nullptr && notch < 20; ++notch) {
      const uint32_t before = p_box->getSkipPositionY();
      EXPECT_TRUE(ScreenGuiEngine::raiseMouseWheel(screen, p_box, p_delta, 20, 20));
      drawn = turn();
      if (p_box->getSkipPositionY() == before) {
        break;
      }
    }
    return turn();
  }
  Picture wheelToTheEnd(int32_t p_delta) { return wheelToTheEnd(m_sheet->m_long, p_delta); }

  // The lowest row of p_picture in p_box's right-hand strip (where its bar stands) that shows the
  // slide's colour; -1 when none does.
  static int slideBottom(const Picture& p_picture, const Rect<float>& p_box) {
    int bottom = -1;
    for (int y = static_cast<int>(p_box.y); y < static_cast<int>(p_box.y + p_box.height); ++y) {
      for (int x = static_cast<int>(p_box.x + p_box.width) - 24; x < static_cast<int>(p_box.x + p_box.width); ++x) {
        const uint8_t* at = &p_picture[(static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 3];
        if (at[0] == BarSheet::kSlide[0] && at[1] == BarSheet::kSlide[1] && at[2] == BarSheet::kSlide[2]) {
          bottom = y;
        }
      }
    }
    return bottom;
  }

  ScrollSheet* m_sheet = nullptr;
  BarSheet* m_barSheet = nullptr;
};

TEST_F(TextBoxScrollScreenTest, ACentredTextTallerThanItsBoxStartsAtTheTopAndScrollsToItsLastLine) {
  m_sheet = new ScrollSheet();
  ASSERT_TRUE(m_sheet->build());
  ASSERT_NO_FATAL_FAILURE(startScreenPage(kWidth, kHeight, m_sheet->m_resources, m_sheet->m_page));
  const Picture start = settle();
  ITextBoxWidget<float>* const longBox = m_sheet->m_long;
  ASSERT_EQ(longBox->getTotalLines(), kLongLines);
  const uint32_t shown = longBox->getScreenLines();
  ASSERT_GE(shown, 2u);
  ASSERT_LT(shown, kLongLines);
  const Rect<float> area = textArea(ScrollSheet::kLong);

  // At the start the first line, the narrowest, is the top band and begins within a line of the
  // area's top (a centred start would put it half the area down); a band of ink follows for each
  // line shown.
  const std::vector<Band> first = bands(start, area);
  ASSERT_GE(first.size(), static_cast<size_t>(shown));
  const int pitch = first[1].m_top - first[0].m_top;
  ASSERT_GT(pitch, 0);
  EXPECT_LT(first[0].m_top, static_cast<int>(area.y) + pitch) << "first line at y " << first[0].m_top;
  for (size_t i = 1; i < first.size(); ++i) {
    EXPECT_GT(first[i].m_right, first[i - 1].m_right) << "band " << i;
  }

  // Wheeled down to the end: the lines less the lines shown, the last line, the widest, at the
  // bottom of what shows and whole inside the area, the lines above it each one letter narrower.
  const Picture end = wheelToTheEnd(-1);
  EXPECT_EQ(longBox->getSkipPositionY(), kLongLines - shown);
  const std::vector<Band> last = bands(end, area);
  ASSERT_EQ(last.size(), static_cast<size_t>(shown));
  EXPECT_LT(last.back().m_bottom, static_cast<int>(area.y + area.height));
  EXPECT_GT(last.back().m_right, first.back().m_right);
  for (size_t i = 1; i < last.size(); ++i) {
    EXPECT_GT(last[i].m_right, last[i - 1].m_right) << "band " << i;
  }
  // The first line shown is line kLongLines - shown + 1, which starts at the area's top as the
  // first line did.
  EXPECT_EQ(last[0].m_top, first[0].m_top);

  // Wheeled back up: the start again.
  const Picture back = wheelToTheEnd(1);
  EXPECT_EQ(longBox->getSkipPositionY(), 0u);
  const std::vector<Band> again = bands(back, area);
  ASSERT_EQ(again.size(), first.size());
  for (size_t i = 0; i < again.size(); ++i) {
    EXPECT_EQ(again[i].m_top, first[i].m_top) << "band " << i;
    EXPECT_EQ(again[i].m_right, first[i].m_right) << "band " << i;
  }

  // The three lines that fit their box stay centred: the first begins in the lower half.
  const Rect<float> shortArea = textArea(ScrollSheet::kShort);
  const std::vector<Band> fitting = bands(start, shortArea);
  ASSERT_EQ(fitting.size(), 3u);
  EXPECT_GT(fitting[0].m_top, static_cast<int>(shortArea.y + shortArea.height / 2) - pitch);
  EXPECT_EQ(m_sheet->m_short->getSkipPositionY(), 0u);
}

// The text box laid out lower and then higher, as a smaller and then a larger window lays it out,
// after its text was scrolled to its end: each time the last line is the lowest one drawn, whole
// inside the box, with no blank row under it beyond a line's height, and the slide is still at the
// end of its track. Nothing scrolls the box meanwhile: only the size changes.
TEST_F(TextBoxScrollScreenTest, AScrolledToTheEndBoxLaidOutLowerOrHigherKeepsItsLastLineAndItsSlideAtTheEnd) {
  constexpr int kBarHeight = 200;
  m_barSheet = new BarSheet();
  ASSERT_TRUE(m_barSheet->build());
  ASSERT_NO_FATAL_FAILURE(startScreenPage(kWidth, kBarHeight, m_barSheet->m_resources, m_barSheet->m_page));
  (void)settle();
  ITextBoxWidget<float>* const box = m_barSheet->m_box;
  ASSERT_EQ(box->getTotalLines(), BarSheet::kLines);
  ASSERT_LT(box->getScreenLines(), BarSheet::kLines);

  Rect<float> place = BarSheet::kBox;
  const Picture end = wheelToTheEnd(box, -1);
  ASSERT_EQ(box->getSkipPositionY(), BarSheet::kLines - box->getScreenLines());
  // The slide at the end of its track stands above the bottom arrow: that gap stays whatever the
  // bar's height.
  const int endGap = static_cast<int>(place.y + place.height) - slideBottom(end, place);
  ASSERT_GT(endGap, 0);
  ASSERT_LT(endGap, static_cast<int>(place.height) / 2);
  // The ink left of the bar, where the text is drawn.
  const auto textOf = [](const Rect<float>& p_place) {
    const Rect<float> area = textArea(p_place);
    return Rect<float>(area.x, area.y, area.width - 24, area.height);
  };
  const int widest = bands(end, textOf(place)).back().m_right;
  const int pitch = bands(end, textOf(place)).back().m_top - bands(end, textOf(place)).rbegin()[1].m_top;
  ASSERT_GT(pitch, 0);

  for (const float height : {64.0f, 180.0f}) {
    SCOPED_TRACE("box height " + std::to_string(height));
    place.height = height;
    box->getMutableBoundary().height = height;
    const Rect<float> text = textOf(place);
    // The drawn box settles within a few turns; a deadline bounds the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    Picture drawn = turn();
    std::vector<Band> shown = bands(drawn, text);
    // The rows under the last line's own: its ink stands as far down its line as the first line's
    // ink stands below the text's top.
    const auto blankBelow = [&]() {
      const int lineBottom = shown.back().m_top - (shown.front().m_top - static_cast<int>(text.y)) + pitch;
      return static_cast<int>(text.y + text.height) - lineBottom;
    };
    // The slide's distance from the end, a pixel either way for the rounding of a shorter track.
    const auto slideOffEnd = [&]() {
      return std::abs(static_cast<int>(place.y + place.height) - slideBottom(drawn, place) - endGap);
    };
    const auto settled = [&]() {
      return !shown.empty() && shown.back().m_right == widest && blankBelow() < pitch && slideOffEnd() <= 1;
    };
    // A few turns at least, so that a frame that shows the right picture only on its way to a
    // wrong one does not pass.
    for (int turns = 0; turns < 4 || (!settled() && std::chrono::steady_clock::now() < deadline); ++turns) {
      drawn = turn();
      shown = bands(drawn, text);
    }
    ASSERT_LT(box->getScreenLines(), BarSheet::kLines);
    EXPECT_EQ(box->getSkipPositionY(), BarSheet::kLines - box->getScreenLines());
    ASSERT_FALSE(shown.empty());
    // The last line, the widest, is the lowest drawn, whole inside the box, and the lines fill it
    // down to less than a line's height from its bottom.
    EXPECT_EQ(shown.back().m_right, widest);
    EXPECT_LT(shown.back().m_bottom, static_cast<int>(text.y + text.height));
    EXPECT_GE(blankBelow(), 0);
    EXPECT_LT(blankBelow(), pitch);
    EXPECT_EQ(shown.size(), static_cast<size_t>(box->getScreenLines()));
    EXPECT_LE(slideOffEnd(), 1) << "slide bottom at " << slideBottom(drawn, place);
  }
}

}  // namespace zor_text_box_scroll_screen_test
