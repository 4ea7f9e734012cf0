// A clock that a timing test moves itself: while a FakeClock lives, zor_getCurrentTime answers its
// time, from every thread, and the monotonic clock comes back when it goes. One lives at a time.
#pragma once

#include <cstdint>

#include "zor_common/os/time.h"

namespace zor_common_test {

class FakeClock {
 public:
  explicit FakeClock(int64_t p_start = 1000000000) {
    __atomic_store_n(&now(), p_start, __ATOMIC_SEQ_CST);
    zor_setCurrentTimeSource(&read);
  }
  ~FakeClock() { zor_setCurrentTimeSource(nullptr); }
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;

  void advance(int64_t p_nanoseconds) { __atomic_add_fetch(&now(), p_nanoseconds, __ATOMIC_SEQ_CST); }
  void set(int64_t p_nanoseconds) { __atomic_store_n(&now(), p_nanoseconds, __ATOMIC_SEQ_CST); }
  int64_t get() const { return read(); }

 private:
  static int64_t& now() {
    static int64_t s_now = 0;
    return s_now;
  }
  static int64_t read() { return __atomic_load_n(&now(), __ATOMIC_SEQ_CST); }
};

}  // namespace zor_common_test
