// How every hash container places and recognises a key: the stateless functors Hash<K> (an
// unsigned 32-bit hash) and EqualTo<K>, chosen by the key type alone. Most hashes are the
// polynomial h = h * 101 + byte over the key's bytes, with no seed, length term or final mixing,
// so the values are stable across runs and deliverables. Keys that EqualTo finds equal always
// hash alike: the containers rely on it to find them in one bucket.
#pragma once

#include <cstdint>
#include <type_traits>

#include "zor_common/base/guid.h"
#include "zor_common/base/pair.h"
#include "zor_common/base/types.h"

// Runs the byte polynomial over p_length bytes, continuing from p_hash (0 starts afresh), each
// byte taken as 0 to 255, wrapping modulo 2^32.
uint32_t zor_hashBytes(const void* p_data, uint64_t p_length, uint32_t p_hash = 0);

namespace zor {

namespace detail {

// zor_hashBytes over a length known at compile time, written out as the sum of each byte times
// its power of 101, so that the multiplications do not wait on one another: the same value,
// without the call and the chain of dependent steps. Longer keys take the call.
template <uint64_t LENGTH>
struct FixedLengthHash {
  static constexpr uint64_t MAX_INLINE_LENGTH = 16;

  struct Powers {
    uint32_t m_values[LENGTH > 0 ? LENGTH : 1];
  };
  // m_values[i] is 101 to the power LENGTH - 1 - i, modulo 2^32.
  static constexpr Powers powers() {
    Powers result{};
    uint32_t power = 1;
    for (uint64_t i = LENGTH; i > 0; --i) {
      result.m_values[i - 1] = power;
      power *= 101u;
    }
    return result;
  }

  static uint32_t of(const void* p_data) {
    if constexpr (LENGTH > MAX_INLINE_LENGTH) {
      return zor_hashBytes(p_data, LENGTH);
    } else {
      static constexpr Powers POWERS = powers();
      const unsigned char* bytes = static_cast<const unsigned char*>(p_data);
      uint32_t hash = 0;
      for (uint64_t i = 0; i < LENGTH; ++i) {
        hash += bytes[i] * POWERS.m_values[i];
      }
      return hash;
    }
  }
};

}  // namespace detail

// By default a key hashes by its stored bytes in memory order (least significant first for
// numbers): enumerations, 64-bit integers, pointers and plain records such as Vector2<int>. A
// type whose bytes include padding or that owns memory needs a rule of its own, because its
// bytes would not follow its equality.
template <typename K>
struct Hash {
  static_assert(std::has_unique_object_representations_v<K>,
                "this key type needs its own Hash: its stored bytes do not decide its equality");
  uint32_t operator()(const K& p_key) const { return detail::FixedLengthHash<sizeof(K)>::of(&p_key); }
};

// A pointer key stands for the object's identity: the address is hashed, never the pointee.
template <typename T>
struct Hash<T*> {
  uint32_t operator()(T* const& p_key) const { return detail::FixedLengthHash<sizeof(p_key)>::of(&p_key); }
};

// Integers of 32 bits or fewer hash to their value, the signed ones sign-extended: -1 gives
// 4294967295, so in 8 buckets it lands in bucket 7.
template <>
struct Hash<int> {
  uint32_t operator()(const int& p_key) const { return static_cast<uint32_t>(p_key); }
};
template <>
struct Hash<short> {
  uint32_t operator()(const short& p_key) const { return static_cast<uint32_t>(static_cast<int32_t>(p_key)); }
};
template <>
struct Hash<unsigned int> {
  uint32_t operator()(const unsigned int& p_key) const { return p_key; }
};
template <>
struct Hash<unsigned short> {
  uint32_t operator()(const unsigned short& p_key) const { return p_key; }
};
template <>
struct Hash<unsigned char> {
  uint32_t operator()(const unsigned char& p_key) const { return p_key; }
};

// The bytes of the IEEE value, with -0.0 hashed as +0.0 because the two are equal keys.
template <>
struct Hash<float> {
  uint32_t operator()(const float& p_key) const;
};
template <>
struct Hash<double> {
  uint32_t operator()(const double& p_key) const;
};

template <>
struct Hash<GUID_t> {
  uint32_t operator()(const GUID_t& p_key) const;
};

// Other pairs of plain values hash as one record: one polynomial over the first member's bytes,
// then the second's (so Pair<ITexture*, unsigned int> is one hash over 12 bytes), padding left
// out.
template <typename A, typename B>
struct Hash<Pair<A, B>> {
  static_assert(std::has_unique_object_representations_v<A> && std::has_unique_object_representations_v<B>,
                "this pair needs its own Hash: a member's stored bytes do not decide its equality");
  uint32_t operator()(const Pair<A, B>& p_key) const {
    return zor_hashBytes(&p_key.m_second, sizeof(B), zor_hashBytes(&p_key.m_first, sizeof(A)));
  }
};

// The key type's own equality; the searched key is the left operand, the stored key the right.
template <typename K>
struct EqualTo {
  bool_t operator()(const K& p_left, const K& p_right) const { return (p_left == p_right) ? TRUE : FALSE; }
};

// Equal when both 64-bit halves are equal.
template <>
struct EqualTo<GUID_t> {
  bool_t operator()(const GUID_t& p_left, const GUID_t& p_right) const;
};

// Whether a key may be stored at all. A key that equals nothing, not even itself (a NaN), could
// never be found or removed again, so the hash containers refuse it.
template <typename K>
struct HashKeyCheck {
  static bool_t isUsable(const K&) { return TRUE; }
};
template <>
struct HashKeyCheck<float> {
  static bool_t isUsable(const float& p_key);
};
template <>
struct HashKeyCheck<double> {
  static bool_t isUsable(const double& p_key);
};

}  // namespace zor
