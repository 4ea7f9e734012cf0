// The property items: the defaults a new and a cleared row has, the widget each class makes, which
// setter marks the row dirty, what a dirty row writes into its widget, the saved form of the
// number row and the refused documents, and the list row's choices. Identity, copies and the four
// round trips of filled rows are the module walk's.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "zor_common/gui/i_boolean_property_item.h"
#include "zor_common/gui/i_list_property_item.h"
#include "zor_common/gui/i_number_property_item.h"
#include "zor_common/gui/i_property_item.h"
#include "zor_common/gui/i_text_property_item.h"
#include "zor_common/project/element_classes.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/support/recording_deserializer.h"
#include "zor_common/support/recording_serializer.h"
#include "zor_common/wrappers/w_button_widget.h"
#include "zor_common/wrappers/w_widget.h"
#include "zor_core/core_test_support.h"
#include "zor_gui/lists/property_view_fill.h"
#include "zor_gui/support/recording_look.h"
#include "zor_gui/widgets/widget_test_support.h"
#include "zor_project/element/element_test_support.h"

namespace zor_property_items_test {

using namespace zor;

// The fixture adds nothing of its own; it gives the suite its name, and what set-up the tests
// share comes from GuiTest.
class PropertyItemsTest : public zor_gui_test::GuiTest {};

// A widget of instance T that records what is written into it. Tests hand it to a row in place of
// a real element, then read back the names, types and order of the writes. Each test makes it with
// new and gives it up with release().
template <typename T>
using Look = zor_gui_test::RecordingLook<WWidget<T>>;
// One string for each recorded write, as "Type Name=value". The "=value" part is missing for an
// empty string, as in "String Name_Text", and also for the color and object writes, which have to
// be read back by type.
typedef std::vector<std::string> Lines;

// Gives the name that stands between the braces of a class name, as in "TextPropertyItem{float}".
// Whatever is not float is named double, so it holds only for the two instances.
template <typename T>
const char* instanceName() {
  return std::is_same_v<T, float> ? "float" : "double";
}

using zor_gui_test::load;

// Saves the object to memory in the given format and loads it back. Returns null when the load
// refuses the document; otherwise the caller owns the result and must release it. A failed save is
// reported but does not stop the load from being tried. What the load prints is captured, so an
// expected refusal leaves no text in the test output.
IObject* roundTrip(IObject* p_object, const char* p_format) {
  Array<unsigned char> bytes;
  EXPECT_TRUE(zor_saveToData(p_object, bytes, String(p_format), FALSE, String()));
  IObject* back = nullptr;
  (void)zor_core_test::captureStdout([&] { back = zor_loadFromData(bytes, String(p_format), String()); });
  return back;
}

// ---- Defaults ----

template <typename T>
void expectDefaults(IObject* p_object) {
  // The casts choose the checks by the row's kind, and they name instance T. An object of another
  // kind or of the other instance would match no branch and pass unchecked, so the caller has to
  // make sure of the class first.
  if (auto* number = dynamic_cast<INumberPropertyItem<T>*>(p_object)) {
    // The range and step stay doubles even where T is float: the instance decides the widget's
    // type, not the precision of the numbers.
    static_assert(std::is_same_v<decltype(number->getMinRange()), double>, "the numbers are doubles");
    static_assert(std::is_same_v<decltype(number->getStepValue()), double>, "the numbers are doubles");
    EXPECT_EQ(number->getMinRange(), -100.0);
    EXPECT_EQ(number->getMaxRange(), 100.0);
    EXPECT_EQ(number->getMultiple(), 1.0);
    EXPECT_EQ(zor_gui_test::text(number->getMetricText()), "");
    EXPECT_EQ(number->getValue(), 0.0);
    EXPECT_EQ(number->getStepValue(), 1.0);
    EXPECT_TRUE(number->isStepBar());
    EXPECT_TRUE(number->isEditable());
  } else if (auto* boolean = dynamic_cast<IBooleanPropertyItem<T>*>(p_object)) {
    EXPECT_FALSE(boolean->getBooleanValue());
  } else if (auto* text = dynamic_cast<ITextPropertyItem<T>*>(p_object)) {
    EXPECT_EQ(zor_gui_test::text(text->getTextValue()), "");
    EXPECT_TRUE(text->isEditable());
  } else if (auto* list = dynamic_cast<IListPropertyItem<T>*>(p_object)) {
    EXPECT_EQ(zor_gui_test::text(list->getSelectedName()), "");
    EXPECT_EQ(list->getSelectedIndex(), 0u);
    // The default color is opaque black, so alpha is 1 and not 0; a color with all four parts
    // zeroed would fail here.
    EXPECT_EQ(list->getSelectedColor(), ColorRGBA<float>(0, 0, 0, 1));
    EXPECT_EQ(zor_gui_test::text(list->getSelectedText()), "");
    EXPECT_EQ(list->getListItems(), nullptr);
  }
}

// Construction and a clear give the same defaults, the row's own order of clear leaving no field
// of the tree item's changed.
template <typename T>
void expectDefaultsUntilCleared() {
  for (const char* kind : {"Boolean", "Number", "Text", "List"}) {
    // Builds names such as "NumberPropertyItem{float}", the form in which the factory knows the
    // classes.
    const std::string name = std::string(kind) + "PropertyItem{" + instanceName<T>() + "}";
    SCOPED_TRACE(name);
    IObject* object = zor_createObjectFromName(String(name.c_str()));
    // A failed ASSERT leaves only this helper, so the rest of the kinds are skipped but the other
    // instance, called next by the test, still runs.
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(zor_gui_test::text(object->getClassName()), name);
    {
      SCOPED_TRACE("new");
      expectDefaults<T>(object);
    }
    auto* row = dynamic_cast<IPropertyItem<T>*>(object);
    ASSERT_NE(row, nullptr);
    // The fill moves the fields off their defaults, for example the number row's minimum from -100
    // to -5.5, so the second check can tell a working clear() from one that does nothing.
    if (auto* boolean = dynamic_cast<IBooleanPropertyItem<T>*>(object)) {
      zor_gui_test::fillBooleanPropertyItem<T>(boolean);
    } else if (auto* number = dynamic_cast<INumberPropertyItem<T>*>(object)) {
      zor_gui_test::fillNumberPropertyItem<T>(number);
    } else if (auto* text = dynamic_cast<ITextPropertyItem<T>*>(object)) {
      zor_gui_test::fillTextPropertyItem<T>(text);
    } else if (auto* list = dynamic_cast<IListPropertyItem<T>*>(object)) {
      zor_gui_test::fillListPropertyItem<T>(list);
    }
    row->clear();
    {
      SCOPED_TRACE("cleared");
      expectDefaults<T>(object);
      EXPECT_EQ(zor_gui_test::text(row->getText()), "") << "the tree item's fields are cleared too";
    }
    object->release();
  }
}

TEST_F(PropertyItemsTest, ANewAndAClearedRowHoldTheDefaultsInBothInstances) {
  expectDefaultsUntilCleared<float>();
  expectDefaultsUntilCleared<double>();
}

// ---- Elements ----

// The group row makes a button, as the tree item does; the value rows a plain widget. Neither gets
// a Load event, and the first aspect-update request of each is dropped.
TEST_F(PropertyItemsTest, TheGroupRowMakesAButtonAndTheValueRowsAPlainWidgetNeitherWithALoadEvent) {
  struct Case {
    const char* m_class;
    // True where the row is expected to make a button, false where it should make a plain widget.
    bool m_button;
  };
  const Case cases[] = {{"PropertyItem", true},
                        {"BooleanPropertyItem", false},
                        {"NumberPropertyItem", false},
                        {"TextPropertyItem", false},
                        {"ListPropertyItem", false}};
  for (const Case& c : cases) {
    for (const char* instance : {"float", "double"}) {
      const std::string name = std::string(c.m_class) + "{" + instance + "}";
      SCOPED_TRACE(name);
      IObject* object = zor_createObjectFromName(String(name.c_str()));
      ASSERT_NE(object, nullptr);
      EXPECT_EQ(zor_gui_test::text(object->getClassName()), name);
      // Only one of the two typed pointers is set, and it tells the later checks which instance is
      // in hand. The untyped pointer beside them serves the checks and the release that need no
      // instance.
      IElement2D<double>* twice = nullptr;
      IElement2D<float>* once = nullptr;
      IObject* element = nullptr;
      // The float and double interfaces are separate types, so a successful cast settles the row's
      // instance as well as its kind.
      if (auto* single = dynamic_cast<IPropertyItem<float>*>(object)) {
        element = once = single->createInstanceElementToMatchItem();
      } else if (auto* pair = dynamic_cast<IPropertyItem<double>*>(object)) {
        element = twice = pair->createInstanceElementToMatchItem();
      }
      ASSERT_NE(element, nullptr);
      // The class GUID is compared, not a cast, so a class merely derived from the expected one
      // would not pass.
      EXPECT_EQ(element->getClassGUID(), c.m_button ? ZOR_BUTTON_WIDGET_CLASS_GUID : ZOR_WIDGET_CLASS_GUID);
      // The widget must share the row's instance: a float row makes a float widget.
      EXPECT_EQ(element->getClassTemplateTypeName(), object->getClassTemplateTypeName());
      if (once != nullptr) {
        auto* companion = zor_gui_test::companionOf<float>(dynamic_cast<IWidget<float>*>(once));
        // The flag already reads as raised on a widget that has just been made; that is how it is
        // kept from getting a Load event later.
        EXPECT_TRUE(companion->isLoadEventRaised());
        // FALSE means no aspect request is waiting: the first one was used up while the row made
        // the widget.
        EXPECT_FALSE(companion->consumeAspectUpdate());
      } else {
        auto* companion = zor_gui_test::companionOf<double>(dynamic_cast<IWidget<double>*>(twice));
        EXPECT_TRUE(companion->isLoadEventRaised());
        EXPECT_FALSE(companion->consumeAspectUpdate());
      }
      // The made element belongs to the caller and is released apart from the row, which keeps no
      // claim that would free it.
      element->release();
      object->release();
    }
  }
}

// ---- Dirty flag ----

// Every setter whose field reaches the widget marks the row, the range, multiple and metric text
// included; the list row's selected name and index reach nothing and only store.
TEST_F(PropertyItemsTest, EverySetterThatFeedsTheWidgetMarksTheRowDirty) {
  // Two kinds are tried as float and two as double. Each setter below casts to one of these types
  // without a null check, so a case's class name must agree with the alias its setter uses.
  typedef IBooleanPropertyItem<float> Boolean;
  typedef INumberPropertyItem<float> Number;
  typedef ITextPropertyItem<double> Text;
  typedef IListPropertyItem<double> List;
  struct Case {
    const char* m_name;
    const char* m_class;
    std::function<void(IObject*)> m_set;
    // The state expected of the flag after the setter has run on a row whose flag was lowered.
    bool m_dirty;
  };
  const Case cases[] = {
      {"setBooleanValue", "BooleanPropertyItem{float}",
       [](IObject* p_row) { dynamic_cast<Boolean*>(p_row)->setBooleanValue(TRUE); }, true},
      {"setMinRange", "NumberPropertyItem{float}", [](IObject* p_row) { dynamic_cast<Number*>(p_row)->setMinRange(0); },
       true},
      {"setMaxRange", "NumberPropertyItem{float}", [](IObject* p_row) { dynamic_cast<Number*>(p_row)->setMaxRange(5); },
       true},
      {"setMultiple", "NumberPropertyItem{float}",
       [](IObject* p_row) { dynamic_cast<Number*>(p_row)->setMultiple(0.5); }, true},
      {"setMetricText", "NumberPropertyItem{float}",
       [](IObject* p_row) { dynamic_cast<Number*>(p_row)->setMetricText(String("px")); }, true},
      {"setValue", "NumberPropertyItem{float}", [](IObject* p_row) { dynamic_cast<Number*>(p_row)->setValue(250); },
       true},
      {"setStepValue", "NumberPropertyItem{float}",
       [](IObject* p_row) { dynamic_cast<Number*>(p_row)->setStepValue(-2); }, true},
      {"setStepBar", "NumberPropertyItem{float}",
       [](IObject* p_row) { dynamic_cast<Number*>(p_row)->setStepBar(FALSE); }, true},
      {"number setEditable", "NumberPropertyItem{float}",
       [](IObject* p_row) { dynamic_cast<Number*>(p_row)->setEditable(FALSE); }, true},
      {"setTextValue", "TextPropertyItem{double}",
       [](IObject* p_row) { dynamic_cast<Text*>(p_row)->setTextValue(String("host")); }, true},
      {"text setEditable", "TextPropertyItem{double}",
       [](IObject* p_row) { dynamic_cast<Text*>(p_row)->setEditable(FALSE); }, true},
      {"setSelectedColor", "ListPropertyItem{double}",
       [](IObject* p_row) { dynamic_cast<List*>(p_row)->setSelectedColor(ColorRGBA<float>(1, 0, 0, 1)); }, true},
      {"setSelectedText", "ListPropertyItem{double}",
       [](IObject* p_row) { dynamic_cast<List*>(p_row)->setSelectedText(String("Fast")); }, true},
      {"getMutableListItems", "ListPropertyItem{double}",
       [](IObject* p_row) { (void)dynamic_cast<List*>(p_row)->getMutableListItems(FALSE); }, true},
      {"clearListItems with a list", "ListPropertyItem{double}",
       [](IObject* p_row) {
         List* list = dynamic_cast<List*>(p_row);
         (void)list->getMutableListItems(FALSE);
         // Asking for the mutable list has already raised the flag. Without lowering it here, the
         // case would pass even if clearListItems() marked nothing.
         list->setDirty(FALSE);
         list->clearListItems();
       },
       true},
      {"clearListItems without a list", "ListPropertyItem{double}",
       [](IObject* p_row) { dynamic_cast<List*>(p_row)->clearListItems(); }, false},
      {"setSelectedName", "ListPropertyItem{double}",
       [](IObject* p_row) { dynamic_cast<List*>(p_row)->setSelectedName(String("codec")); }, false},
      {"setSelectedIndex", "ListPropertyItem{double}",
       [](IObject* p_row) { dynamic_cast<List*>(p_row)->setSelectedIndex(7); }, false},
      {"getMutableSelectedColor", "ListPropertyItem{double}",
       [](IObject* p_row) { dynamic_cast<List*>(p_row)->getMutableSelectedColor().r = 1.0f; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    IObject* row = zor_createObjectFromName(String(c.m_class));
    ASSERT_NE(row, nullptr);
    // Lowers whatever the flag holds after creation, so that only the setter under test can raise
    // it.
    row->setDirty(FALSE);
    c.m_set(row);
    EXPECT_EQ(row->isDirty() != FALSE, c.m_dirty);
    row->release();
  }
  // Stored as given, unchecked.
  Number* number = zor_createObject<Number>();
  // 250 lies above the default maximum of 100, and the minimum of 300 set next lies above both the
  // value and that maximum. Both read back as given, so neither setter clamps its own number and
  // the new minimum does not pull the value up.
  number->setValue(250);
  number->setMinRange(300);
  EXPECT_EQ(number->getValue(), 250.0);
  EXPECT_EQ(number->getMinRange(), 300.0);
  number->release();
}

// ---- What a dirty row writes ----

template <typename T>
void expectValueWrites() {
  struct Case {
    const char* m_name;
    // Makes a new row that the loop owns and releases.
    std::function<IPropertyItem<T>*()> m_make;
    // The full list of writes in their order; an extra, missing or moved write fails the
    // comparison.
    Lines m_writes;
  };
  // The icon's width and height are written in the type of the row's instance, unlike the number
  // row's values, which are written as Double in both.
  const std::string size = std::is_same_v<T, float> ? "Float" : "Double";
  const Case cases[] = {
      {"boolean false",
       [] {
         auto* row = zor_createObject<IBooleanPropertyItem<T>>();
         row->setText(String("Full screen"));
         return row;
       },
       {"String Name_Text=Full screen", "String Value_Text=FALSE"}},
      {"boolean true",
       [] {
         // No label is set, so the name is expected as an empty string and not left out.
         auto* row = zor_createObject<IBooleanPropertyItem<T>>();
         row->setBooleanValue(TRUE);
         return row;
       },
       {"String Name_Text", "String Value_Text=TRUE"}},
      {"number out of its range",
       [] {
         // The value of 250 is written unchanged beside MaxRange=100: the refresh does not clamp
         // it either.
         auto* row = zor_createObject<INumberPropertyItem<T>>();
         row->setText(String("Scale"));
         row->setMetricText(String("%"));
         row->setValue(250);
         row->setStepBar(FALSE);
         return row;
       },
       {"String Name_Text=Scale", "Double MinRange=-100", "Double MaxRange=100", "Double Multiple=1",
        "String Metric_Text=%", "Double Value=250", "Bool Value_Editable=TRUE", "Double StepValue=1",
        "Bool StepBar_Enabled=FALSE"}},
      {"empty text",
       [] {
         // The value is left empty and must still be written, so that it replaces any text the
         // widget held before.
         auto* row = zor_createObject<ITextPropertyItem<T>>();
         row->setText(String("Host"));
         return row;
       },
       {"String Name_Text=Host", "String Value_Text", "Bool Value_Editable=TRUE"}},
      {"list without choices",
       [] {
         // The selected name "hidden" must turn up in none of the writes. Only the icon's width is
         // set, so the height of 16 is the default. With no choices, the list variable is still
         // written, as null.
         auto* row = zor_createObject<IListPropertyItem<T>>();
         row->setText(String("Codec"));
         row->setSelectedName(String("hidden"));
         row->setSelectedText(String("Lossless"));
         row->getMutableIconSize().width = 24;
         return row;
       },
       {"String Name_Text=Codec", "String Value_Text=Lossless", "ColorRGBAFloat Value_Icon_Color",
        size + " Value_Icon_Width=24", size + " Value_Icon_Height=16", "ObjectRef Value_ListItems"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    IPropertyItem<T>* row = c.m_make();
    row->setAlphaValue(0.5f);
    Look<T>* look = new Look<T>();
    // Drops what was recorded before this point, so the comparison sees the refresh alone.
    look->forget();
    EXPECT_TRUE(row->updateInstanceElementToMatchItem(look));
    EXPECT_EQ(look->writes(), c.m_writes);
    EXPECT_EQ(look->getAlphaValue(), 0.5f) << "the item base's part still reaches the widget";
    // The recorded lines carry no value for the color and the list, so those two are read back by
    // type here.
    if (auto* list = dynamic_cast<IListPropertyItem<T>*>(row)) {
      EXPECT_EQ(look->template value<ColorRGBA<float>>("Value_Icon_Color"), ColorRGBA<float>(0, 0, 0, 1));
      EXPECT_EQ(look->template value<const IObject*>("Value_ListItems"), nullptr);
      // The first call makes the list and also marks the row dirty, which is why the next refresh
      // writes again. With FALSE no reference is passed on: the row keeps the list and the pointer
      // is not released here.
      IListOfObjects* choices = list->getMutableListItems(FALSE);
      look->forget();
      EXPECT_TRUE(row->updateInstanceElementToMatchItem(look));
      // The widget is handed the row's own list and not a copy of it, so the pointers must be
      // equal.
      EXPECT_EQ(look->template value<const IObject*>("Value_ListItems"), choices);
    }
    // A clean row writes nothing, and nothing reaches a missing element.
    row->setDirty(FALSE);
    look->forget();
    EXPECT_TRUE(row->updateInstanceElementToMatchItem(look));
    EXPECT_TRUE(look->calls().empty());
    // Raised again so that the call with a null element cannot succeed merely because a clean row
    // has nothing to do.
    row->setDirty(TRUE);
    EXPECT_TRUE(row->updateInstanceElementToMatchItem(nullptr));
    look->release();
    row->release();
  }
}

TEST_F(PropertyItemsTest, ADirtyValueRowWritesItsLabelAndValueIntoItsWidgetAndACleanOneNothing) {
  expectValueWrites<float>();
  expectValueWrites<double>();
}

// The mended setters: a new range reaches the look at the next refresh with no other change.
TEST_F(PropertyItemsTest, ANewRangeReachesTheWidgetAtTheNextRefreshOnItsOwn) {
  INumberPropertyItem<float>* row = zor_createObject<INumberPropertyItem<float>>();
  Look<float>* look = new Look<float>();
  // Brings the widget up to date first, so the later refresh has only the new minimum to deliver.
  EXPECT_TRUE(row->updateInstanceElementToMatchItem(look));
  // The test lowers the flag itself; the refresh at the end then writes only if setMinRange()
  // raises it again.
  row->setDirty(FALSE);
  row->setMinRange(0);
  look->forget();
  EXPECT_TRUE(row->updateInstanceElementToMatchItem(look));
  // The default minimum is -100, so a 0 here can come only from the setter.
  EXPECT_EQ(look->value<double>("MinRange"), 0.0);
  look->release();
  row->release();
}

// A group row writes no value variable; with a child it selects the tree item's closed parent look.
TEST_F(PropertyItemsTest, TheGroupRowRunsTheTreeItemsRefreshOnly) {
  // A group row's element is a button, so the recorder wraps the button widget and not the plain
  // one used for the value rows.
  typedef zor_gui_test::RecordingLook<WButtonWidget<float>> Button;
  IPropertyItem<float>* group = zor_createObject<IPropertyItem<float>>();
  group->setText(String("Display"));
  IBooleanPropertyItem<float>* child = zor_createObject<IBooleanPropertyItem<float>>();
  EXPECT_TRUE(group->pushBack(child));
  // The group holds its own reference after pushBack(), so the test gives up the one it got at
  // creation; the child then lives as long as the group keeps it.
  child->release();
  Button* button = new Button();
  button->forget();
  EXPECT_TRUE(group->updateInstanceElementToMatchItem(button));
  // Name_Text is the label variable of the value rows. The group's label must reach Text_String
  // instead, as the next check shows.
  EXPECT_EQ(button->writeCount("Name_Text"), 0u);
  EXPECT_EQ(button->value<String>("Text_String"), String("Display"));
  // The group has a child and was never opened, hence the closed look.
  EXPECT_EQ(zor_gui_test::text(button->getSelectedAspectFeature()), "ParentClosed");
  button->release();
  group->release();
}

// ---- Saved form ----

TEST_F(PropertyItemsTest, TheNumberRowsKeysFollowTheTreeItemsInTheirOrder) {
  INumberPropertyItem<double>* row = zor_createObject<INumberPropertyItem<double>>();
  zor_gui_test::fillNumberPropertyItem<double>(row);
  const std::string xml = zor_core_test::xmlOf(row);
  // Finds the last status key and starts from there, so a key standing before it in the document
  // cannot satisfy the checks below.
  size_t at = xml.rfind("<status");
  ASSERT_NE(at, std::string::npos) << xml;
  // The values are those the fill helper set. In this format numbers carry nine decimals and
  // strings stand in quotes.
  for (const char* key : {"<minRange> -5.500000000 </minRange>", "<maxRange> 250.250000000 </maxRange>",
                          "<multiple> 0.500000000 </multiple>", "<metricText> \"ms\" </metricText>",
                          "<value> 12.750000000 </value>", "<stepValue> 0.250000000 </stepValue>",
                          "<stepBar> FALSE </stepBar>", "<editable> FALSE </editable>"}) {
    SCOPED_TRACE(key);
    // Each search starts at the previous hit, so a key written too early is not found and the
    // order is checked along with the values.
    const size_t next = xml.find(key, at);
    ASSERT_NE(next, std::string::npos) << xml;
    at = next;
  }
  row->release();
}

// Each of the five numbers, not finite, fails the read of a binary document; nothing is built. (The
// text formats write such a number as a text that reads as 0.)
TEST_F(PropertyItemsTest, ANumberThatIsNotFiniteFailsTheRead) {
  // Each entry changes one number and leaves the other four at their finite defaults, so a refused
  // read can be traced to that field.
  const std::vector<std::pair<const char*, std::function<void(INumberPropertyItem<float>*, double)>>> fields = {
      {"minRange", [](INumberPropertyItem<float>* p_row, double p_value) { p_row->setMinRange(p_value); }},
      {"maxRange", [](INumberPropertyItem<float>* p_row, double p_value) { p_row->setMaxRange(p_value); }},
      {"multiple", [](INumberPropertyItem<float>* p_row, double p_value) { p_row->setMultiple(p_value); }},
      {"value", [](INumberPropertyItem<float>* p_row, double p_value) { p_row->setValue(p_value); }},
      {"stepValue", [](INumberPropertyItem<float>* p_row, double p_value) { p_row->setStepValue(p_value); }},
  };
  // Five fields, two bad values and two formats make twenty round trips, each with a row of its
  // own.
  for (const auto& [name, set] : fields) {
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
      for (const char* format : {"raw", "zbf"}) {
        SCOPED_TRACE(std::string(name) + " " + std::to_string(bad) + " " + format);
        INumberPropertyItem<float>* row = zor_createObject<INumberPropertyItem<float>>();
        set(row, bad);
        IObject* back = roundTrip(row, format);
        // An EXPECT and not an ASSERT: if something is built after all, the loop still releases it
        // and the row and goes on with the remaining cases.
        EXPECT_EQ(back, nullptr);
        if (back != nullptr) {
          back->release();
        }
        row->release();
      }
    }
  }
  // A finite value reads.
  INumberPropertyItem<float>* row = zor_createObject<INumberPropertyItem<float>>();
  // Far outside both the default range of -100 to 100 and what a float can hold (about 3.4e38).
  // Its exact return shows that the value is kept as a double and that the read tests for
  // finiteness, not for the range.
  row->setValue(-1e300);
  IObject* back = roundTrip(row, "zbf");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(dynamic_cast<INumberPropertyItem<float>*>(back)->getValue(), -1e300);
  back->release();
  row->release();
}

// Cuts the selectedColor element out of a saved row and loads the rest: a missing key is no error
// and leaves the default in place.
TEST_F(PropertyItemsTest, AListRowReadWithoutSelectedColorKeepsOpaqueBlack) {
  IListPropertyItem<float>* row = zor_createObject<IListPropertyItem<float>>();
  zor_gui_test::fillListPropertyItem<float>(row);
  std::string xml = zor_core_test::xmlOf(row);
  const size_t begin = xml.find("<selectedColor");
  ASSERT_NE(begin, std::string::npos) << xml;
  // The element closes itself, so the first "/>" after its start is its end; the 2 added below
  // takes those two characters out as well.
  const size_t end = xml.find("/>", begin);
  ASSERT_NE(end, std::string::npos) << xml;
  xml.erase(begin, end + 2 - begin);
  IObject* loaded = load(xml, "xml");
  ASSERT_NE(loaded, nullptr) << xml;
  auto* read = dynamic_cast<IListPropertyItem<float>*>(loaded);
  EXPECT_EQ(read->getSelectedColor(), ColorRGBA<float>(0, 0, 0, 1));
  EXPECT_EQ(zor_gui_test::text(read->getSelectedText()), "Lossless") << "the keys after it are read";
  ASSERT_NE(read->getListItems(), nullptr);
  // Both choices of the filled row are still there, so the gap did not disturb the nested list.
  EXPECT_EQ(read->getListItems()->getSize(), 2u);
  loaded->release();
  row->release();
}

// ---- The choices ----

TEST_F(PropertyItemsTest, ACopyHasChoicesOfItsOwn) {
  IListPropertyItem<double>* row = zor_createObject<IListPropertyItem<double>>();
  zor_gui_test::fillListPropertyItem<double>(row);
  row->setDirty(FALSE);
  IObject* copy = row->clone();
  auto* copied = dynamic_cast<IListPropertyItem<double>*>(copy);
  ASSERT_NE(copied->getListItems(), nullptr);
  // Not only the list but the items in it must be separate objects: were either shared, changing
  // the copy's choices would show in the source.
  EXPECT_NE(copied->getListItems(), row->getListItems());
  ASSERT_EQ(copied->getListItems()->getSize(), 2u);
  EXPECT_NE(*copied->getListItems()->beginConst(), *row->getListItems()->beginConst()) << "the choices are cloned";
  EXPECT_EQ(zor_gui_test::text(copied->getSelectedName()), "codec");
  EXPECT_EQ(copied->getSelectedIndex(), 1u);
  // Emptying the copy must leave the source's two choices alone; the checks that follow look at
  // both sides.
  copied->clearListItems();
  EXPECT_EQ(copied->getListItems(), nullptr);
  ASSERT_NE(row->getListItems(), nullptr);
  EXPECT_EQ(row->getListItems()->getSize(), 2u);
  // A copy over a row that holds choices of its own replaces them.
  IListPropertyItem<double>* other = zor_createObject<IListPropertyItem<double>>();
  (void)other->getMutableListItems(FALSE);
  // The list that the other row holds at this point is empty, so the size of 2 can come only from
  // the source.
  other->copyUnsafe(row);
  ASSERT_NE(other->getListItems(), nullptr);
  EXPECT_EQ(other->getListItems()->getSize(), 2u);
  // A list taken with a reference outlives the row's letting go of it.
  IListOfObjects* held = other->getMutableListItems(TRUE);
  // Drops only the row's reference. The one taken with TRUE keeps the list and its two items alive
  // until the test releases it.
  other->clearListItems();
  EXPECT_EQ(held->getSize(), 2u);
  held->release();
  other->release();
  copy->release();
  row->release();
}

// A document names the classes of its choices: list items of the row's instance, and the items
// derived from them, are read; anything else fails the read before it is made, whether the reader
// names the classes or only checks what it made.
TEST_F(PropertyItemsTest, TheChoicesAreListItemsOfTheRowsInstanceOnly) {
  struct Case {
    const char* m_entry;
    // Whether both readers are expected to accept a document with this entry.
    bool m_reads;
  };
  // The accepted entries are the list item and one derived from it. The refused ones fail for two
  // different reasons: the right class in the wrong instance, and the right instance of a class
  // that is no list item.
  const Case cases[] = {
      {"ListItem{float}", true},        {"MenuItem{float}", true},          {"ListItem{double}", false},
      {"ListColumn2D{float}", false},   {"ButtonWidget{float}", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_entry);
    IPropertyViewWidget<float>* view = zor_createObject<IPropertyViewWidget<float>>();
    IListPropertyItem<float>* row = zor_createObject<IListPropertyItem<float>>();
    IObject* entry = zor_createObjectFromName(String(c.m_entry));
    ASSERT_NE(entry, nullptr);
    // Adding an entry of the wrong class succeeds in memory; the class is checked on reading. That
    // lets the test build the bad documents with the ordinary objects and the ordinary writer.
    EXPECT_TRUE(row->getMutableListItems(FALSE)->pushBack(entry));
    entry->release();
    (void)view->getMutableListItems(FALSE)->pushBack(row);
    row->release();
    IObject* trusted = nullptr;
    (void)zor_core_test::captureStdout([&] { trusted = load(zor_core_test::xmlOf(view), "xml"); });
    // The second path writes the same view through the element helpers and reads it with the class
    // table from zor_getWidgetFileClasses(), while the first load gets no such table.
    const std::string root = zor_element_test::writeDocument("XmlSerializer", view);
    IObject* untrusted = nullptr;
    (void)zor_core_test::captureStdout(
        [&] { untrusted = zor_element_test::readDocument("XmlDeserializer", root, &zor_getWidgetFileClasses()); });
    for (IObject* read : {trusted, untrusted}) {
      // One wrong entry, though nested two levels down, refuses the whole view: the result is null
      // and not a view with the entry left out.
      EXPECT_EQ(read != nullptr, c.m_reads);
      if (read != nullptr) {
        // Comparing the saved text shows that an accepted entry came back with its class and its
        // place, not only that something was loaded.
        EXPECT_EQ(zor_core_test::xmlOf(read), zor_core_test::xmlOf(view));
        read->release();
      }
    }
    view->release();
  }
}

// A stated count of choices far beyond those present is refused where the entries end: nothing is
// sized to the count (which, under the sanitizers, would end the test) and nothing is kept.
TEST_F(PropertyItemsTest, AStatedCountOfChoicesBeyondThosePresentFailsTheRead) {
  IListPropertyItem<float>* source = zor_createObject<IListPropertyItem<float>>();
  zor_gui_test::fillListPropertyItem<float>(source);
  // Keeps the saved row as entries in memory, so a stated count can be altered without touching
  // the items it counts.
  zor_test::RecordingSerializer recorder(zor_test::RecordingFormatEnum::RAW);
  zor::bool_t flag = FALSE;
  ASSERT_TRUE(source->writeSerialized(&recorder, FALSE, flag));
  bool stated = false;
  for (zor_test::RecordedEntry& entry : recorder.m_document.m_entries) {
    // Only the node of the choices matters; entries with another name or without a node of their
    // own are passed over.
    if (entry.m_name != "listItems" || !entry.m_node) {
      continue;
    }
    for (zor_test::RecordedEntry& inner : entry.m_node->m_entries) {
      if (inner.m_name == "objects") {
        EXPECT_EQ(inner.m_count, 2u);
        // The count goes from 2 to 4294967295, the largest 32-bit value, while the two items stay
        // as they were.
        inner.m_count = 0xFFFFFFFFu;
        stated = true;
      }
    }
  }
  // Guards the test itself: had no count been found and altered, the read below would be given a
  // sound document.
  ASSERT_TRUE(stated);
  IListPropertyItem<float>* target = zor_createObject<IListPropertyItem<float>>();
  zor_test::RecordingDeserializer replay(recorder.m_document, zor_test::RecordingFormatEnum::RAW);
  // Starts as TRUE so that the FALSE expected below must come from the read.
  zor::bool_t read = TRUE;
  (void)zor_core_test::captureStdout([&] { read = target->readSerialized(&replay); });
  EXPECT_FALSE(read);
  // The target began without a list; a failed read must not leave it with one that is partly
  // filled.
  EXPECT_EQ(target->getListItems(), nullptr);
  target->release();
  source->release();
}

}  // namespace zor_property_items_test
