#include "zor_common/os/time.h"

#include <sched.h>

#include <cerrno>
#include <ctime>

namespace {

timespec toTimespec(unsigned int p_microseconds) {
  timespec duration;
  duration.tv_sec = p_microseconds / 1000000;
  duration.tv_nsec = static_cast<long>(p_microseconds % 1000000) * 1000;
  return duration;
}

// Set by tests only; read on every call, from any thread.
CurrentTimeSource_FUNC g_currentTimeSource = nullptr;

}  // namespace

void zor_setCurrentTimeSource(CurrentTimeSource_FUNC p_source) {
  __atomic_store_n(&g_currentTimeSource, p_source, __ATOMIC_SEQ_CST);
}

int64_t zor_getCurrentTime() {
  const CurrentTimeSource_FUNC source = __atomic_load_n(&g_currentTimeSource, __ATOMIC_ACQUIRE);
  if (source != nullptr) {
    return source();
  }
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void zor_sleep(unsigned int p_microseconds) {
  const timespec duration = toTimespec(p_microseconds);
  nanosleep(&duration, nullptr);
}

void zor_sleepAccurate(unsigned int p_microseconds) {
  timespec duration = toTimespec(p_microseconds);
  timespec remaining;
  while (nanosleep(&duration, &remaining) != 0 && errno == EINTR) {
    duration = remaining;
  }
}

zor::bool_t zor_switchToThread() { return sched_yield() == 0 ? TRUE : FALSE; }
