// IWidget<T>: the interface of every GUI widget, an instance element of a 2D page. It adds client
// pages (children named "WidgetClientPage" whose element index is the page number, one shown at a
// time, mirrored by the aspect variable "PageIndex"), the focus state, a tool-tip and a mouse-on
// text, an opacity, a popup menu box the widget opens next to itself, and the flag the GUI engine
// keeps while one of the widget's events waits for its feedback. Its fields are stored under
// "alphaValue" (a float in both instances), "currentClientPage", "eventParentCount",
// "outOfFocus", "forcedFocus", "changeDrawOrder", "toolTipText" and "mouseOnText", and the popup's
// template reference under "popupMenuBoxTemplateReference" (a file without it reads as none). A widget
// reached through an ancestor is handed out with a reference the caller releases. Its operations
// follow IInstanceElement2D's and their order is frozen.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/collections/i_tree_node_list_of_objects.h"
#include "zor_common/gui/gui_operations.h"
#include "zor_common/layout/rect.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/project/i_element.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/object_guid_reference.h"

namespace zor {

template <typename T>
class IWidget;

template <typename T>
using WidgetReserved = ObjectReserved;

#define ZOR_WIDGET_OPERATIONS(X)                                                                                 \
  /* TRUE when the nearest widget ancestor is p_widget or descends from it. */                                  \
  X(PLAIN, bool_t, isDescendantOfWidget, (IWidget<T> * p_widget), (p_widget), const)                            \
  /* p_level widget levels up (1 the nearest), the outermost where fewer exist; null for 0 or */                \
  /* without a widget ancestor. */                                                                               \
  X(PLAIN, IWidget<T>*, getParentWidget, (uint32_t p_level), (p_level), const)                                   \
  /* The outermost widget ancestor, or the widget itself (then without a reference). */                         \
  X(PLAIN, IWidget<T>*, getRootWidget, (), (), const)                                                            \
  /* A new list of every client page, which the caller releases. */                                              \
  X(PLAIN, IListOfObjects*, getClientPages, (), (), const)                                                       \
  X(PLAIN, IElement*, getCurrentClientPageElement, (bool_t p_addRef), (p_addRef), const)                         \
  X(PLAIN, uint32_t, getCurrentClientPage, (), (), const)                                                        \
  /* Also writes "PageIndex". */                                                                                 \
  X(PLAIN, void, setCurrentClientPage, (uint32_t p_page), (p_page), )                                            \
  /* FALSE without a page of that index. */                                                                     \
  X(CHECKED, bool_t, removeClientPage, (uint32_t p_index), (p_index), )                                          \
  X(PLAIN, void, clearClientPages, (), (), )                                                                     \
  /* Appends to the current client page, made when missing; a widget appended takes the focus. */              \
  /* FALSE, with the WARN "Child element cannot be NULL", for a null element. */                               \
  X(CHECKED, bool_t, pushBackToClientPage, (IElement2D<T> * p_element), (p_element), )                           \
  /* TRUE without a current page; FALSE for a null element (the same WARN) or one not held. */                 \
  X(CHECKED, bool_t, removeFromClientPage, (IElement2D<T> * p_element), (p_element), )                           \
  X(PLAIN, void, clearCurrentClientPage, (), (), )                                                               \
  ZOR_GUI_VALUE_OPERATIONS(X, float, AlphaValue)                                                                 \
  ZOR_GUI_VALUE_OPERATIONS(X, uint32_t, EventParentCount)                                                        \
  /* TRUE when this widget or any widget ancestor is out of focus. */                                           \
  X(PLAIN, bool_t, isOutOfFocus, (), (), const)                                                                  \
  /* Giving the focus puts every sibling widget without "forcedFocus" out of focus and brings */               \
  /* this one to the front where "changeDrawOrder" is set; p_recursive does the same for the */                \
  /* parent widget. */                                                                                           \
  X(PLAIN, void, setOutOfFocus, (bool_t p_outOfFocus, bool_t p_recursive), (p_outOfFocus, p_recursive), )       \
  /* Setting it also clears "outOfFocus". */                                                                     \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, ForcedFocus)                                                                  \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, ChangeDrawOrder)                                                              \
  ZOR_GUI_TEXT_OPERATIONS(X, ToolTipText)                                                                        \
  ZOR_GUI_TEXT_OPERATIONS(X, MouseOnText)                                                                        \
  /* TRUE when the element and every widget ancestor are enabled. */                                            \
  X(PLAIN, bool_t, isEnabledWithParents, (), (), const)                                                          \
  /* Sets the element's flag and brings the look up to date when isEnabledWithParents changes. */               \
  X(REDECLARED, void, setEnabled, (bool_t p_value), (p_value), )                                                 \
  X(PLAIN, const ObjectGUIDReference&, getPopupMenuBoxTemplateReference, (), (), const)                          \
  X(PLAIN, ObjectGUIDReference&, getMutablePopupMenuBoxTemplateReference, (), (), )                              \
  X(PLAIN, void, setPopupMenuBoxTemplateReference, (const ObjectGUIDReference& p_reference), (p_reference), )    \
  /* Closes the open popup, then opens a clone of the menu box template next to p_anchor (below */             \
  /* it with p_below, else to its right), hidden until placed, with p_items shared as its items; */             \
  /* nothing opens when the template resolves to no menu box widget. */                                          \
  X(PLAIN, void, showPopupMenuBox,                                                                               \
    (ITreeNodeListOfObjects * p_item, IElement2D<T> * p_anchor, bool_t p_below, IListOfObjects * p_items),       \
    (p_item, p_anchor, p_below, p_items), )                                                                      \
  /* Fits the open popup next to its anchor inside p_area and shows it; nothing when none is open. */           \
  X(PLAIN, void, updatePopupMenuBoxPosition, (const Rect<int>& p_area), (p_area), )                              \
  /* Closes the open popup, its own popups first; nothing when none is open. */                                  \
  X(PLAIN, void, hidePopupMenuBox, (), (), )                                                                     \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, EventFeedbackPending)                                                         \
  X(PLAIN, WidgetReserved<T>*, getWidgetReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IWidget, IInstanceElement2D<T>, ZOR_WIDGET_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS_BY_GUID(IWidget, "Widget", Gui, WIDGET)
