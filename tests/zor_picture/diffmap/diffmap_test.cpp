/*
 * Checks the block grid of Diffmap: how it is sized, drawn into, merged, rescaled, sliced,
 * resized, cloned, printed and turned into rectangles. Maps are written as rows of characters
 * through makeMap and read back through rowsOf, so expected results look like the grid itself.
 * Refusals are checked by the return value, by the captured log text, or by both. Maps from
 * makeMap, createSlice and clone are released by the test, while those declared as locals end with
 * their scope.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/layout/rect.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_picture/diffmap/diffmap.h"

namespace zor_diffmap_test {

using zor::Array;
using zor::Diffmap;
using zor::IDiffmap;
using zor::LogLevelEnum;
using zor::Rect;

// A vector, so that expected lists can be written in braces and compared with ==.
typedef std::vector<Rect<int>> Rects;

class DiffmapTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    zor_addObjectAllocator<Diffmap>();
  }
};

// A map of p_rows strings, one character a block: '#' flagged (1), any other character unchanged.
Diffmap* makeMap(const std::vector<std::string>& p_rows, uint32_t p_blockSize = 16) {
  Diffmap* map = new Diffmap();
  // The first row sets the column count, so p_rows must not be empty and no later row may be
  // shorter, or the loop below would read past its end. The image is a whole number of blocks in
  // both directions. The caller releases the map.
  const uint32_t columns = static_cast<uint32_t>(p_rows[0].size());
  EXPECT_TRUE(map->init(columns * p_blockSize, static_cast<uint32_t>(p_rows.size()) * p_blockSize, p_blockSize,
                        p_blockSize, 0));
  for (size_t r = 0; r < p_rows.size(); ++r) {
    for (size_t c = 0; c < columns; ++c) {
      map->getData()[r * columns + c] = p_rows[r][c] == '#' ? 1 : 0;
    }
  }
  return map;
}

// Shows any non-zero byte as '#', so comparing rows says nothing about the stored value; tests
// that care about it read getData() as well.
std::vector<std::string> rowsOf(const IDiffmap* p_map) {
  std::vector<std::string> rows;
  for (uint32_t r = 0; r < p_map->getVBlocks(); ++r) {
    std::string row;
    for (uint32_t c = 0; c < p_map->getHBlocks(); ++c) {
      row += p_map->getData()[r * p_map->getHBlocks() + c] != 0 ? '#' : '.';
    }
    rows.push_back(row);
  }
  return rows;
}

Rects rectsOf(const Array<Rect<int>>& p_rects) {
  return Rects(p_rects.getData(), p_rects.getData() + p_rects.getSize());
}

std::string captureLog(const std::function<void()>& p_call) { return zor_core_test::captureStdout(p_call); }

TEST_F(DiffmapTest, InitComputesTheCeilingGridAndRefusesZeroArguments) {
  Diffmap map;
  // 1920 / 64 is exactly 30 columns, and 1080 / 64 = 16.875 rounds up to 17 rows, giving 30 * 17 =
  // 510 blocks. The last argument is the starting value of the blocks; being non-zero, it makes
  // getNumOfBlocks, which counts flagged blocks, return 510 too.
  ASSERT_TRUE(map.init(1920, 1080, 64, 64, 3));
  EXPECT_EQ(map.getHBlocks(), 30u);
  EXPECT_EQ(map.getVBlocks(), 17u);
  EXPECT_EQ(map.getSize(), 510u);
  EXPECT_EQ(map.getNumOfBlocks(), 510u);

  struct Case {
    uint32_t width, height, blockWidth, blockHeight;
    const char* message;
  };
  const Case cases[] = {{0, 8, 4, 4, "imageWidth is 0"},
                        {8, 0, 4, 4, "imageHeight is 0"},
                        {8, 8, 0, 4, "blockWidth is 0"},
                        {8, 8, 4, 0, "blockHeight is 0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Starts each case from a filled map, so the zeros checked below prove that the refused init
    // cleared the old grid instead of finding it empty.
    ASSERT_TRUE(map.init(64, 64, 16, 16, 1));
    bool_t result = TRUE;
    const std::string log = captureLog([&] { result = map.init(c.width, c.height, c.blockWidth, c.blockHeight, 1); });
    EXPECT_FALSE(result);
    EXPECT_NE(log.find(c.message), std::string::npos) << log;
    EXPECT_EQ(map.getSize(), 0u);
    EXPECT_EQ(map.getData(), nullptr);
    EXPECT_EQ(map.getHBlocks() + map.getVBlocks() + map.getImageWidth() + map.getBlockWidth(), 0u);
    EXPECT_TRUE(map.isEmpty());
  }
}

TEST_F(DiffmapTest, ConvertIntoRectsCoversTheFlaggedBlocksGreedily) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Rects expected;
  };
  // Rectangles are x, y, width, height in blocks, not pixels. A run in a row grows down only while
  // the whole run is flagged below: in the L shape the run of two stops at row 0, since row 1 has
  // only column 0, which becomes its own 1 x 1 rectangle. In the third case columns 1 and 2 grow
  // over two rows, and the lone block at column 2, row 2 is left over.
  const Case cases[] = {
      {"L shape", {"##.", "#..", "..."}, {{0, 0, 2, 1}, {0, 1, 1, 1}}},
      {"full", {"###", "###"}, {{0, 0, 3, 2}}},
      {"run to the row end grows down", {".##", ".##", "..#"}, {{1, 0, 2, 2}, {2, 2, 1, 1}}},
      {"separate runs", {"#.#", "#.#"}, {{0, 0, 1, 2}, {2, 0, 1, 2}}},
      {"empty", {"...", "..."}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Diffmap* map = makeMap(c.rows);
    Array<Rect<int>> rects;
    map->convertIntoRects(rects, 1);
    EXPECT_EQ(rectsOf(rects), c.expected);
    // With 1 as the second argument the map must come back unchanged, although its blocks have
    // been covered.
    EXPECT_EQ(rowsOf(map), c.rows);
    map->release();
  }
}

TEST_F(DiffmapTest, ConvertIntoRectsConsumesWithoutPreserveAndAppends) {
  Diffmap* map = makeMap({"##.", "#.."});
  Array<Rect<int>> rects;
  // A marker that must stay in front, showing that results are added to the array and do not
  // replace its contents.
  rects.pushBack(Rect<int>(9, 9, 9, 9));
  map->convertIntoRects(rects, 1);
  EXPECT_EQ(rowsOf(map), (std::vector<std::string>{"##.", "#.."}));
  // Passing 0 gives the same two rectangles once more but clears the blocks as they are taken, so
  // the map ends up empty.
  map->convertIntoRects(rects, 0);
  EXPECT_TRUE(map->isEmpty());
  EXPECT_EQ(rectsOf(rects), (Rects{{9, 9, 9, 9}, {0, 0, 2, 1}, {0, 1, 1, 1}, {0, 0, 2, 1}, {0, 1, 1, 1}}));
  map->release();
}

TEST_F(DiffmapTest, ConvertScalesToTheDestinationBlocks) {
  struct Case {
    const char* name;
    std::vector<std::string> source;
    std::vector<std::string> expected;
  };
  // 16-pixel source blocks, 8 columns; 64-pixel destination blocks, 2 columns.
  const Case cases[] = {
      {"blocks 0..3 into block 0", {"####....", "........"}, {"#."}},
      {"columns 3..4 touch both", {"...##...", "........"}, {"##"}},
      {"a single last block", {"........", ".......#"}, {".#"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Diffmap* source = makeMap(c.source);
    Diffmap destination;
    // 128 x 32 pixels in 64-pixel blocks is 2 columns and ceil(32 / 64) = 1 row. Source columns 3
    // and 4 span pixels 48 to 79 and cross the boundary at 64, so they flag both destination
    // blocks.
    ASSERT_TRUE(destination.init(128, 32, 64, 64, 0));
    EXPECT_TRUE(source->convert(&destination, 5));
    EXPECT_EQ(rowsOf(&destination), c.expected);
    // The source blocks hold 1, so a combined value of 5 shows that convert writes the value it is
    // given and not the source's.
    EXPECT_EQ(destination.getData()[0] | destination.getData()[1], 5);
    source->release();
  }
  Diffmap* source = makeMap({"#"});
  Diffmap uninitialised;
  EXPECT_NE(captureLog([&] { EXPECT_FALSE(source->convert(nullptr, 1)); })
                .find("Unable to convert into a NULL dst diffmap"),
            std::string::npos);
  // This destination was never given a block size, so there is no grid to scale to and convert
  // refuses.
  EXPECT_FALSE(source->convert(&uninitialised, 1));
  source->release();
}

TEST_F(DiffmapTest, DrawSingleRectClipsToTheGrid) {
  struct Case {
    const char* name;
    Rect<int> rect;
    std::vector<std::string> expected;
  };
  // The 3 x 3 rectangle at -2, -2 ends before column 1 and row 1, so just block 0, 0 remains.
  // Column 3 is already outside a 3-column grid, and the 50-wide overhang is cut to columns 1 and
  // 2 of row 1.
  const Case cases[] = {
      {"negative corner", {-2, -2, 3, 3}, {"#..", "..."}},
      {"past the right", {3, 0, 2, 2}, {"...", "..."}},
      {"overhang", {1, 1, 50, 50}, {"...", ".##"}},
      {"zero width", {0, 0, 0, 2}, {"...", "..."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Diffmap* map = makeMap({"...", "..."});
    map->drawSingleRect(c.rect, 1);
    EXPECT_EQ(rowsOf(map), c.expected);
    map->release();
  }
}

TEST_F(DiffmapTest, DrawDiffmapMergesFlaggedBlocksOfTheSameGrid) {
  Diffmap* target = makeMap({"#..", "..."});
  Diffmap* source = makeMap({".#.", "..#"});
  // Only blocks flagged in the source are written, with the value 7. Block 0 is unflagged there
  // and keeps its 1, while block 1 becomes 7.
  ASSERT_TRUE(target->drawDiffmap(source, 7));
  EXPECT_EQ(rowsOf(target), (std::vector<std::string>{"##.", "..#"}));
  EXPECT_EQ(target->getData()[0], 1);
  EXPECT_EQ(target->getData()[1], 7);

  Diffmap* other = makeMap({"....", "....", "...."});
  const std::string log = captureLog([&] { EXPECT_FALSE(target->drawDiffmap(other, 1)); });
  EXPECT_NE(log.find("Source diffmap size:4x3 is different than diffmap size:3x2"), std::string::npos) << log;
  EXPECT_FALSE(target->drawDiffmap(nullptr, 1));
  other->release();
  source->release();
  target->release();
}

TEST_F(DiffmapTest, CreateSliceKeepsTheFlaggedBlocksOfTheOrdinals) {
  Diffmap* map = makeMap({"#.#", "##.", "..#"});
  map->getData()[2] = 9;
  // Ordinals count flagged blocks from 0 in row order, and both ends are included. The flagged
  // blocks are at indices 0, 2, 3, 4 and 8, so ordinals 2 to 3 pick indices 3 and 4, the start of
  // the middle row.
  IDiffmap* slice = map->createSlice(2, 3);
  ASSERT_NE(slice, nullptr);
  EXPECT_EQ(rowsOf(slice), (std::vector<std::string>{"...", "##.", "..."}));
  EXPECT_EQ(slice->getData()[3], 1);
  EXPECT_EQ(slice->getImageWidth(), 48u);
  slice->release();
  // The last ordinal is 4, so this range matches nothing; the result is still a full grid of 9
  // blocks, none flagged, and not null.
  slice = map->createSlice(5, 9);
  EXPECT_TRUE(slice->isEmpty());
  EXPECT_EQ(slice->getSize(), 9u);
  slice->release();
  EXPECT_EQ(map->getNumOfBlocks(), 5u);
  map->release();
}

TEST_F(DiffmapTest, PrintToLogWritesTheGridAsOneMessage) {
  Diffmap* map = makeMap({".#.", "..."});
  map->getData()[1] = 1;
  const std::string info = captureLog([&] { map->printToLog(LogLevelEnum::INFO, FALSE); });
  // In the printed grid '#' is a flagged block and '+' an unflagged one, each row on its own line
  // after four spaces.
  EXPECT_NE(info.find("Diffmap {imageWidth:48, imageHeight:32, hBlocks:3, vBlocks:2, blockWidth:16, "
                      "blockHeight:16}:\n    +#+\n    +++"),
            std::string::npos)
      << info;
  const std::string trace = captureLog([&] { map->printToLog(LogLevelEnum::TRACE, FALSE); });
  EXPECT_NE(trace.find("Unsupported log level:5"), std::string::npos) << trace;
  EXPECT_EQ(trace.find("Diffmap {"), std::string::npos);
  // This call leaves the log entirely empty, without even the message that the TRACE call
  // produces.
  EXPECT_EQ(captureLog([&] { map->printToLog(LogLevelEnum::ERROR, TRUE); }), "");
  map->release();
}

TEST_F(DiffmapTest, ChangeSizeTakesTheNewGeometryAndKeepsTheCommonBlocks) {
  Diffmap* map = makeMap({"#.#", ".#."});
  // The block size stays 16, so 64 x 48 gives 4 x 3 blocks. Blocks keep their row and column, not
  // their index: the one at row 1, column 1 moves from index 4 to 5 as rows get wider.
  ASSERT_TRUE(map->changeSize(64, 48));
  EXPECT_EQ(map->getImageWidth(), 64u);
  EXPECT_EQ(map->getImageHeight(), 48u);
  EXPECT_EQ(map->getSize(), 12u);
  EXPECT_EQ(rowsOf(map), (std::vector<std::string>{"#.#.", ".#..", "...."}));
  // 17 pixels need 2 columns and 10 pixels need 1 row, so everything outside the first two blocks
  // is dropped.
  ASSERT_TRUE(map->changeSize(17, 10));
  EXPECT_EQ(rowsOf(map), (std::vector<std::string>{"#."}));

  Diffmap uninitialised;
  const std::string log = captureLog([&] { EXPECT_FALSE(uninitialised.changeSize(10, 10)); });
  EXPECT_NE(log.find("Block size is 0. Probably diffmap is not initialized yet"), std::string::npos);
  map->release();
}

TEST_F(DiffmapTest, CloneCopiesBlocksAndDrawMultipleRectsGoesThroughEachRect) {
  Diffmap* map = makeMap({"...", "..."});
  Array<Rect<int>> rects;
  rects.pushBack(Rect<int>(0, 0, 1, 1));
  rects.pushBack(Rect<int>(2, 1, 1, 1));
  map->drawMultipleRects(rects, 1);
  map->setAllocationModel(6, 0x10000000u);
  IDiffmap* copy = dynamic_cast<IDiffmap*>(map->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(rowsOf(copy), (std::vector<std::string>{"#..", "..#"}));
  // The clone must have its own buffer; clearing it below must leave the two flagged blocks of the
  // original in place.
  EXPECT_NE(copy->getData(), map->getData());
  EXPECT_EQ(copy->getClassName(), zor::String("Diffmap"));
  copy->clearValue(0);
  EXPECT_TRUE(copy->isEmpty());
  EXPECT_EQ(map->getNumOfBlocks(), 2u);
  copy->release();
  map->release();
}

}  // namespace zor_diffmap_test
