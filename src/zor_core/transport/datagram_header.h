// The 50-byte header in front of every datagram of the transport, little-endian and unpadded:
// where the datagram's data belongs (message, section, index) and the checksums of the header
// and of the data. Encoding works on a plain byte array, so the wire form is fixed by this file
// alone, whatever the socket beneath.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"

namespace zor {

constexpr uint32_t ZOR_MESSAGE_DATAGRAM_HEADER_SIZE = 50;

enum class MessageSectionEnum : uint8_t { BODY = 0, PAYLOAD = 1 };

// The fields in wire order.
struct DatagramHeader {
  uint32_t m_headerChecksum = 0;
  uint8_t m_datagramType = 0;
  uint32_t m_datagramID = 0;
  uint64_t m_timestamp = 0;
  uint32_t m_messageStreamID = 0;
  uint32_t m_bodySize = 0;
  uint64_t m_payloadSize = 0;
  uint32_t m_messageID = 0;
  uint8_t m_reserved1 = 0;
  uint8_t m_messageSection = 0;
  uint8_t m_fecType = 0;
  uint8_t m_reserved2 = 0;
  uint8_t m_reserved3 = 0;
  uint32_t m_dataChecksum = 0;
  uint32_t m_dataSize = 0;
};

// Byte offsets of the fields that the checks and the tests name.
struct DatagramHeaderOffsets {
  static constexpr size_t HEADER_CHECKSUM = 0;
  static constexpr size_t DATAGRAM_TYPE = 4;
  static constexpr size_t DATAGRAM_ID = 5;
  static constexpr size_t TIMESTAMP = 9;
  static constexpr size_t MESSAGE_STREAM_ID = 17;
  static constexpr size_t BODY_SIZE = 21;
  static constexpr size_t PAYLOAD_SIZE = 25;
  static constexpr size_t MESSAGE_ID = 33;
  static constexpr size_t RESERVED1 = 37;
  static constexpr size_t MESSAGE_SECTION = 38;
  static constexpr size_t FEC_TYPE = 39;
  static constexpr size_t RESERVED2 = 40;
  static constexpr size_t RESERVED3 = 41;
  static constexpr size_t DATA_CHECKSUM = 42;
  static constexpr size_t DATA_SIZE = 46;
};

// The datagrams a section of p_sectionSize bytes needs at p_capacity data bytes each; 0 for an
// empty section. p_capacity is never 0.
uint64_t zor_getDatagramCount(uint64_t p_sectionSize, uint32_t p_capacity);

// XXH32 (seed 0) of the 50 header bytes with the checksum field read as zero.
uint32_t zor_computeDatagramHeaderChecksum(const unsigned char* p_header);

// Every field of p_header but the checksum, then the checksum over the result; p_header's own
// checksum field is ignored.
void zor_encodeDatagramHeader(const DatagramHeader& p_header, unsigned char* p_bytes);

// Every field as it stands in the 50 bytes; nothing is checked.
void zor_decodeDatagramHeader(const unsigned char* p_bytes, DatagramHeader& p_header);

}  // namespace zor
