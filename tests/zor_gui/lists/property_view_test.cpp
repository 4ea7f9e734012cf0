// The property view: the property look a new view has and a clear gives back as the list view's,
// its document (the tree view's under its own header) and the rows its list holds. Identity,
// copies and the four round trips of a filled view are the module walk's.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "zor_common/gui/i_property_view_widget.h"
#include "zor_common/gui/i_tree_view_widget.h"
#include "zor_common/project/element_classes.h"
#include "zor_common/runtime/data_file.h"
#include "zor_core/core_test_support.h"
#include "zor_gui/lists/list_family_checks.h"
#include "zor_gui/lists/property_view_fill.h"
#include "zor_gui/widgets/widget_test_support.h"
#include "zor_project/aspects/widget_seeds.h"
#include "zor_project/element/element_test_support.h"

namespace zor_property_view_test {

using namespace zor;

class PropertyViewTest : public zor_gui_test::GuiTest {};

using zor_gui_test::load;

// The four inherited fields the property view sets.
struct Look {
  ColorRGBA<float> m_background;
  bool_t m_hScroll;
  bool_t m_hScrollAutoHide;
};

template <typename T>
void expectLook(const ITreeViewWidget<T>* p_view, const Look& p_look) {
  EXPECT_EQ(p_view->getBackgroundColor(), p_look.m_background);
  EXPECT_EQ(p_view->isHScroll(), p_look.m_hScroll);
  EXPECT_EQ(p_view->isHScrollAutoHide(), p_look.m_hScrollAutoHide);
  EXPECT_EQ(p_view->getTreeBehavior(), TreeViewWidgetBehaviorEnum::INDENTATION);
}

const Look PROPERTY = {ColorRGBA<float>(0.8784314f, 0.8745098f, 0.8901961f, 1.0f), FALSE, FALSE};
const Look LIST_VIEW = {ColorRGBA<float>(1, 1, 1, 1), TRUE, TRUE};

template <typename T>
void expectPropertyLookUntilCleared() {
  const std::string instance = std::is_same_v<T, float> ? "float" : "double";
  IPropertyViewWidget<T>* view = zor_createObject<IPropertyViewWidget<T>>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(zor_gui_test::text(view->getClassName()), "PropertyViewWidget{" + instance + "}");
  {
    SCOPED_TRACE("new");
    expectLook<T>(view, PROPERTY);
  }
  ITreeViewWidget<T>* tree = zor_createObject<ITreeViewWidget<T>>();
  {
    SCOPED_TRACE("a new tree view has the list view's");
    expectLook<T>(tree, LIST_VIEW);
  }
  tree->release();
  IObject* copy = view->clone();
  {
    SCOPED_TRACE("clone");
    expectLook<T>(dynamic_cast<IPropertyViewWidget<T>*>(copy), PROPERTY);
  }
  copy->release();
  view->clear();
  {
    SCOPED_TRACE("cleared");
    expectLook<T>(view, LIST_VIEW);
  }
  // A file without the keys reads as the clear leaves a view.
  IObject* read = load("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<fileHeader format=\"xml\" version=\"100\">\n"
                       "    <info> \"\" </info>\n</fileHeader>\n<fileObject className=\"PropertyViewWidget{" +
                           instance + "}\" classGUID=\"24107e24-96cc-4411-acc4-2f64756dd87c\">\n</fileObject>",
                       "xml");
  ASSERT_NE(read, nullptr);
  {
    SCOPED_TRACE("read without keys");
    expectLook<T>(dynamic_cast<IPropertyViewWidget<T>*>(read), LIST_VIEW);
  }
  read->release();
  view->release();
}

TEST_F(PropertyViewTest, ANewViewHasThePropertyLookAndAClearGivesBackTheListViews) {
  expectPropertyLookUntilCleared<float>();
  expectPropertyLookUntilCleared<double>();
}

// The same fields give the same document as a tree view's but for the object header.
TEST_F(PropertyViewTest, ItsDocumentIsTheTreeViewsUnderItsOwnHeader) {
  IPropertyViewWidget<float>* view = zor_createObject<IPropertyViewWidget<float>>();
  ITreeViewWidget<float>* tree = zor_createObject<ITreeViewWidget<float>>();
  zor_gui_test::fillTreeView<float>(view);
  zor_gui_test::fillTreeView<float>(tree);
  std::string xml = zor_core_test::xmlOf(view);
  const std::string own = "className=\"PropertyViewWidget{float}\" classGUID=\"24107e24-96cc-4411-acc4-2f64756dd87c\"";
  const size_t header = xml.find(own);
  ASSERT_NE(header, std::string::npos) << xml;
  EXPECT_EQ(xml.find(own, header + 1), std::string::npos);
  xml.replace(header, own.size(),
              "className=\"TreeViewWidget{float}\" classGUID=\"eb389047-2cdc-445d-a992-3f183990ed30\"");
  EXPECT_EQ(xml, zor_core_test::xmlOf(tree));
  tree->release();
  view->release();
}

// The view's list, like a tree view's, takes the list item family of its instance, the property
// rows included, and refuses anything else, whether the reader names the classes or only checks
// what it made.
TEST_F(PropertyViewTest, ItsListHoldsThePropertyRowsOfItsInstanceOnly) {
  const zor_gui_test::ListFamilyCase cases[] = {
      {"PropertyViewWidget{float}", "PropertyItem{float}", true},
      {"PropertyViewWidget{float}", "BooleanPropertyItem{float}", true},
      {"PropertyViewWidget{double}", "NumberPropertyItem{double}", true},
      {"PropertyViewWidget{double}", "TextPropertyItem{double}", true},
      {"PropertyViewWidget{float}", "ListPropertyItem{float}", true},
      {"TreeViewWidget{float}", "ListPropertyItem{float}", true},
      {"PropertyViewWidget{float}", "MenuItem{float}", true},
      {"PropertyViewWidget{float}", "NumberPropertyItem{double}", false},
      {"PropertyViewWidget{double}", "PropertyViewWidget{double}", false},
  };
  for (const zor_gui_test::ListFamilyCase& c : cases) {
    zor_gui_test::expectListFamilyRead(c);
  }
}

// A filled view, with a row of every kind, seeds the widget readers' target.
TEST_F(PropertyViewTest, WritesTheWidgetReadersSeedsWhenAsked) {
  IPropertyViewWidget<float>* view = zor_createObject<IPropertyViewWidget<float>>();
  zor_gui_test::fillPropertyView<float>(view);
  zor_widget_test::writeWidgetSeeds(view, "property_view");
  view->release();
  IPropertyViewWidget<double>* twice = zor_createObject<IPropertyViewWidget<double>>();
  zor_gui_test::fillPropertyView<double>(twice);
  zor_widget_test::writeWidgetSeeds(twice, "property_view_double");
  twice->release();
}

}  // namespace zor_property_view_test
