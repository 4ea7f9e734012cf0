// The bucket and chain mechanics that the hash map, the hash multi-map and the hash set share,
// written once. Each container keeps its own record (fields, names and their order), its entry
// record and its operations, all virtual, which do their own logging; the steps they have in
// common are static functions here that take the container: linking and unlinking entries in the
// insertion chain under the one-entry rule (a lone entry is the first, no last entry is kept), the
// bucket array (built with the first entry, doubled and re-filed by the stored hashes, given back
// with the last entry), the bucket walks of lookup, insertion and removal, and the whole-table
// steps of clear, swap, copy and range removal.
//
// A step that goes on to other operations (re-filing walks begin() to end(); the pops and the
// range removal call removeByPosition, which calls remove; copy calls clear and the caller's
// pushBack) calls them through the container's table of operations, so a derived container that
// replaces one changes these steps with it.
//
// The bucket lists are always plain List<ENTRY*> objects built here, so the mechanics call their
// operations directly rather than through their table of operations, and walk their nodes
// themselves. A lookup compares an entry's stored hash before its key: keys that are equal hash
// alike, so a different hash settles the comparison without the key's equality.
//
// A container is reached through an access policy for what it names its own way: its chain ends,
// an entry's key and backward link (the set's m_first, m_last, m_key, m_previous are the maps'
// m_head, m_tail, m_first, m_prev), and hashing and equality (the maps keep m_hasher and
// m_equalTo, the set uses temporaries of its stateless functors). The fields all three name alike
// (m_size, m_buckets, m_bucketCount, m_allocator; an entry's m_hash and m_next) are used directly,
// which is why each container befriends its mechanics. Nothing here takes a lock.
#pragma once

#include <cstdint>
#include <new>

#include "zor_common/base/types.h"
#include "zor_common/containers/allocator.h"
#include "zor_common/containers/list.h"

namespace zor {

// The sizing rule shared by the hash containers.
struct HashTableSizing {
  static constexpr uint64_t INITIAL_BUCKET_COUNT = 8;

  // True when one more entry would exceed seven tenths of the bucket count (integer arithmetic:
  // 5 entries fit 8 buckets, 11 fit 16, 22 fit 32).
  static bool_t isGrowthDue(uint64_t p_size, uint64_t p_bucketCount) {
    return (p_size + 1 > (p_bucketCount * 7) / 10) ? TRUE : FALSE;
  }
};

// Reaches the names that differ between the containers through member pointers: the chain ends
// FIRST and LAST of the container, the backward link PREVIOUS and the key KEY of an entry.
template <auto FIRST, auto LAST, auto PREVIOUS, auto KEY>
struct HashTableNames {
  template <typename C>
  static auto& first(C& p_table) {
    return p_table.*FIRST;
  }
  template <typename C>
  static auto& last(C& p_table) {
    return p_table.*LAST;
  }
  template <typename N>
  static auto& previous(N& p_entry) {
    return p_entry.*PREVIOUS;
  }
  template <typename N>
  static const auto& key(const N& p_entry) {
    return p_entry.*KEY;
  }
};

// The access policy of the hash map and the hash multi-map: their names, and their own m_hasher
// and m_equalTo.
template <typename C, typename ENTRY>
struct HashMapTableAccess : HashTableNames<&C::m_head, &C::m_tail, &ENTRY::m_prev, &ENTRY::m_first> {
  template <typename K>
  static uint32_t hash(const C& p_map, const K& p_key) {
    return p_map.m_hasher(p_key);
  }
  template <typename K>
  static bool_t isEqual(const C& p_map, const K& p_left, const K& p_right) {
    return p_map.m_equalTo(p_left, p_right);
  }
};

// C is the container, ENTRY its entry record, K its key type, ACCESS its access policy (the names
// of HashTableNames, and hash(table, key) and isEqual(table, searched, stored)).
template <typename C, typename ENTRY, typename K, typename ACCESS>
struct HashTableMechanics {
  typedef List<ENTRY*> BucketList;
  typedef typename BucketList::ListNode BucketNode;
  typedef typename C::iterator iterator;
  typedef typename C::const_iterator const_iterator;

  static ENTRY* lastEntry(const C& p_table) {
    return ACCESS::last(p_table) != nullptr ? ACCESS::last(p_table) : ACCESS::first(p_table);
  }

  // The full remainder of the hash by the bucket count. The count the tables build is 8 times a
  // power of two, so the remainder is a mask of its low bits; the division stays for any other.
  static BucketList& bucketOf(const C& p_table, uint32_t p_hash) {
    const uint64_t count = p_table.m_bucketCount;
    const uint64_t hash = p_hash;
    return p_table.m_buckets[(count & (count - 1)) == 0 ? hash & (count - 1) : hash % count];
  }

  // ---- The chain ----------------------------------------------------------------------------

  // Links an unlinked entry before p_successor, or behind the last entry when p_successor is
  // null, through the successor's own links (never through a position's).
  static void link(C& p_table, ENTRY* p_successor, ENTRY* p_entry) {
    ENTRY*& first = ACCESS::first(p_table);
    ENTRY*& last = ACCESS::last(p_table);
    if (p_successor == nullptr) {
      if (first == nullptr) {
        first = p_entry;
        return;
      }
      ENTRY* predecessor = lastEntry(p_table);
      ACCESS::previous(*p_entry) = predecessor;
      predecessor->m_next = p_entry;
      last = p_entry;
      return;
    }
    if (p_successor == first) {
      if (last == nullptr) {
        last = p_successor;
      }
      first = p_entry;
    } else {
      ACCESS::previous(*p_entry) = ACCESS::previous(*p_successor);
      ACCESS::previous(*p_successor)->m_next = p_entry;
    }
    p_entry->m_next = p_successor;
    ACCESS::previous(*p_successor) = p_entry;
  }

  static void unlink(C& p_table, ENTRY* p_entry) {
    ENTRY*& first = ACCESS::first(p_table);
    ENTRY*& last = ACCESS::last(p_table);
    ENTRY* predecessor = ACCESS::previous(*p_entry);
    if (p_entry == first) {
      first = p_entry->m_next;
    }
    if (p_entry == last) {
      last = predecessor;
    }
    // Restores the one-entry rule when two entries become one.
    if (first == last) {
      last = nullptr;
    }
    if (predecessor != nullptr) {
      predecessor->m_next = p_entry->m_next;
    }
    if (p_entry->m_next != nullptr) {
      ACCESS::previous(*p_entry->m_next) = predecessor;
    }
  }

  // ---- The bucket array ---------------------------------------------------------------------

  static void buildBuckets(C& p_table, uint64_t p_count) {
    p_table.m_buckets = static_cast<BucketList*>(allocArray(p_table.m_allocator, p_count * sizeof(BucketList)));
    p_table.m_bucketCount = p_count;
    for (uint64_t i = 0; i < p_count; ++i) {
      new (&p_table.m_buckets[i]) BucketList();
    }
    for (uint64_t i = 0; i < p_count; ++i) {
      p_table.m_buckets[i].BucketList::setAllocatorUnsafe(p_table.m_allocator);
    }
  }

  // The bucket lists free their own nodes; the entries they point to are not touched.
  static void freeBuckets(C& p_table) {
    for (uint64_t i = 0; i < p_table.m_bucketCount; ++i) {
      p_table.m_buckets[i].~BucketList();
    }
    freeArray(p_table.m_allocator, p_table.m_buckets);
    p_table.m_buckets = nullptr;
    p_table.m_bucketCount = 0;
  }

  // Files every entry of the chain into the current bucket array, which must be freshly built.
  static void reorderBuckets(C& p_table) { refileEntries(p_table, nullptr); }

  // As reorderBuckets, taking the bucket nodes from p_spare (detached nodes of this table's
  // allocator) while it lasts; nodes left over are freed.
  static void refileEntries(C& p_table, BucketNode* p_spare) {
    for (iterator position = p_table.begin(); position != p_table.end(); ++position) {
      BucketList& bucket = bucketOf(p_table, position.m_current->m_hash);
      if (p_spare != nullptr) {
        BucketNode* node = p_spare;
        p_spare = p_spare->m_next;
        bucket.adoptBack(node, position.m_current);
      } else {
        bucket.BucketList::pushBack(position.m_current);
      }
    }
    if (p_spare != nullptr) {
      p_table.m_buckets[0].releaseDetached(p_spare);
    }
  }

  // Doubles the bucket array and re-files every entry by its stored hash, in chain order, into
  // the nodes the old buckets held; the entry being added is not in the table yet and is filed
  // afterwards.
  static void grow(C& p_table) {
    const uint64_t count = p_table.m_bucketCount * 2;
    BucketNode* spare = nullptr;
    for (uint64_t i = p_table.m_bucketCount; i > 0; --i) {
      spare = p_table.m_buckets[i - 1].detachNodes(spare);
    }
    freeBuckets(p_table);
    buildBuckets(p_table, count);
    refileEntries(p_table, spare);
  }

  // ---- Lookup, insertion, removal -----------------------------------------------------------

  static bool_t holds(const C& p_table, const ENTRY* p_entry, uint32_t p_hash, const K& p_key) {
    return p_entry->m_hash == p_hash && ACCESS::isEqual(p_table, p_key, ACCESS::key(*p_entry));
  }

  // The first position of p_bucket whose entry holds p_key (whose hash is p_hash), walking from
  // the first node; a position without a node (the bucket's end) when there is none.
  static typename BucketList::iterator search(const C& p_table, BucketList& p_bucket, uint32_t p_hash,
                                              const K& p_key) {
    typename BucketList::iterator position = p_bucket.BucketList::begin();
    while (position.m_current != nullptr && !holds(p_table, position.m_current->m_value, p_hash, p_key)) {
      ++position;
    }
    return position;
  }

  static ENTRY* lookUp(const C& p_table, const K& p_key) {
    if (p_table.m_size == 0) {
      return nullptr;
    }
    const uint32_t hash = ACCESS::hash(p_table, p_key);
    for (const BucketNode* node = bucketOf(p_table, hash).BucketList::beginConst().m_current; node != nullptr;
         node = node->m_next) {
      if (holds(p_table, node->m_value, hash, p_key)) {
        return node->m_value;
      }
    }
    return nullptr;
  }

  // A chain position: advancing it goes on in insertion order, not in bucket order.
  static iterator find(C& p_table, const K& p_key) {
    ENTRY* entry = lookUp(p_table, p_key);
    return entry != nullptr ? iterator(&p_table, entry, ACCESS::previous(*entry)) : p_table.end();
  }

  static const_iterator findConst(const C& p_table, const K& p_key) {
    const ENTRY* entry = lookUp(p_table, p_key);
    return entry != nullptr ? const_iterator(&p_table, entry, ACCESS::previous(*entry)) : p_table.endConst();
  }

  // The steps of every insertion before linking: hashes the key, then builds the first bucket
  // array, or looks for the key (a present key's entry goes to p_present and nothing is made)
  // and grows when due, then makes the unlinked entry with p_construct(block, hash) in a block of
  // the table's allocator. A constructor that throws takes the block, and a bucket array built
  // for the entry, with it.
  template <typename F>
  static ENTRY* createEntry(C& p_table, const K& p_key, ENTRY*& p_present, F p_construct) {
    const uint32_t hash = ACCESS::hash(p_table, p_key);
    if (p_table.m_size == 0) {
      buildBuckets(p_table, HashTableSizing::INITIAL_BUCKET_COUNT);
    } else {
      BucketList& bucket = bucketOf(p_table, hash);
      typename BucketList::iterator position = search(p_table, bucket, hash, p_key);
      if (position.m_current != nullptr) {
        p_present = *position;
        return nullptr;
      }
      if (HashTableSizing::isGrowthDue(p_table.m_size, p_table.m_bucketCount)) {
        grow(p_table);
      }
    }
    void* block = allocArray(p_table.m_allocator, sizeof(ENTRY));
    try {
      return p_construct(block, hash);
    } catch (...) {
      freeArray(p_table.m_allocator, block);
      if (p_table.m_size == 0) {
        freeBuckets(p_table);
      }
      throw;
    }
  }

  // For the unique-key containers: a present key makes nothing, and the address of its entry's
  // p_reported member goes to p_existing when that is given.
  template <typename T, typename F>
  static ENTRY* createUniqueEntry(C& p_table, const K& p_key, T** p_existing, T ENTRY::*p_reported, F p_construct) {
    ENTRY* present = nullptr;
    ENTRY* entry = createEntry(p_table, p_key, present, p_construct);
    if (present != nullptr && p_existing != nullptr) {
      *p_existing = &(present->*p_reported);
    }
    return entry;
  }

  // Links a made entry before p_successor (behind the last entry when that is null) and files it
  // at the back of its bucket, whatever its place in the chain. FALSE when no entry was made.
  static bool_t add(C& p_table, ENTRY* p_successor, ENTRY* p_entry) {
    if (p_entry == nullptr) {
      return FALSE;
    }
    link(p_table, p_successor, p_entry);
    fileEntry(p_table, p_entry);
    return TRUE;
  }
  static bool_t addFront(C& p_table, ENTRY* p_entry) { return add(p_table, ACCESS::first(p_table), p_entry); }
  static bool_t addBack(C& p_table, ENTRY* p_entry) { return add(p_table, nullptr, p_entry); }

  static void fileEntry(C& p_table, ENTRY* p_entry) {
    bucketOf(p_table, p_entry->m_hash).BucketList::pushBack(p_entry);
    ++p_table.m_size;
  }

  // The entry's members in reverse order: a value before its key.
  static void dropEntry(C& p_table, ENTRY* p_entry) {
    p_entry->~ENTRY();
    freeArray(p_table.m_allocator, p_entry);
  }

  // Finds the key's entry, unlinks it, shows it to p_detached while its key and value still live,
  // then destroys it and drops its bucket node; the last entry takes the bucket array with it.
  // p_key may be the entry's own key: it is not read after the entry is destroyed.
  template <typename F>
  static bool_t remove(C& p_table, const K& p_key, F p_detached) {
    if (p_table.m_size == 0) {
      return FALSE;
    }
    const uint32_t hash = ACCESS::hash(p_table, p_key);
    BucketList& bucket = bucketOf(p_table, hash);
    typename BucketList::iterator position = search(p_table, bucket, hash, p_key);
    if (position.m_current == nullptr) {
      return FALSE;
    }
    ENTRY* entry = *position;
    unlink(p_table, entry);
    --p_table.m_size;
    p_detached(entry);
    dropEntry(p_table, entry);
    bucket.BucketList::remove(position);
    if (p_table.m_size == 0) {
      freeBuckets(p_table);
    }
    return TRUE;
  }
  static bool_t remove(C& p_table, const K& p_key) {
    return remove(p_table, p_key, [](ENTRY*) {});
  }

  // ---- Whole-table steps, through the container's table of operations -----------------------

  // The end position removes nothing.
  static void removeByPosition(C& p_table, iterator& p_position) {
    if (p_position.m_current != nullptr) {
      p_table.remove(ACCESS::key(*p_position.m_current));
    }
  }

  static void popFront(C& p_table) {
    iterator first = p_table.begin();
    p_table.removeByPosition(first);
  }

  static void popBack(C& p_table) {
    iterator last = p_table.end();
    --last;
    p_table.removeByPosition(last);
  }

  // Removes from p_first to p_last, both included, in chain order. FALSE when the walk reached
  // the end position without meeting p_last (one before p_first, of another table, or stale):
  // it stops there.
  static bool_t removeRange(C& p_table, iterator& p_first, iterator& p_last) {
    iterator current = p_first;
    for (;;) {
      // Read before anything is removed.
      iterator next = current;
      ++next;
      if (current == p_last) {
        p_table.removeByPosition(current);
        return TRUE;
      }
      if (current.m_current == nullptr) {
        return FALSE;
      }
      p_table.removeByPosition(current);
      current = next;
    }
  }

  // Entries and buckets change owner together with the allocator that made them; reference
  // counts stay.
  static void swap(C& p_table, C& p_other) {
    exchange(ACCESS::first(p_table), ACCESS::first(p_other));
    exchange(ACCESS::last(p_table), ACCESS::last(p_other));
    exchange(p_table.m_size, p_other.m_size);
    exchange(p_table.m_buckets, p_other.m_buckets);
    exchange(p_table.m_bucketCount, p_other.m_bucketCount);
    exchange(p_table.m_allocator, p_other.m_allocator);
  }

  // Empties the table through its clear, then hands every element of the source, in the source's
  // order, to p_add. A copy onto itself changes nothing.
  template <typename F>
  static void copy(C& p_table, const C& p_source, F p_add) {
    if (&p_source == &p_table) {
      return;
    }
    p_table.clear();
    for (const_iterator position = p_source.beginConst(); position != p_source.endConst(); ++position) {
      p_add(*position);
    }
  }

  // clear() and the destructors: one pass over the chain, in chain order, one over the buckets.
  // The allocator stays.
  static void clear(C& p_table) {
    ENTRY* entry = ACCESS::first(p_table);
    if (entry == nullptr) {
      return;
    }
    while (entry != nullptr) {
      ENTRY* next = entry->m_next;
      dropEntry(p_table, entry);
      entry = next;
    }
    freeBuckets(p_table);
    ACCESS::first(p_table) = nullptr;
    ACCESS::last(p_table) = nullptr;
    p_table.m_size = 0;
  }

  template <typename T>
  static void exchange(T& p_left, T& p_right) {
    T kept = p_left;
    p_left = p_right;
    p_right = kept;
  }
};

}  // namespace zor
