#include "zor_common/containers/hash.h"

#include <cmath>
#include <cstring>


// Eight bytes a step: the hash so far times 101^8 plus each byte times its power, the same value
// modulo 2^32 as eight single steps, with one multiplication on the chain from step to step
// instead of eight (names and keys of the document readers are often 10 to 40 bytes).
uint32_t zor_hashBytes(const void* p_data, uint64_t p_length, uint32_t p_hash) {
  constexpr uint32_t P1 = 101u;
  constexpr uint32_t P2 = P1 * P1;
  constexpr uint32_t P3 = P2 * P1;
  constexpr uint32_t P4 = P3 * P1;
  constexpr uint32_t P5 = P4 * P1;
  constexpr uint32_t P6 = P5 * P1;
  constexpr uint32_t P7 = P6 * P1;
  constexpr uint32_t P8 = P7 * P1;
  const unsigned char* bytes = static_cast<const unsigned char*>(p_data);
  uint32_t hash = p_hash;
  uint64_t i = 0;
  for (; p_length - i >= 8; i += 8) {
    const unsigned char* b = bytes + i;
    const uint32_t high = uint32_t{b[0]} * P7 + uint32_t{b[1]} * P6 + uint32_t{b[2]} * P5 + uint32_t{b[3]} * P4;
    const uint32_t low = uint32_t{b[4]} * P3 + uint32_t{b[5]} * P2 + uint32_t{b[6]} * P1 + uint32_t{b[7]};
    hash = hash * P8 + high + low;
  }
  for (; i < p_length; ++i) {
    hash = hash * P1 + bytes[i];
  }
  return hash;
}

namespace zor {

uint32_t Hash<float>::operator()(const float& p_key) const {
  // -0.0 == +0.0, so both must give the bytes of +0.0.
  const float value = (p_key == 0.0f) ? 0.0f : p_key;
  return zor_hashBytes(&value, sizeof(value));
}

uint32_t Hash<double>::operator()(const double& p_key) const {
  const double value = (p_key == 0.0) ? 0.0 : p_key;
  return zor_hashBytes(&value, sizeof(value));
}

uint32_t Hash<GUID_t>::operator()(const GUID_t& p_key) const {
  return zor_hashBytes(p_key.m_bytes, sizeof(p_key.m_bytes));
}

bool_t EqualTo<GUID_t>::operator()(const GUID_t& p_left, const GUID_t& p_right) const {
  uint64_t left[2];
  uint64_t right[2];
  memcpy(left, p_left.m_bytes, sizeof(left));
  memcpy(right, p_right.m_bytes, sizeof(right));
  return (left[0] == right[0] && left[1] == right[1]) ? TRUE : FALSE;
}

bool_t HashKeyCheck<float>::isUsable(const float& p_key) {
  return std::isnan(p_key) ? FALSE : TRUE;
}

bool_t HashKeyCheck<double>::isUsable(const double& p_key) {
  return std::isnan(p_key) ? FALSE : TRUE;
}

}  // namespace zor
