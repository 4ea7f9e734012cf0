#include "zor_common/zor_threading/wait_deadline.h"

#include <limits>

timespec zor_computeWaitDeadline(const timespec& p_now, uint32_t p_milliseconds) {
  constexpr time_t maxSeconds = std::numeric_limits<time_t>::max();
  const time_t addedSeconds = static_cast<time_t>(p_milliseconds / 1000u);
  // At most 999,000,000: fits the nanosecond field on every ABI.
  const long addedNanoseconds = static_cast<long>(p_milliseconds % 1000u) * 1000000L;

  timespec deadline = p_now;
  deadline.tv_nsec += addedNanoseconds;
  time_t carry = 0;
  if (deadline.tv_nsec > 999999999L) {
    deadline.tv_nsec -= 1000000000L;
    carry = 1;
  }
  if (deadline.tv_sec > maxSeconds - addedSeconds - carry) {
    deadline.tv_sec = maxSeconds;
    deadline.tv_nsec = 999999999L;
    return deadline;
  }
  deadline.tv_sec += addedSeconds + carry;
  return deadline;
}

timespec zor_getWaitDeadline(uint32_t p_milliseconds) {
  timespec now;
  clock_gettime(ZOR_WAIT_CLOCK, &now);
  return zor_computeWaitDeadline(now, p_milliseconds);
}
