// The JPEG frame loader's reading of a picture into pixels the caller keeps, for decoders that
// keep their pictures from one frame to the next: the same guards and log lines as
// stbLoadJpegFrameFromData, with the library's blocks taken through the caller's cache.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_picture/io/stb_block_cache.h"

namespace zor {

// Where a picture goes once its size is known: m_pixelsFor answers p_width x p_height pixels of
// p_channels bytes, rows packed, followed by one byte more that the decoder may write, or null to
// let the loader make an image of its own.
struct JpegFrameTarget {
  unsigned char* (*m_pixelsFor)(void* p_context, uint32_t p_width, uint32_t p_height, int p_channels);
  void* m_context;
};

// FALSE, with the loader's WARN, when the bytes do not decode. Otherwise p_image is the loader's
// image for the caller, or null when the picture was written into the target's pixels.
bool_t stbDecodeJpegFrameInto(const Array<unsigned char>& p_data, StbBlockCache& p_cache,
                              const JpegFrameTarget& p_target, IObject*& p_image);

}  // namespace zor
