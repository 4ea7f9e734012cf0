// The stb_image_write savers. The data saver writes through a memory output stream opened on the
// caller's array, the JPEG encoding for frame encoders straight into the caller's array; a short
// write there fails the save, which stb's callback cannot report itself, and so does output or a
// converted copy that the memory left cannot hold.
#include <climits>
#include <cstdint>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/containers/try_size_array.h"
#include "zor_common/picture/i_jpeg_format_info.h"
#include "zor_common/picture/pixel_format_descriptor.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/stream/i_output_stream_memory.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/text/text_escaping.h"
#include "zor_picture/io/image_libraries.h"
#include "zor_picture/io/jpeg_encode_into.h"
#include "zor_picture/io/image_savers.h"
#include "zor_picture/io/saver_copy.h"

namespace zor {

namespace {

constexpr int DEFAULT_JPEG_QUALITY = 80;

enum class StbFormat { PNG, BMP, TGA, JPG, HDR, NONE };

// An unlisted spelling such as "jpeg" gives NONE, which the data and file savers turn into a
// refusal before they set up a destination.
StbFormat findStbFormat(const String& p_format) {
  if (p_format == "png") {
    return StbFormat::PNG;
  }
  if (p_format == "bmp") {
    return StbFormat::BMP;
  }
  if (p_format == "tga") {
    return StbFormat::TGA;
  }
  if (p_format == "jpg") {
    return StbFormat::JPG;
  }
  if (p_format == "hdr") {
    return StbFormat::HDR;
  }
  return StbFormat::NONE;
}

// The plain format of the copy for an image of p_channels channels, NONE for another count.
PixelFormatEnum findTargetFormat(uint32_t p_channels, bool_t p_floatingPoint) {
  // The number in a format's name is the bits of a whole pixel: 3 channels give RGB_24 at 8 bits
  // each, or RGB_96_LE_FLOAT at 32 bits each when HDR asks for floats. These are the layouts stb
  // takes, with colour before alpha and red first.
  switch (p_channels) {
    case 1:
      return p_floatingPoint ? PixelFormatEnum::LUMINANCE_32_LE_FLOAT : PixelFormatEnum::LUMINANCE_8;
    case 2:
      return p_floatingPoint ? PixelFormatEnum::LUMINANCE_ALPHA_64_LE_FLOAT : PixelFormatEnum::LUMINANCE_ALPHA_16;
    case 3:
      return p_floatingPoint ? PixelFormatEnum::RGB_96_LE_FLOAT : PixelFormatEnum::RGB_24;
    case 4:
      return p_floatingPoint ? PixelFormatEnum::RGBA_128_LE_FLOAT : PixelFormatEnum::RGBA_32;
    default:
      return PixelFormatEnum::NONE;
  }
}

// These are the four 8-bit results of findTargetFormat, so converting them would gain nothing and
// saveStb hands their pixels to the encoder as they are. A format with another channel order, such
// as BGR_24, must stay out, or its red and blue would swap in the file.
bool_t isDirectPngFormat(PixelFormatEnum p_format) {
  return p_format == PixelFormatEnum::LUMINANCE_8 || p_format == PixelFormatEnum::LUMINANCE_ALPHA_16 ||
         p_format == PixelFormatEnum::RGB_24 || p_format == PixelFormatEnum::RGBA_32;
}

// Only the quality of JPEG save options is honoured: stb_image_write writes baseline JPEG alone, so
// a progressive flag has nothing to select and the file is baseline either way. The writer maps a
// quality of 0 to its own default and clamps the rest to 1..100.
int getJpegQuality(const IDataFormatInfo* p_formatInfo) {
  // The cast gives null both for null options and for options of another kind, so either case
  // falls back to the default quality.
  const IJpegFormatInfo* jpeg = dynamic_cast<const IJpegFormatInfo*>(p_formatInfo);
  return jpeg != nullptr ? jpeg->getQuality() : DEFAULT_JPEG_QUALITY;
}

// Where the encoded bytes go: a memory stream (data saver), an array appended to (frame
// encoders) or a named file (file saver).
struct StbDestination {
  // Each saver sets just one of these three pointers, and the object owns none of them: the
  // stream, array or name must outlive the encode. With neither a stream nor an array, m_fileName
  // must be set, as the file branches dereference it.
  IOutputStreamMemory* m_stream = nullptr;
  Array<unsigned char>* m_array = nullptr;
  const String* m_fileName = nullptr;
  // Set by the two sinks and never cleared, so one lost piece fails the whole save even when later
  // pieces are written.
  bool_t m_failed = FALSE;

  bool_t isData() const { return m_stream != nullptr || m_array != nullptr; }
};

// stb may call a sink many times during one encode and takes no result from it, so a short write
// is kept in m_failed for writeStb to look at once the encoder returns.
void writeToOutputStream(void* p_context, void* p_bytes, int p_size) {
  StbDestination* destination = static_cast<StbDestination*>(p_context);
  const uint64_t size = static_cast<uint64_t>(p_size);
  if (destination->m_stream->writeBytes(p_bytes, size) != size) {
    destination->m_failed = TRUE;
  }
}

void appendToArray(void* p_context, void* p_bytes, int p_size) {
  StbDestination* destination = static_cast<StbDestination*>(p_context);
  Array<unsigned char>& array = *destination->m_array;
  const unsigned char* bytes = static_cast<const unsigned char*>(p_bytes);
  const size_t size = static_cast<size_t>(p_size);
  if (array.appendWithinCapacity(bytes, size)) {
    return;
  }
  const size_t before = array.getSize();
  // After one failure no further growth is tried. Comparing with the room left below SIZE_MAX
  // keeps before + size from wrapping, since the sum is formed only when it fits.
  if (destination->m_failed || size > SIZE_MAX - before || !zor_tryGrowArray(array, before + size)) {
    destination->m_failed = TRUE;
    return;
  }
  memcpy(array.getData() + before, bytes, size);
}

// Encodes the p_width x p_height pixels of p_channels channels at p_pixels, rows p_stride bytes
// apart (PNG reads the stride; the others need packed rows).
bool_t writeStb(StbDestination& p_destination, StbFormat p_format, uint32_t p_width, uint32_t p_height,
                int p_channels, const void* p_pixels, uint32_t p_stride, int p_quality) {
  // stb takes its sizes as int, so a width of 3000000000 would turn negative in the casts below.
  // The refusal comes before any output: no sink has run and no file has been opened.
  if (p_pixels == nullptr || p_width > INT_MAX || p_height > INT_MAX || p_stride > INT_MAX) {
    return FALSE;
  }
  const int width = static_cast<int>(p_width);
  const int height = static_cast<int>(p_height);
  const int stride = static_cast<int>(p_stride);
  const float* floats = static_cast<const float*>(p_pixels);
  int written = 0;
  if (p_destination.isData()) {
    void* context = &p_destination;
    stbi_write_func* sink = p_destination.m_array != nullptr ? &appendToArray : &writeToOutputStream;
    switch (p_format) {
      case StbFormat::PNG:
        written = stbi_write_png_to_func(sink, context, width, height, p_channels, p_pixels, stride);
        break;
      case StbFormat::BMP:
        written = stbi_write_bmp_to_func(sink, context, width, height, p_channels, p_pixels);
        break;
      case StbFormat::TGA:
        written = stbi_write_tga_to_func(sink, context, width, height, p_channels, p_pixels);
        break;
      case StbFormat::JPG:
        written =
            stbi_write_jpg_to_func(sink, context, width, height, p_channels, p_pixels, p_quality);
        break;
      case StbFormat::HDR:
        written = stbi_write_hdr_to_func(sink, context, width, height, p_channels, floats);
        break;
      case StbFormat::NONE:
        break;
    }
  } else {
    const char* name = p_destination.m_fileName->getData();
    switch (p_format) {
      case StbFormat::PNG:
        written = stbi_write_png(name, width, height, p_channels, p_pixels, stride);
        break;
      case StbFormat::BMP:
        written = stbi_write_bmp(name, width, height, p_channels, p_pixels);
        break;
      case StbFormat::TGA:
        written = stbi_write_tga(name, width, height, p_channels, p_pixels);
        break;
      case StbFormat::JPG:
        written = stbi_write_jpg(name, width, height, p_channels, p_pixels, p_quality);
        break;
      case StbFormat::HDR:
        written = stbi_write_hdr(name, width, height, p_channels, floats);
        break;
      case StbFormat::NONE:
        break;
    }
  }
  // Both halves are needed: stb's result covers its own encoding and, for a named file, opening
  // it, but it can be nonzero although a sink dropped bytes.
  return written != 0 && !p_destination.m_failed ? TRUE : FALSE;
}

void logWriteFailure(const StbDestination& p_destination, const String& p_format, bool_t p_direct) {
  if (p_destination.isData()) {
    ZOR_LOG_WARN("Unable to save image to data in %s format", zor_escapeLogText(p_format).getData());
  } else if (p_direct) {
    ZOR_LOG_WARN("Unable to save image to file: %s in %s format",
                 zor_escapeLogText(p_destination.m_fileName->getData()).getData(),
                 zor_escapeLogText(p_format).getData());
  } else {
    ZOR_LOG_WARN("Unable to save image: %s in %s format",
                 zor_escapeLogText(p_destination.m_fileName->getData()).getData(),
                 zor_escapeLogText(p_format).getData());
  }
}

// The steps the savers share once the destination is ready. With p_kept, a copy goes into the
// image it keeps rather than into one of its own.
bool_t saveStb(const IImage* p_image, StbDestination& p_destination, const String& p_format, StbFormat p_stbFormat,
               const PixelFormatDescriptor& p_descriptor, const IDataFormatInfo* p_formatInfo,
               RefPtr<IImage>* p_kept = nullptr) {
  const int quality = p_stbFormat == StbFormat::JPG ? getJpegQuality(p_formatInfo) : DEFAULT_JPEG_QUALITY;
  // A PNG can be written from the image's own memory because its encoder takes the pitch, so
  // padded rows need no copy. The other formats go through a converted copy even when the pixel
  // format already matches.
  if (p_stbFormat == StbFormat::PNG && isDirectPngFormat(p_image->getFormat())) {
    if (!writeStb(p_destination, p_stbFormat, p_image->getWidth(), p_image->getHeight(), p_descriptor.m_channelCount,
                  p_image->getData(), p_image->getPitch(), quality)) {
      logWriteFailure(p_destination, p_format, TRUE);
      return FALSE;
    }
    return TRUE;
  }
  // The channel count comes from the source's format and is kept: 4 channels in BGRA order become
  // RGBA_32, or RGBA_128_LE_FLOAT for HDR.
  const PixelFormatEnum newFormat = findTargetFormat(p_descriptor.m_channelCount, p_stbFormat == StbFormat::HDR);
  if (newFormat == PixelFormatEnum::NONE) {
    ZOR_LOG_WARN("Unable to save unsupported number of channels: %d", static_cast<int>(p_descriptor.m_channelCount));
    return FALSE;
  }
  // Ownership differs between the two: the kept copy stays with the caller's p_kept for a later
  // call, while a copy made for this save belongs to this function and is released below.
  IImage* newImage = p_kept != nullptr ? convertIntoKeptSaverCopy(p_image, newFormat, *p_kept)
                                        : createConvertedSaverCopy(p_image, newFormat);
  if (newImage == nullptr) {
    if (p_destination.isData()) {
      ZOR_LOG_WARN("Unable to prepare image for saving into data");
    } else {
      ZOR_LOG_WARN("Unable to prepare image for saving into file: %s",
                   zor_escapeLogText(p_destination.m_fileName->getData()).getData());
    }
    return FALSE;
  }
  const bool_t written = writeStb(p_destination, p_stbFormat, newImage->getWidth(), newImage->getHeight(),
                                  p_descriptor.m_channelCount, newImage->getData(), newImage->getPitch(), quality);
  // This has to wait until writeStb is done, as the encoder reads the copy's pixels until it
  // returns.
  if (p_kept == nullptr) {
    newImage->release();
  }
  if (!written) {
    logWriteFailure(p_destination, p_format, FALSE);
  }
  return written;
}

}  // namespace

bool_t stbSaveImageToData(IObject* p_image, Array<unsigned char>& p_data, const String& p_format,
                          const IDataFormatInfo* p_formatInfo) {
  if (p_format.getLength() == 0) {
    return FALSE;
  }
  // An object that is no IImage ends up null here too and is reported as a NULL image.
  const IImage* image = p_image != nullptr ? dynamic_cast<const IImage*>(p_image) : nullptr;
  if (image == nullptr) {
    ZOR_LOG_WARN("Unable to save NULL image to data");
    return FALSE;
  }
  const StbFormat stbFormat = findStbFormat(p_format);
  if (stbFormat == StbFormat::NONE) {
    ZOR_LOG_WARN("Unable to save image to data in unsupported %s format", zor_escapeLogText(p_format).getData());
    return FALSE;
  }
  PixelFormatDescriptor descriptor;
  if (!zor_getPixelFormatDescriptor(image->getFormat(), descriptor)) {
    ZOR_LOG_WARN("Unable to save image to data with unsupported pixel format: %d", static_cast<int>(image->getFormat()));
    return FALSE;
  }
  // This function holds the stream's reference and gives it up at the end on both paths, whether
  // or not the open succeeded.
  IOutputStreamMemory* outputMemory = zor_createObject<IOutputStreamMemory>();
  ZOR_ASSERT(outputMemory != NULL);
  StbDestination destination;
  destination.m_stream = outputMemory;
  bool_t saved = FALSE;
  if (!outputMemory->open(&p_data)) {
    ZOR_LOG_WARN("Unable to save image to data in %s format", zor_escapeLogText(p_format).getData());
  } else {
    saved = saveStb(image, destination, p_format, stbFormat, descriptor, p_formatInfo);
  }
  outputMemory->release();
  return saved;
}

// Replaces the contents of p_data with the image as a JPEG. A null image or an unsupported pixel
// format returns before the array is emptied, so its old bytes remain, while a failure in the
// conversion or encoding leaves it empty. A caller that passes the same p_kept each time lets a
// run of frames share one converted copy.
bool_t stbEncodeJpegInto(IObject* p_image, Array<unsigned char>& p_data, const IDataFormatInfo* p_formatInfo,
                         RefPtr<IImage>& p_kept) {
  static const String s_format("jpg");
  const IImage* image = p_image != nullptr ? dynamic_cast<const IImage*>(p_image) : nullptr;
  if (image == nullptr) {
    ZOR_LOG_WARN("Unable to save NULL image to data");
    return FALSE;
  }
  PixelFormatDescriptor descriptor;
  if (!zor_getPixelFormatDescriptor(image->getFormat(), descriptor)) {
    ZOR_LOG_WARN("Unable to save image to data with unsupported pixel format: %d", static_cast<int>(image->getFormat()));
    return FALSE;
  }
  (void)p_data.resize(0);
  StbDestination destination;
  destination.m_array = &p_data;
  // A failed encode may already have appended part of a picture, so the array is emptied rather
  // than left holding a cut JPEG.
  if (!saveStb(image, destination, s_format, StbFormat::JPG, descriptor, p_formatInfo, &p_kept)) {
    (void)p_data.resize(0);
    return FALSE;
  }
  return TRUE;
}

// The format comes from p_format alone, not from the file name's ending: "jpg" with a name ending
// in ".png" writes a JPEG. An empty p_format is refused as unsupported, with a log line, where the
// data saver refuses it silently.
bool_t stbSaveImageToFile(IObject* p_image, const String& p_fileName, const String& p_format,
                          const IDataFormatInfo* p_formatInfo) {
  const IImage* image = p_image != nullptr ? dynamic_cast<const IImage*>(p_image) : nullptr;
  if (image == nullptr) {
    ZOR_LOG_WARN("Unable to save NULL image to file: %s", zor_escapeLogText(p_fileName).getData());
    return FALSE;
  }
  const StbFormat stbFormat = findStbFormat(p_format);
  if (stbFormat == StbFormat::NONE) {
    ZOR_LOG_WARN("Unable to save image to file: %s in unsupported %s format", zor_escapeLogText(p_fileName).getData(),
                 zor_escapeLogText(p_format).getData());
    return FALSE;
  }
  PixelFormatDescriptor descriptor;
  if (!zor_getPixelFormatDescriptor(image->getFormat(), descriptor)) {
    ZOR_LOG_WARN("Unable to save image to file: %s with unsupported pixel format: %d",
                 zor_escapeLogText(p_fileName).getData(), static_cast<int>(image->getFormat()));
    return FALSE;
  }
  StbDestination destination;
  // Borrowed for the length of this call. With no stream or array set, isData is false and
  // writeStb lets stb open and write the file itself, so m_failed stays FALSE.
  destination.m_fileName = &p_fileName;
  return saveStb(image, destination, p_format, stbFormat, descriptor, p_formatInfo);
}

}  // namespace zor
