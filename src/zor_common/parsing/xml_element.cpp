#include "zor_common/parsing/xml_element.h"

#include <cstring>
#include <new>
#include <typeinfo>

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

// The lists of an element grow by doubling from 4: they are full when their count is 0 or a
// power of two from 4 on.
bool_t isListFull(uint32_t p_count) { return p_count == 0 || (p_count >= 4 && (p_count & (p_count - 1)) == 0); }

uint32_t lengthBit(size_t p_length) { return 1u << (p_length % 32); }

WrappedString itemName() {
  WrappedString name;
  name.bindData("item", 4);
  return name;
}

}  // namespace

XmlElement::XmlElement() {}

XmlElement::~XmlElement() {
  releaseListChildren();
  zor_freePooledBlock(m_attributeList);
  if (m_attributes != nullptr) {
    m_attributes->~AttributeMap();
    zor_freePooledBlock(m_attributes);
  }
}

const String& XmlElement::getClassName() const { return zor_getNameAssociatedToType<XmlElement>(); }

const HashMap<WrappedString, WrappedString>& XmlElement::getAttributes() const {
  if (m_attributeCount != 0) {
    const_cast<XmlElement*>(this)->moveAttributesToMap();
  }
  return m_attributes != nullptr ? *m_attributes : s_noAttributes;
}

HashMap<WrappedString, WrappedString>& XmlElement::getMutableAttributes() {
  if (m_attributes == nullptr) {
    // Its counter cell comes from the pool like those of the tree the element belongs to.
    const PooledCounterScope pooledCounters;
    m_attributes = new (zor_allocatePooledBlock(sizeof(AttributeMap))) AttributeMap();
    m_attributes->setAllocatorUnsafe(getPooledAllocator());
  }
  if (m_attributeCount != 0) {
    moveAttributesToMap();
  }
  return *m_attributes;
}

bool_t XmlElement::findAttribute(const WrappedString& p_name, WrappedString& p_value) const {
  if (m_attributeCount == 0 && m_attributes == nullptr) {
    // The shared empty map holds nothing.
    return FALSE;
  }
  if (m_attributeCount == 0) {
    const HashMap<WrappedString, WrappedString>& attributes = getAttributes();
    HashMap<WrappedString, WrappedString>::const_iterator found = attributes.findConst(p_name);
    if (found == attributes.endConst()) {
      return FALSE;
    }
    p_value = found->m_second;
    return TRUE;
  }
  const size_t length = p_name.getLength();
  if ((m_attributeLengths & lengthBit(length)) == 0) {
    return FALSE;
  }
  for (uint32_t i = 0; i < m_attributeCount; ++i) {
    const Attribute& attribute = m_attributeList[i];
    if (attribute.m_nameLength == length && (length == 0 || memcmp(attribute.m_name, p_name.getData(), length) == 0)) {
      p_value.bindData(attribute.m_value, attribute.m_valueLength);
      return TRUE;
    }
  }
  return FALSE;
}

void XmlElement::appendAttribute(const WrappedString& p_name, const WrappedString& p_value) {
  if (m_attributes != nullptr || p_name.getLength() > UINT32_MAX || p_value.getLength() > UINT32_MAX ||
      m_attributeCount == UINT32_MAX / 2) {
    getMutableAttributes().pushBack(p_name, p_value, nullptr);
    return;
  }
  WrappedString present;
  if (findAttribute(p_name, present)) {
    return;
  }
  // The capacity doubles when the count reaches a power of two from 4 on.
  if (isListFull(m_attributeCount)) {
    const uint32_t capacity = m_attributeCount == 0 ? 4 : m_attributeCount * 2;
    m_attributeList =
        static_cast<Attribute*>(zor_reallocatePooledBlock(m_attributeList, capacity * sizeof(Attribute)));
  }
  m_attributeLengths |= lengthBit(p_name.getLength());
  Attribute& attribute = m_attributeList[m_attributeCount++];
  attribute.m_name = p_name.getData();
  attribute.m_nameLength = static_cast<uint32_t>(p_name.getLength());
  attribute.m_value = p_value.getData();
  attribute.m_valueLength = static_cast<uint32_t>(p_value.getLength());
}

void XmlElement::moveAttributesToMap() {
  Attribute* list = m_attributeList;
  const uint32_t count = m_attributeCount;
  m_attributeList = nullptr;
  m_attributeCount = 0;
  m_attributeLengths = 0;
  HashMap<WrappedString, WrappedString>& attributes = getMutableAttributes();
  {
    const PooledCounterScope pooledCounters;
    for (uint32_t i = 0; i < count; ++i) {
      WrappedString name;
      name.bindData(list[i].m_name, list[i].m_nameLength);
      WrappedString value;
      value.bindData(list[i].m_value, list[i].m_valueLength);
      attributes.pushBack(name, value, nullptr);
    }
  }
  zor_freePooledBlock(list);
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
  if (isListFull(m_childCount)) {
    const uint32_t capacity = m_childCount == 0 ? 4 : m_childCount * 2;
    m_children = static_cast<Child*>(zor_reallocatePooledBlock(m_children, capacity * sizeof(Child)));
  }
  m_distinctNames = FALSE;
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

void XmlElement::noteChildrenComplete() {
  m_distinctNames = FALSE;
  m_childHint = 0;
  // Below eight children a scan is as short as the test; above the most scanned, the map answers.
  constexpr uint32_t SLOTS = 2 * MOST_SCANNED_CHILDREN;
  if (m_childCount < 8 || m_childCount > MOST_SCANNED_CHILDREN || m_nodes != nullptr) {
    return;
  }
  // An open table of the children's indices by signature, half full at most.
  uint8_t slots[SLOTS];
  memset(slots, 0xFF, sizeof(slots));
  for (uint32_t i = 0; i < m_childCount; ++i) {
    const Child& child = m_children[i];
    uint32_t slot = child.m_signature % SLOTS;
    while (slots[slot] != 0xFF) {
      const Child& other = m_children[slots[slot]];
      if (other.m_signature == child.m_signature && other.m_nameLength == child.m_nameLength &&
          (child.m_nameLength == 0 || memcmp(other.m_name, child.m_name, child.m_nameLength) == 0)) {
        return;
      }
      slot = (slot + 1) % SLOTS;
    }
    slots[slot] = static_cast<uint8_t>(i);
  }
  m_distinctNames = TRUE;
}

uint32_t XmlElement::findListChild(const WrappedString& p_key, unsigned long p_index) const {
  const char* name = p_key.getData();
  const size_t length = p_key.getLength();
  const uint32_t signature = signatureOf(name, length);
  auto matches = [&](const Child& p_child) {
    return p_child.m_signature == signature && p_child.m_nameLength == length &&
           (length == 0 || memcmp(p_child.m_name, name, length) == 0);
  };
  if (m_distinctNames && p_index == 0) {
    for (uint32_t i = m_childHint; i < m_childCount; ++i) {
      if (matches(m_children[i])) {
        m_childHint = i + 1;
        return i;
      }
    }
    for (uint32_t i = 0; i < m_childHint && i < m_childCount; ++i) {
      if (matches(m_children[i])) {
        m_childHint = i + 1;
        return i;
      }
    }
    return m_childCount;
  }
  unsigned long seen = 0;
  for (uint32_t i = 0; i < m_childCount; ++i) {
    if (matches(m_children[i])) {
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
  m_childHint = 0;
  m_distinctNames = FALSE;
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
    Node* node = m_children[i].m_node;
    // A child of this very class that no one else holds goes without the locked decrement and
    // the two calls through the table a release takes: nobody can take a reference on it any
    // more, as taking one needs a reference or a borrowed pointer that this release ends.
    if (typeid(*node) == typeid(XmlElement) && node->getRefCount() == 0) {
      XmlElement* element = static_cast<XmlElement*>(node);
      element->XmlElement::~XmlElement();
      XmlElement::operator delete(element);
    } else {
      node->release();
    }
  }
  zor_freePooledBlock(m_children);
  m_children = nullptr;
  m_childCount = 0;
  m_childHint = 0;
  m_distinctNames = FALSE;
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
