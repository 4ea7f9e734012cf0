#include "zor_core/collections/hash_multi_map_of_objects.h"

#include <cstddef>

#include "zor_common/base/log.h"
#include "zor_core/collections/collection_items.h"

namespace zor {

namespace {

// Each non-null object of each entry, entries in order and objects in array order. The array's
// size is read again after each call, since a call on an object may reach back into the map.
template <typename Map, typename F>
void forEachObject(Map& p_map, F p_do) {
  for (auto entry = p_map.beginConst(); entry != p_map.endConst(); ++entry) {
    for (size_t i = 0; i < entry->m_second.getSize(); ++i) {
      IObject* object = entry->m_second[i];
      if (object != nullptr) {
        p_do(object);
      }
    }
  }
}

template <typename Entry>
void releaseObjects(const Entry& p_entry) {
  for (size_t i = 0; i < p_entry.m_second.getSize(); ++i) {
    if (p_entry.m_second[i] != nullptr) {
      p_entry.m_second[i]->release();
    }
  }
}

}  // namespace

template <typename K>
void HashMultiMapOfObjectsLevel<K>::release_This() {
  // The entries leave the map before any object is released, so an object that is destroyed by
  // its release never sees a map that still names it.
  HashMultiMap<K, IObject*> released;
  released.swap(m_items);
  forEachObject(released, [](IObject* p_object) { p_object->release(); });
}

template <typename K>
void HashMultiMapOfObjectsLevel<K>::copy_This(const HashMultiMapOfObjectsLevel& p_src, bool_t p_clone) {
  // Appending to the entries being walked would never end.
  if (&p_src == this) {
    return;
  }
  for (auto entry = p_src.m_items.beginConst(); entry != p_src.m_items.endConst(); ++entry) {
    for (size_t i = 0; i < entry->m_second.getSize(); ++i) {
      IObject* object = zor_copyItem(entry->m_second[i], p_clone);
      // The reference taken here is the one the map keeps.
      m_items.pushBack(entry->m_first, object, nullptr);
    }
  }
}

template <typename K>
void HashMultiMapOfObjects<K>::copyUnsafe(const IObject* p_src) {
  const GUID_t& classGUID = this->getClassGUID();
  if (p_src != nullptr && p_src->findClassGUID(classGUID) &&
      dynamic_cast<const HashMultiMapOfObjects*>(p_src->findInterfaceObjectByClassGUID(classGUID)) == nullptr) {
    ZOR_LOG_WARN("Unable to copy a %s from a %s, nothing is copied", this->getClassName().getData(),
                 p_src->getClassName().getData());
    return;
  }
  HashMultiMapOfObjects::ObjectLevelT::copyUnsafe(p_src);
}

template <typename K>
IObject* HashMultiMapOfObjects<K>::clone() const {
  HashMultiMapOfObjects* copy = new HashMultiMapOfObjects();
  copy->copyUnsafe(this);
  return copy;
}

// The stored objects are visited whatever the flag, which is passed on to them.
template <typename K>
void HashMultiMapOfObjects<K>::collectResourceGUIDReferences(bool_t p_flag,
                                                             HashMultiSet<String, GUID_t>& p_out) const {
  Root::collectResourceGUIDReferences(p_flag, p_out);
  forEachObject(items(), [&](IObject* p_object) { p_object->collectResourceGUIDReferences(p_flag, p_out); });
}

template <typename K>
void HashMultiMapOfObjects<K>::collectGUIDsWhereAvailable(bool_t p_flag, List<GUID_t>& p_out) const {
  Root::collectGUIDsWhereAvailable(p_flag, p_out);
  forEachObject(items(), [&](IObject* p_object) { p_object->collectGUIDsWhereAvailable(p_flag, p_out); });
}

template <typename K>
void HashMultiMapOfObjects<K>::replaceGUIDsWhereAvailable(bool_t p_flag, HashMap<GUID_t, GUID_t>& p_map) {
  Root::replaceGUIDsWhereAvailable(p_flag, p_map);
  forEachObject(items(), [&](IObject* p_object) { p_object->replaceGUIDsWhereAvailable(p_flag, p_map); });
}

template <typename K>
void HashMultiMapOfObjects<K>::setItems(const IHashMultiMapOfObjects<K>* p_src, bool_t p_clone) {
  this->setLevels(p_src, p_clone);
}

template <typename K>
Array<IObject*>* HashMultiMapOfObjects<K>::pushFront(const K& p_key, IObject* p_object, bool_t* p_existed) {
  Array<IObject*>* objects = items().pushFront(p_key, p_object, p_existed);
  if (objects != nullptr && p_object != nullptr) {
    p_object->addRef();
  }
  return objects;
}

template <typename K>
Array<IObject*>* HashMultiMapOfObjects<K>::pushBack(const K& p_key, IObject* p_object, bool_t* p_existed) {
  Array<IObject*>* objects = items().pushBack(p_key, p_object, p_existed);
  if (objects != nullptr && p_object != nullptr) {
    p_object->addRef();
  }
  return objects;
}

// The references go with the objects to whoever read them from front or back.
template <typename K>
uint64_t HashMultiMapOfObjects<K>::popFront() {
  const Array<IObject*>* objects = items().frontConst();
  if (objects == nullptr) {
    return 0;
  }
  const uint64_t dropped = objects->getSize();
  items().popFront();
  return dropped;
}

template <typename K>
uint64_t HashMultiMapOfObjects<K>::popBack() {
  const Array<IObject*>* objects = items().backConst();
  if (objects == nullptr) {
    return 0;
  }
  const uint64_t dropped = objects->getSize();
  items().popBack();
  return dropped;
}

template <typename K>
uint64_t HashMultiMapOfObjects<K>::remove(iterator& p_position) {
  if (p_position.m_current == nullptr) {
    return 0;
  }
  releaseObjects(*p_position);
  const uint64_t removed = p_position->m_second.getSize();
  items().removeByPosition(p_position);
  return removed;
}

template <typename K>
uint64_t HashMultiMapOfObjects<K>::remove(const K& p_key) {
  iterator position = items().find(p_key);
  return remove(position);
}

template <typename K>
uint64_t HashMultiMapOfObjects<K>::removeRange(iterator& p_first, iterator& p_last) {
  uint64_t removed = 0;
  iterator current = p_first;
  while (current != p_last) {
    if (current.m_current == nullptr) {
      ZOR_LOG_WARN("The last position of the range was not met, removal stopped at the end of the hash multi-map");
      break;
    }
    // Taken before the entry goes: the step reads the entry's link.
    iterator next = current;
    ++next;
    removed += remove(current);
    current = next;
  }
  return removed;
}

template <typename K>
void HashMultiMapOfObjects<K>::swap(IHashMultiMapOfObjects<K>* p_other) {
  IObject* part = p_other != nullptr ? p_other->findInterfaceObjectByClassGUID(this->getClassGUID()) : nullptr;
  HashMultiMapOfObjects* other = dynamic_cast<HashMultiMapOfObjects*>(part);
  if (other == nullptr) {
    ZOR_LOG_WARN("Unable to swap with a map that is not a %s, nothing is exchanged", this->getClassName().getData());
    return;
  }
  if (other != this) {
    items().swap(other->items());
  }
}

#define ZOR_DEFINE_HASH_MULTI_MAP_OF_OBJECTS(p_unused, p_key) \
  template struct HashMultiMapOfObjectsLevel<p_key>;          \
  template class HashMultiMapOfObjects<p_key>;
ZOR_FOR_EACH_COLLECTION_KEY_BUT_GUID(ZOR_DEFINE_HASH_MULTI_MAP_OF_OBJECTS, )
#undef ZOR_DEFINE_HASH_MULTI_MAP_OF_OBJECTS

}  // namespace zor
