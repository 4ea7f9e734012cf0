#include "zor_common/math/base128.h"

#include "zor_common/base/log.h"

namespace {

// The signed mappings are formed one width up, so that the most negative value (whose
// magnitude 2^31 or 2^63 does not fit the mapping's width) keeps its own encoding instead of
// colliding with 0.
typedef uint64_t MappedInt32;
typedef unsigned __int128 MappedInt64;

constexpr unsigned int MAXIMUM_BYTES_32 = 5;
constexpr unsigned int MAXIMUM_BYTES_64 = 10;

template <typename U>
uint8_t getSizeInBytes(U p_value) {
  uint8_t size = 1;
  while (p_value >= 0x80) {
    p_value >>= 7;
    ++size;
  }
  return size;
}

template <typename U>
void writeBytes(uint8_t* p_dstBytes, uint8_t p_sizeInBytes, U p_value) {
  for (unsigned int i = 0; i < p_sizeInBytes; ++i) {
    uint8_t byte = static_cast<uint8_t>((p_value >> (7 * i)) & 0x7F);
    if (i + 1 < p_sizeInBytes) {
      byte |= 0x80;
    }
    p_dstBytes[i] = byte;
  }
}

// Groups beyond the width of U are dropped, as the shifts of a fixed-width reader do.
template <typename U>
U readBytes(const uint8_t* p_srcBytes, size_t p_availableBytes, unsigned int p_maximumBytes, uint8_t* p_sizeInBytes) {
  constexpr unsigned int WIDTH = sizeof(U) * 8;
  U result = 0;
  for (unsigned int i = 0; i < p_maximumBytes && i < p_availableBytes; ++i) {
    const uint8_t byte = p_srcBytes[i];
    if (7 * i < WIDTH) {
      result |= static_cast<U>(byte & 0x7F) << (7 * i);
    }
    if ((byte & 0x80) == 0) {
      if (p_sizeInBytes != nullptr) {
        *p_sizeInBytes = static_cast<uint8_t>(i + 1);
      }
      return result;
    }
  }
  if (p_sizeInBytes != nullptr) {
    *p_sizeInBytes = 0;
  }
  return 0;
}

MappedInt32 mapInt32(int32_t p_value) {
  const int64_t wide = p_value;
  return wide >= 0 ? static_cast<MappedInt32>(wide) * 2 : static_cast<MappedInt32>(-wide) * 2 + 1;
}

MappedInt64 mapInt64(int64_t p_value) {
  if (p_value >= 0) {
    return static_cast<MappedInt64>(p_value) * 2;
  }
  const uint64_t magnitude = uint64_t{0} - static_cast<uint64_t>(p_value);
  return static_cast<MappedInt64>(magnitude) * 2 + 1;
}

}  // namespace

uint8_t zor_getUInt32Base128SizeInBytes(uint32_t p_value) { return getSizeInBytes(p_value); }

void zor_writeUInt32Base128Bytes(uint8_t* p_dstBytes, uint8_t p_sizeInBytes, uint32_t p_value) {
  ZOR_ASSERT(p_dstBytes != NULL);
  ZOR_ASSERT(p_sizeInBytes <= 5);
  writeBytes(p_dstBytes, p_sizeInBytes, p_value);
}

uint32_t zor_readUInt32Base128Bytes(const uint8_t* p_srcBytes, size_t p_availableBytes, uint8_t* p_sizeInBytes) {
  return readBytes<uint32_t>(p_srcBytes, p_availableBytes, MAXIMUM_BYTES_32, p_sizeInBytes);
}

uint8_t zor_getInt32Base128SizeInBytes(int32_t p_value) { return getSizeInBytes(mapInt32(p_value)); }

void zor_writeInt32Base128Bytes(uint8_t* p_dstBytes, uint8_t p_sizeInBytes, int32_t p_value) {
  ZOR_ASSERT(p_dstBytes != NULL);
  ZOR_ASSERT(p_sizeInBytes <= 5);
  writeBytes(p_dstBytes, p_sizeInBytes, mapInt32(p_value));
}

int32_t zor_readInt32Base128Bytes(const uint8_t* p_srcBytes, size_t p_availableBytes, uint8_t* p_sizeInBytes) {
  const MappedInt32 mapped = readBytes<MappedInt32>(p_srcBytes, p_availableBytes, MAXIMUM_BYTES_32, p_sizeInBytes);
  const MappedInt32 magnitude = mapped >> 1;
  // Formed in unsigned arithmetic and narrowed modulo 2^32, so -2^31 comes back as itself.
  const MappedInt32 value = (mapped & 1) != 0 ? MappedInt32{0} - magnitude : magnitude;
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

uint8_t zor_getUInt64Base128SizeInBytes(uint64_t p_value) { return getSizeInBytes(p_value); }

void zor_writeUInt64Base128Bytes(uint8_t* p_dstBytes, uint8_t p_sizeInBytes, uint64_t p_value) {
  ZOR_ASSERT(p_dstBytes != NULL);
  ZOR_ASSERT(p_sizeInBytes <= 10);
  writeBytes(p_dstBytes, p_sizeInBytes, p_value);
}

uint64_t zor_readUInt64Base128Bytes(const uint8_t* p_srcBytes, size_t p_availableBytes, uint8_t* p_sizeInBytes) {
  return readBytes<uint64_t>(p_srcBytes, p_availableBytes, MAXIMUM_BYTES_64, p_sizeInBytes);
}

uint8_t zor_getInt64Base128SizeInBytes(int64_t p_value) { return getSizeInBytes(mapInt64(p_value)); }

void zor_writeInt64Base128Bytes(uint8_t* p_dstBytes, uint8_t p_sizeInBytes, int64_t p_value) {
  ZOR_ASSERT(p_dstBytes != NULL);
  ZOR_ASSERT(p_sizeInBytes <= 10);
  writeBytes(p_dstBytes, p_sizeInBytes, mapInt64(p_value));
}

int64_t zor_readInt64Base128Bytes(const uint8_t* p_srcBytes, size_t p_availableBytes, uint8_t* p_sizeInBytes) {
  const MappedInt64 mapped = readBytes<MappedInt64>(p_srcBytes, p_availableBytes, MAXIMUM_BYTES_64, p_sizeInBytes);
  const uint64_t magnitude = static_cast<uint64_t>(mapped >> 1);
  const uint64_t value = (mapped & 1) != 0 ? uint64_t{0} - magnitude : magnitude;
  return static_cast<int64_t>(value);
}
