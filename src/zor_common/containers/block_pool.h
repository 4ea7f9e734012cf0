// The pooled blocks of the element trees: a bump allocator over chunks of the framework heap, for
// the many small blocks (elements, the slabs and bucket arrays of their maps, counter cells) that a
// parse makes at once and a release gives back at once.
//
// Each thread cuts its blocks out of a chunk of its own, one after another, with no lock and no
// atomic operation; a block records where its chunk starts and its size just before itself. A
// chunk counts its blocks not yet freed, with a bias for the thread still cutting from it; it goes
// back to the framework heap whole when the thread has moved on and its last block is freed,
// whichever thread frees it; a thread counts its frees against a chunk in one step when it moves
// on to another chunk or ends, so it keeps at most one chunk alive past its last block. So a
// block stays valid until it is freed, however long the blocks cut before and after it live; the
// price is that one long-lived block keeps its whole chunk (64 KiB). Large requests get a chunk
// of their own.
//
// Blocks are aligned as plain heap blocks are (alignof(std::max_align_t)) and must go back
// through zor_freePooledBlock, never zor_free. Running out of memory ends the process, as the
// framework heap's process-ending forms do. In sanitizer builds the unused and freed parts of a
// chunk are poisoned, so an overrun or a use after free inside a chunk is reported as on the heap.
#pragma once

#include <cstddef>

#include "zor_common/base/atomic.h"
#include "zor_common/base/types.h"

namespace zor {
struct Allocator;
}

// A request of 0 bytes gives a valid minimal block.
void* zor_allocatePooledBlock(size_t p_size);
// Null allocates; otherwise a new block holding the old one's bytes up to the smaller size, and
// the old block is freed.
void* zor_reallocatePooledBlock(void* p_block, size_t p_size);
// Null is ignored.
void zor_freePooledBlock(void* p_block);
// The size the block was asked for (for tests and diagnostics).
size_t zor_getPooledBlockSize(const void* p_block);

namespace zor {

// The allocator record of the pooled blocks, for the containers of the element trees; every call
// returns the same record, which is never released.
Allocator* getPooledAllocator();

// While an instance lives, the reference counters created on its thread take their cells from
// the pooled blocks instead of the C heap, each released through the pool with its owner. A
// parser holds one while it builds a tree, whose every element and map has a counter. Scopes
// nest; each restores what was in force before it.
class PooledCounterScope {
 public:
  PooledCounterScope();
  ~PooledCounterScope();
  PooledCounterScope(const PooledCounterScope&) = delete;
  PooledCounterScope& operator=(const PooledCounterScope&) = delete;

 private:
  const detail::CounterCellSource* m_previous;
};

}  // namespace zor
