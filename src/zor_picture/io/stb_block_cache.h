// StbBlockCache, the blocks stb_image takes while it decodes one picture, kept for the next picture
// of the same stream: a decoder of frames all of one size asks for the same blocks every time, so
// it finds them there instead of faulting in fresh zeroed memory (a frame's planes and its output).
#pragma once

#include <cstddef>
#include <cstdint>

namespace zor {

class StbBlockCache {
 public:
  StbBlockCache() = default;
  ~StbBlockCache();
  StbBlockCache(const StbBlockCache&) = delete;
  StbBlockCache& operator=(const StbBlockCache&) = delete;

  // The blocks of the library's allocations. One that is asked for again at its size is handed out
  // zeroed, as a fresh one is; a block of the caller's own (setTarget) is handed out as it is.
  void* take(size_t p_size);
  // TRUE when p_block is one of this cache's or the caller's target, which it then keeps.
  bool giveBack(void* p_block);
  // Lets a block go from the cache's keeping, as the library is to resize it; FALSE for the
  // caller's target, which is never resized.
  bool forget(void* p_block);
  // The first request of exactly p_size bytes gets p_block, which the library writes whole (a
  // decoded picture's pixels); null clears it.
  void setTarget(unsigned char* p_block, size_t p_size);

 private:
  static constexpr uint32_t SLOTS = 12;

  void* m_blocks[SLOTS] = {};
  size_t m_sizes[SLOTS] = {};
  bool m_inUse[SLOTS] = {};
  unsigned char* m_target = nullptr;
  size_t m_targetSize = 0;
  // The target as it was set, so that giving it back never frees the caller's memory.
  unsigned char* m_givenTarget = nullptr;
};

// Routes stb_image's allocations on the calling thread through p_cache while it lives; scopes do
// not nest.
class StbBlockCacheScope {
 public:
  explicit StbBlockCacheScope(StbBlockCache* p_cache);
  ~StbBlockCacheScope();
  StbBlockCacheScope(const StbBlockCacheScope&) = delete;
  StbBlockCacheScope& operator=(const StbBlockCacheScope&) = delete;
};

}  // namespace zor
