#include "zor_common/application/version.h"

#include <cstdio>

#include "zor_common/base/log.h"

namespace {

constexpr unsigned int FRAMEWORK_MAJOR = 1;
constexpr unsigned int FRAMEWORK_MINOR = 5;
constexpr unsigned int FRAMEWORK_PATCH = 0;

}  // namespace

const char* zor_getCompilerInfo() {
  // A function-local static is initialised once even when threads race to the first call.
  static const struct CompilerInfo {
    char m_text[256];
    CompilerInfo() {
#if defined(__clang__)
      snprintf(m_text, sizeof(m_text), "%s %d.%d.%d", "Clang", __clang_major__, __clang_minor__,
               __clang_patchlevel__);
#elif defined(__GNUC__)
      snprintf(m_text, sizeof(m_text), "%s %d.%d.%d", "GCC", __GNUC__, __GNUC_MINOR__, __GNUC_PATCHLEVEL__);
#else
      snprintf(m_text, sizeof(m_text), "%s %d.%d.%d", "Unknown", 0, 0, 0);
#endif
    }
  } s_info;
  return s_info.m_text;
}

const char* zor_getFrameworkVersionString() { return "1.5.0"; }

uint64_t zor_getFrameworkVersion() {
  return zor_encodeVersion64(FRAMEWORK_MAJOR, FRAMEWORK_MINOR, FRAMEWORK_PATCH);
}

uint32_t zor_getMajorVersion64(uint64_t p_version) { return static_cast<uint32_t>(p_version >> 40); }

uint32_t zor_getMinorVersion64(uint64_t p_version) { return static_cast<uint32_t>((p_version >> 16) & 0xFFFFFF); }

uint32_t zor_getPatchVersion64(uint64_t p_version) { return static_cast<uint32_t>(p_version & 0xFFFF); }

uint64_t zor_encodeVersion64(unsigned int p_major, unsigned int p_minor, unsigned int p_patch) {
  return (static_cast<uint64_t>(p_major) << 40) | (static_cast<uint64_t>(p_minor) << 16) |
         static_cast<uint64_t>(p_patch);
}

uint32_t zor_getMajorVersion32(uint32_t p_version) { return p_version >> 20; }

uint32_t zor_getMinorVersion32(uint32_t p_version) { return (p_version >> 10) & 0x3FF; }

uint32_t zor_getPatchVersion32(uint32_t p_version) { return p_version & 0x3FF; }

uint32_t zor_encodeVersion32(unsigned int p_major, unsigned int p_minor, unsigned int p_patch) {
  return (p_major << 20) | (p_minor << 10) | p_patch;
}

int32_t zor_getEndianness() {
  static const int32_t s_endianness = [] {
    const uint16_t probe = 1;
    return static_cast<int32_t>(*reinterpret_cast<const unsigned char*>(&probe));
  }();
  return s_endianness;
}

zor::bool_t zor_isSystem64() {
  static_assert(sizeof(void*) == 8, "the framework is built for 64-bit targets");
  return TRUE;
}

uint64_t zor_getNearestPowerOfTwo(unsigned long p_value, unsigned long* p_exponent) {
  // Doubling past 2^63 would wrap to 0 and the loop below would never end.
  if (p_value >= (1UL << 63)) {
    ZOR_LOG_WARN("No power of two above %lu fits in 64 bits", p_value);
    return 0;
  }
  uint64_t result = 1;
  unsigned long count = 0;
  while (p_value >= result) {
    result *= 2;
    ++count;
  }
  if (p_exponent != nullptr) {
    *p_exponent = count;
  }
  return result;
}
