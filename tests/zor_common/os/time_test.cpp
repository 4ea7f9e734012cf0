#include <gtest/gtest.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <ctime>

#include "zor_common/os/time.h"
#include "zor_common/support/fake_clock.h"

namespace {

int64_t readMonotonic() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

TEST(CurrentTime, IsTheMonotonicClockInNanoseconds) {
  const int64_t before = readMonotonic();
  const int64_t now = zor_getCurrentTime();
  const int64_t after = readMonotonic();
  EXPECT_LE(before, now);
  EXPECT_LE(now, after);
}

// A source put in its place is what every caller reads until it is taken away; the sleeps still
// wait on the real clock.
TEST(CurrentTime, ReadsTheSourcePutInItsPlaceUntilItIsTakenAway) {
  {
    zor_common_test::FakeClock clock(5000);
    EXPECT_EQ(zor_getCurrentTime(), 5000);
    clock.advance(1999999);
    EXPECT_EQ(zor_getCurrentTime(), 2004999);
    const int64_t start = readMonotonic();
    zor_sleep(2000);
    EXPECT_GE(readMonotonic() - start, 2000000);
    EXPECT_EQ(zor_getCurrentTime(), 2004999);
  }
  const int64_t before = readMonotonic();
  const int64_t now = zor_getCurrentTime();
  EXPECT_LE(before, now);
  EXPECT_LE(now, readMonotonic());
}

TEST(Sleep, LastsAtLeastTheDuration) {
  const int64_t start = zor_getCurrentTime();
  zor_sleep(30000);
  EXPECT_GE(zor_getCurrentTime() - start, 30000000);
  const int64_t second = zor_getCurrentTime();
  zor_sleepAccurate(1020);
  EXPECT_GE(zor_getCurrentTime() - second, 1020000);
}

volatile sig_atomic_t g_interruptions = 0;

void countInterruption(int) { g_interruptions = g_interruptions + 1; }

// A signal that lands on the sleeping thread ends a plain nanosleep early; the accurate sleep must
// go back to sleep for the time that was left.
TEST(Sleep, AccurateSleepResumesAfterASignal) {
  struct sigaction action = {};
  action.sa_handler = countInterruption;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: the sleep really is interrupted
  struct sigaction previous;
  ASSERT_EQ(sigaction(SIGUSR1, &action, &previous), 0);

  sigevent event = {};
  event.sigev_notify = SIGEV_THREAD_ID;
  event.sigev_signo = SIGUSR1;
  event._sigev_un._tid = static_cast<pid_t>(syscall(SYS_gettid));
  timer_t timer;
  ASSERT_EQ(timer_create(CLOCK_MONOTONIC, &event, &timer), 0);
  itimerspec due = {};
  due.it_value.tv_nsec = 20000000;
  g_interruptions = 0;

  const int64_t start = zor_getCurrentTime();
  ASSERT_EQ(timer_settime(timer, 0, &due, nullptr), 0);
  zor_sleepAccurate(200000);
  const int64_t elapsed = zor_getCurrentTime() - start;

  timer_delete(timer);
  sigaction(SIGUSR1, &previous, nullptr);
  EXPECT_EQ(g_interruptions, 1);
  EXPECT_GE(elapsed, 200000000);
}

TEST(SwitchToThread, Succeeds) { EXPECT_EQ(zor_switchToThread(), TRUE); }

}  // namespace
