// A slot that holds one pointer per thread. The slot stores bare pointers: it takes no reference
// on what it is given and releases nothing when a thread ends.
#pragma once

#include <pthread.h>

namespace zor {

class RefCountedData;

class ThreadLocalStorage {
 public:
  ThreadLocalStorage();
  // Frees the slot; what the threads stored in it is left to its owners.
  ~ThreadLocalStorage();
  ThreadLocalStorage(const ThreadLocalStorage&) = delete;
  ThreadLocalStorage& operator=(const ThreadLocalStorage&) = delete;

  // The calling thread's pointer; null if it never stored one.
  RefCountedData* getData() const;
  void setData(RefCountedData* p_data);

 private:
  pthread_key_t m_key;
};

}  // namespace zor
