// A clock that a timing test moves itself: while a FakeClock lives, zor_getCurrentTime answers its
// time, from every thread, and the monotonic clock comes back when it goes. One lives at a time.
// It counts how often it was read, so that a test knows a thread has looked at a time it set.
#pragma once

#include <cstdint>

#include "zor_common/os/time.h"

namespace zor_common_test {

class FakeClock {
 public:
  explicit FakeClock(int64_t p_start = 1000000000) {
    __atomic_store_n(&now(), p_start, __ATOMIC_SEQ_CST);
    __atomic_store_n(&readCount(), 0, __ATOMIC_SEQ_CST);
    zor_setCurrentTimeSource(&read);
  }
  ~FakeClock() { zor_setCurrentTimeSource(nullptr); }
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;

  void advance(int64_t p_nanoseconds) { __atomic_add_fetch(&now(), p_nanoseconds, __ATOMIC_SEQ_CST); }
  void set(int64_t p_nanoseconds) { __atomic_store_n(&now(), p_nanoseconds, __ATOMIC_SEQ_CST); }
  int64_t get() const { return __atomic_load_n(&now(), __ATOMIC_SEQ_CST); }
  // Reads by zor_getCurrentTime since the clock was made.
  uint64_t reads() const { return __atomic_load_n(&readCount(), __ATOMIC_SEQ_CST); }

 private:
  static int64_t& now() {
    static int64_t s_now = 0;
    return s_now;
  }
  static uint64_t& readCount() {
    static uint64_t s_reads = 0;
    return s_reads;
  }
  static int64_t read() {
    __atomic_add_fetch(&readCount(), 1, __ATOMIC_SEQ_CST);
    return __atomic_load_n(&now(), __ATOMIC_SEQ_CST);
  }
};

}  // namespace zor_common_test
