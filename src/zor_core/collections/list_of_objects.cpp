#include "zor_core/collections/list_of_objects.h"

#include "zor_common/base/log.h"
#include "zor_common/containers/array.h"
#include "zor_common/text/string.h"
#include "zor_core/collections/collection_items.h"

namespace zor {

void ListOfObjectsLevel::release_This() {
  for (List<IObject*>::iterator it = m_list.begin(); it != m_list.end(); ++it) {
    zor_releaseItem(*it);
  }
  m_list.clear();
}

void ListOfObjectsLevel::copy_This(const ListOfObjectsLevel& p_src, bool_t p_clone) {
  // The walk would meet the nodes it appends and never end.
  if (&p_src == this) {
    return;
  }
  for (List<IObject*>::const_iterator it = p_src.m_list.beginConst(); it != p_src.m_list.endConst(); ++it) {
    m_list.pushBack(zor_copyItem(*it, p_clone));
  }
}

bool_t ListOfObjectsLevel::readSerialized_This(IDeserializer* p_deserializer) {
  return zor_readCollectionObjects(p_deserializer, [&](IObject** p_objects, uint32_t p_count) {
    for (uint32_t i = 0; i < p_count; ++i) {
      m_list.pushBack(p_objects[i]);
    }
  });
}

bool_t ListOfObjectsLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                bool_t p_structurePass, bool_t& p_flag) {
  if (!p_structurePass && p_attributePass) {
    return TRUE;
  }
  // The serializer takes the items as one array in list order.
  Array<IObject*> items;
  for (List<IObject*>::iterator it = m_list.begin(); it != m_list.end(); ++it) {
    items.pushBack(*it);
  }
  const uint32_t count = static_cast<uint32_t>(items.getSize());
  return zor_writeCollectionObjects(p_serializer, p_attributePass, p_structurePass, p_flag, count,
                                    count != 0 ? items.getData() : nullptr);
}

IObject* ListOfObjects::clone() const {
  ListOfObjects* copy = new ListOfObjects();
  copy->copyUnsafe(this);
  return copy;
}

void ListOfObjects::collectResourceGUIDReferences(bool_t p_flag, HashMultiSet<String, GUID_t>& p_out) const {
  ObjectLevelT::collectResourceGUIDReferences(p_flag, p_out);
  const List<IObject*>& list = getLevel().m_list;
  for (List<IObject*>::const_iterator it = list.beginConst(); it != list.endConst(); ++it) {
    if (*it != nullptr) {
      (*it)->collectResourceGUIDReferences(p_flag, p_out);
    }
  }
}

bool_t ListOfObjects::pushFront(IObject* p_object) {
  getLevel().m_list.pushFront(zor_takeItemReference(p_object));
  return TRUE;
}

bool_t ListOfObjects::pushBack(IObject* p_object) {
  getLevel().m_list.pushBack(zor_takeItemReference(p_object));
  return TRUE;
}

void ListOfObjects::insert(iterator& p_position, bool_t p_after, IObject* p_object) {
  getLevel().m_list.insert(p_position, p_after, zor_takeItemReference(p_object));
}

void ListOfObjects::remove(iterator& p_position) {
  List<IObject*>& list = getLevel().m_list;
  if (p_position.m_current == nullptr) {
    // Logs the container's warning on the end position; nothing is released.
    list.remove(p_position);
    return;
  }
  IObject* item = *p_position;
  list.remove(p_position);
  // Released once unlinked, so an item whose last reference goes sees a consistent list.
  zor_releaseItem(item);
}

void ListOfObjects::removeRange(iterator& p_first, iterator& p_last) {
  List<IObject*>& list = getLevel().m_list;
  // The range ends before p_last, and each node is released as it is unlinked, so exactly the
  // unlinked items are released.
  iterator current = p_first;
  while (current.m_current != p_last.m_current) {
    if (current.m_current == nullptr) {
      // p_last was not met before the end: the container logs its warning for the end position.
      list.remove(current);
      return;
    }
    iterator next = current;
    ++next;
    IObject* item = *current;
    list.remove(current);
    zor_releaseItem(item);
    current = next;
  }
}

void ListOfObjects::swap(IListOfObjects* p_other) {
  ZOR_ASSERT(p_other != NULL);
  // A wrapped list answers with the list it wraps.
  IObject* part = p_other->findInterfaceObjectByClassGUID(ListOfObjectsLevel::getLevelClassGUID());
  ListOfObjects* other = dynamic_cast<ListOfObjects*>(part);
  ZOR_ASSERT(other != NULL);
  getLevel().m_list.swap(other->getLevel().m_list);
}

IListOfObjects::iterator ListOfObjects::find(IObject* p_object) {
  List<IObject*>& list = getLevel().m_list;
  iterator it = list.begin();
  while (it != list.end() && *it != p_object) {
    ++it;
  }
  return it;
}

IListOfObjects::const_iterator ListOfObjects::findConst(IObject* p_object) const {
  const List<IObject*>& list = getLevel().m_list;
  const_iterator it = list.beginConst();
  while (it != list.endConst() && *it != p_object) {
    ++it;
  }
  return it;
}

uint64_t ListOfObjects::count(IObject* p_object) const {
  const List<IObject*>& list = getLevel().m_list;
  uint64_t total = 0;
  for (const_iterator it = list.beginConst(); it != list.endConst(); ++it) {
    if (*it == p_object) {
      ++total;
    }
  }
  return total;
}

}  // namespace zor
