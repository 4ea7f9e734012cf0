// IListOfObjects: an ordered sequence of references to framework objects in a doubly linked
// list, the most used collection of the framework and the child container of the tree-node
// lists. The list holds one reference on each non-null item it stores; nothing it gives out
// carries an added reference, and popFront and popBack hand the list's reference to whoever read
// the item before popping. Items are compared by pointer identity only. Its own operations follow
// IObject's in this frozen order.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/collections/collection_reserved.h"
#include "zor_common/collections/collection_type_name.h"
#include "zor_common/containers/list.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"

namespace zor {

#define ZOR_LIST_OF_OBJECTS_OPERATIONS(X)                                                                              \
  /* Clears the list and appends the source's items in order: clones with p_clone, else the same */                    \
  /* objects with a reference added. The source must be a list of the same implementation; the */                      \
  /* list itself as the source changes nothing. */                                                                     \
  X(PLAIN, void, setItems, (const IListOfObjects* p_src, bool_t p_clone), (p_src, p_clone), )                          \
  X(PLAIN, iterator, begin, (), (), )                                                                                  \
  X(PLAIN, const_iterator, beginConst, (), (), const)                                                                  \
  X(PLAIN, iterator, end, (), (), )                                                                                    \
  X(PLAIN, const_iterator, endConst, (), (), const)                                                                    \
  X(PLAIN, bool_t, isEmpty, (), (), const)                                                                             \
  /* Walks the nodes: null items count. */                                                                             \
  X(PLAIN, uint64_t, getSize, (), (), const)                                                                           \
  /* Null on an empty list. */                                                                                         \
  X(PLAIN, IObject*, front, (), (), )                                                                                  \
  X(PLAIN, IObject*, frontConst, (), (), const)                                                                        \
  X(PLAIN, IObject*, back, (), (), )                                                                                   \
  X(PLAIN, IObject*, backConst, (), (), const)                                                                         \
  X(PLAIN, bool_t, pushFront, (IObject* p_object), (p_object), )                                                       \
  /* Unlinks the first item without releasing it; an empty list logs a WARN line and stays as it is. */                \
  X(PLAIN, void, popFront, (), (), )                                                                                   \
  X(PLAIN, bool_t, pushBack, (IObject* p_object), (p_object), )                                                        \
  X(PLAIN, void, popBack, (), (), )                                                                                    \
  /* Before the position, or after it with p_after; at the end position the item is appended. */                       \
  X(PLAIN, void, insert,                                                                                               \
    (iterator& p_position, bool_t p_after, IObject* p_object), (p_position, p_after, p_object), )                      \
  /* Releases the item at the position and unlinks it. */                                                              \
  X(PLAIN, void, remove, (iterator& p_position), (p_position), )                                                       \
  /* Releases and unlinks the items from p_first up to, not including, p_last. */                                      \
  X(PLAIN, void, removeRange, (iterator& p_first, iterator& p_last), (p_first, p_last), )                              \
  /* Exchanges the contents; no reference changes. The other must be a list of the same */                             \
  /* implementation. */                                                                                                \
  X(PLAIN, void, swap, (IListOfObjects* p_other), (p_other), )                                                         \
  /* The first node from the front that holds that very pointer, or the end position. */                               \
  X(PLAIN, iterator, find, (IObject* p_object), (p_object), )                                                          \
  X(PLAIN, const_iterator, findConst, (IObject* p_object), (p_object), const)                                          \
  X(PLAIN, uint64_t, count, (IObject* p_object), (p_object), const)                                                    \
  X(PLAIN, ListOfObjectsReserved*, getListOfObjectsReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IListOfObjects, IObject, ZOR_LIST_OF_OBJECTS_OPERATIONS,
    typedef List<IObject*>::iterator iterator;
    typedef List<IObject*>::const_iterator const_iterator;)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IListOfObjects, "ListOfObjects", Core, LIST_OF_OBJECTS)
