/*
 * Converts between the names and the numeric values of pixel formats and colour spaces, in the
 * direction p_toValue gives. Pixel format names are stored as families, each a list with a first
 * value, so a name's value follows from its place in the list. The first conversion spreads the
 * families into one flat array of rows, and the lookup table set up on it serves both the 32-bit
 * and the 16-bit entry points. Colour spaces go straight to the common module's table and use none
 * of this.
 */
#include "zor_picture/names/picture_enum_names.h"

#include "zor_common/layout/enum_name_table.h"
#include "zor_common/records/negotiation_enum_names.h"

namespace {

using zor::EnumNameRow;
using zor::EnumNameTable;

// Taking the array by reference lets the compiler deduce its length, so a name added to a list is
// counted without a second edit; a plain pointer would not compile. For FAMILY_350 it gives 2.
template <unsigned int N>
constexpr unsigned int countOf(const char* const (&)[N]) {
  return N;
}

// A family's members take consecutive values from its first value; the values between two
// families have no name.
struct Family {
  // A name's value is this plus its index: "LUMINANCE_8" stands at index 3 of the family that
  // starts at 50, so its value is 53.
  int32_t first;
  const char* const* names;
  unsigned int count;
};

// Order carries the values in this list and those below: the seven names here take 0 to 6, and a
// name put in the middle would shift the value of each one after it. A new name that must leave
// the others alone goes at the end.
constexpr const char* FAMILY_0[] = {
    "NONE", "INDEX_1", "INDEX_2", "INDEX_4", "INDEX_8", "INDEX_16_LE", "INDEX_16_BE"};
constexpr const char* FAMILY_50[] = {
    "LUMINANCE_1", "LUMINANCE_2", "LUMINANCE_4", "LUMINANCE_8", "LUMINANCE_16_LE", "LUMINANCE_16_BE",
    "LUMINANCE_16_LE_HALF_FLOAT", "LUMINANCE_16_BE_HALF_FLOAT", "LUMINANCE_24", "LUMINANCE_32_LE", "LUMINANCE_32_BE",
    "LUMINANCE_32_LE_FLOAT", "LUMINANCE_32_BE_FLOAT", "LUMINANCE_64_LE_DOUBLE", "LUMINANCE_64_BE_DOUBLE"};
// Same order as FAMILY_50, so an alpha format's value is its luminance counterpart's plus 50:
// "LUMINANCE_8" is 53 and "ALPHA_8" is 103.
constexpr const char* FAMILY_100[] = {
    "ALPHA_1", "ALPHA_2", "ALPHA_4", "ALPHA_8", "ALPHA_16_LE", "ALPHA_16_BE", "ALPHA_16_LE_HALF_FLOAT",
    "ALPHA_16_BE_HALF_FLOAT", "ALPHA_24", "ALPHA_32_LE", "ALPHA_32_BE", "ALPHA_32_LE_FLOAT", "ALPHA_32_BE_FLOAT",
    "ALPHA_64_LE_DOUBLE", "ALPHA_64_BE_DOUBLE"};
constexpr const char* FAMILY_150[] = {
    "INDEX_ALPHA_2", "INDEX_ALPHA_4", "INDEX_ALPHA_8", "INDEX_ALPHA_16", "INDEX_ALPHA_32_LE", "INDEX_ALPHA_32_BE"};
constexpr const char* FAMILY_200[] = {
    "ALPHA_INDEX_2", "ALPHA_INDEX_4", "ALPHA_INDEX_8", "ALPHA_INDEX_16", "ALPHA_INDEX_32_LE", "ALPHA_INDEX_32_BE"};
constexpr const char* FAMILY_250[] = {
    "LUMINANCE_ALPHA_2", "LUMINANCE_ALPHA_4", "LUMINANCE_ALPHA_8", "LUMINANCE_ALPHA_16", "LUMINANCE_ALPHA_32_LE",
    "LUMINANCE_ALPHA_32_BE", "LUMINANCE_ALPHA_32_LE_HALF_FLOAT", "LUMINANCE_ALPHA_32_BE_HALF_FLOAT",
    "LUMINANCE_ALPHA_48_LE", "LUMINANCE_ALPHA_48_BE", "LUMINANCE_ALPHA_64_LE", "LUMINANCE_ALPHA_64_BE",
    "LUMINANCE_ALPHA_64_LE_FLOAT", "LUMINANCE_ALPHA_64_BE_FLOAT", "LUMINANCE_ALPHA_128_LE_DOUBLE",
    "LUMINANCE_ALPHA_128_BE_DOUBLE"};
constexpr const char* FAMILY_300[] = {
    "ALPHA_LUMINANCE_2", "ALPHA_LUMINANCE_4", "ALPHA_LUMINANCE_8", "ALPHA_LUMINANCE_16", "ALPHA_LUMINANCE_32_LE",
    "ALPHA_LUMINANCE_32_BE", "ALPHA_LUMINANCE_32_LE_HALF_FLOAT", "ALPHA_LUMINANCE_32_BE_HALF_FLOAT",
    "ALPHA_LUMINANCE_48_LE", "ALPHA_LUMINANCE_48_BE", "ALPHA_LUMINANCE_64_LE", "ALPHA_LUMINANCE_64_BE",
    "ALPHA_LUMINANCE_64_LE_FLOAT", "ALPHA_LUMINANCE_64_BE_FLOAT", "ALPHA_LUMINANCE_128_LE_DOUBLE",
    "ALPHA_LUMINANCE_128_BE_DOUBLE"};
constexpr const char* FAMILY_350[] = {
    "RGB_332_8", "BGR_233_8"};
// The longest list: its 44 names take 400 to 443, which leaves six values before the next family
// starts at 450. A list of more than 50 names would run into its neighbour's values.
constexpr const char* FAMILY_400[] = {
    "RGB_565_16_LE", "RGB_565_16_BE", "RGB_655_16_LE", "RGB_655_16_BE", "RGB_556_16_LE", "RGB_556_16_BE",
    "RGBA_5551_16_LE", "RGBA_5551_16_BE", "RGBA_4444_16_LE", "RGBA_4444_16_BE", "RGBX_5551_16_LE", "RGBX_5551_16_BE",
    "RGBX_4444_16_LE", "RGBX_4444_16_BE", "ARGB_1555_16_LE", "ARGB_1555_16_BE", "ARGB_4444_16_LE", "ARGB_4444_16_BE",
    "XRGB_1555_16_LE", "XRGB_1555_16_BE", "XRGB_4444_16_LE", "XRGB_4444_16_BE", "BGR_565_16_LE", "BGR_565_16_BE",
    "BGR_655_16_LE", "BGR_655_16_BE", "BGR_556_16_LE", "BGR_556_16_BE", "BGRA_5551_16_LE", "BGRA_5551_16_BE",
    "BGRA_4444_16_LE", "BGRA_4444_16_BE", "BGRX_5551_16_LE", "BGRX_5551_16_BE", "BGRX_4444_16_LE", "BGRX_4444_16_BE",
    "ABGR_1555_16_LE", "ABGR_1555_16_BE", "ABGR_4444_16_LE", "ABGR_4444_16_BE", "XBGR_1555_16_LE", "XBGR_1555_16_BE",
    "XBGR_4444_16_LE", "XBGR_4444_16_BE"};
constexpr const char* FAMILY_450[] = {
    "RGB_24", "BGR_24"};
constexpr const char* FAMILY_500[] = {
    "RGBA_32", "RGBX_32", "ARGB_32", "XRGB_32", "BGRA_32", "BGRX_32", "ABGR_32", "XBGR_32"};
constexpr const char* FAMILY_550[] = {
    "RGB_48_LE", "RGB_48_BE", "BGR_48_LE", "BGR_48_BE", "RGB_48_LE_HALF_FLOAT", "RGB_48_BE_HALF_FLOAT",
    "BGR_48_LE_HALF_FLOAT", "BGR_48_BE_HALF_FLOAT"};
// Integer formats fill the first 16 places and half floats the next 16 in the same order, so
// "RGBA_64_LE" is 600 and "RGBA_64_LE_HALF_FLOAT" is 616.
constexpr const char* FAMILY_600[] = {
    "RGBA_64_LE", "RGBA_64_BE", "RGBX_64_LE", "RGBX_64_BE", "ARGB_64_LE", "ARGB_64_BE", "XRGB_64_LE", "XRGB_64_BE",
    "BGRA_64_LE", "BGRA_64_BE", "BGRX_64_LE", "BGRX_64_BE", "ABGR_64_LE", "ABGR_64_BE", "XBGR_64_LE", "XBGR_64_BE",
    "RGBA_64_LE_HALF_FLOAT", "RGBA_64_BE_HALF_FLOAT", "RGBX_64_LE_HALF_FLOAT", "RGBX_64_BE_HALF_FLOAT",
    "ARGB_64_LE_HALF_FLOAT", "ARGB_64_BE_HALF_FLOAT", "XRGB_64_LE_HALF_FLOAT", "XRGB_64_BE_HALF_FLOAT",
    "BGRA_64_LE_HALF_FLOAT", "BGRA_64_BE_HALF_FLOAT", "BGRX_64_LE_HALF_FLOAT", "BGRX_64_BE_HALF_FLOAT",
    "ABGR_64_LE_HALF_FLOAT", "ABGR_64_BE_HALF_FLOAT", "XBGR_64_LE_HALF_FLOAT", "XBGR_64_BE_HALF_FLOAT"};
constexpr const char* FAMILY_650[] = {
    "RGB_96_LE_FLOAT", "RGB_96_BE_FLOAT", "BGR_96_LE_FLOAT", "BGR_96_BE_FLOAT"};
constexpr const char* FAMILY_700[] = {
    "RGBA_128_LE_FLOAT", "RGBA_128_BE_FLOAT", "RGBX_128_LE_FLOAT", "RGBX_128_BE_FLOAT", "ARGB_128_LE_FLOAT",
    "ARGB_128_BE_FLOAT", "XRGB_128_LE_FLOAT", "XRGB_128_BE_FLOAT", "BGRA_128_LE_FLOAT", "BGRA_128_BE_FLOAT",
    "BGRX_128_LE_FLOAT", "BGRX_128_BE_FLOAT", "ABGR_128_LE_FLOAT", "ABGR_128_BE_FLOAT", "XBGR_128_LE_FLOAT",
    "XBGR_128_BE_FLOAT"};
constexpr const char* FAMILY_800[] = {
    "XY_32_LE_HALF_FLOAT", "XY_32_BE_HALF_FLOAT", "XY_64_LE", "XY_64_BE", "XY_64_LE_FLOAT", "XY_64_BE_FLOAT"};
constexpr const char* FAMILY_850[] = {
    "HSV_24", "HSL_24", "YRB_24", "LAB_24", "LUV_24"};
constexpr const char* FAMILY_900[] = {
    "HSVX_32", "HSLX_32", "YRBX_32", "LABX_32", "LUVX_32", "XYZW_32", "CMYK_32"};
constexpr const char* FAMILY_950[] = {
    "HSV_48_LE", "HSV_48_BE", "HSL_48_LE", "HSL_48_BE", "YRB_48_LE", "YRB_48_BE", "LAB_48_LE", "LAB_48_BE",
    "LUV_48_LE", "LUV_48_BE", "XYZ_48_LE", "XYZ_48_BE"};
constexpr const char* FAMILY_1000[] = {
    "HSVX_64_LE", "HSVX_64_BE", "HSLX_64_LE", "HSLX_64_BE", "YRBX_64_LE", "YRBX_64_BE", "LABX_64_LE", "LABX_64_BE",
    "LUVX_64_LE", "LUVX_64_BE", "XYZW_64_LE", "XYZW_64_BE", "CMYK_64_LE", "CMYK_64_BE"};
// Follows FAMILY_950 entry for entry at 100 more, as FAMILY_1150 does at 200 more: "HSL_48_LE" is
// 952, "HSL_48_LE_HALF_FLOAT" is 1052 and "HSL_96_LE_FLOAT" is 1152.
constexpr const char* FAMILY_1050[] = {
    "HSV_48_LE_HALF_FLOAT", "HSV_48_BE_HALF_FLOAT", "HSL_48_LE_HALF_FLOAT", "HSL_48_BE_HALF_FLOAT",
    "YRB_48_LE_HALF_FLOAT", "YRB_48_BE_HALF_FLOAT", "LAB_48_LE_HALF_FLOAT", "LAB_48_BE_HALF_FLOAT",
    "LUV_48_LE_HALF_FLOAT", "LUV_48_BE_HALF_FLOAT", "XYZ_48_LE_HALF_FLOAT", "XYZ_48_BE_HALF_FLOAT"};
constexpr const char* FAMILY_1100[] = {
    "HSVX_64_LE_HALF_FLOAT", "HSVX_64_BE_HALF_FLOAT", "HSLX_64_LE_HALF_FLOAT", "HSLX_64_BE_HALF_FLOAT",
    "YRBX_64_LE_HALF_FLOAT", "YRBX_64_BE_HALF_FLOAT", "LABX_64_LE_HALF_FLOAT", "LABX_64_BE_HALF_FLOAT",
    "LUVX_64_LE_HALF_FLOAT", "LUVX_64_BE_HALF_FLOAT", "XYZW_64_LE_HALF_FLOAT", "XYZW_64_BE_HALF_FLOAT",
    "CMYK_64_LE_HALF_FLOAT", "CMYK_64_BE_HALF_FLOAT"};
constexpr const char* FAMILY_1150[] = {
    "HSV_96_LE_FLOAT", "HSV_96_BE_FLOAT", "HSL_96_LE_FLOAT", "HSL_96_BE_FLOAT", "YRB_96_LE_FLOAT", "YRB_96_BE_FLOAT",
    "LAB_96_LE_FLOAT", "LAB_96_BE_FLOAT", "LUV_96_LE_FLOAT", "LUV_96_BE_FLOAT", "XYZ_96_LE_FLOAT", "XYZ_96_BE_FLOAT"};
constexpr const char* FAMILY_1200[] = {
    "CMYK_128_LE_FLOAT", "CMYK_128_BE_FLOAT"};
constexpr const char* FAMILY_1250[] = {
    "YUV_I420", "YUV_YV12", "YUV_NV12", "YUV_NV21", "YUV_I410", "YUV_I411", "YUV_I422", "YUV_I444"};

// The first value is written by hand and has to agree with the number in the list's name. A list
// without a row here takes no part in conversion. First values climb by 50, except that 750 is
// skipped.
constexpr Family FAMILIES[] = {
    {0, FAMILY_0, countOf(FAMILY_0)},
    {50, FAMILY_50, countOf(FAMILY_50)},
    {100, FAMILY_100, countOf(FAMILY_100)},
    {150, FAMILY_150, countOf(FAMILY_150)},
    {200, FAMILY_200, countOf(FAMILY_200)},
    {250, FAMILY_250, countOf(FAMILY_250)},
    {300, FAMILY_300, countOf(FAMILY_300)},
    {350, FAMILY_350, countOf(FAMILY_350)},
    {400, FAMILY_400, countOf(FAMILY_400)},
    {450, FAMILY_450, countOf(FAMILY_450)},
    {500, FAMILY_500, countOf(FAMILY_500)},
    {550, FAMILY_550, countOf(FAMILY_550)},
    {600, FAMILY_600, countOf(FAMILY_600)},
    {650, FAMILY_650, countOf(FAMILY_650)},
    {700, FAMILY_700, countOf(FAMILY_700)},
    {800, FAMILY_800, countOf(FAMILY_800)},
    {850, FAMILY_850, countOf(FAMILY_850)},
    {900, FAMILY_900, countOf(FAMILY_900)},
    {950, FAMILY_950, countOf(FAMILY_950)},
    {1000, FAMILY_1000, countOf(FAMILY_1000)},
    {1050, FAMILY_1050, countOf(FAMILY_1050)},
    {1100, FAMILY_1100, countOf(FAMILY_1100)},
    {1150, FAMILY_1150, countOf(FAMILY_1150)},
    {1200, FAMILY_1200, countOf(FAMILY_1200)},
    {1250, FAMILY_1250, countOf(FAMILY_1250)},
};

// Evaluated at compile time, since it sizes the row array. The sum runs over the families: 7 after
// the first, 7 + 15 = 22 after the second.
constexpr unsigned int countRows() {
  unsigned int count = 0;
  for (const Family& family : FAMILIES) {
    count += family.count;
  }
  return count;
}

// The families spelled out as the rows of the shared table, built before the table is handed out.
class PixelFormatNames {
 public:
  // The table gets the address of m_rows while the rows are still unfilled, and the body fills
  // them before a caller can reach getTable. Rows are packed although the values have gaps: the
  // first family takes rows 0 to 6, so "LUMINANCE_1" lands in row 7 with value 50.
  PixelFormatNames() : m_table(m_rows, ROW_COUNT) {
    unsigned int row = 0;
    for (const Family& family : FAMILIES) {
      for (unsigned int i = 0; i < family.count; ++i) {
        m_rows[row].m_name = family.names[i];
        m_rows[row].m_value = family.first + static_cast<int32_t>(i);
        ++row;
      }
    }
  }
  // Copying is barred because m_table was set up with the address of this object's own m_rows.
  PixelFormatNames(const PixelFormatNames&) = delete;
  PixelFormatNames& operator=(const PixelFormatNames&) = delete;

  EnumNameTable<int32_t>& getTable() { return m_table; }

 private:
  static constexpr unsigned int ROW_COUNT = countRows();
  EnumNameRow<int32_t> m_rows[ROW_COUNT];
  EnumNameTable<int32_t> m_table;
};

// Made by the first call and never destroyed: serializers may convert until the very end of the
// process, after static destructors have begun.
EnumNameTable<int32_t>& getPixelFormatNameTable() {
  // The language runs this initialiser once even when several threads make the first call
  // together, and each caller gets the same table.
  static PixelFormatNames* const s_names = new PixelFormatNames();
  return s_names->getTable();
}

}  // namespace

// The direction decides which argument is the input: with p_toValue the name is looked up,
// otherwise the value is.
zor::bool_t zor_convertPixelFormatEnum(zor::String& p_name, int32_t& p_value, zor::bool_t p_toValue) {
  return getPixelFormatNameTable().convert(p_name, p_value, p_toValue);
}

zor::bool_t zor_convertPixelFormatEnum(zor::String& p_name, uint16_t& p_value, zor::bool_t p_toValue) {
  // Every named value fits 16 bits; the wide form's table serves both.
  int32_t value = p_value;
  // On failure p_value keeps what the caller passed, as only the local copy was handed to the
  // table.
  if (!getPixelFormatNameTable().convert(p_name, value, p_toValue)) {
    return FALSE;
  }
  // In the other direction the value was only input, so there is nothing to copy back. The largest
  // named value is 1257, "YUV_I444", so narrowing a named value loses nothing.
  if (p_toValue) {
    p_value = static_cast<uint16_t>(value);
  }
  return TRUE;
}

// The codec records name their colour spaces through the common module's table: one table for
// the six names, whichever record or image writes them.
zor::bool_t zor_convertColorSpaceEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue) {
  return zor_convertColorSpaceEnumName(p_name, p_value, p_toValue);
}
