// The widget base: its defaults and identity in both instances, its keys in the text formats and
// what a file that lacks one gives, what a copy takes and leaves, the popup template's GUID among
// the resources, the widget levels above it, and the widget's own aspect variable. The checks of
// every class run over both instances filled away from their defaults in the module's walk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/runtime/data_file.h"
#include "zor_core/every_class_checks.h"
#include "zor_gui/widgets/widget_test_support.h"

namespace zor_widget_test {

using namespace zor;
using zor_gui_test::companionOf;
using zor_gui_test::GuiTest;
using zor_gui_test::text;

// Widgets from the factory are compared before and after fillWidget moves their fields off the
// defaults, across clearing, saving, loading, cloning and GUID replacement. Their state has two
// parts: fields reached through the widget interface, and run-time state held by the companion
// that companionOf finds. Reading the companion's aspect update also consumes it, so the order of
// those checks matters. The last test follows a page index from the widget into an unfolded look.
class WidgetTest : public GuiTest {};

// Run on a new widget and again after clear(), so both have to give the same values. Out of focus
// and change draw order start TRUE, which means that a widget merely zeroed would fail here.
template <typename T>
void expectDefaults(IWidget<T>* p_widget) {
  EXPECT_EQ(p_widget->getAlphaValue(), 1.0f);
  EXPECT_EQ(p_widget->getCurrentClientPage(), 0u);
  EXPECT_EQ(p_widget->getEventParentCount(), 0u);
  EXPECT_TRUE(p_widget->isOutOfFocus());
  EXPECT_FALSE(p_widget->isForcedFocus());
  EXPECT_TRUE(p_widget->isChangeDrawOrder());
  EXPECT_EQ(text(p_widget->getToolTipText()), "");
  EXPECT_EQ(text(p_widget->getMouseOnText()), "");
  EXPECT_EQ(p_widget->getPopupMenuBoxTemplateReference().getGUID(), GUID_t());
  EXPECT_FALSE(p_widget->isEventFeedbackPending());
}

// The name, type enum and size in bytes are parameters because they differ between the float and
// double instances; the class GUID is expected to be the same for both.
template <typename T>
void checkIdentityAndDefaults(const char* p_name, VariableTypeEnum p_enum, uint32_t p_size) {
  IWidget<T>* widget = zor_createObject<IWidget<T>>();
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(text(widget->getClassName()), p_name);
  EXPECT_EQ(widget->getClassGUID(), ZOR_WIDGET_CLASS_GUID);
  EXPECT_EQ(widget->getClassTemplateTypeEnum(), p_enum);
  EXPECT_EQ(widget->getClassTemplateTypeSize(), p_size);
  EXPECT_TRUE(widget->findClassGUID(ZOR_INSTANCE_ELEMENT_2D_CLASS_GUID));
  expectDefaults(widget);
  auto* reserved = companionOf(widget);
  // A new widget has one aspect update due. The first call takes it and the second finds nothing,
  // which also leaves the flag down for the clear() check below.
  EXPECT_TRUE(reserved->consumeAspectUpdate());
  EXPECT_FALSE(reserved->consumeAspectUpdate());
  EXPECT_FALSE(reserved->isLoadEventRaised());
  zor_gui_test::fillWidget(widget);
  // Raised so that clear() has something to undo. Together with the update consumed above, it
  // shows that clear() resets the companion as well as the filled fields; without this step the
  // check on the load mark would pass even if clear() left it alone.
  reserved->setLoadEventRaised(TRUE);
  widget->clear();
  expectDefaults(widget);
  EXPECT_FALSE(reserved->isLoadEventRaised());
  EXPECT_TRUE(reserved->consumeAspectUpdate());
  widget->release();
}

TEST_F(WidgetTest, BothInstancesStartAndClearToTheDefaults) {
  checkIdentityAndDefaults<float>("Widget{float}", VariableTypeEnum::ZOR_VARIABLE_FLOAT, 4);
  checkIdentityAndDefaults<double>("Widget{double}", VariableTypeEnum::ZOR_VARIABLE_DOUBLE, 8);
}

// The two flags are linked in one direction: forcing focus on a widget that starts out of focus
// clears that flag, but withdrawing the force does not bring it back.
TEST_F(WidgetTest, ForcedFocusTakesTheFocusAndGivingItUpKeepsIt) {
  IWidget<float>* widget = zor_createObject<IWidget<float>>();
  widget->setForcedFocus(TRUE);
  EXPECT_FALSE(widget->isOutOfFocus());
  widget->setForcedFocus(FALSE);
  EXPECT_FALSE(widget->isOutOfFocus());
  EXPECT_FALSE(widget->isForcedFocus());
  widget->release();
}

}  // namespace zor_widget_test

namespace zor_widget_test {

// Cuts the document at the first widget key, so two objects can be compared on what follows,
// whatever is written ahead of it. If the key is missing the whole document is returned, so the
// comparison does not pass on two empty strings.
std::string xmlTail(IObject* p_object) {
  const std::string xml = zor_core_test::xmlOf(p_object);
  const size_t start = xml.find("<alphaValue");
  return start == std::string::npos ? xml : xml.substr(start);
}

TEST_F(WidgetTest, TextFormatsWriteTheNineKeysInOrderThePopupTemplateLast) {
  IWidget<double>* widget = zor_createObject<IWidget<double>>();
  zor_gui_test::fillWidget(widget);
  const std::string xml = zor_core_test::xmlOf(widget);
  size_t at = 0;
  // Each search begins where the previous key was found. A key written ahead of its place is
  // therefore not found, and the assert prints its name and the offset reached.
  for (const char* key : {"alphaValue", "currentClientPage", "eventParentCount", "outOfFocus", "forcedFocus",
                          "changeDrawOrder", "toolTipText", "mouseOnText", "popupMenuBoxTemplateReference"}) {
    const size_t found = xml.find(std::string("<") + key, at);
    ASSERT_NE(found, std::string::npos) << key << " after " << at << " in " << xml;
    at = found;
  }
  // fillWidget set the pending flag, so the key is not missing merely because the flag has its
  // default value.
  EXPECT_EQ(xml.find("eventPending"), std::string::npos);
  const std::string json = zor_core_test::document(widget, "json");
  // 0.25 is exact in binary, so no rounding digits are expected; the two spellings allow a space
  // after the colon or none.
  EXPECT_TRUE(zor_core_test::contains(json, "\"alphaValue\": 0.25") || zor_core_test::contains(json, "\"alphaValue\":0.25"))
      << json;
  widget->release();
}

TEST_F(WidgetTest, AFileWithoutAKeyGivesItsDefault) {
  IWidget<float>* widget = zor_createObject<IWidget<float>>();
  zor_gui_test::fillWidget(widget);
  // The saved value is FALSE, the opposite of the default, so the TRUE read back later has to come
  // from the missing key.
  widget->setOutOfFocus(FALSE, FALSE);
  widget->setForcedFocus(FALSE);
  ASSERT_FALSE(widget->isOutOfFocus());
  std::string xml = zor_core_test::xmlOf(widget);
  for (const char* key : {"outOfFocus", "popupMenuBoxTemplateReference"}) {
    const size_t start = xml.find(std::string("<") + key);
    ASSERT_NE(start, std::string::npos) << key << " in " << xml;
    const size_t tagEnd = xml.find('>', start);
    const std::string close = std::string("</") + key + ">";
    // A self-closed element ends just past its bracket; otherwise the cut runs through the closing
    // tag. A self-closed outOfFocus without attributes is 13 characters long: from offset s its
    // bracket is at s + 12, so end is s + 13.
    const size_t end = xml[tagEnd - 1] == '/' ? tagEnd + 1 : xml.find(close, start) + close.size();
    xml.erase(start, end - start);
  }
  Array<unsigned char> data;
  data.pushBackRange(reinterpret_cast<const unsigned char*>(xml.data()), xml.size());
  IObject* loaded = zor_loadFromData(data, String("xml"), String());
  ASSERT_NE(loaded, nullptr) << xml;
  IWidget<float>* read = dynamic_cast<IWidget<float>*>(loaded);
  ASSERT_NE(read, nullptr);
  EXPECT_TRUE(read->isOutOfFocus());
  EXPECT_EQ(read->getPopupMenuBoxTemplateReference().getGUID(), GUID_t());
  // A key left in the document still loads, so the defaults above are not the result of a file
  // that was never read.
  EXPECT_EQ(text(read->getToolTipText()), "Connect");
  loaded->release();
  widget->release();
}

TEST_F(WidgetTest, ACopyTakesTheSavedFieldsAndThePendingFlagButNoRunTimeState) {
  IWidget<float>* widget = zor_createObject<IWidget<float>>();
  zor_gui_test::fillWidget(widget);
  auto* reserved = companionOf(widget);
  // The load mark, the aspect update and the saved rectangle are all moved off their starting
  // values, so that a clone which copied them could be told from one that starts afresh.
  reserved->setLoadEventRaised(TRUE);
  EXPECT_TRUE(reserved->consumeAspectUpdate());
  reserved->setSavedExtRect(ExtRect<float>(Rect<float>(1, 2, 3, 4), 0, 0, 0, 0, 0, 9, 0, 9, ExtVector2<float>()));
  IObject* copy = widget->clone();
  IWidget<float>* clone = dynamic_cast<IWidget<float>*>(copy);
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(xmlTail(clone), xmlTail(widget));
  // Checked on its own because the flag is not in the XML and the comparison above cannot see it.
  EXPECT_TRUE(clone->isEventFeedbackPending());
  auto* cloned = companionOf(clone);
  EXPECT_FALSE(cloned->isLoadEventRaised());
  EXPECT_TRUE(cloned->consumeAspectUpdate());
  EXPECT_EQ(cloned->getSavedExtRect().width, 0.0f);
  copy->release();
  widget->release();
}

// Counts the GUIDs collected under Templates. A set without that entry counts as 0, and the lookup
// through find() does not add one.
uint64_t templates(HashMultiSet<String, GUID_t>& p_set) {
  auto it = p_set.find(String("Templates"));
  return it == p_set.end() ? 0 : it->m_second.getSize();
}

TEST_F(WidgetTest, ThePopupTemplateIsATemplateResourceAndFollowsAReplacedGUID) {
  const GUID_t first = zor_makeGUID("6a0e5b7c-1d2f-4e3a-9b8c-7d6e5f4a3b2c");
  const GUID_t second = zor_makeGUID("7b1f6c8d-2e30-4f4b-8c9d-8e7f6a5b4c3d");
  const GUID_t other = zor_makeGUID("8c207d9e-3f41-4a5c-9dae-9f8a7b6c5d4e");
  IWidget<float>* widget = zor_createObject<IWidget<float>>();
  HashMultiSet<String, GUID_t> none;
  widget->collectResourceGUIDReferences(TRUE, none);
  EXPECT_EQ(templates(none), 0u);

  widget->getMutablePopupMenuBoxTemplateReference().setGUID(first);
  // Setting the GUID may itself mark the reference, so the flag is lowered here; from now on a
  // dirty reference means that a replacement took place.
  widget->getMutablePopupMenuBoxTemplateReference().setDirty(FALSE);
  HashMultiSet<String, GUID_t> found;
  widget->collectResourceGUIDReferences(TRUE, found);
  EXPECT_EQ(templates(found), 1u);
  EXPECT_TRUE(found.check(String("Templates"), first));

  // Maps a GUID the widget does not hold, so the reference must keep its GUID and also stay clean:
  // a replacement pass that finds no match is not a change.
  HashMap<GUID_t, GUID_t> unrelated;
  (void)unrelated.pushBack(other, second, nullptr);
  widget->replaceGUIDsWhereAvailable(TRUE, unrelated);
  EXPECT_EQ(widget->getPopupMenuBoxTemplateReference().getGUID(), first);
  EXPECT_FALSE(widget->getPopupMenuBoxTemplateReference().isDirty());

  // The key is the old GUID and the value the new one. A match swaps the GUID and marks the
  // reference dirty.
  HashMap<GUID_t, GUID_t> replacing;
  (void)replacing.pushBack(first, second, nullptr);
  widget->replaceGUIDsWhereAvailable(TRUE, replacing);
  EXPECT_EQ(widget->getPopupMenuBoxTemplateReference().getGUID(), second);
  EXPECT_TRUE(widget->getPopupMenuBoxTemplateReference().isDirty());
  widget->release();
}

TEST_F(WidgetTest, PageIndexIsTheWidgetsOwnAspectVariable) {
  IWidget<float>* widget = zor_createObject<IWidget<float>>();
  // The name is matched with its case: PageIndex is accepted, pageindex is not.
  EXPECT_TRUE(widget->setFeedbackValue(String("PageIndex")));
  EXPECT_FALSE(widget->setFeedbackValue(String("pageindex")));
  EXPECT_FALSE(widget->setFeedbackValue(String("Label")));
  zor_gui_test::Look<float> look({"Normal"});
  look.wear(widget);
  // The 3 travels through the template's PageIndex descriptor, whose propagation path ends at the
  // View element's shortcutDepartureTargetIndex, the field that shownPageIndex reads back.
  widget->setCurrentClientPage(3);
  EXPECT_EQ(zor_gui_test::Look<float>::shownPageIndex(widget), 3u);
  // Set in the look, never kept among the instance's values.
  AspectVariablesByName* stored = widget->getAspectVariables(FALSE);
  // Having no map at all is as good as a map without the entry; the null test comes first because
  // find() needs a map.
  EXPECT_TRUE(stored == nullptr || stored->find(String("PageIndex")) == stored->end());
  widget->release();
}

}  // namespace zor_widget_test
