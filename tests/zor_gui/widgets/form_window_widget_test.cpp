// The form window: its defaults, its document (the window state by name), the names it writes
// itself, and what its setters and its look update hand the look, on the recording look.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "zor_common/runtime/data_file.h"
#include "zor_common/wrappers/w_form_window_widget.h"
#include "zor_core/every_class_checks.h"
#include "zor_gui/support/recording_look.h"
#include "zor_gui/widgets/form_window_widget.h"
#include "zor_gui/widgets/widget_test_support.h"

namespace zor_form_window_test {

using namespace zor;
using zor_gui_test::GuiTest;
using zor_gui_test::text;

// Checks a form window mostly through what it writes to a recording look: a test sets properties,
// in some cases runs an update, and then reads the last value written under a variable name. Plain
// windows without a recording serve for the defaults, the XML round trip and the question of which
// names the window accepts. The button flags are compared as the text TRUE or FALSE.
class FormWindowTest : public GuiTest {};

typedef zor_gui_test::RecordingLook<WFormWindowWidget<float>> RecordedFormWindow;

// Returns the text of the last write under the name, or "(none)" if there was none, so a missing
// write fails the comparison with TRUE or FALSE instead of following a null pointer.
std::string flagOf(const RecordedFormWindow* p_window, const char* p_name) {
  const zor_gui_test::LookCall* call = p_window->lastWrite(p_name);
  return call != nullptr ? call->m_text : std::string("(none)");
}

TEST_F(FormWindowTest, ANewWindowHasTheDialogDefaultsAndItsStateComesBackByName) {
  IFormWindowWidget<double>* window = zor_createObject<IFormWindowWidget<double>>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(text(window->getClassName()), "FormWindowWidget{double}");
  EXPECT_EQ(text(window->getTitle()), "Form");
  EXPECT_EQ(window->getBackgroundColor(), (ColorRGBA<float>(224.0f / 255, 223.0f / 255, 227.0f / 255, 1)));
  EXPECT_EQ(window->getBackgroundType(), BackgroundTypeEnum::COLOR);
  EXPECT_TRUE(window->isMoveable() && window->isSizeable());
  EXPECT_TRUE(window->isMinimizeButton() && window->isMaximizeButton() && window->isExitButton());
  EXPECT_FALSE(window->isBlockGuiPage());
  EXPECT_EQ(window->getStatus(), FormWindowWidgetStatusEnum::NORMAL);
  // Both values differ from the defaults checked above, so a reload that lost them and fell back
  // to NORMAL or FALSE would fail.
  window->setStatus(FormWindowWidgetStatusEnum::MAXIMIZED);
  window->setBlockGuiPage(TRUE);
  const std::string xml = zor_core_test::xmlOf(window);
  EXPECT_NE(xml.find("MAXIMIZED"), std::string::npos) << xml;
  Array<unsigned char> data;
  // The loader takes a byte array, so the text is copied in by its length, without a terminating
  // zero.
  data.pushBackRange(reinterpret_cast<const unsigned char*>(xml.data()), xml.size());
  IObject* loaded = zor_loadFromData(data, String("xml"), String());
  ASSERT_NE(loaded, nullptr);
  auto* read = dynamic_cast<IFormWindowWidget<double>*>(loaded);
  EXPECT_EQ(read->getStatus(), FormWindowWidgetStatusEnum::MAXIMIZED);
  EXPECT_TRUE(read->isBlockGuiPage());
  loaded->release();
  window->release();
}

TEST_F(FormWindowTest, TheWindowWritesExactlyItsOwnTwentyOneNames) {
  IFormWindowWidget<float>* window = zor_createObject<IFormWindowWidget<float>>();
  RecordedFormWindow* recorded = new RecordedFormWindow();
  // Set before the update, so the names counted below are those of a window whose background has
  // both a colour and an image.
  recorded->setBackgroundType(BackgroundTypeEnum::COLOR_IMAGE);
  recorded->updateUnfoldedAspect();
  int own = 0;
  std::set<std::string> names;
  for (const zor_gui_test::LookCall& call : recorded->calls()) {
    // The recording can hold calls that are not writes, so a name counts only if a last write
    // exists for it. The set folds repeated writes into one, and PageIndex is left out because it
    // is checked on its own below.
    if (call.m_name != "PageIndex" && recorded->lastWrite(call.m_name) != nullptr) {
      names.insert(call.m_name);
    }
  }
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // A name written to the look must also be accepted by a window that has no recording, which
    // ties the written names to the accepted ones.
    EXPECT_TRUE(window->setFeedbackValue(String(name.c_str())));
    ++own;
  }
  EXPECT_EQ(own, 21);
  EXPECT_FALSE(window->setFeedbackValue(String("Title_Font_HalfSize")));
  EXPECT_TRUE(window->setFeedbackValue(String("PageIndex")));
  recorded->release();
  window->release();
}

TEST_F(FormWindowTest, TheTitleReachesTheLookAsColourWithoutAlphaAndAHeightFromTheSize) {
  RecordedFormWindow* window = new RecordedFormWindow();
  window->setTitleColor(ColorRGBA<float>(1, 0, 0, 0.5f));
  // No update follows, so both title values must reach the look from the setters themselves. A
  // size of 10 is expected to arrive as a height of 14, compared with float tolerance because it
  // is calculated.
  window->setTitleFont(FontDescription(String("Liberation Sans"), 10.0f, FALSE, FALSE, FALSE, FALSE));
  const ColorRGB<float> color = window->value<ColorRGB<float>>("Title_Color");
  EXPECT_EQ(color.r, 1.0f);
  EXPECT_EQ(color.g, 0.0f);
  EXPECT_EQ(color.b, 0.0f);
  EXPECT_FLOAT_EQ(window->value<float>("Title_Font_Height"), 14.0f);
  window->release();
}

// Each switched-off button stays shown, greyed, while a button to its left is on.
TEST_F(FormWindowTest, TheWindowButtonsFollowTheTruthTable) {
  // The three low bits run through all eight combinations. With bits at 5, minimize and exit are
  // on and maximize is off, so maximize is disabled but not hidden, because minimize to its left
  // is on.
  for (int bits = 0; bits < 8; ++bits) {
    const bool minimize = (bits & 1) != 0;
    const bool maximize = (bits & 2) != 0;
    const bool exit = (bits & 4) != 0;
    SCOPED_TRACE(bits);
    // A fresh window for each combination keeps flags written in an earlier round from satisfying
    // this one.
    RecordedFormWindow* window = new RecordedFormWindow();
    window->setMinimizeButton(minimize);
    window->setMaximizeButton(maximize);
    window->setExitButton(exit);
    window->updateUnfoldedAspect();
    auto flag = [](bool p_value) { return std::string(p_value ? "TRUE" : "FALSE"); };
    EXPECT_EQ(flagOf(window, "Buttons_Minimize_Enabled"), flag(minimize));
    EXPECT_EQ(flagOf(window, "Buttons_Minimize_Hidden"), flag(!minimize));
    EXPECT_EQ(flagOf(window, "Buttons_Maximize_Enabled"), flag(maximize));
    EXPECT_EQ(flagOf(window, "Buttons_Maximize_Hidden"), flag(!maximize && !minimize));
    EXPECT_EQ(flagOf(window, "Buttons_Exit_Enabled"), flag(exit));
    EXPECT_EQ(flagOf(window, "Buttons_Exit_Hidden"), flag(!exit && !minimize && !maximize));
    window->release();
  }
  // Repeats the case of an exit button alone without calling the update, so the setters by
  // themselves must leave the hidden flags right.
  RecordedFormWindow* about = new RecordedFormWindow();
  about->setMinimizeButton(FALSE);
  about->setMaximizeButton(FALSE);
  about->setExitButton(TRUE);
  EXPECT_EQ(flagOf(about, "Buttons_Minimize_Hidden"), "TRUE");
  EXPECT_EQ(flagOf(about, "Buttons_Maximize_Hidden"), "TRUE");
  EXPECT_EQ(flagOf(about, "Buttons_Exit_Hidden"), "FALSE");
  about->release();
}

}  // namespace zor_form_window_test
