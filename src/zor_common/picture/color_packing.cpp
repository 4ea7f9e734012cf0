#include "zor_common/picture/color_packing.h"

namespace {

// Bit positions of r, g, b and a in the packed word, or false for an order that does not pack.
bool getChannelShifts(zor::ColorOrderEnum p_order, unsigned int& p_r, unsigned int& p_g, unsigned int& p_b,
                      unsigned int& p_a) {
  switch (p_order) {
    case zor::ColorOrderEnum::RGBA:
      p_r = 0;
      p_g = 8;
      p_b = 16;
      p_a = 24;
      return true;
    case zor::ColorOrderEnum::ARGB:
      p_a = 0;
      p_r = 8;
      p_g = 16;
      p_b = 24;
      return true;
    case zor::ColorOrderEnum::BGRA:
      p_b = 0;
      p_g = 8;
      p_r = 16;
      p_a = 24;
      return true;
    case zor::ColorOrderEnum::ABGR:
      p_a = 0;
      p_b = 8;
      p_g = 16;
      p_r = 24;
      return true;
    default:
      return false;
  }
}

// The channel byte of one component. Out of the range 0 to 1 the byte saturates instead of
// overflowing into its neighbour, and NaN gives 0.
uint32_t convertComponentToByte(float p_component) {
  const float scaled = p_component * 65535.0f;
  if (!(scaled > 0.0f)) {
    return 0;
  }
  if (scaled >= 65535.0f) {
    return 255;
  }
  return static_cast<uint32_t>(scaled) >> 8;
}

float convertByteToComponent(uint32_t p_value, unsigned int p_shift) {
  return static_cast<float>((p_value >> p_shift) & 0xFFu) / 255.0f;
}

}  // namespace

uint32_t zor_convertColorRGBAToUInt32(zor::ColorOrderEnum p_order, const zor::ColorRGBA<float>& p_color) {
  unsigned int r;
  unsigned int g;
  unsigned int b;
  unsigned int a;
  if (!getChannelShifts(p_order, r, g, b, a)) {
    return 0;
  }
  return (convertComponentToByte(p_color.r) << r) | (convertComponentToByte(p_color.g) << g) |
         (convertComponentToByte(p_color.b) << b) | (convertComponentToByte(p_color.a) << a);
}

zor::ColorRGBA<float> zor_convertUInt32ToColorRGBA(zor::ColorOrderEnum p_order, uint32_t p_value) {
  zor::ColorRGBA<float> color;
  unsigned int r;
  unsigned int g;
  unsigned int b;
  unsigned int a;
  if (!getChannelShifts(p_order, r, g, b, a)) {
    return color;
  }
  color.r = convertByteToComponent(p_value, r);
  color.g = convertByteToComponent(p_value, g);
  color.b = convertByteToComponent(p_value, b);
  color.a = convertByteToComponent(p_value, a);
  return color;
}
