#include "zor_common/serialization/base128.h"

#include <type_traits>

#include "zor_common/base/log.h"

namespace {

// The form a value takes on the wire. The signed mappings are formed one width up, so that the
// most negative value (whose magnitude 2^31 or 2^63 does not fit the mapping's width) keeps its
// own encoding instead of colliding with 0.
template <typename V>
struct Encoding;

template <>
struct Encoding<uint32_t> {
  typedef uint32_t Mapped;
};
template <>
struct Encoding<int32_t> {
  typedef uint64_t Mapped;
};
template <>
struct Encoding<uint64_t> {
  typedef uint64_t Mapped;
};
template <>
struct Encoding<int64_t> {
  typedef unsigned __int128 Mapped;
};

// Bits a mapped value may occupy: the type's width, plus the sign bit of the signed forms.
template <typename V>
constexpr unsigned int VALUE_BITS = sizeof(V) * 8 + (std::is_signed_v<V> ? 1 : 0);

template <typename V>
constexpr unsigned int MAXIMUM_BYTES = (VALUE_BITS<V> + 6) / 7;

template <typename V>
typename Encoding<V>::Mapped map(V p_value) {
  typedef typename Encoding<V>::Mapped Mapped;
  if constexpr (std::is_signed_v<V>) {
    typedef std::make_unsigned_t<V> Unsigned;
    if (p_value >= 0) {
      return static_cast<Mapped>(p_value) * 2;
    }
    const Unsigned magnitude = Unsigned{0} - static_cast<Unsigned>(p_value);
    return static_cast<Mapped>(magnitude) * 2 + 1;
  } else {
    return p_value;
  }
}

// False for a mapped value that names no value of V: a magnitude beyond the signed type's range.
template <typename V>
bool unmap(typename Encoding<V>::Mapped p_mapped, V& p_value) {
  if constexpr (std::is_signed_v<V>) {
    typedef typename Encoding<V>::Mapped Mapped;
    typedef std::make_unsigned_t<V> Unsigned;
    const bool negative = (p_mapped & 1) != 0;
    const Mapped magnitude = p_mapped >> 1;
    const Mapped largest = (Mapped{1} << (sizeof(V) * 8 - 1)) - (negative ? 0 : 1);
    if (magnitude > largest) {
      return false;
    }
    const Unsigned bits = static_cast<Unsigned>(magnitude);
    // Negated in unsigned arithmetic, so that the most negative value comes back as itself.
    p_value = static_cast<V>(negative ? Unsigned{0} - bits : bits);
  } else {
    p_value = p_mapped;
  }
  return true;
}

template <typename V>
uint8_t getSizeInBytes(V p_value) {
  typename Encoding<V>::Mapped mapped = map(p_value);
  uint8_t size = 1;
  while (mapped >= 0x80) {
    mapped >>= 7;
    ++size;
  }
  return size;
}

template <typename V>
void writeBytes(uint8_t* p_dstBytes, uint8_t p_sizeInBytes, V p_value) {
  const typename Encoding<V>::Mapped mapped = map(p_value);
  for (unsigned int i = 0; i < p_sizeInBytes; ++i) {
    uint8_t byte = static_cast<uint8_t>((mapped >> (7 * i)) & 0x7F);
    if (i + 1 < p_sizeInBytes) {
      byte |= 0x80;
    }
    p_dstBytes[i] = byte;
  }
}

// A final byte whose bits reach beyond VALUE_BITS is malformed like truncated input: dropping
// those bits would read another value than the writer meant.
template <typename V>
V readBytes(const uint8_t* p_srcBytes, size_t p_availableBytes, uint8_t* p_sizeInBytes) {
  typedef typename Encoding<V>::Mapped Mapped;
  Mapped mapped = 0;
  for (unsigned int i = 0; i < MAXIMUM_BYTES<V> && i < p_availableBytes; ++i) {
    const uint8_t group = p_srcBytes[i] & 0x7F;
    const unsigned int shift = 7 * i;
    if (VALUE_BITS<V> - shift < 7 && (group >> (VALUE_BITS<V> - shift)) != 0) {
      break;
    }
    mapped |= static_cast<Mapped>(group) << shift;
    if ((p_srcBytes[i] & 0x80) == 0) {
      V value = 0;
      if (!unmap(mapped, value)) {
        break;
      }
      if (p_sizeInBytes != nullptr) {
        *p_sizeInBytes = static_cast<uint8_t>(i + 1);
      }
      return value;
    }
  }
  if (p_sizeInBytes != nullptr) {
    *p_sizeInBytes = 0;
  }
  return 0;
}

}  // namespace

uint8_t zor_getUInt32Base128SizeInBytes(uint32_t p_value) { return getSizeInBytes(p_value); }

void zor_writeUInt32Base128Bytes(uint8_t* p_dstBytes, uint8_t p_sizeInBytes, uint32_t p_value) {
  ZOR_ASSERT(p_dstBytes != NULL);
  ZOR_ASSERT(p_sizeInBytes <= 5);
  writeBytes(p_dstBytes, p_sizeInBytes, p_value);
}

uint32_t zor_readUInt32Base128Bytes(const uint8_t* p_srcBytes, size_t p_availableBytes, uint8_t* p_sizeInBytes) {
  return readBytes<uint32_t>(p_srcBytes, p_availableBytes, p_sizeInBytes);
}

uint8_t zor_getInt32Base128SizeInBytes(int32_t p_value) { return getSizeInBytes(p_value); }

void zor_writeInt32Base128Bytes(uint8_t* p_dstBytes, uint8_t p_sizeInBytes, int32_t p_value) {
  ZOR_ASSERT(p_dstBytes != NULL);
  ZOR_ASSERT(p_sizeInBytes <= 5);
  writeBytes(p_dstBytes, p_sizeInBytes, p_value);
}

int32_t zor_readInt32Base128Bytes(const uint8_t* p_srcBytes, size_t p_availableBytes, uint8_t* p_sizeInBytes) {
  return readBytes<int32_t>(p_srcBytes, p_availableBytes, p_sizeInBytes);
}

uint8_t zor_getUInt64Base128SizeInBytes(uint64_t p_value) { return getSizeInBytes(p_value); }

void zor_writeUInt64Base128Bytes(uint8_t* p_dstBytes, uint8_t p_sizeInBytes, uint64_t p_value) {
  ZOR_ASSERT(p_dstBytes != NULL);
  ZOR_ASSERT(p_sizeInBytes <= 10);
  writeBytes(p_dstBytes, p_sizeInBytes, p_value);
}

uint64_t zor_readUInt64Base128Bytes(const uint8_t* p_srcBytes, size_t p_availableBytes, uint8_t* p_sizeInBytes) {
  return readBytes<uint64_t>(p_srcBytes, p_availableBytes, p_sizeInBytes);
}

uint8_t zor_getInt64Base128SizeInBytes(int64_t p_value) { return getSizeInBytes(p_value); }

void zor_writeInt64Base128Bytes(uint8_t* p_dstBytes, uint8_t p_sizeInBytes, int64_t p_value) {
  ZOR_ASSERT(p_dstBytes != NULL);
  ZOR_ASSERT(p_sizeInBytes <= 10);
  writeBytes(p_dstBytes, p_sizeInBytes, p_value);
}

int64_t zor_readInt64Base128Bytes(const uint8_t* p_srcBytes, size_t p_availableBytes, uint8_t* p_sizeInBytes) {
  return readBytes<int64_t>(p_srcBytes, p_availableBytes, p_sizeInBytes);
}
