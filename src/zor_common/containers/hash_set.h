// The framework's set of unique keys: the trusted certificate texts, the refresh rates of a
// display mode, sets of GUIDs, integers, pointers and codec enumerations.
//
// A chained hash table whose entries are also linked in insertion order, so a lookup scans one
// short bucket while iteration, front and back follow the order in which keys were added (a
// pushFront key goes first). It sizes its buckets as the hash map does: 8 with the first key,
// doubled before an insertion would take it past seven tenths of the bucket count, given back
// with the last key. Entries never move and keep their key's hash, so growth re-files pointers
// without hashing a key again.
//
// Representation: empty means no first entry, no last entry and no bucket array; one key lives
// in m_first alone (m_last null); the last entry is m_last when set, else m_first.
//
// Every operation but reorderBuckets is virtual, and the composites reach the primitives through
// the table of operations (check and count use findConst, copy uses clear and pushBack, the pops
// and the range removal use removeByPosition, which uses remove). Positions are plain triples
// (see LinkedPosition) whose element is the key; no operation updates a position passed to it.
//
// The set owns its entries and key copies, never what a pointer key points to. It takes no lock.
// The bucket and chain mechanics are the ones the hash map uses (HashTableMechanics).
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

template <typename K, typename H, typename E>
class HashSetBase : public RefCountedData {
 public:
  // One slot of the set's store per key, never moved while in the set.
  struct HashSetEntry {
    K m_key;
    uint32_t m_hash;
    HashSetEntry* m_previous;
    HashSetEntry* m_next;
  };

  // Positions reach the key of an entry and its links.
  struct EntryAccess {
    typedef HashSetEntry Node;
    typedef K Element;
    static K& element(HashSetEntry& p_entry) { return p_entry.m_key; }
    static const K& element(const HashSetEntry& p_entry) { return p_entry.m_key; }
    static HashSetEntry* next(const HashSetEntry& p_entry) { return p_entry.m_next; }
    static HashSetEntry* previous(const HashSetEntry& p_entry) { return p_entry.m_previous; }
  };

  typedef HashBucket<HashSetEntry> Bucket;
  // Classes of their own rather than aliases, so function texts name them plainly.
  class iterator : public NamedLinkedPosition<iterator, LinkedPosition<HashSetBase, EntryAccess, false>> {
   public:
    using NamedLinkedPosition<iterator, LinkedPosition<HashSetBase, EntryAccess, false>>::NamedLinkedPosition;
  };
  class const_iterator : public NamedLinkedPosition<const_iterator, LinkedPosition<HashSetBase, EntryAccess, true>> {
   public:
    using NamedLinkedPosition<const_iterator, LinkedPosition<HashSetBase, EntryAccess, true>>::NamedLinkedPosition;
  };

  HashSetBase()
      : m_first(nullptr),
        m_last(nullptr),
        m_size(0),
        m_buckets(nullptr),
        m_bucketCount(0),
        m_allocator(getAllocator()) {}
  // A copy gets its own count and the default allocator, not the source's.
  HashSetBase(const HashSetBase& p_source) : HashSetBase() { copy(p_source); }
  // Same as copy(): the target keeps its allocator.
  HashSetBase& operator=(const HashSetBase& p_source) {
    copy(p_source);
    return *this;
  }
  ~HashSetBase() override { Mechanics::clear(*this); }

  // Only replaces the pointer: the store of keys already in the set goes back to the new
  // allocator, so this is called on empty sets.
  virtual void setAllocatorUnsafe(Allocator* p_allocator) { m_allocator = p_allocator; }

  virtual iterator begin() { return iterator(this, m_first, nullptr); }
  virtual const_iterator beginConst() const { return const_iterator(this, m_first, nullptr); }
  virtual iterator end() { return iterator(this, nullptr, lastEntry()); }
  virtual const_iterator endConst() const { return const_iterator(this, nullptr, lastEntry()); }

  virtual bool_t isEmpty() const { return m_size == 0 ? TRUE : FALSE; }
  virtual uint64_t getSize() const { return m_size; }

  // On an empty set the accessors return a default key instead of failing. The writable forms
  // hand out a key reset to the default on every such call, one per thread, so nothing a caller
  // wrote through an earlier reference shows up later or in another thread; the read-only forms
  // share one default that nobody can write.
  virtual K& front() {
    if (m_first != nullptr) {
      return m_first->m_key;
    }
    thread_local K dummyT{};
    dummyT = K{};
    return dummyT;
  }
  virtual const K& frontConst() const {
    if (m_first != nullptr) {
      return m_first->m_key;
    }
    static const K dummyT{};
    return dummyT;
  }
  virtual K& back() {
    if (m_first != nullptr) {
      return lastEntry()->m_key;
    }
    thread_local K dummyT{};
    dummyT = K{};
    return dummyT;
  }
  virtual const K& backConst() const {
    if (m_first != nullptr) {
      return lastEntry()->m_key;
    }
    static const K dummyT{};
    return dummyT;
  }

  // The insertions return TRUE when they added the key. A key already present leaves the set
  // unchanged: they return FALSE and, when p_existing is given, store the present key's address
  // in it (it is left untouched when the key is added). A NaN key is refused with FALSE: it could
  // never be found or removed again.
  virtual bool_t pushFront(const K& p_key, K** p_existing) {
    return Mechanics::addFront(*this, createEntry(p_key, p_existing));
  }

  virtual void popFront() { Mechanics::popFront(*this); }

  virtual bool_t pushBack(const K& p_key, K** p_existing) {
    return Mechanics::addBack(*this, createEntry(p_key, p_existing));
  }

  virtual void popBack() { Mechanics::popBack(*this); }

  // Removes the position's key; a position without an entry (the end) removes nothing. The
  // position is left as it was and names a freed entry afterwards.
  virtual void removeByPosition(iterator& p_position) { Mechanics::removeByPosition(*this, p_position); }

  // p_key may be the removed entry's own key: it is not read after the entry is destroyed.
  virtual bool_t remove(const K& p_key) { return Mechanics::remove(*this, p_key); }

  // Removes from p_first to p_last, both included, in insertion order. A p_last that the walk
  // never meets (one before p_first, of another set, or stale) stops it at the end position.
  virtual void removeRange(iterator& p_first, iterator& p_last) {
    if (!Mechanics::removeRange(*this, p_first, p_last)) {
      ZOR_LOG_WARN("The last position of the range was not met, removal stopped at the end of the hash set");
    }
  }

  // Entries and buckets change owner together with the allocator that made them; reference
  // counts stay.
  virtual void swap(HashSetBase& p_other) { Mechanics::swap(*this, p_other); }

  // Empties this set, then adds the source's keys in the source's order from this set's own
  // allocator. A copy onto itself changes nothing.
  virtual void copy(const HashSetBase& p_source) {
    Mechanics::copy(*this, p_source, [this](const K& p_key) { pushBack(p_key, nullptr); });
  }

  // Keys are destroyed in insertion order; the allocator stays.
  virtual void clear() { Mechanics::clear(*this); }

  virtual iterator find(const K& p_key) { return Mechanics::find(*this, p_key); }

  virtual bool_t check(const K& p_key) const { return findConst(p_key) != endConst() ? TRUE : FALSE; }

  virtual const_iterator findConst(const K& p_key) const { return Mechanics::findConst(*this, p_key); }

  // Keys are unique: 1 when present, else 0.
  virtual uint64_t count(const K& p_key) const { return findConst(p_key) != endConst() ? 1 : 0; }

  // Files every entry of the chain into the current bucket array, which must be freshly built.
  void reorderBuckets() { Mechanics::reorderBuckets(*this); }

 protected:
  HashSetEntry* lastEntry() const { return Mechanics::lastEntry(*this); }

  // Everything of an insertion up to linking (hashing, the first bucket array or the search for
  // the key and growth, the unlinked entry). Null when the key is present or refused.
  HashSetEntry* createEntry(const K& p_key, K** p_existing) {
    if (!HashKeyCheck<K>::isUsable(p_key)) {
      ZOR_LOG_WARN("Unable to insert a NaN key into the hash set, it could never be found again");
      return nullptr;
    }
    typedef typename Bucket::Slot Slot;
    return Mechanics::createUniqueEntry(*this, p_key, p_existing, &HashSetEntry::m_key,
                                        [&](void* p_block, uint32_t p_hash) {
                                          return new (p_block) Slot{{p_key, p_hash, nullptr, nullptr}, nullptr};
                                        });
  }

  HashSetEntry* m_first;
  HashSetEntry* m_last;
  uint64_t m_size;
  Bucket* m_buckets;
  uint64_t m_bucketCount;
  Allocator* m_allocator;

  // How the shared mechanics reach the set (after the fields it names): it hashes and compares
  // with temporaries of its stateless functors.
  struct TableAccess
      : HashTableNames<&HashSetBase::m_first, &HashSetBase::m_last, &HashSetEntry::m_previous, &HashSetEntry::m_key> {
    typedef E Equality;
    static uint32_t hash(const HashSetBase&, const K& p_key) { return H()(p_key); }
    static bool_t isEqual(const HashSetBase&, const K& p_left, const K& p_right) { return E()(p_left, p_right); }
  };
  typedef HashTableMechanics<HashSetBase, HashSetEntry, K, TableAccess> Mechanics;
  friend Mechanics;
};

// The set the system declares and creates: the base with the key type's own hashing and
// equality, and nothing added.
template <typename K>
class HashSet : public HashSetBase<K, Hash<K>, EqualTo<K>> {
 public:
  HashSet() {}
  HashSet(const HashSet& p_source) : HashSetBase<K, Hash<K>, EqualTo<K>>(p_source) {}
  HashSet& operator=(const HashSet& p_source) {
    this->copy(p_source);
    return *this;
  }
  ~HashSet() override {}
};

}  // namespace zor
