// DecodedFramePool, the frames a decoder context decodes into: a few unpacked frames, each with its
// image in system memory, that come back for the next frame of the same size and format once
// everyone else has let them go, so a steady stream decodes into memory that is already there
// instead of faulting in and clearing a new picture every frame.
#pragma once

#include <cstdint>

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

  // A frame of p_width x p_height whose system memory is an RGB image of p_format at the default
  // pitch, for the caller (one reference). A pooled frame is handed out again only when the pool
  // holds the last reference to it and the frame holds the last one to its image: a frame or an
  // image a consumer still holds is never written. Its pixels are what the last frame left; a
  // new one's are zero. Free frames of another size or format are dropped. Null, with a WARN,
  // when no memory for a new image can be had. The image's pixel block holds p_slackBytes more
  // bytes past its last row, for a writer that stores a little beyond the pixels.
  IUnpackedFrameData* acquire(uint32_t p_width, uint32_t p_height, PixelFormatEnum p_format,
                              uint32_t p_slackBytes = 0);

  // Lets every pooled frame go; frames still held elsewhere live on with their holders.
  void clear();

 private:
  // Enough for the frames a stream has decoding, waiting for their turn and on screen; a frame
  // beyond them is made as before and goes when its holders let it go.
  static constexpr uint32_t SLOTS = 6;

  Mutex m_lock;
  IUnpackedFrameData* m_frames[SLOTS] = {};
  // Each frame's pixel block as it was made and the slack it has: a holder that gave the image
  // other pixels leaves a frame that is no longer reused.
  const uint8_t* m_pixels[SLOTS] = {};
  uint32_t m_slack[SLOTS] = {};
};

}  // namespace zor
