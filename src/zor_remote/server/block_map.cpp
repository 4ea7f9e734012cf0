/*
 * Keeps one time stamp per screen block in a flat array, where zero marks a block with nothing
 * pending. updateFromDiffmap sizes the array on its first good call and then writes the current
 * time into the slot of each set block; expiredBlocksIntoDiffmap walks the same array as a ring
 * and moves aged entries out by zeroing the slot and setting the output byte. A single index
 * addresses both the stamps and the diffmap bytes, so both methods compare the block counts before
 * they touch the data.
 */
#include "zor_remote/server/block_map.h"

#include "zor_common/base/log.h"
#include "zor_common/os/time.h"
#include "zor_common/picture/i_diffmap.h"

namespace zor {

namespace {

constexpr int64_t NANOSECONDS_PER_MILLISECOND = 1000000;

}  // namespace

BlockMap::BlockMap(uint32_t p_seed) : m_randomState(p_seed) {}

// Advances a linear congruential state that wraps at 32 bits, then drops the low 16 bits, which
// repeat with short periods. A state of 1 becomes 1103527590 and yields 16838.
uint32_t BlockMap::nextRandom() {
  m_randomState = m_randomState * 1103515245u + 12345u;
  return (m_randomState / 65536u) % 32768u;
}

bool_t BlockMap::updateFromDiffmap(IDiffmap* p_diffmap) {
  if (p_diffmap == nullptr) {
    ZOR_LOG_WARN("Cannot init from NULL diffmap");
    return FALSE;
  }
  const uint8_t* data = p_diffmap->getData();
  if (data == nullptr) {
    ZOR_LOG_WARN("Diffmap has no data. Cannot update");
    return FALSE;
  }
  if (m_blockTimes.isEmpty()) {
    const uint32_t hBlocks = p_diffmap->getHBlocks();
    if (hBlocks == 0) {
      ZOR_LOG_WARN("Diffmap has 0 horizontal blocks. Cannot init");
      return FALSE;
    }
    const uint32_t vBlocks = p_diffmap->getVBlocks();
    if (vBlocks == 0) {
      ZOR_LOG_WARN("Diffmap has 0 vertical blocks. Cannot init");
      return FALSE;
    }
    // Widened before the multiplication, so that two large 32-bit counts cannot wrap into a small
    // array.
    const uint64_t total = static_cast<uint64_t>(hBlocks) * vBlocks;
    if (!m_blockTimes.resize(total)) {
      ZOR_LOG_WARN("Unable to allocate %llu block times", static_cast<unsigned long long>(total));
      return FALSE;
    }
    for (uint64_t i = 0; i < total; ++i) {
      m_blockTimes[i] = 0;
    }
    m_hBlocks = hBlocks;
    m_vBlocks = vBlocks;
    m_blockWidth = p_diffmap->getBlockWidth();
    m_blockHeight = p_diffmap->getBlockHeight();
  } else if (p_diffmap->getHBlocks() != m_hBlocks) {
    ZOR_LOG_WARN("The number of horizontal blocks %u in diffmap is not equal to %u. Cannot update",
                 p_diffmap->getHBlocks(), m_hBlocks);
    return FALSE;
  } else if (p_diffmap->getVBlocks() != m_vBlocks) {
    ZOR_LOG_WARN("The number of vertical blocks %u in diffmap is not equal to %u. Cannot update",
                 p_diffmap->getVBlocks(), m_vBlocks);
    return FALSE;
  }
  // One clock reading serves the whole diffmap, so blocks of the same frame age together. A block
  // stamped again loses its older time and starts its delay anew.
  const int64_t now = zor_getCurrentTime();
  const size_t total = m_blockTimes.getSize();
  int64_t* times = m_blockTimes.getData();
  for (size_t i = 0; i < total; ++i) {
    if (data[i] != 0) {
      times[i] = now;
    }
  }
  return TRUE;
}

bool_t BlockMap::expiredBlocksIntoDiffmap(IDiffmap* p_out, uint32_t p_delay, uint32_t p_maxBlocks) {
  if (p_out == nullptr) {
    ZOR_LOG_WARN("Cannot copy expired blocks into NULL diffmap");
    return FALSE;
  }
  uint8_t* out = p_out->getData();
  if (out == nullptr) {
    ZOR_LOG_WARN("Output diffmap has no data. Cannot copy expired blocks");
    return FALSE;
  }
  if (p_out->getHBlocks() != m_hBlocks) {
    ZOR_LOG_WARN("The number of horizontal blocks %u in output diffmap is not equal to %u. Cannot copy expired blocks",
                 p_out->getHBlocks(), m_hBlocks);
    return FALSE;
  }
  if (p_out->getVBlocks() != m_vBlocks) {
    ZOR_LOG_WARN("The number of vertical blocks %u in output diffmap is not equal to %u. Cannot copy expired blocks",
                 p_out->getVBlocks(), m_vBlocks);
    return FALSE;
  }
  const int64_t now = zor_getCurrentTime();
  const size_t total = m_blockTimes.getSize();
  // An empty map has nothing to give, and the modulo below needs a total above zero.
  if (total == 0) {
    return TRUE;
  }
  const int64_t delay = static_cast<int64_t>(p_delay) * NANOSECONDS_PER_MILLISECOND;
  const uint32_t maxBlocks = p_maxBlocks == 0 ? 1 : p_maxBlocks;
  int64_t* times = m_blockTimes.getData();
  const size_t start = nextRandom() % total;
  uint32_t taken = 0;
  // Each slot is visited at most once: with 10 slots and a start of 7 the order is 7, 8, 9, 0 and
  // on to 6.
  for (size_t visited = 0; visited < total && taken < maxBlocks; ++visited) {
    const size_t index = (start + visited) % total;
    if (times[index] != 0 && times[index] + delay < now) {
      times[index] = 0;
      out[index] = 1;
      ++taken;
    }
  }
  return TRUE;
}

bool_t BlockMap::isEmpty() const {
  const size_t total = m_blockTimes.getSize();
  const int64_t* times = m_blockTimes.getData();
  for (size_t i = 0; i < total; ++i) {
    if (times[i] != 0) {
      return FALSE;
    }
  }
  return TRUE;
}

}  // namespace zor
