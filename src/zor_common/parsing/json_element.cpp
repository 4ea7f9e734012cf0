#include "zor_common/parsing/json_element.h"

#include "zor_common/base/log.h"
#include "zor_common/containers/allocator.h"

namespace zor {

JsonElement::JsonElement() : m_endTag(FALSE) {
  m_attributes.setAllocatorUnsafe(getPooledAllocator());
  applyItemsAllocationModel();
}

JsonElement::~JsonElement() { release_This(); }

unsigned int JsonElement::getNumOfItems() const { return static_cast<unsigned int>(m_items.getSize()); }

JsonElement* JsonElement::getItem(unsigned int p_index) const {
  if (p_index >= m_items.getSize()) {
    return nullptr;
  }
  return m_items.getData()[p_index];
}

void JsonElement::setAttributes(const HashMap<WrappedString, WrappedString>& p_attributes) {
  if (&p_attributes == &m_attributes) {
    return;
  }
  m_attributes.clear();
  for (HashMap<WrappedString, WrappedString>::const_iterator it = p_attributes.beginConst();
       it != p_attributes.endConst(); ++it) {
    m_attributes.pushBack(it->m_first, it->m_second, nullptr);
  }
}

void JsonElement::insertItem(JsonElement* p_item) {
  ZOR_ASSERT(p_item != NULL);
  p_item->addRef();
  m_items.pushBack(p_item);
  p_item->setParent(this);
}

void JsonElement::init_This() { m_endTag = FALSE; }

void JsonElement::release_This() {
  for (size_t n = 0; n < m_items.getSize(); ++n) {
    ZOR_ASSERT(m_items.getData()[n] != NULL);
    m_items.getData()[n]->release();
  }
  m_items.clear();
  applyItemsAllocationModel();
}

// Emptying the array also gave it the default allocator back.
void JsonElement::applyItemsAllocationModel() {
  m_items.setAllocationModel(ArrayBase::ALLOC_CONDITION_GROW_ONLY, ArrayBase::ALLOC_STEP_POWER_OF_TWO);
  m_items.setAllocatorUnsafe(getPooledAllocator());
}

void JsonElement::pushFront(const WrappedString& p_key, TreeNodeHashMap<WrappedString>* p_node) {
  makePooledNodes();
  TreeNodeHashMap<WrappedString>::pushFront(p_key, p_node);
}

void JsonElement::pushBack(const WrappedString& p_key, TreeNodeHashMap<WrappedString>* p_node) {
  makePooledNodes();
  TreeNodeHashMap<WrappedString>::pushBack(p_key, p_node);
}

// The map object itself stays on the framework heap: the node releases it as a plain object.
void JsonElement::makePooledNodes() {
  if (m_nodes == nullptr) {
    m_nodes = new NodeMap();
    m_nodes->setAllocatorUnsafe(getPooledAllocator());
  }
}

const String& JsonElement::getClassName() const { return zor_getNameAssociatedToType<JsonElement>(); }

}  // namespace zor

template <>
const zor::String& zor_getNameAssociatedToType<zor::JsonElement>(const zor::JsonElement*) {
  static const zor::String s_name("JsonElement");
  return s_name;
}
