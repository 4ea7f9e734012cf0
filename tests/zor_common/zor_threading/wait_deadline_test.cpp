/*
 * Checks how a wait limit in milliseconds is turned into an absolute time. The table test hands
 * fixed times to zor_computeWaitDeadline, so carries and the upper bound can be compared exactly.
 * The other test calls zor_getWaitDeadline between two readings of the monotonic clock and
 * brackets the result.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <limits>

#include "zor_common/zor_threading/wait_deadline.h"

namespace {

struct DeadlineCase {
  const char* name;
  timespec now;
  uint32_t milliseconds;
  timespec expected;
};

TEST(WaitDeadline, AddsMillisecondsWithNanosecondCarry) {
  constexpr time_t maxSeconds = std::numeric_limits<time_t>::max();
  // In the "no limit" row 4294967295 ms is 4294967 s and 295 ms: the nanoseconds reach 1294999999,
  // so one second carries and gives {4295068, 294999999}.
  const DeadlineCase cases[] = {
      {"999 ms from half past", {10, 500000000}, 999, {11, 499000000}},
      {"poll", {10, 500000000}, 0, {10, 500000000}},
      {"whole seconds", {10, 250}, 3000, {13, 250}},
      {"exactly one second of nanoseconds carries", {10, 1000000}, 999, {11, 0}},
      {"just below the carry", {10, 999999}, 999, {10, 999999999}},
      {"no limit", {100, 999999999}, 4294967295u, {4295068, 294999999}},
      {"held at the largest time", {maxSeconds - 10, 900000000}, 4294967295u, {maxSeconds, 999999999}},
      {"carry into the largest second", {maxSeconds - 2, 900000000}, 1100, {maxSeconds, 0}},
      {"carry past the largest second", {maxSeconds - 1, 900000000}, 1100, {maxSeconds, 999999999}},
  };
  for (const DeadlineCase& c : cases) {
    const timespec deadline = zor_computeWaitDeadline(c.now, c.milliseconds);
    EXPECT_EQ(deadline.tv_sec, c.expected.tv_sec) << c.name;
    EXPECT_EQ(deadline.tv_nsec, c.expected.tv_nsec) << c.name;
  }
}

long long toNanoseconds(const timespec& p_time) { return p_time.tv_sec * 1000000000LL + p_time.tv_nsec; }

TEST(WaitDeadline, IsTakenOnTheMonotonicClock) {
  timespec before;
  timespec after;
  clock_gettime(CLOCK_MONOTONIC, &before);
  const timespec deadline = zor_getWaitDeadline(1500);
  clock_gettime(CLOCK_MONOTONIC, &after);
  // The deadline's own clock reading lies between before and after, so both bounds hold however
  // slowly the test runs.
  EXPECT_GE(toNanoseconds(deadline), toNanoseconds(before) + 1500000000LL);
  EXPECT_LE(toNanoseconds(deadline), toNanoseconds(after) + 1500000000LL);
}

}  // namespace
