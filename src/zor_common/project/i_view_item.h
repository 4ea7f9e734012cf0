// IViewItem<T>: one item of the tree that a container view shows, for the list, tree, menu and
// property widgets and the tab pages that derive from it. It is a tree node whose children are its
// sub-items, and it carries what the container needs to draw it through a template: its name and
// index, its column, how it is sized, its flags, its cells, the template that draws it and the
// values of that template's variables. The container asks it for the instance element that shows
// it and lets it carry its look and its values into that element.
//
// The class answers "float" or "double" as its template type name, as the project table's other
// class templates do, so a stored "ViewItem{double}" reads back as a double item and never as a
// float one.
//
// Every setter that changes a field sets the dirty flag of the item's outermost object; a setter
// that finds the field already equal changes nothing. Its operations follow
// ITreeNodeListOfObjects's and their order is frozen; the typed setters take the order of their
// list (aspect_variable_setters.h).
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/collections/i_tree_node_list_of_objects.h"
#include "zor_common/layout/rect_size.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/aspect_variable_setters.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_element_aspect.h"
#include "zor_common/project/i_template.h"
#include "zor_common/project/item_boundary.h"
#include "zor_common/project/view_element_reserved.h"
#include "zor_common/records/font_description.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/guid_reference.h"
#include "zor_common/variant/variable_value.h"

namespace zor {

// The values of a template's variables that an item or a column keeps, set one by one. Each
// value is checked against the variable that its bound template declares: without a bound
// template (a reference still dirty, none bound, or an object that is no template), for a name
// the template does not declare, or for a value of another type, the value is released and the
// result is FALSE, with nothing logged. A stored value of the same name is replaced and the new
// one comes last in entry order.
#define ZOR_VIEW_ASPECT_VARIABLE_OPERATIONS(X)                                                                  \
  /* Null until a value is set; p_addRef adds a reference to the map for the caller. */                        \
  X(PLAIN, AspectVariablesByName*, getAspectVariables, (bool_t p_addRef), (p_addRef), const)                   \
  ZOR_ASPECT_VARIABLE_SETTER_KINDS(ZOR_ASPECT_VARIABLE_SETTER_OPERATION, X)                                     \
  /* Takes over the caller's reference to p_value in every case. */                                            \
  X(CHECKED, bool_t, setAspectVariableValue, (const String& p_name, VariableValue* p_value), (p_name, p_value), )

// The template that draws an item or a column. The setter changes nothing for a reference with
// the same GUID and the same bound object; the container binds the resolved template in place
// through the mutable form.
#define ZOR_VIEW_ASPECT_TEMPLATE_OPERATIONS(X)                                                                  \
  X(PLAIN, const GUIDReference<ITemplate>&, getAspectTemplate, (), (), const)                                   \
  X(PLAIN, GUIDReference<ITemplate>*, getMutableAspectTemplate, (), (), )                                       \
  X(PLAIN, void, setAspectTemplate, (const GUIDReference<ITemplate>& p_template), (p_template), )

// The instance element that shows an item or a column. The plain classes make an
// IInstanceElement2D<T> that the caller owns and carry no look of their own; the GUI's classes
// return their own element and copy their texts, fonts, colours and images into it. The values
// are handed over only while the outermost object is dirty and only to an instance element, each
// with a reference of its own, so the element shares the value objects; the result is TRUE.
#define ZOR_VIEW_INSTANCE_ELEMENT_OPERATIONS(X)                                                                 \
  X(PLAIN, IElement2D<T>*, createInstanceElementToMatchItem, (), (), )                                          \
  X(PLAIN, bool_t, updateInstanceElementToMatchItem, (IElement2D<T>* p_element), (p_element), )                 \
  X(PLAIN, bool_t, copyAspectVariablesToInstanceElement, (IElement2D<T>* p_element), (p_element), const)

// A flag of the item, read and set.
#define ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, p_name)                 \
  X(PLAIN, bool_t, is##p_name, (), (), const)                    \
  X(PLAIN, void, set##p_name, (bool_t p_value), (p_value), )

// The selected feature, state or action of the item's aspect, "Normal" by default; the setter
// answers TRUE.
#define ZOR_VIEW_ITEM_SELECTED_ASPECT_OPERATIONS(X, p_name)                         \
  X(PLAIN, const String&, getSelectedAspect##p_name, (), (), const)                 \
  X(PLAIN, bool_t, setSelectedAspect##p_name, (const String& p_value), (p_value), )

#define ZOR_VIEW_ITEM_OPERATIONS(X)                                                                             \
  /* The first child, in list order, of exactly that name and index (ANY_INDEX matches every */                \
  /* index); with p_recursive a child's subtree is searched right after the child. Null when none */           \
  /* matches; no reference is added. */                                                                         \
  X(PLAIN, IViewItem<T>*, findByNameAndIndex, (const String& p_name, uint32_t p_index, bool_t p_recursive),     \
    (p_name, p_index, p_recursive), const)                                                                      \
  /* Appends every child whose name matches as a truncated string and whose index lies within the */           \
  /* bounds (both inclusive, ANY_INDEX leaving a side open), each child's subtree right after it */            \
  /* with p_recursive. A null p_list is replaced by a new list that the caller owns. */                         \
  X(PLAIN, IListOfObjects*, findViewItemsByNameAndIndexRange,                                                   \
    (const String& p_name, uint32_t p_first, uint32_t p_last, bool_t p_recursive, IListOfObjects* p_list),      \
    (p_name, p_first, p_last, p_recursive, p_list), const)                                                      \
  X(PLAIN, const String&, getName, (), (), const)                                                               \
  X(PLAIN, void, setName, (const String& p_name), (p_name), )                                                   \
  /* Tells apart items of the same name. */                                                                     \
  X(PLAIN, uint32_t, getIndex, (), (), const)                                                                   \
  X(PLAIN, void, setIndex, (uint32_t p_index), (p_index), )                                                     \
  /* The name of the column the item belongs to. */                                                             \
  X(PLAIN, const String&, getColumn, (), (), const)                                                             \
  X(PLAIN, void, setColumn, (const String& p_column), (p_column), )                                             \
  /* The mutable form leaves the dirty flag alone. */                                                           \
  X(PLAIN, const ItemBoundary<T>&, getItemBoundary, (), (), const)                                              \
  X(PLAIN, ItemBoundary<T>&, getMutableItemBoundary, (), (), )                                                  \
  X(PLAIN, void, setItemBoundary, (const ItemBoundary<T>& p_boundary), (p_boundary), )                          \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, Enabled)                                                                     \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, Visible)                                                                     \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, Hidden)                                                                      \
  /* The sub-items are unfolded. */                                                                             \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, Opened)                                                                      \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, AlwaysOpened)                                                                \
  /* The item's cells by name, or null. */                                                                      \
  X(PLAIN, const IHashMapOfObjects<String>*, getCells, (), (), const)                                           \
  /* Created when missing; with p_addRef the caller receives a reference of its own. */                        \
  X(PLAIN, IHashMapOfObjects<String>*, getMutableCells, (bool_t p_addRef), (p_addRef), )                        \
  X(PLAIN, void, releaseCells, (), (), )                                                                        \
  ZOR_VIEW_ASPECT_VARIABLE_OPERATIONS(X)                                                                        \
  ZOR_VIEW_ITEM_SELECTED_ASPECT_OPERATIONS(X, Feature)                                                          \
  ZOR_VIEW_ITEM_SELECTED_ASPECT_OPERATIONS(X, State)                                                            \
  ZOR_VIEW_ITEM_SELECTED_ASPECT_OPERATIONS(X, Action)                                                           \
  ZOR_VIEW_ASPECT_TEMPLATE_OPERATIONS(X)                                                                        \
  /* The item's depth in its container's unfolded tree, 0 for a top-level item; never stored. */               \
  X(PLAIN, uint32_t, getTreeDepth, (), (), const)                                                               \
  X(PLAIN, void, setTreeDepth, (uint32_t p_depth), (p_depth), )                                                 \
  /* The width and height the container measured for the item's content, and the width of its */              \
  /* shortcut text; written by the container's layout, never stored or copied, and the setters */               \
  /* leave the dirty flag alone. */                                                                             \
  X(PLAIN, const RectSize<T>&, getUnfoldedSize, (), (), const)                                                  \
  X(PLAIN, void, setUnfoldedSize, (const RectSize<T>& p_size), (p_size), )                                      \
  X(PLAIN, T, getShortcutWidth, (), (), const)                                                                  \
  X(PLAIN, void, setShortcutWidth, (T p_width), (p_width), )                                                    \
  ZOR_VIEW_INSTANCE_ELEMENT_OPERATIONS(X)                                                                       \
  /* The item's own text font, for the items that carry one: a plain item answers one default */               \
  /* font shared by all plain items and ignores the setter. */                                                  \
  X(PLAIN, const FontDescription&, getTextFont, (), (), const)                                                  \
  X(PLAIN, FontDescription&, getMutableTextFont, (), (), )                                                      \
  X(PLAIN, void, setTextFont, (const FontDescription& p_font), (p_font), )                                      \
  /* Whether the item's own font replaces the container's item font; FALSE on a plain item. */                 \
  ZOR_VIEW_ITEM_FLAG_OPERATIONS(X, CustomTextFont)                                                              \
  X(PLAIN, ViewItemReserved<T>*, getViewItemReserved, (), (), const)

ZOR_DECLARE_TEMPLATE_INTERFACE(IViewItem, ITreeNodeListOfObjects, ZOR_VIEW_ITEM_OPERATIONS,
                               /* The index that matches every index, and leaves a bound of a range open. */
                               static constexpr uint32_t ANY_INDEX = 0xFFFFFFFEu;)

}  // namespace zor

ZOR_TEMPLATE_INTERFACE_TRAITS(IViewItem, "ViewItem", Project, VIEW_ITEM)
