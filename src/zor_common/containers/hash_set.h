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
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/allocator.h"
#include "zor_common/containers/hash.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/linked_position.h"
#include "zor_common/containers/list.h"
#include "zor_common/runtime/log.h"

namespace zor {

template <typename K, typename H, typename E>
class HashSetBase : public RefCountedData {
 public:
  // One allocation per key, never moved while in the set.
  struct HashSetEntry {
    K m_key;
    uint32_t m_hash;
    HashSetEntry* m_previous;
    HashSetEntry* m_next;
  };
  static_assert(alignof(HashSetEntry) <= alignof(std::max_align_t), "entries come from plain heap blocks");

  // Positions reach the key of an entry and its links.
  struct EntryAccess {
    typedef HashSetEntry Node;
    typedef K Element;
    static K& element(HashSetEntry& p_entry) { return p_entry.m_key; }
    static const K& element(const HashSetEntry& p_entry) { return p_entry.m_key; }
    static HashSetEntry* next(const HashSetEntry& p_entry) { return p_entry.m_next; }
    static HashSetEntry* previous(const HashSetEntry& p_entry) { return p_entry.m_previous; }
  };

  typedef List<HashSetEntry*> BucketList;
  typedef LinkedPosition<HashSetBase, EntryAccess, false> iterator;
  typedef LinkedPosition<HashSetBase, EntryAccess, true> const_iterator;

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
  ~HashSetBase() override { freeAll(); }

  // Only replaces the pointer: entries and buckets already in the set go back to the new
  // allocator, so this is called on empty sets. Bucket arrays built later hand it to their lists.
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
    HashSetEntry* entry = createEntry(p_key, p_existing);
    if (entry == nullptr) {
      return FALSE;
    }
    if (m_first != nullptr) {
      entry->m_next = m_first;
      m_first->m_previous = entry;
      if (m_last == nullptr) {
        m_last = m_first;
      }
    }
    m_first = entry;
    fileEntry(entry);
    return TRUE;
  }

  virtual void popFront() {
    iterator first = begin();
    removeByPosition(first);
  }

  virtual bool_t pushBack(const K& p_key, K** p_existing) {
    HashSetEntry* entry = createEntry(p_key, p_existing);
    if (entry == nullptr) {
      return FALSE;
    }
    if (m_first == nullptr) {
      m_first = entry;
    } else {
      HashSetEntry* last = lastEntry();
      entry->m_previous = last;
      last->m_next = entry;
      m_last = entry;
    }
    fileEntry(entry);
    return TRUE;
  }

  virtual void popBack() {
    iterator last = end();
    --last;
    removeByPosition(last);
  }

  // Removes the position's key; a position without an entry (the end) removes nothing. The
  // position is left as it was and names a freed entry afterwards.
  virtual void removeByPosition(iterator& p_position) {
    if (p_position.m_current == nullptr) {
      return;
    }
    remove(p_position.m_current->m_key);
  }

  // p_key may be the removed entry's own key: it is not read after the entry is destroyed.
  virtual bool_t remove(const K& p_key) {
    if (m_size == 0) {
      return FALSE;
    }
    BucketList& bucket = m_buckets[bucketIndex(H()(p_key))];
    typename BucketList::iterator position = bucket.begin();
    HashSetEntry* entry = nullptr;
    for (; position != bucket.end(); ++position) {
      if (E()(p_key, (*position)->m_key)) {
        entry = *position;
        break;
      }
    }
    if (entry == nullptr) {
      return FALSE;
    }
    if (entry == m_first) {
      m_first = entry->m_next;
    }
    if (entry == m_last) {
      m_last = entry->m_previous;
    }
    // Restores the one-entry rule when two entries become one.
    if (m_first == m_last) {
      m_last = nullptr;
    }
    if (entry->m_previous != nullptr) {
      entry->m_previous->m_next = entry->m_next;
    }
    if (entry->m_next != nullptr) {
      entry->m_next->m_previous = entry->m_previous;
    }
    --m_size;
    dropEntry(entry);
    bucket.remove(position);
    if (m_size == 0) {
      freeBuckets();
    }
    return TRUE;
  }

  // Removes from p_first to p_last, both included, in insertion order. A p_last that the walk
  // never meets (one before p_first, of another set, or stale) stops it at the end position.
  virtual void removeRange(iterator& p_first, iterator& p_last) {
    iterator current = p_first;
    for (;;) {
      // Read before anything is removed.
      iterator next = current;
      ++next;
      if (current == p_last) {
        removeByPosition(current);
        return;
      }
      if (current.m_current == nullptr) {
        ZOR_LOG_WARN("The last position of the range was not met, removal stopped at the end of the hash set");
        return;
      }
      removeByPosition(current);
      current = next;
    }
  }

  // Entries and buckets change owner together with the allocator that made them; reference
  // counts stay.
  virtual void swap(HashSetBase& p_other) {
    exchange(m_first, p_other.m_first);
    exchange(m_last, p_other.m_last);
    exchange(m_size, p_other.m_size);
    exchange(m_buckets, p_other.m_buckets);
    exchange(m_bucketCount, p_other.m_bucketCount);
    exchange(m_allocator, p_other.m_allocator);
  }

  // Empties this set, then adds the source's keys in the source's order from this set's own
  // allocator. A copy onto itself changes nothing.
  virtual void copy(const HashSetBase& p_source) {
    if (&p_source == this) {
      return;
    }
    clear();
    for (const_iterator position = p_source.beginConst(); position != p_source.endConst(); ++position) {
      pushBack(*position, nullptr);
    }
  }

  // Keys are destroyed in insertion order; the allocator stays.
  virtual void clear() { freeAll(); }

  virtual iterator find(const K& p_key) {
    HashSetEntry* entry = lookUp(p_key);
    return entry != nullptr ? iterator(this, entry, entry->m_previous) : end();
  }

  virtual bool_t check(const K& p_key) const { return findConst(p_key) != endConst() ? TRUE : FALSE; }

  virtual const_iterator findConst(const K& p_key) const {
    const HashSetEntry* entry = lookUp(p_key);
    return entry != nullptr ? const_iterator(this, entry, entry->m_previous) : endConst();
  }

  // Keys are unique: 1 when present, else 0.
  virtual uint64_t count(const K& p_key) const { return findConst(p_key) != endConst() ? 1 : 0; }

  // Files every entry of the chain into the current bucket array, which must be freshly built.
  void reorderBuckets() {
    for (iterator position = begin(); position != end(); ++position) {
      m_buckets[bucketIndex(position.m_current->m_hash)].pushBack(position.m_current);
    }
  }

 protected:
  HashSetEntry* lastEntry() const { return m_last != nullptr ? m_last : m_first; }

  uint64_t bucketIndex(uint32_t p_hash) const { return static_cast<uint64_t>(p_hash) % m_bucketCount; }

  // Stored hashes are not compared first: a bucket holds few entries.
  HashSetEntry* lookUp(const K& p_key) const {
    if (m_size == 0) {
      return nullptr;
    }
    const BucketList& bucket = m_buckets[bucketIndex(H()(p_key))];
    for (typename BucketList::const_iterator position = bucket.beginConst(); position != bucket.endConst();
         ++position) {
      if (E()(p_key, (*position)->m_key)) {
        return *position;
      }
    }
    return nullptr;
  }

  // Hashes the key, builds the first bucket array or looks for the key and grows, then makes the
  // unlinked entry. Null when the key is present or refused.
  HashSetEntry* createEntry(const K& p_key, K** p_existing) {
    if (!HashKeyCheck<K>::isUsable(p_key)) {
      ZOR_LOG_WARN("Unable to insert a NaN key into the hash set, it could never be found again");
      return nullptr;
    }
    const uint32_t hash = H()(p_key);
    if (m_size == 0) {
      buildBuckets(HashTableSizing::INITIAL_BUCKET_COUNT);
    } else {
      BucketList& bucket = m_buckets[bucketIndex(hash)];
      for (typename BucketList::iterator position = bucket.begin(); position != bucket.end(); ++position) {
        HashSetEntry* present = *position;
        if (E()(p_key, present->m_key)) {
          if (p_existing != nullptr) {
            *p_existing = &present->m_key;
          }
          return nullptr;
        }
      }
      if (HashTableSizing::isGrowthDue(m_size, m_bucketCount)) {
        grow();
      }
    }
    HashSetEntry* entry = static_cast<HashSetEntry*>(allocArray(m_allocator, sizeof(HashSetEntry)));
    try {
      new (&entry->m_key) K(p_key);
    } catch (...) {
      freeArray(m_allocator, entry);
      if (m_size == 0) {
        freeBuckets();
      }
      throw;
    }
    entry->m_hash = hash;
    entry->m_previous = nullptr;
    entry->m_next = nullptr;
    return entry;
  }

  // The entry goes to the back of its bucket whatever its place in the insertion order.
  void fileEntry(HashSetEntry* p_entry) {
    m_buckets[bucketIndex(p_entry->m_hash)].pushBack(p_entry);
    ++m_size;
  }

  void dropEntry(HashSetEntry* p_entry) {
    p_entry->m_key.~K();
    freeArray(m_allocator, p_entry);
  }

  void buildBuckets(uint64_t p_count) {
    m_buckets = static_cast<BucketList*>(allocArray(m_allocator, p_count * sizeof(BucketList)));
    m_bucketCount = p_count;
    for (uint64_t i = 0; i < p_count; ++i) {
      new (&m_buckets[i]) BucketList();
    }
    for (uint64_t i = 0; i < p_count; ++i) {
      m_buckets[i].setAllocatorUnsafe(m_allocator);
    }
  }

  // The bucket lists free their own nodes; the entries they point to are not touched.
  void freeBuckets() {
    for (uint64_t i = 0; i < m_bucketCount; ++i) {
      m_buckets[i].~BucketList();
    }
    freeArray(m_allocator, m_buckets);
    m_buckets = nullptr;
    m_bucketCount = 0;
  }

  // Doubles the bucket array and re-files every entry by its stored hash; the entry being added
  // is not in the set yet and is filed afterwards.
  void grow() {
    const uint64_t count = m_bucketCount * 2;
    freeBuckets();
    buildBuckets(count);
    reorderBuckets();
  }

  // clear() and the destructors: one pass over the chain, one over the buckets.
  void freeAll() {
    if (m_first == nullptr) {
      return;
    }
    HashSetEntry* entry = m_first;
    while (entry != nullptr) {
      HashSetEntry* next = entry->m_next;
      dropEntry(entry);
      entry = next;
    }
    freeBuckets();
    m_first = nullptr;
    m_last = nullptr;
    m_size = 0;
  }

  template <typename T>
  static void exchange(T& p_left, T& p_right) {
    T kept = p_left;
    p_left = p_right;
    p_right = kept;
  }

  HashSetEntry* m_first;
  HashSetEntry* m_last;
  uint64_t m_size;
  BucketList* m_buckets;
  uint64_t m_bucketCount;
  Allocator* m_allocator;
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
