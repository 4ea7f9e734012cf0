// View items: the setters' dirty rules, the lookups by name and index or pattern and range, the
// paths into descendant items, the children and cells an item accepts, the written forms, and
// the values of the look's variables across reads, copies and the instance element.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/project/i_view_item.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_project/element/element_test_support.h"
#include "zor_project/project_test_support.h"
#include "zor_project/views/view_test_support.h"
#include "zor_core/core_test_support.h"

namespace zor_view_item_test {

using namespace zor;
using zor_element_test::OBJECT_FORMATS;
using zor_element_test::ObjectFormat;
using zor_element_test::readDocument;
using zor_element_test::writeDocument;
using zor_view_test::expectBothValuesHandedOn;
using zor_view_test::expectValuesCheckedAgainstTheBoundTemplate;
using zor_view_test::Look;
using zor_view_test::namesOf;

// Drives float view items through their public interface and compares what comes back with
// hand-written tables. Most tests build a small item or tree, change it, and then either query it
// directly or write it to a document, read it back and query the copy. Objects are reference
// counted: whoever creates one or is handed a new one releases it, while children and cells live
// on through the container that took them. Tests on the look's variables also need a template,
// which has to be bound to an item before any value is set on it.
typedef IViewItem<float> Item;
// Leaves an end of an index range open, or matches whatever index an item has in the exact lookup.
// It can stand for the lower end, the upper end or both.
constexpr uint32_t ANY = Item::ANY_INDEX;

// The item comes back with its creation reference, so the caller must release it, either at the
// end of use or once a container has taken it.
Item* newItem(const char* p_name, uint32_t p_index) {
  Item* item = zor_createObject<Item>();
  item->setName(String(p_name));
  item->setIndex(p_index);
  return item;
}

// Appends a new child and hands it back; the parent holds the only reference.
Item* addChild(Item* p_parent, const char* p_name, uint32_t p_index) {
  Item* child = newItem(p_name, p_index);
  // The push has to come before the release: the parent's reference then keeps the child alive,
  // and the returned pointer is borrowed for as long as the parent holds it.
  EXPECT_TRUE(p_parent->pushBack(child));
  child->release();
  return child;
}

// With ZOR_WRITE_VIEW_ITEM_SEEDS=<directory>, p_item's data files in the four formats are the
// seeds of the view item documents' fuzz target.
void writeSeeds(IObject* p_item) {
  // In an ordinary run the variable is unset and nothing is written.
  const char* seeds = getenv("ZOR_WRITE_VIEW_ITEM_SEEDS");
  if (seeds == nullptr) {
    return;
  }
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    Array<unsigned char> data;
    // A fatal assertion returns from this helper alone, which is why it returns void; the calling
    // test goes on.
    ASSERT_TRUE(zor_saveToData(p_item, data, String(format.m_label), FALSE, String()));
    // The name depends on the format alone, so a later call replaces the four files of an earlier
    // one.
    const std::string path = std::string(seeds) + "/items." + format.m_label;
    // Binary mode keeps the bytes as serialized on platforms that would translate line ends in
    // text mode.
    FILE* file = fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    EXPECT_EQ(fwrite(data.getData(), 1, data.getSize(), file), data.getSize());
    fclose(file);
  }
}

// Adds nothing to the module fixture; it gives these tests their suite name and the tree fixture
// its base.
class ViewItemTest : public zor_project_test::ProjectTest {};

TEST_F(ViewItemTest, AFreshItemHasTheDefaultsAndASetterMarksOnlyAChange) {
  Item* item = zor_createObject<Item>();
  ASSERT_NE(item, nullptr);
  EXPECT_STREQ(item->getName().getData(), "Unnamed");
  EXPECT_EQ(item->getIndex(), 0u);
  EXPECT_EQ(item->getColumn().getLength(), 0u);
  EXPECT_TRUE(item->isEnabled());
  EXPECT_TRUE(item->isVisible());
  EXPECT_FALSE(item->isHidden());
  EXPECT_FALSE(item->isOpened());
  EXPECT_FALSE(item->isAlwaysOpened());
  EXPECT_STREQ(item->getSelectedAspectFeature().getData(), "Normal");
  EXPECT_STREQ(item->getSelectedAspectState().getData(), "Normal");
  EXPECT_STREQ(item->getSelectedAspectAction().getData(), "Normal");
  // Cells and variables are null, not empty containers, until something creates them, so readers
  // have to check for null.
  EXPECT_EQ(item->getCells(), nullptr);
  EXPECT_EQ(item->getAspectVariables(TRUE), nullptr);
  EXPECT_EQ(item->getTreeDepth(), 0u);
  struct Case {
    const char* m_what;
    // A plain function pointer is enough since the lambdas capture nothing; each gets the item as
    // its argument.
    void (*m_set)(Item*);
    bool m_dirty;
  };
  // The rows run in order on one item and build on each other: "always opened again" is a repeat
  // because the row before it has just set the flag, and "same name" has to run before "other
  // name" replaces the default. The last row shows that a write through the mutable boundary is
  // not noticed, so a caller who changes it that way must mark the item dirty itself.
  const Case cases[] = {
      {"same name", [](Item* i) { i->setName(String("Unnamed")); }, false},
      {"other name", [](Item* i) { i->setName(String("Row")); }, true},
      {"same index", [](Item* i) { i->setIndex(0); }, false},
      {"other column", [](Item* i) { i->setColumn(String("A")); }, true},
      {"always opened", [](Item* i) { i->setAlwaysOpened(TRUE); }, true},
      {"always opened again", [](Item* i) { i->setAlwaysOpened(TRUE); }, false},
      {"visible unchanged", [](Item* i) { i->setVisible(TRUE); }, false},
      {"same boundary", [](Item* i) { i->setItemBoundary(ItemBoundary<float>()); }, false},
      {"same feature", [](Item* i) { EXPECT_TRUE(i->setSelectedAspectFeature(String("Normal"))); }, false},
      {"other action", [](Item* i) { EXPECT_TRUE(i->setSelectedAspectAction(String("Pressed"))); }, true},
      {"tree depth", [](Item* i) { i->setTreeDepth(2); }, true},
      {"mutable boundary", [](Item* i) { i->getMutableItemBoundary().m_fitRowHeight = TRUE; }, false},
  };
  for (const Case& c : cases) {
    // Clearing the flag before each row keeps a change made by an earlier row from counting for
    // this one.
    item->setDirty(FALSE);
    c.m_set(item);
    EXPECT_EQ(item->isDirty() != FALSE, c.m_dirty) << c.m_what;
  }
  item->release();
}

// Root children: Row/0, Row/1, Other/2 (its child Row/3), Rowan/4.
class ViewItemTreeTest : public ViewItemTest {
 protected:
  // The base fixture is set up first and torn down last, so the tree exists only while the module
  // does.
  void SetUp() override {
    ViewItemTest::SetUp();
    m_root = newItem("Root", 0);
    m_first = addChild(m_root, "Row", 0);
    m_second = addChild(m_root, "Row", 1);
    Item* other = addChild(m_root, "Other", 2);
    m_grandchild = addChild(other, "Row", 3);
    addChild(m_root, "Rowan", 4);
  }
  void TearDown() override {
    // Releasing the root frees the whole tree, as addChild left the parents with the only
    // references.
    m_root->release();
    ViewItemTest::TearDown();
  }
  // The one owning pointer here; the three below borrow from the tree and must not be released.
  Item* m_root = nullptr;
  Item* m_first = nullptr;
  Item* m_second = nullptr;
  Item* m_grandchild = nullptr;
};

TEST_F(ViewItemTreeTest, LookupsByNameAndIndexAndByPatternAndRange) {
  // The same name and index give different results by depth: Row/3 sits below Other, so it is
  // found with the recursive flag set and missed without it.
  EXPECT_EQ(m_root->findByNameAndIndex(String("Row"), 1, FALSE), m_second);
  EXPECT_EQ(m_root->findByNameAndIndex(String("Row"), 3, FALSE), nullptr);
  EXPECT_EQ(m_root->findByNameAndIndex(String("Row"), 3, TRUE), m_grandchild);
  EXPECT_EQ(m_root->findByNameAndIndex(String("Row*"), ANY, TRUE), nullptr) << "no pattern in the exact lookup";
  EXPECT_EQ(m_second->findByNameAndIndex(String("Row"), ANY, TRUE), nullptr) << "no children";

  struct Case {
    const char* m_pattern;
    uint32_t m_first;
    uint32_t m_last;
    bool m_recursive;
    std::vector<std::string> m_found;
  };
  // Both range ends are included: 1..3 with "*" gives Row/1, Other/2 and Row/3 but neither Row/0
  // nor Rowan/4. Results come depth first, a parent before its children, which is why Row/3 from
  // below Other precedes its parent's later sibling Rowan/4. A pattern without a star must match
  // the whole name, so "Row" leaves Rowan out. The reversed range 2..1 matches nothing.
  const Case cases[] = {
      {"Row", ANY, ANY, true, {"Row/0", "Row/1", "Row/3"}},
      {"Row", ANY, ANY, false, {"Row/0", "Row/1"}},
      {"Row*", ANY, ANY, true, {"Row/0", "Row/1", "Row/3", "Rowan/4"}},
      {"*an", ANY, ANY, true, {"Rowan/4"}},
      {"*", 1, 3, true, {"Row/1", "Other/2", "Row/3"}},
      {"Row*", 3, ANY, true, {"Row/3", "Rowan/4"}},
      {"Row*", ANY, 0, true, {"Row/0"}},
      {"Row", 2, 1, true, {}},
      {"Nothing", ANY, ANY, true, {}},
  };
  for (const Case& c : cases) {
    IListOfObjects* found = m_root->findViewItemsByNameAndIndexRange(String(c.m_pattern), c.m_first, c.m_last,
                                                                     c.m_recursive, nullptr);
    // A search without a match still hands back a list, which is empty; the caller releases it
    // either way.
    ASSERT_NE(found, nullptr) << c.m_pattern;
    EXPECT_EQ(zor_view_test::itemsOf(found), c.m_found) << c.m_pattern << " " << c.m_first << ".." << c.m_last;
    found->release();
  }
  // An item with no children gives null instead of an empty list, so callers need to handle both.
  EXPECT_EQ(m_second->findViewItemsByNameAndIndexRange(String("*"), ANY, ANY, TRUE, nullptr), nullptr);
}

TEST_F(ViewItemTreeTest, APathSelectsDescendantsByNameAndAStrictRange) {
  struct Case {
    const char* m_path;
    const Item* m_owner;  // whose name the reference designates; null: none does
  };
  // When several items match, the first in tree order is designated: "..1" admits Row/0 and Row/1
  // and gives Row/0. The number 4294967294 sets no limit and also gives Row/0, although no item
  // has that index. One that exceeds 32 bits (4294967296), trailing characters, a minus sign and a
  // reversed range each give no reference, the same result as a well-formed index that nobody has,
  // such as 7.
  const Case cases[] = {
      {"nodes[Row,1].name", m_second},
      {"nodes[Row,3].name", m_grandchild},
      {"nodes[Row,2..3].name", m_grandchild},
      {"nodes[Row,..1].name", m_first},
      {"nodes[Row,4294967294].name", m_first},
      {"nodes[Row*,4..].name", m_root->findByNameAndIndex(String("Rowan"), 4, FALSE)},
      {"nodes[Row,7].name", nullptr},
      {"nodes[Row,4294967296].name", nullptr},
      {"nodes[Row,1x].name", nullptr},
      {"nodes[Row,-1].name", nullptr},
      {"nodes[Row,3..2].name", nullptr},
  };
  for (const Case& c : cases) {
    VariableReference* reference = m_root->getVariableReference(String(c.m_path));
    if (c.m_owner == nullptr) {
      EXPECT_EQ(reference, nullptr) << c.m_path;
    } else {
      ASSERT_NE(reference, nullptr) << c.m_path;
      // Comparing addresses, not text, shows that the reference points at the item's own name and
      // not at a copy; it also tells the three items called Row apart.
      EXPECT_EQ(reference->getPointer(), &c.m_owner->getName()) << c.m_path;
    }
    if (reference != nullptr) {
      reference->release();
    }
  }
  // A path without a node part addresses the item itself. The scalar has no members, so going one
  // step further with "index.x" fails, as does an empty path.
  VariableReference* index = m_root->getVariableReference(String("index"));
  ASSERT_NE(index, nullptr);
  EXPECT_EQ(index->getType(), VariableTypeEnum::ZOR_VARIABLE_UINT32);
  index->release();
  EXPECT_EQ(m_root->getVariableReference(String("index.x")), nullptr);
  EXPECT_EQ(m_root->getVariableReference(String()), nullptr);

  VariableValue* hidden = zor_createBooleanVariableValue(String("hidden"), TRUE);
  // Setting through a path reaches all the matches, where a reference takes the first one: with no
  // index given, both Row/1 and Row/3 become hidden. Rowan stays visible because the name is
  // matched whole.
  EXPECT_TRUE(m_root->setVariableValue(String("nodes[Row].hidden"), hidden));
  EXPECT_TRUE(m_second->isHidden());
  EXPECT_TRUE(m_grandchild->isHidden());
  EXPECT_FALSE(m_root->findByNameAndIndex(String("Rowan"), ANY, FALSE)->isHidden());
  // A path that matches no item and one whose index does not parse both report failure.
  EXPECT_FALSE(m_root->setVariableValue(String("nodes[None].hidden"), hidden));
  EXPECT_FALSE(m_root->setVariableValue(String("nodes[Row,4294967296].hidden"), hidden));
  // The test still owns the value after four uses, so setVariableValue leaves the caller's
  // reference alone.
  hidden->release();
}

TEST_F(ViewItemTest, ChildrenAndCellsAreViewItemsOfTheSameType) {
  Item* item = zor_createObject<Item>();
  IViewItem<double>* other = zor_createObject<IViewItem<double>>();
  bool_t pushed = TRUE;
  // The push runs inside the capture so that its warning can be read; the result leaves the lambda
  // by reference.
  const std::string log = zor_core_test::captureStdout([&] { pushed = item->pushBack(other); });
  EXPECT_FALSE(pushed);
  // Either form is accepted, as a refused push may or may not have created the child list.
  EXPECT_TRUE(item->getNodes() == nullptr || item->getNodes()->isEmpty());
  EXPECT_TRUE(zor_core_test::contains(log, "WARN")) << log;
  EXPECT_TRUE(zor_core_test::contains(log, "Child of class ViewItem{double} is no view item of this type, refused"))
      << log;

  // A document whose child names the double instance reads without that child (refused with the
  // same line, which the log does not repeat).
  Item* parent = zor_createObject<Item>();
  addChild(parent, "Row", 0);
  std::string xml = writeDocument("XmlSerializer", parent);
  parent->release();
  const std::string floatName = "ViewItem{float}";
  // The first occurrence names the root's class and the second the child's, so the search resumes
  // just past the first. Replacing the root's name instead would change the type of the whole
  // document.
  const size_t child = xml.find(floatName, xml.find(floatName) + floatName.size());
  ASSERT_NE(child, std::string::npos) << xml;
  xml.replace(child, floatName.size(), "ViewItem{double}");
  IObject* read = readDocument("XmlDeserializer", xml);
  Item* withoutChild = read != nullptr ? dynamic_cast<Item*>(read) : nullptr;
  ASSERT_NE(withoutChild, nullptr);
  // The document had one child and it was dropped, so no child list is left, while the parent
  // itself reads normally.
  EXPECT_EQ(withoutChild->getNodes(), nullptr);
  withoutChild->release();

  // Two cells of column A, one of B and an object that is no item: A's first and B come back.
  IHashMapOfObjects<String>* cells = item->getMutableCells(FALSE);
  // The first call created the map, as a fresh item has none; a second call must return the same
  // one, or cells added through the earlier pointer would be lost.
  EXPECT_EQ(item->getMutableCells(FALSE), cells);
  Item* a = newItem("first", 0);
  a->setColumn(String("A"));
  Item* b = newItem("b", 0);
  b->setColumn(String("B"));
  // The map takes any object under a key, unlike the child list: the item of the double type goes
  // in under C without complaint.
  EXPECT_TRUE(cells->pushBack(String("A"), a, nullptr));
  EXPECT_TRUE(cells->pushBack(String("B"), b, nullptr));
  EXPECT_TRUE(cells->pushBack(String("C"), other, nullptr));
  // The map holds its own references now, so the test gives up the three it created.
  a->release();
  b->release();
  other->release();
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    IObject* object = readDocument(format.m_deserializer, writeDocument(format.m_serializer, item));
    Item* back = object != nullptr ? dynamic_cast<Item*>(object) : nullptr;
    ASSERT_NE(back, nullptr) << format.m_label;
    const IHashMapOfObjects<String>* readCells = back->getCells();
    ASSERT_NE(readCells, nullptr) << format.m_label;
    // Three entries went in and two are left after the round trip, since C's object is not an item
    // of the float type.
    EXPECT_EQ(readCells->getSize(), 2u) << format.m_label;
    auto found = readCells->findConst(String("A"));
    ASSERT_TRUE(found != readCells->endConst()) << format.m_label;
    EXPECT_STREQ(dynamic_cast<Item*>(found->m_second)->getName().getData(), "first");
    back->release();
  }
  // Drops the map, so the getter answers null again as on a fresh item; the pointer in cells must
  // not be used after this.
  item->releaseCells();
  EXPECT_EQ(item->getCells(), nullptr);
  item->release();
}

// Everything but the five flags, the name, the index and the column is a child element, in the
// order of the keys.
TEST_F(ViewItemTest, XmlHoldsTheScalarsAsAttributesAndTheRestAsElementsInKeyOrder) {
  Item* item = zor_createObject<Item>();
  // An empty cell map, as the writer leaves out a null object.
  (void)item->getMutableCells(FALSE);
  const std::string xml = writeDocument("XmlSerializer", item);
  item->release();
  const size_t open = xml.find("ViewItem");
  ASSERT_NE(open, std::string::npos) << xml;
  // The first closing bracket ends the root's opening tag, so an attribute found in the cut-out
  // text belongs to the root and not to a nested element.
  const size_t tagEnd = xml.find('>', open);
  const std::string tag = xml.substr(open, tagEnd - open);
  // The name, index and column are checked with their values, an empty column being written too;
  // for the flags the attribute's presence is enough.
  for (const char* attribute : {"name=\"Unnamed\"", "index=\"0\"", "column=\"\"", "enabled=", "visible=", "hidden=",
                                "opened=", "alwaysOpened="}) {
    EXPECT_NE(tag.find(attribute), std::string::npos) << attribute << " in " << tag;
  }
  size_t at = tagEnd;
  for (const char* element : {"<itemBoundary", "<cells", "<aspectVariables", "<selectedAspectFeature",
                              "<selectedAspectState", "<selectedAspectAction", "<aspectTemplate"}) {
    // Each search starts at the previous hit, so an element that comes too early in the text is
    // not found and the order is checked along with the presence.
    const size_t found = xml.find(element, at);
    ASSERT_NE(found, std::string::npos) << element << " after " << at << " in " << xml;
    at = found;
  }
}

TEST_F(ViewItemTest, AValueIsRefusedWithoutACleanBoundTemplateDeclaringItsNameAndType) {
  Item* item = zor_createObject<Item>();
  // The helper needs a fresh item: it first expects a refusal for an unbound reference, and later
  // no variables at all after the refused values.
  expectValuesCheckedAgainstTheBoundTemplate(item);
  item->release();
}

// Saved with two values and read back in every format, the item holds both before binding;
// once bound, both reach a matched instance element. A clone takes the template GUID only, so it
// refuses values until it is bound again.
TEST_F(ViewItemTest, ValuesSurviveEveryFormatAndReachTheInstanceAfterBinding) {
  // One template serves all the formats and outlives the items bound to it, as it is released when
  // the test ends.
  Look look;
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    Item* item = zor_createObject<Item>();
    // Binding has to come before the values, which an unbound item refuses.
    look.bind(item);
    ASSERT_TRUE(item->setAspectVariableValueFloat(String("width"), 3.0f));
    ASSERT_TRUE(item->setAspectVariableValueString(String("tag"), String("t")));
    addChild(item, "Row", 0);
    Item* cell = newItem("cell", 0);
    cell->setColumn(String("A"));
    EXPECT_TRUE(item->getMutableCells(FALSE)->pushBack(String("A"), cell, nullptr));
    cell->release();
    // The item now has values, a child and a cell, so the seeds cover all three.
    writeSeeds(item);
    IObject* object = readDocument(format.m_deserializer, writeDocument(format.m_serializer, item));
    item->release();
    Item* back = object != nullptr ? dynamic_cast<Item*>(object) : nullptr;
    ASSERT_NE(back, nullptr) << format.m_label;
    // The names come back in the order they were set, although nothing is bound yet.
    EXPECT_EQ(namesOf(back->getAspectVariables(FALSE)), (std::vector<std::string>{"width", "tag"})) << format.m_label;
    EXPECT_NE(back->findByNameAndIndex(String("Row"), 0, FALSE), nullptr) << format.m_label;

    // The clone is a separate object with its own reference, so binding and changing it leaves the
    // item read from the document as it was.
    IObject* copy = back->clone();
    Item* clone = dynamic_cast<Item*>(copy);
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->getAspectTemplate().isDirty());
    EXPECT_FALSE(clone->setAspectVariableValueFloat(String("width"), 4.0f)) << "clone before rebinding";
    look.bind(clone);
    EXPECT_TRUE(clone->setAspectVariableValueFloat(String("width"), 4.0f)) << "clone after rebinding";
    clone->release();

    look.bind(back);
    IElement2D<float>* element = back->createInstanceElementToMatchItem();
    IInstanceElement2D<float>* instance = dynamic_cast<IInstanceElement2D<float>*>(element);
    ASSERT_NE(instance, nullptr);
    // The instance refers to the same template as the item; both references are bound and clean
    // before anything is copied.
    look.bindInstance(instance);
    // The read values take the template's descriptors at the next value set.
    EXPECT_TRUE(back->setAspectVariableValueString(String("tag"), String("u")));
    // Clearing the flag undoes the mark left by the value just set, so that the next copy meets a
    // clean item. That copy still returns true, so the result does not tell whether anything was
    // handed over.
    back->setDirty(FALSE);
    EXPECT_TRUE(back->copyAspectVariablesToInstanceElement(instance));
    EXPECT_EQ(instance->getAspectVariables(FALSE), nullptr) << "a clean item copies nothing";
    // The helper marks the item dirty again and then expects "width" before "tag". Setting "tag"
    // anew kept that order, because a replaced value moves to the end and "tag" was already last;
    // setting "width" anew would have turned it round.
    expectBothValuesHandedOn(back, instance, format.m_label);
    instance->release();
    back->release();
  }
}

}  // namespace zor_view_item_test
