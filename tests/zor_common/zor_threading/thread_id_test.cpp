#include <gtest/gtest.h>
#include <unistd.h>

#include <set>

#include "zor_common/zor_threading/semaphore.h"
#include "zor_common/zor_threading/thread.h"
#include "zor_common/zor_threading/thread_id.h"

namespace {

TEST(ThreadId, MainThreadsKernelIdIsTheProcessId) {
  EXPECT_EQ(zor_getCurrentThreadId(), static_cast<uint32_t>(getpid()));
}

constexpr int THREAD_COUNT = 4;

// Kernel ids are reused once a thread has ended, so the threads stay alive until every id was
// taken.
struct IdSurvey {
  zor::Semaphore recorded{0};
  zor::Semaphore release{0};
  zor::Semaphore slotLock{1};
  uint32_t ids[THREAD_COUNT] = {};
  int next = 0;
};

uint32_t recordId(void* p_survey) {
  IdSurvey* survey = static_cast<IdSurvey*>(p_survey);
  survey->slotLock.wait();
  survey->ids[survey->next++] = zor_getCurrentThreadId();
  survey->slotLock.signal();
  survey->recorded.signal();
  survey->release.wait();
  return 0;
}

TEST(ThreadId, DistinctAcrossLiveThreads) {
  IdSurvey survey;
  zor::Thread threads[THREAD_COUNT];
  for (zor::Thread& thread : threads) {
    thread.start(recordId, &survey, FALSE);
  }
  for (int i = 0; i < THREAD_COUNT; ++i) {
    survey.recorded.wait();
  }
  std::set<uint32_t> distinct(survey.ids, survey.ids + THREAD_COUNT);
  distinct.insert(zor_getCurrentThreadId());
  EXPECT_EQ(distinct.size(), static_cast<size_t>(THREAD_COUNT + 1));
  for (int i = 0; i < THREAD_COUNT; ++i) {
    survey.release.signal();
  }
  for (zor::Thread& thread : threads) {
    ASSERT_TRUE(thread.join(nullptr));
  }
}

uint32_t readMainThreadId(void*) { return zor_getMainThreadId(); }

TEST(ThreadId, MainThreadIdIsSeenFromEveryThread) {
  const uint32_t previous = zor_getMainThreadId();
  zor_setMainThreadId(zor_getCurrentThreadId());
  zor::Thread thread;
  thread.start(readMainThreadId, nullptr, FALSE);
  uint32_t seen = 0;
  ASSERT_TRUE(thread.join(&seen));
  EXPECT_EQ(seen, static_cast<uint32_t>(getpid()));
  EXPECT_EQ(zor_getMainThreadId(), static_cast<uint32_t>(getpid()));
  zor_setMainThreadId(previous);
}

}  // namespace
