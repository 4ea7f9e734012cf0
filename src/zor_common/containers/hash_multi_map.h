// The framework's hash map that keeps several values under one key: the children of the XML
// element trees (several child elements may share a name), the object collections, the operator
// tables of the language front end and the edge tables of the geometry engines.
//
// It is laid out like the hash map: a bucket array of entry lists for lookup and one doubly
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
// default allocator, whatever allocator the map uses for its entries and buckets. Entries never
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
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/allocator.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/linked_position.h"
#include "zor_common/containers/list.h"
#include "zor_common/runtime/log.h"

namespace zor {

template <typename K, typename V, typename H, typename E>
class HashMultiMapBase : public RefCountedData {
 public:
  // One allocation per distinct key, never moved while in the map.
  struct HashMultiMapEntry {
    K m_first;
    Array<V> m_second;
    uint32_t m_hash;
    HashMultiMapEntry* m_prev;
    HashMultiMapEntry* m_next;
  };
  static_assert(alignof(HashMultiMapEntry) <= alignof(std::max_align_t), "entries come from plain heap blocks");

  typedef List<HashMultiMapEntry*> BucketList;
  typedef LinkedPosition<HashMultiMapBase, LinkedNodeAccess<HashMultiMapEntry>, false> iterator;
  typedef LinkedPosition<HashMultiMapBase, LinkedNodeAccess<HashMultiMapEntry>, true> const_iterator;

  HashMultiMapBase()
      : m_head(nullptr),
        m_tail(nullptr),
        m_size(0),
        m_buckets(nullptr),
        m_bucketCount(0),
        m_hasher(),
        m_equalTo(),
        m_lastInsertedEntry(nullptr),
        m_allocator(getAllocator()) {}
  // A copy gets its own count and the default allocator, not the source's.
  HashMultiMapBase(const HashMultiMapBase& p_source) : HashMultiMapBase() { copy(p_source); }
  // Same as copy(): the target keeps its allocator.
  HashMultiMapBase& operator=(const HashMultiMapBase& p_source) {
    copy(p_source);
    return *this;
  }
  ~HashMultiMapBase() override { freeAll(); }

  // Only replaces the pointer: entries and buckets already in the map go back to the new
  // allocator, so this is called on empty maps. The value arrays keep the default allocator.
  virtual void setAllocatorUnsafe(Allocator* p_allocator) { m_allocator = p_allocator; }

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

  virtual void popFront() {
    iterator first = begin();
    removeByPosition(first);
  }

  // As pushFront, but a new key's entry goes last in the chain.
  virtual Array<V>* pushBack(const K& p_key, const V& p_value, unsigned char* p_existed) {
    return add(p_key, p_value, p_existed, FALSE);
  }

  virtual void popBack() {
    iterator last = end();
    --last;
    removeByPosition(last);
  }

  // Removes the position's key with all its values; a position without an entry (the end)
  // removes nothing. The position is left as it was and names a freed entry afterwards.
  virtual void removeByPosition(iterator& p_position) {
    if (p_position.m_current == nullptr) {
      return;
    }
    remove(p_position.m_current->m_first);
  }

  // Removes the key with all its values and returns how many values went; 0 when the key was
  // absent. p_key may be the removed entry's own key: it is not read after the entry is gone.
  virtual uint64_t remove(const K& p_key) {
    if (m_size == 0) {
      return 0;
    }
    BucketList& bucket = m_buckets[bucketIndex(m_hasher(p_key))];
    typename BucketList::iterator position = bucket.begin();
    HashMultiMapEntry* entry = nullptr;
    for (; position != bucket.end(); ++position) {
      if (m_equalTo(p_key, (*position)->m_first)) {
        entry = *position;
        break;
      }
    }
    if (entry == nullptr) {
      return 0;
    }
    if (entry == m_head) {
      m_head = entry->m_next;
    }
    if (entry == m_tail) {
      m_tail = entry->m_prev;
    }
    // Restores the one-entry rule when two entries become one.
    if (m_head == m_tail) {
      m_tail = nullptr;
    }
    if (entry->m_prev != nullptr) {
      entry->m_prev->m_next = entry->m_next;
    }
    if (entry->m_next != nullptr) {
      entry->m_next->m_prev = entry->m_prev;
    }
    --m_size;
    if (m_lastInsertedEntry == entry) {
      m_lastInsertedEntry = nullptr;
    }
    const uint64_t removed = entry->m_second.getSize();
    dropEntry(entry);
    bucket.remove(position);
    if (m_size == 0) {
      freeBuckets();
    }
    return removed;
  }

  // Removes from p_first to p_last, both included, in chain order; each position removes its
  // whole key. A p_last that the walk never meets (one before p_first, of another map, or stale)
  // stops it at the end position.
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
        ZOR_LOG_WARN("The last position of the range was not met, removal stopped at the end of the hash multi-map");
        return;
      }
      removeByPosition(current);
      current = next;
    }
  }

  // Whole contents change places, the remembered entries and allocators with them; reference
  // counts stay.
  virtual void swap(HashMultiMapBase& p_other) {
    exchange(m_head, p_other.m_head);
    exchange(m_tail, p_other.m_tail);
    exchange(m_buckets, p_other.m_buckets);
    exchange(m_size, p_other.m_size);
    exchange(m_bucketCount, p_other.m_bucketCount);
    exchange(m_lastInsertedEntry, p_other.m_lastInsertedEntry);
    exchange(m_allocator, p_other.m_allocator);
  }

  // Empties this map, then appends the source's keys in the source's chain order, each with its
  // values in their order, from this map's own allocator; pointer values are shared, not
  // duplicated. A copy onto itself changes nothing.
  virtual void copy(const HashMultiMapBase& p_source) {
    if (&p_source == this) {
      return;
    }
    clear();
    for (const_iterator position = p_source.beginConst(); position != p_source.endConst(); ++position) {
      const Array<V>& values = position->m_second;
      for (size_t i = 0; i < values.getSize(); ++i) {
        pushBack(position->m_first, values[i], nullptr);
      }
    }
  }

  // Entries are destroyed in chain order; the allocator stays.
  virtual void clear() { freeAll(); }

  // Lookups neither read nor change the remembered entry.
  virtual iterator find(const K& p_key) {
    HashMultiMapEntry* entry = lookUp(p_key);
    return entry != nullptr ? iterator(this, entry, entry->m_prev) : end();
  }

  virtual const_iterator findConst(const K& p_key) const {
    const HashMultiMapEntry* entry = lookUp(p_key);
    return entry != nullptr ? const_iterator(this, entry, entry->m_prev) : endConst();
  }

  // The number of values stored under the key; 0 when it is absent.
  virtual uint64_t count(const K& p_key) const {
    const_iterator found = findConst(p_key);
    return found != endConst() ? found->m_second.getSize() : 0;
  }

  // Files every entry of the chain into the current bucket array, which must be freshly built.
  void reorderBuckets() {
    for (iterator position = begin(); position != end(); ++position) {
      m_buckets[bucketIndex(position.m_current->m_hash)].pushBack(position.m_current);
    }
  }

 protected:
  HashMultiMapEntry* lastEntry() const { return m_tail != nullptr ? m_tail : m_head; }

  uint64_t bucketIndex(uint32_t p_hash) const { return static_cast<uint64_t>(p_hash) % m_bucketCount; }

  HashMultiMapEntry* lookUp(const K& p_key) const {
    if (m_size == 0) {
      return nullptr;
    }
    const BucketList& bucket = m_buckets[bucketIndex(m_hasher(p_key))];
    for (typename BucketList::const_iterator position = bucket.beginConst(); position != bucket.endConst();
         ++position) {
      if (m_equalTo(p_key, (*position)->m_first)) {
        return *position;
      }
    }
    return nullptr;
  }

  Array<V>* add(const K& p_key, const V& p_value, unsigned char* p_existed, bool_t p_atFront) {
    if (!HashKeyCheck<K>::isUsable(p_key)) {
      ZOR_LOG_WARN("Unable to insert a NaN key into the hash multi-map, it could never be found again");
      return nullptr;
    }
    // A run under one key is recognised without hashing.
    if (m_lastInsertedEntry != nullptr && m_equalTo(p_key, m_lastInsertedEntry->m_first)) {
      return appendTo(m_lastInsertedEntry, p_value, p_existed);
    }
    const uint32_t hash = m_hasher(p_key);
    if (m_size == 0) {
      buildBuckets(HashTableSizing::INITIAL_BUCKET_COUNT);
    } else {
      BucketList& bucket = m_buckets[bucketIndex(hash)];
      for (typename BucketList::iterator position = bucket.begin(); position != bucket.end(); ++position) {
        HashMultiMapEntry* present = *position;
        if (m_equalTo(p_key, present->m_first)) {
          m_lastInsertedEntry = present;
          return appendTo(present, p_value, p_existed);
        }
      }
      if (HashTableSizing::isGrowthDue(m_size, m_bucketCount)) {
        grow();
      }
    }
    HashMultiMapEntry* entry = createEntry(p_key, p_value, hash);
    if (m_head == nullptr) {
      m_head = entry;
    } else if (p_atFront) {
      entry->m_next = m_head;
      m_head->m_prev = entry;
      if (m_tail == nullptr) {
        m_tail = m_head;
      }
      m_head = entry;
    } else {
      HashMultiMapEntry* last = lastEntry();
      entry->m_prev = last;
      last->m_next = entry;
      m_tail = entry;
    }
    // Front or back, the entry goes to the back of its bucket.
    m_buckets[bucketIndex(hash)].pushBack(entry);
    ++m_size;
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

  // An unlinked entry holding the key and the first value; the bucket array must exist.
  HashMultiMapEntry* createEntry(const K& p_key, const V& p_value, uint32_t p_hash) {
    HashMultiMapEntry* entry = static_cast<HashMultiMapEntry*>(allocArray(m_allocator, sizeof(HashMultiMapEntry)));
    try {
      new (&entry->m_first) K(p_key);
      try {
        new (&entry->m_second) Array<V>();
        try {
          entry->m_second.pushBack(p_value);
        } catch (...) {
          entry->m_second.~Array<V>();
          throw;
        }
      } catch (...) {
        entry->m_first.~K();
        throw;
      }
    } catch (...) {
      freeArray(m_allocator, entry);
      if (m_size == 0) {
        freeBuckets();
      }
      throw;
    }
    entry->m_hash = p_hash;
    entry->m_prev = nullptr;
    entry->m_next = nullptr;
    return entry;
  }

  void dropEntry(HashMultiMapEntry* p_entry) {
    p_entry->m_second.~Array<V>();
    p_entry->m_first.~K();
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
  // is not in the map yet and is filed afterwards.
  void grow() {
    const uint64_t count = m_bucketCount * 2;
    freeBuckets();
    buildBuckets(count);
    reorderBuckets();
  }

  // clear() and the destructors: one pass over the chain, one over the buckets.
  void freeAll() {
    if (m_head == nullptr) {
      return;
    }
    HashMultiMapEntry* entry = m_head;
    while (entry != nullptr) {
      HashMultiMapEntry* next = entry->m_next;
      dropEntry(entry);
      entry = next;
    }
    freeBuckets();
    m_head = nullptr;
    m_tail = nullptr;
    m_size = 0;
    m_lastInsertedEntry = nullptr;
  }

  template <typename T>
  static void exchange(T& p_left, T& p_right) {
    T kept = p_left;
    p_left = p_right;
    p_right = kept;
  }

  HashMultiMapEntry* m_head;
  HashMultiMapEntry* m_tail;
  uint64_t m_size;
  BucketList* m_buckets;
  uint64_t m_bucketCount;
  H m_hasher;
  E m_equalTo;
  HashMultiMapEntry* m_lastInsertedEntry;
  Allocator* m_allocator;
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
