#include "zor_picture/convert/pixel_format_converter.h"

#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/picture/pixel_format_descriptor.h"
#include "zor_picture/convert/channel_order_rows.h"
#include "zor_picture/yuv/yuv_layout_routines.h"

namespace zor {

namespace {

using F = PixelFormatEnum;
using T = PixelComponentTypeEnum;
using M = PixelColorModelEnum;
using O = ColorOrderEnum;
using E = PixelEndiannessEnum;

// How a format's pixel bytes hold its channels, as far as the channel road reads or writes them.
enum class Layout {
  NONE,
  // One bit a pixel, most significant bit first (luminance or alpha).
  BITS1,
  // One unsigned luminance or alpha value of 8, 16, 24 or 32 bits.
  SINGLE_INTEGER,
  SINGLE_FLOAT,
  SINGLE_DOUBLE,
  // Luminance and alpha, 8 or 16 bits each, in the order of the name.
  PAIR,
  // One 8-, 16- or 32-bit word taken apart by the descriptor's masks and shifts.
  PACKED8,
  PACKED16,
  PACKED32,
  // Whole fields in the order of the name: bytes, 16-bit words or floats.
  BYTES,
  WORDS16,
  FLOATS,
};

// The number set the decoded channels live in, by the source's channel type.
enum class NumberSet { INTEGER, FLOAT, DOUBLE };

Layout getLayout(const PixelFormatDescriptor& p_descriptor) {
  const T type = p_descriptor.m_componentType;
  const bool integer = type == T::UNSIGNED_INTEGER || type == T::BIT;
  const uint32_t bits = p_descriptor.m_bitsPerPixel;
  switch (p_descriptor.m_colorModel) {
    case M::LUMINANCE:
    case M::ALPHA:
      if (type == T::BIT) {
        return Layout::BITS1;
      }
      if (integer) {
        return bits == 8 || bits == 16 || bits == 24 || bits == 32 ? Layout::SINGLE_INTEGER : Layout::NONE;
      }
      if (type == T::FLOAT) {
        return Layout::SINGLE_FLOAT;
      }
      return type == T::DOUBLE ? Layout::SINGLE_DOUBLE : Layout::NONE;
    case M::LUMINANCE_ALPHA:
      return integer && (bits == 16 || bits == 32) ? Layout::PAIR : Layout::NONE;
    case M::RGB:
      if (type == T::FLOAT) {
        return Layout::FLOATS;
      }
      if (!integer) {
        return Layout::NONE;
      }
      switch (bits) {
        case 8:
          return Layout::PACKED8;
        case 16:
          return Layout::PACKED16;
        case 24:
          return Layout::BYTES;
        case 32:
          return Layout::PACKED32;
        case 48:
        case 64:
          return Layout::WORDS16;
        default:
          return Layout::NONE;
      }
    default:
      return Layout::NONE;
  }
}

bool isFourByteAlphaLayout(F p_format) {
  return p_format == F::RGBA_32 || p_format == F::ARGB_32 || p_format == F::BGRA_32 || p_format == F::ABGR_32;
}

bool isConvertedThroughYuv(F p_format) {
  return p_format == F::YUV_I420 || p_format == F::YUV_YV12 || p_format == F::YUV_NV12 || p_format == F::YUV_NV21;
}

uint32_t getMaximum(uint32_t p_depth) { return p_depth >= 32 ? 0xFFFFFFFFu : (1u << p_depth) - 1; }

// Widens or narrows an integer channel from depth p_from to depth p_to. Widening repeats a set
// low bit into the new bits, so that a full channel stays full (5-bit 31 gives 255) while a value
// with clear low bits keeps zeros (5-bit 16 gives 128).
uint32_t rescale(uint32_t p_value, uint32_t p_from, uint32_t p_to) {
  if (p_to <= p_from) {
    return static_cast<uint32_t>(static_cast<uint64_t>(p_value) >> (p_from - p_to));
  }
  const uint32_t added = p_to - p_from;
  const uint64_t addedMask = (uint64_t{1} << added) - 1;
  uint64_t widened = static_cast<uint64_t>(p_value) << added;
  if ((p_value & addedMask) != 0) {
    widened |= addedMask;
  }
  return static_cast<uint32_t>(widened);
}

uint32_t clampToInteger(double p_value, uint32_t p_depth) {
  // NaN fails both comparisons and reads as 0.
  if (!(p_value > 0.0)) {
    return 0;
  }
  if (p_value >= 1.0) {
    return getMaximum(p_depth);
  }
  return static_cast<uint32_t>(p_value * static_cast<double>(getMaximum(p_depth)));
}

uint16_t readWord(const uint8_t* p_bytes, bool p_bigEndian) {
  return p_bigEndian ? static_cast<uint16_t>((p_bytes[0] << 8) | p_bytes[1])
                     : static_cast<uint16_t>(p_bytes[0] | (p_bytes[1] << 8));
}

uint32_t readUInt32(const uint8_t* p_bytes, bool p_bigEndian) {
  if (p_bigEndian) {
    return (static_cast<uint32_t>(p_bytes[0]) << 24) | (static_cast<uint32_t>(p_bytes[1]) << 16) |
           (static_cast<uint32_t>(p_bytes[2]) << 8) | p_bytes[3];
  }
  return (static_cast<uint32_t>(p_bytes[3]) << 24) | (static_cast<uint32_t>(p_bytes[2]) << 16) |
         (static_cast<uint32_t>(p_bytes[1]) << 8) | p_bytes[0];
}

uint64_t readUInt64(const uint8_t* p_bytes, bool p_bigEndian) {
  uint64_t value = 0;
  for (int i = 0; i < 8; ++i) {
    value |= static_cast<uint64_t>(p_bytes[i]) << (p_bigEndian ? (56 - 8 * i) : (8 * i));
  }
  return value;
}

float readFloat(const uint8_t* p_bytes, bool p_bigEndian) {
  const uint32_t bits = readUInt32(p_bytes, p_bigEndian);
  float value;
  std::memcpy(&value, &bits, sizeof(value));
  return value;
}

double readDouble(const uint8_t* p_bytes, bool p_bigEndian) {
  const uint64_t bits = readUInt64(p_bytes, p_bigEndian);
  double value;
  std::memcpy(&value, &bits, sizeof(value));
  return value;
}

void writeWord(uint8_t* p_bytes, uint32_t p_value, bool p_bigEndian) {
  p_bytes[p_bigEndian ? 0 : 1] = static_cast<uint8_t>(p_value >> 8);
  p_bytes[p_bigEndian ? 1 : 0] = static_cast<uint8_t>(p_value);
}

void writeUInt(uint8_t* p_bytes, uint64_t p_value, unsigned int p_byteCount, bool p_bigEndian) {
  for (unsigned int i = 0; i < p_byteCount; ++i) {
    const unsigned int shift = 8 * (p_bigEndian ? p_byteCount - 1 - i : i);
    p_bytes[i] = static_cast<uint8_t>(p_value >> shift);
  }
}

void writeFloat(uint8_t* p_bytes, float p_value, bool p_bigEndian) {
  uint32_t bits;
  std::memcpy(&bits, &p_value, sizeof(bits));
  writeUInt(p_bytes, bits, 4, p_bigEndian);
}

void writeDouble(uint8_t* p_bytes, double p_value, bool p_bigEndian) {
  uint64_t bits;
  std::memcpy(&bits, &p_value, sizeof(bits));
  writeUInt(p_bytes, bits, 8, p_bigEndian);
}

// The slots (0 red, 1 green, 2 blue, 3 alpha; -1 a spare field) of the fields of a whole-field
// layout in memory order.
void getFieldSlots(const PixelFormatDescriptor& p_descriptor, unsigned int p_fieldCount, int (&p_slots)[4]) {
  static const int RGB[4] = {0, 1, 2, -1};
  static const int BGR[4] = {2, 1, 0, -1};
  static const int RGBA[4] = {0, 1, 2, 3};
  static const int ARGB[4] = {3, 0, 1, 2};
  static const int BGRA[4] = {2, 1, 0, 3};
  static const int ABGR[4] = {3, 2, 1, 0};
  const int* slots = RGB;
  switch (p_descriptor.m_colorOrder) {
    case O::BGR:
      slots = BGR;
      break;
    case O::RGBA:
      slots = RGBA;
      break;
    case O::ARGB:
      slots = ARGB;
      break;
    case O::BGRA:
      slots = BGRA;
      break;
    case O::ABGR:
      slots = ABGR;
      break;
    default:
      break;
  }
  for (unsigned int i = 0; i < 4; ++i) {
    const bool spare = i >= p_fieldCount || (slots[i] == 3 && p_descriptor.m_channelCount == 3);
    p_slots[i] = spare ? -1 : slots[i];
  }
}

// One decoded pixel. Integer channels carry their own depths; the double set holds luminance in
// slots 0 to 2 and alpha in slot 3, as the float set does for its four channels.
struct Channels {
  uint32_t m_integers[4];
  double m_reals[4];
};

// What the pixel loop needs of a format, worked out once before it.
struct FormatPlan {
  PixelFormatDescriptor m_descriptor;
  Layout m_layout = Layout::NONE;
  bool m_bigEndian = false;
  bool m_alphaOnly = false;
  unsigned int m_bytesPerPixel = 0;
  unsigned int m_fieldCount = 0;
  int m_fieldSlots[4] = {-1, -1, -1, -1};
};

void planFormat(const PixelFormatDescriptor& p_descriptor, FormatPlan& p_plan) {
  p_plan.m_descriptor = p_descriptor;
  p_plan.m_layout = getLayout(p_descriptor);
  p_plan.m_bigEndian = p_descriptor.m_endianness == E::BE;
  p_plan.m_alphaOnly = p_descriptor.m_colorModel == M::ALPHA;
  p_plan.m_bytesPerPixel = p_descriptor.m_bitsPerPixel / 8;
  const unsigned int fieldBits = p_plan.m_layout == Layout::BYTES     ? 8
                                 : p_plan.m_layout == Layout::WORDS16 ? 16
                                 : p_plan.m_layout == Layout::FLOATS  ? 32
                                                                      : 0;
  if (fieldBits != 0) {
    p_plan.m_fieldCount = p_descriptor.m_bitsPerPixel / fieldBits;
    getFieldSlots(p_descriptor, p_plan.m_fieldCount, p_plan.m_fieldSlots);
  }
}

// The source side: the number set, each channel's depth and the values a pixel starts from.
struct Decoder {
  FormatPlan m_plan;
  NumberSet m_set = NumberSet::INTEGER;
  uint32_t m_depths[4] = {};
  Channels m_defaults = {};
};

void planDecoder(const PixelFormatDescriptor& p_descriptor, Decoder& p_decoder) {
  planFormat(p_descriptor, p_decoder.m_plan);
  const T type = p_descriptor.m_componentType;
  p_decoder.m_set = type == T::FLOAT ? NumberSet::FLOAT : type == T::DOUBLE ? NumberSet::DOUBLE : NumberSet::INTEGER;
  const uint32_t* bits = p_descriptor.m_bits;
  switch (p_descriptor.m_colorModel) {
    case M::LUMINANCE:
    case M::LUMINANCE_ALPHA:
      for (uint32_t& depth : p_decoder.m_depths) {
        depth = bits[0];
      }
      break;
    case M::ALPHA:
      for (uint32_t& depth : p_decoder.m_depths) {
        depth = bits[3];
      }
      break;
    default:
      p_decoder.m_depths[0] = bits[0];
      p_decoder.m_depths[1] = bits[1];
      p_decoder.m_depths[2] = bits[2];
      // Without alpha the channel still needs a depth to be opaque in.
      p_decoder.m_depths[3] = bits[3] != 0 ? bits[3] : bits[0];
      break;
  }
  Channels& defaults = p_decoder.m_defaults;
  const bool white = p_decoder.m_plan.m_alphaOnly && p_decoder.m_set == NumberSet::INTEGER;
  for (unsigned int slot = 0; slot < 4; ++slot) {
    const bool full = slot == 3 || white;
    defaults.m_integers[slot] = full ? getMaximum(p_decoder.m_depths[slot]) : 0;
    defaults.m_reals[slot] = slot == 3 ? 1.0 : 0.0;
  }
}

// The descriptor's masks and shifts applied to one word; a slot without a mask keeps its default.
void unpackWord(const PixelFormatDescriptor& p_descriptor, uint32_t p_word, Channels& p_channels) {
  for (unsigned int slot = 0; slot < 4; ++slot) {
    if (p_descriptor.m_masks[slot] != 0) {
      p_channels.m_integers[slot] = (p_word & p_descriptor.m_masks[slot]) >> p_descriptor.m_shifts[slot];
    }
  }
}

void setSingle(const Decoder& p_decoder, uint32_t p_value, Channels& p_channels) {
  if (p_decoder.m_plan.m_alphaOnly) {
    p_channels.m_integers[3] = p_value;
  } else {
    p_channels.m_integers[0] = p_value;
    p_channels.m_integers[1] = p_value;
    p_channels.m_integers[2] = p_value;
  }
}

void setSingleReal(const Decoder& p_decoder, double p_value, Channels& p_channels) {
  if (p_decoder.m_plan.m_alphaOnly) {
    p_channels.m_reals[3] = p_value;
  } else {
    p_channels.m_reals[0] = p_value;
    p_channels.m_reals[1] = p_value;
    p_channels.m_reals[2] = p_value;
  }
}

// Decodes the pixel at column p_x of a row (or, for an entry of a palette, at p_row itself).
void decodePixel(const Decoder& p_decoder, const uint8_t* p_row, uint32_t p_x, Channels& p_channels) {
  const FormatPlan& plan = p_decoder.m_plan;
  const uint8_t* pixel = p_row + static_cast<size_t>(p_x) * plan.m_bytesPerPixel;
  const bool bigEndian = plan.m_bigEndian;
  p_channels = p_decoder.m_defaults;
  switch (plan.m_layout) {
    case Layout::BITS1:
      setSingle(p_decoder, (p_row[p_x >> 3] >> (7 - (p_x & 7))) & 1u, p_channels);
      break;
    case Layout::SINGLE_INTEGER:
      switch (plan.m_bytesPerPixel) {
        case 1:
          setSingle(p_decoder, pixel[0], p_channels);
          break;
        case 2:
          setSingle(p_decoder, readWord(pixel, bigEndian), p_channels);
          break;
        case 3:
          setSingle(p_decoder, pixel[0] | (pixel[1] << 8) | (static_cast<uint32_t>(pixel[2]) << 16), p_channels);
          break;
        default:
          setSingle(p_decoder, readUInt32(pixel, bigEndian), p_channels);
          break;
      }
      break;
    case Layout::SINGLE_FLOAT:
      setSingleReal(p_decoder, readFloat(pixel, bigEndian), p_channels);
      break;
    case Layout::SINGLE_DOUBLE:
      setSingleReal(p_decoder, readDouble(pixel, bigEndian), p_channels);
      break;
    case Layout::PAIR: {
      const bool wide = plan.m_bytesPerPixel == 4;
      const uint32_t first = wide ? readWord(pixel, bigEndian) : pixel[0];
      const uint32_t second = wide ? readWord(pixel + 2, bigEndian) : pixel[1];
      const bool alphaFirst = plan.m_descriptor.m_colorOrder == O::ALPHA_COLOR;
      const uint32_t luminance = alphaFirst ? second : first;
      p_channels.m_integers[0] = luminance;
      p_channels.m_integers[1] = luminance;
      p_channels.m_integers[2] = luminance;
      p_channels.m_integers[3] = alphaFirst ? first : second;
      break;
    }
    case Layout::PACKED8:
      unpackWord(plan.m_descriptor, pixel[0], p_channels);
      break;
    case Layout::PACKED16:
      unpackWord(plan.m_descriptor, readWord(pixel, bigEndian), p_channels);
      break;
    case Layout::PACKED32:
      // Read as a big-endian number, so that the name's first channel is the first byte.
      unpackWord(plan.m_descriptor, readUInt32(pixel, true), p_channels);
      break;
    case Layout::BYTES:
    case Layout::WORDS16:
    case Layout::FLOATS:
      for (unsigned int i = 0; i < plan.m_fieldCount; ++i) {
        const int slot = plan.m_fieldSlots[i];
        if (slot < 0) {
          continue;
        }
        if (plan.m_layout == Layout::BYTES) {
          p_channels.m_integers[slot] = pixel[i];
        } else if (plan.m_layout == Layout::WORDS16) {
          p_channels.m_integers[slot] = readWord(pixel + 2 * i, bigEndian);
        } else {
          p_channels.m_reals[slot] = readFloat(pixel + 4 * i, bigEndian);
        }
      }
      break;
    case Layout::NONE:
      break;
  }
}

// The destination side: how each channel turns into a field value.
struct Encoder {
  FormatPlan m_plan;
  NumberSet m_set = NumberSet::INTEGER;
  const uint32_t* m_sourceDepths = nullptr;
  bool m_premultiply = false;
};

// The channel of p_slot as an unsigned field of p_depth bits.
uint32_t getIntegerField(const Encoder& p_encoder, const Channels& p_channels, unsigned int p_slot,
                         uint32_t p_depth) {
  if (p_encoder.m_set == NumberSet::INTEGER) {
    return rescale(p_channels.m_integers[p_slot], p_encoder.m_sourceDepths[p_slot], p_depth);
  }
  return clampToInteger(p_channels.m_reals[p_slot], p_depth);
}

double getRealField(const Encoder& p_encoder, const Channels& p_channels, unsigned int p_slot) {
  if (p_encoder.m_set == NumberSet::INTEGER) {
    const uint32_t depth = p_encoder.m_sourceDepths[p_slot];
    return static_cast<double>(p_channels.m_integers[p_slot]) / static_cast<double>(getMaximum(depth));
  }
  return p_channels.m_reals[p_slot];
}

// A float field from an integer channel is computed in single precision, as float fields are.
float getFloatField(const Encoder& p_encoder, const Channels& p_channels, unsigned int p_slot) {
  if (p_encoder.m_set == NumberSet::INTEGER) {
    const uint32_t depth = p_encoder.m_sourceDepths[p_slot];
    return static_cast<float>(p_channels.m_integers[p_slot]) / static_cast<float>(getMaximum(depth));
  }
  return static_cast<float>(p_channels.m_reals[p_slot]);
}

uint32_t packWord(const Encoder& p_encoder, const Channels& p_channels) {
  const PixelFormatDescriptor& descriptor = p_encoder.m_plan.m_descriptor;
  uint32_t fields[4] = {};
  for (unsigned int slot = 0; slot < 4; ++slot) {
    if (descriptor.m_masks[slot] != 0) {
      fields[slot] = getIntegerField(p_encoder, p_channels, slot, descriptor.m_bits[slot]);
    }
  }
  if (p_encoder.m_premultiply && descriptor.m_masks[3] != 0) {
    for (unsigned int slot = 0; slot < 3; ++slot) {
      fields[slot] = (fields[slot] * fields[3] + 127) / 255;
    }
  }
  uint32_t word = 0;
  for (unsigned int slot = 0; slot < 4; ++slot) {
    if (descriptor.m_masks[slot] != 0) {
      word |= (fields[slot] << descriptor.m_shifts[slot]) & descriptor.m_masks[slot];
    }
  }
  return word;
}

void encodePixel(const Encoder& p_encoder, const Channels& p_channels, uint8_t* p_row, uint32_t p_x) {
  const FormatPlan& plan = p_encoder.m_plan;
  uint8_t* pixel = p_row + static_cast<size_t>(p_x) * plan.m_bytesPerPixel;
  const bool bigEndian = plan.m_bigEndian;
  const unsigned int slot = plan.m_alphaOnly ? 3 : 0;
  switch (plan.m_layout) {
    case Layout::SINGLE_INTEGER: {
      const uint32_t depth = plan.m_descriptor.m_bits[slot];
      const uint32_t value = getIntegerField(p_encoder, p_channels, slot, depth);
      // The 24-bit value is little-endian, as it is read.
      writeUInt(pixel, value, plan.m_bytesPerPixel, plan.m_bytesPerPixel == 3 ? false : bigEndian);
      break;
    }
    case Layout::SINGLE_FLOAT:
      writeFloat(pixel, getFloatField(p_encoder, p_channels, slot), bigEndian);
      break;
    case Layout::SINGLE_DOUBLE:
      writeDouble(pixel, getRealField(p_encoder, p_channels, slot), bigEndian);
      break;
    case Layout::PACKED8:
      pixel[0] = static_cast<uint8_t>(packWord(p_encoder, p_channels));
      break;
    case Layout::PACKED16:
      writeWord(pixel, packWord(p_encoder, p_channels), bigEndian);
      break;
    case Layout::PACKED32:
      writeUInt(pixel, packWord(p_encoder, p_channels), 4, true);
      break;
    case Layout::BYTES:
    case Layout::WORDS16:
    case Layout::FLOATS:
      for (unsigned int i = 0; i < plan.m_fieldCount; ++i) {
        const int field = plan.m_fieldSlots[i];
        // A spare field keeps what the destination held.
        if (field < 0) {
          continue;
        }
        if (plan.m_layout == Layout::BYTES) {
          pixel[i] = static_cast<uint8_t>(getIntegerField(p_encoder, p_channels, field, 8));
        } else if (plan.m_layout == Layout::WORDS16) {
          writeWord(pixel + 2 * i, getIntegerField(p_encoder, p_channels, field, 16), bigEndian);
        } else {
          writeFloat(pixel + 4 * i, getFloatField(p_encoder, p_channels, field), bigEndian);
        }
      }
      break;
    case Layout::BITS1:
    case Layout::PAIR:
    case Layout::NONE:
      break;
  }
}

bool isEncodable(const FormatPlan& p_plan, NumberSet p_sourceSet) {
  switch (p_plan.m_layout) {
    case Layout::NONE:
    case Layout::PAIR:
      return false;
    case Layout::BITS1:
      return p_sourceSet == NumberSet::INTEGER;
    case Layout::WORDS16:
    case Layout::FLOATS:
      return !p_plan.m_bigEndian;
    default:
      return true;
  }
}

// Bytes a row of p_width pixels of p_bitsPerPixel covers.
size_t getRowBytes(uint32_t p_width, uint32_t p_bitsPerPixel) {
  return static_cast<size_t>((static_cast<uint64_t>(p_width) * p_bitsPerPixel + 7) / 8);
}

// Whether p_height rows of p_rowBytes, p_pitch apart from p_offset, fit in p_size bytes.
bool isBlockInside(size_t p_size, size_t p_offset, uint32_t p_pitch, uint32_t p_height, size_t p_rowBytes) {
  size_t span;
  size_t end;
  if (__builtin_mul_overflow(static_cast<size_t>(p_height - 1), static_cast<size_t>(p_pitch), &span) ||
      __builtin_add_overflow(span, p_rowBytes, &end) || __builtin_add_overflow(end, p_offset, &end)) {
    return false;
  }
  return end <= p_size;
}

// The index at column p_x of a row of INDEX_8, INDEX_16_LE or INDEX_16_BE pixels.
uint32_t readIndex(F p_format, const uint8_t* p_row, uint32_t p_x) {
  if (p_format == F::INDEX_8) {
    return p_row[p_x];
  }
  return readWord(p_row + 2 * static_cast<size_t>(p_x), p_format == F::INDEX_16_BE);
}

// The coefficient set of a YUV frame's colour space; the full-range BT.709 set stands for every
// space that is not named.
uint32_t coefficientSetOf(ColorSpaceEnum p_colorSpace) {
  switch (p_colorSpace) {
    case ColorSpaceEnum::BT_601:
      return 2;
    case ColorSpaceEnum::BT_601_FR:
      return 3;
    case ColorSpaceEnum::BT_709:
      return 0;
    default:
      return 1;
  }
}

// B at byte 0: every packed RGB layout but those that start with R.
bool isBgrOrder(const PixelFormatDescriptor& p_rgb) {
  if (p_rgb.m_bitsPerPixel == 24) return p_rgb.m_colorOrder != O::RGB;
  if (p_rgb.m_colorOrder == O::RGBA) return false;
  return !(p_rgb.m_colorOrder == O::ABGR && p_rgb.m_endianness == E::LE);
}

// Bytes a 4:2:0 frame of p_height rows at p_pitch occupies in the image layout: the Y plane, then
// chroma of half the rows, two planes of half the pitch or one interleaved plane of the full pitch.
uint64_t yuvFrameBytes(uint32_t p_pitch, uint32_t p_height) {
  const uint64_t luma = static_cast<uint64_t>(p_pitch) * p_height;
  return luma + static_cast<uint64_t>(p_pitch / 2) * 2 * (p_height / 2);
}

bool fitsAt(size_t p_offset, uint64_t p_bytes, size_t p_size) { return p_offset <= p_size && p_bytes <= p_size - p_offset; }

// Whether the block's bytes in the source and in the destination share any byte: the row kernels
// read ahead of what they write, where the pixel road reads each pixel just before writing it.
bool blocksOverlap(const uint8_t* p_source, size_t p_sourceBytes, const uint8_t* p_destination,
                   size_t p_destinationBytes) {
  const uintptr_t source = reinterpret_cast<uintptr_t>(p_source);
  const uintptr_t destination = reinterpret_cast<uintptr_t>(p_destination);
  return source < destination + p_destinationBytes && destination < source + p_sourceBytes;
}

// A 32-bit layout whose alpha is one whole byte of the pixel.
bool hasAlphaByte(const PixelFormatDescriptor& p_descriptor) {
  return p_descriptor.m_bitsPerPixel == 32 && p_descriptor.m_bits[3] == 8 && p_descriptor.m_shifts[3] % 8 == 0 &&
         p_descriptor.m_shifts[3] <= 24;
}

// The place of that byte in the pixel: the packed word is stored with its top byte first.
unsigned int alphaByteOf(const PixelFormatDescriptor& p_descriptor) { return 3 - p_descriptor.m_shifts[3] / 8; }

// Premultiplies the colours of rows already in their 32-bit layout, with the pixel road's rounding;
// an opaque pixel keeps its bytes, as the road would write them again.
void premultiplyRows(const channel_order::Rows& p_rows, unsigned int p_alphaByte) {
  // Four pixels are looked at together: an opaque run, the common case, costs one comparison.
  uint8_t alphaBytes[16] = {};
  for (unsigned int i = 0; i < 4; ++i) {
    alphaBytes[4 * i + p_alphaByte] = 0xFF;
  }
  uint64_t alphaMask[2];
  memcpy(alphaMask, alphaBytes, sizeof(alphaMask));
  uint8_t* row = p_rows.destination;
  for (uint32_t y = 0; y < p_rows.height; ++y, row += p_rows.destinationPitch) {
    uint8_t* pixel = row;
    uint32_t x = 0;
    while (x < p_rows.width) {
      if (x + 4 <= p_rows.width) {
        uint64_t words[2];
        memcpy(words, pixel, sizeof(words));
        if ((words[0] & alphaMask[0]) == alphaMask[0] && (words[1] & alphaMask[1]) == alphaMask[1]) {
          x += 4;
          pixel += 16;
          continue;
        }
      }
      const uint32_t alpha = pixel[p_alphaByte];
      if (alpha != 255) {
        for (unsigned int i = 0; i < 4; ++i) {
          if (i != p_alphaByte) {
            pixel[i] = static_cast<uint8_t>((pixel[i] * alpha + 127) / 255);
          }
        }
      }
      ++x;
      pixel += 4;
    }
  }
}

// Packed 8-bit RGB to or from one of the four 4:2:0 layouts, over the two images' common area. The
// YUV frame lies in the image layout (its own pitch for Y, half of it for separate chroma planes, all
// of it for an interleaved one), and both buffers are checked to hold what the routine touches.
bool_t convertThroughYuv(const PixelSourceDescription& p_source, size_t p_sourceOffset,
                         const PixelFormatDescriptor& p_rgb, const PixelDestinationDescription& p_destination,
                         size_t p_destinationOffset, bool_t p_toYuv) {
  const uint32_t bytesPerPixel = p_rgb.m_bitsPerPixel / 8;
  if (bytesPerPixel != 3 && bytesPerPixel != 4) {
    ZOR_LOG_WARN("Unable to convert: pixel size:%u is not converted to or from YUV", bytesPerPixel);
    return FALSE;
  }
  const uint32_t width = p_source.m_width < p_destination.m_width ? p_source.m_width : p_destination.m_width;
  const uint32_t height = p_source.m_height < p_destination.m_height ? p_source.m_height : p_destination.m_height;
  if (width == 0 || height == 0) return TRUE;
  const uint32_t rgbPitch = p_toYuv ? p_source.m_pitch : p_destination.m_pitch;
  const uint32_t yuvPitch = p_toYuv ? p_destination.m_pitch : p_source.m_pitch;
  const uint64_t rgbBytes =
      static_cast<uint64_t>(rgbPitch) * (height - 1) + static_cast<uint64_t>(width) * bytesPerPixel;
  const bool rgbRowsFit = static_cast<uint64_t>(width) * bytesPerPixel <= rgbPitch;
  const bool yuvRowsFit = width <= yuvPitch;
  const bool sourceFits = fitsAt(p_sourceOffset, p_toYuv ? rgbBytes : yuvFrameBytes(yuvPitch, height), p_source.m_size);
  const bool destinationFits =
      fitsAt(p_destinationOffset, p_toYuv ? yuvFrameBytes(yuvPitch, height) : rgbBytes, p_destination.m_size);
  if (!rgbRowsFit || !yuvRowsFit || !sourceFits || !destinationFits) {
    ZOR_LOG_WARN("Unable to convert: the frame lies outside %s", !sourceFits ? "srcImage" : "dstImage");
    return FALSE;
  }
  const F yuvFormat = p_toYuv ? p_destination.m_format : p_source.m_format;
  const bool interleaved = yuvFormat == F::YUV_NV12 || yuvFormat == F::YUV_NV21;
  const uint32_t chromaPitch = interleaved ? yuvPitch : yuvPitch / 2;
  const uint32_t alignment = rgbPitch % 16 == 0 ? 16 : 1;
  const uint8_t* sourceBytes = static_cast<const uint8_t*>(p_source.m_data) + p_sourceOffset;
  uint8_t* destinationBytes = static_cast<uint8_t*>(p_destination.m_data) + p_destinationOffset;
  // The chroma planes are placed as the image lays them out (half the rows, rounded down), not by
  // the converters' own rule for a contiguous frame, which differs for an odd height.
  uint8_t* planeY = p_toYuv ? destinationBytes : const_cast<uint8_t*>(sourceBytes);
  uint8_t* firstChroma = planeY + static_cast<size_t>(yuvPitch) * height;
  uint8_t* secondChroma = interleaved ? firstChroma + 1 : firstChroma + static_cast<size_t>(chromaPitch) * (height / 2);
  const bool uFirst = yuvFormat == F::YUV_I420 || yuvFormat == F::YUV_NV12;
  uint8_t* planeU = uFirst ? firstChroma : secondChroma;
  uint8_t* planeV = uFirst ? secondChroma : firstChroma;
  if (p_toYuv) {
    RGBToYUVParams params;
    params.width = width;
    params.height = height;
    params.source = sourceBytes;
    params.sourceBytesPerPixel = bytesPerPixel;
    params.sourcePitch = static_cast<int32_t>(rgbPitch);
    params.bgrOrder = isBgrOrder(p_rgb) ? TRUE : FALSE;
    params.planeY = planeY;
    params.planeU = planeU;
    params.planeV = planeV;
    params.widthAlignment = alignment;
    params.pitchY = yuvPitch;
    params.pitchU = chromaPitch;
    params.pitchV = chromaPitch;
    params.coefficientSet = coefficientSetOf(p_destination.m_colorSpace);
    switch (p_destination.m_format) {
      case F::YUV_I420: convertRGBToI420(params); break;
      case F::YUV_YV12: convertRGBToYV12(params); break;
      case F::YUV_NV12: convertRGBToNV12(params); break;
      default: convertRGBToNV21(params); break;
    }
    return TRUE;
  }
  YUVToRGBParams params;
  params.width = width;
  params.height = height;
  params.planeY = planeY;
  params.planeU = planeU;
  params.planeV = planeV;
  params.widthAlignment = alignment;
  params.pitchY = yuvPitch;
  params.pitchU = chromaPitch;
  params.pitchV = chromaPitch;
  params.chromaPlanesEndInHalfRow = FALSE;
  params.coefficientSet = coefficientSetOf(p_source.m_colorSpace);
  params.destination = destinationBytes;
  params.destinationBytesPerPixel = bytesPerPixel;
  params.destinationPitch = static_cast<int32_t>(rgbPitch);
  params.bgrOrder = isBgrOrder(p_rgb) ? TRUE : FALSE;
  switch (p_source.m_format) {
    case F::YUV_I420: convertI420ToRGB(params); break;
    case F::YUV_YV12: convertYV12ToRGB(params); break;
    case F::YUV_NV12: convertNV12ToRGB(params); break;
    default: convertNV21ToRGB(params); break;
  }
  return TRUE;
}

}  // namespace

bool_t zor_convertPixelFormat(const PixelSourceDescription& p_source, size_t p_sourceOffset, uint32_t p_width,
                              uint32_t p_height, const PixelDestinationDescription& p_destination,
                              size_t p_destinationOffset, bool_t p_premultiply) {
  if (p_source.m_data == nullptr || p_source.m_size == 0) {
    ZOR_LOG_WARN("srcImage has no content");
    return FALSE;
  }
  if (p_destination.m_data == nullptr || p_destination.m_size == 0) {
    ZOR_LOG_WARN("dstImage has no content");
    return FALSE;
  }
  PixelFormatDescriptor sourceDescriptor;
  if (!zor_getPixelFormatDescriptor(p_source.m_format, sourceDescriptor)) {
    ZOR_LOG_WARN("Unable to convert: srcFormat has invalid descriptor");
    return FALSE;
  }
  PixelFormatDescriptor destinationDescriptor;
  if (!zor_getPixelFormatDescriptor(p_destination.m_format, destinationDescriptor)) {
    ZOR_LOG_WARN("Unable to convert: dstFormat has invalid descriptor");
    return FALSE;
  }
  const int sourceFormat = static_cast<int>(p_source.m_format);
  const int destinationFormat = static_cast<int>(p_destination.m_format);

  // RGB to and from planar YUV belongs to the YUV converters, which take the whole image.
  const bool toYuv = sourceDescriptor.m_colorModel == M::RGB && isConvertedThroughYuv(p_destination.m_format);
  const bool fromYuv = destinationDescriptor.m_colorModel == M::RGB && isConvertedThroughYuv(p_source.m_format);
  if (toYuv || fromYuv) {
    const F rgbFormat = toYuv ? p_source.m_format : p_destination.m_format;
    if (rgbFormat == F::ARGB_32 || rgbFormat == F::ABGR_32) {
      ZOR_LOG_WARN("Unable to convert from format:%d to format:%d: unsupported channel order", sourceFormat,
                   destinationFormat);
      return FALSE;
    }
    return toYuv ? convertThroughYuv(p_source, p_sourceOffset, sourceDescriptor, p_destination, p_destinationOffset,
                                     TRUE)
                 : convertThroughYuv(p_source, p_sourceOffset, destinationDescriptor, p_destination,
                                     p_destinationOffset, FALSE);
  }

  // An indexed source is read through its palette: the palette's format stands for the source's.
  Decoder decoder;
  const uint8_t* paletteData = nullptr;
  uint32_t paletteEntries = 0;
  const bool indexed = sourceDescriptor.m_colorModel == M::INDEX;
  if (indexed) {
    if (p_source.m_format != F::INDEX_8 && p_source.m_format != F::INDEX_16_LE &&
        p_source.m_format != F::INDEX_16_BE) {
      ZOR_LOG_WARN("Pixel format:%d incompatible with palette", sourceFormat);
      return FALSE;
    }
    const PixelPaletteDescription* palette = p_source.m_palette;
    if (palette == nullptr || palette->m_data == nullptr) {
      ZOR_LOG_WARN("Unable to convert: indexed srcImage has no palette");
      return FALSE;
    }
    PixelFormatDescriptor paletteDescriptor;
    if (!zor_getPixelFormatDescriptor(palette->m_format, paletteDescriptor)) {
      ZOR_LOG_WARN("Unable to convert: srcFormat has invalid descriptor");
      return FALSE;
    }
    planDecoder(paletteDescriptor, decoder);
    if (decoder.m_plan.m_layout == Layout::NONE || decoder.m_plan.m_layout == Layout::BITS1) {
      ZOR_LOG_WARN("Unsupported palette pixel format:%d", static_cast<int>(palette->m_format));
      return FALSE;
    }
    // Only whole entries inside the palette's bytes are read.
    const size_t entryBytes = decoder.m_plan.m_bytesPerPixel;
    const size_t wholeEntries = palette->m_size / entryBytes;
    paletteData = static_cast<const uint8_t*>(palette->m_data);
    paletteEntries = static_cast<uint32_t>(wholeEntries < palette->m_entryCount ? wholeEntries : palette->m_entryCount);
  } else {
    planDecoder(sourceDescriptor, decoder);
    if (decoder.m_plan.m_layout == Layout::NONE) {
      ZOR_LOG_WARN("Unsupported src pixel format:%d", sourceFormat);
      return FALSE;
    }
  }

  Encoder encoder;
  planFormat(destinationDescriptor, encoder.m_plan);
  encoder.m_set = decoder.m_set;
  encoder.m_sourceDepths = decoder.m_depths;
  encoder.m_premultiply =
      p_premultiply && decoder.m_set == NumberSet::INTEGER && isFourByteAlphaLayout(p_destination.m_format);
  if (!isEncodable(encoder.m_plan, decoder.m_set)) {
    ZOR_LOG_WARN("Unsupported dst pixel format:%d", destinationFormat);
    return FALSE;
  }

  uint32_t width = p_width == 0 ? p_source.m_width : p_width;
  uint32_t height = p_height == 0 ? p_source.m_height : p_height;
  width = width < p_source.m_width ? width : p_source.m_width;
  width = width < p_destination.m_width ? width : p_destination.m_width;
  height = height < p_source.m_height ? height : p_source.m_height;
  height = height < p_destination.m_height ? height : p_destination.m_height;
  if (width == 0 || height == 0) {
    return TRUE;
  }
  if (!isBlockInside(p_source.m_size, p_sourceOffset, p_source.m_pitch, height,
                     getRowBytes(width, sourceDescriptor.m_bitsPerPixel))) {
    ZOR_LOG_WARN("Unable to convert: block of %ux%u at offset %zu lies outside srcImage", width, height,
                 p_sourceOffset);
    return FALSE;
  }
  if (!isBlockInside(p_destination.m_size, p_destinationOffset, p_destination.m_pitch, height,
                     getRowBytes(width, destinationDescriptor.m_bitsPerPixel))) {
    ZOR_LOG_WARN("Unable to convert: block of %ux%u at offset %zu lies outside dstImage", width, height,
                 p_destinationOffset);
    return FALSE;
  }

  const uint8_t* sourceRow = static_cast<const uint8_t*>(p_source.m_data) + p_sourceOffset;
  uint8_t* destinationRow = static_cast<uint8_t*>(p_destination.m_data) + p_destinationOffset;

  // The 8-bit pairs that only move bytes go a whole row at a time. Premultiplying changes the
  // colours only where the source has alpha, and there only of the pixels that are not opaque, which
  // a pass over the moved rows mends; a remote screen is opaque throughout.
  channel_order::ByteMap byteMap;
  const bool premultiplied = encoder.m_premultiply && sourceDescriptor.m_bits[3] != 0;
  if (channel_order::areRowsEnabled() && (!premultiplied || hasAlphaByte(destinationDescriptor)) &&
      channel_order::findByteMap(p_source.m_format, p_destination.m_format, byteMap)) {
    const size_t sourceBytes = static_cast<size_t>(height - 1) * p_source.m_pitch +
                               getRowBytes(width, sourceDescriptor.m_bitsPerPixel);
    const size_t destinationBytes = static_cast<size_t>(height - 1) * p_destination.m_pitch +
                                    getRowBytes(width, destinationDescriptor.m_bitsPerPixel);
    if (!blocksOverlap(sourceRow, sourceBytes, destinationRow, destinationBytes)) {
      channel_order::Rows rows;
      rows.source = sourceRow;
      rows.sourcePitch = p_source.m_pitch;
      rows.destination = destinationRow;
      rows.destinationPitch = p_destination.m_pitch;
      rows.width = width;
      rows.height = height;
      channel_order::convertRows(byteMap, rows);
      if (premultiplied) {
        premultiplyRows(rows, alphaByteOf(destinationDescriptor));
      }
      return TRUE;
    }
  }
  const bool bitDestination = encoder.m_plan.m_layout == Layout::BITS1;
  const unsigned int bitSlot = encoder.m_plan.m_alphaOnly ? 3 : 0;
  const size_t entryBytes = decoder.m_plan.m_bytesPerPixel;
  Channels channels;
  for (uint32_t y = 0; y < height; ++y) {
    uint32_t bits = 0;
    for (uint32_t x = 0; x < width; ++x) {
      if (indexed) {
        const uint32_t index = readIndex(p_source.m_format, sourceRow, x);
        if (index < paletteEntries) {
          decodePixel(decoder, paletteData + index * entryBytes, 0, channels);
        } else {
          channels = decoder.m_defaults;
        }
      } else {
        decodePixel(decoder, sourceRow, x, channels);
      }
      if (bitDestination) {
        bits = (bits << 1) | (channels.m_integers[bitSlot] != 0 ? 1u : 0u);
        if ((x & 7) == 7) {
          destinationRow[x >> 3] = static_cast<uint8_t>(bits);
          bits = 0;
        }
      } else {
        encodePixel(encoder, channels, destinationRow, x);
      }
    }
    if (bitDestination && (width & 7) != 0) {
      // The row's last byte keeps its pixels in the top bits.
      destinationRow[width >> 3] = static_cast<uint8_t>(bits << (8 - (width & 7)));
    }
    sourceRow += p_source.m_pitch;
    destinationRow += p_destination.m_pitch;
  }
  return TRUE;
}

}  // namespace zor
