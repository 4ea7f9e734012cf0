#include "zor_common/parsing/xml_element.h"

#include "zor_common/containers/allocator.h"

namespace zor {

XmlElement::XmlElement() { m_attributes.setAllocatorUnsafe(getPooledAllocator()); }

const String& XmlElement::getClassName() const { return zor_getNameAssociatedToType<XmlElement>(); }

void XmlElement::setAttributes(const HashMap<WrappedString, WrappedString>& p_attributes) {
  m_attributes.clear();
  for (HashMap<WrappedString, WrappedString>::const_iterator it = p_attributes.beginConst();
       it != p_attributes.endConst(); ++it) {
    m_attributes.pushBack(it->m_first, it->m_second, nullptr);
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

// The map object itself stays on the framework heap: the node releases it as a plain object.
void XmlElement::makePooledNodes() {
  if (m_nodes == nullptr) {
    m_nodes = new NodeMap();
    m_nodes->setAllocatorUnsafe(getPooledAllocator());
  }
}

}  // namespace zor

template <>
const zor::String& zor_getNameAssociatedToType<zor::XmlElement>(const zor::XmlElement*) {
  static const zor::String s_name("XmlElement");
  return s_name;
}
