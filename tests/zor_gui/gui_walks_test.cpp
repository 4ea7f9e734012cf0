// The gui module's rows walked by the test machine (zor_core/module_walks.h): the classes the
// module registers pass the checks of every class, and the walks visit exactly the gui rows that
// register (the rows of classes not built yet are class GUIDs only, their wrappers walked over
// fakes in zor_core_tests).
#include <gtest/gtest.h>

#include "zor_common/gui/i_table_widget.h"
#include "zor_common/gui/i_widget_column_2d.h"
#include "zor_common/gui/i_widget_item.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_core/module_walks.h"
#include "zor_graphics/graphics_module.h"
#include "zor_gui/gui_module.h"
#include "zor_gui/lists/list_item_fill.h"
#include "zor_gui/lists/list_view_fill.h"
#include "zor_gui/lists/tab_strip_fill.h"
#include "zor_gui/lists/menu_box_fill.h"
#include "zor_gui/lists/property_view_fill.h"
#include "zor_gui/lists/tree_view_fill.h"
#include "zor_gui/skin/gui_skin_fill.h"
#include "zor_gui/widgets/box_widgets_fill.h"
#include "zor_gui/widgets/button_test_support.h"
#include "zor_gui/widgets/combo_box_fill.h"
#include "zor_gui/widgets/scroll_widgets_fill.h"
#include "zor_gui/widgets/widget_item_test_support.h"
#include "zor_gui/widgets/widget_test_support.h"
#include "zor_gui/widgets/window_widget_fillers.h"
#include "zor_physics/physics_module.h"
#include "zor_project/project_module.h"
#include "zor_system/system_module.h"

namespace gui_walks_test {

template <template <typename> class I, typename T, void (*p_fill)(I<T>*)>
void fillAs(zor::IObject* p_object) {
  // The walk knows an object only as IObject, so the interface is looked up from the object's real
  // type at run time. The pointer form of dynamic_cast gives null, not an exception, when the
  // object does not implement I<T>, and that null goes straight on to p_fill. The class name of a
  // table entry must therefore belong to a class that implements the I<T> named beside it: a
  // "ListItem{double}" object has to arrive at the IListItem, double instance, not at the float
  // one.
  p_fill(dynamic_cast<I<T>*>(p_object));
}

// Builds the description of the gui module that the walks run on: the modules it is started with,
// its own start entry, and the table that maps a class name to the function filling an object of
// that class. The result is returned by value and the table is a local, so each call builds a
// fresh description and keeps nothing from an earlier one. The object to fill is handed in by the
// caller of a filler; the entries here neither create nor release it.
zor_core_test::ModuleUnderTest guiUnderTest() {
  using zor_gui_test::fillButton;
  using zor_gui_test::fillPage;
  using zor_gui_test::fillWidgetItemFields;
  using zor_gui_test::fillAsWidget;
  using zor_gui_test::fillWidget;
  zor_core_test::ClassFillers fillers = {
      {"Widget{float}", &fillAs<zor::IWidget, float, &fillWidget<float>>},
      {"Widget{double}", &fillAs<zor::IWidget, double, &fillWidget<double>>},
      {"GuiPage{float}", &fillAs<zor::IGuiPage, float, &fillPage<float>>},
      {"GuiPage{double}", &fillAs<zor::IGuiPage, double, &fillPage<double>>},
      {"GuiSkin", [](zor::IObject* p_object) { zor_gui_test::fillSkin(dynamic_cast<zor::IGuiSkin*>(p_object)); }},
      {"ButtonWidget{float}", &fillAs<zor::IButtonWidget, float, &fillButton<float>>},
      {"ButtonWidget{double}", &fillAs<zor::IButtonWidget, double, &fillButton<double>>},
      {"ComboBoxWidget{float}", &fillAs<zor::IComboBoxWidget, float, &zor_gui_test::fillComboBox<float>>},
      {"ComboBoxWidget{double}", &fillAs<zor::IComboBoxWidget, double, &zor_gui_test::fillComboBox<double>>},
      {"FrameBoxWidget{float}", &fillAs<zor::IFrameBoxWidget, float, &zor_gui_test::fillFrameBox<float>>},
      {"FrameBoxWidget{double}", &fillAs<zor::IFrameBoxWidget, double, &zor_gui_test::fillFrameBox<double>>},
      {"PictureBoxWidget{float}", &fillAs<zor::IPictureBoxWidget, float, &zor_gui_test::fillPictureBox<float>>},
      {"PictureBoxWidget{double}", &fillAs<zor::IPictureBoxWidget, double, &zor_gui_test::fillPictureBox<double>>},
      {"TableWidget{float}", &fillAs<zor::ITableWidget, float, &fillAsWidget<zor::ITableWidget, float>>},
      {"TableWidget{double}", &fillAs<zor::ITableWidget, double, &fillAsWidget<zor::ITableWidget, double>>},
      {"WidgetItem{float}", &fillAs<zor::IWidgetItem, float, &fillWidgetItemFields<zor::IWidgetItem<float>>>},
      {"WidgetItem{double}", &fillAs<zor::IWidgetItem, double, &fillWidgetItemFields<zor::IWidgetItem<double>>>},
      {"WidgetColumn2D{float}",
       &fillAs<zor::IWidgetColumn2D, float, &fillWidgetItemFields<zor::IWidgetColumn2D<float>>>},
      {"WidgetColumn2D{double}",
       &fillAs<zor::IWidgetColumn2D, double, &fillWidgetItemFields<zor::IWidgetColumn2D<double>>>},
      {"MdiClientWidget{float}", &fillAs<zor::IMdiClientWidget, float, &fillAsWidget<zor::IMdiClientWidget, float>>},
      {"MdiClientWidget{double}", &fillAs<zor::IMdiClientWidget, double, &fillAsWidget<zor::IMdiClientWidget, double>>},
      {"ProgressBarWidget{float}",
       &fillAs<zor::IProgressBarWidget, float, &fillAsWidget<zor::IProgressBarWidget, float>>},
      {"ProgressBarWidget{double}",
       &fillAs<zor::IProgressBarWidget, double, &fillAsWidget<zor::IProgressBarWidget, double>>},
      {"FrameWindowWidget{float}",
       &fillAs<zor::IFrameWindowWidget, float, &zor_gui_test::fillFrameWindow<float>>},
      {"FrameWindowWidget{double}",
       &fillAs<zor::IFrameWindowWidget, double, &zor_gui_test::fillFrameWindow<double>>},
      {"DockingLayoutWidget{float}",
       &fillAs<zor::IDockingLayoutWidget, float, &zor_gui_test::fillDockingLayout<float>>},
      {"DockingLayoutWidget{double}",
       &fillAs<zor::IDockingLayoutWidget, double, &zor_gui_test::fillDockingLayout<double>>},
      {"ListItem{float}", &fillAs<zor::IListItem, float, &zor_gui_test::fillListItem<float>>},
      {"ListItem{double}", &fillAs<zor::IListItem, double, &zor_gui_test::fillListItem<double>>},
      {"ListColumn2D{float}", &fillAs<zor::IListColumn2D, float, &zor_gui_test::fillListColumn<float>>},
      {"ListColumn2D{double}", &fillAs<zor::IListColumn2D, double, &zor_gui_test::fillListColumn<double>>},
      {"ListViewWidget{float}", &fillAs<zor::IListViewWidget, float, &zor_gui_test::fillListView<float>>},
      {"ListViewWidget{double}", &fillAs<zor::IListViewWidget, double, &zor_gui_test::fillListView<double>>},
      {"TabPageItem{float}", &fillAs<zor::ITabPageItem, float, &zor_gui_test::fillTabPageItem<float>>},
      {"TabPageItem{double}", &fillAs<zor::ITabPageItem, double, &zor_gui_test::fillTabPageItem<double>>},
      {"TabStripWidget{float}", &fillAs<zor::ITabStripWidget, float, &zor_gui_test::fillTabStrip<float>>},
      {"TabStripWidget{double}", &fillAs<zor::ITabStripWidget, double, &zor_gui_test::fillTabStrip<double>>},
      {"TreeItem{float}", &fillAs<zor::ITreeItem, float, &zor_gui_test::fillTreeItem<float>>},
      {"TreeItem{double}", &fillAs<zor::ITreeItem, double, &zor_gui_test::fillTreeItem<double>>},
      {"TreeViewWidget{float}", &fillAs<zor::ITreeViewWidget, float, &zor_gui_test::fillTreeView<float>>},
      {"TreeViewWidget{double}", &fillAs<zor::ITreeViewWidget, double, &zor_gui_test::fillTreeView<double>>},
      {"MenuItem{float}", &fillAs<zor::IMenuItem, float, &zor_gui_test::fillMenuItem<float>>},
      {"MenuItem{double}", &fillAs<zor::IMenuItem, double, &zor_gui_test::fillMenuItem<double>>},
      {"MenuBoxWidget{float}", &fillAs<zor::IMenuBoxWidget, float, &zor_gui_test::fillMenuBox<float>>},
      {"MenuBoxWidget{double}", &fillAs<zor::IMenuBoxWidget, double, &zor_gui_test::fillMenuBox<double>>},
      {"PropertyItem{float}", &fillAs<zor::IPropertyItem, float, &zor_gui_test::fillPropertyItem<float>>},
      {"PropertyItem{double}", &fillAs<zor::IPropertyItem, double, &zor_gui_test::fillPropertyItem<double>>},
      {"BooleanPropertyItem{float}",
       &fillAs<zor::IBooleanPropertyItem, float, &zor_gui_test::fillBooleanPropertyItem<float>>},
      {"BooleanPropertyItem{double}",
       &fillAs<zor::IBooleanPropertyItem, double, &zor_gui_test::fillBooleanPropertyItem<double>>},
      {"NumberPropertyItem{float}",
       &fillAs<zor::INumberPropertyItem, float, &zor_gui_test::fillNumberPropertyItem<float>>},
      {"NumberPropertyItem{double}",
       &fillAs<zor::INumberPropertyItem, double, &zor_gui_test::fillNumberPropertyItem<double>>},
      {"TextPropertyItem{float}", &fillAs<zor::ITextPropertyItem, float, &zor_gui_test::fillTextPropertyItem<float>>},
      {"TextPropertyItem{double}",
       &fillAs<zor::ITextPropertyItem, double, &zor_gui_test::fillTextPropertyItem<double>>},
      {"ListPropertyItem{float}", &fillAs<zor::IListPropertyItem, float, &zor_gui_test::fillListPropertyItem<float>>},
      {"ListPropertyItem{double}",
       &fillAs<zor::IListPropertyItem, double, &zor_gui_test::fillListPropertyItem<double>>},
      {"PropertyViewWidget{float}", &fillAs<zor::IPropertyViewWidget, float, &zor_gui_test::fillPropertyView<float>>},
      {"PropertyViewWidget{double}",
       &fillAs<zor::IPropertyViewWidget, double, &zor_gui_test::fillPropertyView<double>>},
      {"ScrollBarWidget{float}", &fillAs<zor::IScrollBarWidget, float, &zor_gui_test::fillScrollBar<float>>},
      {"ScrollBarWidget{double}", &fillAs<zor::IScrollBarWidget, double, &zor_gui_test::fillScrollBar<double>>},
      {"ScrollClientAreaWidget{float}",
       &fillAs<zor::IScrollClientAreaWidget, float, &zor_gui_test::fillScrollClientArea<float>>},
      {"ScrollClientAreaWidget{double}",
       &fillAs<zor::IScrollClientAreaWidget, double, &zor_gui_test::fillScrollClientArea<double>>},
  };
  // The braces are positional. The first group holds the five modules that accompany gui, from
  // core to physics; gui stands alone in the second place because it is the module whose classes
  // are walked, so moving it into the group would change what is under test. The table comes
  // third, and the empty braces leave the fourth place at its default.
  return {{ZOR_TEST_START_MODULE(core), ZOR_TEST_START_MODULE(system), ZOR_TEST_START_MODULE(project),
           ZOR_TEST_START_MODULE(graphics), ZOR_TEST_START_MODULE(physics)},
          ZOR_TEST_START_MODULE(gui),
          fillers,
          {}};
}

}  // namespace gui_walks_test

// Joins the list of gui class GUID rows with the description built above. The macro stands outside
// the namespace, so guiUnderTest has to be named in full. The rows and the filler table are
// separate lists tied together only through class names, and nothing in this file compares them at
// compile time; a mismatch can show only when the tests run. When a gui class is added, look at
// both: its row in the GUID list, and its float and double fillers in the table.
ZOR_TEST_MODULE_WALKS(Gui, ZOR_CLASS_GUID_ROWS_GUI, gui_walks_test::guiUnderTest())
