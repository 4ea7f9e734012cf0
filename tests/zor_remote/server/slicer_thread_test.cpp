// The slicer's thread against the fakes: the layers and lanes a reset makes, the full first frame,
// the choice between the dynamic layers, slices and frame ids, pacing and the screen sent after a
// hold of the flow control, the qualities requests carry and
// lanes that never share a context, changes kept when a request fails, quality updates until every
// block is refined, the fall-backs when a layer has no encoder, a slow connection that leaves
// another slicer alone, and a stop within a second.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "slicer_test_support.h"
#include "zor_common/support/fake_clock.h"
#include "zor_remote/server/slicer.h"

namespace zor_slicer_test {

namespace {

// 10 x 10 blocks of 32 pixels.
constexpr uint32_t SIDE = 320;

std::vector<uint32_t> blocksOf(const std::vector<Request>& p_requests, FrameLayerTypeEnum p_layer) {
  std::vector<uint32_t> blocks;
  for (const Request& request : p_requests) {
    if (request.m_layer == p_layer) {
      blocks.push_back(request.m_blocks);
    }
  }
  return blocks;
}

}  // namespace

class SlicerThread : public SlicerOnFakes {
 protected:
  void SetUp() override {
    SlicerOnFakes::SetUp();
    // Only the large dynamic layer unless a test switches the others on.
    m_connection->m_server.m_display.m_smallDynamicAreaPercent = 0;
    m_connection->m_server.m_display.m_qualityUpdate = 0;
  }
  // Starts screen 0 and the thread, hands over a first screen and waits for its full frame.
  void startWithFullFrame(uint32_t p_width = SIDE, uint32_t p_height = SIDE, size_t p_slices = 1) {
    captureStdout([&] { ASSERT_TRUE(m_slicer->startScreen(0, String("DP-1"), 16, 16)); });
    startThread();
    giveScreen(p_width, p_height, 1);
    ASSERT_TRUE(m_connection->waitForRequests(p_slices));
  }
};

TEST_F(SlicerThread, TheFirstPassMakesEachLayersLanesAndSendsEveryBlock) {
  m_connection->m_server.m_display.m_smallDynamicAreaPercent = 10;
  m_connection->m_server.m_display.m_qualityUpdate = 1;
  FakeEncoder* small = addEncoder(FrameLayerTypeEnum::SMALL_DYNAMIC, FALSE);
  FakeEncoder* large = addEncoder(FrameLayerTypeEnum::LARGE_DYNAMIC, FALSE);
  FakeEncoder* quality = addEncoder(FrameLayerTypeEnum::QUALITY_UPDATE, FALSE);
  ASSERT_NO_FATAL_FAILURE(startWithFullFrame());
  EXPECT_EQ(small->contextsMade(), 4u);
  EXPECT_EQ(large->contextsMade(), 1u);
  EXPECT_EQ(quality->contextsMade(), 8u);
  const Request first = m_connection->requests()[0];
  EXPECT_EQ(first.m_layer, FrameLayerTypeEnum::LARGE_DYNAMIC);
  EXPECT_EQ(first.m_blocks, 100u) << "the first frame after a start is a full refresh";
  EXPECT_EQ(first.m_blockWidth, 32u) << "blocks are never below 32 pixels";
  EXPECT_EQ(first.m_frame, 1u);
  EXPECT_TRUE(first.m_last);
  EXPECT_EQ(first.m_pool->getNumOfThreads(), 1u);
  const std::vector<std::string> events = m_connection->m_channel->events();
  EXPECT_EQ(events, (std::vector<std::string>{"start 0 SmallDynamic adapter 0", "start 0 LargeDynamic adapter 0",
                                              "start 0 QualityUpdate adapter 0"}));

  // The cursor goes once, on its own one-thread pool.
  FakeCursor* cursor = new FakeCursor();
  m_slicer->updatePointerCursorData(String("DP-1"), cursor);
  m_slicer->updatePointerCursorData(String("DP-1"), cursor);
  cursor->release();
  ASSERT_TRUE(m_connection->waitFor([&](const std::vector<Request>&) { return !m_connection->m_cursors.empty(); }));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  {
    std::lock_guard<std::mutex> guard(m_connection->m_mutex);
    ASSERT_EQ(m_connection->m_cursors.size(), 1u);
    EXPECT_EQ(m_connection->m_cursors[0].m_frame, 1u);
    EXPECT_EQ(m_connection->m_cursors[0].m_threads, 1u);
  }
  // Another shape is sent again, under the next cursor frame id.
  FakeCursor* other = new FakeCursor();
  m_slicer->updatePointerCursorData(String("DP-1"), other);
  other->release();
  ASSERT_TRUE(m_connection->waitFor([&](const std::vector<Request>&) { return m_connection->m_cursors.size() == 2; }));
  std::lock_guard<std::mutex> guard(m_connection->m_mutex);
  EXPECT_EQ(m_connection->m_cursors[1].m_frame, 2u);
}

TEST_F(SlicerThread, TheShareOfChangedBlocksChoosesTheDynamicLayer) {
  m_connection->m_server.m_display.m_smallDynamicAreaPercent = 10;
  addEncoder(FrameLayerTypeEnum::SMALL_DYNAMIC, FALSE);
  FakeEncoder* large = addEncoder(FrameLayerTypeEnum::LARGE_DYNAMIC, TRUE);
  ASSERT_NO_FATAL_FAILURE(startWithFullFrame(SIDE, SIDE, 4));
  EXPECT_EQ(large->contextsMade(), 4u) << "a codec that cuts slices gets four lanes";
  size_t expected = 4;
  struct Case {
    uint32_t m_blocks;
    FrameLayerTypeEnum m_layer;
  };
  // 10 of 100 blocks is 10 %: still small. 11 is large, and whole: at most 15 blocks are never cut.
  const Case cases[] = {{10, FrameLayerTypeEnum::SMALL_DYNAMIC}, {11, FrameLayerTypeEnum::LARGE_DYNAMIC},
                        {1, FrameLayerTypeEnum::SMALL_DYNAMIC}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_blocks);
    giveScreen(SIDE, SIDE, c.m_blocks);
    ASSERT_TRUE(m_connection->waitForRequests(++expected));
    const Request request = m_connection->requests().back();
    EXPECT_EQ(request.m_layer, c.m_layer);
    EXPECT_EQ(request.m_blocks, c.m_blocks);
  }
}

TEST_F(SlicerThread, SlicesOfAFrameShareItsIdAndOnlyTheLastSaysSo) {
  addEncoder(FrameLayerTypeEnum::LARGE_DYNAMIC, TRUE);
  // 11 x 10 blocks.
  ASSERT_NO_FATAL_FAILURE(startWithFullFrame(352, SIDE, 4));
  struct Case {
    uint32_t m_blocks;
    std::vector<uint32_t> m_slices;
  };
  const Case cases[] = {{15, {15}},          {16, {8, 8}},          {20, {8, 12}},
                        {32, {8, 8, 8, 8}},  {100, {25, 25, 25, 25}}, {103, {25, 25, 25, 28}}};
  std::vector<Request> requests = m_connection->requests();
  // The full first frame of 110 blocks came in four slices of frame 1.
  ASSERT_EQ(requests.size(), 4u);
  uint64_t frame = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_blocks);
    const size_t before = m_connection->requests().size();
    giveScreen(352, SIDE, c.m_blocks);
    ASSERT_TRUE(m_connection->waitForRequests(before + c.m_slices.size()));
    requests = m_connection->requests();
    ++frame;
    std::vector<uint32_t> sizes;
    for (size_t i = before; i < requests.size(); ++i) {
      sizes.push_back(requests[i].m_blocks);
      EXPECT_EQ(requests[i].m_frame, frame);
      EXPECT_EQ(requests[i].m_slice, i - before);
      EXPECT_EQ(requests[i].m_last, i + 1 == requests.size() ? TRUE : FALSE);
    }
    EXPECT_EQ(sizes, c.m_slices);
  }
  // Slices of one frame go to lanes of their own.
  std::set<IFrameEncoderContext*> contexts;
  for (size_t i = requests.size() - 4; i < requests.size(); ++i) {
    contexts.insert(requests[i].m_context);
  }
  EXPECT_EQ(contexts.size(), 4u);
}

TEST_F(SlicerThread, ANewSizeOrNewQualityBoundsSendEveryBlockAndAnEndedScreenNothing) {
  addEncoder(FrameLayerTypeEnum::LARGE_DYNAMIC, FALSE);
  ASSERT_NO_FATAL_FAILURE(startWithFullFrame());
  struct Step {
    const char* m_name;
    uint32_t m_width;
    uint8_t m_qualityMax;
    uint32_t m_blocks;
  };
  const Step steps[] = {
      {"an ordinary change", SIDE, 90, 2},
      {"a wider screen", 352, 90, 110},
      {"an ordinary change again", 352, 90, 2},
      {"new quality bounds", 352, 80, 110},
      {"the same bounds", 352, 80, 2},
  };
  size_t count = 1;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.m_name);
    if (step.m_qualityMax != m_connection->getStreamingSettings().m_display.m_dynamicQualityMax) {
      StreamingRemoteSettings changed = m_connection->getStreamingSettings();
      changed.m_display.m_dynamicQualityMax = step.m_qualityMax;
      m_connection->switchStreamingSettings(changed);
      // Passes that find no screen to refresh keep the refresh for the next one.
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    giveScreen(step.m_width, SIDE, 2);
    ASSERT_TRUE(m_connection->waitForRequests(++count));
    EXPECT_EQ(m_connection->requests().back().m_blocks, step.m_blocks);
  }
  captureStdout([&] { ASSERT_TRUE(m_slicer->endScreen(0)); });
  EXPECT_EQ(m_connection->m_channel->events().back(), "end 1 LargeDynamic");
  giveScreen(352, SIDE, 2);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_EQ(m_connection->requests().size(), count);
}

TEST_F(SlicerThread, PacedFramesWaitForTheirPeriodAndSkipThePeriodsMissed) {
  constexpr int64_t MS = 1000000;
  zor_common_test::FakeClock clock;
  // 25 frames a second: a period of 40 ms.
  m_connection->m_channel->m_framerate = 0x10000 + 25;
  addEncoder(FrameLayerTypeEnum::LARGE_DYNAMIC, FALSE);
  ASSERT_NO_FATAL_FAILURE(startWithFullFrame());
  const auto noFrameFor = [&](size_t p_count) {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(m_connection->requests().size(), p_count);
  };
  giveScreen(SIDE, SIDE, 2);
  noFrameFor(1);
  clock.advance(40 * MS);
  EXPECT_TRUE(m_connection->waitForRequests(2));
  // 130 ms late: the frame goes at once, and the next is due at the first boundary after now,
  // 200 ms after the first frame.
  clock.advance(130 * MS);
  giveScreen(SIDE, SIDE, 2);
  EXPECT_TRUE(m_connection->waitForRequests(3));
  giveScreen(SIDE, SIDE, 2);
  clock.advance(29 * MS);
  noFrameFor(3);
  clock.advance(1 * MS);
  EXPECT_TRUE(m_connection->waitForRequests(4));
  stopThread();
}

TEST_F(SlicerThread, AfterALongHoldOfTheFlowControlTheScreenAsItIsNowGoesNotTheOneKept) {
  constexpr int64_t MS = 1000000;
  zor_common_test::FakeClock clock;
  addEncoder(FrameLayerTypeEnum::LARGE_DYNAMIC, FALSE);
  ASSERT_NO_FATAL_FAILURE(startWithFullFrame());
  const auto noFrameFor = [&](size_t p_count) {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(m_connection->requests().size(), p_count);
  };
  struct Case {
    int64_t m_holdMs;
    bool m_freshComes;
  };
  // A short hold sends what it kept at once; after a long one the grabber is asked for a new
  // capture, which the kept changes join, or the kept one goes once the wait for it has passed.
  const Case cases[] = {{100, false}, {250, true}, {250, false}};
  size_t sent = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_holdMs * 10 + (c.m_freshComes ? 1 : 0));
    const uint32_t asked = m_connection->m_handler->m_screenRequests.load();
    m_connection->m_channel->m_sendable = false;
    giveScreen(SIDE, SIDE, std::vector<uint32_t>{0, 1});
    noFrameFor(sent);
    clock.advance(c.m_holdMs * MS);
    noFrameFor(sent);
    m_connection->m_channel->m_sendable = true;
    if (c.m_holdMs < 200) {
      ASSERT_TRUE(m_connection->waitForRequests(++sent));
      EXPECT_EQ(m_connection->requests().back().m_blocks, 2u);
      EXPECT_EQ(m_connection->m_handler->m_screenRequests.load(), asked);
      continue;
    }
    noFrameFor(sent);
    EXPECT_EQ(m_connection->m_handler->m_screenRequests.load(), asked + 1);
    if (c.m_freshComes) {
      giveScreen(SIDE, SIDE, std::vector<uint32_t>{5});
    } else {
      clock.advance(500 * MS);
    }
    ASSERT_TRUE(m_connection->waitForRequests(++sent));
    EXPECT_EQ(m_connection->requests().back().m_blocks, c.m_freshComes ? 3u : 2u);
    noFrameFor(sent);
  }
  stopThread();
}

TEST_F(SlicerThread, EachRequestKeepsItsQualityOnAContextNoOtherEncodeUses) {
  m_connection->m_server.m_display.m_smallDynamicAreaPercent = 50;
  m_connection->m_streaming.m_streamingMode = StreamingModeEnum::PREFER_RESPONSIVENESS;
  addEncoder(FrameLayerTypeEnum::SMALL_DYNAMIC, FALSE);
  addEncoder(FrameLayerTypeEnum::LARGE_DYNAMIC, FALSE);
  m_connection->m_encodeOnPool = TRUE;
  ASSERT_NO_FATAL_FAILURE(startWithFullFrame());
  for (uint32_t i = 0; i < 16; ++i) {
    m_connection->m_channel->m_networkQuality = (i * 37) % 101;
    giveScreen(SIDE, SIDE, 1 + i % 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(m_connection->waitFor([&](const std::vector<Request>& p_requests) {
    return p_requests.size() >= 4 && m_connection->m_encoded == p_requests.size();
  }));
  const std::vector<Request> requests = m_connection->requests();
  std::set<IFrameEncoderContext*> smallContexts;
  for (const Request& request : requests) {
    if (request.m_layer == FrameLayerTypeEnum::SMALL_DYNAMIC) {
      smallContexts.insert(request.m_context);
      // Responsive mode between the default bounds 30 and 90.
      EXPECT_GE(request.m_quality, 30);
      EXPECT_LE(request.m_quality, 90);
    }
  }
  EXPECT_GT(smallContexts.size(), 1u) << "encodes of the small dynamic layer overlap on several lanes";
  std::lock_guard<std::mutex> guard(m_connection->m_mutex);
  EXPECT_EQ(m_connection->m_sharedContexts, 0u);
  EXPECT_EQ(m_connection->m_qualityChanges, 0u);
}

TEST_F(SlicerThread, ChangesOfARequestThatFailedGoWithTheNextFrameUnderTheSameId) {
  addEncoder(FrameLayerTypeEnum::LARGE_DYNAMIC, FALSE);
  ASSERT_NO_FATAL_FAILURE(startWithFullFrame());
  {
    std::lock_guard<std::mutex> guard(m_connection->m_mutex);
    m_connection->m_failNext = 1;
  }
  bool_t retried = FALSE;
  const std::string log = captureStdout([&] {
    giveScreen(SIDE, SIDE, std::vector<uint32_t>{0, 1, 2});
    retried = m_connection->waitForRequests(2);
  });
  ASSERT_TRUE(retried) << log;
  EXPECT_TRUE(contains(log, "Unable to encode frame 2 in screen:0 for adapterID:0x0, layer:LargeDynamic. Skip frame"))
      << log;
  const Request next = m_connection->requests()[1];
  EXPECT_EQ(next.m_blocks, 3u) << "the failed frame's blocks stayed pending";
  EXPECT_EQ(next.m_frame, 2u) << "a whole frame that failed keeps its id";
}

TEST_F(SlicerThread, QualityUpdatesRefineEveryLossyBlockOnceAndThenStop) {
  m_connection->m_server.m_display.m_qualityUpdate = 1;
  m_connection->m_server.m_display.m_qualityUpdateBandwidth = 10;
  m_connection->m_server.m_display.m_qualityUpdateQuality = 95;
  addEncoder(FrameLayerTypeEnum::LARGE_DYNAMIC, FALSE);
  FakeEncoder* quality = addEncoder(FrameLayerTypeEnum::QUALITY_UPDATE, FALSE);
  ASSERT_NO_FATAL_FAILURE(startWithFullFrame());
  EXPECT_EQ(quality->contextsMade(), 8u);
  // 32 x 32 blocks over an interval of 0 ms: the budget is its minimum of 16 blocks.
  ASSERT_TRUE(m_connection->waitFor([](const std::vector<Request>& p_requests) {
    uint32_t refined = 0;
    for (const Request& request : p_requests) {
      refined += request.m_layer == FrameLayerTypeEnum::QUALITY_UPDATE ? request.m_blocks : 0;
    }
    return refined >= 100;
  }));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const std::vector<Request> requests = m_connection->requests();
  EXPECT_EQ(blocksOf(requests, FrameLayerTypeEnum::QUALITY_UPDATE),
            (std::vector<uint32_t>{16, 16, 16, 16, 16, 16, 4}));
  uint64_t frame = 0;
  for (const Request& request : requests) {
    EXPECT_EQ(request.m_frame, ++frame) << "one counter for every layer";
    if (request.m_layer == FrameLayerTypeEnum::QUALITY_UPDATE) {
      EXPECT_EQ(request.m_quality, 95);
    }
  }
}

TEST_F(SlicerThread, AFrameOfALosslessContextLeavesNothingToRefine) {
  m_connection->m_server.m_display.m_qualityUpdate = 1;
  addEncoder(FrameLayerTypeEnum::LARGE_DYNAMIC, FALSE, 255);
  addEncoder(FrameLayerTypeEnum::QUALITY_UPDATE, FALSE);
  ASSERT_NO_FATAL_FAILURE(startWithFullFrame());
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_TRUE(blocksOf(m_connection->requests(), FrameLayerTypeEnum::QUALITY_UPDATE).empty());
}

TEST_F(SlicerThread, ALayerWithoutEncodersFallsBackAndTheResetIsTriedUntilOneComes) {
  m_connection->m_server.m_display.m_smallDynamicAreaPercent = 10;
  captureStdout([&] { ASSERT_TRUE(m_slicer->startScreen(0, String("DP-1"), 32, 32)); });
  startThread();
  giveScreen(SIDE, SIDE, 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_TRUE(m_connection->requests().empty()) << "no frame before the viewer agreed on a codec";
  // Only the large dynamic layer comes: small changes go to it.
  addEncoder(FrameLayerTypeEnum::LARGE_DYNAMIC, FALSE);
  ASSERT_TRUE(m_connection->waitForRequests(1));
  EXPECT_EQ(m_connection->requests()[0].m_blocks, 100u);
  giveScreen(SIDE, SIDE, 2);
  ASSERT_TRUE(m_connection->waitForRequests(2));
  EXPECT_EQ(m_connection->requests()[1].m_layer, FrameLayerTypeEnum::LARGE_DYNAMIC);
  EXPECT_EQ(stopThread(), 1u);
  // The stop ends the stream it made.
  const std::vector<std::string> events = m_connection->m_channel->events();
  EXPECT_EQ(events.back(), "end 1 LargeDynamic");
}

TEST_F(SlicerThread, AConnectionWhoseLayersCanNeverBeMadeIsClosed) {
  addEncoder(FrameLayerTypeEnum::LARGE_DYNAMIC, FALSE);
  m_connection->m_channel->m_failStreams = TRUE;
  captureStdout([&] { ASSERT_TRUE(m_slicer->startScreen(0, String("DP-1"), 32, 32)); });
  const std::string log = captureStdout([&] {
    startThread();
    std::unique_lock<std::mutex> lock(m_connection->m_mutex);
    EXPECT_TRUE(m_connection->m_changed.wait_for(lock, GENEROUS, [&] { return m_connection->m_stops == 1; }));
  });
  EXPECT_TRUE(contains(log, "Unable to create frame encoders in screen:0 after 50 resets. Close connection")) << log;
  EXPECT_EQ(stopThread(), 1u);
}

// The slicer calls its display channel without its mutex: a grabber's hand-over, which takes it,
// does not wait while a channel call of the slicer's thread waits, neither the stream start of a
// reset nor the stream end of the stop.
TEST_F(SlicerThread, AGrabbersHandOverDoesNotWaitForTheSlicersStreamCalls) {
  std::mutex mutex;
  std::condition_variable changed;
  std::string held;
  std::string reached;
  m_connection->m_channel->m_whileStreamCall = [&](const std::string& p_call) {
    std::unique_lock<std::mutex> lock(mutex);
    if (p_call != held) {
      return;
    }
    reached = p_call;
    changed.notify_all();
    changed.wait(lock, [&] { return held != p_call; });
  };
  const auto hold = [&](const std::string& p_call) {
    std::lock_guard<std::mutex> lock(mutex);
    held = p_call;
    reached.clear();
    changed.notify_all();
  };
  const auto handOverWhileHeld = [&](const std::string& p_call) {
    bool waiting = false;
    {
      std::unique_lock<std::mutex> lock(mutex);
      waiting = changed.wait_for(lock, GENEROUS, [&] { return reached == p_call; });
    }
    EXPECT_TRUE(waiting) << "the slicer never called " << p_call;
    std::future<void> handOver = std::async(std::launch::async, [&] { giveScreen(SIDE, SIDE, 3); });
    const bool answered = handOver.wait_for(GENEROUS) == std::future_status::ready;
    hold(std::string());
    handOver.wait();
    EXPECT_TRUE(answered) << "the hand-over waited for the stream " << p_call;
  };
  addEncoder(FrameLayerTypeEnum::LARGE_DYNAMIC, FALSE);
  hold("start");
  captureStdout([&] { ASSERT_TRUE(m_slicer->startScreen(0, String("DP-1"), 32, 32)); });
  startThread();
  handOverWhileHeld("start");
  ASSERT_TRUE(m_connection->waitForRequests(1));
  hold("end");
  m_slicer->setStopping(TRUE);
  handOverWhileHeld("end");
  EXPECT_EQ(stopThread(), 1u);
  EXPECT_EQ(m_connection->m_channel->events(),
            (std::vector<std::string>{"start 0 LargeDynamic adapter 0", "end 1 LargeDynamic"}));
}

TEST_F(SlicerThread, ASlowConnectionLeavesAnotherSlicersFramesAloneAndStopsWithinASecond) {
  addEncoder(FrameLayerTypeEnum::LARGE_DYNAMIC, FALSE);
  ASSERT_NO_FATAL_FAILURE(startWithFullFrame());
  // A second connection with a slicer and thread of its own.
  FakeConnection* other = new FakeConnection();
  FakeEncoder* encoder = new FakeEncoder(FALSE);
  other->m_channel->setEncoder(FrameLayerTypeEnum::LARGE_DYNAMIC, encoder);
  encoder->release();
  other->m_server.m_display.m_smallDynamicAreaPercent = 0;
  ISlicer* fast = zor_createObjectAs<ISlicer>(String("Slicer"));
  fast->setConnection(other);
  captureStdout([&] { ASSERT_TRUE(fast->startScreen(0, String("DP-1"), 32, 32)); });
  Thread fastThread;
  fastThread.start(&Slicer::threadFunc, fast, FALSE);

  // This slicer's connection now blocks in its next request.
  m_connection->setHold(TRUE);
  giveScreen(SIDE, SIDE, 3);
  ASSERT_TRUE(m_connection->waitFor([&](const std::vector<Request>&) { return m_connection->m_inRequest; }));
  // A grabber hands every screen to both slicers, as the display handler does.
  std::atomic<bool> fed{false};
  std::thread grabber([&] {
    for (uint32_t i = 1; i <= 400 && other->requests().size() < 4; ++i) {
      giveScreen(SIDE, SIDE, 1 + i % 7);
      giveScreen(SIDE, SIDE, 1 + i % 7, fast);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    fed = true;
  });
  EXPECT_TRUE(other->waitForRequests(4)) << "the other connection's frames keep coming";
  grabber.join();
  EXPECT_TRUE(fed);
  EXPECT_EQ(m_connection->requests().size(), 1u) << "the slow one is still in its request";

  // Each stop returns well within a second, the slow one's once its request returns.
  auto begin = std::chrono::steady_clock::now();
  fast->setStopping(TRUE);
  uint32_t result = 0;
  EXPECT_TRUE(fastThread.join(&result));
  EXPECT_EQ(result, 1u);
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(1));
  begin = std::chrono::steady_clock::now();
  EXPECT_EQ(stopThread(), 1u);
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(1));
  fast->release();
  other->release();
}

}  // namespace zor_slicer_test
