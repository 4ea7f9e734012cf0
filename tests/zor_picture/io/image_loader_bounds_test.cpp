// What the stb_image loaders refuse before the decoder allocates or reads past the bytes: headers
// stating more pixels than their bytes can hold, PNG chunks that run past the end or that the
// decoder does not know, palette indices past the palette and pictures with a side of 0; and
// real files at the edge of each bound (run-length TGA, flat JPEG at large sizes) still load.
#include <gtest/gtest.h>
#include <turbojpeg.h>
#include <zlib.h>
// zlib's configuration defines FAR for old compilers, a name the framework's anchor enums use.
#undef FAR

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "zor_common/compression/compression.h"
#include "zor_picture/io/image_bytes_checks.h"
#include "zor_picture/io/image_io_fixture.h"

namespace zor_image_loader_bounds_test {

using zor::PixelFormatEnum;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_image_io_test::Bytes;
using zor_image_io_test::fixturePath;
using zor_image_io_test::readFile;

void appendLittleEndian(Bytes& p_bytes, uint32_t p_value, int p_count) {
  for (int i = 0; i < p_count; ++i) {
    p_bytes.push_back(static_cast<uint8_t>(p_value >> (8 * i)));
  }
}

void appendBigEndian(Bytes& p_bytes, uint32_t p_value, int p_count) {
  for (int i = p_count - 1; i >= 0; --i) {
    p_bytes.push_back(static_cast<uint8_t>(p_value >> (8 * i)));
  }
}

Bytes operator+(Bytes p_left, const Bytes& p_right) {
  p_left.insert(p_left.end(), p_right.begin(), p_right.end());
  return p_left;
}

// A BMP with a 40-byte header and no palette, the pixels right after it.
Bytes bmpHeader(uint32_t p_width, int32_t p_height, uint32_t p_bitsPerPixel) {
  Bytes bytes = {'B', 'M'};
  appendLittleEndian(bytes, 0, 4);   // file size, not read
  appendLittleEndian(bytes, 0, 4);   // reserved
  appendLittleEndian(bytes, 54, 4);  // pixel offset
  appendLittleEndian(bytes, 40, 4);
  appendLittleEndian(bytes, p_width, 4);
  appendLittleEndian(bytes, static_cast<uint32_t>(p_height), 4);
  appendLittleEndian(bytes, 1, 2);
  appendLittleEndian(bytes, p_bitsPerPixel, 2);
  appendLittleEndian(bytes, 0, 4);  // no compression
  for (int i = 0; i < 5; ++i) {
    appendLittleEndian(bytes, 0, 4);
  }
  return bytes;
}

// A BMP of any header size the decoder knows, its palette (4-byte entries, 3-byte ones after a
// 12-byte header) or its bit-field masks after the header, the pixels right after those.
struct BmpForm {
  uint32_t m_headerSize;
  uint32_t m_bitsPerPixel;
  int32_t m_compression;
  uint32_t m_paletteEntries;
  // Red, green, blue and alpha: after a header of 40 bytes for compression 3 (no alpha), inside
  // one of 108 or 124 bytes.
  uint32_t m_masks[4];
};

Bytes bmpOf(const BmpForm& p_form, uint32_t p_width, int32_t p_height) {
  const bool small = p_form.m_headerSize == 12;
  const uint32_t maskBytes = p_form.m_headerSize == 40 && p_form.m_compression == 3 ? 12 : 0;
  const uint32_t offset = 14 + p_form.m_headerSize + maskBytes + p_form.m_paletteEntries * (small ? 3 : 4);
  Bytes bytes = {'B', 'M'};
  appendLittleEndian(bytes, 0, 4);  // file size, not read
  appendLittleEndian(bytes, 0, 4);  // reserved
  appendLittleEndian(bytes, offset, 4);
  appendLittleEndian(bytes, p_form.m_headerSize, 4);
  appendLittleEndian(bytes, p_width, small ? 2 : 4);
  appendLittleEndian(bytes, static_cast<uint32_t>(p_height), small ? 2 : 4);
  appendLittleEndian(bytes, 1, 2);
  appendLittleEndian(bytes, p_form.m_bitsPerPixel, 2);
  if (!small) {
    appendLittleEndian(bytes, static_cast<uint32_t>(p_form.m_compression), 4);
    for (int i = 0; i < 5; ++i) {
      appendLittleEndian(bytes, 0, 4);
    }
    const int masks = p_form.m_headerSize >= 108 ? 4 : (maskBytes != 0 ? 3 : 0);
    for (int i = 0; i < masks; ++i) {
      appendLittleEndian(bytes, p_form.m_masks[i], 4);
    }
    bytes.resize(14 + p_form.m_headerSize + maskBytes, 0);
  }
  for (uint32_t i = 0; i < p_form.m_paletteEntries; ++i) {
    bytes.insert(bytes.end(), {static_cast<uint8_t>(i), 20, 30});
    if (!small) {
      bytes.push_back(0);
    }
  }
  return bytes;
}

// A true-colour TGA header, p_type 2 (plain) or 10 (run-length), without image ID or map.
Bytes tgaHeader(uint8_t p_type, uint32_t p_width, uint32_t p_height, uint8_t p_bitsPerPixel) {
  Bytes bytes = {0, 0, p_type, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  appendLittleEndian(bytes, p_width, 2);
  appendLittleEndian(bytes, p_height, 2);
  bytes.push_back(p_bitsPerPixel);
  bytes.push_back(0);
  return bytes;
}

Bytes pngChunk(const char* p_type, const Bytes& p_body) {
  Bytes typed(p_type, p_type + 4);
  typed = typed + p_body;
  Bytes chunk;
  appendBigEndian(chunk, static_cast<uint32_t>(p_body.size()), 4);
  chunk = chunk + typed;
  appendBigEndian(chunk, static_cast<uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))), 4);
  return chunk;
}

const Bytes kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

Bytes ihdrOf(uint32_t p_width, uint32_t p_height, uint8_t p_depth, uint8_t p_colorType, uint8_t p_interlace = 0) {
  Bytes body;
  appendBigEndian(body, p_width, 4);
  appendBigEndian(body, p_height, 4);
  body.insert(body.end(), {p_depth, p_colorType, 0, 0, p_interlace});
  return pngChunk("IHDR", body);
}

// zlib's densest stream of p_raw.
Bytes zlibOf(const Bytes& p_raw) {
  uLongf size = compressBound(static_cast<uLong>(p_raw.size()));
  Bytes stream(size);
  EXPECT_EQ(compress2(stream.data(), &size, p_raw.data(), static_cast<uLong>(p_raw.size()), Z_BEST_COMPRESSION), Z_OK);
  stream.resize(size);
  return stream;
}

// A PNG of p_data as its image data, in IDAT chunks of at most 300 bytes; a palette PNG has a
// palette of one entry.
Bytes pngOf(uint32_t p_width, uint32_t p_height, uint8_t p_depth, uint8_t p_colorType, uint8_t p_interlace,
            const Bytes& p_data) {
  Bytes png = kPngSignature + ihdrOf(p_width, p_height, p_depth, p_colorType, p_interlace);
  if (p_colorType == 3) {
    png = png + pngChunk("PLTE", {10, 20, 30});
  }
  for (size_t start = 0; start < p_data.size(); start += 300) {
    const size_t end = std::min(p_data.size(), start + 300);
    png = png + pngChunk("IDAT", Bytes(p_data.begin() + static_cast<std::ptrdiff_t>(start),
                                       p_data.begin() + static_cast<std::ptrdiff_t>(end)));
  }
  return png + pngChunk("IEND", {});
}

// A palette PNG of one row per p_indices row, the indices packed at p_depth bits, each row with
// filter type p_filter over the packed bytes (1: each byte less the one before it).
Bytes palettePng(uint8_t p_depth, const Bytes& p_palette, const Bytes& p_alpha,
                 const std::vector<Bytes>& p_indices, uint8_t p_filter = 0) {
  Bytes raw;
  for (const Bytes& row : p_indices) {
    Bytes packed((row.size() * p_depth + 7) / 8, 0);
    for (size_t x = 0; x < row.size(); ++x) {
      const size_t bit = x * p_depth;
      packed[bit / 8] = static_cast<uint8_t>(packed[bit / 8] | (row[x] << (8 - p_depth - bit % 8)));
    }
    raw.push_back(p_filter);
    for (size_t i = 0; i < packed.size(); ++i) {
      raw.push_back(p_filter == 1 && i > 0 ? static_cast<uint8_t>(packed[i] - packed[i - 1]) : packed[i]);
    }
  }
  zor::Array<unsigned char> compressed;
  EXPECT_NE(zor_compressZIP(raw.data(), raw.size(), compressed, TRUE), 0u);
  Bytes png = kPngSignature + ihdrOf(static_cast<uint32_t>(p_indices[0].size()),
                                     static_cast<uint32_t>(p_indices.size()), p_depth, 3) +
              pngChunk("PLTE", p_palette);
  if (!p_alpha.empty()) {
    png = png + pngChunk("tRNS", p_alpha);
  }
  return png + pngChunk("IDAT", zor_image_io_test::toBytes(compressed)) + pngChunk("IEND", {});
}

// rgb.jpg: an 8 x 8 baseline JPEG, three components at full resolution, its frame header's height
// at 163 and width at 165, its scan data from 623 to the end marker.
Bytes jpegStating(uint32_t p_width, uint32_t p_height, size_t p_keep) {
  Bytes jpeg = readFile(fixturePath("rgb.jpg"));
  jpeg[163] = static_cast<uint8_t>(p_height >> 8);
  jpeg[164] = static_cast<uint8_t>(p_height);
  jpeg[165] = static_cast<uint8_t>(p_width >> 8);
  jpeg[166] = static_cast<uint8_t>(p_width);
  jpeg.resize(p_keep);
  return jpeg;
}

struct RefusalCase {
  const char* m_name;
  Bytes m_bytes;
  const char* m_format;
  const char* m_line;
};

class ImageLoaderBounds : public zor_image_io_test::ImageIo {
 protected:
  void expectRefusals(const std::vector<RefusalCase>& p_cases) {
    for (const RefusalCase& c : p_cases) {
      SCOPED_TRACE(c.m_name);
      zor::IImage* image = nullptr;
      const std::string log = captureStdout([&] { image = importData(c.m_bytes, c.m_format); });
      EXPECT_EQ(image, nullptr);
      EXPECT_TRUE(contains(log, c.m_line)) << log;
    }
  }

  // A flat p_width x p_height picture of p_channels channels encoded by libjpeg-turbo.
  Bytes turboJpeg(uint32_t p_width, uint32_t p_height, int p_subsampling, int p_flags) {
    const int format = p_subsampling == TJSAMP_GRAY ? TJPF_GRAY : TJPF_RGB;
    const Bytes pixels(size_t{p_width} * p_height * tjPixelSize[format], 90);
    tjhandle encoder = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    EXPECT_EQ(tjCompress2(encoder, pixels.data(), static_cast<int>(p_width), 0, static_cast<int>(p_height), format,
                          &jpeg, &size, p_subsampling, 75, p_flags),
              0)
        << tjGetErrorStr2(encoder);
    Bytes bytes(jpeg, jpeg + size);
    tjFree(jpeg);
    tjDestroy(encoder);
    return bytes;
  }

  Bytes savedFlat(uint32_t p_width, uint32_t p_height, const char* p_format) {
    zor::Image* image = makeImage(p_width, p_height, PixelFormatEnum::RGB_24, Bytes(size_t{p_width} * p_height * 3, 90));
    zor::Array<unsigned char> data;
    EXPECT_TRUE(zor_exportToData(ZOR_IMAGE_CLASS_GUID, image, data, zor::String(p_format), nullptr));
    return zor_image_io_test::toBytes(data);
  }
};

// The decoder reads zeros past the end of a BMP, TGA or PNM, and allocates a JPEG's whole picture
// before it finds the scans missing.
TEST_F(ImageLoaderBounds, HeadersStatingMoreThanTheBytesHoldAreRefused) {
  expectRefusals({
      {"bmp header alone", bmpHeader(16384, 16384, 24), "bmp",
       "Unable to load image (format:bmp) from data: 54 bytes cannot hold a 16384x16384 bmp image"},
      // Rows of 8 bytes (6 and the padding): the first row and 5 bytes of the last.
      {"bmp cut in its last row", bmpHeader(2, 2, 24) + Bytes(13, 7), "bmp",
       "Unable to load image (format:bmp) from data: 67 bytes cannot hold a 2x2 bmp image"},
      {"tga header alone", tgaHeader(2, 16384, 16384, 32), "tga",
       "Unable to load image (format:tga) from data: 18 bytes cannot hold a 16384x16384 tga image"},
      // One packet of a repeated pixel stands for 128 pixels at most.
      {"run-length tga of one packet", tgaHeader(10, 13113, 12848, 24) + Bytes{0xFF, 1, 2, 3}, "tga",
       "Unable to load image (format:tga) from data: 22 bytes cannot hold a 13113x12848 tga image"},
      {"run-length tga one packet short", tgaHeader(10, 257, 1, 24) + Bytes{0xFF, 1, 2, 3, 0xFF, 1, 2, 3}, "???",
       "Unable to load image (format:?\?\?) from data: 26 bytes cannot hold a 257x1 tga image"},
      {"ppm header and one pixel", zor_image_io_test::toBytesOf("P6\n4096 4096\n255\n\x01\x02\x03"), "ppm",
       "Unable to load image (format:ppm) from data: 20 bytes cannot hold a 4096x4096 pnm image"},
      {"16-bit pgm a byte short", zor_image_io_test::toBytesOf("P5 2 1 65535\n\x01\x02\x03"), "pgm",
       "Unable to load image (format:pgm) from data: 16 bytes cannot hold a 2x1 pnm image"},
      // The decoder never reads the last byte of the bytes as a digit: a maximum value that runs to
      // the end is a digit shorter to it, within its range, and no pixel byte follows.
      {"pgm header to the end", zor_image_io_test::toBytesOf("P55\v1 111711"), "pgm",
       "Unable to load image (format:pgm) from data: 12 bytes cannot hold a 5x1 pnm image"},
      {"ppm header to the end after a comment", zor_image_io_test::toBytesOf("P6#x\n3\f1\r655350"), "???",
       "Unable to load image (format:?\?\?) from data: 15 bytes cannot hold a 3x1 pnm image"},
      {"pgm header to the end, tabs between its fields", zor_image_io_test::toBytesOf("P5\t2\t1\t255"), "pnm",
       "Unable to load image (format:pnm) from data: 10 bytes cannot hold a 2x1 pnm image"},
      // The size line runs to the end of the bytes, so no pixel follows it.
      {"hdr size line to the end", zor_image_io_test::toBytesOf("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 1 +X 1)\x80@ \x81"),
       "hdr", "Unable to load image (format:hdr) from data: 49 bytes cannot hold a 1x1 hdr image"},
      {"hdr of plain pixels a byte short", zor_image_io_test::toBytesOf("#?RGBE\nFORMAT=32-bit_rle_rgbe\n\n-Y 1 +X 2\n1234567"),
       "???", "Unable to load image (format:?\?\?) from data: 48 bytes cannot hold a 2x1 hdr image"},
      // One run-length scanline: each component in one run of 16 bytes, of a stated 16384.
      {"hdr of one run-length scanline", zor_image_io_test::toBytesOf("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 16384 +X 16\n") +
                                             Bytes{2, 2, 0, 16, 144, 1, 144, 2, 144, 3, 144, 4},
       "hdr", "Unable to load image (format:hdr) from data: 62 bytes cannot hold a 16x16384 hdr image"},
      {"jpeg without scan data", jpegStating(16384, 16384, 623), "jpg",
       "Unable to load image (format:jpg) from data: 623 bytes cannot hold a 16384x16384 jpeg image"},
  });
}

TEST_F(ImageLoaderBounds, FilesAtTheEdgeOfTheBoundsLoad) {
  struct LoadCase {
    const char* m_name;
    Bytes m_bytes;
    const char* m_format;
    uint32_t m_width;
    uint32_t m_height;
  };
  const LoadCase cases[] = {
      // The last row's padding is not needed.
      {"bmp without the last row's padding", bmpHeader(2, 2, 24) + Bytes(14, 7), "bmp", 2, 2},
      // A negative height stores the rows top-down.
      {"bmp stored top-down", bmpHeader(2, -2, 24) + Bytes(14, 7), "bmp", 2, 2},
      {"pgm of exactly its samples", zor_image_io_test::toBytesOf("P5 2 1 65535\n\x01\x02\x03\x04"), "pgm", 2, 1},
      {"pgm of exactly its samples, every kind of blank and a comment between its fields",
       zor_image_io_test::toBytesOf("P5\v2\f#c\r1\t255\n\x01\x02"), "pgm", 2, 1},
      // The saver writes flat rows as packets of 128 pixels, 4 bytes each: the tightest a TGA can be.
      {"run-length tga of a flat picture", savedFlat(1024, 512, "tga"), "tga", 1024, 512},
      // A flat grey picture, progressive with optimised tables: its first DC scan takes a bit a block.
      {"progressive grey jpeg", turboJpeg(2048, 2048, TJSAMP_GRAY, TJFLAG_PROGRESSIVE), "jpg", 2048, 2048},
      {"progressive 4:2:0 jpeg", turboJpeg(2048, 1024, TJSAMP_420, TJFLAG_PROGRESSIVE), "jpg", 2048, 1024},
      {"baseline 4:4:4 jpeg", turboJpeg(1024, 1024, TJSAMP_444, 0), "jpg", 1024, 1024},
      {"jpeg of the saver", savedFlat(1024, 1024, "jpg"), "jpg", 1024, 1024},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.m_name);
    zor::IImage* image = importData(c.m_bytes, c.m_format);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), c.m_width);
    EXPECT_EQ(image->getHeight(), c.m_height);
  }
}

// A BMP's rows start at its pixel offset, each padded to 4 bytes but the last; plain rows and
// rows read through bit-field masks alike. The decoder refuses run-length data before it
// allocates, and allocates the whole picture before it finds a depth, a palette or masks it
// cannot decode.
TEST_F(ImageLoaderBounds, BmpStatingMoreRowsThanItsBytesHoldIsRefused) {
  // The peer's 79 bytes: 2 bits a pixel, six palette entries and a byte.
  const Bytes peer = bmpOf({40, 2, 0, 6, {}}, 26119, 8197) + Bytes{0x5A};
  ASSERT_EQ(peer.size(), 79u);
  const Bytes rle8 = bmpOf({40, 8, 1, 256, {}}, 16384, 16384) + Bytes{0, 1};
  const Bytes rle4 = bmpOf({40, 4, 2, 16, {}}, 16384, 16384) + Bytes{0, 1};
  expectRefusals({
      {"the peer's 79 bytes", peer, "bmp",
       "Unable to load image (format:bmp) from data: 79 bytes cannot hold a 26119x8197 bmp image"},
      // The size query already finds no format that takes run-length data.
      {"run-length, 8 bits", rle8, "bmp", "Unable to load image (format:bmp) from data with error:unknown image type"},
      {"8 bits without a palette", bmpOf({40, 8, 0, 0, {}}, 4096, 4096) + Bytes(64, 1), "bmp",
       "Unable to load image (format:bmp) from data: 118 bytes cannot hold a 4096x4096 bmp image"},
      {"bit fields of 9 bits", bmpOf({40, 16, 3, 0, {0x1FF, 0x3E00, 0x7C000}}, 1, 1) + Bytes{1, 2}, "bmp",
       "Unable to load image (format:bmp) from data: 68 bytes cannot hold a 1x1 bmp image"},
      {"run-length, 4 bits", rle4, "bmp", "Unable to load image (format:bmp) from data with error:unknown image type"},
      {"16 bits after a 12-byte header", bmpOf({12, 16, 0, 0, {}}, 1, 1) + Bytes{1, 2}, "???",
       "Unable to load image (format:?\?\?) from data: 28 bytes cannot hold a 1x1 bmp image"},
  });

  struct BoundCase {
    const char* m_name;
    BmpForm m_form;
    uint32_t m_width;
    int32_t m_height;
    // The bytes of one row and of its padding.
    size_t m_rowBytes;
    size_t m_padding;
  };
  const BoundCase cases[] = {
      {"1 bit", {40, 1, 0, 2, {}}, 9, 3, 2, 2},
      {"4 bits", {40, 4, 0, 16, {}}, 3, 3, 2, 2},
      {"8 bits", {40, 8, 0, 256, {}}, 5, 2, 5, 3},
      // The decoder counts four entries fewer than a 12-byte header's palette holds.
      {"8 bits after a 12-byte header", {12, 8, 0, 8, {}}, 6, 2, 6, 2},
      {"16 bits, plain", {40, 16, 0, 0, {}}, 3, 2, 6, 2},
      {"24 bits, plain", {40, 24, 0, 0, {}}, 3, 2, 9, 3},
      {"24 bits after a 12-byte header", {12, 24, 0, 0, {}}, 1, 3, 3, 1},
      {"24 bits stored top-down", {40, 24, 0, 0, {}}, 3, -2, 9, 3},
      {"32 bits, plain", {40, 32, 0, 0, {}}, 2, 2, 8, 0},
      {"16 bits, bit fields", {40, 16, 3, 0, {0xF800, 0x07E0, 0x001F}}, 1, 3, 2, 2},
      {"32 bits, bit fields", {40, 32, 3, 0, {0xFF, 0xFF00, 0xFF0000}}, 2, 2, 8, 0},
      {"32 bits, bit fields with alpha in a 108-byte header", {108, 32, 3, 0, {0xFF, 0xFF00, 0xFF0000, 0xFF000000}},
       2, 2, 8, 0},
      {"32 bits, plain, in a 124-byte header", {124, 32, 0, 0, {}}, 2, 2, 8, 0},
      // The decoder takes a negative compression as plain rows read through the header's masks,
      // and a depth past 16 other than 24 as 32-bit words.
      {"20 bits read as words through the header's masks", {108, 20, -1, 0, {0xFF, 0xFF00, 0xFF0000, 0}}, 3, 2, 12,
       0},
  };
  for (const BoundCase& c : cases) {
    SCOPED_TRACE(c.m_name);
    const size_t rows = static_cast<size_t>(c.m_height < 0 ? -c.m_height : c.m_height);
    const Bytes header = bmpOf(c.m_form, c.m_width, c.m_height);
    // Index 0 or 1 where the pixels name palette entries.
    const Bytes within = header + Bytes((rows - 1) * (c.m_rowBytes + c.m_padding) + c.m_rowBytes, 0x01);
    zor::IImage* image = importData(within, "bmp");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), c.m_width);
    EXPECT_EQ(image->getHeight(), rows);
    const Bytes beyond(within.begin(), within.end() - 1);
    const std::string line = "Unable to load image (format:bmp) from data: " + std::to_string(beyond.size()) +
                             " bytes cannot hold a " + std::to_string(c.m_width) + "x" + std::to_string(rows) +
                             " bmp image";
    expectRefusals({{c.m_name, beyond, "bmp", line.c_str()}});
  }
}

// The decoder would reserve a chunk's stated length for the image data before reading it, and
// name a critical chunk it does not know in a buffer that every thread shares.
TEST_F(ImageLoaderBounds, PngChunksPastTheEndOrOfUnknownCriticalTypesAreRefused) {
  const Bytes header = kPngSignature + ihdrOf(1, 1, 8, 0);
  Bytes hugeData;
  appendBigEndian(hugeData, 0x7FFFFFF0u, 4);
  hugeData.insert(hugeData.end(), {'I', 'D', 'A', 'T'});
  const Bytes gray = readFile(fixturePath("gray.png"));
  // gray.png: the signature, its header chunk, then the rest from byte 33.
  const Bytes grayHeader(gray.begin(), gray.begin() + 33);
  const Bytes grayRest(gray.begin() + 33, gray.end());
  Bytes textPastEnd = pngChunk("tEXt", zor_image_io_test::toBytesOf("Comment"));
  textPastEnd[3] = 200;
  expectRefusals({
      {"41 bytes stating 2 GiB of image data", header + hugeData, "png",
       "Unable to load image (format:png) from data: a png chunk runs past the end of the bytes"},
      {"an ancillary chunk past the end", grayHeader + textPastEnd + grayRest, "???",
       "Unable to load image (format:?\?\?) from data: a png chunk runs past the end of the bytes"},
      {"an unknown critical chunk", grayHeader + pngChunk("ZZZZ", {1, 2}) + grayRest, "png",
       "Unable to load image (format:png) from data: a png chunk is of a critical type the decoder does not know"},
  });
  // Unknown ancillary chunks are the decoder's to step over.
  zor::IImage* image = importData(grayHeader + pngChunk("zzZZ", {1, 2}) + grayRest, "png");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getData()[0], 10);
}

// No byte of deflate data inflates to more than 1032 (a 258-byte copy coded in two bits), so a PNG
// whose rows need more than that from its IDAT bytes is refused before the decoder reserves them.
// The bytes a PNG's rows need: a filter byte and the row's pixels at the colour type's channels
// times the depth, whole bytes a row; an interlaced picture's seven passes are pictures of their own.
TEST_F(ImageLoaderBounds, PngStatingMoreThanItsImageDataInflatesToIsRefused) {
  // 201 bytes stating 412 878 500 bytes of RGB rows, 144 of them image data.
  const Bytes small = pngOf(33, 4128785, 8, 2, 0, [] {
    Bytes data = zlibOf(Bytes(144000, 0));
    data.resize(144);
    return data;
  }());
  ASSERT_EQ(small.size(), 201u);
  expectRefusals({{"the peer's 201 bytes", small, "png",
                   "Unable to load image (format:png) from data: 201 bytes cannot hold a 33x4128785 png image"}});

  struct Stated {
    uint32_t m_width;
    uint32_t m_height;
    size_t m_dataBytes;
  };
  struct BoundCase {
    const char* m_name;
    uint8_t m_colorType;
    uint8_t m_depth;
    uint8_t m_interlace;
    // Rows of exactly 1032 times its image data bytes, and rows of one byte more than that.
    Stated m_within;
    Stated m_beyond;
  };
  // Without interlace, 1032 rows of r bytes need 1032 x (r + 1): r + 1 bytes of data. The rows of
  // the second picture need 1032 x N + 1 bytes.
  const BoundCase cases[] = {
      // Rows of 1002 bytes (8009 bits); 427 x 1003 = 1032 x 415 + 1.
      {"grey, 1 bit", 0, 1, 0, {8009, 1032, 1003}, {8009, 427, 415}},
      // Rows of 1000 bytes; 233 x 1001 = 1032 x 226 + 1, as for every picture of such rows below.
      {"grey, 8 bits", 0, 8, 0, {1000, 1032, 1001}, {1000, 233, 226}},
      {"grey, 16 bits", 0, 16, 0, {500, 1032, 1001}, {500, 233, 226}},
      // Rows of 1002 bytes.
      {"RGB, 8 bits", 2, 8, 0, {334, 1032, 1003}, {334, 427, 415}},
      // Rows of 996 bytes; 973 x 997 = 1032 x 940 + 1.
      {"RGB, 16 bits", 2, 16, 0, {166, 1032, 997}, {166, 973, 940}},
      // Rows of 1002 bytes (8012 bits).
      {"palette, 4 bits", 3, 4, 0, {2003, 1032, 1003}, {2003, 427, 415}},
      {"palette, 8 bits", 3, 8, 0, {1000, 1032, 1001}, {1000, 233, 226}},
      {"grey and alpha, 8 bits", 4, 8, 0, {500, 1032, 1001}, {500, 233, 226}},
      {"grey and alpha, 16 bits", 4, 16, 0, {250, 1032, 1001}, {250, 233, 226}},
      {"RGBA, 8 bits", 6, 8, 0, {250, 1032, 1001}, {250, 233, 226}},
      {"RGBA, 16 bits", 6, 16, 0, {125, 1032, 1001}, {125, 233, 226}},
      // Passes of 47, 46, 93, 92, 185, 184 and 369 pixels a row; of 111, 111, 111, 222, 221, 443
      // and 443 rows for the first picture (982 464 bytes), of 167, 167, 166, 333, 332, 665 and 664
      // for the second (1 473 697 bytes, 1164 more than without interlace).
      {"RGB, 8 bits, interlaced", 2, 8, 1, {369, 886, 952}, {369, 1329, 1428}},
      // Passes of 501, 500, 1001, 1000, 2001, 2000 and 4001 pixels a row, at 2 bits; of 102, 102,
      // 102, 204, 204, 408 and 407 rows (817 344 bytes), and of 133, 133, 133, 266, 266, 532 and 531
      // (1 066 057 bytes).
      {"grey, 2 bits, interlaced", 0, 2, 1, {4001, 815, 792}, {4001, 1063, 1033}},
  };
  for (const BoundCase& c : cases) {
    SCOPED_TRACE(c.m_name);
    const auto pngStating = [&c](const Stated& p_stated, const Bytes& p_data) {
      return pngOf(p_stated.m_width, p_stated.m_height, c.m_depth, c.m_colorType, c.m_interlace, p_data);
    };
    const Stated& within = c.m_within;
    // Zero rows compress the furthest, and zlib's stream of them is still longer than the bound:
    // whole, the picture loads; cut to the bound, the check lets it through, and the decoder finds
    // its data short.
    Bytes data = zlibOf(Bytes(1032 * within.m_dataBytes, 0));
    ASSERT_GT(data.size(), within.m_dataBytes);
    zor::IImage* image = importData(pngStating(within, data), "png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), within.m_width);
    EXPECT_EQ(image->getHeight(), within.m_height);
    data.resize(within.m_dataBytes);
    const Bytes cut = pngStating(within, data);
    zor::StatedPicture stated;
    EXPECT_TRUE(zor_hasBytesForStatedPicture(cut.data(), cut.size(), stated));
    EXPECT_EQ(importData(cut, "png"), nullptr);

    const Stated& beyond = c.m_beyond;
    data = zlibOf(Bytes(1032 * beyond.m_dataBytes + 1, 0));
    data.resize(beyond.m_dataBytes);
    const Bytes png = pngStating(beyond, data);
    const std::string line = "Unable to load image (format:png) from data: " + std::to_string(png.size()) +
                             " bytes cannot hold a " + std::to_string(beyond.m_width) + "x" +
                             std::to_string(beyond.m_height) + " png image";
    expectRefusals({{c.m_name, png, "png", line.c_str()}});
  }
}

// A PNG whose index passes its palette is in error; the decoder would expand such an index with
// bytes of its stack that it never set.
TEST_F(ImageLoaderBounds, PaletteIndicesPastThePaletteAreRefused) {
  const Bytes twoColours = {10, 20, 30, 40, 50, 60};
  const Bytes threeColours = {10, 20, 30, 40, 50, 60, 70, 80, 90};
  expectRefusals({
      {"8 bits, index 2 of 2 entries", palettePng(8, twoColours, {}, {{0, 1, 2, 1}}), "png",
       "Unable to load image (format:png) from data: a png palette index is past the palette's 2 entries"},
      {"2 bits, index 3 of 3 entries, second row", palettePng(2, threeColours, {}, {{0, 1, 2, 0}, {2, 1, 3, 0}}), "png",
       "Unable to load image (format:png) from data: a png palette index is past the palette's 3 entries"},
      {"1 bit, index 1 of 1 entry, filtered", palettePng(1, {1, 2, 3}, {}, {{0, 0, 0, 0, 0, 0, 0, 0, 1}}, 1), "???",
       "Unable to load image (format:?\?\?) from data: a png palette index is past the palette's 1 entries"},
  });

  // Indices within the palette, filtered rows and a shorter transparency table included.
  zor::IImage* image = importData(palettePng(4, threeColours, {255, 128}, {{2, 1, 0}, {0, 2, 1}}, 1), "png");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getFormat(), PixelFormatEnum::RGBA_32);
  const Bytes expected = {70, 80, 90, 255, 40, 50, 60, 128, 10, 20, 30, 255,
                          10, 20, 30, 255, 70, 80, 90, 255, 40, 50, 60, 128};
  EXPECT_EQ(zor_image_io_test::packedPixels(image, 12), expected);
  image = importData(palettePng(8, twoColours, {}, {{1, 0}}), "png");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(zor_image_io_test::packedPixels(image, 6), (Bytes{40, 50, 60, 10, 20, 30}));
}

TEST_F(ImageLoaderBounds, PicturesWithASideOfZeroAreRefused) {
  expectRefusals({
      {"no rows", zor_image_io_test::toBytesOf("P5 1 0 255\n"), "pnm",
       "Unable to load image (format:pnm) from data: a side of its 1x0 pixels is 0"},
      {"no columns", zor_image_io_test::toBytesOf("P6 0 3 255\n"), "???",
       "Unable to load image (format:?\?\?) from data: a side of its 0x3 pixels is 0"},
  });
  const std::string path = scratch("empty.pgm");
  zor_image_io_test::writeFile(path, zor_image_io_test::toBytesOf("P5 1 0 255\n"));
  zor::IImage* image = nullptr;
  const std::string log = captureStdout([&] { image = importFile(path, "pgm"); });
  EXPECT_EQ(image, nullptr);
  EXPECT_TRUE(contains(log, "Unable to load image from file:" + path + ": a side of its 1x0 pixels is 0")) << log;
}

// An 8 x 8 grey baseline JPEG whose scan takes its DC codes from table 1, which the file never
// defines; its only AC table has the one code 0, end of block, and the scan is that one bit.
const Bytes kJpegWithUndefinedDcTable = [] {
  Bytes jpeg = {0xFF, 0xD8, 0xFF, 0xDB, 0x00, 0x43, 0x00};
  jpeg.insert(jpeg.end(), 64, 1);
  jpeg = jpeg + Bytes{0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x08, 0x00, 0x08, 0x01, 0x01, 0x11, 0x00};
  jpeg = jpeg + Bytes{0xFF, 0xC4, 0x00, 0x14, 0x10, 0x01};
  jpeg.insert(jpeg.end(), 15, 0);
  jpeg.push_back(0x00);
  return jpeg + Bytes{0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x10, 0x00, 0x3F, 0x00, 0x00, 0xFF, 0xD9};
}();

// The decoder does not clear its state block, so such a table used to hold whatever the heap
// held there: a decode failed, passed or tripped the decoder's assertion depending on what ran
// before it. It starts empty now (no bits, a difference of 0), on every load alike.
TEST_F(ImageLoaderBounds, AJpegTableTheFileNeverDefinesIsEmptyOnEveryLoad) {
  for (int load = 0; load < 3; ++load) {
    SCOPED_TRACE(load);
    // Something else decoded in between leaves its tables in freed memory.
    ASSERT_NE(importData(readFile(fixturePath("rgb.jpg")), "jpg"), nullptr);
    zor::IImage* image = importData(kJpegWithUndefinedDcTable, "jpg");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getFormat(), PixelFormatEnum::LUMINANCE_8);
    EXPECT_EQ(zor_image_io_test::packedPixels(image, 8), Bytes(64, 128));
  }
}

}  // namespace zor_image_loader_bounds_test
