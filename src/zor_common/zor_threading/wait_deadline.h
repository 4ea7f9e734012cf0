// The deadline of the timed waits of Semaphore and Event. Deadlines are taken on the monotonic
// clock, so setting the wall clock neither shortens nor stretches a wait that is under way.
#pragma once

#include <cstdint>
#include <ctime>

// The clock every deadline of this layer is measured on.
constexpr clockid_t ZOR_WAIT_CLOCK = CLOCK_MONOTONIC;

// p_now plus p_milliseconds, with the nanoseconds carried into the seconds. Callers that mean "no
// limit" pass 4294967295 (about 49.7 days); a sum past the largest time_t is held at the largest
// representable instant instead of wrapping into the past.
timespec zor_computeWaitDeadline(const timespec& p_now, uint32_t p_milliseconds);

// The deadline p_milliseconds from now on ZOR_WAIT_CLOCK; 0 gives the present, which makes the
// wait a poll.
timespec zor_getWaitDeadline(uint32_t p_milliseconds);
