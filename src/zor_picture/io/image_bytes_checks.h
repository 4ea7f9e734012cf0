// The checks that encoded image bytes pass before a decoder allocates anything for them: the
// leading bytes must be those of the format the caller declared, and the picture they describe
// must stay within the size every decoder accepts. Bytes arrive from peers (frames, cursors,
// clipboards), so neither the format name nor the header is taken on trust.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/text/string.h"

// Width and height of the largest picture, in pixels, whose product a decoder accepts.
inline constexpr uint32_t ZOR_MAX_DECODED_IMAGE_SIDE = 16384;

// Whether a p_width x p_height picture has at most 16384 x 16384 pixels.
zor::bool_t zor_isDecodedImageSizeAllowed(uint64_t p_width, uint64_t p_height);

// Whether the p_size bytes at p_data open as a file of the format p_format does: "bmp", "jpg",
// "jpeg", "png", "tga", "psd", "pnm", "ppm", "pgm", "pic", "hdr" and "qoi". TGA has no signature,
// so its header fields are checked instead. "???" declares no format and accepts any bytes; any
// other name accepts none.
zor::bool_t zor_hasImageFormatSignature(const zor::String& p_format, const unsigned char* p_data, size_t p_size);
