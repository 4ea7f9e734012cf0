// The checks that encoded image bytes pass before a decoder allocates anything for them: the
// leading bytes must be those of the format the caller declared, and the picture they describe
// must stay within the size every decoder accepts; a few header shapes that the decoding library
// mishandles are refused or mended first. Bytes arrive from peers (frames, cursors,
// clipboards), so neither the format name nor the header is taken on trust.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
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

// Whether bytes that stb_image would read as PNM ("P5" or "P6" first) carry a width, height and
// maximum value that each fit an int: the library accumulates them without an overflow check.
// Bytes of any other kind pass.
zor::bool_t zor_hasPnmNumbersInRange(const unsigned char* p_data, size_t p_size);

// Whether bytes that stb_image would read as JPEG (0xFF 0xD8 first) define no Huffman table of
// more than 256 codes: the library writes one entry past its table for such a definition. Bytes
// of any other kind pass, and so do JPEG bytes that end early (the library refuses those itself).
zor::bool_t zor_hasJpegHuffmanTablesInRange(const unsigned char* p_data, size_t p_size);

// Whether bytes that stb_image would read as PNG (the PNG signature first) must be handed to it
// as the copy this writes to p_copy: one without the IDAT chunks of length 0 that come before the
// first IDAT chunk with data. The library copies such a chunk's nothing into a buffer it has not
// made yet. An empty IDAT chunk is allowed in a PNG and adds no image data, so the copy decodes
// to the same picture. FALSE, with p_copy untouched, when the bytes can be read as they are.
zor::bool_t zor_copyPngWithoutLeadingEmptyIdat(const unsigned char* p_data, size_t p_size,
                                               zor::Array<unsigned char>& p_copy);
