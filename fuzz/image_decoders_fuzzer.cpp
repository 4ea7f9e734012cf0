// The image loaders from bytes over any input, under every format name they answer to (and "???",
// which lets stb_image pick): a loaded image is a plain 8-bit image of at most 16384 x 16384 pixels
// whose rows fit its bytes, and the same under every name that loads it. Its pixels came from the
// bytes: a binary PNM's samples follow its header, a PNG's rows are no more than its IDAT bytes
// inflate to. A QOI image must also be what the QOI codec decodes from the same bytes, and must
// survive being saved and loaded again pixel for pixel. The frame decoders' JPEG reader takes the
// same bytes as the "jpg" loader and gives a picture of the same shape; only its chroma differs.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "zor_common/containers/array.h"
#include "zor_common/memory/heap.h"
#include "zor_common/object/i_object.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_picture/image/image.h"
#include "zor_picture/io/image_bytes_checks.h"
#include "zor_picture/io/image_libraries.h"
#include "zor_picture/io/image_loaders.h"
#include "zor_picture/io/image_savers.h"
#include "zor_picture/palette/palette.h"

namespace {

using zor::Array;
using zor::IImage;
using zor::IObject;
using zor::PixelFormatEnum;
using zor::String;

const char* const STB_FORMATS[] = {"bmp", "jpg", "jpeg", "png", "tga", "psd", "pnm", "ppm", "pgm", "pic", "hdr", "???"};

uint32_t channelsOf(PixelFormatEnum p_format) {
  switch (p_format) {
    case PixelFormatEnum::LUMINANCE_8:
      return 1;
    case PixelFormatEnum::LUMINANCE_ALPHA_16:
      return 2;
    case PixelFormatEnum::RGB_24:
      return 3;
    case PixelFormatEnum::RGBA_32:
      return 4;
    default:
      return 0;
  }
}

// The loaded image's checks; returns it as an IImage.
IImage* checkImage(IObject* p_object) {
  IImage* image = dynamic_cast<IImage*>(p_object);
  ZOR_FUZZ_CHECK(image != nullptr);
  const uint32_t channels = channelsOf(image->getFormat());
  ZOR_FUZZ_CHECK(channels != 0);
  ZOR_FUZZ_CHECK(image->getColorSpace() == zor::ColorSpaceEnum::RGB);
  ZOR_FUZZ_CHECK(zor_isDecodedImageSizeAllowed(image->getWidth(), image->getHeight()));
  ZOR_FUZZ_CHECK(image->getPitch() >= uint64_t{image->getWidth()} * channels);
  ZOR_FUZZ_CHECK(image->getSize() >= uint64_t{image->getPitch()} * image->getHeight());
  return image;
}

uint32_t readBigEndian32(const uint8_t* p_bytes) {
  return (uint32_t{p_bytes[0]} << 24) | (uint32_t{p_bytes[1]} << 16) | (uint32_t{p_bytes[2]} << 8) | p_bytes[3];
}

bool isPnmBlank(uint8_t p_byte) {
  return p_byte == ' ' || p_byte == '\t' || p_byte == '\n' || p_byte == '\v' || p_byte == '\f' || p_byte == '\r';
}

// A binary PNM as the format lays it out: "P5" or "P6", then width, height and maximum value, each
// after blanks and '#' comments, one blank, then the samples, of 2 bytes above a maximum of 255.
// The loaded picture's samples must all be in the bytes after that blank.
void checkPnmSamplesInBytes(const uint8_t* p_data, size_t p_size, const IImage* p_image) {
  size_t position = 2;
  uint64_t value = 0;
  for (int field = 0; field < 3; ++field) {
    while (position < p_size && (isPnmBlank(p_data[position]) || p_data[position] == '#')) {
      if (p_data[position] == '#') {
        while (position < p_size && p_data[position] != '\n' && p_data[position] != '\r') {
          ++position;
        }
      } else {
        ++position;
      }
    }
    value = 0;
    while (position < p_size && p_data[position] >= '0' && p_data[position] <= '9') {
      value = std::min<uint64_t>(value * 10 + (p_data[position] - '0'), UINT32_MAX);
      ++position;
    }
  }
  const uint64_t maximum = value;
  const uint64_t samples = uint64_t{p_image->getWidth()} * p_image->getHeight() * channelsOf(p_image->getFormat());
  ZOR_FUZZ_CHECK(position + 1 + samples * (maximum > 255 ? 2 : 1) <= p_size);
}

// A PNG's rows, each a filter byte and its pixels at the header's depth and channels, inflate
// from the IDAT chunks up to the end chunk, at most 1032 bytes from one (deflate's densest code).
// Interlaced rows take no fewer bytes, so the plain rows are the least the picture needed.
void checkPngRowsInBytes(const uint8_t* p_data, size_t p_size, const IImage* p_image) {
  uint64_t bitsPerPixel = 0;
  uint64_t dataBytes = 0;
  for (size_t position = 8; position + 8 <= p_size;) {
    const uint64_t length = readBigEndian32(p_data + position);
    const uint32_t type = readBigEndian32(p_data + position + 4);
    if (type == 0x49454E44) {  // IEND
      break;
    }
    const uint64_t present = std::min<uint64_t>(length, p_size - position - 8);
    if (type == 0x49484452 && bitsPerPixel == 0 && present >= 10) {  // IHDR
      const uint8_t channels[7] = {1, 0, 3, 1, 2, 0, 4};
      bitsPerPixel = uint64_t{p_data[position + 16]} * (p_data[position + 17] < 7 ? channels[p_data[position + 17]] : 0);
    } else if (type == 0x49444154) {  // IDAT
      dataBytes += present;
    }
    position += 12 + present;
  }
  ZOR_FUZZ_CHECK(bitsPerPixel != 0);
  const uint64_t rows = uint64_t{p_image->getHeight()} * (1 + (uint64_t{p_image->getWidth()} * bitsPerPixel + 7) / 8);
  ZOR_FUZZ_CHECK(rows <= 1032 * dataBytes);
}

void checkPixelsFromBytes(const uint8_t* p_data, size_t p_size, const IImage* p_image) {
  static const uint8_t PNG_SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (p_size >= 2 && p_data[0] == 'P' && (p_data[1] == '5' || p_data[1] == '6')) {
    checkPnmSamplesInBytes(p_data, p_size, p_image);
  } else if (p_size >= sizeof(PNG_SIGNATURE) && memcmp(p_data, PNG_SIGNATURE, sizeof(PNG_SIGNATURE)) == 0) {
    checkPngRowsInBytes(p_data, p_size, p_image);
  }
}

bool samePixels(const IImage* p_image, const unsigned char* p_packed) {
  const size_t rowBytes = size_t{p_image->getWidth()} * channelsOf(p_image->getFormat());
  for (uint32_t row = 0; row < p_image->getHeight(); ++row) {
    if (memcmp(p_image->getData() + size_t{row} * p_image->getPitch(), p_packed + row * rowBytes, rowBytes) != 0) {
      return false;
    }
  }
  return true;
}

void checkQoi(const Array<unsigned char>& p_data) {
  const String qoi("qoi");
  IObject* object = zor::qoiLoadImageFromData(zor::VariableTypeEnum::ZOR_VARIABLE_NONE, p_data, qoi, nullptr);
  if (object == nullptr) {
    return;
  }
  IImage* image = checkImage(object);
  qoi_desc description = {};
  void* reference = qoi_decode(p_data.getData(), static_cast<int>(p_data.getSize()), &description, 0);
  ZOR_FUZZ_CHECK(reference != nullptr);
  ZOR_FUZZ_CHECK(description.width == image->getWidth() && description.height == image->getHeight());
  ZOR_FUZZ_CHECK(samePixels(image, static_cast<unsigned char*>(reference)));
  zor_free(reference);

  Array<unsigned char> saved;
  ZOR_FUZZ_CHECK(zor::qoiSaveImageToData(object, saved, qoi, nullptr));
  IObject* reloaded = zor::qoiLoadImageFromData(zor::VariableTypeEnum::ZOR_VARIABLE_NONE, saved, qoi, nullptr);
  ZOR_FUZZ_CHECK(reloaded != nullptr);
  IImage* again = checkImage(reloaded);
  ZOR_FUZZ_CHECK(again->getFormat() == image->getFormat());
  ZOR_FUZZ_CHECK(again->getWidth() == image->getWidth() && again->getHeight() == image->getHeight());
  const size_t rowBytes = size_t{image->getWidth()} * channelsOf(image->getFormat());
  for (uint32_t row = 0; row < image->getHeight(); ++row) {
    ZOR_FUZZ_CHECK(memcmp(image->getData() + size_t{row} * image->getPitch(),
                          again->getData() + size_t{row} * again->getPitch(), rowBytes) == 0);
  }
  reloaded->release();
  object->release();
}

void checkJpegFrame(const Array<unsigned char>& p_data, const IObject* p_loaded) {
  IObject* object = zor::stbLoadJpegFrameFromData(p_data);
  ZOR_FUZZ_CHECK((object != nullptr) == (p_loaded != nullptr));
  if (object == nullptr) {
    return;
  }
  const IImage* image = checkImage(object);
  const IImage* loaded = dynamic_cast<const IImage*>(p_loaded);
  ZOR_FUZZ_CHECK(image->getFormat() == loaded->getFormat());
  ZOR_FUZZ_CHECK(image->getWidth() == loaded->getWidth() && image->getHeight() == loaded->getHeight());
  object->release();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  zor_installFuzzCoreModule();
  static const bool s_registered = [] {
    zor_addObjectAllocator<zor::Palette>();
    zor_addObjectAllocator<zor::Image>();
    return true;
  }();
  (void)s_registered;
  Array<unsigned char> data;
  data.pushBackRange(p_data, p_size);
  // Every name that lets the bytes through hands the decoder the same bytes: each decode must
  // give the first one's picture, whatever the decodes before it left behind.
  IObject* first = nullptr;
  IObject* jpeg = nullptr;
  for (const char* name : STB_FORMATS) {
    const String format(name);
    IObject* object = zor::stbLoadImageFromData(zor::VariableTypeEnum::ZOR_VARIABLE_NONE, data, format, nullptr);
    if (object != nullptr && format == "jpg") {
      object->addRef();
      jpeg = object;
    }
    if (object != nullptr) {
      ZOR_FUZZ_CHECK(zor_hasImageFormatSignature(format, p_data, p_size));
      IImage* image = checkImage(object);
      if (first == nullptr) {
        checkPixelsFromBytes(p_data, p_size, image);
        first = object;
        continue;
      }
      const IImage* earlier = dynamic_cast<IImage*>(first);
      ZOR_FUZZ_CHECK(image->getFormat() == earlier->getFormat());
      ZOR_FUZZ_CHECK(image->getWidth() == earlier->getWidth() && image->getHeight() == earlier->getHeight());
      const size_t rowBytes = size_t{image->getWidth()} * channelsOf(image->getFormat());
      for (uint32_t row = 0; row < image->getHeight(); ++row) {
        ZOR_FUZZ_CHECK(memcmp(image->getData() + size_t{row} * image->getPitch(),
                              earlier->getData() + size_t{row} * earlier->getPitch(), rowBytes) == 0);
      }
      object->release();
    }
  }
  if (first != nullptr) {
    first->release();
  }
  checkJpegFrame(data, jpeg);
  if (jpeg != nullptr) {
    jpeg->release();
  }
  checkQoi(data);
  return 0;
}
