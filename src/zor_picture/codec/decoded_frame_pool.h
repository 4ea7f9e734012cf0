// DecodedFramePool, the frames a decoder context decodes into: as many unpacked frames as its
// stream holds at once, each with its image in system memory, that come back for the next frame
// that fits their memory once everyone else has let them go, so a steady stream decodes into
// memory that is already there instead of faulting in and clearing a new picture every frame.
#pragma once

#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/picture/pixel_format_enum.h"
#include "zor_common/zor_threading/mutex.h"

namespace zor {

// What the caller of DecodedFramePool::acquire writes of the picture before anyone reads it.
enum class PictureWritesEnum {
  // Every byte of its rows: a whole decoded picture.
  EVERY_PIXEL,
  // Some blocks only, as a packed-block frame draws its own; the rest must hold no heap garbage.
  SOME_BLOCKS,
};

class DecodedFramePool {
 public:
  DecodedFramePool() = default;
  ~DecodedFramePool();
  DecodedFramePool(const DecodedFramePool&) = delete;
  DecodedFramePool& operator=(const DecodedFramePool&) = delete;

  // A pooled frame that no acquire has handed out for this many acquires is let go when it is
  // free: a stream keeps the pictures it keeps needing, not those of a burst long past. Four
  // seconds of whole frames at 60 a second, one of frames in four slices. The largest picture
  // asked for is remembered as long.
  static constexpr uint64_t IDLE_ACQUIRES = 256;

  // A frame of p_width x p_height whose system memory is an RGB image of p_format at the default
  // pitch, for the caller (one reference). A pooled frame is handed out again only when the pool
  // holds the last reference to it and the frame holds the last one to its image: a frame or an
  // image a consumer still holds is never written. Any free frame whose pixel block holds the
  // picture serves, reshaped to it (a stream of packed blocks asks for a new size nearly every
  // frame); of those the one handed out last is taken. Free frames too small are dropped, and a
  // new picture's block is made to hold the largest picture asked for lately, so that a stream's
  // recurring sizes stop making pictures once its largest has come. A new picture is not cleared
  // for a caller that writes every pixel of rows without padding; otherwise its block holds zeros
  // where nothing was written since, so a reader never meets the bytes the heap held before.
  // Beyond that the pixels are what earlier frames left. Null, with a WARN, when no memory for a
  // new image can be had. The image's pixel block holds p_slackBytes more bytes past its last
  // row, for a writer that stores a little beyond the pixels.
  IUnpackedFrameData* acquire(uint32_t p_width, uint32_t p_height, PixelFormatEnum p_format,
                              PictureWritesEnum p_writes, uint32_t p_slackBytes = 0);

  // Lets every pooled frame go; frames still held elsewhere live on with their holders.
  void clear();

  // The pictures made so far; it stays where it is while a stream gets its frames back.
  uint64_t getPicturesMade() const { return m_made.get(); }

 private:
  // Every frame a stream can hold at once: each slice of a frame is a frame of the whole size
  // (its own map names its blocks), a viewer holds a frame's slices until the frame is whole and
  // its turn takes it, and the server sends no more than eight frames unacknowledged, in up to
  // four slices each. A frame beyond them is made as before and goes when its holders let it go.
  static constexpr uint32_t SLOTS = 32;

  // The image's shape as the pool last handed it out: a holder that reshaped the picture or gave
  // it other pixels leaves a frame whose block the pool no longer knows, which is not reused.
  struct Shape {
    uint32_t m_width = 0;
    uint32_t m_height = 0;
    uint32_t m_pitch = 0;
    PixelFormatEnum m_format = PixelFormatEnum::NONE;
    uint64_t m_size = 0;
  };

  Mutex m_lock;
  IUnpackedFrameData* m_frames[SLOTS] = {};
  // Each frame's pixel block as it was made, the bytes it holds (the slack included), and whether
  // every one of them has been written (zeroed, or decoded into since).
  uint8_t* m_pixels[SLOTS] = {};
  uint64_t m_capacity[SLOTS] = {};
  bool m_cleared[SLOTS] = {};
  Shape m_shapes[SLOTS];
  // The acquire that last handed each frame out, counted in m_acquires.
  uint64_t m_lastUse[SLOTS] = {};
  uint64_t m_acquires = 0;
  // The largest block asked for and the acquire that asked for it; forgotten after IDLE_ACQUIRES.
  uint64_t m_largest = 0;
  uint64_t m_largestAt = 0;
  Atomic<uint64_t> m_made;
};

}  // namespace zor
