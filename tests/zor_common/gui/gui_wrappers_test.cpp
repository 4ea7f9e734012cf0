// The gui interfaces and wrappers beyond the walk: each interface adds the published number of
// operations after the base it names, the wrappers create their inner object by class GUID and
// template type name, the item and widget wrappers run their level services on the companion of
// the inner object, and a wrapper without its class, or copied from nothing, ends the process.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "zor_common/gui/gui_rows.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/wrappers/w_boolean_property_item.h"
#include "zor_common/wrappers/w_button_widget.h"
#include "zor_common/wrappers/w_combo_box_widget.h"
#include "zor_common/wrappers/w_docking_layout_widget.h"
#include "zor_common/wrappers/w_expression_node_item.h"
#include "zor_common/wrappers/w_expression_node_view_widget.h"
#include "zor_common/wrappers/w_form_window_widget.h"
#include "zor_common/wrappers/w_frame_box_widget.h"
#include "zor_common/wrappers/w_frame_window_widget.h"
#include "zor_common/wrappers/w_gui_engine.h"
#include "zor_common/wrappers/w_gui_page.h"
#include "zor_common/wrappers/w_gui_skin.h"
#include "zor_common/wrappers/w_list_column_2d.h"
#include "zor_common/wrappers/w_list_item.h"
#include "zor_common/wrappers/w_list_property_item.h"
#include "zor_common/wrappers/w_list_view_widget.h"
#include "zor_common/wrappers/w_mdi_client_widget.h"
#include "zor_common/wrappers/w_menu_box_widget.h"
#include "zor_common/wrappers/w_menu_item.h"
#include "zor_common/wrappers/w_number_box_widget.h"
#include "zor_common/wrappers/w_number_property_item.h"
#include "zor_common/wrappers/w_picture_box_widget.h"
#include "zor_common/wrappers/w_progress_bar_widget.h"
#include "zor_common/wrappers/w_property_item.h"
#include "zor_common/wrappers/w_property_view_widget.h"
#include "zor_common/wrappers/w_screen_gui_engine.h"
#include "zor_common/wrappers/w_scroll_bar_widget.h"
#include "zor_common/wrappers/w_scroll_client_area_widget.h"
#include "zor_common/wrappers/w_separator_widget.h"
#include "zor_common/wrappers/w_tab_page_item.h"
#include "zor_common/wrappers/w_tab_strip_widget.h"
#include "zor_common/wrappers/w_table_widget.h"
#include "zor_common/wrappers/w_text_box_widget.h"
#include "zor_common/wrappers/w_text_property_item.h"
#include "zor_common/wrappers/w_tool_bar_widget.h"
#include "zor_common/wrappers/w_tree_item.h"
#include "zor_common/wrappers/w_tree_view_widget.h"
#include "zor_common/wrappers/w_widget.h"
#include "zor_common/wrappers/w_widget_column_2d.h"
#include "zor_common/wrappers/w_widget_item.h"
#include "zor_core/forwarding_test_support.h"
#include "zor_core/module_walks.h"

namespace gui_wrappers_test {

using namespace zor;
using zor_core_test::ExtendedWrapper;
using zor_core_test::slotOf;

// ---- The rows ----

// The classes of the rows; the module's builder rows name functions, not classes.
#define GUI_WRAPPERS_TEST_CLASS_NAME(p_kind, p_class, p_constant, p_text) GUI_WRAPPERS_TEST_NAME_##p_kind(p_class)
// The kind in a row selects one of these macros by token pasting. Each gives a quoted name and a
// comma, so a row such as GuiPage adds "GuiPage", to a braced list, where a trailing comma is
// allowed. A row of a kind without a macro here does not compile.
#define GUI_WRAPPERS_TEST_NAME_GUID_ONLY(p_class) #p_class,
#define GUI_WRAPPERS_TEST_NAME_BY_GUID(p_class) #p_class,
#define GUI_WRAPPERS_TEST_NAME_TEMPLATE_BY_NAME(p_class) #p_class,
#define GUI_WRAPPERS_TEST_NAME_TEMPLATE_CLASS(p_class) #p_class,
// Expands to nothing, not even a comma, so a function row leaves no gap in the list.
#define GUI_WRAPPERS_TEST_NAME_FUNCTION(p_class)

TEST(GuiRows, TheWalkedRowsAreTheGuiModulesRows) {
  // A set, since the order of the module's rows does not matter to the comparison.
  const std::set<std::string> moduleRows = {ZOR_CLASS_GUID_ROWS_GUI(GUI_WRAPPERS_TEST_CLASS_NAME)};
  // Kept as a vector, so that a class listed in two groups remains visible as two entries.
  const std::vector<std::string> walkedRows = {GUI_WRAPPER_ROWS(GUI_WRAPPERS_TEST_CLASS_NAME)};
  // The groups in the rows header add up to the same number: 7 + 10 + 4 + 3 + 3 + 6 + 7 = 40. A
  // new gui class changes this count and the table of operation counts below.
  EXPECT_EQ(moduleRows.size(), 40u);
  EXPECT_EQ(std::set<std::string>(walkedRows.begin(), walkedRows.end()), moduleRows);
  // Turning the walked rows into a set hides duplicates, so equal sets are not enough: a class
  // walked twice would make 41 entries against 40.
  EXPECT_EQ(walkedRows.size(), moduleRows.size());
}

// ---- Operation counts ----

struct OwnOperations {
  // The interface as written in the table, used to name the row in a failure.
  const char* m_interface;
  // Whether the base declared by the interface is the one the row names. If it were not, the
  // difference of slots would count from the wrong place.
  bool m_baseAsNamed;
  // Measured from the slots, whereas m_published is the number written down in the row.
  size_t m_count;
  size_t m_published;
};

// I's own operations: the slots from the base's companion getter, the last of the base's list, to
// I's own, the last of I's; an operation declared again in its inherited slot takes none.
#define GUI_OWN(p_interface, p_getter, p_base, p_baseGetter, p_published)                             \
  OwnOperations{#p_interface, std::is_same_v<typename InterfaceDeclaration<p_interface>::Base, p_base>, \
                slotOf(&p_interface::p_getter) - slotOf(&p_base::p_baseGetter), p_published}

// T reaches the template interfaces; the two engines and the skin are the same in both instances.
// The count includes the companion getter itself, so an interface that adds nothing else has 1, as
// IMdiClientWidget does. For IScreenGuiEngine, 10 means that its getter lies ten slots after that
// of IGuiEngine.
template <typename T>
std::vector<OwnOperations> ownOperations() {
  return {
      GUI_OWN(IGuiEngine, getGuiEngineReserved, IObject, getObjectReserved, 44),
      GUI_OWN(IScreenGuiEngine, getScreenGuiEngineReserved, IGuiEngine, getGuiEngineReserved, 10),
      GUI_OWN(IGuiSkin, getGuiSkinReserved, IObject, getObjectReserved, 12),
      GUI_OWN(IGuiPage<T>, getGuiPageReserved, ICanvas<T>, getCanvasReserved, 1),
      GUI_OWN(IWidget<T>, getWidgetReserved, IInstanceElement2D<T>, getInstanceElement2DReserved, 36),
      GUI_OWN(IButtonWidget<T>, getButtonWidgetReserved, IWidget<T>, getWidgetReserved, 63),
      GUI_OWN(IComboBoxWidget<T>, getComboBoxWidgetReserved, IWidget<T>, getWidgetReserved, 40),
      GUI_OWN(IDockingLayoutWidget<T>, getDockingLayoutWidgetReserved, IWidget<T>, getWidgetReserved, 10),
      GUI_OWN(IFormWindowWidget<T>, getFormWindowWidgetReserved, IWidget<T>, getWidgetReserved, 32),
      GUI_OWN(IFrameBoxWidget<T>, getFrameBoxWidgetReserved, IWidget<T>, getWidgetReserved, 20),
      GUI_OWN(IFrameWindowWidget<T>, getFrameWindowWidgetReserved, IWidget<T>, getWidgetReserved, 24),
      GUI_OWN(IMdiClientWidget<T>, getMdiClientWidgetReserved, IWidget<T>, getWidgetReserved, 1),
      GUI_OWN(IPictureBoxWidget<T>, getPictureBoxWidgetReserved, IWidget<T>, getWidgetReserved, 18),
      GUI_OWN(IProgressBarWidget<T>, getProgressBarWidgetReserved, IWidget<T>, getWidgetReserved, 1),
      GUI_OWN(IScrollBarWidget<T>, getScrollBarWidgetReserved, IWidget<T>, getWidgetReserved, 20),
      GUI_OWN(IScrollClientAreaWidget<T>, getScrollClientAreaWidgetReserved, IWidget<T>, getWidgetReserved, 33),
      GUI_OWN(ISeparatorWidget<T>, getSeparatorWidgetReserved, IWidget<T>, getWidgetReserved, 1),
      GUI_OWN(ITableWidget<T>, getTableWidgetReserved, IWidget<T>, getWidgetReserved, 1),
      GUI_OWN(ITextBoxWidget<T>, getTextBoxWidgetReserved, IWidget<T>, getWidgetReserved, 101),
      GUI_OWN(INumberBoxWidget<T>, getNumberBoxWidgetReserved, ITextBoxWidget<T>, getTextBoxWidgetReserved, 7),
      GUI_OWN(IToolBarWidget<T>, getToolBarWidgetReserved, IWidget<T>, getWidgetReserved, 12),
      GUI_OWN(IListViewWidget<T>, getListViewWidgetReserved, IWidget<T>, getWidgetReserved, 152),
      GUI_OWN(IExpressionNodeViewWidget<T>, getExpressionNodeViewWidgetReserved, IListViewWidget<T>,
              getListViewWidgetReserved, 1),
      GUI_OWN(ITabStripWidget<T>, getTabStripWidgetReserved, IListViewWidget<T>, getListViewWidgetReserved, 1),
      GUI_OWN(ITreeViewWidget<T>, getTreeViewWidgetReserved, IListViewWidget<T>, getListViewWidgetReserved, 3),
      GUI_OWN(IMenuBoxWidget<T>, getMenuBoxWidgetReserved, ITreeViewWidget<T>, getTreeViewWidgetReserved, 3),
      GUI_OWN(IPropertyViewWidget<T>, getPropertyViewWidgetReserved, ITreeViewWidget<T>, getTreeViewWidgetReserved,
              1),
      GUI_OWN(IWidgetItem<T>, getWidgetItemReserved, IViewItem<T>, getViewItemReserved, 13),
      GUI_OWN(IListItem<T>, getListItemReserved, IWidgetItem<T>, getWidgetItemReserved, 58),
      GUI_OWN(IExpressionNodeItem<T>, getExpressionNodeItemReserved, IListItem<T>, getListItemReserved, 1),
      GUI_OWN(ITabPageItem<T>, getTabPageItemReserved, IListItem<T>, getListItemReserved, 5),
      GUI_OWN(ITreeItem<T>, getTreeItemReserved, IListItem<T>, getListItemReserved, 1),
      GUI_OWN(IMenuItem<T>, getMenuItemReserved, ITreeItem<T>, getTreeItemReserved, 3),
      GUI_OWN(IPropertyItem<T>, getPropertyItemReserved, ITreeItem<T>, getTreeItemReserved, 1),
      GUI_OWN(IBooleanPropertyItem<T>, getBooleanPropertyItemReserved, IPropertyItem<T>, getPropertyItemReserved, 3),
      GUI_OWN(INumberPropertyItem<T>, getNumberPropertyItemReserved, IPropertyItem<T>, getPropertyItemReserved, 17),
      GUI_OWN(ITextPropertyItem<T>, getTextPropertyItemReserved, IPropertyItem<T>, getPropertyItemReserved, 5),
      GUI_OWN(IListPropertyItem<T>, getListPropertyItemReserved, IPropertyItem<T>, getPropertyItemReserved, 13),
      GUI_OWN(IWidgetColumn2D<T>, getWidgetColumn2DReserved, IViewColumn<T>, getViewColumnReserved, 13),
      GUI_OWN(IListColumn2D<T>, getListColumn2DReserved, IWidgetColumn2D<T>, getWidgetColumn2DReserved, 59),
  };
}

template <typename T>
void expectPublishedCounts() {
  const std::vector<OwnOperations> table = ownOperations<T>();
  // One row for each class that is walked; a class left out of the table would otherwise go
  // unnoticed, because the loop checks just what is there.
  EXPECT_EQ(table.size(), 40u);
  for (const OwnOperations& row : table) {
    // Both checks let the loop go on, so one run reports each interface that is off and not merely
    // the first.
    EXPECT_TRUE(row.m_baseAsNamed) << row.m_interface;
    EXPECT_EQ(row.m_count, row.m_published) << row.m_interface;
  }
}

TEST(GuiInterfaceSlots, EachInterfaceAddsThePublishedCountAfterItsBase) {
  // Both instances are measured, since each has a function table of its own.
  expectPublishedCounts<float>();
  expectPublishedCounts<double>();
  // An operation declared again keeps its inherited slot.
  EXPECT_EQ(slotOf(&IWidget<float>::setEnabled), slotOf(&IElement::setEnabled));
  // Here the first declaration lies two levels up, with IWidgetItem in between. A redeclaration
  // with a different signature would not override but take a new slot, and each slot after it
  // would move.
  EXPECT_EQ(slotOf(&IListItem<double>::getTextFont), slotOf(&IViewItem<double>::getTextFont));
  // The same rule between two widgets: this is why the number box counts 7 operations without its
  // redeclared ones.
  EXPECT_EQ(slotOf(&INumberBoxWidget<float>::setMinRange), slotOf(&ITextBoxWidget<float>::setMinRange));
}

// ---- Type names ----

TEST(GuiTypeNames, EachInterfaceNamesItsClassAndInstance) {
  struct Case {
    // A reference, so that the address comparisons below concern the object the function handed
    // out and not a copy of it.
    const String& m_name;
    const char* m_expected;
  };
  // A plain class has its bare name, an instance of a template adds the argument in braces. The
  // rows at index 0 and 3 are used again by position below, so moving them breaks those checks.
  const Case cases[] = {
      {zor_getNameAssociatedToType<IGuiEngine>(), "GuiEngine"},
      {zor_getNameAssociatedToType<IScreenGuiEngine>(), "ScreenGuiEngine"},
      {zor_getNameAssociatedToType<IGuiSkin>(), "GuiSkin"},
      {zor_getNameAssociatedToType<IButtonWidget<double>>(), "ButtonWidget{double}"},
      {zor_getNameAssociatedToType<IButtonWidget<float>>(), "ButtonWidget{float}"},
      {zor_getNameAssociatedToType<IGuiPage<float>>(), "GuiPage{float}"},
      {zor_getNameAssociatedToType<IListColumn2D<double>>(), "ListColumn2D{double}"},
      {zor_getNameAssociatedToType<INumberPropertyItem<float>>(), "NumberPropertyItem{float}"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(std::string(c.m_name.getData()), c.m_expected);
  }
  // A second call must return the very same object, not merely an equal text.
  EXPECT_EQ(&zor_getNameAssociatedToType<IButtonWidget<double>>(), &cases[3].m_name);
  EXPECT_EQ(&zor_getNameAssociatedToType<IGuiEngine>(), &cases[0].m_name);
  // The class GUID belongs to the template and not to its instance. Which instance is meant is
  // told by the template type name, checked below as "float" without braces or class name.
  EXPECT_EQ(InterfaceTraits<IButtonWidget<double>>::getClassGUID(), ZOR_BUTTON_WIDGET_CLASS_GUID);
  EXPECT_EQ(InterfaceTraits<IGuiEngine>::getClassGUID(), ZOR_GUI_ENGINE_CLASS_GUID);
  EXPECT_EQ(std::string(InterfaceTraits<IWidget<float>>::getTemplateTypeName().getData()), "float");
}

// ---- Creation and level services ----

// A fake of I under its row, with the companion of its own level recording the services run on it.
template <typename I, typename Companion>
class CompanionFake : public zor_core_test::GUIDRecordingFake<I> {
 public:
  // Mutable because the getters are const yet hand out a pointer through which the services are
  // run. The companion is part of the fake, so the pointer is valid just as long as the fake is.
  mutable Companion m_companion;
};

class ButtonFloat : public CompanionFake<IButtonWidget<float>, zor_core_test::RecordingReserved> {
 public:
  // Records its own name before returning, so a test sees the getter and the service run on its
  // result in that order.
  ButtonWidgetReserved<float>* getButtonWidgetReserved() const override {
    zor_core_test::recordCall("getButtonWidgetReserved");
    return &m_companion;
  }
};
// Needs no companion: it is used to tell which class a wrapper created, and no level service runs
// on it.
class ButtonDouble : public zor_core_test::GUIDRecordingFake<IButtonWidget<double>> {};

// The item levels write with the flag that leaves the children out.
class RecordingItemReserved : public ViewLevelReserved {
 public:
  void init_This() override { ZOR_RECORD(); }
  void release_This() override { ZOR_RECORD(); }
  void copy_This(const IObject* p_src) override { ZOR_RECORD(p_src); }
  // Reports success after recording, as the write service below does, so that a caller can be seen
  // to hand the result back.
  bool_t readSerialized_This(IDeserializer* p_deserializer) override {
    ZOR_RECORD(p_deserializer);
    return TRUE;
  }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag, bool_t p_withoutNodes) override {
    // Records the address of the flag and not its value, which lets a test prove that the caller's
    // own variable was passed through. The order of these words is the order expected by the item
    // test.
    ZOR_RECORD(p_serializer, p_attributePass, p_structurePass, &p_flag, p_withoutNodes);
    return TRUE;
  }
  // Nothing to free, since the companion is a member of its fake and goes away with it.
  void destroy() override {}
};

class MenuItemDouble : public CompanionFake<IMenuItem<double>, RecordingItemReserved> {
 public:
  // The same pattern as in ButtonFloat, with the item companion, whose write service takes the
  // additional flag.
  MenuItemReserved<double>* getMenuItemReserved() const override {
    zor_core_test::recordCall("getMenuItemReserved");
    return &m_companion;
  }
};

// Each test starts with an initialized core and registers the fakes it needs itself, so a class
// that was not registered cannot be created.
class GuiWrappers : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    // The base set-up has to come first, because m_appData is used on the next line.
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
  }
  template <typename F>
  void registerFake() {
    // The allocator is registered with a sample object of the class, next to the function that
    // creates further ones. The sample is released as soon as the registration has been made.
    IObject* sample = new F();
    zor_registerObjectAllocator(m_appData, sample, &zor_core_test::allocateWalkFake<F>);
    sample->release();
  }
};

TEST_F(GuiWrappers, TheTwoInstancesOfATemplateReachTheirOwnClassUnderOneGUID) {
  // Both fakes are registered before any wrapper exists. They share one class GUID, so the type
  // name is what keeps the float and the double entry apart.
  registerFake<ButtonFloat>();
  registerFake<ButtonDouble>();
  auto* floatButton = new ExtendedWrapper<WButtonWidget<float>>();
  auto* doubleButton = new ExtendedWrapper<WButtonWidget<double>>();
  // The cast succeeds just for the fake of the right instance; comparing the GUIDs, as done below,
  // could not tell the two apart.
  EXPECT_NE(dynamic_cast<ButtonFloat*>(floatButton->inner()), nullptr);
  EXPECT_NE(dynamic_cast<ButtonDouble*>(doubleButton->inner()), nullptr);
  EXPECT_EQ(floatButton->inner()->getClassGUID(), doubleButton->inner()->getClassGUID());
  floatButton->release();
  doubleButton->release();
}

TEST_F(GuiWrappers, APlainClassIsCreatedWithTheEmptyTypeNameOnly) {
  registerFake<zor_core_test::GUIDRecordingFake<IGuiEngine>>();
  // The GUID is known but the type name does not fit, and the answer is null, not the plain
  // object.
  IObject* withFloat = zor_createObjectFromGUIDAndTypeName(ZOR_GUI_ENGINE_CLASS_GUID, String("float"));
  EXPECT_EQ(withFloat, nullptr);
  IObject* plain = zor_createObjectFromGUIDAndTypeName(ZOR_GUI_ENGINE_CLASS_GUID, zor_getNoTemplateTypeName());
  // Must stop the test on failure, because the pointer is used on the next line.
  ASSERT_NE(plain, nullptr);
  plain->release();
}

TEST_F(GuiWrappers, AWidgetLevelRunsItsServicesOnItsCompanion) {
  registerFake<ButtonFloat>();
  // Wrapper and source each get an inner object of their own, so a service that was run on the
  // wrong one can be told from the right one.
  auto* wrapper = new ExtendedWrapper<WButtonWidget<float>>();
  auto* source = new ExtendedWrapper<WButtonWidget<float>>();
  // The last argument is the name that ButtonFloat records in its getter; the two have to be kept
  // the same.
  zor_core_test::expectLevelServices<WButtonWidget<float>>(wrapper, source, source->inner(), "getButtonWidgetReserved");
  wrapper->release();
  source->release();
}

TEST_F(GuiWrappers, AnItemLevelCopiesFromTheSourcesInnerObjectAndWritesWithTheChildrenFlag) {
  registerFake<MenuItemDouble>();
  auto* wrapper = new ExtendedWrapper<WMenuItem<double>>();
  auto* source = new ExtendedWrapper<WMenuItem<double>>();
  // Not a real object, just a recognisable address. The fake companion records it without using
  // it, and the test compares it as a number.
  ISerializer* serializer = reinterpret_cast<ISerializer*>(0x5E);
  bool_t flag = FALSE;
  // Both values are tried, so a wrapper that passed a constant for the flag would fail in one of
  // the two rounds.
  for (bool_t withoutNodes : {TRUE, FALSE}) {
    // The record is shared by all fakes and still holds earlier calls, from the first round for
    // instance. It is emptied so that the getter is at index 0 and the service at index 1.
    zor_core_test::getRecordedCalls().clear();
    EXPECT_EQ(wrapper->writeSerialized_Backwards(serializer, FALSE, TRUE, flag, withoutNodes), TRUE);
    // Stops the test if the calls differ, which also guarantees that the entry at index 1 read
    // below exists.
    ASSERT_EQ(zor_core_test::getRecordedNames(),
              (std::vector<std::string>{"getMenuItemReserved", "writeSerialized_This"}));
    // The words in order: the serializer's address, 0 for the attribute pass, 1 for the structure
    // pass, the address of flag, and the children flag. Giving the passes different values exposes
    // an exchange of the two.
    EXPECT_EQ(zor_core_test::getRecordedCalls()[1].m_words,
              (std::vector<uint64_t>{zor_core_test::toWord(serializer), 0, 1, zor_core_test::toWord(&flag),
                                     static_cast<uint64_t>(withoutNodes)}));
  }
  zor_core_test::getRecordedCalls().clear();
  // The argument is the source wrapper, but the companion must receive the object inside it, as
  // the word compared below shows.
  wrapper->copy_Backwards(source);
  ASSERT_EQ(zor_core_test::getRecordedNames(), (std::vector<std::string>{"getMenuItemReserved", "copy_This"}));
  // The pointer is converted to const IObject* first, the type that copy_This records, because the
  // address of a base part may differ from that of the whole object.
  EXPECT_EQ(zor_core_test::getRecordedCalls()[1].m_words,
            std::vector<uint64_t>{zor_core_test::toWord<const IObject*>(source->inner())});
  wrapper->release();
  source->release();
}

// ---- Ends of the process ----

template <typename W>
void createWithoutTheModule() {
  // New application data in which no gui class is registered, so the wrapper finds nothing to
  // create. Nothing is released at the end, as the process is expected to stop before that.
  ApplicationData* appData = new ApplicationData(TRUE, FALSE);
  // A death test matches its pattern against the standard error stream, so the log has to go there
  // for the assertion text to be found.
  appData->m_logStream = stderr;
  appData->m_logFileOpened = TRUE;
  // Has to happen before the wrapper is used, so that its creation works with this data and its
  // log.
  zor_setApplicationData(appData);
  W* wrapper = new W();
  // The call expected to end the process, with an assertion on the inner interface pointer that
  // stayed null.
  wrapper->initObjectInterface();
}

TEST(GuiWrappersDeathTest, AWrapperWithoutItsClassEndsTheProcessNamingItsInterface) {
  // The function text is the compiler's: it names the wrapped interface in its brackets.
  EXPECT_DEATH(createWithoutTheModule<WWidget<float>>(),
               "initObjectInterface\\(\\) \\[.*I = zor::IWidget<float>.*\\].*assert\\(interfaceWidget != NULL\\)");
  // A class that is not a template has no type argument to look for, so the asserted expression is
  // enough to identify it.
  EXPECT_DEATH(createWithoutTheModule<WGuiEngine>(), "assert\\(interfaceGuiEngine != NULL\\)");
}

TEST_F(GuiWrappers, CopyingFromNoSourceEndsTheProcess) {
  // The class is registered, so the wrapper itself is created normally and the null source remains
  // the one reason for the end.
  registerFake<zor_core_test::GUIDRecordingFake<IGuiPage<double>>>();
  auto* page = new ExtendedWrapper<WGuiPage<double>>();
  // Set before the death test, so that the assertion text of the child process goes to the stream
  // being matched.
  m_appData->m_logStream = stderr;
  // The copy runs in a child process, and just that one ends; the test carries on and releases the
  // page. The bracketed part of the pattern follows the way GCC spells template arguments in a
  // function's text.
  EXPECT_DEATH(page->copy_Backwards(nullptr),
               "copy_Backwards\\(const zor::WGuiPageT<T, I, B>\\*\\) \\[with T = double.*\\].*p_src != NULL");
  page->release();
}

}  // namespace gui_wrappers_test
