/*
 * Turns a DatagramHeader into its wire bytes and back, one byte at a time by shifts, so the
 * processor's byte order and the struct's padding never reach the wire. Encoding ends by hashing
 * the array it has just filled. A receiver decodes first, then compares the decoded checksum with
 * one recomputed from the raw bytes.
 */
#include "zor_core/transport/datagram_header.h"

#include <cstring>

#include "zor_common/crypto/xxhash.h"

namespace zor {

namespace {

template <typename T>
void putLittleEndian(unsigned char* p_bytes, size_t p_offset, T p_value) {
  for (size_t i = 0; i < sizeof(T); ++i) {
    // The type T sets how many bytes are written: a uint32_t 0x01020304 at offset 5 puts 04 03 02
    // 01 into bytes 5 to 8.
    p_bytes[p_offset + i] = static_cast<unsigned char>(static_cast<uint64_t>(p_value) >> (8 * i));
  }
}

template <typename T>
T getLittleEndian(const unsigned char* p_bytes, size_t p_offset) {
  uint64_t value = 0;
  for (size_t i = 0; i < sizeof(T); ++i) {
    // Widened before the shift: a plain byte would promote to int, too narrow for the shifts of up
    // to 56 bits a uint64_t needs.
    value |= static_cast<uint64_t>(p_bytes[p_offset + i]) << (8 * i);
  }
  return static_cast<T>(value);
}

}  // namespace

uint64_t zor_getDatagramCount(uint64_t p_sectionSize, uint32_t p_capacity) {
  // Rounds up without a sum that could overflow: at capacity 1000, 1000 bytes give 999 / 1000 + 1
  // = 1 and 1001 give 2. Zero is apart because 0 - 1 would wrap.
  return p_sectionSize == 0 ? 0 : (p_sectionSize - 1) / p_capacity + 1;
}

uint32_t zor_computeDatagramHeaderChecksum(const unsigned char* p_header) {
  unsigned char copy[ZOR_MESSAGE_DATAGRAM_HEADER_SIZE];
  // The field is zeroed in a copy, so the caller's bytes keep the checksum they came with.
  memcpy(copy, p_header, sizeof(copy));
  memset(copy + DatagramHeaderOffsets::HEADER_CHECKSUM, 0, sizeof(uint32_t));
  return zor_xxHash32(copy, sizeof(copy), 0);
}

void zor_encodeDatagramHeader(const DatagramHeader& p_header, unsigned char* p_bytes) {
  typedef DatagramHeaderOffsets O;
  // Whatever the array held before would otherwise enter the hash below. The type is named because
  // a bare 0 would deduce int.
  putLittleEndian<uint32_t>(p_bytes, O::HEADER_CHECKSUM, 0);
  // From here each member's own type sets the width, so widening one would overrun the next
  // field's offset.
  putLittleEndian(p_bytes, O::DATAGRAM_TYPE, p_header.m_datagramType);
  putLittleEndian(p_bytes, O::DATAGRAM_ID, p_header.m_datagramID);
  putLittleEndian(p_bytes, O::TIMESTAMP, p_header.m_timestamp);
  putLittleEndian(p_bytes, O::MESSAGE_STREAM_ID, p_header.m_messageStreamID);
  putLittleEndian(p_bytes, O::BODY_SIZE, p_header.m_bodySize);
  putLittleEndian(p_bytes, O::PAYLOAD_SIZE, p_header.m_payloadSize);
  putLittleEndian(p_bytes, O::MESSAGE_ID, p_header.m_messageID);
  putLittleEndian(p_bytes, O::RESERVED1, p_header.m_reserved1);
  putLittleEndian(p_bytes, O::MESSAGE_SECTION, p_header.m_messageSection);
  putLittleEndian(p_bytes, O::FEC_TYPE, p_header.m_fecType);
  putLittleEndian(p_bytes, O::RESERVED2, p_header.m_reserved2);
  putLittleEndian(p_bytes, O::RESERVED3, p_header.m_reserved3);
  putLittleEndian(p_bytes, O::DATA_CHECKSUM, p_header.m_dataChecksum);
  putLittleEndian(p_bytes, O::DATA_SIZE, p_header.m_dataSize);
  // The checksum field is still zero here, as the receiver reads it.
  putLittleEndian(p_bytes, O::HEADER_CHECKSUM, zor_xxHash32(p_bytes, ZOR_MESSAGE_DATAGRAM_HEADER_SIZE, 0));
}

void zor_decodeDatagramHeader(const unsigned char* p_bytes, DatagramHeader& p_header) {
  typedef DatagramHeaderOffsets O;
  // The widths are spelled out here and must match the member types that encoding deduces.
  p_header.m_headerChecksum = getLittleEndian<uint32_t>(p_bytes, O::HEADER_CHECKSUM);
  p_header.m_datagramType = getLittleEndian<uint8_t>(p_bytes, O::DATAGRAM_TYPE);
  p_header.m_datagramID = getLittleEndian<uint32_t>(p_bytes, O::DATAGRAM_ID);
  p_header.m_timestamp = getLittleEndian<uint64_t>(p_bytes, O::TIMESTAMP);
  p_header.m_messageStreamID = getLittleEndian<uint32_t>(p_bytes, O::MESSAGE_STREAM_ID);
  p_header.m_bodySize = getLittleEndian<uint32_t>(p_bytes, O::BODY_SIZE);
  p_header.m_payloadSize = getLittleEndian<uint64_t>(p_bytes, O::PAYLOAD_SIZE);
  p_header.m_messageID = getLittleEndian<uint32_t>(p_bytes, O::MESSAGE_ID);
  p_header.m_reserved1 = getLittleEndian<uint8_t>(p_bytes, O::RESERVED1);
  p_header.m_messageSection = getLittleEndian<uint8_t>(p_bytes, O::MESSAGE_SECTION);
  p_header.m_fecType = getLittleEndian<uint8_t>(p_bytes, O::FEC_TYPE);
  p_header.m_reserved2 = getLittleEndian<uint8_t>(p_bytes, O::RESERVED2);
  p_header.m_reserved3 = getLittleEndian<uint8_t>(p_bytes, O::RESERVED3);
  p_header.m_dataChecksum = getLittleEndian<uint32_t>(p_bytes, O::DATA_CHECKSUM);
  p_header.m_dataSize = getLittleEndian<uint32_t>(p_bytes, O::DATA_SIZE);
}

}  // namespace zor
