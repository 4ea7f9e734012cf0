// The gui module's classes, one row each (the kinds: reflection/class_guids.h), then the 70
// template builders of its table in the order of their slots: other modules address the builders
// by position, so the table holds nothing else. A GUID once given never changes, and a slot keeps
// its number: new rows are appended. The widget base's row comes first, the item and column
// bases' come before the list item's and column's, and the tree item's and tree view's before the
// menu's: registering a class makes one instance of it, which makes the widget, item or column it
// stands on. Included by the code that names these classes.
#pragma once

#include "zor_common/reflection/class_guids.h"

#define ZOR_CLASS_GUID_ROWS_GUI(p_row) \
  p_row(TEMPLATE_BY_NAME, Widget, WIDGET, "2800dc9c-6e00-4831-b5bf-1d2e4e584357") \
  p_row(TEMPLATE_BY_NAME, ButtonWidget, BUTTON_WIDGET, "06bc67b9-b576-4d0d-afe5-6a4d87ae20ce") \
  p_row(TEMPLATE_BY_NAME, ComboBoxWidget, COMBO_BOX_WIDGET, "890b6d90-8be5-4aa1-95a0-1d5990d6c8db") \
  p_row(TEMPLATE_BY_NAME, DockingLayoutWidget, DOCKING_LAYOUT_WIDGET, "ecdc9f1d-f631-49da-ba91-52d8a0ad86a2") \
  p_row(GUID_ONLY, ExpressionNodeItem, EXPRESSION_NODE_ITEM, "b9eb9243-2215-4f76-b0cf-a2a61e3730b8") \
  p_row(GUID_ONLY, ExpressionNodeViewWidget, EXPRESSION_NODE_VIEW_WIDGET, "5430939d-dc9d-408a-bf48-35e18efbcadc") \
  p_row(TEMPLATE_BY_NAME, FormWindowWidget, FORM_WINDOW_WIDGET, "89ab00de-005b-4f10-8156-e084931b8940") \
  p_row(TEMPLATE_BY_NAME, FrameBoxWidget, FRAME_BOX_WIDGET, "fc87271f-482f-413d-a241-55afc96fa4a7") \
  p_row(TEMPLATE_BY_NAME, FrameWindowWidget, FRAME_WINDOW_WIDGET, "1ebf5d00-4034-4db9-a88e-aa02aad63a2e") \
  p_row(BY_GUID, GuiEngine, GUI_ENGINE, "78a08ec9-f825-455b-afc9-ec477ae162eb") \
  p_row(TEMPLATE_BY_NAME, GuiPage, GUI_PAGE, "660eebc0-0096-48e2-aa5f-93c476485a84") \
  p_row(TEMPLATE_BY_NAME, WidgetItem, WIDGET_ITEM, "fd73408e-2558-4bb5-871e-f2709b062ca4") \
  p_row(TEMPLATE_BY_NAME, WidgetColumn2D, WIDGET_COLUMN_2D, "df6e6d8f-ce76-4aa9-92e7-fc36476ef7b9") \
  p_row(TEMPLATE_BY_NAME, ListItem, LIST_ITEM, "55b34867-ab57-4761-9a41-f43550fd6f5c") \
  p_row(TEMPLATE_BY_NAME, ListColumn2D, LIST_COLUMN_2D, "db3ee1f2-05cf-43ab-9e80-a401ac8a5fff") \
  p_row(TEMPLATE_BY_NAME, ListViewWidget, LIST_VIEW_WIDGET, "d6cfdd2c-7a98-44ac-85ac-0edba8ec9dee") \
  p_row(TEMPLATE_BY_NAME, TreeItem, TREE_ITEM, "9228a512-40f6-4003-b2a5-42bb8355534f") \
  p_row(TEMPLATE_BY_NAME, TreeViewWidget, TREE_VIEW_WIDGET, "eb389047-2cdc-445d-a992-3f183990ed30") \
  p_row(TEMPLATE_BY_NAME, MdiClientWidget, MDI_CLIENT_WIDGET, "035bf6fb-2032-4aae-8a64-340a437d9d40") \
  p_row(TEMPLATE_BY_NAME, MenuItem, MENU_ITEM, "fbfcd125-4856-4df6-b3ef-5401116a7131") \
  p_row(TEMPLATE_BY_NAME, MenuBoxWidget, MENU_BOX_WIDGET, "ce1ebf52-5fb2-43c2-876b-e894d5eddc87") \
  p_row(GUID_ONLY, NumberBoxWidget, NUMBER_BOX_WIDGET, "9a979828-638a-41df-840b-25c1f887fdfe") \
  p_row(TEMPLATE_BY_NAME, PictureBoxWidget, PICTURE_BOX_WIDGET, "5bdb7bd5-3b67-4611-9a12-6083f7dc34e7") \
  p_row(TEMPLATE_BY_NAME, ProgressBarWidget, PROGRESS_BAR_WIDGET, "0b400897-0c9e-4788-8506-8bf1f51c32bc") \
  p_row(TEMPLATE_BY_NAME, PropertyItem, PROPERTY_ITEM, "96283e54-6e55-4bae-a071-5067f07b1e5c") \
  p_row(TEMPLATE_BY_NAME, BooleanPropertyItem, BOOLEAN_PROPERTY_ITEM, "f44de9e2-5430-4e30-881e-40c0451e5614") \
  p_row(TEMPLATE_BY_NAME, NumberPropertyItem, NUMBER_PROPERTY_ITEM, "96c1d5b0-e1f1-452e-aded-ec4ccbcb738c") \
  p_row(TEMPLATE_BY_NAME, TextPropertyItem, TEXT_PROPERTY_ITEM, "0371d1f4-602c-4ebd-9025-6e6b9b7085b0") \
  p_row(TEMPLATE_BY_NAME, ListPropertyItem, LIST_PROPERTY_ITEM, "1d03daba-4f38-4a55-802b-c7f39762c158") \
  p_row(TEMPLATE_BY_NAME, PropertyViewWidget, PROPERTY_VIEW_WIDGET, "24107e24-96cc-4411-acc4-2f64756dd87c") \
  p_row(BY_GUID, ScreenGuiEngine, SCREEN_GUI_ENGINE, "ce556b37-98a6-4fcb-b58a-4048fce884db") \
  p_row(TEMPLATE_BY_NAME, ScrollBarWidget, SCROLL_BAR_WIDGET, "c5e5e037-0881-41fd-981a-0ca64fa57d48") \
  p_row(TEMPLATE_BY_NAME, ScrollClientAreaWidget, SCROLL_CLIENT_AREA_WIDGET, "692a8d91-0bf7-48af-adae-1c83ee7dd606") \
  p_row(TEMPLATE_BY_NAME, SeparatorWidget, SEPARATOR_WIDGET, "bd98aabb-98f1-4c6c-80f6-b2ea57467aef") \
  p_row(BY_GUID, GuiSkin, GUI_SKIN, "cfbbad9f-826d-4106-bb10-5a8e0b101cd7") \
  p_row(TEMPLATE_BY_NAME, TableWidget, TABLE_WIDGET, "c2ede656-2405-4198-8f12-bff97ca27553") \
  p_row(TEMPLATE_BY_NAME, TabPageItem, TAB_PAGE_ITEM, "cbe1a018-11f5-413b-ab35-87c20d178fd4") \
  p_row(TEMPLATE_BY_NAME, TabStripWidget, TAB_STRIP_WIDGET, "1fe78829-85f5-4b7b-bb1d-88d150d38a66") \
  p_row(TEMPLATE_BY_NAME, TextBoxWidget, TEXT_BOX_WIDGET, "95204b50-7c2c-42cd-8f2f-b2a96b1afe4c") \
  p_row(TEMPLATE_BY_NAME, ToolBarWidget, TOOL_BAR_WIDGET, "1e9078a3-9178-462f-9a4c-e7174e165cc8") \
  p_row(FUNCTION, CreateRegularButtonAspectTemplate, CREATE_REGULAR_BUTTON_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateIconButtonAspectTemplate, CREATE_ICON_BUTTON_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateWindowButtonAspectTemplate, CREATE_WINDOW_BUTTON_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateScrollBarButtonAspectTemplate, CREATE_SCROLL_BAR_BUTTON_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateCheckButtonAspectTemplate, CREATE_CHECK_BUTTON_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateFormWindowAspectTemplate, CREATE_FORM_WINDOW_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateFrameWindowAspectTemplate, CREATE_FRAME_WINDOW_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateScrollBarAspectTemplate, CREATE_SCROLL_BAR_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateStepBarAspectTemplate, CREATE_STEP_BAR_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateTextBoxAspectTemplate, CREATE_TEXT_BOX_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateTextBoxItemAspectTemplate, CREATE_TEXT_BOX_ITEM_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateNumberBoxAspectTemplate, CREATE_NUMBER_BOX_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateNumberBoxItemAspectTemplate, CREATE_NUMBER_BOX_ITEM_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreatePictureBoxAspectTemplate, CREATE_PICTURE_BOX_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateSingleRowListItemAspectTemplate, CREATE_SINGLE_ROW_LIST_ITEM_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateIconListItemAspectTemplate, CREATE_ICON_LIST_ITEM_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateListViewAspectTemplate, CREATE_LIST_VIEW_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateSingleRowTreeItemAspectTemplate, CREATE_SINGLE_ROW_TREE_ITEM_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateTreeViewAspectTemplate, CREATE_TREE_VIEW_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateParentPropertyItemAspectTemplate, CREATE_PARENT_PROPERTY_ITEM_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreatePropertyViewAspectTemplate, CREATE_PROPERTY_VIEW_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateTextPropertyItemAspectTemplate, CREATE_TEXT_PROPERTY_ITEM_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateAnyPropertyItemAspectTemplate, CREATE_ANY_PROPERTY_ITEM_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateListPropertyItemAspectTemplate, CREATE_LIST_PROPERTY_ITEM_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateBooleanPropertyItemAspectTemplate, CREATE_BOOLEAN_PROPERTY_ITEM_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateNumberPropertyItemAspectTemplate, CREATE_NUMBER_PROPERTY_ITEM_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateMenuBoxAspectTemplate, CREATE_MENU_BOX_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateMenuItemAspectTemplate, CREATE_MENU_ITEM_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateColorMenuItemAspectTemplate, CREATE_COLOR_MENU_ITEM_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateMenuBarItemAspectTemplate, CREATE_MENU_BAR_ITEM_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateComboBoxAspectTemplate, CREATE_COMBO_BOX_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateSeparatorAspectTemplate, CREATE_SEPARATOR_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateTabPageItemAspectTemplate, CREATE_TAB_PAGE_ITEM_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateTabStripAspectTemplate, CREATE_TAB_STRIP_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateDockingLayoutAspectTemplate, CREATE_DOCKING_LAYOUT_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateToolBarAspectTemplate, CREATE_TOOL_BAR_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateToolBarButtonAspectTemplate, CREATE_TOOL_BAR_BUTTON_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateFrameBoxAspectTemplate, CREATE_FRAME_BOX_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateScrollClientAreaAspectTemplate, CREATE_SCROLL_CLIENT_AREA_ASPECT_TEMPLATE, "") \
  p_row(FUNCTION, CreateRegularButtonWidgetTemplate, CREATE_REGULAR_BUTTON_WIDGET_TEMPLATE, "") \
  p_row(FUNCTION, CreateOptionRadioWidgetTemplate, CREATE_OPTION_RADIO_WIDGET_TEMPLATE, "") \
  p_row(FUNCTION, CreateCheckBoxWidgetTemplate, CREATE_CHECK_BOX_WIDGET_TEMPLATE, "") \
  p_row(FUNCTION, CreateFormWindowWidgetTemplate, CREATE_FORM_WINDOW_WIDGET_TEMPLATE, "") \
  p_row(FUNCTION, CreateFrameWindowWidgetTemplate, CREATE_FRAME_WINDOW_WIDGET_TEMPLATE, "") \
  p_row(FUNCTION, CreateToolBarWidgetTemplate, CREATE_TOOL_BAR_WIDGET_TEMPLATE, "") \
  p_row(FUNCTION, CreateToolBarRegularButtonWidgetTemplate, CREATE_TOOL_BAR_REGULAR_BUTTON_WIDGET_TEMPLATE, "") \
  p_row(FUNCTION, CreateToolBarOptionButtonWidgetTemplate, CREATE_TOOL_BAR_OPTION_BUTTON_WIDGET_TEMPLATE, "") \
  p_row(FUNCTION, CreateToolBarCheckButtonWidgetTemplate, CREATE_TOOL_BAR_CHECK_BUTTON_WIDGET_TEMPLATE, "") \
  p_row(FUNCTION, CreateFrameBoxWidgetTemplate, CREATE_FRAME_BOX_WIDGET_TEMPLATE, "") \
  p_row(FUNCTION, CreateTextBoxWidgetTemplate, CREATE_TEXT_BOX_WIDGET_TEMPLATE, "") \
  p_row(FUNCTION, CreateNumberBoxWidgetTemplate, CREATE_NUMBER_BOX_WIDGET_TEMPLATE, "") \
  p_row(FUNCTION, CreatePictureBoxWidgetTemplate, CREATE_PICTURE_BOX_WIDGET_TEMPLATE, "") \
  p_row(FUNCTION, CreateOptionButtonWidgetTemplate, CREATE_OPTION_BUTTON_WIDGET_TEMPLATE, "") \
  p_row(FUNCTION, CreateCheckButtonWidgetTemplate, CREATE_CHECK_BUTTON_WIDGET_TEMPLATE, "") \
  p_row(FUNCTION, CreateHScrollBarWidgetTemplate, CREATE_H_SCROLL_BAR_WIDGET_TEMPLATE, "") \
  p_row(FUNCTION, CreateVScrollBarWidgetTemplate, CREATE_V_SCROLL_BAR_WIDGET_TEMPLATE, "") \
  p_row(FUNCTION, CreateHStepBarWidgetTemplate, CREATE_H_STEP_BAR_WIDGET_TEMPLATE, "") \
  p_row(FUNCTION, CreateVStepBarWidgetTemplate, CREATE_V_STEP_BAR_WIDGET_TEMPLATE, "") \
  p_row(FUNCTION, CreateHSeparatorWidgetTemplate, CREATE_H_SEPARATOR_WIDGET_TEMPLATE, "") \
  p_row(FUNCTION, CreateVSeparatorWidgetTemplate, CREATE_V_SEPARATOR_WIDGET_TEMPLATE, "") \
  p_row(FUNCTION, CreateScrollClientAreaWidgetTemplate, CREATE_SCROLL_CLIENT_AREA_WIDGET_TEMPLATE, "") \
  p_row(FUNCTION, CreateIconViewWidgetTemplate, CREATE_ICON_VIEW_WIDGET_TEMPLATE, "") \
  p_row(FUNCTION, CreateListViewWidgetTemplate, CREATE_LIST_VIEW_WIDGET_TEMPLATE, "") \
  p_row(FUNCTION, CreateTreeViewWidgetTemplate, CREATE_TREE_VIEW_WIDGET_TEMPLATE, "") \
  p_row(FUNCTION, CreateComboBoxWidgetTemplate, CREATE_COMBO_BOX_WIDGET_TEMPLATE, "") \
  p_row(FUNCTION, CreateColorComboBoxWidgetTemplate, CREATE_COLOR_COMBO_BOX_WIDGET_TEMPLATE, "") \
  p_row(FUNCTION, CreateTabStripWidgetTemplate, CREATE_TAB_STRIP_WIDGET_TEMPLATE, "") \
  p_row(FUNCTION, CreateMenuBoxWidgetTemplate, CREATE_MENU_BOX_WIDGET_TEMPLATE, "") \
  p_row(FUNCTION, CreateMenuBarWidgetTemplate, CREATE_MENU_BAR_WIDGET_TEMPLATE, "") \
  p_row(FUNCTION, CreateIconsMenuBoxWidgetTemplate, CREATE_ICONS_MENU_BOX_WIDGET_TEMPLATE, "")

ZOR_DECLARE_MODULE_CLASS_GUIDS(Gui, ZOR_CLASS_GUID_ROWS_GUI)
