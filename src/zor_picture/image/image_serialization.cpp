// The serialized form of an image: four simple values, the palette and the two format infos, then
// the colour data and the alpha data, each stored as packed rows, compressed packed rows or a file
// in a native picture format, as the format info of each says. Stored images come from files and
// peers, so the reader checks every size against what the width, height and format need before it
// allocates or copies anything.
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/compression/decompress_bound.h"
#include "zor_common/object/i_compression_info.h"
#include "zor_common/object/i_native_format_info.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/compression_registry.h"
#include "zor_common/runtime/import_export_registry.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/text_escaping.h"
#include "zor_core/format_info/native_format_info.h"
#include "zor_picture/image/image.h"
#include "zor_picture/image/image_size_limit.h"
#include "zor_picture/names/picture_enum_names.h"

namespace zor {

namespace {

enum KeyEnum { WIDTH, HEIGHT, FORMAT, COLOR_SPACE, PALETTE, COLOR_INFO, ALPHA_INFO, DATA, ALPHA_DATA };

const String& getKey(KeyEnum p_key) {
  static const String s_keys[] = {String("width"),
                                  String("height"),
                                  String("format"),
                                  String("colorSpace"),
                                  String("palette"),
                                  String("colorDataFormatInfo"),
                                  String("alphaDataFormatInfo"),
                                  String("data"),
                                  String("alphaData")};
  return s_keys[p_key];
}

// The two kinds of pixels a level stores, for the messages that name them.
struct ImagePart {
  const char* m_name;
  KeyEnum m_dataKey;
};

const ImagePart COLOR_PART = {"color", DATA};
const ImagePart ALPHA_PART = {"alpha", ALPHA_DATA};

uint32_t getPlaneCount(const PixelFormatDescriptor& p_descriptor) {
  return p_descriptor.m_planeCount < 4 ? p_descriptor.m_planeCount : 4;
}

// The length of the packed array: per plane, (width x bits) / (8 x hdiv) bytes a row times its
// rows. Rows hold ((width / hdiv) x bits) / 8 bytes, back to back over all planes; where the
// length exceeds them (formats whose rows round down) the tail is zero.
uint64_t getPackedSize(uint32_t p_width, uint32_t p_height, const PixelFormatDescriptor& p_descriptor) {
  uint64_t size = 0;
  for (uint32_t plane = 0; plane < getPlaneCount(p_descriptor); ++plane) {
    const uint32_t widthDivisor = p_descriptor.m_planeWidthDivisors[plane];
    const uint32_t heightDivisor = p_descriptor.m_planeHeightDivisors[plane];
    if (widthDivisor == 0 || heightDivisor == 0) {
      continue;
    }
    size += (static_cast<uint64_t>(p_width) * p_descriptor.m_bitsPerPixel) / (8 * uint64_t{widthDivisor}) *
            (p_height / heightDivisor);
  }
  return size;
}

// Calls p_step(planeStart, planePitch, rows, rowBytes) for every plane of a p_height x p_width
// image whose first plane's rows are p_pitch bytes apart.
template <typename F>
void forEachPlane(uint32_t p_width, uint32_t p_height, uint32_t p_pitch, const PixelFormatDescriptor& p_descriptor,
                  F p_step) {
  uint64_t planeStart = 0;
  for (uint32_t plane = 0; plane < getPlaneCount(p_descriptor); ++plane) {
    const uint32_t widthDivisor = p_descriptor.m_planeWidthDivisors[plane];
    const uint32_t heightDivisor = p_descriptor.m_planeHeightDivisors[plane];
    if (widthDivisor == 0 || heightDivisor == 0) {
      continue;
    }
    const uint32_t planePitch = p_pitch / widthDivisor;
    const uint32_t rows = p_height / heightDivisor;
    const uint64_t rowBytes = static_cast<uint64_t>(p_width / widthDivisor) * p_descriptor.m_bitsPerPixel / 8;
    p_step(planeStart, planePitch, rows, rowBytes);
    planeStart += static_cast<uint64_t>(rows) * planePitch;
  }
}

// Whether every row of every plane lies inside p_size bytes.
bool_t arePlanesInside(uint32_t p_width, uint32_t p_height, uint32_t p_pitch, const PixelFormatDescriptor& p_descriptor,
                       uint64_t p_size) {
  bool_t inside = TRUE;
  forEachPlane(p_width, p_height, p_pitch, p_descriptor,
               [&](uint64_t p_start, uint32_t p_planePitch, uint32_t p_rows, uint64_t p_rowBytes) {
                 if (p_rows != 0 && p_rowBytes != 0 &&
                     p_start + static_cast<uint64_t>(p_rows - 1) * p_planePitch + p_rowBytes > p_size) {
                   inside = FALSE;
                 }
               });
  return inside;
}

// The image's rows copied out of its pitch layout into p_packed, which holds the packed length.
void packRows(const ImageLevel& p_level, const PixelFormatDescriptor& p_descriptor, Array<uint8_t>& p_packed) {
  uint8_t* out = p_packed.getData();
  uint64_t written = 0;
  forEachPlane(p_level.m_width, p_level.m_height, p_level.m_pitch, p_descriptor,
               [&](uint64_t p_start, uint32_t p_planePitch, uint32_t p_rows, uint64_t p_rowBytes) {
                 for (uint32_t row = 0; row < p_rows && p_rowBytes != 0; ++row) {
                   memcpy(out + written, p_level.m_data.getData() + p_start + uint64_t{row} * p_planePitch,
                          static_cast<size_t>(p_rowBytes));
                   written += p_rowBytes;
                 }
               });
  if (written < p_packed.getSize()) {
    memset(out + written, 0, static_cast<size_t>(p_packed.getSize() - written));
  }
}

// The packed rows into the image's pitch layout; p_packed holds the packed length, which never
// has fewer bytes than the rows.
void unpackRows(ImageLevel& p_level, const PixelFormatDescriptor& p_descriptor, const uint8_t* p_packed) {
  uint8_t* pixels = p_level.m_data.getData();
  uint64_t read = 0;
  forEachPlane(p_level.m_width, p_level.m_height, p_level.m_pitch, p_descriptor,
               [&](uint64_t p_start, uint32_t p_planePitch, uint32_t p_rows, uint64_t p_rowBytes) {
                 for (uint32_t row = 0; row < p_rows && p_rowBytes != 0; ++row) {
                   memcpy(pixels + p_start + uint64_t{row} * p_planePitch, p_packed + read,
                          static_cast<size_t>(p_rowBytes));
                   read += p_rowBytes;
                 }
               });
}

// A relative path taken below the directory of the document being read or written.
String resolvePath(const String& p_path, const String& p_directory) {
  if (p_path.isAbsolutePath() || p_directory.getLength() == 0) {
    return p_path;
  }
  const char last = p_directory.getData()[p_directory.getLength() - 1];
  if (last == '/' || last == '\\') {
    return p_directory + p_path;
  }
  return p_directory + "/" + p_path;
}

// A new Image through the class registry, null when no Image class can be created.
IImage* createImage() {
  return zor_createObjectAs<IImage>(ZOR_IMAGE_CLASS_GUID);
}

// The alpha image of a p_width x p_height image, its bytes zeroed (so padding never carries heap
// contents into a document); null, logged, when it cannot be made.
IImage* createAlphaImage(uint32_t p_width, uint32_t p_height) {
  IImage* alphaImage = createImage();
  if (alphaImage == nullptr) {
    ZOR_LOG_WARN("Unable to create alpha image: no Image class can be created");
    return nullptr;
  }
  alphaImage->init(p_width, p_height, 0, PixelFormatEnum::ALPHA_8, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  if (alphaImage->getData() != nullptr) {
    memset(alphaImage->getData(), 0, static_cast<size_t>(alphaImage->getSize()));
  }
  return alphaImage;
}

bool_t writeBytes(ISerializer* p_serializer, const ImagePart& p_part, const Array<uint8_t>& p_bytes,
                  uint32_t p_valuesPerLine) {
  if (p_bytes.getSize() > UINT32_MAX) {
    ZOR_LOG_WARN("Unable to serialize %s image: %llu bytes do not fit one array", p_part.m_name,
                 static_cast<unsigned long long>(p_bytes.getSize()));
    return FALSE;
  }
  return p_serializer->writeMultipleUInt8Variables(getKey(p_part.m_dataKey), static_cast<uint32_t>(p_bytes.getSize()),
                                                   p_bytes.getData(), p_valuesPerLine, FALSE, nullptr);
}

bool_t writeEmptyBytes(ISerializer* p_serializer, const ImagePart& p_part) {
  return p_serializer->writeMultipleUInt8Variables(getKey(p_part.m_dataKey), 0, nullptr, 0, FALSE, nullptr);
}

// In place of an array that is not written. zbf locates each declared field from the values
// around it, so a field declared and left out would shift the ones after it: an empty value
// stands in, which the reader steps over as it does not read the field either.
bool_t skipBytes(ISerializer* p_serializer) {
  return p_serializer->isHeaderRequired() ? p_serializer->writeEmptyVariable() : TRUE;
}

// The bytes compressed under the info's format name; an empty input stays empty.
bool_t writeCompressed(ISerializer* p_serializer, const ImagePart& p_part, const uint8_t* p_data, uint64_t p_size,
                       const ICompressionInfo* p_info) {
  Array<uint8_t> compressed;
  if (p_size != 0) {
    const size_t compressedSize = zor_compressData(p_info->getFormatName(), p_data, static_cast<size_t>(p_size),
                                                   compressed, TRUE);
    if (compressedSize == 0) {
      ZOR_LOG_WARN("Unable to compress %s image data with %s", p_part.m_name,
                   zor_escapeLogText(p_info->getFormatName()).getData());
      return FALSE;
    }
    compressed.resize(compressedSize);
  }
  return writeBytes(p_serializer, p_part, compressed, zor_getBytesPerTextLine(compressed.getSize()));
}

// The image in the native file format of p_info, by its access type.
bool_t writeNative(ISerializer* p_serializer, const ImagePart& p_part, IImage* p_image, const INativeFormatInfo* p_info) {
  const String& format = p_info->getFormatName();
  switch (p_info->getAccessType()) {
    case NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_DATA: {
      Array<uint8_t> encoded;
      if (!zor_exportToData(ZOR_IMAGE_CLASS_GUID, p_image, encoded, format, p_info)) {
        ZOR_LOG_WARN("Unable to serialize %s image to native file data with file format: %s", p_part.m_name,
                     zor_escapeLogText(format).getData());
        return FALSE;
      }
      return writeBytes(p_serializer, p_part, encoded, zor_getBytesPerTextLine(encoded.getSize()));
    }
    case NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_ORIGINAL_FILE:
      if (p_info->getOriginalFile().getSize() == 0) {
        ZOR_LOG_WARN("Unable to serialize %s image with file format: %s. Original file data is null", p_part.m_name,
                     zor_escapeLogText(format).getData());
      }
      return writeEmptyBytes(p_serializer, p_part);
    case NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_FILE_PATH:
      if (p_serializer->getSaveDeferredFiles() && !p_info->isReadOnly()) {
        const String path = resolvePath(p_info->getFilePath(), p_serializer->getWorkingDirectory());
        if (!zor_exportToFile(ZOR_IMAGE_CLASS_GUID, p_image, path, format, p_info)) {
          ZOR_LOG_WARN("Unable to serialize %s image data to physical file %s with format: %s", p_part.m_name,
                       zor_escapeLogText(path).getData(), zor_escapeLogText(format).getData());
          return FALSE;
        }
      }
      return writeEmptyBytes(p_serializer, p_part);
    default:
      ZOR_LOG_WARN("Unsupported native format access type: %d for %s image", static_cast<int>(p_info->getAccessType()),
                   p_part.m_name);
      return writeEmptyBytes(p_serializer, p_part);
  }
}

bool_t writeColorData(ISerializer* p_serializer, ImageLevel& p_level) {
  IDataFormatInfo* info = p_level.m_colorDataFormatInfo;
  ICompressionInfo* compression = info != nullptr ? dynamic_cast<ICompressionInfo*>(info) : nullptr;
  INativeFormatInfo* native = info != nullptr ? dynamic_cast<INativeFormatInfo*>(info) : nullptr;
  if (native != nullptr) {
    return writeNative(p_serializer, COLOR_PART, p_level.m_owner, native);
  }
  if (info != nullptr && compression == nullptr) {
    ZOR_LOG_WARN("Unsupported data format info: %s for color image", info->getClassName().getData());
    return skipBytes(p_serializer);
  }
  PixelFormatDescriptor descriptor;
  if (!zor_getPixelFormatDescriptor(p_level.m_format, descriptor)) {
    ZOR_LOG_WARN("Unable to serialize: format has invalid descriptor");
    return FALSE;
  }
  // A bound image may describe more rows than its bytes hold: nothing is read past them.
  if (!arePlanesInside(p_level.m_width, p_level.m_height, p_level.m_pitch, descriptor, p_level.m_data.getSize())) {
    ZOR_LOG_WARN("Unable to serialize: the image's %llu bytes do not hold %u rows of %u pixels",
                 static_cast<unsigned long long>(p_level.m_data.getSize()), p_level.m_height, p_level.m_width);
    return FALSE;
  }
  Array<uint8_t> packed;
  if (!packed.resize(static_cast<size_t>(getPackedSize(p_level.m_width, p_level.m_height, descriptor)))) {
    ZOR_LOG_WARN("Unable to serialize: no room for the packed rows of %ux%u pixels", p_level.m_width,
                 p_level.m_height);
    return FALSE;
  }
  packRows(p_level, descriptor, packed);
  if (compression != nullptr) {
    return writeCompressed(p_serializer, COLOR_PART, packed.getData(), packed.getSize(), compression);
  }
  const uint64_t rowBytes = static_cast<uint64_t>(p_level.m_width) * descriptor.m_bitsPerPixel / 8;
  return writeBytes(p_serializer, COLOR_PART, packed, rowBytes > UINT32_MAX ? 0 : static_cast<uint32_t>(rowBytes));
}

bool_t writeAlphaData(ISerializer* p_serializer, const ImageLevel& p_level, IImage* p_alphaImage) {
  IDataFormatInfo* info = p_level.m_alphaDataFormatInfo;
  if (info == nullptr) {
    return writeEmptyBytes(p_serializer, ALPHA_PART);
  }
  if (ICompressionInfo* compression = dynamic_cast<ICompressionInfo*>(info)) {
    return writeCompressed(p_serializer, ALPHA_PART, p_alphaImage->getData(), p_alphaImage->getSize(), compression);
  }
  if (INativeFormatInfo* native = dynamic_cast<INativeFormatInfo*>(info)) {
    // The encoders take a single-channel image as grey levels and would turn alpha-only pixels
    // into white: the same bytes are handed over as luminance.
    p_alphaImage->init(p_alphaImage->getWidth(), p_alphaImage->getHeight(), p_alphaImage->getPitch(),
                       PixelFormatEnum::LUMINANCE_8, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
    return writeNative(p_serializer, ALPHA_PART, p_alphaImage, native);
  }
  ZOR_LOG_WARN("Unsupported data format info: %s for alpha image", info->getClassName().getData());
  return skipBytes(p_serializer);
}

// The info's decompress size set to what the reader will need, before the info is written.
bool_t prepareCompressionInfos(const ImageLevel& p_level, IImage* p_alphaImage) {
  if (ICompressionInfo* compression = dynamic_cast<ICompressionInfo*>(p_level.m_colorDataFormatInfo)) {
    PixelFormatDescriptor descriptor;
    if (!zor_getPixelFormatDescriptor(p_level.m_format, descriptor)) {
      ZOR_LOG_WARN("Unable to serialize: format has invalid descriptor");
      return FALSE;
    }
    compression->setDecompressSize(getPackedSize(p_level.m_width, p_level.m_height, descriptor));
  }
  if (ICompressionInfo* compression = dynamic_cast<ICompressionInfo*>(p_level.m_alphaDataFormatInfo)) {
    compression->setDecompressSize(p_alphaImage->getSize());
  }
  return TRUE;
}

bool_t writeValues(ISerializer* p_serializer, ImageLevel& p_level) {
  if (!p_serializer->writeSingleObject<IPalette>(getKey(PALETTE), p_level.m_palette)) {
    return FALSE;
  }
  // Only the kinds of info that store an alpha take it from the image.
  const IDataFormatInfo* alphaInfo = p_level.m_alphaDataFormatInfo;
  IImage* alphaImage = nullptr;
  if (dynamic_cast<const ICompressionInfo*>(alphaInfo) != nullptr ||
      dynamic_cast<const INativeFormatInfo*>(alphaInfo) != nullptr) {
    alphaImage = createAlphaImage(p_level.m_width, p_level.m_height);
    if (alphaImage == nullptr) {
      return FALSE;
    }
    // A channel that cannot be read fails the write rather than store an alpha that is not the
    // image's.
    if (!p_level.m_owner->getChannel(alphaImage, 3)) {
      ZOR_LOG_WARN("Unable to serialize alpha image: the image's alpha channel cannot be read");
      alphaImage->release();
      return FALSE;
    }
  }
  const bool_t written =
      prepareCompressionInfos(p_level, alphaImage) &&
      p_serializer->writeSingleObject<IDataFormatInfo>(getKey(COLOR_INFO), p_level.m_colorDataFormatInfo) &&
      p_serializer->writeSingleObject<IDataFormatInfo>(getKey(ALPHA_INFO), p_level.m_alphaDataFormatInfo) &&
      writeColorData(p_serializer, p_level) && writeAlphaData(p_serializer, p_level, alphaImage);
  if (alphaImage != nullptr) {
    alphaImage->release();
  }
  return written;
}

// ---- Reading ----

// An image decoded from the native file its info names, by access type; null when none was
// imported. p_failed tells a failure (logged) from an access type that imports nothing.
IImage* importNative(IDeserializer* p_deserializer, const ImagePart& p_part, INativeFormatInfo* p_info,
                     const Array<uint8_t>* p_data, bool_t& p_failed) {
  const String& format = p_info->getFormatName();
  IObject* imported = nullptr;
  p_failed = FALSE;
  switch (p_info->getAccessType()) {
    case NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_ORIGINAL_FILE:
      imported = zor_importFromData(ZOR_IMAGE_CLASS_GUID, VariableTypeEnum::ZOR_VARIABLE_NONE,
                                    p_info->getOriginalFile(), format, p_info);
      if (imported == nullptr) {
        ZOR_LOG_WARN("Unable to deserialize %s image from original file data with format: %s", p_part.m_name,
                     zor_escapeLogText(format).getData());
      }
      break;
    case NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_FILE_PATH: {
      // An empty path names no file (resolved, it would name the document's own directory).
      const String path = p_info->getFilePath().getLength() == 0
                              ? String()
                              : resolvePath(p_info->getFilePath(), p_deserializer->getWorkingDirectory());
      if (path.getLength() != 0) {
        imported = zor_importFromFile(ZOR_IMAGE_CLASS_GUID, VariableTypeEnum::ZOR_VARIABLE_NONE, path, format, p_info);
      }
      if (imported == nullptr) {
        ZOR_LOG_WARN("Unable to deserialize %s image from physical file %s with format: %s", p_part.m_name,
                     zor_escapeLogText(path).getData(), zor_escapeLogText(format).getData());
      }
      break;
    }
    case NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_DATA:
      imported = zor_importFromData(ZOR_IMAGE_CLASS_GUID, VariableTypeEnum::ZOR_VARIABLE_NONE, *p_data, format, p_info);
      if (imported == nullptr) {
        ZOR_LOG_WARN("Unable to deserialize %s image from native file data with format: %s", p_part.m_name,
                     zor_escapeLogText(format).getData());
      }
      break;
    default:
      ZOR_LOG_WARN("Unsupported native format access type: %d for %s image", static_cast<int>(p_info->getAccessType()),
                   p_part.m_name);
      return nullptr;
  }
  IImage* image = imported != nullptr ? dynamic_cast<IImage*>(imported) : nullptr;
  if (imported != nullptr && image == nullptr) {
    ZOR_LOG_WARN("Unable to deserialize %s image: the native file did not give an image", p_part.m_name);
    imported->release();
  }
  p_failed = image == nullptr ? TRUE : FALSE;
  return image;
}

// Pixels from a file of another size cannot be placed on the stored geometry without leaving
// pixels unset or dropping some, so the read is refused.
bool_t hasStoredSize(const IImage* p_imported, const ImagePart& p_part, uint32_t p_width, uint32_t p_height) {
  if (p_imported->getWidth() == p_width && p_imported->getHeight() == p_height) {
    return TRUE;
  }
  ZOR_LOG_WARN("Unable to deserialize %s image: the native file holds %ux%u pixels, the image %ux%u", p_part.m_name,
               p_imported->getWidth(), p_imported->getHeight(), p_width, p_height);
  return FALSE;
}

bool_t checkStoredSize(const ImagePart& p_part, const char* p_what, uint64_t p_stored, uint64_t p_needed,
                       const ImageLevel& p_level) {
  if (p_stored == p_needed) {
    return TRUE;
  }
  ZOR_LOG_WARN("Unable to deserialize %s image: %s of %llu bytes, %ux%u pixels need %llu", p_part.m_name, p_what,
               static_cast<unsigned long long>(p_stored), p_level.m_width, p_level.m_height,
               static_cast<unsigned long long>(p_needed));
  return FALSE;
}

// A stated decompress size is a word of the document; the compressed bytes, which are there, bound
// what it may be before a buffer of that size is made.
bool_t isWithinDecompressBound(const ImagePart& p_part, const ICompressionInfo* p_compression,
                               uint64_t p_compressedSize) {
  const uint64_t bound = zor_getDecompressBound(p_compression->getFormatName(), p_compressedSize);
  if (p_compression->getDecompressSize() <= bound) {
    return TRUE;
  }
  ZOR_LOG_WARN(
      "Unable to deserialize %s image: a decompress size of %llu bytes, %llu bytes of %s data hold at "
      "most %llu",
      p_part.m_name, static_cast<unsigned long long>(p_compression->getDecompressSize()),
      static_cast<unsigned long long>(p_compressedSize), zor_escapeLogText(p_compression->getFormatName()).getData(),
      static_cast<unsigned long long>(bound));
  return FALSE;
}

bool_t readBytes(IDeserializer* p_deserializer, const ImagePart& p_part, Array<uint8_t>& p_bytes) {
  bool_t found = FALSE;
  return p_deserializer->readMultipleUInt8Variables(getKey(p_part.m_dataKey), found, p_bytes, nullptr);
}

// The pixel array sized for the stored geometry and zeroed: row padding, and pixels that no data
// fills, never carry what the heap held. The stored palette is kept as it was read: init is not
// asked to size it again from its count.
void initPixels(ImageLevel& p_level, uint32_t p_pitch) {
  p_level.init(p_level.m_width, p_level.m_height, p_pitch, p_level.m_format, p_level.m_colorSpace,
               PixelFormatEnum::NONE, 0);
  if (p_level.m_data.getData() != nullptr) {
    memset(p_level.m_data.getData(), 0, p_level.m_data.getSize());
  }
}

bool_t readPackedColor(IDeserializer* p_deserializer, ImageLevel& p_level, const PixelFormatDescriptor& p_descriptor,
                       uint32_t p_pitch) {
  const uint64_t packedSize = getPackedSize(p_level.m_width, p_level.m_height, p_descriptor);
  ICompressionInfo* compression = dynamic_cast<ICompressionInfo*>(p_level.m_colorDataFormatInfo);
  Array<uint8_t> stored;
  Array<uint8_t> decompressed;
  const Array<uint8_t>* packed = &stored;
  if (compression != nullptr) {
    // Checked before the buffer is made: the size comes from the document.
    if (!checkStoredSize(COLOR_PART, "a decompress size", compression->getDecompressSize(), packedSize, p_level) ||
        !readBytes(p_deserializer, COLOR_PART, stored) ||
        !isWithinDecompressBound(COLOR_PART, compression, stored.getSize())) {
      return FALSE;
    }
    if (!decompressed.resize(static_cast<size_t>(packedSize))) {
      ZOR_LOG_WARN("Unable to deserialize color image: no room for %llu bytes",
                   static_cast<unsigned long long>(packedSize));
      return FALSE;
    }
    if (packedSize != 0 && zor_decompressData(compression->getFormatName(), stored.getData(), stored.getSize(),
                                              decompressed.getData(), decompressed.getSize()) != packedSize) {
      ZOR_LOG_WARN("Unable to decompress image data with %s",
                   zor_escapeLogText(compression->getFormatName()).getData());
      return FALSE;
    }
    packed = &decompressed;
  } else if (!readBytes(p_deserializer, COLOR_PART, stored) ||
             !checkStoredSize(COLOR_PART, "data", stored.getSize(), packedSize, p_level)) {
    return FALSE;
  }
  initPixels(p_level, p_pitch);
  if (!arePlanesInside(p_level.m_width, p_level.m_height, p_level.m_pitch, p_descriptor, p_level.m_data.getSize())) {
    ZOR_LOG_WARN("Unable to deserialize color image: no room for %u rows of %u pixels", p_level.m_height,
                 p_level.m_width);
    return FALSE;
  }
  unpackRows(p_level, p_descriptor, packed->getData());
  return TRUE;
}

bool_t readNativeColor(IDeserializer* p_deserializer, ImageLevel& p_level, INativeFormatInfo* p_info,
                       uint32_t p_pitch) {
  // The writer stores "data" for every access type, empty where the file is kept outside the
  // document, so it is read for every one: raw stores no names, and an array left unread would be
  // taken for the alpha data behind it. Only the DATA access type imports what it holds.
  Array<uint8_t> encoded;
  if (!readBytes(p_deserializer, COLOR_PART, encoded)) {
    return FALSE;
  }
  bool_t failed = FALSE;
  IImage* imported = importNative(p_deserializer, COLOR_PART, p_info, &encoded, failed);
  if (failed) {
    return FALSE;
  }
  if (imported != nullptr && !hasStoredSize(imported, COLOR_PART, p_level.m_width, p_level.m_height)) {
    imported->release();
    return FALSE;
  }
  initPixels(p_level, p_pitch);
  if (imported == nullptr) {
    return TRUE;
  }
  const bool_t converted = imported->convert(0, 0, 0, p_level.m_owner, 0, FALSE);
  imported->release();
  if (!converted) {
    ZOR_LOG_WARN("Unable to deserialize color image: the native file's pixels cannot be converted");
  }
  return converted;
}

bool_t readColorData(IDeserializer* p_deserializer, ImageLevel& p_level, const PixelFormatDescriptor& p_descriptor,
                     uint32_t p_pitch) {
  IDataFormatInfo* info = p_level.m_colorDataFormatInfo;
  if (info == nullptr || dynamic_cast<ICompressionInfo*>(info) != nullptr) {
    return readPackedColor(p_deserializer, p_level, p_descriptor, p_pitch);
  }
  if (INativeFormatInfo* native = dynamic_cast<INativeFormatInfo*>(info)) {
    return readNativeColor(p_deserializer, p_level, native, p_pitch);
  }
  ZOR_LOG_WARN("Unsupported data format info: %s for color image", info->getClassName().getData());
  return TRUE;
}

bool_t setAlpha(ImageLevel& p_level, const IImage* p_alphaImage) {
  if (p_level.m_owner->setChannel(p_alphaImage, 3)) {
    return TRUE;
  }
  ZOR_LOG_WARN("Unable to deserialize alpha image: the alpha channel cannot be set on the image");
  return FALSE;
}

bool_t readCompressedAlpha(ImageLevel& p_level, ICompressionInfo* p_compression, const Array<uint8_t>& p_stored) {
  if (!isWithinDecompressBound(ALPHA_PART, p_compression, p_stored.getSize())) {
    return FALSE;
  }
  // A missing Image class is a failed read, not the end of the process: the document decides
  // which classes are asked for.
  IImage* alphaImage = createAlphaImage(p_level.m_width, p_level.m_height);
  if (alphaImage == nullptr) {
    return FALSE;
  }
  const uint64_t size = alphaImage->getSize();
  bool_t read = p_compression->getDecompressSize() == size &&
                zor_decompressData(p_compression->getFormatName(), p_stored.getData(), p_stored.getSize(),
                                   alphaImage->getData(), static_cast<size_t>(size)) == size;
  if (!read) {
    ZOR_LOG_WARN("Unable to decompress alpha image data with %s",
                 zor_escapeLogText(p_compression->getFormatName()).getData());
  } else {
    read = setAlpha(p_level, alphaImage);
  }
  alphaImage->release();
  return read;
}

bool_t readNativeAlpha(IDeserializer* p_deserializer, ImageLevel& p_level, INativeFormatInfo* p_native,
                       const Array<uint8_t>& p_stored) {
  bool_t failed = FALSE;
  IImage* imported = importNative(p_deserializer, ALPHA_PART, p_native, &p_stored, failed);
  if (imported == nullptr) {
    return !failed;
  }
  const bool_t read =
      hasStoredSize(imported, ALPHA_PART, p_level.m_width, p_level.m_height) && setAlpha(p_level, imported);
  imported->release();
  return read;
}

bool_t readAlphaData(IDeserializer* p_deserializer, ImageLevel& p_level) {
  IDataFormatInfo* info = p_level.m_alphaDataFormatInfo;
  ICompressionInfo* compression = dynamic_cast<ICompressionInfo*>(info);
  INativeFormatInfo* native = compression == nullptr ? dynamic_cast<INativeFormatInfo*>(info) : nullptr;
  // The writer stores no bytes for an info that names no way of storing pixels (a raw document
  // has nothing there at all), so none are asked for.
  if (info != nullptr && compression == nullptr && native == nullptr) {
    ZOR_LOG_WARN("Unsupported data format info: %s for alpha image", info->getClassName().getData());
    return TRUE;
  }
  Array<uint8_t> stored;
  if (!readBytes(p_deserializer, ALPHA_PART, stored)) {
    return FALSE;
  }
  if (compression != nullptr) {
    return readCompressedAlpha(p_level, compression, stored);
  }
  if (native != nullptr) {
    return readNativeAlpha(p_deserializer, p_level, native, stored);
  }
  // Without an info the writer keeps the alpha part empty: what a document holds there is dropped.
  return TRUE;
}

// A read object is taken only when it was read whole.
template <typename T>
bool_t readObject(IDeserializer* p_deserializer, KeyEnum p_key, T*& p_member) {
  bool_t found = FALSE;
  T* object = nullptr;
  const bool_t read = p_deserializer->readSingleObject<T>(getKey(p_key), found, &object, String());
  if (object != nullptr) {
    if (read) {
      p_member = object;
    } else {
      object->release();
    }
  }
  return read;
}

// The pitch a reader gives the stored width: the row's whole bytes rounded up to 16; 0 for a
// width of 0, and FALSE when it does not fit 32 bits.
bool_t getStoredPitch(uint32_t p_width, uint32_t p_bitsPerPixel, uint32_t& p_pitch) {
  const uint64_t pitch = ((static_cast<uint64_t>(p_width) * p_bitsPerPixel + 7) / 8 + 15) / 16 * 16;
  if (pitch > UINT32_MAX) {
    return FALSE;
  }
  p_pitch = static_cast<uint32_t>(pitch);
  return TRUE;
}

}  // namespace

bool_t ImageLevel::readSerialized_This(IDeserializer* p_deserializer) {
  bool_t found = FALSE;
  uint16_t format = static_cast<uint16_t>(m_format);
  uint8_t colorSpace = static_cast<uint8_t>(m_colorSpace);
  if (!p_deserializer->readSingleUInt32Variable(getKey(WIDTH), found, m_width, nullptr) ||
      !p_deserializer->readSingleUInt32Variable(getKey(HEIGHT), found, m_height, nullptr) ||
      !p_deserializer->readSingleUInt16Variable(getKey(FORMAT), found, format, &zor_convertPixelFormatEnum) ||
      !p_deserializer->readSingleUInt8Variable(getKey(COLOR_SPACE), found, colorSpace, &zor_convertColorSpaceEnum)) {
    return FALSE;
  }
  m_format = static_cast<PixelFormatEnum>(format);
  m_colorSpace = static_cast<ColorSpaceEnum>(colorSpace);
  if (!readObject(p_deserializer, PALETTE, m_palette) ||
      !readObject(p_deserializer, COLOR_INFO, m_colorDataFormatInfo) ||
      !readObject(p_deserializer, ALPHA_INFO, m_alphaDataFormatInfo)) {
    return FALSE;
  }
  PixelFormatDescriptor descriptor;
  if (!zor_getPixelFormatDescriptor(m_format, descriptor)) {
    ZOR_LOG_WARN("Unable to deserialize: format has invalid descriptor");
    return FALSE;
  }
  // A side of 0 counts as 1: an image without columns still gets a byte for each of its rows.
  uint32_t pitch = 0;
  if (!zor_isDecodedImageSizeAllowed(m_width != 0 ? m_width : 1, m_height != 0 ? m_height : 1) ||
      !getStoredPitch(m_width, descriptor.m_bitsPerPixel, pitch)) {
    ZOR_LOG_WARN("Unable to deserialize: %ux%u pixels exceed the limit of %ux%u", m_width, m_height,
                 ZOR_MAX_DECODED_IMAGE_SIDE, ZOR_MAX_DECODED_IMAGE_SIDE);
    return FALSE;
  }
  return readColorData(p_deserializer, *this, descriptor, pitch) && readAlphaData(p_deserializer, *this);
}

bool_t ImageLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                        bool_t& p_flag) {
  const uint16_t format = static_cast<uint16_t>(m_format);
  const uint8_t colorSpace = static_cast<uint8_t>(m_colorSpace);
  if (p_structurePass) {
    p_flag = TRUE;
    return p_serializer->writeHeaderSingleUInt32Variable(getKey(WIDTH), m_width, p_flag) &&
           p_serializer->writeHeaderSingleUInt32Variable(getKey(HEIGHT), m_height, p_flag) &&
           p_serializer->writeHeaderSingleUInt16Variable(getKey(FORMAT), format, p_flag) &&
           p_serializer->writeHeaderSingleUInt8Variable(getKey(COLOR_SPACE), colorSpace, p_flag) &&
           p_serializer->writeHeaderSingleObject<IPalette>(getKey(PALETTE), m_palette, p_flag) &&
           p_serializer->writeHeaderSingleObject<IDataFormatInfo>(getKey(COLOR_INFO), m_colorDataFormatInfo, p_flag) &&
           p_serializer->writeHeaderSingleObject<IDataFormatInfo>(getKey(ALPHA_INFO), m_alphaDataFormatInfo, p_flag) &&
           p_serializer->writeHeaderMultipleUInt8Variables(getKey(DATA), 0, nullptr, p_flag) &&
           p_serializer->writeHeaderMultipleUInt8Variables(getKey(ALPHA_DATA), 0, nullptr, p_flag);
  }
  // The four simple values are the attributes of the text formats; the binary formats write
  // everything in order in one pass.
  if (p_attributePass || p_serializer->isBinary()) {
    if (!p_serializer->writeSingleUInt32Variable(getKey(WIDTH), m_width, FALSE, TRUE, nullptr) ||
        !p_serializer->writeSingleUInt32Variable(getKey(HEIGHT), m_height, FALSE, TRUE, nullptr) ||
        !p_serializer->writeSingleUInt16Variable(getKey(FORMAT), format, FALSE, TRUE, &zor_convertPixelFormatEnum) ||
        !p_serializer->writeSingleUInt8Variable(getKey(COLOR_SPACE), colorSpace, FALSE, TRUE,
                                                &zor_convertColorSpaceEnum)) {
      return FALSE;
    }
  }
  if (p_attributePass) {
    return TRUE;
  }
  return writeValues(p_serializer, *this);
}

}  // namespace zor
