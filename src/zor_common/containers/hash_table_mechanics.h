// The bucket and chain mechanics that the hash map, the hash multi-map and the hash set share,
// written once. Each container keeps its own record (fields, names and their order), its entry
// record and its operations, all virtual, which do their own logging; the steps they have in
// common are static functions here that take the container: linking and unlinking entries in the
// insertion chain under the one-entry rule (a lone entry is the first, no last entry is kept), the
// table's store (built with the first entry, its bucket array doubled and re-filed by the stored
// hashes, given back with the last entry), the bucket walks of lookup, insertion and removal, and
// the whole-table steps of clear, swap, copy and range removal.
//
// A step that goes on to other operations (re-filing walks the chain from end(); the pops and the
// range removal call removeByPosition, which calls remove; copy calls clear and the caller's
// pushBack) calls them through the container's table of operations, so a derived container that
// replaces one changes these steps with it.
//
// The store. Lookups and insertions are what the framework's registries, collections and document
// readers do most, so the table keeps its hot path short and allocates little:
// - An entry lives in a slot, the entry record followed by the link to the next slot of its
//   bucket: a bucket is a pointer to its first slot, and a lookup reads the bucket, then the slot
//   with its stored hash, key and link, two dependent loads where a list of entry pointers took
//   three. A lookup compares an entry's stored hash before its key: keys that are equal hash
//   alike, so a different hash settles the comparison without the key's equality. A key of one
//   machine word under the framework's own equality is compared alone instead: that comparison
//   costs no more than the hash's and settles the lookup by itself, so a match reads the key and
//   the value only, in one test where the pair took two (for an <int, int> map asked in a shuffled
//   order, an eighth less time a lookup at 64,000 keys and a fifth or more at a million).
// - Slots are cut from slabs of the table's allocator, each as large as all slabs before it
//   together (at least four slots, at most some 32 KiB, below the size at which the C library
//   merges its small free blocks on a free), so a fill makes a handful of allocations instead of
//   one per entry, and entries made one after another lie side by side, which is also the order of
//   the chain. A slot never moves: the addresses of keys and values stay valid until their entry
//   is removed. A removed entry's slot is kept for the next insertion; the slabs are given back
//   with the last entry, together with the bucket array.
// - The bookkeeping of the slabs sits in the same block as the bucket array, just before its
//   first bucket, so a table's record keeps its fields and size: m_buckets still names
//   m_bucketCount buckets, and null means no store at all.
// In sanitizer builds the parts of a slab that hold no entry are poisoned, so a read through a
// position whose entry was removed is reported as on the heap.
//
// A container is reached through an access policy for what it names its own way: its chain ends,
// an entry's key and backward link (the set's m_first, m_last, m_key, m_previous are the maps'
// m_head, m_tail, m_first, m_prev), and hashing and equality (the maps keep m_hasher and
// m_equalTo, the set uses temporaries of its stateless functors). The fields all three name alike
// (m_size, m_buckets, m_bucketCount, m_allocator; an entry's m_hash and m_next) are used directly,
// which is why each container befriends its mechanics. Nothing here takes a lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/containers/allocator.h"
#include "zor_common/containers/hash.h"

#ifdef ZOR_HEAP_EXACT_SIZE
#include <sanitizer/asan_interface.h>
#define ZOR_HASH_SLOT_POISON(p_address, p_size) ASAN_POISON_MEMORY_REGION((p_address), (p_size))
#define ZOR_HASH_SLOT_UNPOISON(p_address, p_size) ASAN_UNPOISON_MEMORY_REGION((p_address), (p_size))
#else
#define ZOR_HASH_SLOT_POISON(p_address, p_size) ((void)(p_address), (void)(p_size))
#define ZOR_HASH_SLOT_UNPOISON(p_address, p_size) ((void)(p_address), (void)(p_size))
#endif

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

// One bucket: the first slot of a singly linked run of the slots whose hash falls here, in the
// order they were filed. Trivial, so a bucket array is one zero-filled block.
template <typename ENTRY>
struct HashBucket {
  // The entry and the link to the next slot of the same bucket. The entry is the base, so a
  // slot's address converts to its entry's and back without arithmetic.
  struct Slot : ENTRY {
    Slot* m_bucketNext;
  };

  // A walk of the bucket front to back, showing the entries.
  template <typename S, typename E>
  class Walk {
   public:
    explicit Walk(S* p_slot) : m_current(p_slot) {}
    E* operator*() const { return m_current; }
    Walk& operator++() {
      m_current = m_current->m_bucketNext;
      return *this;
    }
    bool operator==(const Walk& p_other) const { return m_current == p_other.m_current; }
    bool operator!=(const Walk& p_other) const { return m_current != p_other.m_current; }

    S* m_current;
  };
  typedef Walk<Slot, ENTRY> iterator;
  typedef Walk<const Slot, const ENTRY> const_iterator;

  iterator begin() { return iterator(m_first); }
  iterator end() { return iterator(nullptr); }
  const_iterator beginConst() const { return const_iterator(m_first); }
  const_iterator endConst() const { return const_iterator(nullptr); }

  Slot* m_first;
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
  typedef std::remove_cv_t<decltype(C::m_equalTo)> Equality;
  template <typename K>
  static uint32_t hash(const C& p_map, const K& p_key) {
    return p_map.m_hasher(p_key);
  }
  template <typename K>
  static bool_t isEqual(const C& p_map, const K& p_left, const K& p_right) {
    return p_map.m_equalTo(p_left, p_right);
  }
};

// True for keys of one machine word compared by the framework's own equality: comparing two costs
// what comparing their hashes does. An equality of the owner's own may cost more or be watched,
// so it keeps the stored hash in front of it.
template <typename K, typename EQUALITY>
inline constexpr bool IS_KEY_COMPARED_ALONE = (std::is_integral_v<K> || std::is_enum_v<K> || std::is_pointer_v<K>) &&
                                              std::is_same_v<EQUALITY, EqualTo<K>>;

// C is the container, ENTRY its entry record, K its key type, ACCESS its access policy (the names
// of HashTableNames, hash(table, key) and isEqual(table, searched, stored), and the type
// Equality of its key equality).
template <typename C, typename ENTRY, typename K, typename ACCESS>
struct HashTableMechanics {
  typedef HashBucket<ENTRY> Bucket;
  typedef typename Bucket::Slot Slot;
  typedef typename C::iterator iterator;
  typedef typename C::const_iterator const_iterator;

  static_assert(alignof(Slot) <= alignof(std::max_align_t), "slots come from plain heap blocks");

  // The bookkeeping of the slabs, in front of the bucket array.
  struct Store {
    // The newest slab; each slab starts with the address of the one made before it.
    void* m_slabs;
    // Slots of removed entries, linked through m_bucketNext.
    Slot* m_freeSlots;
    // The newest slab's slots not yet used.
    Slot* m_nextSlot;
    Slot* m_slabEnd;
    // The slots of every slab together.
    uint64_t m_slotCount;
  };
  static constexpr uint64_t STORE_BYTES = (sizeof(Store) + alignof(Bucket) - 1) / alignof(Bucket) * alignof(Bucket);
  static constexpr uint64_t SLAB_HEADER_BYTES = (sizeof(void*) + alignof(Slot) - 1) / alignof(Slot) * alignof(Slot);
  static constexpr uint64_t FIRST_SLAB_SLOTS = 4;
  static constexpr uint64_t SLAB_BYTES_LIMIT = 32 * 1024;
  static constexpr uint64_t LARGEST_SLAB_SLOTS =
      SLAB_HEADER_BYTES + FIRST_SLAB_SLOTS * sizeof(Slot) >= SLAB_BYTES_LIMIT
          ? FIRST_SLAB_SLOTS
          : (SLAB_BYTES_LIMIT - SLAB_HEADER_BYTES) / sizeof(Slot);

  static ENTRY* lastEntry(const C& p_table) {
    return ACCESS::last(p_table) != nullptr ? ACCESS::last(p_table) : ACCESS::first(p_table);
  }

  static Slot* slotOf(ENTRY* p_entry) { return static_cast<Slot*>(p_entry); }

  // The full remainder of the hash by the bucket count. The count the tables build is 8 times a
  // power of two, so the remainder is a mask of its low bits; the division stays for any other.
  static Bucket& bucketOf(const C& p_table, uint32_t p_hash) {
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

  // ---- The store ----------------------------------------------------------------------------

  static Store& storeOf(const C& p_table) {
    return *reinterpret_cast<Store*>(reinterpret_cast<unsigned char*>(p_table.m_buckets) - STORE_BYTES);
  }

  // A block of empty buckets with the store in front, which starts as p_store.
  static Bucket* makeBucketArray(Allocator* p_allocator, uint64_t p_count, const Store& p_store) {
    unsigned char* block = static_cast<unsigned char*>(allocArray(p_allocator, STORE_BYTES + p_count * sizeof(Bucket)));
    new (block) Store(p_store);
    Bucket* buckets = reinterpret_cast<Bucket*>(block + STORE_BYTES);
    for (uint64_t i = 0; i < p_count; ++i) {
      new (&buckets[i]) Bucket{nullptr};
    }
    return buckets;
  }

  static void freeBucketArray(Allocator* p_allocator, Bucket* p_buckets) {
    freeArray(p_allocator, reinterpret_cast<unsigned char*>(p_buckets) - STORE_BYTES);
  }

  // The first store of a table that has none: p_count empty buckets, no slab.
  static void buildStore(C& p_table, uint64_t p_count) {
    p_table.m_buckets = makeBucketArray(p_table.m_allocator, p_count, Store{nullptr, nullptr, nullptr, nullptr, 0});
    p_table.m_bucketCount = p_count;
  }

  // Gives back every slab and the bucket array; the entries in the slabs must be destroyed.
  static void freeStore(C& p_table) {
    void* slab = storeOf(p_table).m_slabs;
    while (slab != nullptr) {
      void* older = *static_cast<void**>(slab);
      freeArray(p_table.m_allocator, slab);
      slab = older;
    }
    freeBucketArray(p_table.m_allocator, p_table.m_buckets);
    p_table.m_buckets = nullptr;
    p_table.m_bucketCount = 0;
  }

  // Storage for a new entry's slot: a removed entry's, else the newest slab's next, else the first
  // of a new slab; the caller constructs the slot in it.
  static void* takeSlot(C& p_table) {
    Store& store = storeOf(p_table);
    void* slot = store.m_freeSlots;
    if (slot != nullptr) {
      ZOR_HASH_SLOT_UNPOISON(slot, sizeof(Slot));
      store.m_freeSlots = *std::launder(static_cast<Slot**>(slot));
    } else {
      if (store.m_nextSlot == store.m_slabEnd) {
        addSlab(p_table, store);
      }
      slot = store.m_nextSlot++;
      ZOR_HASH_SLOT_UNPOISON(slot, sizeof(Slot));
    }
    return slot;
  }

  // Storage whose slot is destroyed (or was never made) waits for the next insertion, holding the
  // free list's link at its start.
  static void releaseSlot(C& p_table, void* p_slot) {
    Store& store = storeOf(p_table);
    new (p_slot) Slot*(store.m_freeSlots);
    store.m_freeSlots = static_cast<Slot*>(p_slot);
    ZOR_HASH_SLOT_POISON(p_slot, sizeof(Slot));
  }

  // Each slab as large as all before it, within the bounds.
  static void addSlab(C& p_table, Store& p_store) {
    uint64_t slots = p_store.m_slotCount;
    slots = slots < FIRST_SLAB_SLOTS ? FIRST_SLAB_SLOTS : (slots > LARGEST_SLAB_SLOTS ? LARGEST_SLAB_SLOTS : slots);
    unsigned char* slab =
        static_cast<unsigned char*>(allocArray(p_table.m_allocator, SLAB_HEADER_BYTES + slots * sizeof(Slot)));
    *reinterpret_cast<void**>(slab) = p_store.m_slabs;
    p_store.m_slabs = slab;
    p_store.m_nextSlot = reinterpret_cast<Slot*>(slab + SLAB_HEADER_BYTES);
    p_store.m_slabEnd = p_store.m_nextSlot + slots;
    p_store.m_slotCount += slots;
    ZOR_HASH_SLOT_POISON(p_store.m_nextSlot, slots * sizeof(Slot));
  }

  // Files every entry of the chain into the current bucket array, which must be freshly built:
  // walking the chain from end() back to the first entry and filing each at the front of its
  // bucket leaves every bucket in chain order.
  static void reorderBuckets(C& p_table) {
    iterator position = p_table.end();
    while (position.m_previous != nullptr) {
      --position;
      Slot* slot = slotOf(position.m_current);
      Bucket& bucket = bucketOf(p_table, slot->m_hash);
      slot->m_bucketNext = bucket.m_first;
      bucket.m_first = slot;
    }
  }

  // Doubles the bucket array and re-files every entry by its stored hash; the entry being added
  // is not in the table yet and is filed afterwards. The store moves with the buckets.
  static void grow(C& p_table) {
    Bucket* old = p_table.m_buckets;
    const uint64_t count = p_table.m_bucketCount * 2;
    p_table.m_buckets = makeBucketArray(p_table.m_allocator, count, storeOf(p_table));
    p_table.m_bucketCount = count;
    freeBucketArray(p_table.m_allocator, old);
    reorderBuckets(p_table);
  }

  // ---- Lookup, insertion, removal -----------------------------------------------------------

  static bool_t holds(const C& p_table, const ENTRY* p_entry, uint32_t p_hash, const K& p_key) {
    if constexpr (IS_KEY_COMPARED_ALONE<K, typename ACCESS::Equality>) {
      static_cast<void>(p_hash);
      return ACCESS::isEqual(p_table, p_key, ACCESS::key(*p_entry));
    } else {
      return p_entry->m_hash == p_hash && ACCESS::isEqual(p_table, p_key, ACCESS::key(*p_entry));
    }
  }

  // The link of p_bucket that points to the slot holding p_key (whose hash is p_hash), walking
  // from the first slot; the null link at the bucket's end when there is none.
  static Slot** search(const C& p_table, Bucket& p_bucket, uint32_t p_hash, const K& p_key) {
    Slot** link = &p_bucket.m_first;
    while (*link != nullptr && !holds(p_table, *link, p_hash, p_key)) {
      link = &(*link)->m_bucketNext;
    }
    return link;
  }

  static ENTRY* lookUp(const C& p_table, const K& p_key) {
    if (p_table.m_size == 0) {
      return nullptr;
    }
    const uint32_t hash = ACCESS::hash(p_table, p_key);
    for (Slot* slot = bucketOf(p_table, hash).m_first; slot != nullptr; slot = slot->m_bucketNext) {
      if (holds(p_table, slot, hash, p_key)) {
        return slot;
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

  // The steps of every insertion before linking: hashes the key, then builds the first store, or
  // looks for the key (a present key's entry goes to p_present and nothing is made) and grows
  // when due, then makes the unlinked entry with p_construct(block, hash), which constructs a
  // Slot in the block and returns it. A constructor that throws gives the slot back, and a store
  // built for the entry with it.
  template <typename F>
  static ENTRY* createEntry(C& p_table, const K& p_key, ENTRY*& p_present, F p_construct) {
    const uint32_t hash = ACCESS::hash(p_table, p_key);
    if (p_table.m_size == 0) {
      buildStore(p_table, HashTableSizing::INITIAL_BUCKET_COUNT);
    } else {
      Slot* present = *search(p_table, bucketOf(p_table, hash), hash, p_key);
      if (present != nullptr) {
        p_present = present;
        return nullptr;
      }
      if (HashTableSizing::isGrowthDue(p_table.m_size, p_table.m_bucketCount)) {
        grow(p_table);
      }
    }
    void* slot = takeSlot(p_table);
    try {
      return p_construct(slot, hash);
    } catch (...) {
      releaseSlot(p_table, slot);
      if (p_table.m_size == 0) {
        freeStore(p_table);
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
    Slot** link = &bucketOf(p_table, p_entry->m_hash).m_first;
    while (*link != nullptr) {
      link = &(*link)->m_bucketNext;
    }
    *link = slotOf(p_entry);
    ++p_table.m_size;
  }

  // Finds the key's entry, unlinks it, shows it to p_detached while its key and value still live,
  // takes it out of its bucket and destroys it (the value before the key); the last entry takes
  // the store with it. p_key may be the entry's own key: it is not read after the entry is
  // destroyed.
  template <typename F>
  static bool_t remove(C& p_table, const K& p_key, F p_detached) {
    if (p_table.m_size == 0) {
      return FALSE;
    }
    const uint32_t hash = ACCESS::hash(p_table, p_key);
    Slot** link = search(p_table, bucketOf(p_table, hash), hash, p_key);
    Slot* slot = *link;
    if (slot == nullptr) {
      return FALSE;
    }
    unlink(p_table, slot);
    --p_table.m_size;
    p_detached(static_cast<ENTRY*>(slot));
    *link = slot->m_bucketNext;
    slot->~Slot();
    if (p_table.m_size == 0) {
      freeStore(p_table);
    } else {
      releaseSlot(p_table, slot);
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

  // clear() and the destructors: one pass over the chain, in chain order, destroying each entry
  // (its value before its key), then the slabs and the bucket array go. The allocator stays.
  static void clear(C& p_table) {
    ENTRY* entry = ACCESS::first(p_table);
    if (entry == nullptr) {
      return;
    }
    while (entry != nullptr) {
      ENTRY* next = entry->m_next;
      slotOf(entry)->~Slot();
      entry = next;
    }
    freeStore(p_table);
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
