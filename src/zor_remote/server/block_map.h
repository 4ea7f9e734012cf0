// The send times of the blocks of one screen that went out at a lossy quality, so that the slicer's
// quality-update layer can send each of them again, better, once it has aged: lossy frames stamp
// their blocks, and a quality-update pass takes out a bounded number of aged ones. A block taken
// out is pending no more until a later lossy frame stamps it again.
//
// The map fixes its geometry on its first stamping. It takes no lock: it lives under the slicer's
// mutex. Where a pass starts its walk is drawn from a generator of the map's own, seeded by its
// owner, so that successive passes with a small budget refine the whole screen, not its top rows.
#pragma once

#include <cstdint>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"

namespace zor {

class IDiffmap;

class BlockMap : public RefCountedData {
 public:
  explicit BlockMap(uint32_t p_seed = 1);
  ~BlockMap() override = default;
  BlockMap(const BlockMap&) = delete;
  BlockMap& operator=(const BlockMap&) = delete;

  RefCountedData* clone() const override { return new BlockMap(m_randomState); }

  // Stamps every set block of p_diffmap with the current time. The first success fixes the block
  // counts and sizes; a map of other counts later is refused and changes nothing.
  virtual bool_t updateFromDiffmap(IDiffmap* p_diffmap);
  // Sets in p_out (of this map's counts, no block set) at most p_maxBlocks blocks whose stamp is
  // more than p_delay milliseconds old, and clears their stamps.
  virtual bool_t expiredBlocksIntoDiffmap(IDiffmap* p_out, uint32_t p_delay, uint32_t p_maxBlocks);
  // True when no block is pending.
  virtual bool_t isEmpty() const;

  uint32_t getHBlocks() const { return m_hBlocks; }
  uint32_t getVBlocks() const { return m_vBlocks; }
  uint32_t getBlockWidth() const { return m_blockWidth; }
  uint32_t getBlockHeight() const { return m_blockHeight; }

 private:
  // The next draw of the walk's start, as the C library's own generator draws: 15 bits.
  uint32_t nextRandom();

  uint32_t m_blockWidth = 0;
  uint32_t m_blockHeight = 0;
  uint32_t m_hBlocks = 0;
  uint32_t m_vBlocks = 0;
  // m_hBlocks * m_vBlocks times on the monotonic clock, row by row; 0 is nothing pending. Empty
  // until the first stamping.
  Array<int64_t> m_blockTimes;
  uint32_t m_randomState;
};

}  // namespace zor
