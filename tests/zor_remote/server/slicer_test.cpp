// The slicer's own operations and formulas against the fakes: starting a screen (capture retries,
// the encoder adapter chosen, a second start refused), ending one, and the numbers its thread works
// with (layer thread counts, qualities, the quality-update budget, slices, frame ids).
#include "zor_remote/server/slicer.h"

#include <gtest/gtest.h>

#include <string>

#include "slicer_test_support.h"
#include "zor_common/zor_threading/without_threads.h"

namespace zor_slicer_test {

TEST(SlicerFormulas, LayersHaveTheirThreadCounts) {
  EXPECT_EQ(Slicer::getLayerThreadCount(FrameLayerTypeEnum::SMALL_DYNAMIC, FALSE), 4u);
  EXPECT_EQ(Slicer::getLayerThreadCount(FrameLayerTypeEnum::LARGE_DYNAMIC, TRUE), 4u);
  EXPECT_EQ(Slicer::getLayerThreadCount(FrameLayerTypeEnum::LARGE_DYNAMIC, FALSE), 1u);
  EXPECT_EQ(Slicer::getLayerThreadCount(FrameLayerTypeEnum::QUALITY_UPDATE, TRUE), 8u);
}

TEST(SlicerFormulas, DynamicQualityFollowsTheStreamingModeAndTheNetwork) {
  struct Case {
    StreamingModeEnum m_mode;
    uint8_t m_min, m_max;
    uint32_t m_network;
    uint8_t m_quality;
  };
  typedef StreamingModeEnum M;
  const Case cases[] = {
      // Prefer quality: the bottom third of the range is never used (low = 90 - 20).
      {M::PREFER_QUALITY, 30, 90, 100, 90},
      {M::PREFER_QUALITY, 30, 90, 50, 80},
      {M::PREFER_QUALITY, 30, 90, 0, 70},
      // Each step truncates: low = 20 - 3, then 3 * 33 / 100 is 0.
      {M::PREFER_QUALITY, 10, 20, 33, 17},
      {M::PREFER_RESPONSIVENESS, 30, 90, 50, 60},
      {M::PREFER_RESPONSIVENESS, 30, 90, 33, 49},
      {M::NONE, 30, 90, 100, 90},
      {M::FORCE_LOSSLESS, 30, 90, 0, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.m_mode) * 1000 + c.m_network);
    EXPECT_EQ(Slicer::computeDynamicQuality(c.m_mode, c.m_min, c.m_max, c.m_network), c.m_quality);
  }
}

TEST(SlicerFormulas, TheQualityUpdateBudgetIsComputedIn64Bits) {
  // 10 Mbit/s are 1310720 bytes a second, a 64 x 64 block 6144 bytes: 213 blocks a second.
  EXPECT_EQ(Slicer::computeQualityUpdateBudget(10, 64, 64, 100), 21u);
  EXPECT_EQ(Slicer::computeQualityUpdateBudget(10, 64, 64, 50), 16u);
  EXPECT_EQ(Slicer::computeQualityUpdateBudget(10, 64, 64, 0), 16u);
  // 4096 Mbit/s wrap a 32-bit product; 536870912 / 6144 = 87381 blocks a second.
  EXPECT_EQ(Slicer::computeQualityUpdateBudget(4096, 64, 64, 100), 8738u);
  EXPECT_EQ(Slicer::computeQualityUpdateBudget(8192, 32, 32, 1000), 699050u);
}

TEST(SlicerFormulas, FramesAreCutIntoAtMostFourSlices) {
  struct Case {
    uint32_t m_blocks;
    bool_t m_multiSlice;
    std::vector<uint32_t> m_sizes;
  };
  const Case cases[] = {
      {15, TRUE, {15}},           {16, TRUE, {8, 8}},         {20, TRUE, {8, 12}},
      {31, TRUE, {8, 8, 15}},     {32, TRUE, {8, 8, 8, 8}},   {100, TRUE, {25, 25, 25, 25}},
      {103, TRUE, {25, 25, 25, 28}}, {103, FALSE, {103}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_blocks);
    uint32_t first[4];
    uint32_t last[4];
    const uint32_t count = Slicer::computeSlices(c.m_blocks, c.m_multiSlice, first, last);
    std::vector<uint32_t> sizes;
    uint32_t next = 0;
    for (uint32_t k = 0; k < count; ++k) {
      EXPECT_EQ(first[k], next);
      sizes.push_back(last[k] - first[k] + 1);
      next = last[k] + 1;
    }
    EXPECT_EQ(sizes, c.m_sizes);
    EXPECT_EQ(next, c.m_blocks);
  }
}

TEST(SlicerFormulas, FrameIdsSkipZeroAndTheLargestValue) {
  EXPECT_EQ(Slicer::nextFrameID(1), 2u);
  EXPECT_EQ(Slicer::nextFrameID(0xFFFFFFFFFFFFFFFDull), 0xFFFFFFFFFFFFFFFEull);
  EXPECT_EQ(Slicer::nextFrameID(0xFFFFFFFFFFFFFFFEull), 1u);
}

TEST_F(SlicerOnFakes, StartScreenWaitsForTheCaptureTwentyTimesFiftyMillisecondsApart) {
  m_connection->m_handler->m_refusedChecks = 1000;
  std::string log;
  const auto begin = std::chrono::steady_clock::now();
  log = captureStdout([&] { EXPECT_FALSE(m_slicer->startScreen(0, String("DP-1"), 32, 32)); });
  const auto waited = std::chrono::steady_clock::now() - begin;
  EXPECT_EQ(m_connection->m_handler->m_captureChecks, 20u);
  EXPECT_TRUE(contains(log, "Screen capture is not available for this screen")) << log;
  // Nineteen pauses of 50 ms lie between the twenty checks.
  EXPECT_GE(waited, std::chrono::milliseconds(950));
  EXPECT_FALSE(m_slicer->isMonitorAvailable(String("DP-1")));

  m_connection->m_handler->m_captureChecks = 0;
  m_connection->m_handler->m_refusedChecks = 2;
  captureStdout([&] { EXPECT_TRUE(m_slicer->startScreen(0, String("DP-1"), 32, 32)); });
  EXPECT_EQ(m_connection->m_handler->m_captureChecks, 3u);
  EXPECT_TRUE(m_slicer->isMonitorAvailable(String("DP-1")));
}

TEST_F(SlicerOnFakes, StartScreenPicksTheMonitorsAdapterThenOneWithGPUSupportThenTheFirst) {
  struct Case {
    std::vector<std::pair<uint64_t, bool_t>> m_adapters;
    const char* m_chosen;
  };
  const Case cases[] = {
      {{{3, TRUE}, {7, FALSE}}, "adapterID:0x7"},
      {{{3, FALSE}, {5, TRUE}, {9, TRUE}}, "adapterID:0x5"},
      {{{3, FALSE}, {5, FALSE}}, "adapterID:0x3"},
  };
  uint32_t index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_chosen);
    m_connection->m_channel->m_adapters.clear();
    for (const auto& adapter : c.m_adapters) {
      MonitorAdapter record;
      record.m_id = adapter.first;
      record.m_name = "GPU";
      record.m_gpuSupport = adapter.second;
      m_connection->m_channel->m_adapters.push_back(record);
    }
    const std::string log = captureStdout([&] { EXPECT_TRUE(m_slicer->startScreen(index, String("DP-1"), 0, 0)); });
    EXPECT_TRUE(contains(log, "Start screen with index:" + std::to_string(index) + " (encoding: " + c.m_chosen +
                                  ", adapterName:GPU)"))
        << log;
    ++index;
  }
  m_connection->m_channel->m_adapters.clear();
  const std::string log = captureStdout([&] { EXPECT_FALSE(m_slicer->startScreen(9, String("DP-1"), 0, 0)); });
  EXPECT_TRUE(contains(log, "Unable to find an encoder adapter for this screen")) << log;
}

TEST_F(SlicerOnFakes, ASecondStartOrAnEndOfAnUnknownScreenIsRefused) {
  captureStdout([&] { ASSERT_TRUE(m_slicer->startScreen(0, String("DP-1"), 64, 64)); });
  std::string log = captureStdout([&] { EXPECT_FALSE(m_slicer->startScreen(0, String("HDMI-1"), 32, 32)); });
  EXPECT_TRUE(contains(log, "Screen with index:0 already started")) << log;
  EXPECT_TRUE(m_slicer->isMonitorAvailable(String("DP-1")));
  EXPECT_FALSE(m_slicer->isMonitorAvailable(String("HDMI-1")));

  log = captureStdout([&] { EXPECT_FALSE(m_slicer->endScreen(4)); });
  EXPECT_TRUE(contains(log, "Screen with index:4 not started yet")) << log;
  captureStdout([&] { EXPECT_TRUE(m_slicer->endScreen(0)); });
  EXPECT_FALSE(m_slicer->isMonitorAvailable(String("DP-1")));
}

// Lanes whose threads the system will not start would take requests and never encode them: the
// layer is not made and its stream is not started, with the warning saying why, so the slicer's
// resets go on and in the end close the connection. Where threads start the same layer is made.
TEST_F(SlicerOnFakes, ALayerWhoseLanesCannotStartTheirThreadsIsNotMade) {
  addEncoder(FrameLayerTypeEnum::LARGE_DYNAMIC, FALSE);
  captureStdout([&] { ASSERT_TRUE(m_slicer->startScreen(0, String("DP-1"), 32, 32)); });
  Slicer* slicer = dynamic_cast<Slicer*>(m_slicer);
  ASSERT_NE(slicer, nullptr);
  const auto makeLayer = [&] {
    return slicer->createFrameEncoderContext(m_connection->m_channel, 0, FrameLayerTypeEnum::LARGE_DYNAMIC);
  };
  zor_test::expectWithoutThreads([&] {
    bool_t made = TRUE;
    const std::string log = captureStdout([&] { made = makeLayer(); });
    if (made || !m_connection->m_channel->events().empty()) {
      return 1;
    }
    if (!contains(log, "Unable to start the encoder threads in screen 0 for layer:LargeDynamic")) {
      fprintf(stderr, "%s", log.c_str());
      return 2;
    }
    return 0;
  });
  EXPECT_TRUE(makeLayer());
  EXPECT_EQ(m_connection->m_channel->events(), std::vector<std::string>{"start 0 LargeDynamic adapter 0"});
}

// A display channel whose slicer cannot have its thread would never send a frame: its start is
// refused with the warning, so the viewer's request for it is answered no, and the slicer made for
// it goes again.
TEST_F(SlicerOnFakes, ADisplayChannelWhoseSlicerThreadCannotStartIsRefused) {
  zor_test::expectWithoutThreads([&] {
    IServerDisplayRemoteChannel* channel =
        zor_createObjectAs<IServerDisplayRemoteChannel>(String("ServerDisplayRemoteChannel"));
    if (channel == nullptr) {
      return 1;
    }
    bool_t started = TRUE;
    const std::string log = captureStdout([&] { started = channel->start(m_connection); });
    channel->release();
    if (started) {
      return 2;
    }
    if (!contains(log, "Unable to start the slicer thread. Display channel not started")) {
      fprintf(stderr, "%s", log.c_str());
      return 3;
    }
    return 0;
  });
}

}  // namespace zor_slicer_test
