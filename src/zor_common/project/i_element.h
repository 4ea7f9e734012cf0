// IElement: a node of the element trees that scenes, GUI pages and widgets are made of. Beyond the
// tree node it stands on, an element has a name and an index to be found by, display and
// behaviour flags, a ranked draw order of its children, shortcut links to another element of its
// tree, three arrays of attributes (graphics, physics, audio) and an embedded resources pack. The
// implementation lives in the project module; other modules reach it through this interface or
// derive from its wrapper.
//
// The index 0xFFFFFFFE (ANY_INDEX) stands for any index in the searches and for an open bound in
// the index ranges. The operations follow those of ITreeNodeListOfObjects and their order is
// frozen: objects cross between the program and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/collections/i_sorted_map_of_objects.h"
#include "zor_common/collections/i_tree_node_list_of_objects.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/project/element_reserved.h"
#include "zor_common/project/i_audio_attribute.h"
#include "zor_common/project/i_graphics_attribute.h"
#include "zor_common/project/i_physics_attribute.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/text/string.h"

namespace zor {

class IResourcesPack;

#define ZOR_ELEMENT_OPERATIONS(X)                                                                                    \
  /* The first child, in child-list order, of that name and index (ANY_INDEX matches every index); */                \
  /* with p_recursive a child's subtree is searched right after the child, client pages included. */                 \
  /* Children that are not elements are skipped. No reference is added. */                                           \
  X(PLAIN, IElement*, findByNameAndIndex, (const String& p_name, uint32_t p_index, bool_t p_recursive),             \
    (p_name, p_index, p_recursive), const)                                                                           \
  /* Appends every child element whose name the pattern p_name matches ("*" for any run) and whose */                \
  /* index lies in [p_first, p_last] (ANY_INDEX an open bound); with p_recursive each child's */                     \
  /* subtree follows it, except a client page's. A null p_list is replaced by a new list that the */                 \
  /* caller owns, unless the element has no children. */                                                             \
  X(PLAIN, IListOfObjects*, findElementsByNameAndIndexRange,                                                        \
    (const String& p_name, uint32_t p_first, uint32_t p_last, bool_t p_recursive, IListOfObjects* p_list),           \
    (p_name, p_first, p_last, p_recursive, p_list), const)                                                           \
  /* The nearest ancestor element of that arrival keyword, with a reference added, or null. */                       \
  X(PLAIN, IElement*, findParentByShortcutArrivalKeyword, (const String& p_keyword), (p_keyword), const)             \
  /* The shortcut departure target, resolved on each call; no reference is added. */                                 \
  X(PLAIN, IElement*, findByShortcut, (), (), const)                                                                 \
  X(PLAIN, const String&, getName, (), (), const)                                                                    \
  X(PLAIN, void, setName, (const String& p_name), (p_name), )                                                        \
  X(PLAIN, uint32_t, getIndex, (), (), const)                                                                        \
  X(PLAIN, void, setIndex, (uint32_t p_index), (p_index), )                                                          \
  X(PLAIN, bool_t, isEnabled, (), (), const)                                                                         \
  X(PLAIN, void, setEnabled, (bool_t p_value), (p_value), )                                                          \
  /* With p_raw FALSE, while hiding is applied to an element outside an unfolded aspect, a hidden */                 \
  /* element answers FALSE; otherwise the stored flag. */                                                            \
  X(PLAIN, bool_t, isVisible, (bool_t p_raw), (p_raw), const)                                                        \
  X(PLAIN, void, setVisible, (bool_t p_value), (p_value), )                                                          \
  X(PLAIN, bool_t, isAudible, (), (), const)                                                                         \
  X(PLAIN, void, setAudible, (bool_t p_value), (p_value), )                                                          \
  X(PLAIN, bool_t, isCollision, (), (), const)                                                                       \
  X(PLAIN, void, setCollision, (bool_t p_value), (p_value), )                                                        \
  X(PLAIN, bool_t, isClientPage, (), (), const)                                                                      \
  X(PLAIN, void, setClientPage, (bool_t p_value), (p_value), )                                                       \
  /* With p_raw FALSE, while hiding is applied outside an unfolded aspect: FALSE; else the flag. */                  \
  X(PLAIN, bool_t, isHidden, (bool_t p_raw), (p_raw), const)                                                         \
  X(PLAIN, void, setHidden, (bool_t p_value), (p_value), )                                                           \
  X(PLAIN, bool_t, isOverlayed, (), (), const)                                                                       \
  X(PLAIN, void, setOverlayed, (bool_t p_value), (p_value), )                                                        \
  X(PLAIN, bool_t, isHLoop, (), (), const)                                                                           \
  X(PLAIN, void, setHLoop, (bool_t p_value), (p_value), )                                                            \
  X(PLAIN, bool_t, isVLoop, (), (), const)                                                                           \
  X(PLAIN, void, setVLoop, (bool_t p_value), (p_value), )                                                            \
  /* The layer of this element in its parent's draw order; the setter only stores the number. */                     \
  X(PLAIN, int32_t, getDrawOrderRank, (), (), const)                                                                 \
  X(PLAIN, void, setDrawOrderRank, (int32_t p_rank), (p_rank), )                                                     \
  /* This element's own place, through its parent; nothing without a parent. */                                     \
  X(PLAIN, void, setDrawOrderFront, (int32_t p_rank), (p_rank), )                                                    \
  X(PLAIN, void, setDrawOrderBack, (int32_t p_rank), (p_rank), )                                                     \
  X(PLAIN, void, moveDrawOrderForward, (), (), )                                                                     \
  X(PLAIN, void, moveDrawOrderBackward, (), (), )                                                                    \
  /* A child's place: at the front (end) or back (start) of layer p_rank, or one step within its */                  \
  /* layer. A null p_node is looked up among the direct children by p_guid; a node that is not a */                  \
  /* child of this element is refused and nothing changes. */                                                        \
  X(PLAIN, void, setChildDrawOrderFront, (int32_t p_rank, const GUID_t& p_guid, IElement* p_node),                   \
    (p_rank, p_guid, p_node), )                                                                                      \
  X(PLAIN, void, setChildDrawOrderBack, (int32_t p_rank, const GUID_t& p_guid, IElement* p_node),                    \
    (p_rank, p_guid, p_node), )                                                                                      \
  X(PLAIN, void, moveChildDrawOrderForward, (const GUID_t& p_guid, IElement* p_node), (p_guid, p_node), )            \
  X(PLAIN, void, moveChildDrawOrderBackward, (const GUID_t& p_guid, IElement* p_node), (p_guid, p_node), )           \
  /* The children layer by layer, ranks ascending, each layer back to front; owned by the element */                 \
  /* and rebuilt after a change. Null without a draw order. */                                                       \
  X(PLAIN, const IArrayOfObjects*, getUnfoldedDrawOrder, (), (), const)                                              \
  X(PLAIN, ISortedMapOfObjects<int>*, getDrawOrder, (), (), const)                                                   \
  X(PLAIN, ISortedMapOfObjects<int>*, getMutableDrawOrder, (bool_t p_addRef), (p_addRef), )                          \
  X(PLAIN, void, clearDrawOrder, (), (), )                                                                           \
  X(PLAIN, const String&, getShortcutDepartureTargetParentKeyword, (), (), const)                                    \
  X(PLAIN, const String&, getShortcutDepartureTargetName, (), (), const)                                             \
  X(PLAIN, uint32_t, getShortcutDepartureTargetIndex, (), (), const)                                                 \
  X(PLAIN, void, setShortcutDepartureTarget, (const String& p_parentKeyword, const String& p_name, uint32_t p_index), \
    (p_parentKeyword, p_name, p_index), )                                                                            \
  /* An empty keyword first becomes the class name, cut before "{" for a template instance. */                       \
  X(PLAIN, const String&, getShortcutArrivalKeyword, (), (), )                                                       \
  X(PLAIN, void, setShortcutArrivalKeyword, (const String& p_keyword), (p_keyword), )                                \
  /* The attribute accessors by index answer null and store nothing on a plain element: the */                       \
  /* element kinds that keep attributes give them their slots. */                                                    \
  X(PLAIN, IGraphicsAttribute*, getGraphicsAttribute, (uint32_t p_index), (p_index), )                               \
  X(PLAIN, IArrayOfObjects*, getGraphicsAttributes, (), (), const)                                                   \
  X(PLAIN, void, setGraphicsAttribute, (uint32_t p_index, IGraphicsAttribute* p_attribute), (p_index, p_attribute), ) \
  X(PLAIN, void, clearGraphicsAttributes, (), (), )                                                                  \
  X(PLAIN, IPhysicsAttribute*, getPhysicsAttribute, (uint32_t p_index), (p_index), )                                 \
  X(PLAIN, IArrayOfObjects*, getPhysicsAttributes, (), (), const)                                                    \
  X(PLAIN, void, setPhysicsAttribute, (uint32_t p_index, IPhysicsAttribute* p_attribute), (p_index, p_attribute), )  \
  X(PLAIN, void, clearPhysicsAttributes, (), (), )                                                                   \
  X(PLAIN, IAudioAttribute*, getAudioAttribute, (uint32_t p_index), (p_index), )                                     \
  X(PLAIN, IArrayOfObjects*, getAudioAttributes, (), (), const)                                                      \
  X(PLAIN, void, setAudioAttribute, (uint32_t p_index, IAudioAttribute* p_attribute), (p_index, p_attribute), )      \
  X(PLAIN, void, clearAudioAttributes, (), (), )                                                                     \
  /* Raised by the GUI engine on a widget that a pointer press hits, consumed in its next step. */                   \
  X(PLAIN, bool_t, isActionTriggered, (), (), const)                                                                 \
  X(PLAIN, void, setActionTriggered, (bool_t p_value), (p_value), )                                                  \
  X(PLAIN, bool_t, consumeActionTriggered, (), (), )                                                                 \
  /* Raised by the compositor when the element's placement changed; reset answers it and clears it. */                \
  X(PLAIN, bool_t, isTransformChanged, (), (), const)                                                                \
  X(PLAIN, void, setTransformChanged, (bool_t p_value), (p_value), )                                                 \
  X(PLAIN, bool_t, resetTransformChanged, (), (), )                                                                  \
  X(PLAIN, const String&, getGraphicsFeedbackPath, (), (), const)                                                    \
  X(PLAIN, void, setGraphicsFeedbackPath, (const String& p_path), (p_path), )                                        \
  X(PLAIN, uint32_t, getGraphicsFeedbackParentCount, (), (), const)                                                  \
  X(PLAIN, void, setGraphicsFeedbackParentCount, (uint32_t p_value), (p_value), )                                    \
  X(PLAIN, uint32_t, getParentToResize, (), (), const)                                                               \
  X(PLAIN, void, setParentToResize, (uint32_t p_value), (p_value), )                                                 \
  X(PLAIN, uint32_t, getSignalEventToParent, (), (), const)                                                          \
  X(PLAIN, void, setSignalEventToParent, (uint32_t p_value), (p_value), )                                            \
  X(PLAIN, bool_t, isRelevantForContentRect, (), (), const)                                                          \
  X(PLAIN, void, setRelevantForContentRect, (bool_t p_value), (p_value), )                                           \
  /* The two setters below give the whole element subtree the value; other children are skipped. */                 \
  X(PLAIN, bool_t, isUnfoldedAspect, (), (), const)                                                                  \
  X(PLAIN, void, setAsUnfoldedAspect, (bool_t p_value), (p_value), )                                                 \
  X(PLAIN, bool_t, isTemplateSource, (), (), const)                                                                  \
  X(PLAIN, void, setAsTemplateSource, (bool_t p_value), (p_value), )                                                 \
  /* The child remembered as the selected one; one reference held, null clears. */                                   \
  X(PLAIN, IElement*, getSelectedChild, (bool_t p_addRef), (p_addRef), const)                                        \
  X(PLAIN, void, setSelectedChild, (IElement* p_element), (p_element), )                                             \
  X(PLAIN, IResourcesPack*, getEmbeddedResourcesPack, (), (), const)                                                 \
  X(PLAIN, IResourcesPack*, getMutableEmbeddedResourcesPack, (bool_t p_addRef), (p_addRef), )                        \
  X(PLAIN, void, clearEmbeddedResourcesPack, (), (), )                                                               \
  X(PLAIN, ElementReserved*, getElementReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IElement, ITreeNodeListOfObjects, ZOR_ELEMENT_OPERATIONS,
    // Any index in a search, an open bound in an index range.
    static constexpr uint32_t ANY_INDEX = 0xFFFFFFFE;)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IElement, "Element", Project, ELEMENT)
