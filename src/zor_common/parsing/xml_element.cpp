#include "zor_common/parsing/xml_element.h"

#include <cstring>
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

// Eight bytes of p_data from p_at, with zeros past p_length.
uint64_t loadWord(const char* p_data, size_t p_length) {
  uint64_t word = 0;
  memcpy(&word, p_data, p_length < sizeof(word) ? p_length : sizeof(word));
  return word;
}

// Tells most names apart without reading them whole: the length with the first and the last
// eight bytes (names of a document often share a start: "shortcutDepartureTarget..."). Equal
// signatures still compare the names.
uint32_t signatureOf(const char* p_name, size_t p_length) {
  if (p_length == 0) {
    return 0;
  }
  const uint64_t first = loadWord(p_name, p_length);
  const uint64_t last = p_length > 8 ? loadWord(p_name + p_length - 8, 8) : 0;
  const uint64_t mixed = ((first ^ (last * 0x9E3779B97F4A7C15ull)) + p_length) * 0xFF51AFD7ED558CCDull;
  return static_cast<uint32_t>(mixed >> 32);
}

WrappedString itemName() {
  WrappedString name;
  name.bindData("item", 4);
  return name;
}

}  // namespace

XmlElement::XmlElement() {}

XmlElement::~XmlElement() {
  releaseListChildren();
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
  if (m_items != nullptr) {
    return m_items;
  }
  if (m_nodes != nullptr || m_childCount == 0) {
    m_items = findVectorOfNodes(itemName());
    return m_items;
  }
  const uint32_t first = findListChild(itemName(), 0);
  if (first == m_childCount) {
    return nullptr;
  }
  if (m_listItems == nullptr) {
    // Its counter cell comes from the pool like those of the tree it indexes.
    const PooledCounterScope pooledCounters;
    m_listItems = new (zor_allocatePooledBlock(sizeof(NodeArray))) NodeArray();
    m_listItems->setAllocatorUnsafe(getPooledAllocator());
  } else {
    m_listItems->clear();
  }
  const uint32_t signature = m_children[first].m_signature;
  for (uint32_t i = first; i < m_childCount; ++i) {
    const Child& child = m_children[i];
    if (child.m_signature == signature && child.m_nameLength == 4 && memcmp(child.m_name, "item", 4) == 0) {
      m_listItems->pushBack(child.m_node);
    }
  }
  m_items = m_listItems;
  return m_items;
}

void XmlElement::appendChild(const WrappedString& p_key, XmlElement* p_child) {
  if (m_nodes != nullptr || p_child == nullptr || p_key.getLength() > UINT32_MAX ||
      m_childCount == UINT32_MAX / 2) {
    // The map holds the children already, the node's check ends the process, or the name or
    // the list is longer than the list's fields count.
    pushBack(p_key, p_child);
    if (p_child != nullptr) {
      p_child->release();
    }
    return;
  }
  if (m_childCount == m_childCapacity) {
    const uint32_t capacity = m_childCapacity == 0 ? 4 : m_childCapacity * 2;
    m_children = static_cast<Child*>(zor_reallocatePooledBlock(m_children, capacity * sizeof(Child)));
    m_childCapacity = capacity;
  }
  Child& child = m_children[m_childCount++];
  child.m_signature = signatureOf(p_key.getData(), p_key.getLength());
  child.m_name = p_key.getData();
  child.m_nameLength = static_cast<uint32_t>(p_key.getLength());
  child.m_node = p_child;
  adoptTakenChild(p_child);
  if (m_items != nullptr && m_items == m_listItems && p_key == itemName()) {
    m_listItems->pushBack(p_child);
  }
}

uint32_t XmlElement::findListChild(const WrappedString& p_key, unsigned long p_index) const {
  const char* name = p_key.getData();
  const size_t length = p_key.getLength();
  const uint32_t signature = signatureOf(name, length);
  unsigned long seen = 0;
  for (uint32_t i = 0; i < m_childCount; ++i) {
    const Child& child = m_children[i];
    if (child.m_signature == signature && child.m_nameLength == length &&
        (length == 0 || memcmp(child.m_name, name, length) == 0)) {
      if (seen == p_index) {
        return i;
      }
      ++seen;
    }
  }
  return m_childCount;
}

XmlElement::NodeArray* XmlElement::findVectorOfNodes(const WrappedString& p_key) const {
  if (m_nodes == nullptr && (m_childCount == 0 || findListChild(p_key, 0) == m_childCount)) {
    return nullptr;
  }
  const_cast<XmlElement*>(this)->moveChildrenToMap();
  return Node::findVectorOfNodes(p_key);
}

TreeNodeHashMultiMap<WrappedString>* XmlElement::findNode(const WrappedString& p_key, unsigned long p_index) const {
  if (m_nodes == nullptr) {
    if (m_childCount <= MOST_SCANNED_CHILDREN) {
      const uint32_t found = findListChild(p_key, p_index);
      return found != m_childCount ? m_children[found].m_node : nullptr;
    }
    const_cast<XmlElement*>(this)->moveChildrenToMap();
  }
  return Node::findNode(p_key, p_index);
}

XmlElement::NodeMap* XmlElement::getNodes() const {
  if (m_nodes == nullptr && m_childCount != 0) {
    const_cast<XmlElement*>(this)->moveChildrenToMap();
  }
  return m_nodes;
}

void XmlElement::moveChildrenToMap() {
  if (m_childCount == 0) {
    return;
  }
  // The map's counters come from the pool as they did when the parser filled maps.
  const PooledCounterScope pooledCounters;
  makePooledNodes();
  for (uint32_t i = 0; i < m_childCount; ++i) {
    WrappedString name;
    name.bindData(m_children[i].m_name, m_children[i].m_nameLength);
    m_nodes->pushBack(name, m_children[i].m_node, nullptr);
  }
  zor_freePooledBlock(m_children);
  m_children = nullptr;
  m_childCount = 0;
  m_childCapacity = 0;
  // From now on the "item" children are the map's; the list's vector stays valid for whoever
  // holds it until the children are released.
  if (m_items == m_listItems) {
    m_items = nullptr;
  }
}

void XmlElement::releaseListChildren() {
  // The tree has long left the cache when it is given back: the next child's first line is asked
  // for while this one's subtree is walked.
  for (uint32_t i = 0; i < m_childCount; ++i) {
    if (i + 1 < m_childCount) {
      __builtin_prefetch(m_children[i + 1].m_node);
    }
    m_children[i].m_node->release();
  }
  zor_freePooledBlock(m_children);
  m_children = nullptr;
  m_childCount = 0;
  m_childCapacity = 0;
  if (m_listItems != nullptr) {
    m_listItems->~NodeArray();
    zor_freePooledBlock(m_listItems);
    m_listItems = nullptr;
  }
}

void XmlElement::clear() {
  m_items = nullptr;
  releaseListChildren();
  Node::clear();
}

void XmlElement::clearNodes() {
  m_items = nullptr;
  releaseListChildren();
  Node::clearNodes();
}

Array<TreeNodeHashMultiMap<WrappedString>*>* XmlElement::pushFront(const WrappedString& p_key,
                                                                    TreeNodeHashMultiMap<WrappedString>* p_node) {
  moveChildrenToMap();
  makePooledNodes();
  return Node::pushFront(p_key, p_node);
}

Array<TreeNodeHashMultiMap<WrappedString>*>* XmlElement::pushBack(const WrappedString& p_key,
                                                                   TreeNodeHashMultiMap<WrappedString>* p_node) {
  moveChildrenToMap();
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
