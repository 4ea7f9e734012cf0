// The form window: its defaults, its document (the window state by name), the names it writes
// itself, and what its setters and its look update hand the look, seen through a wrapper that
// records the aspect variables the window sets on its top-level object.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "zor_common/runtime/data_file.h"
#include "zor_common/wrappers/w_form_window_widget.h"
#include "zor_core/every_class_checks.h"
#include "zor_gui/widgets/form_window_widget.h"
#include "zor_gui/widgets/widget_test_support.h"

namespace zor_form_window_test {

using namespace zor;
using zor_gui_test::GuiTest;
using zor_gui_test::text;

class FormWindowTest : public GuiTest {};

// Records the last value set under each name; the window reaches its look only through these.
class RecordedFormWindow : public WFormWindowWidget<float> {
 public:
  RecordedFormWindow() { initObjectInterface(); }
  bool_t setAspectVariableValueBool(const String& p_name, bool_t p_value) override {
    m_values[text(p_name)] = p_value ? "true" : "false";
    return TRUE;
  }
  bool_t setAspectVariableValueFloat(const String& p_name, float p_value) override {
    m_values[text(p_name)] = std::to_string(p_value);
    return TRUE;
  }
  bool_t setAspectVariableValueString(const String& p_name, const String& p_value) override {
    m_values[text(p_name)] = text(p_value);
    return TRUE;
  }
  bool_t setAspectVariableValueColorRGBFloat(const String& p_name, const ColorRGB<float>& p_value) override {
    m_values[text(p_name)] = std::to_string(p_value.r) + " " + std::to_string(p_value.g) + " " + std::to_string(p_value.b);
    return TRUE;
  }
  bool_t setAspectVariableValueColorRGBAFloat(const String& p_name, const ColorRGBA<float>& p_value) override {
    m_values[text(p_name)] = std::to_string(p_value.a);
    return TRUE;
  }
  bool_t setAspectVariableValueGUID(const String& p_name, const GUID_t&) override {
    m_values[text(p_name)] = "guid";
    return TRUE;
  }
  bool_t setAspectVariableValueUInt32(const String& p_name, uint32_t p_value) override {
    m_values[text(p_name)] = std::to_string(p_value);
    return TRUE;
  }
  std::map<std::string, std::string> m_values;
};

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
  window->setStatus(FormWindowWidgetStatusEnum::MAXIMIZED);
  window->setBlockGuiPage(TRUE);
  const std::string xml = zor_core_test::xmlOf(window);
  EXPECT_NE(xml.find("MAXIMIZED"), std::string::npos) << xml;
  Array<unsigned char> data;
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
  recorded->setBackgroundType(BackgroundTypeEnum::COLOR_IMAGE);
  recorded->updateUnfoldedAspect();
  int own = 0;
  for (const auto& [name, value] : recorded->m_values) {
    SCOPED_TRACE(name);
    if (name != "PageIndex") {
      EXPECT_TRUE(window->setFeedbackValue(String(name.c_str())));
      ++own;
    }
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
  window->setTitleFont(FontDescription(String("Liberation Sans"), 10.0f, FALSE, FALSE, FALSE, FALSE));
  EXPECT_EQ(window->m_values["Title_Color"], "1.000000 0.000000 0.000000");
  EXPECT_EQ(window->m_values["Title_Font_Height"], std::to_string(14.0f));
  window->release();
}

// Each switched-off button stays shown, greyed, while a button to its left is on.
TEST_F(FormWindowTest, TheWindowButtonsFollowTheTruthTable) {
  for (int bits = 0; bits < 8; ++bits) {
    const bool minimize = (bits & 1) != 0;
    const bool maximize = (bits & 2) != 0;
    const bool exit = (bits & 4) != 0;
    SCOPED_TRACE(bits);
    RecordedFormWindow* window = new RecordedFormWindow();
    window->setMinimizeButton(minimize);
    window->setMaximizeButton(maximize);
    window->setExitButton(exit);
    window->updateUnfoldedAspect();
    auto flag = [](bool p_value) { return std::string(p_value ? "true" : "false"); };
    EXPECT_EQ(window->m_values["Buttons_Minimize_Enabled"], flag(minimize));
    EXPECT_EQ(window->m_values["Buttons_Minimize_Hidden"], flag(!minimize));
    EXPECT_EQ(window->m_values["Buttons_Maximize_Enabled"], flag(maximize));
    EXPECT_EQ(window->m_values["Buttons_Maximize_Hidden"], flag(!maximize && !minimize));
    EXPECT_EQ(window->m_values["Buttons_Exit_Enabled"], flag(exit));
    EXPECT_EQ(window->m_values["Buttons_Exit_Hidden"], flag(!exit && !minimize && !maximize));
    window->release();
  }
  RecordedFormWindow* about = new RecordedFormWindow();
  about->setMinimizeButton(FALSE);
  about->setMaximizeButton(FALSE);
  about->setExitButton(TRUE);
  EXPECT_EQ(about->m_values["Buttons_Minimize_Hidden"], "true");
  EXPECT_EQ(about->m_values["Buttons_Maximize_Hidden"], "true");
  EXPECT_EQ(about->m_values["Buttons_Exit_Hidden"], "false");
  about->release();
}

}  // namespace zor_form_window_test
