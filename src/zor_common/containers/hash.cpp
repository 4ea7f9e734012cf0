#include "zor_common/containers/hash.h"

#include <cmath>
#include <cstring>


uint32_t zor_hashBytes(const void* p_data, uint64_t p_length, uint32_t p_hash) {
  const unsigned char* bytes = static_cast<const unsigned char*>(p_data);
  uint32_t hash = p_hash;
  for (uint64_t i = 0; i < p_length; ++i) {
    hash = hash * 101u + bytes[i];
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
