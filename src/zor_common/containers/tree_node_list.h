// A node of an ordered tree whose children sit in a list: each node knows its parent and holds one
// reference on each of its children, so releasing a root releases every node that only the tree
// held. Children may be shared with other holders; a node does not own its parent.
//
// The child list is made on the first push and given back with the children (clearNodes, clear,
// the destructor). A child's parent pointer is set when it is added and never cleared by the
// parent, so a child that outlives its parent's hold keeps naming that parent. Nothing stops a
// node from being added twice or below itself; the node does not detach a child from an earlier
// parent. No operation locks: only the reference counts are atomic.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/containers/tree_node_base.h"

namespace zor {

class TreeNodeList : public TreeNodeBase<TreeNodeList> {
 public:
  TreeNodeList();
  // A deep copy of the source's children under a new root (see copy).
  TreeNodeList(const TreeNodeList& p_source);
  TreeNodeList& operator=(const TreeNodeList& p_source);
  ~TreeNodeList() override;

  void init_This();
  // Gives back every child's reference and the list; the fields keep their values.
  void release_This();
  // Appends deep copies of the source's children: every copied node is new, held by its new
  // parent alone, and names it as its parent.
  void copy_This(const TreeNodeList& p_source);

  // Clears this node (so it also forgets its parent), then appends deep copies of the source's
  // children; the source is not changed. This node itself or a node below it may be the source.
  virtual void copy(const TreeNodeList* p_source);
  virtual void clear();
  // A null child is a broken invariant and ends the process (after the list has been made).
  virtual void pushFront(TreeNodeList* p_node);
  virtual void pushBack(TreeNodeList* p_node);
  virtual TreeNodeList* getParent() const;
  // Only stores the pointer: the new parent's children do not change.
  virtual void setParent(TreeNodeList* p_parent);
  // Null while the node has no child list.
  virtual List<TreeNodeList*>* getNodes() const;
  // Releases the children and the list; the parent stays.
  virtual void clearNodes();

 protected:
  friend class TreeNodeBase<TreeNodeList>;

  template <typename F>
  bool_t anyChild(F p_test) const {
    if (m_nodes == nullptr) {
      return FALSE;
    }
    for (List<TreeNodeList*>::const_iterator it = m_nodes->beginConst(); it != m_nodes->endConst(); ++it) {
      if (*it != nullptr && p_test(static_cast<const TreeNodeList*>(*it))) {
        return TRUE;
      }
    }
    return FALSE;
  }

  TreeNodeList* m_parent;
  List<TreeNodeList*>* m_nodes;

 private:
  // Makes the child list on first use and takes the child: parent pointer, then one reference.
  void adoptChild(TreeNodeList* p_node, const char* p_function);
  // A null element is a broken invariant; the failed assertion names p_function.
  void releaseChildren(const char* p_function);
};

}  // namespace zor
