#include "zor_common/zor_threading/thread_local_storage.h"

#include "zor_common/base/log.h"

namespace zor {

ThreadLocalStorage::ThreadLocalStorage() {
  // Without a key every later get and set would act on an undefined slot.
  const bool keyCreated = pthread_key_create(&m_key, nullptr) == 0;
  ZOR_ASSERT(keyCreated);
}

ThreadLocalStorage::~ThreadLocalStorage() { pthread_key_delete(m_key); }

RefCountedData* ThreadLocalStorage::getData() const { return static_cast<RefCountedData*>(pthread_getspecific(m_key)); }

void ThreadLocalStorage::setData(RefCountedData* p_data) { pthread_setspecific(m_key, p_data); }

}  // namespace zor
