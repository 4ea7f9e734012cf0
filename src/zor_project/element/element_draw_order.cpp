// The element's draw order, the tree operations that keep it in step with the child list, and
// the searches.
#include "zor_common/base/log.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_project/element/element.h"

namespace zor {

namespace {

// One rank's children by GUID, in drawing order: the first entry is unfolded first, and the
// "front" operations append at the end. A child's place is thus its rank first and its position in
// the layer second.
typedef IHashMapOfObjects<GUID_t> DrawOrderLayer;

// A layer of the map; the map is the element's own, so another class there is a broken invariant.
DrawOrderLayer* asLayer(IObject* p_object) {
  DrawOrderLayer* layer = p_object != nullptr ? dynamic_cast<DrawOrderLayer*>(p_object) : nullptr;
  if (layer == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION,
                      "it1->m_second->getClassGUID() == IHashMapOfObjects<GUID_t>::getClassGUIDStatic()");
  }
  return layer;
}

}  // namespace

// Calls on the element go through the outer object when there is one, so that what it overrides
// takes part; otherwise the element stands for itself.
IElement* Element::self() const {
  IElement* outer = asElement(getTLIObject());
  return outer != nullptr ? outer : const_cast<Element*>(this);
}

IElement* Element::findChildElement(const GUID_t& p_guid) const {
  ITreeNodeListOfObjects* node = self()->findNodeByGUID(p_guid, FALSE);
  return node != nullptr ? asElement(node) : nullptr;
}

// The parent comes back with a reference the caller must release. A parent that is no element is
// released here, so a null result leaves nothing to give back.
IElement* Element::parentElement() const {
  ITreeNodeListOfObjects* parent = self()->getParent(1);
  if (parent == nullptr) {
    return nullptr;
  }
  IElement* element = asElement(parent);
  if (element == nullptr) {
    parent->release();
  }
  return element;
}

// ---- The tree ----

bool_t Element::pushFront(ITreeNodeListOfObjects* p_node) {
  // The list is changed first, because placing looks the child up in the child list and would skip
  // a node not yet there. A push at the front of the list files the child at the back of its
  // layer.
  if (p_node == nullptr || !Helper::pushFront(p_node)) {
    return FALSE;
  }
  IElement* element = asElement(p_node);
  if (element != nullptr) {
    self()->setChildDrawOrderBack(element->getDrawOrderRank(), element->getGUID(), element);
  }
  return TRUE;
}

bool_t Element::pushBack(ITreeNodeListOfObjects* p_node) {
  if (p_node == nullptr || !Helper::pushBack(p_node)) {
    return FALSE;
  }
  IElement* element = asElement(p_node);
  if (element != nullptr) {
    self()->setChildDrawOrderFront(element->getDrawOrderRank(), element->getGUID(), element);
  }
  return TRUE;
}

bool_t Element::remove(ITreeNodeListOfObjects* p_node) {
  if (p_node == nullptr) {
    return FALSE;
  }
  // Held while it leaves: the list may have had the last reference the caller did not count.
  p_node->addRef();
  if (!Helper::remove(p_node)) {
    p_node->release();
    return FALSE;
  }
  unbindLeavingChild(getNodes(), p_node);
  ISortedMapOfObjects<int>* order = getLevel().m_drawOrder;
  if (order != nullptr) {
    takeOutOfDrawOrder(p_node->getGUID());
    order->setDirty(TRUE);
  }
  p_node->release();
  return TRUE;
}

void Element::clearNodes() {
  unbindLeavingChild(getNodes(), nullptr);
  Helper::clearNodes();
  clearDrawOrder();
}

// ---- Draw order ----

ISortedMapOfObjects<int>* Element::getMutableDrawOrder(bool_t p_addRef) {
  ElementLevel& level = getLevel();
  // Created on first need. With p_addRef the caller owes a release; without it the pointer is good
  // for as long as the element keeps its map.
  if (level.m_drawOrder == nullptr) {
    level.m_drawOrder = zor_createObject<ISortedMapOfObjects<int>>();
    if (level.m_drawOrder == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_drawOrder != NULL");
    }
  }
  if (p_addRef) {
    level.m_drawOrder->addRef();
  }
  return level.m_drawOrder;
}

void Element::clearDrawOrder() {
  ElementLevel& level = getLevel();
  if (level.m_drawOrder == nullptr) {
    return;
  }
  dropObject(level.m_drawOrder);
  dropObject(level.m_unfoldedDrawOrder);
}

// Goes through the layers instead of trusting the child's stored rank, so it finds the entry
// whatever rank the child reports. The map must already exist.
void Element::takeOutOfDrawOrder(const GUID_t& p_guid) {
  ISortedMapOfObjects<int>* order = getLevel().m_drawOrder;
  for (ISortedMapOfObjects<int>::iterator it = order->begin(); it != order->end(); ++it) {
    DrawOrderLayer* layer = asLayer(it->m_value);
    if (layer->count(p_guid) != 0) {
      ZOR_ASSERT(layer->remove(p_guid));
      if (layer->isEmpty()) {
        // The key is copied because removing the entry ends the life of it->m_key, and the loop's
        // iterator is not used afterwards. Dropping an emptied layer keeps the map to ranks in
        // use.
        const int rank = it->m_key;
        ZOR_ASSERT(order->remove(rank));
      }
      return;
    }
  }
}

IHashMapOfObjects<GUID_t>* Element::findLayer(int32_t p_rank, bool_t p_create) {
  ISortedMapOfObjects<int>* order = getLevel().m_drawOrder;
  IObject* found = order->find(p_rank);
  if (found != nullptr) {
    DrawOrderLayer* layer = dynamic_cast<DrawOrderLayer*>(found);
    if (layer == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION,
                        "drawOrderLayerObject->getClassGUID() == IHashMapOfObjects<GUID_t>::getClassGUIDStatic()");
    }
    return layer;
  }
  if (!p_create) {
    return nullptr;
  }
  DrawOrderLayer* drawOrderLayer = zor_createObject<DrawOrderLayer>();
  ZOR_ASSERT(drawOrderLayer != NULL);
  ZOR_ASSERT(order->insert(p_rank, drawOrderLayer, NULL));
  // The map holds the layer's only reference.
  drawOrderLayer->release();
  return drawOrderLayer;
}

IElement* Element::placedChild(const GUID_t& p_guid, IElement* p_node) const {
  IElement* child = findChildElement(p_guid);
  // A node given by the caller is placed only when it is the child of that GUID: the draw order
  // lists children and nothing else.
  if (p_node != nullptr && p_node != child) {
    return nullptr;
  }
  return child;
}

void Element::placeChild(int32_t p_rank, const GUID_t& p_guid, IElement* p_node, bool_t p_front) {
  getMutableDrawOrder(FALSE);
  IElement* child = placedChild(p_guid, p_node);
  if (child == nullptr) {
    return;
  }
  // Taken out before the target layer is looked up: if the child was alone in that layer, the
  // removal drops the layer, and a pointer fetched earlier would dangle.
  takeOutOfDrawOrder(p_guid);
  DrawOrderLayer* drawOrderLayer = findLayer(p_rank, TRUE);
  // Front means later in the unfolded order, hence the end of the layer: [A, B] with C becomes [A,
  // B, C] at the front and [C, A, B] at the back.
  if (p_front) {
    ZOR_ASSERT(drawOrderLayer->pushBack(p_guid, child, NULL));
  } else {
    ZOR_ASSERT(drawOrderLayer->pushFront(p_guid, child, NULL));
  }
  getLevel().m_drawOrder->setDirty(TRUE);
  // The child remembers its rank, so that moveChild finds its layer and a later push into a child
  // list files it under the same rank.
  child->setDrawOrderRank(p_rank);
}

void Element::setChildDrawOrderFront(int32_t p_rank, const GUID_t& p_guid, IElement* p_node) {
  placeChild(p_rank, p_guid, p_node, TRUE);
}

void Element::setChildDrawOrderBack(int32_t p_rank, const GUID_t& p_guid, IElement* p_node) {
  placeChild(p_rank, p_guid, p_node, FALSE);
}

void Element::moveChild(const GUID_t& p_guid, IElement* p_node, bool_t p_forward) {
  getMutableDrawOrder(FALSE);
  IElement* child = placedChild(p_guid, p_node);
  if (child == nullptr) {
    return;
  }
  DrawOrderLayer* layer = findLayer(child->getDrawOrderRank(), FALSE);
  if (layer == nullptr) {
    return;
  }
  DrawOrderLayer::iterator it = layer->find(p_guid);
  if (it == layer->end()) {
    return;
  }
  // The neighbour the child passes, in its own layer only.
  GUID_t neighbour;
  if (p_forward) {
    DrawOrderLayer::iterator next = it;
    ++next;
    if (next == layer->end()) {
      return;
    }
    neighbour = next->m_first;
  } else {
    if (it == layer->begin()) {
      return;
    }
    // The walk ends with the GUID of the entry just before the child. The begin check above
    // ensures one step at least, so neighbour is set.
    for (DrawOrderLayer::iterator walk = layer->begin(); walk != it; ++walk) {
      neighbour = walk->m_first;
    }
  }
  // The layer's reference goes with the entry; the child list keeps the child alive.
  ZOR_ASSERT(layer->remove(p_guid));
  // Looked up again by GUID, since the removal may have upset earlier iterators. In [A, B, C],
  // moving B forward leaves [A, C] and then gives [A, C, B]; backward it passes A and gives [B, A,
  // C].
  DrawOrderLayer::iterator position = layer->find(neighbour);
  ZOR_ASSERT(layer->insert(p_guid, position, p_forward, child, NULL));
  getLevel().m_drawOrder->setDirty(TRUE);
}

void Element::moveChildDrawOrderForward(const GUID_t& p_guid, IElement* p_node) { moveChild(p_guid, p_node, TRUE); }

void Element::moveChildDrawOrderBackward(const GUID_t& p_guid, IElement* p_node) { moveChild(p_guid, p_node, FALSE); }

void Element::setDrawOrderFront(int32_t p_rank) {
  IElement* parent = parentElement();
  // An element without a parent element has no draw order to take a place in, so the call does
  // nothing.
  if (parent != nullptr) {
    parent->setChildDrawOrderFront(p_rank, self()->getGUID(), self());
    parent->release();
  }
}

void Element::setDrawOrderBack(int32_t p_rank) {
  IElement* parent = parentElement();
  if (parent != nullptr) {
    parent->setChildDrawOrderBack(p_rank, self()->getGUID(), self());
    parent->release();
  }
}

void Element::moveDrawOrderForward() {
  IElement* parent = parentElement();
  if (parent != nullptr) {
    parent->moveChildDrawOrderForward(self()->getGUID(), self());
    parent->release();
  }
}

void Element::moveDrawOrderBackward() {
  IElement* parent = parentElement();
  if (parent != nullptr) {
    parent->moveChildDrawOrderBackward(self()->getGUID(), self());
    parent->release();
  }
}

const IArrayOfObjects* Element::getUnfoldedDrawOrder() const {
  ElementLevel& level = const_cast<Element*>(this)->getLevel();
  ISortedMapOfObjects<int>* order = level.m_drawOrder;
  if (order == nullptr) {
    return nullptr;
  }
  // The array is reused until the map is marked dirty. Code that changes a layer or a rank has to
  // set that flag, or readers go on with the old array.
  if (level.m_unfoldedDrawOrder != nullptr && !order->isDirty()) {
    return level.m_unfoldedDrawOrder;
  }
  dropObject(level.m_unfoldedDrawOrder);
  level.m_unfoldedDrawOrder = zor_createObject<IArrayOfObjects>();
  if (level.m_unfoldedDrawOrder == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_unfoldedDrawOrder != NULL");
  }
  // Layers follow the map's sorted ranks, entries their place in the layer: {0: [A, B], 5: [C]}
  // unfolds to A, B, C.
  for (ISortedMapOfObjects<int>::iterator it = order->begin(); it != order->end(); ++it) {
    DrawOrderLayer* layer = asLayer(it->m_value);
    for (DrawOrderLayer::iterator entry = layer->begin(); entry != layer->end(); ++entry) {
      level.m_unfoldedDrawOrder->pushBack(entry->m_second);
    }
  }
  order->setDirty(FALSE);
  return level.m_unfoldedDrawOrder;
}

// Appending in source order rebuilds that order here: {2: [A, B]} with A mapped to X gives {2: [X,
// B]}. A GUID missing from p_map is used as it is, and one with no child here is skipped. p_src
// must not be this element's own map, since placing takes entries out during the loop.
void Element::replaceDrawOrderFrom(const ISortedMapOfObjects<int>* p_src, const HashMap<GUID_t, GUID_t>* p_map) {
  for (ISortedMapOfObjects<int>::const_iterator it = p_src->beginConst(); it != p_src->endConst(); ++it) {
    const DrawOrderLayer* layer = asLayer(it->m_value);
    for (DrawOrderLayer::const_iterator entry = layer->beginConst(); entry != layer->endConst(); ++entry) {
      GUID_t guid = entry->m_first;
      if (p_map != nullptr) {
        HashMap<GUID_t, GUID_t>::const_iterator renamed = p_map->findConst(guid);
        if (renamed != p_map->endConst()) {
          guid = renamed->m_second;
        }
      }
      self()->setChildDrawOrderFront(it->m_key, guid, nullptr);
    }
  }
}

// ---- Searches ----

IElement* Element::findByNameAndIndex(const String& p_name, uint32_t p_index, bool_t p_recursive) const {
  IElement* found = nullptr;
  // Returning true ends the walk. A child is tested before its subtree, and the subtree before the
  // next sibling, so the first match in that order wins.
  forEachChildElement([&](IElement* p_child) {
    if (p_child->getName() == p_name && (p_index == IElement::ANY_INDEX || p_index == p_child->getIndex())) {
      found = p_child;
    } else if (p_recursive) {
      found = p_child->findByNameAndIndex(p_name, p_index, TRUE);
    }
    return found != nullptr;
  });
  return found;
}

IListOfObjects* Element::findElementsByNameAndIndexRange(const String& p_name, uint32_t p_first, uint32_t p_last,
                                                         bool_t p_recursive, IListOfObjects* p_list) const {
  // The child list taken once: this runs for every node under a look on each switch of its aspect.
  IListOfObjects* nodes = self()->getNodes();
  if (nodes == nullptr) {
    return p_list;
  }
  IListOfObjects* tempList = p_list;
  if (tempList == nullptr) {
    tempList = zor_createObject<IListOfObjects>();
    ZOR_ASSERT(tempList != NULL);
  }
  // A name without "*" matches only itself: the plain compare then answers the pattern compare,
  // which would make its working strings for every node passed.
  const bool_t wildcard = zor_hasNameWildcard(p_name);
  for (IListOfObjects::const_iterator it = nodes->beginConst(); it != nodes->endConst(); ++it) {
    IElement* child = *it != nullptr ? asElement(*it) : nullptr;
    if (child == nullptr) {
      continue;
    }
    const uint32_t index = child->getIndex();
    const String& name = child->getName();
    // A bound equal to ANY_INDEX is open: first 2 with last ANY_INDEX takes 2, 3 and up, while
    // first 2 with last 4 takes 2, 3 and 4.
    if ((name == p_name || (wildcard && name.compareTruncatedString(p_name))) &&
        (p_first == IElement::ANY_INDEX || p_first <= index) && (p_last == IElement::ANY_INDEX || p_last >= index)) {
      tempList->pushBack(child);
    }
    // A client page can match by itself, but its children are not searched. The deeper call's
    // result can be ignored, as it adds to the list passed in.
    if (p_recursive && !child->isClientPage()) {
      child->findElementsByNameAndIndexRange(p_name, p_first, p_last, TRUE, tempList);
    }
  }
  return tempList;
}

// Climbs one parent per call, nearest first. The parent returned keeps its reference, which the
// caller must release; those passed on the way are released once the deeper call is back.
IElement* Element::findParentByShortcutArrivalKeyword(const String& p_keyword) const {
  IElement* parent = parentElement();
  if (parent == nullptr) {
    return nullptr;
  }
  if (parent->getShortcutArrivalKeyword() == p_keyword) {
    return parent;
  }
  IElement* found = parent->findParentByShortcutArrivalKeyword(p_keyword);
  parent->release();
  return found;
}

// Resolved on every call: a cached target would hold a reference into the tree that holds this
// element, so neither would ever be freed, and it could outlive its removal from the tree.
IElement* Element::findByShortcut() const {
  const String& keyword = self()->getShortcutDepartureTargetParentKeyword();
  const String& name = self()->getShortcutDepartureTargetName();
  const uint32_t index = self()->getShortcutDepartureTargetIndex();
  if (keyword.getLength() == 0 || name.getLength() == 0) {
    return nullptr;
  }
  IElement* ancestor = self()->findParentByShortcutArrivalKeyword(keyword);
  if (ancestor == nullptr) {
    return nullptr;
  }
  IElement* found = nullptr;
  IListOfObjects* nodes = ancestor->getNodes();
  if (nodes != nullptr) {
    for (IListOfObjects::const_iterator it = nodes->beginConst(); it != nodes->endConst() && found == nullptr; ++it) {
      IElement* child = *it != nullptr ? asElement(*it) : nullptr;
      if (child != nullptr && child->getName() == name && child->getIndex() == index) {
        found = child;
      }
    }
  }
  // The ancestor is given back after the search. The child found carries no reference for the
  // caller, unlike the result of findParentByShortcutArrivalKeyword.
  ancestor->release();
  return found;
}

}  // namespace zor
