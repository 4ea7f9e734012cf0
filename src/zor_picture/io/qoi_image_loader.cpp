// The QOI loaders. The codec trusts its header: it allocates width x height x channels bytes and,
// when the chunks run out, fills the rest of the picture with the last pixel. So the header is
// read here first and the bytes must be able to hold the picture it declares, end marker
// included, before the codec is called. A file is read through the same checks.
#include <climits>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/memory/heap.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/stream/i_input_stream_file.h"
#include "zor_common/text/text_escaping.h"
#include "zor_picture/io/decoded_image.h"
#include "zor_picture/io/image_bytes_checks.h"
#include "zor_picture/io/image_libraries.h"
#include "zor_picture/io/image_loaders.h"
#include "zor_picture/io/qoi_decode_into.h"

namespace zor {

namespace {

constexpr size_t QOI_HEADER_BYTES = 14;
constexpr unsigned char QOI_END_MARKER[8] = {0, 0, 0, 0, 0, 0, 0, 1};
// The most pixels one chunk byte can stand for: a run.
constexpr uint64_t QOI_PIXELS_PER_BYTE = 62;
// The most bytes one pixel can take: a full RGBA chunk.
constexpr uint64_t QOI_BYTES_PER_PIXEL = 5;

struct QoiHeader {
  uint32_t m_width = 0;
  uint32_t m_height = 0;
  int m_channels = 0;
};

uint32_t readBigEndian32(const unsigned char* p_bytes) {
  return (uint32_t{p_bytes[0]} << 24) | (uint32_t{p_bytes[1]} << 16) | (uint32_t{p_bytes[2]} << 8) | p_bytes[3];
}

// Where the loaders' lines say the bytes came from: "data" or "file:<name>".
struct QoiSource {
  const String* m_fileName = nullptr;

  void logFailure() const {
    if (m_fileName == nullptr) {
      ZOR_LOG_WARN("Unable to load image from data");
    } else {
      ZOR_LOG_WARN("Unable to load image from file:%s", zor_escapeLogText(m_fileName->getData()).getData());
    }
  }
};

// The header at the start of the p_size bytes at p_bytes, refused when it is not that of a QOI
// picture this side decodes.
bool_t readQoiHeader(const QoiSource& p_source, const unsigned char* p_bytes, size_t p_size, QoiHeader& p_header) {
  if (p_size < QOI_HEADER_BYTES) {
    p_source.logFailure();
    return FALSE;
  }
  if (memcmp(p_bytes, "qoif", 4) != 0) {
    if (p_source.m_fileName == nullptr) {
      ZOR_LOG_WARN("Unable to load image (format:qoi) from data: the bytes are not in that format");
    } else {
      ZOR_LOG_WARN("Unable to load image from file:%s: the bytes are not in qoi format",
                   zor_escapeLogText(p_source.m_fileName->getData()).getData());
    }
    return FALSE;
  }
  p_header.m_width = readBigEndian32(p_bytes + 4);
  p_header.m_height = readBigEndian32(p_bytes + 8);
  p_header.m_channels = p_bytes[12];
  if (p_header.m_width == 0 || p_header.m_height == 0 || p_bytes[13] > 1) {
    p_source.logFailure();
    return FALSE;
  }
  if (p_header.m_channels != 3 && p_header.m_channels != 4) {
    if (p_source.m_fileName == nullptr) {
      ZOR_LOG_WARN("Unable to load unsupported number of channels:%d from data", p_header.m_channels);
    } else {
      ZOR_LOG_WARN("Unable to load unsupported number of channels:%d from file:%s", p_header.m_channels,
                   zor_escapeLogText(p_source.m_fileName->getData()).getData());
    }
    return FALSE;
  }
  if (!zor_isDecodedImageSizeAllowed(p_header.m_width, p_header.m_height)) {
    if (p_source.m_fileName == nullptr) {
      ZOR_LOG_WARN("Unable to load image from data: %ux%u pixels exceed the limit of %ux%u", p_header.m_width,
                   p_header.m_height, ZOR_MAX_DECODED_IMAGE_SIDE, ZOR_MAX_DECODED_IMAGE_SIDE);
    } else {
      ZOR_LOG_WARN("Unable to load image from file:%s: %ux%u pixels exceed the limit of %ux%u",
                   zor_escapeLogText(p_source.m_fileName->getData()).getData(), p_header.m_width, p_header.m_height,
                   ZOR_MAX_DECODED_IMAGE_SIDE, ZOR_MAX_DECODED_IMAGE_SIDE);
    }
    return FALSE;
  }
  return TRUE;
}

// The most bytes a QOI picture of the header's geometry can take, header and end marker included.
uint64_t getLargestQoiSize(const QoiHeader& p_header) {
  return uint64_t{p_header.m_width} * p_header.m_height * QOI_BYTES_PER_PIXEL + QOI_HEADER_BYTES +
         sizeof(QOI_END_MARKER);
}

void logSizeMismatch(const QoiSource& p_source, uint64_t p_size, const QoiHeader& p_header) {
  if (p_source.m_fileName == nullptr) {
    ZOR_LOG_WARN("Unable to load image from data: %llu bytes cannot hold a %ux%u qoi image",
                 static_cast<unsigned long long>(p_size), p_header.m_width, p_header.m_height);
  } else {
    ZOR_LOG_WARN("Unable to load image from file:%s: %llu bytes cannot hold a %ux%u qoi image",
                 zor_escapeLogText(p_source.m_fileName->getData()).getData(), static_cast<unsigned long long>(p_size),
                 p_header.m_width, p_header.m_height);
  }
}

// Whether the bytes after the header, up to the end marker that closes them, can stand for every
// pixel the header declares.
bool_t holdsQoiPicture(const QoiSource& p_source, const unsigned char* p_bytes, size_t p_size,
                       const QoiHeader& p_header) {
  const uint64_t pixels = uint64_t{p_header.m_width} * p_header.m_height;
  const size_t closing = QOI_HEADER_BYTES + sizeof(QOI_END_MARKER);
  const bool_t ended = p_size >= closing &&
                       memcmp(p_bytes + p_size - sizeof(QOI_END_MARKER), QOI_END_MARKER, sizeof(QOI_END_MARKER)) == 0;
  if (!ended || (p_size - closing) * QOI_PIXELS_PER_BYTE < pixels || p_size > static_cast<size_t>(INT_MAX)) {
    logSizeMismatch(p_source, p_size, p_header);
    return FALSE;
  }
  return TRUE;
}

IObject* decodeQoi(const QoiSource& p_source, const unsigned char* p_bytes, size_t p_size) {
  QoiHeader header;
  if (!readQoiHeader(p_source, p_bytes, p_size, header) || !holdsQoiPicture(p_source, p_bytes, p_size, header)) {
    return nullptr;
  }
  qoi_desc description = {};
  unsigned char* pixels = static_cast<unsigned char*>(qoi_decode(p_bytes, static_cast<int>(p_size), &description, 0));
  if (pixels == nullptr) {
    p_source.logFailure();
    return nullptr;
  }
  // The codec allocates its pixels as a byte array does (image_library_implementation.cpp), so
  // the image can keep them instead of copying.
  return createImageFromDecodedBlock(description.width, description.height, description.channels, pixels);
}

}  // namespace

bool_t qoiReadCheckedHeader(const Array<unsigned char>& p_data, uint32_t& p_width, uint32_t& p_height,
                            int& p_channels) {
  const QoiSource source;
  QoiHeader header;
  if (!readQoiHeader(source, p_data.getData(), p_data.getSize(), header) ||
      !holdsQoiPicture(source, p_data.getData(), p_data.getSize(), header)) {
    return FALSE;
  }
  p_width = header.m_width;
  p_height = header.m_height;
  p_channels = header.m_channels;
  return TRUE;
}

bool_t qoiDecodeInto(const Array<unsigned char>& p_data, unsigned char* p_pixels, uint64_t p_size) {
  if (!zor_decodeQoiInto(p_data.getData(), static_cast<int>(p_data.getSize()), 0, p_pixels,
                         static_cast<size_t>(p_size))) {
    QoiSource().logFailure();
    return FALSE;
  }
  return TRUE;
}

IObject* qoiLoadImageFromData(VariableTypeEnum, const Array<unsigned char>& p_data, const String& p_format,
                              IDataFormatInfo*) {
  if (p_format.getLength() == 0) {
    return nullptr;
  }
  return decodeQoi(QoiSource(), p_data.getData(), p_data.getSize());
}

IObject* qoiLoadImageFromFile(VariableTypeEnum, const String& p_fileName, const String&, IDataFormatInfo*) {
  const QoiSource source{&p_fileName};
  IInputStreamFile* input = zor_createObject<IInputStreamFile>();
  ZOR_ASSERT(input != NULL);
  IObject* image = nullptr;
  unsigned char headerBytes[QOI_HEADER_BYTES];
  QoiHeader header;
  if (!input->open(p_fileName) || input->readBytes(headerBytes, sizeof(headerBytes)) != sizeof(headerBytes)) {
    source.logFailure();
  } else if (readQoiHeader(source, headerBytes, sizeof(headerBytes), header)) {
    // No QOI picture is longer than its geometry at the widest chunks, so that bounds the read.
    const uint64_t fileSize = input->getFileSize();
    Array<unsigned char> bytes;
    if (fileSize > getLargestQoiSize(header) || !bytes.resize(static_cast<size_t>(fileSize), 0, 0)) {
      logSizeMismatch(source, fileSize, header);
    } else {
      memcpy(bytes.getData(), headerBytes, sizeof(headerBytes));
      const uint64_t rest = fileSize - sizeof(headerBytes);
      if (input->readBytes(bytes.getData() + sizeof(headerBytes), rest) != rest) {
        source.logFailure();
      } else {
        image = decodeQoi(source, bytes.getData(), bytes.getSize());
      }
    }
  }
  input->release();
  return image;
}

}  // namespace zor
