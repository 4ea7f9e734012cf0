/*
 * Counts references on behalf of a sorted map that stores bare object pointers. Insertions and
 * level copies meet in put, which files the item, tells the departure hook about a displaced one
 * and then hands it over or releases it; remove and release_This follow the same sequence of hook
 * first, release last. The hook therefore receives an item that the map's own reference still
 * keeps alive. The GUID operations run the root's step and then pass the call on to each non-null
 * item.
 */
#include "zor_core/collections/sorted_map_of_objects.h"

#include "zor_common/base/log.h"
#include "zor_core/collections/collection_items.h"
#include "zor_common/text/string.h"
#include "zor_common/text/wrapped_string.h"

namespace zor {

// An item filed under two keys is reported and released twice here, once per entry, because each
// entry owns one reference.
template <typename K>
void SortedMapOfObjectsLevel<K>::release_This() {
  for (typename SortedMap<K, IObject*>::iterator it = m_items.begin(); it != m_items.end(); ++it) {
    IObject* item = it->m_value;
    if (item != nullptr) {
      notifyDeparture(item);
      item->release();
    }
  }
  // The entries still carry the pointers released above; the map drops them without touching the
  // items.
  m_items.clear();
}

template <typename K>
void SortedMapOfObjectsLevel<K>::copy_This(const SortedMapOfObjectsLevel& p_src, bool_t p_clone) {
  for (typename SortedMap<K, IObject*>::const_iterator it = p_src.m_items.beginConst(); it != p_src.m_items.endConst();
       ++it) {
    IObject* item = zor_copyItem(it->m_value, p_clone);
    // A key this map holds already (a companion copy, which empties nothing) takes the source's
    // item, and its own is given back.
    put(it->m_key, item, nullptr, FALSE);
  }
}

// The map is ordered by key, so finding an item takes a walk over the values. notifyIfGone pays
// for this walk only when a hook is set.
template <typename K>
bool_t SortedMapOfObjectsLevel<K>::holds(const IObject* p_item) const {
  for (typename SortedMap<K, IObject*>::const_iterator it = m_items.beginConst(); it != m_items.endConst(); ++it) {
    if (it->m_value == p_item) {
      return TRUE;
    }
  }
  return FALSE;
}

template <typename K>
bool_t SortedMapOfObjectsLevel<K>::put(const K& p_key, IObject* p_item, IObject** p_old, bool_t p_addRef) {
  // Asked before the insertion, since afterwards a new key and a replaced one look alike.
  const bool_t present = m_items.containsKey(p_key);
  IObject* old = present ? m_items.find(p_key) : nullptr;
  const uint32_t sizeBefore = m_items.getSize();
  m_items.insert(p_key, p_item);
  // A new key must grow the map: from 3 entries to 4 means stored, still 3 means refused. A
  // replaced key leaves the size alone too, hence the test of present.
  if (!present && m_items.getSize() == sizeBefore) {
    // A NaN key: the container has said why it refused it.
    return FALSE;
  }
  // The new reference is taken before the displaced item is given back: re-filing the very item
  // that the key holds never frees it.
  if (p_addRef && p_item != nullptr) {
    p_item->addRef();
  }
  // *p_old is not written for a new key, so the caller sets it beforehand.
  if (!present) {
    return TRUE;
  }
  // Runs after the insertion so that holds sees the new state: an item filed again under its own
  // key is still found and the hook stays silent.
  notifyIfGone(old);
  // With p_old the map's reference passes to the caller, who has to release it.
  if (p_old != nullptr) {
    *p_old = old;
  } else if (old != nullptr) {
    old->release();
  }
  return TRUE;
}

template <typename K>
IObject* SortedMapOfObjects<K>::clone() const {
  SortedMapOfObjects* copy = new SortedMapOfObjects();
  copy->copyUnsafe(this);
  return copy;
}

template <typename K>
bool_t SortedMapOfObjects<K>::readSerialized(IDeserializer* p_deserializer) {
  // The qualified call runs the root's clear alone, not this class's, which is what spares the
  // entries.
  ObjectT<ISortedMapOfObjects<K>>::clear();
  return this->readSerialized_Backwards(p_deserializer);
}

template <typename K>
void SortedMapOfObjects<K>::collectResourceGUIDReferences(bool_t p_flag, HashMultiSet<String, GUID_t>& p_out) const {
  Helper::collectResourceGUIDReferences(p_flag, p_out);
  const SortedMap<K, IObject*>& items = this->getLevel().m_items;
  for (const_iterator it = items.beginConst(); it != items.endConst(); ++it) {
    if (it->m_value != nullptr) {
      it->m_value->collectResourceGUIDReferences(p_flag, p_out);
    }
  }
}

template <typename K>
void SortedMapOfObjects<K>::collectGUIDsWhereAvailable(bool_t p_flag, List<GUID_t>& p_out) const {
  Helper::collectGUIDsWhereAvailable(p_flag, p_out);
  const SortedMap<K, IObject*>& items = this->getLevel().m_items;
  for (const_iterator it = items.beginConst(); it != items.endConst(); ++it) {
    if (it->m_value != nullptr) {
      it->m_value->collectGUIDsWhereAvailable(p_flag, p_out);
    }
  }
}

// Entries are ordered by key, never by the item's GUID, so changed GUIDs need no re-filing.
template <typename K>
void SortedMapOfObjects<K>::replaceGUIDsWhereAvailable(bool_t p_flag, HashMap<GUID_t, GUID_t>& p_map) {
  Helper::replaceGUIDsWhereAvailable(p_flag, p_map);
  SortedMap<K, IObject*>& items = this->getLevel().m_items;
  for (iterator it = items.begin(); it != items.end(); ++it) {
    if (it->m_value != nullptr) {
      it->m_value->replaceGUIDsWhereAvailable(p_flag, p_map);
    }
  }
}

template <typename K>
void SortedMapOfObjects<K>::setItems(const ISortedMapOfObjects<K>* p_src, bool_t p_clone) {
  if (p_src == nullptr) {
    // Emptied first, as by every copy; the copy then refuses the source.
    this->clear();
    copy_Backwards(p_src, p_clone);
  }
  this->setLevels(p_src, p_clone);
}

template <typename K>
bool_t SortedMapOfObjects<K>::insert(const K& p_key, IObject* p_object, IObject** p_old) {
  return this->getLevel().put(p_key, p_object, p_old, TRUE);
}

template <typename K>
bool_t SortedMapOfObjects<K>::remove(const K& p_key) {
  SortedMapOfObjectsLevel<K>& level = this->getLevel();
  // A null item is a legal entry, so presence is decided by the key: removing a key that holds
  // null returns TRUE.
  if (!level.m_items.containsKey(p_key)) {
    return FALSE;
  }
  IObject* item = level.m_items.find(p_key);
  // The entry goes first, so that holds sees only the remaining keys. With one item under keys 1
  // and 2, removing 1 releases a reference without calling the hook; removing 2 calls it.
  level.m_items.remove(p_key);
  level.notifyIfGone(item);
  if (item != nullptr) {
    item->release();
  }
  return TRUE;
}

template <typename K>
void SortedMapOfObjects<K>::copy_Backwards(const ISortedMapOfObjects<K>* p_src, bool_t p_clone) {
  ZOR_ASSERT(p_src != NULL);
  Helper::copy_Backwards(static_cast<const IObject*>(p_src), p_clone);
}

#define ZOR_DEFINE_SORTED_MAP_OF_OBJECTS(p_unused, p_key) \
  template struct SortedMapOfObjectsLevel<p_key>;         \
  template class SortedMapOfObjects<p_key>;
ZOR_FOR_EACH_COLLECTION_KEY(ZOR_DEFINE_SORTED_MAP_OF_OBJECTS, _)
#undef ZOR_DEFINE_SORTED_MAP_OF_OBJECTS

}  // namespace zor
