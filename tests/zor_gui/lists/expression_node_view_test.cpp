// The expression-node view and item: the view's icon look when new against the list view's values
// when cleared, copied or read from a document that omits them; both documents against the plain
// list view's and list item's, differing only in the class; the class GUIDs each answers for; the
// item's list membership, its button and its refresh. Identity, copies and the four round trips of
// filled objects are the module walk's.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "zor_common/gui/i_button_widget.h"
#include "zor_common/gui/i_expression_node_item.h"
#include "zor_common/gui/i_expression_node_view_widget.h"
#include "zor_common/project/element_classes.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/wrappers/w_button_widget.h"
#include "zor_core/every_class_checks.h"
#include "zor_gui/lists/list_family_checks.h"
#include "zor_gui/lists/expression_node_fill.h"
#include "zor_gui/support/recording_look.h"
#include "zor_gui/widgets/widget_test_support.h"
#include "zor_project/aspects/widget_seeds.h"
#include "zor_project/element/element_test_support.h"

namespace zor_expression_node_view_test {

using namespace zor;
using zor_gui_test::GuiTest;

class ExpressionNodeViewTest : public GuiTest {};

template <typename T>
using Button = zor_gui_test::RecordingLook<WButtonWidget<T>>;

using zor_gui_test::load;

using zor_gui_test::body;
using zor_gui_test::without;

struct LookValues {
  ListViewWidgetBehaviorEnum m_behavior;
  bool_t m_irregularItems;
  bool_t m_hScroll;
  bool_t m_vScroll;
};

const LookValues NODE_VIEW = {ListViewWidgetBehaviorEnum::ICONS, TRUE, FALSE, FALSE};
const LookValues LIST_VIEW = {ListViewWidgetBehaviorEnum::ROWS, FALSE, TRUE, TRUE};

template <typename T>
void expectValues(IListViewWidget<T>* p_view, const LookValues& p_expected) {
  ASSERT_NE(p_view, nullptr);
  EXPECT_EQ(p_view->getBehavior(), p_expected.m_behavior);
  EXPECT_EQ(p_view->isIrregularItems(), p_expected.m_irregularItems);
  EXPECT_EQ(p_view->isHScroll(), p_expected.m_hScroll);
  EXPECT_EQ(p_view->isVScroll(), p_expected.m_vScroll);
}

// A plain list view with p_values in the four fields the node view starts with.
template <typename T>
IListViewWidget<T>* listViewWith(const LookValues& p_values) {
  IListViewWidget<T>* view = zor_createObject<IListViewWidget<T>>();
  view->setBehavior(p_values.m_behavior);
  view->setIrregularItems(p_values.m_irregularItems);
  view->setHScroll(p_values.m_hScroll);
  view->setVScroll(p_values.m_vScroll);
  return view;
}

// New, the view is a list view with the icon look in every key, and nothing but the class tells
// them apart; a clear, a copy from a list view and a document without the three flags give the
// list view's values (a missing enumeration reads as its zero, ICONS).
template <typename T>
void expectNodeViewStart(const char* p_name) {
  IExpressionNodeViewWidget<T>* view = zor_createObject<IExpressionNodeViewWidget<T>>();
  ASSERT_NE(view, nullptr);
  {
    SCOPED_TRACE("new");
    expectValues<T>(view, NODE_VIEW);
    IListViewWidget<T>* plain = listViewWith<T>(NODE_VIEW);
    const std::string xml = zor_core_test::xmlOf(view);
    EXPECT_NE(xml.find(std::string("className=\"") + p_name + "\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("classGUID=\"5430939d-dc9d-408a-bf48-35e18efbcadc\""), std::string::npos) << xml;
    EXPECT_EQ(body(xml), body(zor_core_test::xmlOf(plain))) << "every other setting is the list view's default";
    plain->release();
  }
  {
    SCOPED_TRACE("filled alike");
    IListViewWidget<T>* plain = zor_createObject<IListViewWidget<T>>();
    zor_gui_test::fillListView<T>(plain);
    IExpressionNodeViewWidget<T>* filled = zor_createObject<IExpressionNodeViewWidget<T>>();
    zor_gui_test::fillListView<T>(filled);
    EXPECT_EQ(body(zor_core_test::xmlOf(filled)), body(zor_core_test::xmlOf(plain)));
    filled->release();
    plain->release();
  }
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(std::string("read back from ") + format);
    IObject* read = load(zor_core_test::document(view, format), format);
    expectValues<T>(dynamic_cast<IExpressionNodeViewWidget<T>*>(read), NODE_VIEW);
    if (read != nullptr) {
      read->release();
    }
  }
  {
    SCOPED_TRACE("a document without the three flags");
    IObject* read = load(without(zor_core_test::xmlOf(view), {"irregularItems", "hScroll", "vScroll"}), "xml");
    expectValues<T>(dynamic_cast<IExpressionNodeViewWidget<T>*>(read),
                    {ListViewWidgetBehaviorEnum::ICONS, LIST_VIEW.m_irregularItems, LIST_VIEW.m_hScroll,
                     LIST_VIEW.m_vScroll});
    if (read != nullptr) {
      read->release();
    }
  }
  {
    SCOPED_TRACE("copied from a list view");
    IListViewWidget<T>* plain = zor_createObject<IListViewWidget<T>>();
    IExpressionNodeViewWidget<T>* copy = zor_createObject<IExpressionNodeViewWidget<T>>();
    copy->copyUnsafe(plain);
    expectValues<T>(copy, LIST_VIEW);
    copy->release();
    plain->release();
  }
  {
    SCOPED_TRACE("cleared");
    view->clear();
    expectValues<T>(view, LIST_VIEW);
  }
  view->release();
}

TEST_F(ExpressionNodeViewTest, ANewViewShowsIconsOfIrregularSizeWithoutBarsAndIsOtherwiseAListView) {
  expectNodeViewStart<float>("ExpressionNodeViewWidget{float}");
  expectNodeViewStart<double>("ExpressionNodeViewWidget{double}");
  // A filled view, whose list holds a list item and a node item, seeds the widget readers' target.
  IExpressionNodeViewWidget<float>* filled = zor_createObject<IExpressionNodeViewWidget<float>>();
  zor_gui_test::fillExpressionNodeView<float>(filled);
  zor_widget_test::writeWidgetSeeds(filled, "expression_node_view");
  filled->release();
}

template <typename T>
void expectItemDocument(const char* p_name) {
  IExpressionNodeItem<T>* item = zor_createObject<IExpressionNodeItem<T>>();
  IListItem<T>* plain = zor_createObject<IListItem<T>>();
  ASSERT_NE(item, nullptr);
  zor_gui_test::fillExpressionNodeItem<T>(item);
  zor_gui_test::fillListItem<T>(plain);
  const std::string xml = zor_core_test::xmlOf(item);
  EXPECT_NE(xml.find(std::string("className=\"") + p_name + "\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("classGUID=\"b9eb9243-2215-4f76-b0cf-a2a61e3730b8\""), std::string::npos) << xml;
  EXPECT_EQ(body(xml), body(zor_core_test::xmlOf(plain)));
  plain->release();
  item->release();
}

TEST_F(ExpressionNodeViewTest, AnItemWritesExactlyTheListItemsKeysUnderItsOwnClass) {
  expectItemDocument<float>("ExpressionNodeItem{float}");
  expectItemDocument<double>("ExpressionNodeItem{double}");
}

// Each answers for its own GUID and its bases'; a plain list view or list item answers for
// neither of the node classes.
TEST_F(ExpressionNodeViewTest, EachAnswersForItsOwnClassAndItsBasesOnly) {
  struct Case {
    const char* m_class;
    GUID_t m_guid;
    bool m_answer;
  };
  const Case cases[] = {
      {"ExpressionNodeViewWidget{float}", ZOR_EXPRESSION_NODE_VIEW_WIDGET_CLASS_GUID, true},
      {"ExpressionNodeViewWidget{float}", ZOR_LIST_VIEW_WIDGET_CLASS_GUID, true},
      {"ExpressionNodeViewWidget{double}", ZOR_WIDGET_CLASS_GUID, true},
      {"ExpressionNodeViewWidget{float}", ZOR_TAB_STRIP_WIDGET_CLASS_GUID, false},
      {"ListViewWidget{float}", ZOR_EXPRESSION_NODE_VIEW_WIDGET_CLASS_GUID, false},
      {"ExpressionNodeItem{double}", ZOR_EXPRESSION_NODE_ITEM_CLASS_GUID, true},
      {"ExpressionNodeItem{double}", ZOR_LIST_ITEM_CLASS_GUID, true},
      {"ExpressionNodeItem{float}", ZOR_EXPRESSION_NODE_VIEW_WIDGET_CLASS_GUID, false},
      {"ListItem{double}", ZOR_EXPRESSION_NODE_ITEM_CLASS_GUID, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_class);
    IObject* object = zor_createObjectFromName(String(c.m_class));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->findClassGUID(c.m_guid) ? true : false, c.m_answer);
    IObject* part = object->findInterfaceObjectByClassGUID(c.m_guid);
    EXPECT_EQ(part != nullptr, c.m_answer);
    if (c.m_guid == object->getClassGUID()) {
      EXPECT_EQ(part, object) << "its own GUID finds the object itself";
    }
    object->release();
  }
}

// The node item is one of the list item family: a list view's and a node view's lists hold it,
// whether the reader names the classes or only checks what it made; an item of the other
// instance fails the read.
TEST_F(ExpressionNodeViewTest, TheListsOfAListViewAndANodeViewHoldNodeItemsOfTheirInstance) {
  const zor_gui_test::ListFamilyCase cases[] = {
      {"ExpressionNodeViewWidget{float}", "ExpressionNodeItem{float}", true},
      {"ExpressionNodeViewWidget{double}", "ListItem{double}", true},
      {"ListViewWidget{double}", "ExpressionNodeItem{double}", true},
      {"ExpressionNodeViewWidget{float}", "ExpressionNodeItem{double}", false},
      {"ExpressionNodeViewWidget{float}", "ExpressionNodeViewWidget{float}", false},
  };
  for (const zor_gui_test::ListFamilyCase& c : cases) {
    zor_gui_test::expectListFamilyRead(c);
  }
}

// The item shows itself through a new button of its instance, flagged as an item's element; a
// dirty item copies itself into it and a clean one leaves it untouched.
template <typename T>
void expectItemButton() {
  IExpressionNodeItem<T>* item = zor_createObject<IExpressionNodeItem<T>>();
  IElement2D<T>* element = item->createInstanceElementToMatchItem();
  ASSERT_NE(element, nullptr);
  EXPECT_TRUE(element->findClassGUID(ZOR_BUTTON_WIDGET_CLASS_GUID));
  EXPECT_EQ(std::string(element->getClassTemplateTypeName().getData()), sizeof(T) == 4 ? "float" : "double");
  auto* widget = dynamic_cast<IWidget<T>*>(element);
  ASSERT_NE(widget, nullptr);
  auto* companion = zor_gui_test::companionOf<T>(widget);
  EXPECT_TRUE(companion->isLoadEventRaised()) << "an item's element raises no load event";
  EXPECT_FALSE(companion->consumeAspectUpdate()) << "its pending aspect update is consumed";
  element->release();

  Button<T>* button = new Button<T>();
  item->setText(String("x + 1"));
  EXPECT_TRUE(item->updateInstanceElementToMatchItem(button));
  EXPECT_EQ(button->template value<String>("Text_String"), String("x + 1"));
  item->setDirty(FALSE);
  button->forget();
  EXPECT_TRUE(item->updateInstanceElementToMatchItem(button));
  EXPECT_TRUE(button->calls().empty());
  button->release();
  item->release();
}

TEST_F(ExpressionNodeViewTest, AnItemMakesAnItemButtonAndOnlyADirtyItemReachesIt) {
  expectItemButton<float>();
  expectItemButton<double>();
}

}  // namespace zor_expression_node_view_test
