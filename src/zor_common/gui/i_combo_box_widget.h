// IComboBoxWidget<T>: a field that shows the selected item and opens a drop-down menu of items
// (through the widget's popup menu box, anchored at itself, below). Its fields, in key order:
// "selectedItemTextColor", "selectedItemTextFont", "selectedItemIconSize",
// "selectedItemIconColor", "selectedItemIconImageID", "selectedItemIconType", "backgroundColor",
// "backgroundImageID", "backgroundType", "border", "selectedItemName", "selectedItemIndex",
// "selectedItemText" and "dropDownMenuItems" (written as a "ListOfObjects" object). Setters write
// the "SelectedItem_..." and "Background_..." aspect variables of their field; the selected item's
// name and index are only stored. T is used only in the icon size. Its operations follow
// IWidget's and their order is frozen.
#pragma once

#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/gui/gui_operations.h"
#include "zor_common/gui/i_widget.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

template <typename T>
using ComboBoxWidgetReserved = ObjectReserved;

#define ZOR_COMBO_BOX_WIDGET_OPERATIONS(X)                                                                  \
  ZOR_GUI_RECORD_OPERATIONS(X, ColorRGBA<float>, SelectedItemTextColor)                                     \
  ZOR_GUI_RECORD_OPERATIONS(X, FontDescription, SelectedItemTextFont)                                       \
  ZOR_GUI_RECORD_OPERATIONS(X, RectSize<T>, SelectedItemIconSize)                                           \
  ZOR_GUI_RECORD_OPERATIONS(X, ColorRGBA<float>, SelectedItemIconColor)                                     \
  ZOR_GUI_IMAGE_OPERATIONS(X, SelectedItemIcon)                                                             \
  ZOR_GUI_VALUE_OPERATIONS(X, BackgroundTypeEnum, SelectedItemIconType)                                     \
  ZOR_GUI_BACKGROUND_OPERATIONS(X)                                                                          \
  /* The setter stores even an unchanged value and always selects the aspect state. */                     \
  ZOR_GUI_BORDER_OPERATIONS(X)                                                                              \
  ZOR_GUI_TEXT_OPERATIONS(X, SelectedItemName)                                                              \
  ZOR_GUI_VALUE_OPERATIONS(X, uint32_t, SelectedItemIndex)                                                  \
  ZOR_GUI_TEXT_OPERATIONS(X, SelectedItemText)                                                              \
  /* Null without a list; no reference for the caller. */                                                   \
  X(PLAIN, IListOfObjects*, getDropDownMenuItems, (), (), const)                                            \
  /* Created empty, and owned, when missing; p_addRef adds a reference for the caller. */                  \
  X(PLAIN, IListOfObjects*, getMutableDropDownMenuItems, (bool_t p_addRef), (p_addRef), )                   \
  /* Releases the list held; keeps p_items itself with p_shared, else a clone of it; null leaves */        \
  /* none. */                                                                                               \
  X(PLAIN, void, setDropDownMenuItems, (IListOfObjects * p_items, bool_t p_shared), (p_items, p_shared), )  \
  X(PLAIN, void, clearDropDownMenuItems, (), (), )                                                          \
  X(PLAIN, ComboBoxWidgetReserved<T>*, getComboBoxWidgetReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IComboBoxWidget, IWidget<T>, ZOR_COMBO_BOX_WIDGET_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(IComboBoxWidget, "ComboBoxWidget", Gui, COMBO_BOX_WIDGET)
