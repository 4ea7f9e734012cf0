#include "zor_common/containers/tree_node_list.h"

#include "zor_common/base/log.h"

namespace zor {

TreeNodeList::TreeNodeList() { init_This(); }

TreeNodeList::TreeNodeList(const TreeNodeList& p_source) : TreeNodeBase<TreeNodeList>() {
  init_This();
  TreeNodeList::copy(&p_source);
}

TreeNodeList& TreeNodeList::operator=(const TreeNodeList& p_source) {
  copy(&p_source);
  return *this;
}

TreeNodeList::~TreeNodeList() { release_This(); }

void TreeNodeList::init_This() {
  m_parent = nullptr;
  m_nodes = nullptr;
}

void TreeNodeList::release_This() { releaseChildren(ZOR_FUNCTION); }

void TreeNodeList::copy_This(const TreeNodeList& p_source) {
  if (p_source.m_nodes == nullptr) {
    return;
  }
  for (List<TreeNodeList*>::const_iterator it = p_source.m_nodes->beginConst(); it != p_source.m_nodes->endConst();
       ++it) {
    ZOR_ASSERT(*it != NULL);
    TreeNodeList* node = new TreeNodeList();
    node->TreeNodeList::copy(*it);
    pushBack(node);
    node->release();
  }
}

void TreeNodeList::copy(const TreeNodeList* p_source) {
  if (p_source == nullptr) {
    ZOR_LOG_WARN("Unable to copy from a NULL tree node, the node is left unchanged");
    return;
  }
  copyNode(this, p_source);
}

void TreeNodeList::clear() {
  release_This();
  init_This();
}

void TreeNodeList::pushFront(TreeNodeList* p_node) {
  adoptChild(p_node, ZOR_FUNCTION);
  m_nodes->pushFront(p_node);
}

void TreeNodeList::pushBack(TreeNodeList* p_node) {
  adoptChild(p_node, ZOR_FUNCTION);
  m_nodes->pushBack(p_node);
}

TreeNodeList* TreeNodeList::getParent() const { return m_parent; }

void TreeNodeList::setParent(TreeNodeList* p_parent) { m_parent = p_parent; }

List<TreeNodeList*>* TreeNodeList::getNodes() const { return m_nodes; }

void TreeNodeList::clearNodes() {
  releaseChildren(ZOR_FUNCTION);
  m_nodes = nullptr;
}

void TreeNodeList::adoptChild(TreeNodeList* p_node, const char* p_function) {
  if (m_nodes == nullptr) {
    m_nodes = new List<TreeNodeList*>();
  }
  if (p_node == NULL) {
    zor_failAssertion(ZOR_MODULE_NAME, p_function, "p_node != NULL");
  }
  p_node->m_parent = this;
  p_node->addRef();
}

void TreeNodeList::releaseChildren(const char* p_function) {
  if (m_nodes == nullptr) {
    return;
  }
  for (List<TreeNodeList*>::iterator it = m_nodes->begin(); it != m_nodes->end(); ++it) {
    if (*it == NULL) {
      zor_failAssertion(ZOR_MODULE_NAME, p_function, "*it != NULL");
    }
    (*it)->release();
  }
  m_nodes->release();
}

}  // namespace zor
