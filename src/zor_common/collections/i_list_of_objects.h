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

namespace zor {

class IListOfObjects : public IObject {
 public:
  typedef List<IObject*>::iterator iterator;
  typedef List<IObject*>::const_iterator const_iterator;

  ~IListOfObjects() override = 0;

  // Clears the list and appends the source's items in order: clones with p_clone, else the same
  // objects with a reference added. The source must be a list of the same implementation; the
  // list itself as the source changes nothing.
  virtual void setItems(const IListOfObjects* p_src, bool_t p_clone) = 0;
  virtual iterator begin() = 0;
  virtual const_iterator beginConst() const = 0;
  virtual iterator end() = 0;
  virtual const_iterator endConst() const = 0;
  virtual bool_t isEmpty() const = 0;
  // Walks the nodes: null items count.
  virtual uint64_t getSize() const = 0;
  // Null on an empty list.
  virtual IObject* front() = 0;
  virtual IObject* frontConst() const = 0;
  virtual IObject* back() = 0;
  virtual IObject* backConst() const = 0;
  virtual bool_t pushFront(IObject* p_object) = 0;
  // Unlinks the first item without releasing it; an empty list logs a WARN line and stays as it is.
  virtual void popFront() = 0;
  virtual bool_t pushBack(IObject* p_object) = 0;
  virtual void popBack() = 0;
  // Before the position, or after it with p_after; at the end position the item is appended.
  virtual void insert(iterator& p_position, bool_t p_after, IObject* p_object) = 0;
  // Releases the item at the position and unlinks it.
  virtual void remove(iterator& p_position) = 0;
  // Releases and unlinks the items from p_first up to, not including, p_last.
  virtual void removeRange(iterator& p_first, iterator& p_last) = 0;
  // Exchanges the contents; no reference changes. The other must be a list of the same
  // implementation.
  virtual void swap(IListOfObjects* p_other) = 0;
  // The first node from the front that holds that very pointer, or the end position.
  virtual iterator find(IObject* p_object) = 0;
  virtual const_iterator findConst(IObject* p_object) const = 0;
  virtual uint64_t count(IObject* p_object) const = 0;
  virtual ListOfObjectsReserved* getListOfObjectsReserved() const = 0;
};

inline IListOfObjects::~IListOfObjects() {}

}  // namespace zor

ZOR_INTERFACE_TRAITS(IListOfObjects, "ListOfObjects", Core, LIST_OF_OBJECTS)
