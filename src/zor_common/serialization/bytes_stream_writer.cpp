/*
 * Holds the out-of-line half of the stream: ownership of the output array, the slow append path,
 * the signed 64-bit Base128 form, the Ext form, runs of values and the creation of the block
 * stack. Single values and runs end in writeBytes, which copies in place when the buffer has room
 * and otherwise calls writeBytesGrowing. Both paths add to m_written, the counter from which block
 * sizes are taken, so bytes must not reach the array around them. An output array has to be set
 * before any write that is not empty.
 */
#include "zor_common/serialization/bytes_stream_writer.h"

#include <bit>

#include "zor_common/base/log.h"

// The plain writeSingle and writeMultiple functions copy values straight from memory, so a uint16
// of 0x1234 comes out as 34 12. The Base128 and Ext forms are built with shifts and do not depend
// on this.
static_assert(std::endian::native == std::endian::little,
              "fixed-width values are stored in memory order, which must be the little-endian order of the formats");

namespace zor {

BytesStreamWriter::BytesStreamWriter() : m_data(nullptr), m_written(0), m_blockStarts(nullptr) {}

BytesStreamWriter::~BytesStreamWriter() { clear(); }

// p_data may already hold bytes: new ones go after them, while m_written restarts at 0 and counts
// only what this stream appends. The old array is released before the new one is retained, so the
// caller must keep p_data alive through the call.
bool_t BytesStreamWriter::setOutputData(Array<unsigned char>* p_data) {
  clear();
  if (p_data != nullptr) {
    p_data->addRef();
  }
  m_data = p_data;
  return TRUE;
}

// Without p_addRef the pointer is borrowed, and the stream may drop its own reference at the next
// clear() or setOutputData().
Array<unsigned char>* BytesStreamWriter::getOutputData(bool_t p_addRef) const {
  if (p_addRef && m_data != nullptr) {
    m_data->addRef();
  }
  return m_data;
}

void BytesStreamWriter::clear() {
  if (m_data != nullptr) {
    m_data->release();
    m_data = nullptr;
  }
  delete m_blockStarts;
  m_blockStarts = nullptr;
  // Reset together with the stack, whose entries are positions in this count and mean nothing once
  // it restarts.
  m_written = 0;
}

bool_t BytesStreamWriter::writeBytesGrowing(const void* p_src, size_t p_size, const char* p_function) {
  // Tested before the null check, so an empty write succeeds without an array; writeBytes sends
  // size 0 here too.
  if (p_size == 0) {
    return TRUE;
  }
  if (m_data == nullptr) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, "Internal data is NULL, cannot write anything");
    return FALSE;
  }
  // The array reports nothing when it cannot grow, so the size tells.
  const size_t before = m_data->getSize();
  m_data->pushBackRange(static_cast<const unsigned char*>(p_src), p_size);
  if (m_data->getSize() != before + p_size) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function,
                 "Unable to append %zu bytes to the output data of %zu bytes", p_size, before);
    return FALSE;
  }
  // Counted only once the growth is confirmed: with 10 bytes before and 4 to add, the size must
  // now be exactly 14.
  m_written += p_size;
  return TRUE;
}

bool_t BytesStreamWriter::writeSingleBoolean(const bool_t& p_value) { return writeSingleUInt8(p_value == 1 ? 1 : 0); }
bool_t BytesStreamWriter::writeSingleInt8(const int8_t& p_value) { return writeBytes(&p_value, 1); }
bool_t BytesStreamWriter::writeSingleUInt8(const uint8_t& p_value) { return writeBytes(&p_value, 1); }
bool_t BytesStreamWriter::writeSingleInt16(const int16_t& p_value) { return writeBytes(&p_value, 2); }
bool_t BytesStreamWriter::writeSingleUInt16(const uint16_t& p_value) { return writeBytes(&p_value, 2); }
bool_t BytesStreamWriter::writeSingleInt32(const int32_t& p_value) { return writeBytes(&p_value, 4); }
bool_t BytesStreamWriter::writeSingleUInt32(const uint32_t& p_value) { return writeBytes(&p_value, 4); }
bool_t BytesStreamWriter::writeSingleInt64(const int64_t& p_value) { return writeBytes(&p_value, 8); }
bool_t BytesStreamWriter::writeSingleUInt64(const uint64_t& p_value) { return writeBytes(&p_value, 8); }
bool_t BytesStreamWriter::writeSingleFloat(const float& p_value) { return writeBytes(&p_value, 4); }
bool_t BytesStreamWriter::writeSingleDouble(const double& p_value) { return writeBytes(&p_value, 8); }

namespace {

// The signed 64-bit form is mapped one width up, as the Base128 functions map it, so that the
// most negative value keeps an encoding of its own.
unsigned __int128 mapSigned64(int64_t p_value) {
  return p_value >= 0 ? static_cast<unsigned __int128>(p_value) * 2
                      : static_cast<unsigned __int128>(0u - static_cast<uint64_t>(p_value)) * 2 + 1;
}

}  // namespace

bool_t BytesStreamWriter::writeSingleInt64Base128(const int64_t& p_value, bool_t p_backwards) {
  unsigned __int128 mapped = mapSigned64(p_value);
  uint8_t bytes[MAXIMUM_BASE128_BYTES];
  uint32_t size = 0;
  // Seven bits per byte, lowest group first, with 0x80 marking that more follow. 100 maps to 200
  // and gives C8 01, or 01 C8 backwards. 65 bits need ten groups, which fills the buffer exactly.
  while (mapped >= 0x80) {
    bytes[size++] = static_cast<uint8_t>(mapped) | 0x80;
    mapped >>= 7;
  }
  bytes[size++] = static_cast<uint8_t>(mapped);
  if (p_backwards) {
    for (uint32_t i = 0; i < size / 2; ++i) {
      const uint8_t swapped = bytes[i];
      bytes[i] = bytes[size - 1 - i];
      bytes[size - 1 - i] = swapped;
    }
  }
  return writeBytes(bytes, size);
}

// The result leaves out the prefix byte. 0 still takes one byte; 0xFF takes 1, 0x100 takes 2,
// 0x10000 takes 3 and 0x1000000 takes 4.
uint8_t BytesStreamWriter::getSizeSingleUInt32Ext(const uint32_t& p_value, size_t* p_prefixSize) const {
  if (p_prefixSize != nullptr) {
    *p_prefixSize = 1;
  }
  if (p_value < 0x100) {
    return 1;
  }
  if (p_value <= 0xFFFF) {
    return 2;
  }
  if (p_value <= 0xFFFFFF) {
    return 3;
  }
  return 4;
}

bool_t BytesStreamWriter::writeSingleInt32Ext(const int32_t& p_value) {
  return writeSingleUInt32Ext(static_cast<uint32_t>(p_value));
}

bool_t BytesStreamWriter::writeSingleUInt32Ext(const uint32_t& p_value) {
  const uint8_t size = getSizeSingleUInt32Ext(p_value, nullptr);
  uint8_t bytes[5];
  bytes[0] = static_cast<uint8_t>(size - 1);
  for (uint8_t i = 0; i < size; ++i) {
    // Most significant byte first, unlike the fixed-width writes: 0x1234 has size 2, so the shifts
    // are 8 and 0 and the output is 01 12 34.
    bytes[1 + i] = static_cast<uint8_t>(p_value >> (8 * (size - 1 - i)));
  }
  return writeBytes(bytes, size + 1u);
}

// Goes element by element because each one is normalised to 0 or 1, which a block copy would not
// do.
bool_t BytesStreamWriter::writeMultipleBooleans(uint32_t p_count, const bool_t* p_values) {
  for (uint32_t i = 0; i < p_count; ++i) {
    if (!writeSingleBoolean(p_values[i])) {
      return FALSE;
    }
  }
  return TRUE;
}

// One copy for the whole run: count * width never overflows a size_t for a 32-bit count.
bool_t BytesStreamWriter::writeMultipleInt8(uint32_t p_count, const int8_t* p_values) {
  // A count of 0 succeeds before p_values is read.
  return writeBytes(p_values, p_count * sizeof(int8_t));
}
bool_t BytesStreamWriter::writeMultipleUInt8(uint32_t p_count, const uint8_t* p_values) {
  return writeBytes(p_values, p_count * sizeof(uint8_t));
}
bool_t BytesStreamWriter::writeMultipleInt16(uint32_t p_count, const int16_t* p_values) {
  return writeBytes(p_values, p_count * sizeof(int16_t));
}
bool_t BytesStreamWriter::writeMultipleUInt16(uint32_t p_count, const uint16_t* p_values) {
  return writeBytes(p_values, p_count * sizeof(uint16_t));
}
bool_t BytesStreamWriter::writeMultipleInt32(uint32_t p_count, const int32_t* p_values) {
  return writeBytes(p_values, p_count * sizeof(int32_t));
}
bool_t BytesStreamWriter::writeMultipleUInt32(uint32_t p_count, const uint32_t* p_values) {
  return writeBytes(p_values, p_count * sizeof(uint32_t));
}
bool_t BytesStreamWriter::writeMultipleInt64(uint32_t p_count, const int64_t* p_values) {
  return writeBytes(p_values, p_count * sizeof(int64_t));
}
bool_t BytesStreamWriter::writeMultipleUInt64(uint32_t p_count, const uint64_t* p_values) {
  return writeBytes(p_values, p_count * sizeof(uint64_t));
}
bool_t BytesStreamWriter::writeMultipleFloat(uint32_t p_count, const float* p_values) {
  return writeBytes(p_values, p_count * sizeof(float));
}
bool_t BytesStreamWriter::writeMultipleDouble(uint32_t p_count, const double* p_values) {
  return writeBytes(p_values, p_count * sizeof(double));
}

// Encoded lengths vary, so values are appended one at a time. On failure the values before the
// refused one stay in the output and in m_written: FALSE does not mean that nothing was written.
bool_t BytesStreamWriter::writeMultipleInt16Base128(uint32_t p_count, const int16_t* p_values) {
  for (uint32_t i = 0; i < p_count; ++i) {
    if (!writeSingleInt16Base128(p_values[i], FALSE)) {
      ZOR_LOG_WARN("Unable to write %u int16 in base128, stopped at value %d", p_count, p_values[i]);
      return FALSE;
    }
  }
  return TRUE;
}
bool_t BytesStreamWriter::writeMultipleUInt16Base128(uint32_t p_count, const uint16_t* p_values) {
  for (uint32_t i = 0; i < p_count; ++i) {
    if (!writeSingleUInt16Base128(p_values[i], FALSE)) {
      ZOR_LOG_WARN("Unable to write %u uint16 in base128, stopped at value %u", p_count, p_values[i]);
      return FALSE;
    }
  }
  return TRUE;
}
bool_t BytesStreamWriter::writeMultipleInt32Base128(uint32_t p_count, const int32_t* p_values) {
  for (uint32_t i = 0; i < p_count; ++i) {
    if (!writeSingleInt32Base128(p_values[i], FALSE)) {
      ZOR_LOG_WARN("Unable to write %u int32 in base128, stopped at value %d", p_count, p_values[i]);
      return FALSE;
    }
  }
  return TRUE;
}
bool_t BytesStreamWriter::writeMultipleUInt32Base128(uint32_t p_count, const uint32_t* p_values) {
  for (uint32_t i = 0; i < p_count; ++i) {
    if (!writeSingleUInt32Base128(p_values[i], FALSE)) {
      ZOR_LOG_WARN("Unable to write %u uint32 in base128, stopped at value %u", p_count, p_values[i]);
      return FALSE;
    }
  }
  return TRUE;
}
bool_t BytesStreamWriter::writeMultipleInt64Base128(uint32_t p_count, const int64_t* p_values) {
  for (uint32_t i = 0; i < p_count; ++i) {
    if (!writeSingleInt64Base128(p_values[i], FALSE)) {
      // The cast matches %lld whatever type int64_t is on the platform.
      ZOR_LOG_WARN("Unable to write %u int64 in base128, stopped at value %lld", p_count,
                   static_cast<long long>(p_values[i]));
      return FALSE;
    }
  }
  return TRUE;
}
bool_t BytesStreamWriter::writeMultipleUInt64Base128(uint32_t p_count, const uint64_t* p_values) {
  for (uint32_t i = 0; i < p_count; ++i) {
    if (!writeSingleUInt64Base128(p_values[i], FALSE)) {
      ZOR_LOG_WARN("Unable to write %u uint64 in base128, stopped at value %llu", p_count,
                   static_cast<unsigned long long>(p_values[i]));
      return FALSE;
    }
  }
  return TRUE;
}

// Runs only while there is no stack; ending blocks keeps the stack, so it runs again only after
// clear().
bool_t BytesStreamWriter::beginFirstBlock() {
  m_blockStarts = new Array<unsigned long>();
  m_blockStarts->setAllocationModel(Array<unsigned long>::ALLOC_CONDITION_GROW_ONLY,
                                    Array<unsigned long>::ALLOC_STEP_POWER_OF_TWO);
  // The start is a position in m_written: a block begun at 20 and ended at 150 gets size 130,
  // written as 01 82, and those two bytes count towards the block around it.
  m_blockStarts->Array<unsigned long>::pushBack(m_written);
  // The size is checked because pushBack's outcome is visible only there.
  return m_blockStarts->Array<unsigned long>::getSize() == 1 ? TRUE : FALSE;
}

}  // namespace zor
