// Reads back what BytesStreamWriter writes, forwards from any position or backwards towards the
// start, and locates the items of a region from its end: a region (the whole input, or one item
// located before) is walked from its last byte down, each item delimited by its type (fixed-width
// values by their size, blocks by their trailing reversed size), and the items are then visited
// by index in file order. Reads within a located item are bounded by that item, so a malformed
// size never lets a read run into the bytes of a neighbour. Base128 values take at most 5 bytes
// (10 for 64-bit values); longer or truncated ones fail.
//
// A plain class embedded by value in its owner; it holds the input array as a counted reference.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/serialization/raw_type_enum.h"

namespace zor {

// One entry of the reading-block stack: a located item, or the closing entry of a group
// (m_start 0, m_size the number of items of the group).
struct ReadingBlock {
  // The item's first byte; for a reversed Base128 item its last byte, where reading begins.
  uint64_t m_start;
  uint64_t m_size;
  // A reversed Base128 item, read backwards from m_start.
  bool_t m_reversed;
};

class BytesStreamReader {
 public:
  BytesStreamReader();
  virtual ~BytesStreamReader();
  BytesStreamReader(const BytesStreamReader&) = delete;
  BytesStreamReader& operator=(const BytesStreamReader&) = delete;

  // Clears the stream, then holds p_data (retained; null allowed). Reading starts at byte 0.
  bool_t setInputData(Array<unsigned char>* p_data);
  // Not retained.
  Array<unsigned char>* getInputData() const;
  // Releases the array and forgets every group.
  void clear();

  // Size bytes from the current position on; a read that does not fit leaves the position.
  [[nodiscard]] bool_t readBytes(void* p_dst, size_t p_size);
  // The same copy, then the position moves back by p_size (to just before the readable range at
  // the least).
  [[nodiscard]] bool_t readBytesBackwards(void* p_dst, size_t p_size);

  // A boolean byte reads as 1 when it is not 0.
  [[nodiscard]] bool_t readSingleBoolean(bool_t& p_value);
  [[nodiscard]] bool_t readSingleInt8(int8_t& p_value);
  [[nodiscard]] bool_t readSingleUInt8(uint8_t& p_value);
  [[nodiscard]] bool_t readSingleInt16(int16_t& p_value);
  [[nodiscard]] bool_t readSingleUInt16(uint16_t& p_value);
  [[nodiscard]] bool_t readSingleInt32(int32_t& p_value);
  [[nodiscard]] bool_t readSingleUInt32(uint32_t& p_value);
  [[nodiscard]] bool_t readSingleInt64(int64_t& p_value);
  [[nodiscard]] bool_t readSingleUInt64(uint64_t& p_value);
  [[nodiscard]] bool_t readSingleFloat(float& p_value);
  [[nodiscard]] bool_t readSingleDouble(double& p_value);

  // Base128 values; with p_backwards the bytes are taken from the current position down. The
  // 8- and 16-bit forms read a 32-bit value and keep its low bits; the boolean form reads an
  // unsigned value and yields 1 when it is not 0; the float form converts a signed 32-bit value,
  // the double form a signed 64-bit one. A failed read leaves the value untouched and the
  // position after the bytes it looked at.
  [[nodiscard]] bool_t readSingleBooleanBase128(bool_t& p_value, bool_t p_backwards);
  [[nodiscard]] bool_t readSingleInt8Base128(int8_t& p_value, bool_t p_backwards);
  [[nodiscard]] bool_t readSingleUInt8Base128(uint8_t& p_value, bool_t p_backwards);
  [[nodiscard]] bool_t readSingleInt16Base128(int16_t& p_value, bool_t p_backwards);
  [[nodiscard]] bool_t readSingleUInt16Base128(uint16_t& p_value, bool_t p_backwards);
  [[nodiscard]] bool_t readSingleInt32Base128(int32_t& p_value, bool_t p_backwards);
  [[nodiscard]] bool_t readSingleUInt32Base128(uint32_t& p_value, bool_t p_backwards);
  [[nodiscard]] bool_t readSingleInt64Base128(int64_t& p_value, bool_t p_backwards);
  [[nodiscard]] bool_t readSingleUInt64Base128(uint64_t& p_value, bool_t p_backwards);
  // The low 64 bits of any code that the signed 64-bit read takes: the unsigned value of every
  // code of up to 64 bits, and of the one wider code, the signed code of the most negative 64-bit
  // value, what remains of it in 64 bits. For readers that do not know whether a value was written
  // signed.
  [[nodiscard]] bool_t readSingleUInt64Base128LowBits(uint64_t& p_value, bool_t p_backwards);
  [[nodiscard]] bool_t readSingleFloatBase128(float& p_value, bool_t p_backwards);
  [[nodiscard]] bool_t readSingleDoubleBase128(double& p_value, bool_t p_backwards);

  // The count byte holds n - 1 in its low 7 bits (further bytes follow it while bit 7 is set and
  // are skipped); of the n value bytes, most significant first, the last four remain.
  [[nodiscard]] bool_t readSingleInt32Ext(int32_t& p_value);
  [[nodiscard]] bool_t readSingleUInt32Ext(uint32_t& p_value);

  [[nodiscard]] bool_t readMultipleBooleans(uint32_t p_count, bool_t* p_values);
  [[nodiscard]] bool_t readMultipleInt8(uint32_t p_count, int8_t* p_values);
  [[nodiscard]] bool_t readMultipleUInt8(uint32_t p_count, uint8_t* p_values);
  [[nodiscard]] bool_t readMultipleInt16(uint32_t p_count, int16_t* p_values);
  [[nodiscard]] bool_t readMultipleUInt16(uint32_t p_count, uint16_t* p_values);
  [[nodiscard]] bool_t readMultipleInt32(uint32_t p_count, int32_t* p_values);
  [[nodiscard]] bool_t readMultipleUInt32(uint32_t p_count, uint32_t* p_values);
  [[nodiscard]] bool_t readMultipleInt64(uint32_t p_count, int64_t* p_values);
  [[nodiscard]] bool_t readMultipleUInt64(uint32_t p_count, uint64_t* p_values);
  [[nodiscard]] bool_t readMultipleFloat(uint32_t p_count, float* p_values);
  [[nodiscard]] bool_t readMultipleDouble(uint32_t p_count, double* p_values);

  // Forward Base128 values; a count of 0 succeeds at once.
  [[nodiscard]] bool_t readMultipleBooleanBase128(uint32_t p_count, bool_t* p_values);
  [[nodiscard]] bool_t readMultipleInt8Base128(uint32_t p_count, int8_t* p_values);
  [[nodiscard]] bool_t readMultipleUInt8Base128(uint32_t p_count, uint8_t* p_values);
  [[nodiscard]] bool_t readMultipleInt16Base128(uint32_t p_count, int16_t* p_values);
  [[nodiscard]] bool_t readMultipleUInt16Base128(uint32_t p_count, uint16_t* p_values);
  [[nodiscard]] bool_t readMultipleInt32Base128(uint32_t p_count, int32_t* p_values);
  [[nodiscard]] bool_t readMultipleUInt32Base128(uint32_t p_count, uint32_t* p_values);
  [[nodiscard]] bool_t readMultipleInt64Base128(uint32_t p_count, int64_t* p_values);
  [[nodiscard]] bool_t readMultipleUInt64Base128(uint32_t p_count, uint64_t* p_values);
  [[nodiscard]] bool_t readMultipleFloatBase128(uint32_t p_count, float* p_values);
  [[nodiscard]] bool_t readMultipleDoubleBase128(uint32_t p_count, double* p_values);

  // Begins a group over the whole input when no group is open, otherwise over the item chosen
  // last with readFromBlockIndex; the position goes to the region's last byte.
  [[nodiscard]] bool_t beginGroupOfBlocks();
  // Locates the item of type p_type that ends at the position and steps before it. Items are
  // pushed from the region's last to its first. An item that would begin before the region, or
  // an unknown type, fails and pushes nothing.
  [[nodiscard]] bool_t pushBlock(RawTypeEnum p_type);
  // Closes the group; the position returns to the region's last byte.
  void endGroupOfBlocks();
  // Moves to the p_index-th item of the group closed last, counted in file order from 0; reads
  // are then bounded by that item.
  [[nodiscard]] bool_t readFromBlockIndex(size_t p_index);
  // The size of the item chosen by the last readFromBlockIndex: a block's content without its
  // length.
  uint64_t getSelectedBlockSize() const { return m_selectedBlockSize; }
  // Drops the group closed last; the enclosing group becomes the current one again.
  [[nodiscard]] bool_t popGroupOfBlocks();

 private:
  // The readable range: the item chosen last, else the whole input (empty without an array).
  // The input is a plain array: its size is taken without the table of operations, as every
  // read takes it.
  uint64_t getRangeBegin() const { return m_ranged ? m_rangeBegin : 0; }
  uint64_t getRangeEnd() const {
    const uint64_t size = m_data != nullptr ? m_data->Array<unsigned char>::getSize() : 0;
    return m_ranged && m_rangeEnd < size ? m_rangeEnd : size;
  }
  // Whether p_size bytes from the position lie in the readable range.
  bool_t isReadable(size_t p_size) const {
    if (m_data == nullptr) {
      return FALSE;
    }
    const uint64_t end = getRangeEnd();
    return m_position >= 0 && static_cast<uint64_t>(m_position) >= getRangeBegin() &&
           static_cast<uint64_t>(m_position) <= end && p_size <= end - static_cast<uint64_t>(m_position);
  }
  // The checks of both byte reads; logs the reason of a refusal in the name of p_function.
  bool_t canRead(size_t p_size, const char* p_function) {
    return isReadable(p_size) ? TRUE : refuseRead(p_size, p_function);
  }
  // A reversed Base128 code of one byte at the position: the byte, the position moved before it;
  // -1, with nothing moved, for a longer code or a position outside the readable range.
  int takeLastByteOfCode() {
    if (!isReadable(1)) {
      return -1;
    }
    const unsigned char byte = m_data->Array<unsigned char>::getData()[m_position];
    if ((byte & 0x80) != 0) {
      return -1;
    }
    --m_position;
    return byte;
  }
  // canRead's refusal, logged.
  [[gnu::cold]] bool_t refuseRead(size_t p_size, const char* p_function);
  // The bytes of one Base128 value into p_bytes (at most p_maximum), first byte first, moving the
  // position past them; returns their count (0 when no byte could be read).
  size_t takeBase128Bytes(uint8_t* p_bytes, size_t p_maximum, bool_t p_backwards);
  // Logs in the name of p_function, the public operation.
  template <typename V>
  [[nodiscard]] bool_t readBase128(V& p_value, bool_t p_backwards, const char* p_function);

  Array<unsigned char>* m_data;
  // The next byte to read; -1 before the first byte.
  int64_t m_position;
  // The last byte of the current group's region, where endGroupOfBlocks returns to.
  int64_t m_groupEnd;
  // The stack index and the size of the entry chosen by the last readFromBlockIndex.
  uint64_t m_selectedBlock;
  uint64_t m_selectedBlockSize;
  // The entries of the current group, its closing entry included once it is closed.
  uint64_t m_groupCount;
  // Made by the first group; only grows.
  Array<ReadingBlock>* m_blocks;
  // The readable range [m_rangeBegin, m_rangeEnd) while m_ranged; the whole input otherwise.
  bool_t m_ranged;
  uint64_t m_rangeBegin;
  uint64_t m_rangeEnd;
};

}  // namespace zor
