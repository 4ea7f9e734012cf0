// Appends primitive values to a byte array in the encodings every binary object format shares:
// fixed-width values little-endian, one-byte booleans, Base128 integers (signed ones with the
// sign in bit 0), the Ext form of 32-bit integers, and blocks (content followed by its size as a
// reversed Base128 value, so that a reader finds a block from its end). A plain class embedded by
// value in its owner; it holds the output array as a counted reference.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"

namespace zor {

class BytesStreamWriter {
 public:
  BytesStreamWriter();
  virtual ~BytesStreamWriter();
  BytesStreamWriter(const BytesStreamWriter&) = delete;
  BytesStreamWriter& operator=(const BytesStreamWriter&) = delete;

  // Clears the stream, then holds p_data (retained; null leaves the stream without output).
  bool_t setOutputData(Array<unsigned char>* p_data);
  // Retained for the caller when p_addRef is true and there is an array.
  Array<unsigned char>* getOutputData(bool_t p_addRef) const;
  // Releases the array and forgets every open block; the byte count restarts at 0.
  void clear();

  // Every write ends here. Size 0 succeeds even without an array; an array that does not take
  // all the bytes (bound fixed-size data, a refused allocation) fails and counts nothing.
  [[nodiscard, gnu::always_inline]] bool_t writeBytes(const void* p_src, size_t p_size) {
    // A document is mostly small appends that fit the buffer: those stay inline.
    if (p_size != 0 && appendWithinCapacity(p_src, p_size)) {
      m_written += p_size;
      return TRUE;
    }
    return writeBytesGrowing(p_src, p_size, ZOR_FUNCTION);
  }

  // writeBytes of bytes that the buffer has room for as it is; false, with nothing written or
  // logged, where it has not, so a caller can write the same bytes the long way instead.
  [[nodiscard, gnu::always_inline]] bool_t writeBytesWithinCapacity(const void* p_src, size_t p_size) {
    if (!appendWithinCapacity(p_src, p_size)) {
      return FALSE;
    }
    m_written += p_size;
    return TRUE;
  }

  // A boolean is written as 1 only when it holds exactly 1, as 0 otherwise.
  [[nodiscard]] bool_t writeSingleBoolean(const bool_t& p_value);
  [[nodiscard]] bool_t writeSingleInt8(const int8_t& p_value);
  [[nodiscard]] bool_t writeSingleUInt8(const uint8_t& p_value);
  [[nodiscard]] bool_t writeSingleInt16(const int16_t& p_value);
  [[nodiscard]] bool_t writeSingleUInt16(const uint16_t& p_value);
  [[nodiscard]] bool_t writeSingleInt32(const int32_t& p_value);
  [[nodiscard]] bool_t writeSingleUInt32(const uint32_t& p_value);
  [[nodiscard]] bool_t writeSingleInt64(const int64_t& p_value);
  [[nodiscard]] bool_t writeSingleUInt64(const uint64_t& p_value);
  [[nodiscard]] bool_t writeSingleFloat(const float& p_value);
  [[nodiscard]] bool_t writeSingleDouble(const double& p_value);

  // 16-bit values take the 32-bit encoding. With p_backwards the bytes come out last first. The
  // signed forms are mapped one width up (the sign in bit 0), so that the most negative value
  // keeps an encoding of its own. Inline: a document writes a few of them for every value.
  [[nodiscard]] bool_t writeSingleInt16Base128(const int16_t& p_value, bool_t p_backwards) {
    return writeMappedBase128(mapSigned(static_cast<int32_t>(p_value)), p_backwards);
  }
  [[nodiscard]] bool_t writeSingleUInt16Base128(const uint16_t& p_value, bool_t p_backwards) {
    return writeMappedBase128(static_cast<uint64_t>(p_value), p_backwards);
  }
  [[nodiscard]] bool_t writeSingleInt32Base128(const int32_t& p_value, bool_t p_backwards) {
    return writeMappedBase128(mapSigned(p_value), p_backwards);
  }
  [[nodiscard]] bool_t writeSingleUInt32Base128(const uint32_t& p_value, bool_t p_backwards) {
    return writeMappedBase128(static_cast<uint64_t>(p_value), p_backwards);
  }
  // The mapped 64-bit value takes 65 bits: made out of line, where it is rare.
  [[nodiscard]] bool_t writeSingleInt64Base128(const int64_t& p_value, bool_t p_backwards);
  [[nodiscard]] bool_t writeSingleUInt64Base128(const uint64_t& p_value, bool_t p_backwards) {
    return writeMappedBase128(p_value, p_backwards);
  }

  // The number of value bytes of the Ext form (1 to 4); the Ext form's count prefix is one byte,
  // which is stored through p_prefixSize when it is not null. Writes nothing.
  uint8_t getSizeSingleUInt32Ext(const uint32_t& p_value, size_t* p_prefixSize) const;
  // A count byte (n - 1), then the n low-order bytes, most significant first. A negative value
  // keeps its bit pattern and so takes 4 bytes.
  [[nodiscard]] bool_t writeSingleInt32Ext(const int32_t& p_value);
  [[nodiscard]] bool_t writeSingleUInt32Ext(const uint32_t& p_value);

  [[nodiscard]] bool_t writeMultipleBooleans(uint32_t p_count, const bool_t* p_values);
  [[nodiscard]] bool_t writeMultipleInt8(uint32_t p_count, const int8_t* p_values);
  [[nodiscard]] bool_t writeMultipleUInt8(uint32_t p_count, const uint8_t* p_values);
  [[nodiscard]] bool_t writeMultipleInt16(uint32_t p_count, const int16_t* p_values);
  [[nodiscard]] bool_t writeMultipleUInt16(uint32_t p_count, const uint16_t* p_values);
  [[nodiscard]] bool_t writeMultipleInt32(uint32_t p_count, const int32_t* p_values);
  [[nodiscard]] bool_t writeMultipleUInt32(uint32_t p_count, const uint32_t* p_values);
  [[nodiscard]] bool_t writeMultipleInt64(uint32_t p_count, const int64_t* p_values);
  [[nodiscard]] bool_t writeMultipleUInt64(uint32_t p_count, const uint64_t* p_values);
  [[nodiscard]] bool_t writeMultipleFloat(uint32_t p_count, const float* p_values);
  [[nodiscard]] bool_t writeMultipleDouble(uint32_t p_count, const double* p_values);

  // Forward Base128 values; a count of 0 succeeds at once.
  [[nodiscard]] bool_t writeMultipleInt16Base128(uint32_t p_count, const int16_t* p_values);
  [[nodiscard]] bool_t writeMultipleUInt16Base128(uint32_t p_count, const uint16_t* p_values);
  [[nodiscard]] bool_t writeMultipleInt32Base128(uint32_t p_count, const int32_t* p_values);
  [[nodiscard]] bool_t writeMultipleUInt32Base128(uint32_t p_count, const uint32_t* p_values);
  [[nodiscard]] bool_t writeMultipleInt64Base128(uint32_t p_count, const int64_t* p_values);
  [[nodiscard]] bool_t writeMultipleUInt64Base128(uint32_t p_count, const uint64_t* p_values);

  // Blocks nest: an outer block's size counts the inner blocks with their size fields. Every value
  // of a structure or an object is a block, so both stay inline; the stack is this stream's own
  // plain array, its operations called without the table.
  [[nodiscard]] bool_t beginBlock() {
    if (m_blockStarts == nullptr) {
      return beginFirstBlock();
    }
    const size_t open = m_blockStarts->Array<unsigned long>::getSize();
    m_blockStarts->Array<unsigned long>::pushBack(m_written);
    return m_blockStarts->Array<unsigned long>::getSize() == open + 1 ? TRUE : FALSE;
  }
  // Writes the size of the innermost open block's content (the whole byte count when none is
  // open) as a reversed Base128 value.
  [[nodiscard]] bool_t endBlock() {
    const uint64_t start = m_blockStarts != nullptr ? m_blockStarts->Array<unsigned long>::popBack() : 0;
    return writeMappedBase128(m_written - start, TRUE);
  }

 private:
  // The longest Base128 code written: a 64-bit value, or the 65-bit mapping of a signed one.
  static constexpr size_t MAXIMUM_BASE128_BYTES = 10;

  static uint64_t mapSigned(int32_t p_value) {
    return p_value >= 0 ? static_cast<uint64_t>(p_value) * 2
                        : static_cast<uint64_t>(0u - static_cast<uint32_t>(p_value)) * 2 + 1;
  }
  // The bytes of zor_write*Base128Bytes at the size zor_get*Base128SizeInBytes gives, made here
  // without the calls, in one append for the whole value, so a value is either written whole or
  // not at all.
  [[nodiscard, gnu::always_inline]] bool_t writeMappedBase128(uint64_t p_mapped, bool_t p_backwards) {
    // Most values (lengths, block sizes, small numbers) take one byte, the same either way.
    if (p_mapped < 0x80) {
      const uint8_t byte = static_cast<uint8_t>(p_mapped);
      return writeBytes(&byte, 1);
    }
    uint8_t bytes[MAXIMUM_BASE128_BYTES];
    uint32_t size = 0;
    while (p_mapped >= 0x80) {
      bytes[size++] = static_cast<uint8_t>(p_mapped) | 0x80;
      p_mapped >>= 7;
    }
    bytes[size++] = static_cast<uint8_t>(p_mapped);
    if (p_backwards) {
      for (uint32_t i = 0; i < size / 2; ++i) {
        const uint8_t swapped = bytes[i];
        bytes[i] = bytes[size - 1 - i];
        bytes[size - 1 - i] = swapped;
      }
    }
    // A size the compiler knows lets the append copy the bytes without a call of memcpy.
    switch (size) {
      case 2:
        return writeBytes(bytes, 2);
      case 3:
        return writeBytes(bytes, 3);
      default:
        return writeBytes(bytes, size);
    }
  }
  // The array's appendWithinCapacity, made here for the grow-only buffers the serializers write
  // into: a capacity compare, the copy and the new size, all inline, so that the copy of a piece
  // whose size the caller's compiler knows is a store. Other models, and a source inside the
  // buffer, are left to the array.
  [[gnu::always_inline]] bool_t appendWithinCapacity(const void* p_src, size_t p_size) {
    typedef Array<unsigned char> Bytes;
    Bytes* const data = m_data;
    if (data == nullptr || p_src == nullptr) {
      return FALSE;
    }
    const unsigned char* const source = static_cast<const unsigned char*>(p_src);
    if (data->Bytes::getAllocCondition() == Bytes::ALLOC_CONDITION_GROW_ONLY) {
      const size_t size = data->Bytes::getSize();
      const size_t capacity = data->Bytes::getAllocatedSize();
      unsigned char* const buffer = data->Bytes::getData();
      const uintptr_t begin = reinterpret_cast<uintptr_t>(buffer);
      const uintptr_t from = reinterpret_cast<uintptr_t>(source);
      if (buffer != nullptr && p_size <= capacity - size && (from >= begin + capacity || from + p_size <= begin)) {
        copyPiece(buffer + size, source, p_size);
        data->Bytes::setOverridePosition(size + p_size);
        return TRUE;
      }
    }
    return data->appendWithinCapacity(source, p_size);
  }
  // memcpy of a piece, a short one (a value, a short text's block, an object header) in two
  // overlapping copies of a fixed width rather than a call.
  [[gnu::always_inline]] static void copyPiece(unsigned char* p_to, const unsigned char* p_from, size_t p_size) {
    // A size the compiler knows is copied as it is, with none of the branches below.
    if (__builtin_constant_p(p_size)) {
      std::memcpy(p_to, p_from, p_size);
    } else if (p_size >= 8 && p_size <= 16) {
      std::memcpy(p_to, p_from, 8);
      std::memcpy(p_to + p_size - 8, p_from + p_size - 8, 8);
    } else if (p_size > 16 && p_size <= 32) {
      std::memcpy(p_to, p_from, 16);
      std::memcpy(p_to + p_size - 16, p_from + p_size - 16, 16);
    } else if (p_size > 32 && p_size <= 64) {
      for (size_t i = 0; i + 16 < p_size; i += 16) {
        std::memcpy(p_to + i, p_from + i, 16);
      }
      std::memcpy(p_to + p_size - 16, p_from + p_size - 16, 16);
    } else if (p_size >= 4 && p_size < 8) {
      std::memcpy(p_to, p_from, 4);
      std::memcpy(p_to + p_size - 4, p_from + p_size - 4, 4);
    } else if (p_size < 4) {
      for (size_t i = 0; i < p_size; ++i) {
        p_to[i] = p_from[i];
      }
    } else {
      std::memcpy(p_to, p_from, p_size);
    }
  }
  // beginBlock of the first block: makes the stack.
  [[nodiscard]] bool_t beginFirstBlock();
  // writeBytes where the bytes do not fit the buffer as it is, or there is nothing to write to;
  // its refusals are logged in the name of p_function.
  [[nodiscard]] bool_t writeBytesGrowing(const void* p_src, size_t p_size, const char* p_function);

  Array<unsigned char>* m_data;
  // Bytes appended since the array was set or the stream cleared; block sizes are differences.
  uint64_t m_written;
  // Byte counts at which the open blocks began; made on the first block, only grows.
  Array<unsigned long>* m_blockStarts;
};

}  // namespace zor
