#include "zor_common/zor_threading/sequence_checker.h"

#include "zor_common/zor_threading/thread_id.h"

namespace zor {

#ifndef NDEBUG

bool_t SequenceChecker::isCalledOnValidSequence() const {
  const uint32_t current = zor_getCurrentThreadId();
  uint32_t expected = 0;
  // The first check binds; a later one compares with the thread it bound.
  if (__atomic_compare_exchange_n(&m_threadId, &expected, current, false, __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE)) {
    return TRUE;
  }
  return expected == current ? TRUE : FALSE;
}

void SequenceChecker::detach() { __atomic_store_n(&m_threadId, 0u, __ATOMIC_RELEASE); }

#else

bool_t SequenceChecker::isCalledOnValidSequence() const { return TRUE; }

void SequenceChecker::detach() {}

#endif

}  // namespace zor
