// Container view elements: the defaults of both instances, the names a path reaches and the change
// flags a set raises, the lists held as clones or shared, the checked items, the GUID walks with
// the look images and entries of the wrong class, copies and clears, and the unfolding of the item
// tree and its lookups, bounded in depth.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/containers/list.h"
#include "zor_common/project/i_container_view_element_2d.h"
#include "zor_common/project/i_view_column.h"
#include "zor_common/project/i_view_item.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_common/variant/variable_value.h"
#include "zor_core/core_test_support.h"
#include "zor_project/project_test_support.h"
#include "zor_project/views/view_test_support.h"
#include "zor_project/views/container_view_element.h"

namespace zor_container_view_element_test {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;

// Reaches the implementation behind the interface, so that the tests can read and write fields the
// interface has no access to, such as the change flags and the measured width. The view must be a
// ContainerViewElement2D of the same T. The reference points into the view, so it is valid only as
// long as the view lives.
template <typename T>
ContainerViewElement2DLevel<T>& levelOf(IContainerViewElement2D<T>* p_view) {
  ContainerViewElement2D<T>* view = dynamic_cast<ContainerViewElement2D<T>*>(p_view);
  EXPECT_NE(view, nullptr);
  return view->getLevel();
}

// Gives the fourteen flags in a fixed order that other tests index by position: 0 is the font, 1
// and 2 are the plain text colour and background, then come five pairs of text colour and
// background for the states, and 13 is the layout. A flag inserted in the middle shifts the
// positions in ASetByPathRaisesOnlyTheFlagOfItsGroup.
template <typename T>
std::vector<bool> changeFlags(IContainerViewElement2D<T>* p_view) {
  const ContainerViewElement2DLevel<T>& level = levelOf(p_view);
  // Each bool_t is compared with zero, so that any nonzero value counts as raised and the vectors
  // compare as plain bools.
  return {level.m_itemTextFontChanged != 0,
          level.m_itemTextColorChanged != 0,
          level.m_itemBackgroundChanged != 0,
          level.m_itemOutOfFocusTextColorChanged != 0,
          level.m_itemOutOfFocusBackgroundChanged != 0,
          level.m_itemMouseOnTextColorChanged != 0,
          level.m_itemMouseOnBackgroundChanged != 0,
          level.m_itemSelectedTextColorChanged != 0,
          level.m_itemSelectedBackgroundChanged != 0,
          level.m_itemSelectedOutOfFocusTextColorChanged != 0,
          level.m_itemSelectedOutOfFocusBackgroundChanged != 0,
          level.m_itemSelectedMouseOnTextColorChanged != 0,
          level.m_itemSelectedMouseOnBackgroundChanged != 0,
          level.m_layoutChanged != 0};
}

// A new element starts with all these flags raised, so a test has to lower them before it can see
// which one a call raises. The list must name the same fields as changeFlags: a flag left out here
// would stay raised and show up in each later comparison.
template <typename T>
void clearChangeFlags(IContainerViewElement2D<T>* p_view) {
  ContainerViewElement2DLevel<T>& level = levelOf(p_view);
  bool_t* const flags[] = {&level.m_itemTextFontChanged,
                           &level.m_itemTextColorChanged,
                           &level.m_itemBackgroundChanged,
                           &level.m_itemOutOfFocusTextColorChanged,
                           &level.m_itemOutOfFocusBackgroundChanged,
                           &level.m_itemMouseOnTextColorChanged,
                           &level.m_itemMouseOnBackgroundChanged,
                           &level.m_itemSelectedTextColorChanged,
                           &level.m_itemSelectedBackgroundChanged,
                           &level.m_itemSelectedOutOfFocusTextColorChanged,
                           &level.m_itemSelectedOutOfFocusBackgroundChanged,
                           &level.m_itemSelectedMouseOnTextColorChanged,
                           &level.m_itemSelectedMouseOnBackgroundChanged,
                           &level.m_layoutChanged};
  for (bool_t* flag : flags) {
    *flag = FALSE;
  }
}

// Compares exactly, without a tolerance. This works because the expected values are float literals
// such as 0.6f, which give the same bits as a component stored from the same literal; a computed
// colour could differ in the last bit.
bool sameColor(const ColorRGBA<float>& p_color, float p_r, float p_g, float p_b, float p_a) {
  return p_color.r == p_r && p_color.g == p_g && p_color.b == p_b && p_color.a == p_a;
}

// Wraps an object for a set by path. The value holds its own reference, so the caller still
// releases both the value and p_object. With p_borrowed TRUE the element shares the list it
// receives, with FALSE it clones it. A null p_object is allowed and makes a value that drops the
// list.
VariableValue* objectValue(IObject* p_object, bool_t p_borrowed) {
  VariableValue* value = new VariableValue(VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE);
  value->setValueObjectRef(p_object);
  value->setBorrowedObject(p_borrowed);
  return value;
}

// Gives each test one new float element in m_view. The element is made after the base fixture is
// set up and released before the base fixture is torn down. The tree fixture builds on this one
// and one of its tests runs the pair by hand, so both have to stay repeatable.
class ContainerViewElementTest : public zor_project_test::ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    m_view = zor_createObject<IContainerViewElement2D<float>>();
    ASSERT_NE(m_view, nullptr);
  }
  void TearDown() override {
    // GoogleTest runs TearDown even after a fatal failure in SetUp, so the pointer may still be
    // null here.
    if (m_view != nullptr) {
      m_view->release();
    }
    ProjectTest::TearDown();
  }
  // Holds the reference that zor_createObject returned; TearDown gives it back, so a test must not
  // release it.
  IContainerViewElement2D<float>* m_view = nullptr;
};

// Checks one instance of the template. The label goes into the trace because both instances run
// through the same lines, and a failure would not otherwise tell which one it was. An ASSERT in
// here leaves only this helper, so the other instance is still checked.
template <typename T>
void expectDefaults(const char* p_label) {
  SCOPED_TRACE(p_label);
  IContainerViewElement2D<T>* view = zor_createObject<IContainerViewElement2D<T>>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->getColumns(), nullptr);
  EXPECT_EQ(view->getViewItems(), nullptr);
  EXPECT_EQ(view->getMarginLeft(), T(0));
  EXPECT_EQ(view->getMarginBottom(), T(0));
  EXPECT_EQ(view->getMaxHorizontalSpace(), T(65536));
  EXPECT_EQ(view->getMaxHeightInRows(), 0u);
  EXPECT_FALSE(view->isMarginNewline());
  EXPECT_FALSE(view->isIrregularItems());
  EXPECT_EQ(view->getViewMode(), ViewModeEnum::ROWS);
  EXPECT_EQ(view->getTreeViewMode(), TreeViewModeEnum::NONE);
  EXPECT_EQ(std::string(view->getItemTextFont().m_family.getData()), "Liberation Sans");
  EXPECT_EQ(view->getItemTextFont().m_size, 10.0f);
  EXPECT_FALSE(view->getItemTextFont().m_bold);
  const BackgroundTypeEnum types[] = {
      view->getItemBackgroundType(),         view->getItemOutOfFocusBackgroundType(),
      view->getItemMouseOnBackgroundType(),  view->getItemSelectedBackgroundType(),
      view->getItemSelectedOutOfFocusBackgroundType(), view->getItemSelectedMouseOnBackgroundType()};
  for (BackgroundTypeEnum type : types) {
    EXPECT_EQ(type, BackgroundTypeEnum::COLOR);
  }
  // The three unselected states share opaque white and the three selected ones share one light
  // blue, so each group is checked in a loop over the addresses of the getters' results.
  const ColorRGBA<float>* unselected[] = {&view->getItemBackgroundColor(), &view->getItemOutOfFocusBackgroundColor(),
                                          &view->getItemMouseOnBackgroundColor()};
  for (const ColorRGBA<float>* color : unselected) {
    EXPECT_TRUE(sameColor(*color, 1, 1, 1, 1));
  }
  const ColorRGBA<float>* selected[] = {&view->getItemSelectedBackgroundColor(),
                                        &view->getItemSelectedOutOfFocusBackgroundColor(),
                                        &view->getItemSelectedMouseOnBackgroundColor()};
  for (const ColorRGBA<float>* color : selected) {
    EXPECT_TRUE(sameColor(*color, 0.6f, 0.7882353f, 0.9372549f, 1));
  }
  EXPECT_TRUE(sameColor(view->getItemSelectedMouseOnTextColor(), 0, 0, 0, 1));
  EXPECT_TRUE(view->getItemSelectedBackgroundImageGUID() == GUID_t());
  // The number is 2^32 - 2, the largest value but one of a uint32_t. The copy test expects it
  // again in a clone whose source had been given 40.
  EXPECT_EQ(levelOf(view).m_measuredItemWidth, 4294967294u);
  EXPECT_EQ(changeFlags(view), std::vector<bool>(14, true));
  // FALSE asks for the pointer without a reference for the caller, so nothing has to be released.
  // With TRUE, as used on the last checked item and on the held unfolded list, the caller gets a
  // reference of its own.
  EXPECT_EQ(view->getUnfoldedViewItems(FALSE), nullptr);
  EXPECT_EQ(view->getUnfoldedElements(FALSE), nullptr);
  EXPECT_EQ(view->getContainerViewElement2DReserved()->getCheckedItems(), nullptr);
  // The size of T tells the two instances apart: four bytes is float, and otherwise it is double.
  EXPECT_EQ(std::string(view->getClassTemplateTypeName().getData()), sizeof(T) == 4 ? "float" : "double");
  view->release();
}

TEST_F(ContainerViewElementTest, BothInstancesStartWithTheDefaultLookAndEveryChangeFlagSet) {
  expectDefaults<float>("float");
  expectDefaults<double>("double");
}

// The reference must carry the variable type that belongs to T and point at the very field the
// getter returns. Equal addresses show that the reference reaches the element's storage and not a
// copy of the value.
template <typename T>
void expectMarginReferenceOfItsType() {
  IContainerViewElement2D<T>* view = zor_createObject<IContainerViewElement2D<T>>();
  ASSERT_NE(view, nullptr);
  VariableReference* margin = view->getVariableReferenceByPath(String("marginLeft"));
  ASSERT_NE(margin, nullptr);
  EXPECT_EQ(margin->getType(), zor_getVariableTypeEnum<T>());
  EXPECT_EQ(margin->getPointer(), &view->getMarginLeft());
  margin->release();
  view->release();
}

// Every readable name answers from the element's own storage; a sub-path ends a leaf, an
// enumeration ignores it, the font needs one, and "columns" is the 2D element's.
TEST_F(ContainerViewElementTest, PathsReachTheFortySixNamesByTheirKind) {
  // The margin's type follows the template argument, so it is checked for both instances here; the
  // table below covers the float one only.
  expectMarginReferenceOfItsType<float>();
  expectMarginReferenceOfItsType<double>();
  // One path with the answer expected for it. Where m_found is false the type and pointer are
  // fillers that are not compared, since there is no reference to ask.
  struct Case {
    const char* m_path;
    bool m_found;
    VariableTypeEnum m_type;
    const void* m_pointer;
  };
  IContainerViewElement2D<float>* v = m_view;
  const ContainerViewElement2DLevel<float>& level = levelOf(v);
  // The rows contrast the kinds of name: "viewMode.anything" gives the same field as "viewMode",
  // while "marginLeft.x" gives nothing, and "itemTextFont" alone gives nothing while
  // "itemTextFont.size" does. "columns" and "viewItems" cannot be read here, although the next
  // test sets both by path.
  const Case cases[] = {
      {"viewMode", true, VariableTypeEnum::ZOR_VARIABLE_INT32, &level.m_viewMode},
      {"viewMode.anything", true, VariableTypeEnum::ZOR_VARIABLE_INT32, &level.m_viewMode},
      {"itemSelectedMouseOnBackgroundType.x", true, VariableTypeEnum::ZOR_VARIABLE_INT32,
       &level.m_itemSelectedMouseOnBackgroundType},
      {"marginLeft.x", false, VariableTypeEnum::ZOR_VARIABLE_NONE, nullptr},
      {"marginNewline", true, VariableTypeEnum::ZOR_VARIABLE_UINT8, &level.m_marginNewline},
      {"maxHeightInRows", true, VariableTypeEnum::ZOR_VARIABLE_UINT32, &level.m_maxHeightInRows},
      {"itemMouseOnBackgroundSubImageID", true, VariableTypeEnum::ZOR_VARIABLE_UINT32,
       &level.m_itemMouseOnBackgroundSubImageID},
      {"itemOutOfFocusBackgroundImageGUID", true, VariableTypeEnum::ZOR_VARIABLE_GUID,
       &level.m_itemOutOfFocusBackgroundImageGUID},
      {"itemTextFont", false, VariableTypeEnum::ZOR_VARIABLE_NONE, nullptr},
      {"itemTextFont.size", true, VariableTypeEnum::ZOR_VARIABLE_FLOAT, &level.m_itemTextFont.m_size},
      {"itemTextColor", true, zor_getVariableTypeEnum<ColorRGBA<float>>(), &level.m_itemTextColor},
      {"offsetPosition", true, zor_getVariableTypeEnum<Vector2<float>>(), &level.m_offsetPosition},
      {"tempAverageItemSize", true, zor_getVariableTypeEnum<RectSize<float>>(), &level.m_tempAverageItemSize},
      {"containerView", true, VariableTypeEnum::ZOR_VARIABLE_OBJECT_REFERENCE, &level.m_containerView},
      {"containerView.x", false, VariableTypeEnum::ZOR_VARIABLE_NONE, nullptr},
      {"columns", false, VariableTypeEnum::ZOR_VARIABLE_NONE, nullptr},
      {"viewItems", false, VariableTypeEnum::ZOR_VARIABLE_NONE, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_path);
    VariableReference* reference = m_view->getVariableReferenceByPath(String(c.m_path));
    // The presence of a reference is compared first, so a row that wrongly finds or misses one
    // ends the test before anything is dereferenced.
    ASSERT_EQ(reference != nullptr, c.m_found);
    if (reference != nullptr) {
      EXPECT_EQ(reference->getType(), c.m_type);
      EXPECT_EQ(reference->getPointer(), c.m_pointer);
      reference->release();
    }
  }
  // The containerView field holds the element's own top-level object, so a reader of that path
  // gets back to the element itself.
  EXPECT_EQ(level.m_containerView, m_view->getTLIObject());
  // The sub-paths go on into the value.
  VariableReference* height = m_view->getVariableReferenceByPath(String("tempMaxContainerSize.height"));
  ASSERT_NE(height, nullptr);
  EXPECT_EQ(height->getPointer(), &level.m_tempMaxContainerSize.height);
  height->release();

  // Twenty names that are written out because they follow no common scheme; the plain item look,
  // which has no state in its name, is among them.
  const char* const all[] = {"marginLeft", "marginRight", "marginTop", "marginBottom", "offsetPosition",
                             "marginNewline", "maxHorizontalSpace", "maxHeightInRows", "irregularItems", "viewMode",
                             "treeViewMode", "itemTextColor", "itemBackgroundColor", "itemBackgroundImageGUID",
                             "itemBackgroundSubImageID", "itemBackgroundType", "tempContainerSizeOnScreen",
                             "tempMaxContainerSize", "tempAverageItemSize", "containerView"};
  // Five states times five members give the other 25 names, for example "item" + "MouseOn" +
  // "TextColor". With the twenty above that is 45, and the font makes 46.
  const char* const states[] = {"OutOfFocus", "MouseOn", "Selected", "SelectedOutOfFocus", "SelectedMouseOn"};
  std::vector<std::string> names(std::begin(all), std::end(all));
  for (const char* state : states) {
    for (const char* member : {"TextColor", "BackgroundColor", "BackgroundImageGUID", "BackgroundSubImageID",
                               "BackgroundType"}) {
      names.push_back(std::string("item") + state + member);
    }
  }
  ASSERT_EQ(names.size() + 1, 46u);  // and "itemTextFont" with a sub-path, above
  for (const std::string& name : names) {
    VariableReference* reference = m_view->getVariableReferenceByPath(String(name.c_str()));
    // Not fatal, so one run reports every name that does not resolve. The null check after it
    // keeps the release from touching a missing reference.
    EXPECT_NE(reference, nullptr) << name;
    if (reference != nullptr) {
      reference->release();
    }
  }
}

// A list set by path must come as an object value: a list is cloned or, borrowed, shared; null
// drops it; any other object leaves it; all of them flag the layout.
TEST_F(ContainerViewElementTest, SettingAListByPathTakesOnlyObjectValuesAndFlagsTheLayout) {
  auto* companion = m_view->getContainerViewElement2DReserved();
  // A new element has the layout flag raised; it is lowered so that the refused set below can be
  // seen to leave it alone.
  companion->setLayoutChanged(FALSE);
  // A number is no object value: the set is refused, and a refused list must not cause a new
  // layout either.
  VariableValue* number = zor_createVariableValue<uint32_t>(String("viewItems"), 3u);
  EXPECT_FALSE(m_view->setVariableValueByPath(String("viewItems"), number));
  number->release();
  EXPECT_FALSE(companion->isLayoutChanged());

  IListOfObjects* list = zor_createObject<IListOfObjects>();
  // Not borrowed, so the element has to take a clone. The different pointer and the lowered
  // by-reference flag below both show that the list passed in was not kept.
  VariableValue* owned = objectValue(list, FALSE);
  EXPECT_TRUE(m_view->setVariableValueByPath(String("viewItems"), owned));
  owned->release();
  EXPECT_TRUE(companion->isLayoutChanged());
  ASSERT_NE(m_view->getViewItems(), nullptr);
  EXPECT_NE(m_view->getViewItems(), list);
  EXPECT_FALSE(levelOf(m_view).m_viewItemsByReference);

  // A view item is an object but no list. The set still answers TRUE and flags the layout, while
  // the list held before stays in place, so TRUE does not mean that the list changed.
  IObject* notAList = zor_createObject<IViewItem<float>>();
  const IListOfObjects* held = m_view->getViewItems();
  companion->setLayoutChanged(FALSE);
  VariableValue* other = objectValue(notAList, TRUE);
  EXPECT_TRUE(m_view->setVariableValueByPath(String("viewItems"), other));
  other->release();
  notAList->release();
  EXPECT_EQ(m_view->getViewItems(), held);
  EXPECT_TRUE(companion->isLayoutChanged());

  VariableValue* borrowed = objectValue(list, TRUE);
  // Taken while the borrowed value already holds a reference. If the count is n here, the set
  // makes it n + 1 and the release of the value brings it back to n, which is why the equality
  // below proves that the element took its own reference.
  const uint32_t references = list->getRefCount();
  EXPECT_TRUE(m_view->setVariableValueByPath(String("columns"), borrowed));
  borrowed->release();
  EXPECT_EQ(m_view->getColumns(), list);
  EXPECT_EQ(list->getRefCount(), references);  // the value's reference went, the element's came
  EXPECT_TRUE(levelOf(m_view).m_columnsByReference);

  // A null object is still an object value, so the set is accepted and the columns are dropped.
  // The list itself survives, because the test has its own reference until the release below.
  VariableValue* none = objectValue(nullptr, FALSE);
  EXPECT_TRUE(m_view->setVariableValueByPath(String("columns"), none));
  none->release();
  EXPECT_EQ(m_view->getColumns(), nullptr);
  list->release();

  // The containerView name can be read by path, as the test above shows, but a set is refused even
  // with the element itself as the value.
  VariableValue* self = objectValue(m_view, TRUE);
  EXPECT_FALSE(m_view->setVariableValueByPath(String("containerView"), self));
  self->release();
}

// Each other settable name raises exactly the flag of its group before the 2D element answers;
// a name that cannot be set raises none.
TEST_F(ContainerViewElementTest, ASetByPathRaisesOnlyTheFlagOfItsGroup) {
  struct Case {
    const char* m_path;
    int m_flag;  // position in changeFlags, -1 for none
  };
  // One name or more from several groups, with the position changeFlags gives its flag:
  // "itemMouseOnBackgroundSubImageID" belongs to the mouse-on background, position 6, and margins
  // and the tree view mode belong to the layout, position 13. The offset and the average size
  // raise nothing.
  const Case cases[] = {
      {"itemTextFont", 0},
      {"itemTextFont.size", 0},
      {"itemTextColor", 1},
      {"itemBackgroundImageGUID", 2},
      {"itemOutOfFocusTextColor", 3},
      {"itemMouseOnBackgroundSubImageID", 6},
      {"itemSelectedBackgroundType", 8},
      {"itemSelectedOutOfFocusBackgroundColor", 10},
      {"itemSelectedMouseOnTextColor", 11},
      {"marginTop", 13},
      {"treeViewMode", 13},
      {"offsetPosition", -1},
      {"tempAverageItemSize", -1},
      {"name", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_path);
    // One element serves all the rows, so the flag of the row before has to be lowered first.
    clearChangeFlags(m_view);
    // The same uint32_t is sent to each name, whatever type the name has. Whether the set succeeds
    // is therefore not checked; only the flags are.
    VariableValue* value = zor_createVariableValue<uint32_t>(String(c.m_path), 1u);
    (void)m_view->setVariableValueByPath(String(c.m_path), value);
    value->release();
    // The whole vector is compared, so a second flag raised beside the expected one fails the row
    // too.
    std::vector<bool> expected(14, false);
    if (c.m_flag >= 0) {
      expected[static_cast<size_t>(c.m_flag)] = true;
    }
    EXPECT_EQ(changeFlags(m_view), expected);
  }
}

// A list is the caller's shared list or the element's own clone; a clone of the element shares a
// shared list again and clones an owned one.
TEST_F(ContainerViewElementTest, ListsAreSharedOrClonedAndCopiesKeepThatChoice) {
  // The first call makes the list, as a new element has none, and the second returns the same one.
  // The caller gets no reference from it.
  IListOfObjects* mutableColumns = m_view->getMutableColumns(FALSE);
  ASSERT_NE(mutableColumns, nullptr);
  EXPECT_EQ(m_view->getMutableColumns(FALSE), mutableColumns);

  IListOfObjects* columns = zor_createObject<IListOfObjects>();
  IObject* column = zor_createObject<IViewColumn<float>>();
  ASSERT_TRUE(columns->pushBack(column));
  // The base count for the rest of the test: sharing the list has to add exactly one to it, and
  // dropping it at the end has to lead back to this number.
  const uint32_t references = columns->getRefCount();
  m_view->setColumns(columns, TRUE);
  EXPECT_EQ(m_view->getColumns(), columns);
  EXPECT_EQ(columns->getRefCount(), references + 1);

  IListOfObjects* items = zor_createObject<IListOfObjects>();
  // The list is cloned while it is still empty. The item pushed into the original afterwards must
  // not show in the element, so its size stays 0.
  m_view->setViewItems(items, FALSE);
  EXPECT_NE(m_view->getViewItems(), items);
  IObject* item = zor_createObject<IViewItem<float>>();
  ASSERT_TRUE(items->pushBack(item));
  EXPECT_EQ(m_view->getViewItems()->getSize(), 0u);

  // The clone follows the choice made for each list separately: the columns are the same object in
  // both elements, while the view items, which the element owns, are cloned once more.
  auto* copy = dynamic_cast<IContainerViewElement2D<float>*>(m_view->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getColumns(), columns);
  EXPECT_NE(copy->getViewItems(), m_view->getViewItems());
  EXPECT_NE(copy->getViewItems(), nullptr);
  copy->release();

  // The clone was released before, so its reference to the shared columns is gone as well, and
  // dropping the element's own must give the starting count.
  m_view->setColumns(nullptr, FALSE);
  EXPECT_EQ(m_view->getColumns(), nullptr);
  EXPECT_EQ(columns->getRefCount(), references);
  m_view->releaseViewItems();
  EXPECT_EQ(m_view->getViewItems(), nullptr);
  item->release();
  items->release();
  column->release();
  columns->release();
}

TEST_F(ContainerViewElementTest, TheCompanionKeepsTheCheckedItemsAndTheLastOne) {
  ContainerViewElement2DReserved<float>* companion = m_view->getContainerViewElement2DReserved();
  // The list of checked items is made on the first request and is the one the plain getter then
  // returns. Clearing drops the list itself: the getter gives null afterwards and not an empty
  // list.
  IListOfObjects* checked = companion->getMutableCheckedItems(FALSE);
  ASSERT_NE(checked, nullptr);
  EXPECT_EQ(companion->getMutableCheckedItems(FALSE), checked);
  EXPECT_EQ(companion->getCheckedItems(), checked);
  companion->clearCheckedItems();
  EXPECT_EQ(companion->getCheckedItems(), nullptr);

  IObject* item = zor_createObject<IViewItem<float>>();
  // The count is followed through each step: the set adds one, setting the same item again adds
  // none, and getting it with TRUE adds one for the caller, which the release takes back.
  const uint32_t own = item->getRefCount();
  companion->setLastCheckedItem(item);
  EXPECT_EQ(item->getRefCount(), own + 1);
  companion->setLastCheckedItem(item);
  EXPECT_EQ(item->getRefCount(), own + 1);
  IObject* last = companion->getLastCheckedItem(TRUE);
  EXPECT_EQ(last, item);
  EXPECT_EQ(item->getRefCount(), own + 2);
  last->release();
  // Null is the way to forget the item; it returns the reference the companion held, so the count
  // is again that of the test alone.
  companion->setLastCheckedItem(nullptr);
  EXPECT_EQ(item->getRefCount(), own);
  EXPECT_EQ(companion->getLastCheckedItem(FALSE), nullptr);
  item->release();
}

// The six look images are resources of the page: collected, and renewed through the map, so a page
// merged with remapped resources keeps its backgrounds.
TEST_F(ContainerViewElementTest, TheSixLookImagesAreCollectedAndReplaced) {
  // The lambdas capture nothing, so they convert to plain function pointers. Entry i of the
  // setters and entry i of the getters must name the same state, because the loops pair them only
  // by position.
  typedef IContainerViewElement2D<float> View;
  typedef void (*Setter)(View*, const GUID_t&);
  typedef const GUID_t& (*Getter)(const View*);
  const Setter setters[] = {
      [](View* p_view, const GUID_t& p_guid) { p_view->setItemBackgroundImageGUID(p_guid); },
      [](View* p_view, const GUID_t& p_guid) { p_view->setItemOutOfFocusBackgroundImageGUID(p_guid); },
      [](View* p_view, const GUID_t& p_guid) { p_view->setItemMouseOnBackgroundImageGUID(p_guid); },
      [](View* p_view, const GUID_t& p_guid) { p_view->setItemSelectedBackgroundImageGUID(p_guid); },
      [](View* p_view, const GUID_t& p_guid) { p_view->setItemSelectedOutOfFocusBackgroundImageGUID(p_guid); },
      [](View* p_view, const GUID_t& p_guid) { p_view->setItemSelectedMouseOnBackgroundImageGUID(p_guid); }};
  const Getter getters[] = {
      [](const View* p_view) -> const GUID_t& { return p_view->getItemBackgroundImageGUID(); },
      [](const View* p_view) -> const GUID_t& { return p_view->getItemOutOfFocusBackgroundImageGUID(); },
      [](const View* p_view) -> const GUID_t& { return p_view->getItemMouseOnBackgroundImageGUID(); },
      [](const View* p_view) -> const GUID_t& { return p_view->getItemSelectedBackgroundImageGUID(); },
      [](const View* p_view) -> const GUID_t& { return p_view->getItemSelectedOutOfFocusBackgroundImageGUID(); },
      [](const View* p_view) -> const GUID_t& { return p_view->getItemSelectedMouseOnBackgroundImageGUID(); }};
  HashMap<GUID_t, GUID_t> map;
  GUID_t images[6];
  GUID_t renewed[6];
  for (int i = 0; i < 6; ++i) {
    // The first bytes run from 1 to 6 for the old images and from 101 to 106 for the new ones. As
    // all twelve differ, an image stored or replaced under the wrong state shows up.
    images[i].m_bytes[0] = static_cast<uint8_t>(i + 1);
    renewed[i].m_bytes[0] = static_cast<uint8_t>(i + 101);
    setters[i](m_view, images[i]);
    map.pushBack(images[i], renewed[i], nullptr);
  }
  HashMultiSet<String, GUID_t> references;
  // FALSE is enough here: the images belong to the element itself, and recursion is needed only
  // for what lies in its lists. They are collected under the "Textures" name, while the templates
  // in the next test go under "Templates".
  m_view->collectResourceGUIDReferences(FALSE, references);
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(references.check(String("Textures"), images[i])) << i;
  }
  // Done after the collecting, since it overwrites the images the first check looks for.
  m_view->replaceGUIDsWhereAvailable(FALSE, map);
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(getters[i](m_view) == renewed[i]) << i;
  }
}

// With recursion the walks go into the items and columns of owned lists, skipping entries of the
// wrong class and null ones with a WARN; a shared list is not walked.
TEST_F(ContainerViewElementTest, TheWalksGoIntoOwnedListsAndSkipForeignEntries) {
  // Each of the three entries gets a template GUID with its own first byte, so the collected set
  // tells which entries the walk reached.
  GUID_t itemLook;
  itemLook.m_bytes[0] = 1;
  GUID_t columnLook;
  columnLook.m_bytes[0] = 2;
  GUID_t foreignLook;
  foreignLook.m_bytes[0] = 3;
  IViewItem<float>* item = zor_createObject<IViewItem<float>>();
  item->getMutableAspectTemplate()->setGUID(itemLook);
  // An item of the double instance is an unrelated class to a float container, so it stands for
  // the foreign entry in the list of items.
  IViewItem<double>* foreign = zor_createObject<IViewItem<double>>();
  foreign->getMutableAspectTemplate()->setGUID(foreignLook);
  IViewColumn<float>* column = zor_createObject<IViewColumn<float>>();
  column->getMutableAspectTemplate()->setGUID(columnLook);
  IListOfObjects* items = m_view->getMutableViewItems(FALSE);
  ASSERT_TRUE(items->pushBack(item));
  ASSERT_TRUE(items->pushBack(foreign));
  IListOfObjects* columns = m_view->getMutableColumns(FALSE);
  ASSERT_TRUE(columns->pushBack(column));
  // The same item goes into the columns as the entry of the wrong class there. Its look is still
  // collected, because the walk also meets it in the view items, where it belongs.
  ASSERT_TRUE(columns->pushBack(item));

  HashMultiSet<String, GUID_t> shallow;
  // The element has no images of its own, so without recursion there is nothing to collect at all.
  m_view->collectResourceGUIDReferences(FALSE, shallow);
  EXPECT_TRUE(shallow.isEmpty());
  HashMultiSet<String, GUID_t> deep;
  // The walk writes its warnings to the standard output, so the call is wrapped to have the text
  // to check. One message comes from each list.
  const std::string log = captureStdout([&] { m_view->collectResourceGUIDReferences(TRUE, deep); });
  EXPECT_TRUE(deep.check(String("Templates"), itemLook));
  EXPECT_TRUE(deep.check(String("Templates"), columnLook));
  EXPECT_FALSE(deep.check(String("Templates"), foreignLook));
  EXPECT_TRUE(contains(log, "] WARN ")) << log;
  EXPECT_TRUE(contains(log, "is no view item of this type, skipped")) << log;
  EXPECT_TRUE(contains(log, "is no view column, skipped")) << log;

  HashMap<GUID_t, GUID_t> map;
  GUID_t renewed;
  renewed.m_bytes[0] = 9;
  // Only the column's look is in the map. The test's column is the object held by the list, so the
  // replacement can be read from it directly afterwards.
  map.pushBack(columnLook, renewed, nullptr);
  (void)captureStdout([&] { m_view->replaceGUIDsWhereAvailable(TRUE, map); });
  EXPECT_TRUE(column->getAspectTemplate().getGUID() == renewed);

  // The element already holds this list and has the only reference to it, so the list has to
  // outlive the change from owned to shared. The columns are dropped as well, since they are still
  // owned and would be walked; what remains has to give an empty set.
  m_view->setViewItems(items, TRUE);  // its own list, now shared
  m_view->setColumns(nullptr, FALSE);
  HashMultiSet<String, GUID_t> shared;
  m_view->collectResourceGUIDReferences(TRUE, shared);
  EXPECT_TRUE(shared.isEmpty());
  item->release();
  foreign->release();
  column->release();
}

// A copy has its own clones and the look; its run-time state is that of a new element. A clear
// keeps only the average item size of the last layout.
TEST_F(ContainerViewElementTest, CopiesAndClearsStartTheRunTimeStateAfresh) {
  // Two kinds of state are prepared: the margin, the background type and the view mode, which a
  // copy takes over, and the checked items, the flags, the width and the sizes, which belong to
  // one element at run time. Each gets a value unlike its default, so that both carrying over and
  // starting afresh can be seen.
  m_view->setMarginRight(3);
  m_view->setItemSelectedBackgroundType(BackgroundTypeEnum::IMAGE);
  m_view->setViewMode(ViewModeEnum::ICONS);
  m_view->getContainerViewElement2DReserved()->getMutableCheckedItems(FALSE);
  clearChangeFlags(m_view);
  // The reference stays usable after clear() below, because the level is part of the view and is
  // reset in place.
  ContainerViewElement2DLevel<float>& level = levelOf(m_view);
  level.m_measuredItemWidth = 40;
  level.m_tempAverageItemSize.width = 7;
  level.m_tempMaxContainerSize.width = 8;
  level.m_tempContainerSizeOnScreen.height = 9;

  auto* copy = dynamic_cast<IContainerViewElement2D<float>*>(m_view->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getMarginRight(), 3.0f);
  EXPECT_EQ(copy->getItemSelectedBackgroundType(), BackgroundTypeEnum::IMAGE);
  EXPECT_EQ(copy->getViewMode(), ViewModeEnum::ICONS);
  // The source's flags were lowered above, so raised flags in the copy cannot have come from it.
  EXPECT_EQ(changeFlags(copy), std::vector<bool>(14, true));
  EXPECT_EQ(copy->getContainerViewElement2DReserved()->getCheckedItems(), nullptr);
  EXPECT_EQ(levelOf(copy).m_measuredItemWidth, 4294967294u);
  copy->release();

  m_view->clear();
  EXPECT_EQ(m_view->getMarginRight(), 0.0f);
  EXPECT_EQ(m_view->getViewMode(), ViewModeEnum::ROWS);
  EXPECT_EQ(m_view->getContainerViewElement2DReserved()->getCheckedItems(), nullptr);
  EXPECT_EQ(level.m_tempMaxContainerSize.width, 0.0f);
  EXPECT_EQ(level.m_tempContainerSizeOnScreen.height, 0.0f);
  EXPECT_EQ(level.m_tempAverageItemSize.width, 7.0f);
  EXPECT_EQ(changeFlags(m_view), std::vector<bool>(14, true));
}

// ---- The item tree ----

typedef IViewItem<float> Item;

// The caller owns the item returned and has to release it once it has been pushed somewhere.
Item* newItem(const char* p_name, uint32_t p_index = 0, bool_t p_opened = FALSE) {
  Item* item = zor_createObject<Item>();
  item->setName(String(p_name));
  item->setIndex(p_index);
  item->setOpened(p_opened);
  return item;
}

// Appends a new item under p_parent (a list or an item); the parent holds the only reference.
Item* addTo(IListOfObjects* p_list, const char* p_name, uint32_t p_index = 0, bool_t p_opened = FALSE) {
  Item* item = newItem(p_name, p_index, p_opened);
  EXPECT_TRUE(p_list->pushBack(item));
  // The push took a reference of its own, so the creator's is given back. The pointer returned
  // stays valid only while the list still holds the item, and the caller must not release it.
  item->release();
  return item;
}
// The same for an item as the parent: it goes through the item's own pushBack, which also makes
// p_parent the parent the child is linked to.
Item* addTo(Item* p_parent, const char* p_name, uint32_t p_index = 0, bool_t p_opened = FALSE) {
  Item* item = newItem(p_name, p_index, p_opened);
  EXPECT_TRUE(p_parent->pushBack(item));
  item->release();
  return item;
}

// The unfolded items as "name:depth".
std::vector<std::string> unfolded(IContainerViewElement2D<float>* p_view) {
  // Copies names and depths into strings, so the result can be compared after the container has
  // changed or gone. A container that has not unfolded anything gives null, which becomes an empty
  // vector here, and an entry of another class shows as "?".
  std::vector<std::string> out;
  IArrayOfObjects* items = p_view->getUnfoldedViewItems(FALSE);
  if (items == nullptr) {
    return out;
  }
  for (uint64_t i = 0; i < items->getSize(); ++i) {
    Item* item = dynamic_cast<Item*>(items->get(static_cast<uint32_t>(i)));
    out.push_back(item == nullptr ? "?" : std::string(item->getName().getData()) + ":" +
                                              std::to_string(item->getTreeDepth()));
  }
  return out;
}

// A(opened: A1(opened: A1a), A2), B, with C under the closed B.
class ContainerViewTreeTest : public ContainerViewElementTest {
 protected:
  void SetUp() override {
    ContainerViewElementTest::SetUp();
    IListOfObjects* items = m_view->getMutableViewItems(FALSE);
    // The indices number the tree in pre-order from 0 for A to 5 for Row3, which lets the find
    // tests tell the items apart by range. Row3 is opened although its parent B is closed, so it
    // stays out of the list until B is opened.
    Item* a = addTo(items, "A", 0, TRUE);
    Item* a1 = addTo(a, "A1", 1, TRUE);
    addTo(a1, "A1a", 2);
    addTo(a, "A2", 3);
    Item* b = addTo(items, "B", 4);
    addTo(b, "Row3", 5, TRUE);
  }
  // Unfolds the whole tree in the given mode and returns the list. The items are marked dirty
  // first, because the container does nothing while its item list is unchanged.
  std::vector<std::string> rebuild(TreeViewModeEnum p_mode) {
    m_view->setTreeViewMode(p_mode);
    m_view->getMutableViewItems(FALSE)->setDirty(TRUE);
    // Any nonzero start would do: an unfolding without a given item has to set the depth back to
    // 0, which the check below would miss if it started there.
    uint32_t depth = 7;
    m_view->unfoldViewItems(nullptr, depth);
    EXPECT_EQ(depth, 0u);
    return unfolded(m_view);
  }
};

TEST_F(ContainerViewTreeTest, OnlyIndentationUnfoldsTheChildrenOfOpenedItems) {
  // The children of A and A1 are listed one level deeper than their parent, and B gives only
  // itself because it is closed. The other two modes list the top items at depth 0, whatever is
  // opened.
  EXPECT_EQ(rebuild(TreeViewModeEnum::INDENTATION),
            (std::vector<std::string>{"A:0", "A1:1", "A1a:2", "A2:1", "B:0"}));
  EXPECT_EQ(rebuild(TreeViewModeEnum::NONE), (std::vector<std::string>{"A:0", "B:0"}));
  EXPECT_EQ(rebuild(TreeViewModeEnum::EXPLORER), (std::vector<std::string>{"A:0", "B:0"}));
}

// A rebuild happens only while the item list is dirty; it drops the unfolded elements and flags
// the layout. Without an item list there is nothing unfolded.
TEST_F(ContainerViewTreeTest, TheUnfoldedItemsAreRebuiltOnlyFromADirtyList) {
  rebuild(TreeViewModeEnum::INDENTATION);
  IArrayOfObjects* first = m_view->getUnfoldedViewItems(FALSE);
  ASSERT_NE(first, nullptr);
  // The unfolding lowers the dirty mark, so the next call has nothing to do until someone raises
  // it again.
  EXPECT_FALSE(m_view->getViewItems()->isDirty());
  ContainerViewElement2DLevel<float>& level = levelOf(m_view);
  // A map is put straight into the level, as nothing in this test would otherwise make one. The
  // element owns it from here on, and its disappearance is the sign of a rebuild.
  level.m_unfoldedElements = zor_createObject<IHashMapOfObjects<GUID_t>>();
  level.m_layoutChanged = FALSE;
  uint32_t depth = 0;
  // A new mode alone rebuilds nothing: the same list with its five entries stays, although NONE
  // would list two.
  m_view->setTreeViewMode(TreeViewModeEnum::NONE);
  m_view->unfoldViewItems(nullptr, depth);
  EXPECT_EQ(m_view->getUnfoldedViewItems(FALSE), first);
  EXPECT_EQ(unfolded(m_view).size(), 5u);
  EXPECT_NE(m_view->getUnfoldedElements(FALSE), nullptr);

  // Now the mode set above takes effect, and the list shrinks from five entries to A and B.
  m_view->getMutableViewItems(FALSE)->setDirty(TRUE);
  m_view->unfoldViewItems(nullptr, depth);
  EXPECT_EQ(m_view->getUnfoldedElements(FALSE), nullptr);
  EXPECT_TRUE(level.m_layoutChanged);
  EXPECT_EQ(unfolded(m_view).size(), 2u);

  // Without items the unfolded list goes as well, and the getter gives null instead of an empty
  // list.
  m_view->releaseViewItems();
  m_view->unfoldViewItems(nullptr, depth);
  EXPECT_EQ(m_view->getUnfoldedViewItems(FALSE), nullptr);
  // An item given without an unfolded array is not listed.
  Item* lone = newItem("lone");
  m_view->unfoldViewItems(lone, depth);
  EXPECT_EQ(m_view->getUnfoldedViewItems(FALSE), nullptr);
  lone->release();
}

// A rebuild leaves a list a caller holds as it was and makes a new one; a list nobody else holds
// is refilled, and the items it no longer lists lose its reference.
TEST_F(ContainerViewTreeTest, ARebuildLeavesAHeldListAloneAndRefillsAnUnheldOne) {
  constexpr uint32_t ANY = Item::ANY_INDEX;
  Item* a = m_view->findViewItemByNameAndIndex(String("A"), ANY, FALSE);
  Item* a1a = m_view->findViewItemByNameAndIndex(String("A1a"), ANY, TRUE);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(a1a, nullptr);
  // The count before any unfolding, when only the tree holds the item. The finds give no
  // reference, so they do not disturb it.
  const uint32_t treeOnly = a1a->getRefCount();
  const std::vector<std::string> opened{"A:0", "A1:1", "A1a:2", "A2:1", "B:0"};
  EXPECT_EQ(rebuild(TreeViewModeEnum::INDENTATION), opened);
  EXPECT_EQ(a1a->getRefCount(), treeOnly + 1);
  // TRUE gives the test a reference of its own, which makes it a second holder of the list. That
  // is what forces the next rebuild to make a new one.
  IArrayOfObjects* held = m_view->getUnfoldedViewItems(TRUE);
  a->setOpened(FALSE);
  EXPECT_EQ(rebuild(TreeViewModeEnum::INDENTATION), (std::vector<std::string>{"A:0", "B:0"}));
  EXPECT_NE(m_view->getUnfoldedViewItems(FALSE), held);
  ASSERT_EQ(held->getSize(), 5u);
  // The old list still has the five entries of the opened tree, with A1a third in pre-order at
  // position 2.
  EXPECT_EQ(held->get(2), a1a);
  held->release();
  // Releasing the held list destroys it and gives its reference back. The count equals that of the
  // tree alone, so what the container keeps between unfoldings holds no counted reference to the
  // item.
  EXPECT_EQ(a1a->getRefCount(), treeOnly);

  // Taken with FALSE, so the container stays the only holder and may reuse the list. The pointer
  // is kept only to show that the same object is refilled twice, first to five entries and then to
  // two.
  IArrayOfObjects* own = m_view->getUnfoldedViewItems(FALSE);
  a->setOpened(TRUE);
  EXPECT_EQ(rebuild(TreeViewModeEnum::INDENTATION), opened);
  EXPECT_EQ(m_view->getUnfoldedViewItems(FALSE), own);
  EXPECT_EQ(a1a->getRefCount(), treeOnly + 1);
  a->setOpened(FALSE);
  EXPECT_EQ(rebuild(TreeViewModeEnum::INDENTATION), (std::vector<std::string>{"A:0", "B:0"}));
  EXPECT_EQ(m_view->getUnfoldedViewItems(FALSE), own);
  EXPECT_EQ(a1a->getRefCount(), treeOnly);
}

// The item of that name anywhere in the tree.
Item* named(IContainerViewElement2D<float>* p_view, const char* p_name) {
  // The search also goes into closed items, so Row3 is found under the closed B. No reference is
  // added; a caller that takes the item out of its parent has to add one first.
  Item* item = p_view->findViewItemByNameAndIndex(String(p_name), Item::ANY_INDEX, TRUE);
  EXPECT_NE(item, nullptr) << p_name;
  return item;
}

// The unfolding of a new container that shares p_view's item list, so keeps nothing yet.
std::vector<std::string> unfoldedFromScratch(IContainerViewElement2D<float>* p_view) {
  IContainerViewElement2D<float>* fresh = zor_createObject<IContainerViewElement2D<float>>();
  fresh->setTreeViewMode(TreeViewModeEnum::INDENTATION);
  // Shared and not cloned, so both containers unfold the very same items, with the changes made to
  // them.
  fresh->setViewItems(p_view->getMutableViewItems(FALSE), TRUE);
  // The rebuild before this one has lowered the dirty mark of the shared list, and without the
  // mark the new container would not unfold. The mark is lowered again afterwards, which is why
  // rebuild raises it each time itself.
  fresh->getMutableViewItems(FALSE)->setDirty(TRUE);
  uint32_t depth = 0;
  fresh->unfoldViewItems(nullptr, depth);
  std::vector<std::string> out = unfolded(fresh);
  fresh->release();
  return out;
}

// The container keeps the tree's shape from one unfolding to the next and walks again only the
// subtrees a change touched: every kind of change made between two unfoldings shows in the second,
// though none of them goes through the container, and the result is the one a container that kept
// nothing gives. A second change after that unfolding shows in the next one too.
TEST_F(ContainerViewTreeTest, TheKeptTreeFollowsEveryChangeOfTheTree) {
  typedef IContainerViewElement2D<float> View;
  // One change of the tree made between two unfoldings. The functions are plain pointers to
  // lambdas without captures, so everything they need is looked up by name in the view passed to
  // them.
  struct Case {
    const char* m_label;
    void (*m_change)(View* p_view);
    std::vector<std::string> m_unfolded;  // empty: only compared with the fresh unfolding
    void (*m_then)(View* p_view) = nullptr;
    // Whether the container may keep the tree after the change: not when an item's link no
    // longer names the parent it is shown under.
    bool m_keeps = true;
  };
  const Case cases[] = {
      {"a child pushed to the back", [](View* v) { addTo(named(v, "A1"), "A1b"); },
       {"A:0", "A1:1", "A1a:2", "A1b:2", "A2:1", "B:0"}},
      {"a child pushed to the front",
       [](View* v) {
         Item* first = newItem("A0");
         EXPECT_TRUE(named(v, "A")->pushFront(first));
         first->release();
       },
       {"A:0", "A0:1", "A1:1", "A1a:2", "A2:1", "B:0"}},
      {"an item pushed onto the item list", [](View* v) {
         Item* first = newItem("Z");
         EXPECT_TRUE(v->getMutableViewItems(FALSE)->pushFront(first));
         first->release();
       },
       {"Z:0", "A:0", "A1:1", "A1a:2", "A2:1", "B:0"}},
      {"a child removed", [](View* v) { EXPECT_TRUE(named(v, "A1")->remove(named(v, "A1a"))); },
       {"A:0", "A1:1", "A2:1", "B:0"}},
      {"an item taken off the item list",
       [](View* v) {
         IListOfObjects* items = v->getMutableViewItems(FALSE);
         auto b = items->find(named(v, "B"));
         items->remove(b);
       },
       {"A:0", "A1:1", "A1a:2", "A2:1"}},
      {"an item moved to another parent",
       [](View* v) {
         Item* row = named(v, "Row3");
         // B holds the only reference to the row, so the removal would destroy it. The extra
         // reference carries it over to A1, which takes its own on the push, and is then given
         // back.
         row->addRef();
         EXPECT_TRUE(named(v, "B")->remove(row));
         EXPECT_TRUE(named(v, "A1")->pushBack(row));
         row->release();
       },
       {"A:0", "A1:1", "A1a:2", "Row3:2", "A2:1", "B:0"}},
      {"children cleared", [](View* v) { named(v, "A1")->clearNodes(); },
       {"A:0", "A1:1", "A2:1", "B:0"}},
      // A copy into an item, of its children or of all of it, keeps the item under its parent: the
      // container keeps the tree, and a further change of the item still reaches it.
      {"children copied from another item",
       [](View* v) { named(v, "A1")->setItems(named(v, "B"), TRUE); },
       {"A:0", "A1:1", "Row3:2", "A2:1", "B:0"}, [](View* v) { named(v, "A1")->setOpened(FALSE); }},
      {"an item folded", [](View* v) { named(v, "A1")->setOpened(FALSE); },
       {"A:0", "A1:1", "A2:1", "B:0"}},
      {"an item unfolded", [](View* v) { named(v, "B")->setOpened(TRUE); },
       {"A:0", "A1:1", "A1a:2", "A2:1", "B:0", "Row3:1"}},
      {"an item given a folded item's state by a copy",
       [](View* v) {
         // The source is closed and has one child. A1 takes its name and state, so "F:1" appears
         // in its place and F1 stays unlisted until the second step opens F.
         Item* folded = newItem("F");
         addTo(folded, "F1");
         named(v, "A1")->copy(folded);
         folded->release();
       },
       {"A:0", "F:1", "A2:1", "B:0"}, [](View* v) { named(v, "F")->setOpened(TRUE); }},
      // A hidden item stays listed: the layout leaves it out.
      {"an item hidden", [](View* v) { named(v, "A1a")->setHidden(TRUE); },
       {"A:0", "A1:1", "A1a:2", "A2:1", "B:0"}},
      {"a depth written by someone else", [](View* v) { named(v, "A1")->setTreeDepth(9); },
       {"A:0", "A1:1", "A1a:2", "A2:1", "B:0"}},
      {"an opened subtree read from a document",
       [](View* v) {
         // The subtree comes out of a document with its child and its opened state already in
         // place, so the container sees them only through the push of X. X lands at depth 2 under
         // A1 and X1 at depth 3.
         Item* stored = newItem("X", 0, TRUE);
         addTo(stored, "X1");
         IObject* read = zor_element_test::readDocument("XmlDeserializer",
                                                     zor_element_test::writeDocument("XmlSerializer", stored));
         stored->release();
         Item* subtree = read != nullptr ? dynamic_cast<Item*>(read) : nullptr;
         ASSERT_NE(subtree, nullptr);
         EXPECT_TRUE(named(v, "A1")->pushBack(subtree));
         subtree->release();
       },
       {"A:0", "A1:1", "A1a:2", "X:2", "X1:3", "A2:1", "B:0"}},
      {"an item with shown descendants folded, then opened again", [](View* v) { named(v, "A")->setOpened(FALSE); },
       {"A:0", "B:0"}, [](View* v) { named(v, "A")->setOpened(TRUE); }},
      {"an item unfolded, then a child pushed under its opened child",
       [](View* v) { named(v, "B")->setOpened(TRUE); }, {"A:0", "A1:1", "A1a:2", "A2:1", "B:0", "Row3:1"},
       [](View* v) { addTo(named(v, "Row3"), "Row3a"); }},
      {"a child pushed under a folded item, then the item opened", [](View* v) { addTo(named(v, "Row3"), "R1"); },
       {"A:0", "A1:1", "A1a:2", "A2:1", "B:0"}, [](View* v) { named(v, "B")->setOpened(TRUE); }},
      {"a grandchild unfolded, then its new child folded",
       [](View* v) {
         // A1a starts closed, so its new child G would stay unlisted; opening it in the same step
         // makes both changes arrive in one unfolding.
         addTo(named(v, "A1a"), "G");
         named(v, "A1a")->setOpened(TRUE);
       },
       {"A:0", "A1:1", "A1a:2", "G:3", "A2:1", "B:0"}, [](View* v) { named(v, "A1")->setOpened(FALSE); }},
      // So does a clear.
      {"an item cleared, then its parent folded", [](View* v) { named(v, "A1")->clear(); },
       {"A:0", "Unnamed:1", "A2:1", "B:0"}, [](View* v) { named(v, "A")->setOpened(FALSE); }},
      // The item is listed by both parents, linked to the last one only; its later change reaches
      // that one alone.
      {"an item pushed under a second parent that the first still lists, then folded",
       [](View* v) { EXPECT_TRUE(named(v, "B")->pushBack(named(v, "A1"))); },
       {"A:0", "A1:1", "A1a:2", "A2:1", "B:0"}, [](View* v) { named(v, "A1")->setOpened(FALSE); }, false},
      // Another container showing a subtree at its top writes other depths into its items.
      {"a subtree unfolded by another container at another depth",
       [](View* v) {
         // The other container shows A1 at its top and so writes depth 0 into A1 and 1 into A1a.
         // The first container must list them at 1 and 2 again, although neither the shape nor the
         // opened state of its tree has changed.
         View* other = zor_createObject<View>();
         other->setTreeViewMode(TreeViewModeEnum::INDENTATION);
         EXPECT_TRUE(other->getMutableViewItems(FALSE)->pushBack(named(v, "A1")));
         other->getMutableViewItems(FALSE)->setDirty(TRUE);
         uint32_t depth = 0;
         other->unfoldViewItems(nullptr, depth);
         EXPECT_EQ(unfolded(other), (std::vector<std::string>{"A1:0", "A1a:1"}));
         other->release();
       },
       {"A:0", "A1:1", "A1a:2", "A2:1", "B:0"}, [](View* v) { named(v, "A2")->setTreeDepth(5); }},
  };
  for (const Case& c : cases) {
    // The fixture is torn down and set up by hand, so each case starts from a new container and an
    // untouched tree. The order matters: the element made for the test, or by the case before, is
    // released first, and the framework's own TearDown releases the last one.
    TearDown();
    SetUp();
    const std::vector<std::string> before{"A:0", "A1:1", "A1a:2", "A2:1", "B:0"};
    ASSERT_EQ(rebuild(TreeViewModeEnum::INDENTATION), before) << c.m_label;
    // Unchanged, the kept tree gives the same list again.
    ASSERT_EQ(rebuild(TreeViewModeEnum::INDENTATION), before) << c.m_label;
    c.m_change(m_view);
    // Taken before the comparison below, since the new container writes depths into the same items
    // and lowers the dirty mark of the same list.
    const std::vector<std::string> changed = rebuild(TreeViewModeEnum::INDENTATION);
    if (!c.m_unfolded.empty()) {
      EXPECT_EQ(changed, c.m_unfolded) << c.m_label;
    }
    EXPECT_EQ(changed, unfoldedFromScratch(m_view)) << c.m_label;
    EXPECT_EQ(levelOf(m_view).m_keptTreeCurrent == TRUE, c.m_keeps) << c.m_label;
    if (c.m_then != nullptr) {
      // This step runs on a tree the container has already updated once, so it fails if the first
      // update left the kept links wrong even though its list came out right.
      c.m_then(m_view);
      const std::vector<std::string> then = rebuild(TreeViewModeEnum::INDENTATION);
      EXPECT_EQ(then, unfoldedFromScratch(m_view)) << c.m_label << ", then";
    }
  }
}

TEST_F(ContainerViewTreeTest, TheFindsWalkThePreOrderByExactNameOrPatternAndRange) {
  constexpr uint32_t ANY = Item::ANY_INDEX;
  // Without recursion only A and B are searched, and A1a lies two levels down.
  Item* found = m_view->findViewItemByNameAndIndex(String("A1a"), ANY, FALSE);
  EXPECT_EQ(found, nullptr);
  found = m_view->findViewItemByNameAndIndex(String("A1a"), ANY, TRUE);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->getIndex(), 2u);
  // The index has to match along with the name: A1a has index 2, so asking for 3 finds nothing.
  EXPECT_EQ(m_view->findViewItemByNameAndIndex(String("A1a"), 3, TRUE), nullptr);
  // The search for a single item takes the name literally, so "A*" matches no item here, while the
  // search for several items treats it as a pattern.
  EXPECT_EQ(m_view->findViewItemByNameAndIndex(String("A*"), ANY, TRUE), nullptr);

  // ANY at both ends puts no limit on the index. The order is that of the tree, each parent ahead
  // of its children. The list belongs to the caller and has to be released.
  IListOfObjects* all = m_view->findViewItemsByNameAndIndexRange(String("A*"), ANY, ANY, TRUE, nullptr);
  EXPECT_EQ(zor_view_test::itemsOf(all), (std::vector<std::string>{"A/0", "A1/1", "A1a/2", "A2/3"}));
  all->release();
  // Both ends of the range count: 2, 3 and 4 are in, while A and A1 lie below it and Row3 with
  // index 5 lies above.
  IListOfObjects* ranged = m_view->findViewItemsByNameAndIndexRange(String("*"), 2, 4, TRUE, nullptr);
  EXPECT_EQ(zor_view_test::itemsOf(ranged), (std::vector<std::string>{"A1a/2", "A2/3", "B/4"}));
  ranged->release();
  // Without a star the name has to match in full, so "Row" does not find Row3. No match gives an
  // empty list.
  IListOfObjects* row = m_view->findViewItemsByNameAndIndexRange(String("Row"), ANY, ANY, TRUE, nullptr);
  EXPECT_EQ(zor_view_test::itemsOf(row), (std::vector<std::string>{}));
  row->release();
  // The pattern would match Row3, but without recursion the search does not go below B.
  IListOfObjects* top = m_view->findViewItemsByNameAndIndexRange(String("Row*"), ANY, ANY, FALSE, nullptr);
  EXPECT_EQ(zor_view_test::itemsOf(top), (std::vector<std::string>{}));
  top->release();

  m_view->releaseViewItems();
  // With no item list at all the answer is null, unlike the empty list for a search that finds
  // nothing, so a caller has to check before using or releasing it.
  EXPECT_EQ(m_view->findViewItemsByNameAndIndexRange(String("A"), ANY, ANY, TRUE, nullptr), nullptr);
  EXPECT_EQ(m_view->findViewItemByNameAndIndex(String("A"), ANY, TRUE), nullptr);
}

// A chain of opened items deeper than the bound is unfolded and searched down to the bound only,
// with a WARN where the unfolding stops.
TEST_F(ContainerViewElementTest, WalksOfTheItemTreeStopAtTheDepthBound) {
  // The bound is pinned to its number, because the text of the warning checked below contains 255.
  const uint32_t bound = ContainerViewSteps::MAX_TREE_DEPTH;
  ASSERT_EQ(bound, 256u);
  IListOfObjects* items = m_view->getMutableViewItems(FALSE);
  Item* parent = addTo(items, "level", 0, TRUE);
  // Makes one chain of 296 opened items at depths 0 to 295, 40 more than the bound. Each index
  // equals the item's depth, so a search by index asks for exactly one level.
  for (uint32_t depth = 1; depth < bound + 40; ++depth) {
    parent = addTo(parent, "level", depth, TRUE);
  }
  m_view->setTreeViewMode(TreeViewModeEnum::INDENTATION);
  items->setDirty(TRUE);
  uint32_t depth = 0;
  const std::string log = captureStdout([&] { m_view->unfoldViewItems(nullptr, depth); });
  // Depths 0 to 255 make 256 entries. The item at depth 255 is still listed and is the one the
  // warning names; only its children are left out.
  EXPECT_EQ(m_view->getUnfoldedViewItems(FALSE)->getSize(), bound);
  EXPECT_TRUE(contains(log, "is 255 levels down: its children are not unfolded")) << log.substr(0, 400);
  // The searches stop at the same place as the unfolding: index 255 is the last one found, and
  // index 256 exists in the chain but is not reached.
  EXPECT_NE(m_view->findViewItemByNameAndIndex(String("level"), bound - 1, TRUE), nullptr);
  EXPECT_EQ(m_view->findViewItemByNameAndIndex(String("level"), bound, TRUE), nullptr);
  IListOfObjects* found =
      m_view->findViewItemsByNameAndIndexRange(String("level"), Item::ANY_INDEX, Item::ANY_INDEX, TRUE, nullptr);
  // All items in the chain have the same name, so the number found is the number of levels
  // searched.
  EXPECT_EQ(found->getSize(), bound);
  found->release();
}

}  // namespace zor_container_view_element_test
