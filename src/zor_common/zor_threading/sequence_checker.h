// Asserts, in debug builds, that an object meant for one thread is used by one thread: the first
// thread that is checked becomes the object's, and a check from any other thread is a failed
// assertion, until detach() lets the next checked thread take the object over (one handed on to
// another thread). Release builds keep no state and check nothing, so a member of this class
// declared [[no_unique_address]] costs nothing there.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"

namespace zor {

class SequenceChecker {
 public:
  SequenceChecker() = default;
  SequenceChecker(const SequenceChecker&) = delete;
  SequenceChecker& operator=(const SequenceChecker&) = delete;

  // True on the object's thread, which the first call binds; always true in a release build.
  bool_t isCalledOnValidSequence() const;
  // The object belongs to no thread until the next check.
  void detach();

#ifndef NDEBUG
 private:
  // The owning thread's id; 0 while unbound (no thread has the id 0).
  mutable uint32_t m_threadId = 0;
#endif
};

}  // namespace zor

// A failed assertion, "assert(<checker>.isCalledOnValidSequence())", when the calling thread is
// not the checked object's; nothing at all in a release build.
#ifndef NDEBUG
#define ZOR_ASSERT_SEQUENCE(p_checker) ZOR_ASSERT((p_checker).isCalledOnValidSequence())
#else
#define ZOR_ASSERT_SEQUENCE(p_checker) \
  do {                                 \
  } while (0)
#endif
