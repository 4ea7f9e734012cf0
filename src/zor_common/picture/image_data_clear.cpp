#include "zor_common/picture/image_data_clear.h"

#include <cstddef>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/picture/pixel_format_descriptor.h"

namespace {

using zor::PixelFormatEnum;

// The least common multiple of every pixel size below (1, 2, 3, 4, 6, 8, 12, 16 bytes): a row is
// filled with copies of a block of this many bytes, which the compiler turns into wide stores.
constexpr size_t FILL_BLOCK = 48;

// One pixel's bytes, and the byte range of a spare float that the fill must not touch.
struct PixelPattern {
  uint8_t m_bytes[16];
  uint32_t m_size = 0;
  // Start of the spare float, or -1 when the pixel has none.
  int32_t m_spareOffset = -1;
};

// A component turned into an unsigned channel value of p_bits bits: the component times 65535,
// truncated, then narrowed or widened to the width, a widened value filling its new low bits with
// ones when any of its own low bits is set.
uint32_t convertComponent(float p_component, uint32_t p_bits) {
  if (p_bits == 0) {
    return 0;
  }
  const float scaled = p_component * 65535.0f;
  // Truncation of a float outside the 64-bit range is undefined; such a component has no defined
  // channel value anyway.
  uint32_t value = 0;
  if (scaled > -9.2e18f && scaled < 9.2e18f) {
    value = static_cast<uint32_t>(static_cast<int64_t>(scaled));
  }
  if (p_bits <= 16) {
    return value >> (16 - p_bits);
  }
  const uint32_t extra = p_bits - 16;
  const uint64_t lowMask = (uint64_t{1} << extra) - 1;
  uint64_t widened = static_cast<uint64_t>(value) << extra;
  if ((value & lowMask) != 0) {
    widened += lowMask;
  }
  return static_cast<uint32_t>(widened);
}

void putLittle(uint8_t* p_out, uint64_t p_value, uint32_t p_bytes) {
  for (uint32_t i = 0; i < p_bytes; ++i) {
    p_out[i] = static_cast<uint8_t>(p_value >> (8 * i));
  }
}

void putBig(uint8_t* p_out, uint64_t p_value, uint32_t p_bytes) {
  for (uint32_t i = 0; i < p_bytes; ++i) {
    p_out[i] = static_cast<uint8_t>(p_value >> (8 * (p_bytes - 1 - i)));
  }
}

void putValue(uint8_t* p_out, uint64_t p_value, uint32_t p_bytes, bool_t p_bigEndian) {
  if (p_bigEndian) {
    putBig(p_out, p_value, p_bytes);
  } else {
    putLittle(p_out, p_value, p_bytes);
  }
}

void putFloat(uint8_t* p_out, float p_value, bool_t p_bigEndian) {
  uint32_t bits;
  memcpy(&bits, &p_value, sizeof(bits));
  putValue(p_out, bits, 4, p_bigEndian);
}

void putDouble(uint8_t* p_out, double p_value, bool_t p_bigEndian) {
  uint64_t bits;
  memcpy(&bits, &p_value, sizeof(bits));
  putValue(p_out, bits, 8, p_bigEndian);
}

bool_t isInRange(PixelFormatEnum p_format, PixelFormatEnum p_first, PixelFormatEnum p_last) {
  return static_cast<int32_t>(p_format) >= static_cast<int32_t>(p_first) &&
         static_cast<int32_t>(p_format) <= static_cast<int32_t>(p_last);
}

// The channel values of the four slots (red or luminance, green, blue, alpha).
struct ChannelValues {
  uint32_t m_values[4];
  uint64_t m_packed;
};

// The components in name order for the float layouts of three or four channels: the letters of
// the name, X for the spare float.
const char* getFloatChannelOrder(PixelFormatEnum p_format) {
  switch (p_format) {
    case PixelFormatEnum::RGB_96_LE_FLOAT:
    case PixelFormatEnum::RGB_96_BE_FLOAT:
      return "RGB";
    case PixelFormatEnum::BGR_96_LE_FLOAT:
    case PixelFormatEnum::BGR_96_BE_FLOAT:
      return "BGR";
    case PixelFormatEnum::RGBA_128_LE_FLOAT:
    case PixelFormatEnum::RGBA_128_BE_FLOAT:
      return "RGBA";
    case PixelFormatEnum::RGBX_128_LE_FLOAT:
    case PixelFormatEnum::RGBX_128_BE_FLOAT:
      return "RGBX";
    case PixelFormatEnum::ARGB_128_LE_FLOAT:
    case PixelFormatEnum::ARGB_128_BE_FLOAT:
      return "ARGB";
    case PixelFormatEnum::XRGB_128_LE_FLOAT:
    case PixelFormatEnum::XRGB_128_BE_FLOAT:
      return "XRGB";
    case PixelFormatEnum::BGRA_128_LE_FLOAT:
    case PixelFormatEnum::BGRA_128_BE_FLOAT:
      return "BGRA";
    case PixelFormatEnum::BGRX_128_LE_FLOAT:
    case PixelFormatEnum::BGRX_128_BE_FLOAT:
      return "BGRX";
    case PixelFormatEnum::ABGR_128_LE_FLOAT:
    case PixelFormatEnum::ABGR_128_BE_FLOAT:
      return "ABGR";
    case PixelFormatEnum::XBGR_128_LE_FLOAT:
    case PixelFormatEnum::XBGR_128_BE_FLOAT:
      return "XBGR";
    default:
      return nullptr;
  }
}

// Builds the bytes of one pixel; false for a format without a layout here.
bool_t buildPattern(PixelFormatEnum p_format, const ChannelValues& p_values, const zor::ColorRGBA<float>& p_color,
                    PixelPattern& p_pattern) {
  const uint32_t luminance = p_values.m_values[0];
  const bool_t bigEndianName = static_cast<int32_t>(p_format) % 2 != 0;
  uint8_t* out = p_pattern.m_bytes;
  switch (p_format) {
    case PixelFormatEnum::LUMINANCE_8:
      out[0] = static_cast<uint8_t>(luminance);
      p_pattern.m_size = 1;
      return TRUE;
    case PixelFormatEnum::LUMINANCE_16_LE:
    case PixelFormatEnum::LUMINANCE_16_BE:
      putValue(out, luminance, 2, p_format == PixelFormatEnum::LUMINANCE_16_BE);
      p_pattern.m_size = 2;
      return TRUE;
    case PixelFormatEnum::LUMINANCE_24:
      putLittle(out, luminance, 3);
      p_pattern.m_size = 3;
      return TRUE;
    case PixelFormatEnum::LUMINANCE_32_LE:
    case PixelFormatEnum::LUMINANCE_32_BE:
      putValue(out, luminance, 4, p_format == PixelFormatEnum::LUMINANCE_32_BE);
      p_pattern.m_size = 4;
      return TRUE;
    case PixelFormatEnum::LUMINANCE_32_LE_FLOAT:
    case PixelFormatEnum::LUMINANCE_32_BE_FLOAT:
      putFloat(out, p_color.r, p_format == PixelFormatEnum::LUMINANCE_32_BE_FLOAT);
      p_pattern.m_size = 4;
      return TRUE;
    case PixelFormatEnum::LUMINANCE_64_LE_DOUBLE:
    case PixelFormatEnum::LUMINANCE_64_BE_DOUBLE:
      putDouble(out, static_cast<double>(p_color.r), p_format == PixelFormatEnum::LUMINANCE_64_BE_DOUBLE);
      p_pattern.m_size = 8;
      return TRUE;
    case PixelFormatEnum::RGB_332_8:
    case PixelFormatEnum::BGR_233_8:
      out[0] = static_cast<uint8_t>(p_values.m_packed);
      p_pattern.m_size = 1;
      return TRUE;
    case PixelFormatEnum::RGB_24:
      out[0] = static_cast<uint8_t>(p_values.m_values[0]);
      out[1] = static_cast<uint8_t>(p_values.m_values[1]);
      out[2] = static_cast<uint8_t>(p_values.m_values[2]);
      p_pattern.m_size = 3;
      return TRUE;
    case PixelFormatEnum::BGR_24:
      out[0] = static_cast<uint8_t>(p_values.m_values[2]);
      out[1] = static_cast<uint8_t>(p_values.m_values[1]);
      out[2] = static_cast<uint8_t>(p_values.m_values[0]);
      p_pattern.m_size = 3;
      return TRUE;
    case PixelFormatEnum::RGB_48_LE:
    case PixelFormatEnum::RGB_48_BE:
    case PixelFormatEnum::BGR_48_LE:
    case PixelFormatEnum::BGR_48_BE: {
      const bool_t bgr = p_format == PixelFormatEnum::BGR_48_LE || p_format == PixelFormatEnum::BGR_48_BE;
      const bool_t bigEndian = p_format == PixelFormatEnum::RGB_48_BE || p_format == PixelFormatEnum::BGR_48_BE;
      for (uint32_t i = 0; i < 3; ++i) {
        putValue(out + 2 * i, p_values.m_values[bgr ? 2 - i : i], 2, bigEndian);
      }
      p_pattern.m_size = 6;
      return TRUE;
    }
    default:
      break;
  }
  if (isInRange(p_format, PixelFormatEnum::RGB_565_16_LE, PixelFormatEnum::XBGR_4444_16_BE)) {
    putValue(out, p_values.m_packed, 2, bigEndianName);
    p_pattern.m_size = 2;
    return TRUE;
  }
  if (isInRange(p_format, PixelFormatEnum::RGBA_32, PixelFormatEnum::XBGR_32)) {
    putBig(out, p_values.m_packed, 4);
    p_pattern.m_size = 4;
    return TRUE;
  }
  if (isInRange(p_format, PixelFormatEnum::RGBA_64_LE, PixelFormatEnum::XBGR_64_BE)) {
    putValue(out, p_values.m_packed, 8, bigEndianName);
    p_pattern.m_size = 8;
    return TRUE;
  }
  const char* order = getFloatChannelOrder(p_format);
  if (order == nullptr) {
    return FALSE;
  }
  for (uint32_t i = 0; order[i] != '\0'; ++i) {
    float component = 0.0f;
    switch (order[i]) {
      case 'R':
        component = p_color.r;
        break;
      case 'G':
        component = p_color.g;
        break;
      case 'B':
        component = p_color.b;
        break;
      case 'A':
        component = p_color.a;
        break;
      default:
        p_pattern.m_spareOffset = static_cast<int32_t>(4 * i);
        break;
    }
    putFloat(out + 4 * i, component, bigEndianName);
    p_pattern.m_size += 4;
  }
  return TRUE;
}

void fillRow(uint8_t* p_row, uint32_t p_width, const PixelPattern& p_pattern, const uint8_t* p_block) {
  const size_t rowBytes = static_cast<size_t>(p_width) * p_pattern.m_size;
  if (p_pattern.m_size == 1) {
    memset(p_row, p_pattern.m_bytes[0], rowBytes);
    return;
  }
  if (p_pattern.m_spareOffset >= 0) {
    // The spare float keeps its bytes: each pixel takes its three written floats on either side.
    const size_t spare = static_cast<size_t>(p_pattern.m_spareOffset);
    for (uint32_t x = 0; x < p_width; ++x) {
      uint8_t* pixel = p_row + static_cast<size_t>(x) * p_pattern.m_size;
      memcpy(pixel, p_pattern.m_bytes, spare);
      memcpy(pixel + spare + 4, p_pattern.m_bytes + spare + 4, p_pattern.m_size - spare - 4);
    }
    return;
  }
  size_t offset = 0;
  for (; offset + FILL_BLOCK <= rowBytes; offset += FILL_BLOCK) {
    memcpy(p_row + offset, p_block, FILL_BLOCK);
  }
  memcpy(p_row + offset, p_block, rowBytes - offset);
}

}  // namespace

void zor_clearImageDataWithColorRGBA(uint32_t p_width, uint32_t p_height, uint32_t p_pitch,
                                     zor::PixelFormatEnum p_format, void* p_data,
                                     const zor::ColorRGBA<float>& p_color) {
  zor::PixelFormatDescriptor descriptor;
  if (!zor_getPixelFormatDescriptor(p_format, descriptor)) {
    return;
  }
  const float components[4] = {p_color.r, p_color.g, p_color.b, p_color.a};
  ChannelValues values;
  values.m_packed = 0;
  for (uint32_t slot = 0; slot < 4; ++slot) {
    values.m_values[slot] = convertComponent(components[slot], descriptor.m_bits[slot]);
    // A slot without bits converts to 0, so the spare bits of the X layouts stay 0.
    if (descriptor.m_shifts[slot] < 64) {
      values.m_packed |= static_cast<uint64_t>(values.m_values[slot]) << descriptor.m_shifts[slot];
    }
  }
  if (p_height == 0) {
    return;
  }
  PixelPattern pattern;
  if (!buildPattern(p_format, values, p_color, pattern)) {
    ZOR_LOG_WARN("Unsupported pixel format:%d", static_cast<int>(p_format));
    return;
  }
  uint8_t block[FILL_BLOCK];
  for (size_t i = 0; i < FILL_BLOCK; i += pattern.m_size) {
    memcpy(block + i, pattern.m_bytes, pattern.m_size);
  }
  uint8_t* row = static_cast<uint8_t*>(p_data);
  for (uint32_t y = 0; y < p_height; ++y) {
    fillRow(row + static_cast<size_t>(y) * p_pitch, p_width, pattern, block);
  }
}
