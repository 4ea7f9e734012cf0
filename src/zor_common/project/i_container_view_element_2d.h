// IContainerViewElement2D<T>: the 2D element that shows a list, a grid of icons or a tree of view
// items, optionally under view columns; the GUI's list, tree, menu and property views build on
// it. It keeps the items and the columns, the margins and limits of the layout, the view and
// tree modes and the look of an item in each of six states (normal, out of focus, mouse on,
// selected, selected out of focus, selected mouse on; the font is the normal state's only). It
// flattens the item tree into the items to show and makes, for each item on screen, the instance
// element that draws it, handing it the look as aspect variables.
//
// The default item font is "Liberation Sans" at size 10 without style, a family the install
// script's font package ships; nothing depends on it being installed. The class answers "float" or "double" as its
// template type name. The plain get and set operations only read or store their member; setting
// an item look member by path also flags its group as changed for unfoldElementsOnScreen. Its
// operations follow IElement2D's and their order is frozen.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/color.h"
#include "zor_common/math/vector2.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_view_item.h"
#include "zor_common/project/project_enums.h"
#include "zor_common/project/view_element_reserved.h"
#include "zor_common/records/font_description.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"

namespace zor {

// Named only: the canvas and its companion are declared beside the scenes.
template <typename T>
class ICanvasReserved;

// The compositor's two steps that unfoldElementsOnScreen calls back: resolving an item element's
// template (the compositor, the element, the container of the items), and placing the element
// under the items' container (the compositor, the canvas companion, the container, the element,
// the rectangle it takes and two placement flags).
template <typename T>
using UpdateItemReference_FUNC = void (*)(IObject* p_compositor, IElement2D<T>* p_element,
                                          IElement2D<T>* p_itemsContainer);
template <typename T>
using UpdateItemTransform_FUNC = void (*)(IObject* p_compositor, ICanvasReserved<T>* p_canvas,
                                          IElement2D<T>* p_itemsContainer, IElement2D<T>* p_element,
                                          const Rect<T>& p_rect, bool_t p_first, bool_t p_second);

// A member read, changed in place and replaced.
#define ZOR_CONTAINER_VIEW_VALUE_OPERATIONS(X, p_type, p_name)             \
  X(PLAIN, const p_type&, get##p_name, (), (), const)                     \
  X(PLAIN, p_type&, getMutable##p_name, (), (), )                         \
  X(PLAIN, void, set##p_name, (const p_type& p_value), (p_value), )

// A member read and replaced.
#define ZOR_CONTAINER_VIEW_PLAIN_OPERATIONS(X, p_type, p_name)             \
  X(PLAIN, p_type, get##p_name, (), (), const)                            \
  X(PLAIN, void, set##p_name, (p_type p_value), (p_value), )

// A list of columns or of top-level items. The mutable form creates an owned list when missing
// and adds a reference for the caller with p_addRef. The setter releases the list held; it keeps
// p_list itself with a reference added when p_borrowed is set, or a clone of it otherwise, and
// null leaves none. A borrowed list is not walked when GUIDs are collected or replaced.
#define ZOR_CONTAINER_VIEW_LIST_OPERATIONS(X, p_name)                                                       \
  X(PLAIN, const IListOfObjects*, get##p_name, (), (), const)                                               \
  X(PLAIN, IListOfObjects*, getMutable##p_name, (bool_t p_addRef), (p_addRef), )                            \
  X(PLAIN, void, set##p_name, (IListOfObjects * p_list, bool_t p_borrowed), (p_list, p_borrowed), )         \
  X(PLAIN, void, release##p_name, (), (), )

// The background of one item state: its colour, image, sub-image and type (NONE hides colour and
// image, COLOR shows the colour, IMAGE the image, COLOR_IMAGE both), one group for the changes.
#define ZOR_CONTAINER_VIEW_BACKGROUND_OPERATIONS(X, p_state)                                                \
  ZOR_CONTAINER_VIEW_VALUE_OPERATIONS(X, ColorRGBA<float>, Item##p_state##BackgroundColor)                  \
  X(PLAIN, const GUID_t&, getItem##p_state##BackgroundImageGUID, (), (), const)                             \
  X(PLAIN, void, setItem##p_state##BackgroundImageGUID, (const GUID_t& p_guid), (p_guid), )                 \
  ZOR_CONTAINER_VIEW_PLAIN_OPERATIONS(X, uint32_t, Item##p_state##BackgroundSubImageID)                     \
  ZOR_CONTAINER_VIEW_PLAIN_OPERATIONS(X, BackgroundTypeEnum, Item##p_state##BackgroundType)

// The look of an item in a state other than the normal one: no font of its own.
#define ZOR_CONTAINER_VIEW_STATE_OPERATIONS(X, p_state)                                                     \
  ZOR_CONTAINER_VIEW_VALUE_OPERATIONS(X, ColorRGBA<float>, Item##p_state##TextColor)                        \
  ZOR_CONTAINER_VIEW_BACKGROUND_OPERATIONS(X, p_state)

#define ZOR_CONTAINER_VIEW_ELEMENT_2D_OPERATIONS(X)                                                         \
  ZOR_CONTAINER_VIEW_LIST_OPERATIONS(X, Columns)                                                            \
  ZOR_CONTAINER_VIEW_LIST_OPERATIONS(X, ViewItems)                                                          \
  /* As the item's own searches, over the top-level items. */                                               \
  X(PLAIN, IViewItem<T>*, findViewItemByNameAndIndex, (const String& p_name, uint32_t p_index, bool_t p_recursive), \
    (p_name, p_index, p_recursive), const)                                                                  \
  X(PLAIN, IListOfObjects*, findViewItemsByNameAndIndexRange,                                               \
    (const String& p_name, uint32_t p_firstIndex, uint32_t p_lastIndex, bool_t p_recursive, IListOfObjects* p_list), \
    (p_name, p_firstIndex, p_lastIndex, p_recursive, p_list), const)                                        \
  ZOR_CONTAINER_VIEW_VALUE_OPERATIONS(X, T, MarginLeft)                                                     \
  ZOR_CONTAINER_VIEW_VALUE_OPERATIONS(X, T, MarginRight)                                                    \
  ZOR_CONTAINER_VIEW_VALUE_OPERATIONS(X, T, MarginTop)                                                      \
  ZOR_CONTAINER_VIEW_VALUE_OPERATIONS(X, T, MarginBottom)                                                   \
  ZOR_CONTAINER_VIEW_VALUE_OPERATIONS(X, Vector2<T>, OffsetPosition)                                        \
  X(PLAIN, bool_t, isMarginNewline, (), (), const)                                                          \
  X(PLAIN, void, setMarginNewline, (bool_t p_value), (p_value), )                                           \
  /* 65536 by default. */                                                                                   \
  ZOR_CONTAINER_VIEW_VALUE_OPERATIONS(X, T, MaxHorizontalSpace)                                             \
  ZOR_CONTAINER_VIEW_VALUE_OPERATIONS(X, ColorRGBA<float>, ItemTextColor)                                   \
  ZOR_CONTAINER_VIEW_VALUE_OPERATIONS(X, FontDescription, ItemTextFont)                                     \
  ZOR_CONTAINER_VIEW_BACKGROUND_OPERATIONS(X, )                                                             \
  ZOR_CONTAINER_VIEW_STATE_OPERATIONS(X, OutOfFocus)                                                        \
  ZOR_CONTAINER_VIEW_STATE_OPERATIONS(X, MouseOn)                                                           \
  ZOR_CONTAINER_VIEW_STATE_OPERATIONS(X, Selected)                                                          \
  ZOR_CONTAINER_VIEW_STATE_OPERATIONS(X, SelectedOutOfFocus)                                                \
  ZOR_CONTAINER_VIEW_STATE_OPERATIONS(X, SelectedMouseOn)                                                   \
  ZOR_CONTAINER_VIEW_PLAIN_OPERATIONS(X, uint32_t, MaxHeightInRows)                                         \
  X(PLAIN, bool_t, isIrregularItems, (), (), const)                                                         \
  X(PLAIN, void, setIrregularItems, (bool_t p_value), (p_value), )                                          \
  /* ROWS by default. */                                                                                    \
  ZOR_CONTAINER_VIEW_PLAIN_OPERATIONS(X, ViewModeEnum, ViewMode)                                            \
  /* NONE by default; only INDENTATION unfolds the sub-items of open items. */                             \
  ZOR_CONTAINER_VIEW_PLAIN_OPERATIONS(X, TreeViewModeEnum, TreeViewMode)                                    \
  /* The items to show, each before its children, or null; p_addRef adds a reference. */                   \
  X(PLAIN, IArrayOfObjects*, getUnfoldedViewItems, (bool_t p_addRef), (p_addRef), const)                    \
  /* Called with a null item: rebuilds the array when the item list is dirty and keeps it */               \
  /* otherwise, each item given its depth from p_depth (0 at the top). */                                   \
  X(PLAIN, void, unfoldViewItems, (IViewItem<T> * p_item, uint32_t & p_depth), (p_item, p_depth), )         \
  /* The instance elements of the items on screen by item GUID, or null; p_addRef adds one. */             \
  X(PLAIN, IHashMapOfObjects<GUID_t>*, getUnfoldedElements, (bool_t p_addRef), (p_addRef), const)           \
  /* Lays the unfolded items out in p_rect and makes, updates and places their instance */                  \
  /* elements. A null argument is logged at WARN level in the order of the parameters ("Canvas */          \
  /* reserved is NULL", "Items container is NULL", "Compositor is NULL", "Update reference */               \
  /* callback is NULL", "Update transform callback is NULL") and nothing else happens. */                   \
  X(PLAIN, void, unfoldElementsOnScreen,                                                                    \
    (ICanvasReserved<T> * p_canvas, const Rect<T>& p_rect, IElement2D<T>* p_itemsContainer,                 \
     IObject* p_compositor, UpdateItemReference_FUNC<T> p_updateReference,                                  \
     UpdateItemTransform_FUNC<T> p_updateTransform),                                                        \
    (p_canvas, p_rect, p_itemsContainer, p_compositor, p_updateReference, p_updateTransform), )             \
  X(PLAIN, ContainerViewElement2DReserved<T>*, getContainerViewElement2DReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IContainerViewElement2D, IElement2D<T>, ZOR_CONTAINER_VIEW_ELEMENT_2D_OPERATIONS)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IContainerViewElement2D, "ContainerViewElement2D", Project, CONTAINER_VIEW_ELEMENT_2D)
