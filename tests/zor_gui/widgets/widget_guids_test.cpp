// The three GUID operations of the widgets, items and columns: which image GUIDs each class files
// under "Textures", how a replacement map renames them, and how a list view walks its children
// (items before columns, own lists only, null and foreign entries passed over). Every case runs in
// both instances.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "zor_common/base/guid.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/containers/list.h"
#include "zor_common/gui/i_form_window_widget.h"
#include "zor_common/gui/i_frame_box_widget.h"
#include "zor_common/gui/i_list_column_2d.h"
#include "zor_common/gui/i_list_item.h"
#include "zor_common/gui/i_list_view_widget.h"
#include "zor_common/gui/i_menu_box_widget.h"
#include "zor_common/gui/i_menu_item.h"
#include "zor_common/gui/i_picture_box_widget.h"
#include "zor_common/gui/i_scroll_bar_widget.h"
#include "zor_common/gui/i_scroll_client_area_widget.h"
#include "zor_common/gui/i_separator_widget.h"
#include "zor_common/gui/i_tab_page_item.h"
#include "zor_common/gui/i_tab_strip_widget.h"
#include "zor_common/gui/i_table_widget.h"
#include "zor_common/gui/i_tree_item.h"
#include "zor_common/gui/i_tree_view_widget.h"
#include "zor_common/records/resource_id.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/runtime/data_file.h"
#include "zor_core/core_test_support.h"
#include "zor_gui/lists/menu_box_fill.h"
#include "zor_gui/lists/tab_strip_fill.h"
#include "zor_gui/widgets/box_widgets_fill.h"
#include "zor_gui/widgets/widget_test_support.h"

namespace zor_widget_guids_test {

using namespace zor;

const GUID_t A = zor_makeGUID("a1000000-0000-4000-8000-000000000001");
const GUID_t B = zor_makeGUID("b2000000-0000-4000-8000-000000000002");
const GUID_t C = zor_makeGUID("c3000000-0000-4000-8000-000000000003");
const GUID_t D = zor_makeGUID("d4000000-0000-4000-8000-000000000004");
const GUID_t E = zor_makeGUID("e5000000-0000-4000-8000-000000000005");
const GUID_t POPUP = zor_makeGUID("f6000000-0000-4000-8000-000000000006");
const GUID_t NULL_GUID = GUID_t();

std::vector<GUID_t> filed(const HashMultiSet<String, GUID_t>& p_set, const char* p_category) {
  std::vector<GUID_t> out;
  auto it = p_set.findConst(String(p_category));
  if (it != p_set.endConst()) {
    for (auto value = it->m_second.beginConst(); value != it->m_second.endConst(); ++value) {
      out.push_back(*value);
    }
  }
  return out;
}

std::vector<GUID_t> sorted(std::vector<GUID_t> p_guids) {
  std::sort(p_guids.begin(), p_guids.end(),
            [](const GUID_t& p_a, const GUID_t& p_b) { return std::memcmp(&p_a, &p_b, sizeof(GUID_t)) < 0; });
  return p_guids;
}

std::vector<GUID_t> listed(const List<GUID_t>& p_list) {
  std::vector<GUID_t> out;
  for (auto it = p_list.beginConst(); it != p_list.endConst(); ++it) {
    out.push_back(*it);
  }
  return out;
}

// The image fields of one class, read and set by their position in the class's key order.
struct Images {
  size_t m_count;
  std::function<ResourceID(IObject*, size_t)> m_get;
  std::function<void(IObject*, size_t, const GUID_t&, uint32_t)> m_set;
};

#define ZOR_IMAGE_GET(p_index, p_name)                                                          \
  case p_index:                                                                                 \
    return ResourceID(as->get##p_name##ImageGUIDRef(), as->get##p_name##ImageSubDataID());
#define ZOR_IMAGE_SET(p_index, p_name)         \
  case p_index:                                \
    as->set##p_name##ImageGUIDRef(p_guid);     \
    as->set##p_name##ImageSubDataID(p_sub);    \
    break;

#define ZOR_LIST_VIEW_IMAGES(X)         \
  X(0, Background)                      \
  X(1, ItemBackground)                  \
  X(2, ItemOutOfFocusBackground)        \
  X(3, ItemMouseOnBackground)           \
  X(4, ItemSelectedBackground)          \
  X(5, ItemSelectedOutOfFocusBackground) \
  X(6, ItemSelectedMouseOnBackground)
#define ZOR_ICON_IMAGES(X)        \
  X(0, Icon)                      \
  X(1, IconOutOfFocus)            \
  X(2, IconMouseOn)               \
  X(3, IconClick)                 \
  X(4, IconGray)                  \
  X(5, IconSelected)              \
  X(6, IconSelectedOutOfFocus)    \
  X(7, IconSelectedMouseOn)       \
  X(8, IconSelectedClick)         \
  X(9, IconSelectedGray)
#define ZOR_BACKGROUND_IMAGE(X) X(0, Background)

#define ZOR_IMAGES_OF(p_interface, p_list, p_count)                                           \
  Images {                                                                                    \
    p_count,                                                                                  \
        [](IObject* p_object, size_t p_index) -> ResourceID {                                 \
          auto* as = dynamic_cast<p_interface*>(p_object);                                    \
          switch (p_index) { p_list(ZOR_IMAGE_GET) }                                          \
          return ResourceID();                                                                \
        },                                                                                    \
        [](IObject* p_object, size_t p_index, const GUID_t& p_guid, uint32_t p_sub) {         \
          auto* as = dynamic_cast<p_interface*>(p_object);                                    \
          switch (p_index) { p_list(ZOR_IMAGE_SET) }                                          \
        }                                                                                     \
  }

template <typename T>
Images listViewImages() {
  return ZOR_IMAGES_OF(IListViewWidget<T>, ZOR_LIST_VIEW_IMAGES, 7);
}
template <typename T>
Images itemImages() {
  return ZOR_IMAGES_OF(IListItem<T>, ZOR_ICON_IMAGES, 10);
}
template <typename T>
Images columnImages() {
  return ZOR_IMAGES_OF(IListColumn2D<T>, ZOR_ICON_IMAGES, 10);
}
template <typename I>
Images backgroundImage() {
  return ZOR_IMAGES_OF(I, ZOR_BACKGROUND_IMAGE, 1);
}
Images noImages() {
  return Images{0, [](IObject*, size_t) { return ResourceID(); }, [](IObject*, size_t, const GUID_t&, uint32_t) {}};
}

// One class of the walk: how to make one, and the image fields it answers for itself.
struct ClassCase {
  const char* m_name;
  std::function<IObject*()> m_make;
  Images m_images;
  bool m_widget;
};

template <typename I>
std::function<IObject*()> maker() {
  return [] { return static_cast<IObject*>(zor_createObject<I>()); };
}

template <typename T>
std::vector<ClassCase> classCases() {
  return {
      {"list view", maker<IListViewWidget<T>>(), listViewImages<T>(), true},
      {"tree view", maker<ITreeViewWidget<T>>(), listViewImages<T>(), true},
      {"menu box", maker<IMenuBoxWidget<T>>(), listViewImages<T>(), true},
      {"tab strip", maker<ITabStripWidget<T>>(), listViewImages<T>(), true},
      {"list item", maker<IListItem<T>>(), itemImages<T>(), false},
      {"tree item", maker<ITreeItem<T>>(), itemImages<T>(), false},
      {"menu item", maker<IMenuItem<T>>(), itemImages<T>(), false},
      {"tab page item", maker<ITabPageItem<T>>(), itemImages<T>(), false},
      {"list column", maker<IListColumn2D<T>>(), columnImages<T>(), false},
      {"form window", maker<IFormWindowWidget<T>>(), backgroundImage<IFormWindowWidget<T>>(), true},
      {"frame box", maker<IFrameBoxWidget<T>>(), backgroundImage<IFrameBoxWidget<T>>(), true},
      {"picture box", maker<IPictureBoxWidget<T>>(), backgroundImage<IPictureBoxWidget<T>>(), true},
      {"scroll client area", maker<IScrollClientAreaWidget<T>>(), backgroundImage<IScrollClientAreaWidget<T>>(),
       true},
      {"separator", maker<ISeparatorWidget<T>>(), noImages(), true},
      {"table", maker<ITableWidget<T>>(), noImages(), true},
      {"scroll bar", maker<IScrollBarWidget<T>>(), noImages(), true},
  };
}

template <typename T>
class WidgetGuidsTest : public zor_gui_test::GuiTest {};

typedef ::testing::Types<float, double> Instances;
TYPED_TEST_SUITE(WidgetGuidsTest, Instances);

// Each field in turn gets one of A, B, A, C, null, B: a GUID held by several fields is filed once
// under "Textures" and a null one not at all; a widget's popup template is its one "Templates"
// entry, and a class without images of its own answers exactly that.
TYPED_TEST(WidgetGuidsTest, EachClassFilesItsSetImagesOnceUnderTextures) {
  const GUID_t cycle[] = {A, B, A, C, NULL_GUID, B};
  for (const ClassCase& c : classCases<TypeParam>()) {
    SCOPED_TRACE(c.m_name);
    IObject* object = c.m_make();
    ASSERT_NE(object, nullptr);
    HashMultiSet<String, GUID_t> empty;
    object->collectResourceGUIDReferences(TRUE, empty);
    EXPECT_TRUE(empty.isEmpty());

    std::vector<GUID_t> expected;
    for (size_t i = 0; i < c.m_images.m_count; ++i) {
      const GUID_t& guid = cycle[i % 6];
      c.m_images.m_set(object, i, guid, 7);
      if (guid != NULL_GUID && std::find(expected.begin(), expected.end(), guid) == expected.end()) {
        expected.push_back(guid);
      }
    }
    if (c.m_widget) {
      dynamic_cast<IWidget<TypeParam>*>(object)->getMutablePopupMenuBoxTemplateReference().setGUID(POPUP);
    }
    HashMultiSet<String, GUID_t> refs;
    object->collectResourceGUIDReferences(FALSE, refs);
    EXPECT_EQ(sorted(filed(refs, "Textures")), sorted(expected));
    EXPECT_EQ(filed(refs, "Templates"), c.m_widget ? std::vector<GUID_t>{POPUP} : std::vector<GUID_t>());
    EXPECT_EQ(refs.getSize(), (expected.empty() ? 0u : 1u) + (c.m_widget ? 1u : 0u));

    // Images are references: the identity walk appends the object's own GUID alone.
    const GUID_t own = object->getGUID();
    List<GUID_t> identities;
    object->collectGUIDsWhereAvailable(TRUE, identities);
    EXPECT_EQ(listed(identities), std::vector<GUID_t>{own});
    object->release();
  }
}

// With A to B and B to C each field is looked up once: A becomes B and B becomes C, E (no key)
// stays, every sub-image stays, and a null field stays null though the map holds null. The
// object is not marked dirty.
TYPED_TEST(WidgetGuidsTest, ReplacementRenamesEachSetImageByOneLookUpAndKeepsItsSubImage) {
  HashMap<GUID_t, GUID_t> map;
  (void)map.pushBack(A, B, nullptr);
  (void)map.pushBack(B, C, nullptr);
  (void)map.pushBack(NULL_GUID, D, nullptr);
  const GUID_t before[] = {A, B, E, NULL_GUID};
  const GUID_t after[] = {B, C, E, NULL_GUID};
  for (const ClassCase& c : classCases<TypeParam>()) {
    if (c.m_images.m_count == 0) {
      continue;
    }
    SCOPED_TRACE(c.m_name);
    IObject* object = c.m_make();
    for (size_t i = 0; i < c.m_images.m_count; ++i) {
      c.m_images.m_set(object, i, before[i % 4], static_cast<uint32_t>(10 + i));
    }
    object->setDirty(FALSE);
    object->replaceGUIDsWhereAvailable(FALSE, map);
    for (size_t i = 0; i < c.m_images.m_count; ++i) {
      SCOPED_TRACE(i);
      const ResourceID image = c.m_images.m_get(object, i);
      EXPECT_EQ(image.m_guid, after[i % 4]);
      EXPECT_EQ(image.m_subDataID, 10 + i);
    }
    EXPECT_FALSE(object->isDirty());
    object->release();
  }
}

// A list view with its own item and column lists, the column pushed first; each child has an icon
// of its own and a GUID, and the second item's click icon is the view's background (A).
template <typename T, typename V>
struct Tree {
  V* m_view = zor_createObject<V>();
  IListItem<T>* m_items[2] = {zor_createObject<IMenuItem<T>>(), zor_createObject<ITabPageItem<T>>()};
  IListColumn2D<T>* m_column = zor_createObject<IListColumn2D<T>>();
  ITreeItem<T>* m_subItem = zor_createObject<ITreeItem<T>>();

  Tree() {
    m_view->setBackgroundImageGUIDRef(A);
    EXPECT_TRUE(m_view->getMutableColumns(FALSE)->pushBack(m_column));
    m_column->setIconImageGUIDRef(D);
    m_items[0]->setIconImageGUIDRef(B);
    m_items[1]->setIconSelectedImageGUIDRef(C);
    m_items[1]->setIconClickImageGUIDRef(A);
    m_subItem->setIconGrayImageGUIDRef(E);
    EXPECT_TRUE(m_items[0]->pushBack(m_subItem));
    for (IListItem<T>* item : m_items) {
      EXPECT_TRUE(m_view->getMutableListItems(FALSE)->pushBack(item));
    }
    for (IObject* object : std::initializer_list<IObject*>{m_view, m_items[0], m_items[1], m_column, m_subItem}) {
      (void)object->getGUID();
    }
  }
  ~Tree() {
    m_subItem->release();
    m_column->release();
    for (IListItem<T>* item : m_items) {
      item->release();
    }
    m_view->release();
  }
};

template <typename T, typename V>
void checkChildWalks() {
  Tree<T, V> tree;
  const GUID_t view = tree.m_view->getGUID();
  const GUID_t first = tree.m_items[0]->getGUID();
  const GUID_t sub = tree.m_subItem->getGUID();
  const GUID_t second = tree.m_items[1]->getGUID();
  const GUID_t column = tree.m_column->getGUID();

  HashMultiSet<String, GUID_t> shallow;
  tree.m_view->collectResourceGUIDReferences(FALSE, shallow);
  EXPECT_EQ(filed(shallow, "Textures"), std::vector<GUID_t>{A});
  HashMultiSet<String, GUID_t> deep;
  tree.m_view->collectResourceGUIDReferences(TRUE, deep);
  EXPECT_EQ(filed(deep, "Textures"), (std::vector<GUID_t>{A, E, B, C, D}));

  List<GUID_t> own;
  tree.m_view->collectGUIDsWhereAvailable(FALSE, own);
  EXPECT_EQ(listed(own), std::vector<GUID_t>{view});
  List<GUID_t> all;
  tree.m_view->collectGUIDsWhereAvailable(TRUE, all);
  EXPECT_EQ(listed(all), (std::vector<GUID_t>{view, first, sub, second, column}));

  HashMap<GUID_t, GUID_t> map;
  (void)map.pushBack(B, A, nullptr);
  (void)map.pushBack(D, A, nullptr);
  (void)map.pushBack(E, A, nullptr);
  (void)map.pushBack(second, POPUP, nullptr);
  tree.m_view->replaceGUIDsWhereAvailable(FALSE, map);
  EXPECT_EQ(tree.m_items[0]->getIconImageGUIDRef(), B);
  EXPECT_EQ(tree.m_items[1]->getGUID(), second);
  tree.m_view->replaceGUIDsWhereAvailable(TRUE, map);
  EXPECT_EQ(tree.m_items[0]->getIconImageGUIDRef(), A);
  EXPECT_EQ(tree.m_subItem->getIconGrayImageGUIDRef(), A);
  EXPECT_EQ(tree.m_column->getIconImageGUIDRef(), A);
  EXPECT_EQ(tree.m_items[1]->getIconSelectedImageGUIDRef(), C);
  EXPECT_EQ(tree.m_items[1]->getGUID(), POPUP);
}

// The children are visited only with the flag, the items before the columns whatever order they
// were filled in; the same for every list view class. An item's sub-items are reached through its
// base levels, so their images are filed before the item's own.
TYPED_TEST(WidgetGuidsTest, AListViewWalksItsItemsThenItsColumnsOnlyWhenRecursive) {
  {
    SCOPED_TRACE("list view");
    checkChildWalks<TypeParam, IListViewWidget<TypeParam>>();
  }
  {
    SCOPED_TRACE("menu box");
    checkChildWalks<TypeParam, IMenuBoxWidget<TypeParam>>();
  }
  {
    SCOPED_TRACE("tab strip");
    checkChildWalks<TypeParam, ITabStripWidget<TypeParam>>();
  }
}

// A list attached by reference is its owner's: none of the three operations goes into it.
TYPED_TEST(WidgetGuidsTest, SharedListsAreLeftToTheirOwner) {
  Tree<TypeParam, IListViewWidget<TypeParam>> owner;
  IListViewWidget<TypeParam>* borrower = zor_createObject<IListViewWidget<TypeParam>>();
  borrower->setListItems(owner.m_view->getListItems(), TRUE);
  borrower->setColumns(owner.m_view->getColumns(), TRUE);
  const GUID_t own = borrower->getGUID();
  const GUID_t item = owner.m_items[0]->getGUID();

  HashMultiSet<String, GUID_t> refs;
  borrower->collectResourceGUIDReferences(TRUE, refs);
  EXPECT_TRUE(refs.isEmpty());
  List<GUID_t> identities;
  borrower->collectGUIDsWhereAvailable(TRUE, identities);
  EXPECT_EQ(listed(identities), std::vector<GUID_t>{own});
  HashMap<GUID_t, GUID_t> map;
  (void)map.pushBack(B, C, nullptr);
  (void)map.pushBack(item, D, nullptr);
  borrower->replaceGUIDsWhereAvailable(TRUE, map);
  EXPECT_EQ(owner.m_items[0]->getIconImageGUIDRef(), B);
  EXPECT_EQ(owner.m_items[0]->getGUID(), item);
  borrower->release();
}

// A null entry or an object of another kind, set through the lists' interface, is passed over with
// one warning naming its list, and the walk goes on to the entries after it.
TYPED_TEST(WidgetGuidsTest, NullAndForeignChildrenArePassedOverWithOneWarningAList) {
  Tree<TypeParam, IListViewWidget<TypeParam>> tree;
  IListOfObjects* items = tree.m_view->getMutableListItems(FALSE);
  IListOfObjects* columns = tree.m_view->getMutableColumns(FALSE);
  IWidget<TypeParam>* stranger = zor_createObject<IWidget<TypeParam>>();
  stranger->getMutablePopupMenuBoxTemplateReference().setGUID(POPUP);
  EXPECT_TRUE(items->pushFront(nullptr));
  EXPECT_TRUE(items->pushBack(stranger));
  EXPECT_TRUE(columns->pushFront(tree.m_items[1]));
  EXPECT_TRUE(columns->pushBack(nullptr));

  HashMultiSet<String, GUID_t> refs;
  const std::string log = zor_core_test::captureStdout([&] { tree.m_view->collectResourceGUIDReferences(TRUE, refs); });
  EXPECT_EQ(filed(refs, "Textures"), (std::vector<GUID_t>{A, E, B, C, D}));
  EXPECT_TRUE(filed(refs, "Templates").empty());
  const auto count = [&log](const std::string& p_part) {
    size_t found = 0;
    for (size_t at = log.find(p_part); at != std::string::npos; at = log.find(p_part, at + 1)) {
      ++found;
    }
    return found;
  };
  EXPECT_EQ(count("WARN"), 2u) << log;
  EXPECT_EQ(count("\"listItems\" holds 2 null or foreign entries"), 1u) << log;
  EXPECT_EQ(count("\"columns\" holds 2 null or foreign entries"), 1u) << log;

  HashMap<GUID_t, GUID_t> map;
  (void)map.pushBack(D, A, nullptr);
  const std::string replaced =
      zor_core_test::captureStdout([&] { tree.m_view->replaceGUIDsWhereAvailable(TRUE, map); });
  EXPECT_EQ(tree.m_column->getIconImageGUIDRef(), A);
  EXPECT_TRUE(zor_core_test::contains(replaced, "\"listItems\"")) << replaced;
  List<GUID_t> identities;
  (void)zor_core_test::captureStdout([&] { tree.m_view->collectGUIDsWhereAvailable(TRUE, identities); });
  EXPECT_EQ(listed(identities).size(), 5u);
  stranger->release();
}

// The viewer's regeneration on a loaded page: every identity of the tree is new and distinct, and
// the images, which are references, keep their GUIDs.
TYPED_TEST(WidgetGuidsTest, RegenerationRenewsEveryIdentityAndKeepsTheImages) {
  Tree<TypeParam, IMenuBoxWidget<TypeParam>> tree;
  List<GUID_t> before;
  tree.m_view->collectGUIDsWhereAvailable(TRUE, before);
  ASSERT_EQ(before.getSize(), 5u);
  tree.m_view->regenerateGUIDsWhereAvailable(TRUE);
  List<GUID_t> after;
  tree.m_view->collectGUIDsWhereAvailable(TRUE, after);
  std::vector<GUID_t> all = listed(before);
  for (const GUID_t& guid : listed(after)) {
    all.push_back(guid);
  }
  std::vector<GUID_t> unique = sorted(all);
  unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
  EXPECT_EQ(unique.size(), 10u);
  HashMultiSet<String, GUID_t> refs;
  tree.m_view->collectResourceGUIDReferences(TRUE, refs);
  EXPECT_EQ(filed(refs, "Textures"), (std::vector<GUID_t>{A, E, B, C, D}));
}

// With ZOR_WRITE_GUI_WIDGET_SEEDS=<directory>, the seeds of the widget readers' GUID walk: the
// menu tree above and a filled menu box in both instances, a filled tab strip, frame box (holding a
// picture box on its client page), picture box and table, every identity set, each in the four
// formats.
class WidgetGuidsSeedsTest : public zor_gui_test::GuiTest {};

TEST_F(WidgetGuidsSeedsTest, WritesTheWidgetReadersSeedsWhenAsked) {
  const char* seeds = getenv("ZOR_WRITE_GUI_WIDGET_SEEDS");
  if (seeds == nullptr) {
    GTEST_SKIP();
  }
  std::vector<std::pair<std::string, IObject*>> documents;
  {
    Tree<float, IMenuBoxWidget<float>> tree;
    tree.m_view->getMutablePopupMenuBoxTemplateReference().setGUID(POPUP);
    documents.push_back({"menu_tree", tree.m_view->addRef()});
  }
  IMenuBoxWidget<double>* menu = zor_createObject<IMenuBoxWidget<double>>();
  zor_gui_test::fillMenuBox<double>(menu);
  documents.push_back({"menu_box_double", menu});
  ITabStripWidget<float>* strip = zor_createObject<ITabStripWidget<float>>();
  zor_gui_test::fillTabStrip<float>(strip);
  documents.push_back({"tab_strip", strip});
  IFrameBoxWidget<float>* frame = zor_createObject<IFrameBoxWidget<float>>();
  zor_gui_test::fillFrameBox<float>(frame);
  IPictureBoxWidget<float>* inner = zor_createObject<IPictureBoxWidget<float>>();
  zor_gui_test::fillPictureBox<float>(inner);
  (void)inner->getGUID();
  EXPECT_TRUE(frame->pushBackToClientPage(inner));
  inner->release();
  documents.push_back({"frame_box", frame});
  IPictureBoxWidget<double>* picture = zor_createObject<IPictureBoxWidget<double>>();
  zor_gui_test::fillPictureBox<double>(picture);
  documents.push_back({"picture_box_double", picture});
  ITableWidget<float>* table = zor_createObject<ITableWidget<float>>();
  zor_gui_test::fillWidget<float>(table);
  documents.push_back({"table", table});
  for (auto& document : documents) {
    (void)document.second->getGUID();
    for (const char* format : {"raw", "zbf", "xml", "json"}) {
      Array<unsigned char> data;
      ASSERT_TRUE(zor_saveToData(document.second, data, String(format), FALSE, String()));
      const std::string path = std::string(seeds) + "/" + document.first + "." + format;
      FILE* file = fopen(path.c_str(), "wb");
      ASSERT_NE(file, nullptr) << path;
      EXPECT_EQ(fwrite(data.getData(), 1, data.getSize(), file), data.getSize());
      fclose(file);
    }
    document.second->release();
  }
}

}  // namespace zor_widget_guids_test
