// Image::getChannel, Image::setChannelValue and Image::setChannel: one channel of every pixel read
// into a one-sample image, filled with a constant, or written from a one-sample image. Bit-field
// channels are taken by their shift and width and rescaled between their width and 8 bits; whole
// byte and word samples are placed by the format's channel order and kept in each format's byte
// order. Every decision is made before the rows; the rows run the channel kernels.
#include <algorithm>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_picture/image/image.h"
#include "zor_picture/image/image_channel_kernels.h"
#include "zor_picture/image/image_region.h"

namespace zor {

namespace {

typedef ColorOrderEnum O;

// How the rows of one call are processed.
enum class ChannelArmEnum {
  // Nothing applies: the call succeeds without writing.
  NONE,
  FIELD,
  SAMPLES,
};

struct ChannelArm {
  ChannelArmEnum m_kind = ChannelArmEnum::NONE;
  uint32_t m_pixelBytes = 0;
  uint32_t m_sampleBytes = 0;
  uint32_t m_channels = 0;
};

ChannelArm makeField(const PixelFormatDescriptor& p_pixels) {
  // Only unsigned integer pixels have fields: the float, half-float and planar formats of these
  // sizes describe none, so nothing is done for them.
  if (!p_pixels.m_isPackedInteger) {
    return ChannelArm();
  }
  return ChannelArm{ChannelArmEnum::FIELD, p_pixels.m_bitsPerPixel / 8, 0, 4};
}

bool isTwoChannelOrder(ColorOrderEnum p_order) { return p_order == O::COLOR_ALPHA || p_order == O::ALPHA_COLOR; }
bool isThreeChannelOrder(ColorOrderEnum p_order) { return p_order == O::RGB || p_order == O::BGR; }
bool isFourChannelOrder(ColorOrderEnum p_order) {
  return p_order == O::RGBA || p_order == O::ARGB || p_order == O::BGRA || p_order == O::ABGR;
}

// The sample arm of a pixel of p_pixels whose channel order has p_channels channels, or NONE when
// the order has another count.
ChannelArm makeSamples(const PixelFormatDescriptor& p_pixels, uint32_t p_sampleBytes) {
  const ColorOrderEnum order = p_pixels.m_colorOrder;
  const uint32_t samples = p_pixels.m_bitsPerPixel / 8 / p_sampleBytes;
  const bool served = (samples == 2 && isTwoChannelOrder(order)) || (samples == 3 && isThreeChannelOrder(order)) ||
                      (samples == 4 && isFourChannelOrder(order));
  if (!served) {
    return ChannelArm();
  }
  return ChannelArm{ChannelArmEnum::SAMPLES, p_pixels.m_bitsPerPixel / 8, p_sampleBytes, samples};
}

bool isIntegerOrFloat(const PixelFormatDescriptor& p_pixels) {
  return p_pixels.m_componentType == PixelComponentTypeEnum::UNSIGNED_INTEGER ||
         p_pixels.m_componentType == PixelComponentTypeEnum::FLOAT;
}

// How one channel of p_pixels moves to or from a one-channel image of p_singleBits bits a pixel:
// NOTHING for a one-channel size the operations leave alone, NOT_SERVED for a pairing without an arm
// (refused), SERVED with p_arm set otherwise (an arm of kind NONE moves nothing).
enum class ArmChoiceEnum { SERVED, NOT_SERVED, NOTHING };

ArmChoiceEnum chooseChannelArm(const PixelFormatDescriptor& p_pixels, uint32_t p_singleBits, ChannelArm& p_arm) {
  const uint32_t bits = p_pixels.m_bitsPerPixel;
  switch (p_singleBits) {
    case 8:
      if (bits == 8 || bits == 16 || bits == 32) {
        p_arm = makeField(p_pixels);
        return ArmChoiceEnum::SERVED;
      }
      if (bits == 24) {
        p_arm = makeSamples(p_pixels, 1);
        return ArmChoiceEnum::SERVED;
      }
      return ArmChoiceEnum::NOT_SERVED;
    case 16:
      if (bits == 32 || bits == 48 || bits == 64) {
        p_arm = makeSamples(p_pixels, 2);
        return ArmChoiceEnum::SERVED;
      }
      return ArmChoiceEnum::NOT_SERVED;
    case 32:
      if (bits == 64 || bits == 96 || bits == 128) {
        p_arm = isIntegerOrFloat(p_pixels) ? makeSamples(p_pixels, 4) : ChannelArm();
        return ArmChoiceEnum::SERVED;
      }
      return ArmChoiceEnum::NOT_SERVED;
    default:
      return ArmChoiceEnum::NOTHING;
  }
}

bool isBigEndian(const PixelFormatDescriptor& p_pixels) { return p_pixels.m_endianness == PixelEndiannessEnum::BE; }

// The sample that holds channel p_channel (0 red or value, 1 green or alpha, 2 blue, 3 alpha).
// A 64-bit pixel is one 64-bit value whose highest sample is the name's first channel, so its
// little-endian formats store the samples in the name's order backwards; the half-float ones keep
// the name's order.
uint32_t getSampleIndex(const PixelFormatDescriptor& p_pixels, uint32_t p_samples, uint32_t p_channel) {
  static const uint32_t s_rgba[4] = {0, 1, 2, 3};
  static const uint32_t s_argb[4] = {1, 2, 3, 0};
  static const uint32_t s_bgra[4] = {2, 1, 0, 3};
  static const uint32_t s_abgr[4] = {3, 2, 1, 0};
  uint32_t index = 0;
  switch (p_pixels.m_colorOrder) {
    case O::COLOR_ALPHA: index = p_channel; break;
    case O::ALPHA_COLOR: index = 1 - p_channel; break;
    case O::RGB: index = p_channel; break;
    case O::BGR: index = 2 - p_channel; break;
    case O::RGBA: index = s_rgba[p_channel]; break;
    case O::ARGB: index = s_argb[p_channel]; break;
    case O::BGRA: index = s_bgra[p_channel]; break;
    case O::ABGR: index = s_abgr[p_channel]; break;
    default: break;
  }
  const bool reversed = p_pixels.m_bitsPerPixel == 64 && !isBigEndian(p_pixels) &&
                        (p_samples == 2 || p_pixels.m_componentType == PixelComponentTypeEnum::UNSIGNED_INTEGER);
  return reversed ? p_samples - 1 - index : index;
}

// Bit-field pixels other than little-endian ones are read with their bytes reversed.
bool_t isFieldSwapped(const PixelFormatDescriptor& p_pixels) {
  return p_pixels.m_bitsPerPixel > 8 && p_pixels.m_endianness != PixelEndiannessEnum::LE ? TRUE : FALSE;
}

ChannelField getField(const PixelFormatDescriptor& p_pixels, uint32_t p_channel) {
  return zor_makeChannelField(p_pixels.m_shifts[p_channel], p_pixels.m_bits[p_channel]);
}

uint32_t clampLevel(float p_value, double p_maximum) {
  // NaN fails the first comparison and reads as 0.
  const double value = p_value > 0.0f ? (p_value < 1.0f ? static_cast<double>(p_value) : 1.0) : 0.0;
  return static_cast<uint32_t>(static_cast<uint64_t>(value * p_maximum));
}

// The half-float bits of a value from 0 to 1, truncated like the integer levels.
uint16_t toHalfFloat(float p_value) {
  const float value = p_value > 0.0f ? (p_value < 1.0f ? p_value : 1.0f) : 0.0f;
  uint32_t bits = 0;
  memcpy(&bits, &value, 4);
  if (bits == 0) {
    return 0;
  }
  const int32_t exponent = static_cast<int32_t>((bits >> 23) & 0xFF) - 127 + 15;
  if (exponent <= 0) {
    if (exponent < -10) {
      return 0;
    }
    return static_cast<uint16_t>(((bits & 0x7FFFFF) | 0x800000) >> (14 - exponent));
  }
  return static_cast<uint16_t>(static_cast<uint32_t>(exponent) << 10 | ((bits >> 13) & 0x3FF));
}

bool_t checkChannel(const ChannelArm& p_arm, uint32_t p_channel) {
  if (p_channel >= p_arm.m_channels) {
    ZOR_LOG_WARN("Unsupported channel index:%d", static_cast<int>(p_channel));
    return FALSE;
  }
  return TRUE;
}

// What a channel operation does with channel p_channel of p_pixels against a one-channel image of
// p_singleBits bits a pixel over p_height rows: GO with p_arm set; DONE when nothing moves (a
// one-channel size the operations leave alone, an arm that moves nothing, no rows); FAILED with the
// reason logged, p_side naming the many-channel image in the line ("src" or "dst").
enum class ChannelStepEnum { GO, DONE, FAILED };

ChannelStepEnum prepareChannelArm(const PixelFormatDescriptor& p_pixels, uint32_t p_singleBits, uint32_t p_height,
                                  uint32_t p_channel, const char* p_side, ChannelArm& p_arm) {
  switch (chooseChannelArm(p_pixels, p_singleBits, p_arm)) {
    case ArmChoiceEnum::NOTHING:
      return ChannelStepEnum::DONE;
    case ArmChoiceEnum::NOT_SERVED:
      ZOR_LOG_WARN("Unsupported %s bits per pixel:%d", p_side, static_cast<int>(p_pixels.m_bitsPerPixel));
      return ChannelStepEnum::FAILED;
    case ArmChoiceEnum::SERVED:
      break;
  }
  if (p_arm.m_kind == ChannelArmEnum::NONE || p_height == 0) {
    return ChannelStepEnum::DONE;
  }
  return checkChannel(p_arm, p_channel) ? ChannelStepEnum::GO : ChannelStepEnum::FAILED;
}

}  // namespace

bool_t Image::getChannel(IImage* p_dstImage, uint32_t p_channel) const {
  if (p_dstImage == nullptr) {
    ZOR_LOG_WARN("dstImage is NULL");
    return FALSE;
  }
  const ImageLevel& level = getLevel();
  PixelFormatDescriptor source;
  if (!zor_getPixelFormatDescriptor(level.m_format, source)) {
    ZOR_LOG_WARN("Unable to get channel: src image format has invalid descriptor");
    return FALSE;
  }
  PixelFormatDescriptor destination;
  if (!zor_getPixelFormatDescriptor(p_dstImage->getFormat(), destination)) {
    ZOR_LOG_WARN("Unable to get channel: dst image format has invalid descriptor");
    return FALSE;
  }
  uint8_t* dstRow = p_dstImage->getData();
  const uint32_t width = std::min(level.m_width, p_dstImage->getWidth());
  const uint32_t height = std::min(level.m_height, p_dstImage->getHeight());
  ChannelArm arm;
  const ChannelStepEnum step = prepareChannelArm(source, destination.m_bitsPerPixel, height, p_channel, "src", arm);
  if (step != ChannelStepEnum::GO) {
    return step == ChannelStepEnum::DONE;
  }
  const ImageRegion region{0, 0, width, height};
  const uint32_t dstPitch = p_dstImage->getPitch();
  if (level.m_data.getData() == nullptr || dstRow == nullptr ||
      !zor_isImageRegionInside(region, level.m_pitch, source.m_bitsPerPixel, level.m_data.getSize()) ||
      !zor_isImageRegionInside(region, dstPitch, destination.m_bitsPerPixel, p_dstImage->getSize())) {
    ZOR_LOG_WARN("Unable to get channel: the images' bytes do not hold %u rows of %u pixels", height, width);
    return FALSE;
  }
  const ChannelKernelLevelEnum kernels = zor_getChannelKernelLevel();
  const ChannelField field = getField(source, p_channel);
  const bool_t fieldSwapped = isFieldSwapped(source);
  const uint32_t sampleIndex = arm.m_kind == ChannelArmEnum::SAMPLES ? getSampleIndex(source, arm.m_channels, p_channel) : 0;
  const bool_t sampleSwapped = arm.m_sampleBytes > 1 && isBigEndian(source) != isBigEndian(destination) ? TRUE : FALSE;
  const uint8_t* srcRow = level.m_data.getData();
  for (uint32_t row = 0; row < height; ++row) {
    if (arm.m_kind == ChannelArmEnum::FIELD) {
      zor_extractChannelField(kernels, srcRow, dstRow, width, arm.m_pixelBytes, fieldSwapped, field);
    } else {
      zor_gatherChannelSamples(kernels, srcRow, dstRow, width, arm.m_pixelBytes, arm.m_sampleBytes, sampleIndex,
                               sampleSwapped);
    }
    srcRow += level.m_pitch;
    dstRow += dstPitch;
  }
  return TRUE;
}

bool_t Image::setChannelValue(float p_value, uint32_t p_channel) {
  const ImageLevel& level = getLevel();
  PixelFormatDescriptor pixels;
  if (!zor_getPixelFormatDescriptor(level.m_format, pixels)) {
    ZOR_LOG_WARN("Unable to set channel value: dst image format has invalid descriptor");
    return FALSE;
  }
  const uint32_t bits = pixels.m_bitsPerPixel;
  ChannelArm arm;
  switch (bits) {
    case 8:
    case 16:
    case 32:
      arm = makeField(pixels);
      break;
    case 24:
      arm = makeSamples(pixels, 1);
      break;
    case 48:
    case 64:
      arm = makeSamples(pixels, 2);
      break;
    case 96:
    case 128:
      arm = isIntegerOrFloat(pixels) ? makeSamples(pixels, 4) : ChannelArm();
      break;
    default:
      ZOR_LOG_WARN("Unsupported dst bits per pixel:%d", static_cast<int>(bits));
      return FALSE;
  }
  if (arm.m_kind == ChannelArmEnum::NONE || level.m_height == 0) {
    return TRUE;
  }
  if (!checkChannel(arm, p_channel)) {
    return FALSE;
  }
  const ImageRegion region{0, 0, level.m_width, level.m_height};
  uint8_t* row = getData();
  if (row == nullptr || !zor_isImageRegionInside(region, level.m_pitch, bits, level.m_data.getSize())) {
    ZOR_LOG_WARN("Unable to set channel value: the image's bytes do not hold %u rows of %u pixels", level.m_height,
                 level.m_width);
    return FALSE;
  }
  const ChannelKernelLevelEnum kernels = zor_getChannelKernelLevel();
  if (arm.m_kind == ChannelArmEnum::FIELD) {
    // The level fits the channel's own width, so it never reaches the neighbouring bits.
    const ChannelField field = getField(pixels, p_channel);
    const uint32_t value = clampLevel(p_value, static_cast<double>(field.m_mask));
    const bool_t swapped = isFieldSwapped(pixels);
    for (uint32_t y = 0; y < level.m_height; ++y, row += level.m_pitch) {
      zor_fillChannelField(kernels, row, level.m_width, arm.m_pixelBytes, swapped, field, value);
    }
    return TRUE;
  }
  // The sample's bytes once, in the format's byte order.
  uint32_t sample = 0;
  if (arm.m_sampleBytes == 1) {
    sample = clampLevel(p_value, 255.0);
  } else if (arm.m_sampleBytes == 2) {
    sample = pixels.m_componentType == PixelComponentTypeEnum::HALF_FLOAT ? toHalfFloat(p_value)
                                                                          : clampLevel(p_value, 65535.0);
  } else if (pixels.m_componentType == PixelComponentTypeEnum::FLOAT) {
    memcpy(&sample, &p_value, 4);
  } else {
    sample = clampLevel(p_value, 4294967295.0);
  }
  uint8_t bytes[4];
  for (uint32_t b = 0; b < arm.m_sampleBytes; ++b) {
    const uint32_t place = isBigEndian(pixels) ? arm.m_sampleBytes - 1 - b : b;
    bytes[place] = static_cast<uint8_t>(sample >> (8 * b));
  }
  const uint32_t offset = getSampleIndex(pixels, arm.m_channels, p_channel) * arm.m_sampleBytes;
  for (uint32_t y = 0; y < level.m_height; ++y, row += level.m_pitch) {
    uint8_t* pixel = row + offset;
    for (uint32_t x = 0; x < level.m_width; ++x, pixel += arm.m_pixelBytes) {
      memcpy(pixel, bytes, arm.m_sampleBytes);
    }
  }
  return TRUE;
}

bool_t Image::setChannel(const IImage* p_srcImage, uint32_t p_channel) {
  if (p_srcImage == nullptr) {
    ZOR_LOG_WARN("srcImage is NULL");
    return FALSE;
  }
  PixelFormatDescriptor source;
  if (!zor_getPixelFormatDescriptor(p_srcImage->getFormat(), source)) {
    ZOR_LOG_WARN("Unable to set channel: src image format has invalid descriptor");
    return FALSE;
  }
  const ImageLevel& level = getLevel();
  PixelFormatDescriptor destination;
  if (!zor_getPixelFormatDescriptor(level.m_format, destination)) {
    ZOR_LOG_WARN("Unable to set channel: dst image format has invalid descriptor");
    return FALSE;
  }
  const uint8_t* srcRow = p_srcImage->getData();
  const uint32_t width = std::min(level.m_width, p_srcImage->getWidth());
  const uint32_t height = std::min(level.m_height, p_srcImage->getHeight());
  ChannelArm arm;
  const ChannelStepEnum step = prepareChannelArm(destination, source.m_bitsPerPixel, height, p_channel, "dst", arm);
  if (step != ChannelStepEnum::GO) {
    return step == ChannelStepEnum::DONE;
  }
  const ImageRegion region{0, 0, width, height};
  const uint32_t srcPitch = p_srcImage->getPitch();
  uint8_t* dstRow = getData();
  if (srcRow == nullptr || dstRow == nullptr ||
      !zor_isImageRegionInside(region, srcPitch, source.m_bitsPerPixel, p_srcImage->getSize()) ||
      !zor_isImageRegionInside(region, level.m_pitch, destination.m_bitsPerPixel, level.m_data.getSize())) {
    ZOR_LOG_WARN("Unable to set channel: the images' bytes do not hold %u rows of %u pixels", height, width);
    return FALSE;
  }
  const ChannelKernelLevelEnum kernels = zor_getChannelKernelLevel();
  const ChannelField field = getField(destination, p_channel);
  const bool_t fieldSwapped = isFieldSwapped(destination);
  const uint32_t sampleIndex =
      arm.m_kind == ChannelArmEnum::SAMPLES ? getSampleIndex(destination, arm.m_channels, p_channel) : 0;
  const bool_t sampleSwapped = arm.m_sampleBytes > 1 && isBigEndian(source) != isBigEndian(destination) ? TRUE : FALSE;
  for (uint32_t row = 0; row < height; ++row) {
    if (arm.m_kind == ChannelArmEnum::FIELD) {
      zor_insertChannelField(kernels, srcRow, dstRow, width, arm.m_pixelBytes, fieldSwapped, field);
    } else {
      zor_scatterChannelSamples(kernels, srcRow, dstRow, width, arm.m_pixelBytes, arm.m_sampleBytes, sampleIndex,
                                sampleSwapped);
    }
    dstRow += level.m_pitch;
    srcRow += srcPitch;
  }
  return TRUE;
}

}  // namespace zor
