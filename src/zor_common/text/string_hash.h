// How the hash containers place and recognise text keys: the Hash and EqualTo rules of String,
// WrappedString and the registries' (GUID, name) pair. The text headers include this one, so a
// text key always meets its own rule and never the byte-wise default of Hash<K>.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/pair.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/hash.h"

namespace zor {

class String;
class WrappedString;

// The text without its terminating NUL; the empty text hashes to 0.
template <>
struct Hash<String> {
  uint32_t operator()(const String& p_key) const;
};

// All bytes of the view: a view and a String over the same text hash alike.
template <>
struct Hash<WrappedString> {
  uint32_t operator()(const WrappedString& p_key) const;
};

// The registries' key: the GUID's hash plus the name's hash, two separate sums rather than one
// polynomial running on from the GUID into the name.
template <>
struct Hash<Pair<GUID_t, String>> {
  uint32_t operator()(const Pair<GUID_t, String>& p_key) const;
};

// Same length and same bytes; case and capacity play no part.
template <>
struct EqualTo<String> {
  bool_t operator()(const String& p_left, const String& p_right) const;
};

template <>
struct EqualTo<WrappedString> {
  bool_t operator()(const WrappedString& p_left, const WrappedString& p_right) const;
};

// The names are compared only when the GUIDs match.
template <>
struct EqualTo<Pair<GUID_t, String>> {
  bool_t operator()(const Pair<GUID_t, String>& p_left, const Pair<GUID_t, String>& p_right) const;
};

}  // namespace zor
