// The stb_image loaders. The bytes pass the guards against the library's known faults, and the
// picture's size is read first (stbi_info) so that an oversized header, or one that states more
// than the bytes can hold, is refused before the library allocates for its pixels; a file is read
// whole and takes the same road.
#include <climits>
#include <cstdio>

#include "zor_common/base/log.h"
#include "zor_common/containers/array.h"
#include "zor_common/text/string.h"
#include "zor_common/text/text_escaping.h"
#include "zor_picture/io/decoded_image.h"
#include "zor_picture/io/image_bytes_checks.h"
#include "zor_picture/io/image_libraries.h"
#include "zor_picture/io/image_loaders.h"
#include "zor_picture/io/jpeg_decode_into.h"

namespace zor {

namespace {

// How the lines of one load name where the bytes came from: "Unable to load image <m_prefix>..."
// and "... channels:<n> <m_origin>".
struct LoadSource {
  String m_prefix;
  String m_origin;
};

// Whether every index of a palette PNG names an entry of its palette; p_entries is the palette's
// size when one does not. Only a palette shorter than its depth can index needs the look, and the
// library itself decodes the indices, from a copy that it reads as grey, so they are the ones it
// would expand.
bool_t hasPaletteIndicesInRange(const unsigned char* p_bytes, size_t p_size, uint32_t& p_entries) {
  Array<unsigned char> grey;
  uint32_t depth = 0;
  if (!zor_copyPngIndicesAsGrey(p_bytes, p_size, grey, p_entries, depth)) {
    return TRUE;
  }
  int width = 0;
  int height = 0;
  int channels = 0;
  unsigned char* levels =
      stbi_load_from_memory(grey.getData(), static_cast<int>(grey.getSize()), &width, &height, &channels, 1);
  // Grey reads the same data as the palette does, so the decode that follows fails as this did.
  if (levels == nullptr) {
    return TRUE;
  }
  // Grey of fewer than 8 bits comes back scaled to the full byte.
  const unsigned scale = depth == 1 ? 0xFF : (depth == 2 ? 0x55 : (depth == 4 ? 0x11 : 1));
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  unsigned char highest = 0;
  for (size_t i = 0; i < count; ++i) {
    highest = levels[i] > highest ? levels[i] : highest;
  }
  stbi_image_free(levels);
  return highest / scale < p_entries ? TRUE : FALSE;
}

// The library's decode of a whole picture from memory, with stbi_load_from_memory's parameters.
typedef unsigned char* (*PictureDecode)(const unsigned char* p_bytes, int p_length, int* p_width, int* p_height,
                                        int* p_channels, int p_requestedChannels);

// The guarded decode shared by bytes and files: every check runs before the library sees the bytes,
// then p_decode makes the pixels. p_format is null for a file, whose name declares no format.
// Where a frame decoder wants the picture: its pixels (set once the decoder wrote them there) and
// the cache the library's blocks go through.
struct DecodeInto {
  StbBlockCache* m_cache;
  const JpegFrameTarget* m_target;
  bool_t m_written = FALSE;
};

IObject* decodeGuarded(const unsigned char* p_bytes, size_t p_size, const String* p_format,
                       const LoadSource& p_source, PictureDecode p_decode = stbi_load_from_memory,
                       DecodeInto* p_into = nullptr) {
  const StbBlockCacheScope blocks(p_into != nullptr ? p_into->m_cache : nullptr);
  const unsigned char* bytes = p_bytes;
  size_t size = p_size;
  const char* prefix = p_source.m_prefix.getData();
  if (p_format != nullptr && !zor_hasImageFormatSignature(*p_format, bytes, size)) {
    ZOR_LOG_WARN("Unable to load image %s: the bytes are not in that format", zor_escapeLogText(prefix).getData());
    return nullptr;
  }
  // "???" and files let any bytes through, PNM among them.
  if (!zor_hasPnmNumbersInRange(bytes, size)) {
    ZOR_LOG_WARN("Unable to load image %s: a pnm header number is out of range", zor_escapeLogText(prefix).getData());
    return nullptr;
  }
  if (!zor_hasJpegHuffmanTablesInRange(bytes, size)) {
    ZOR_LOG_WARN("Unable to load image %s: a jpeg Huffman table has more than 256 codes",
                 zor_escapeLogText(prefix).getData());
    return nullptr;
  }
  if (!zor_hasPngChunksWithinBytes(bytes, size)) {
    ZOR_LOG_WARN("Unable to load image %s: a png chunk runs past the end of the bytes",
                 zor_escapeLogText(prefix).getData());
    return nullptr;
  }
  if (!zor_hasOnlyKnownCriticalPngChunks(bytes, size)) {
    ZOR_LOG_WARN("Unable to load image %s: a png chunk is of a critical type the decoder does not know",
                 zor_escapeLogText(prefix).getData());
    return nullptr;
  }
  Array<unsigned char> withoutEmptyIdat;
  if (zor_copyPngWithoutLeadingEmptyIdat(bytes, size, withoutEmptyIdat)) {
    bytes = withoutEmptyIdat.getData();
    size = withoutEmptyIdat.getSize();
  }
  if (size > static_cast<size_t>(INT_MAX)) {
    ZOR_LOG_WARN("Unable to load image %s of %zu bytes: more than the decoder reads",
                 zor_escapeLogText(prefix).getData(), size);
    return nullptr;
  }
  const int length = static_cast<int>(size);
  int width = 0;
  int height = 0;
  int channels = 0;
  if (stbi_info_from_memory(bytes, length, &width, &height, &channels) == 0) {
    ZOR_LOG_WARN("Unable to load image %s with error:%s", zor_escapeLogText(prefix).getData(), stbi_failure_reason());
    return nullptr;
  }
  // The library's size query gives a BMP stored top-down its negative height; its decode turns
  // the rows the right way up.
  if (height < 0 && height != INT_MIN) {
    height = -height;
  }
  if (width == 0 || height == 0) {
    ZOR_LOG_WARN("Unable to load image %s: a side of its %dx%d pixels is 0", zor_escapeLogText(prefix).getData(), width,
                 height);
    return nullptr;
  }
  if (!zor_isDecodedImageSizeAllowed(static_cast<uint64_t>(width), static_cast<uint64_t>(height))) {
    ZOR_LOG_WARN("Unable to load image %s: %dx%d pixels exceed the limit of %ux%u", zor_escapeLogText(prefix).getData(),
                 width, height, ZOR_MAX_DECODED_IMAGE_SIDE, ZOR_MAX_DECODED_IMAGE_SIDE);
    return nullptr;
  }
  StatedPicture stated;
  if (!zor_hasBytesForStatedPicture(bytes, size, stated)) {
    ZOR_LOG_WARN("Unable to load image %s: %zu bytes cannot hold a %llux%llu %s image",
                 zor_escapeLogText(prefix).getData(), size, static_cast<unsigned long long>(stated.m_width),
                 static_cast<unsigned long long>(stated.m_height), stated.m_format);
    return nullptr;
  }
  uint32_t paletteEntries = 0;
  if (!hasPaletteIndicesInRange(bytes, size, paletteEntries)) {
    ZOR_LOG_WARN("Unable to load image %s: a png palette index is past the palette's %u entries",
                 zor_escapeLogText(prefix).getData(), paletteEntries);
    return nullptr;
  }
  unsigned char* target = nullptr;
  if (p_into != nullptr && channels >= 1 && channels <= 4) {
    target = p_into->m_target->m_pixelsFor(p_into->m_target->m_context, static_cast<uint32_t>(width),
                                           static_cast<uint32_t>(height), channels);
    // The library's output block has one byte past the pixels, which its 3-channel rows write; the
    // target's pixels have it too (JpegFrameTarget).
    p_into->m_cache->setTarget(target, static_cast<size_t>(width) * static_cast<size_t>(height) *
                                               static_cast<size_t>(channels) +
                                           1);
  }
  unsigned char* pixels = p_decode(bytes, length, &width, &height, &channels, 0);
  if (p_into != nullptr) {
    p_into->m_cache->setTarget(nullptr, 0);
  }
  if (pixels == nullptr) {
    ZOR_LOG_WARN("Unable to load image %s with error:%s", zor_escapeLogText(prefix).getData(), stbi_failure_reason());
    return nullptr;
  }
  if (channels < 1 || channels > 4) {
    ZOR_LOG_WARN("Unable to load unsupported number of channels:%d %s", channels,
                 zor_escapeLogText(p_source.m_origin).getData());
    stbi_image_free(pixels);
    return nullptr;
  }
  if (target != nullptr && pixels == target) {
    p_into->m_written = TRUE;
    return nullptr;
  }
  IObject* image =
      createImageFromDecodedPixels(static_cast<uint32_t>(width), static_cast<uint32_t>(height), channels, pixels);
  stbi_image_free(pixels);
  return image;
}

// The whole file, or false with the reason in p_error. Files beyond what the decoder reads are
// refused before they are read.
bool_t readWholeFile(const String& p_fileName, Array<unsigned char>& p_bytes, const char*& p_error) {
  FILE* file = fopen(p_fileName.getData(), "rbe");
  if (file == nullptr) {
    p_error = "can't fopen";
    return FALSE;
  }
  bool_t read = FALSE;
  p_error = "can't read";
  if (fseek(file, 0, SEEK_END) == 0) {
    const long end = ftell(file);
    if (end > static_cast<long>(INT_MAX)) {
      p_error = "more bytes than the decoder reads";
    } else if (end >= 0 && fseek(file, 0, SEEK_SET) == 0 && p_bytes.resize(static_cast<size_t>(end))) {
      read = end == 0 || fread(p_bytes.getData(), 1, static_cast<size_t>(end), file) == static_cast<size_t>(end);
    }
  }
  fclose(file);
  return read;
}

}  // namespace

IObject* stbLoadImageFromData(VariableTypeEnum, const Array<unsigned char>& p_data, const String& p_format,
                              IDataFormatInfo*) {
  if (p_format.getLength() == 0) {
    return nullptr;
  }
  LoadSource source;
  String::newFormatted(source.m_prefix, "(format:%s) from data", p_format.getData());
  source.m_origin = String("from data");
  return decodeGuarded(p_data.getData(), p_data.getSize(), &p_format, source);
}

// The same lines as a "jpg" load from data, so a frame's refusal reads like any picture's.
IObject* stbLoadJpegFrameFromData(const Array<unsigned char>& p_data) {
  const String format("jpg");
  LoadSource source;
  String::newFormatted(source.m_prefix, "(format:%s) from data", format.getData());
  source.m_origin = String("from data");
  return decodeGuarded(p_data.getData(), p_data.getSize(), &format, source, zor_loadJpegReplicatingChroma);
}

bool_t stbDecodeJpegFrameInto(const Array<unsigned char>& p_data, StbBlockCache& p_cache,
                              const JpegFrameTarget& p_target, IObject*& p_image) {
  const String format("jpg");
  LoadSource source;
  String::newFormatted(source.m_prefix, "(format:%s) from data", format.getData());
  source.m_origin = String("from data");
  DecodeInto into{&p_cache, &p_target};
  p_image = decodeGuarded(p_data.getData(), p_data.getSize(), &format, source, zor_loadJpegReplicatingChroma, &into);
  return into.m_written || p_image != nullptr;
}

// A file passes the same checks as bytes from a peer: the decoder's faults do not care where the
// bytes were read from.
IObject* stbLoadImageFromFile(VariableTypeEnum, const String& p_fileName, const String&, IDataFormatInfo*) {
  Array<unsigned char> bytes;
  const char* error = nullptr;
  if (!readWholeFile(p_fileName, bytes, error)) {
    ZOR_LOG_WARN("Unable to load image from file:%s with error:%s", zor_escapeLogText(p_fileName).getData(), error);
    return nullptr;
  }
  LoadSource source;
  String::newFormatted(source.m_prefix, "from file:%s", p_fileName.getData());
  source.m_origin = source.m_prefix;
  return decodeGuarded(bytes.getData(), bytes.getSize(), nullptr, source);
}

}  // namespace zor
