// The tree view and the tree item: the tree mode the behaviour gives the look, when it is written,
// the names the view owns, the saved form and the refused entries, and the parent feature the
// item selects on its button. Identity, copies and the four round trips of filled objects are the
// module walk's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/gui/i_tree_item.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/wrappers/w_button_widget.h"
#include "zor_common/wrappers/w_tree_view_widget.h"
#include "zor_core/core_test_support.h"
#include "zor_core/every_class_checks.h"
#include "zor_gui/lists/tree_view_fill.h"
#include "zor_gui/support/recording_look.h"
#include "zor_gui/widgets/widget_test_support.h"

namespace zor_tree_view_test {

using namespace zor;

// Adds nothing to the shared gui fixture; it only gives these tests a suite name of their own.
class TreeViewTest : public zor_gui_test::GuiTest {};

// The real widget inside a look that records each value written to it. writes(), writeCount() and
// value() answer from that record, and forget() empties it, so a test calls forget() before the
// step whose writes it wants to count.
template <typename T>
using View = zor_gui_test::RecordingLook<WTreeViewWidget<T>>;
template <typename T>
using Button = zor_gui_test::RecordingLook<WButtonWidget<T>>;

using zor_gui_test::load;

// The selections among p_calls of one kind, in order.
std::vector<std::string> selectionsOf(const std::vector<zor_gui_test::LookCall>& p_calls, const char* p_kind) {
  std::vector<std::string> out;
  for (const zor_gui_test::LookCall& call : p_calls) {
    if (call.m_kind == p_kind) {
      out.push_back(call.m_name);
    }
  }
  return out;
}

// Holds the checks as a template so that the float and the double instance go through exactly the
// same cases.
template <typename T>
void expectTreeModes() {
  // The behaviour is a plain int, so that numbers outside the enumeration can be listed beside the
  // known ones.
  struct Case {
    int m_behavior;
    int32_t m_mode;
    bool m_warned;
  };
  // A known behaviour gives its own number plus one: 0 is written as mode 1 and 1 as mode 2. Mode
  // 0 is left for what the view does not know, here 5 and -1, and only those two warn.
  for (const Case& c : {Case{0, 1, false}, Case{1, 2, false}, Case{5, 0, true}, Case{-1, 0, true}}) {
    SCOPED_TRACE(c.m_behavior);
    View<T>* view = new View<T>();
    const auto behavior = static_cast<TreeViewWidgetBehaviorEnum>(c.m_behavior);
    // Cleared before the setter runs, so that the isDirty() check below shows whether the setter
    // raised it.
    view->setDirty(FALSE);
    const std::string log = zor_core_test::captureStdout([&] { view->setTreeBehavior(behavior); });
    // Both sides are booleans, so the check works in both directions: an unknown behaviour must
    // log the text with its number, and a known one must not.
    EXPECT_EQ(log.find("Unsupported TreeViewWidget behavior:" + std::to_string(c.m_behavior)) != std::string::npos,
              c.m_warned)
        << log;
    EXPECT_EQ(view->getTreeBehavior(), behavior) << "the value is kept as given";
    // The whole record is compared, so a second write, or a write of any other name by the setter,
    // fails here as well.
    EXPECT_EQ(view->writes(), (std::vector<std::string>{"Int32 ContainerView_TreeViewMode=" +
                                                        std::to_string(c.m_mode)}));
    EXPECT_FALSE(view->isDirty()) << "the dirty flag stays as it was";
    // Drops the setter's own write. The count of one further down then belongs to
    // updateUnfoldedAspect() alone.
    view->forget();
    (void)zor_core_test::captureStdout([&] { view->updateUnfoldedAspect(); });
    EXPECT_EQ(view->writeCount("ContainerView_TreeViewMode"), 1u);
    EXPECT_EQ(view->template value<int32_t>("ContainerView_TreeViewMode"), c.m_mode);
    EXPECT_EQ(view->writeCount("ContainerView_ViewMode"), 1u) << "the list view's update runs first";
    view->release();
  }
}

TEST_F(TreeViewTest, TheBehaviourGivesTheTreeModeAndAnUnknownOneWarnsAndShowsNone) {
  expectTreeModes<float>();
  expectTreeModes<double>();
}

TEST_F(TreeViewTest, TheChangeCheckSkipsAnEqualBehaviourAndALockHoldsItUntilTheNextUpdate) {
  View<float>* view = new View<float>();
  EXPECT_EQ(view->getTreeBehavior(), TreeViewWidgetBehaviorEnum::INDENTATION);
  // From here to endSkipUnchanged() a setter given the value already held writes nothing.
  // INDENTATION is the value a new view starts with, as checked above, so the first call is such a
  // case.
  view->beginSkipUnchanged();
  view->forget();
  view->setTreeBehavior(TreeViewWidgetBehaviorEnum::INDENTATION);
  EXPECT_EQ(view->writeCount("ContainerView_TreeViewMode"), 0u);
  (void)view->endSkipUnchanged();
  view->setTreeBehavior(TreeViewWidgetBehaviorEnum::INDENTATION);
  // The count was 0 after the skipped call and nothing was forgotten since, so the one write comes
  // from the second setter call.
  EXPECT_EQ(view->writeCount("ContainerView_TreeViewMode"), 1u) << "without the check an equal value is written";

  // Under the lock the setter still stores the value, but neither it nor an explicit update
  // reaches the look, so the count stays 0 after both.
  view->lockAspectUpdate();
  view->forget();
  view->setTreeBehavior(TreeViewWidgetBehaviorEnum::EXPLORER);
  view->updateUnfoldedAspect();
  EXPECT_EQ(view->getTreeBehavior(), TreeViewWidgetBehaviorEnum::EXPLORER);
  EXPECT_EQ(view->writeCount("ContainerView_TreeViewMode"), 0u);
  (void)view->unlockAspectUpdate();
  // The behaviour is not passed again: the stored EXPLORER, value 1, is what this update turns
  // into mode 2.
  view->updateUnfoldedAspect();
  EXPECT_EQ(view->value<int32_t>("ContainerView_TreeViewMode"), 2);
  view->release();
}

TEST_F(TreeViewTest, TheTreeModeIsOwnedBesideTheListViewsAndTheWidgetsNames) {
  ITreeViewWidget<float>* view = zor_createObject<ITreeViewWidget<float>>();
  ASSERT_NE(view, nullptr);
  // setFeedbackValue() answers whether the view knows the name. One name is taken from each level:
  // the tree view's own, the list view's and the widget's, so a level that stops asking the one
  // below it fails here.
  for (const char* name : {"ContainerView_TreeViewMode", "ContainerView_ViewMode", "PageIndex"}) {
    EXPECT_TRUE(view->setFeedbackValue(String(name))) << name;
  }
  // Names must match exactly: another case, one extra character at the end, and the key used in
  // the saved file instead of the look's name are all refused.
  for (const char* name : {"containerview_treeviewmode", "ContainerView_TreeViewMode_", "treeBehavior"}) {
    EXPECT_FALSE(view->setFeedbackValue(String(name))) << name;
  }
  view->release();
}

TEST_F(TreeViewTest, TheBehaviourIsSavedByNameAndAMissingKeyReadsAsIndentation) {
  ITreeViewWidget<float>* view = zor_createObject<ITreeViewWidget<float>>();
  view->setTreeBehavior(TreeViewWidgetBehaviorEnum::EXPLORER);
  const std::string xml = zor_core_test::xmlOf(view);
  const size_t key = xml.find("<treeBehavior> EXPLORER </treeBehavior>");
  ASSERT_NE(key, std::string::npos) << xml;
  // rfind() gives the last such key. Were the key missing, it would give npos, the largest size_t,
  // and the check would fail rather than pass by accident.
  EXPECT_LT(xml.rfind("<mouseWheel"), key) << "after the list view's keys";

  std::string without = xml;
  // Cuts out the key with its tags, which leaves a well-formed document that simply lacks the
  // behaviour.
  without.erase(key, std::string("<treeBehavior> EXPLORER </treeBehavior>").size());
  IObject* loaded = load(without, "xml");
  ASSERT_NE(loaded, nullptr);
  auto* read = dynamic_cast<ITreeViewWidget<float>*>(loaded);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->getTreeBehavior(), TreeViewWidgetBehaviorEnum::INDENTATION);
  // The view still holds EXPLORER at this point, so INDENTATION afterwards can only have come from
  // the object that was read.
  view->copyUnsafe(read);
  EXPECT_EQ(view->getTreeBehavior(), TreeViewWidgetBehaviorEnum::INDENTATION) << "a copy takes the read value";
  loaded->release();
  view->release();
}

// A file names the classes of its items: the list item family of the view's instance is read,
// anything else fails the read before it is made.
TEST_F(TreeViewTest, TheItemListTakesTheListItemFamilyOfItsInstanceOnly) {
  ITreeViewWidget<float>* view = zor_createObject<ITreeViewWidget<float>>();
  ITreeItem<float>* item = zor_createObject<ITreeItem<float>>();
  item->setText(String("Displays"));
  (void)view->getMutableListItems(FALSE)->pushBack(item);
  // The list holds its own reference after pushBack(), so the creator's is given up here and the
  // item lives on in the view.
  item->release();
  const std::string xml = zor_core_test::xmlOf(view);
  ASSERT_NE(xml.find("TreeItem{float}"), std::string::npos) << xml;
  IObject* loaded = load(xml, "xml");
  ASSERT_NE(loaded, nullptr);
  auto* read = dynamic_cast<ITreeViewWidget<float>*>(loaded);
  ASSERT_NE(read->getListItems(), nullptr);
  ASSERT_EQ(read->getListItems()->getSize(), 1u);
  EXPECT_TRUE((*read->getListItems()->beginConst())->findClassGUID(ZOR_TREE_ITEM_CLASS_GUID));
  loaded->release();

  // Name and GUID are replaced as one piece, so that each crafted entry names its class
  // consistently and is refused for the class itself, not for a mismatch between the two.
  const std::string own = "className=\"TreeItem{float}\" classGUID=\"9228a512-40f6-4003-b2a5-42bb8355534f\"";
  ASSERT_NE(xml.find(own), std::string::npos) << xml;
  // The second entry keeps the tree item's GUID and changes only the instance to double, which
  // shows that the GUID alone does not admit an entry to a float view. The other two are widgets
  // of the right instance but not list items.
  for (const char* stranger :
       {"className=\"ButtonWidget{float}\" classGUID=\"06bc67b9-b576-4d0d-afe5-6a4d87ae20ce\"",
        "className=\"TreeItem{double}\" classGUID=\"9228a512-40f6-4003-b2a5-42bb8355534f\"",
        "className=\"TreeViewWidget{float}\" classGUID=\"eb389047-2cdc-445d-a992-3f183990ed30\""}) {
    SCOPED_TRACE(stranger);
    std::string crafted = xml;
    crafted.replace(crafted.find(own), own.size(), stranger);
    IObject* refused = nullptr;
    (void)zor_core_test::captureStdout([&] { refused = load(crafted, "xml"); });
    EXPECT_EQ(refused, nullptr);
    // Reached only when the check above has failed; the release keeps a wrongly accepted object
    // from leaking.
    if (refused != nullptr) {
      refused->release();
    }
  }
  view->release();
}

// The feature the item selects on its button: the parent's own state first, then "Parent", then
// "Normal"; an item without children, and a clean item, select none.
TEST_F(TreeViewTest, AParentItemSelectsItsOpenOrClosedFeatureWithFallbacks) {
  // m_refused lists the parts the look says it lacks. m_features lists each selection the item
  // attempts, in order, including the refused ones.
  struct Case {
    const char* m_name;
    bool m_child;
    bool m_opened;
    bool m_dirty;
    std::vector<std::string> m_refused;
    std::vector<std::string> m_features;
  };
  // In "look with neither" the closed parent tries "ParentClosed", is refused, tries "Parent", is
  // refused again and ends at "Normal", so three selections are recorded. "no children" is opened
  // and dirty and still selects nothing: the opened flag counts only for an item that has
  // children.
  const Case cases[] = {
      {"opened parent", true, true, true, {}, {"ParentOpen"}},
      {"closed parent", true, false, true, {}, {"ParentClosed"}},
      {"look with Parent only", true, true, true, {"ParentOpen"}, {"ParentOpen", "Parent"}},
      {"look with neither", true, false, true, {"ParentClosed", "Parent"}, {"ParentClosed", "Parent", "Normal"}},
      {"no children", false, true, true, {}, {}},
      {"clean item", true, true, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    ITreeItem<double>* item = zor_createObject<ITreeItem<double>>();
    ASSERT_NE(item, nullptr);
    item->setText(String("Display"));
    if (c.m_child) {
      ITreeItem<double>* child = zor_createObject<ITreeItem<double>>();
      EXPECT_TRUE(item->pushBack(child));
      child->release();
    }
    item->setOpened(c.m_opened);
    // Set after the text, the child and the opened state, so that whatever those calls did to the
    // flag no longer matters and the case alone decides it.
    item->setDirty(c.m_dirty);
    Button<double>* button = new Button<double>();
    for (const std::string& part : c.m_refused) {
      button->refusePart(part);
    }
    // Empties the record but keeps the refused parts, which the fallback cases depend on. What is
    // recorded afterwards comes from the item's update.
    button->forget();
    // The answer is true for the clean item as well: having nothing to update is not a failure.
    EXPECT_TRUE(item->updateInstanceElementToMatchItem(button));
    EXPECT_EQ(selectionsOf(button->calls(), "Feature"), c.m_features);
    if (c.m_dirty) {
      EXPECT_EQ(button->value<String>("Text_String"), String("Display")) << "the list item's update follows";
    } else {
      // A clean item leaves the button fully alone, so the record has no text write either, not
      // just no feature.
      EXPECT_TRUE(button->calls().empty());
    }
    button->release();
    item->release();
  }
}

TEST_F(TreeViewTest, TheItemMakesALoadedButtonAndSavesTheListItemsForm) {
  ITreeItem<float>* item = zor_createObject<ITreeItem<float>>();
  IElement2D<float>* element = item->createInstanceElementToMatchItem();
  ASSERT_NE(element, nullptr);
  EXPECT_TRUE(element->findClassGUID(ZOR_BUTTON_WIDGET_CLASS_GUID));
  // The button is expected to have had its load event raised already when the item hands it out,
  // so the caller need not raise it.
  EXPECT_TRUE(zor_gui_test::companionOf<float>(dynamic_cast<IWidget<float>*>(element))->isLoadEventRaised());
  element->release();
  IListItem<float>* plain = zor_createObject<IListItem<float>>();
  std::string tree = zor_core_test::xmlOf(item);
  std::string list = zor_core_test::xmlOf(plain);
  // Only the class's name and GUID differ.
  ASSERT_NE(tree.find("<itemBoundary"), std::string::npos) << tree;
  // Compares from the first item key to the end of the document, past the header with the class's
  // name and GUID. A key that only the tree item saved would make the two differ.
  EXPECT_EQ(tree.substr(tree.find("<itemBoundary")), list.substr(list.find("<itemBoundary")));
  plain->release();
  item->release();
}

}  // namespace zor_tree_view_test
