// The framework's hash map with unique keys: the registries of the application data, the name
// tables of the enumerations and the attribute maps of the element trees are built on it.
//
// Every entry is reachable two ways: through its bucket (the run of slots chosen by the key's hash,
// see HashTableMechanics) for lookup, and through one doubly linked chain of all entries for
// iteration, so a map is walked in the order its entries were placed, never in hash order.
//
// Representation, which every operation relies on:
//   empty         m_head null, m_tail null, no bucket array (m_buckets null, m_bucketCount 0)
//   one entry     m_head the entry, m_tail null
//   two or more   m_head the first, m_tail the last (different from m_head)
// The last entry is therefore m_tail when set, else m_head. The bucket array is built with the
// first entry (8 buckets), doubled before an insertion would take the map past seven tenths of
// its bucket count, never shrunk while entries remain, and given back with the last entry.
//
// Entries never move: each stores its key's hash, so growth re-files slots without hashing a key
// again, and addresses of keys and values stay valid until their entry is removed.
//
// Every operation but reorderBuckets is virtual, and the composites (find, count, insert, the
// positional removals, copy) reach the primitives through the table of operations, so a derived
// map that replaces a primitive changes the composites with it. The destructors free everything
// themselves. Positions are plain triples (map, entry, entry before it; see LinkedPosition); the
// end position is (map, null, last entry), and no operation updates a position passed to it.
//
// The map owns its entries, the copies of keys and values in them and its store (slabs and bucket
// array), never what a pointer value points to. It takes no lock: owners guard a map that several
// threads reach.
// The bucket and chain mechanics are the ones the multi-map and the set use (HashTableMechanics).
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "zor_common/base/log.h"
#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/allocator.h"
#include "zor_common/containers/hash.h"
#include "zor_common/containers/hash_table_mechanics.h"
#include "zor_common/containers/linked_position.h"
#include "zor_common/containers/list.h"

namespace zor {

template <typename K, typename V, typename H, typename E>
class HashMapBase : public RefCountedData {
 public:
  // One slot of the map's store per key, never moved while in the map.
  struct HashMapEntry {
    K m_first;
    V m_second;
    uint32_t m_hash;
    HashMapEntry* m_prev;
    HashMapEntry* m_next;
  };
  typedef HashBucket<HashMapEntry> Bucket;

  // Classes of their own rather than aliases, so function texts name them plainly.
  class iterator : public NamedLinkedPosition<iterator, LinkedPosition<HashMapBase, LinkedNodeAccess<HashMapEntry>, false>> {
   public:
    using NamedLinkedPosition<iterator, LinkedPosition<HashMapBase, LinkedNodeAccess<HashMapEntry>, false>>::NamedLinkedPosition;
  };
  class const_iterator : public NamedLinkedPosition<const_iterator, LinkedPosition<HashMapBase, LinkedNodeAccess<HashMapEntry>, true>> {
   public:
    using NamedLinkedPosition<const_iterator, LinkedPosition<HashMapBase, LinkedNodeAccess<HashMapEntry>, true>>::NamedLinkedPosition;
  };

  HashMapBase()
      : m_head(nullptr),
        m_tail(nullptr),
        m_size(0),
        m_buckets(nullptr),
        m_bucketCount(0),
        m_hasher(),
        m_equalTo(),
        m_allocator(getAllocator()) {}
  // A copy gets its own count and the default allocator, not the source's.
  HashMapBase(const HashMapBase& p_source) : HashMapBase() { copy(p_source); }
  // Same as copy(): the target keeps its allocator.
  HashMapBase& operator=(const HashMapBase& p_source) {
    copy(p_source);
    return *this;
  }
  ~HashMapBase() override { Mechanics::clear(*this); }

  // Only replaces the pointer: the store of entries already in the map goes back to the new
  // allocator, so this is called on empty maps.
  virtual void setAllocatorUnsafe(Allocator* p_allocator) { m_allocator = p_allocator; }

  virtual iterator begin() { return iterator(this, m_head, m_head != nullptr ? m_head->m_prev : nullptr); }
  virtual const_iterator beginConst() const {
    return const_iterator(this, m_head, m_head != nullptr ? m_head->m_prev : nullptr);
  }
  virtual iterator end() { return iterator(this, nullptr, lastEntry()); }
  virtual const_iterator endConst() const { return const_iterator(this, nullptr, lastEntry()); }

  virtual bool_t isEmpty() const { return m_size == 0 ? TRUE : FALSE; }
  virtual uint64_t getSize() const { return m_size; }

  // On an empty map the accessors return a default value instead of failing. The writable forms
  // hand out a value reset to the default on every such call, one per thread, so nothing a caller
  // wrote through an earlier reference shows up later or in another thread; the read-only forms
  // share one default that nobody can write.
  virtual V& front() {
    if (m_head != nullptr) {
      return m_head->m_second;
    }
    thread_local V dummyT{};
    dummyT = V{};
    return dummyT;
  }
  virtual const V& frontConst() const {
    if (m_head != nullptr) {
      return m_head->m_second;
    }
    static const V dummyT{};
    return dummyT;
  }
  virtual V& back() {
    if (m_head != nullptr) {
      return lastEntry()->m_second;
    }
    thread_local V dummyT{};
    dummyT = V{};
    return dummyT;
  }
  virtual const V& backConst() const {
    if (m_head != nullptr) {
      return lastEntry()->m_second;
    }
    static const V dummyT{};
    return dummyT;
  }

  // The insertions return TRUE when they added an entry. A key already present is never
  // replaced: they return FALSE and, when p_existing is given, store the present value's address
  // in it (it is left untouched when an entry is added).
  virtual bool_t pushFront(const K& p_key, const V& p_value, V** p_existing) {
    if (!HashKeyCheck<K>::isUsable(p_key)) {
      ZOR_LOG_WARN("Unable to insert a NaN key into the hash map, it could never be found again");
      return FALSE;
    }
    return Mechanics::addFront(*this, createEntry(p_key, p_value, p_existing));
  }

  virtual void popFront() { Mechanics::popFront(*this); }

  virtual bool_t pushBack(const K& p_key, const V& p_value, V** p_existing) {
    if (!HashKeyCheck<K>::isUsable(p_key)) {
      ZOR_LOG_WARN("Unable to insert a NaN key into the hash map, it could never be found again");
      return FALSE;
    }
    return Mechanics::addBack(*this, createEntry(p_key, p_value, p_existing));
  }

  // Puts the entry before the position's entry (p_after zero) or behind it (non-zero); at the end
  // position, and behind the last entry, it appends. The position is left as it was.
  virtual bool_t insert(const K& p_key, iterator& p_position, unsigned char p_after, const V& p_value,
                        V** p_existing) {
    if (p_after != 0) {
      iterator next = p_position;
      ++next;
      return insert(p_key, next, 0, p_value, p_existing);
    }
    if (p_position == end()) {
      return pushBack(p_key, p_value, p_existing);
    }
    HashMapEntry* successor = p_position.m_current;
    if (successor == nullptr) {
      // A position without an entry that is not this map's end (a stale end, another map's end)
      // names no place to insert at.
      ZOR_LOG_WARN("Unable to insert at NULL entry of the hash map");
      return FALSE;
    }
    if (!HashKeyCheck<K>::isUsable(p_key)) {
      ZOR_LOG_WARN("Unable to insert a NaN key into the hash map, it could never be found again");
      return FALSE;
    }
    return Mechanics::add(*this, successor, createEntry(p_key, p_value, p_existing));
  }

  virtual void popBack() { Mechanics::popBack(*this); }

  // Removes the position's entry by its key; a position without an entry (the end) removes
  // nothing. The position is left as it was and names a freed entry afterwards.
  virtual void removeByPosition(iterator& p_position) { Mechanics::removeByPosition(*this, p_position); }

  // p_key may be the removed entry's own key: it is not read after the entry is destroyed.
  virtual bool_t remove(const K& p_key) { return Mechanics::remove(*this, p_key); }

  // Removes from p_first to p_last, both included, in chain order. A p_last that the walk never
  // meets (one before p_first, of another map, or stale) stops it at the end position.
  virtual void removeRange(iterator& p_first, iterator& p_last) {
    if (!Mechanics::removeRange(*this, p_first, p_last)) {
      ZOR_LOG_WARN("The last position of the range was not met, removal stopped at the end of the hash map");
    }
  }

  // Entries and buckets change owner together with the allocator that made them; reference
  // counts stay.
  virtual void swap(HashMapBase& p_other) { Mechanics::swap(*this, p_other); }

  // Empties this map, then appends copies of the source's entries in the source's order from
  // this map's own allocator; the bucket count follows from the insertions, not from the source.
  // A copy onto itself changes nothing.
  virtual void copy(const HashMapBase& p_source) {
    Mechanics::copy(*this, p_source,
                    [this](const HashMapEntry& p_entry) { pushBack(p_entry.m_first, p_entry.m_second, nullptr); });
  }

  // Entries are destroyed in chain order; the allocator stays.
  virtual void clear() { Mechanics::clear(*this); }

  virtual iterator find(const K& p_key) { return Mechanics::find(*this, p_key); }
  virtual const_iterator findConst(const K& p_key) const { return Mechanics::findConst(*this, p_key); }

  // Keys are unique: 1 when present, else 0.
  virtual uint64_t count(const K& p_key) const { return findConst(p_key) != endConst() ? 1 : 0; }

  // Files every entry of the chain into the current bucket array, which must be freshly built.
  void reorderBuckets() { Mechanics::reorderBuckets(*this); }

 protected:
  typedef HashMapTableAccess<HashMapBase, HashMapEntry> TableAccess;
  typedef HashTableMechanics<HashMapBase, HashMapEntry, K, TableAccess> Mechanics;
  friend Mechanics;
  friend TableAccess;

  HashMapEntry* lastEntry() const { return Mechanics::lastEntry(*this); }

  // Everything of an insertion up to linking (hashing, the first bucket array or the search for
  // the key and growth, the unlinked entry). Null when the key is present.
  HashMapEntry* createEntry(const K& p_key, const V& p_value, V** p_existing) {
    typedef typename Bucket::Slot Slot;
    return Mechanics::createUniqueEntry(*this, p_key, p_existing, &HashMapEntry::m_second,
                                        [&](void* p_block, uint32_t p_hash) {
                                          return new (p_block)
                                              Slot{{p_key, p_value, p_hash, nullptr, nullptr}, nullptr};
                                        });
  }

  HashMapEntry* m_head;
  HashMapEntry* m_tail;
  uint64_t m_size;
  Bucket* m_buckets;
  uint64_t m_bucketCount;
  H m_hasher;
  E m_equalTo;
  Allocator* m_allocator;
};

// The map the system declares and creates: the base with the key type's own hashing and
// equality, and nothing added.
template <typename K, typename V>
class HashMap : public HashMapBase<K, V, Hash<K>, EqualTo<K>> {
 public:
  HashMap() {}
  HashMap(const HashMap& p_source) : HashMapBase<K, V, Hash<K>, EqualTo<K>>(p_source) {}
  HashMap& operator=(const HashMap& p_source) {
    this->copy(p_source);
    return *this;
  }
  ~HashMap() override {}
};

}  // namespace zor
