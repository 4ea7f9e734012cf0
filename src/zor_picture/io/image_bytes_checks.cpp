#include "zor_picture/io/image_bytes_checks.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "zor_common/compression/decompress_bound.h"

namespace zor_image_bytes_checks {

bool startsWith(const unsigned char* p_data, size_t p_size, const char* p_prefix, size_t p_length) {
  return p_size >= p_length && memcmp(p_data, p_prefix, p_length) == 0;
}

#define ZOR_STARTS_WITH(p_literal) startsWith(p_data, p_size, p_literal, sizeof(p_literal) - 1)

// The 18-byte TGA header: a colour-map type of 0 or 1, an image type of colour-mapped, true-colour
// or grey, plain or run-length encoded, and a depth one of those types can have.
bool isTgaHeader(const unsigned char* p_data, size_t p_size) {
  if (p_size < 18) {
    return false;
  }
  const unsigned char colorMapType = p_data[1];
  const unsigned char imageType = p_data[2] & 0xF7;
  const unsigned char depth = p_data[16];
  if (colorMapType > 1 || imageType < 1 || imageType > 3) {
    return false;
  }
  // A colour-mapped image needs its map, and only it may have one.
  if ((colorMapType == 1) != (imageType == 1)) {
    return false;
  }
  return depth == 8 || depth == 15 || depth == 16 || depth == 24 || depth == 32;
}

bool hasSignature(const zor::String& p_format, const unsigned char* p_data, size_t p_size) {
  if (p_format == "???") {
    return true;
  }
  if (p_format == "bmp") {
    return ZOR_STARTS_WITH("BM");
  }
  if (p_format == "jpg" || p_format == "jpeg") {
    return ZOR_STARTS_WITH("\xFF\xD8\xFF");
  }
  if (p_format == "png") {
    return ZOR_STARTS_WITH("\x89PNG\r\n\x1A\n");
  }
  if (p_format == "tga") {
    return isTgaHeader(p_data, p_size);
  }
  if (p_format == "psd") {
    return ZOR_STARTS_WITH("8BPS");
  }
  if (p_format == "pnm") {
    return ZOR_STARTS_WITH("P5") || ZOR_STARTS_WITH("P6");
  }
  if (p_format == "ppm") {
    return ZOR_STARTS_WITH("P6");
  }
  if (p_format == "pgm") {
    return ZOR_STARTS_WITH("P5");
  }
  if (p_format == "pic") {
    return ZOR_STARTS_WITH("\x53\x80\xF6\x34") && p_size >= 92 && memcmp(p_data + 88, "PICT", 4) == 0;
  }
  if (p_format == "hdr") {
    return ZOR_STARTS_WITH("#?RADIANCE\n") || ZOR_STARTS_WITH("#?RGBE\n");
  }
  if (p_format == "qoi") {
    return ZOR_STARTS_WITH("qoif");
  }
  return false;
}

#undef ZOR_STARTS_WITH

bool isPnmSpace(unsigned char p_byte) {
  return p_byte == ' ' || p_byte == '\t' || p_byte == '\n' || p_byte == '\v' || p_byte == '\f' || p_byte == '\r';
}

// Where the bytes after a JPEG's start-of-image marker begin, as the library finds the marker:
// 0xFF, any fill bytes, then 0xD8. 0 when the bytes do not open so.
size_t findJpegStartOfImageEnd(const unsigned char* p_data, size_t p_size) {
  if (p_data == nullptr || p_size < 2 || p_data[0] != 0xFF) {
    return 0;
  }
  size_t position = 1;
  while (position < p_size && p_data[position] == 0xFF) {
    ++position;
  }
  return position < p_size && p_data[position] == 0xD8 ? position + 1 : 0;
}

// Each table of a DHT segment: a class and slot byte, 16 counts of codes by length, then the
// symbols. The library reads tables while the segment's length is not used up, so the last one
// may run past p_segmentEnd; p_size is where the bytes end, and past it the library reads zeros,
// so counts cut by the end still add up to a table it builds.
bool huffmanSegmentInRange(const unsigned char* p_data, size_t p_position, size_t p_segmentEnd, size_t p_size) {
  while (p_position < p_segmentEnd && p_position < p_size) {
    size_t codes = 0;
    for (size_t i = 1; i <= 16 && p_position + i < p_size; ++i) {
      codes += p_data[p_position + i];
    }
    if (codes > 256) {
      return false;
    }
    p_position += 17 + codes;
  }
  return true;
}

// Walks the markers as the library finds them: a segment is stepped over by its length, and any
// other byte up to the next 0xFF is skipped, as the library resynchronises after a segment and
// runs through entropy-coded data (where 0xFF 0x00 is a data byte and 0xD0 to 0xD7 are restart
// markers without a length).
bool jpegHuffmanTablesInRange(const unsigned char* p_data, size_t p_size, size_t p_start) {
  size_t position = p_start;
  while (position + 1 < p_size) {
    const unsigned char marker = p_data[position + 1];
    if (p_data[position] != 0xFF || marker == 0xFF) {
      ++position;
      continue;
    }
    if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      position += 2;
      continue;
    }
    if (marker == 0xD9 || position + 3 >= p_size) {
      return true;
    }
    const size_t length = (size_t{p_data[position + 2]} << 8) | p_data[position + 3];
    if (marker == 0xC4 && !huffmanSegmentInRange(p_data, position + 4, position + 2 + length, p_size)) {
      return false;
    }
    position += length < 2 ? 2 : 2 + length;
  }
  return true;
}

// Reads the three header numbers as stb_image reads them: blanks and '#' comments to the end of
// the line before each, then the digits. p_end is where the digits of the last one end; false
// when a number does not fit an int.
bool readPnmNumbers(const unsigned char* p_data, size_t p_size, int64_t (&p_values)[3], size_t& p_end) {
  size_t position = 2;
  for (int64_t& value : p_values) {
    while (position < p_size) {
      if (isPnmSpace(p_data[position])) {
        ++position;
      } else if (p_data[position] == '#') {
        while (position < p_size && p_data[position] != '\n' && p_data[position] != '\r') {
          ++position;
        }
      } else {
        break;
      }
    }
    value = 0;
    while (position < p_size && p_data[position] >= '0' && p_data[position] <= '9') {
      value = value * 10 + (p_data[position] - '0');
      if (value > INT_MAX) {
        return false;
      }
      ++position;
    }
  }
  p_end = position;
  return true;
}

bool pnmNumbersInRange(const unsigned char* p_data, size_t p_size) {
  int64_t values[3];
  size_t end = 0;
  return readPnmNumbers(p_data, p_size, values, end);
}

const unsigned char PNG_SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
const uint32_t PNG_IDAT = 0x49444154;
const uint32_t PNG_IEND = 0x49454E44;
// A chunk's length and type words, and its CRC after the body.
const size_t PNG_CHUNK_FRAME = 12;

uint32_t readBigEndian32(const unsigned char* p_bytes) {
  return (uint32_t{p_bytes[0]} << 24) | (uint32_t{p_bytes[1]} << 16) | (uint32_t{p_bytes[2]} << 8) | p_bytes[3];
}

// Walks the chunks as the library does (every chunk it reads takes its stated length, then a CRC)
// up to the first IDAT chunk with data, the end chunk or the end of the bytes. Returns where the
// walk stopped; p_emptyCount is the number of empty IDAT chunks on the way. The library makes its
// data buffer only for an IDAT chunk with data, so those are the ones it copies into nothing.
size_t findFirstPngData(const unsigned char* p_data, size_t p_size, size_t& p_emptyCount) {
  p_emptyCount = 0;
  size_t position = sizeof(PNG_SIGNATURE);
  while (position + 8 <= p_size) {
    const uint32_t length = readBigEndian32(p_data + position);
    const uint32_t type = readBigEndian32(p_data + position + 4);
    if ((type == PNG_IDAT && length != 0) || type == PNG_IEND) {
      break;
    }
    if (type == PNG_IDAT) {
      ++p_emptyCount;
    }
    if (p_size - position < PNG_CHUNK_FRAME || length > p_size - position - PNG_CHUNK_FRAME) {
      // The library runs out of bytes inside this chunk.
      return p_size;
    }
    position += PNG_CHUNK_FRAME + length;
  }
  return position;
}

// Products and sums of sizes a header states, held at the largest value: a saturated size is
// more than any bytes can hold, which is all the bounds below need to know.
uint64_t multiplySaturated(uint64_t p_left, uint64_t p_right) {
  return p_left != 0 && p_right > UINT64_MAX / p_left ? UINT64_MAX : p_left * p_right;
}

uint64_t addSaturated(uint64_t p_left, uint64_t p_right) {
  return p_right > UINT64_MAX - p_left ? UINT64_MAX : p_left + p_right;
}

uint32_t readLittleEndian16(const unsigned char* p_bytes) { return uint32_t{p_bytes[0]} | (uint32_t{p_bytes[1]} << 8); }

uint32_t readLittleEndian32(const unsigned char* p_bytes) {
  return readLittleEndian16(p_bytes) | (readLittleEndian16(p_bytes + 2) << 16);
}

// The first bytes of a file, zeros past its end: the library reads a header cut short as zeros.
template <size_t Size>
struct PaddedHeader {
  unsigned char m_bytes[Size] = {};

  PaddedHeader(const unsigned char* p_data, size_t p_size) { memcpy(m_bytes, p_data, p_size < Size ? p_size : Size); }
};

bool fitsBytes(size_t p_size, uint64_t p_required) { return p_required <= uint64_t{p_size}; }

bool refuseStated(zor::StatedPicture& p_stated, const char* p_format, uint64_t p_width, uint64_t p_height) {
  p_stated.m_format = p_format;
  p_stated.m_width = p_width;
  p_stated.m_height = p_height;
  return false;
}

// The colour masks of a BMP: the header's own, or the defaults its compression and depth give.
struct BmpMasks {
  uint32_t m_red = 0;
  uint32_t m_green = 0;
  uint32_t m_blue = 0;
  uint32_t m_alpha = 0;
};

void setDefaultBmpMasks(BmpMasks& p_masks, uint32_t p_bitsPerPixel) {
  if (p_bitsPerPixel == 16) {
    p_masks.m_red = 31u << 10;
    p_masks.m_green = 31u << 5;
    p_masks.m_blue = 31u;
  } else if (p_bitsPerPixel == 32) {
    p_masks = BmpMasks{0xFFu << 16, 0xFFu << 8, 0xFFu, 0xFFu << 24};
  } else {
    p_masks = BmpMasks{};
  }
}

int bitCount(uint32_t p_value) {
  int count = 0;
  for (; p_value != 0; p_value &= p_value - 1) {
    ++count;
  }
  return count;
}

// BMP as the library reads it: "BM", a header size it knows, a pixel offset, and rows of pixels
// from there, each padded to 4 bytes (the last row's padding is not required). The library
// refuses run-length (RLE8, RLE4) and embedded JPEG or PNG data before it allocates anything, so
// the forms it allocates for are rows: plain, or through bit-field masks (compression 3, or a
// negative compression, which it takes as plain with the header's masks). It allocates the whole
// picture before it finds a palette, a depth or masks it cannot decode; such a header can give no
// pixels at all and is refused here too.
bool bmpHoldsPicture(const unsigned char* p_data, size_t p_size, zor::StatedPicture& p_stated) {
  const PaddedHeader<82> header(p_data, p_size);
  const unsigned char* h = header.m_bytes;
  const uint32_t headerSize = readLittleEndian32(h + 14);
  if (h[0] != 'B' || h[1] != 'M' ||
      (headerSize != 12 && headerSize != 40 && headerSize != 56 && headerSize != 108 && headerSize != 124)) {
    return true;
  }
  const int64_t offset = static_cast<int32_t>(readLittleEndian32(h + 10));
  uint64_t width = 0;
  uint64_t height = 0;
  uint32_t planes = 0;
  uint32_t bitsPerPixel = 0;
  int32_t compression = 0;
  if (headerSize == 12) {
    width = readLittleEndian16(h + 18);
    height = readLittleEndian16(h + 20);
    planes = readLittleEndian16(h + 22);
    bitsPerPixel = readLittleEndian16(h + 24);
  } else {
    width = readLittleEndian32(h + 18);
    // Negative for rows stored top-down.
    const int64_t signedHeight = static_cast<int32_t>(readLittleEndian32(h + 22));
    height = static_cast<uint64_t>(signedHeight < 0 ? -signedHeight : signedHeight);
    planes = readLittleEndian16(h + 26);
    bitsPerPixel = readLittleEndian16(h + 28);
    compression = static_cast<int32_t>(readLittleEndian32(h + 30));
  }
  // What the library refuses before it allocates.
  if (offset < 0 || planes != 1 || width == 0 || height == 0 || compression == 1 || compression == 2 ||
      compression >= 4 || (compression == 3 && bitsPerPixel != 16 && bitsPerPixel != 32)) {
    return true;
  }
  const bool deepPixels = bitsPerPixel == 16 || bitsPerPixel == 32;
  // Bytes the library reads past the file header besides the info header: bit-field masks after
  // a header of 40 or 56 bytes.
  uint32_t maskBytes = 0;
  BmpMasks masks;
  if (headerSize == 40 || headerSize == 56) {
    if (deepPixels) {
      if (compression == 0) {
        setDefaultBmpMasks(masks, bitsPerPixel);
      } else if (compression == 3) {
        const unsigned char* stored = h + 14 + headerSize;
        masks = BmpMasks{readLittleEndian32(stored), readLittleEndian32(stored + 4), readLittleEndian32(stored + 8), 0};
        maskBytes = 12;
        if (masks.m_red == masks.m_green && masks.m_green == masks.m_blue) {
          return true;
        }
      } else {
        return true;
      }
    }
  } else if (headerSize != 12) {
    masks = BmpMasks{readLittleEndian32(h + 54), readLittleEndian32(h + 58), readLittleEndian32(h + 62),
                     readLittleEndian32(h + 66)};
    if (compression == 0) {
      const uint32_t storedAlpha = masks.m_alpha;
      setDefaultBmpMasks(masks, bitsPerPixel);
      // The 16-bit defaults leave the stored alpha mask as it was.
      if (bitsPerPixel == 16) {
        masks.m_alpha = storedAlpha;
      }
    }
  }
  // The palette's entries, as the library counts them from the pixel offset.
  int64_t paletteEntries = 0;
  if (headerSize == 12) {
    if (bitsPerPixel < 24) {
      paletteEntries = (offset - 14 - 24) / 3;
    }
  } else if (bitsPerPixel < 16) {
    paletteEntries = (offset - 14 - static_cast<int64_t>(headerSize)) >> 2;
  }
  // Without a palette the pixels must start where the headers end (the end of the bytes, when
  // they end first), or the library refuses them.
  const uint64_t headersEnd = std::min<uint64_t>(14 + uint64_t{headerSize} + maskBytes, p_size);
  if (paletteEntries == 0 && static_cast<uint64_t>(offset) != headersEnd) {
    return true;
  }
  uint64_t rowBytes = 0;
  uint64_t padding = 0;
  if (bitsPerPixel < 16) {
    // A palette of no entry, or of more than 256, is refused once the picture is allocated; one
    // that the offset puts before the end of the headers would be read from memory never set.
    if (paletteEntries < 1 || paletteEntries > 256) {
      return refuseStated(p_stated, "bmp", width, height);
    }
    switch (bitsPerPixel) {
      case 1:
        rowBytes = (width + 7) / 8;
        break;
      case 4:
        rowBytes = (width + 1) / 2;
        break;
      case 8:
        rowBytes = width;
        break;
      default:
        return refuseStated(p_stated, "bmp", width, height);
    }
    padding = (4 - rowBytes % 4) % 4;
  } else if (bitsPerPixel == 24) {
    rowBytes = 3 * width;
    padding = (4 - rowBytes % 4) % 4;
  } else {
    const bool standard32 = bitsPerPixel == 32 && masks.m_blue == 0xFFu && masks.m_green == 0xFF00u &&
                            masks.m_red == 0xFF0000u && masks.m_alpha == 0xFF000000u;
    if (!standard32 && (masks.m_red == 0 || masks.m_green == 0 || masks.m_blue == 0 || bitCount(masks.m_red) > 8 ||
                        bitCount(masks.m_green) > 8 || bitCount(masks.m_blue) > 8 || bitCount(masks.m_alpha) > 8)) {
      return refuseStated(p_stated, "bmp", width, height);
    }
    // Every depth but 16 is read as 32-bit words without padding.
    rowBytes = bitsPerPixel == 16 ? 2 * width : 4 * width;
    padding = bitsPerPixel == 16 ? (4 - rowBytes % 4) % 4 : 0;
  }
  const uint64_t required = addSaturated(
      addSaturated(static_cast<uint64_t>(offset), multiplySaturated(height - 1, rowBytes + padding)), rowBytes);
  return fitsBytes(p_size, required) || refuseStated(p_stated, "bmp", width, height);
}

// TGA as the library recognises it (it tries TGA last and takes any header its test passes) and
// reads it: the header, the image ID, for a colour-mapped image the map (after as many bytes as
// its first-entry field says), then the pixels, plain or as packets of at most 128 pixels, each
// packet a count byte and at least one pixel.
bool tgaHoldsPicture(const unsigned char* p_data, size_t p_size, zor::StatedPicture& p_stated) {
  const PaddedHeader<18> header(p_data, p_size);
  const unsigned char* h = header.m_bytes;
  const unsigned char colorMapType = h[1];
  const unsigned char imageType = h[2];
  const uint32_t mapStart = readLittleEndian16(h + 3);
  const uint32_t mapLength = readLittleEndian16(h + 5);
  const unsigned char mapBits = h[7];
  const uint64_t width = readLittleEndian16(h + 12);
  const uint64_t height = readLittleEndian16(h + 14);
  const unsigned char bitsPerPixel = h[16];
  const auto isDepth = [](unsigned char p_bits) {
    return p_bits == 8 || p_bits == 15 || p_bits == 16 || p_bits == 24 || p_bits == 32;
  };
  if (colorMapType > 1 || width == 0 || height == 0 || !isDepth(bitsPerPixel)) {
    return true;
  }
  if (colorMapType == 1) {
    if ((imageType != 1 && imageType != 9) || !isDepth(mapBits) || (bitsPerPixel != 8 && bitsPerPixel != 16) ||
        mapLength == 0) {
      return true;
    }
  } else if (imageType != 2 && imageType != 3 && imageType != 10 && imageType != 11) {
    return true;
  }
  uint64_t start = 18 + uint64_t{h[0]};
  if (colorMapType == 1) {
    start += mapStart + uint64_t{mapLength} * ((mapBits + 7u) / 8u);
  }
  const uint64_t pixelBytes = (bitsPerPixel + 7u) / 8u;
  const uint64_t pixels = width * height;
  const uint64_t dataBytes = imageType >= 8 ? (pixels + 127) / 128 * (1 + pixelBytes) : pixels * pixelBytes;
  return fitsBytes(p_size, start + dataBytes) || refuseStated(p_stated, "tga", width, height);
}

// Binary PNM: the samples start after the one blank that ends the maximum value, 2 bytes a sample
// above 255. A maximum value above 65535 is held to the bound too: the library never takes the
// last byte of the bytes for a digit, so a header that runs to the end gives it one digit fewer, a
// value it accepts, and no pixel bytes.
// One line of a Radiance header as the library reads it from p_position into p_token: up to a
// line feed, the last byte of the bytes never part of it, at most 1023 bytes kept.
struct HdrToken {
  char m_text[1024];
};

const char* readHdrToken(const unsigned char* p_data, size_t p_size, size_t& p_position, HdrToken& p_token) {
  size_t length = 0;
  if (p_position < p_size) {
    char c = static_cast<char>(p_data[p_position++]);
    while (p_position < p_size && c != '\n') {
      p_token.m_text[length++] = c;
      if (length == sizeof(p_token.m_text) - 1) {
        while (p_position < p_size && p_data[p_position++] != '\n') {
        }
        break;
      }
      c = static_cast<char>(p_data[p_position++]);
    }
  }
  p_token.m_text[length] = 0;
  return p_token.m_text;
}

// A Radiance picture as the library reads it: header lines up to an empty one, the size line,
// then scanlines. It allocates the whole picture first, then reads each scanline as 4 bytes a
// pixel (a width below 8 or from 32768, or a scanline that does not open run-length encoded, from
// where every pixel of the picture is read so), or as its 4-byte opening and the 4 components in
// runs of at most 127 repeated bytes or copies of at most 128. Pixels read past the end of the
// bytes come from memory it never set. So the bytes must hold every plain pixel, and the
// run-length encoding the scanlines as they walk.
bool hdrHoldsPicture(const unsigned char* p_data, size_t p_size, zor::StatedPicture& p_stated) {
  if (!startsWith(p_data, p_size, "#?RADIANCE\n", 11) && !startsWith(p_data, p_size, "#?RGBE\n", 7)) {
    return true;
  }
  size_t position = 0;
  HdrToken token;
  (void)readHdrToken(p_data, p_size, position, token);
  bool valid = false;
  while (readHdrToken(p_data, p_size, position, token)[0] != 0) {
    valid = valid || strcmp(token.m_text, "FORMAT=32-bit_rle_rgbe") == 0;
  }
  const char* size = readHdrToken(p_data, p_size, position, token);
  if (!valid || strncmp(size, "-Y ", 3) != 0) {
    return true;
  }
  char* end = nullptr;
  const long height = strtol(size + 3, &end, 10);
  while (*end == ' ') {
    ++end;
  }
  if (strncmp(end, "+X ", 3) != 0) {
    return true;
  }
  const long width = strtol(end + 3, nullptr, 10);
  if (width <= 0 || height <= 0 || width > (1L << 24) || height > (1L << 24)) {
    return true;
  }
  const uint64_t pixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
  const auto refuse = [&] { return refuseStated(p_stated, "hdr", static_cast<uint64_t>(width), static_cast<uint64_t>(height)); };
  if (width < 8 || width >= 32768) {
    return fitsBytes(p_size - position, 4 * pixels) || refuse();
  }
  for (long row = 0; row < height; ++row) {
    if (p_size - position < 4) {
      return refuse();
    }
    const unsigned char* opening = p_data + position;
    if (opening[0] != 2 || opening[1] != 2 || (opening[2] & 0x80) != 0) {
      return fitsBytes(p_size - position, 4 * pixels) || refuse();
    }
    if ((uint32_t{opening[2]} << 8 | opening[3]) != static_cast<uint32_t>(width)) {
      return true;
    }
    position += 4;
    for (int component = 0; component < 4; ++component) {
      long left = width;
      while (left > 0) {
        if (position >= p_size) {
          return refuse();
        }
        unsigned count = p_data[position++];
        if (count > 128) {
          count -= 128;
          if (position >= p_size) {
            return refuse();
          }
          ++position;
        } else {
          // A copy of no bytes or past the scanline is refused as it is read.
          if (count == 0 || count > static_cast<unsigned long>(left)) {
            return true;
          }
          if (p_size - position < count) {
            return refuse();
          }
          position += count;
        }
        if (count > static_cast<unsigned long>(left)) {
          return true;
        }
        left -= static_cast<long>(count);
      }
    }
  }
  return true;
}

bool pnmHoldsPicture(const unsigned char* p_data, size_t p_size, zor::StatedPicture& p_stated) {
  if (p_size < 2 || p_data[0] != 'P' || (p_data[1] != '5' && p_data[1] != '6')) {
    return true;
  }
  int64_t values[3];
  size_t end = 0;
  if (!readPnmNumbers(p_data, p_size, values, end)) {
    return true;  // refused by the number check
  }
  const uint64_t width = static_cast<uint64_t>(values[0]);
  const uint64_t height = static_cast<uint64_t>(values[1]);
  const uint64_t sampleBytes = (p_data[1] == '6' ? 3 : 1) * (values[2] > 255 ? 2 : 1);
  const uint64_t required = addSaturated(end + 1, multiplySaturated(multiplySaturated(width, height), sampleBytes));
  return fitsBytes(p_size, required) || refuseStated(p_stated, "pnm", width, height);
}

// Where the library finds a JPEG's frame header: after the start-of-image marker, segments it
// knows (tables, restart interval, application data, comments) stepped over by their lengths, any
// byte before a marker's 0xFF skipped, fill bytes allowed. The frame header it reads is a
// baseline, extended or progressive one; on any other marker it stops, and so does the walk.
// p_frame is where the frame header's length field starts.
bool findJpegFrameHeader(const unsigned char* p_data, size_t p_size, size_t& p_frame) {
  size_t position = findJpegStartOfImageEnd(p_data, p_size);
  if (position == 0) {
    return false;
  }
  while (position < p_size) {
    if (p_data[position] != 0xFF) {
      ++position;
      continue;
    }
    while (position < p_size && p_data[position] == 0xFF) {
      ++position;
    }
    if (position + 2 >= p_size) {
      return false;
    }
    const unsigned char marker = p_data[position];
    if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
      p_frame = position + 1;
      return true;
    }
    const bool segment = marker == 0xC4 || marker == 0xDB || marker == 0xDD || marker == 0xFE ||
                         (marker >= 0xE0 && marker <= 0xEF);
    if (!segment) {
      return false;
    }
    position += 1 + ((size_t{p_data[position + 1]} << 8) | p_data[position + 2]);
  }
  return false;
}

// Every 8 x 8 block of a component is entropy-coded in a scan; the fewest bits one can take is
// a single Huffman code (a progressive first DC scan with a one-bit code; baseline blocks need two
// codes). Only the component with the fewest blocks is counted, for files whose other components
// go short, and its blocks are counted without the padding to whole MCUs, and the whole file
// against them, headers included.
bool jpegHoldsPicture(const unsigned char* p_data, size_t p_size, zor::StatedPicture& p_stated) {
  size_t frame = 0;
  if (!findJpegFrameHeader(p_data, p_size, frame)) {
    return true;
  }
  // Length, precision, height, width, component count, then three bytes a component.
  if (frame + 8 > p_size) {
    return true;
  }
  const uint64_t height = (uint64_t{p_data[frame + 3]} << 8) | p_data[frame + 4];
  const uint64_t width = (uint64_t{p_data[frame + 5]} << 8) | p_data[frame + 6];
  const size_t components = p_data[frame + 7];
  if (width == 0 || height == 0 || components == 0 || frame + 8 + 3 * components > p_size) {
    return true;
  }
  uint64_t maxHorizontal = 1;
  uint64_t maxVertical = 1;
  for (size_t i = 0; i < components; ++i) {
    const unsigned char sampling = p_data[frame + 9 + 3 * i];
    if ((sampling >> 4) == 0 || (sampling & 15) == 0) {
      return true;  // refused by the library
    }
    maxHorizontal = std::max<uint64_t>(maxHorizontal, sampling >> 4);
    maxVertical = std::max<uint64_t>(maxVertical, sampling & 15);
  }
  uint64_t fewestBlocks = UINT64_MAX;
  for (size_t i = 0; i < components; ++i) {
    const unsigned char sampling = p_data[frame + 9 + 3 * i];
    const uint64_t componentWidth = (width * (sampling >> 4) + maxHorizontal - 1) / maxHorizontal;
    const uint64_t componentHeight = (height * (sampling & 15) + maxVertical - 1) / maxVertical;
    fewestBlocks = std::min(fewestBlocks, ((componentWidth + 7) / 8) * ((componentHeight + 7) / 8));
  }
  return fitsBytes(p_size, (fewestBlocks + 7) / 8) || refuseStated(p_stated, "jpeg", width, height);
}

const uint32_t PNG_IHDR = 0x49484452;
const uint32_t PNG_PLTE = 0x504C5445;
const uint32_t PNG_TRNS = 0x74524E53;
const uint32_t PNG_CGBI = 0x43674249;

bool isPng(const unsigned char* p_data, size_t p_size) {
  return p_data != nullptr && startsWith(p_data, p_size, reinterpret_cast<const char*>(PNG_SIGNATURE),
                                         sizeof(PNG_SIGNATURE));
}

// Walks the chunks as the library reads them, each its length and type, its stated length of
// body and a CRC, up to the end chunk or the end of the bytes. p_visit(position, length, type)
// sees every chunk before the end chunk whose length and type are within the bytes, and ends the
// walk by returning false.
template <typename Visit>
void walkPngChunks(const unsigned char* p_data, size_t p_size, Visit p_visit) {
  size_t position = sizeof(PNG_SIGNATURE);
  while (position + 8 <= p_size) {
    const uint32_t length = readBigEndian32(p_data + position);
    const uint32_t type = readBigEndian32(p_data + position + 4);
    if (type == PNG_IEND || !p_visit(position, length, type)) {
      return;
    }
    if (p_size - position < PNG_CHUNK_FRAME || length > p_size - position - PNG_CHUNK_FRAME) {
      return;  // the bytes end inside this chunk
    }
    position += PNG_CHUNK_FRAME + length;
  }
}

bool pngChunksWithinBytes(const unsigned char* p_data, size_t p_size) {
  bool within = true;
  walkPngChunks(p_data, p_size, [&](size_t p_position, uint32_t p_length, uint32_t) {
    // The body must be there; a CRC cut by the end reads as zeros and reserves nothing.
    within = p_length <= p_size - p_position - 8;
    return within;
  });
  return within;
}

bool onlyKnownCriticalPngChunks(const unsigned char* p_data, size_t p_size) {
  bool known = true;
  walkPngChunks(p_data, p_size, [&](size_t, uint32_t, uint32_t p_type) {
    // Bit 5 of the first letter marks an ancillary chunk, which the library steps over.
    const bool critical = (p_type & (uint32_t{1} << 29)) == 0;
    known = !critical || p_type == PNG_IHDR || p_type == PNG_PLTE || p_type == PNG_IDAT || p_type == PNG_CGBI;
    return known;
  });
  return known;
}

// The library's own channel count for each colour type it decodes (grey, RGB, palette index,
// grey and alpha, RGBA); 0 for the types it refuses.
uint64_t pngChannels(unsigned char p_colorType) {
  switch (p_colorType) {
    case 0:
    case 3:
      return 1;
    case 2:
      return 3;
    case 4:
      return 2;
    case 6:
      return 4;
    default:
      return 0;
  }
}

// The bytes a PNG's image data inflates to: each row a filter byte and its pixels at p_bitsPerPixel,
// packed to whole bytes. An interlaced picture is seven pictures, one a pass, each of the pixels
// its pass takes; a pass without pixels has no rows.
uint64_t pngInflatedSize(uint64_t p_width, uint64_t p_height, uint64_t p_bitsPerPixel, bool p_interlaced) {
  const auto picture = [p_bitsPerPixel](uint64_t p_columns, uint64_t p_rows) {
    if (p_columns == 0 || p_rows == 0) {
      return uint64_t{0};
    }
    return multiplySaturated(p_rows, 1 + (p_columns * p_bitsPerPixel + 7) / 8);
  };
  if (!p_interlaced) {
    return picture(p_width, p_height);
  }
  // First column and row of each pass, and its steps across and down.
  static const unsigned char PASSES[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                             {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  uint64_t size = 0;
  for (const unsigned char(&pass)[4] : PASSES) {
    const uint64_t columns = p_width > pass[0] ? (p_width - pass[0] + pass[2] - 1) / pass[2] : 0;
    const uint64_t rows = p_height > pass[1] ? (p_height - pass[1] + pass[3] - 1) / pass[3] : 0;
    size = addSaturated(size, picture(columns, rows));
  }
  return size;
}

// The library reads the first header chunk and the image data of every IDAT chunk up to the end
// chunk; the image data must inflate to the rows the header states, and reaches no further than
// deflate's most for its bytes. A valid PNG's data stays within that bound, its zlib header,
// checksum and block headers taking bytes that inflate to nothing. The check comes before the
// library reserves the rows' bytes for the inflated data.
bool pngHoldsPicture(const unsigned char* p_data, size_t p_size, zor::StatedPicture& p_stated) {
  if (!isPng(p_data, p_size)) {
    return true;
  }
  size_t header = 0;
  uint64_t dataBytes = 0;
  walkPngChunks(p_data, p_size, [&](size_t p_position, uint32_t p_length, uint32_t p_type) {
    if (p_type == PNG_IHDR && header == 0) {
      header = p_length == 13 && p_size - p_position >= 8 + 13 ? p_position : SIZE_MAX;
    } else if (p_type == PNG_IDAT) {
      // A chunk cut by the end holds only what is there.
      dataBytes += std::min<uint64_t>(p_length, p_size - p_position - 8);
    }
    return true;
  });
  // Without image data the library fails on its own, before it reserves anything.
  if (header == 0 || header == SIZE_MAX || dataBytes == 0) {
    return true;  // refused by the library
  }
  const unsigned char* fields = p_data + header + 8;
  const uint64_t width = readBigEndian32(fields);
  const uint64_t height = readBigEndian32(fields + 4);
  const unsigned char depth = fields[8];
  const uint64_t channels = pngChannels(fields[9]);
  const unsigned char interlace = fields[12];
  if (channels == 0 || (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16) || interlace > 1) {
    return true;  // refused by the library
  }
  const uint64_t inflated = pngInflatedSize(width, height, channels * depth, interlace == 1);
  return inflated <= zor_getDecompressBound(zor::String("zip"), dataBytes) ||
         refuseStated(p_stated, "png", width, height);
}

}  // namespace zor_image_bytes_checks

zor::bool_t zor_hasImageFormatSignature(const zor::String& p_format, const unsigned char* p_data, size_t p_size) {
  if (p_data == nullptr && p_size != 0) {
    return FALSE;
  }
  return zor_image_bytes_checks::hasSignature(p_format, p_data, p_size) ? TRUE : FALSE;
}

zor::bool_t zor_hasPnmNumbersInRange(const unsigned char* p_data, size_t p_size) {
  if (p_data == nullptr || p_size < 2 || p_data[0] != 'P' || (p_data[1] != '5' && p_data[1] != '6')) {
    return TRUE;
  }
  return zor_image_bytes_checks::pnmNumbersInRange(p_data, p_size) ? TRUE : FALSE;
}

zor::bool_t zor_hasJpegHuffmanTablesInRange(const unsigned char* p_data, size_t p_size) {
  // The library takes fill bytes before the start-of-image marker too.
  const size_t start = zor_image_bytes_checks::findJpegStartOfImageEnd(p_data, p_size);
  if (start == 0) {
    return TRUE;
  }
  return zor_image_bytes_checks::jpegHuffmanTablesInRange(p_data, p_size, start) ? TRUE : FALSE;
}

zor::bool_t zor_copyPngWithoutLeadingEmptyIdat(const unsigned char* p_data, size_t p_size,
                                               zor::Array<unsigned char>& p_copy) {
  namespace checks = zor_image_bytes_checks;
  const size_t signatureSize = sizeof(checks::PNG_SIGNATURE);
  if (p_data == nullptr ||
      !checks::startsWith(p_data, p_size, reinterpret_cast<const char*>(checks::PNG_SIGNATURE), signatureSize)) {
    return FALSE;
  }
  size_t emptyCount = 0;
  const size_t dataStart = checks::findFirstPngData(p_data, p_size, emptyCount);
  if (emptyCount == 0) {
    return FALSE;
  }
  p_copy.clear();
  p_copy.pushBackRange(p_data, signatureSize);
  size_t position = signatureSize;
  // Every IDAT chunk before dataStart is empty.
  while (position < dataStart) {
    const size_t end = position + checks::PNG_CHUNK_FRAME + checks::readBigEndian32(p_data + position);
    const size_t chunkEnd = end < p_size ? end : p_size;
    if (checks::readBigEndian32(p_data + position + 4) != checks::PNG_IDAT) {
      p_copy.pushBackRange(p_data + position, chunkEnd - position);
    }
    position = chunkEnd;
  }
  p_copy.pushBackRange(p_data + position, p_size - position);
  return TRUE;
}

zor::bool_t zor_hasBytesForStatedPicture(const unsigned char* p_data, size_t p_size, zor::StatedPicture& p_stated) {
  namespace checks = zor_image_bytes_checks;
  if (p_data == nullptr) {
    return TRUE;
  }
  return checks::bmpHoldsPicture(p_data, p_size, p_stated) && checks::tgaHoldsPicture(p_data, p_size, p_stated) &&
                 checks::hdrHoldsPicture(p_data, p_size, p_stated) &&
                 checks::pnmHoldsPicture(p_data, p_size, p_stated) &&
                 checks::jpegHoldsPicture(p_data, p_size, p_stated) &&
                 checks::pngHoldsPicture(p_data, p_size, p_stated)
             ? TRUE
             : FALSE;
}

zor::bool_t zor_hasPngChunksWithinBytes(const unsigned char* p_data, size_t p_size) {
  namespace checks = zor_image_bytes_checks;
  return !checks::isPng(p_data, p_size) || checks::pngChunksWithinBytes(p_data, p_size) ? TRUE : FALSE;
}

zor::bool_t zor_hasOnlyKnownCriticalPngChunks(const unsigned char* p_data, size_t p_size) {
  namespace checks = zor_image_bytes_checks;
  return !checks::isPng(p_data, p_size) || checks::onlyKnownCriticalPngChunks(p_data, p_size) ? TRUE : FALSE;
}

zor::bool_t zor_copyPngIndicesAsGrey(const unsigned char* p_data, size_t p_size, zor::Array<unsigned char>& p_copy,
                                     uint32_t& p_entries, uint32_t& p_depth) {
  namespace checks = zor_image_bytes_checks;
  if (!checks::isPng(p_data, p_size)) {
    return FALSE;
  }
  size_t header = 0;
  uint32_t paletteBytes = UINT32_MAX;
  zor::Array<size_t> transparencies;
  checks::walkPngChunks(p_data, p_size, [&](size_t p_position, uint32_t p_length, uint32_t p_type) {
    if (p_type == checks::PNG_IHDR && header == 0 && p_length == 13 && p_size - p_position >= 8 + 13) {
      header = p_position;
    } else if (p_type == checks::PNG_PLTE) {
      // The library keeps the last palette it reads.
      paletteBytes = p_length;
    } else if (p_type == checks::PNG_TRNS) {
      transparencies.pushBack(p_position);
    }
    return true;
  });
  // Bit depth and colour type follow the width and the height.
  const size_t depthAt = header + 8 + 8;
  if (header == 0 || p_data[depthAt + 1] != 3 || paletteBytes > 256 * 3 || paletteBytes % 3 != 0) {
    return FALSE;
  }
  const uint32_t depth = p_data[depthAt];
  const uint32_t entries = paletteBytes / 3;
  if ((depth != 1 && depth != 2 && depth != 4 && depth != 8) || entries >= (uint32_t{1} << depth)) {
    return FALSE;
  }
  p_copy.clear();
  p_copy.pushBackRange(p_data, p_size);
  p_copy[depthAt + 1] = 0;
  // A name the library does not know, with the letter cases of an ancillary chunk: stepped over.
  for (size_t i = 0; i < transparencies.getSize(); ++i) {
    p_copy[transparencies[i] + 7] = 's';
  }
  p_entries = entries;
  p_depth = depth;
  return TRUE;
}
