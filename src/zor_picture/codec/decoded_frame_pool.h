// DecodedFramePool, the frames a decoder context decodes into: as many unpacked frames as its
// stream holds at once, each with its image in system memory, that come back for the next frame of
// the same size and format once everyone else has let them go, so a steady stream decodes into
// memory that is already there instead of faulting in and clearing a new picture every frame.
#pragma once

#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/picture/pixel_format_enum.h"
#include "zor_common/zor_threading/mutex.h"

namespace zor {

class DecodedFramePool {
 public:
  DecodedFramePool() = default;
  ~DecodedFramePool();
  DecodedFramePool(const DecodedFramePool&) = delete;
  DecodedFramePool& operator=(const DecodedFramePool&) = delete;

  // A pooled frame that no acquire has handed out for this many acquires is let go when it is
  // free: a stream keeps the pictures it keeps needing, not those of a burst long past. Four
  // seconds of whole frames at 60 a second, one of frames in four slices.
  static constexpr uint64_t IDLE_ACQUIRES = 256;

  // A frame of p_width x p_height whose system memory is an RGB image of p_format at the default
  // pitch, for the caller (one reference). A pooled frame is handed out again only when the pool
  // holds the last reference to it and the frame holds the last one to its image: a frame or an
  // image a consumer still holds is never written. Of the free ones the one handed out last is
  // taken. Its pixels are what the last frame left; a new one's are zero. Free frames of another
  // size or format are dropped. Null, with a WARN, when no memory for a new image can be had. The
  // image's pixel block holds p_slackBytes more bytes past its last row, for a writer that stores
  // a little beyond the pixels.
  IUnpackedFrameData* acquire(uint32_t p_width, uint32_t p_height, PixelFormatEnum p_format,
                              uint32_t p_slackBytes = 0);

  // Lets every pooled frame go; frames still held elsewhere live on with their holders.
  void clear();

  // The pictures made so far, each zeroed once; it stays where it is while a stream of one size
  // gets its frames back.
  uint64_t getPicturesMade() const { return m_made.get(); }

 private:
  // Every frame a stream can hold at once: each slice of a frame is a frame of the whole size
  // (its own map names its blocks), a viewer holds a frame's slices until the frame is whole and
  // its turn takes it, and the server sends no more than eight frames unacknowledged, in up to
  // four slices each. A frame beyond them is made as before and goes when its holders let it go.
  static constexpr uint32_t SLOTS = 32;

  Mutex m_lock;
  IUnpackedFrameData* m_frames[SLOTS] = {};
  // Each frame's pixel block as it was made and the slack it has: a holder that gave the image
  // other pixels leaves a frame that is no longer reused.
  const uint8_t* m_pixels[SLOTS] = {};
  uint32_t m_slack[SLOTS] = {};
  // The acquire that last handed each frame out, counted in m_acquires.
  uint64_t m_lastUse[SLOTS] = {};
  uint64_t m_acquires = 0;
  Atomic<uint64_t> m_made;
};

}  // namespace zor
