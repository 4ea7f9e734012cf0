#include "zor_remote/pipelines/ordered_pipeline.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/zor_threading/without_threads.h"
#include "zor_core/core_test_support.h"

namespace ordered_pipeline_test {

using zor::OrderedPipeline;
using zor::ThreadPool;
using zor_core_test::captureStdout;
using zor_core_test::contains;

const uint64_t LAST = 18446744073709551614ull;

// A record whose work waits until the test opens its gate, so a test decides the order in which
// the workers finish.
class Record : public zor::ThreadData {
 public:
  explicit Record(int p_id, bool p_open = true) : m_id(p_id), m_open(p_open) {}
  int m_id;
  std::atomic<bool> m_open;
  std::atomic<bool> m_worked{false};
  int m_spinMicroseconds = 0;
};

struct Journal {
  std::mutex m_mutex;
  // The id of each released record, negative when it was released unworked.
  std::vector<int> m_released;
  std::atomic<int> m_count{0};
};

void work(Record* p_record, void*) {
  while (!p_record->m_open.load()) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  if (p_record->m_spinMicroseconds > 0) {
    std::this_thread::sleep_for(std::chrono::microseconds(p_record->m_spinMicroseconds));
  }
  p_record->m_worked = true;
}

void release(Record* p_record, void* p_context) {
  Journal* journal = static_cast<Journal*>(p_context);
  std::lock_guard<std::mutex> guard(journal->m_mutex);
  journal->m_released.push_back(p_record->m_worked ? p_record->m_id : -p_record->m_id);
  journal->m_count++;
}

template <typename F>
void waitUntil(F p_condition) {
  for (int i = 0; i < 10000 && !p_condition(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(p_condition());
}

class OrderedPipelineTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    m_pool = new ThreadPool(4);
    m_pool->start();
    m_pipeline = std::make_unique<OrderedPipeline<Record>>("test item", &work, &release, &m_journal);
  }
  void TearDown() override {
    m_pipeline.reset();
    m_pool->release();
    for (Record* record : m_records) {
      record->release();
    }
    InstalledApplicationData::TearDown();
  }

  Record* add(int p_id, bool p_open = true) {
    Record* record = new Record(p_id, p_open);
    m_records.push_back(record);
    return record;
  }

  std::vector<int> released() {
    std::lock_guard<std::mutex> guard(m_journal.m_mutex);
    return m_journal.m_released;
  }

  ThreadPool* m_pool = nullptr;
  Journal m_journal;
  std::unique_ptr<OrderedPipeline<Record>> m_pipeline;
  std::vector<Record*> m_records;
};

TEST(OrderedPipelineSequence, RunsFromOneToTheLastNumberAndWrapsToOne) {
  const struct {
    uint64_t m_sequence;
    uint64_t m_next;
  } cases[] = {{0, 1}, {1, 2}, {LAST - 1, LAST}, {LAST, 1}, {LAST + 1, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(zor::zor_nextPipelineSequence(c.m_sequence), c.m_next) << c.m_sequence;
  }
}

// The cases of one ordering test: the numbers drawn follow p_after, and the workers finish in the
// order of p_finish (indexes into the requests).
struct FinishOrderCase {
  const char* m_name;
  uint64_t m_after;
  std::vector<int> m_finish;
  std::vector<uint64_t> m_sequences;
};

TEST_F(OrderedPipelineTest, ReleasesInRequestOrderWhateverOrderTheWorkersFinishIn) {
  const FinishOrderCase cases[] = {
      {"reverse", 0, {2, 0, 1}, {1, 2, 3}},
      {"across the wrap", LAST - 1, {2, 1, 0}, {LAST, 1, 2}},
  };
  for (const FinishOrderCase& c : cases) {
    SCOPED_TRACE(c.m_name);
    m_pipeline->resumeNumberingAfter(c.m_after);
    std::vector<Record*> records;
    for (int i = 0; i < 3; ++i) {
      records.push_back(add(i + 1, false));
      ASSERT_TRUE(m_pipeline->request(records.back(), m_pool));
      EXPECT_EQ(m_pipeline->getLastSequence(), c.m_sequences[i]);
    }
    for (int index : c.m_finish) {
      records[index]->m_open = true;
      waitUntil([&] { return records[index]->m_worked.load(); });
      // A result never overtakes a predecessor that is still at work.
      int finishedPrefix = 0;
      while (finishedPrefix < 3 && records[finishedPrefix]->m_worked.load()) {
        ++finishedPrefix;
      }
      EXPECT_LE(m_journal.m_count.load(), finishedPrefix);
    }
    waitUntil([&] { return m_journal.m_count.load() == 3; });
    EXPECT_EQ(released(), (std::vector<int>{1, 2, 3}));
    m_pipeline->stop();
    m_journal.m_released.clear();
    m_journal.m_count = 0;
  }
}

TEST_F(OrderedPipelineTest, ADroppedItemIsReleasedUnworkedInItsTurnAndLetsTheNextThrough) {
  // A pool that was never started takes no task, as a pool without capacity.
  ThreadPool* stalled = new ThreadPool(1);
  Record* first = add(1);
  Record* second = add(2);
  Record* third = add(3);
  const std::string log = captureStdout([&] {
    EXPECT_TRUE(m_pipeline->request(first, m_pool));
    EXPECT_TRUE(m_pipeline->request(second, stalled));
    EXPECT_TRUE(m_pipeline->request(third, m_pool));
    waitUntil([&] { return m_journal.m_count.load() == 3; });
  });
  EXPECT_EQ(released(), (std::vector<int>{1, -2, 3}));
  EXPECT_TRUE(contains(log, "Unable to start test item:2 in its thread pool. Its result is skipped")) << log;
  stalled->release();
}

TEST_F(OrderedPipelineTest, ARequestWithoutRecordOrPoolIsRefusedAndDrawsNoNumber) {
  const std::string log = captureStdout([&] {
    EXPECT_FALSE(m_pipeline->request(nullptr, m_pool));
    EXPECT_FALSE(m_pipeline->request(add(1), nullptr));
  });
  EXPECT_TRUE(contains(log, "WARN  remote")) << log;
  EXPECT_TRUE(contains(log, "Cannot request test item of NULL record")) << log;
  EXPECT_TRUE(contains(log, "Cannot request test item without a thread pool")) << log;
  EXPECT_EQ(m_pipeline->getLastSequence(), 0u);
  ASSERT_TRUE(m_pipeline->request(add(2), m_pool));
  EXPECT_EQ(m_pipeline->getLastSequence(), 1u);
  waitUntil([&] { return m_journal.m_count.load() == 1; });
  EXPECT_EQ(released(), (std::vector<int>{2}));
}

TEST_F(OrderedPipelineTest, ASecondResultForAHeldNumberIsDroppedWithAWarning) {
  Record* first = add(1, false);
  Record* second = add(2);
  Record* duplicate = add(20);
  const std::string log = captureStdout([&] {
    ASSERT_TRUE(m_pipeline->request(first, m_pool));
    ASSERT_TRUE(m_pipeline->request(second, m_pool));
    // The second result waits in the map for the first; a later one for its number finds it there.
    waitUntil([&] { return m_pipeline->getQueuedResults() == 1; });
    m_pipeline->post(2, duplicate);
    first->m_open = true;
    waitUntil([&] { return m_journal.m_count.load() == 2; });
    m_pipeline->stop();
  });
  EXPECT_TRUE(contains(log, "Received duplicate test item result ID:2")) << log;
  EXPECT_EQ(released(), (std::vector<int>{1, 2}));
  // Only the test's own reference is left: the pipeline gave back the one it took.
  EXPECT_EQ(duplicate->getRefCount(), 0u);
}

TEST_F(OrderedPipelineTest, StopWaitsForEveryItemAndBeginsTheNumberingAgain) {
  m_pipeline->stop();
  for (int i = 0; i < 5; ++i) {
    Record* record = add(i + 1);
    record->m_spinMicroseconds = 2000 * (5 - i);
    ASSERT_TRUE(m_pipeline->request(record, m_pool));
  }
  m_pipeline->stop();
  EXPECT_EQ(released(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(m_pipeline->getQueuedResults(), 0u);
  for (Record* record : m_records) {
    EXPECT_EQ(record->getRefCount(), 0u) << record->m_id;
  }
  ASSERT_TRUE(m_pipeline->request(add(6), m_pool));
  EXPECT_EQ(m_pipeline->getLastSequence(), 1u);
  m_pipeline->stop();
  EXPECT_EQ(released(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(OrderedPipelineTest, ARequestOnTheCallerWaitsForAFreeWorkerAndKeepsTheOrder) {
  ThreadPool* single = new ThreadPool(1);
  single->start();
  Record* first = add(1, false);
  Record* second = add(2);
  ASSERT_TRUE(m_pipeline->requestOnCaller(first, single));
  std::atomic<bool> returned{false};
  std::thread caller([&] {
    EXPECT_TRUE(m_pipeline->requestOnCaller(second, single));
    returned = true;
  });
  // The one worker is busy with the first record, so the second caller is held back.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(returned.load());
  first->m_open = true;
  caller.join();
  m_pipeline->stop();
  EXPECT_EQ(released(), (std::vector<int>{1, 2}));
  // A pool that cannot give a worker refuses the request before a number is drawn.
  ThreadPool* stalled = new ThreadPool(1);
  const std::string log = captureStdout([&] { EXPECT_FALSE(m_pipeline->requestOnCaller(add(3), stalled)); });
  EXPECT_TRUE(contains(log, "Unable to wait in threadpool for available thread")) << log;
  EXPECT_EQ(m_pipeline->getLastSequence(), 0u);
  stalled->release();
  single->release();
}

TEST_F(OrderedPipelineTest, ItemsFromTwoProducersAreEachReleasedOnceAndOneProducersInItsOrder) {
  const int perProducer = 150;
  std::vector<Record*> records[2];
  for (int producer = 0; producer < 2; ++producer) {
    for (int i = 0; i < perProducer; ++i) {
      Record* record = add(producer * 1000 + i + 1);
      record->m_spinMicroseconds = (i * 37) % 300;
      records[producer].push_back(record);
    }
  }
  std::thread other([&] {
    for (Record* record : records[1]) {
      EXPECT_TRUE(m_pipeline->request(record, m_pool));
    }
  });
  for (Record* record : records[0]) {
    EXPECT_TRUE(m_pipeline->request(record, m_pool));
  }
  other.join();
  m_pipeline->stop();
  std::vector<int> seen[2];
  for (int id : released()) {
    ASSERT_GT(id, 0);
    seen[id / 1000].push_back(id % 1000);
  }
  for (int producer = 0; producer < 2; ++producer) {
    ASSERT_EQ(seen[producer].size(), size_t(perProducer));
    for (int i = 0; i < perProducer; ++i) {
      EXPECT_EQ(seen[producer][i], i + 1);
    }
  }
}

// Where the pipeline's own threads cannot be started, as when memory has run out, every request
// is refused with a warning before a number is drawn, nothing is ever released for it, and the
// pipeline stops at once; a request made once threads start again is served and numbered 1.
TEST_F(OrderedPipelineTest, RequestsAreRefusedWhileThePipelinesThreadsCannotStart) {
  zor_test::expectWithoutThreads([this] {
    OrderedPipeline<Record> pipeline("test item", &work, &release, &m_journal);
    const std::string log = captureStdout([&] {
      if (pipeline.request(add(1), m_pool) || pipeline.requestOnCaller(add(2), m_pool)) {
        _exit(1);
      }
    });
    pipeline.stop();
    if (pipeline.getLastSequence() != 0 || !released().empty()) {
      return 2;
    }
    if (!contains(log, "Unable to start the threads of the test item pipeline") ||
        !contains(log, "Unable to queue test item: no thread to run it")) {
      fprintf(stderr, "%s", log.c_str());
      return 3;
    }
    return 0;
  });
  ASSERT_TRUE(m_pipeline->request(add(3), m_pool));
  waitUntil([&] { return m_journal.m_count.load() == 1; });
  EXPECT_EQ(released(), std::vector<int>{3});
  EXPECT_EQ(m_pipeline->getLastSequence(), 1u);
}

}  // namespace ordered_pipeline_test
