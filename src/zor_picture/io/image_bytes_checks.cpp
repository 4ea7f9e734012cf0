#include "zor_picture/io/image_bytes_checks.h"

#include <climits>
#include <cstring>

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
bool jpegHuffmanTablesInRange(const unsigned char* p_data, size_t p_size) {
  size_t position = 2;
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

// Walks the three header numbers as stb_image reads them: blanks and '#' comments to the end of
// the line before each, then the digits.
bool pnmNumbersInRange(const unsigned char* p_data, size_t p_size) {
  size_t position = 2;
  for (int number = 0; number < 3; ++number) {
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
    int64_t value = 0;
    while (position < p_size && p_data[position] >= '0' && p_data[position] <= '9') {
      value = value * 10 + (p_data[position] - '0');
      if (value > INT_MAX) {
        return false;
      }
      ++position;
    }
  }
  return true;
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

}  // namespace zor_image_bytes_checks

zor::bool_t zor_isDecodedImageSizeAllowed(uint64_t p_width, uint64_t p_height) {
  // Each side fits 32 bits, so the product cannot overflow 64.
  const uint64_t limit = uint64_t{ZOR_MAX_DECODED_IMAGE_SIDE} * ZOR_MAX_DECODED_IMAGE_SIDE;
  return p_width <= UINT32_MAX && p_height <= UINT32_MAX && p_width * p_height <= limit;
}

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
  if (p_data == nullptr || p_size < 2 || p_data[0] != 0xFF || p_data[1] != 0xD8) {
    return TRUE;
  }
  return zor_image_bytes_checks::jpegHuffmanTablesInRange(p_data, p_size) ? TRUE : FALSE;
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
