// The mechanics every tree node shares, whatever container holds its children (list, array, hash
// map, hash multi-map): a tree node class Node derives from TreeNodeBase<Node> instead of
// RefCountedData. The base adds no field and no virtual operation, so a node's layout and table
// of operations are those of a node derived from RefCountedData directly.
//
// What Node provides to it (friend access is enough):
//   bool_t anyChild(F p_test) const   calls p_test(const Node*) on each child in order and returns
//                                      TRUE as soon as one call does, FALSE after the last
//   void clear()                      virtual: releases the children, forgets the parent
//   void copy_This(const Node&)       appends deep copies of the source's children
//   Node()                            an empty root, used for the staging copy
#pragma once

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"

namespace zor {

template <typename Node>
class TreeNodeBase : public RefCountedData {
 protected:
  TreeNodeBase() {}
  TreeNodeBase(const TreeNodeBase&) : RefCountedData() {}
  TreeNodeBase& operator=(const TreeNodeBase&) { return *this; }
  ~TreeNodeBase() override {}

  // Whether p_candidate is p_root itself or lies anywhere below it. The walk goes down through
  // the children, which the parents keep alive, and never up through parent pointers: a parent
  // pointer is never cleared and may name a node that is gone. Nothing stops a node from being
  // added below itself, so a child that is already on the walked path is not entered again.
  static bool_t isInSubtree(const Node* p_root, const Node* p_candidate) {
    const PathFrame top = {p_root, nullptr};
    return isBelow(top, p_candidate);
  }

  // The body of every node's copy(): clear through the table of operations, then copy_This of the
  // source. A source that is this node or one of its descendants would be released by the clear
  // before it is read, so it is first copied into a staging node, which is copied in turn and then
  // released.
  static void copyNode(Node* p_target, const Node* p_source) {
    if (isInSubtree(p_target, p_source)) {
      Node* staged = new Node();
      staged->copy_This(*p_source);
      p_target->clear();
      p_target->copy_This(*staged);
      staged->release();
      return;
    }
    p_target->clear();
    p_target->copy_This(*p_source);
  }

 private:
  // One node of the walked path, linked to its parent's frame on the call stack.
  struct PathFrame {
    const Node* m_node;
    const PathFrame* m_up;
  };

  static bool_t isBelow(const PathFrame& p_frame, const Node* p_candidate) {
    if (p_frame.m_node == p_candidate) {
      return TRUE;
    }
    return p_frame.m_node->anyChild([&p_frame, p_candidate](const Node* p_child) -> bool_t {
      for (const PathFrame* frame = &p_frame; frame != nullptr; frame = frame->m_up) {
        if (frame->m_node == p_child) {
          return FALSE;
        }
      }
      const PathFrame below = {p_child, &p_frame};
      return isBelow(below, p_candidate);
    });
  }
};

}  // namespace zor
