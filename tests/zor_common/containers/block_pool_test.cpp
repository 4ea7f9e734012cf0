// The pooled blocks: their sizes, alignment and separation, resizing, blocks that outlive the
// thread that cut them or are freed by another, poisoning in sanitizer builds, and the scope that
// puts reference counters' cells into the pool.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "zor_common/base/atomic.h"
#include "zor_common/containers/allocator.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/block_pool.h"
#include "zor_common/memory/heap.h"
#include "zor_common/text/string.h"

namespace {

// Fills a block with a pattern of its own, so that overlapping blocks spoil each other's.
void fill(void* p_block, size_t p_size, unsigned char p_seed) {
  unsigned char* bytes = static_cast<unsigned char*>(p_block);
  for (size_t i = 0; i < p_size; ++i) {
    bytes[i] = static_cast<unsigned char>(p_seed + i * 7);
  }
}

bool holds(const void* p_block, size_t p_size, unsigned char p_seed) {
  const unsigned char* bytes = static_cast<const unsigned char*>(p_block);
  for (size_t i = 0; i < p_size; ++i) {
    if (bytes[i] != static_cast<unsigned char>(p_seed + i * 7)) {
      return false;
    }
  }
  return true;
}

// Sizes on both sides of the shared-chunk limit, a chunk's worth of small ones among them.
const size_t SIZES[] = {0, 1, 4, 8, 15, 16, 17, 40, 100, 1000, 4095, 4096, 4097, 70000, 3, 24, 56};

TEST(BlockPool, BlocksAreAlignedSizedAndApart) {
  std::vector<void*> blocks;
  std::vector<size_t> sizes;
  for (int round = 0; round < 200; ++round) {
    for (size_t size : SIZES) {
      void* block = zor_allocatePooledBlock(size);
      ASSERT_NE(block, nullptr);
      EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % alignof(std::max_align_t), 0u) << "size " << size;
      const size_t usable = size == 0 ? 1 : size;
      EXPECT_EQ(zor_getPooledBlockSize(block), usable) << "size " << size;
      fill(block, usable, static_cast<unsigned char>(blocks.size()));
      blocks.push_back(block);
      sizes.push_back(usable);
    }
  }
  for (size_t i = 0; i < blocks.size(); ++i) {
    EXPECT_TRUE(holds(blocks[i], sizes[i], static_cast<unsigned char>(i))) << "block " << i << " of " << sizes[i];
  }
  // Freed in another order than cut, every other one first.
  for (size_t i = 0; i < blocks.size(); i += 2) {
    zor_freePooledBlock(blocks[i]);
  }
  for (size_t i = 1; i < blocks.size(); i += 2) {
    EXPECT_TRUE(holds(blocks[i], sizes[i], static_cast<unsigned char>(i)));
    zor_freePooledBlock(blocks[i]);
  }
  zor_freePooledBlock(nullptr);
}

TEST(BlockPool, ResizingKeepsTheBytesUpToTheSmallerSize) {
  const struct {
    size_t from;
    size_t to;
  } cases[] = {{10, 3000}, {3000, 10}, {100, 10000}, {10000, 100}, {5000, 9000}, {64, 64}};
  for (const auto& c : cases) {
    void* block = zor_allocatePooledBlock(c.from);
    fill(block, c.from, 9);
    void* resized = zor_reallocatePooledBlock(block, c.to);
    ASSERT_NE(resized, nullptr);
    EXPECT_EQ(zor_getPooledBlockSize(resized), c.to);
    EXPECT_TRUE(holds(resized, c.from < c.to ? c.from : c.to, 9)) << c.from << " to " << c.to;
    fill(resized, c.to, 3);
    zor_freePooledBlock(resized);
  }
  void* fresh = zor_reallocatePooledBlock(nullptr, 50);
  EXPECT_EQ(zor_getPooledBlockSize(fresh), 50u);
  zor_freePooledBlock(fresh);
}

// Under AddressSanitizer a chunk given back too early shows as a use after free, and one never
// given back as a leak at exit.
TEST(BlockPool, BlocksOutliveTheirThreadAndAreFreedByAnother) {
  const size_t count = 5000;  // several chunks
  std::vector<void*> blocks(count);
  std::thread cutter([&blocks] {
    for (size_t i = 0; i < blocks.size(); ++i) {
      blocks[i] = zor_allocatePooledBlock(48);
      fill(blocks[i], 48, static_cast<unsigned char>(i));
    }
  });
  cutter.join();
  std::thread freer([&blocks] {
    for (size_t i = 0; i < blocks.size(); i += 2) {
      EXPECT_TRUE(holds(blocks[i], 48, static_cast<unsigned char>(i)));
      zor_freePooledBlock(blocks[i]);
    }
  });
  for (size_t i = 1; i < blocks.size(); i += 2) {
    EXPECT_TRUE(holds(blocks[i], 48, static_cast<unsigned char>(i)));
    zor_freePooledBlock(blocks[i]);
  }
  freer.join();
}

TEST(BlockPool, TheAllocatorRecordIsThePoolsAndCarriesAMap) {
  zor::Allocator* pooled = zor::getPooledAllocator();
  ASSERT_EQ(pooled, zor::getPooledAllocator());
  EXPECT_EQ(pooled->m_allocate, &zor_allocatePooledBlock);
  EXPECT_EQ(pooled->m_reallocate, &zor_reallocatePooledBlock);
  EXPECT_EQ(pooled->m_free, &zor_freePooledBlock);
  EXPECT_FALSE(zor::isProcessEndingAllocator(pooled));

  zor::HashMap<uint32_t, uint32_t> map;
  map.setAllocatorUnsafe(pooled);
  for (uint32_t i = 0; i < 1000; ++i) {
    map.pushBack(i, i * 3, nullptr);
  }
  uint32_t expected = 0;
  for (auto it = map.beginConst(); it != map.endConst(); ++it, ++expected) {
    EXPECT_EQ(it->m_first, expected);
    EXPECT_EQ(it->m_second, expected * 3);
  }
  EXPECT_EQ(expected, 1000u);
  map.clear();
}

TEST(BlockPool, FreedAndUnusedBytesArePoisonedInSanitizerBuilds) {
  if (!ZOR_HEAP_EXACT_BLOCKS) {
    GTEST_SKIP() << "only sanitizer builds poison";
  }
  EXPECT_DEATH(
      {
        unsigned char* block = static_cast<unsigned char*>(zor_allocatePooledBlock(20));
        zor_freePooledBlock(block);
        block[0] = 1;
      },
      "use-after-poison");
  EXPECT_DEATH(
      {
        volatile unsigned char* block = static_cast<unsigned char*>(zor_allocatePooledBlock(20));
        block[20] = 1;
      },
      "use-after-poison");
}

// Counts the cells the C heap gives while the test seam is in place.
int g_heapCells = 0;
void* countingCellAllocate(size_t p_size) {
  ++g_heapCells;
  return malloc(p_size);
}

TEST(PooledCounterScope, CountersMadeInTheScopeTakePooledCellsThatOutliveIt) {
  void* (*const kept)(size_t) = zor::detail::g_atomicCellAllocate;
  zor::detail::g_atomicCellAllocate = &countingCellAllocate;
  g_heapCells = 0;
  zor::String* inner = nullptr;
  zor::String* outer = nullptr;
  {
    const zor::PooledCounterScope scope;
    zor::String* first = new zor::String("pooled");
    {
      const zor::PooledCounterScope nested;
      inner = new zor::String("nested");
    }
    // The nested scope ended and the outer one is still in force.
    outer = new zor::String("still pooled");
    first->release();
  }
  EXPECT_EQ(g_heapCells, 0);
  zor::String* after = new zor::String("heap");
  EXPECT_EQ(g_heapCells, 1);
  zor::detail::g_atomicCellAllocate = kept;

  // The counters made in the scope still count, and go back with their owners.
  inner->addRef();
  EXPECT_EQ(inner->getRefCount(), 1u);
  inner->release();
  EXPECT_EQ(std::string(inner->getData()), "nested");
  EXPECT_EQ(std::string(outer->getData()), "still pooled");
  inner->release();
  outer->release();
  after->release();
}

}  // namespace
