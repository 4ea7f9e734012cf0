/*
 * Reduces text keys to 32-bit hashes over their bytes and settles equality through the text types'
 * own comparison; the pair rules are composed from the GUID and String ones, so a change to those
 * carries over to pair keys.
 */
#include "zor_common/text/string_hash.h"

#include "zor_common/text/string.h"
#include "zor_common/text/wrapped_string.h"

namespace zor {

// The length is passed explicitly, so bytes after an embedded NUL count too.
uint32_t Hash<String>::operator()(const String& p_key) const {
  return zor_hashBytes(p_key.getData(), p_key.getLength());
}

uint32_t Hash<WrappedString>::operator()(const WrappedString& p_key) const {
  return zor_hashBytes(p_key.getData(), p_key.getLength());
}

uint32_t Hash<Pair<GUID_t, String>>::operator()(const Pair<GUID_t, String>& p_key) const {
  // The unsigned sum wraps harmlessly: 0xFFFFFFFF + 2 gives 1.
  return Hash<GUID_t>()(p_key.m_first) + Hash<String>()(p_key.m_second);
}

bool_t EqualTo<String>::operator()(const String& p_left, const String& p_right) const {
  return (p_left == p_right) ? TRUE : FALSE;
}

bool_t EqualTo<WrappedString>::operator()(const WrappedString& p_left, const WrappedString& p_right) const {
  return (p_left == p_right) ? TRUE : FALSE;
}

bool_t EqualTo<Pair<GUID_t, String>>::operator()(const Pair<GUID_t, String>& p_left,
                                                  const Pair<GUID_t, String>& p_right) const {
  // Different pairs can share a sum, so both halves must be compared.
  if (!EqualTo<GUID_t>()(p_left.m_first, p_right.m_first)) {
    return FALSE;
  }
  return (p_left.m_second == p_right.m_second) ? TRUE : FALSE;
}

}  // namespace zor
