// The list item: its keys and defaults, the dirty flag its setters raise, the button it makes and
// what its refresh copies into that button, over the recording look and over a real template.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "zor_common/gui/i_list_item.h"
#include "zor_common/project/i_element_aspect.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_common/wrappers/w_button_widget.h"
#include "zor_core/every_class_checks.h"
#include "zor_gui/lists/list_item_fill.h"
#include "zor_gui/support/recording_look.h"
#include "zor_gui/widgets/widget_test_support.h"

namespace zor_gui_list_item_test {

using namespace zor;

// This button keeps a record of what is written to it, which lets the tests tell a variable
// written again with the same value from one not written at all.
template <typename T>
using Button = zor_gui_test::RecordingLook<WButtonWidget<T>>;

class ListItemTest : public zor_gui_test::GuiTest {};

// Any GUID that is not null would do, since the tests only compare it and need it to differ from
// an item's empty default.
const GUID_t IMAGE = zor_makeGUID("44444444-4444-4444-8444-444444444444");

// The writes among p_lines whose variable name starts with p_prefix.
std::vector<std::string> writesOf(const std::vector<std::string>& p_lines, const std::string& p_prefix) {
  std::vector<std::string> out;
  for (const std::string& line : p_lines) {
    // A recorded line reads "type name=value": in "String Text_String=Host" the blank is at 6, so
    // the name starts at 7. For a line with no blank, npos + 1 wraps to 0 and the line is compared
    // from its start.
    const size_t name = line.find(' ') + 1;
    if (line.compare(name, p_prefix.size(), p_prefix) == 0) {
      out.push_back(line);
    }
  }
  return out;
}

// Unlike the column, the item also has the two custom flags, both off in a new one. A failing
// ASSERT leaves only this helper, so the other coordinate type is still checked.
template <typename T>
void expectNewItem() {
  IListItem<T>* item = zor_createObject<IListItem<T>>();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->getTextColor(), ColorRGBA<float>(0, 0, 0, 1));
  EXPECT_EQ(item->getTextFont(), FontDescription(String("Liberation Sans"), 10.0f, FALSE, FALSE, FALSE, FALSE));
  EXPECT_EQ(item->getIconSize(), RectSize<T>(16, 16));
  EXPECT_EQ(item->getIconColor(), ColorRGBA<float>(1, 1, 1, 1));
  EXPECT_TRUE(item->getIconSelectedGrayImageGUIDRef().isNull());
  // A missing sub-image is marked by its own constant, so code that reads the number has to
  // compare with that constant.
  EXPECT_EQ(item->getIconImageSubDataID(), ResourceID::SUB_DATA_ID_NONE);
  EXPECT_FALSE(item->isCustomTextColor());
  EXPECT_FALSE(item->isCustomTextFont());
  const std::string xml = zor_core_test::xmlOf(item);
  // Starting from a key of the base classes makes the loop prove that the item's keys follow those
  // of its bases.
  size_t at = xml.find("<mouseOnText");
  ASSERT_NE(at, std::string::npos) << xml;
  // The keys are listed in the order in which they must be written, each being searched for from
  // the previous one's place. The custom flags come between the images and the behaviour, so a new
  // key has to be added here at its real position.
  for (const char* key :
       {"text", "textColor", "textFont", "iconSize", "iconColor", "iconImageID", "iconOutOfFocusImageID",
        "iconMouseOnImageID", "iconClickImageID", "iconGrayImageID", "iconSelectedImageID",
        "iconSelectedOutOfFocusImageID", "iconSelectedMouseOnImageID", "iconSelectedClickImageID",
        "iconSelectedGrayImageID", "customTextColor", "customTextFont", "behavior", "status"}) {
    // The closing ">" or the blank keeps "text" from matching "<textColor"; std::min takes the
    // form that exists, because npos is greater than any real position.
    const size_t next = std::min(xml.find(std::string("<") + key + ">", at), xml.find(std::string("<") + key + " ", at));
    ASSERT_NE(next, std::string::npos) << key << "\n" << xml;
    at = next;
  }
  for (const char* text : {"<behavior> NORMAL </behavior>", "<status> NORMAL </status>", "Liberation Sans"}) {
    EXPECT_NE(xml.find(text), std::string::npos) << text << "\n" << xml;
  }
  item->release();
}

TEST_F(ListItemTest, ANewItemWritesItsNineteenKeysAfterTheBasesWithTheirDefaults) {
  expectNewItem<float>();
  expectNewItem<double>();
}

// No setter compares, and the two custom flags decide what the button gets, so theirs mark the
// item too.
TEST_F(ListItemTest, EverySetterMarksTheItemDirtyEvenWithAnEqualValue) {
  typedef IListItem<float> Item;
  // Several entries pass the value a new item already has, such as black text, the 16 by 16 icon,
  // customTextFont FALSE and status NORMAL. A setter that returned early on an equal value would
  // leave the flag down and fail under its name.
  const std::vector<std::pair<const char*, std::function<void(Item*)>>> setters = {
      {"text", [](Item* p_item) { p_item->setText(String()); }},
      {"textColor", [](Item* p_item) { p_item->setTextColor(ColorRGBA<float>(0, 0, 0, 1)); }},
      {"textFont", [](Item* p_item) { p_item->setTextFont(p_item->getTextFont()); }},
      {"iconSize", [](Item* p_item) { p_item->setIconSize(RectSize<float>(16, 16)); }},
      {"iconColor", [](Item* p_item) { p_item->setIconColor(ColorRGBA<float>(1, 1, 1, 1)); }},
      {"iconImageID", [](Item* p_item) { p_item->setIconImageGUIDRef(IMAGE); }},
      {"iconClick sub-image", [](Item* p_item) { p_item->setIconClickImageSubDataID(2); }},
      {"iconSelectedGrayImageID", [](Item* p_item) { p_item->setIconSelectedGrayImageGUIDRef(IMAGE); }},
      {"customTextColor", [](Item* p_item) { p_item->setCustomTextColor(TRUE); }},
      {"customTextFont", [](Item* p_item) { p_item->setCustomTextFont(FALSE); }},
      {"behavior", [](Item* p_item) { p_item->setBehavior(ListItemBehaviorEnum::OPTION); }},
      {"status", [](Item* p_item) { p_item->setStatus(ListItemStatusEnum::NORMAL); }},
  };
  Item* item = zor_createObject<Item>();
  for (const auto& [name, set] : setters) {
    // The flag is lowered before each setter, since all of them share one item and an earlier
    // setter's mark would otherwise hide one that raises nothing.
    item->setDirty(FALSE);
    set(item);
    EXPECT_TRUE(item->isDirty()) << name;
  }
  item->setDirty(FALSE);
  // Writing through the reference passes no setter. Code that changes an item this way must call
  // setDirty(TRUE) itself, or the next refresh skips the item and the button keeps the old colour.
  item->getMutableTextColor().r = 0.5f;
  EXPECT_FALSE(item->isDirty()) << "a change in place is the caller's to announce";
  item->release();
}

TEST_F(ListItemTest, TheButtonItMakesIsOfItsInstanceAndRaisesNoLoadEvent) {
  IListItem<double>* item = zor_createObject<IListItem<double>>();
  IElement2D<double>* element = item->createInstanceElementToMatchItem();
  ASSERT_NE(element, nullptr);
  // The button is identified by its class GUID as well as by the cast below.
  EXPECT_TRUE(element->findClassGUID(ZOR_BUTTON_WIDGET_CLASS_GUID));
  auto* button = dynamic_cast<IButtonWidget<double>*>(element);
  ASSERT_NE(button, nullptr);
  auto* companion = zor_gui_test::companionOf<double>(button);
  // With the load flag already up and no aspect update pending, the button starts out quiet, and
  // what it does later comes from the item's refresh.
  EXPECT_TRUE(companion->isLoadEventRaised());
  EXPECT_FALSE(companion->consumeAspectUpdate());
  element->release();
  item->release();
}

TEST_F(ListItemTest, OnlyADirtyItemReachesItsButtonAndAnUnchangedIconWritesNothing) {
  IListItem<float>* item = zor_createObject<IListItem<float>>();
  Button<float>* button = new Button<float>();
  item->setText(String("Host"));
  item->setTextColor(ColorRGBA<float>(1, 0, 0, 1));
  item->setTextFont(FontDescription(String("Mono"), 12.0f, TRUE, FALSE, FALSE, FALSE));
  item->setIconImageGUIDRef(IMAGE);
  // This has to follow the setters, each of which raises the flag. The item now differs from the
  // button in text, colour, font and image, and still nothing may be called on it.
  item->setDirty(FALSE);
  EXPECT_TRUE(item->updateInstanceElementToMatchItem(button));
  EXPECT_TRUE(button->calls().empty());

  // Without the custom flags the button keeps its own colour and font.
  item->setDirty(TRUE);
  // The refresh leaves the item dirty, so the later ones in this test need no new setDirty(TRUE).
  // It also means that a caller who never lowers the flag has the item copied every time.
  EXPECT_TRUE(item->updateInstanceElementToMatchItem(button));
  EXPECT_TRUE(item->isDirty()) << "the caller clears the flag";
  EXPECT_EQ(button->value<String>("Text_String"), String("Host"));
  EXPECT_EQ(button->writeCount("Text_Color"), 0u);
  EXPECT_TRUE(writesOf(button->writes(), "Text_Font").empty());
  EXPECT_EQ(button->value<GUID_t>("Icon_Image"), IMAGE);
  // Giving the icon an image also switches on its visibility variable, which the real look test
  // below relies on.
  EXPECT_EQ(button->value<bool_t>("Icon_Image_Visible"), TRUE);

  // A text change alone writes the text and no icon variable.
  button->forget();
  item->setText(String("Port"));
  EXPECT_TRUE(item->updateInstanceElementToMatchItem(button));
  EXPECT_EQ(button->value<String>("Text_String"), String("Port"));
  EXPECT_TRUE(writesOf(button->writes(), "Icon_").empty()) << ::testing::PrintToString(button->writes());

  // With them, colour and font reach the button at every refresh, the font in its seven variables.
  item->setCustomTextColor(TRUE);
  item->setCustomTextFont(TRUE);
  // The second pass changes nothing on the item and still expects the colour and the font to be
  // written, so these two, unlike the icon, are not held back when equal.
  for (int refresh = 0; refresh < 2; ++refresh) {
    button->forget();
    EXPECT_TRUE(item->updateInstanceElementToMatchItem(button));
    EXPECT_EQ(button->value<ColorRGBA<float>>("Text_Color"), ColorRGBA<float>(1, 0, 0, 1)) << refresh;
    // The font was built with four flags, of which only the first, bold, is TRUE. The raster
    // variable has no argument there and arrives as FALSE; the size 12.0 is recorded as "12".
    EXPECT_EQ(writesOf(button->writes(), "Text_Font"),
              (std::vector<std::string>{"String Text_Font_Family=Mono", "Float Text_Font_Size=12",
                                        "Bool Text_Font_Bold=TRUE", "Bool Text_Font_Italic=FALSE",
                                        "Bool Text_Font_Underline=FALSE", "Bool Text_Font_StrikeOut=FALSE",
                                        "Bool Text_Font_Raster=FALSE"}))
        << refresh;
  }
  button->release();
  item->release();
}

// The behaviour goes over when the button has one of its number; the status selects its state
// part, "Normal" standing in for a part the look lacks.
TEST_F(ListItemTest, TheBehaviourAndTheStatusReachTheButtonAndSelectItsState) {
  // The first fields are what the item and the look are given, and the last three are what the
  // button must show after one refresh.
  struct Case {
    const char* m_name;
    ListItemBehaviorEnum m_behavior;
    ListItemStatusEnum m_status;
    bool m_refuseCheck;
    ButtonWidgetBehaviorEnum m_buttonBehavior;
    ButtonWidgetStatusEnum m_buttonStatus;
    const char* m_state;
  };
  // For the separator the button keeps EXIT, but its CHECK gives way to the item's NORMAL. With
  // the numbers 9 and 7, which match nothing on the button's side, both of its starting values
  // stay and the state is "Normal".
  const Case cases[] = {
      {"check box, checked", ListItemBehaviorEnum::CHECK, ListItemStatusEnum::CHECK, false,
       ButtonWidgetBehaviorEnum::CHECK, ButtonWidgetStatusEnum::CHECK, "Check"},
      {"checked, no Check part", ListItemBehaviorEnum::SELECTION, ListItemStatusEnum::CHECK, true,
       ButtonWidgetBehaviorEnum::SELECTION, ButtonWidgetStatusEnum::CHECK, "Normal"},
      {"separator keeps the button's", ListItemBehaviorEnum::SEPARATOR, ListItemStatusEnum::NORMAL, false,
       ButtonWidgetBehaviorEnum::EXIT, ButtonWidgetStatusEnum::NORMAL, "Normal"},
      {"unknown numbers", static_cast<ListItemBehaviorEnum>(9), static_cast<ListItemStatusEnum>(7), false,
       ButtonWidgetBehaviorEnum::EXIT, ButtonWidgetStatusEnum::CHECK, "Normal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    IListItem<float>* item = zor_createObject<IListItem<float>>();
    Button<float>* button = new Button<float>();
    // The starting values are chosen to show what is kept: no row gives the item the behaviour
    // EXIT, so finding it afterwards means the refresh left it alone, and CHECK would remain if a
    // NORMAL status were not copied.
    button->setBehavior(ButtonWidgetBehaviorEnum::EXIT);
    button->setStatus(ButtonWidgetStatusEnum::CHECK);
    // The part has to be refused before the refresh, because that is when the state is selected.
    if (c.m_refuseCheck) {
      button->refusePart("Check");
    }
    button->forget();
    item->setBehavior(c.m_behavior);
    item->setStatus(c.m_status);
    EXPECT_TRUE(item->updateInstanceElementToMatchItem(button));
    EXPECT_EQ(button->getBehavior(), c.m_buttonBehavior);
    EXPECT_EQ(button->getStatus(), c.m_buttonStatus);
    // In the row without a Check part the status above is still CHECK, so the fallback concerns
    // the displayed state and not the stored status.
    EXPECT_EQ(zor_gui_test::text(button->getSelectedAspectState()), c.m_state);
    button->release();
    item->release();
  }
}

// A null element and an element that is no button get the base levels only.
TEST_F(ListItemTest, AnElementThatIsNoButtonGetsTheItemBaseOnly) {
  IListItem<float>* item = zor_createObject<IListItem<float>>();
  // The item is filled completely, captions and icon included, so that there is much a refresh
  // could wrongly try to hand to a plain widget.
  zor_gui_test::fillListItem<float>(item);
  // A null element is a valid argument and counts as success.
  EXPECT_TRUE(item->updateInstanceElementToMatchItem(nullptr));
  IWidget<float>* plain = widget<float>("Plain");
  EXPECT_TRUE(item->updateInstanceElementToMatchItem(plain));
  // The opacity and the event parents belong to the widget item base; fillListCaption sets neither
  // of them.
  EXPECT_EQ(plain->getAlphaValue(), 0.5f);
  EXPECT_EQ(plain->getEventParentCount(), 3u);
  plain->release();
  item->release();
}

// On a real button bound to a real template: what the item copies reaches the look's nodes, and
// the button's variables are never kept with the instance.
TEST_F(ListItemTest, ARefreshReachesTheNodesOfARealLook) {
  // The look is built by hand: one icon node, and one aspect for the action "Normal" that shows
  // it.
  IMultiAspectElement2D<float>* look = zor_createObject<IMultiAspectElement2D<float>>();
  IElement2D<float>* icon = element<float>("Icon");
  ASSERT_TRUE(look->pushBack(icon));
  IElementAspect* aspect = zor_createObject<IElementAspect>();
  aspect->setAction(String("Normal"));
  // The aspect names its layer by GUID, not by pointer, so this must be the GUID of the very node
  // pushed into the look.
  aspect->pushBackElementLayer(icon->getGUID());
  ASSERT_TRUE(look->pushBackAspect(aspect));
  aspect->release();
  icon->release();
  ITemplate2D<float>* source = zor_createObject<ITemplate2D<float>>();
  source->setContent(look);
  // The variable starts out as FALSE, so the TRUE that comes with an image is a change that can be
  // seen on the node.
  VariableDescriptor* visible = zor_createBooleanVariableDescriptor(String("Icon_Image_Visible"), VariableCategoryEnum(),
                                                                    FALSE, static_cast<const bool_t*>(nullptr));
  // The path leads to the node's hidden property, so TRUE in this variable hides the icon. The
  // expectations below follow from that: hidden after the refresh means that the value has
  // arrived.
  visible->pushBackPropagationPath(String("nodes[Icon].hidden"));
  ASSERT_TRUE(source->insertVariableDescriptor(visible));
  visible->release();

  IListItem<float>* item = zor_createObject<IListItem<float>>();
  IElement2D<float>* made = item->createInstanceElementToMatchItem();
  auto* button = dynamic_cast<IButtonWidget<float>*>(made);
  ASSERT_NE(button, nullptr);
  // The button is given the template object itself along with its GUID, and the reference is then
  // marked as unchanged. The binding must be in place before the refresh, since the propagation
  // path belongs to the template's descriptor.
  button->getMutableReference().refObject(source, source->getGUID());
  button->getMutableReference().setDirty(FALSE);
  button->setUnfoldedAspect(look);
  // The node is looked up through the button and not taken from the variable icon, so the test
  // watches the one the button really shows.
  IElement* shown = button->getUnfoldedAspect()->findByNameAndIndex(String("Icon"), IElement::ANY_INDEX, FALSE);
  ASSERT_NE(shown, nullptr);
  // Checked before the refresh, so that the hidden state found afterwards can only be its result.
  EXPECT_FALSE(shown->isHidden(TRUE));
  item->setIconImageGUIDRef(IMAGE);
  EXPECT_TRUE(item->updateInstanceElementToMatchItem(button));
  EXPECT_TRUE(shown->isHidden(TRUE));
  // No map at all is as good as a map without the variable; the null test comes first so that
  // count is not called on a null pointer.
  AspectVariablesByName* stored = button->getAspectVariables(FALSE);
  EXPECT_TRUE(stored == nullptr || stored->count(String("Icon_Image_Visible")) == 0u);
  // This releases the button too, as both names stand for one object. The node in shown was only
  // borrowed, so it gets no release and must not be used from here on.
  made->release();
  item->release();
  source->release();
  look->release();
}

}  // namespace zor_gui_list_item_test
