// The largest picture an image of this module is made for, whether it is decoded from a file's
// bytes or read back from a document: a peer chooses the sides it states, so every reader checks
// them against this limit before it allocates the pixels.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"

// Width and height of the largest picture, in pixels, whose product a decoder accepts.
inline constexpr uint32_t ZOR_MAX_DECODED_IMAGE_SIDE = 16384;

// Whether a p_width x p_height picture has at most 16384 x 16384 pixels.
zor::bool_t zor_isDecodedImageSizeAllowed(uint64_t p_width, uint64_t p_height);
