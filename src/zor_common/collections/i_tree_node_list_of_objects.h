// ITreeNodeListOfObjects: a node of a tree of framework objects whose direct children live in a
// list of objects, with a link to its parent and an index of its children by object GUID. It is
// the base of the framework's larger trees (scene and widget elements derive from it). A parent
// is its top-level object (its wrapper, or the class derived from one) and is held without a
// reference, so a tree is owned from its root downwards. Its own operations follow IObject's in
// this frozen order.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/collection_reserved.h"
#include "zor_common/collections/collection_type_name.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/object/i_object.h"

namespace zor {

class ITreeNodeListOfObjects : public IObject {
 public:
  ~ITreeNodeListOfObjects() override = 0;

  // Clears the node and appends copies of the source's children (clones with p_clone, else the
  // same nodes with a reference added), each linked to this node. The node itself as the source
  // changes nothing.
  virtual void setItems(const ITreeNodeListOfObjects* p_src, bool_t p_clone) = 0;
  // A non-null child is linked to this node's top-level object and indexed under its GUID; a null
  // child is stored as a null entry.
  virtual bool_t pushFront(ITreeNodeListOfObjects* p_node) = 0;
  virtual bool_t pushBack(ITreeNodeListOfObjects* p_node) = 0;
  // Takes the child out of the children and the index and clears its link to this node; false
  // when it is not a child.
  virtual bool_t remove(ITreeNodeListOfObjects* p_node) = 0;
  // The ancestor that many levels up, with a reference added; null for 0 levels or past the root.
  virtual ITreeNodeListOfObjects* getParent(uint32_t p_levels) const = 0;
  // Stores the link; no reference is counted.
  virtual void setParent(ITreeNodeListOfObjects* p_parent) = 0;
  // The nearest ancestor (not the node itself) of that GUID, with a reference added, or null.
  virtual ITreeNodeListOfObjects* findParentByGUID(const GUID_t& p_guid) const = 0;
  // A direct child by the index, else with p_recursive the first match below the children in
  // their order; no reference added.
  virtual ITreeNodeListOfObjects* findNodeByGUID(const GUID_t& p_guid, bool_t p_recursive) const = 0;
  // The child list without a reference added; null before the first insertion and after
  // clearNodes.
  virtual IListOfObjects* getNodes() const = 0;
  // Clears every child's link to this node and drops the children and the index.
  virtual void clearNodes() = 0;
  // The top of the tree with a reference added: this node's top-level object when it has no
  // parent.
  virtual ITreeNodeListOfObjects* getRoot() const = 0;
  virtual TreeNodeListOfObjectsReserved* getTreeNodeListOfObjectsReserved() const = 0;
};

inline ITreeNodeListOfObjects::~ITreeNodeListOfObjects() {}

}  // namespace zor

ZOR_INTERFACE_TRAITS(ITreeNodeListOfObjects, "TreeNodeListOfObjects", Core, TREE_NODE_LIST_OF_OBJECTS)
