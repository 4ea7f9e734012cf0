// IArrayOfObjects: an indexed sequence of references to framework objects kept contiguously,
// for objects addressed by position, and the child container of the tree-node arrays. The array
// holds one reference on each non-null slot; get and getData add none. The storage follows the
// size in both directions in powers of two. Its own operations follow IObject's in this frozen
// order.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/collections/collection_reserved.h"
#include "zor_common/collections/collection_type_name.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"

namespace zor {

#define ZOR_ARRAY_OF_OBJECTS_OPERATIONS(X)                                                                             \
  /* Clears the array and appends the source's slots in order, null slots as null: clones with */                      \
  /* p_clone, else the same objects with a reference added. The array itself as the source changes */                  \
  /* nothing. */                                                                                                       \
  X(PLAIN, void, setItems, (const IArrayOfObjects* p_src, bool_t p_clone), (p_src, p_clone), )                         \
  /* Stores the object at the position, growing the array with null slots when the position lies */                    \
  /* beyond the end; a null object in the last slot shortens the array to its last non-null slot. */                   \
  X(PLAIN, void, replace, (uint32_t p_position, IObject* p_object), (p_position, p_object), )                          \
  /* Null beyond the end. */                                                                                           \
  X(PLAIN, IObject*, get, (uint32_t p_position), (p_position), )                                                       \
  X(PLAIN, void, pushBack, (IObject* p_object), (p_object), )                                                          \
  /* Removes the last min(count, size) slots; their items, with their references, go to p_out in */                    \
  /* index order when it is given. */                                                                                  \
  X(PLAIN, void, popBack, (IObject** p_out, uint64_t p_count), (p_out, p_count), )                                     \
  /* The storage itself, valid until the next change of size; null while none is allocated. */                         \
  X(PLAIN, IObject**, getData, (), (), const)                                                                          \
  X(PLAIN, uint64_t, getSize, (), (), const)                                                                           \
  X(PLAIN, uint64_t, getAllocatedSize, (), (), const)                                                                  \
  X(PLAIN, ArrayOfObjectsReserved*, getArrayOfObjectsReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IArrayOfObjects, IObject, ZOR_ARRAY_OF_OBJECTS_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IArrayOfObjects, "ArrayOfObjects", Core, ARRAY_OF_OBJECTS)
