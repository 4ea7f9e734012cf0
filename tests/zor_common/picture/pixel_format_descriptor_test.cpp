#include "zor_common/picture/pixel_format_descriptor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zor_pixel_format_descriptor_test {

using zor::PixelFormatDescriptor;
using F = zor::PixelFormatEnum;
using T = zor::PixelComponentTypeEnum;
using E = zor::PixelEndiannessEnum;
using O = zor::ColorOrderEnum;
using M = zor::PixelColorModelEnum;

struct NamedFormat {
  F value;
  const char* name;
};

// Every enumerator with its name, so that the expected descriptor can be read off the name.
const NamedFormat ALL_FORMATS[] = {
    {F::NONE, "NONE"},
    {F::INDEX_1, "INDEX_1"},
    {F::INDEX_2, "INDEX_2"},
    {F::INDEX_4, "INDEX_4"},
    {F::INDEX_8, "INDEX_8"},
    {F::INDEX_16_LE, "INDEX_16_LE"},
    {F::INDEX_16_BE, "INDEX_16_BE"},
    {F::LUMINANCE_1, "LUMINANCE_1"},
    {F::LUMINANCE_2, "LUMINANCE_2"},
    {F::LUMINANCE_4, "LUMINANCE_4"},
    {F::LUMINANCE_8, "LUMINANCE_8"},
    {F::LUMINANCE_16_LE, "LUMINANCE_16_LE"},
    {F::LUMINANCE_16_BE, "LUMINANCE_16_BE"},
    {F::LUMINANCE_16_LE_HALF_FLOAT, "LUMINANCE_16_LE_HALF_FLOAT"},
    {F::LUMINANCE_16_BE_HALF_FLOAT, "LUMINANCE_16_BE_HALF_FLOAT"},
    {F::LUMINANCE_24, "LUMINANCE_24"},
    {F::LUMINANCE_32_LE, "LUMINANCE_32_LE"},
    {F::LUMINANCE_32_BE, "LUMINANCE_32_BE"},
    {F::LUMINANCE_32_LE_FLOAT, "LUMINANCE_32_LE_FLOAT"},
    {F::LUMINANCE_32_BE_FLOAT, "LUMINANCE_32_BE_FLOAT"},
    {F::LUMINANCE_64_LE_DOUBLE, "LUMINANCE_64_LE_DOUBLE"},
    {F::LUMINANCE_64_BE_DOUBLE, "LUMINANCE_64_BE_DOUBLE"},
    {F::ALPHA_1, "ALPHA_1"},
    {F::ALPHA_2, "ALPHA_2"},
    {F::ALPHA_4, "ALPHA_4"},
    {F::ALPHA_8, "ALPHA_8"},
    {F::ALPHA_16_LE, "ALPHA_16_LE"},
    {F::ALPHA_16_BE, "ALPHA_16_BE"},
    {F::ALPHA_16_LE_HALF_FLOAT, "ALPHA_16_LE_HALF_FLOAT"},
    {F::ALPHA_16_BE_HALF_FLOAT, "ALPHA_16_BE_HALF_FLOAT"},
    {F::ALPHA_24, "ALPHA_24"},
    {F::ALPHA_32_LE, "ALPHA_32_LE"},
    {F::ALPHA_32_BE, "ALPHA_32_BE"},
    {F::ALPHA_32_LE_FLOAT, "ALPHA_32_LE_FLOAT"},
    {F::ALPHA_32_BE_FLOAT, "ALPHA_32_BE_FLOAT"},
    {F::ALPHA_64_LE_DOUBLE, "ALPHA_64_LE_DOUBLE"},
    {F::ALPHA_64_BE_DOUBLE, "ALPHA_64_BE_DOUBLE"},
    {F::INDEX_ALPHA_2, "INDEX_ALPHA_2"},
    {F::INDEX_ALPHA_4, "INDEX_ALPHA_4"},
    {F::INDEX_ALPHA_8, "INDEX_ALPHA_8"},
    {F::INDEX_ALPHA_16, "INDEX_ALPHA_16"},
    {F::INDEX_ALPHA_32_LE, "INDEX_ALPHA_32_LE"},
    {F::INDEX_ALPHA_32_BE, "INDEX_ALPHA_32_BE"},
    {F::ALPHA_INDEX_2, "ALPHA_INDEX_2"},
    {F::ALPHA_INDEX_4, "ALPHA_INDEX_4"},
    {F::ALPHA_INDEX_8, "ALPHA_INDEX_8"},
    {F::ALPHA_INDEX_16, "ALPHA_INDEX_16"},
    {F::ALPHA_INDEX_32_LE, "ALPHA_INDEX_32_LE"},
    {F::ALPHA_INDEX_32_BE, "ALPHA_INDEX_32_BE"},
    {F::LUMINANCE_ALPHA_2, "LUMINANCE_ALPHA_2"},
    {F::LUMINANCE_ALPHA_4, "LUMINANCE_ALPHA_4"},
    {F::LUMINANCE_ALPHA_8, "LUMINANCE_ALPHA_8"},
    {F::LUMINANCE_ALPHA_16, "LUMINANCE_ALPHA_16"},
    {F::LUMINANCE_ALPHA_32_LE, "LUMINANCE_ALPHA_32_LE"},
    {F::LUMINANCE_ALPHA_32_BE, "LUMINANCE_ALPHA_32_BE"},
    {F::LUMINANCE_ALPHA_32_LE_HALF_FLOAT, "LUMINANCE_ALPHA_32_LE_HALF_FLOAT"},
    {F::LUMINANCE_ALPHA_32_BE_HALF_FLOAT, "LUMINANCE_ALPHA_32_BE_HALF_FLOAT"},
    {F::LUMINANCE_ALPHA_48_LE, "LUMINANCE_ALPHA_48_LE"},
    {F::LUMINANCE_ALPHA_48_BE, "LUMINANCE_ALPHA_48_BE"},
    {F::LUMINANCE_ALPHA_64_LE, "LUMINANCE_ALPHA_64_LE"},
    {F::LUMINANCE_ALPHA_64_BE, "LUMINANCE_ALPHA_64_BE"},
    {F::LUMINANCE_ALPHA_64_LE_FLOAT, "LUMINANCE_ALPHA_64_LE_FLOAT"},
    {F::LUMINANCE_ALPHA_64_BE_FLOAT, "LUMINANCE_ALPHA_64_BE_FLOAT"},
    {F::LUMINANCE_ALPHA_128_LE_DOUBLE, "LUMINANCE_ALPHA_128_LE_DOUBLE"},
    {F::LUMINANCE_ALPHA_128_BE_DOUBLE, "LUMINANCE_ALPHA_128_BE_DOUBLE"},
    {F::ALPHA_LUMINANCE_2, "ALPHA_LUMINANCE_2"},
    {F::ALPHA_LUMINANCE_4, "ALPHA_LUMINANCE_4"},
    {F::ALPHA_LUMINANCE_8, "ALPHA_LUMINANCE_8"},
    {F::ALPHA_LUMINANCE_16, "ALPHA_LUMINANCE_16"},
    {F::ALPHA_LUMINANCE_32_LE, "ALPHA_LUMINANCE_32_LE"},
    {F::ALPHA_LUMINANCE_32_BE, "ALPHA_LUMINANCE_32_BE"},
    {F::ALPHA_LUMINANCE_32_LE_HALF_FLOAT, "ALPHA_LUMINANCE_32_LE_HALF_FLOAT"},
    {F::ALPHA_LUMINANCE_32_BE_HALF_FLOAT, "ALPHA_LUMINANCE_32_BE_HALF_FLOAT"},
    {F::ALPHA_LUMINANCE_48_LE, "ALPHA_LUMINANCE_48_LE"},
    {F::ALPHA_LUMINANCE_48_BE, "ALPHA_LUMINANCE_48_BE"},
    {F::ALPHA_LUMINANCE_64_LE, "ALPHA_LUMINANCE_64_LE"},
    {F::ALPHA_LUMINANCE_64_BE, "ALPHA_LUMINANCE_64_BE"},
    {F::ALPHA_LUMINANCE_64_LE_FLOAT, "ALPHA_LUMINANCE_64_LE_FLOAT"},
    {F::ALPHA_LUMINANCE_64_BE_FLOAT, "ALPHA_LUMINANCE_64_BE_FLOAT"},
    {F::ALPHA_LUMINANCE_128_LE_DOUBLE, "ALPHA_LUMINANCE_128_LE_DOUBLE"},
    {F::ALPHA_LUMINANCE_128_BE_DOUBLE, "ALPHA_LUMINANCE_128_BE_DOUBLE"},
    {F::RGB_332_8, "RGB_332_8"},
    {F::BGR_233_8, "BGR_233_8"},
    {F::RGB_565_16_LE, "RGB_565_16_LE"},
    {F::RGB_565_16_BE, "RGB_565_16_BE"},
    {F::RGB_655_16_LE, "RGB_655_16_LE"},
    {F::RGB_655_16_BE, "RGB_655_16_BE"},
    {F::RGB_556_16_LE, "RGB_556_16_LE"},
    {F::RGB_556_16_BE, "RGB_556_16_BE"},
    {F::RGBA_5551_16_LE, "RGBA_5551_16_LE"},
    {F::RGBA_5551_16_BE, "RGBA_5551_16_BE"},
    {F::RGBA_4444_16_LE, "RGBA_4444_16_LE"},
    {F::RGBA_4444_16_BE, "RGBA_4444_16_BE"},
    {F::RGBX_5551_16_LE, "RGBX_5551_16_LE"},
    {F::RGBX_5551_16_BE, "RGBX_5551_16_BE"},
    {F::RGBX_4444_16_LE, "RGBX_4444_16_LE"},
    {F::RGBX_4444_16_BE, "RGBX_4444_16_BE"},
    {F::ARGB_1555_16_LE, "ARGB_1555_16_LE"},
    {F::ARGB_1555_16_BE, "ARGB_1555_16_BE"},
    {F::ARGB_4444_16_LE, "ARGB_4444_16_LE"},
    {F::ARGB_4444_16_BE, "ARGB_4444_16_BE"},
    {F::XRGB_1555_16_LE, "XRGB_1555_16_LE"},
    {F::XRGB_1555_16_BE, "XRGB_1555_16_BE"},
    {F::XRGB_4444_16_LE, "XRGB_4444_16_LE"},
    {F::XRGB_4444_16_BE, "XRGB_4444_16_BE"},
    {F::BGR_565_16_LE, "BGR_565_16_LE"},
    {F::BGR_565_16_BE, "BGR_565_16_BE"},
    {F::BGR_655_16_LE, "BGR_655_16_LE"},
    {F::BGR_655_16_BE, "BGR_655_16_BE"},
    {F::BGR_556_16_LE, "BGR_556_16_LE"},
    {F::BGR_556_16_BE, "BGR_556_16_BE"},
    {F::BGRA_5551_16_LE, "BGRA_5551_16_LE"},
    {F::BGRA_5551_16_BE, "BGRA_5551_16_BE"},
    {F::BGRA_4444_16_LE, "BGRA_4444_16_LE"},
    {F::BGRA_4444_16_BE, "BGRA_4444_16_BE"},
    {F::BGRX_5551_16_LE, "BGRX_5551_16_LE"},
    {F::BGRX_5551_16_BE, "BGRX_5551_16_BE"},
    {F::BGRX_4444_16_LE, "BGRX_4444_16_LE"},
    {F::BGRX_4444_16_BE, "BGRX_4444_16_BE"},
    {F::ABGR_1555_16_LE, "ABGR_1555_16_LE"},
    {F::ABGR_1555_16_BE, "ABGR_1555_16_BE"},
    {F::ABGR_4444_16_LE, "ABGR_4444_16_LE"},
    {F::ABGR_4444_16_BE, "ABGR_4444_16_BE"},
    {F::XBGR_1555_16_LE, "XBGR_1555_16_LE"},
    {F::XBGR_1555_16_BE, "XBGR_1555_16_BE"},
    {F::XBGR_4444_16_LE, "XBGR_4444_16_LE"},
    {F::XBGR_4444_16_BE, "XBGR_4444_16_BE"},
    {F::RGB_24, "RGB_24"},
    {F::BGR_24, "BGR_24"},
    {F::RGBA_32, "RGBA_32"},
    {F::RGBX_32, "RGBX_32"},
    {F::ARGB_32, "ARGB_32"},
    {F::XRGB_32, "XRGB_32"},
    {F::BGRA_32, "BGRA_32"},
    {F::BGRX_32, "BGRX_32"},
    {F::ABGR_32, "ABGR_32"},
    {F::XBGR_32, "XBGR_32"},
    {F::RGB_48_LE, "RGB_48_LE"},
    {F::RGB_48_BE, "RGB_48_BE"},
    {F::BGR_48_LE, "BGR_48_LE"},
    {F::BGR_48_BE, "BGR_48_BE"},
    {F::RGB_48_LE_HALF_FLOAT, "RGB_48_LE_HALF_FLOAT"},
    {F::RGB_48_BE_HALF_FLOAT, "RGB_48_BE_HALF_FLOAT"},
    {F::BGR_48_LE_HALF_FLOAT, "BGR_48_LE_HALF_FLOAT"},
    {F::BGR_48_BE_HALF_FLOAT, "BGR_48_BE_HALF_FLOAT"},
    {F::RGBA_64_LE, "RGBA_64_LE"},
    {F::RGBA_64_BE, "RGBA_64_BE"},
    {F::RGBX_64_LE, "RGBX_64_LE"},
    {F::RGBX_64_BE, "RGBX_64_BE"},
    {F::ARGB_64_LE, "ARGB_64_LE"},
    {F::ARGB_64_BE, "ARGB_64_BE"},
    {F::XRGB_64_LE, "XRGB_64_LE"},
    {F::XRGB_64_BE, "XRGB_64_BE"},
    {F::BGRA_64_LE, "BGRA_64_LE"},
    {F::BGRA_64_BE, "BGRA_64_BE"},
    {F::BGRX_64_LE, "BGRX_64_LE"},
    {F::BGRX_64_BE, "BGRX_64_BE"},
    {F::ABGR_64_LE, "ABGR_64_LE"},
    {F::ABGR_64_BE, "ABGR_64_BE"},
    {F::XBGR_64_LE, "XBGR_64_LE"},
    {F::XBGR_64_BE, "XBGR_64_BE"},
    {F::RGBA_64_LE_HALF_FLOAT, "RGBA_64_LE_HALF_FLOAT"},
    {F::RGBA_64_BE_HALF_FLOAT, "RGBA_64_BE_HALF_FLOAT"},
    {F::RGBX_64_LE_HALF_FLOAT, "RGBX_64_LE_HALF_FLOAT"},
    {F::RGBX_64_BE_HALF_FLOAT, "RGBX_64_BE_HALF_FLOAT"},
    {F::ARGB_64_LE_HALF_FLOAT, "ARGB_64_LE_HALF_FLOAT"},
    {F::ARGB_64_BE_HALF_FLOAT, "ARGB_64_BE_HALF_FLOAT"},
    {F::XRGB_64_LE_HALF_FLOAT, "XRGB_64_LE_HALF_FLOAT"},
    {F::XRGB_64_BE_HALF_FLOAT, "XRGB_64_BE_HALF_FLOAT"},
    {F::BGRA_64_LE_HALF_FLOAT, "BGRA_64_LE_HALF_FLOAT"},
    {F::BGRA_64_BE_HALF_FLOAT, "BGRA_64_BE_HALF_FLOAT"},
    {F::BGRX_64_LE_HALF_FLOAT, "BGRX_64_LE_HALF_FLOAT"},
    {F::BGRX_64_BE_HALF_FLOAT, "BGRX_64_BE_HALF_FLOAT"},
    {F::ABGR_64_LE_HALF_FLOAT, "ABGR_64_LE_HALF_FLOAT"},
    {F::ABGR_64_BE_HALF_FLOAT, "ABGR_64_BE_HALF_FLOAT"},
    {F::XBGR_64_LE_HALF_FLOAT, "XBGR_64_LE_HALF_FLOAT"},
    {F::XBGR_64_BE_HALF_FLOAT, "XBGR_64_BE_HALF_FLOAT"},
    {F::RGB_96_LE_FLOAT, "RGB_96_LE_FLOAT"},
    {F::RGB_96_BE_FLOAT, "RGB_96_BE_FLOAT"},
    {F::BGR_96_LE_FLOAT, "BGR_96_LE_FLOAT"},
    {F::BGR_96_BE_FLOAT, "BGR_96_BE_FLOAT"},
    {F::RGBA_128_LE_FLOAT, "RGBA_128_LE_FLOAT"},
    {F::RGBA_128_BE_FLOAT, "RGBA_128_BE_FLOAT"},
    {F::RGBX_128_LE_FLOAT, "RGBX_128_LE_FLOAT"},
    {F::RGBX_128_BE_FLOAT, "RGBX_128_BE_FLOAT"},
    {F::ARGB_128_LE_FLOAT, "ARGB_128_LE_FLOAT"},
    {F::ARGB_128_BE_FLOAT, "ARGB_128_BE_FLOAT"},
    {F::XRGB_128_LE_FLOAT, "XRGB_128_LE_FLOAT"},
    {F::XRGB_128_BE_FLOAT, "XRGB_128_BE_FLOAT"},
    {F::BGRA_128_LE_FLOAT, "BGRA_128_LE_FLOAT"},
    {F::BGRA_128_BE_FLOAT, "BGRA_128_BE_FLOAT"},
    {F::BGRX_128_LE_FLOAT, "BGRX_128_LE_FLOAT"},
    {F::BGRX_128_BE_FLOAT, "BGRX_128_BE_FLOAT"},
    {F::ABGR_128_LE_FLOAT, "ABGR_128_LE_FLOAT"},
    {F::ABGR_128_BE_FLOAT, "ABGR_128_BE_FLOAT"},
    {F::XBGR_128_LE_FLOAT, "XBGR_128_LE_FLOAT"},
    {F::XBGR_128_BE_FLOAT, "XBGR_128_BE_FLOAT"},
    {F::XY_32_LE_HALF_FLOAT, "XY_32_LE_HALF_FLOAT"},
    {F::XY_32_BE_HALF_FLOAT, "XY_32_BE_HALF_FLOAT"},
    {F::XY_64_LE, "XY_64_LE"},
    {F::XY_64_BE, "XY_64_BE"},
    {F::XY_64_LE_FLOAT, "XY_64_LE_FLOAT"},
    {F::XY_64_BE_FLOAT, "XY_64_BE_FLOAT"},
    {F::HSV_24, "HSV_24"},
    {F::HSL_24, "HSL_24"},
    {F::YRB_24, "YRB_24"},
    {F::LAB_24, "LAB_24"},
    {F::LUV_24, "LUV_24"},
    {F::HSVX_32, "HSVX_32"},
    {F::HSLX_32, "HSLX_32"},
    {F::YRBX_32, "YRBX_32"},
    {F::LABX_32, "LABX_32"},
    {F::LUVX_32, "LUVX_32"},
    {F::XYZW_32, "XYZW_32"},
    {F::CMYK_32, "CMYK_32"},
    {F::HSV_48_LE, "HSV_48_LE"},
    {F::HSV_48_BE, "HSV_48_BE"},
    {F::HSL_48_LE, "HSL_48_LE"},
    {F::HSL_48_BE, "HSL_48_BE"},
    {F::YRB_48_LE, "YRB_48_LE"},
    {F::YRB_48_BE, "YRB_48_BE"},
    {F::LAB_48_LE, "LAB_48_LE"},
    {F::LAB_48_BE, "LAB_48_BE"},
    {F::LUV_48_LE, "LUV_48_LE"},
    {F::LUV_48_BE, "LUV_48_BE"},
    {F::XYZ_48_LE, "XYZ_48_LE"},
    {F::XYZ_48_BE, "XYZ_48_BE"},
    {F::HSVX_64_LE, "HSVX_64_LE"},
    {F::HSVX_64_BE, "HSVX_64_BE"},
    {F::HSLX_64_LE, "HSLX_64_LE"},
    {F::HSLX_64_BE, "HSLX_64_BE"},
    {F::YRBX_64_LE, "YRBX_64_LE"},
    {F::YRBX_64_BE, "YRBX_64_BE"},
    {F::LABX_64_LE, "LABX_64_LE"},
    {F::LABX_64_BE, "LABX_64_BE"},
    {F::LUVX_64_LE, "LUVX_64_LE"},
    {F::LUVX_64_BE, "LUVX_64_BE"},
    {F::XYZW_64_LE, "XYZW_64_LE"},
    {F::XYZW_64_BE, "XYZW_64_BE"},
    {F::CMYK_64_LE, "CMYK_64_LE"},
    {F::CMYK_64_BE, "CMYK_64_BE"},
    {F::HSV_48_LE_HALF_FLOAT, "HSV_48_LE_HALF_FLOAT"},
    {F::HSV_48_BE_HALF_FLOAT, "HSV_48_BE_HALF_FLOAT"},
    {F::HSL_48_LE_HALF_FLOAT, "HSL_48_LE_HALF_FLOAT"},
    {F::HSL_48_BE_HALF_FLOAT, "HSL_48_BE_HALF_FLOAT"},
    {F::YRB_48_LE_HALF_FLOAT, "YRB_48_LE_HALF_FLOAT"},
    {F::YRB_48_BE_HALF_FLOAT, "YRB_48_BE_HALF_FLOAT"},
    {F::LAB_48_LE_HALF_FLOAT, "LAB_48_LE_HALF_FLOAT"},
    {F::LAB_48_BE_HALF_FLOAT, "LAB_48_BE_HALF_FLOAT"},
    {F::LUV_48_LE_HALF_FLOAT, "LUV_48_LE_HALF_FLOAT"},
    {F::LUV_48_BE_HALF_FLOAT, "LUV_48_BE_HALF_FLOAT"},
    {F::XYZ_48_LE_HALF_FLOAT, "XYZ_48_LE_HALF_FLOAT"},
    {F::XYZ_48_BE_HALF_FLOAT, "XYZ_48_BE_HALF_FLOAT"},
    {F::HSVX_64_LE_HALF_FLOAT, "HSVX_64_LE_HALF_FLOAT"},
    {F::HSVX_64_BE_HALF_FLOAT, "HSVX_64_BE_HALF_FLOAT"},
    {F::HSLX_64_LE_HALF_FLOAT, "HSLX_64_LE_HALF_FLOAT"},
    {F::HSLX_64_BE_HALF_FLOAT, "HSLX_64_BE_HALF_FLOAT"},
    {F::YRBX_64_LE_HALF_FLOAT, "YRBX_64_LE_HALF_FLOAT"},
    {F::YRBX_64_BE_HALF_FLOAT, "YRBX_64_BE_HALF_FLOAT"},
    {F::LABX_64_LE_HALF_FLOAT, "LABX_64_LE_HALF_FLOAT"},
    {F::LABX_64_BE_HALF_FLOAT, "LABX_64_BE_HALF_FLOAT"},
    {F::LUVX_64_LE_HALF_FLOAT, "LUVX_64_LE_HALF_FLOAT"},
    {F::LUVX_64_BE_HALF_FLOAT, "LUVX_64_BE_HALF_FLOAT"},
    {F::XYZW_64_LE_HALF_FLOAT, "XYZW_64_LE_HALF_FLOAT"},
    {F::XYZW_64_BE_HALF_FLOAT, "XYZW_64_BE_HALF_FLOAT"},
    {F::CMYK_64_LE_HALF_FLOAT, "CMYK_64_LE_HALF_FLOAT"},
    {F::CMYK_64_BE_HALF_FLOAT, "CMYK_64_BE_HALF_FLOAT"},
    {F::HSV_96_LE_FLOAT, "HSV_96_LE_FLOAT"},
    {F::HSV_96_BE_FLOAT, "HSV_96_BE_FLOAT"},
    {F::HSL_96_LE_FLOAT, "HSL_96_LE_FLOAT"},
    {F::HSL_96_BE_FLOAT, "HSL_96_BE_FLOAT"},
    {F::YRB_96_LE_FLOAT, "YRB_96_LE_FLOAT"},
    {F::YRB_96_BE_FLOAT, "YRB_96_BE_FLOAT"},
    {F::LAB_96_LE_FLOAT, "LAB_96_LE_FLOAT"},
    {F::LAB_96_BE_FLOAT, "LAB_96_BE_FLOAT"},
    {F::LUV_96_LE_FLOAT, "LUV_96_LE_FLOAT"},
    {F::LUV_96_BE_FLOAT, "LUV_96_BE_FLOAT"},
    {F::XYZ_96_LE_FLOAT, "XYZ_96_LE_FLOAT"},
    {F::XYZ_96_BE_FLOAT, "XYZ_96_BE_FLOAT"},
    {F::CMYK_128_LE_FLOAT, "CMYK_128_LE_FLOAT"},
    {F::CMYK_128_BE_FLOAT, "CMYK_128_BE_FLOAT"},
    {F::YUV_I420, "YUV_I420"},
    {F::YUV_YV12, "YUV_YV12"},
    {F::YUV_NV12, "YUV_NV12"},
    {F::YUV_NV21, "YUV_NV21"},
    {F::YUV_I410, "YUV_I410"},
    {F::YUV_I411, "YUV_I411"},
    {F::YUV_I422, "YUV_I422"},
    {F::YUV_I444, "YUV_I444"},
};

std::vector<std::string> splitName(const std::string& p_name) {
  std::vector<std::string> tokens;
  std::string token;
  for (char c : p_name) {
    if (c == '_') {
      tokens.push_back(token);
      token.clear();
    } else {
      token += c;
    }
  }
  tokens.push_back(token);
  return tokens;
}

bool isNumber(const std::string& p_token) {
  return !p_token.empty() && p_token.find_first_not_of("0123456789") == std::string::npos;
}

bool endsWith(const std::string& p_text, const std::string& p_suffix) {
  return p_text.size() >= p_suffix.size() && p_text.compare(p_text.size() - p_suffix.size(), p_suffix.size(), p_suffix) == 0;
}

void set4(uint32_t (&p_array)[4], uint32_t p_0, uint32_t p_1, uint32_t p_2, uint32_t p_3) {
  p_array[0] = p_0;
  p_array[1] = p_1;
  p_array[2] = p_2;
  p_array[3] = p_3;
}

uint32_t wholeByteMaximum(uint32_t p_width) {
  if (p_width <= 8) {
    return 0xff;
  }
  if (p_width <= 16) {
    return 0xffff;
  }
  return p_width <= 24 ? 0xffffff : 0xffffffff;
}

// The plane geometry of the planar layouts as listed for them (it is not in the names).
struct PlanarRow {
  F value;
  uint8_t planes;
  uint32_t widthDivisors[4];
  uint32_t heightDivisors[4];
  O order;
};
const PlanarRow PLANAR_ROWS[] = {
    {F::YUV_I420, 3, {1, 2, 2, 0}, {1, 2, 2, 0}, O::RGB}, {F::YUV_YV12, 3, {1, 2, 2, 0}, {1, 2, 2, 0}, O::RBG},
    {F::YUV_NV12, 2, {1, 1, 0, 0}, {1, 2, 0, 0}, O::RGB}, {F::YUV_NV21, 2, {1, 1, 0, 0}, {1, 2, 0, 0}, O::RBG},
    {F::YUV_I410, 3, {1, 4, 4, 0}, {1, 4, 4, 0}, O::RGB}, {F::YUV_I411, 3, {1, 4, 4, 0}, {1, 1, 1, 0}, O::RGB},
    {F::YUV_I422, 3, {1, 2, 2, 0}, {1, 1, 1, 0}, O::RGB}, {F::YUV_I444, 3, {1, 1, 1, 0}, {1, 1, 1, 0}, O::RGB},
};

O orderOfLetters(std::string p_letters) {
  for (char& c : p_letters) {
    if (c == 'X') {
      c = 'A';
    }
  }
  if (p_letters == "RGB") return O::RGB;
  if (p_letters == "BGR") return O::BGR;
  if (p_letters == "RGBA") return O::RGBA;
  if (p_letters == "ARGB") return O::ARGB;
  if (p_letters == "BGRA") return O::BGRA;
  return O::ABGR;
}

unsigned int slotOfLetter(char p_letter) {
  switch (p_letter) {
    case 'R':
      return 0;
    case 'G':
      return 1;
    case 'B':
      return 2;
    default:
      return 3;
  }
}

// The descriptor the name grammar gives, written over the common defaults; false for the names
// that have no rule (no format, two components, the other colour spaces).
bool describeFromName(F p_value, const std::string& p_name, PixelFormatDescriptor& p_out) {
  p_out.m_isPackedInteger = FALSE;
  p_out.m_channelCount = 1;
  p_out.m_planeCount = 1;
  p_out.m_bitsPerPixel = 0;
  set4(p_out.m_planeWidthDivisors, 1, 0, 0, 0);
  set4(p_out.m_planeHeightDivisors, 1, 0, 0, 0);
  p_out.m_isPaletted = FALSE;
  p_out.m_format = p_value;
  p_out.m_componentType = T::UNSIGNED_INTEGER;
  p_out.m_colorModel = M::LUMINANCE;
  p_out.m_colorOrder = O::SINGLE;
  p_out.m_endianness = E::NONE;

  std::vector<std::string> tokens = splitName(p_name);
  if (tokens[0] == "YUV") {
    for (const PlanarRow& row : PLANAR_ROWS) {
      if (row.value == p_value) {
        p_out.m_colorModel = M::YUV;
        p_out.m_channelCount = 3;
        p_out.m_bitsPerPixel = 8;
        p_out.m_planeCount = row.planes;
        p_out.m_colorOrder = row.order;
        for (int i = 0; i < 4; ++i) {
          p_out.m_planeWidthDivisors[i] = row.widthDivisors[i];
          p_out.m_planeHeightDivisors[i] = row.heightDivisors[i];
        }
        return true;
      }
    }
    return false;
  }
  T type = T::UNSIGNED_INTEGER;
  if (endsWith(p_name, "_HALF_FLOAT")) {
    type = T::HALF_FLOAT;
  } else if (endsWith(p_name, "_FLOAT")) {
    type = T::FLOAT;
  } else if (endsWith(p_name, "_DOUBLE")) {
    type = T::DOUBLE;
  }
  std::vector<std::string> words;
  std::vector<uint32_t> numbers;
  E endianness = E::NONE;
  for (const std::string& token : tokens) {
    if (isNumber(token)) {
      numbers.push_back(static_cast<uint32_t>(std::stoul(token)));
    } else if (token == "LE") {
      endianness = E::LE;
    } else if (token == "BE") {
      endianness = E::BE;
    } else if (numbers.empty()) {
      words.push_back(token);
    }
  }
  if (numbers.empty()) {
    return false;
  }
  const bool integer = type == T::UNSIGNED_INTEGER;
  const uint32_t total = numbers.back();
  auto writeCommon = [&] {
    p_out.m_endianness = endianness;
    p_out.m_componentType = type;
    p_out.m_bitsPerPixel = total;
  };
  auto isSingleWord = [](const std::string& p_word) {
    return p_word == "INDEX" || p_word == "LUMINANCE" || p_word == "ALPHA";
  };

  if (words.size() == 1 && isSingleWord(words[0])) {
    writeCommon();
    const unsigned int slot = words[0] == "ALPHA" ? 3 : 0;
    p_out.m_colorModel = words[0] == "INDEX" ? M::INDEX : words[0] == "ALPHA" ? M::ALPHA : M::LUMINANCE;
    p_out.m_bits[slot] = total;
    if (integer) {
      p_out.m_isPackedInteger = TRUE;
      p_out.m_masks[slot] = wholeByteMaximum(total);
      p_out.m_componentType = total == 1 ? T::BIT : type;
    }
    p_out.m_isPaletted = words[0] == "INDEX" || total == 2 || total == 4;
    return true;
  }
  if (words.size() == 2 && isSingleWord(words[0]) && isSingleWord(words[1])) {
    writeCommon();
    const uint32_t c = total / 2;
    const bool indexed = words[0] == "INDEX" || words[1] == "INDEX";
    p_out.m_colorModel = indexed ? M::INDEX_ALPHA : M::LUMINANCE_ALPHA;
    p_out.m_colorOrder = words[0] == "ALPHA" ? O::ALPHA_COLOR : O::COLOR_ALPHA;
    p_out.m_channelCount = 2;
    p_out.m_bits[0] = c;
    p_out.m_bits[3] = c;
    if (integer) {
      p_out.m_isPackedInteger = TRUE;
      p_out.m_shifts[words[0] == "ALPHA" ? 3 : 0] = c;
      p_out.m_masks[0] = wholeByteMaximum(c);
      p_out.m_masks[3] = wholeByteMaximum(c);
      p_out.m_componentType = c == 1 ? T::BIT : type;
    }
    p_out.m_isPaletted = c == 2 || c == 4;
    return true;
  }
  const std::string& letters = words.size() == 1 ? words[0] : std::string();
  if (letters.empty() || letters.find_first_not_of("RGBAX") != std::string::npos ||
      letters.find('R') == std::string::npos) {
    return false;
  }
  writeCommon();
  p_out.m_colorModel = M::RGB;
  p_out.m_colorOrder = orderOfLetters(letters);
  p_out.m_channelCount = letters.find('A') != std::string::npos ? 4 : 3;
  std::vector<uint32_t> widths;
  for (size_t i = 0; i < letters.size(); ++i) {
    widths.push_back(numbers.size() == 2 ? static_cast<uint32_t>(std::to_string(numbers[0])[i] - '0')
                                         : total / static_cast<uint32_t>(letters.size()));
  }
  uint32_t position = total;
  for (size_t i = 0; i < letters.size(); ++i) {
    const unsigned int slot = slotOfLetter(letters[i]);
    const bool spare = letters[i] == 'X';
    position -= widths[i];
    p_out.m_bits[slot] = spare ? 0 : widths[i];
    if (!integer) {
      continue;
    }
    p_out.m_shifts[slot] = position;
    if (total <= 32) {
      p_out.m_masks[slot] = spare ? 0 : ((1u << widths[i]) - 1) << position;
    } else if (total == 64) {
      p_out.m_masks64[slot] = spare ? 0 : ((uint64_t{1} << widths[i]) - 1) << position;
    }
  }
  p_out.m_isPackedInteger = integer;
  if (p_value == F::BGR_233_8) {
    // The one layout that keeps red in the low bits whatever its name says.
    set4(p_out.m_shifts, 0, 2, 5, 0);
    set4(p_out.m_bits, 2, 3, 3, 0);
    set4(p_out.m_masks, 0x03, 0x1c, 0xe0, 0);
  }
  return true;
}

void expectSameDescriptor(const PixelFormatDescriptor& p_actual, const PixelFormatDescriptor& p_expected,
                          const char* p_name) {
  SCOPED_TRACE(p_name);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(p_actual.m_shifts[i], p_expected.m_shifts[i]) << "shift " << i;
    EXPECT_EQ(p_actual.m_masks[i], p_expected.m_masks[i]) << "mask " << i;
    EXPECT_EQ(p_actual.m_bits[i], p_expected.m_bits[i]) << "bits " << i;
    EXPECT_EQ(p_actual.m_masks64[i], p_expected.m_masks64[i]) << "mask64 " << i;
    EXPECT_EQ(p_actual.m_planeWidthDivisors[i], p_expected.m_planeWidthDivisors[i]) << "width divisor " << i;
    EXPECT_EQ(p_actual.m_planeHeightDivisors[i], p_expected.m_planeHeightDivisors[i]) << "height divisor " << i;
  }
  EXPECT_EQ(p_actual.m_isPackedInteger, p_expected.m_isPackedInteger);
  EXPECT_EQ(p_actual.m_channelCount, p_expected.m_channelCount);
  EXPECT_EQ(p_actual.m_planeCount, p_expected.m_planeCount);
  EXPECT_EQ(p_actual.m_bitsPerPixel, p_expected.m_bitsPerPixel);
  EXPECT_EQ(p_actual.m_isPaletted, p_expected.m_isPaletted);
  EXPECT_EQ(p_actual.m_format, p_expected.m_format);
  EXPECT_EQ(p_actual.m_componentType, p_expected.m_componentType);
  EXPECT_EQ(p_actual.m_colorModel, p_expected.m_colorModel);
  EXPECT_EQ(p_actual.m_colorOrder, p_expected.m_colorOrder);
  EXPECT_EQ(p_actual.m_endianness, p_expected.m_endianness);
}

std::string captureLog(const std::function<void()>& p_action) {
  testing::internal::CaptureStdout();
  p_action();
  return testing::internal::GetCapturedStdout();
}

TEST(PixelFormatDescriptorTest, EveryFormatIsDescribedAsItsNameReads) {
  int described = 0;
  for (const NamedFormat& format : ALL_FORMATS) {
    PixelFormatDescriptor expected;
    const bool supported = describeFromName(format.value, format.name, expected);
    PixelFormatDescriptor actual;
    std::string log;
    zor::bool_t result = FALSE;
    log = captureLog([&] { result = zor_getPixelFormatDescriptor(format.value, actual); });
    EXPECT_EQ(result != FALSE, supported) << format.name;
    EXPECT_EQ(log.find("Unsupported pixel format") != std::string::npos, !supported) << format.name << ": " << log;
    expectSameDescriptor(actual, expected, format.name);
    described += supported ? 1 : 0;
  }
  // NONE, the 6 two-component values and the 78 other colour-space values have no rule.
  EXPECT_EQ(described, 289 - 1 - 6 - 78);
}

// Values written out in full, so that a slip shared by the name reading above and the lookup shows.
TEST(PixelFormatDescriptorTest, LayoutsPinnedByValue) {
  struct Case {
    F format;
    uint32_t masks[4];
    uint32_t shifts[4];
  };
  const Case cases[] = {
      {F::RGBA_32, {0xff000000, 0xff0000, 0xff00, 0xff}, {24, 16, 8, 0}},
      {F::RGBX_32, {0xff000000, 0xff0000, 0xff00, 0}, {24, 16, 8, 0}},
      {F::XRGB_32, {0xff0000, 0xff00, 0xff, 0}, {16, 8, 0, 24}},
      {F::BGRA_32, {0xff00, 0xff0000, 0xff000000, 0xff}, {8, 16, 24, 0}},
      {F::ABGR_4444_16_LE, {0xf, 0xf0, 0xf00, 0xf000}, {0, 4, 8, 12}},
      {F::BGR_655_16_LE, {0x1f, 0x3e0, 0xfc00, 0}, {0, 5, 10, 0}},
      {F::BGR_565_16_BE, {0x1f, 0x7e0, 0xf800, 0}, {0, 5, 11, 0}},
      {F::BGR_233_8, {0x3, 0x1c, 0xe0, 0}, {0, 2, 5, 0}},
      {F::RGB_332_8, {0xe0, 0x1c, 0x3, 0}, {5, 2, 0, 0}},
      {F::ARGB_1555_16_LE, {0x7c00, 0x3e0, 0x1f, 0x8000}, {10, 5, 0, 15}},
      {F::RGBA_5551_16_BE, {0xf800, 0x7c0, 0x3e, 0x1}, {11, 6, 1, 0}},
      {F::LUMINANCE_ALPHA_16, {0xff, 0, 0, 0xff}, {8, 0, 0, 0}},
      {F::ALPHA_LUMINANCE_32_LE, {0xffff, 0, 0, 0xffff}, {0, 0, 0, 16}},
      {F::INDEX_1, {0xff, 0, 0, 0}, {0, 0, 0, 0}},
      {F::ALPHA_8, {0, 0, 0, 0xff}, {0, 0, 0, 0}},
      {F::RGB_48_LE, {0, 0, 0, 0}, {32, 16, 0, 0}},
  };
  for (const Case& c : cases) {
    PixelFormatDescriptor d;
    ASSERT_TRUE(zor_getPixelFormatDescriptor(c.format, d)) << static_cast<int>(c.format);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(d.m_masks[i], c.masks[i]) << static_cast<int>(c.format) << " slot " << i;
      EXPECT_EQ(d.m_shifts[i], c.shifts[i]) << static_cast<int>(c.format) << " slot " << i;
    }
  }
  PixelFormatDescriptor d;
  ASSERT_TRUE(zor_getPixelFormatDescriptor(F::RGBA_64_LE, d));
  EXPECT_EQ(d.m_masks64[0], 0xffff000000000000ull);
  EXPECT_EQ(d.m_masks64[1], 0xffff00000000ull);
  EXPECT_EQ(d.m_masks64[2], 0xffff0000ull);
  EXPECT_EQ(d.m_masks64[3], 0xffffull);
  EXPECT_EQ(d.m_masks[0], 0u);
  PixelFormatDescriptor x;
  ASSERT_TRUE(zor_getPixelFormatDescriptor(F::XBGR_64_BE, x));
  EXPECT_EQ(x.m_masks64[3], 0u);
  EXPECT_EQ(x.m_shifts[3], 48u);
  EXPECT_EQ(x.m_masks64[0], 0xffffull);
  EXPECT_EQ(x.m_channelCount, 3);
  EXPECT_EQ(x.m_endianness, E::BE);
}

TEST(PixelFormatDescriptorTest, UnsupportedValuesAreRefusedWithTheDefaultsWritten) {
  const struct {
    int value;
    const char* hex;
  } cases[] = {{0, "0x0"}, {802, "0x322"}, {906, "0x38A"}, {7, "0x7"}, {2000, "0x7D0"}, {-1, "0xFFFFFFFF"}};
  for (const auto& c : cases) {
    // A record that held another format's layout: the defaults must replace its plane and count fields.
    PixelFormatDescriptor d;
    ASSERT_TRUE(zor_getPixelFormatDescriptor(F::YUV_I420, d));
    zor::bool_t result = TRUE;
    const std::string log = captureLog([&] { result = zor_getPixelFormatDescriptor(static_cast<F>(c.value), d); });
    EXPECT_FALSE(result) << c.value;
    EXPECT_NE(log.find(std::string("Unsupported pixel format ") + c.hex), std::string::npos) << log;
    EXPECT_EQ(static_cast<int>(d.m_format), c.value);
    EXPECT_EQ(d.m_channelCount, 1);
    EXPECT_EQ(d.m_planeCount, 1);
    EXPECT_EQ(d.m_bitsPerPixel, 0u);
    EXPECT_EQ(d.m_planeWidthDivisors[1], 0u);
    EXPECT_EQ(d.m_planeHeightDivisors[0], 1u);
    EXPECT_EQ(d.m_colorModel, M::LUMINANCE);
    EXPECT_EQ(d.m_colorOrder, O::SINGLE);
    EXPECT_EQ(d.m_componentType, T::UNSIGNED_INTEGER);
    EXPECT_FALSE(d.m_isPackedInteger);
  }
}

}  // namespace zor_pixel_format_descriptor_test
