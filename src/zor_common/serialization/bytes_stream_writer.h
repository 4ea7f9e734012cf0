// Appends primitive values to a byte array in the encodings every binary object format shares:
// fixed-width values little-endian, one-byte booleans, Base128 integers (signed ones with the
// sign in bit 0), the Ext form of 32-bit integers, and blocks (content followed by its size as a
// reversed Base128 value, so that a reader finds a block from its end). A plain class embedded by
// value in its owner; it holds the output array as a counted reference.
#pragma once

#include <cstddef>
#include <cstdint>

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
  [[nodiscard]] bool_t writeBytes(const void* p_src, size_t p_size) {
    // A document is mostly small appends that fit the buffer: those stay inline.
    if (m_data != nullptr && p_size != 0 &&
        m_data->appendWithinCapacity(static_cast<const unsigned char*>(p_src), p_size)) {
      m_written += p_size;
      return TRUE;
    }
    return writeBytesGrowing(p_src, p_size, ZOR_FUNCTION);
  }

  // writeBytes of bytes that the buffer has room for as it is; false, with nothing written or
  // logged, where it has not, so a caller can write the same bytes the long way instead.
  [[nodiscard]] bool_t writeBytesWithinCapacity(const void* p_src, size_t p_size) {
    if (m_data == nullptr || !m_data->appendWithinCapacity(static_cast<const unsigned char*>(p_src), p_size)) {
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

  // 16-bit values take the 32-bit encoding. With p_backwards the bytes come out last first.
  [[nodiscard]] bool_t writeSingleInt16Base128(const int16_t& p_value, bool_t p_backwards);
  [[nodiscard]] bool_t writeSingleUInt16Base128(const uint16_t& p_value, bool_t p_backwards);
  [[nodiscard]] bool_t writeSingleInt32Base128(const int32_t& p_value, bool_t p_backwards);
  [[nodiscard]] bool_t writeSingleUInt32Base128(const uint32_t& p_value, bool_t p_backwards);
  [[nodiscard]] bool_t writeSingleInt64Base128(const int64_t& p_value, bool_t p_backwards);
  [[nodiscard]] bool_t writeSingleUInt64Base128(const uint64_t& p_value, bool_t p_backwards);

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

  // Blocks nest: an outer block's size counts the inner blocks with their size fields.
  [[nodiscard]] bool_t beginBlock();
  // Writes the size of the innermost open block's content (the whole byte count when none is
  // open) as a reversed Base128 value.
  [[nodiscard]] bool_t endBlock();

 private:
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
