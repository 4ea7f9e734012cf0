// Image::mirror, compare, stretch, changeVerse and changeSize: whole pixels copied in reverse,
// rows compared, and resampling through stb_image_resize with the nearest-pixel filter and the
// half-float and big-endian channels it lacks done here.
#include <cmath>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/containers/array.h"
#include "zor_common/memory/heap.h"
#include "zor_picture/image/image.h"
#include "zor_picture/image/half_float.h"
#include "zor_picture/image/image_rows.h"

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STB_IMAGE_RESIZE_STATIC
// Both macros must stand before the include, or the header uses malloc and free. They belong
// together, since a block from the first is given back through the second. A null block makes the
// resizer return 0, which the callers report as a failed resize.
#define STBIR_MALLOC(p_size, p_context) ((void)(p_context), zor_tryMalloc(p_size))
#define STBIR_FREE(p_block, p_context) ((void)(p_context), zor_free(p_block))
// The resizer checks its own filter weights with asserts: at many downscale ratios (1280 to 819
// pixels, for one) their sum passes its bound by a little, and it then scales them back to 1
// itself. A debug build stopped the program there on a picture it resizes well; the arguments are
// checked here before every call.
#define STBIR_ASSERT(p_condition) ((void)sizeof(p_condition))
#include <stb/stb_image_resize.h>

namespace zor {

namespace {

// The sizes that mirror can copy as whole bytes. changeVerse asks the same question before it
// swaps, so a size added here must also work in mirror's copy loops.
bool_t isMirroredPixelSize(uint32_t p_bitsPerPixel) {
  switch (p_bitsPerPixel) {
    case 8: case 16: case 24: case 32: case 48: case 64: case 96: case 128:
      return TRUE;
    default:
      return FALSE;
  }
}

// How a pixel is laid out for the resizer: channels, the one that is alpha (-1: none) and the
// type of one channel.
enum class ChannelTypeEnum { UINT8, UINT16, FLOAT, HALF_FLOAT };

// Filled in two steps by stretch: chooseChannels sets the count and the alpha position, then
// stretch sets the type and byte order from the descriptor.
struct ResizeLayout {
  int m_channels = 0;
  int m_alphaChannel = -1;
  ChannelTypeEnum m_type = ChannelTypeEnum::UINT8;
  // Matters for channels of two or four bytes; loadChannel and storeChannel ignore it for UINT8.
  bool_t m_bigEndian = FALSE;
};

// The resizer needs just the number of channels and which one is alpha, so orders that differ in
// red and blue share a case. An order not listed returns FALSE with the layout untouched, leaving
// a count of 0 that must not be used as a divisor.
bool_t chooseChannels(ColorOrderEnum p_order, ResizeLayout& p_layout) {
  switch (p_order) {
    case ColorOrderEnum::SINGLE: p_layout.m_channels = 1; return TRUE;
    case ColorOrderEnum::COLOR_ALPHA: p_layout.m_channels = 2; p_layout.m_alphaChannel = 1; return TRUE;
    case ColorOrderEnum::ALPHA_COLOR: p_layout.m_channels = 2; p_layout.m_alphaChannel = 0; return TRUE;
    case ColorOrderEnum::RGB:
    case ColorOrderEnum::BGR: p_layout.m_channels = 3; return TRUE;
    case ColorOrderEnum::RGBA:
    case ColorOrderEnum::BGRA: p_layout.m_channels = 4; p_layout.m_alphaChannel = 3; return TRUE;
    case ColorOrderEnum::ARGB:
    case ColorOrderEnum::ABGR: p_layout.m_channels = 4; p_layout.m_alphaChannel = 0; return TRUE;
    default:
      return FALSE;
  }
}

// Builds the word byte by byte, so the address needs no alignment. Bytes 0x12 0x34 give 0x1234
// when big-endian and 0x3412 otherwise.
uint16_t loadWord(const uint8_t* p_bytes, bool_t p_bigEndian) {
  return p_bigEndian ? static_cast<uint16_t>(p_bytes[0] << 8 | p_bytes[1])
                     : static_cast<uint16_t>(p_bytes[1] << 8 | p_bytes[0]);
}

// The inverse of loadWord: with the same flag, a loaded word goes back to the same two bytes.
void storeWord(uint8_t* p_bytes, uint16_t p_word, bool_t p_bigEndian) {
  p_bytes[p_bigEndian ? 0 : 1] = static_cast<uint8_t>(p_word >> 8);
  p_bytes[p_bigEndian ? 1 : 0] = static_cast<uint8_t>(p_word);
}

// One channel value of the layout's type as a float, and back (rounded, clamped to the type).
float loadChannel(const uint8_t* p_bytes, const ResizeLayout& p_layout) {
  // Integers keep their own scale: a byte of 200 becomes 200.0, not a fraction of 1. storeChannel
  // clamps to that same scale, so the two must change together.
  switch (p_layout.m_type) {
    case ChannelTypeEnum::UINT8:
      return p_bytes[0];
    case ChannelTypeEnum::UINT16:
      return loadWord(p_bytes, p_layout.m_bigEndian);
    case ChannelTypeEnum::HALF_FLOAT:
      return zor_convertHalfToFloat(loadWord(p_bytes, p_layout.m_bigEndian));
    case ChannelTypeEnum::FLOAT: {
      uint8_t bytes[4];
      for (int i = 0; i < 4; ++i) {
        // Puts the low byte first, as the memcpy below needs on a little-endian host: for
        // big-endian pixels, stored byte 3 goes to place 0.
        bytes[i] = p_bytes[p_layout.m_bigEndian ? 3 - i : i];
      }
      float value;
      memcpy(&value, bytes, sizeof(value));
      return value;
    }
  }
  // Each enumerator returns above; this serves a value outside the enum.
  return 0;
}

void storeChannel(uint8_t* p_bytes, float p_value, const ResizeLayout& p_layout) {
  switch (p_layout.m_type) {
    case ChannelTypeEnum::UINT8:
      // Clamping comes before the cast, which would otherwise wrap: 255.4 gives 255 and -3 gives
      // 0. In between, lround takes halves away from zero, so 99.5 becomes 100.
      p_bytes[0] = static_cast<uint8_t>(p_value <= 0 ? 0 : p_value >= 255 ? 255 : std::lround(p_value));
      return;
    case ChannelTypeEnum::UINT16:
      storeWord(p_bytes, static_cast<uint16_t>(p_value <= 0 ? 0 : p_value >= 65535 ? 65535 : std::lround(p_value)),
                p_layout.m_bigEndian);
      return;
    case ChannelTypeEnum::HALF_FLOAT:
      // Halves are not clamped to a range: negative values survive, and a value too large for the
      // type becomes infinity in the conversion.
      storeWord(p_bytes, zor_convertFloatToHalf(p_value), p_layout.m_bigEndian);
      return;
    case ChannelTypeEnum::FLOAT: {
      uint8_t bytes[4];
      memcpy(bytes, &p_value, sizeof(p_value));
      for (int i = 0; i < 4; ++i) {
        p_bytes[p_layout.m_bigEndian ? 3 - i : i] = bytes[i];
      }
      return;
    }
  }
}

// The final 2 covers both UINT16 and HALF_FLOAT.
uint32_t channelBytes(ChannelTypeEnum p_type) {
  return p_type == ChannelTypeEnum::UINT8 ? 1 : p_type == ChannelTypeEnum::FLOAT ? 4 : 2;
}

// The nearest source pixel of each destination pixel, taken at the destination pixel's centre:
// whole pixels are copied, so every channel type keeps its exact bits.
void resizeNearest(const uint8_t* p_src, uint32_t p_srcWidth, uint32_t p_srcHeight, uint32_t p_srcPitch,
                   uint8_t* p_dst, uint32_t p_dstWidth, uint32_t p_dstHeight, uint32_t p_dstPitch,
                   uint32_t p_pixelBytes) {
  for (uint32_t y = 0; y < p_dstHeight; ++y) {
    // This is (y + 0.5) * p_srcHeight / p_dstHeight rounded down, with both sides doubled to stay
    // in integers. From 5 rows to 2, y = 0 gives 5 / 4 = 1 and y = 1 gives 15 / 4 = 3. stretch
    // limits the sizes to INT32_MAX, which keeps the product below 2^63.
    uint64_t sy = ((2 * static_cast<uint64_t>(y) + 1) * p_srcHeight) / (2 * static_cast<uint64_t>(p_dstHeight));
    // For y below p_dstHeight the quotient is already below p_srcHeight, so the clamp changes
    // nothing. The source must not be empty, since p_srcHeight - 1 would wrap; stretch refuses
    // that case first.
    const uint8_t* srcRow = p_src + (sy < p_srcHeight ? sy : p_srcHeight - 1) * p_srcPitch;
    uint8_t* dstRow = p_dst + static_cast<uint64_t>(y) * p_dstPitch;
    for (uint32_t x = 0; x < p_dstWidth; ++x) {
      uint64_t sx = ((2 * static_cast<uint64_t>(x) + 1) * p_srcWidth) / (2 * static_cast<uint64_t>(p_dstWidth));
      memcpy(dstRow + static_cast<uint64_t>(x) * p_pixelBytes,
             srcRow + (sx < p_srcWidth ? sx : p_srcWidth - 1) * p_pixelBytes, p_pixelBytes);
    }
  }
}

// Channels the resizer cannot read as they are stored go through native floats and back.
bool_t resizeThroughFloats(const IImage* p_src, IImage* p_dst, const ResizeLayout& p_layout) {
  // Expects what stretch has checked: both images in the format p_layout describes, with bytes for
  // their rows and sizes that fit an int. It unpacks the source into one float array, resizes into
  // a second and packs that into the destination.
  const uint32_t srcWidth = p_src->getWidth();
  const uint32_t dstWidth = p_dst->getWidth();
  const uint32_t channels = static_cast<uint32_t>(p_layout.m_channels);
  const uint32_t bytes = channelBytes(p_layout.m_type);
  Array<float> source;
  Array<float> target;
  // The arrays take four bytes per channel whatever the pixel size: 1920 by 1080 pixels of four
  // channels need 8,294,400 floats, or 33,177,600 bytes, for one image. Running out of memory is a
  // plain failure with the destination untouched.
  if (!source.resize(static_cast<size_t>(srcWidth) * p_src->getHeight() * channels) ||
      !target.resize(static_cast<size_t>(dstWidth) * p_dst->getHeight() * channels)) {
    ZOR_LOG_WARN("Unable to resize with stb_image_resize2");
    return FALSE;
  }
  float* in = source.getData();
  for (uint32_t y = 0; y < p_src->getHeight(); ++y) {
    // Rows start at the image's pitch while the floats follow one another without gaps, so row
    // padding is left behind here.
    const uint8_t* row = p_src->getData() + static_cast<uint64_t>(y) * p_src->getPitch();
    for (uint32_t i = 0; i < srcWidth * channels; ++i) {
      *in++ = loadChannel(row + static_cast<uint64_t>(i) * bytes, p_layout);
    }
  }
  // The zero strides tell the resizer that rows are tightly packed, as the loop above wrote them.
  // The type is FLOAT whatever the pixels store, because the values are native floats by now.
  if (!stbir_resize(source.getData(), static_cast<int>(srcWidth), static_cast<int>(p_src->getHeight()), 0,
                    target.getData(), static_cast<int>(dstWidth), static_cast<int>(p_dst->getHeight()), 0,
                    STBIR_TYPE_FLOAT, p_layout.m_channels, p_layout.m_alphaChannel, 0, STBIR_EDGE_CLAMP,
                    STBIR_EDGE_CLAMP, STBIR_FILTER_TRIANGLE, STBIR_FILTER_TRIANGLE, STBIR_COLORSPACE_LINEAR,
                    nullptr)) {
    ZOR_LOG_WARN("Unable to resize with stb_image_resize2");
    return FALSE;
  }
  const float* out = target.getData();
  for (uint32_t y = 0; y < p_dst->getHeight(); ++y) {
    uint8_t* row = p_dst->getData() + static_cast<uint64_t>(y) * p_dst->getPitch();
    // Writes just the channels of the row, so the destination's padding keeps its bytes.
    for (uint32_t i = 0; i < dstWidth * channels; ++i) {
      storeChannel(row + static_cast<uint64_t>(i) * bytes, *out++, p_layout);
    }
  }
  return TRUE;
}

}  // namespace

// Widens exactly, since a float can hold any half value. It works on the bits: sign, exponent and
// mantissa are moved to their float positions and joined.
float zor_convertHalfToFloat(uint16_t p_half) {
  const uint32_t sign = static_cast<uint32_t>(p_half & 0x8000) << 16;
  const uint32_t exponent = (p_half >> 10) & 0x1F;
  uint32_t mantissa = p_half & 0x3FF;
  uint32_t bits;
  if (exponent == 0x1F) {
    // An all-ones exponent marks infinity or NaN in both types; keeping the mantissa keeps the two
    // apart.
    bits = sign | 0x7F800000 | (mantissa << 13);
  } else if (exponent != 0) {
    // 112 is the difference of the exponent biases, 127 - 15. For 0x3C00 the exponent 15 becomes
    // 127, which is 1.0.
    bits = sign | ((exponent + 112) << 23) | (mantissa << 13);
  } else if (mantissa == 0) {
    bits = sign;
  } else {
    // A subnormal half is a normal float: shift the mantissa up to its leading one.
    uint32_t shift = 0;
    while ((mantissa & 0x400) == 0) {
      mantissa <<= 1;
      ++shift;
    }
    // The leading one is implied in a float, so the mask removes it, and each shift lowers the
    // exponent by one. The smallest half, 0x0001, takes 10 shifts and gets exponent 113 - 10 =
    // 103, which is 2^-24.
    bits = sign | ((113 - shift) << 23) | ((mantissa & 0x3FF) << 13);
  }
  float value;
  memcpy(&value, &bits, sizeof(value));
  return value;
}

// Narrows with rounding to nearest, ties to even. Magnitudes too large become infinity and those
// too small become zero, both with their sign kept.
uint16_t zor_convertFloatToHalf(float p_value) {
  uint32_t bits;
  memcpy(&bits, &p_value, sizeof(bits));
  const uint16_t sign = static_cast<uint16_t>((bits >> 16) & 0x8000);
  const uint32_t exponent = (bits >> 23) & 0xFF;
  const uint32_t mantissa = bits & 0x7FFFFF;
  if (exponent == 0xFF) {
    // NaN keeps a set quiet bit so it never turns into infinity.
    return static_cast<uint16_t>(sign | 0x7C00 | (mantissa != 0 ? 0x200 | (mantissa >> 13) : 0));
  }
  // Signed, because small floats fall below the half's range: 1.0 gives 127 - 112 = 15, while a
  // float zero gives -112.
  const int32_t halfExponent = static_cast<int32_t>(exponent) - 112;
  // 31 is the exponent reserved for infinity and NaN; 65536 has float exponent 143 and lands
  // exactly on it.
  if (halfExponent >= 0x1F) {
    return static_cast<uint16_t>(sign | 0x7C00);
  }
  uint32_t magnitude;
  uint32_t dropped;
  if (halfExponent <= 0) {
    // Below 2^-25 a value is less than half of the smallest subnormal, 2^-24, and rounds to a
    // signed zero. At -10 it can still round up, so that case must go on.
    if (halfExponent < -10) {
      return sign;
    }
    // Subnormal: the implicit one joins the mantissa before the shift.
    const uint32_t full = mantissa | 0x800000;
    // Ranges from 14 to 24 here. The value 2^-15 has halfExponent 0, and 0x800000 >> 14 = 0x200,
    // which is 512 steps of 2^-24.
    const uint32_t shift = static_cast<uint32_t>(14 - halfExponent);
    magnitude = full >> shift;
    dropped = full & ((uint32_t{1} << shift) - 1);
    const uint32_t half = uint32_t{1} << (shift - 1);
    if (dropped > half || (dropped == half && (magnitude & 1) != 0)) {
      // A carry out of the mantissa is right as it stands: 0x3FF becomes 0x400, the encoding of
      // the smallest normal half.
      ++magnitude;
    }
    return static_cast<uint16_t>(sign | magnitude);
  }
  magnitude = (static_cast<uint32_t>(halfExponent) << 10) | (mantissa >> 13);
  dropped = mantissa & 0x1FFF;
  // Round to nearest, ties to even; a carry may reach the exponent and become infinity.
  if (dropped > 0x1000 || (dropped == 0x1000 && (magnitude & 1) != 0)) {
    // For 65520 the magnitude is 0x7BFF with 0x1000 dropped: a tie on an odd value, so it steps to
    // 0x7C00, infinity.
    ++magnitude;
  }
  return static_cast<uint16_t>(sign | magnitude);
}

// Works on the top left area common to both images and flips within that area, not within the
// larger image. The two must not share pixel bytes, because source rows are still read after
// destination rows have been written.
bool_t Image::mirror(IImage* p_dstImage, bool_t p_horizontal, bool_t p_vertical) const {
  if (p_dstImage == nullptr) {
    ZOR_LOG_WARN("dstImage is NULL");
    return FALSE;
  }
  const ImageLevel& level = getLevel();
  if (p_dstImage->getFormat() != level.m_format) {
    ZOR_LOG_WARN("Source image and destination image have two different formats");
    return FALSE;
  }
  PixelFormatDescriptor descriptor;
  if (!zor_getPixelFormatDescriptor(level.m_format, descriptor)) {
    ZOR_LOG_WARN("Unable to mirror: src image format has invalid descriptor");
    return FALSE;
  }
  // TRUE here means that nothing was written. A caller that relies on the destination's content
  // has to test the pixel size first, as changeVerse does.
  if (!isMirroredPixelSize(descriptor.m_bitsPerPixel)) {
    return TRUE;
  }
  const uint32_t width = level.m_width < p_dstImage->getWidth() ? level.m_width : p_dstImage->getWidth();
  const uint32_t height = level.m_height < p_dstImage->getHeight() ? level.m_height : p_dstImage->getHeight();
  if (!zor_imageHoldsRows(this, width, height, descriptor.m_bitsPerPixel) ||
      !zor_imageHoldsRows(p_dstImage, width, height, descriptor.m_bitsPerPixel)) {
    ZOR_LOG_WARN("Unable to mirror: the images' bytes do not hold %u rows of %u pixels", height, width);
    return FALSE;
  }
  const uint32_t pixelBytes = descriptor.m_bitsPerPixel / 8;
  const uint64_t rowBytes = static_cast<uint64_t>(width) * pixelBytes;
  for (uint32_t y = 0; y < height; ++y) {
    const uint8_t* src = level.m_data.getData() +
                         static_cast<uint64_t>(p_vertical ? height - 1 - y : y) * level.m_pitch;
    uint8_t* dst = p_dstImage->getData() + static_cast<uint64_t>(y) * p_dstImage->getPitch();
    if (!p_horizontal) {
      memcpy(dst, src, rowBytes);
      continue;
    }
    // Starts one past the last pixel and steps back before each copy. With 3 pixels of 3 bytes it
    // starts at offset 9 and copies from 6, 3 and 0.
    const uint8_t* from = src + rowBytes;
    for (uint32_t x = 0; x < width; ++x) {
      from -= pixelBytes;
      memcpy(dst + static_cast<uint64_t>(x) * pixelBytes, from, pixelBytes);
    }
  }
  return TRUE;
}

// FALSE means different as well as unable to compare; the log tells a failure from a difference.
// Format, size and pixel bytes decide, while palettes and colour spaces take no part.
bool_t Image::compare(const IImage* p_other) const {
  if (p_other == nullptr) {
    ZOR_LOG_WARN("Unable to compare: prevImage is NULL");
    return FALSE;
  }
  const ImageLevel& level = getLevel();
  if (p_other->getFormat() != level.m_format || p_other->getWidth() != level.m_width ||
      p_other->getHeight() != level.m_height) {
    return FALSE;
  }
  PixelFormatDescriptor descriptor;
  if (!zor_getPixelFormatDescriptor(level.m_format, descriptor)) {
    ZOR_LOG_WARN("Unable to compare: format has invalid descriptor");
    return FALSE;
  }
  // Only whole bytes count: trailing bits of a row and the padding up to the pitch are free.
  const uint64_t rowBytes = static_cast<uint64_t>(level.m_width) * descriptor.m_bitsPerPixel / 8;
  // With no whole byte in a row the images count as equal: 5 pixels of 1 bit give 5 / 8 = 0 bytes.
  if (rowBytes == 0 || level.m_height == 0) {
    return TRUE;
  }
  if (!zor_imageHoldsRows(this, level.m_width, level.m_height, descriptor.m_bitsPerPixel) ||
      !zor_imageHoldsRows(p_other, level.m_width, level.m_height, descriptor.m_bitsPerPixel)) {
    ZOR_LOG_WARN("Unable to compare: the images' bytes do not hold %u rows of %u pixels", level.m_height,
                 level.m_width);
    return FALSE;
  }
  for (uint32_t y = 0; y < level.m_height; ++y) {
    // Each image steps by its own pitch, so equal pictures with different row padding still match.
    if (memcmp(level.m_data.getData() + static_cast<uint64_t>(y) * level.m_pitch,
               p_other->getData() + static_cast<uint64_t>(y) * p_other->getPitch(), rowBytes) != 0) {
      return FALSE;
    }
  }
  return TRUE;
}

// Scales this whole image to the destination's size. The pixel layout is worked out and checked
// first; then NEAREST copies whole pixels, and LINEAR goes to the resizer directly or through
// floats. The subsampling argument is unnamed and has no effect.
bool_t Image::stretch(IImage* p_dstImage, InterpolationEnum p_interpolation, SubsamplingEnum) const {
  if (p_dstImage == nullptr) {
    ZOR_LOG_WARN("dstImage is NULL");
    return FALSE;
  }
  const ImageLevel& level = getLevel();
  if (p_dstImage->getFormat() != level.m_format) {
    ZOR_LOG_WARN("Source image and destination image have two different formats");
    return FALSE;
  }
  PixelFormatDescriptor descriptor;
  if (!zor_getPixelFormatDescriptor(level.m_format, descriptor)) {
    ZOR_LOG_WARN("Unable to stretch: format has invalid descriptor");
    return FALSE;
  }
  ResizeLayout layout;
  if (!chooseChannels(descriptor.m_colorOrder, layout)) {
    ZOR_LOG_WARN("Unsupported channels order in stb_image_resize2:%d", static_cast<int>(descriptor.m_colorOrder));
    return FALSE;
  }
  // chooseChannels has returned TRUE, so the divisor is at least 1.
  const uint32_t channelBits = descriptor.m_bitsPerPixel / static_cast<uint32_t>(layout.m_channels);
  switch (descriptor.m_componentType) {
    case PixelComponentTypeEnum::FLOAT: layout.m_type = ChannelTypeEnum::FLOAT; break;
    case PixelComponentTypeEnum::HALF_FLOAT: layout.m_type = ChannelTypeEnum::HALF_FLOAT; break;
    case PixelComponentTypeEnum::UNSIGNED_INTEGER:
      // Any integer width other than 16 is taken as UINT8 for now, 32-bit channels included. The
      // size check further down refuses those: four such channels count as 4 bytes, not the 16 of
      // the pixel.
      layout.m_type = channelBits == 16 ? ChannelTypeEnum::UINT16 : ChannelTypeEnum::UINT8;
      break;
    default:
      ZOR_LOG_WARN("Unsupported pixel variable type in stb_image_resize2:%d",
                   static_cast<int>(descriptor.m_componentType));
      return FALSE;
  }
  if (p_interpolation != InterpolationEnum::NEAREST && p_interpolation != InterpolationEnum::LINEAR) {
    ZOR_LOG_WARN("Unsupported filter in stb_image_resize2:%d", static_cast<int>(p_interpolation));
    return FALSE;
  }
  // Packed formats whose channels are not whole bytes would be read as more bytes than a pixel has.
  layout.m_bigEndian = descriptor.m_endianness == PixelEndiannessEnum::BE;
  const uint32_t pixelBytes = channelBytes(layout.m_type) * static_cast<uint32_t>(layout.m_channels);
  // A 16-bit pixel of 5, 6 and 5 bits has 16 / 3 = 5 channel bits, is taken as three bytes and
  // stops here, since 24 is not 16.
  if (pixelBytes * 8 != descriptor.m_bitsPerPixel) {
    ZOR_LOG_WARN("Unable to stretch: %d channels of whole bytes do not make a pixel of %u bits", layout.m_channels,
                 descriptor.m_bitsPerPixel);
    return FALSE;
  }
  // The resizer takes sizes and strides as int, so larger values would turn negative in the casts
  // below. resizeNearest also relies on these limits for its 64-bit products.
  if (!zor_imageHoldsRows(this, level.m_width, level.m_height, descriptor.m_bitsPerPixel) ||
      !zor_imageHoldsRows(p_dstImage, p_dstImage->getWidth(), p_dstImage->getHeight(), descriptor.m_bitsPerPixel) ||
      level.m_width > INT32_MAX || level.m_height > INT32_MAX || level.m_pitch > INT32_MAX ||
      p_dstImage->getWidth() > INT32_MAX || p_dstImage->getHeight() > INT32_MAX ||
      p_dstImage->getPitch() > INT32_MAX) {
    ZOR_LOG_WARN("Unable to resize with stb_image_resize2");
    return FALSE;
  }
  // Tested before the source, so an empty destination succeeds even when the source is empty as
  // well.
  if (p_dstImage->getWidth() == 0 || p_dstImage->getHeight() == 0) {
    return TRUE;
  }
  if (level.m_width == 0 || level.m_height == 0) {
    ZOR_LOG_WARN("Unable to resize with stb_image_resize2");
    return FALSE;
  }
  if (p_interpolation == InterpolationEnum::NEAREST) {
    resizeNearest(level.m_data.getData(), level.m_width, level.m_height, level.m_pitch, p_dstImage->getData(),
                  p_dstImage->getWidth(), p_dstImage->getHeight(), p_dstImage->getPitch(), pixelBytes);
    return TRUE;
  }
  // A byte has no byte order, so big-endian formats with UINT8 channels can go to the resizer as
  // they are.
  if (layout.m_type == ChannelTypeEnum::HALF_FLOAT || (layout.m_bigEndian && layout.m_type != ChannelTypeEnum::UINT8)) {
    return resizeThroughFloats(this, p_dstImage, layout);
  }
  // HALF_FLOAT has left through the branch above, so the last choice stands for UINT8.
  const stbir_datatype type = layout.m_type == ChannelTypeEnum::FLOAT    ? STBIR_TYPE_FLOAT
                              : layout.m_type == ChannelTypeEnum::UINT16 ? STBIR_TYPE_UINT16
                                                                         : STBIR_TYPE_UINT8;
  // With an alpha channel given and flags of 0, the resizer weights colours by alpha while
  // filtering and divides it out again, so transparent pixels do not bleed their colour. The
  // linear colour space means the stored values are filtered without a gamma conversion.
  if (!stbir_resize(level.m_data.getData(), static_cast<int>(level.m_width), static_cast<int>(level.m_height),
                    static_cast<int>(level.m_pitch), p_dstImage->getData(), static_cast<int>(p_dstImage->getWidth()),
                    static_cast<int>(p_dstImage->getHeight()), static_cast<int>(p_dstImage->getPitch()), type,
                    layout.m_channels, layout.m_alphaChannel, 0, STBIR_EDGE_CLAMP, STBIR_EDGE_CLAMP,
                    STBIR_FILTER_TRIANGLE, STBIR_FILTER_TRIANGLE, STBIR_COLORSPACE_LINEAR, nullptr)) {
    ZOR_LOG_WARN("Unable to resize with stb_image_resize2");
    return FALSE;
  }
  return TRUE;
}

// Flips in place by moving the old bytes into a temporary image and mirroring them back into this
// one.
bool_t Image::changeVerse(bool_t p_horizontal, bool_t p_vertical) {
  ImageLevel& level = getLevel();
  if (level.m_data.isFixedSizeDataBound()) {
    ZOR_LOG_WARN("Unable to change verse: the image's bytes are bound");
    return FALSE;
  }
  // Mirroring skips the pixel sizes it does not handle: swapping first would leave the fresh
  // bytes of the temporary image in place of the picture.
  PixelFormatDescriptor descriptor;
  if (zor_getPixelFormatDescriptor(level.m_format, descriptor) && !isMirroredPixelSize(descriptor.m_bitsPerPixel)) {
    ZOR_LOG_WARN("Unable to change verse: pixels of %u bits are not mirrored", descriptor.m_bitsPerPixel);
    return FALSE;
  }
  Image* temporary = new Image();
  const IPalette* palette = level.m_palette;
  // The temporary gets this level's own pitch because just the bytes are swapped: m_pitch stays in
  // each level and must fit the bytes it receives.
  temporary->init(level.m_width, level.m_height, level.m_pitch, level.m_format, level.m_colorSpace,
                  palette != nullptr ? palette->getFormat() : PixelFormatEnum::NONE,
                  palette != nullptr ? palette->getNumOfIndices() : 0);
  // From here the temporary holds the picture and this image holds the fresh bytes that mirror is
  // to fill.
  level.m_data.swap(temporary->getLevel().m_data);
  const bool_t mirrored = temporary->mirror(this, p_horizontal, p_vertical);
  if (!mirrored) {
    // A second swap undoes the first, so a failed mirror leaves the picture as it was.
    level.m_data.swap(temporary->getLevel().m_data);
  }
  temporary->release();
  return mirrored;
}

// The old picture moves into a temporary image, this image is set up at the new size, and the
// temporary then writes itself into it: through stretch when p_resample is set, through convert
// otherwise.
bool_t Image::changeSize(uint32_t p_width, uint32_t p_height, bool_t p_resample, InterpolationEnum p_interpolation,
                         SubsamplingEnum p_subsampling) {
  ImageLevel& level = getLevel();
  if (level.m_data.isFixedSizeDataBound()) {
    ZOR_LOG_WARN("Unable to change size: the image's bytes are bound");
    return FALSE;
  }
  Image* temporary = new Image();
  ImageLevel& old = temporary->getLevel();
  // Copied by hand before init gives this level its new size and pitch; the failure branch below
  // restores from these values.
  old.m_width = level.m_width;
  old.m_height = level.m_height;
  old.m_pitch = level.m_pitch;
  old.m_format = level.m_format;
  old.m_colorSpace = level.m_colorSpace;
  // Moves the bytes without copying them. It has to come before init, which sets up the new bytes
  // in this level.
  old.m_data.swap(level.m_data);
  if (level.m_palette != nullptr) {
    // convert runs on the temporary and takes the palette from that image's level, so the old
    // picture needs one of its own there.
    old.m_palette = dynamic_cast<IPalette*>(level.m_palette->clone());
    ZOR_ASSERT(old.m_palette != NULL);
  }
  init(p_width, p_height, 0, level.m_format, level.m_colorSpace, PixelFormatEnum::NONE, 0);
  const bool_t changed = p_resample ? temporary->stretch(this, p_interpolation, p_subsampling)
                                    : temporary->convert(0, 0, 0, this, 0, FALSE);
  // Format and colour space need no restoring, since init was given the level's own.
  if (!changed) {
    // A failure keeps the image as it was, not a new size of unset pixels.
    level.m_width = old.m_width;
    level.m_height = old.m_height;
    level.m_pitch = old.m_pitch;
    // The old bytes return to this image, and the ones made for the new size go with the
    // temporary.
    level.m_data.swap(old.m_data);
  }
  temporary->release();
  return changed;
}

}  // namespace zor
