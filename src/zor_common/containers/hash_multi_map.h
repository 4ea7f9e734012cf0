// The framework's hash map that keeps several values under one key: the children of the XML
// element trees (several child elements may share a name), the object collections, the operator
// tables of the language front end and the edge tables of the geometry engines.
//
// It is laid out like the hash map: a bucket array of slot runs for lookup and one doubly
// linked chain of entries for iteration, with the same hashing, bucket choice and growth rule.
// What makes it a multi-map: an entry holds one key and an Array of every value stored under it,
// in the order they were added; adding under a present key appends to that array instead of
// failing; and the map remembers the entry that took the last value, so a run of insertions
// under one key (a parser adding siblings of one name) is compared against it before anything is
// hashed.
//
// Representation, as the hash map's: empty means no head, no tail, no bucket array; one entry
// lives in m_head alone (m_tail null); the last entry is m_tail when set, else m_head. m_size
// counts entries, that is distinct keys, not values. m_lastInsertedEntry is null or an entry of
// this map.
//
// The value arrays are in the array's default state and take their storage from the process
// default allocator, whatever allocator the map uses for its entries and buckets, unless the map
// is given an allocator for them (setValueAllocatorUnsafe; the element trees' pooled blocks,
// where nearly every array holds one child and lives as long as the tree). Entries never
// move, so an array's address stays valid until its key is removed: callers may read or edit
// the values through it. The map's own operations never leave an array empty; a caller that
// empties one keeps the key in the map (find finds it, count reports 0).
//
// Every operation but reorderBuckets is virtual, and the composites reach the primitives through
// the table of operations (count uses findConst, copy uses clear and pushBack, the pops and the
// range removal use removeByPosition, which uses remove). The destructors free everything
// themselves. Positions are plain triples (see LinkedPosition) whose element is the entry
// (it->m_first, it->m_second); no operation updates a position passed to it.
//
// The map owns its entries, their key copies and value arrays, never what a pointer value points
// to. It takes no lock; even the insertions' lookups write m_lastInsertedEntry.
// The bucket and chain mechanics are the ones the hash map uses (HashTableMechanics).
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "zor_common/base/log.h"
#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/allocator.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash.h"
#include "zor_common/containers/hash_table_mechanics.h"
#include "zor_common/containers/linked_position.h"
#include "zor_common/containers/list.h"

namespace zor {

template <typename K, typename V, typename H, typename E>
class HashMultiMapBase : public RefCountedData {
 public:
  // One slot of the map's store per distinct key, never moved while in the map.
  struct HashMultiMapEntry {
    K m_first;
    Array<V> m_second;
    uint32_t m_hash;
    HashMultiMapEntry* m_prev;
    HashMultiMapEntry* m_next;
  };
  typedef HashBucket<HashMultiMapEntry> Bucket;
  // Classes of their own rather than aliases, so function texts name them plainly.
  class iterator : public NamedLinkedPosition<iterator, LinkedPosition<HashMultiMapBase, LinkedNodeAccess<HashMultiMapEntry>, false>> {
   public:
    using NamedLinkedPosition<iterator, LinkedPosition<HashMultiMapBase, LinkedNodeAccess<HashMultiMapEntry>, false>>::NamedLinkedPosition;
  };
  class const_iterator : public NamedLinkedPosition<const_iterator, LinkedPosition<HashMultiMapBase, LinkedNodeAccess<HashMultiMapEntry>, true>> {
   public:
    using NamedLinkedPosition<const_iterator, LinkedPosition<HashMultiMapBase, LinkedNodeAccess<HashMultiMapEntry>, true>>::NamedLinkedPosition;
  };

  HashMultiMapBase()
      : m_head(nullptr),
        m_tail(nullptr),
        m_size(0),
        m_buckets(nullptr),
        m_bucketCount(0),
        m_hasher(),
        m_equalTo(),
        m_lastInsertedEntry(nullptr),
        m_allocator(getAllocator()),
        m_valueAllocator(nullptr) {}
  // A copy gets its own count and the default allocator, not the source's.
  HashMultiMapBase(const HashMultiMapBase& p_source) : HashMultiMapBase() { copy(p_source); }
  // Same as copy(): the target keeps its allocator.
  HashMultiMapBase& operator=(const HashMultiMapBase& p_source) {
    copy(p_source);
    return *this;
  }
  ~HashMultiMapBase() override { freeAll(); }

  // Only replaces the pointer: the store of entries already in the map goes back to the new
  // allocator, so this is called on empty maps. The value arrays keep the default allocator.
  virtual void setAllocatorUnsafe(Allocator* p_allocator) { m_allocator = p_allocator; }
  // The allocator of the value arrays of entries made from now on; null (the start) leaves them
  // the default. Arrays already made keep theirs, so this too is called on empty maps. A copy
  // does not take it over.
  void setValueAllocatorUnsafe(Allocator* p_allocator) { m_valueAllocator = p_allocator; }

  virtual iterator begin() { return iterator(this, m_head, m_head != nullptr ? m_head->m_prev : nullptr); }
  virtual const_iterator beginConst() const {
    return const_iterator(this, m_head, m_head != nullptr ? m_head->m_prev : nullptr);
  }
  virtual iterator end() { return iterator(this, nullptr, lastEntry()); }
  virtual const_iterator endConst() const { return const_iterator(this, nullptr, lastEntry()); }

  virtual bool_t isEmpty() const { return m_size == 0 ? TRUE : FALSE; }
  // The number of distinct keys.
  virtual uint64_t getSize() const { return m_size; }

  // The value arrays of the first and last entries; null on an empty map.
  virtual Array<V>* front() { return m_head != nullptr ? &m_head->m_second : nullptr; }
  virtual const Array<V>* frontConst() const { return m_head != nullptr ? &m_head->m_second : nullptr; }
  virtual Array<V>* back() { return m_head != nullptr ? &lastEntry()->m_second : nullptr; }
  virtual const Array<V>* backConst() const { return m_head != nullptr ? &lastEntry()->m_second : nullptr; }

  // Appends the value to the key's array and returns the array. A new key's entry goes first in
  // the chain; a present key keeps its place. p_existed, when given, receives 1 when the key was
  // present and 0 when its entry was made. A NaN key is refused (null, p_existed untouched): it
  // could never be found or removed again.
  virtual Array<V>* pushFront(const K& p_key, const V& p_value, unsigned char* p_existed) {
    return add(p_key, p_value, p_existed, TRUE);
  }

  virtual void popFront() { Mechanics::popFront(*this); }

  // As pushFront, but a new key's entry goes last in the chain.
  virtual Array<V>* pushBack(const K& p_key, const V& p_value, unsigned char* p_existed) {
    return add(p_key, p_value, p_existed, FALSE);
  }

  virtual void popBack() { Mechanics::popBack(*this); }

  // Removes the position's key with all its values; a position without an entry (the end)
  // removes nothing. The position is left as it was and names a freed entry afterwards.
  virtual void removeByPosition(iterator& p_position) { Mechanics::removeByPosition(*this, p_position); }

  // Removes the key with all its values and returns how many values went; 0 when the key was
  // absent. p_key may be the removed entry's own key: it is not read after the entry is gone.
  virtual uint64_t remove(const K& p_key) {
    uint64_t removed = 0;
    Mechanics::remove(*this, p_key, [&](HashMultiMapEntry* p_entry) {
      if (m_lastInsertedEntry == p_entry) {
        m_lastInsertedEntry = nullptr;
      }
      removed = p_entry->m_second.getSize();
    });
    return removed;
  }

  // Removes from p_first to p_last, both included, in chain order; each position removes its
  // whole key. A p_last that the walk never meets (one before p_first, of another map, or stale)
  // stops it at the end position.
  virtual void removeRange(iterator& p_first, iterator& p_last) {
    if (!Mechanics::removeRange(*this, p_first, p_last)) {
      ZOR_LOG_WARN("The last position of the range was not met, removal stopped at the end of the hash multi-map");
    }
  }

  // Whole contents change places, the remembered entries and allocators with them; reference
  // counts stay.
  virtual void swap(HashMultiMapBase& p_other) {
    Mechanics::swap(*this, p_other);
    Mechanics::exchange(m_lastInsertedEntry, p_other.m_lastInsertedEntry);
    Mechanics::exchange(m_valueAllocator, p_other.m_valueAllocator);
  }

  // Empties this map, then appends the source's keys in the source's chain order, each with its
  // values in their order, from this map's own allocator; pointer values are shared, not
  // duplicated. A copy onto itself changes nothing.
  virtual void copy(const HashMultiMapBase& p_source) {
    Mechanics::copy(*this, p_source, [this](const HashMultiMapEntry& p_entry) {
      for (size_t i = 0; i < p_entry.m_second.getSize(); ++i) {
        pushBack(p_entry.m_first, p_entry.m_second[i], nullptr);
      }
    });
  }

  // Entries are destroyed in chain order; the allocator stays.
  virtual void clear() { freeAll(); }

  // Lookups neither read nor change the remembered entry.
  virtual iterator find(const K& p_key) { return Mechanics::find(*this, p_key); }
  virtual const_iterator findConst(const K& p_key) const { return Mechanics::findConst(*this, p_key); }

  // The number of values stored under the key; 0 when it is absent.
  virtual uint64_t count(const K& p_key) const {
    const_iterator found = findConst(p_key);
    return found != endConst() ? found->m_second.getSize() : 0;
  }

  // Files every entry of the chain into the current bucket array, which must be freshly built.
  void reorderBuckets() { Mechanics::reorderBuckets(*this); }

 protected:
  typedef HashMapTableAccess<HashMultiMapBase, HashMultiMapEntry> TableAccess;
  typedef HashTableMechanics<HashMultiMapBase, HashMultiMapEntry, K, TableAccess> Mechanics;
  friend Mechanics;
  friend TableAccess;

  HashMultiMapEntry* lastEntry() const { return Mechanics::lastEntry(*this); }

  Array<V>* add(const K& p_key, const V& p_value, unsigned char* p_existed, bool_t p_atFront) {
    if (!HashKeyCheck<K>::isUsable(p_key)) {
      ZOR_LOG_WARN("Unable to insert a NaN key into the hash multi-map, it could never be found again");
      return nullptr;
    }
    // A run under one key is recognised without hashing.
    if (m_lastInsertedEntry != nullptr && m_equalTo(p_key, m_lastInsertedEntry->m_first)) {
      return appendTo(m_lastInsertedEntry, p_value, p_existed);
    }
    HashMultiMapEntry* present = nullptr;
    HashMultiMapEntry* entry = Mechanics::createEntry(*this, p_key, present, [&](void* p_block, uint32_t p_hash) {
      return createEntry(p_block, p_key, p_value, p_hash, m_valueAllocator);
    });
    if (present != nullptr) {
      m_lastInsertedEntry = present;
      return appendTo(present, p_value, p_existed);
    }
    // Front or back, the entry goes to the back of its bucket.
    Mechanics::add(*this, p_atFront ? m_head : nullptr, entry);
    if (p_existed != nullptr) {
      *p_existed = 0;
    }
    m_lastInsertedEntry = entry;
    return &entry->m_second;
  }

  static Array<V>* appendTo(HashMultiMapEntry* p_entry, const V& p_value, unsigned char* p_existed) {
    if (p_existed != nullptr) {
      *p_existed = 1;
    }
    p_entry->m_second.pushBack(p_value);
    return &p_entry->m_second;
  }

  // The unlinked entry's slot in p_block, holding the key and the first value, its array on
  // p_valueAllocator when one is given.
  static HashMultiMapEntry* createEntry(void* p_block, const K& p_key, const V& p_value, uint32_t p_hash,
                                        Allocator* p_valueAllocator) {
    typedef typename Bucket::Slot Slot;
    Slot* slot = new (p_block) Slot{{p_key, Array<V>(), p_hash, nullptr, nullptr}, nullptr};
    if (p_valueAllocator != nullptr) {
      slot->m_second.setAllocatorUnsafe(p_valueAllocator);
    }
    try {
      slot->m_second.pushBack(p_value);
    } catch (...) {
      slot->~Slot();
      throw;
    }
    return slot;
  }

  // clear() and the destructors.
  void freeAll() {
    Mechanics::clear(*this);
    m_lastInsertedEntry = nullptr;
  }

  HashMultiMapEntry* m_head;
  HashMultiMapEntry* m_tail;
  uint64_t m_size;
  Bucket* m_buckets;
  uint64_t m_bucketCount;
  H m_hasher;
  E m_equalTo;
  HashMultiMapEntry* m_lastInsertedEntry;
  Allocator* m_allocator;
  Allocator* m_valueAllocator;
};

// The multi-map the system declares and creates: the base with the key type's own hashing and
// equality, and nothing added.
template <typename K, typename V>
class HashMultiMap : public HashMultiMapBase<K, V, Hash<K>, EqualTo<K>> {
 public:
  HashMultiMap() {}
  HashMultiMap(const HashMultiMap& p_source) : HashMultiMapBase<K, V, Hash<K>, EqualTo<K>>(p_source) {}
  HashMultiMap& operator=(const HashMultiMap& p_source) {
    this->copy(p_source);
    return *this;
  }
  ~HashMultiMap() override {}
};

}  // namespace zor
