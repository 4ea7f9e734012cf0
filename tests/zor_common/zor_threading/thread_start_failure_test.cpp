// Threads the system will not start, as when memory has run out: a Thread says so, and a pool
// that would never run its tasks refuses to start, with a warning, and still goes cleanly.
#include <gtest/gtest.h>

#include <string>

#include "zor_common/zor_threading/thread.h"
#include "zor_common/zor_threading/thread_pool.h"
#include "zor_common/zor_threading/without_threads.h"

namespace {

uint32_t nothing(void*) { return 0; }
void never(zor::ThreadData*, zor::ThreadPool*) {}

bool contains(const std::string& p_text, const char* p_part) { return p_text.find(p_part) != std::string::npos; }

TEST(ThreadStartFailure, AThreadAndAPoolThatCannotStartSaySo) {
  zor_test::expectWithoutThreads([] {
    testing::internal::CaptureStdout();
    zor::Thread joinable;
    const bool joinableStarted = joinable.start(&nothing, nullptr, FALSE);
    zor::Thread* detached = new zor::Thread();
    const bool detachedStarted = detached->start(&nothing, nullptr, TRUE);
    // A detached thread that never started stays its creator's.
    delete detached;
    zor::ThreadPool* pool = new zor::ThreadPool(2);
    // A task queued before the start is released unrun with the pool.
    pool->pushBackNewTask(&never, nullptr, FALSE);
    const bool poolStarted = pool->start();
    pool->release();
    const std::string log = testing::internal::GetCapturedStdout();
    if (joinableStarted || detachedStarted || joinable.getNativeId() != 0 || joinable.join(nullptr)) {
      return 1;
    }
    if (poolStarted) {
      return 2;
    }
    if (!contains(log, "Unable to start new thread, create failed") ||
        !contains(log, "ThreadPool cannot run: 2 of its 2 workers could not be started")) {
      fprintf(stderr, "%s", log.c_str());
      return 3;
    }
    return 0;
  });
  // Where threads start, the same calls succeed.
  zor::Thread thread;
  EXPECT_TRUE(thread.start(&nothing, nullptr, FALSE));
  EXPECT_TRUE(thread.join(nullptr));
  zor::ThreadPool* pool = new zor::ThreadPool(2);
  EXPECT_TRUE(pool->start());
  pool->release();
}

}  // namespace
