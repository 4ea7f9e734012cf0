// The stb_image loaders. The picture's size is read first (stbi_info) so that an oversized header
// is refused before the library allocates for its pixels; a file is opened once for both steps.
#include <climits>
#include <cstdio>

#include "zor_common/base/log.h"
#include "zor_picture/io/decoded_image.h"
#include "zor_picture/io/image_bytes_checks.h"
#include "zor_picture/io/image_libraries.h"
#include "zor_picture/io/image_loaders.h"

namespace zor {

IObject* stbLoadImageFromData(VariableTypeEnum, const Array<unsigned char>& p_data, const String& p_format,
                              IDataFormatInfo*) {
  if (p_format.getLength() == 0) {
    return nullptr;
  }
  const unsigned char* bytes = p_data.getData();
  size_t size = p_data.getSize();
  if (!zor_hasImageFormatSignature(p_format, bytes, size)) {
    ZOR_LOG_WARN("Unable to load image (format:%s) from data: the bytes are not in that format", p_format.getData());
    return nullptr;
  }
  // "???" lets any bytes through, PNM among them.
  if (!zor_hasPnmNumbersInRange(bytes, size)) {
    ZOR_LOG_WARN("Unable to load image (format:%s) from data: a pnm header number is out of range",
                 p_format.getData());
    return nullptr;
  }
  if (!zor_hasJpegHuffmanTablesInRange(bytes, size)) {
    ZOR_LOG_WARN("Unable to load image (format:%s) from data: a jpeg Huffman table has more than 256 codes",
                 p_format.getData());
    return nullptr;
  }
  Array<unsigned char> withoutEmptyIdat;
  if (zor_copyPngWithoutLeadingEmptyIdat(bytes, size, withoutEmptyIdat)) {
    bytes = withoutEmptyIdat.getData();
    size = withoutEmptyIdat.getSize();
  }
  if (size > static_cast<size_t>(INT_MAX)) {
    ZOR_LOG_WARN("Unable to load image (format:%s) from data of %zu bytes: more than the decoder reads",
                 p_format.getData(), size);
    return nullptr;
  }
  const int length = static_cast<int>(size);
  int width = 0;
  int height = 0;
  int channels = 0;
  if (stbi_info_from_memory(bytes, length, &width, &height, &channels) == 0) {
    ZOR_LOG_WARN("Unable to load image (format:%s) from data with error:%s", p_format.getData(),
                 stbi_failure_reason());
    return nullptr;
  }
  if (!zor_isDecodedImageSizeAllowed(static_cast<uint64_t>(width), static_cast<uint64_t>(height))) {
    ZOR_LOG_WARN("Unable to load image (format:%s) from data: %dx%d pixels exceed the limit of %ux%u",
                 p_format.getData(), width, height, ZOR_MAX_DECODED_IMAGE_SIDE, ZOR_MAX_DECODED_IMAGE_SIDE);
    return nullptr;
  }
  unsigned char* pixels = stbi_load_from_memory(bytes, length, &width, &height, &channels, 0);
  if (pixels == nullptr) {
    ZOR_LOG_WARN("Unable to load image (format:%s) from data with error:%s", p_format.getData(),
                 stbi_failure_reason());
    return nullptr;
  }
  if (channels < 1 || channels > 4) {
    ZOR_LOG_WARN("Unable to load unsupported number of channels:%d from data", channels);
    stbi_image_free(pixels);
    return nullptr;
  }
  IObject* image =
      createImageFromDecodedPixels(static_cast<uint32_t>(width), static_cast<uint32_t>(height), channels, pixels);
  stbi_image_free(pixels);
  return image;
}

IObject* stbLoadImageFromFile(VariableTypeEnum, const String& p_fileName, const String&, IDataFormatInfo*) {
  FILE* file = fopen(p_fileName.getData(), "rb");
  if (file == nullptr) {
    ZOR_LOG_WARN("Unable to load image from file:%s with error:%s", p_fileName.getData(), "can't fopen");
    return nullptr;
  }
  int width = 0;
  int height = 0;
  int channels = 0;
  unsigned char* pixels = nullptr;
  // stbi_info_from_file puts the file back where it found it, so the load reads it from the start.
  if (stbi_info_from_file(file, &width, &height, &channels) == 0) {
    ZOR_LOG_WARN("Unable to load image from file:%s with error:%s", p_fileName.getData(), stbi_failure_reason());
  } else if (!zor_isDecodedImageSizeAllowed(static_cast<uint64_t>(width), static_cast<uint64_t>(height))) {
    ZOR_LOG_WARN("Unable to load image from file:%s: %dx%d pixels exceed the limit of %ux%u", p_fileName.getData(),
                 width, height, ZOR_MAX_DECODED_IMAGE_SIDE, ZOR_MAX_DECODED_IMAGE_SIDE);
  } else {
    pixels = stbi_load_from_file(file, &width, &height, &channels, 0);
    if (pixels == nullptr) {
      ZOR_LOG_WARN("Unable to load image from file:%s with error:%s", p_fileName.getData(), stbi_failure_reason());
    }
  }
  fclose(file);
  if (pixels == nullptr) {
    return nullptr;
  }
  if (channels < 1 || channels > 4) {
    ZOR_LOG_WARN("Unable to load unsupported number of channels:%d from file:%s", channels, p_fileName.getData());
    stbi_image_free(pixels);
    return nullptr;
  }
  IObject* image =
      createImageFromDecodedPixels(static_cast<uint32_t>(width), static_cast<uint32_t>(height), channels, pixels);
  stbi_image_free(pixels);
  return image;
}

}  // namespace zor
