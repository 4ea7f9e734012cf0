// SortedMapOfObjects<K>, the core's sorted map of objects: an ordered container of object
// pointers that holds one reference on each non-null item, over the framework's sorted map, which
// itself never counts. Compiled once per key type of the collection key table.
//
// A tree node keeps its children in one of these and watches them leave it: the map tells a
// departure hook about every item that leaves (removed, displaced by an insertion, cleared)
// before it releases the item, so a child that leaves through the map handed out by getNodes()
// does not keep a link to its former parent. The hook belongs to the map, not to its content: it
// is neither copied nor reset by clear.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/collections/i_sorted_map_of_objects.h"
#include "zor_common/containers/sorted_map.h"
#include "zor_common/object/i_object.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/collections/collection_reserved_t.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

// Told about an item (not null) that leaves the map, while the map still holds its reference.
typedef void (*SortedMapDepartureHook)(void* p_context, IObject* p_item);

// The entries are not serialised.
template <typename K>
struct SortedMapOfObjectsLevel : TransientLevelSteps {
  ZOR_COLLECTION_IDENTITY(ISortedMapOfObjects<K>, ZOR_SORTED_MAP_OF_OBJECTS_CLASS_GUID, K)

  // The item map is set up by its constructor.
  void init_This() {}
  // Every non-null item released in key order, then the whole tree freed.
  void release_This();
  // The source's entries added in key order, cloned with p_clone, else shared with a reference
  // added; a null item stays null. Nothing is emptied first.
  void copy_This(const SortedMapOfObjectsLevel& p_src, bool_t p_clone = TRUE);

  // Whether p_item is still filed under some key: an item stored under several keys has not left
  // when one of them goes.
  bool_t holds(const IObject* p_item) const;
  // Files p_item under the key, with a reference added when p_addRef is set; the key's previous
  // item goes to *p_old when p_old is given, else it is released. False, with nothing stored and
  // nothing counted, for a key the container refuses.
  bool_t put(const K& p_key, IObject* p_item, IObject** p_old, bool_t p_addRef);
  // The hook told about an item that has left: every item on a release, one that is filed under
  // no other key on a removal or a displacement.
  void notifyDeparture(IObject* p_item) const {
    if (m_departureHook != nullptr && p_item != nullptr) {
      m_departureHook(m_departureContext, p_item);
    }
  }
  void notifyIfGone(IObject* p_item) const {
    if (m_departureHook != nullptr && p_item != nullptr && !holds(p_item)) {
      m_departureHook(m_departureContext, p_item);
    }
  }

  SortedMap<K, IObject*> m_items;
  SortedMapDepartureHook m_departureHook = nullptr;
  void* m_departureContext = nullptr;
};

template <typename K>
class SortedMapOfObjects
    : public ObjectLevelT<SortedMapOfObjects<K>, ObjectT<ISortedMapOfObjects<K>>, SortedMapOfObjectsLevel<K>,
                          MapOfObjectsReservedT> {
  typedef ObjectLevelT<SortedMapOfObjects<K>, ObjectT<ISortedMapOfObjects<K>>, SortedMapOfObjectsLevel<K>,
                       MapOfObjectsReservedT>
      Helper;

 public:
  typedef typename ISortedMapOfObjects<K>::iterator iterator;
  typedef typename ISortedMapOfObjects<K>::const_iterator const_iterator;

  SortedMapOfObjects() {}
  ~SortedMapOfObjects() override {}

  IObject* clone() const override;
  // The root's read: the GUID alone, the entries kept.
  bool_t readSerialized(IDeserializer* p_deserializer) override;
  // The root's step, then every non-null item whatever the flag, in key order; keys are never
  // visited.
  void collectResourceGUIDReferences(bool_t p_flag, HashMultiSet<String, GUID_t>& p_out) const override;
  void collectGUIDsWhereAvailable(bool_t p_flag, List<GUID_t>& p_out) const override;
  void replaceGUIDsWhereAvailable(bool_t p_flag, HashMap<GUID_t, GUID_t>& p_map) override;

  void setItems(const ISortedMapOfObjects<K>* p_src, bool_t p_clone) override;
  iterator begin() override { return this->getLevel().m_items.begin(); }
  const_iterator beginConst() const override { return this->getLevel().m_items.beginConst(); }
  iterator end() override { return this->getLevel().m_items.end(); }
  const_iterator endConst() const override { return this->getLevel().m_items.endConst(); }
  bool_t isEmpty() const override { return this->getLevel().m_items.isEmpty(); }
  uint64_t getSize() const override { return this->getLevel().m_items.getSize(); }
  bool_t insert(const K& p_key, IObject* p_object, IObject** p_old) override;
  bool_t remove(const K& p_key) override;
  IObject* find(const K& p_key) const override { return this->getLevel().m_items.find(p_key); }
  SortedMapOfObjectsReserved<K>* getSortedMapOfObjectsReserved() const override { return this->getLevelReserved(); }

  // Every level from the object root up, from a map of this instance (or a wrapper over one);
  // nothing is emptied first.
  void copy_Backwards(const ISortedMapOfObjects<K>* p_src, bool_t p_clone);

  // For the tree node that owns the map as its child map; null detaches.
  void setDepartureHook(SortedMapDepartureHook p_hook, void* p_context) {
    this->getLevel().m_departureHook = p_hook;
    this->getLevel().m_departureContext = p_context;
  }
};

#define ZOR_DECLARE_SORTED_MAP_OF_OBJECTS(p_unused, p_key) \
  extern template struct SortedMapOfObjectsLevel<p_key>;   \
  extern template class SortedMapOfObjects<p_key>;
ZOR_FOR_EACH_COLLECTION_KEY(ZOR_DECLARE_SORTED_MAP_OF_OBJECTS, _)
#undef ZOR_DECLARE_SORTED_MAP_OF_OBJECTS

}  // namespace zor
