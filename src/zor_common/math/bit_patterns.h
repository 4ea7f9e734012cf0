// Whether two values hold the same bit patterns, field by field: -0 differs from +0 and a NaN
// equals the same pattern, unlike the values' own exact comparison. What the arrays of a shape
// compare by, so that a shape read back from any format is equal to the one written. The bytes
// of a whole record are never compared: the padding between its fields is written by nobody, so
// two records of equal fields can differ there.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "zor_common/base/types.h"

namespace zor {

// A class takes part through its compareBitPatterns member, which goes over its own fields with
// this function; numbers, enumerations and fixed runs of them are handled here.
template <typename V>
bool_t zor_compareBitPatterns(const V& p_a, const V& p_b) {
  if constexpr (std::has_unique_object_representations_v<V>) {
    // No padding and one representation a value: the bytes are the fields.
    return std::memcmp(&p_a, &p_b, sizeof(V)) == 0 ? TRUE : FALSE;
  } else if constexpr (std::is_floating_point_v<V>) {
    static_assert(sizeof(V) == sizeof(uint32_t) || sizeof(V) == sizeof(uint64_t), "a float or a double");
    typedef std::conditional_t<sizeof(V) == sizeof(uint32_t), uint32_t, uint64_t> Bits;
    return std::bit_cast<Bits>(p_a) == std::bit_cast<Bits>(p_b) ? TRUE : FALSE;
  } else if constexpr (std::is_array_v<V>) {
    for (size_t i = 0; i < std::extent_v<V>; ++i) {
      if (!zor_compareBitPatterns(p_a[i], p_b[i])) {
        return FALSE;
      }
    }
    return TRUE;
  } else if constexpr (std::is_scalar_v<V>) {
    return p_a == p_b ? TRUE : FALSE;
  } else {
    return p_a.compareBitPatterns(p_b);
  }
}

}  // namespace zor
