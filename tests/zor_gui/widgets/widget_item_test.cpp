// The item and column bases: their defaults and keys, the widget they make, and what their
// update copies into it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/gui/i_widget_column_2d.h"
#include "zor_common/gui/i_widget_item.h"
#include "zor_core/serialization/support/structure_formats_fixture.h"
#include "zor_gui/support/recording_look.h"
#include "zor_gui/widgets/widget_item_test_support.h"
#include "zor_gui/widgets/widget_test_support.h"
#include "zor_common/wrappers/w_widget.h"

namespace zor_gui_widget_item_test {

using zor::String;

// Each test makes an item or column through the object factory and watches it from outside: in the
// XML it writes, in the element it creates, or in a widget passed to
// updateInstanceElementToMatchItem. The item's dirty flag gates that update, so tests set it
// explicitly before calling. A recording look stands in for the widget where the requested actions
// and their order matter. Objects are reference counted and released by hand.
class WidgetItemTest : public zor_gui_test::GuiTest {
 protected:
  static std::string xmlOf(zor::IObject* p_object) {
    zor::ISerializer* serializer = zor_createObjectAs<zor::ISerializer>(String("XmlSerializer"));
    EXPECT_NE(serializer, nullptr);
    EXPECT_TRUE(serializer->begin());
    EXPECT_TRUE(serializer->writeSingleObject(String("item"), p_object));
    // Copied with its explicit size before end() and release(), so the returned string does not
    // depend on the serializer's buffer.
    const std::string bytes(reinterpret_cast<const char*>(serializer->getOutputData()),
                            serializer->getOutputDataSize());
    serializer->end();
    serializer->release();
    return bytes;
  }
};

TEST_F(WidgetItemTest, AnItemStartsInFocusAndWritesItsSixKeysInOrder) {
  zor::IWidgetItem<float>* item = zor_createObject<zor::IWidgetItem<float>>();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->getAlphaValue(), 1.0f);
  EXPECT_EQ(item->getEventParentCount(), 0u);
  EXPECT_FALSE(item->isOutOfFocus());
  EXPECT_FALSE(item->isForcedFocus());
  EXPECT_EQ(item->getToolTipText(), String());
  zor_gui_test::fillWidgetItemFields(item);
  const std::string xml = xmlOf(item);
  size_t previous = 0;
  // The search restarts at the top for each key, so the first occurrence of each has to lie past
  // that of the key before it.
  for (const char* key : {"alphaValue", "eventParentCount", "outOfFocus", "forcedFocus", "toolTipText", "mouseOnText"}) {
    const size_t at = xml.find(key);
    ASSERT_NE(at, std::string::npos) << key << "\n" << xml;
    EXPECT_GT(at, previous) << key;
    previous = at;
  }
  item->release();
}

template <template <typename> class I, typename T>
void expectItemWidget() {
  I<T>* item = zor_createObject<I<T>>();
  ASSERT_NE(item, nullptr);
  auto* element = item->createInstanceElementToMatchItem();
  ASSERT_NE(element, nullptr);
  auto* widget = dynamic_cast<zor::IWidget<T>*>(element);
  ASSERT_NE(widget, nullptr);
  auto* companion = zor_gui_test::companionOf(widget);
  // A widget straight from the factory has the opposite of both: no load mark and one aspect
  // update due. The item therefore has to change them itself.
  EXPECT_TRUE(companion->isLoadEventRaised());
  EXPECT_FALSE(companion->consumeAspectUpdate());
  element->release();
  item->release();
}

TEST_F(WidgetItemTest, TheElementMadeIsAWidgetThatRaisesNoLoadEvent) {
  expectItemWidget<zor::IWidgetItem, float>();
  expectItemWidget<zor::IWidgetItem, double>();
  expectItemWidget<zor::IWidgetColumn2D, float>();
  expectItemWidget<zor::IWidgetColumn2D, double>();
}

using Look = zor_gui_test::RecordingLook<zor::WWidget<float>>;

TEST_F(WidgetItemTest, OnlyADirtyItemReachesItsWidget) {
  zor::IWidgetItem<float>* item = zor_createObject<zor::IWidgetItem<float>>();
  Look* look = new Look();
  zor_gui_test::fillWidgetItemFields(item);
  // Cleared after the fill, so whatever the setters did to the flag does not matter. The update
  // still answers TRUE, but the look keeps alpha 1.0 instead of taking 0.5.
  item->setDirty(FALSE);
  EXPECT_TRUE(item->updateInstanceElementToMatchItem(look));
  EXPECT_EQ(look->getAlphaValue(), 1.0f);
  EXPECT_TRUE(look->calls().empty());

  item->setDirty(TRUE);
  // The filled item is out of focus, so that action is asked for first; once the look refuses it,
  // the update falls back to Normal, and both requests are recorded.
  look->refusePart("OutOfFocus");
  EXPECT_TRUE(item->updateInstanceElementToMatchItem(look));
  EXPECT_EQ(look->getAlphaValue(), 0.5f);
  EXPECT_EQ(look->getEventParentCount(), 3u);
  EXPECT_TRUE(look->isForcedFocus());
  EXPECT_EQ(look->lines(), (std::vector<std::string>{"Action OutOfFocus", "Action Normal"}));

  look->forget();
  item->setSelectedAspectAction(String("Click"));
  // Marked dirty again so that the empty call list is due to the Click action and not to a skipped
  // update.
  item->setDirty(TRUE);
  EXPECT_TRUE(item->updateInstanceElementToMatchItem(look));
  EXPECT_TRUE(look->calls().empty()) << "another action is the element's own";
  look->release();
  item->release();
}

TEST_F(WidgetItemTest, AColumnInFocusGivesItsWidgetTheFocus) {
  zor::IWidgetColumn2D<float>* column = zor_createObject<zor::IWidgetColumn2D<float>>();
  zor::IWidget<float>* header = widget<float>("Header");
  EXPECT_TRUE(header->isOutOfFocus());
  // Nothing but the dirty flag is set on the column, so the focus the header gains comes from the
  // column's default.
  column->setDirty(TRUE);
  EXPECT_TRUE(column->updateInstanceElementToMatchItem(header));
  EXPECT_FALSE(header->isOutOfFocus());
  EXPECT_EQ(column->getVariableReferenceByPath(String()), nullptr);
  header->release();
  column->release();
}

}  // namespace zor_gui_widget_item_test
