#include "zor_core/collections/hash_map_of_objects.h"

#include "zor_common/base/log.h"
#include "zor_core/collections/collection_items.h"
#include "zor_common/containers/list.h"

namespace zor {

template <typename K>
void HashMapOfObjectsLevel<K>::release_This() {
  for (typename HashMap<K, IObject*>::iterator position = m_map.begin(); position != m_map.end(); ++position) {
    if (position->m_second != nullptr) {
      position->m_second->release();
    }
  }
  m_map.clear();
}

template <typename K>
void HashMapOfObjectsLevel<K>::copy_This(const HashMapOfObjectsLevel& p_src, bool_t p_clone) {
  for (typename HashMap<K, IObject*>::const_iterator position = p_src.m_map.beginConst();
       position != p_src.m_map.endConst(); ++position) {
    IObject* object = zor_copyItem(position->m_second, p_clone);
    if (!m_map.pushBack(position->m_first, object, nullptr) && object != nullptr) {
      object->release();
    }
  }
}

template <typename K>
IObject* HashMapOfObjects<K>::clone() const {
  HashMapOfObjects* copy = new HashMapOfObjects();
  copy->copyUnsafe(this);
  return copy;
}

template <typename K>
bool_t HashMapOfObjects<K>::readSerialized(IDeserializer* p_deserializer) {
  ObjectT<IHashMapOfObjects<K>>::clear();
  return this->readSerialized_Backwards(p_deserializer);
}

template <typename K>
void HashMapOfObjects<K>::collectResourceGUIDReferences(bool_t p_recursive,
                                                        HashMultiSet<String, GUID_t>& p_out) const {
  Helper::collectResourceGUIDReferences(p_recursive, p_out);
  for (const_iterator position = map().beginConst(); position != map().endConst(); ++position) {
    if (position->m_second != nullptr) {
      position->m_second->collectResourceGUIDReferences(p_recursive, p_out);
    }
  }
}

template <typename K>
void HashMapOfObjects<K>::collectGUIDsWhereAvailable(bool_t p_recursive, List<GUID_t>& p_out) const {
  Helper::collectGUIDsWhereAvailable(p_recursive, p_out);
  for (const_iterator position = map().beginConst(); position != map().endConst(); ++position) {
    if (position->m_second != nullptr) {
      position->m_second->collectGUIDsWhereAvailable(p_recursive, p_out);
    }
  }
}

template <typename K>
void HashMapOfObjects<K>::replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) {
  Helper::replaceGUIDsWhereAvailable(p_recursive, p_map);
  for (iterator position = map().begin(); position != map().end(); ++position) {
    if (position->m_second != nullptr) {
      position->m_second->replaceGUIDsWhereAvailable(p_recursive, p_map);
    }
  }
}

template <typename K>
void HashMapOfObjects<K>::setItems(const IHashMapOfObjects<K>* p_src, bool_t p_clone) {
  this->setLevels(p_src, p_clone);
}

template <typename K>
bool_t HashMapOfObjects<K>::finishInsertion(bool_t p_stored, IObject* p_object, IObject** p_existing,
                                            IObject** p_out) {
  if (p_stored && p_object != nullptr) {
    p_object->addRef();
  }
  if (p_out != nullptr) {
    if (p_stored) {
      *p_out = p_object;
    } else {
      // A refused NaN key names no entry.
      *p_out = p_existing != nullptr ? *p_existing : nullptr;
    }
  }
  return p_stored;
}

template <typename K>
bool_t HashMapOfObjects<K>::pushFront(const K& p_key, IObject* p_object, IObject** p_out) {
  IObject** existing = nullptr;
  const bool_t stored = map().pushFront(p_key, p_object, &existing);
  return finishInsertion(stored, p_object, existing, p_out);
}

template <typename K>
bool_t HashMapOfObjects<K>::pushBack(const K& p_key, IObject* p_object, IObject** p_out) {
  IObject** existing = nullptr;
  const bool_t stored = map().pushBack(p_key, p_object, &existing);
  return finishInsertion(stored, p_object, existing, p_out);
}

template <typename K>
bool_t HashMapOfObjects<K>::insert(const K& p_key, iterator& p_position, bool_t p_after, IObject* p_object,
                                   IObject** p_out) {
  IObject** existing = nullptr;
  const bool_t stored = map().insert(p_key, p_position, p_after ? 1 : 0, p_object, &existing);
  return finishInsertion(stored, p_object, existing, p_out);
}

// The map's reference passes to whoever read the object before: nothing is released.
template <typename K>
bool_t HashMapOfObjects<K>::popFront() {
  if (map().isEmpty()) {
    return FALSE;
  }
  map().popFront();
  return TRUE;
}

template <typename K>
bool_t HashMapOfObjects<K>::popBack() {
  if (map().isEmpty()) {
    return FALSE;
  }
  map().popBack();
  return TRUE;
}

template <typename K>
bool_t HashMapOfObjects<K>::remove(iterator& p_position) {
  if (p_position.m_container != &map() || p_position.m_current == nullptr) {
    ZOR_LOG_WARN("Unable to remove the entry, the position is not an entry of this hash map");
    return FALSE;
  }
  IObject* object = p_position->m_second;
  // The key lives in the entry: the map reads it only until the entry is destroyed.
  map().remove(p_position->m_first);
  if (object != nullptr) {
    object->release();
  }
  return TRUE;
}

template <typename K>
bool_t HashMapOfObjects<K>::remove(const K& p_key) {
  iterator position = map().find(p_key);
  if (position.m_current == nullptr) {
    return FALSE;
  }
  return remove(position);
}

// The walk compares entries, not whole positions: a position records the entry before it, and
// that entry may be one this walk has already removed.
template <typename K>
bool_t HashMapOfObjects<K>::remove(iterator& p_first, iterator& p_last) {
  if (p_first.m_container != &map()) {
    ZOR_LOG_WARN("Unable to remove the range, its first position is not of this hash map");
    return FALSE;
  }
  iterator current = p_first;
  while (current.m_current != p_last.m_current) {
    if (current.m_current == nullptr) {
      ZOR_LOG_WARN("The last position of the range was not met, removal stopped at the end of the hash map");
      return FALSE;
    }
    iterator next = current;
    ++next;
    remove(current);
    current = next;
  }
  return TRUE;
}

template <typename K>
void HashMapOfObjects<K>::swap(IHashMapOfObjects<K>* p_other) {
  // A wrapper forwards the class-GUID lookup to the map it holds.
  IObject* part = p_other != nullptr ? p_other->findInterfaceObjectByClassGUID(HashMapOfObjectsLevel<K>::getLevelClassGUID())
                                     : nullptr;
  HashMapOfObjects* other = part != nullptr ? dynamic_cast<HashMapOfObjects*>(part) : nullptr;
  if (other == nullptr) {
    ZOR_LOG_WARN("Unable to swap, the other object is not a hash map of objects of the same key type");
    return;
  }
  map().swap(other->map());
}

#define ZOR_INSTANTIATE_HASH_MAP_OF_OBJECTS(p_unused, p_key) \
  template struct HashMapOfObjectsLevel<p_key>;              \
  template class HashMapOfObjects<p_key>;
ZOR_FOR_EACH_COLLECTION_KEY(ZOR_INSTANTIATE_HASH_MAP_OF_OBJECTS, )
#undef ZOR_INSTANTIATE_HASH_MAP_OF_OBJECTS

}  // namespace zor
