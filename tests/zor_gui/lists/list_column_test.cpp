// The list column: its keys and defaults, the header button it makes and what its refresh copies
// into that button, in what order and under which lock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "zor_common/gui/i_list_column_2d.h"
#include "zor_common/wrappers/w_button_widget.h"
#include "zor_core/every_class_checks.h"
#include "zor_gui/lists/list_item_fill.h"
#include "zor_gui/support/recording_look.h"
#include "zor_gui/widgets/widget_test_support.h"

namespace zor_gui_list_column_test {

using namespace zor;

// The tests use this button in place of a plain one: it records the calls made on it, so they can
// read back lines(), writes() or single variables, drop the record with forget(), and take a state
// part away from the look with refusePart().
template <typename T>
using Button = zor_gui_test::RecordingLook<WButtonWidget<T>>;

class ListColumnTest : public zor_gui_test::GuiTest {};

// The order is part of the check, because expectNewColumn searches for each key from the place
// where the one before was found. The size is written out, so a removed entry would leave a null
// pointer at the end for the loop to trip over; change both together.
const char* const KEYS[17] = {"text",
                              "textColor",
                              "textFont",
                              "iconSize",
                              "iconColor",
                              "iconImageID",
                              "iconOutOfFocusImageID",
                              "iconMouseOnImageID",
                              "iconClickImageID",
                              "iconGrayImageID",
                              "iconSelectedImageID",
                              "iconSelectedOutOfFocusImageID",
                              "iconSelectedMouseOnImageID",
                              "iconSelectedClickImageID",
                              "iconSelectedGrayImageID",
                              "behavior",
                              "status"};

// An ASSERT that fails here returns from this helper only, so the caller still goes on to its next
// coordinate type.
template <typename T>
void expectNewColumn() {
  IListColumn2D<T>* column = zor_createObject<IListColumn2D<T>>();
  ASSERT_NE(column, nullptr);
  EXPECT_EQ(column->getTextFont(), FontDescription(String("Liberation Sans"), 10.0f, FALSE, FALSE, FALSE, FALSE));
  EXPECT_EQ(column->getIconSize(), RectSize<T>(16, 16));
  EXPECT_EQ(column->getIconColor(), ColorRGBA<float>(1, 1, 1, 1));
  const std::string xml = zor_core_test::xmlOf(column);
  // The search starts at a key of the base classes, so the column's own keys have to come after
  // it, and an equal name written earlier cannot stand in for one of them.
  size_t at = xml.find("<mouseOnText");
  ASSERT_NE(at, std::string::npos) << xml;
  for (const char* key : KEYS) {
    // A key counts only when ">" or a blank follows it, or "text" would already match
    // "<textColor". Since npos is the largest size_t, std::min picks the form that was found and
    // gives npos only when both are absent.
    const size_t next = std::min(xml.find(std::string("<") + key + ">", at), xml.find(std::string("<") + key + " ", at));
    ASSERT_NE(next, std::string::npos) << key << "\n" << xml;
    at = next;
  }
  // One search for the common prefix covers both customTextColor and customTextFont, which the
  // list item writes and the column does not.
  EXPECT_EQ(xml.find("customText"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<status> NORMAL </status>"), std::string::npos) << xml;
  column->release();
}

TEST_F(ListColumnTest, ANewColumnWritesItsSeventeenKeysAfterTheBasesWithoutCustomFlags) {
  expectNewColumn<float>();
  expectNewColumn<double>();
}

TEST_F(ListColumnTest, TheHeaderButtonItMakesRaisesNoLoadEvent) {
  IListColumn2D<float>* column = zor_createObject<IListColumn2D<float>>();
  IElement2D<float>* element = column->createInstanceElementToMatchItem();
  auto* button = dynamic_cast<IButtonWidget<float>*>(element);
  ASSERT_NE(button, nullptr);
  // The flag is already up on the new button, so no load event is still to come, and the next line
  // checks that no aspect update is waiting either.
  EXPECT_TRUE(zor_gui_test::companionOf<float>(button)->isLoadEventRaised());
  EXPECT_FALSE(zor_gui_test::companionOf<float>(button)->consumeAspectUpdate());
  // The element and the button are one object seen through two interfaces, so it is released once.
  element->release();
  column->release();
}

// The caption and the icon are written at once; the images are stored under the lock, the icon's
// GUID last without it, which leaves every image for the button's next aspect update.
TEST_F(ListColumnTest, AHeaderRefreshStoresTheImagesUnderTheLockAndTheIconLast) {
  IListColumn2D<float>* column = zor_createObject<IListColumn2D<float>>();
  zor_gui_test::fillListColumn<float>(column);
  Button<float>* button = new Button<float>();
  // The new button's own first update is run and then forgotten, so that the record from here on
  // holds only what the column causes.
  button->updateButtonAspect();
  button->forget();
  column->setDirty(FALSE);
  // A refresh with nothing to do still returns TRUE, so the result does not tell whether anything
  // was copied; the empty record does.
  EXPECT_TRUE(column->updateInstanceElementToMatchItem(button));
  EXPECT_TRUE(button->calls().empty());

  column->setDirty(TRUE);
  button->forget();
  EXPECT_TRUE(column->updateInstanceElementToMatchItem(button));
  const std::vector<std::string> lines = button->lines();
  // The length is capped so that a record shorter than 15 lines fails the comparison below instead
  // of running past the end of the vector.
  const std::vector<std::string> head(lines.begin(), lines.begin() + std::min<size_t>(lines.size(), 15));
  // The values come from fillListCaption: the font flags TRUE, FALSE, TRUE, FALSE arrive as bold,
  // italic, underline and strike-out, and the size 24 by 20 as two variables. Nothing stands
  // between lock and unlock, because storing the images writes no variable.
  EXPECT_EQ(head, (std::vector<std::string>{"String Text_String=Display 2",
                                            "ColorRGBAFloat Text_Color",
                                            "String Text_Font_Family=Liberation Serif",
                                            "Float Text_Font_Size=12.5",
                                            "Bool Text_Font_Bold=TRUE",
                                            "Bool Text_Font_Italic=FALSE",
                                            "Bool Text_Font_Underline=TRUE",
                                            "Bool Text_Font_StrikeOut=FALSE",
                                            "Bool Text_Font_Raster=FALSE",
                                            "Float Text_X=6",
                                            "Float Icon_Width=24",
                                            "Float Icon_Height=20",
                                            "ColorRGBAFloat Icon_Color",
                                            "lock ",
                                            "unlock =0"}));
  // Later lines are free to appear as long as none touches an icon variable. A name stands either
  // at the start of a line or after the type word and a blank, hence the two searches.
  for (size_t i = 15; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].rfind("Icon_", 0), std::string::npos) << "no image written yet: " << lines[i];
    EXPECT_EQ(lines[i].find(" Icon_"), std::string::npos) << "no image written yet: " << lines[i];
  }
  // The button already holds the images even though none of them has been written as a variable.
  EXPECT_EQ(button->getIconClickImageGUIDRef(), column->getIconClickImageGUIDRef());
  EXPECT_EQ(button->getIconSelectedGrayImageSubDataID(), 9u);
  EXPECT_EQ(button->getStatus(), ButtonWidgetStatusEnum::CHECK);
  EXPECT_EQ(button->getBehavior(), ButtonWidgetBehaviorEnum::SELECTION);

  // The stored images come out of the button's next update, every one of them.
  button->forget();
  button->updateButtonAspect();
  // The exact count makes an additional write fail here as well as a lost one; the lines below
  // then sample single values, such as the sub-image numbers 3 and 9 from the fill.
  EXPECT_EQ(button->writes().size(), 21u);
  EXPECT_EQ(button->value<GUID_t>("Icon_Image"), column->getIconImageGUIDRef());
  EXPECT_EQ(button->value<uint32_t>("Icon_Image_SubImageID"), 3u);
  EXPECT_EQ(button->value<GUID_t>("Icon_Click_Image"), column->getIconClickImageGUIDRef());
  EXPECT_EQ(button->value<uint32_t>("Icon_Selected_Gray_Image_SubImageID"), 9u);
  button->release();
  column->release();
}

TEST_F(ListColumnTest, ASeparatorColumnKeepsTheButtonsBehaviourAndAMissingCheckPartFallsBack) {
  IListColumn2D<double>* column = zor_createObject<IListColumn2D<double>>();
  Button<double>* button = new Button<double>();
  // OPTION is set beforehand as a marker: still finding it after the refresh shows that SEPARATOR
  // was not carried over to the button.
  button->setBehavior(ButtonWidgetBehaviorEnum::OPTION);
  button->refusePart("Check");
  column->setBehavior(ListItemBehaviorEnum::SEPARATOR);
  column->setStatus(ListItemStatusEnum::CHECK);
  EXPECT_TRUE(column->updateInstanceElementToMatchItem(button));
  EXPECT_EQ(button->getBehavior(), ButtonWidgetBehaviorEnum::OPTION);
  // The status is kept as CHECK although the look has no such part; only the selected state falls
  // back to "Normal".
  EXPECT_EQ(button->getStatus(), ButtonWidgetStatusEnum::CHECK);
  EXPECT_EQ(zor_gui_test::text(button->getSelectedAspectState()), "Normal");
  button->release();
  column->release();
}

}  // namespace zor_gui_list_column_test
