/*
 * Builds, deep-copies and releases nodes of an index-ordered tree by reference counting. A copy
 * runs through copyNode, which clears the target and calls copy_This; that calls copy again for
 * each child and attaches the result with pushBack. Releasing leaves m_nodes set, so a node that
 * lives on must reset it before its next use.
 */
#include "zor_common/containers/tree_node_array.h"

#include "zor_common/base/log.h"

namespace zor {

TreeNodeArray::TreeNodeArray() { init_This(); }

TreeNodeArray::TreeNodeArray(const TreeNodeArray& p_source) : TreeNodeBase<TreeNodeArray>() {
  // The fields need values first: copy walks and clears m_nodes.
  init_This();
  TreeNodeArray::copy(&p_source);
}

TreeNodeArray& TreeNodeArray::operator=(const TreeNodeArray& p_source) {
  copy(&p_source);
  return *this;
}

TreeNodeArray::~TreeNodeArray() { release_This(); }

void TreeNodeArray::init_This() {
  m_parent = nullptr;
  m_nodes = nullptr;
}

void TreeNodeArray::release_This() { releaseChildren(); }

void TreeNodeArray::copy_This(const TreeNodeArray& p_source) {
  if (p_source.m_nodes == nullptr) {
    return;
  }
  for (size_t i = 0; i < p_source.m_nodes->getSize(); ++i) {
    const TreeNodeArray* child = (*p_source.m_nodes)[i];
    if (child == nullptr) {
      continue;
    }
    TreeNodeArray* node = new TreeNodeArray();
    node->TreeNodeArray::copy(child);
    pushBack(node);
    // Gives back the creation reference; the one taken by pushBack remains.
    node->release();
  }
}

void TreeNodeArray::copy(const TreeNodeArray* p_source) {
  if (p_source == nullptr) {
    ZOR_LOG_WARN("Unable to copy from a NULL tree node, the node is left unchanged");
    return;
  }
  copyNode(this, p_source);
}

void TreeNodeArray::clear() {
  // Must precede init_This, which would otherwise drop the only pointer to the children.
  release_This();
  init_This();
}

void TreeNodeArray::pushBack(TreeNodeArray* p_node) {
  if (m_nodes == nullptr) {
    m_nodes = new Array<TreeNodeArray*>();
  }
  ZOR_ASSERT(p_node != NULL);
  p_node->m_parent = this;
  // The caller keeps its own reference and still has to release it.
  p_node->addRef();
  m_nodes->pushBack(p_node);
}

TreeNodeArray* TreeNodeArray::getParent() const { return m_parent; }

void TreeNodeArray::setParent(TreeNodeArray* p_parent) { m_parent = p_parent; }

Array<TreeNodeArray*>* TreeNodeArray::getNodes() const { return m_nodes; }

void TreeNodeArray::clearNodes() {
  releaseChildren();
  m_nodes = nullptr;
}

void TreeNodeArray::releaseChildren() {
  if (m_nodes == nullptr) {
    return;
  }
  for (size_t i = 0; i < m_nodes->getSize(); ++i) {
    TreeNodeArray* child = (*m_nodes)[i];
    if (child != nullptr) {
      child->release();
    }
  }
  // Goes last, since the loop reads the array.
  m_nodes->release();
}

}  // namespace zor
