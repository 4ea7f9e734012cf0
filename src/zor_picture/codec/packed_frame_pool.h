// PackedFramePool, the packed frames one user makes frame after frame (a decode stage's views of
// received bytes, an encoder context's output): a few that come back once everyone else has let
// them go, their byte buffers kept, so a steady stream makes no new frame object or buffer.
#pragma once

#include <cstdint>

#include "zor_common/picture/i_packed_frame_data.h"
#include "zor_common/zor_threading/mutex.h"

namespace zor {

class PackedFramePool {
 public:
  PackedFramePool() = default;
  ~PackedFramePool();
  PackedFramePool(const PackedFramePool&) = delete;
  PackedFramePool& operator=(const PackedFramePool&) = delete;

  // A packed frame for the caller (one reference): a pooled one when the pool holds the last
  // reference to it, else a new one. Its size, video frame ID, uncompressed size and diffmap are
  // cleared; its bytes are empty: lent bytes are forgotten, and an owned buffer is kept (the bytes
  // then grow only), so the next frame of a like size writes into memory that is already there.
  IPackedFrameData* acquire();

  // Lets every pooled frame go; frames still held elsewhere live on with their holders.
  void clear();

 private:
  static constexpr uint32_t SLOTS = 6;

  Mutex m_lock;
  IPackedFrameData* m_frames[SLOTS] = {};
};

}  // namespace zor
