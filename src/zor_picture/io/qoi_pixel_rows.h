// The BGRA to RGBA step in front of the QOI encoder, which reads only RGB and RGBA: a screen's
// BGRA rows become packed RGBA rows by swapping two bytes a pixel, the same bytes the general
// converter gives a channel at a time.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/picture/i_image.h"

namespace zor {

// Whether p_image is BGRA_32 whose bytes hold all its rows at its pitch, so they can be read
// without the converter's own checks.
bool_t zor_isSwappableBgraImage(const IImage* p_image);

// Writes the rows of such an image as packed RGBA rows (width x 4 bytes each) at p_destination.
void zor_swapBgraRowsToRgba(const IImage* p_image, uint8_t* p_destination);

}  // namespace zor
