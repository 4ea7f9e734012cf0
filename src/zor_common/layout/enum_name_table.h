// The table behind an enumeration's name converter: rows of (name, value) whose values need not
// be consecutive, turned into a name map and a value map on the first conversion by whichever
// thread makes it, and only read afterwards. Each converter keeps one table for the whole process;
// the layout converters, the graphics enumerations' and the materials' all stand on it.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_common/zor_threading/rw_lock.h"

namespace zor {

template <typename T>
struct EnumNameRow {
  const char* m_name;
  T m_value;
};

template <typename T>
class EnumNameTable {
 public:
  // The rows must live as long as the table, with distinct names and distinct values.
  EnumNameTable(const EnumNameRow<T>* p_rows, unsigned int p_rowCount)
      : m_rows(p_rows), m_rowCount(p_rowCount), m_filled(0) {}
  EnumNameTable(const EnumNameTable&) = delete;
  EnumNameTable& operator=(const EnumNameTable&) = delete;

  // Exact, case-sensitive names; FALSE leaves the other argument as it was.
  bool_t convert(String& p_name, T& p_value, bool_t p_toValue) {
    fillOnce();
    bool_t converted = FALSE;
    if (p_toValue) {
      LockGuard<RWLock> guard(m_nameToValueLock, SHARED_LOCK);
      typename HashMap<String, T>::const_iterator found = m_nameToValue.findConst(p_name);
      if (found != m_nameToValue.endConst()) {
        p_value = found->m_second;
        converted = TRUE;
      }
    } else {
      LockGuard<RWLock> guard(m_valueToNameLock, SHARED_LOCK);
      typename HashMap<T, String>::const_iterator found = m_valueToName.findConst(p_value);
      if (found != m_valueToName.endConst()) {
        p_name = found->m_second;
        converted = TRUE;
      }
    }
    return converted;
  }

  // Entries of each map, the rows being inserted first when nobody converted yet.
  uint64_t getNameCount() {
    fillOnce();
    LockGuard<RWLock> guard(m_nameToValueLock, SHARED_LOCK);
    return m_nameToValue.getSize();
  }
  uint64_t getValueCount() {
    fillOnce();
    LockGuard<RWLock> guard(m_valueToNameLock, SHARED_LOCK);
    return m_valueToName.getSize();
  }

 private:
  void fillOnce() {
    if (__atomic_load_n(&m_filled, __ATOMIC_ACQUIRE) != 0) {
      return;
    }
    LockGuard<RWLock> nameToValueGuard(m_nameToValueLock);
    LockGuard<RWLock> valueToNameGuard(m_valueToNameLock);
    if (__atomic_load_n(&m_filled, __ATOMIC_RELAXED) != 0) {
      return;
    }
    for (unsigned int i = 0; i < m_rowCount; ++i) {
      const String name(m_rows[i].m_name);
      m_nameToValue.pushBack(name, m_rows[i].m_value, nullptr);
      m_valueToName.pushBack(m_rows[i].m_value, name, nullptr);
    }
    __atomic_store_n(&m_filled, 1, __ATOMIC_RELEASE);
  }

  const EnumNameRow<T>* m_rows;
  unsigned int m_rowCount;
  HashMap<String, T> m_nameToValue;
  HashMap<T, String> m_valueToName;
  // Filling takes both for writing, name map first; a lookup takes only its direction's lock for
  // reading, so lookups never wait for each other once the table is filled.
  RWLock m_nameToValueLock;
  RWLock m_valueToNameLock;
  // Read before any lock (acquire) and set under both write locks (release), so a caller that
  // sees it set never reads a map that is still being filled.
  uint32_t m_filled;
};

}  // namespace zor
