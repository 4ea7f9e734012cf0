#include "zor_common/containers/hash.h"

#include <cmath>
#include <cstring>

#include "zor_common/text/string.h"
#include "zor_common/text/wrapped_string.h"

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

uint32_t Hash<String>::operator()(const String& p_key) const {
  return zor_hashBytes(p_key.getData(), p_key.getLength());
}

uint32_t Hash<WrappedString>::operator()(const WrappedString& p_key) const {
  return zor_hashBytes(p_key.getData(), p_key.getLength());
}

uint32_t Hash<Pair<GUID_t, String>>::operator()(const Pair<GUID_t, String>& p_key) const {
  return Hash<GUID_t>()(p_key.m_first) + Hash<String>()(p_key.m_second);
}

bool_t EqualTo<GUID_t>::operator()(const GUID_t& p_left, const GUID_t& p_right) const {
  uint64_t left[2];
  uint64_t right[2];
  memcpy(left, p_left.m_bytes, sizeof(left));
  memcpy(right, p_right.m_bytes, sizeof(right));
  return (left[0] == right[0] && left[1] == right[1]) ? TRUE : FALSE;
}

bool_t EqualTo<String>::operator()(const String& p_left, const String& p_right) const {
  return (p_left == p_right) ? TRUE : FALSE;
}

bool_t EqualTo<WrappedString>::operator()(const WrappedString& p_left, const WrappedString& p_right) const {
  return (p_left == p_right) ? TRUE : FALSE;
}

bool_t EqualTo<Pair<GUID_t, String>>::operator()(const Pair<GUID_t, String>& p_left,
                                                  const Pair<GUID_t, String>& p_right) const {
  if (!EqualTo<GUID_t>()(p_left.m_first, p_right.m_first)) {
    return FALSE;
  }
  return (p_left.m_second == p_right.m_second) ? TRUE : FALSE;
}

bool_t HashKeyCheck<float>::isUsable(const float& p_key) {
  return std::isnan(p_key) ? FALSE : TRUE;
}

bool_t HashKeyCheck<double>::isUsable(const double& p_key) {
  return std::isnan(p_key) ? FALSE : TRUE;
}

}  // namespace zor
