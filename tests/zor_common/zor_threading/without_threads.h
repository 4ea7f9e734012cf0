// Runs a check in a process that cannot start any thread, as a process whose memory has run out
// cannot: the child is the test program started afresh through the test framework's death test,
// and its default thread stack is made larger than any address space before it starts, so every
// thread creation in it fails while the heap still serves. The parent's own threads keep the stack
// size it started with. The body returns 0 when every check held, otherwise the number of the
// first failed check, which the test reports. Under ThreadSanitizer the check is skipped.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

namespace zor_test {

// A terabyte of stack: no thread's mapping of it fits.
constexpr rlim_t THREADLESS_STACK_SIZE = rlim_t{1} << 40;

#if defined(__SANITIZE_THREAD__)
#define ZOR_TEST_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ZOR_TEST_THREAD_SANITIZER 1
#endif
#endif

template <typename Body>
void expectWithoutThreads(Body p_body) {
#ifdef ZOR_TEST_THREAD_SANITIZER
  // Such a stack bound moves where the system maps a process's libraries, where ThreadSanitizer
  // does not let them be; the checks are single-threaded and run in the other builds.
  (void)p_body;
  GTEST_SKIP() << "a process without threads cannot run under ThreadSanitizer";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_STACK, &saved), 0);
  const rlimit huge{THREADLESS_STACK_SIZE,
                    saved.rlim_max > THREADLESS_STACK_SIZE ? saved.rlim_max : THREADLESS_STACK_SIZE};
  ASSERT_EQ(setrlimit(RLIMIT_STACK, &huge), 0);
  EXPECT_EXIT(
      {
        const int failed = p_body();
        fflush(nullptr);
        _exit(failed);
      },
      testing::ExitedWithCode(0), "");
  setrlimit(RLIMIT_STACK, &saved);
#endif
}

}  // namespace zor_test
