// The process's clock and the ways a thread gives up the processor: the monotonic time that
// durations and rates are measured on, sleeping, and yielding to other threads.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"

// Nanoseconds of the monotonic clock (seconds * 1000000000 + nanoseconds), or of the source put
// in its place.
int64_t zor_getCurrentTime();

// A clock that zor_getCurrentTime reads in place of the monotonic one: timing tests hand in a
// clock they move themselves, so that what they measure does not depend on how busy the machine
// is. Null puts the monotonic clock back. The sleeps below always wait on the real clock.
typedef int64_t (*CurrentTimeSource_FUNC)();
void zor_setCurrentTimeSource(CurrentTimeSource_FUNC p_source);

// One sleep of the given microseconds; a signal ends it early.
void zor_sleep(unsigned int p_microseconds);
// The same sleep, resumed with the remaining time for as long as signals interrupt it.
void zor_sleepAccurate(unsigned int p_microseconds);

// Yields the processor; true when the system accepted the call.
zor::bool_t zor_switchToThread();
