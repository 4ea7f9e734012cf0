/*
 * Brings the GUI module up and registers its shutdown function with the application. Start-up runs
 * in a fixed order: the module is started, the five modules it depends on are initialized, and
 * only then are the class rows, file extensions and template builders recorded. Class rows gather
 * in a local object and are copied into the application's GUI table, which also receives a
 * function pointer for each template builder. Other code can then reach the builders by slot
 * through that table. A failure in the start or in a dependency ends the work before any of these
 * registrations.
 */
#include "zor_gui/gui_module.h"

#include "zor_common/application/object_factory_slots_gui.h"
#include "zor_common/application/version.h"
#include "zor_common/base/log.h"
#include "zor_common/reflection/class_guids_gui.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/runtime/module_registration.h"
#include "zor_common/runtime/serializer_format_registry.h"
#include "zor_common/text/string.h"
#include "zor_core/runtime/core_module.h"
#include "zor_graphics/graphics_module.h"
#include "zor_gui/aspect_templates/aspect_templates.h"
#include "zor_gui/skin/templates.h"
#include "zor_gui/skin/widget_templates.h"
#include "zor_physics/physics_module.h"
#include "zor_project/project_module.h"
#include "zor_system/system_module.h"
// Every header of the module: the class rows name the classes registered here.
#include "zor_gui_headers.h"

namespace zor {

namespace {

// Widget files first, then GUI pages, each in the four formats: the extension is the format's
// letter followed by the kind.
const char* const kFileFormats[][2] = {
    {"rwg", "raw"}, {"zwg", "zbf"}, {"xwg", "xml"}, {"jwg", "json"},
    {"rgp", "raw"}, {"zgp", "zbf"}, {"xgp", "xml"}, {"jgp", "json"},
};

// Each built template builder in its slot, stored as its own type.
#define ZOR_SET_GUI_BUILDER(p_appData, p_slot, p_builder)                                                  \
  zor_setModuleFunction<decltype(&p_builder)>((p_appData)->m_gui, static_cast<uint32_t>(GuiModuleSlotEnum::p_slot), \
                                              &p_builder)

}  // namespace

// Returns FALSE when the module's start or one of its dependencies fails, TRUE once the
// registrations are done. The dependencies come before the registrations, so a failed call adds no
// GUI class rows, extensions, builders or shutdown entry.
bool_t guiInitialize(ApplicationData* p_appData) {
  if (!ZOR_START_COMPONENT_MODULE(p_appData, "gui")) {
    return FALSE;
  }
  // The tests run left to right and stop at the first failure: core, system, project, graphics,
  // physics. If project fails, for example, graphics and physics are not attempted.
  if (!ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, core) || !ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, system) ||
      !ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, project) ||
      !ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, graphics) ||
      !ZOR_INITIALIZE_MODULE_DEPENDENCY(p_appData, physics)) {
    // Modules initialized before the failing one are not undone here; the caller only learns that
    // the GUI module did not come up.
    return FALSE;
  }
  // The classes are created by class name, or by class GUID and template type name; the table
  // holds the template builders only, each slot empty until its builder is built.
  ModuleTableRows<GuiModule> rows;
  // The rows are only collected at this point. They live in a local object and would be lost at
  // return without the storeInto call further down.
  ZOR_REGISTER_MODULE_CLASSES(rows, ZOR_CLASS_GUID_ROWS_GUI);
  // Two extensions lead to the same format, one for widget files and one for pages: "rwg" and
  // "rgp" both register "raw", "jwg" and "jgp" both register "json". A new format therefore needs
  // a row in each half of the table.
  for (const auto& format : kFileFormats) {
    zor_addSerializerFileFormat(String(format[0]), String(format[1]));
  }
  // Goes ahead of the entries already in the list. Since this line comes after the dependency
  // checks, an early return leaves no shutdown entry for this module.
  p_appData->m_deinitializeFunctions.pushFront(&guiDeinitialize);
  // The row storage and every builder line below write through this pointer, so the table has to
  // exist by now.
  ZOR_ASSERT(p_appData->m_gui != NULL);
  rows.storeInto(p_appData->m_gui);
  // Each line names a slot of GuiModuleSlotEnum, turned into a uint32_t index, and the function
  // whose address goes there. The pointer type is taken from the function, not from the slot, so a
  // builder paired with the wrong slot still compiles; check both names when adding or moving a
  // line. The lines write different slots and do not depend on each other's order.
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_REGULAR_BUTTON_ASPECT_TEMPLATE, guiCreateRegularButtonAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_ICON_BUTTON_ASPECT_TEMPLATE, guiCreateIconButtonAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_CHECK_BUTTON_ASPECT_TEMPLATE, guiCreateCheckButtonAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_TEXT_BOX_ITEM_ASPECT_TEMPLATE, guiCreateTextBoxItemAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_SINGLE_ROW_LIST_ITEM_ASPECT_TEMPLATE, guiCreateSingleRowListItemAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_ICON_LIST_ITEM_ASPECT_TEMPLATE, guiCreateIconListItemAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_WINDOW_BUTTON_ASPECT_TEMPLATE, guiCreateWindowButtonAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_SCROLL_BAR_BUTTON_ASPECT_TEMPLATE, guiCreateScrollBarButtonAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_SEPARATOR_ASPECT_TEMPLATE, guiCreateSeparatorAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_PICTURE_BOX_ASPECT_TEMPLATE, guiCreatePictureBoxAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_TOOL_BAR_BUTTON_ASPECT_TEMPLATE, guiCreateToolBarButtonAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_STEP_BAR_ASPECT_TEMPLATE, guiCreateStepBarAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_SCROLL_BAR_ASPECT_TEMPLATE, guiCreateScrollBarAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_SCROLL_CLIENT_AREA_ASPECT_TEMPLATE, guiCreateScrollClientAreaAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_TEXT_BOX_ASPECT_TEMPLATE, guiCreateTextBoxAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_MENU_ITEM_ASPECT_TEMPLATE, guiCreateMenuItemAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_COLOR_MENU_ITEM_ASPECT_TEMPLATE, guiCreateColorMenuItemAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_MENU_BAR_ITEM_ASPECT_TEMPLATE, guiCreateMenuBarItemAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_LIST_VIEW_ASPECT_TEMPLATE, guiCreateListViewAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_TREE_VIEW_ASPECT_TEMPLATE, guiCreateTreeViewAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_PROPERTY_VIEW_ASPECT_TEMPLATE, guiCreatePropertyViewAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_MENU_BOX_ASPECT_TEMPLATE, guiCreateMenuBoxAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_FORM_WINDOW_ASPECT_TEMPLATE, guiCreateFormWindowAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_FRAME_WINDOW_ASPECT_TEMPLATE, guiCreateFrameWindowAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_FRAME_BOX_ASPECT_TEMPLATE, guiCreateFrameBoxAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_TOOL_BAR_ASPECT_TEMPLATE, guiCreateToolBarAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_DOCKING_LAYOUT_ASPECT_TEMPLATE, guiCreateDockingLayoutAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_SINGLE_ROW_TREE_ITEM_ASPECT_TEMPLATE, guiCreateSingleRowTreeItemAspectTemplate);
  // The property item slots are separate for parent, text, any, list, boolean and number rows.
  // NUMBER_PROPERTY_ITEM is not the NUMBER_BOX_ITEM slot, despite the close names.
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_PARENT_PROPERTY_ITEM_ASPECT_TEMPLATE, guiCreateParentPropertyItemAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_NUMBER_BOX_ASPECT_TEMPLATE, guiCreateNumberBoxAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_NUMBER_BOX_ITEM_ASPECT_TEMPLATE, guiCreateNumberBoxItemAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_TEXT_PROPERTY_ITEM_ASPECT_TEMPLATE, guiCreateTextPropertyItemAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_ANY_PROPERTY_ITEM_ASPECT_TEMPLATE, guiCreateAnyPropertyItemAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_LIST_PROPERTY_ITEM_ASPECT_TEMPLATE, guiCreateListPropertyItemAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_BOOLEAN_PROPERTY_ITEM_ASPECT_TEMPLATE,
                      guiCreateBooleanPropertyItemAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_NUMBER_PROPERTY_ITEM_ASPECT_TEMPLATE, guiCreateNumberPropertyItemAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_COMBO_BOX_ASPECT_TEMPLATE, guiCreateComboBoxAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_TAB_STRIP_ASPECT_TEMPLATE, guiCreateTabStripAspectTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_TAB_PAGE_ITEM_ASPECT_TEMPLATE, guiCreateTabPageItemAspectTemplate);
  // Widget templates start here, after the aspect templates. The two groups do not match one to
  // one: PROPERTY_VIEW has only an aspect slot, ICON_VIEW only a widget slot.
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_REGULAR_BUTTON_WIDGET_TEMPLATE, guiCreateRegularButtonWidgetTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_OPTION_RADIO_WIDGET_TEMPLATE, guiCreateOptionRadioWidgetTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_CHECK_BOX_WIDGET_TEMPLATE, guiCreateCheckBoxWidgetTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_FORM_WINDOW_WIDGET_TEMPLATE, guiCreateFormWindowWidgetTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_FRAME_WINDOW_WIDGET_TEMPLATE, guiCreateFrameWindowWidgetTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_TOOL_BAR_WIDGET_TEMPLATE, guiCreateToolBarWidgetTemplate);
  // Regular, option and check tool bar buttons each have a widget builder, while the aspect group
  // has the single TOOL_BAR_BUTTON slot.
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_TOOL_BAR_REGULAR_BUTTON_WIDGET_TEMPLATE, guiCreateToolBarRegularButtonWidgetTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_TOOL_BAR_OPTION_BUTTON_WIDGET_TEMPLATE, guiCreateToolBarOptionButtonWidgetTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_TOOL_BAR_CHECK_BUTTON_WIDGET_TEMPLATE, guiCreateToolBarCheckButtonWidgetTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_FRAME_BOX_WIDGET_TEMPLATE, guiCreateFrameBoxWidgetTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_TEXT_BOX_WIDGET_TEMPLATE, guiCreateTextBoxWidgetTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_NUMBER_BOX_WIDGET_TEMPLATE, guiCreateNumberBoxWidgetTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_PICTURE_BOX_WIDGET_TEMPLATE, guiCreatePictureBoxWidgetTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_OPTION_BUTTON_WIDGET_TEMPLATE, guiCreateOptionButtonWidgetTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_CHECK_BUTTON_WIDGET_TEMPLATE, guiCreateCheckButtonWidgetTemplate);
  // Scroll bars, step bars and separators have one aspect slot each but two widget slots, one for
  // H and one for V.
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_H_SCROLL_BAR_WIDGET_TEMPLATE, guiCreateHScrollBarWidgetTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_V_SCROLL_BAR_WIDGET_TEMPLATE, guiCreateVScrollBarWidgetTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_H_STEP_BAR_WIDGET_TEMPLATE, guiCreateHStepBarWidgetTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_V_STEP_BAR_WIDGET_TEMPLATE, guiCreateVStepBarWidgetTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_H_SEPARATOR_WIDGET_TEMPLATE, guiCreateHSeparatorWidgetTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_V_SEPARATOR_WIDGET_TEMPLATE, guiCreateVSeparatorWidgetTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_SCROLL_CLIENT_AREA_WIDGET_TEMPLATE, guiCreateScrollClientAreaWidgetTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_ICON_VIEW_WIDGET_TEMPLATE, guiCreateIconViewWidgetTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_LIST_VIEW_WIDGET_TEMPLATE, guiCreateListViewWidgetTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_TREE_VIEW_WIDGET_TEMPLATE, guiCreateTreeViewWidgetTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_COMBO_BOX_WIDGET_TEMPLATE, guiCreateComboBoxWidgetTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_COLOR_COMBO_BOX_WIDGET_TEMPLATE, guiCreateColorComboBoxWidgetTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_TAB_STRIP_WIDGET_TEMPLATE, guiCreateTabStripWidgetTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_MENU_BOX_WIDGET_TEMPLATE, guiCreateMenuBoxWidgetTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_MENU_BAR_WIDGET_TEMPLATE, guiCreateMenuBarWidgetTemplate);
  ZOR_SET_GUI_BUILDER(p_appData, CREATE_ICONS_MENU_BOX_WIDGET_TEMPLATE, guiCreateIconsMenuBoxWidgetTemplate);
  return TRUE;
}

// Takes no argument because it is called through the application's list of shutdown functions, so
// it looks the application data up itself. When the data is there, it changes nothing.
void guiDeinitialize() {
  if (zor_getApplicationData() == nullptr) {
    // Missing application data is only logged; the function returns nothing, so its caller cannot
    // tell the two cases apart.
    ZOR_LOG_WARN("Application data is NULL, cannot deinitialize module: gui");
  }
}

}  // namespace zor
