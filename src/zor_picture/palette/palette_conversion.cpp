/*
 * Translates palette entries from one pixel format to another through an intermediate Entry. A
 * table turns both formats into layouts; the source layout then fixes one working form (integer,
 * float or double) for the whole run. In the loop decodeEntry fills the part of the Entry that
 * belongs to that form, and encodeEntry brings it to the destination's channel type and writes it.
 * The Entry is shared by all iterations and its alpha is preset before the first, so a source
 * without alpha comes out opaque.
 */
#include "zor_picture/palette/palette_conversion.h"

#include <algorithm>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/picture/pixel_format_descriptor.h"

namespace zor {

namespace {

// The kind selects the branch in decodeEntry and encodeEntry, and for a source also the working
// form.
enum class EntryKindEnum : uint8_t {
  // One little-endian unsigned number L of 1 to 4 bytes.
  LUMINANCE_INTEGER,
  // One little-endian float of 4 bytes, or below it one double of 8, holding a single grey value.
  LUMINANCE_FLOAT,
  LUMINANCE_DOUBLE,
  // One little-endian number of 1 or 2 bytes, taken apart with the descriptor's masks and shifts.
  PACKED,
  // One channel a byte, a 16-bit word or a float, at the positions of m_memoryOrder.
  BYTES,
  WORDS,
  FLOATS,
};

struct EntryLayout {
  EntryKindEnum m_kind;
  // The distance from one entry to the next, X positions included: RGBX_64_LE takes 8 bytes though
  // it has three channels.
  uint32_t m_bytes;
  // Whether the entries carry alpha; without it alpha reads as full scale (1.0 for floats).
  bool_t m_hasAlpha;
  // The channel letters from the lowest address up, X for a position without a channel.
  const char* m_memoryOrder;
};

// A format outside the table answers FALSE and leaves p_layout unset, so callers must test the
// result before they use the layout. The order strings run opposite to the format names, because
// the name starts at the most significant position and the string at the lowest address:
// RGBA_64_LE is stored as "ABGR".
bool_t getEntryLayout(PixelFormatEnum p_format, EntryLayout& p_layout) {
  switch (p_format) {
    case PixelFormatEnum::LUMINANCE_8:
      p_layout = {EntryKindEnum::LUMINANCE_INTEGER, 1, FALSE, ""};
      return TRUE;
    case PixelFormatEnum::LUMINANCE_16_LE:
      p_layout = {EntryKindEnum::LUMINANCE_INTEGER, 2, FALSE, ""};
      return TRUE;
    case PixelFormatEnum::LUMINANCE_24:
      p_layout = {EntryKindEnum::LUMINANCE_INTEGER, 3, FALSE, ""};
      return TRUE;
    case PixelFormatEnum::LUMINANCE_32_LE:
      p_layout = {EntryKindEnum::LUMINANCE_INTEGER, 4, FALSE, ""};
      return TRUE;
    case PixelFormatEnum::LUMINANCE_32_LE_FLOAT:
      p_layout = {EntryKindEnum::LUMINANCE_FLOAT, 4, FALSE, ""};
      return TRUE;
    case PixelFormatEnum::LUMINANCE_64_LE_DOUBLE:
      p_layout = {EntryKindEnum::LUMINANCE_DOUBLE, 8, FALSE, ""};
      return TRUE;
    // Packed formats of one size share a layout; what tells them apart is the descriptor's masks
    // and shifts.
    case PixelFormatEnum::RGB_332_8:
    case PixelFormatEnum::BGR_233_8:
      p_layout = {EntryKindEnum::PACKED, 1, FALSE, ""};
      return TRUE;
    // The formats with X bits belong here with those that have no spare bits: X is neither read as
    // alpha nor set when writing, so it is stored as zero.
    case PixelFormatEnum::RGB_565_16_LE:
    case PixelFormatEnum::RGB_655_16_LE:
    case PixelFormatEnum::RGB_556_16_LE:
    case PixelFormatEnum::RGBX_5551_16_LE:
    case PixelFormatEnum::RGBX_4444_16_LE:
    case PixelFormatEnum::XRGB_1555_16_LE:
    case PixelFormatEnum::XRGB_4444_16_LE:
    case PixelFormatEnum::BGR_565_16_LE:
    case PixelFormatEnum::BGR_655_16_LE:
    case PixelFormatEnum::BGR_556_16_LE:
    case PixelFormatEnum::BGRX_5551_16_LE:
    case PixelFormatEnum::BGRX_4444_16_LE:
    case PixelFormatEnum::XBGR_1555_16_LE:
    case PixelFormatEnum::XBGR_4444_16_LE:
      p_layout = {EntryKindEnum::PACKED, 2, FALSE, ""};
      return TRUE;
    case PixelFormatEnum::RGBA_5551_16_LE:
    case PixelFormatEnum::RGBA_4444_16_LE:
    case PixelFormatEnum::ARGB_1555_16_LE:
    case PixelFormatEnum::ARGB_4444_16_LE:
    case PixelFormatEnum::BGRA_5551_16_LE:
    case PixelFormatEnum::BGRA_4444_16_LE:
    case PixelFormatEnum::ABGR_1555_16_LE:
    case PixelFormatEnum::ABGR_4444_16_LE:
      p_layout = {EntryKindEnum::PACKED, 2, TRUE, ""};
      return TRUE;
    case PixelFormatEnum::RGB_24:
      p_layout = {EntryKindEnum::BYTES, 3, FALSE, "BGR"};
      return TRUE;
    case PixelFormatEnum::BGR_24:
      p_layout = {EntryKindEnum::BYTES, 3, FALSE, "RGB"};
      return TRUE;
    case PixelFormatEnum::RGB_48_LE:
      p_layout = {EntryKindEnum::WORDS, 6, FALSE, "BGR"};
      return TRUE;
    case PixelFormatEnum::BGR_48_LE:
      p_layout = {EntryKindEnum::WORDS, 6, FALSE, "RGB"};
      return TRUE;
    case PixelFormatEnum::RGBA_64_LE:
      p_layout = {EntryKindEnum::WORDS, 8, TRUE, "ABGR"};
      return TRUE;
    case PixelFormatEnum::RGBX_64_LE:
      p_layout = {EntryKindEnum::WORDS, 8, FALSE, "XBGR"};
      return TRUE;
    case PixelFormatEnum::ARGB_64_LE:
      p_layout = {EntryKindEnum::WORDS, 8, TRUE, "BGRA"};
      return TRUE;
    case PixelFormatEnum::XRGB_64_LE:
      p_layout = {EntryKindEnum::WORDS, 8, FALSE, "BGRX"};
      return TRUE;
    case PixelFormatEnum::BGRA_64_LE:
      p_layout = {EntryKindEnum::WORDS, 8, TRUE, "ARGB"};
      return TRUE;
    case PixelFormatEnum::BGRX_64_LE:
      p_layout = {EntryKindEnum::WORDS, 8, FALSE, "XRGB"};
      return TRUE;
    case PixelFormatEnum::ABGR_64_LE:
      p_layout = {EntryKindEnum::WORDS, 8, TRUE, "RGBA"};
      return TRUE;
    case PixelFormatEnum::XBGR_64_LE:
      p_layout = {EntryKindEnum::WORDS, 8, FALSE, "RGBX"};
      return TRUE;
    case PixelFormatEnum::RGB_96_LE_FLOAT:
      p_layout = {EntryKindEnum::FLOATS, 12, FALSE, "BGR"};
      return TRUE;
    case PixelFormatEnum::BGR_96_LE_FLOAT:
      p_layout = {EntryKindEnum::FLOATS, 12, FALSE, "RGB"};
      return TRUE;
    case PixelFormatEnum::RGBA_128_LE_FLOAT:
      p_layout = {EntryKindEnum::FLOATS, 16, TRUE, "ABGR"};
      return TRUE;
    case PixelFormatEnum::RGBX_128_LE_FLOAT:
      p_layout = {EntryKindEnum::FLOATS, 16, FALSE, "XBGR"};
      return TRUE;
    case PixelFormatEnum::ARGB_128_LE_FLOAT:
      p_layout = {EntryKindEnum::FLOATS, 16, TRUE, "BGRA"};
      return TRUE;
    case PixelFormatEnum::XRGB_128_LE_FLOAT:
      p_layout = {EntryKindEnum::FLOATS, 16, FALSE, "BGRX"};
      return TRUE;
    case PixelFormatEnum::BGRA_128_LE_FLOAT:
      p_layout = {EntryKindEnum::FLOATS, 16, TRUE, "ARGB"};
      return TRUE;
    case PixelFormatEnum::BGRX_128_LE_FLOAT:
      p_layout = {EntryKindEnum::FLOATS, 16, FALSE, "XRGB"};
      return TRUE;
    case PixelFormatEnum::ABGR_128_LE_FLOAT:
      p_layout = {EntryKindEnum::FLOATS, 16, TRUE, "RGBA"};
      return TRUE;
    case PixelFormatEnum::XBGR_128_LE_FLOAT:
      p_layout = {EntryKindEnum::FLOATS, 16, FALSE, "RGBX"};
      return TRUE;
    default:
      return FALSE;
  }
}

// The working forms of one entry, chosen by the source's channel type.
enum class WorkingFormEnum : uint8_t { INTEGER, FLOAT, DOUBLE };

// The default takes in integer luminance, packed, byte and word layouts. A new floating-point kind
// needs its own case here, or its values would be looked for in m_integers.
WorkingFormEnum getWorkingForm(const EntryLayout& p_layout) {
  switch (p_layout.m_kind) {
    case EntryKindEnum::LUMINANCE_FLOAT:
    case EntryKindEnum::FLOATS:
      return WorkingFormEnum::FLOAT;
    case EntryKindEnum::LUMINANCE_DOUBLE:
      return WorkingFormEnum::DOUBLE;
    default:
      return WorkingFormEnum::INTEGER;
  }
}

// Channels are indexed 0 to 3 as red, green, blue, alpha. One run uses a single member, the one of
// its working form; the double form has just the grey value, as its single source layout carries
// no colour.
struct Entry {
  uint32_t m_integers[4];
  float m_floats[4];
  double m_grey;
};

int32_t getChannelOfLetter(char p_letter) {
  switch (p_letter) {
    case 'R':
      return 0;
    case 'G':
      return 1;
    case 'B':
      return 2;
    case 'A':
      return 3;
    // X lands here; callers skip a negative channel but still count its position.
    default:
      return -1;
  }
}

// The largest value of a depth: 5 bits give 31, 0 bits give 0. The test keeps the shift below 64,
// where it would be undefined.
uint64_t getFullScale(uint32_t p_bits) {
  return p_bits >= 64 ? UINT64_MAX : (uint64_t{1} << p_bits) - 1;
}

// Building the number byte by byte gives the same result on hosts of either byte order and needs
// no alignment: bytes 0x34, 0x12 read as 0x1234.
uint64_t readLittle(const uint8_t* p_in, uint32_t p_bytes) {
  uint64_t value = 0;
  for (uint32_t i = 0; i < p_bytes; ++i) {
    // The cast must precede the shift: a byte promotes to int, too narrow for the upper bytes of a
    // double.
    value |= static_cast<uint64_t>(p_in[i]) << (8 * i);
  }
  return value;
}

// Bits above p_bytes are dropped, so the value has to be scaled to the destination depth
// beforehand.
void writeLittle(uint8_t* p_out, uint64_t p_value, uint32_t p_bytes) {
  for (uint32_t i = 0; i < p_bytes; ++i) {
    p_out[i] = static_cast<uint8_t>(p_value >> (8 * i));
  }
}

float readFloat(const uint8_t* p_in) {
  const uint32_t bits = static_cast<uint32_t>(readLittle(p_in, 4));
  float value;
  // The bits are copied rather than converted, and memcpy does this without breaking the aliasing
  // rules.
  memcpy(&value, &bits, sizeof(value));
  return value;
}

void writeFloat(uint8_t* p_out, float p_value) {
  uint32_t bits;
  memcpy(&bits, &p_value, sizeof(bits));
  writeLittle(p_out, bits, 4);
}

double readDouble(const uint8_t* p_in) {
  const uint64_t bits = readLittle(p_in, 8);
  double value;
  memcpy(&value, &bits, sizeof(value));
  return value;
}

void writeDouble(uint8_t* p_out, double p_value) {
  uint64_t bits;
  memcpy(&bits, &p_value, sizeof(bits));
  writeLittle(p_out, bits, 8);
}

// Written so that NaN fails both comparisons and becomes 0.
float clampUnit(float p_value) { return p_value > 1.0f ? 1.0f : (p_value > 0.0f ? p_value : 0.0f); }
double clampUnit(double p_value) { return p_value > 1.0 ? 1.0 : (p_value > 0.0 ? p_value : 0.0); }

// From depth p_from to depth p_to: a widened value fills its new low bits with ones when any of
// its lowest (p_to - p_from) bits is set.
uint32_t scaleDepth(uint32_t p_value, uint32_t p_from, uint32_t p_to) {
  // Going from 5 to 8 bits, extra is 3 and lowMask 7: 31 becomes 248 + 7 = 255, 1 becomes 8 + 7 =
  // 15, and 8 stays at 64 because its low three bits are clear. Full scale therefore maps to full
  // scale. The 64-bit intermediate keeps a shift by up to 32 defined.
  if (p_from < p_to) {
    const uint32_t extra = p_to - p_from;
    const uint64_t lowMask = getFullScale(extra);
    uint64_t widened = static_cast<uint64_t>(p_value) << extra;
    if ((p_value & lowMask) != 0) {
      widened += lowMask;
    }
    return static_cast<uint32_t>(widened);
  }
  // Narrowing cuts off the low bits without rounding, so 0xABCD goes from 16 to 8 bits as 0xAB;
  // equal depths drop nothing. A 32-bit source against a channel of 0 bits would shift by 32,
  // which is undefined for uint32_t, hence the test.
  const uint32_t drop = p_from - p_to;
  return drop >= 32 ? 0 : p_value >> drop;
}

// The product truncated toward zero, kept within the depth's full scale: the float product of the
// 32-bit full scale rounds above it.
uint32_t truncateScaled(double p_product, uint32_t p_bits) {
  const double fullScale = static_cast<double>(getFullScale(p_bits));
  // The negated comparison sends NaN to 0 as well.
  if (!(p_product > 0.0)) {
    return 0;
  }
  // This has to come before the cast below, since converting a double beyond the range of uint32_t
  // is undefined. At 8 bits 127.5 passes both tests and becomes 127.
  if (p_product >= fullScale) {
    return static_cast<uint32_t>(getFullScale(p_bits));
  }
  return static_cast<uint32_t>(p_product);
}

// What the loop needs of one side: its layout and descriptor.
struct Side {
  EntryLayout m_layout;
  PixelFormatDescriptor m_descriptor;
  // The source's channel depths with the gaps filled in. They are set for the source alone; a
  // destination's depths are taken from its descriptor.
  uint32_t m_depths[4];
};

// Writes just the channels the layout holds. Since one layout touches the same slots for each
// entry, nothing carries over from the entry before, and an alpha slot that is not written keeps
// its preset.
void decodeEntry(const Side& p_source, const uint8_t* p_in, Entry& p_entry) {
  const EntryLayout& layout = p_source.m_layout;
  const PixelFormatDescriptor& descriptor = p_source.m_descriptor;
  switch (layout.m_kind) {
    case EntryKindEnum::LUMINANCE_INTEGER: {
      const uint32_t luminance = static_cast<uint32_t>(readLittle(p_in, layout.m_bytes));
      // Grey is repeated in red, green and blue, so a colour destination needs no special case.
      p_entry.m_integers[0] = p_entry.m_integers[1] = p_entry.m_integers[2] = luminance;
      return;
    }
    case EntryKindEnum::LUMINANCE_FLOAT: {
      const float luminance = readFloat(p_in);
      p_entry.m_floats[0] = p_entry.m_floats[1] = p_entry.m_floats[2] = luminance;
      return;
    }
    case EntryKindEnum::LUMINANCE_DOUBLE:
      p_entry.m_grey = readDouble(p_in);
      return;
    case EntryKindEnum::PACKED: {
      const uint32_t pixel = static_cast<uint32_t>(readLittle(p_in, layout.m_bytes));
      // Without alpha the loop stops at blue; reading a fourth channel would overwrite the opaque
      // preset.
      const uint32_t channels = layout.m_hasAlpha ? 4 : 3;
      for (uint32_t c = 0; c < channels; ++c) {
        p_entry.m_integers[c] = (pixel & descriptor.m_masks[c]) >> descriptor.m_shifts[c];
      }
      return;
    }
    case EntryKindEnum::BYTES:
    case EntryKindEnum::WORDS:
    case EntryKindEnum::FLOATS: {
      const uint32_t size = layout.m_kind == EntryKindEnum::BYTES ? 1 : (layout.m_kind == EntryKindEnum::WORDS ? 2 : 4);
      // The index advances over X too, which keeps the offsets right: in "XBGR" words, blue is at
      // byte 2. For RGB_24 the bytes 10, 20, 30 give blue 10, green 20 and red 30.
      for (uint32_t i = 0; layout.m_memoryOrder[i] != '\0'; ++i) {
        const int32_t channel = getChannelOfLetter(layout.m_memoryOrder[i]);
        if (channel < 0) {
          continue;
        }
        if (layout.m_kind == EntryKindEnum::FLOATS) {
          p_entry.m_floats[channel] = readFloat(p_in + 4 * i);
        } else {
          p_entry.m_integers[channel] = static_cast<uint32_t>(readLittle(p_in + size * i, size));
        }
      }
      return;
    }
  }
}

// The destination's channel values as integers of its depths, from any working form.
void toIntegers(const Side& p_source, WorkingFormEnum p_form, const Entry& p_entry, const Side& p_destination,
                uint32_t p_out[4]) {
  // All four channels are computed whatever the destination holds; encodeEntry picks the ones it
  // stores.
  for (uint32_t c = 0; c < 4; ++c) {
    const uint32_t depth = p_destination.m_descriptor.m_bits[c];
    switch (p_form) {
      case WorkingFormEnum::INTEGER:
        // Source and destination depths are paired per channel, so green of RGB_565 widens from 6
        // bits while red and blue widen from 5.
        p_out[c] = scaleDepth(p_entry.m_integers[c], p_source.m_depths[c], depth);
        break;
      case WorkingFormEnum::FLOAT:
        // The product is formed in float and widened afterwards; doing it in double could change
        // the truncated result.
        p_out[c] = truncateScaled(static_cast<double>(static_cast<float>(getFullScale(depth)) *
                                                      clampUnit(p_entry.m_floats[c])),
                                  depth);
        break;
      case WorkingFormEnum::DOUBLE:
        // The double form carries no alpha, so full scale is supplied here instead of by the
        // preset.
        p_out[c] = c == 3 ? static_cast<uint32_t>(getFullScale(depth))
                          : truncateScaled(static_cast<double>(getFullScale(depth)) * clampUnit(p_entry.m_grey), depth);
        break;
    }
  }
}

// The destination's channel values as floats, from any working form.
void toFloats(WorkingFormEnum p_form, const Entry& p_entry, const float p_reciprocals[4], float p_out[4]) {
  for (uint32_t c = 0; c < 4; ++c) {
    switch (p_form) {
      case WorkingFormEnum::INTEGER:
        // Integers are normalised to 0..1 by the source depth's reciprocal: 255 at 8 bits gives
        // about 1.0.
        p_out[c] = static_cast<float>(p_entry.m_integers[c]) * p_reciprocals[c];
        break;
      case WorkingFormEnum::FLOAT:
        // Float to float passes through unclamped, so values below 0 or above 1 survive.
        p_out[c] = p_entry.m_floats[c];
        break;
      case WorkingFormEnum::DOUBLE:
        p_out[c] = c == 3 ? 1.0f : static_cast<float>(p_entry.m_grey);
        break;
    }
  }
}

// Channel 0 stands for the luminance: a colour source contributes its red value, without mixing in
// green and blue. The integer and float luminance destinations do the same with values[0].
double toDouble(const Side& p_source, WorkingFormEnum p_form, const Entry& p_entry) {
  switch (p_form) {
    case WorkingFormEnum::INTEGER:
      return static_cast<double>(p_entry.m_integers[0]) *
             (1.0 / static_cast<double>(getFullScale(p_source.m_depths[0])));
    case WorkingFormEnum::FLOAT:
      return static_cast<double>(p_entry.m_floats[0]);
    case WorkingFormEnum::DOUBLE:
      break;
  }
  return p_entry.m_grey;
}

void encodeEntry(const Side& p_source, WorkingFormEnum p_form, const Entry& p_entry, const Side& p_destination,
                 const float p_reciprocals[4], uint8_t* p_out) {
  const EntryLayout& layout = p_destination.m_layout;
  const PixelFormatDescriptor& descriptor = p_destination.m_descriptor;
  // Floating-point destinations are served first and return, so their values never pass through
  // integer truncation.
  switch (layout.m_kind) {
    case EntryKindEnum::LUMINANCE_DOUBLE:
      writeDouble(p_out, toDouble(p_source, p_form, p_entry));
      return;
    case EntryKindEnum::LUMINANCE_FLOAT:
    case EntryKindEnum::FLOATS: {
      float values[4];
      toFloats(p_form, p_entry, p_reciprocals, values);
      if (layout.m_kind == EntryKindEnum::LUMINANCE_FLOAT) {
        writeFloat(p_out, values[0]);
        return;
      }
      for (uint32_t i = 0; layout.m_memoryOrder[i] != '\0'; ++i) {
        const int32_t channel = getChannelOfLetter(layout.m_memoryOrder[i]);
        // An X position is skipped, not cleared: its four bytes keep what the destination buffer
        // held.
        if (channel >= 0) {
          writeFloat(p_out + 4 * i, values[channel]);
        }
      }
      return;
    }
    default:
      break;
  }
  uint32_t values[4];
  toIntegers(p_source, p_form, p_entry, p_destination, values);
  switch (layout.m_kind) {
    case EntryKindEnum::LUMINANCE_INTEGER:
      writeLittle(p_out, values[0], layout.m_bytes);
      return;
    case EntryKindEnum::PACKED: {
      // The values already fit their depths, so they can be joined without masking: 8-bit white
      // becomes 31, 63, 31 in RGB_565 and joins to 0xFFFF.
      uint32_t pixel = (values[0] << descriptor.m_shifts[0]) | (values[1] << descriptor.m_shifts[1]) |
                       (values[2] << descriptor.m_shifts[2]);
      if (layout.m_hasAlpha) {
        pixel |= values[3] << descriptor.m_shifts[3];
      }
      writeLittle(p_out, pixel, layout.m_bytes);
      return;
    }
    default: {
      // BYTES and WORDS are what remains here; the other kinds have returned above.
      const uint32_t size = layout.m_kind == EntryKindEnum::BYTES ? 1 : 2;
      for (uint32_t i = 0; layout.m_memoryOrder[i] != '\0'; ++i) {
        const int32_t channel = getChannelOfLetter(layout.m_memoryOrder[i]);
        if (channel >= 0) {
          writeLittle(p_out + size * i, values[channel], size);
        }
      }
      return;
    }
  }
}

// A trailing partial entry is not counted: 10 bytes at 24 bits are 80 / 24 = 3 entries. Zero bits
// per pixel count as no entries rather than dividing by zero.
uint64_t countEntries(uint64_t p_size, uint32_t p_bitsPerPixel) {
  return p_bitsPerPixel == 0 ? 0 : (p_size * 8) / p_bitsPerPixel;
}

}  // namespace

// Asks the layout table alone, the same one the conversion consults, so the two cannot drift
// apart.
bool_t zor_isPaletteConversionFormat(PixelFormatEnum p_format) {
  EntryLayout layout;
  return getEntryLayout(p_format, layout);
}

bool_t zor_convertPaletteEntries(const uint8_t* p_source, uint64_t p_sourceSize, PixelFormatEnum p_sourceFormat,
                                 uint8_t* p_destination, uint64_t p_destinationSize,
                                 PixelFormatEnum p_destinationFormat) {
  Side source;
  Side destination;
  // The descriptors come first because the entry counts depend on their bits per pixel; an unknown
  // format therefore fails even for empty buffers.
  if (!zor_getPixelFormatDescriptor(p_sourceFormat, source.m_descriptor) ||
      !zor_getPixelFormatDescriptor(p_destinationFormat, destination.m_descriptor)) {
    return FALSE;
  }
  const uint64_t count = std::min(countEntries(p_sourceSize, source.m_descriptor.m_bitsPerPixel),
                                  countEntries(p_destinationSize, destination.m_descriptor.m_bitsPerPixel));
  // Leaving before the layout checks lets an empty side succeed with a format that has a
  // descriptor but no layout.
  if (count == 0) {
    return TRUE;
  }
  if (!getEntryLayout(p_sourceFormat, source.m_layout)) {
    ZOR_LOG_WARN("Unsupported pixel format:%d", static_cast<int>(p_sourceFormat));
    return FALSE;
  }
  if (!getEntryLayout(p_destinationFormat, destination.m_layout)) {
    ZOR_LOG_WARN("Unsupported dst pixel format:%d", static_cast<int>(p_destinationFormat));
    return FALSE;
  }

  // A luminance source lends its depth to green, blue and alpha, a colour source without alpha
  // to alpha; such sources read as opaque.
  const PixelFormatDescriptor& sourceDescriptor = source.m_descriptor;
  for (uint32_t c = 0; c < 4; ++c) {
    source.m_depths[c] = sourceDescriptor.m_bits[c];
  }
  // Decoding puts the grey value into three slots, so each needs the real depth to scale from: for
  // LUMINANCE_8 all four become 8.
  if (sourceDescriptor.m_channelCount == 1) {
    source.m_depths[1] = source.m_depths[2] = source.m_depths[3] = source.m_depths[0];
  } else if (sourceDescriptor.m_channelCount == 3) {
    // Any depth would do for the opaque preset as long as both agree: with RGB_565 alpha is 31 of
    // 5 bits, which widens to 255 at 8 bits.
    source.m_depths[3] = source.m_depths[0];
  }
  const WorkingFormEnum form = getWorkingForm(source.m_layout);
  Entry entry = {};
  // Set once, outside the loop, for the integer and float forms; this must follow the depth
  // adjustment above, as the preset is the full scale of that depth.
  entry.m_integers[3] = static_cast<uint32_t>(getFullScale(source.m_depths[3]));
  entry.m_floats[3] = 1.0f;
  float reciprocals[4];
  for (uint32_t c = 0; c < 4; ++c) {
    // Computed once per run and used by the integer form when the destination holds floats.
    reciprocals[c] = 1.0f / static_cast<float>(getFullScale(source.m_depths[c]));
  }

  const uint32_t sourceBytes = source.m_layout.m_bytes;
  const uint32_t destinationBytes = destination.m_layout.m_bytes;
  // The entries follow the layouts' byte sizes: bounded by them as well, so a descriptor that
  // disagrees can never move an entry past either buffer.
  const uint64_t inBounds = std::min(p_sourceSize / sourceBytes, p_destinationSize / destinationBytes);
  // Both sizes in the division are nonzero, since the layout table assigns at least 1 byte.
  const uint64_t converted = std::min(count, inBounds);
  for (uint64_t i = 0; i < converted; ++i) {
    // The decode has to finish before the encode, which reads the shared entry.
    decodeEntry(source, p_source + i * sourceBytes, entry);
    encodeEntry(source, form, entry, destination, reciprocals, p_destination + i * destinationBytes);
  }
  return TRUE;
}

}  // namespace zor
