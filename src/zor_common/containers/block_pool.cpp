#include "zor_common/containers/block_pool.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "zor_common/base/atomic.h"
#include "zor_common/base/log.h"
#include "zor_common/containers/allocator.h"
#include "zor_common/memory/heap.h"

#ifdef ZOR_HEAP_EXACT_SIZE
#include <sanitizer/asan_interface.h>
#define ZOR_POOL_POISON(p_address, p_size) ASAN_POISON_MEMORY_REGION((p_address), (p_size))
#define ZOR_POOL_UNPOISON(p_address, p_size) ASAN_UNPOISON_MEMORY_REGION((p_address), (p_size))
#else
#define ZOR_POOL_POISON(p_address, p_size) ((void)(p_address), (void)(p_size))
#define ZOR_POOL_UNPOISON(p_address, p_size) ((void)(p_address), (void)(p_size))
#endif

namespace {

// A chunk stays below the C library's 64 KiB mark, at which freeing a block first merges every
// small free block of the heap.
constexpr size_t CHUNK_BYTES = 64 * 1024 - 128;
constexpr size_t ALIGNMENT = alignof(std::max_align_t);
// Larger requests get a chunk of their own, so that a big array does not strand the rest of a
// shared chunk.
constexpr size_t LARGEST_SHARED_BLOCK = 4096;
// Held by the cutting thread on top of the live blocks: no free can take the count to 0 before
// the thread hands its cut count over.
constexpr uint64_t CUTTING_BIAS = uint64_t(1) << 62;
// The size field of a block that has a chunk of its own; the size is in the chunk's header.
constexpr uint32_t OWN_CHUNK = UINT32_MAX;
// Counter cells carry no prefix: they sit in groups aligned to their size, cut from the top of a
// chunk downwards, and a cell finds its group, and through it its chunk, from its own address.
// A release frees every cell without reading anything near it but the group's header.
constexpr size_t CELL_GROUP_BYTES = 1024;
constexpr size_t CELL_BYTES = 8;

struct ChunkHeader {
  // Blocks and cells not yet freed, plus CUTTING_BIAS while a thread cuts from the chunk.
  uint64_t m_live;
  // The request of a block with a chunk of its own.
  uint64_t m_ownSize;
};

// Right in front of every block.
struct BlockPrefix {
  // From the chunk's start to this prefix.
  uint32_t m_offset;
  uint32_t m_size;
};

// At the start of a cell group; the cells follow.
struct CellGroupHeader {
  // From the chunk's start to the group.
  uint64_t m_offset;
};

constexpr size_t FIRST_BLOCK = (sizeof(ChunkHeader) + sizeof(BlockPrefix) + ALIGNMENT - 1) / ALIGNMENT * ALIGNMENT;
static_assert(FIRST_BLOCK >= sizeof(ChunkHeader) + sizeof(BlockPrefix), "the prefix fits in front of a block");
static_assert(CHUNK_BYTES < OWN_CHUNK, "offsets and sizes within a chunk fit their fields");
static_assert(sizeof(CellGroupHeader) % CELL_BYTES == 0 && CELL_GROUP_BYTES % CELL_BYTES == 0, "cells stay aligned");

size_t roundUp(size_t p_value) { return (p_value + ALIGNMENT - 1) & ~(ALIGNMENT - 1); }

unsigned char* bytesOf(const void* p_address) {
  return const_cast<unsigned char*>(static_cast<const unsigned char*>(p_address));
}

BlockPrefix* prefixOf(const void* p_block) {
  return reinterpret_cast<BlockPrefix*>(bytesOf(p_block) - sizeof(BlockPrefix));
}

#ifdef ZOR_HEAP_EXACT_SIZE
// Reads poisoned bookkeeping without unpoisoning it, so that frees of neighbouring blocks on
// other threads never see each other's window; byte by byte, as the sanitizer checks a copy.
__attribute__((no_sanitize("address"))) void readPoisoned(const void* p_source, void* p_target, size_t p_size) {
  const volatile unsigned char* source = static_cast<const volatile unsigned char*>(p_source);
  unsigned char* target = static_cast<unsigned char*>(p_target);
  for (size_t i = 0; i < p_size; ++i) {
    target[i] = source[i];
  }
}
#else
void readPoisoned(const void* p_source, void* p_target, size_t p_size) { memcpy(p_target, p_source, p_size); }
#endif

BlockPrefix readPrefix(const void* p_block) {
  BlockPrefix prefix;
  readPoisoned(prefixOf(p_block), &prefix, sizeof(prefix));
  return prefix;
}

// Bookkeeping is poisoned with the rest of the chunk; only the cutting thread writes it.
void writePoisoned(void* p_target, const void* p_source, size_t p_size) {
  ZOR_POOL_UNPOISON(p_target, p_size);
  memcpy(p_target, p_source, p_size);
  ZOR_POOL_POISON(p_target, p_size);
}

void writePrefix(unsigned char* p_block, size_t p_offset, uint32_t p_size) {
  const BlockPrefix prefix = {static_cast<uint32_t>(p_offset - sizeof(BlockPrefix)), p_size};
  writePoisoned(prefixOf(p_block), &prefix, sizeof(prefix));
}

ChunkHeader* chunkOf(const void* p_block, const BlockPrefix& p_prefix) {
  return reinterpret_cast<ChunkHeader*>(reinterpret_cast<unsigned char*>(prefixOf(p_block)) - p_prefix.m_offset);
}

unsigned char* groupOf(const void* p_cell) {
  return reinterpret_cast<unsigned char*>(reinterpret_cast<uintptr_t>(p_cell) & ~uintptr_t(CELL_GROUP_BYTES - 1));
}

// Opens a cell group at p_group, which lies in the chunk.
unsigned char* openGroup(unsigned char* p_group, const ChunkHeader* p_chunk) {
  const CellGroupHeader header = {static_cast<uint64_t>(p_group - reinterpret_cast<const unsigned char*>(p_chunk))};
  writePoisoned(p_group, &header, sizeof(header));
  return p_group + sizeof(CellGroupHeader);
}

[[noreturn]] void outOfMemory(const char* p_function, size_t p_size) {
  zor_printLog(ZOR_MODULE_NAME, TRUE, zor::LogLevelEnum::ERROR, p_function,
               "Out of memory: a pooled block of %zu bytes cannot be had", p_size);
  fflush(nullptr);
  abort();
}

void* newChunk(const char* p_function, size_t p_size) {
  void* raw = zor_tryMalloc(p_size);
  if (raw == nullptr) {
    outOfMemory(p_function, p_size);
  }
  ZOR_POOL_POISON(bytesOf(raw) + sizeof(ChunkHeader), p_size - sizeof(ChunkHeader));
  return raw;
}

// Ends the chunk when the count the caller took away was its last.
void dropFromChunk(ChunkHeader* p_chunk, uint64_t p_amount) {
  if (zor_interlockedSubtractUInt64(&p_chunk->m_live, p_amount) == 0) {
    zor_free(p_chunk);
  }
}

// The chunk a thread cuts from, and the frees it has not yet counted against another chunk;
// plain data, so that it stays usable while the thread ends.
//
// Blocks are cut upwards from the chunk's start, cell groups downwards from its end, until the
// two meet. A tree is given back in about the order it was made, so one free after another
// lands in the same chunk: they are counted here and taken from the chunk at once when a free
// lands in another chunk or the thread ends. A thread thus keeps at most one chunk alive beyond
// its last block, and a release costs one locked operation per chunk instead of one per block,
// which would also hold up the loads of the walk around it.
struct CuttingState {
  ChunkHeader* m_chunk;
  // Where the next block starts, and where the lowest cell group starts, from the chunk's start.
  size_t m_cursor;
  size_t m_floor;
  // The free cells of the group being cut.
  unsigned char* m_nextCell;
  unsigned char* m_cellsEnd;
  // Blocks and cells cut from m_chunk and not freed by this thread.
  uint64_t m_cut;
  ChunkHeader* m_pendingChunk;
  uint64_t m_pendingFrees;
  // The thread is ending: every block and cell gets a chunk of its own, as nothing would hand
  // over a new shared chunk, and every free is counted at once.
  bool m_ended;

  // The thread's bias goes, and its cut blocks count instead.
  void handOver() {
    if (m_chunk != nullptr) {
      ChunkHeader* chunk = m_chunk;
      m_chunk = nullptr;
      m_nextCell = nullptr;
      m_cellsEnd = nullptr;
      dropFromChunk(chunk, CUTTING_BIAS - m_cut);
    }
  }

  void countPendingFrees() {
    if (m_pendingChunk != nullptr) {
      ChunkHeader* chunk = m_pendingChunk;
      m_pendingChunk = nullptr;
      dropFromChunk(chunk, m_pendingFrees);
    }
  }
};

thread_local CuttingState t_cutting = {nullptr, 0, 0, nullptr, nullptr, 0, nullptr, 0, false};

// Hands the thread's chunk over and counts its pending frees when the thread ends.
struct CuttingEnd {
  ~CuttingEnd() {
    t_cutting.m_ended = true;
    t_cutting.countPendingFrees();
    t_cutting.handOver();
  }
};

thread_local CuttingEnd t_cuttingEnd;

void startChunk(CuttingState& p_state) {
  p_state.handOver();
  // Registers the hand-over at the thread's end.
  (void)&t_cuttingEnd;
  ChunkHeader* chunk = static_cast<ChunkHeader*>(newChunk(ZOR_FUNCTION, CHUNK_BYTES));
  chunk->m_live = CUTTING_BIAS;
  chunk->m_ownSize = 0;
  p_state.m_chunk = chunk;
  p_state.m_cursor = FIRST_BLOCK;
  p_state.m_floor = CHUNK_BYTES;
  p_state.m_cut = 0;
}

// The next cell group below the lowest one, when it stays clear of the blocks.
bool_t openGroupBelow(CuttingState& p_state) {
  if (p_state.m_chunk == nullptr) {
    return FALSE;
  }
  unsigned char* chunk = reinterpret_cast<unsigned char*>(p_state.m_chunk);
  const uintptr_t floor = reinterpret_cast<uintptr_t>(chunk + p_state.m_floor);
  if (floor < CELL_GROUP_BYTES) {
    return FALSE;
  }
  unsigned char* group = groupOf(reinterpret_cast<void*>(floor - CELL_GROUP_BYTES));
  if (group < chunk + p_state.m_cursor) {
    return FALSE;
  }
  p_state.m_floor = static_cast<size_t>(group - chunk);
  p_state.m_nextCell = openGroup(group, p_state.m_chunk);
  p_state.m_cellsEnd = group + CELL_GROUP_BYTES;
  return TRUE;
}

void* allocateAlone(size_t p_size) {
  if (p_size > SIZE_MAX - FIRST_BLOCK) {
    outOfMemory(ZOR_FUNCTION, p_size);
  }
  ChunkHeader* chunk = static_cast<ChunkHeader*>(newChunk(ZOR_FUNCTION, FIRST_BLOCK + p_size));
  chunk->m_live = 1;
  chunk->m_ownSize = p_size;
  unsigned char* block = bytesOf(chunk) + FIRST_BLOCK;
  writePrefix(block, FIRST_BLOCK, OWN_CHUNK);
  ZOR_POOL_UNPOISON(block, p_size);
  return block;
}

// A chunk of one cell, with room to align its group.
void* allocateLoneCell() {
  ChunkHeader* chunk = static_cast<ChunkHeader*>(
      newChunk(ZOR_FUNCTION, sizeof(ChunkHeader) + 2 * CELL_GROUP_BYTES));
  chunk->m_live = 1;
  chunk->m_ownSize = 0;
  unsigned char* group = groupOf(bytesOf(chunk) + sizeof(ChunkHeader) + CELL_GROUP_BYTES - 1);
  unsigned char* cell = openGroup(group, chunk);
  ZOR_POOL_UNPOISON(cell, CELL_BYTES);
  return cell;
}

// A free counts against the thread's own chunk, the pending one, or starts a new pending count.
void countFree(CuttingState& p_state, ChunkHeader* p_chunk) {
  if (p_state.m_ended) {
    dropFromChunk(p_chunk, 1);
  } else if (p_chunk == p_state.m_chunk) {
    // The thread's bias keeps the chunk; the hand-over counts what is left.
    --p_state.m_cut;
  } else if (p_chunk == p_state.m_pendingChunk) {
    ++p_state.m_pendingFrees;
  } else {
    p_state.countPendingFrees();
    // Registers the count at the thread's end.
    (void)&t_cuttingEnd;
    p_state.m_pendingChunk = p_chunk;
    p_state.m_pendingFrees = 1;
  }
}

void* allocatePooledCell(size_t p_size) {
  if (p_size > CELL_BYTES) {
    outOfMemory(ZOR_FUNCTION, p_size);
  }
  CuttingState& state = t_cutting;
  if (state.m_ended) {
    return allocateLoneCell();
  }
  if (state.m_nextCell == state.m_cellsEnd && !openGroupBelow(state)) {
    startChunk(state);
    openGroupBelow(state);
  }
  unsigned char* cell = state.m_nextCell;
  state.m_nextCell += CELL_BYTES;
  ++state.m_cut;
  ZOR_POOL_UNPOISON(cell, p_size);
  return cell;
}

void freePooledCell(void* p_cell) {
  if (p_cell == nullptr) {
    return;
  }
  unsigned char* group = groupOf(p_cell);
  CellGroupHeader header;
  readPoisoned(group, &header, sizeof(header));
  ZOR_POOL_POISON(p_cell, CELL_BYTES);
  countFree(t_cutting, reinterpret_cast<ChunkHeader*>(group - header.m_offset));
}

const zor::detail::CounterCellSource POOLED_CELLS = {allocatePooledCell, freePooledCell};

}  // namespace

void* zor_allocatePooledBlock(size_t p_size) {
  const size_t size = p_size == 0 ? 1 : p_size;
  CuttingState& state = t_cutting;
  if (size > LARGEST_SHARED_BLOCK || state.m_ended) {
    return allocateAlone(size);
  }
  if (state.m_chunk == nullptr || state.m_cursor + size > state.m_floor) {
    startChunk(state);
  }
  const size_t offset = state.m_cursor;
  unsigned char* block = bytesOf(state.m_chunk) + offset;
  // The next block's prefix goes right after this block's last byte, rounded to the alignment.
  state.m_cursor = roundUp(offset + size + sizeof(BlockPrefix));
  ++state.m_cut;
  writePrefix(block, offset, static_cast<uint32_t>(size));
  ZOR_POOL_UNPOISON(block, size);
  return block;
}

void* zor_reallocatePooledBlock(void* p_block, size_t p_size) {
  if (p_block == nullptr) {
    return zor_allocatePooledBlock(p_size);
  }
  const size_t oldSize = zor_getPooledBlockSize(p_block);
  void* fresh = zor_allocatePooledBlock(p_size);
  memcpy(fresh, p_block, oldSize < p_size ? oldSize : p_size);
  zor_freePooledBlock(p_block);
  return fresh;
}

void zor_freePooledBlock(void* p_block) {
  if (p_block == nullptr) {
    return;
  }
  const BlockPrefix prefix = readPrefix(p_block);
  ChunkHeader* chunk = chunkOf(p_block, prefix);
  if (prefix.m_size == OWN_CHUNK) {
    dropFromChunk(chunk, 1);
    return;
  }
  ZOR_POOL_POISON(p_block, prefix.m_size);
  countFree(t_cutting, chunk);
}

size_t zor_getPooledBlockSize(const void* p_block) {
  const BlockPrefix prefix = readPrefix(p_block);
  if (prefix.m_size == OWN_CHUNK) {
    return chunkOf(p_block, prefix)->m_ownSize;
  }
  return prefix.m_size;
}

namespace zor {

Allocator* getPooledAllocator() {
  static Allocator* const s_pooled =
      new Allocator{zor_allocatePooledBlock, zor_reallocatePooledBlock, zor_freePooledBlock};
  return s_pooled;
}

PooledCounterScope::PooledCounterScope() : m_previous(detail::t_counterCellSource) {
  detail::t_counterCellSource = &POOLED_CELLS;
}

PooledCounterScope::~PooledCounterScope() {
  detail::t_counterCellSource = m_previous;
}

}  // namespace zor
