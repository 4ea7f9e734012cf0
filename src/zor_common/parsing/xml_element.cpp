#include "zor_common/parsing/xml_element.h"

#include <new>

#include "zor_common/containers/allocator.h"

namespace zor {

namespace {

typedef HashMap<WrappedString, WrappedString> AttributeMap;

// Made while the program starts, before any parse, so its counter is never a pooled cell.
const AttributeMap s_noAttributes;

// The children map on a pooled block too: its last release deletes it through the pool, since a
// deleting destructor frees with the operator of the map's own class.
class PooledNodeMap final : public XmlElement::NodeMap {
 public:
  static void* operator new(size_t p_size) { return zor_allocatePooledBlock(p_size); }
  static void operator delete(void* p_block) { zor_freePooledBlock(p_block); }
};

}  // namespace

XmlElement::XmlElement() {}

XmlElement::~XmlElement() {
  if (m_attributes != nullptr) {
    m_attributes->~AttributeMap();
    zor_freePooledBlock(m_attributes);
  }
}

const String& XmlElement::getClassName() const { return zor_getNameAssociatedToType<XmlElement>(); }

const HashMap<WrappedString, WrappedString>& XmlElement::getAttributes() const {
  return m_attributes != nullptr ? *m_attributes : s_noAttributes;
}

HashMap<WrappedString, WrappedString>& XmlElement::getMutableAttributes() {
  if (m_attributes == nullptr) {
    m_attributes = new (zor_allocatePooledBlock(sizeof(AttributeMap))) AttributeMap();
    m_attributes->setAllocatorUnsafe(getPooledAllocator());
  }
  return *m_attributes;
}

void XmlElement::setAttributes(const HashMap<WrappedString, WrappedString>& p_attributes) {
  AttributeMap& attributes = getMutableAttributes();
  attributes.clear();
  for (HashMap<WrappedString, WrappedString>::const_iterator it = p_attributes.beginConst();
       it != p_attributes.endConst(); ++it) {
    attributes.pushBack(it->m_first, it->m_second, nullptr);
  }
}

Array<TreeNodeHashMultiMap<WrappedString>*>* XmlElement::getItems() const {
  if (m_items == nullptr) {
    static const WrappedString s_item("item", 4);
    m_items = findVectorOfNodes(s_item);
  }
  return m_items;
}

void XmlElement::clear() {
  m_items = nullptr;
  Node::clear();
}

void XmlElement::clearNodes() {
  m_items = nullptr;
  Node::clearNodes();
}

Array<TreeNodeHashMultiMap<WrappedString>*>* XmlElement::pushFront(const WrappedString& p_key,
                                                                    TreeNodeHashMultiMap<WrappedString>* p_node) {
  makePooledNodes();
  return Node::pushFront(p_key, p_node);
}

Array<TreeNodeHashMultiMap<WrappedString>*>* XmlElement::pushBack(const WrappedString& p_key,
                                                                   TreeNodeHashMultiMap<WrappedString>* p_node) {
  makePooledNodes();
  return Node::pushBack(p_key, p_node);
}

void XmlElement::makePooledNodes() {
  if (m_nodes == nullptr) {
    m_nodes = new PooledNodeMap();
    m_nodes->setAllocatorUnsafe(getPooledAllocator());
    m_nodes->setValueAllocatorUnsafe(getPooledAllocator());
  }
}

}  // namespace zor

template <>
const zor::String& zor_getNameAssociatedToType<zor::XmlElement>(const zor::XmlElement*) {
  static const zor::String s_name("XmlElement");
  return s_name;
}
