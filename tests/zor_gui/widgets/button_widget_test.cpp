// The button over the recording look: what its setters and its update write into the look, its
// lazily written icon images, its status and its check groups among sibling buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_gui.h"
#include "zor_common/gui/i_separator_widget.h"
#include "zor_common/wrappers/w_button_widget.h"
#include "zor_common/wrappers/w_widget.h"
#include "zor_gui/support/recording_look.h"
#include "zor_gui/widgets/button_test_support.h"
#include "zor_gui/widgets/button_widget.h"

namespace zor_gui_button_test {

using zor::ButtonWidgetBehaviorEnum;
using zor::ButtonWidgetStatusEnum;
using zor::GUID_t;
using zor::RectSize;
using zor::SelectionModeEnum;
using zor::String;

// The tests call the button's real setters and read what reached the look: writes() holds the
// variable writes, lines() also the state selections, calls() the same by name, and value() the
// last value of one variable.
template <typename T>
using Button = zor_gui_test::RecordingLook<zor::WButtonWidget<T>>;

// Three different GUIDs, so that a comparison tells which image reached a variable. None of them
// equals GUID_t(), which means no image.
const GUID_t ICON = zor_makeGUID("11111111-1111-4111-8111-111111111111");
const GUID_t SELECTED = zor_makeGUID("22222222-2222-4222-8222-222222222222");
const GUID_t MOUSE_ON = zor_makeGUID("33333333-3333-4333-8333-333333333333");

class ButtonWidgetTest : public zor_gui_test::GuiTest {};

// Runs one set of checks for float and for double. The geometry is read as float in both, since
// the look's variables stay floats whatever T is.
template <typename T>
void expectNewButtonLook() {
  Button<T>* button = new Button<T>();
  // Nothing has been set yet, so the values read below are the button's defaults as this update
  // hands them to the look.
  button->updateUnfoldedAspect();
  EXPECT_EQ(button->template value<String>("Text_String"), String(""));
  EXPECT_EQ(button->template value<String>("Text_Font_Family"), String("Liberation Sans"));
  EXPECT_EQ(button->template value<float>("Text_Font_Size"), 10.0f);
  // The text's offset goes with the icon: 6 beside the default icon, 16 wide, and 0 once the
  // icon's width is 0, as the setter test below expects.
  EXPECT_EQ(button->template value<float>("Text_X"), 6.0f);
  EXPECT_EQ(button->template value<float>("Icon_Width"), 16.0f);
  EXPECT_EQ(button->template value<float>("Icon_Height"), 16.0f);
  EXPECT_FALSE(button->template value<zor::bool_t>("Icon_Image_Visible"));
  // A look without an icon material has no drawing for the images: none is written.
  for (const zor_gui_test::LookCall& call : button->calls()) {
    // A result of npos means the name holds no "Image". Icon_Image_Visible is the one exception,
    // because the flag is written even when there is no image to show.
    EXPECT_TRUE(call.m_name.find("Image") == std::string::npos || call.m_name == "Icon_Image_Visible")
        << call.m_name;
  }
  EXPECT_EQ(button->getSelectedAspectState(), String("Normal"));
  // The button is counted by reference: the test gives back the reference it got from new instead
  // of deleting the object.
  button->release();
}

TEST_F(ButtonWidgetTest, ANewButtonsUpdateShowsTheDefaultsInBothInstances) {
  expectNewButtonLook<float>();
  expectNewButtonLook<double>();
}

TEST_F(ButtonWidgetTest, SettersWriteTheirVariablesInOrder) {
  Button<float>* button = new Button<float>();
  // A width of 0 means no icon beside the text, so Text_X goes to 0 as well, and it is written
  // ahead of the width and the height.
  button->setIconSize(RectSize<float>(0, 20));
  // Starting from the button's own font keeps its family and size at the defaults. Bold alone
  // changes, yet the setter writes the whole font again.
  zor::FontDescription font = button->getTextFont();
  font.m_bold = TRUE;
  button->setTextFont(font);
  button->setText(String("OK"));
  // Comparing the whole list makes a missing, extra or reordered write fail: three writes come
  // from the icon size, seven from the font and one from the text, eleven together.
  EXPECT_EQ(button->writes(),
            (std::vector<std::string>{"Float Text_X=0", "Float Icon_Width=0", "Float Icon_Height=20",
                                      "String Text_Font_Family=Liberation Sans", "Float Text_Font_Size=10",
                                      "Bool Text_Font_Bold=TRUE", "Bool Text_Font_Italic=FALSE",
                                      "Bool Text_Font_Underline=FALSE", "Bool Text_Font_StrikeOut=FALSE",
                                      "Bool Text_Font_Raster=FALSE", "String Text_String=OK"}));
  button->release();
}

TEST_F(ButtonWidgetTest, TheChangeCheckSkipsEqualValuesAndTheLockKeepsTheLook) {
  Button<float>* button = new Button<float>();
  // The first update writes what a new button owes its look. Without it and the forget() after it,
  // those writes would mix with the ones counted below.
  button->updateUnfoldedAspect();
  button->forget();
  button->setText(String("OK"));
  button->setText(String("OK"));
  EXPECT_EQ(button->writeCount("Text_String"), 2u) << "without the change check every set writes";
  button->forget();
  // From here to endSkipUnchanged() a setter given the value already held does nothing. "OK" was
  // set above and the icon image is still GUID_t(), so both calls below are skipped.
  button->beginSkipUnchanged();
  button->setText(String("OK"));
  button->setIconImageGUIDRef(GUID_t());
  (void)button->endSkipUnchanged();
  // Image setters write nothing themselves, so the skipped one shows only here: had it flagged its
  // states, this update would write them.
  button->updateButtonAspect();
  EXPECT_TRUE(button->writes().empty());

  // Under the lock both the setters and an explicit update leave the look alone, while the fields
  // still take their new values.
  button->lockAspectUpdate();
  button->setText(String("Cancel"));
  button->setIconImageGUIDRef(ICON);
  button->updateButtonAspect();
  (void)button->unlockAspectUpdate();
  // The record is read after unlocking, so it also shows that unlocking does not write what was
  // held back. The look catches up at a later update.
  EXPECT_TRUE(button->writes().empty());
  EXPECT_EQ(button->getText(), String("Cancel"));
  EXPECT_TRUE(button->getIconImageGUIDRef() == ICON);
  button->release();
}

TEST_F(ButtonWidgetTest, AnImageSetterFlagsOnlyTheStatesItShows) {
  Button<float>* button = new Button<float>();
  button->updateUnfoldedAspect();
  button->forget();
  // This image serves two states, the mouse-on one and the selected mouse-on one, because the
  // latter has no image of its own here.
  button->setIconMouseOnImageGUIDRef(MOUSE_ON);
  EXPECT_TRUE(button->writes().empty()) << "images are written by the update";
  button->updateButtonAspect();
  // Each of the two states gets a GUID and a sub-image ID. The ID was never set, so the number in
  // both lines is the default one.
  EXPECT_EQ(button->writes(),
            (std::vector<std::string>{"GUID Icon_MouseOn_Image", "UInt32 Icon_MouseOn_Image_SubImageID=4294967294",
                                      "GUID Icon_Selected_MouseOn_Image",
                                      "UInt32 Icon_Selected_MouseOn_Image_SubImageID=4294967294"}));
  EXPECT_TRUE(button->value<GUID_t>("Icon_Selected_MouseOn_Image") == MOUSE_ON);
  button->release();
}

TEST_F(ButtonWidgetTest, AStateWithoutAnImageShowsTheFirstOfItsChain) {
  Button<float>* button = new Button<float>();
  button->setIconImageGUIDRef(ICON);
  button->setIconImageSubDataID(1);
  button->setIconSelectedImageGUIDRef(SELECTED);
  button->setIconSelectedImageSubDataID(2);
  button->updateUnfoldedAspect();
  // The sub-image ID comes from the same link of the chain as the GUID: the selected gray state
  // takes SELECTED with 2, not ICON with 1, and the plain gray state takes ICON with 1.
  EXPECT_TRUE(button->value<GUID_t>("Icon_Selected_Gray_Image") == SELECTED);
  EXPECT_EQ(button->value<uint32_t>("Icon_Selected_Gray_Image_SubImageID"), 2u);
  EXPECT_TRUE(button->value<GUID_t>("Icon_Gray_Image") == ICON);
  EXPECT_EQ(button->value<uint32_t>("Icon_Gray_Image_SubImageID"), 1u);
  EXPECT_TRUE(button->value<zor::bool_t>("Icon_Image_Visible"));
  button->release();
}

TEST_F(ButtonWidgetTest, AnImageTakenAwayIsClearedOnceAndThenNoLongerWritten) {
  Button<float>* button = new Button<float>();
  button->setIconMouseOnImageGUIDRef(MOUSE_ON);
  button->updateUnfoldedAspect();
  button->forget();
  // Setting GUID_t() takes the image away. The two states that showed it need one more write, or
  // the look would keep drawing the old image.
  button->setIconMouseOnImageGUIDRef(GUID_t());
  button->updateButtonAspect();
  EXPECT_EQ(button->writes(),
            (std::vector<std::string>{"GUID Icon_MouseOn_Image", "UInt32 Icon_MouseOn_Image_SubImageID=4294967294",
                                      "GUID Icon_Selected_MouseOn_Image",
                                      "UInt32 Icon_Selected_MouseOn_Image_SubImageID=4294967294"}));
  EXPECT_TRUE(button->value<GUID_t>("Icon_MouseOn_Image") == GUID_t());
  button->forget();
  // A full update is used here rather than updateButtonAspect(), to show that even this no longer
  // writes the images once they have been cleared.
  button->updateUnfoldedAspect();
  for (const zor_gui_test::LookCall& call : button->calls()) {
    EXPECT_TRUE(call.m_name.find("Image") == std::string::npos || call.m_name == "Icon_Image_Visible")
        << call.m_name;
  }
  button->release();
}

TEST_F(ButtonWidgetTest, TheStatusSelectsItsStatePartFallingBackToNormal) {
  Button<float>* button = new Button<float>();
  button->setBehavior(ButtonWidgetBehaviorEnum::CHECK);
  EXPECT_TRUE(button->calls().empty()) << "the behaviour only stores";
  button->setStatus(ButtonWidgetStatusEnum::CHECK);
  button->setStatus(ButtonWidgetStatusEnum::CHECK);
  // Two calls with CHECK leave one line: a status equal to the one held selects nothing, even
  // without the change check.
  EXPECT_EQ(button->lines(), (std::vector<std::string>{"State Check"}));
  button->forget();
  // The look now refuses its "Check" part. The status has to go to NORMAL first, since setting
  // CHECK again while it is held would not try the part at all.
  button->refusePart("Check");
  button->setStatus(ButtonWidgetStatusEnum::NORMAL);
  button->setStatus(ButtonWidgetStatusEnum::CHECK);
  // The refused part is still tried, and the fallback to "Normal" follows it as a third line.
  EXPECT_EQ(button->lines(), (std::vector<std::string>{"State Normal", "State Check", "State Normal"}));
  EXPECT_EQ(button->getSelectedAspectState(), String("Normal"));
  button->release();
}

TEST_F(ButtonWidgetTest, OwnVariablesAreTheWidgetsAndTheButtons) {
  Button<float>* button = new Button<float>();
  // A TRUE answer marks a variable as the button's own. PageIndex comes from the plain widget, so
  // the button must pass on names it does not know itself.
  for (const char* name : {"PageIndex", "Text_X", "Icon_Color_Visible", "Icon_Selected_Image_Hidden",
                           "Icon_Selected_Gray_Image_SubImageID"}) {
    EXPECT_TRUE(button->setFeedbackValue(String(name))) << name;
  }
  // Names are matched by exact case: "text_x" and a final "Id" in place of "ID" both fail.
  // Background_Color is no variable of a button.
  for (const char* name : {"text_x", "Icon_Selected_Gray_Image_SubImageId", "Background_Color"}) {
    EXPECT_FALSE(button->setFeedbackValue(String(name))) << name;
  }
  button->release();
}

TEST_F(ButtonWidgetTest, TheImagesAreReferencedAsTexturesAndReplaced) {
  // No look is read in this test, so the factory's plain button will do.
  zor::IButtonWidget<float>* button = zor_createObject<zor::IButtonWidget<float>>();
  ASSERT_NE(button, nullptr);
  button->setIconImageGUIDRef(ICON);
  button->setIconClickImageGUIDRef(MOUSE_ON);
  button->setIconGrayImageSubDataID(4);  // a sub-image alone sets nothing
  zor::HashMultiSet<String, GUID_t> references;
  button->collectResourceGUIDReferences(FALSE, references);
  EXPECT_TRUE(references.check(String("Textures"), ICON));
  EXPECT_TRUE(references.check(String("Textures"), MOUSE_ON));
  // The size counts keys, not values: two GUIDs stand under "Textures" and the size is still 1, so
  // each GUID is checked by itself above.
  EXPECT_EQ(references.getSize(), 1u) << "one key";
  zor::HashMap<GUID_t, GUID_t> map;
  // The map knows ICON alone. The click image is missing from it and must keep its GUID, and the
  // gray image has none to replace.
  map.pushBack(ICON, SELECTED, nullptr);
  button->replaceGUIDsWhereAvailable(FALSE, map);
  EXPECT_TRUE(button->getIconImageGUIDRef() == SELECTED);
  EXPECT_TRUE(button->getIconClickImageGUIDRef() == MOUSE_ON);
  EXPECT_TRUE(button->getIconGrayImageGUIDRef() == GUID_t());
  button->release();
}

// ---- Check groups among sibling buttons ----

struct CheckCase {
  // Printed when the row fails, as the rows share one expectation.
  const char* m_label;
  // One behaviour for each place under the parent. The position in this vector is the index that
  // the other fields use.
  std::vector<ButtonWidgetBehaviorEnum> m_behaviors;
  // Places checked through setStatus(), which applies no group rule, so a row can start from two
  // checked options or selections.
  std::vector<int> m_checkedBefore;
  // Calls of setChecked(TRUE, mode) in this order, each given as a place and its selection mode.
  std::vector<std::pair<int, SelectionModeEnum>> m_clicks;
  // Must be in ascending order, because run() collects the checked places from first to last.
  std::vector<int> m_checkedAfter;
  // A separator widget stands in this place instead of a button.
  int m_separatorAt = -1;
};

// Builds one row's siblings, applies its starting checks and its clicks, and returns the places
// that end up checked.
class CheckGroupTest : public zor_gui_test::GuiTest {
 protected:
  // Buttons of p_behaviors under one parent.
  std::vector<int> run(const CheckCase& p_case) {
    zor::IElement2D<float>* parent = element("Parent");
    std::vector<zor::IButtonWidget<float>*> buttons;
    for (ButtonWidgetBehaviorEnum behavior : p_case.m_behaviors) {
      // The vector's size is the index of the place being filled. The default of -1 never matches,
      // so such a row has buttons alone.
      if (static_cast<int>(buttons.size()) == p_case.m_separatorAt) {
        zor::ISeparatorWidget<float>* separator = zor_createObject<zor::ISeparatorWidget<float>>();
        EXPECT_TRUE(parent->pushBack(separator));
        separator->release();
        // A null keeps later indexes equal to their places. The loops over checks and clicks do
        // not test for it, so a row must not name the separator's place there.
        buttons.push_back(nullptr);
        continue;
      }
      zor::IButtonWidget<float>* button = zor_createObject<zor::IButtonWidget<float>>();
      button->setBehavior(behavior);
      EXPECT_TRUE(parent->pushBack(button));
      // The parent holds its own reference after pushBack(), so the raw pointer stays usable until
      // the parent is released.
      button->release();
      buttons.push_back(button);
    }
    for (int index : p_case.m_checkedBefore) {
      buttons[index]->setStatus(ButtonWidgetStatusEnum::CHECK);
    }
    for (const auto& click : p_case.m_clicks) {
      // The argument is TRUE even for a click that unchecks: a check box clicked twice ends
      // unchecked because the button itself toggles.
      buttons[click.first]->setChecked(TRUE, click.second);
    }
    std::vector<int> checked;
    for (size_t i = 0; i < buttons.size(); ++i) {
      if (buttons[i] != nullptr && buttons[i]->getStatus() == ButtonWidgetStatusEnum::CHECK) {
        checked.push_back(static_cast<int>(i));
      }
    }
    // Comes after the statuses are read, since the parent's release may take the buttons with it.
    parent->release();
    return checked;
  }
};

TEST_F(CheckGroupTest, ChecksFollowTheBehaviourAndTheGroup) {
  const ButtonWidgetBehaviorEnum O = ButtonWidgetBehaviorEnum::OPTION;
  const ButtonWidgetBehaviorEnum N = ButtonWidgetBehaviorEnum::NORMAL;
  const ButtonWidgetBehaviorEnum C = ButtonWidgetBehaviorEnum::CHECK;
  const ButtonWidgetBehaviorEnum L = ButtonWidgetBehaviorEnum::SELECTION;
  const ButtonWidgetBehaviorEnum X = ButtonWidgetBehaviorEnum::EXIT;
  // In the first row a click on place 1 unchecks option 0, while the check box at 3 stays. In the
  // separator row, place 2 splits the options into 0, 1 and 3, 4, so a click on 1 clears 0 and
  // leaves 3. In the control row 1 goes on, then 0 goes off, which leaves 1.
  const CheckCase cases[] = {
      {"option unchecks the other options", {O, O, N, C}, {0, 3}, {{1, SelectionModeEnum::NONE}}, {1, 3}},
      {"check box toggles", {C}, {}, {{0, SelectionModeEnum::NONE}, {0, SelectionModeEnum::NONE}}, {}},
      {"selection alone", {L, L, L}, {0, 2}, {{1, SelectionModeEnum::NONE}}, {1}},
      {"shift without an anchor adds the button", {L, L, L}, {0}, {{2, SelectionModeEnum::SHIFT}}, {0, 2}},
      {"control toggles", {L, L, L}, {0}, {{1, SelectionModeEnum::CONTROL}, {0, SelectionModeEnum::CONTROL}}, {1}},
      {"a separator ends the option group", {O, O, O, O, O}, {0, 3}, {{1, SelectionModeEnum::NONE}}, {1, 3}, 2},
      {"exit and normal have no state", {X, N}, {}, {{0, SelectionModeEnum::NONE}, {1, SelectionModeEnum::SHIFT}}, {}},
  };
  for (const CheckCase& checkCase : cases) {
    // Each run builds a new parent and new buttons, so no status carries over from one row to the
    // next.
    EXPECT_EQ(run(checkCase), checkCase.m_checkedAfter) << checkCase.m_label;
  }
}

TEST_F(CheckGroupTest, UncheckingTouchesOnlyTheButton) {
  zor::IElement2D<float>* parent = element("Parent");
  zor::IButtonWidget<float>* a = adopt(parent, zor_createObject<zor::IButtonWidget<float>>());
  zor::IButtonWidget<float>* b = adopt(parent, zor_createObject<zor::IButtonWidget<float>>());
  a->setBehavior(ButtonWidgetBehaviorEnum::OPTION);
  b->setBehavior(ButtonWidgetBehaviorEnum::OPTION);
  // setStatus() lets two options of one group be checked together, which gives the unchecking
  // below a sibling it could wrongly touch.
  a->setStatus(ButtonWidgetStatusEnum::CHECK);
  b->setStatus(ButtonWidgetStatusEnum::CHECK);
  a->setChecked(FALSE, SelectionModeEnum::NONE);
  EXPECT_EQ(a->getStatus(), ButtonWidgetStatusEnum::NORMAL);
  EXPECT_EQ(b->getStatus(), ButtonWidgetStatusEnum::CHECK);
  parent->release();
}

// A button outside any element belongs to no group: checking it changes nothing, whatever it is.
TEST_F(CheckGroupTest, AButtonWithoutAParentIsNotChecked) {
  // These three gain a checked state inside a group. EXIT and NORMAL are left out, as they have
  // none even with a parent.
  for (ButtonWidgetBehaviorEnum behavior : {ButtonWidgetBehaviorEnum::OPTION, ButtonWidgetBehaviorEnum::CHECK,
                                            ButtonWidgetBehaviorEnum::SELECTION}) {
    zor::IButtonWidget<float>* button = zor_createObject<zor::IButtonWidget<float>>();
    button->setBehavior(behavior);
    button->setChecked(TRUE, SelectionModeEnum::NONE);
    EXPECT_EQ(button->getStatus(), ButtonWidgetStatusEnum::NORMAL) << static_cast<int>(behavior);
    button->release();
  }
}

}  // namespace zor_gui_button_test
