// The gui rows as the test machine walks them: the kinds the classes take once the gui module
// builds them (the engines and the skin created by class GUID, every other class a template over
// float and double with a wrapper level per class), while the module's own rows stay class GUIDs
// only. The rows are walked in groups, one program file each, so that no single file instantiates
// every chain's fakes at once.
#pragma once

#include "zor_common/reflection/class_guids_gui.h"

#define GUI_WRAPPER_ROWS_PAGES_AND_BUTTONS(p_row) \
  p_row(BY_GUID, GuiEngine, GUI_ENGINE, "") \
  p_row(BY_GUID, ScreenGuiEngine, SCREEN_GUI_ENGINE, "") \
  p_row(BY_GUID, GuiSkin, GUI_SKIN, "") \
  p_row(TEMPLATE_CLASS, GuiPage, GUI_PAGE, "") \
  p_row(TEMPLATE_CLASS, Widget, WIDGET, "") \
  p_row(TEMPLATE_CLASS, ButtonWidget, BUTTON_WIDGET, "") \
  p_row(TEMPLATE_CLASS, ComboBoxWidget, COMBO_BOX_WIDGET, "")

#define GUI_WRAPPER_ROWS_FRAMES_AND_BARS(p_row) \
  p_row(TEMPLATE_CLASS, DockingLayoutWidget, DOCKING_LAYOUT_WIDGET, "") \
  p_row(TEMPLATE_CLASS, FormWindowWidget, FORM_WINDOW_WIDGET, "") \
  p_row(TEMPLATE_CLASS, FrameBoxWidget, FRAME_BOX_WIDGET, "") \
  p_row(TEMPLATE_CLASS, FrameWindowWidget, FRAME_WINDOW_WIDGET, "") \
  p_row(TEMPLATE_CLASS, MdiClientWidget, MDI_CLIENT_WIDGET, "") \
  p_row(TEMPLATE_CLASS, PictureBoxWidget, PICTURE_BOX_WIDGET, "") \
  p_row(TEMPLATE_CLASS, ProgressBarWidget, PROGRESS_BAR_WIDGET, "") \
  p_row(TEMPLATE_CLASS, SeparatorWidget, SEPARATOR_WIDGET, "") \
  p_row(TEMPLATE_CLASS, TableWidget, TABLE_WIDGET, "") \
  p_row(TEMPLATE_CLASS, ToolBarWidget, TOOL_BAR_WIDGET, "")

#define GUI_WRAPPER_ROWS_TEXT_AND_SCROLL(p_row) \
  p_row(TEMPLATE_CLASS, ScrollBarWidget, SCROLL_BAR_WIDGET, "") \
  p_row(TEMPLATE_CLASS, ScrollClientAreaWidget, SCROLL_CLIENT_AREA_WIDGET, "") \
  p_row(TEMPLATE_CLASS, TextBoxWidget, TEXT_BOX_WIDGET, "") \
  p_row(TEMPLATE_CLASS, NumberBoxWidget, NUMBER_BOX_WIDGET, "")

#define GUI_WRAPPER_ROWS_LIST_VIEWS(p_row) \
  p_row(TEMPLATE_CLASS, ListViewWidget, LIST_VIEW_WIDGET, "") \
  p_row(TEMPLATE_CLASS, ExpressionNodeViewWidget, EXPRESSION_NODE_VIEW_WIDGET, "") \
  p_row(TEMPLATE_CLASS, TabStripWidget, TAB_STRIP_WIDGET, "")

#define GUI_WRAPPER_ROWS_TREE_VIEWS(p_row) \
  p_row(TEMPLATE_CLASS, TreeViewWidget, TREE_VIEW_WIDGET, "") \
  p_row(TEMPLATE_CLASS, MenuBoxWidget, MENU_BOX_WIDGET, "") \
  p_row(TEMPLATE_CLASS, PropertyViewWidget, PROPERTY_VIEW_WIDGET, "")

#define GUI_WRAPPER_ROWS_ITEMS(p_row) \
  p_row(TEMPLATE_CLASS, WidgetItem, WIDGET_ITEM, "") \
  p_row(TEMPLATE_CLASS, ListItem, LIST_ITEM, "") \
  p_row(TEMPLATE_CLASS, ExpressionNodeItem, EXPRESSION_NODE_ITEM, "") \
  p_row(TEMPLATE_CLASS, TabPageItem, TAB_PAGE_ITEM, "") \
  p_row(TEMPLATE_CLASS, TreeItem, TREE_ITEM, "") \
  p_row(TEMPLATE_CLASS, MenuItem, MENU_ITEM, "")

#define GUI_WRAPPER_ROWS_PROPERTIES_AND_COLUMNS(p_row) \
  p_row(TEMPLATE_CLASS, PropertyItem, PROPERTY_ITEM, "") \
  p_row(TEMPLATE_CLASS, BooleanPropertyItem, BOOLEAN_PROPERTY_ITEM, "") \
  p_row(TEMPLATE_CLASS, NumberPropertyItem, NUMBER_PROPERTY_ITEM, "") \
  p_row(TEMPLATE_CLASS, TextPropertyItem, TEXT_PROPERTY_ITEM, "") \
  p_row(TEMPLATE_CLASS, ListPropertyItem, LIST_PROPERTY_ITEM, "") \
  p_row(TEMPLATE_CLASS, WidgetColumn2D, WIDGET_COLUMN_2D, "") \
  p_row(TEMPLATE_CLASS, ListColumn2D, LIST_COLUMN_2D, "")

#define GUI_WRAPPER_ROWS(p_row) \
  GUI_WRAPPER_ROWS_PAGES_AND_BUTTONS(p_row) \
  GUI_WRAPPER_ROWS_FRAMES_AND_BARS(p_row) \
  GUI_WRAPPER_ROWS_TEXT_AND_SCROLL(p_row) \
  GUI_WRAPPER_ROWS_LIST_VIEWS(p_row) \
  GUI_WRAPPER_ROWS_TREE_VIEWS(p_row) \
  GUI_WRAPPER_ROWS_ITEMS(p_row) \
  GUI_WRAPPER_ROWS_PROPERTIES_AND_COLUMNS(p_row)
