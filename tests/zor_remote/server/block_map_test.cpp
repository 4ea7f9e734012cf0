// The block map on real difference maps and a clock the test moves: stamping, the strict age
// test, the bounded and wrapping walk from a seeded start, and the refusals that change nothing.
#include "zor_remote/server/block_map.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "slicer_test_support.h"
#include "zor_common/support/fake_clock.h"

namespace zor_block_map_test {

using namespace zor;
using namespace zor_slicer_test;

// Converts the milliseconds a delay is given in to the clock's finer ticks: a delay of 50 lines up
// with an advance of 50 * MS, and a further tick of 1 is the smallest step past it.
constexpr int64_t MS = 1000000;

class BlockMapOnDiffmaps : public SlicerOnFakes {
 protected:
  // A 10 x 10 block map with the given blocks set.
  IDiffmap* grid(std::vector<uint32_t> p_set, uint32_t p_width = 320, uint32_t p_height = 320) {
    // Blocks are 32 pixels wide, so 320 / 32 = 10 per side and the indices run from 0 to 99, while
    // 352 gives 11. The index is not checked here, so callers must stay within the size they ask
    // for. The map belongs to the caller, who releases it.
    IDiffmap* map = newDiffmap(p_width, p_height);
    for (uint32_t index : p_set) {
      map->getData()[index] = 1;
    }
    return map;
  }
  // Reads the map in ascending index, so the result is sorted whatever order the walk marked the
  // blocks in.
  std::vector<uint32_t> setBlocks(IDiffmap* p_map) {
    std::vector<uint32_t> set;
    for (uint64_t i = 0; i < p_map->getSize(); ++i) {
      if (p_map->getData()[i] != 0) {
        set.push_back(static_cast<uint32_t>(i));
      }
    }
    return set;
  }
  zor_common_test::FakeClock m_clock;
};

TEST_F(BlockMapOnDiffmaps, ANewMapIsEmptyAndRefusesAnOutputWithBlocks) {
  BlockMap map;
  EXPECT_TRUE(map.isEmpty());
  // The output is a valid 10-block grid. It is refused because a map that was never updated still
  // has 0 horizontal blocks, which is the mismatch the log names.
  IDiffmap* out = grid({});
  const std::string log = captureStdout([&] { EXPECT_FALSE(map.expiredBlocksIntoDiffmap(out, 0, 16)); });
  EXPECT_TRUE(contains(log, "The number of horizontal blocks 10 in output diffmap is not equal to 0. Cannot copy "
                            "expired blocks"))
      << log;
  out->release();
}

TEST_F(BlockMapOnDiffmaps, StampedBlocksAreTakenOnlyOnceStrictlyOlderThanTheDelay) {
  BlockMap map;
  IDiffmap* frame = grid({3, 40, 99});
  ASSERT_TRUE(map.updateFromDiffmap(frame));
  EXPECT_FALSE(map.isEmpty());
  EXPECT_EQ(map.getHBlocks(), 10u);
  EXPECT_EQ(map.getBlockWidth(), 32u);

  IDiffmap* out = grid({});
  m_clock.advance(50 * MS);
  // TRUE means only that the output fits the map. Nothing is taken yet, because the age of 50 * MS
  // equals the delay and the test is strict.
  ASSERT_TRUE(map.expiredBlocksIntoDiffmap(out, 50, 16));
  EXPECT_TRUE(setBlocks(out).empty()) << "exactly t + delay is not expired yet";
  m_clock.advance(1);
  ASSERT_TRUE(map.expiredBlocksIntoDiffmap(out, 50, 16));
  EXPECT_EQ(setBlocks(out), (std::vector<uint32_t>{3, 40, 99}));
  // Taking a block also clears its stamp, so the map is empty once its three blocks have been
  // handed out.
  EXPECT_TRUE(map.isEmpty());

  // A later lossy frame makes a block pending again, with a stamp of its own.
  IDiffmap* again = grid({40});
  ASSERT_TRUE(map.updateFromDiffmap(again));
  EXPECT_FALSE(map.isEmpty());
  again->release();
  out->release();
  frame->release();
}

TEST_F(BlockMapOnDiffmaps, TheWalkTakesAtMostTheBudgetInIndexOrderFromASeededStartAndWraps) {
  std::vector<uint32_t> all;
  for (uint32_t i = 0; i < 100; ++i) {
    all.push_back(i);
  }
  IDiffmap* frame = grid(all);
  std::vector<uint32_t> firstPass[2];
  for (int run = 0; run < 2; ++run) {
    BlockMap map(1234);
    ASSERT_TRUE(map.updateFromDiffmap(frame));
    // Even a delay of 0 needs a stamp strictly older than now, so without this step the first pass
    // would take nothing.
    m_clock.advance(MS);
    std::vector<uint32_t> seen;
    for (int pass = 0; pass < 7; ++pass) {
      // A fresh output for each pass, so that the blocks counted are this pass's alone.
      IDiffmap* out = grid({});
      ASSERT_TRUE(map.expiredBlocksIntoDiffmap(out, 0, 16));
      std::vector<uint32_t> taken = setBlocks(out);
      SCOPED_TRACE(pass);
      // 100 stamped blocks at 16 a pass: six passes take 96 and the seventh gets the remaining 4.
      ASSERT_EQ(taken.size(), pass < 6 ? 16u : 4u);
      // In index order from the start, wrapping once: at most one gap in the sorted list.
      uint32_t gaps = 0;
      // A walk that starts at 90 takes 90 to 99 and then 0 to 5. Sorted, that is 0 to 5 and 90 to
      // 99, with one gap between 5 and 90.
      for (size_t i = 1; i < taken.size(); ++i) {
        gaps += taken[i] != taken[i - 1] + 1 ? 1 : 0;
      }
      if (pass == 0) {
        EXPECT_LE(gaps, 1u);
        firstPass[run] = taken;
      }
      seen.insert(seen.end(), taken.begin(), taken.end());
      out->release();
    }
    std::sort(seen.begin(), seen.end());
    // Comparing the sorted list with 0 to 99 catches a block taken twice as well as one left out.
    EXPECT_EQ(seen, all) << "every block once";
    EXPECT_TRUE(map.isEmpty());
  }
  EXPECT_EQ(firstPass[0], firstPass[1]) << "the same seed starts at the same block";
  frame->release();
}

TEST_F(BlockMapOnDiffmaps, RefusedMapsChangeNothing) {
  BlockMap map;
  struct Case {
    const char* m_name;
    IDiffmap* m_map;
    const char* m_log;
  };
  // Created but never given a size, so it has no data, which is refused separately from a null
  // pointer.
  IDiffmap* empty = zor_createObject<IDiffmap>();
  std::string log = captureStdout([&] {
    EXPECT_FALSE(map.updateFromDiffmap(nullptr));
    EXPECT_FALSE(map.updateFromDiffmap(empty));
    EXPECT_FALSE(map.expiredBlocksIntoDiffmap(nullptr, 0, 1));
    EXPECT_FALSE(map.expiredBlocksIntoDiffmap(empty, 0, 1));
  });
  EXPECT_TRUE(contains(log, "Cannot init from NULL diffmap")) << log;
  EXPECT_TRUE(contains(log, "Diffmap has no data. Cannot update")) << log;
  EXPECT_TRUE(contains(log, "Cannot copy expired blocks into NULL diffmap")) << log;
  EXPECT_TRUE(contains(log, "Output diffmap has no data. Cannot copy expired blocks")) << log;
  EXPECT_TRUE(map.isEmpty());

  // The first accepted map fixes the size at 10 x 10, and the cases below are measured against it.
  IDiffmap* first = grid({5});
  ASSERT_TRUE(map.updateFromDiffmap(first));
  // The refused maps set blocks 0 to 2, which the accepted one does not, so a stamp made before
  // the size check would show up in the last walk.
  const Case cases[] = {
      {"wider", grid({0, 1, 2}, 352, 320),
       "The number of horizontal blocks 11 in diffmap is not equal to 10. Cannot update"},
      {"taller", grid({0, 1, 2}, 320, 352),
       "The number of vertical blocks 11 in diffmap is not equal to 10. Cannot update"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    log = captureStdout([&] { EXPECT_FALSE(map.updateFromDiffmap(c.m_map)); });
    EXPECT_TRUE(contains(log, c.m_log)) << log;
    c.m_map->release();
  }
  // Only block 5 was ever stamped.
  m_clock.advance(MS);
  IDiffmap* out = grid({});
  // A budget of 100 covers the whole map, so no stray stamp can stay behind unseen.
  ASSERT_TRUE(map.expiredBlocksIntoDiffmap(out, 0, 100));
  EXPECT_EQ(setBlocks(out), (std::vector<uint32_t>{5}));
  out->release();
  first->release();
  empty->release();
}

}  // namespace zor_block_map_test
