#include "zor_picture/names/picture_enum_names.h"

#include "zor_common/containers/hash_map.h"
#include "zor_common/records/negotiation_enum_names.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_common/zor_threading/rw_lock.h"

namespace {

using zor::HashMap;
using zor::LockGuard;
using zor::RWLock;
using zor::String;

template <unsigned int N>
constexpr unsigned int countOf(const char* const (&)[N]) {
  return N;
}

// A family's members take consecutive values from its first value; the values between two
// families have no name.
struct Family {
  int32_t first;
  const char* const* names;
  unsigned int count;
};

const char* const FAMILY_0[] = {
    "NONE", "INDEX_1", "INDEX_2", "INDEX_4", "INDEX_8", "INDEX_16_LE", "INDEX_16_BE"};
const char* const FAMILY_50[] = {
    "LUMINANCE_1", "LUMINANCE_2", "LUMINANCE_4", "LUMINANCE_8", "LUMINANCE_16_LE", "LUMINANCE_16_BE",
    "LUMINANCE_16_LE_HALF_FLOAT", "LUMINANCE_16_BE_HALF_FLOAT", "LUMINANCE_24", "LUMINANCE_32_LE", "LUMINANCE_32_BE",
    "LUMINANCE_32_LE_FLOAT", "LUMINANCE_32_BE_FLOAT", "LUMINANCE_64_LE_DOUBLE", "LUMINANCE_64_BE_DOUBLE"};
const char* const FAMILY_100[] = {
    "ALPHA_1", "ALPHA_2", "ALPHA_4", "ALPHA_8", "ALPHA_16_LE", "ALPHA_16_BE", "ALPHA_16_LE_HALF_FLOAT",
    "ALPHA_16_BE_HALF_FLOAT", "ALPHA_24", "ALPHA_32_LE", "ALPHA_32_BE", "ALPHA_32_LE_FLOAT", "ALPHA_32_BE_FLOAT",
    "ALPHA_64_LE_DOUBLE", "ALPHA_64_BE_DOUBLE"};
const char* const FAMILY_150[] = {
    "INDEX_ALPHA_2", "INDEX_ALPHA_4", "INDEX_ALPHA_8", "INDEX_ALPHA_16", "INDEX_ALPHA_32_LE", "INDEX_ALPHA_32_BE"};
const char* const FAMILY_200[] = {
    "ALPHA_INDEX_2", "ALPHA_INDEX_4", "ALPHA_INDEX_8", "ALPHA_INDEX_16", "ALPHA_INDEX_32_LE", "ALPHA_INDEX_32_BE"};
const char* const FAMILY_250[] = {
    "LUMINANCE_ALPHA_2", "LUMINANCE_ALPHA_4", "LUMINANCE_ALPHA_8", "LUMINANCE_ALPHA_16", "LUMINANCE_ALPHA_32_LE",
    "LUMINANCE_ALPHA_32_BE", "LUMINANCE_ALPHA_32_LE_HALF_FLOAT", "LUMINANCE_ALPHA_32_BE_HALF_FLOAT",
    "LUMINANCE_ALPHA_48_LE", "LUMINANCE_ALPHA_48_BE", "LUMINANCE_ALPHA_64_LE", "LUMINANCE_ALPHA_64_BE",
    "LUMINANCE_ALPHA_64_LE_FLOAT", "LUMINANCE_ALPHA_64_BE_FLOAT", "LUMINANCE_ALPHA_128_LE_DOUBLE",
    "LUMINANCE_ALPHA_128_BE_DOUBLE"};
const char* const FAMILY_300[] = {
    "ALPHA_LUMINANCE_2", "ALPHA_LUMINANCE_4", "ALPHA_LUMINANCE_8", "ALPHA_LUMINANCE_16", "ALPHA_LUMINANCE_32_LE",
    "ALPHA_LUMINANCE_32_BE", "ALPHA_LUMINANCE_32_LE_HALF_FLOAT", "ALPHA_LUMINANCE_32_BE_HALF_FLOAT",
    "ALPHA_LUMINANCE_48_LE", "ALPHA_LUMINANCE_48_BE", "ALPHA_LUMINANCE_64_LE", "ALPHA_LUMINANCE_64_BE",
    "ALPHA_LUMINANCE_64_LE_FLOAT", "ALPHA_LUMINANCE_64_BE_FLOAT", "ALPHA_LUMINANCE_128_LE_DOUBLE",
    "ALPHA_LUMINANCE_128_BE_DOUBLE"};
const char* const FAMILY_350[] = {
    "RGB_332_8", "BGR_233_8"};
const char* const FAMILY_400[] = {
    "RGB_565_16_LE", "RGB_565_16_BE", "RGB_655_16_LE", "RGB_655_16_BE", "RGB_556_16_LE", "RGB_556_16_BE",
    "RGBA_5551_16_LE", "RGBA_5551_16_BE", "RGBA_4444_16_LE", "RGBA_4444_16_BE", "RGBX_5551_16_LE", "RGBX_5551_16_BE",
    "RGBX_4444_16_LE", "RGBX_4444_16_BE", "ARGB_1555_16_LE", "ARGB_1555_16_BE", "ARGB_4444_16_LE", "ARGB_4444_16_BE",
    "XRGB_1555_16_LE", "XRGB_1555_16_BE", "XRGB_4444_16_LE", "XRGB_4444_16_BE", "BGR_565_16_LE", "BGR_565_16_BE",
    "BGR_655_16_LE", "BGR_655_16_BE", "BGR_556_16_LE", "BGR_556_16_BE", "BGRA_5551_16_LE", "BGRA_5551_16_BE",
    "BGRA_4444_16_LE", "BGRA_4444_16_BE", "BGRX_5551_16_LE", "BGRX_5551_16_BE", "BGRX_4444_16_LE", "BGRX_4444_16_BE",
    "ABGR_1555_16_LE", "ABGR_1555_16_BE", "ABGR_4444_16_LE", "ABGR_4444_16_BE", "XBGR_1555_16_LE", "XBGR_1555_16_BE",
    "XBGR_4444_16_LE", "XBGR_4444_16_BE"};
const char* const FAMILY_450[] = {
    "RGB_24", "BGR_24"};
const char* const FAMILY_500[] = {
    "RGBA_32", "RGBX_32", "ARGB_32", "XRGB_32", "BGRA_32", "BGRX_32", "ABGR_32", "XBGR_32"};
const char* const FAMILY_550[] = {
    "RGB_48_LE", "RGB_48_BE", "BGR_48_LE", "BGR_48_BE", "RGB_48_LE_HALF_FLOAT", "RGB_48_BE_HALF_FLOAT",
    "BGR_48_LE_HALF_FLOAT", "BGR_48_BE_HALF_FLOAT"};
const char* const FAMILY_600[] = {
    "RGBA_64_LE", "RGBA_64_BE", "RGBX_64_LE", "RGBX_64_BE", "ARGB_64_LE", "ARGB_64_BE", "XRGB_64_LE", "XRGB_64_BE",
    "BGRA_64_LE", "BGRA_64_BE", "BGRX_64_LE", "BGRX_64_BE", "ABGR_64_LE", "ABGR_64_BE", "XBGR_64_LE", "XBGR_64_BE",
    "RGBA_64_LE_HALF_FLOAT", "RGBA_64_BE_HALF_FLOAT", "RGBX_64_LE_HALF_FLOAT", "RGBX_64_BE_HALF_FLOAT",
    "ARGB_64_LE_HALF_FLOAT", "ARGB_64_BE_HALF_FLOAT", "XRGB_64_LE_HALF_FLOAT", "XRGB_64_BE_HALF_FLOAT",
    "BGRA_64_LE_HALF_FLOAT", "BGRA_64_BE_HALF_FLOAT", "BGRX_64_LE_HALF_FLOAT", "BGRX_64_BE_HALF_FLOAT",
    "ABGR_64_LE_HALF_FLOAT", "ABGR_64_BE_HALF_FLOAT", "XBGR_64_LE_HALF_FLOAT", "XBGR_64_BE_HALF_FLOAT"};
const char* const FAMILY_650[] = {
    "RGB_96_LE_FLOAT", "RGB_96_BE_FLOAT", "BGR_96_LE_FLOAT", "BGR_96_BE_FLOAT"};
const char* const FAMILY_700[] = {
    "RGBA_128_LE_FLOAT", "RGBA_128_BE_FLOAT", "RGBX_128_LE_FLOAT", "RGBX_128_BE_FLOAT", "ARGB_128_LE_FLOAT",
    "ARGB_128_BE_FLOAT", "XRGB_128_LE_FLOAT", "XRGB_128_BE_FLOAT", "BGRA_128_LE_FLOAT", "BGRA_128_BE_FLOAT",
    "BGRX_128_LE_FLOAT", "BGRX_128_BE_FLOAT", "ABGR_128_LE_FLOAT", "ABGR_128_BE_FLOAT", "XBGR_128_LE_FLOAT",
    "XBGR_128_BE_FLOAT"};
const char* const FAMILY_800[] = {
    "XY_32_LE_HALF_FLOAT", "XY_32_BE_HALF_FLOAT", "XY_64_LE", "XY_64_BE", "XY_64_LE_FLOAT", "XY_64_BE_FLOAT"};
const char* const FAMILY_850[] = {
    "HSV_24", "HSL_24", "YRB_24", "LAB_24", "LUV_24"};
const char* const FAMILY_900[] = {
    "HSVX_32", "HSLX_32", "YRBX_32", "LABX_32", "LUVX_32", "XYZW_32", "CMYK_32"};
const char* const FAMILY_950[] = {
    "HSV_48_LE", "HSV_48_BE", "HSL_48_LE", "HSL_48_BE", "YRB_48_LE", "YRB_48_BE", "LAB_48_LE", "LAB_48_BE",
    "LUV_48_LE", "LUV_48_BE", "XYZ_48_LE", "XYZ_48_BE"};
const char* const FAMILY_1000[] = {
    "HSVX_64_LE", "HSVX_64_BE", "HSLX_64_LE", "HSLX_64_BE", "YRBX_64_LE", "YRBX_64_BE", "LABX_64_LE", "LABX_64_BE",
    "LUVX_64_LE", "LUVX_64_BE", "XYZW_64_LE", "XYZW_64_BE", "CMYK_64_LE", "CMYK_64_BE"};
const char* const FAMILY_1050[] = {
    "HSV_48_LE_HALF_FLOAT", "HSV_48_BE_HALF_FLOAT", "HSL_48_LE_HALF_FLOAT", "HSL_48_BE_HALF_FLOAT",
    "YRB_48_LE_HALF_FLOAT", "YRB_48_BE_HALF_FLOAT", "LAB_48_LE_HALF_FLOAT", "LAB_48_BE_HALF_FLOAT",
    "LUV_48_LE_HALF_FLOAT", "LUV_48_BE_HALF_FLOAT", "XYZ_48_LE_HALF_FLOAT", "XYZ_48_BE_HALF_FLOAT"};
const char* const FAMILY_1100[] = {
    "HSVX_64_LE_HALF_FLOAT", "HSVX_64_BE_HALF_FLOAT", "HSLX_64_LE_HALF_FLOAT", "HSLX_64_BE_HALF_FLOAT",
    "YRBX_64_LE_HALF_FLOAT", "YRBX_64_BE_HALF_FLOAT", "LABX_64_LE_HALF_FLOAT", "LABX_64_BE_HALF_FLOAT",
    "LUVX_64_LE_HALF_FLOAT", "LUVX_64_BE_HALF_FLOAT", "XYZW_64_LE_HALF_FLOAT", "XYZW_64_BE_HALF_FLOAT",
    "CMYK_64_LE_HALF_FLOAT", "CMYK_64_BE_HALF_FLOAT"};
const char* const FAMILY_1150[] = {
    "HSV_96_LE_FLOAT", "HSV_96_BE_FLOAT", "HSL_96_LE_FLOAT", "HSL_96_BE_FLOAT", "YRB_96_LE_FLOAT", "YRB_96_BE_FLOAT",
    "LAB_96_LE_FLOAT", "LAB_96_BE_FLOAT", "LUV_96_LE_FLOAT", "LUV_96_BE_FLOAT", "XYZ_96_LE_FLOAT", "XYZ_96_BE_FLOAT"};
const char* const FAMILY_1200[] = {
    "CMYK_128_LE_FLOAT", "CMYK_128_BE_FLOAT"};
const char* const FAMILY_1250[] = {
    "YUV_I420", "YUV_YV12", "YUV_NV12", "YUV_NV21", "YUV_I410", "YUV_I411", "YUV_I422", "YUV_I444"};

const Family FAMILIES[] = {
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

class PixelFormatNameTable {
 public:
  PixelFormatNameTable() : m_filled(0) {}
  PixelFormatNameTable(const PixelFormatNameTable&) = delete;
  PixelFormatNameTable& operator=(const PixelFormatNameTable&) = delete;

  zor::bool_t convert(String& p_name, int32_t& p_value, zor::bool_t p_toValue) {
    fillOnce();
    if (p_toValue) {
      LockGuard<RWLock> guard(m_nameToValueLock, zor::SHARED_LOCK);
      HashMap<String, int32_t>::const_iterator found = m_nameToValue.findConst(p_name);
      if (found == m_nameToValue.endConst()) {
        return FALSE;
      }
      p_value = found->m_second;
      return TRUE;
    }
    LockGuard<RWLock> guard(m_valueToNameLock, zor::SHARED_LOCK);
    HashMap<int32_t, String>::const_iterator found = m_valueToName.findConst(p_value);
    if (found == m_valueToName.endConst()) {
      return FALSE;
    }
    p_name = found->m_second;
    return TRUE;
  }

 private:
  void fillOnce() {
    if (__atomic_load_n(&m_filled, __ATOMIC_ACQUIRE) != 0) {
      return;
    }
    LockGuard<RWLock> nameToValueGuard(m_nameToValueLock);
    LockGuard<RWLock> valueToNameGuard(m_valueToNameLock);
    if (__atomic_load_n(&m_filled, __ATOMIC_RELAXED) != 0) {
      return;
    }
    for (const Family& family : FAMILIES) {
      for (unsigned int i = 0; i < family.count; ++i) {
        const String name(family.names[i]);
        const int32_t value = family.first + static_cast<int32_t>(i);
        m_nameToValue.pushBack(name, value, nullptr);
        m_valueToName.pushBack(value, name, nullptr);
      }
    }
    __atomic_store_n(&m_filled, 1, __ATOMIC_RELEASE);
  }

  HashMap<String, int32_t> m_nameToValue;
  HashMap<int32_t, String> m_valueToName;
  // Filling takes both for writing, name map first; a lookup takes only its direction's lock for
  // reading, so lookups never wait for each other once the table is filled.
  RWLock m_nameToValueLock;
  RWLock m_valueToNameLock;
  // Read before any lock (acquire) and set under both write locks (release).
  uint32_t m_filled;
};

// Made by the first call and never destroyed: serializers may convert until the very end of the
// process, after static destructors have begun.
PixelFormatNameTable& getPixelFormatNameTable() {
  static PixelFormatNameTable* const s_table = new PixelFormatNameTable();
  return *s_table;
}

}  // namespace

zor::bool_t zor_convertPixelFormatEnum(zor::String& p_name, int32_t& p_value, zor::bool_t p_toValue) {
  return getPixelFormatNameTable().convert(p_name, p_value, p_toValue);
}

zor::bool_t zor_convertPixelFormatEnum(zor::String& p_name, uint16_t& p_value, zor::bool_t p_toValue) {
  // Every named value fits 16 bits; the wide form's table serves both.
  int32_t value = p_value;
  if (!getPixelFormatNameTable().convert(p_name, value, p_toValue)) {
    return FALSE;
  }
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
