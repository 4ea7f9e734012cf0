// The combo box: its defaults, the variables its first update and each setter write, the border's
// feature, the change check and the lock, the enumerations by name in the text formats, its own
// and shared drop-down lists, the paths it answers itself and its GUID walks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/containers/list.h"
#include "zor_common/gui/i_combo_box_widget.h"
#include "zor_common/gui/i_list_item.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_common/variant/variable_value.h"
#include "zor_common/wrappers/w_combo_box_widget.h"
#include "zor_common/wrappers/w_widget_item.h"
#include "zor_gui/support/recording_look.h"
#include "zor_gui/widgets/combo_box_fill.h"
#include "zor_gui/widgets/combo_box_widget.h"
#include "zor_gui/widgets/widget_test_support.h"
#include "zor_project/aspects/widget_seeds.h"

namespace combo_box_widget_test {

using zor::BackgroundTypeEnum;
using zor::BorderTypeEnum;
using zor::ColorRGBA;
using zor::GUID_t;
using zor::IComboBoxWidget;
using zor::IListOfObjects;
using zor::RectSize;
using zor::String;
using zor::VariableTypeEnum;
using zor::VariableValue;
// One recorded call in each string, as type, name and value. Colours, GUIDs and an empty text
// appear without a value, so tests that care about those read them through value().
typedef std::vector<std::string> Lines;
// Joins the combo box to the recording look. Tests of fields, documents or the list alone use the
// factory's plain combo box instead.
template <typename T>
using Look = zor_gui_test::RecordingLook<zor::WComboBoxWidget<T>>;

class ComboBoxWidgetTest : public zor_gui_test::GuiTest {};

// The two images differ, so a walk that mixes up the icon and the background is noticed.
const GUID_t ICON = zor_makeGUID("6f708192-a3b4-4c5d-8e6f-708192a3b4c5");
const GUID_t BACKGROUND = zor_makeGUID("708192a3-b4c5-4d6e-9f70-8192a3b4c5d6");

// The update's writes from the selected item's text to its icon's size, for a new combo box.
const Lines TEXT_AND_ICON_SIZE = {
    "String SelectedItem_Text_String",
    "ColorRGBAFloat SelectedItem_Text_Color",
    "String SelectedItem_Text_Font_Family=Liberation Sans",
    "Float SelectedItem_Text_Font_Size=10",
    "Bool SelectedItem_Text_Font_Bold=FALSE",
    "Bool SelectedItem_Text_Font_Italic=FALSE",
    "Bool SelectedItem_Text_Font_Underline=FALSE",
    "Bool SelectedItem_Text_Font_StrikeOut=FALSE",
    "Bool SelectedItem_Text_Font_Raster=FALSE",
    "Float SelectedItem_Icon_X=9",
    "Float SelectedItem_Icon_Width=16",
    "Float SelectedItem_Icon_Height=16",
};

// Joins the parts in the order given, so that a test can put its own lines between the shared ones
// and still compare the whole sequence.
Lines concat(std::initializer_list<Lines> p_parts) {
  Lines out;
  for (const Lines& part : p_parts) {
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

// Wraps an object for setVariableValueByPath(). On the list path a borrowed object is shared and
// one that is not borrowed is cloned. The caller releases the value returned.
VariableValue* objectValue(zor::IObject* p_object, bool_t p_borrowed) {
  VariableValue* value = new VariableValue(VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE);
  value->setValueObjectRef(p_object);
  value->setBorrowedObject(p_borrowed);
  return value;
}

// ---- Fields and look ----

TEST_F(ComboBoxWidgetTest, ANewComboBoxHasItsStandardFieldsAndNoList) {
  IComboBoxWidget<double>* combo = zor_createObject<IComboBoxWidget<double>>();
  ASSERT_NE(combo, nullptr);
  // The class name carries the instance's type, so the float and double combo boxes are different
  // classes to the factory and to documents.
  EXPECT_EQ(zor_gui_test::text(combo->getClassName()), "ComboBoxWidget{double}");
  EXPECT_TRUE(combo->getSelectedItemTextColor() == ColorRGBA<float>(0, 0, 0, 1));
  EXPECT_TRUE(combo->getSelectedItemTextFont() ==
              zor::FontDescription(String("Liberation Sans"), 10.0f, FALSE, FALSE, FALSE, FALSE));
  EXPECT_TRUE(combo->getSelectedItemIconSize() == RectSize<double>(16, 16));
  EXPECT_TRUE(combo->getSelectedItemIconColor() == ColorRGBA<float>(1, 1, 1, 1));
  EXPECT_EQ(combo->getSelectedItemIconImageGUIDRef(), GUID_t());
  // An unset sub-image ID is this number and not 0, and the update writes it as it stands.
  EXPECT_EQ(combo->getSelectedItemIconImageSubDataID(), 4294967294u);
  EXPECT_EQ(combo->getSelectedItemIconType(), BackgroundTypeEnum::IMAGE);
  EXPECT_TRUE(combo->getBackgroundColor() == ColorRGBA<float>(1, 1, 1, 1));
  EXPECT_EQ(combo->getBackgroundImageSubDataID(), 4294967294u);
  EXPECT_EQ(combo->getBackgroundType(), BackgroundTypeEnum::COLOR);
  EXPECT_EQ(combo->getBorder(), BorderTypeEnum::NORMAL);
  EXPECT_EQ(combo->getSelectedItemIndex(), 0u);
  // No list exists until one is set or asked for through getMutableDropDownMenuItems().
  EXPECT_EQ(combo->getDropDownMenuItems(), nullptr);
  // Filling first gives clear() something to undo: the fill sets texts and images and makes an own
  // list. Clearing must drop that list, not just empty it, so the getter answers null again.
  zor_gui_test::fillComboBox<double>(combo);
  combo->clear();
  EXPECT_EQ(combo->getDropDownMenuItems(), nullptr);
  EXPECT_EQ(combo->getSelectedItemText().getLength(), 0u);
  EXPECT_EQ(combo->getSelectedItemIconImageGUIDRef(), GUID_t());
  combo->release();
}

TEST_F(ComboBoxWidgetTest, TheFirstUpdateWritesTheStandardLook) {
  Look<float>* look = new Look<float>();
  // Drops anything recorded while the object was made, leaving the update's writes alone in the
  // record.
  look->forget();
  look->updateUnfoldedAspect();
  // The default icon type is IMAGE, so the icon's colour is hidden and not written. The default
  // background type is COLOR, so the reverse holds there: its colour is written, and its image
  // GUID and sub-image ID are not.
  const Lines expected = concat({{"UInt32 PageIndex=0"},
                                 TEXT_AND_ICON_SIZE,
                                 {"Bool SelectedItem_Icon_Color_Hidden=TRUE", "Bool SelectedItem_Icon_Image_Hidden=FALSE",
                                  "GUID SelectedItem_Icon_Image", "UInt32 SelectedItem_Icon_Image_SubImageID=4294967294",
                                  "Bool Background_Color_Hidden=FALSE", "Bool Background_Image_Hidden=TRUE",
                                  "ColorRGBAFloat Background_Color"}});
  EXPECT_EQ(look->writes(), expected);
  // The recorded lines for a colour and a GUID hold no value, so both are checked here by reading
  // the look's variables.
  EXPECT_TRUE(look->value<ColorRGBA<float>>("Background_Color") == ColorRGBA<float>(1, 1, 1, 1));
  EXPECT_EQ(look->value<GUID_t>("SelectedItem_Icon_Image"), GUID_t());
  EXPECT_STREQ(look->getSelectedAspectFeature().getData(), "Normal");
  look->release();
}

// The icon type decides the icon's flags and which of its colour and image are written.
TEST_F(ComboBoxWidgetTest, TheUpdateWritesWhatTheIconTypeShows) {
  // m_icon is the part of the sequence that depends on the type. The last row casts a number
  // outside the named values, which must show both colour and image, just as COLOR_IMAGE does.
  const struct {
    BackgroundTypeEnum m_type;
    Lines m_icon;
  } cases[] = {
      {BackgroundTypeEnum::NONE, {"Bool SelectedItem_Icon_Color_Hidden=TRUE", "Bool SelectedItem_Icon_Image_Hidden=TRUE"}},
      {BackgroundTypeEnum::COLOR,
       {"Bool SelectedItem_Icon_Color_Hidden=FALSE", "Bool SelectedItem_Icon_Image_Hidden=TRUE",
        "ColorRGBAFloat SelectedItem_Icon_Color"}},
      {BackgroundTypeEnum::COLOR_IMAGE,
       {"Bool SelectedItem_Icon_Color_Hidden=FALSE", "Bool SelectedItem_Icon_Image_Hidden=FALSE",
        "ColorRGBAFloat SelectedItem_Icon_Color", "GUID SelectedItem_Icon_Image",
        "UInt32 SelectedItem_Icon_Image_SubImageID=4"}},
      {static_cast<BackgroundTypeEnum>(200),
       {"Bool SelectedItem_Icon_Color_Hidden=FALSE", "Bool SelectedItem_Icon_Image_Hidden=FALSE",
        "ColorRGBAFloat SelectedItem_Icon_Color", "GUID SelectedItem_Icon_Image",
        "UInt32 SelectedItem_Icon_Image_SubImageID=4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.m_type));
    Look<double>* look = new Look<double>();
    // An ID other than the default shows that the update writes the field's own value where the
    // type includes the image.
    look->setSelectedItemIconImageSubDataID(4);
    look->setSelectedItemIconType(c.m_type);
    // With no background the tail of the sequence is just the two hidden flags, the same in each
    // row, so a difference can come from the icon alone.
    look->setBackgroundType(BackgroundTypeEnum::NONE);
    look->forget();
    look->updateUnfoldedAspect();
    EXPECT_EQ(look->writes(),
              concat({{"UInt32 PageIndex=0"}, TEXT_AND_ICON_SIZE, c.m_icon,
                      {"Bool Background_Color_Hidden=TRUE", "Bool Background_Image_Hidden=TRUE"}}));
    look->release();
  }
}

TEST_F(ComboBoxWidgetTest, EachSetterWritesTheVariablesItDrives) {
  // Colour and image setters write even while the current type hides what they set. The icon's X
  // is 0 for a width of 0 and 9 for 24. A NaN width also keeps 9, so a test of the form "width >
  // 0" would be wrong here, being false for NaN. The item's name and index have no variable and
  // write nothing.
  const struct {
    const char* m_setter;
    std::function<void(Look<float>*)> m_set;
    Lines m_writes;
  } cases[] = {
      {"setSelectedItemTextColor", [](Look<float>* p) { p->setSelectedItemTextColor(ColorRGBA<float>(1, 0, 0, 0.5f)); },
       {"ColorRGBAFloat SelectedItem_Text_Color"}},
      {"setSelectedItemTextFont",
       [](Look<float>* p) {
         // The constructor's flags are bold, italic, underline and strike-out. Raster is set
         // apart, so that its write is seen to come from the field and not from a default.
         zor::FontDescription font(String("DejaVu Sans"), 12.0f, TRUE, FALSE, TRUE, FALSE);
         font.m_raster = TRUE;
         p->setSelectedItemTextFont(font);
       },
       {"String SelectedItem_Text_Font_Family=DejaVu Sans", "Float SelectedItem_Text_Font_Size=12",
        "Bool SelectedItem_Text_Font_Bold=TRUE", "Bool SelectedItem_Text_Font_Italic=FALSE",
        "Bool SelectedItem_Text_Font_Underline=TRUE", "Bool SelectedItem_Text_Font_StrikeOut=FALSE",
        "Bool SelectedItem_Text_Font_Raster=TRUE"}},
      {"setSelectedItemIconSize 0x20", [](Look<float>* p) { p->setSelectedItemIconSize(RectSize<float>(0, 20)); },
       {"Float SelectedItem_Icon_X=0", "Float SelectedItem_Icon_Width=0", "Float SelectedItem_Icon_Height=20"}},
      {"setSelectedItemIconSize 24x20", [](Look<float>* p) { p->setSelectedItemIconSize(RectSize<float>(24, 20)); },
       {"Float SelectedItem_Icon_X=9", "Float SelectedItem_Icon_Width=24", "Float SelectedItem_Icon_Height=20"}},
      {"setSelectedItemIconSize NaN",
       [](Look<float>* p) { p->setSelectedItemIconSize(RectSize<float>(std::nanf(""), 20)); },
       {"Float SelectedItem_Icon_X=9", "Float SelectedItem_Icon_Width=nan", "Float SelectedItem_Icon_Height=20"}},
      {"setSelectedItemIconColor", [](Look<float>* p) { p->setSelectedItemIconColor(ColorRGBA<float>(0, 1, 0, 1)); },
       {"ColorRGBAFloat SelectedItem_Icon_Color"}},
      {"setSelectedItemIconImageGUIDRef", [](Look<float>* p) { p->setSelectedItemIconImageGUIDRef(ICON); },
       {"GUID SelectedItem_Icon_Image"}},
      {"setSelectedItemIconImageSubDataID", [](Look<float>* p) { p->setSelectedItemIconImageSubDataID(7); },
       {"UInt32 SelectedItem_Icon_Image_SubImageID=7"}},
      {"setSelectedItemIconType", [](Look<float>* p) { p->setSelectedItemIconType(BackgroundTypeEnum::NONE); },
       {"Bool SelectedItem_Icon_Color_Hidden=TRUE", "Bool SelectedItem_Icon_Image_Hidden=TRUE"}},
      {"setBackgroundColor", [](Look<float>* p) { p->setBackgroundColor(ColorRGBA<float>(0, 0, 1, 1)); },
       {"ColorRGBAFloat Background_Color"}},
      {"setBackgroundImageGUIDRef", [](Look<float>* p) { p->setBackgroundImageGUIDRef(BACKGROUND); },
       {"GUID Background_Image"}},
      {"setBackgroundImageSubDataID", [](Look<float>* p) { p->setBackgroundImageSubDataID(2); },
       {"UInt32 Background_Image_SubImageID=2"}},
      {"setBackgroundType", [](Look<float>* p) { p->setBackgroundType(BackgroundTypeEnum::COLOR_IMAGE); },
       {"Bool Background_Color_Hidden=FALSE", "Bool Background_Image_Hidden=FALSE"}},
      {"setSelectedItemText", [](Look<float>* p) { p->setSelectedItemText(String("Local network")); },
       {"String SelectedItem_Text_String=Local network"}},
      {"setSelectedItemName", [](Look<float>* p) { p->setSelectedItemName(String("lan")); }, {}},
      {"setSelectedItemIndex", [](Look<float>* p) { p->setSelectedItemIndex(4); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_setter);
    // Each row gets a new combo box, so the expected lines start from the defaults and do not
    // depend on the rows before.
    Look<float>* look = new Look<float>();
    look->forget();
    c.m_set(look);
    // Compares lines() rather than writes(), so a setter that selected a state or a feature by
    // accident would fail too.
    EXPECT_EQ(look->lines(), c.m_writes);
    look->release();
  }
}

// The double instance keeps its icon size in doubles and hands the look floats.
TEST_F(ComboBoxWidgetTest, TheDoubleInstanceWritesItsIconSizeAsFloats) {
  Look<double>* look = new Look<double>();
  // Neither number survives as a float: 0.1 is rounded and 1e-300 lies below the smallest float,
  // so it becomes 0. The getters must still return the exact doubles.
  look->setSelectedItemIconSize(RectSize<double>(0.1, 1e-300));
  EXPECT_EQ(look->getSelectedItemIconSize().width, 0.1);
  EXPECT_EQ(look->getSelectedItemIconSize().height, 1e-300);
  EXPECT_EQ(look->value<float>("SelectedItem_Icon_Width"), 0.1f);
  EXPECT_EQ(look->value<float>("SelectedItem_Icon_Height"), 0.0f);
  look->release();
}

// The border selects its feature at once, falling back to "Normal", whatever the lock and the
// change check say.
TEST_F(ComboBoxWidgetTest, TheBorderSelectsItsFeatureEvenWhenLockedOrUnchanged) {
  // m_refused names the part the look turns down. A refused border feature is tried first and then
  // "Normal", giving two lines. A number outside the enumeration goes straight to "Normal".
  const struct {
    BorderTypeEnum m_border;
    const char* m_refused;
    Lines m_selections;
  } cases[] = {
      {BorderTypeEnum::NONE, "", {"Feature NoBorder"}},
      {BorderTypeEnum::NONE, "NoBorder", {"Feature NoBorder", "Feature Normal"}},
      {BorderTypeEnum::THIN, "", {"Feature ThinBorder"}},
      {BorderTypeEnum::THIN, "ThinBorder", {"Feature ThinBorder", "Feature Normal"}},
      {BorderTypeEnum::NORMAL, "", {"Feature Normal"}},
      {static_cast<BorderTypeEnum>(9), "", {"Feature Normal"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.m_border)) + " refusing " + c.m_refused);
    Look<float>* look = new Look<float>();
    look->refusePart(c.m_refused);
    // The lock and the change check are both on for the rest of the row, so neither may hold back
    // the feature.
    look->lockAspectUpdate();
    look->beginSkipUnchanged();
    look->setBorder(c.m_border);
    // The first setBorder() may change the value. After forgetting it, the second call sets what
    // is already held, and its selection must still be recorded.
    look->forget();
    look->setBorder(c.m_border);
    EXPECT_EQ(look->lines(), c.m_selections);
    EXPECT_EQ(look->getBorder(), c.m_border);
    look->forget();
    // The lock is still on: the update has to select the feature all the same, though it writes
    // none of the combo box's variables.
    look->updateUnfoldedAspect();
    Lines features;
    for (const std::string& line : look->lines()) {
      // rfind() with position 0 can match at the start alone, so this is a prefix test. It keeps
      // the feature lines and leaves out the PageIndex write, which the lock does not stop.
      if (line.rfind("Feature ", 0) == 0) {
        features.push_back(line);
      }
    }
    EXPECT_EQ(features, c.m_selections) << "a locked update still selects the feature";
    EXPECT_EQ(look->writes(), Lines{"UInt32 PageIndex=0"}) << "and writes nothing of its own";
    look->release();
  }
}

TEST_F(ComboBoxWidgetTest, AnEqualValueIsSkippedWhenAskedAndALockedSetterOnlyStores) {
  Look<float>* look = new Look<float>();
  look->beginSkipUnchanged();
  look->forget();
  look->setSelectedItemText(String("Wi-Fi"));
  look->setSelectedItemText(String("Wi-Fi"));
  look->setSelectedItemIconType(BackgroundTypeEnum::IMAGE);
  // Three calls give one write: the first text is new, the second equals it, and IMAGE is already
  // the default icon type.
  EXPECT_EQ(look->writes(), Lines{"String SelectedItem_Text_String=Wi-Fi"});
  (void)look->endSkipUnchanged();
  look->forget();
  // With the change check off again, setting an equal value writes once more.
  look->setSelectedItemText(String("Wi-Fi"));
  EXPECT_EQ(look->writes(), Lines{"String SelectedItem_Text_String=Wi-Fi"});
  // The three values set below differ from the ones held, so an empty record can only come from
  // the lock.
  look->lockAspectUpdate();
  look->forget();
  look->setSelectedItemText(String("Ethernet"));
  look->setBackgroundColor(ColorRGBA<float>(0, 0, 0, 1));
  look->setSelectedItemIconSize(RectSize<float>(0, 0));
  EXPECT_TRUE(look->writes().empty());
  // The fields did take their values, so the look would show them at an update after unlocking.
  EXPECT_EQ(zor_gui_test::text(look->getSelectedItemText()), "Ethernet");
  EXPECT_TRUE(look->getBackgroundColor() == ColorRGBA<float>(0, 0, 0, 1));
  look->release();
}

TEST_F(ComboBoxWidgetTest, ItsOwnAspectVariablesAreTheTwentyItDrawsWith) {
  // The twenty of the test's name agree with what is written elsewhere here: the twelve of
  // TEXT_AND_ICON_SIZE, the icon's colour, image and sub-image ID, and five for the background.
  for (const char* own : {"SelectedItem_Text_Color", "SelectedItem_Text_Font_Raster", "SelectedItem_Icon_X",
                          "SelectedItem_Icon_Image_SubImageID", "Background_Color_Hidden", "Background_Image_Hidden",
                          "Background_Image_SubImageID", "SelectedItem_Text_String"}) {
    EXPECT_TRUE(zor::ComboBoxWidget<float>::isWidgetAspectVariable(String(own))) << own;
  }
  // The icon's two hidden flags are written by the update but do not count as its own, unlike the
  // background's two. A field's name, another case or a variable of the plain widget is refused as
  // well.
  for (const char* other : {"SelectedItem_Icon_Color_Hidden", "SelectedItem_Icon_Image_Hidden", "selectedItemText",
                            "Background_color", "PageIndex"}) {
    EXPECT_FALSE(zor::ComboBoxWidget<double>::isWidgetAspectVariable(String(other))) << other;
  }
}

// ---- Documents ----

TEST_F(ComboBoxWidgetTest, TheEnumerationsAreNamedInTextAndEveryFormatKeepsTheFields) {
  IComboBoxWidget<double>* combo = zor_createObject<IComboBoxWidget<double>>();
  combo->setSelectedItemText(String("Local network"));
  // The text formats must hold an enumeration's name rather than its number, with the spaces that
  // the XML writer puts around a value.
  const std::string xml = zor_core_test::document(combo, "xml");
  for (const char* piece : {"<selectedItemIconType> IMAGE </selectedItemIconType>",
                            "<backgroundType> COLOR </backgroundType>", "<border> NORMAL </border>"}) {
    EXPECT_NE(xml.find(piece), std::string::npos) << piece << " in " << xml;
  }
  const std::string json = zor_core_test::document(combo, "json");
  for (const char* piece : {"\"selectedItemIconType\":\"IMAGE\"", "\"backgroundType\":\"COLOR\"", "\"border\":\"NORMAL\""}) {
    EXPECT_NE(json.find(piece), std::string::npos) << piece << " in " << json;
  }
  zor_gui_test::fillComboBox<double>(combo);
  // 77 has no name in the enumeration, yet it has to come back as 77 from each format, the text
  // ones included.
  combo->setSelectedItemIconType(static_cast<BackgroundTypeEnum>(77));
  // 0.1 has no exact binary form, so it comes back equal only if the text formats write enough
  // digits for a double.
  combo->setSelectedItemIconSize(RectSize<double>(0.1, 2.5));
  zor_widget_test::writeWidgetSeeds(combo, "combo_box_double");
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    zor::Array<unsigned char> bytes;
    ASSERT_TRUE(zor_saveToData(combo, bytes, String(format), FALSE, String()));
    zor::IObject* loaded = zor_loadFromData(bytes, String(format), String());
    ASSERT_NE(loaded, nullptr);
    // The cast to the double interface fails if the document brings back the float class, so it
    // checks the class along with the object.
    auto* back = dynamic_cast<IComboBoxWidget<double>*>(loaded);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(static_cast<int>(back->getSelectedItemIconType()), 77);
    EXPECT_EQ(back->getSelectedItemIconSize().width, 0.1);
    EXPECT_EQ(back->getBorder(), BorderTypeEnum::THIN);
    EXPECT_EQ(zor_gui_test::text(back->getSelectedItemName()), "lan");
    EXPECT_EQ(back->getSelectedItemIndex(), 3u);
    EXPECT_EQ(back->getBackgroundImageSubDataID(), zor::ResourceID::SUB_DATA_ID_MAX);
    ASSERT_NE(back->getDropDownMenuItems(), nullptr);
    // An empty list of its own comes back as an empty list, not as none. A shared list reads back
    // differently, as the next test shows.
    EXPECT_EQ(back->getDropDownMenuItems()->getSize(), 0u);
    loaded->release();
  }
  combo->release();
}

TEST_F(ComboBoxWidgetTest, ASharedListIsWrittenAsNoObjectAndReadsBackAsNone) {
  IComboBoxWidget<float>* combo = zor_createObject<IComboBoxWidget<float>>();
  IListOfObjects* list = zor_createObject<IListOfObjects>();
  // TRUE shares the list instead of copying it, and that is what keeps it out of the document.
  combo->setDropDownMenuItems(list, TRUE);
  const std::string xml = zor_core_test::document(combo, "xml");
  EXPECT_EQ(xml.find("dropDownMenuItems"), std::string::npos) << "a null object leaves its key out: " << xml;
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    zor::Array<unsigned char> bytes;
    ASSERT_TRUE(zor_saveToData(combo, bytes, String(format), FALSE, String()));
    zor::IObject* loaded = zor_loadFromData(bytes, String(format), String());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(dynamic_cast<IComboBoxWidget<float>*>(loaded)->getDropDownMenuItems(), nullptr);
    loaded->release();
  }
  // The combo box gives up its reference first, then the test releases the one it got from the
  // factory.
  combo->release();
  list->release();
}

// The held classes: a null entry is read as it stands, an entry of any class but the list and
// menu items refuses the document, in every format.
TEST_F(ComboBoxWidgetTest, AReadListKeepsANullEntryAndRefusesAnotherClass) {
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    IComboBoxWidget<float>* combo = zor_createObject<IComboBoxWidget<float>>();
    // The null entry is the list's only content for the first round, so a reader that dropped it
    // would give a size of 0.
    EXPECT_TRUE(combo->getMutableDropDownMenuItems(FALSE)->pushBack(nullptr));
    zor::Array<unsigned char> bytes;
    ASSERT_TRUE(zor_saveToData(combo, bytes, String(format), FALSE, String()));
    zor::IObject* loaded = zor_loadFromData(bytes, String(format), String());
    ASSERT_NE(loaded, nullptr);
    const IListOfObjects* items = dynamic_cast<IComboBoxWidget<float>*>(loaded)->getDropDownMenuItems();
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->getSize(), 1u);
    EXPECT_EQ(*items->beginConst(), nullptr);
    loaded->release();

    // A plain widget is neither a list item nor a menu item. It joins the null entry, so the
    // second document differs from the accepted one by this entry alone.
    zor::IObject* foreign = zor_createObject<zor::IWidget<float>>();
    EXPECT_TRUE(combo->getMutableDropDownMenuItems(FALSE)->pushBack(foreign));
    foreign->release();
    bytes.clear();
    // Saving does not check the classes held, so it succeeds. The refusal comes on reading, where
    // the whole load gives null instead of a combo box without the entry.
    ASSERT_TRUE(zor_saveToData(combo, bytes, String(format), FALSE, String()));
    EXPECT_EQ(zor_loadFromData(bytes, String(format), String()), nullptr);
    combo->release();
  }
}

// A list item, a null entry and a menu item, through XML: both items come back in their places
// and the walks pass over the null entry to the two items (whose own walks add nothing yet, so
// the stand-in item below counts the visits).
TEST_F(ComboBoxWidgetTest, AListOfTwoItemsAndANullEntryReadFromXmlIsWalkedOverTheTwoItems) {
  IComboBoxWidget<float>* combo = zor_createObject<IComboBoxWidget<float>>();
  IListOfObjects* items = combo->getMutableDropDownMenuItems(FALSE);
  // The empty name stands for the null entry, "wifi" makes a menu item and "lan" a plain list
  // item, so the order is item, null, menu item.
  for (const char* name : {"lan", "", "wifi"}) {
    const char* itemClass = std::string(name) == "wifi" ? "MenuItem{float}" : "ListItem{float}";
    // The menu item is cast to the list item interface too, which is how both classes can be named
    // and compared in the same way.
    auto* item = *name != 0 ? dynamic_cast<zor::IListItem<float>*>(zor_createObjectFromName(String(itemClass)))
                            : nullptr;
    if (*name != 0) {
      ASSERT_NE(item, nullptr);
      item->setName(String(name));
    }
    EXPECT_TRUE(items->pushBack(item));
    if (item != nullptr) {
      // The list keeps its own reference, so the test gives back the one it got from the factory.
      // The null entry has none to give back.
      item->release();
    }
  }
  zor::Array<unsigned char> bytes;
  ASSERT_TRUE(zor_saveToData(combo, bytes, String("xml"), FALSE, String()));
  zor_widget_test::writeWidgetSeeds(combo, "combo_box_items");
  combo->release();
  zor::IObject* loaded = zor_loadFromData(bytes, String("xml"), String());
  ASSERT_NE(loaded, nullptr);
  auto* back = dynamic_cast<IComboBoxWidget<float>*>(loaded);
  const IListOfObjects* read = back->getDropDownMenuItems();
  ASSERT_NE(read, nullptr);
  std::vector<zor::IListItem<float>*> entries;
  for (auto it = read->beginConst(); it != read->endConst(); ++it) {
    entries.push_back(dynamic_cast<zor::IListItem<float>*>(*it));
  }
  // These checks end the test on failure, because the entries are indexed and used through
  // pointers below.
  ASSERT_EQ(entries.size(), 3u);
  ASSERT_NE(entries[0], nullptr);
  EXPECT_EQ(entries[1], nullptr);
  ASSERT_NE(entries[2], nullptr);
  EXPECT_EQ(zor_gui_test::text(entries[0]->getName()), "lan");
  EXPECT_EQ(zor_gui_test::text(entries[2]->getName()), "wifi");
  EXPECT_TRUE(entries[0]->findClassGUID(ZOR_LIST_ITEM_CLASS_GUID));
  // The exact class is compared here: a menu item read back as a plain list item would fail,
  // though its name would be right.
  EXPECT_EQ(entries[2]->getClassGUID(), ZOR_MENU_ITEM_CLASS_GUID);

  zor::List<GUID_t> own;
  // FALSE keeps the walk to the combo box itself, which gives the base for the sum below.
  back->collectGUIDsWhereAvailable(FALSE, own);
  zor::List<GUID_t> first;
  entries[0]->collectGUIDsWhereAvailable(TRUE, first);
  zor::List<GUID_t> second;
  entries[2]->collectGUIDsWhereAvailable(TRUE, second);
  zor::List<GUID_t> walked;
  back->collectGUIDsWhereAvailable(TRUE, walked);
  // The deep walk must add exactly what the two items give by themselves, so neither is missed nor
  // walked twice, and the null entry adds nothing.
  EXPECT_EQ(walked.getSize(), own.getSize() + first.getSize() + second.getSize());
  zor::HashMultiSet<String, GUID_t> refs;
  back->collectResourceGUIDReferences(TRUE, refs);
  EXPECT_TRUE(refs.isEmpty());
  zor::HashMap<GUID_t, GUID_t> map;
  // The map is empty, so nothing can change. The call checks that the replacing walk also gets
  // past the null entry.
  back->replaceGUIDsWhereAvailable(TRUE, map);
  loaded->release();
}

// ---- The drop-down list ----

TEST_F(ComboBoxWidgetTest, AnOwnListIsMadeOnDemandAndASharedOneIsTheGiversList) {
  IComboBoxWidget<float>* combo = zor_createObject<IComboBoxWidget<float>>();
  IListOfObjects* made = combo->getMutableDropDownMenuItems(FALSE);
  ASSERT_NE(made, nullptr);
  // The reference count of a list with a single holder, here the combo box. It serves below as the
  // base for the given list too, which the test alone holds at first.
  const uint32_t alone = made->getRefCount();
  // TRUE asks for a reference for the caller: the same list comes back with its count one higher,
  // and the release below must match it.
  EXPECT_EQ(combo->getMutableDropDownMenuItems(TRUE), made);
  EXPECT_EQ(made->getRefCount(), alone + 1);
  made->release();

  IListOfObjects* given = zor_createObject<IListOfObjects>();
  combo->setDropDownMenuItems(given, TRUE);
  EXPECT_EQ(combo->getDropDownMenuItems(), given);
  EXPECT_EQ(given->getRefCount(), alone + 1);
  // Cloning a combo box that shares a list shares it again. With the test, the original and the
  // copy holding it, the count is alone + 2.
  zor::IObject* copy = combo->clone();
  EXPECT_EQ(dynamic_cast<IComboBoxWidget<float>*>(copy)->getDropDownMenuItems(), given);
  EXPECT_EQ(given->getRefCount(), alone + 2);
  copy->release();

  // FALSE makes the combo box hold a clone of its own and drop the shared reference, so the given
  // list's count falls back to alone.
  combo->setDropDownMenuItems(given, FALSE);
  EXPECT_EQ(given->getRefCount(), alone);
  IListOfObjects* cloned = combo->getDropDownMenuItems();
  ASSERT_NE(cloned, nullptr);
  EXPECT_NE(cloned, given);
  // The new entry is held by the list and by the factory's reference, which the next line gives
  // back through the list's first element.
  EXPECT_TRUE(given->pushBack(zor_createObject<IListOfObjects>()));
  (*given->begin())->release();
  // The entry was added to the given list after the cloning, so a size of 0 shows that the two
  // lists do not share their content.
  EXPECT_EQ(cloned->getSize(), 0u);
  // An own list is cloned along with its combo box, unlike a shared one, which the copy would hold
  // as well.
  copy = combo->clone();
  EXPECT_NE(dynamic_cast<IComboBoxWidget<float>*>(copy)->getDropDownMenuItems(), cloned);
  copy->release();

  // A null list removes the current one, whatever the flag. Clearing after that finds no list and
  // must leave it so.
  combo->setDropDownMenuItems(nullptr, TRUE);
  EXPECT_EQ(combo->getDropDownMenuItems(), nullptr);
  combo->clearDropDownMenuItems();
  EXPECT_EQ(combo->getDropDownMenuItems(), nullptr);
  combo->setDropDownMenuItems(given, TRUE);
  // Clearing drops a shared list by giving up the combo box's reference. The test's own reference
  // stays, which the count below confirms.
  combo->clearDropDownMenuItems();
  EXPECT_EQ(combo->getDropDownMenuItems(), nullptr);
  EXPECT_EQ(given->getRefCount(), alone);
  given->release();
  combo->release();
}

// ---- Paths ----

TEST_F(ComboBoxWidgetTest, ThePathsItAnswersItselfWriteTheirVariables) {
  struct Case {
    const char* m_path;
    // A function rather than a value, so that the VariableValue is made when its row runs and can
    // be released right after use.
    std::function<VariableValue*()> m_value;
    bool_t m_locked;
    // The answer expected from setVariableValueByPath(): TRUE when the path and the value's type
    // are accepted.
    bool_t m_answer;
    Lines m_writes;
  };
  // A width of 0 also moves X to 0, while the height writes itself alone. Under the lock the width
  // and the text write nothing, but the icon's colour still does. A part after "selectedItemText"
  // is accepted, the border takes 2 and selects ThinBorder, and the list path refuses an integer.
  const Case cases[] = {
      {"selectedItemIconSize.width", [] { return zor_createVariableValue<float>(String("v"), 0.0f); }, FALSE, TRUE,
       {"Float SelectedItem_Icon_X=0", "Float SelectedItem_Icon_Width=0"}},
      {"selectedItemIconSize.height", [] { return zor_createVariableValue<float>(String("v"), 3.0f); }, FALSE, TRUE,
       {"Float SelectedItem_Icon_Height=3"}},
      {"selectedItemIconSize.width", [] { return zor_createVariableValue<float>(String("v"), 5.0f); }, TRUE, TRUE, {}},
      {"selectedItemText", [] { return zor_createVariableValue<String>(String("v"), String("Wi-Fi")); }, FALSE, TRUE,
       {"String SelectedItem_Text_String=Wi-Fi"}},
      {"selectedItemText.anything", [] { return zor_createVariableValue<String>(String("v"), String("Wi-Fi")); }, TRUE,
       TRUE, {}},
      {"selectedItemIconColor",
       [] { return zor_createVariableValue<ColorRGBA<float>>(String("v"), ColorRGBA<float>(0, 1, 0, 1)); }, TRUE, TRUE,
       {"ColorRGBAFloat SelectedItem_Icon_Color"}},
      {"border", [] { return zor_createVariableValue<int32_t>(String("v"), 2); }, FALSE, TRUE, {"Feature ThinBorder"}},
      {"dropDownMenuItems", [] { return zor_createVariableValue<int32_t>(String("v"), 2); }, FALSE, FALSE, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.m_path) + (c.m_locked ? " locked" : ""));
    Look<float>* look = new Look<float>();
    if (c.m_locked) {
      look->lockAspectUpdate();
    }
    look->forget();
    VariableValue* value = c.m_value();
    EXPECT_EQ(look->setVariableValueByPath(String(c.m_path), value), c.m_answer);
    // Released before the record is compared, so what was written cannot depend on the value still
    // being there.
    value->release();
    EXPECT_EQ(look->lines(), c.m_writes);
    look->release();
  }
  Look<double>* look = new Look<double>();
  // The double instance takes its width from a float value. 0.5 is exact in both types, so the
  // field can be compared for equality, and the height keeps its default of 16.
  VariableValue* width = zor_createVariableValue<float>(String("v"), 0.5f);
  EXPECT_TRUE(look->setVariableValueByPath(String("selectedItemIconSize.width"), width));
  width->release();
  EXPECT_EQ(look->getSelectedItemIconSize().width, 0.5);
  EXPECT_EQ(look->getSelectedItemIconSize().height, 16.0);
  look->forget();
  // Even in the double instance a double is not taken for this path: the width stays at 0.5 and
  // nothing is written. The answer is left unchecked here.
  VariableValue* wide = zor_createVariableValue<double>(String("v"), 7.0);
  (void)look->setVariableValueByPath(String("selectedItemIconSize.width"), wide);
  wide->release();
  EXPECT_EQ(look->getSelectedItemIconSize().width, 0.5) << "a double goes to the widget, which has no such field";
  EXPECT_EQ(look->writeCount("SelectedItem_Icon_Width"), 0u);
  look->release();
}

TEST_F(ComboBoxWidgetTest, TheListPathTakesOnlyAListOfObjects) {
  IComboBoxWidget<float>* combo = zor_createObject<IComboBoxWidget<float>>();
  IListOfObjects* first = combo->getMutableDropDownMenuItems(FALSE);
  const String path("dropDownMenuItems");

  zor::IObject* widget = zor_createObject<zor::IWidget<float>>();
  // The value's type is right, an object reference, but the object is no list. The refusal must
  // leave the present list in place.
  VariableValue* notAList = objectValue(widget, TRUE);
  EXPECT_FALSE(combo->setVariableValueByPath(path, notAList));
  EXPECT_EQ(combo->getDropDownMenuItems(), first);
  notAList->release();
  widget->release();

  IListOfObjects* given = zor_createObject<IListOfObjects>();
  const uint32_t alone = given->getRefCount();
  VariableValue* borrowed = objectValue(given, TRUE);
  EXPECT_TRUE(combo->setVariableValueByPath(path, borrowed));
  EXPECT_EQ(combo->getDropDownMenuItems(), given);
  borrowed->release();
  // The value has been released by now, so the one extra count is the combo box's own reference to
  // the shared list.
  EXPECT_EQ(given->getRefCount(), alone + 1);
  // Not borrowed, so the combo box ends up with a clone. It lets go of the shared list, and the
  // count returns to alone.
  VariableValue* owned = objectValue(given, FALSE);
  EXPECT_TRUE(combo->setVariableValueByPath(path, owned));
  owned->release();
  EXPECT_NE(combo->getDropDownMenuItems(), nullptr);
  EXPECT_NE(combo->getDropDownMenuItems(), given);
  EXPECT_EQ(given->getRefCount(), alone);
  // A null object is accepted, unlike one of the wrong class, and takes the list away.
  VariableValue* none = objectValue(nullptr, FALSE);
  EXPECT_TRUE(combo->setVariableValueByPath(path, none));
  none->release();
  EXPECT_EQ(combo->getDropDownMenuItems(), nullptr);
  given->release();
  combo->release();
}

TEST_F(ComboBoxWidgetTest, ReferencesByPathReachTheFieldsAndTheirParts) {
  IComboBoxWidget<double>* combo = zor_createObject<IComboBoxWidget<double>>();
  zor::VariableReference* text = combo->getVariableReferenceByPath(String("selectedItemText"));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->getType(), VariableTypeEnum::ZOR_VARIABLE_STRING);
  // The reference must point at the field itself, not at a copy. Both sides are cast to const
  // void* so that pointers of different types can be compared.
  EXPECT_EQ(static_cast<const void*>(text->getPointer()), static_cast<const void*>(&combo->getSelectedItemText()));
  text->release();
  // A text has no parts to refer to, so a longer path gives null, although setting through such a
  // path is accepted in the test above.
  EXPECT_EQ(combo->getVariableReferenceByPath(String("selectedItemText.length")), nullptr);
  zor::VariableReference* red = combo->getVariableReferenceByPath(String("selectedItemIconColor.r"));
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->getType(), VariableTypeEnum::ZOR_VARIABLE_FLOAT);
  // A part of a colour is a float inside the field, so its address must equal that of the member
  // r.
  EXPECT_EQ(static_cast<const void*>(red->getPointer()), static_cast<const void*>(&combo->getMutableSelectedItemIconColor().r));
  red->release();
  zor::VariableReference* size = combo->getVariableReferenceByPath(String("selectedItemIconSize"));
  ASSERT_NE(size, nullptr);
  // The reference's type follows the instance: the double combo box gives a size in doubles.
  EXPECT_EQ(size->getType(), VariableTypeEnum::ZOR_VARIABLE_RECT_SIZE_DOUBLE);
  size->release();
  zor::VariableReference* height = combo->getVariableReferenceByPath(String("selectedItemIconSize.height"));
  ASSERT_NE(height, nullptr);
  EXPECT_EQ(static_cast<const void*>(height->getPointer()), static_cast<const void*>(&combo->getMutableSelectedItemIconSize().height));
  height->release();
  combo->release();
}

// ---- GUID services ----

// A widget item that answers as a list item and counts the walks that reach it.
class ItemStandIn : public zor::WWidgetItem<float> {
 public:
  ItemStandIn() { this->initObjectInterface(); }
  // Answering to the list item's class GUID makes the combo box's walks accept this item. Other
  // GUIDs go to the base class, so it still answers as a widget item.
  bool_t findClassGUID(const GUID_t& p_classGUID) const override {
    return p_classGUID == ZOR_LIST_ITEM_CLASS_GUID || zor::WWidgetItem<float>::findClassGUID(p_classGUID);
  }
  void collectResourceGUIDReferences(bool_t, zor::HashMultiSet<String, GUID_t>& p_out) const override {
    // The key "Item" sets this entry apart from the combo box's own "Textures", even though ICON
    // is used under both.
    p_out.pushBack(String("Item"), ICON);
  }
  // Adds exactly one GUID for each visit, so the visits can be read from the size of the list.
  void collectGUIDsWhereAvailable(bool_t, zor::List<GUID_t>& p_out) const override { p_out.pushBack(ICON); }
  // Ignores the map and counts the call alone, which tells a single visit from none or several.
  void replaceGUIDsWhereAvailable(bool_t, zor::HashMap<GUID_t, GUID_t>&) override { ++m_replaced; }
  int m_replaced = 0;
};

TEST_F(ComboBoxWidgetTest, TheImagesAreTexturesAndTheWalksReachOnlyTheItemsOfAnOwnList) {
  Look<float>* look = new Look<float>();
  zor::HashMultiSet<String, GUID_t> none;
  // No image is set yet, so this shows that null GUIDs are not reported as references.
  look->collectResourceGUIDReferences(TRUE, none);
  EXPECT_TRUE(none.isEmpty());

  look->setBackgroundImageGUIDRef(BACKGROUND);
  look->setSelectedItemIconImageGUIDRef(ICON);
  IListOfObjects* items = look->getMutableDropDownMenuItems(FALSE);
  // The test keeps its own reference to the item until the end, so m_replaced can still be read
  // and the item outlives the list that is replaced below.
  ItemStandIn* item = new ItemStandIn();
  EXPECT_TRUE(items->pushBack(item));
  EXPECT_TRUE(items->pushBack(nullptr));
  // With the null before it, this gives the walks two entries to pass over: one with no object and
  // one of a class that is not a list item.
  zor::IObject* notAnItem = zor_createObject<zor::IWidget<float>>();
  EXPECT_TRUE(items->pushBack(notAnItem));
  notAnItem->release();

  zor::HashMultiSet<String, GUID_t> shallow;
  look->collectResourceGUIDReferences(FALSE, shallow);
  // Both images stand under the single key "Textures", so the size is 1 and each GUID is checked
  // by itself.
  EXPECT_EQ(shallow.getSize(), 1u);
  EXPECT_TRUE(shallow.check(String("Textures"), BACKGROUND));
  EXPECT_TRUE(shallow.check(String("Textures"), ICON));
  zor::HashMultiSet<String, GUID_t> deep;
  look->collectResourceGUIDReferences(TRUE, deep);
  // The second key is the item's, reached because the deep walk goes into the list.
  EXPECT_EQ(deep.getSize(), 2u);
  EXPECT_TRUE(deep.check(String("Item"), ICON)) << "the one list item is reached, the null and the widget are not";
  zor::List<GUID_t> guids;
  look->collectGUIDsWhereAvailable(FALSE, guids);
  // Counting from the shallow walk leaves the test independent of how many GUIDs the combo box
  // reports for itself.
  const size_t own = guids.getSize();
  zor::List<GUID_t> deepGuids;
  look->collectGUIDsWhereAvailable(TRUE, deepGuids);
  EXPECT_EQ(deepGuids.getSize(), own + 1);

  const GUID_t replacement = zor_makeGUID("8192a3b4-c5d6-4e7f-8091-a2b3c4d5e6f7");
  zor::HashMap<GUID_t, GUID_t> map;
  // ICON is mapped and BACKGROUND is not, so one walk shows both a replaced image and one that
  // stays.
  map.pushBack(ICON, replacement, nullptr);
  look->forget();
  look->replaceGUIDsWhereAvailable(TRUE, map);
  EXPECT_EQ(look->getSelectedItemIconImageGUIDRef(), replacement);
  EXPECT_EQ(look->getBackgroundImageGUIDRef(), BACKGROUND) << "a GUID the map lacks stays";
  // Exactly one visit: neither the null nor the widget in the list stopped the walk before or
  // after it.
  EXPECT_EQ(item->m_replaced, 1);
  EXPECT_TRUE(look->writes().empty()) << "the look gets the new GUID at the next update";

  // A shared list is its owner's to walk.
  look->setDropDownMenuItems(items = zor_createObject<IListOfObjects>(), TRUE);
  // The variable items now names the new, shared list, and the combo box has let go of its own. A
  // fresh item starts with a count of 0 for this part.
  ItemStandIn* shared = new ItemStandIn();
  EXPECT_TRUE(items->pushBack(shared));
  // The list still holds the item, so its counter can be read until that list is released.
  shared->release();
  look->replaceGUIDsWhereAvailable(TRUE, map);
  EXPECT_EQ(shared->m_replaced, 0);
  zor::HashMultiSet<String, GUID_t> sharedRefs;
  look->collectResourceGUIDReferences(TRUE, sharedRefs);
  // The one key left is "Textures": the combo box still reports its own images, but does not go
  // into the shared list even when asked for a deep walk.
  EXPECT_EQ(sharedRefs.getSize(), 1u);
  EXPECT_FALSE(sharedRefs.check(String("Item"), ICON));
  items->release();
  item->release();
  look->release();
}

}  // namespace combo_box_widget_test
