// IListViewWidget<T>: a widget that shows a list of items in rows, in rows with columns or as
// icons, through the container view element of its aspect (its feedback value "ContainerView"),
// with per-state looks of the items, margins, scroll bars, single or multiple selection and
// checked items. The tree view, the tab strip and the expression node view derive from it. Its
// fields, in key order, are those of the accessors below from "backgroundColor" to "mouseWheel"
// ("columns" and "listItems" written as "ListOfObjects" objects); a setter writes the
// "ContainerView_...", "Background_..." or scroll bar variable of its field. The six item states
// are Normal, OutOfFocus, MouseOn, Selected, SelectedOutOfFocus and SelectedMouseOn; only Normal
// has a font. T is used only in the margins, the content offset, the sizes the aspect reports and
// the scroll steps. Its operations follow IWidget's and their order is frozen.
#pragma once

#include <cstdint>

#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/gui/gui_operations.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/project/i_view_item.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using ListViewWidgetReserved = ObjectReserved;

// The look of one further item state: "item<State>TextColor", "item<State>BackgroundColor",
// "item<State>BackgroundImageID" and "item<State>BackgroundType", written as
// "ContainerView_Item_<State>_Text_Color" and the like.
#define ZOR_LIST_VIEW_ITEM_STATE_OPERATIONS(X, p_state)                          \
  ZOR_GUI_RECORD_OPERATIONS(X, ColorRGBA<float>, Item##p_state##TextColor)       \
  ZOR_GUI_RECORD_OPERATIONS(X, ColorRGBA<float>, Item##p_state##BackgroundColor) \
  ZOR_GUI_IMAGE_OPERATIONS(X, Item##p_state##Background)                         \
  ZOR_GUI_VALUE_OPERATIONS(X, BackgroundTypeEnum, Item##p_state##BackgroundType)

#define ZOR_LIST_VIEW_WIDGET_OPERATIONS(X)                                                                      \
  /* setFeedbackValue answers TRUE also for the aspect variables the list view writes or reads; */             \
  /* updateUnfoldedAspect then writes every list view field, the item font with all seven */                   \
  /* font variables and the columns into "ContainerView_Columns". */                                            \
  ZOR_GUI_WIDGET_ASPECT_REDECLARED_OPERATIONS(X)                                                                 \
  /* Shows, enables and sizes the scroll bars from the sizes the aspect reports and clamps the */              \
  /* content offsets as their setters do; nothing while the aspect update is locked. */                        \
  X(PLAIN, void, updateScrollBars, (), (), )                                                                     \
  ZOR_GUI_BACKGROUND_OPERATIONS(X)                                                                               \
  ZOR_GUI_RECORD_OPERATIONS(X, ColorRGBA<float>, ItemTextColor)                                                 \
  /* The setter writes all seven "ContainerView_Item_Text_Font_..." variables (family, size, bold, */           \
  /* italic, underline, strike-out and raster), as the aspect update does, never only the first four. */       \
  ZOR_GUI_RECORD_OPERATIONS(X, FontDescription, ItemTextFont)                                                   \
  ZOR_GUI_RECORD_OPERATIONS(X, ColorRGBA<float>, ItemBackgroundColor)                                           \
  ZOR_GUI_IMAGE_OPERATIONS(X, ItemBackground)                                                                   \
  ZOR_GUI_VALUE_OPERATIONS(X, BackgroundTypeEnum, ItemBackgroundType)                                           \
  ZOR_LIST_VIEW_ITEM_STATE_OPERATIONS(X, OutOfFocus)                                                             \
  ZOR_LIST_VIEW_ITEM_STATE_OPERATIONS(X, MouseOn)                                                                \
  ZOR_LIST_VIEW_ITEM_STATE_OPERATIONS(X, Selected)                                                               \
  ZOR_LIST_VIEW_ITEM_STATE_OPERATIONS(X, SelectedOutOfFocus)                                                     \
  ZOR_LIST_VIEW_ITEM_STATE_OPERATIONS(X, SelectedMouseOn)                                                        \
  /* The setter stores even an unchanged value and always selects the aspect state. */                         \
  ZOR_GUI_BORDER_OPERATIONS(X)                                                                                   \
  /* Written into "ContainerView_ViewMode"; a value above ROWS_COLUMNS is kept in the field, */                \
  /* logged with the WARN "Unsupported ListViewWidget behavior:%d" and written as ICONS. */                     \
  ZOR_GUI_VALUE_OPERATIONS(X, ListViewWidgetBehaviorEnum, Behavior)                                             \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, MultiSelection)                                                               \
  /* The column list and the item list: the getter gives the list or null, no reference added; */              \
  /* the mutable getter makes an empty list of the widget's own when missing, p_addRef adding a */             \
  /* reference; the setter releases the list held and keeps p_list itself with p_shared, else a */            \
  /* clone of it (null leaves none). Setting, clearing or marking the items dirty raises the */                \
  /* items-changed flag, and the item setter writes "ContainerView_ViewItems". */                              \
  X(PLAIN, IListOfObjects*, getColumns, (), (), const)                                                           \
  X(PLAIN, IListOfObjects*, getMutableColumns, (bool_t p_addRef), (p_addRef), )                                  \
  X(PLAIN, void, setColumns, (IListOfObjects * p_columns, bool_t p_shared), (p_columns, p_shared), )             \
  X(PLAIN, void, clearColumns, (), (), )                                                                         \
  X(PLAIN, IListOfObjects*, getListItems, (), (), const)                                                         \
  X(PLAIN, IListOfObjects*, getMutableListItems, (bool_t p_addRef), (p_addRef), )                                \
  X(PLAIN, void, setListItems, (IListOfObjects * p_items, bool_t p_shared), (p_items, p_shared), )               \
  X(PLAIN, void, clearListItems, (), (), )                                                                       \
  X(PLAIN, void, setListItemsDirty, (), (), )                                                                    \
  /* The first item in list order of exactly that name and index (ANY_INDEX matches every index), */          \
  /* with p_recursive an item's children searched after it; null when none matches. */                        \
  X(PLAIN, IViewItem<T>*, findListItemByNameAndIndex, (const String& p_name, uint32_t p_index, bool_t p_recursive), \
    (p_name, p_index, p_recursive), const)                                                                       \
  /* Appends every item whose name matches as a truncated string and whose index lies within the */            \
  /* bounds to p_list, a new list the caller owns when null; p_list unchanged without items. */               \
  X(PLAIN, IListOfObjects*, findListItemsByNameAndIndexRange,                                                    \
    (const String& p_name, uint32_t p_first, uint32_t p_last, bool_t p_recursive, IListOfObjects* p_list),       \
    (p_name, p_first, p_last, p_recursive, p_list), const)                                                       \
  ZOR_GUI_RECORD_OPERATIONS(X, T, MarginLeft)                                                                    \
  ZOR_GUI_RECORD_OPERATIONS(X, T, MarginRight)                                                                   \
  ZOR_GUI_RECORD_OPERATIONS(X, T, MarginTop)                                                                     \
  ZOR_GUI_RECORD_OPERATIONS(X, T, MarginBottom)                                                                  \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, MarginNewline)                                                                \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, MarginNewcolumn)                                                              \
  ZOR_GUI_VALUE_OPERATIONS(X, uint32_t, MaxHeightInRows)                                                         \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, IrregularItems)                                                               \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, Editable)                                                                     \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, HScroll)                                                                      \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, HScrollAutoHide)                                                              \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, VScroll)                                                                      \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, VScrollAutoHide)                                                              \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, LineCounter)                                                                  \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, MouseWheel)                                                                   \
  /* The content offset is clamped to [0, max(0, content - on-screen size)] in its direction, with */          \
  /* the sizes of the last updateScrollBars: never negative, 0 when the content fits. With */                 \
  /* p_updateScrollBar the offset is written into "HScrollBar_Value" ("VScrollBar_Value") first, */            \
  /* then into "ContainerView_OffsetPosition_X" ("..._Y"). */                                                  \
  X(PLAIN, const T&, getOffsetPositionX, (), (), const)                                                          \
  X(PLAIN, T&, getMutableOffsetPositionX, (), (), )                                                              \
  X(PLAIN, void, setOffsetPositionX, (const T& p_x, bool_t p_updateScrollBar), (p_x, p_updateScrollBar), )       \
  X(PLAIN, const T&, getOffsetPositionY, (), (), const)                                                          \
  X(PLAIN, T&, getMutableOffsetPositionY, (), (), )                                                              \
  X(PLAIN, void, setOffsetPositionY, (const T& p_y, bool_t p_updateScrollBar), (p_y, p_updateScrollBar), )       \
  /* What the last updateScrollBars took from the aspect. */                                                    \
  X(PLAIN, const RectSize<T>&, getContainerSizeOnScreen, (), (), const)                                          \
  X(PLAIN, const RectSize<T>&, getMaxContainerSize, (), (), const)                                               \
  X(PLAIN, const T&, getHScrollBarSmallChange, (), (), const)                                                    \
  X(PLAIN, const T&, getVScrollBarSmallChange, (), (), const)                                                    \
  /* The checks, kept by the container view element of the aspect; without one the operations do */           \
  /* nothing and the getters answer null. The remembered item anchors a SHIFT range. */                        \
  X(PLAIN, IViewItem<T>*, getLastCheckedItem, (bool_t p_addRef), (p_addRef), const)                              \
  X(PLAIN, void, setLastCheckedItem, (IViewItem<T> * p_item), (p_item), )                                        \
  X(PLAIN, IListOfObjects*, getCheckedItems, (), (), const)                                                      \
  /* Checks or unchecks the first list item of that name and index as its behaviour and p_mode */              \
  /* say, then lists every checked item anew. */                                                                \
  X(PLAIN, void, setListItemChecked, (const String& p_name, uint32_t p_index, bool_t p_checked, SelectionModeEnum p_mode), \
    (p_name, p_index, p_checked, p_mode), )                                                                      \
  X(PLAIN, void, clearCheckedItems, (), (), )                                                                    \
  X(PLAIN, ListViewWidgetReserved<T>*, getListViewWidgetReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IListViewWidget, IWidget<T>, ZOR_LIST_VIEW_WIDGET_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(IListViewWidget, "ListViewWidget", Gui, LIST_VIEW_WIDGET)
