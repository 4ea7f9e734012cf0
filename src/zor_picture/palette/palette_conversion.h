// Converting palette entries between pixel formats, entry by entry: each entry is decoded into
// colour channels and encoded in the destination format, integer channels scaled between their
// depths, float channels clamped into integer ones. Only the 52 little-endian layouts that
// palettes use are handled. A palette entry's name lists its channels from the most significant
// position of the entry read as one little-endian number, so an RGB_24 entry is bytes B, G, R.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/picture/pixel_format_enum.h"

namespace zor {

// Converts min(source entries, destination entries) entries, a palette's entry count being its
// byte count x 8 / bits per pixel. Nothing is read or written outside the two byte counts. False
// when a format has no descriptor (the lookup logs), or, when there is anything to convert, for a
// source format outside the handled set ("Unsupported pixel format:%d") or such a destination
// ("Unsupported dst pixel format:%d"); nothing is written then.
bool_t zor_convertPaletteEntries(const uint8_t* p_source, uint64_t p_sourceSize, PixelFormatEnum p_sourceFormat,
                                 uint8_t* p_destination, uint64_t p_destinationSize,
                                 PixelFormatEnum p_destinationFormat);

// TRUE for a format whose entries the conversion reads and writes.
bool_t zor_isPaletteConversionFormat(PixelFormatEnum p_format);

}  // namespace zor
