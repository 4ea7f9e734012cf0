// The framework's map from a key to a set of values: the resource references that the GUID
// collectors fill (a category name to the GUIDs referred to in it). Keys iterate in the order in
// which they were first added, and each key's values in the order in which they were added; a key
// holds a value at most once.
//
// A thin layer over the hash map and the hash set, whose bucket mechanics it shares: the values of
// one key are few, the keys of one walk fewer still.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_set.h"

namespace zor {

template <typename K, typename V>
class HashMultiSet {
 public:
  typedef HashMap<K, HashSet<V>> EntryMap;
  typedef typename EntryMap::iterator iterator;
  typedef typename EntryMap::const_iterator const_iterator;

  HashMultiSet() {}
  HashMultiSet(const HashMultiSet& p_source) : m_entries(p_source.m_entries) {}
  HashMultiSet& operator=(const HashMultiSet& p_source) {
    m_entries = p_source.m_entries;
    return *this;
  }
  virtual ~HashMultiSet() {}

  // Adds p_value to the set of p_key, creating the key's entry at the end when it is new. With
  // p_existed given, it tells whether the key was present before. The result is the key's set.
  virtual HashSet<V>& pushBack(const K& p_key, const V& p_value, bool_t* p_existed = nullptr) {
    HashSet<V>* values = nullptr;
    const bool_t added = m_entries.pushBack(p_key, HashSet<V>(), &values);
    if (added) {
      values = &m_entries.back();
    }
    // Only a key that can never be found again (a NaN) is refused by the map.
    ZOR_ASSERT(values != NULL);
    if (p_existed != nullptr) {
      *p_existed = added ? FALSE : TRUE;
    }
    values->pushBack(p_value, nullptr);
    return *values;
  }
  // True when p_value is in the set of p_key.
  virtual bool_t check(const K& p_key, const V& p_value) const {
    const_iterator it = m_entries.findConst(p_key);
    return (it != m_entries.endConst() && it->m_second.check(p_value)) ? TRUE : FALSE;
  }

  // Takes p_value out of the set of p_key, and the key with its last value; false when absent.
  virtual bool_t remove(const K& p_key, const V& p_value) {
    iterator it = m_entries.find(p_key);
    if (it == m_entries.end() || !it->m_second.remove(p_value)) {
      return FALSE;
    }
    if (it->m_second.isEmpty()) {
      m_entries.remove(p_key);
    }
    return TRUE;
  }

  iterator begin() { return m_entries.begin(); }
  const_iterator beginConst() const { return m_entries.beginConst(); }
  iterator end() { return m_entries.end(); }
  const_iterator endConst() const { return m_entries.endConst(); }
  iterator find(const K& p_key) { return m_entries.find(p_key); }
  const_iterator findConst(const K& p_key) const { return m_entries.findConst(p_key); }
  bool_t isEmpty() const { return m_entries.isEmpty(); }
  // The number of keys.
  uint64_t getSize() const { return m_entries.getSize(); }
  void clear() { m_entries.clear(); }

 private:
  EntryMap m_entries;
};

}  // namespace zor
