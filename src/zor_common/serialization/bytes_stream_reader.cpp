/*
 * Turns the bytes of a shared input array back into values and finds the items of a region by
 * working from its end. Fixed-width reads pass one range check and copy bytes in memory order;
 * Base128 reads first gather the bytes of one code, in either direction, and then hand them to the
 * decoder for their width. These paths share one position and one readable range. To visit items,
 * a caller sets the input, begins a group, pushes the item types from last to first, ends the
 * group and then chooses items by index. Choosing an item narrows the readable range to it, which
 * is also what lets a nested group begin inside it.
 */
#include "zor_common/serialization/bytes_stream_reader.h"

#include <bit>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/serialization/base128.h"

static_assert(std::endian::native == std::endian::little,
              "fixed-width values are read in memory order, which must be the little-endian order of the formats");

namespace zor {

namespace {

// The bounded decoders by the width of the value read; the narrower forms read 32-bit values.
template <typename V>
struct Base128Decoder;

template <>
struct Base128Decoder<uint32_t> {
  // Each byte carries 7 bits of the value, so four bytes would hold only 28 bits and a 32-bit
  // value needs up to five. The 64-bit forms need ten in the same way, as nine bytes stop at 63
  // bits.
  static constexpr size_t MAXIMUM_BYTES = 5;
  static uint32_t decode(const uint8_t* p_bytes, size_t p_count, uint8_t* p_size) {
    return zor_readUInt32Base128Bytes(p_bytes, p_count, p_size);
  }
};
template <>
struct Base128Decoder<int32_t> {
  static constexpr size_t MAXIMUM_BYTES = 5;
  static int32_t decode(const uint8_t* p_bytes, size_t p_count, uint8_t* p_size) {
    return zor_readInt32Base128Bytes(p_bytes, p_count, p_size);
  }
};
template <>
struct Base128Decoder<uint64_t> {
  static constexpr size_t MAXIMUM_BYTES = 10;
  static uint64_t decode(const uint8_t* p_bytes, size_t p_count, uint8_t* p_size) {
    return zor_readUInt64Base128Bytes(p_bytes, p_count, p_size);
  }
};
template <>
struct Base128Decoder<int64_t> {
  static constexpr size_t MAXIMUM_BYTES = 10;
  static int64_t decode(const uint8_t* p_bytes, size_t p_count, uint8_t* p_size) {
    return zor_readInt64Base128Bytes(p_bytes, p_count, p_size);
  }
};

// The longest variable-length code: ten bytes carry 64 bits and the sign bit of the signed form.
constexpr size_t MAXIMUM_BASE128_CODE_BYTES = 10;

}  // namespace

BytesStreamReader::BytesStreamReader()
    : m_data(nullptr),
      m_position(0),
      m_groupEnd(0),
      m_selectedBlock(0),
      m_selectedBlockSize(0),
      m_groupCount(0),
      m_blocks(nullptr),
      m_ranged(FALSE),
      m_rangeBegin(0),
      m_rangeEnd(0) {}

BytesStreamReader::~BytesStreamReader() { clear(); }

// The new array is retained before the old one is released. When p_data is the array already held,
// releasing first could drop its last reference and destroy it before it is stored again.
bool_t BytesStreamReader::setInputData(Array<unsigned char>* p_data) {
  if (p_data != nullptr) {
    p_data->addRef();
  }
  clear();
  m_data = p_data;
  return TRUE;
}

Array<unsigned char>* BytesStreamReader::getInputData() const { return m_data; }

void BytesStreamReader::clear() {
  if (m_data != nullptr) {
    m_data->release();
    m_data = nullptr;
  }
  // The group stack describes offsets in the released array, so it goes too; the next
  // beginGroupOfBlocks makes a new one.
  delete m_blocks;
  m_blocks = nullptr;
  m_position = 0;
  m_groupEnd = 0;
  m_selectedBlock = 0;
  m_selectedBlockSize = 0;
  m_groupCount = 0;
  m_ranged = FALSE;
  m_rangeBegin = 0;
  m_rangeEnd = 0;
}

// Reached only after isReadable has said no, and the result is FALSE on both paths. A reader
// without input warns, while running past the range logs at debug level only. A position of -1,
// just before the first byte, is printed as the largest unsigned 64-bit number.
bool_t BytesStreamReader::refuseRead(size_t p_size, const char* p_function) {
  if (m_data == nullptr) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, "Unable to read bytes, internal data is NULL");
    return FALSE;
  }
  zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::DEBUG, p_function,
               "Unable to read bytes, current position: %llu plus reading size: %llu greater than data size: %llu",
               static_cast<unsigned long long>(m_position), static_cast<unsigned long long>(p_size),
               static_cast<unsigned long long>(getRangeEnd()));
  return FALSE;
}

bool_t BytesStreamReader::readBytes(void* p_dst, size_t p_size) {
  if (!canRead(p_size, ZOR_FUNCTION)) {
    return FALSE;
  }
  // A read of 0 bytes still has to pass the range check, but it skips memcpy, so p_dst may be null
  // then.
  if (p_size != 0) {
    memcpy(p_dst, m_data->Array<unsigned char>::getData() + m_position, p_size);
  }
  m_position += static_cast<int64_t>(p_size);
  return TRUE;
}

// Only the position moves backwards: the copy still takes p_size bytes from the position upwards,
// in file order. For a single byte, as the Base128 code uses it, this amounts to reading a byte
// and stepping down.
bool_t BytesStreamReader::readBytesBackwards(void* p_dst, size_t p_size) {
  if (!canRead(p_size, ZOR_FUNCTION)) {
    return FALSE;
  }
  if (p_size != 0) {
    memcpy(p_dst, m_data->Array<unsigned char>::getData() + m_position, p_size);
  }
  // Never further back than just before the readable range.
  const int64_t floor = static_cast<int64_t>(getRangeBegin()) - 1;
  // With a range that begins at 0 the floor is -1. From position 5 a read of 2 bytes gives 6 > 2
  // and moves to 3; from position 1 a read of 4 bytes gives 2 > 4, which is false, so the position
  // stops at -1.
  m_position = static_cast<uint64_t>(m_position - floor) > p_size ? m_position - static_cast<int64_t>(p_size) : floor;
  return TRUE;
}

bool_t BytesStreamReader::readSingleBoolean(bool_t& p_value) {
  uint8_t byte = 0;
  if (!readBytes(&byte, 1)) {
    return FALSE;
  }
  p_value = byte != 0 ? 1 : 0;
  return TRUE;
}
bool_t BytesStreamReader::readSingleInt8(int8_t& p_value) { return readBytes(&p_value, 1); }
bool_t BytesStreamReader::readSingleUInt8(uint8_t& p_value) { return readBytes(&p_value, 1); }
bool_t BytesStreamReader::readSingleInt16(int16_t& p_value) { return readBytes(&p_value, 2); }
bool_t BytesStreamReader::readSingleUInt16(uint16_t& p_value) { return readBytes(&p_value, 2); }
bool_t BytesStreamReader::readSingleInt32(int32_t& p_value) { return readBytes(&p_value, 4); }
bool_t BytesStreamReader::readSingleUInt32(uint32_t& p_value) { return readBytes(&p_value, 4); }
bool_t BytesStreamReader::readSingleInt64(int64_t& p_value) { return readBytes(&p_value, 8); }
bool_t BytesStreamReader::readSingleUInt64(uint64_t& p_value) { return readBytes(&p_value, 8); }
bool_t BytesStreamReader::readSingleFloat(float& p_value) { return readBytes(&p_value, 4); }
bool_t BytesStreamReader::readSingleDouble(double& p_value) { return readBytes(&p_value, 8); }

// Stops after the first byte whose bit 7 is clear, at p_maximum bytes, or at the edge of the
// readable range. If the last byte returned still has bit 7 set, the code was either cut short by
// the edge or is longer than p_maximum; callers compare the count with the maximum to tell these
// apart.
size_t BytesStreamReader::takeBase128Bytes(uint8_t* p_bytes, size_t p_maximum, bool_t p_backwards) {
  size_t count = 0;
  // A byte inside the readable range is taken straight from the buffer, as the checked one-byte
  // read would take it; only a byte outside goes through that read, which refuses it and logs.
  const unsigned char* data = m_data != nullptr ? m_data->Array<unsigned char>::getData() : nullptr;
  // The range can be taken once before the loop because moving the position does not change it.
  const uint64_t begin = getRangeBegin();
  const uint64_t end = getRangeEnd();
  while (count < p_maximum) {
    if (data != nullptr && m_position >= 0 && static_cast<uint64_t>(m_position) >= begin &&
        static_cast<uint64_t>(m_position) < end) {
      p_bytes[count] = data[m_position];
      m_position += p_backwards ? -1 : 1;
    } else if (!(p_backwards ? readBytesBackwards(&p_bytes[count], 1) : readBytes(&p_bytes[count], 1))) {
      break;
    }
    ++count;
    if ((p_bytes[count - 1] & 0x80) == 0) {
      break;
    }
  }
  return count;
}

// Gathering the bytes in a local array first gives the decoder the same byte order for both
// directions, so one decoder serves forward and reversed codes.
template <typename V>
bool_t BytesStreamReader::readBase128(V& p_value, bool_t p_backwards, const char* p_function) {
  typedef Base128Decoder<V> Decoder;
  uint8_t bytes[Decoder::MAXIMUM_BYTES];
  const size_t count = takeBase128Bytes(bytes, Decoder::MAXIMUM_BYTES, p_backwards);
  // The refused byte read has already logged the reason, so nothing more is reported here.
  if (count == 0) {
    return FALSE;
  }
  uint8_t used = 0;
  const V value = Decoder::decode(bytes, count, &used);
  // The decoder reports the number of bytes it used, and 0 is taken as its refusal. The value it
  // returned is then dropped and p_value keeps its old content.
  if (used == 0) {
    // A value cut short by the end of the input was reported by the byte read; what remains is
    // too long or too large for its width.
    if ((bytes[count - 1] & 0x80) == 0 || count == Decoder::MAXIMUM_BYTES) {
      zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function,
                   "Unable to read base128 value, its %zu bytes are malformed", count);
    }
    return FALSE;
  }
  p_value = value;
  return TRUE;
}

bool_t BytesStreamReader::readSingleBooleanBase128(bool_t& p_value, bool_t p_backwards) {
  uint32_t value = 0;
  if (!readBase128(value, p_backwards, ZOR_FUNCTION)) {
    return FALSE;
  }
  // The whole 32-bit value is compared, so 256 reads as 1 although its low byte is 0.
  p_value = value != 0 ? 1 : 0;
  return TRUE;
}
bool_t BytesStreamReader::readSingleInt8Base128(int8_t& p_value, bool_t p_backwards) {
  int32_t value = 0;
  if (!readBase128(value, p_backwards, ZOR_FUNCTION)) {
    return FALSE;
  }
  // There is no range check before narrowing: a stored 300 comes out as 44, and 200 as -56.
  p_value = static_cast<int8_t>(value);
  return TRUE;
}
bool_t BytesStreamReader::readSingleUInt8Base128(uint8_t& p_value, bool_t p_backwards) {
  uint32_t value = 0;
  if (!readBase128(value, p_backwards, ZOR_FUNCTION)) {
    return FALSE;
  }
  p_value = static_cast<uint8_t>(value);
  return TRUE;
}
bool_t BytesStreamReader::readSingleInt16Base128(int16_t& p_value, bool_t p_backwards) {
  int32_t value = 0;
  if (!readBase128(value, p_backwards, ZOR_FUNCTION)) {
    return FALSE;
  }
  p_value = static_cast<int16_t>(value);
  return TRUE;
}
bool_t BytesStreamReader::readSingleUInt16Base128(uint16_t& p_value, bool_t p_backwards) {
  uint32_t value = 0;
  if (!readBase128(value, p_backwards, ZOR_FUNCTION)) {
    return FALSE;
  }
  // Keeps the low 16 bits, so 65537 comes out as 1.
  p_value = static_cast<uint16_t>(value);
  return TRUE;
}
bool_t BytesStreamReader::readSingleInt32Base128(int32_t& p_value, bool_t p_backwards) {
  return readBase128(p_value, p_backwards, ZOR_FUNCTION);
}
bool_t BytesStreamReader::readSingleUInt32Base128(uint32_t& p_value, bool_t p_backwards) {
  return readBase128(p_value, p_backwards, ZOR_FUNCTION);
}
bool_t BytesStreamReader::readSingleInt64Base128(int64_t& p_value, bool_t p_backwards) {
  return readBase128(p_value, p_backwards, ZOR_FUNCTION);
}
bool_t BytesStreamReader::readSingleUInt64Base128(uint64_t& p_value, bool_t p_backwards) {
  return readBase128(p_value, p_backwards, ZOR_FUNCTION);
}
// Decodes the code as a signed 64-bit value only to learn whether it is well formed, then builds
// the result from the raw bytes itself. That way the result doesn't depend on whether the writer
// treated the value as signed.
bool_t BytesStreamReader::readSingleUInt64Base128LowBits(uint64_t& p_value, bool_t p_backwards) {
  uint8_t bytes[MAXIMUM_BASE128_CODE_BYTES];
  const size_t count = takeBase128Bytes(bytes, sizeof(bytes), p_backwards);
  if (count == 0) {
    return FALSE;
  }
  uint8_t used = 0;
  Base128Decoder<int64_t>::decode(bytes, count, &used);
  // The decoder must accept the code and use all of its bytes; otherwise the loop below would mix
  // in bytes that are not part of the value.
  if (used != count) {
    if ((bytes[count - 1] & 0x80) == 0 || count == MAXIMUM_BASE128_CODE_BYTES) {
      ZOR_LOG_WARN("Unable to read base128 value, its %zu bytes are malformed", count);
    }
    return FALSE;
  }
  // The first byte holds the lowest 7 bits. The bytes 0xAC 0x02 give 0x2C + (2 << 7) = 44 + 256 =
  // 300. A tenth byte is shifted by 63, so only its lowest bit remains and the others fall off the
  // top.
  uint64_t value = 0;
  for (size_t i = 0; i < count; ++i) {
    value |= static_cast<uint64_t>(bytes[i] & 0x7F) << (7 * i);
  }
  p_value = value;
  return TRUE;
}
bool_t BytesStreamReader::readSingleFloatBase128(float& p_value, bool_t p_backwards) {
  int32_t value = 0;
  if (!readBase128(value, p_backwards, ZOR_FUNCTION)) {
    return FALSE;
  }
  // The code holds an integer that is converted, not the bit pattern of a float. Values beyond
  // 2^24 in magnitude may be rounded, and beyond 2^53 in the double form.
  p_value = static_cast<float>(value);
  return TRUE;
}
bool_t BytesStreamReader::readSingleDoubleBase128(double& p_value, bool_t p_backwards) {
  int64_t value = 0;
  if (!readBase128(value, p_backwards, ZOR_FUNCTION)) {
    return FALSE;
  }
  p_value = static_cast<double>(value);
  return TRUE;
}

bool_t BytesStreamReader::readSingleInt32Ext(int32_t& p_value) {
  uint32_t value = 0;
  if (!readSingleUInt32Ext(value)) {
    return FALSE;
  }
  // Keeps the same 32 bits under a signed type, so 0xFFFFFFFF becomes -1.
  p_value = static_cast<int32_t>(value);
  return TRUE;
}

// The bytes 0x01 0x12 0x34 give a size of 2 and the value 0x1234; 0x81 0x00 0x12 0x34 gives the
// same, with 0x00 skipped as a further count byte. Each byte is read on its own, so a failure
// midway leaves p_value untouched but the position after the bytes already taken.
bool_t BytesStreamReader::readSingleUInt32Ext(uint32_t& p_value) {
  uint8_t count = 0;
  if (!readSingleUInt8(count)) {
    return FALSE;
  }
  uint8_t byte = count;
  while ((byte & 0x80) != 0) {
    if (!readSingleUInt8(byte)) {
      return FALSE;
    }
  }
  // Between 1 and 128 value bytes follow. Beyond four, the earlier ones are shifted out of the
  // 32-bit value, yet they must still be read so that the position ends after the item.
  const unsigned int size = (count & 0x7Fu) + 1;
  uint32_t value = 0;
  for (unsigned int i = 0; i < size; ++i) {
    if (!readSingleUInt8(byte)) {
      return FALSE;
    }
    value = (value << 8) | byte;
  }
  p_value = value;
  return TRUE;
}

// Goes value by value because each byte has to be turned into 0 or 1. If the input ends midway,
// the values before that point are already written and the position has moved past them.
bool_t BytesStreamReader::readMultipleBooleans(uint32_t p_count, bool_t* p_values) {
  for (uint32_t i = 0; i < p_count; ++i) {
    if (!readSingleBoolean(p_values[i])) {
      return FALSE;
    }
  }
  return TRUE;
}

// One copy for the whole run, checked against the readable range as a whole.
bool_t BytesStreamReader::readMultipleInt8(uint32_t p_count, int8_t* p_values) {
  // The run is copied whole or not at all: when it does not fit, p_values and the position stay as
  // they were. The other fixed-width runs below work the same way.
  return readBytes(p_values, p_count * sizeof(int8_t));
}
bool_t BytesStreamReader::readMultipleUInt8(uint32_t p_count, uint8_t* p_values) {
  return readBytes(p_values, p_count * sizeof(uint8_t));
}
bool_t BytesStreamReader::readMultipleInt16(uint32_t p_count, int16_t* p_values) {
  return readBytes(p_values, p_count * sizeof(int16_t));
}
bool_t BytesStreamReader::readMultipleUInt16(uint32_t p_count, uint16_t* p_values) {
  return readBytes(p_values, p_count * sizeof(uint16_t));
}
bool_t BytesStreamReader::readMultipleInt32(uint32_t p_count, int32_t* p_values) {
  return readBytes(p_values, p_count * sizeof(int32_t));
}
bool_t BytesStreamReader::readMultipleUInt32(uint32_t p_count, uint32_t* p_values) {
  return readBytes(p_values, p_count * sizeof(uint32_t));
}
bool_t BytesStreamReader::readMultipleInt64(uint32_t p_count, int64_t* p_values) {
  return readBytes(p_values, p_count * sizeof(int64_t));
}
bool_t BytesStreamReader::readMultipleUInt64(uint32_t p_count, uint64_t* p_values) {
  return readBytes(p_values, p_count * sizeof(uint64_t));
}
bool_t BytesStreamReader::readMultipleFloat(uint32_t p_count, float* p_values) {
  return readBytes(p_values, p_count * sizeof(float));
}
bool_t BytesStreamReader::readMultipleDouble(uint32_t p_count, double* p_values) {
  return readBytes(p_values, p_count * sizeof(double));
}

// The Boolean form shares the int8 message.
#define ZOR_READ_MULTIPLE_BASE128(p_function, p_single, p_type, p_label)                                     \
  bool_t BytesStreamReader::p_function(uint32_t p_count, p_type* p_values) {                                  \
    for (uint32_t i = 0; i < p_count; ++i) {                                                                  \
      if (!p_single(p_values[i], FALSE)) {                                                                    \
        ZOR_LOG_WARN("Unable to read %u " p_label " in base128, stopped at values[%d]", p_count, static_cast<int>(i)); \
        return FALSE;                                                                                         \
      }                                                                                                       \
    }                                                                                                         \
    return TRUE;                                                                                              \
  }

// Each line defines a loop over the matching single read, forwards only. The codes vary in length,
// so the run can't be checked as a whole beforehand: on failure the values before the logged index
// are already stored, and the position stays where the failed read left it.
ZOR_READ_MULTIPLE_BASE128(readMultipleBooleanBase128, readSingleBooleanBase128, bool_t, "int8")
ZOR_READ_MULTIPLE_BASE128(readMultipleInt8Base128, readSingleInt8Base128, int8_t, "int8")
ZOR_READ_MULTIPLE_BASE128(readMultipleUInt8Base128, readSingleUInt8Base128, uint8_t, "uint8")
ZOR_READ_MULTIPLE_BASE128(readMultipleInt16Base128, readSingleInt16Base128, int16_t, "int16")
ZOR_READ_MULTIPLE_BASE128(readMultipleUInt16Base128, readSingleUInt16Base128, uint16_t, "uint16")
ZOR_READ_MULTIPLE_BASE128(readMultipleInt32Base128, readSingleInt32Base128, int32_t, "int32")
ZOR_READ_MULTIPLE_BASE128(readMultipleUInt32Base128, readSingleUInt32Base128, uint32_t, "uint32")
ZOR_READ_MULTIPLE_BASE128(readMultipleInt64Base128, readSingleInt64Base128, int64_t, "int64")
ZOR_READ_MULTIPLE_BASE128(readMultipleUInt64Base128, readSingleUInt64Base128, uint64_t, "uint64")
ZOR_READ_MULTIPLE_BASE128(readMultipleFloatBase128, readSingleFloatBase128, float, "float")
ZOR_READ_MULTIPLE_BASE128(readMultipleDoubleBase128, readSingleDoubleBase128, double, "double")

#undef ZOR_READ_MULTIPLE_BASE128

bool_t BytesStreamReader::beginGroupOfBlocks() {
  // An empty stack marks the outermost group. The size is tested as well as the pointer because
  // the array stays allocated after its last group has been popped.
  if (m_blocks == nullptr || m_blocks->Array<ReadingBlock>::getSize() == 0) {
    if (m_blocks == nullptr) {
      m_blocks = new Array<ReadingBlock>();
      m_blocks->setAllocationModel(Array<ReadingBlock>::ALLOC_CONDITION_GROW_ONLY,
                                   Array<ReadingBlock>::ALLOC_STEP_POWER_OF_TWO);
    }
    // An outermost group covers the whole input.
    m_ranged = FALSE;
  }
  // A nested group covers the item chosen last, which is the readable range.
  m_position = static_cast<int64_t>(getRangeEnd()) - 1;
  // For a 10-byte input this is 9. An empty region gives the position just before its start, where
  // pushBlock finds 0 bytes available, so that only an item of size 0 fits.
  m_groupEnd = m_position;
  // Nothing is lost for an enclosing group that has been closed: its count is in its closing
  // entry, from which popGroupOfBlocks restores it.
  m_groupCount = 0;
  return TRUE;
}

// Works out the size of the item that ends at the position, checks that it fits in the region,
// stores it and steps to the byte before it. In a 10-byte input, an int32 pushed first starts at 6
// and leaves the position at 5. If byte 5 is then the length 3 of a string, its content starts at
// 2 and the position goes to 1.
bool_t BytesStreamReader::pushBlock(RawTypeEnum p_type) {
  if (m_blocks == nullptr) {
    ZOR_LOG_WARN("Unable to push block, no group of blocks has begun");
    return FALSE;
  }
  // Reading a length or a code moves the position before the item is accepted, so the failures
  // below that come after such a read put it back to this value.
  const int64_t last = m_position;
  ReadingBlock block = {0, 0, FALSE};
  switch (p_type) {
    case RawTypeEnum::ZOR_RAW_TYPE_BOOLEAN:
    case RawTypeEnum::ZOR_RAW_TYPE_INT8:
    case RawTypeEnum::ZOR_RAW_TYPE_UINT8:
      block.m_size = 1;
      break;
    case RawTypeEnum::ZOR_RAW_TYPE_INT16:
    case RawTypeEnum::ZOR_RAW_TYPE_UINT16:
      block.m_size = 2;
      break;
    case RawTypeEnum::ZOR_RAW_TYPE_INT32:
    case RawTypeEnum::ZOR_RAW_TYPE_UINT32:
    case RawTypeEnum::ZOR_RAW_TYPE_FLOAT:
      block.m_size = 4;
      break;
    case RawTypeEnum::ZOR_RAW_TYPE_INT64:
    case RawTypeEnum::ZOR_RAW_TYPE_UINT64:
    case RawTypeEnum::ZOR_RAW_TYPE_DOUBLE:
      block.m_size = 8;
      break;
    // These items carry their size after their content, as a reversed code. Reading it backwards
    // leaves the position on the last content byte, just where a fixed-width item would end.
    case RawTypeEnum::ZOR_RAW_TYPE_STRING:
    case RawTypeEnum::ZOR_RAW_TYPE_MULTIPLE:
    case RawTypeEnum::ZOR_RAW_TYPE_STRUCTURE:
    case RawTypeEnum::ZOR_RAW_TYPE_OBJECT: {
      // Most blocks are short, their size one byte: taken straight from the buffer, as the read
      // would take it.
      const int byte = takeLastByteOfCode();
      // A result of -1 covers both a longer code and a position outside the range; the full read
      // deals with either and logs a refusal.
      if (byte >= 0) {
        block.m_size = static_cast<uint64_t>(byte);
      } else if (!readSingleUInt64Base128(block.m_size, TRUE)) {
        m_position = last;
        return FALSE;
      }
      break;
    }
    case RawTypeEnum::ZOR_RAW_TYPE_REVERSED_BASE128: {
      if (takeLastByteOfCode() >= 0) {
        block.m_start = static_cast<uint64_t>(last);
        block.m_size = 1;
        block.m_reversed = TRUE;
        break;
      }
      // The item ends with its first byte (read last), and it is located only when it holds a
      // value that a read takes: the widest read is the signed 64-bit one, since the signed code
      // of the most negative 64-bit value is wider than any unsigned 64-bit value. A code beyond
      // it would be located and then refused by every read.
      uint8_t code[MAXIMUM_BASE128_CODE_BYTES];
      const size_t count = takeBase128Bytes(code, sizeof(code), TRUE);
      uint8_t used = 0;
      if (count != 0) {
        Base128Decoder<int64_t>::decode(code, count, &used);
      }
      if (count == 0 || used != count) {
        if (count != 0) {
          ZOR_LOG_WARN("Unable to read base128 value, its %zu bytes are malformed", count);
        }
        m_position = last;
        return FALSE;
      }
      block.m_start = static_cast<uint64_t>(last);
      // If the code starts at 9 and three bytes were taken, the position is now 6 and the size 3,
      // for bytes 7 to 9.
      block.m_size = static_cast<uint64_t>(last - m_position);
      block.m_reversed = TRUE;
      break;
    }
    default:
      ZOR_LOG_WARN("Unable to calculate length of unknown type: 0x%X", static_cast<unsigned int>(p_type));
      return FALSE;
  }
  if (!block.m_reversed) {
    // The item ends at the position and must begin within the region.
    const uint64_t available = static_cast<uint64_t>(m_position + 1) - getRangeBegin();
    // The first test guards the second: were the position already below the region, the unsigned
    // subtraction for the available bytes would wrap to a huge number and let any size pass.
    if (m_position + 1 < static_cast<int64_t>(getRangeBegin()) || block.m_size > available) {
      ZOR_LOG_WARN("Unable to locate item of %llu bytes, only %llu bytes precede it in its region",
                   static_cast<unsigned long long>(block.m_size),
                   static_cast<unsigned long long>(m_position + 1 < static_cast<int64_t>(getRangeBegin()) ? 0 : available));
      m_position = last;
      return FALSE;
    }
    block.m_start = static_cast<uint64_t>(m_position + 1) - block.m_size;
  }
  // Comparing the size before and after the push shows whether the entry was stored. If it was
  // not, the position goes back and the group count stays as it was, so stack, count and position
  // still agree.
  const size_t entries = m_blocks->Array<ReadingBlock>::getSize();
  m_blocks->Array<ReadingBlock>::pushBack(block);
  if (m_blocks->Array<ReadingBlock>::getSize() != entries + 1) {
    m_position = last;
    return FALSE;
  }
  // A reversed code has already moved the position before itself while it was read; moving it
  // again from m_start would land inside the code.
  if (!block.m_reversed) {
    m_position = static_cast<int64_t>(block.m_start) - 1;
  }
  ++m_groupCount;
  return TRUE;
}

// The closing entry goes on top of the group's items and records how many there are.
// readFromBlockIndex and popGroupOfBlocks both look for it there, so a group has to be ended
// before either is called.
void BytesStreamReader::endGroupOfBlocks() {
  if (m_blocks == nullptr) {
    return;
  }
  m_blocks->Array<ReadingBlock>::pushBack(ReadingBlock{0, m_groupCount, FALSE});
  ++m_groupCount;
  m_position = m_groupEnd;
}

bool_t BytesStreamReader::readFromBlockIndex(size_t p_index) {
  const size_t entries = m_blocks != nullptr ? m_blocks->Array<ReadingBlock>::getSize() : 0;
  // At least one item and the closing entry are needed before the top of the stack is looked at.
  // The last test keeps the subtraction below from wrapping.
  if (entries < 2 || p_index >= (*m_blocks)[entries - 1].m_size || p_index > entries - 2) {
    ZOR_LOG_WARN("Unable to read from block index %zu, the group holds %llu items", p_index,
                 static_cast<unsigned long long>(entries < 2 ? 0 : (*m_blocks)[entries - 1].m_size));
    return FALSE;
  }
  // Items were pushed from last to first, so the first in file order lies right under the closing
  // entry. For items A, B, C the stack is C, B, A, closing: with 4 entries, index 0 gives entry 2,
  // which is A, and index 2 gives entry 0, which is C.
  const size_t chosen = entries - 2 - p_index;
  const ReadingBlock& block = (*m_blocks)[chosen];
  m_selectedBlock = chosen;
  m_selectedBlockSize = block.m_size;
  // For an item of size 0 the range set below is empty, so reading even one byte from it is
  // refused.
  m_position = static_cast<int64_t>(block.m_start);
  m_ranged = TRUE;
  // A reversed item is stored by its last byte. With a start of 9 and a size of 3 the range
  // becomes 7 up to but not including 10, and backward reads begin at 9.
  if (block.m_reversed) {
    m_rangeBegin = block.m_start + 1 - block.m_size;
    m_rangeEnd = block.m_start + 1;
  } else {
    m_rangeBegin = block.m_start;
    m_rangeEnd = block.m_start + block.m_size;
  }
  return TRUE;
}

// Removes the closing entry and then the items it counts. The position and the readable range are
// left alone, so to go on in the enclosing group the caller chooses an item again with
// readFromBlockIndex. Popping with no group on the stack succeeds.
bool_t BytesStreamReader::popGroupOfBlocks() {
  if (m_blocks == nullptr || m_blocks->Array<ReadingBlock>::getSize() == 0) {
    m_groupCount = 0;
    return TRUE;
  }
  const ReadingBlock closing = m_blocks->Array<ReadingBlock>::popBack();
  // The count is limited to what the stack still holds, so no more entries are removed than exist.
  const size_t items = closing.m_size < m_blocks->Array<ReadingBlock>::getSize() ? closing.m_size : m_blocks->Array<ReadingBlock>::getSize();
  m_blocks->Array<ReadingBlock>::popBackRange(nullptr, items);
  const size_t entries = m_blocks->Array<ReadingBlock>::getSize();
  // The top entry is now the closing entry of the enclosing group; the 1 added counts that entry
  // itself. With three outer and two inner items the stack shrinks from 7 entries to 4, and the
  // count becomes 3 + 1 = 4.
  m_groupCount = entries == 0 ? 0 : (*m_blocks)[entries - 1].m_size + 1;
  return TRUE;
}

}  // namespace zor
