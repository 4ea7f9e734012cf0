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
#include "zor_picture/image/image_size_limit.h"

namespace zor {

// The format and size a header states, for the line that refuses bytes too few to hold them.
struct StatedPicture {
  const char* m_format = "";
  uint64_t m_width = 0;
  uint64_t m_height = 0;
};

}  // namespace zor

// Whether the p_size bytes at p_data open as a file of the format p_format does: "bmp", "jpg",
// "jpeg", "png", "tga", "psd", "pnm", "ppm", "pgm", "pic", "hdr" and "qoi". TGA has no signature,
// so its header fields are checked instead. "???" declares no format and accepts any bytes; any
// other name accepts none.
zor::bool_t zor_hasImageFormatSignature(const zor::String& p_format, const unsigned char* p_data, size_t p_size);

// Whether bytes that stb_image would read as PNM ("P5" or "P6" first) carry a width, height and
// maximum value that each fit an int: the library accumulates them without an overflow check.
// Bytes of any other kind pass.
zor::bool_t zor_hasPnmNumbersInRange(const unsigned char* p_data, size_t p_size);

// Whether bytes that stb_image would read as JPEG (0xFF, any 0xFF fill bytes, then 0xD8) define
// no Huffman table of more than 256 codes: the library writes one entry past its table for such a
// definition. Bytes of any other kind pass, and so do JPEG bytes that end early (the library
// refuses those itself).
zor::bool_t zor_hasJpegHuffmanTablesInRange(const unsigned char* p_data, size_t p_size);

// Whether bytes that stb_image would read as PNG (the PNG signature first) must be handed to it
// as the copy this writes to p_copy: one without the IDAT chunks of length 0 that come before the
// first IDAT chunk with data. The library copies such a chunk's nothing into a buffer it has not
// made yet. An empty IDAT chunk is allowed in a PNG and adds no image data, so the copy decodes
// to the same picture. FALSE, with p_copy untouched, when the bytes can be read as they are.
zor::bool_t zor_copyPngWithoutLeadingEmptyIdat(const unsigned char* p_data, size_t p_size,
                                               zor::Array<unsigned char>& p_copy);

// Whether the p_size bytes at p_data can hold the picture their header states, for the formats
// whose stb_image decoder reads zeros past the end instead of failing, or allocates the whole
// picture before it finds the data missing: BMP and binary PNM (rows x row bytes), TGA (pixels x
// pixel bytes uncompressed, at most 128 pixels a packet run-length encoded), JPEG (at least a
// bit for every 8 x 8 block of its component with the fewest blocks, which no JPEG the library
// reads can go below) and PNG (its rows, each a filter byte and its packed pixels, over the seven
// passes when interlaced, at most 1032 bytes for each byte of its IDAT chunks, the most deflate
// inflates a byte to). FALSE, with the format and the stated size in p_stated, when they cannot.
// Bytes of any other kind pass.
zor::bool_t zor_hasBytesForStatedPicture(const unsigned char* p_data, size_t p_size, zor::StatedPicture& p_stated);

// Whether every chunk of bytes that stb_image would read as PNG, up to the end chunk, lies within
// the bytes: the library reserves a chunk's stated length for the image data before it reads it.
// Bytes of any other kind pass, and so do bytes that end inside a chunk's length and type (the
// library refuses those itself).
zor::bool_t zor_hasPngChunksWithinBytes(const unsigned char* p_data, size_t p_size);

// Whether bytes that stb_image would read as PNG name, up to the end chunk, no critical chunk
// the library does not know. It refuses such a chunk by writing its name into one buffer that
// every thread shares, so the check keeps parallel decodes from reaching it.
zor::bool_t zor_hasOnlyKnownCriticalPngChunks(const unsigned char* p_data, size_t p_size);

// For bytes that stb_image would read as a palette PNG whose palette has fewer entries than its
// bit depth can index: TRUE, with a copy in p_copy that the library decodes as grey of the same
// depth (the colour type set to grey, the transparency chunk renamed out of its sight), so that
// the grey levels it hands back are the indices scaled to 8 bits; p_entries is the number of
// palette entries and p_depth the bit depth. The library expands an index past the palette with
// bytes it never set. FALSE, with p_copy untouched, for bytes of any other kind.
zor::bool_t zor_copyPngIndicesAsGrey(const unsigned char* p_data, size_t p_size, zor::Array<unsigned char>& p_copy,
                                     uint32_t& p_entries, uint32_t& p_depth);
