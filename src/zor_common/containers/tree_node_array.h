// A node of an ordered tree whose children sit in an array, for trees that are read by index: each
// node knows its parent and holds one reference on each of its children, so releasing a root
// releases every node that only the tree held. Children may be shared with other holders; a node
// does not own its parent.
//
// The child array is made on the first push and given back with the children (clearNodes, clear,
// the destructor). A child's parent pointer is set when it is added and never cleared by the
// parent. Null elements, which only a caller writing through getNodes can place, are passed over
// when the children are released or copied. No operation locks: only the reference counts are
// atomic.
#pragma once

#include <cstddef>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/tree_node_base.h"

namespace zor {

class TreeNodeArray : public TreeNodeBase<TreeNodeArray> {
 public:
  TreeNodeArray();
  // A deep copy of the source's children under a new root (see copy).
  TreeNodeArray(const TreeNodeArray& p_source);
  TreeNodeArray& operator=(const TreeNodeArray& p_source);
  ~TreeNodeArray() override;

  void init_This();
  // Gives back every child's reference and the array; the fields keep their values.
  void release_This();
  // Appends deep copies of the source's children: every copied node is new, held by its new
  // parent alone, and names it as its parent.
  void copy_This(const TreeNodeArray& p_source);

  // Clears this node (so it also forgets its parent), then appends deep copies of the source's
  // children; the source is not changed. This node itself or a node below it may be the source.
  virtual void copy(const TreeNodeArray* p_source);
  virtual void clear();
  // A null child is a broken invariant and ends the process (after the array has been made).
  virtual void pushBack(TreeNodeArray* p_node);
  virtual TreeNodeArray* getParent() const;
  // Only stores the pointer: the new parent's children do not change.
  virtual void setParent(TreeNodeArray* p_parent);
  // Null while the node has no child array.
  virtual Array<TreeNodeArray*>* getNodes() const;
  // Releases the children and the array; the parent stays.
  virtual void clearNodes();

 protected:
  friend class TreeNodeBase<TreeNodeArray>;

  template <typename F>
  bool_t anyChild(F p_test) const {
    if (m_nodes == nullptr) {
      return FALSE;
    }
    for (size_t i = 0; i < m_nodes->getSize(); ++i) {
      const TreeNodeArray* child = (*m_nodes)[i];
      if (child != nullptr && p_test(child)) {
        return TRUE;
      }
    }
    return FALSE;
  }

  TreeNodeArray* m_parent;
  Array<TreeNodeArray*>* m_nodes;

 private:
  void releaseChildren();
};

}  // namespace zor
