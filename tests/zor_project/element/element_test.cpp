// The element node: its defaults and flags, the ranked draw order of its children kept in step
// with the child list, and the searches by name, index range and shortcut.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/collections/i_tree_node_list_of_objects.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/crypto/guid_generator.h"
#include "zor_common/project/i_element.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/wrappers/w_element.h"
#include "zor_project/element/element_test_support.h"

namespace zor_element_test {

using zor::IElement;
using zor::String;

// Adds nothing to its base; it gives these tests a suite of their own, and the search fixture
// below builds on it.
class ElementTest : public zor_project_test::ProjectTest {};

TEST_F(ElementTest, ANewElementHasItsDefaultsAndCreatesItsOwnedMembersOnFirstUse) {
  IElement* element = zor_createObject<IElement>();
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(std::string(element->getClassName().getData()), "Element");
  EXPECT_EQ(std::string(element->getName().getData()), "Unnamed");
  EXPECT_EQ(element->getIndex(), 0u);
  EXPECT_TRUE(element->isEnabled() && element->isVisible(TRUE) && element->isAudible() && element->isCollision());
  EXPECT_FALSE(element->isClientPage() || element->isHidden(TRUE) || element->isOverlayed() || element->isHLoop() ||
               element->isVLoop());
  // The owned members start out as null, and asking for them through the plain getters does not
  // create them.
  EXPECT_EQ(element->getDrawOrder(), nullptr);
  EXPECT_EQ(element->getUnfoldedDrawOrder(), nullptr);
  EXPECT_EQ(element->getEmbeddedResourcesPack(), nullptr);
  EXPECT_EQ(element->getGraphicsAttributes(), nullptr);
  // An index into an attribute array that does not exist yet answers null.
  EXPECT_EQ(element->getGraphicsAttribute(0), nullptr);
  EXPECT_EQ(element->getElementReserved()->getMinimizedChain(), nullptr);

  // TRUE asks for a reference for the caller, which is why the map is released below. The same
  // call creates the map.
  zor::ISortedMapOfObjects<int>* order = element->getMutableDrawOrder(TRUE);
  ASSERT_NE(order, nullptr);
  // Two references: the element's and the caller's (the count shows those beyond the first).
  EXPECT_EQ(order->getRefCount(), 1u);
  // With FALSE the same map comes back, and no release is due for it.
  EXPECT_EQ(element->getMutableDrawOrder(FALSE), order);
  order->release();
  EXPECT_NE(element->getMutableEmbeddedResourcesPack(FALSE), nullptr);
  EXPECT_NE(element->getElementReserved()->getMutableMinimizedChain(FALSE), nullptr);
  // Clearing drops the created members altogether, so the getters answer null again and not an
  // empty object.
  element->clear();
  EXPECT_EQ(element->getDrawOrder(), nullptr);
  EXPECT_EQ(element->getEmbeddedResourcesPack(), nullptr);
  element->release();
}

TEST_F(ElementTest, HiddenElementsAnswerInvisibleOnlyWhileHidingIsAppliedOutsideAnUnfoldedAspect) {
  struct Case {
    // The first three set up the element, and m_raw is the argument given to both questions.
    bool m_hidden, m_hidingApplied, m_unfolded, m_raw;
    bool m_visible, m_hiddenAnswer;
  };
  // While hiding is applied to a folded element, the hidden one answers neither visible nor
  // hidden, as in the first row. With m_raw the stored flags come through, so the second row
  // answers TRUE to both. Switching hiding off or unfolding the aspect has the same effect as
  // m_raw, as rows three and four show.
  const Case cases[] = {
      {true, true, false, false, false, false}, {true, true, false, true, true, true},
      {true, false, false, false, true, true},  {true, true, true, false, true, true},
      {false, true, false, false, true, false}, {false, false, false, false, true, false},
  };
  for (const Case& c : cases) {
    IElement* element = makeElement("e");
    element->setHidden(c.m_hidden);
    element->getElementReserved()->setHidingApplied(c.m_hidingApplied);
    element->setAsUnfoldedAspect(c.m_unfolded);
    // Comparing with 0 turns the answer into a bool, so it is matched as a truth value whatever
    // nonzero value stands for TRUE.
    EXPECT_EQ(element->isVisible(c.m_raw) != 0, c.m_visible)
        << c.m_hidden << c.m_hidingApplied << c.m_unfolded << c.m_raw;
    EXPECT_EQ(element->isHidden(c.m_raw) != 0, c.m_hiddenAnswer)
        << c.m_hidden << c.m_hidingApplied << c.m_unfolded << c.m_raw;
    element->release();
  }
}

TEST_F(ElementTest, RunTimeFlagsSelectedChildAndArrivalKeyword) {
  IElement* parent = makeElement("parent");
  IElement* child = addChild(parent, "child");

  child->setTransformChanged(TRUE);
  // The reset returns the flag as it was and clears it, so only the first call after a change
  // answers TRUE.
  EXPECT_TRUE(child->resetTransformChanged());
  EXPECT_FALSE(child->resetTransformChanged());
  child->setActionTriggered(TRUE);
  EXPECT_TRUE(child->consumeActionTriggered());
  EXPECT_FALSE(child->isActionTriggered());

  // The counts are compared with this starting value, because the parent already holds the child.
  const uint32_t held = child->getRefCount();
  parent->setSelectedChild(child);
  // Selecting the same child again must not add a second reference, or clearing the selection
  // would leave one behind.
  parent->setSelectedChild(child);
  EXPECT_EQ(child->getRefCount(), held + 1);
  EXPECT_EQ(parent->getSelectedChild(FALSE), child);
  parent->setSelectedChild(nullptr);
  EXPECT_EQ(child->getRefCount(), held);

  // Until a keyword is set, the class name serves as the arrival keyword.
  EXPECT_EQ(std::string(child->getShortcutArrivalKeyword().getData()), "Element");
  child->setShortcutArrivalKeyword(String("pages"));
  EXPECT_EQ(std::string(child->getShortcutArrivalKeyword().getData()), "pages");

  // The flags reach every element below, but not what lies under a node that is no element.
  zor::ITreeNodeListOfObjects* plainNode = zor_createObject<zor::ITreeNodeListOfObjects>();
  ASSERT_TRUE(child->pushBack(plainNode));
  // makeElement leaves its reference with the test, unlike addChild, so this one is released by
  // hand below.
  IElement* underPlain = makeElement("underPlain");
  ASSERT_TRUE(plainNode->pushBack(underPlain));
  IElement* grandchild = addChild(child, "grandchild");
  // Set once the whole tree stands. The call passes from parent to child to grandchild but stops
  // at the plain node, so the element beneath that keeps its flags.
  parent->setAsUnfoldedAspect(TRUE);
  parent->setAsTemplateSource(TRUE);
  EXPECT_TRUE(grandchild->isUnfoldedAspect() && grandchild->isTemplateSource());
  EXPECT_FALSE(underPlain->isUnfoldedAspect() || underPlain->isTemplateSource());
  underPlain->release();
  plainNode->release();
  parent->release();
}

// ---- Draw order ----

TEST_F(ElementTest, ChildrenUnfoldRankByRankInTheOrderTheirInsertionGivesThem) {
  IElement* parent = makeElement("parent");
  addChild(parent, "a");
  addChild(parent, "b");
  addChild(parent, "c");
  EXPECT_EQ(drawOrderOf(parent), "a b c");
  // Inserting at the front goes through pushFront directly, so the test gives back its own
  // reference once the parent holds the child.
  IElement* d = makeElement("d");
  ASSERT_TRUE(parent->pushFront(d));
  d->release();
  EXPECT_EQ(drawOrderOf(parent), "d a b c");
  addChild(parent, "top", 0, 5);
  addChild(parent, "bottom", 0, -1);
  // Added after "top" but drawn before it, as rank 0 comes before rank 5. Insertion order decides
  // only within a rank, so the ranks -1, 0 and 5 give "bottom", then "d a b c e", then "top".
  addChild(parent, "e");
  EXPECT_EQ(drawOrderOf(parent), "bottom d a b c e top");
  parent->release();
}

TEST_F(ElementTest, PlacingAndMovingChildrenStayWithinTheirRankAndListOnlyChildren) {
  struct Case {
    const char* m_label;
    // A plain function pointer, so the lambdas in the table must capture nothing and get
    // everything they need as arguments.
    void (*m_change)(IElement* p_parent, IElement* p_a, IElement* p_b, IElement* p_c);
    const char* m_order;
  };
  // Each order covers rank 0 only, starting from "a b c". Steps past either end of the rank change
  // nothing, and so do calls that name no child.
  const Case cases[] = {
      {"front-most forward", [](IElement*, IElement*, IElement*, IElement* c) { c->moveDrawOrderForward(); }, "a b c"},
      {"back-most backward", [](IElement*, IElement* a, IElement*, IElement*) { a->moveDrawOrderBackward(); },
       "a b c"},
      {"forward one step", [](IElement*, IElement* a, IElement*, IElement*) { a->moveDrawOrderForward(); }, "b a c"},
      {"backward one step", [](IElement*, IElement*, IElement*, IElement* c) { c->moveDrawOrderBackward(); },
       "a c b"},
      {"to the back of its layer", [](IElement*, IElement*, IElement*, IElement* c) { c->setDrawOrderBack(0); },
       "c a b"},
      {"to another rank", [](IElement*, IElement* a, IElement*, IElement*) { a->setDrawOrderBack(1); }, "b c"},
      {"unknown GUID", [](IElement* p, IElement*, IElement*, IElement*) {
         p->setChildDrawOrderFront(3, zor::GUID_t(), nullptr); }, "a b c"},
      {"a node that is no child", [](IElement* p, IElement* a, IElement*, IElement*) {
         IElement* stranger = makeElement("stranger");
         // Here the GUID belongs to a child but the node passed with it does not. The next call
         // has the two agree, but on a node that is no child. Neither may change the order.
         p->setChildDrawOrderFront(1, a->getGUID(), stranger);
         p->setChildDrawOrderFront(1, stranger->getGUID(), stranger);
         stranger->release(); }, "a b c"},
  };
  for (const Case& c : cases) {
    IElement* parent = makeElement("parent");
    IElement* a = addChild(parent, "a");
    IElement* b = addChild(parent, "b");
    IElement* cc = addChild(parent, "c");
    // One neighbour above and one below rank 0 show whether a move slips out of its rank.
    addChild(parent, "higher", 0, 1);
    addChild(parent, "lower", 0, -1);
    // Read for its effect: it unfolds the order and leaves it clean, so a change that did not mark
    // it dirty would show up as a stale order afterwards.
    drawOrderOf(parent);
    c.m_change(parent, a, b, cc);
    // In the row that changes ranks, a goes to the back of rank 1 and so stands before "higher":
    // "lower b c a higher".
    const std::string expected = std::string("lower ") + c.m_order + (std::string(c.m_label) == "to another rank" ? " a higher" : " higher");
    EXPECT_EQ(drawOrderOf(parent), expected) << c.m_label;
    parent->release();
  }
}

TEST_F(ElementTest, MovingTheFrontMostChildForwardLeavesTheOrderClean) {
  IElement* parent = makeElement("parent");
  addChild(parent, "a");
  IElement* b = addChild(parent, "b");
  addChild(parent, "top", 0, 1);
  drawOrderOf(parent);
  // The point of the test depends on a clean start, which the reading above provides.
  ASSERT_FALSE(parent->getDrawOrder()->isDirty());
  // b is already the last of rank 0, and "top" belongs to rank 1, so there is nothing to swap and
  // no reason to unfold again.
  b->moveDrawOrderForward();
  EXPECT_FALSE(parent->getDrawOrder()->isDirty());
  parent->release();
}

TEST_F(ElementTest, RemovingTheLastChildOfARankRemovesTheRank) {
  IElement* parent = makeElement("parent");
  addChild(parent, "a");
  IElement* lone = addChild(parent, "lone", 0, 2);
  // The map is keyed by rank, so its size counts ranks (0 and 2) and not children.
  EXPECT_EQ(parent->getDrawOrder()->getSize(), 2u);
  // The tree held the only reference to this child, so the pointer must not be used after the
  // removal.
  EXPECT_TRUE(parent->remove(lone));
  EXPECT_EQ(parent->getDrawOrder()->getSize(), 1u);
  EXPECT_EQ(parent->getDrawOrder()->find(2), nullptr);
  EXPECT_EQ(drawOrderOf(parent), "a");
  EXPECT_FALSE(parent->remove(nullptr));
  parent->clearNodes();
  // With all children gone the map itself goes, instead of staying behind empty.
  EXPECT_EQ(parent->getDrawOrder(), nullptr);
  parent->release();
}

TEST_F(ElementTest, ANodeThatIsNoElementJoinsTheChildrenButNotTheDrawOrder) {
  IElement* parent = makeElement("parent");
  addChild(parent, "a");
  zor::ITreeNodeListOfObjects* plainNode = zor_createObject<zor::ITreeNodeListOfObjects>();
  ASSERT_TRUE(parent->pushBack(plainNode));
  // The GUID does name a child this time, but one that is no element, so the request is passed
  // over as well.
  parent->setChildDrawOrderFront(0, plainNode->getGUID(), nullptr);
  EXPECT_EQ(drawOrderOf(parent), "a");
  plainNode->release();
  parent->release();
}

TEST_F(ElementTest, ACloneAndARenamingKeepTheDrawOrderUnderTheChildrensGUIDs) {
  IElement* parent = makeElement("parent");
  IElement* a = addChild(parent, "a");
  IElement* b = addChild(parent, "b");
  addChild(parent, "c", 0, -3);
  // Puts b before a, against their insertion. A clone that rebuilt its order from the child list
  // would give "c a b" and be noticed.
  b->setDrawOrderBack(0);
  ASSERT_EQ(drawOrderOf(parent), "c b a");

  IElement* copy = dynamic_cast<IElement*>(parent->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(drawOrderOf(copy), "c b a");
  // The names are alike in both trees, so the entries themselves are compared: the copy must list
  // its own children and not those of the original.
  EXPECT_NE(copy->getUnfoldedDrawOrder()->getData()[0], parent->getUnfoldedDrawOrder()->getData()[0]);
  copy->release();

  // Maps old GUIDs to new ones for a and b only. The third child is not in it and has to keep its
  // place in the order all the same.
  zor::HashMap<zor::GUID_t, zor::GUID_t> renamed;
  // The old GUIDs are copied before the replacement, as they are the keys of the map.
  const zor::GUID_t oldA = a->getGUID();
  const zor::GUID_t oldB = b->getGUID();
  zor::GUID_t newA;
  zor::GUID_t newB;
  zor_generateGUID(newA);
  zor_generateGUID(newB);
  renamed.pushBack(oldA, newA, nullptr);
  renamed.pushBack(oldB, newB, nullptr);
  parent->replaceGUIDsWhereAvailable(TRUE, renamed);
  EXPECT_EQ(a->getGUID(), newA);
  // The draw order refers to children by GUID, so it has to be renamed along with them, or a and b
  // would drop out of it.
  EXPECT_EQ(drawOrderOf(parent), "c b a");
  EXPECT_EQ(parent->findNodeByGUID(a->getGUID(), FALSE), a);
  parent->release();
}

// ---- Searches ----

// root: Button(1) { Button(3) }, Page(client page) { Button(4) }, Label(2), a plain node, Button(2)
// Two 2D siblings bound to each other as constraint neighbours (a names b as its previous, b
// names a as its next, as a layout binds them) hold a count on each other. However a child leaves,
// the bindings between it and the children that stay go both ways and the GUIDs stay for the next
// layout; a sibling's binding to another child that stays is kept.
TEST_F(ElementTest, AChildThatLeavesLetsGoOfItsConstraintBindingsBothWays) {
  typedef zor::IElement2D<float> E;
  enum class Leave { REMOVE, CLEAR_NODES, PARENT_RELEASE };
  for (Leave leave : {Leave::REMOVE, Leave::CLEAR_NODES, Leave::PARENT_RELEASE}) {
    SCOPED_TRACE(static_cast<int>(leave));
    E* parent = zor_createObject<E>();
    E* a = zor_createObject<E>();
    E* b = zor_createObject<E>();
    E* c = zor_createObject<E>();
    ASSERT_TRUE(parent != nullptr && a != nullptr && b != nullptr && c != nullptr);
    // The test keeps its own reference to each child, so they can still be looked at after the
    // parent is gone.
    for (E* child : {a, b, c}) {
      ASSERT_TRUE(parent->pushBack(child));
    }
    // The counts of the test's and the parent's holds alone.
    const uint32_t heldA = a->getRefCount();
    const uint32_t heldB = b->getRefCount();
    const uint32_t heldC = c->getRefCount();
    // Each binding adds one to the count of the sibling it names. a and b hold each other, and b
    // also holds c, so a, b and c each go up by one.
    a->getMutableHConstraintPrev().refObject(b, b->getGUID());
    b->getMutableVConstraintNext().refObject(a, a->getGUID());
    b->getMutableHConstraintNext().refObject(c, c->getGUID());
    ASSERT_EQ(a->getRefCount(), heldA + 1);
    ASSERT_EQ(b->getRefCount(), heldB + 1);
    ASSERT_EQ(c->getRefCount(), heldC + 1);
    if (leave == Leave::REMOVE) {
      // Takes a away while b and c stay. The bindings between a and b have to go in both
      // directions, and the one from b to c has to stay.
      ASSERT_TRUE(parent->remove(a));
      // The parent's holds on a went with it, b's on a too; b keeps c.
      EXPECT_EQ(a->getRefCount(), 0u);
      EXPECT_EQ(b->getRefCount(), heldB);
      EXPECT_EQ(b->getHConstraintNext().getObject(), c);
      EXPECT_EQ(c->getRefCount(), heldC + 1);
      // Removing what is no child any more unbinds nothing.
      a->getMutableHConstraintPrev().refObject(b, b->getGUID());
      // a is no longer a child, so the call answers FALSE and leaves the binding made just before
      // in place.
      EXPECT_FALSE(parent->remove(a));
      EXPECT_EQ(a->getHConstraintPrev().getObject(), b);
      // Unbinds by hand but passes b's GUID again, so the checks shared by all three ways of
      // leaving still hold.
      a->getMutableHConstraintPrev().refObject(nullptr, b->getGUID());
    } else {
      // CLEAR_NODES empties the parent before releasing it, while PARENT_RELEASE leaves the work
      // to the parent's destruction.
      if (leave == Leave::CLEAR_NODES) {
        parent->clearNodes();
      }
      parent->release();
      // Marks the parent as gone, so the shared clean-up below does not release it a second time.
      parent = nullptr;
      for (E* child : {a, b, c}) {
        // The count shows references beyond the first, so 0 means that only the test's own hold is
        // left.
        EXPECT_EQ(child->getRefCount(), 0u);
      }
      // Here c leaves too, so b lets go of it, unlike after removing a alone. Its GUID is kept.
      EXPECT_EQ(b->getHConstraintNext().getObject(), nullptr);
      EXPECT_TRUE(b->getHConstraintNext().getGUID() == c->getGUID());
    }
    EXPECT_EQ(a->getHConstraintPrev().getObject(), nullptr);
    EXPECT_EQ(b->getVConstraintNext().getObject(), nullptr);
    EXPECT_TRUE(a->getHConstraintPrev().getGUID() == b->getGUID());
    EXPECT_TRUE(b->getVConstraintNext().getGUID() == a->getGUID());
    a->release();
    if (parent != nullptr) {
      parent->release();
    }
    b->release();
    c->release();
  }
}

class ElementSearchTest : public ElementTest {
 protected:
  void SetUp() override {
    ElementTest::SetUp();
    m_root = makeElement("root");
    m_button1 = addChild(m_root, "Button", 1);
    m_button3 = addChild(m_button1, "Button", 3);
    m_page = addChild(m_root, "Page");
    m_page->setClientPage(TRUE);
    m_button4 = addChild(m_page, "Button", 4);
    m_label = addChild(m_root, "Label", 2);
    zor::ITreeNodeListOfObjects* plainNode = zor_createObject<zor::ITreeNodeListOfObjects>();
    // A node that is no element stands among the children, so the searches have to pass over it to
    // reach the last one.
    ASSERT_TRUE(m_root->pushBack(plainNode));
    plainNode->release();
    // The longer name is deliberate in its effect: the pattern "Button*" finds it, and the plain
    // name "Button" does not.
    m_button2 = addChild(m_root, "ButtonTwo", 2);
  }
  void TearDown() override {
    m_root->release();
    ElementTest::TearDown();
  }

  std::vector<IElement*> found(const char* p_name, uint32_t p_first, uint32_t p_last, IElement* p_from = nullptr) {
    std::vector<IElement*> elements;
    // The search answers null when nothing matches and a counted list otherwise. This helper turns
    // null into an empty vector, so a test of the null itself has to call the search directly.
    zor::IListOfObjects* list =
        (p_from != nullptr ? p_from : m_root)->findElementsByNameAndIndexRange(String(p_name), p_first, p_last, TRUE,
                                                                               nullptr);
    if (list != nullptr) {
      for (zor::IListOfObjects::const_iterator it = list->beginConst(); it != list->endConst(); ++it) {
        // The collected pointers are borrowed. They stay good after the list is released because
        // the tree holds the elements.
        elements.push_back(dynamic_cast<IElement*>(*it));
      }
      list->release();
    }
    return elements;
  }

  IElement* m_root = nullptr;
  IElement* m_button1 = nullptr;
  IElement* m_button3 = nullptr;
  IElement* m_page = nullptr;
  IElement* m_button4 = nullptr;
  IElement* m_label = nullptr;
  IElement* m_button2 = nullptr;
};

TEST_F(ElementSearchTest, ByNameAndIndexTheFirstMatchDepthFirstIsFound) {
  const uint32_t any = IElement::ANY_INDEX;
  // An element is tried before its children, so Button 1 wins over the Button 3 inside it.
  EXPECT_EQ(m_root->findByNameAndIndex(String("Button"), any, TRUE), m_button1);
  EXPECT_EQ(m_root->findByNameAndIndex(String("Button"), 3, TRUE), m_button3);
  // With FALSE only the direct children are looked at, and Button 3 lies one level deeper.
  EXPECT_EQ(m_root->findByNameAndIndex(String("Button"), 3, FALSE), nullptr);
  // A search by name and index enters client pages.
  EXPECT_EQ(m_root->findByNameAndIndex(String("Button"), 4, TRUE), m_button4);
  EXPECT_EQ(m_root->findByNameAndIndex(String("Label"), 2, FALSE), m_label);
  EXPECT_EQ(m_root->findByNameAndIndex(String("Missing"), any, TRUE), nullptr);
}

TEST_F(ElementSearchTest, ByRangeEveryMatchOutsideClientPagesIsListedInDepthFirstOrder) {
  const uint32_t any = IElement::ANY_INDEX;
  // Button 1 falls below the range and Button 4 lies inside the client page. Button 3 is listed
  // before ButtonTwo because its branch comes first, although its index is higher.
  EXPECT_EQ(found("Button*", 2, any), (std::vector<IElement*>{m_button3, m_button2}));
  EXPECT_EQ(found("Button*", any, any), (std::vector<IElement*>{m_button1, m_button3, m_button2}));
  EXPECT_EQ(found("Button", 1, 1), (std::vector<IElement*>{m_button1}));
  // A client page itself can match.
  EXPECT_EQ(found("Page", any, any), (std::vector<IElement*>{m_page}));
  // The element that the search starts from is not tried itself, and this one has no children.
  EXPECT_TRUE(found("Button*", any, any, m_button3).empty());
  zor::IListOfObjects* none =
      m_button3->findElementsByNameAndIndexRange(String("*"), any, any, TRUE, nullptr);
  EXPECT_EQ(none, nullptr);
}

TEST_F(ElementSearchTest, AShortcutIsResolvedAgainOnEveryCallAndNeverAnswersARemovedElement) {
  m_root->setShortcutArrivalKeyword(String("window"));
  // Names the ancestor to start from by its arrival keyword, then the target's name and index
  // below it.
  m_button3->setShortcutDepartureTarget(String("window"), String("Label"), 2);
  // Goes up from Button 3 to the root, which carries the keyword "window", and finds Label 2 from
  // there.
  EXPECT_EQ(m_button3->findByShortcut(), m_label);
  EXPECT_EQ(m_button3->findByShortcut(), m_label);
  IElement* parent = m_button3->findParentByShortcutArrivalKeyword(String("window"));
  EXPECT_EQ(parent, m_root);
  // This search hands out a reference that has to be released, while findByShortcut hands out
  // none.
  parent->release();
  EXPECT_EQ(m_button3->findParentByShortcutArrivalKeyword(String("nowhere")), nullptr);

  // The label is freed with this removal, so an answer remembered from the calls above would point
  // at freed memory.
  ASSERT_TRUE(m_root->remove(m_label));
  EXPECT_EQ(m_button3->findByShortcut(), nullptr);
  m_button3->setShortcutDepartureTarget(String("window"), String(), 2);
  EXPECT_EQ(m_button3->findByShortcut(), nullptr);
  // The default keyword of an ancestor is its class name.
  m_button3->setShortcutDepartureTarget(String("Element"), String("Button"), 3);
  // The nearest ancestor with that keyword is Button 1, since the root's was changed to "window".
  // Searching below it for Button 3 leads back to the asking element.
  EXPECT_EQ(m_button3->findByShortcut(), m_button3);
}

// A tree whose elements point at each other by shortcut is freed whole with its root (the
// sanitizer's leak check sees anything a shortcut kept alive).
TEST_F(ElementSearchTest, ATreeWithResolvedShortcutsIsFreedWithItsRoot) {
  m_root->setShortcutArrivalKeyword(String("window"));
  m_button3->setShortcutDepartureTarget(String("window"), String("ButtonTwo"), 2);
  // The two shortcuts close a ring: Button 3 points at ButtonTwo, which points at Button 1, the
  // parent of Button 3. If shortcuts held references, none of them could be freed.
  m_button2->setShortcutDepartureTarget(String("window"), String("Button"), 1);
  ASSERT_EQ(m_button3->findByShortcut(), m_button2);
  ASSERT_EQ(m_button2->findByShortcut(), m_button1);
  m_button2->addRef();
  const uint32_t held = m_button2->getRefCount();
  m_button3->findByShortcut();
  // Resolving a shortcut must leave the target's count as it was.
  EXPECT_EQ(m_button2->getRefCount(), held);
  m_button2->release();
}

// ---- A class derived from the element's wrapper ----

// Its own departure name, which the element's shortcut resolution asks of it.
class RedirectingElement : public zor::WElementT<IElement> {
 public:
  RedirectingElement() { initObjectInterface(); }
  const String& getShortcutDepartureTargetName() const override {
    // Returned by reference, so the string has to outlive the call, which the static storage
    // ensures.
    static const String s_name("sibling");
    return s_name;
  }
};

TEST_F(ElementTest, AWrapperAroundAnElementIsWhatItsTreeSeesAndItsOverridesRun) {
  IElement* root = makeElement("root");
  root->setShortcutArrivalKeyword(String("window"));
  RedirectingElement* widget = new RedirectingElement();
  ASSERT_TRUE(root->pushBack(widget));
  // The reference that came with new is given back once the root holds the widget. The widget then
  // lives as long as the tree.
  widget->release();
  IElement* sibling = addChild(root, "sibling");
  EXPECT_EQ(widget->getTLIObject(), widget);
  IElement* child = addChild(widget, "child");
  zor::ITreeNodeListOfObjects* parent = child->getParent(1);
  // The child's parent must be the wrapper itself. The parent comes with a reference, released on
  // the next line.
  EXPECT_EQ(parent, widget);
  parent->release();
  EXPECT_EQ(drawOrderOf(widget), "child");
  widget->setShortcutDepartureTarget(String("window"), String("nobody"), 0);
  // The stored target name is "nobody", which no element has. Finding the sibling shows that the
  // resolution asks the overridden getter instead of reading the stored name.
  EXPECT_EQ(widget->findByShortcut(), sibling);
  root->release();
}

}  // namespace zor_element_test
